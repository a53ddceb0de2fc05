#include "embedded/engine.h"

#include "db/dberror.h"
#include "embedded/procedures.h"
#include "embedded/schema.h"
#include "embedded/sqlfunctions.h"
#include "embedded/tsqladapter.h"

#include <sqlite3.h>

namespace bx::embedded {

namespace {

class Session : public db::EmbeddedSession {
public:
    explicit Session(db::SqlExecutor &ex) : m_ex(ex) {}

    db::Outcome run(const QString &tsql, const QHash<QString, QVariant> &params) override
    {
        auto tit = m_translated.constFind(tsql);
        if (tit == m_translated.constEnd()) {
            if (m_translated.size() > 500) m_translated.clear();
            Translated fresh = translate(tsql);
            for (QString &n : fresh.params) n = n.toUpper(); // parameters are kept by upper-cased name
            tit = m_translated.insert(tsql, std::move(fresh));
        }
        const Translated t = *tit;
        db::Outcome out;
        if (t.isExec) {
            QList<db::ProcArg> args;
            for (const ExecArg &a : t.args) {
                db::ProcArg pa;
                pa.name = a.name;
                pa.output = a.output;
                if (a.tokens.size() == 1 && a.tokens[0].kind == db::Tok::Param) {
                    pa.value = params.value(a.tokens[0].paramName().toUpper());
                } else {
                    // A literal or an expression: let the engine compute it.
                    QList<db::Token> spaced;
                    for (const db::Token &k : a.tokens) {
                        if (!spaced.isEmpty()) spaced.append(db::Token{db::Tok::Space, QStringLiteral(" ")});
                        spaced.append(k);
                    }
                    const Translated et = translate(QStringLiteral("SELECT ") + db::join(spaced));
                    QVariantList vals;
                    for (const QString &n : et.params) vals.append(params.value(n.toUpper()));
                    db::RowSetPtr r = m_ex.runSqlite(et.sql, vals);
                    pa.value = r && r->rowCount() ? r->at(0, 0) : QVariant();
                }
                args.append(pa);
            }
            return call(t.procedure, args);
        }
        QVariantList vals;
        vals.reserve(t.params.size());
        for (const QString &n : t.params) vals.append(params.value(n));
        out.rows = m_ex.runSqlite(t.sql, vals, &out.rowsAffected);
        return out;
    }

    db::Outcome call(const QString &procedure, const QList<db::ProcArg> &args) override
    {
        try {
            return callProcedure(m_ex, procedure, args);
        } catch (const ProcedureError &e) {
            throw db::DbError(QString::fromUtf8(e.what()));
        }
    }

private:
    db::SqlExecutor &m_ex;
    QHash<QString, Translated> m_translated; // adapter output by statement text
};

class Engine : public db::EmbeddedEngine {
public:
    std::unique_ptr<db::EmbeddedSession> attach(db::SqlExecutor &ex, sqlite3 *h, bool create) override
    {
        if (h) registerFunctions(h);
        db::RowSetPtr v = ex.runSqlite(QStringLiteral("PRAGMA user_version"), {});
        const int version = v && v->rowCount() ? v->at(0, 0).toInt() : 0;
        if (version == 0 && !create) {
            // Checked before anything is written, so a stray file is left as it was.
            db::RowSetPtr tables = ex.runSqlite(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"), {});
            if (!tables || tables->at(0, 0).toInt() == 0)
                throw db::DbError(QStringLiteral("boş dosya, sipariş veritabanı değil"));
        }
        db::RowSetPtr mode = ex.runSqlite(QStringLiteral("PRAGMA journal_mode"), {});
        if (!mode || mode->rowCount() == 0 || mode->at(0, 0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
            ex.runSqlite(QStringLiteral("PRAGMA journal_mode = WAL"), {});
        if (version < latestSchemaVersion()) upgradeSchema(ex, version);
        syncFunctions(ex);
        // The SQL-bodied functions are known only now that the table is filled.
        if (h) registerFunctions(h);
        ex.runSqlite(QStringLiteral("PRAGMA foreign_keys = ON"), {});
        // The price list outgrows the default 2 MB page cache; searches join several of its indexes.
        ex.runSqlite(QStringLiteral("PRAGMA cache_size = -65536"), {});
        // In WAL mode this keeps every commit atomic and consistent; only the last
        // commits before a power cut may be lost, never the file.
        ex.runSqlite(QStringLiteral("PRAGMA synchronous = NORMAL"), {});
        return std::make_unique<Session>(ex);
    }
};

} // namespace

db::EmbeddedEngine &engine()
{
    static Engine e;
    return e;
}

} // namespace bx::embedded
