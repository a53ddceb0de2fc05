#pragma once
// The log of messages, banners and the ticker ("bx.messaging"): failures handled without the user
// (a rollback after an error, a timer's next try) are written here.
#include <QLoggingCategory>

namespace bx::messaging {

Q_DECLARE_LOGGING_CATEGORY(lc)

} // namespace bx::messaging
