// The embedded file's road: the file opened through the SQLite driver (or the
// SQLite ODBC driver), readied by the engine, statements run on the engine's
// own handle with a statement cache.
#include "db/connection.h"
#include "db/connection_p.h"
#include "db/values.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlDriver>

#include <sqlite3.h>

#include <cstring>
#include <vector>

namespace bx::db {

namespace {

bool isBusy(int rc)
{
    return (rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED;
}

} // namespace

void Connection::setBusyTimeout(int ms)
{
    m_busyTimeoutMs = ms;
    if (isOpen() && m_dialect == Dialect::Embedded) runSqlite(QStringLiteral("PRAGMA busy_timeout = %1").arg(ms), {});
}

Connection::Cached::~Cached()
{
    if (stmt) sqlite3_finalize(stmt);
}

QString Connection::sqliteExtensionPath()
{
    // Beside the program in the build tree, under lib/bexora once installed.
    const QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    const QString here = dir + QStringLiteral("/libbexora_sqlext.so");
    const QString installed = dir + QStringLiteral("/../lib/bexora/libbexora_sqlext.so");
    if (!QFileInfo::exists(here) && QFileInfo::exists(installed)) return QFileInfo(installed).canonicalFilePath();
    return here;
}

void *Connection::sqliteHandle() const
{
    if (!isOpen() || !m_sqliteDriver) return nullptr;
    const QVariant h = database().driver()->handle();
    if (h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0) return *static_cast<sqlite3 *const *>(h.data());
    return nullptr;
}

int Connection::progress(void *self)
{
    auto *c = static_cast<Connection *>(self);
    return (c->m_deadlineMs > 0 && c->m_clock.elapsed() > c->m_deadlineMs) ? 1 : 0;
}

void Connection::openEmbedded(const QString &path, EmbeddedEngine &engine, bool create)
{
    close();
    const QFileInfo fi(path);
    if (!create && !fi.exists())
        throw DbError(QStringLiteral("Veritabanı dosyası bulunamadı: %1").arg(path));
    if (fi.isDir())
        throw DbError(QStringLiteral("Veritabanı dosyası açılamadı: %1 (bir klasör, veritabanı dosyası değil)").arg(path));
    m_dialect = Dialect::Embedded;
    m_sqliteDriver = true;
    m_path = fi.absoluteFilePath();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(m_path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_busyTimeoutMs));
        if (!db.open()) {
            const QString err = driverText(db.lastError());
            close();
            throw DbError(QStringLiteral("Veritabanı dosyası açılamadı: %1 (%2)").arg(path, err));
        }
    }
    m_sqlite = static_cast<sqlite3 *>(sqliteHandle());
    prepareEmbedded(engine, create);
    m_description = QStringLiteral("Gömülü veritabanı (SQLite): %1").arg(m_path);
}

void Connection::openEmbeddedOdbc(const QString &path, EmbeddedEngine &engine)
{
    close();
    if (!QFileInfo::exists(path))
        throw DbError(QStringLiteral("Veritabanı dosyası bulunamadı: %1").arg(path));
    m_dialect = Dialect::Embedded;
    m_sqliteDriver = false;
    m_path = QFileInfo(path).absoluteFilePath();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), m_name);
        db.setDatabaseName(QStringLiteral("DRIVER=SQLite3;Database=%1;Timeout=10000;LoadExt=%2")
                               .arg(m_path, sqliteExtensionPath()));
        if (!db.open()) {
            const QString err = driverText(db.lastError());
            close();
            throw DbError(QStringLiteral("Veritabanı dosyası açılamadı: %1 (%2)").arg(path, err));
        }
    }
    prepareEmbedded(engine, false);
    m_description = QStringLiteral("Gömülü veritabanı (ODBC): %1").arg(m_path);
}

void Connection::prepareEmbedded(EmbeddedEngine &engine, bool create)
{
    try {
        runSqlite(QStringLiteral("PRAGMA busy_timeout = %1").arg(m_busyTimeoutMs), {});
        sqlite3 *h = m_sqlite;
        // The engine may time its own checks while attaching; the deadline
        // of statements applies from then on.
        m_session = engine.attach(*this, h, create);
        if (h) sqlite3_progress_handler(h, 20000, &Connection::progress, this);
    } catch (const std::exception &e) {
        const QString msg = QString::fromUtf8(e.what());
        close();
        throw DbError(QStringLiteral("Veritabanı dosyası açılamadı: %1 (%2)").arg(m_path, msg));
    }
}

