/*
 * Turns T-SQL-like procedure texts from the program's resources into statement trees and runs them
 * against SQLite through the caller's executor. A call first gets its tree from load, which
 * expands, lexes and parses the text on first use and keeps the result in a cache guarded by a
 * mutex. callProcedure then fills a Run with the converted arguments, and Run walks the tree,
 * looking variables up by upper-cased name. Trees are shared between calls, while variables, rows
 * and the cursor belong to one call. The body runs inside a transaction or savepoint when it
 * writes or when the caller already has a transaction open.
 */
#include "embedded/procedures.h"
#include "db/sqllexer.h"
#include "embedded/tsqladapter.h"
#include "embedded/log.h"
#include "util/exceptiontext.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QHash>
#include <QMutex>
#include <memory>

namespace bx::embedded {

using db::positional;
using db::Tok;
using db::Token;

namespace {

enum class VarType {
    Text,
    Integer,
    Bit,
    Float,
    DateTime,
    Blob,
    Any
};

// Takes the bare type word; the parser steps over a length such as (50) separately. NVARCHAR gives
// Text because it contains CHAR, DATETIME2 gives DateTime by its start, and an unlisted word gives
// Any, which coerce leaves as it is.
VarType typeOf(const QString &word)
{
    const QString w = word.toUpper();
    if (w.contains(QLatin1String("CHAR")) || w == QLatin1String("TEXT") || w == QLatin1String("NTEXT")) return VarType::Text;
    if (w == QLatin1String("INT") || w == QLatin1String("INTEGER") || w == QLatin1String("BIGINT")
        || w == QLatin1String("SMALLINT") || w == QLatin1String("TINYINT")) return VarType::Integer;
    if (w == QLatin1String("BIT") || w == QLatin1String("BOOLEAN")) return VarType::Bit;
    if (w == QLatin1String("FLOAT") || w == QLatin1String("REAL") || w == QLatin1String("DECIMAL")
        || w == QLatin1String("NUMERIC") || w == QLatin1String("MONEY") || w == QLatin1String("DOUBLE")) return VarType::Float;
    if (w.startsWith(QLatin1String("DATE")) || w == QLatin1String("SMALLDATETIME")) return VarType::DateTime;
    if (w.contains(QLatin1String("BINARY")) || w == QLatin1String("IMAGE") || w == QLatin1String("BLOB")) return VarType::Blob;
    return VarType::Any;
}

// Applied to arguments, defaults and each DECLARE or SET value, so a variable holds its declared
// type. Null stays null for every type and never becomes 0 or empty text.
QVariant coerce(const QVariant &v, VarType t)
{
    if (!v.isValid() || v.isNull()) return QVariant();
    switch (t) {
    case VarType::Text:
        // QVariant itself would write a bool as true or false, while T-SQL text has 1 or 0.
        if (v.typeId() == QMetaType::Bool) return QVariant(v.toBool() ? QStringLiteral("1") : QStringLiteral("0"));
        if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return v.toString();
    case VarType::Integer:
        // Cuts toward zero as T-SQL does: 2.7 gives 2 and -2.7 gives -2. QVariant's own conversion
        // would round 2.7 to 3.
        if (v.typeId() == QMetaType::Double) return qlonglong(v.toDouble());
        return v.toLongLong();
    case VarType::Bit: {
        if (v.typeId() == QMetaType::QString) {
            const QString s = v.toString().trimmed();
            return (s == QLatin1String("1") || s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) ? 1 : 0;
        }
        // Tested as a double so that 0.5 counts as 1; an integer conversion could lose the
        // fraction first.
        return v.toDouble() != 0 ? 1 : 0;
    }
    case VarType::Float: return v.toDouble();
    // SQLite has no date type, so dates are kept as text, in a form that sorts in time order.
    // Fractions of a second are dropped, and a value that is already text passes unchanged.
    case VarType::DateTime:
        if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
        return v.toString();
    case VarType::Blob: return v.toByteArray();
    case VarType::Any: return v;
    }
    return v;
}

// One node type serves all kinds, and kind decides which fields count. names and keys run in
// parallel, one entry for each bound variable: keys finds the value and names gives the spelling
// for an error message.
struct Stmt {
    enum Kind {
        Sql,
        Declare,
        Set,
        If,
        While,
        Return,
        Raise
    } kind = Sql;
    QString sql;                 // positional text of the statement or expression
    QStringList names;           // variables bound to its '?' marks
    QStringList keys;            // the same upper-cased, as the variables are kept
    QString var;                 // Declare / Set: the variable
    VarType type = VarType::Any; // Declare
    bool hasInit = false;        // Declare with '= expr'
    QVector<Stmt> body, orElse;  // If / While

