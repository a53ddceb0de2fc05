#include "db/log.h"

namespace bx::db {

Q_LOGGING_CATEGORY(lc, "bx.db")

} // namespace bx::db
