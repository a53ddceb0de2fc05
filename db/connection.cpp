#include "db/connection.h"
#include "db/values.h"
#include "embedded/schema.h"
#include "embedded/sqlfunctions.h"
#include "embedded/tsqladapter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <QAtomicInt>

#include <sql.h>
#include <sqlext.h>
#include <sqlite3.h>

namespace bx::db {

struct Connection::Cached {
    QSqlQuery query;
    sqlite3_stmt *stmt = nullptr;   // the SQLite driver's road: the engine's own statement
    std::shared_ptr<RowSet> header; // its columns, named once
    ~Cached()
    {
        if (stmt) sqlite3_finalize(stmt);
    }
};

namespace {

QAtomicInt g_counter;

// Clears the statement deadline however the statement ends.
struct DeadlineReset {
    qint64 &ms;
    ~DeadlineReset() { ms = 0; }
};

QString driverText(const QSqlError &e)
{
    QString t = e.databaseText().trimmed();
    if (t.isEmpty()) t = e.driverText().trimmed();
    if (t.isEmpty()) t = e.text().trimmed();
    return t;
}

// Values in an ODBC connection string: braced, with '}' doubled, so that a
// password cannot add attributes of its own.
QString odbcValue(const QString &v)
{
    QString s = v;
    s.replace(u'}', QStringLiteral("}}"));
    return u'{' + s + u'}';
}

} // namespace

Connection::Connection(QString tag)
    : m_tag(std::move(tag))
{
    m_name = QStringLiteral("%1#%2").arg(m_tag).arg(g_counter.fetchAndAddRelaxed(1));
    m_clock.start();
}

Connection::~Connection()
{
    close();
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

QSqlDatabase Connection::database() const
{
    return QSqlDatabase::database(m_name, false);
}

bool Connection::isOpen() const
{
    return QSqlDatabase::contains(m_name) && database().isOpen();
}

void *Connection::sqliteHandle() const
{
    if (!isOpen() || !m_sqliteDriver) return nullptr;
    const QVariant h = database().driver()->handle();
    if (h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0) return *static_cast<sqlite3 *const *>(h.data());
    return nullptr;
}

void Connection::close()
{
    m_cache.clear();
    m_txDepth = 0;
    if (QSqlDatabase::contains(m_name)) {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            if (db.isOpen()) db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
}

int Connection::progress(void *self)
{
    auto *c = static_cast<Connection *>(self);
    return (c->m_deadlineMs > 0 && c->m_clock.elapsed() > c->m_deadlineMs) ? 1 : 0;
}

void Connection::startDeadline(int seconds)
{
    m_deadlineMs = seconds > 0 ? m_clock.elapsed() + qint64(seconds) * 1000 : 0;
}

void Connection::openEmbedded(const QString &path, bool create)
{
    close();
    const QFileInfo fi(path);
    if (!create && !fi.exists())
        throw DbError(QStringLiteral("Veritabanı dosyası bulunamadı: %1").arg(path));
    m_dialect = Dialect::Embedded;
    m_sqliteDriver = true;
    m_path = fi.absoluteFilePath();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(m_path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
        if (!db.open()) {
            const QString err = driverText(db.lastError());
            close();
            throw DbError(QStringLiteral("Veritabanı dosyası açılamadı: %1 (%2)").arg(path, err));
        }
    }
    prepareEmbedded(create);
    m_description = QStringLiteral("Gömülü veritabanı (SQLite): %1").arg(m_path);
}

void Connection::openEmbeddedOdbc(const QString &path)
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
    prepareEmbedded(false);
    m_description = QStringLiteral("Gömülü veritabanı (ODBC): %1").arg(m_path);
}

void Connection::prepareEmbedded(bool create)
{
    try {
        runSqlite(QStringLiteral("PRAGMA busy_timeout = 10000"), {});
        if (m_sqliteDriver) {
            sqlite3 *h = static_cast<sqlite3 *>(sqliteHandle());
            if (h) {
                sqlite3_progress_handler(h, 20000, &Connection::progress, this);
                embedded::registerFunctions(h);
            }
        }
        RowSetPtr v = runSqlite(QStringLiteral("PRAGMA user_version"), {});
        const int version = v && v->rowCount() ? v->at(0, 0).toInt() : 0;
        if (version == 0 && !create) {
            // Checked before anything is written, so a stray file is left as it was.
            RowSetPtr tables = runSqlite(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"), {});
            if (!tables || tables->at(0, 0).toInt() == 0)
                throw DbError(QStringLiteral("boş dosya, sipariş veritabanı değil"));
        }
        RowSetPtr mode = runSqlite(QStringLiteral("PRAGMA journal_mode"), {});
        if (!mode || mode->rowCount() == 0 || mode->at(0, 0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
            runSqlite(QStringLiteral("PRAGMA journal_mode = WAL"), {});
        if (version < embedded::latestSchemaVersion()) {
            embedded::upgradeSchema(*this, version);
        }
        embedded::syncFunctions(*this);
        if (m_sqliteDriver) {
            // The SQL-bodied functions are known only now that the table is filled.
            if (sqlite3 *h = static_cast<sqlite3 *>(sqliteHandle())) embedded::registerFunctions(h);
        }
        runSqlite(QStringLiteral("PRAGMA foreign_keys = ON"), {});
        // The price list outgrows the default 2 MB page cache; searches join several of its indexes.
        runSqlite(QStringLiteral("PRAGMA cache_size = -65536"), {});
        // In WAL mode this keeps every commit atomic and consistent; only the last
        // commits before a power cut may be lost, never the file.
        runSqlite(QStringLiteral("PRAGMA synchronous = NORMAL"), {});
    } catch (const std::exception &e) {
        const QString msg = QString::fromUtf8(e.what());
        close();
        throw DbError(QStringLiteral("Veritabanı dosyası açılamadı: %1 (%2)").arg(m_path, msg));
    }
}

void Connection::openSqlServer(const SqlServerParams &p)
{
    close();
    m_dialect = Dialect::SqlServer;
    m_sqliteDriver = false;
    m_path.clear();
    QString cs = QStringLiteral("DRIVER=%1;SERVER=%2;").arg(odbcValue(p.driver), odbcValue(p.host));
    if (p.port > 0) cs += QStringLiteral("PORT=%1;").arg(p.port);
    cs += QStringLiteral("DATABASE=%1;UID=%2;PWD=%3;APP=%4;ClientCharset=UTF-8;TDS_Version=7.4;")
              .arg(odbcValue(p.database), odbcValue(p.user), odbcValue(p.password), odbcValue(p.appName));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), m_name);
    db.setDatabaseName(cs);
    db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1;SQL_ATTR_CONNECTION_TIMEOUT=%1").arg(p.loginTimeout));
    if (!db.open()) {
        const QString err = driverText(db.lastError());
        close();
        throw DbError(err);
    }
    m_description = QStringLiteral("SQL Server: %1%2 / %3").arg(p.host, p.port > 0 ? QStringLiteral(",%1").arg(p.port) : QString(), p.database);
}

void Connection::beginTransaction()
{
    if (!isOpen()) throw DbError(QStringLiteral("Bağlantı açık değil"));
    if (m_txDepth == 0) {
        if (m_dialect == Dialect::Embedded) {
            runSqlite(QStringLiteral("BEGIN IMMEDIATE"), {});
        } else if (!database().transaction()) {
            throw DbError(driverText(database().lastError()));
        }
    }
    ++m_txDepth;
}

void Connection::commit()
{
    if (m_txDepth == 0) throw DbError(QStringLiteral("Açık bir işlem (transaction) yok"));
    if (--m_txDepth > 0) return;
    if (m_dialect == Dialect::Embedded) {
        runSqlite(QStringLiteral("COMMIT"), {});
    } else if (!database().commit()) {
        throw DbError(driverText(database().lastError()));
    }
}

void Connection::rollback()
{
    if (m_txDepth == 0) return;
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
        if (sqlite3_prepare_v2(h, text.constData(), int(text.size()), &c->stmt, &tail) != SQLITE_OK)
            throw DbError(QString::fromUtf8(sqlite3_errmsg(h)));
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
            throw DbError(QString::fromUtf8(sqlite3_errmsg(h)));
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

RowSetPtr Connection::execute(const QString &sql, const QVariantList &values, int *rowsAffected, bool cache)
{
    if (!isOpen()) throw DbError(QStringLiteral("Bağlantı açık değil"));
    if (m_sqliteDriver) {
        if (sqlite3 *h = static_cast<sqlite3 *>(sqliteHandle()))
            return executeSqlite(h, sql, values, rowsAffected, cache);
    }
    std::shared_ptr<Cached> c;
    if (cache) {
        auto it = m_cache.find(sql);
        if (it != m_cache.end()) c = it.value();
    }
    bool fresh = false;
    if (!c) {
        c = std::make_shared<Cached>();
        c->query = QSqlQuery(database());
        c->query.setForwardOnly(true);
        if (!c->query.prepare(sql)) throw DbError(driverText(c->query.lastError()));
        fresh = true;
        if (cache) {
            if (m_cache.size() > 200) m_cache.clear();
            m_cache.insert(sql, c);
        }
    }
    QSqlQuery &q = c->query;
    if (!m_sqliteDriver && fresh) {
        // Per-statement timeout through ODBC.
        const QVariant h = q.result() ? q.result()->handle() : QVariant();
        if (h.isValid() && qstrcmp(h.typeName(), "SQLHANDLE") == 0 && m_deadlineMs > 0) {
            SQLHANDLE hs = *static_cast<const SQLHANDLE *>(h.constData());
            const qint64 secs = qMax<qint64>(1, (m_deadlineMs - m_clock.elapsed() + 999) / 1000);
            SQLSetStmtAttr(hs, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(secs), 0);
        }
    }
    for (int i = 0; i < values.size(); ++i) {
        const QVariant &v = values[i];
        if (v.typeId() == QMetaType::Bool) q.bindValue(i, v.toBool() ? 1 : 0);
        else q.bindValue(i, v);
    }
    if (!q.exec()) {
        const QString err = driverText(q.lastError());
        q.finish();
        if (m_sqliteDriver && m_deadlineMs > 0 && m_clock.elapsed() > m_deadlineMs)
            throw DbError(QStringLiteral("Query timeout expired"));
        throw DbError(err);
    }
    if (m_dialect == Dialect::SqlServer) {
        // Row counts of a procedure's inner statements come first; skip to a result with columns.
        while (!q.isSelect() && q.nextResult()) {}
    }
    RowSetPtr rows;
    if (q.isSelect()) {
        const QSqlRecord rec = q.record();
        QStringList cols;
        cols.reserve(rec.count());
        for (int i = 0; i < rec.count(); ++i) cols.append(rec.fieldName(i));
        rows = std::make_shared<RowSet>(cols);
        const int n = int(cols.size());
        while (q.next()) {
            QVector<QVariant> row(n);
            for (int i = 0; i < n; ++i) row[i] = q.value(i);
            rows->appendRow(std::move(row));
        }
        if (q.lastError().isValid() && q.lastError().type() != QSqlError::NoError) {
            const QString err = driverText(q.lastError());
            q.finish();
            throw DbError(err);
        }
    }
    if (rowsAffected) *rowsAffected = q.numRowsAffected();
    q.finish();
    return rows;
}

Connection::Outcome Connection::run(const QString &tsql, const QHash<QString, QVariant> &params, bool wantRows, int timeoutSeconds)
{
    if (!isOpen()) throw DbError(QStringLiteral("Bağlantı açık değil"));
    startDeadline(timeoutSeconds);
    DeadlineReset reset{m_deadlineMs};
    Outcome out;
    if (m_dialect == Dialect::Embedded) {
        auto tit = m_translated.constFind(tsql);
        if (tit == m_translated.constEnd()) {
            if (m_translated.size() > 500) m_translated.clear();
            embedded::Translated fresh = embedded::translate(tsql);
            for (QString &n : fresh.params) n = n.toUpper(); // parameters are kept by upper-cased name
            tit = m_translated.insert(tsql, std::move(fresh));
        }
        const embedded::Translated t = *tit;
        if (t.isExec) {
            QList<embedded::ProcArg> args;
            for (const embedded::ExecArg &a : t.args) {
                embedded::ProcArg pa;
                pa.name = a.name;
                pa.output = a.output;
                if (a.tokens.size() == 1 && a.tokens[0].kind == sql::Tok::Param) {
                    pa.value = params.value(a.tokens[0].paramName().toUpper());
                } else {
                    // A literal or an expression: let the engine compute it.
                    QList<sql::Token> spaced;
                    for (const sql::Token &k : a.tokens) {
                        if (!spaced.isEmpty()) spaced.append(sql::Token{sql::Tok::Space, QStringLiteral(" ")});
                        spaced.append(k);
                    }
                    const embedded::Translated et = embedded::translate(QStringLiteral("SELECT ") + sql::join(spaced));
                    QVariantList vals;
                    for (const QString &n : et.params) vals.append(params.value(n.toUpper()));
                    RowSetPtr r = runSqlite(et.sql, vals);
                    pa.value = r && r->rowCount() ? r->at(0, 0) : QVariant();
                }
                args.append(pa);
            }
            try {
                const embedded::ProcResult pr = embedded::callProcedure(*this, t.procedure, args);
                out.rows = pr.rows;
                out.outputs = pr.outputs;
                out.rowsAffected = pr.rowsAffected;
            } catch (const embedded::ProcedureError &e) {
                throw DbError(QString::fromUtf8(e.what()));
            }
        } else {
            QVariantList vals;
            vals.reserve(t.params.size());
            for (const QString &n : t.params) vals.append(params.value(n));
            out.rows = runSqlite(t.sql, vals, &out.rowsAffected);
        }
    } else {
        QStringList names;
        const QString text = embedded::positional(sql::lex(tsql), &names);
        QVariantList vals;
        for (const QString &n : names) vals.append(params.value(n.toUpper()));
        out.rows = execute(text, vals, &out.rowsAffected, true);
    }
    if (wantRows && !out.rows) out.rows = std::make_shared<RowSet>();
    return out;
}

Connection::Outcome Connection::call(const QString &procedure, const QList<embedded::ProcArg> &args, bool wantRows, int timeoutSeconds)
{
    if (!isOpen()) throw DbError(QStringLiteral("Bağlantı açık değil"));
    if (!isIdentifier(procedure)) throw DbError(QStringLiteral("Geçersiz prosedür adı: ") + procedure);
    startDeadline(timeoutSeconds);
    DeadlineReset reset{m_deadlineMs};
    Outcome out;
    if (m_dialect == Dialect::Embedded) {
        try {
            const embedded::ProcResult pr = embedded::callProcedure(*this, procedure, args);
            out.rows = pr.rows;
            out.outputs = pr.outputs;
            out.rowsAffected = pr.rowsAffected;
        } catch (const embedded::ProcedureError &e) {
            throw DbError(QString::fromUtf8(e.what()));
        }
    } else {
        // One batch: outputs come back as a last result marked by its first column.
        QString batch = QStringLiteral("SET NOCOUNT ON;\n");
        QString exec = QStringLiteral("EXEC ") + procedure;
        QString select = QStringLiteral("SELECT 1 AS [bx__outputs]");
        QVariantList vals;
        int k = 0;
        bool first = true;
        for (const embedded::ProcArg &a : args) {
            const QString name = a.name.startsWith(u'@') ? a.name.mid(1) : a.name;
            if (!isIdentifier(name)) throw DbError(QStringLiteral("Geçersiz parametre adı: ") + a.name);
            exec += first ? QStringLiteral(" ") : QStringLiteral(", ");
            first = false;
            if (a.output) {
                const QString var = QStringLiteral("@bx%1").arg(++k);
                batch += QStringLiteral("DECLARE %1 sql_variant; SET %1 = ?;\n").arg(var);
                vals.append(a.value);
                exec += QStringLiteral("@%1 = %2 OUTPUT").arg(name, var);
                select += QStringLiteral(", %1 AS [%2]").arg(var, name);
            } else {
                exec += QStringLiteral("@%1 = ?").arg(name);
                vals.append(a.value);
            }
        }
        batch += exec + QStringLiteral(";\n") + select + u';';
        QSqlQuery q(database());
        q.setForwardOnly(true);
        if (!q.prepare(batch)) throw DbError(driverText(q.lastError()));
        for (int i = 0; i < vals.size(); ++i) q.bindValue(i, vals[i]);
        if (!q.exec()) throw DbError(driverText(q.lastError()));
        do {
            if (!q.isSelect()) continue;
            const QSqlRecord rec = q.record();
            if (rec.count() > 0 && rec.fieldName(0) == QLatin1String("bx__outputs")) {
                if (q.next())
                    for (int i = 1; i < rec.count(); ++i) out.outputs.insert(rec.fieldName(i), q.value(i));
            } else if (!out.rows) {
                QStringList cols;
                for (int i = 0; i < rec.count(); ++i) cols.append(rec.fieldName(i));
                out.rows = std::make_shared<RowSet>(cols);
                while (q.next()) {
                    QVector<QVariant> row(rec.count());
                    for (int i = 0; i < rec.count(); ++i) row[i] = q.value(i);
                    out.rows->appendRow(std::move(row));
                }
            }
        } while (q.nextResult());
    }
    if (wantRows && !out.rows) out.rows = std::make_shared<RowSet>();
    return out;
}

} // namespace bx::db
