#pragma once
// The schema of the embedded ordering database: numbered steps in
// embedded/schema/NNN_name.sql, applied in order. The table bx_schema_steps
// holds every step a file has (a step numbered below the file's last one,
// as work merged later brings, is applied too); PRAGMA user_version holds the
// highest. The SQL-bodied server functions (embedded/functions) are kept in
// the database's table bx_functions.
#include "db/rowset.h"
#include <QString>
#include <QStringList>

namespace bx::embedded {

// PRAGMA application_id of a Bexora ordering database ("BXOR").
inline constexpr int kApplicationId = 0x42584F52;

int latestSchemaVersion();
// The step numbers this program ships, ascending.
QList<int> schemaSteps();

// Where a file stands against the shipped steps: what it lacks, and what it
// has that this program does not know (a newer program's steps).
struct SchemaState {
    int version = 0;
    QList<int> missing;
    QList<int> unknown;
    bool recorded = false; // the file has its table of steps
};
SchemaState schemaState(db::SqlExecutor &ex);

// Applies every step the file lacks, all in one transaction (nothing of a
// failed upgrade stays); returns the new version.
int upgradeSchema(db::SqlExecutor &ex);
// Writes the function definitions into bx_functions when they differ.
void syncFunctions(db::SqlExecutor &ex);
// Splits a script into statements at ';' (BEGIN ... END and CASE ... END kept whole).
QStringList splitStatements(const QString &script);

} // namespace bx::embedded
