#include "basket/log.h"

namespace bx::basket {

Q_LOGGING_CATEGORY(lc, "bx.basket")

} // namespace bx::basket