    static Stmt of(Kind k)
    {
        Stmt s;
        s.kind = k;
        return s;
    }
};

struct Param {
    QString name;  // upper-cased, without '@'
    QString shown; // as declared
    VarType type = VarType::Any;
    bool output = false;
    bool hasDefault = false;
    QString defaultSql;
    QStringList defaultNames;
};

// Not changed once load has cached it, as several calls may walk the same tree. writes covers the
// whole body, including branches that a given call does not take.
struct Procedure {
    QString name;
    QVector<Param> params;
    QVector<Stmt> body;
    bool writes = false;
};

// Recursive descent over one index that only moves forward. The tokens must come without blanks,
// because the code looks at direct neighbours. An instance parses one text, since neither the
// index nor writes is reset.
class Parser {
public:
    Parser(QList<db::Token> toks, QString proc) : t(std::move(toks)), name(std::move(proc)) {}

    Procedure parse()
    {
        Procedure p;
        expectWord("CREATE");
        if (!(peekWord("PROCEDURE") || peekWord("PROC"))) fail("PROCEDURE expected");
        ++i;
        // This name appears in run-time messages; the lookup goes by the file name instead.
        p.name = t.value(i++).text;
        if (peek().isPunct("(")) ++i;
        while (i < t.size() && !peekWord("AS")) {
            if (peek().isPunct(",") || peek().isPunct(")")) {
                ++i;
                continue;
            }
            if (peek().kind != db::Tok::Param) fail("parameter expected");
            Param prm;
            prm.shown = t[i].paramName();
            prm.name = prm.shown.toUpper();
            ++i;
            prm.type = typeOf(t.value(i++).text);
            // The length in VARCHAR(50) does not matter for the conversion. Left in place, its
            // parenthesis would fail as "parameter expected" on the next pass.
            if (peek().isPunct("(")) skipParens();
            if (peek().isPunct("=")) {
                ++i;
                QList<db::Token> expr;
                // For "@n INT = 10 OUTPUT" the default is 10, and OUTPUT is left for the test
                // below. The expression is only stored here and is evaluated at each call that
                // omits the argument.
                while (i < t.size() && !peek().isPunct(",") && !peekWord("AS") && !peekWord("OUTPUT") && !peekWord("OUT"))
                    expr.append(t[i++]);
                prm.hasDefault = true;
                prm.defaultSql = positional(expr, &prm.defaultNames);
            }
            if (peekWord("OUTPUT") || peekWord("OUT")) {
                prm.output = true;
                ++i;
            }
            p.params.append(prm);
        }
        expectWord("AS");
        // With BEGIN the body ends at the matching END; without it the body runs to the end of the
        // text, and a stray END fails.
        if (peekWord("BEGIN")) {
            ++i;
            p.body = block(true);
        } else {
            p.body = block(false);
        }
        // Must follow the parsing of the body, which is what sets the flag.
        p.writes = writes;
        return p;
    }

private:
    QList<db::Token> t;
    QString name;
    int i = 0;
    bool writes = false;

