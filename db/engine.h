#pragma once
// The road by which the embedded database engine runs statements on an open
// embedded file. The db layer declares it and embedded/ implements it (T-SQL
// adapter, procedures, schema, server functions), so the connection stays the
// one way the program talks to a database and db/ never depends on the engine.
#include "db/rowset.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <memory>

struct sqlite3;

namespace bx::db {

// One argument of a procedure call.
struct ProcArg {
    QString name; // without '@'; empty for a positional argument
    QVariant value;
    bool output = false;
};

// What one statement or procedure call gives back.
struct Outcome {
    RowSetPtr rows;      // the first result produced, or null
    RowCursorPtr cursor; // opened incrementally: the rest of `rows`, null once all are read
    QVariantMap outputs; // output parameters by name (without '@')
    int rowsAffected = 0;
};

// The engine's side of one open embedded file; lives while the file is open.
class EmbeddedSession {
public:
    virtual ~EmbeddedSession() = default;
    // One statement as written for SQL Server; values by upper-cased parameter name.
    virtual Outcome run(const QString &tsql, const QHash<QString, QVariant> &params) = 0;
    virtual Outcome call(const QString &procedure, const QList<ProcArg> &args) = 0;
    // As run() and call(), but the result comes as `cursor` (rows null) when
    // its statement can stay open: a read-only statement, or the result of a
    // procedure that writes nothing. Otherwise as run() and call().
    virtual Outcome open(const QString &tsql, const QHash<QString, QVariant> &params) { return run(tsql, params); }
    virtual Outcome openCall(const QString &procedure, const QList<ProcArg> &args) { return call(procedure, args); }
};

class EmbeddedEngine {
public:
    virtual ~EmbeddedEngine() = default;
    // Readies a file just opened on `ex`: the server functions on `handle` (null
    // on the ODBC road), the schema and the file's settings. With `create` an
    // empty file becomes a new database; otherwise a file that is not an
    // ordering database is refused with an error, before anything is written.
    virtual std::unique_ptr<EmbeddedSession> attach(SqlExecutor &ex, sqlite3 *handle, bool create) = 0;
};

} // namespace bx::db
