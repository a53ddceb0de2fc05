#include "embedded/engine.h"

#include "db/dberror.h"
#include "embedded/databasefile.h"
#include "embedded/procedures.h"
#include "embedded/schema.h"
#include "embedded/sqlfunctions.h"
#include "embedded/tsqladapter.h"

#include <QElapsedTimer>
#include <QStringList>

#include <sqlite3.h>

namespace bx::embedded {

namespace {

class Session : public db::EmbeddedSession {
public:
    explicit Session(db::SqlExecutor &ex) : m_ex(ex) {}

    db::Outcome run(const QString &tsql, const QHash<QString, QVariant> &params) override { return run(tsql, params, false); }
    db::Outcome open(const QString &tsql, const QHash<QString, QVariant> &params) override { return run(tsql, params, true); }
    db::Outcome call(const QString &procedure, const QList<db::ProcArg> &args) override { return call(procedure, args, false); }
    db::Outcome openCall(const QString &procedure, const QList<db::ProcArg> &args) override { return call(procedure, args, true); }

private:
    db::Outcome run(const QString &tsql, const QHash<QString, QVariant> &params, bool incremental)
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
            return call(t.procedure, args, incremental);
        }
        QVariantList vals;
        vals.reserve(t.params.size());
        for (const QString &n : t.params) vals.append(params.value(n));
        if (incremental) out.cursor = m_ex.openSqlite(t.sql, vals, &out.rowsAffected);
        else out.rows = m_ex.runSqlite(t.sql, vals, &out.rowsAffected);
        return out;
    }

    db::Outcome call(const QString &procedure, const QList<db::ProcArg> &args, bool incremental)
    {
        try {
            return callProcedure(m_ex, procedure, args, incremental);
        } catch (const ProcedureError &e) {
            throw db::DbError(QString::fromUtf8(e.what()));
        }
    }

    db::SqlExecutor &m_ex;
    QHash<QString, Translated> m_translated; // adapter output by statement text
};

int pragmaInt(db::SqlExecutor &ex, const char *pragma)
{
    db::RowSetPtr r = ex.runSqlite(QStringLiteral("PRAGMA ") + QLatin1String(pragma), {});
    return r && r->rowCount() ? r->at(0, 0).toInt() : 0;
}

int applicationId(db::SqlExecutor &ex) { return pragmaInt(ex, "application_id"); }

// An ordering database carries our application id; one from before the id
// is known by its schema version and its table of server functions. A new
// file must be empty.
void checkIdentity(db::SqlExecutor &ex, bool create)
{
    db::RowSetPtr r = ex.runSqlite(QStringLiteral("SELECT COUNT(*), SUM(name = 'bx_functions') FROM sqlite_master"), {});
    const int objects = r && r->rowCount() ? r->at(0, 0).toInt() : 0;
    const bool functions = r && r->rowCount() && r->at(0, 1).toInt() > 0;
    const int id = applicationId(ex);
    const int version = pragmaInt(ex, "user_version");
    if (create) {
        if (objects > 0 || version != 0 || id != 0) throw db::DbError(QStringLiteral("yeni veritabanı için dosya boş değil"));
        return;
    }
    if (objects == 0 && version == 0 && id == 0) throw db::DbError(QStringLiteral("boş dosya, sipariş veritabanı değil"));
    const bool ours = id == kApplicationId || (id == 0 && version > 0 && functions);
    if (!ours) throw db::DbError(QStringLiteral("Bexora sipariş veritabanı değil (başka bir programın dosyası)"));
}

// A damaged file is refused with the engine's own reason; a large file that
// takes longer than the budget opens unchecked rather than slowly.
constexpr int kQuickCheckBudgetMs = 500;

void quickCheck(sqlite3 *h)
{
    QElapsedTimer clock;
    clock.start();
    sqlite3_progress_handler(
        h, 10000, [](void *c) { return static_cast<QElapsedTimer *>(c)->elapsed() > kQuickCheckBudgetMs ? 1 : 0; }, &clock);
    sqlite3_stmt *st = nullptr;
    QStringList problems;
    int rc = sqlite3_prepare_v2(h, "PRAGMA quick_check(5)", -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const QString line = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
            if (line != QLatin1String("ok")) problems << line;
        }
    }
    if (rc != SQLITE_DONE && (rc & 0xFF) != SQLITE_INTERRUPT) problems << QString::fromUtf8(sqlite3_errmsg(h));
    sqlite3_finalize(st);
    sqlite3_progress_handler(h, 0, nullptr, nullptr);
    if (!problems.isEmpty()) throw db::DbError(QStringLiteral("dosya bozuk: ") + problems.join(QStringLiteral("; ")));
}

class Engine : public db::EmbeddedEngine {
public:
    std::unique_ptr<db::EmbeddedSession> attach(db::SqlExecutor &ex, sqlite3 *h, bool create) override
    {
        if (h) registerFunctions(h);
        // Everything is checked before anything is written, so a file that is
        // not ours, cut short, or not for this program, is left as it was.
        if (!create) {
            db::RowSetPtr files = ex.runSqlite(QStringLiteral("PRAGMA database_list"), {});
            const QString file = files && files->rowCount() ? files->at(0, files->indexOf(QStringLiteral("file"))).toString() : QString();
            const QString refusal = file.isEmpty() ? QString() : fileRefusal(file, [h](QByteArray &header) {
                // Through SQLite's own handle: a second handle closed here would
                // release the locks of this process's other connections.
                sqlite3_file *f = nullptr;
                if (!h || sqlite3_file_control(h, "main", SQLITE_FCNTL_FILE_POINTER, &f) != SQLITE_OK || !f || !f->pMethods)
                    return false;
                header = QByteArray(100, '\0');
                const int rc = f->pMethods->xRead(f, header.data(), 100, 0);
                return rc == SQLITE_OK || rc == SQLITE_IOERR_SHORT_READ;
            });
            if (!refusal.isEmpty()) throw db::DbError(refusal);
            if (h) quickCheck(h);
        }
        checkIdentity(ex, create);
        const SchemaState state = schemaState(ex);
        if (!state.unknown.isEmpty())
            throw db::DbError(QStringLiteral("dosyanın şema sürümü %1, bu programın bildiği en yeni sürüm %2; "
                                             "dosya programın daha yeni bir sürümüne ait")
                                  .arg(state.version)
                                  .arg(latestSchemaVersion()));
        db::RowSetPtr mode = ex.runSqlite(QStringLiteral("PRAGMA journal_mode"), {});
        if (!mode || mode->rowCount() == 0 || mode->at(0, 0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
            ex.runSqlite(QStringLiteral("PRAGMA journal_mode = WAL"), {});
        if (!state.missing.isEmpty() || !state.recorded || applicationId(ex) != kApplicationId) upgradeSchema(ex);
        syncFunctions(ex);
        // The SQL-bodied functions are known only now that the table is filled.
        if (h) registerFunctions(h);
        ex.runSqlite(QStringLiteral("PRAGMA foreign_keys = ON"), {});
        // The price list outgrows the default 2 MB page cache; searches join several of its indexes.
        // At 200,000 items a search for a common short word touches about 90 MB of pages; in a
        // 64 MB cache it read a third of them again from the file on every search. The cache only
        // grows as pages are read, so a small file never uses more than its size.
        ex.runSqlite(QStringLiteral("PRAGMA cache_size = -131072"), {});
        // The file is not memory-mapped (mmap_size stays 0): a mapped page is
        // looked up in the write-ahead log and decoded again on every visit,
        // where the page cache keeps it decoded, and a search descends the same
        // index pages for every row it returns; broad searches ran slower mapped.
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
