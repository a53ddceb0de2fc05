// The driver manager's road: SQL Server through ODBC (FreeTDS or the
// Microsoft driver); statements go as written, with '?' for each parameter.
#include "db/connection.h"
#include "db/connection_p.h"
#include "db/sqllexer.h"

#include <QSqlRecord>
#include <QSqlResult>

#include <sql.h>
#include <sqlext.h>

namespace bx::db {

namespace {

// Values in an ODBC connection string: braced, with '}' doubled, so that a
// password cannot add attributes of its own.
QString odbcValue(const QString &v)
{
    QString s = v;
    // A value `a}b` goes out as `{a}}b}`: the driver reads the doubled brace as one and goes on to
    // the closing one, so a `;` inside stays part of the value.
    s.replace(u'}', QStringLiteral("}}"));
    return u'{' + s + u'}';
}

} // namespace

void Connection::openSqlServer(const SqlServerParams &p)
{
    // The same m_name is registered again below, so the former connection has to be let go first.
    close();
    m_dialect = Dialect::SqlServer;
    m_sqliteDriver = false;
    // Otherwise embeddedPath() would go on giving the file of an earlier embedded connection.
    m_path.clear();
    QString cs = QStringLiteral("DRIVER=%1;SERVER=%2;").arg(odbcValue(p.driver), odbcValue(p.host));
    if (p.port > 0) cs += QStringLiteral("PORT=%1;").arg(p.port);
    // All four values go in with one arg() call, which replaces in a single pass: a `%2` inside a
    // password stays as it is. Chained calls would fill it with the next value.
    cs += QStringLiteral("DATABASE=%1;UID=%2;PWD=%3;APP=%4;ClientCharset=UTF-8;TDS_Version=7.4;")
              .arg(odbcValue(p.database), odbcValue(p.user), odbcValue(p.password), odbcValue(p.appName));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), m_name);
    db.setDatabaseName(cs);
    // Both places carry the same marker, so loginTimeout sets the login and the connection timeout
    // alike.
    db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1;SQL_ATTR_CONNECTION_TIMEOUT=%1").arg(p.loginTimeout));
    if (!db.open()) {
        // Read before close(), which gives up the connection the error belongs to.
        const QString err = driverText(db.lastError());
        close();
        throw DbError(err);
    }
    // With host `srv`, port 1433 and database `X` this reads `SQL Server: srv,1433 / X`; with port
    // 0 the comma and number are left out.
    m_description = QStringLiteral("SQL Server: %1%2 / %3").arg(p.host, p.port > 0 ? QStringLiteral(",%1").arg(p.port) : QString(), p.database);
}

