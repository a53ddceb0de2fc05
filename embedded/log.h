#pragma once
// The log of the embedded database ("bx.embedded"): failures handled without the user
// (a rollback after an error, a timer's next try) are written here.
#include <QLoggingCategory>

namespace bx::embedded {

Q_DECLARE_LOGGING_CATEGORY(lc)

} // namespace bx::embedded