    [[noreturn]] void fail(const QString &what)
    {
        // Past the last token, value(i) gives an empty one, so an error at the end of the text
        // reads near ''.
        throw ProcedureError(QStringLiteral("%1: %2 (near '%3')").arg(name, what, t.value(i).text));
    }
    db::Token peek() const { return t.value(i); }
    bool peekWord(const char *w) const { return i < t.size() && t[i].isWord(w); }
    void expectWord(const char *w)
    {
        if (!peekWord(w)) fail(QStringLiteral("%1 expected").arg(QLatin1String(w)));
        ++i;
    }
    // Must be called on an opening parenthesis. It stops after the matching one, so "(10, 2)" is
    // passed whole, or at the end of the text if none matches.
    void skipParens()
    {
        int depth = 0;
        do {
            if (t[i].isPunct("(")) ++depth;
            if (t[i].isPunct(")")) --depth;
            ++i;
        } while (i < t.size() && depth > 0);
    }
    // Tokens up to a ';' at depth 0 (consumed).
    QList<db::Token> untilSemicolon()
    {
        QList<db::Token> out;
        int depth = 0;
        while (i < t.size()) {
            const db::Token &k = t[i];
            if (k.isPunct("(")) ++depth;
            if (k.isPunct(")")) --depth;
            if (depth == 0 && k.isPunct(";")) {
                ++i;
                return out;
            }
            out.append(k);
            ++i;
        }
        // Only ';' ends a plain statement. One missing at the end of the text fails here; one
        // missing earlier joins two statements up to the next ';'.
        fail(QStringLiteral("';' expected"));
    }
    // Tokens up to the word BEGIN at depth 0 (not consumed).
    QList<db::Token> untilBegin()
    {
        QList<db::Token> out;
        int depth = 0;
        while (i < t.size()) {
            const db::Token &k = t[i];
            if (k.isPunct("(")) ++depth;
            if (k.isPunct(")")) --depth;
            if (depth == 0 && k.isWord("BEGIN")) return out;
            out.append(k);
            ++i;
        }
        fail(QStringLiteral("BEGIN expected"));
    }
    static QString text(const QList<db::Token> &toks)
    {
        QString s;
        for (const db::Token &k : toks) {
            if (!s.isEmpty()) s += u' ';
            s += k.text;
        }
        return s;
    }
    // Turns "price > @min AND id = @Id" into "price > ? AND id = ?" with names min, Id and keys
    // MIN, ID. Values are bound at run time and are not written into the text.
    Stmt sqlOf(Stmt::Kind kind, const QList<db::Token> &toks)
    {
        Stmt s;
        s.kind = kind;
        QList<db::Token> spaced;
        for (const db::Token &k : toks) {
            // The blanks were removed before parsing; without new ones SELECT and id would run
            // together as SELECTid.
            if (!spaced.isEmpty()) spaced.append(db::Token{db::Tok::Space, QStringLiteral(" ")});
            spaced.append(k);
        }
        s.sql = positional(spaced, &s.names);
        for (const QString &n : std::as_const(s.names)) s.keys.append(n.toUpper());
        return s;
    }
    QVector<Stmt> block(bool braced)
    {
        QVector<Stmt> out;
        while (i < t.size()) {
            if (peekWord("END")) {
                if (!braced) fail(QStringLiteral("unexpected END"));
                ++i;
                // Taking the ';' here lets an ELSE after "END;" still join its IF.
                if (peek().isPunct(";")) ++i;
                return out;
            }
            out.append(statement());
        }
        if (braced) fail(QStringLiteral("END expected"));
        return out;
    }
    QVector<Stmt> branch()
    {
        if (peekWord("BEGIN")) {
            ++i;
            return block(true);
        }
        // A single statement may itself be an IF, which is how an ELSE IF chain is built, one
        // level deeper for each link.
        return {statement()};
    }
    Stmt statement()
    {
        if (peek().isPunct(";")) {
            ++i;
            // An empty statement has empty text, which exec passes over.
            return Stmt::of(Stmt::Sql);
        }
        if (peekWord("IF") || peekWord("WHILE")) {
            const bool isIf = peekWord("IF");
            ++i;
            // The condition ends at the word BEGIN, so the body of IF and WHILE needs a block,
            // while ELSE may take a single statement.
            Stmt s = sqlOf(isIf ? Stmt::If : Stmt::While, untilBegin());
            // The CASE makes an unknown condition false. With @n null, "@n > 5" is neither true
            // nor false and gives 0, so an IF goes to its ELSE and a WHILE stops.
            s.sql = QStringLiteral("SELECT CASE WHEN (") + s.sql + QStringLiteral(") THEN 1 ELSE 0 END");
            s.body = branch();
            if (isIf && peekWord("ELSE")) {
                ++i;
                s.orElse = branch();
            }
            return s;
        }
        if (peekWord("DECLARE")) {
            ++i;
            if (peek().kind != db::Tok::Param) fail(QStringLiteral("variable expected"));
            Stmt s;
            s.kind = Stmt::Declare;
            s.var = t[i++].paramName().toUpper();
            s.type = typeOf(t.value(i++).text);
            if (peek().isPunct("(")) skipParens();
            if (peek().isPunct("=")) {
                ++i;
                Stmt e = sqlOf(Stmt::Sql, untilSemicolon());
                // "DECLARE @n INT = 3;" becomes "SELECT 3" with type Integer; the value is
                // computed each time the statement runs.
                s.sql = QStringLiteral("SELECT ") + e.sql;
                s.names = e.names;
                s.keys = e.keys;
                s.hasInit = true;
            } else {
                untilSemicolon();
            }
            return s;
        }
        // Only a SET followed by a variable is an assignment. The SET of an UPDATE does not get
        // here, because the UPDATE is read as one statement up to its ';'.
        if (peekWord("SET") && i + 1 < t.size() && t[i + 1].kind == db::Tok::Param) {
            ++i;
            const QString var = t[i++].paramName().toUpper();
            if (!peek().isPunct("=")) fail(QStringLiteral("'=' expected"));
            ++i;
            Stmt s = sqlOf(Stmt::Set, untilSemicolon());
            s.sql = QStringLiteral("SELECT ") + s.sql;
            s.var = var;
            return s;
        }
        if (peekWord("RETURN")) {
            ++i;
            // RETURN may carry a value, but it is read past and not kept.
            untilSemicolon();
            return Stmt::of(Stmt::Return);
        }
        if (peekWord("RAISERROR")) {
            ++i;
            QList<db::Token> args = untilSemicolon();
            // RAISERROR(message [, severity, state]): only the message counts.
            if (!args.isEmpty() && args.first().isPunct("(")) args.removeFirst();
            if (!args.isEmpty() && args.last().isPunct(")")) args.removeLast();
            QList<db::Token> msg;
            int depth = 0;
            for (const db::Token &k : args) {
                if (k.isPunct("(")) ++depth;
                if (k.isPunct(")")) --depth;
                // Only a comma outside inner parentheses ends the message. From "(replace(@m, 'a',
                // 'b'), 16, 1)" the whole replace call is kept and 16, 1 are dropped.
                if (depth == 0 && k.isPunct(",")) break;
                msg.append(k);
            }
            Stmt s = sqlOf(Stmt::Raise, msg);
            s.sql = QStringLiteral("SELECT ") + s.sql;
            return s;
        }
        const QList<db::Token> toks = untilSemicolon();
        // All tokens are checked, not just the first, so an INSERT after a WITH clause is found
        // too. A needless match costs only a transaction, whereas a missed write would be
        // committed on its own and survive a later error.
        for (int n = 0; n < toks.size(); ++n) {
            const db::Token &k = toks[n];
            // replace(...) is the text function, not REPLACE INTO.
            const bool replaceFunction = k.isWord("REPLACE") && n + 1 < toks.size() && toks[n + 1].isPunct("(");
            if (k.isWord("INSERT") || k.isWord("UPDATE") || k.isWord("DELETE") || (k.isWord("REPLACE") && !replaceFunction)
                || k.isWord("CREATE") || k.isWord("DROP") || k.isWord("ALTER"))
                writes = true;
        }
        return sqlOf(Stmt::Sql, toks);
    }
};

// Shared by all threads; cache may be touched only while mutex is held.
struct Registry {
    QMutex mutex;
    QHash<QString, std::shared_ptr<Procedure>> cache; // upper-cased name
};

Registry &registry()
{
    static Registry r;
    return r;
}

QString resourcePath(const QString &name)
{
    // Names are matched without regard to case, as the server does.
    static const QHash<QString, QString> files = [] {
        QHash<QString, QString> h;
        const QStringList entries = QDir(QStringLiteral(":/procedures")).entryList({QStringLiteral("*.sql")}, QDir::Files);
        // The file GetOrder.sql is entered as GETORDER; chopped(4) takes off the ".sql". The list
        // is built once, on the first lookup, and a name not in it gives an empty path.
        for (const QString &f : entries) h.insert(f.chopped(4).toUpper(), QStringLiteral(":/procedures/") + f);
        return h;
    }();
    return files.value(name.toUpper());
}

// Procedures that differ in a column or two share one body: "#define NAME text"
// lines give the differences, "#include FILE" brings in a body from this
// folder (which may include further bodies), and "$(NAME)" takes the text
// defined above it, so one body can be included twice with different parts.
QString putIn(const QString &line, const QString &name, const QHash<QString, QString> &defs)
{
    static const QRegularExpression ref(QStringLiteral("\\$\\(([A-Za-z_][A-Za-z0-9_]*)\\)"));
    QString out;
    qsizetype from = 0;
    for (auto it = ref.globalMatch(line); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Throwing here stops a misspelt name from reaching SQLite as part of a statement.
        if (!defs.contains(m.captured(1)))
            throw ProcedureError(QStringLiteral("'%1' is not defined for stored procedure '%2'.").arg(m.captured(1), name));
        out += QStringView(line).mid(from, m.capturedStart() - from);
        // The inserted text is not searched again, because the matches run over the original line.
        // References within a definition were already replaced when it was made.
        out += defs.value(m.captured(1));
        from = m.capturedEnd();
    }
    out += QStringView(line).mid(from);
    return out;
}

// defs is one table for the text and all it includes, so a definition made in an included body
// holds for the lines after the include as well.
void expandInto(QString &out, const QString &text, const QString &name, QHash<QString, QString> &defs, int depth)
{
    // The text itself is at depth 0, so eight nested includes pass and a ninth throws. This ends a
    // body that includes itself.
    if (depth > 8) throw ProcedureError(QStringLiteral("Bodies of stored procedure '%1' include each other.").arg(name));
    const QStringList lines = text.split(u'\n');
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("#define "))) {
            const QString rest = line.mid(8).trimmed();
            const qsizetype sp = rest.indexOf(u' ');
            // "#define COLS id, price" splits at the first blank into COLS and "id, price"; a name
            // alone stands for empty text. A repeated name replaces the earlier text, which is how
            // a second include of the same body gets different parts.
            defs.insert(sp < 0 ? rest : rest.left(sp), sp < 0 ? QString() : putIn(rest.mid(sp + 1).trimmed(), name, defs));
        } else if (line.startsWith(QLatin1String("#include "))) {
            const QString file = line.mid(9).trimmed();
            QFile inc(QStringLiteral(":/procedures/") + file);
            // A name with a slash is refused, which keeps includes in this folder. The .sqlinc
            // ending keeps shared bodies out of the "*.sql" listing, so they cannot be called as
            // procedures.
            if (file.contains(u'/') || !file.endsWith(QLatin1String(".sqlinc")) || !inc.open(QIODevice::ReadOnly))
                throw ProcedureError(QStringLiteral("Could not read '%1' for stored procedure '%2'.").arg(file, name));
            expandInto(out, QString::fromUtf8(inc.readAll()), name, defs, depth + 1);
        } else {
            out += putIn(line, name, defs);
            out += u'\n';
        }
    }
}

