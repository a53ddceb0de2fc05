#pragma once
// Server functions of the ordering database, registered on every SQLite
// connection: the built-in ones of T-SQL that SQLite lacks, af_EngChange, and
// the SQL-bodied functions kept in the database's own table bx_functions.
#include <QString>
struct sqlite3;

namespace bx::embedded {

// Returns SQLITE_OK or an SQLite error code.
int registerFunctions(sqlite3 *db);

// The normal form af_EngChange gives: Turkish letters and their look-alike
// forms become the same English capitals.
QString engChange(const QString &text);

} // namespace bx::embedded
