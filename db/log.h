#pragma once
// The log of the database layer ("bx.db"): failures handled without the user
// (a rollback after an error, a timer's next try) are written here.
#include <QLoggingCategory>

namespace bx::db {

Q_DECLARE_LOGGING_CATEGORY(lc)

} // namespace bx::db
