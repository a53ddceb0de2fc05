/*
 * Records the SQL text that SQLite reports through its trace callback and runs such texts again
 * with bare prepare, step and column calls. A replay keeps each prepared statement and, after a
 * full read, its row count. A run limited to the first rows needs those counts to find the result
 * statement, so a full run of the same texts has to come first.
 */
#include "replay.h"
#include "embedded/sqlfunctions.h"

#include <sqlite3.h>
#include <stdexcept>

namespace bench {

namespace {

int traceStatement(unsigned type, void *ctx, void *p, void *)
{
    auto *cap = static_cast<StatementCapture *>(ctx);
    if (!cap->on || type != SQLITE_TRACE_STMT)
        return 0;
    auto *st = static_cast<sqlite3_stmt *>(p);
    if (sqlite3_stmt_isexplain(st))
        return 0;
    // The expanded text has the bound values written in, so a replay needs no binding. It is null
    // when memory runs out.
    char *sql = sqlite3_expanded_sql(st);
    if (sql) {
        const QString text = QString::fromUtf8(sql);
        // Statements inside triggers are reported too; they run again with their parent.
        if (!text.startsWith(QLatin1String("--")))
            cap->statements << text;
        sqlite3_free(sql);
    }
    return 0;
}

} // namespace

StatementCapture::StatementCapture(sqlite3 *handle) : m_handle(handle)
{
    // SQLite keeps this object's address until the destructor clears the callback, so the handle
    // must still be open then.
    sqlite3_trace_v2(m_handle, SQLITE_TRACE_STMT, &traceStatement, this);
}

StatementCapture::~StatementCapture()
{
    sqlite3_trace_v2(m_handle, 0, nullptr, nullptr);
}

RawReplay::RawReplay(const QString &path)
{
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open " + path.toStdString());
    // A negative cache_size counts KiB: 131072 KiB is 128 MiB.
    sqlite3_exec(m_db, "PRAGMA cache_size = -131072", nullptr, nullptr, nullptr);
    sqlite3_exec(m_db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    sqlite3_busy_timeout(m_db, 10000);
    // The functions the statements call are part of the engine's work.
    bx::embedded::registerFunctions(m_db);
}

RawReplay::RawReplay(sqlite3 *shared) : m_db(shared), m_own(false) {}

RawReplay::~RawReplay()
{
    for (sqlite3_stmt *s : std::as_const(m_cache))
        sqlite3_finalize(s);
    if (m_own)
        sqlite3_close(m_db);
}

sqlite3_stmt *RawReplay::prepared(const QString &sql)
{
    sqlite3_stmt *st = m_cache.value(sql);
    if (!st) {
        const QByteArray text = sql.toUtf8();
        // SQLite reports OK with a null statement for text that is empty or only a comment, hence
        // the second test.
        if (sqlite3_prepare_v2(m_db, text.constData(), -1, &st, nullptr) != SQLITE_OK || !st)
            throw std::runtime_error(std::string("replay: ") + sqlite3_errmsg(m_db) + " in " + text.left(200).toStdString());
        m_cache.insert(sql, st);
    }
    return st;
}

qint64 RawReplay::run(const QStringList &statements, qint64 firstRows)
{
    // The result is the statement with the most rows, known once it was read whole.
    QString result;
    if (firstRows >= 0) {
        qint64 most = -1;
        // Of equal counts the first wins; counts of 1, 500 and 0 choose the second statement.
        for (const QString &sql : statements)
            if (m_rows.value(sql, -1) > most) {
                most = m_rows.value(sql, -1);
                result = sql;
            }
        if (most < 0)
            throw std::runtime_error("replay: the statements were never read whole");
    }
    qint64 rows = 0;
    for (const QString &sql : statements) {
        sqlite3_stmt *st = prepared(sql);
        const qint64 limit = sql == result ? firstRows : -1;
        qint64 n = 0;
        int rc = SQLITE_DONE;
        while ((limit < 0 || n < limit) && (rc = sqlite3_step(st)) == SQLITE_ROW) {
            const int cols = sqlite3_column_count(st);
            for (int i = 0; i < cols; ++i) {
                switch (sqlite3_column_type(st, i)) {
                case SQLITE_INTEGER: (void)sqlite3_column_int64(st, i); break;
                case SQLITE_FLOAT: (void)sqlite3_column_double(st, i); break;
                case SQLITE_NULL: break;
                default: (void)sqlite3_column_text(st, i); break;
                }
            }
            ++n;
        }
        // With a limit of 40 and 25 rows, the 26th step returns SQLITE_DONE and n stays below the
        // limit, so the ending is checked. At 40 rows rc is still SQLITE_ROW, which is no error.
        const bool whole = limit < 0 || n < limit;
        sqlite3_reset(st);
        if (whole && rc != SQLITE_DONE)
            throw std::runtime_error(std::string("replay: ") + sqlite3_errmsg(m_db));
        if (limit < 0)
            m_rows.insert(sql, n);
        rows += n;
    }
    return rows;
}

} // namespace bench
