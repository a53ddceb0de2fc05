/*
 * Rewrites T-SQL by walking the lexer's tokens, not by parsing the grammar. A call of a procedure
 * is only taken apart into name and arguments; any other statement is copied token by token, with
 * server-only forms dropped or replaced. Each rule looks at the nearest tokens that are neither
 * space nor comment, and what no rule matches passes through unchanged. Parameters are numbered
 * last, over the rewritten tokens.
 */
#include "embedded/tsqladapter.h"
#include "embedded/procedures.h"

#include <QHash>

namespace bx::embedded {

using db::positional;
using db::Tok;
using db::Token;

namespace {

// Gives -1 at the end; called with i = -1 it finds the first significant token of the statement.
int nextSignificant(const QList<db::Token> &t, int i)
{
    for (int k = i + 1; k < t.size(); ++k)
        if (t[k].kind != db::Tok::Space && t[k].kind != db::Tok::Comment) return k;
    return -1;
}

int prevSignificant(const QList<db::Token> &t, int i)
{
    for (int k = i - 1; k >= 0; --k)
        if (t[k].kind != db::Tok::Space && t[k].kind != db::Tok::Comment) return k;
    return -1;
}

bool isDbo(const db::Token &t)
{
    return t.isWord("dbo") || (t.kind == db::Tok::QuotedIdent && t.text.compare(QLatin1String("[dbo]"), Qt::CaseInsensitive) == 0);
}

// Functions that SQLite lacks or spells otherwise.
QString functionName(const QString &word)
{
    static const QHash<QString, QString> map = {
        {QStringLiteral("ISNULL"), QStringLiteral("IFNULL")},
        {QStringLiteral("GETDATE"), QStringLiteral("bx_getdate")},
        {QStringLiteral("RIGHT"), QStringLiteral("bx_right")},
        {QStringLiteral("LEFT"), QStringLiteral("bx_left")},
        {QStringLiteral("LEN"), QStringLiteral("length")},
    };
    return map.value(word.toUpper());
}

// Expects EXEC, or a token standing for it, at index 0 and starts reading at 1. For "EXEC dbo.P @A
// = 1, @B OUTPUT" the procedure is P, with a named argument whose expression is 1 and a positional
// one marked as output.
Translated translateExec(const QList<db::Token> &sig)
{
    Translated t;
    t.isExec = true;
    int i = 1;
    if (i + 1 < sig.size() && isDbo(sig[i]) && sig[i + 1].isPunct(".")) i += 2;
    if (i >= sig.size()) return t;
    t.procedure = sig[i].text;
    // Strips the quoting characters: [P1] has four characters, and the two from index 1 on give
    // P1.
    if (sig[i].kind == db::Tok::QuotedIdent) t.procedure = t.procedure.mid(1, t.procedure.size() - 2);
    ++i;
    ExecArg cur;
    int depth = 0;
    // Closes the argument being collected. OUTPUT is taken off the end first and the name off the
    // front after it, so both may appear in one argument. Nothing is added when no token was
    // collected, as for a procedure without arguments.
    auto finish = [&]() {
        if (cur.tokens.isEmpty() && cur.name.isEmpty()) return;
        if (!cur.tokens.isEmpty() && (cur.tokens.last().isWord("OUTPUT") || cur.tokens.last().isWord("OUT"))) {
            cur.output = true;
            cur.tokens.removeLast();
        }
        // Only a parameter written with '@' can be an argument's name here; one written with ':'
        // stays part of the expression.
        if (cur.tokens.size() >= 2 && cur.tokens[0].kind == db::Tok::Param && cur.tokens[0].text.startsWith(u'@')
            && cur.tokens[1].isPunct("=")) {
            cur.name = cur.tokens[0].paramName();
            cur.tokens = cur.tokens.mid(2);
        }
        t.args.append(cur);
        cur = ExecArg();
    };
    for (; i < sig.size(); ++i) {
        const db::Token &tk = sig[i];
        if (tk.isPunct("(")) ++depth;
        if (tk.isPunct(")")) --depth;
        // Commas inside parentheses belong to the expression: "F(1, 2), 3" makes two arguments.
        if (depth == 0 && tk.isPunct(",")) {
            finish();
            continue;
        }
        if (depth == 0 && tk.isPunct(";")) break;
        cur.tokens.append(tk);
    }
    finish();
    return t;
}

} // namespace

Translated translate(const QString &tsql)
{
    QList<db::Token> toks = db::lex(tsql);
    const QList<db::Token> sig = db::significant(toks);
    if (!sig.isEmpty() && (sig[0].isWord("EXEC") || sig[0].isWord("EXECUTE")))
        return translateExec(sig);
    // A batch that starts with a procedure's name runs it, as on the server.
    if (!sig.isEmpty() && sig[0].kind == Tok::Word && procedureExists(sig[0].text))
        return translateExec(QList<Token>{Token{Tok::Word, QStringLiteral("EXEC")}} + sig);

    QList<db::Token> out;
    out.reserve(toks.size());
    // Tokens dropped must not join their neighbours into a comment: "-dbo.-:P" is not "--:P".
    auto keepApart = [&](int next) {
        if (out.isEmpty() || next >= toks.size() || out.last().text.isEmpty() || toks[next].text.isEmpty()) return;
        const QChar a = out.last().text.back(), b = toks[next].text.front();
        if ((a == u'-' && b == u'-') || (a == u'/' && b == u'*')) out.append(db::Token{db::Tok::Space, QStringLiteral(" ")});
    };
    // The row count of TOP waits here because SQLite wants LIMIT at the end, after any ORDER BY.
    QString limit;
    for (int i = 0; i < toks.size(); ++i) {
        const db::Token &tk = toks[i];
        const int nx = nextSignificant(toks, i);
        // dbo.name -> name
        if (isDbo(tk) && nx >= 0 && toks[nx].isPunct(".")) {
            // Moves to the dot; the loop's own increment then goes on with the token after it. The
            // other rules that drop several tokens advance in the same way.
            i = nx;
            keepApart(i + 1);
            continue;
        }
        // WITH (NOLOCK) -> nothing
        if (tk.isWord("WITH") && nx >= 0 && toks[nx].isPunct("(")) {
            const int a = nextSignificant(toks, nx);
            const int b = a >= 0 ? nextSignificant(toks, a) : -1;
            if (a >= 0 && toks[a].isWord("NOLOCK") && b >= 0 && toks[b].isPunct(")")) {
                i = b;
                keepApart(i + 1);
                continue;
            }
        }
        // N'text' -> 'text'
        if (tk.isWord("N") && i + 1 < toks.size() && toks[i + 1].kind == db::Tok::String) continue;
        if (tk.kind == db::Tok::Word && nx >= 0 && toks[nx].isPunct("(")) {
            const QString f = functionName(tk.text);
            if (!f.isEmpty()) {
                // Only the name is replaced; the parenthesis and the arguments follow in later
                // rounds, where the rules apply to them too, so nested calls are translated as
                // well.
                out.append(db::Token{db::Tok::Word, f});
                continue;
            }
        }
        // SELECT TOP n ... -> SELECT ... LIMIT n (outermost statement only)
        if (tk.isWord("TOP") && limit.isEmpty()) {
            const int pv = prevSignificant(toks, i);
            // TOP must follow the SELECT that opens the statement and be followed by a plain
            // number. In a subquery it is left as it is, since a LIMIT at the end would limit the
            // outer rows instead.
            if (pv >= 0 && toks[pv].isWord("SELECT") && pv == nextSignificant(toks, -1) && nx >= 0 && toks[nx].kind == db::Tok::Number) {
                limit = toks[nx].text;
                i = nx;
                keepApart(i + 1);
                continue;
            }
        }
        // 'a' + x -> 'a' || x
        if (tk.isPunct("+")) {
            const int pv = prevSignificant(toks, i);
            // Without column types, only a string literal beside the '+' shows that it joins text.
            // A + 'x' becomes A || 'x', while A + B stays an addition.
            if ((pv >= 0 && toks[pv].kind == db::Tok::String) || (nx >= 0 && toks[nx].kind == db::Tok::String)) {
                out.append(db::Token{db::Tok::Punct, QStringLiteral("||")});
                continue;
            }
        }
        out.append(tk);
    }
    Translated t;
    t.sql = positional(out, &t.params);
    if (!limit.isEmpty()) {
        while (t.sql.endsWith(u';') || (!t.sql.isEmpty() && t.sql.back().isSpace())) t.sql.chop(1);
        t.sql += QStringLiteral(" LIMIT ") + limit;
    }
    return t;
}

} // namespace bx::embedded
