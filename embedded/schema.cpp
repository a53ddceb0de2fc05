/*
 * Compares an embedded database file with the SQL scripts built into the program as Qt resources,
 * and brings the file up to them. steps() maps each step number to its script, and both the check
 * and the upgrade measure the file against that map. schemaState only reads, while upgradeSchema
 * takes the write lock, splits each lacking script into single statements and runs them.
 * syncFunctions does the same kind of comparison for function bodies; it expects the table
 * bx_functions to exist already.
 */
#include "embedded/schema.h"
#include "embedded/procedures.h"
#include "db/sqllexer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

namespace bx::embedded {

namespace {

// QMap keeps its keys sorted as numbers, and this order is the order in which upgradeSchema
// applies the steps. A file "012_x.sql" becomes key 12. Numbers must be unique, because a second
// file with the same number replaces the first in the map.
QMap<int, QString> steps()
{
    QMap<int, QString> out;
    static const QRegularExpression re(QStringLiteral("^(\\d+)_.*\\.sql$"));
    const QStringList files = QDir(QStringLiteral(":/schema")).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (const QString &f : files) {
        const auto m = re.match(f);
        if (m.hasMatch()) out.insert(m.captured(1).toInt(), QStringLiteral(":/schema/") + f);
    }
    return out;
}

QString readResource(const QString &path)
{
    QFile f(path);
    // Throwing matters inside upgradeSchema: an unreadable script rolls the whole upgrade back
    // instead of being recorded as an applied step.
    if (!f.open(QIODevice::ReadOnly)) throw ProcedureError(QStringLiteral("Kaynak okunamadı: ") + path);
    return QString::fromUtf8(f.readAll());
}

} // namespace

// Works on lexer tokens, so a ';' inside a string literal or a comment does not end a statement.
// For "CREATE TRIGGER ... BEGIN a; b; END; c" the depth is 1 at the first two semicolons and 0
// again after END, which gives two statements: the whole trigger and "c".
QStringList splitStatements(const QString &script)
{
    QStringList out;
    const QList<db::Token> toks = db::lex(script);
    QString cur;
    int depth = 0;
    // Tells real text from white space, so that blank stretches and doubled semicolons give no
    // empty statement.
    bool hasContent = false;
    for (const db::Token &t : toks) {
        if (t.kind == db::Tok::Comment) continue;
        if (t.isWord("BEGIN") || t.isWord("CASE")) ++depth;
        if (t.isWord("END") && depth > 0) --depth;
        if (depth == 0 && t.isPunct(";")) {
            if (hasContent) out.append(cur.trimmed());
            cur.clear();
            hasContent = false;
            continue;
        }
        cur += t.text;
        if (t.kind != db::Tok::Space) hasContent = true;
    }
    // The last statement needs no closing ';'.
    if (hasContent) out.append(cur.trimmed());
    return out;
}

int latestSchemaVersion()
{
    const auto s = steps();
    return s.isEmpty() ? 0 : s.lastKey();
}

QList<int> schemaSteps()
{
    return steps().keys();
}

namespace {

bool hasTable(db::SqlExecutor &ex, const QString &name)
{
    // COUNT(*) gives a row even when nothing matches, so the value decides and not the presence of
    // a row.
    db::RowSetPtr r = ex.runSqlite(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?"), {name});
    return r && r->rowCount() && r->at(0, 0).toInt() > 0;
}

// A new SQLite file has user_version 0, so without a table of steps it counts as having none of
// them.
int userVersion(db::SqlExecutor &ex)
{
    db::RowSetPtr v = ex.runSqlite(QStringLiteral("PRAGMA user_version"), {});
    return v && v->rowCount() ? v->at(0, 0).toInt() : 0;
}

// The steps the file has: recorded in bx_schema_steps, or, in a file from
// before that table, every shipped step up to its version.
QList<int> appliedSteps(db::SqlExecutor &ex, int version, bool *recorded)
{
    QList<int> out;
    *recorded = hasTable(ex, QStringLiteral("bx_schema_steps"));
    if (*recorded) {
        db::RowSetPtr r = ex.runSqlite(QStringLiteral("SELECT STEP FROM bx_schema_steps ORDER BY STEP"), {});
        for (int i = 0; r && i < r->rowCount(); ++i) out << r->at(i, 0).toInt();
    } else {
        // With shipped steps 1, 2, 3 and 5 and version 3, the file is taken to have 1, 2 and 3.
        for (int step : schemaSteps())
            if (step <= version) out << step;
    }
    return out;
}

} // namespace

SchemaState schemaState(db::SqlExecutor &ex)
{
    SchemaState st;
    st.version = userVersion(ex);
    const QList<int> have = appliedSteps(ex, st.version, &st.recorded);
    const QList<int> shipped = schemaSteps();
    for (int step : shipped)
        if (!have.contains(step)) st.missing << step;
    for (int step : have)
        if (!shipped.contains(step)) st.unknown << step;
    // A file without the table yields shipped steps only, so the loop above cannot notice that it
    // is newer. With version 12 and a latest shipped step of 9, 12 is added here as the sign of a
    // newer program.
    if (st.version > latestSchemaVersion() && !st.unknown.contains(st.version)) st.unknown << st.version;
    return st;
}

int upgradeSchema(db::SqlExecutor &ex)
{
    const auto s = steps();
    // IMMEDIATE takes the write lock at once, before anything is read. It stands outside the try
    // because, when it fails, there is no transaction to roll back.
    ex.runSqlite(QStringLiteral("BEGIN IMMEDIATE"), {});
    try {
        // Read again under the write lock: another window may have upgraded the file meanwhile.
        int version = userVersion(ex);
        bool recorded = false;
        const QList<int> have = appliedSteps(ex, version, &recorded);
        // The table is filled with the steps the file already has before new ones run. Otherwise
        // the next start would find the table, trust it alone and apply the old steps again.
        if (!recorded) {
            ex.runSqlite(QStringLiteral("CREATE TABLE bx_schema_steps (STEP INTEGER PRIMARY KEY, NAME TEXT NOT NULL)"), {});
            for (int step : have)
                ex.runSqlite(QStringLiteral("INSERT INTO bx_schema_steps(STEP, NAME) VALUES(?, ?)"),
                             {step, QFileInfo(s.value(step)).fileName()});
        }
        for (auto it = s.begin(); it != s.end(); ++it) {
            // Tests each step by itself instead of comparing with the version: a file at version 7
            // that lacks step 5 still gets it.
            if (have.contains(it.key())) continue;
            for (const QString &st : splitStatements(readResource(it.value()))) ex.runSqlite(st, {});
            ex.runSqlite(QStringLiteral("INSERT INTO bx_schema_steps(STEP, NAME) VALUES(?, ?)"),
                         {it.key(), QFileInfo(it.value()).fileName()});
            // A step applied late must not lower the version: after step 5 in a file at version 7
            // it stays 7.
            version = qMax(version, it.key());
        }
        ex.runSqlite(QStringLiteral("PRAGMA user_version = %1").arg(version), {});
        ex.runSqlite(QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId), {});
        ex.runSqlite(QStringLiteral("COMMIT"), {});
        return version;
    } catch (...) {
        // A failing ROLLBACK is swallowed so that the caller gets the error that stopped the
        // upgrade.
        try {
            ex.runSqlite(QStringLiteral("ROLLBACK"), {});
        } catch (...) {
        }
        throw;
    }
}

void syncFunctions(db::SqlExecutor &ex)
{
    // Function files: a first line "-- args: N", then one SELECT using ?1 ... ?N.
    static const QRegularExpression argsRe(QStringLiteral("^--\\s*args:\\s*(\\d+)"));
    struct Def {
        QString name;
        int nargs;
        QString body;
    };
    QList<Def> defs;
    const QStringList files = QDir(QStringLiteral(":/functions")).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (const QString &f : files) {
        const QString text = readResource(QStringLiteral(":/functions/") + f);
        const auto m = argsRe.match(text);
        QString body = text.mid(text.indexOf(u'\n') + 1).trimmed();
        while (body.endsWith(u';')) body.chop(1);
        // The name is the file name without ".sql"; a file without an args line counts as having
        // one argument.
        defs.append({f.chopped(4), m.hasMatch() ? m.captured(1).toInt() : 1, body});
    }
    db::RowSetPtr have = ex.runSqlite(QStringLiteral("SELECT NAME, NARGS, BODY FROM bx_functions ORDER BY NAME"), {});
    bool same = have && have->rowCount() == defs.size();
    if (same) {
        // The rows are compared by position, so the definitions are put in order of name like the
        // query's result.
        std::sort(defs.begin(), defs.end(), [](const Def &a, const Def &b) { return a.name < b.name; });
        for (int i = 0; i < defs.size() && same; ++i)
            same = have->at(i, 0).toString() == defs[i].name && have->at(i, 1).toInt() == defs[i].nargs
                   && have->at(i, 2).toString() == defs[i].body;
    }
    // When nothing differs, no write lock is taken and the file stays untouched.
    if (same) return;
    ex.runSqlite(QStringLiteral("BEGIN IMMEDIATE"), {});
    try {
        // Replacing the whole table also removes functions that are no longer shipped. The
        // transaction keeps other connections from seeing it empty or half filled.
        ex.runSqlite(QStringLiteral("DELETE FROM bx_functions"), {});
        for (const Def &d : defs)
            ex.runSqlite(QStringLiteral("INSERT INTO bx_functions(NAME, NARGS, BODY) VALUES(?, ?, ?)"), {d.name, d.nargs, d.body});
        ex.runSqlite(QStringLiteral("COMMIT"), {});
    } catch (...) {
        try {
            ex.runSqlite(QStringLiteral("ROLLBACK"), {});
        } catch (...) {
        }
        throw;
    }
}

} // namespace bx::embedded
