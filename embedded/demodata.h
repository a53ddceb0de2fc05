#pragma once
// The demo data set of the embedded ordering database: deterministic from a
// seed and a reference date, at any size.
#include <QDate>
#include <QString>
#include <QtGlobal>

namespace bx::db {
class Connection;
} // namespace bx::db

namespace bx::embedded {

struct DemoOptions {
    int items = 20000; // stock items
    quint32 seed = 20261213;
    QDate today;                                       // dates are laid out around it; invalid: the current date
    QString initialPassword = QStringLiteral("sifre"); // password of accounts not yet signed in
};

// The password digest the server keeps: MD5 over the Windows-1254 bytes, as 32
// upper-case hexadecimal digits.
QString passwordDigest(const QString &password);

// Fills an open embedded database whose schema is in place and whose tables are
// empty, in one transaction. Needs the SQLite driver (not the ODBC road).
void generateDemoData(db::Connection &c, const DemoOptions &options);

// Creates the file at `path` (replacing one that is there) with the schema and the demo data.
void createDemoDatabase(const QString &path, const DemoOptions &options);

} // namespace bx::embedded