QString expand(const QString &text, const QString &name)
{
    // Each text starts with no definitions, so none carry over from one procedure to another.
    QHash<QString, QString> defs;
    QString out;
    expandInto(out, text, name, defs, 0);
    return out;
}

// The lock is held while reading and parsing, so two threads asking for the same new procedure
// parse it once. Only a successful parse is cached; a text that fails is read again, and throws
// again, at the next call.
std::shared_ptr<Procedure> load(const QString &name)
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    const QString key = name.toUpper();
    if (auto it = r.cache.find(key); it != r.cache.end()) return it.value();
    const QString path = resourcePath(name);
    if (path.isEmpty()) throw ProcedureError(QStringLiteral("Could not find stored procedure '%1'.").arg(name));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw ProcedureError(QStringLiteral("Could not read stored procedure '%1'.").arg(name));
    const QString text = expand(QString::fromUtf8(f.readAll()), name);
    auto proc = std::make_shared<Procedure>(Parser(db::significant(db::lex(text)), name).parse());
    r.cache.insert(key, proc);
    return proc;
}

// The state of one call. It keeps references to the executor and the procedure, so both must
// outlive it; callProcedure holds the shared pointer for that reason.
class Run {
public:
    Run(db::SqlExecutor &ex, const Procedure &p) : ex(ex), proc(p) {}

