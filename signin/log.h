#pragma once
// The log of the session and the data module ("bx.signin"): failures handled without the user
// (a rollback after an error, a timer's next try) are written here.
#include <QLoggingCategory>

namespace bx::signin {

Q_DECLARE_LOGGING_CATEGORY(lc)

} // namespace bx::signin