// The driver manager's road: SQL Server, and the embedded file through ODBC.
RowSetPtr Connection::executeDriver(const QString &sql, const QVariantList &values, int *rowsAffected, bool cache)
{
    std::shared_ptr<Cached> c;
    if (cache) {
        auto it = m_cache.find(sql);
        if (it != m_cache.end()) c = it.value();
    }
    if (!c) {
        c = std::make_shared<Cached>();
        c->query = QSqlQuery(database());
        c->query.setForwardOnly(true);
        if (!c->query.prepare(sql)) throw DbError(driverText(c->query.lastError()));
        if (cache) {
            // Emptied whole once it holds more than 200 statements, and before the insert, so that
            // the new one stays. A statement still in use survives through its caller's shared
            // pointer.
            if (m_cache.size() > 200) m_cache.clear();
            m_cache.insert(sql, c);
        }
    }
    QSqlQuery &q = c->query;
    if (!m_sqliteDriver) {
        // Per-statement timeout through ODBC, set for every run: a statement
        // kept from an earlier run must not keep that run's timeout.
        const QVariant h = q.result() ? q.result()->handle() : QVariant();
        if (h.isValid() && qstrcmp(h.typeName(), "SQLHANDLE") == 0) {
            SQLHANDLE hs = *static_cast<const SQLHANDLE *>(h.constData());
            // Rounded up to whole seconds: a deadline of 5000 ms with 3200 ms gone leaves (1800 +
            // 999) / 1000 = 2. A deadline already passed still gives 1, because 0 means no limit
            // to ODBC.
            const qint64 secs = m_deadlineMs > 0 ? qMax<qint64>(1, (m_deadlineMs - m_clock.elapsed() + 999) / 1000) : 0;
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
        // Here progress() interrupts a statement that is past its deadline, so the caller gets the
        // same text as from stepFailed().
        if (m_sqliteDriver && m_deadlineMs > 0 && m_clock.elapsed() > m_deadlineMs)
            throw DbError(QStringLiteral("Query timeout expired"));
        throw DbError(err);
    }
    if (m_dialect == Dialect::SqlServer) {
        // Row counts of a procedure's inner statements come first; skip to a result with columns.
        while (!q.isSelect() && q.nextResult()) {}
    }
    // Stays null when no result has columns; a SELECT that finds nothing gives an empty set that
    // still names its columns.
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
        // next() returns false at the end and on an error alike. Without this check a result
        // broken off midway would pass for a complete one.
        if (q.lastError().isValid() && q.lastError().type() != QSqlError::NoError) {
            const QString err = driverText(q.lastError());
            q.finish();
            throw DbError(err);
        }
    }
    // Must come before finish(), after which the query is no longer active and has no count to
    // give. finish() frees the result but keeps the statement prepared for its next run from the
    // cache.
    if (rowsAffected) *rowsAffected = q.numRowsAffected();
    q.finish();
    return rows;
}

Connection::Outcome Connection::runSqlServer(const QString &tsql, const QHash<QString, QVariant> &params)
{
    Outcome out;
    QStringList names;
    const QString text = positional(lex(tsql), &names);
    QVariantList vals;
    // One value per name in the order positional() lists them. The keys of `params` are
    // upper-cased, so the name is too.
    for (const QString &n : names) vals.append(params.value(n.toUpper()));
    out.rows = execute(text, vals, &out.rowsAffected, true);
    return out;
}

Connection::Outcome Connection::callSqlServer(const QString &procedure, const QList<ProcArg> &args)
{
    Outcome out;
    // One batch: outputs come back as a last result marked by its first column.
    QString batch = QStringLiteral("SET NOCOUNT ON;\n");
    QString exec = QStringLiteral("EXEC ") + procedure;
    // Only the column's name matters as the mark; its value 1 is never read.
    QString select = QStringLiteral("SELECT 1 AS [bx__outputs]");
    QVariantList vals;
    int k = 0;
    bool first = true;
    for (const ProcArg &a : args) {
        const QString name = a.name.startsWith(u'@') ? a.name.mid(1) : a.name;
        // The name becomes part of the batch text and cannot be bound as a value, so anything but
        // an identifier is refused. `@Id` and `Id` both end up as `@Id`.
        if (!isIdentifier(name)) throw DbError(QStringLiteral("Geçersiz parametre adı: ") + a.name);
        exec += first ? QStringLiteral(" ") : QStringLiteral(", ");
        first = false;
        if (a.output) {
            // k counts outputs only: with A and C as outputs and B as input between them, the
            // variables are @bx1 and @bx2.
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
        // `continue` jumps to the loop's condition, so nextResult() still moves on past a result
        // without columns.
        if (!q.isSelect()) continue;
        const QSqlRecord rec = q.record();
        if (rec.count() > 0 && rec.fieldName(0) == QLatin1String("bx__outputs")) {
            // Starts at 1 to pass over the mark; the keys are the argument names without `@`.
            if (q.next())
                for (int i = 1; i < rec.count(); ++i) out.outputs.insert(rec.fieldName(i), q.value(i));
        } else if (!out.rows) {
            // The procedure's first result with columns becomes the rows. Later ones are passed
            // over unread, but the loop has to go on because the outputs come last.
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
    return out;
}

} // namespace bx::db
