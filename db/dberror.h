#pragma once
// A database error: the message is the driver's text.
#include "util/error.h"

namespace bx::db {

class DbError : public util::Error {
public:
    explicit DbError(QString driverText, bool busy = false)
        : util::Error(std::move(driverText), QStringLiteral("EDatabaseError")), m_busy(busy) {}
    // Another writer held the database for longer than the busy timeout:
    // nothing was written, and the same write may succeed later.
    bool busy() const { return m_busy; }

private:
    bool m_busy = false;
};

} // namespace bx::db
