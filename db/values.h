#pragma once
// Reading a column value the way the program expects: NULL reads as empty
// text, 0 or false.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace bx::db {

QString asText(const QVariant &v);
qint64 asInt(const QVariant &v);
double asFloat(const QVariant &v);
bool asBool(const QVariant &v);
// Text such as "2026-12-31 10:00:00" (the embedded database) or a date value
// (SQL Server); invalid when NULL or unreadable.
QDateTime asDateTime(const QVariant &v);
QByteArray asBytes(const QVariant &v);
inline bool isNull(const QVariant &v) { return !v.isValid() || v.isNull(); }

} // namespace bx::db