namespace {

// Reads rows into values. A large result repeats the same few texts in many
// of its columns (stock states, brands, units, flags); each distinct text of
// a column is converted once and shared by the rows that hold it, which
// spares an allocation per cell when reading and freeing the result. A
// column that turns out to hold mostly distinct texts (codes, names) stops
// being looked up.
class RowReader {
public:
    void read(sqlite3_stmt *st, int n, RowSet &into)
    {
        // A single row is read as it comes; texts are shared from the second on.
        if (m_into != &into) {
            m_into = &into;
            m_rows = 0;
            m_columns.clear();
        }
        const bool share = m_rows++ > 0;
        if (share && m_columns.size() != size_t(n)) m_columns.assign(size_t(n), {});
        into.beginRow();
        for (int i = 0; i < n; ++i) {
            // The cell is taken once and read through its value: each column
            // call checks the statement and its errors again, which for a
            // large result cost a third of reading its cells. The value is
            // one without a lock of its own, which is sound as long as a
            // connection is used by one thread at a time, as ours are.
            sqlite3_value *v = sqlite3_column_value(st, i);
            switch (sqlite3_value_type(v)) {
            case SQLITE_INTEGER: into.addInt(sqlite3_value_int64(v)); break;
            case SQLITE_FLOAT: into.addReal(sqlite3_value_double(v)); break;
            case SQLITE_NULL: into.addNull(); break;
            case SQLITE_BLOB: {
                const void *b = sqlite3_value_blob(v);
                into.addValue(QByteArray(static_cast<const char *>(b), sqlite3_value_bytes(v)));
                break;
            }
            default: {
                const char *t = reinterpret_cast<const char *>(sqlite3_value_text(v));
                const int size = sqlite3_value_bytes(v);
                if (share) m_columns[size_t(i)].text(t, size, into);
                else into.addTextUtf8(t, size);
                break;
            }
            }
        }
    }

private:
    // The distinct texts of one column seen so far, found by their bytes; each
    // is kept once in the set and given again by its number.
    class Column {
    public:
        void text(const char *t, int size, RowSet &into)
        {
            if (m_off || !t) {
                into.addTextUtf8(t, size);
                return;
            }
            // Neighbouring rows often hold the same text: tried before the table.
            if (m_last < m_entries.size() && same(m_entries[m_last], t, size)) {
                ++m_hits;
                into.addSameText(m_entries[m_last].text);
                return;
            }
            if (m_slots.empty()) m_slots.resize(kSlots);
            const size_t hash = qHash(QByteArrayView(t, size));
            size_t slot = hash & (kSlots - 1);
            for (; m_slots[slot] != 0; slot = (slot + 1) & (kSlots - 1)) {
                const size_t i = m_slots[slot] - 1u;
                if (m_entries[i].hash == hash && same(m_entries[i], t, size)) {
                    ++m_hits;
                    m_last = i;
                    into.addSameText(m_entries[i].text);
                    return;
                }
            }
            const quint32 added = into.addTextUtf8(t, size);
            if (m_entries.size() < kMaxDistinct) {
                m_last = m_entries.size();
                m_entries.push_back(Entry{hash, QByteArray(t, size), added});
                m_slots[slot] = quint16(m_entries.size());
            } else if (m_hits < m_entries.size()) {
                // Mostly distinct so far: not worth a look-up per cell.
                m_off = true;
                m_entries = {};
                m_slots = {};
            }
        }

    private:
        static constexpr size_t kMaxDistinct = 256;
        static constexpr size_t kSlots = 512; // a power of two, twice kMaxDistinct
        struct Entry {
            size_t hash;
            QByteArray bytes;
            quint32 text; // its number in the set
        };
        static bool same(const Entry &e, const char *t, int size)
        {
            return e.bytes.size() == size && std::memcmp(e.bytes.constData(), t, size_t(size)) == 0;
        }
        std::vector<Entry> m_entries;
        std::vector<quint16> m_slots; // entry + 1; 0: free
        size_t m_hits = 0;
        size_t m_last = 0; // entry returned last
        bool m_off = false;
    };

    const RowSet *m_into = nullptr; // the set the texts' numbers refer to
    std::vector<Column> m_columns;
    qint64 m_rows = 0;
};

// The statement's columns, named again when a schema change re-prepared it differently.
void nameColumns(sqlite3_stmt *st, std::shared_ptr<RowSet> &header)
{
    const int n = sqlite3_column_count(st);
    if (n == 0) {
        header.reset();
        return;
    }
    if (header && header->columnCount() == n) return;
    QStringList cols;
    cols.reserve(n);
    for (int i = 0; i < n; ++i) cols.append(QString::fromUtf8(sqlite3_column_name(st, i)));
    header = std::make_shared<RowSet>(cols);
}

// A cached statement goes back reset and with its values cleared, however the run ended.
struct ResetAfter {
    sqlite3_stmt *s;
    ~ResetAfter()
    {
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    }
};

} // namespace

