#include "app/log.h"

namespace bx::app {

Q_LOGGING_CATEGORY(lc, "bx.app")

} // namespace bx::app
