#include "erp/log.h"

namespace bx::erp {

Q_LOGGING_CATEGORY(lc, "bx.erp")

} // namespace bx::erp
