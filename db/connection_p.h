#pragma once
// What the three sources of Connection share; not for other users.
#include "db/connection.h"

#include <QSqlError>
#include <QSqlQuery>

struct sqlite3_stmt;

namespace bx::db {

struct Connection::Cached {
    QSqlQuery query;
    sqlite3_stmt *stmt = nullptr;   // the SQLite driver's road: the engine's own statement
    std::shared_ptr<RowSet> header; // its columns, named once
    ~Cached();
};

// The driver's own text of an error, else Qt's.
QString driverText(const QSqlError &e);

} // namespace bx::db
