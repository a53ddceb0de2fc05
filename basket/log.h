#pragma once
// The log of the basket, sending and payment ("bx.basket"): failures handled without the user
// (a rollback after an error, a timer's next try) are written here.
#include <QLoggingCategory>

namespace bx::basket {

Q_DECLARE_LOGGING_CATEGORY(lc)

} // namespace bx::basket
