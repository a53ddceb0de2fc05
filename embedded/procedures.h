#pragma once
// The stored procedures of the embedded ordering database. Each procedure is
// one file, embedded/procedures/<name>.sql, written in a small T-SQL-like form
// (see procedures/README.md) and run statement by statement on the connection.
#include "db/engine.h"
#include "db/rowset.h"
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <stdexcept>

namespace bx::embedded {

using db::ProcArg;
// rows: the first result the body produced; outputs as declared; rowsAffected
// by the last data statement.
using ProcResult = db::Outcome;

class ProcedureError : public std::runtime_error {
public:
    explicit ProcedureError(const QString &msg) : std::runtime_error(msg.toStdString()) {}
};

// Runs a procedure on a connection. Raises ProcedureError for a missing
// procedure or a RAISERROR, and lets the executor's errors through; a writing
// procedure runs as one transaction (a savepoint inside the caller's), so
// either all of it happens or none. With `incremental`, the result of a
// procedure that writes nothing, called outside a transaction, comes as a
// cursor on its statement left open (rows null).
ProcResult callProcedure(db::SqlExecutor &ex, const QString &name, const QList<db::ProcArg> &args, bool incremental = false);

bool procedureExists(const QString &name);
QStringList procedureNames();

// The declared parameters of a procedure, in order: name (without '@') and
// whether it is an output parameter.
QList<QPair<QString, bool>> procedureParameters(const QString &name);

// Reads a procedure's text as the engine reads its files, without keeping
// it: its declared parameters, or ProcedureError for a text it cannot read.
QList<QPair<QString, bool>> parseProcedure(const QString &text, const QString &name);

} // namespace bx::embedded
