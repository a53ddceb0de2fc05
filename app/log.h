#pragma once
// The log of the main-window logic ("bx.app"): failures handled without the user
// (a rollback after an error, a timer's next try) are written here.
#include <QLoggingCategory>

namespace bx::app {

Q_DECLARE_LOGGING_CATEGORY(lc)

} // namespace bx::app
