/*
 * Defines the logging category that the header declares, once for the program.
 */
#include "embedded/log.h"

namespace bx::embedded {

Q_LOGGING_CATEGORY(lc, "bx.embedded")

} // namespace bx::embedded
