/*
 * Wraps one named Qt database connection and sends statements and procedure calls either to the
 * embedded engine's session or to SQL Server, depending on the dialect. Each of the four entry
 * points checks that the connection is open, validates names, sets a deadline and then delegates;
 * the open variants return the first rows and, if more may follow, a cursor. Transactions nest
 * through a depth counter, so only the outermost begin and commit reach the database. Closing ends
 * the cursors and resets the session, caches and depth.
 */
#include "db/connection.h"
#include "db/connection_p.h"
#include "db/log.h"
#include "db/sqllexer.h"
#include "util/exceptiontext.h"

#include <QAtomicInt>
#include <limits>
#include <QSqlDriver>
#include <QSqlRecord>

namespace bx::db {

namespace {

// Shared by all connections and atomic, so two threads creating connections cannot draw the same
// number.
QAtomicInt g_counter;

// Clears the statement deadline however the statement ends.
struct DeadlineReset {
    // Refers to the connection's own deadline field. Being reset in a destructor, it is cleared
    // after an exception too, and a stale deadline cannot hit the next statement.
    qint64 &ms;
    ~DeadlineReset() { ms = 0; }
};

} // namespace

// Takes the first text that is not blank, from the database's own message to Qt's combined one.
QString driverText(const QSqlError &e)
{
    QString t = e.databaseText().trimmed();
    if (t.isEmpty()) t = e.driverText().trimmed();
    if (t.isEmpty()) t = e.text().trimmed();
    return t;
}

Connection::Connection(QString tag)
    : m_tag(std::move(tag))
{
    // Qt looks connections up by name, so two with the same tag need different ones: "main" gives
    // "main#0", then "main#1".
    m_name = QStringLiteral("%1#%2").arg(m_tag).arg(g_counter.fetchAndAddRelaxed(1));
    m_clock.start();
}

Connection::~Connection()
{
    close();
}

QSqlDatabase Connection::database() const
{
    // The false keeps Qt from opening the connection as a side effect of looking it up.
    return QSqlDatabase::database(m_name, false);
}

bool Connection::isOpen() const
{
    return QSqlDatabase::contains(m_name) && database().isOpen();
}

void Connection::close()
{
    // Cursors go first, while the session and the handle still exist. The pointers are weak, so
    // cursors already released elsewhere are skipped.
    for (const std::weak_ptr<RowCursor> &w : std::as_const(m_cursors))
        if (RowCursorPtr c = w.lock()) c->close();
    m_cursors.clear();
    m_session.reset();
    // execute() tests this pointer before isOpen(), so a leftover value would send statements to a
    // closed handle.
    m_sqlite = nullptr;
    m_cache.clear();
    m_paramNames.clear();
    m_txDepth = 0;
    if (QSqlDatabase::contains(m_name)) {
        {
            // The inner block ends this handle's life before removeDatabase, which Qt requires: a
            // connection still referenced there is reported as in use.
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            if (db.isOpen()) db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
}

void Connection::startDeadline(int seconds)
{
    // An absolute time on m_clock: 30 seconds asked for at 5000 ms gives 35000. Zero means no
    // deadline. The 64-bit cast keeps large second counts from overflowing.
    m_deadlineMs = seconds > 0 ? m_clock.elapsed() + qint64(seconds) * 1000 : 0;
}

void Connection::beginTransaction()
{
    if (!isOpen()) throw DbError(QStringLiteral("Bağlantı açık değil"));
    if (m_txDepth == 0) {
        if (m_dialect == Dialect::Embedded) {
            // IMMEDIATE takes SQLite's write lock now, so a competing writer shows up here and not
            // at the first write.
            runSqlite(QStringLiteral("BEGIN IMMEDIATE"), {});
        } else if (!database().transaction()) {
            throw DbError(driverText(database().lastError()));
        }
    }
    // Counted only once the start has succeeded; a throw above leaves the depth as it was.
    ++m_txDepth;
}

void Connection::commit()
{
    if (m_txDepth == 0) throw DbError(QStringLiteral("Açık bir işlem (transaction) yok"));
    // An inner commit only lowers the count: from depth 2 it returns at 1, and the next one
    // reaches 0 and commits.
    if (--m_txDepth > 0) return;
    if (m_dialect == Dialect::Embedded) {
        try {
            runSqlite(QStringLiteral("COMMIT"), {});
        } catch (...) {
            // A refused COMMIT leaves the transaction open; nothing of it may stay.
            try {
                // The depth is already 0, so a later rollback() by the caller would do nothing;
                // the undoing has to happen here. The caller still receives the error of the
                // COMMIT, not one from this ROLLBACK.
                runSqlite(QStringLiteral("ROLLBACK"), {});
            } catch (...) {
                qCWarning(lc) << "ROLLBACK after a refused COMMIT failed:" << util::exceptionText();
            }
            throw;
        }
    } else if (!database().commit()) {
        throw DbError(driverText(database().lastError()));
    }
}

void Connection::rollback()
{
    if (m_txDepth == 0) return;
    // Undoes everything whatever the depth: from 3 it goes straight to 0, and an outer commit()
    // that follows throws because no transaction is open.
    m_txDepth = 0;
    if (m_dialect == Dialect::Embedded) {
        runSqlite(QStringLiteral("ROLLBACK"), {});
    } else if (!database().rollback()) {
        throw DbError(driverText(database().lastError()));
    }
}

RowSetPtr Connection::runSqlite(const QString &sql, const QVariantList &values, int *rowsAffected)
{
    return execute(sql, values, rowsAffected, true);
}

RowSetPtr Connection::execute(const QString &sql, const QVariantList &values, int *rowsAffected, bool cache)
{
    if (m_sqlite) return executeSqlite(m_sqlite, sql, values, rowsAffected, cache);
    if (!isOpen()) throw DbError(QStringLiteral("Bağlantı açık değil"));
    return executeDriver(sql, values, rowsAffected, cache);
}

// A parameter nobody set would reach the server as NULL, and a value under a
// misspelt name would be dropped: both are faults of the caller, told with the
// statement so that the caller can be found.
void Connection::checkParams(const QString &tsql, const QHash<QString, QVariant> &params)
{
    // Parameter names are cached by statement text, so a repeated statement is not lexed again.
    auto it = m_paramNames.constFind(tsql);
    if (it == m_paramNames.constEnd()) {
        QStringList names;
        for (const Token &t : lex(tsql)) {
            if (t.kind != Tok::Param) continue;
            // Names are stored in upper case and the keys of params are compared exactly, so those
            // keys must be upper case too.
            const QString n = t.paramName().toUpper();
            if (!names.contains(n)) names.append(n);
        }
        // Emptied as a whole beyond 500 entries, and before the insert, so the iterator taken next
        // stays valid.
        if (m_paramNames.size() > 500) m_paramNames.clear();
        it = m_paramNames.insert(tsql, names);
    }
    // A name the statement lacks first: a misspelt name is the cause of the unset one.
    for (auto p = params.cbegin(); p != params.cend(); ++p)
        if (!it->contains(p.key()))
            throw DbError(QStringLiteral("Komutta '%1' adında bir parametre yok.\n%2").arg(p.key(), tsql));
    for (const QString &n : *it)
        if (!params.contains(n))
            throw DbError(QStringLiteral("'%1' parametresine değer verilmedi.\n%2").arg(n, tsql));
}

Connection::Outcome Connection::run(const QString &tsql, const QHash<QString, QVariant> &params, bool wantRows, int timeoutSeconds)
{
    if (!isOpen()) throw DbError(QStringLiteral("Bağlantı açık değil"));
    checkParams(tsql, params);
    startDeadline(timeoutSeconds);
    DeadlineReset reset{m_deadlineMs};
    Outcome out = m_dialect == Dialect::Embedded ? m_session->run(tsql, params) : runSqlServer(tsql, params);
    // A caller that wants rows gets an empty set, never null, from a statement that returns none.
    if (wantRows && !out.rows) out.rows = std::make_shared<RowSet>();
    return out;
}

Connection::Outcome Connection::call(const QString &procedure, const QList<ProcArg> &args, bool wantRows, int timeoutSeconds)
{
    if (!isOpen()) throw DbError(QStringLiteral("Bağlantı açık değil"));
    if (!isIdentifier(procedure)) throw DbError(QStringLiteral("Geçersiz prosedür adı: ") + procedure);
    startDeadline(timeoutSeconds);
    DeadlineReset reset{m_deadlineMs};
    Outcome out = m_dialect == Dialect::Embedded ? m_session->call(procedure, args) : callSqlServer(procedure, args);
    if (wantRows && !out.rows) out.rows = std::make_shared<RowSet>();
    return out;
}

// Reads up to count rows from the cursor. If it is then at its end it is dropped, so a cursor left
// in the outcome tells the caller to fetch on: with count 50, a longer result keeps its cursor.
Connection::Outcome Connection::firstRows(Outcome out, int count)
{
    if (out.cursor) {
        out.rows = std::make_shared<RowSet>(out.cursor->header());
        // A result already read whole is handed over whole.
        if (dynamic_cast<WholeCursor *>(out.cursor.get())) count = std::numeric_limits<int>::max();
        try {
            out.cursor->fetch(*out.rows, count);
        } catch (...) {
            // The caller never receives this cursor when the fetch fails, so it is closed here.
            out.cursor->close();
            throw;
        }
        if (out.cursor->atEnd()) out.cursor.reset();
    }
    if (!out.rows) out.rows = std::make_shared<RowSet>();
    return out;
}

Connection::Outcome Connection::openRun(const QString &tsql, const QHash<QString, QVariant> &params, int firstRows, int timeoutSeconds)
{
    if (!isOpen()) throw DbError(QStringLiteral("Bağlantı açık değil"));
    checkParams(tsql, params);
    startDeadline(timeoutSeconds);
    // Covers the statement and the first fetch; it is cleared on return, so later fetches through
    // the cursor do not run under this deadline.
    DeadlineReset reset{m_deadlineMs};
    // The parameter firstRows hides the method of the same name, hence this->.
    if (m_dialect != Dialect::Embedded) return this->firstRows(runSqlServer(tsql, params), firstRows);
    return this->firstRows(m_session->open(tsql, params), firstRows);
}

Connection::Outcome Connection::openCall(const QString &procedure, const QList<ProcArg> &args, int firstRows, int timeoutSeconds)
{
    if (!isOpen()) throw DbError(QStringLiteral("Bağlantı açık değil"));
    if (!isIdentifier(procedure)) throw DbError(QStringLiteral("Geçersiz prosedür adı: ") + procedure);
    startDeadline(timeoutSeconds);
    DeadlineReset reset{m_deadlineMs};
    if (m_dialect != Dialect::Embedded) return this->firstRows(callSqlServer(procedure, args), firstRows);
    return this->firstRows(m_session->openCall(procedure, args), firstRows);
}

} // namespace bx::db