// A statement prepared once and kept: from the cache, or new (cached when
// `cache`). With `take` it leaves the cache for its caller, who keeps it
// open; the same text run meanwhile is prepared afresh.
std::shared_ptr<Connection::Cached> Connection::prepareSqlite(sqlite3 *h, const QString &sql, bool cache, bool take)
{
    if (cache) {
        auto it = m_cache.find(sql);
        if (it != m_cache.end()) {
            std::shared_ptr<Cached> c = it.value();
            if (take) m_cache.erase(it);
            return c;
        }
    }
    auto c = std::make_shared<Cached>();
    const QByteArray text = sql.toUtf8();
    const char *tail = nullptr;
    const int rc = sqlite3_prepare_v2(h, text.constData(), int(text.size()), &c->stmt, &tail);
    if (rc != SQLITE_OK) throw DbError(QString::fromUtf8(sqlite3_errmsg(h)), isBusy(rc));
    if (!c->stmt) throw DbError(QStringLiteral("Boş komut"));
    if (tail && *tail) {
        // Only blanks, semicolons and comments may follow: one statement per call.
        sqlite3_stmt *rest = nullptr;
        sqlite3_prepare_v2(h, tail, -1, &rest, nullptr);
        if (rest) {
            sqlite3_finalize(rest);
            throw DbError(QStringLiteral("Bir komutta birden çok ifade çalıştırılamaz"));
        }
    }
    if (cache && !take) {
        if (m_cache.size() > 200) m_cache.clear();
        m_cache.insert(sql, c);
    }
    return c;
}

void Connection::bindSqlite(sqlite3 *h, Cached &c, const QVariantList &values)
{
    sqlite3_stmt *st = c.stmt;
    const int expected = sqlite3_bind_parameter_count(st);
    for (int i = 0; i < values.size() && i < expected; ++i) {
        const QVariant &v = values[i];
        int rc = SQLITE_OK;
        if (db::isNull(v)) {
            rc = sqlite3_bind_null(st, i + 1);
        } else {
            switch (v.typeId()) {
            case QMetaType::Bool: rc = sqlite3_bind_int(st, i + 1, v.toBool() ? 1 : 0); break;
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Long:
            case QMetaType::LongLong:
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::Char:
            case QMetaType::UChar:
                rc = sqlite3_bind_int64(st, i + 1, v.toLongLong());
                break;
            case QMetaType::ULong:
            case QMetaType::ULongLong:
                rc = sqlite3_bind_int64(st, i + 1, qint64(v.toULongLong()));
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(st, i + 1, v.toDouble());
                break;
            case QMetaType::QByteArray: {
                const QByteArray b = v.toByteArray();
                rc = sqlite3_bind_blob64(st, i + 1, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT);
                break;
            }
            default: {
                const QByteArray t = asText(v).toUtf8();
                rc = sqlite3_bind_text64(st, i + 1, t.constData(), sqlite3_uint64(t.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
                break;
            }
            }
        }
        if (rc != SQLITE_OK) throw DbError(QString::fromUtf8(sqlite3_errmsg(h)));
    }
}

void Connection::stepFailed(sqlite3 *h, int rc)
{
    if (rc == SQLITE_INTERRUPT && m_deadlineMs > 0 && m_clock.elapsed() > m_deadlineMs)
        throw DbError(QStringLiteral("Query timeout expired"));
    throw DbError(QString::fromUtf8(sqlite3_errmsg(h)), isBusy(rc));
}

// Statements on the embedded file run straight on the engine: QSqlQuery's
// per-row overhead doubled the cost of a look-up by key.
RowSetPtr Connection::executeSqlite(sqlite3 *h, const QString &sql, const QVariantList &values, int *rowsAffected, bool cache)
{
    std::shared_ptr<Cached> c = prepareSqlite(h, sql, cache, false);
    return stepAll(h, *c, values, rowsAffected);
}

RowSetPtr Connection::stepAll(sqlite3 *h, Cached &c, const QVariantList &values, int *rowsAffected)
{
    sqlite3_stmt *st = c.stmt;
    const ResetAfter reset{st};
    bindSqlite(h, c, values);
    nameColumns(st, c.header);
    const int n = c.header ? c.header->columnCount() : 0;
    RowSetPtr rows;
    if (n > 0) rows = std::make_shared<RowSet>(RowSet::sameColumns(*c.header));
    RowReader reader;
    for (;;) {
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) stepFailed(h, rc);
        if (rows) reader.read(st, n, *rows);
    }
    if (rowsAffected) *rowsAffected = sqlite3_stmt_readonly(st) ? 0 : sqlite3_changes(h);
    return rows;
}

// The procedures' variables and conditions are one value each: read straight
// from the statement, without a result set around it.
QVariant Connection::scalarSqlite(const QString &sql, const QVariantList &values)
{
    sqlite3 *h = m_sqlite;
    if (!h) return SqlExecutor::scalarSqlite(sql, values);
    std::shared_ptr<Cached> c = prepareSqlite(h, sql, true, false);
    sqlite3_stmt *st = c->stmt;
    const ResetAfter reset{st};
    bindSqlite(h, *c, values);
    QVariant out;
    bool first = true;
    for (;;) {
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) stepFailed(h, rc);
        if (!first || sqlite3_column_count(st) == 0) continue;
        first = false;
        switch (sqlite3_column_type(st, 0)) {
        case SQLITE_INTEGER: out = QVariant(qlonglong(sqlite3_column_int64(st, 0))); break;
        case SQLITE_FLOAT: out = QVariant(sqlite3_column_double(st, 0)); break;
        case SQLITE_NULL: break;
        case SQLITE_BLOB:
            out = QVariant(QByteArray(static_cast<const char *>(sqlite3_column_blob(st, 0)), sqlite3_column_bytes(st, 0)));
            break;
        default:
            out = QVariant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)), sqlite3_column_bytes(st, 0)));
            break;
        }
    }
    return out;
}

