#pragma once
// The log of the ERP adapter ("bx.erp"): failures handled without the user
// (a rollback after an error, a timer's next try) are written here.
#include <QLoggingCategory>

namespace bx::erp {

Q_DECLARE_LOGGING_CATEGORY(lc)

} // namespace bx::erp
