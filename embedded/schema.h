#pragma once
// The schema of the embedded ordering database: numbered steps in
// embedded/schema/NNN_name.sql, applied in order; PRAGMA user_version holds the
// last step applied. The SQL-bodied server functions (embedded/functions) are
// kept in the database's table bx_functions.
#include "db/rowset.h"
#include <QString>
#include <QStringList>

namespace bx::embedded {

int latestSchemaVersion();
// Applies the steps after `current`, each in its own transaction; returns the new version.
int upgradeSchema(db::SqlExecutor &ex, int current);
// Writes the function definitions into bx_functions when they differ.
void syncFunctions(db::SqlExecutor &ex);
// Splits a script into statements at ';' (BEGIN ... END and CASE ... END kept whole).
QStringList splitStatements(const QString &script);

} // namespace bx::embedded
