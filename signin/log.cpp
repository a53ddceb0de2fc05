#include "signin/log.h"

namespace bx::signin {

Q_LOGGING_CATEGORY(lc, "bx.signin")

} // namespace bx::signin
