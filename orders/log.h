#pragma once
// The log of order administration ("bx.orders"): failures handled without the user
// (a rollback after an error, a timer's next try) are written here.
#include <QLoggingCategory>

namespace bx::orders {

Q_DECLARE_LOGGING_CATEGORY(lc)

} // namespace bx::orders