// A statement left open on the connection's handle. It goes back to the
// statement cache once read to its end or closed; closing the connection
// closes it first, so the handle never closes under a pending statement.
class Connection::SqliteCursor : public RowCursor {
public:
    SqliteCursor(Connection &conn, sqlite3 *h, QString sql, std::shared_ptr<Cached> c)
        : m_conn(&conn), m_h(h), m_sql(std::move(sql)), m_c(std::move(c))
    {
    }
    ~SqliteCursor() override { close(); }

    RowSet header() const override { return RowSet::sameColumns(m_header); }
    bool atEnd() const override { return !m_c; }

    int fetch(RowSet &into, int max) override
    {
        int got = 0;
        while (m_c && got < max) {
            const int rc = sqlite3_step(m_c->stmt);
            if (rc == SQLITE_ROW) {
                m_reader.read(m_c->stmt, m_header.columnCount(), into);
                ++got;
                continue;
            }
            if (rc == SQLITE_DONE) {
                close();
                break;
            }
            try {
                m_conn->stepFailed(m_h, rc);
            } catch (...) {
                close();
                throw;
            }
        }
        return got;
    }

    void close() override
    {
        if (!m_c) return;
        sqlite3_reset(m_c->stmt);
        sqlite3_clear_bindings(m_c->stmt);
        if (m_conn->isOpen() && !m_conn->m_cache.contains(m_sql) && m_conn->m_cache.size() <= 200)
            m_conn->m_cache.insert(m_sql, m_c);
        m_c.reset();
    }

    RowSet m_header;

private:
    Connection *m_conn;
    sqlite3 *m_h;
    QString m_sql;
    std::shared_ptr<Cached> m_c;
    RowReader m_reader;
};

RowCursorPtr Connection::openSqlite(const QString &sql, const QVariantList &values, int *rowsAffected)
{
    sqlite3 *h = m_sqlite;
    if (!h) {
        if (!isOpen()) throw DbError(QStringLiteral("Bağlantı açık değil"));
        return SqlExecutor::openSqlite(sql, values, rowsAffected);
    }
    std::shared_ptr<Cached> c = prepareSqlite(h, sql, true, true);
    nameColumns(c->stmt, c->header);
    // A writing statement runs to its end now, whatever it returns.
    if (!c->header || !sqlite3_stmt_readonly(c->stmt)) {
        auto giveBack = qScopeGuard([&] {
            if (!m_cache.contains(sql) && m_cache.size() <= 200) m_cache.insert(sql, c);
        });
        RowSetPtr rows = stepAll(h, *c, values, rowsAffected);
        if (!rows) return {};
        return std::make_shared<WholeCursor>(std::move(rows));
    }
    try {
        bindSqlite(h, *c, values);
    } catch (...) {
        sqlite3_clear_bindings(c->stmt);
        throw;
    }
    if (rowsAffected) *rowsAffected = 0;
    auto cur = std::make_shared<SqliteCursor>(*this, h, sql, c);
    cur->m_header = RowSet::sameColumns(*c->header);
    for (qsizetype i = m_cursors.size() - 1; i >= 0; --i)
        if (m_cursors[i].expired()) m_cursors.removeAt(i);
    m_cursors.append(cur);
    return cur;
}

} // namespace bx::db
