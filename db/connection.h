#pragma once
// One database connection: the ordering database (dbSirket) or the ERP
// company database (dbNetsis). Statements are written for SQL Server; on the
// embedded database they pass through the embedded engine (the T-SQL adapter
// and the embedded procedures), so callers never see the difference.
// connection.cpp holds what both roads share, connection_embedded.cpp the
// embedded file's road and connection_sqlserver.cpp the driver manager's.
#include "db/dberror.h"
#include "db/engine.h"
#include "db/rowset.h"
#include "db/sqltext.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <memory>

struct sqlite3;

namespace bx::db {

enum class Dialect {
    SqlServer,
    Embedded
};

struct SqlServerParams {
    QString host;
    int port = 0; // 0: the driver's default
    QString database;
    QString user;
    QString password;
    QString appName;      // shown by the server as the program name
    int loginTimeout = 5; // seconds
    QString driver = QStringLiteral("FreeTDS");
};

class Connection : public SqlExecutor {
public:
    explicit Connection(QString tag);
    ~Connection() override;
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    const QString &tag() const { return m_tag; }

    // The embedded database file through the SQLite driver, run by `engine`
    // (embedded::engine() in the program). With create true a missing file is
    // created with the current schema; otherwise a missing or unreadable file
    // raises an error naming it.
    void openEmbedded(const QString &path, EmbeddedEngine &engine, bool create = false);
    // The same file through ODBC (the SQLite ODBC driver); the statements run
    // as on SQL Server's road, through the driver manager.
    void openEmbeddedOdbc(const QString &path, EmbeddedEngine &engine);
    // SQL Server through ODBC.
    void openSqlServer(const SqlServerParams &p);
    void close();
    bool isOpen() const;

    Dialect dialect() const { return m_dialect; }
    // What it is connected to, for people: never the password.
    QString description() const { return m_description; }
    QString embeddedPath() const { return m_path; }
    QSqlDatabase database() const;
    // The SQLite handle of an embedded connection through the SQLite driver, else null.
    void *sqliteHandle() const;

    // Transactions of the caller (nested calls are counted, the outermost commits).
    void beginTransaction();
    void commit();
    void rollback();
    bool inTransaction() const override { return m_txDepth > 0; }

    // Statement runner used by Query; values by upper-cased parameter name.
    using Outcome = db::Outcome;
    Outcome run(const QString &tsql, const QHash<QString, QVariant> &params, bool wantRows, int timeoutSeconds);
    Outcome call(const QString &procedure, const QList<ProcArg> &args, bool wantRows, int timeoutSeconds);
    // As run() and call() with rows, but on the embedded file (through the
    // SQLite driver) a result that can stay open is read only as far as
    // `firstRows`; `cursor` reads on (null when all are read). Elsewhere the
    // result comes whole: a statement kept open on the driver manager's road
    // would hold the connection's one active result (FreeTDS has no MARS).
    Outcome openRun(const QString &tsql, const QHash<QString, QVariant> &params, int firstRows, int timeoutSeconds);
    Outcome openCall(const QString &procedure, const QList<ProcArg> &args, int firstRows, int timeoutSeconds);

    // How long a write on the embedded file waits for another writer before
    // it fails with DbError::busy().
    void setBusyTimeout(int ms);
    int busyTimeout() const { return m_busyTimeoutMs; }
    static constexpr int kBusyTimeoutMs = 10000;

    // SqlExecutor: one SQLite statement (embedded dialect only).
    RowSetPtr runSqlite(const QString &sql, const QVariantList &values, int *rowsAffected = nullptr) override;
    RowCursorPtr openSqlite(const QString &sql, const QVariantList &values, int *rowsAffected = nullptr) override;
    QVariant scalarSqlite(const QString &sql, const QVariantList &values) override;

    // The loadable extension the SQLite ODBC driver loads, beside the executable.
    static QString sqliteExtensionPath();

private:
    struct Cached;
    class SqliteCursor;
    QString m_tag;
    QString m_name; // QSqlDatabase connection name
    QString m_description;
    QString m_path;
    Dialect m_dialect = Dialect::Embedded;
    bool m_sqliteDriver = false;
    // The open file's handle through the SQLite driver, kept from opening to
    // closing: looking it up through the driver per statement cost more than
    // a short statement itself.
    sqlite3 *m_sqlite = nullptr;
    int m_txDepth = 0;
    QHash<QString, std::shared_ptr<Cached>> m_cache;
    QList<std::weak_ptr<RowCursor>> m_cursors; // statements left open, released on close()
    QHash<QString, QStringList> m_paramNames; // a statement's parameters, upper-cased, by its text
    std::unique_ptr<EmbeddedSession> m_session; // the engine on an embedded file
    QElapsedTimer m_clock;
    qint64 m_deadlineMs = 0; // 0: no deadline
    int m_busyTimeoutMs = kBusyTimeoutMs;

    void prepareEmbedded(EmbeddedEngine &engine, bool create);
    void startDeadline(int seconds);
    void checkParams(const QString &tsql, const QHash<QString, QVariant> &params);
    RowSetPtr execute(const QString &sql, const QVariantList &values, int *rowsAffected, bool cache);
    RowSetPtr executeSqlite(sqlite3 *h, const QString &sql, const QVariantList &values, int *rowsAffected, bool cache);
    RowSetPtr stepAll(sqlite3 *h, Cached &c, const QVariantList &values, int *rowsAffected);
    std::shared_ptr<Cached> prepareSqlite(sqlite3 *h, const QString &sql, bool cache, bool take);
    void bindSqlite(sqlite3 *h, Cached &c, const QVariantList &values);
    void stepFailed(sqlite3 *h, int rc);
    Outcome firstRows(Outcome out, int count);
    RowSetPtr executeDriver(const QString &sql, const QVariantList &values, int *rowsAffected, bool cache);
    Outcome runSqlServer(const QString &tsql, const QHash<QString, QVariant> &params);
    Outcome callSqlServer(const QString &procedure, const QList<ProcArg> &args);
    static int progress(void *self);
};

// A transaction that rolls back unless committed.
class Transaction {
public:
    explicit Transaction(Connection &c) : m_c(c) { m_c.beginTransaction(); }
    ~Transaction()
    {
        if (!m_done) {
            try {
                m_c.rollback();
            } catch (...) {
            }
        }
    }
    void commit()
    {
        m_c.commit();
        m_done = true;
    }

private:
    Connection &m_c;
    bool m_done = false;
};

} // namespace bx::db
