/*
 * Defines the logging category that the header declares, under its filter name.
 */
#include "messaging/log.h"

namespace bx::messaging {

Q_LOGGING_CATEGORY(lc, "bx.messaging")

} // namespace bx::messaging
