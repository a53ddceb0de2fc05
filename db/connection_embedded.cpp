// The embedded file's road: the file opened through the SQLite driver (or the
// SQLite ODBC driver), readied by the engine, statements run on the engine's
// own handle with a statement cache.
#include "db/connection.h"
#include "db/connection_p.h"
#include "db/values.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlDriver>

#include <sqlite3.h>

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
    const QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    const QString here = dir + QStringLiteral("/libbexora_sqlext.so");
    if (QFileInfo::exists(here)) return here;
#ifdef BEXORA_BUILD_DIR
    return QStringLiteral(BEXORA_BUILD_DIR "/libbexora_sqlext.so");
#else
    return here;
#endif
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
        sqlite3 *h = m_sqliteDriver ? static_cast<sqlite3 *>(sqliteHandle()) : nullptr;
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

// Statements on the embedded file run straight on the engine: QSqlQuery's
// per-row overhead doubled the cost of a look-up by key.
RowSetPtr Connection::executeSqlite(sqlite3 *h, const QString &sql, const QVariantList &values, int *rowsAffected, bool cache)
{
    std::shared_ptr<Cached> c;
    if (cache) {
        auto it = m_cache.find(sql);
        if (it != m_cache.end()) c = it.value();
    }
    if (!c) {
        c = std::make_shared<Cached>();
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
        if (cache) {
            if (m_cache.size() > 200) m_cache.clear();
            m_cache.insert(sql, c);
        }
    }
    sqlite3_stmt *st = c->stmt;
    struct Reset {
        sqlite3_stmt *s;
        ~Reset()
        {
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
        }
    } reset{st};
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
    const int n = sqlite3_column_count(st);
    RowSetPtr rows;
    if (n > 0) {
        if (!c->header || c->header->columnCount() != n) {
            QStringList cols;
            cols.reserve(n);
            for (int i = 0; i < n; ++i) cols.append(QString::fromUtf8(sqlite3_column_name(st, i)));
            c->header = std::make_shared<RowSet>(cols);
        }
        rows = std::make_shared<RowSet>(RowSet::sameColumns(*c->header));
    }
    for (;;) {
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) {
            if (rc == SQLITE_INTERRUPT && m_deadlineMs > 0 && m_clock.elapsed() > m_deadlineMs)
                throw DbError(QStringLiteral("Query timeout expired"));
            throw DbError(QString::fromUtf8(sqlite3_errmsg(h)), isBusy(rc));
        }
        if (!rows) continue;
        QVector<QVariant> row(n);
        for (int i = 0; i < n; ++i) {
            switch (sqlite3_column_type(st, i)) {
            case SQLITE_INTEGER: row[i] = qlonglong(sqlite3_column_int64(st, i)); break;
            case SQLITE_FLOAT: row[i] = sqlite3_column_double(st, i); break;
            case SQLITE_NULL: break;
            case SQLITE_BLOB: {
                const void *b = sqlite3_column_blob(st, i);
                row[i] = QByteArray(static_cast<const char *>(b), sqlite3_column_bytes(st, i));
                break;
            }
            default: {
                const char *t = reinterpret_cast<const char *>(sqlite3_column_text(st, i));
                row[i] = QString::fromUtf8(t, sqlite3_column_bytes(st, i));
                break;
            }
            }
        }
        rows->appendRow(std::move(row));
    }
    if (rowsAffected) *rowsAffected = sqlite3_stmt_readonly(st) ? 0 : sqlite3_changes(h);
    return rows;
}

} // namespace bx::db
