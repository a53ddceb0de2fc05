#pragma once
// A database error: the message is the driver's text.
#include "util/error.h"

namespace bx::db {

class DbError : public util::Error {
public:
    explicit DbError(QString driverText) : util::Error(std::move(driverText), QStringLiteral("EDatabaseError")) {}
};

} // namespace bx::db