    QHash<QString, QVariant> vars;
    QHash<QString, VarType> types;
    db::RowSetPtr rows;
    db::RowCursorPtr cursor; // the first result, left open
    bool incremental = false;
    int affected = 0;

    // For parameter defaults, which keep their names as written. A Stmt has its keys ready, so a
    // loop does not upper-case them at each pass.
    QVariantList bind(const QStringList &names) const
    {
        QStringList keys;
        for (const QString &n : names) keys.append(n.toUpper());
        return bind(names, keys);
    }
    QVariantList bind(const Stmt &s) const { return bind(s.names, s.keys); }

    // The text must already be a SELECT; the parser adds that word for conditions, DECLARE, SET
    // and RAISERROR.
    QVariant scalar(const Stmt &s) { return ex.scalarSqlite(s.sql, bind(s)); }

    // Returns false when RETURN was reached.
    bool exec(const QVector<Stmt> &list)
    {
        for (const Stmt &s : list) {
            switch (s.kind) {
            case Stmt::Sql: {
                if (s.sql.trimmed().isEmpty()) break;
                int n = 0;
                // Only the first statement with a result becomes the cursor. A null cursor means
                // the statement gave none, so its count is taken and the next statement is tried
                // the same way.
                if (incremental && !rows && !cursor) {
                    cursor = ex.openSqlite(s.sql, bind(s), &n);
                    if (!cursor) affected = n;
                    break;
                }
                db::RowSetPtr r = ex.runSqlite(s.sql, bind(s), &n);
                if (r) {
                    // Later results are read and dropped, while the statements still run for their
                    // effect.
                    if (!rows && !cursor) rows = r;
                } else {
                    affected = n;
                }
                break;
            }
            case Stmt::Declare:
                types.insert(s.var, s.type);
                // Variables have no block scope. A DECLARE inside a WHILE body runs at every pass
                // and sets its variable anew, to null if it has no initial value.
                vars.insert(s.var, s.hasInit ? coerce(scalar(s), s.type) : QVariant());
                break;
            case Stmt::Set:
                if (!vars.contains(s.var))
                    throw ProcedureError(QStringLiteral("%1: Must declare the scalar variable \"@%2\".").arg(proc.name, s.var));
                // The declared type applies to each assignment: with @n INT, "SET @n = 2.7" stores
                // 2.
                vars.insert(s.var, coerce(scalar(s), types.value(s.var, VarType::Any)));
                break;
            case Stmt::If:
                if (scalar(s).toInt() != 0) {
                    // Passing false upward lets a RETURN deep inside loops and branches end the
                    // whole procedure.
                    if (!exec(s.body)) return false;
                } else if (!exec(s.orElse)) {
                    return false;
                }
                break;
            case Stmt::While: {
                long guard = 0;
                while (scalar(s).toInt() != 0) {
                    // Ten million passes are allowed and the next one throws, so a condition that
                    // stays true cannot hold the connection forever.
                    if (++guard > 10000000) throw ProcedureError(proc.name + QStringLiteral(": loop does not end"));
                    if (!exec(s.body)) return false;
                }
                break;
            }
            case Stmt::Return:
                return false;
            case Stmt::Raise:
                // The exception leaves all nested blocks and reaches callProcedure, which undoes
                // the writes before passing it on.
                throw ProcedureError(scalar(s).toString());
            }
        }
        return true;
    }

private:
    db::SqlExecutor &ex;
    const Procedure &proc;

