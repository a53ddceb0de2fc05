#include "orders/log.h"

namespace bx::orders {

Q_LOGGING_CATEGORY(lc, "bx.orders")

} // namespace bx::orders