    QVariantList bind(const QStringList &names, const QStringList &keys) const
    {
        QVariantList vals;
        vals.reserve(keys.size());
        for (qsizetype i = 0; i < keys.size(); ++i) {
            auto it = vars.find(keys[i]);
            // A variable that is declared but null binds as null; only one that no parameter or
            // executed DECLARE has set up throws.
            if (it == vars.end())
                throw ProcedureError(QStringLiteral("%1: Must declare the scalar variable \"@%2\".").arg(proc.name, names[i]));
            vals.append(it.value());
        }
        return vals;
    }
};

} // namespace

ProcResult callProcedure(db::SqlExecutor &ex, const QString &name, const QList<db::ProcArg> &args, bool incremental)
{
    std::shared_ptr<Procedure> proc = load(name);
    Run run(ex, *proc);

    // Bind the arguments: positional ones in declared order, then named ones.
    QHash<QString, QVariant> given;
    // Counts positional arguments only. With parameters @a and @b, the arguments 1 and @b = 2 fill
    // both; if a parameter is given twice, the later value stays.
    int pos = 0;
    for (const db::ProcArg &a : args) {
        if (a.name.isEmpty()) {
            if (pos >= proc->params.size())
                throw ProcedureError(QStringLiteral("Procedure or function %1 has too many arguments specified.").arg(proc->name));
            given.insert(proc->params[pos++].name, a.value);
        } else {
            const QString key = a.name.startsWith(u'@') ? a.name.mid(1).toUpper() : a.name.toUpper();
            bool known = false;
            for (const Param &p : proc->params) known = known || p.name == key;
            if (!known)
                throw ProcedureError(QStringLiteral("@%1 is not a parameter for procedure %2.").arg(key, proc->name));
            given.insert(key, a.value);
        }
    }
    for (const Param &p : proc->params) {
        run.types.insert(p.name, p.type);
        // Tests presence, not value: a null that the caller passes stays null and does not bring
        // in the default.
        if (given.contains(p.name)) {
            run.vars.insert(p.name, coerce(given.value(p.name), p.type));
        } else if (p.hasDefault) {
            // Parameters are filled in declared order, so a default can use the ones before it,
            // but one that names a later parameter throws as undeclared.
            db::RowSetPtr r = ex.runSqlite(QStringLiteral("SELECT ") + p.defaultSql, run.bind(p.defaultNames));
            run.vars.insert(p.name, coerce(r && r->rowCount() ? r->at(0, 0) : QVariant(), p.type));
        } else if (p.output) {
            // An output parameter may be left out and then starts as null; a value given for it
            // goes in like any other.
            run.vars.insert(p.name, QVariant());
        } else {
            throw ProcedureError(QStringLiteral("Procedure or function '%1' expects parameter '@%2', which was not supplied.")
                                     .arg(proc->name, p.shown));
        }
    }

    // Must be asked before the statement below opens a transaction of its own.
    const bool nested = ex.inTransaction();
    // Inside a caller's transaction even a reading procedure gets a savepoint.
    const bool own = nested || proc->writes;
    // A statement left open past the procedure must not outlive its savepoint
    // or transaction: only a reading procedure on its own keeps one open.
    run.incremental = incremental && !own;
    // IMMEDIATE takes SQLite's write lock at the start, so a procedure that reads first cannot
    // find at its first write that another connection has it. The fixed savepoint name works at
    // any nesting, since SQLite uses the most recent one of that name.
    if (own) ex.runSqlite(nested ? QStringLiteral("SAVEPOINT bx_proc") : QStringLiteral("BEGIN IMMEDIATE"), {});
    try {
        run.exec(proc->body);
    } catch (...) {
        // A cursor exists only when no transaction was opened here; closing it keeps a failed call
        // from leaving its statement open.
        if (run.cursor) run.cursor->close();
        if (own) {
            try {
                if (nested) {
                    ex.runSqlite(QStringLiteral("ROLLBACK TO bx_proc"), {});
                    // ROLLBACK TO undoes the changes but leaves the savepoint in place; RELEASE
                    // then removes it, and the caller's transaction stays open.
                    ex.runSqlite(QStringLiteral("RELEASE bx_proc"), {});
                } else {
                    ex.runSqlite(QStringLiteral("ROLLBACK"), {});
                }
            } catch (...) {
                // A failed rollback is only logged, so that the caller gets the error that caused
                // it.
                qCWarning(lc) << "procedure not rolled back:" << util::exceptionText();
            }
        }
        throw;
    }
    // A RETURN also comes here and keeps what was written before it; only an exception rolls back.
    if (own) ex.runSqlite(nested ? QStringLiteral("RELEASE bx_proc") : QStringLiteral("COMMIT"), {});

    ProcResult result;
    result.rows = run.rows;
    result.cursor = run.cursor;
    result.rowsAffected = run.affected;
    // Values are those at the end of the body, under the declared spelling. With an open cursor
    // they are complete before its rows are fetched.
    for (const Param &p : proc->params)
        if (p.output) result.outputs.insert(p.shown, run.vars.value(p.name));
    return result;
}

// Looks only for the file; a procedure whose text does not parse still counts as existing.
bool procedureExists(const QString &name)
{
    return !resourcePath(name).isEmpty();
}

QStringList procedureNames()
{
    QStringList out;
    const QStringList entries = QDir(QStringLiteral(":/procedures")).entryList({QStringLiteral("*.sql")}, QDir::Files);
    for (const QString &f : entries) out.append(f.chopped(4));
    return out;
}

QList<QPair<QString, bool>> procedureParameters(const QString &name)
{
    QList<QPair<QString, bool>> out;
    // The registry's own pointer keeps the procedure alive through the loop, because the one
    // returned by load is a temporary and entries are not removed.
    for (const Param &p : load(name)->params) out.append({p.shown, p.output});
    return out;
}

QList<QPair<QString, bool>> parseProcedure(const QString &text, const QString &name)
{
    // Goes around the registry, so a text under an existing name neither replaces nor reads the
    // cached one. Its #include lines are still read from the resources.
    const Procedure p = Parser(db::significant(db::lex(expand(text, name))), name).parse();
    QList<QPair<QString, bool>> out;
    for (const Param &prm : p.params) out.append({prm.shown, prm.output});
    return out;
}

} // namespace bx::embedded
