/*
 * Splits SQL text into tokens that together hold every character of it, so join() gives back the
 * same text and single tokens can be changed without touching the rest. Strings, comments and
 * quoted names are single tokens, which keeps their contents from being taken for words or
 * parameters. Nothing is reported as an error: an unclosed string or comment runs to the end of
 * the text.
 */
#include "db/sqllexer.h"

namespace bx::db {

bool Token::isWord(const char *w) const
{
    // Quoted names and strings fail the kind test, so [select] is not taken for the keyword.
    return kind == Tok::Word && text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
}

static bool isIdentStart(QChar c) { return c.isLetter() || c == u'_' || c == u'#'; }
static bool isIdentPart(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#'; }

QList<Token> lex(const QString &sql)
{
    QList<Token> out;
    const int n = sql.size();
    int i = 0;
    auto push = [&](Tok k, int from, int to) { out.append(Token{k, sql.mid(from, to - from)}); };
    while (i < n) {
        const QChar c = sql[i];
        const int start = i;
        if (c.isSpace()) {
            while (i < n && sql[i].isSpace()) ++i;
            push(Tok::Space, start, i);
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            while (i < n && sql[i] != u'\n') ++i;
            // The line break stays outside the comment and starts the next space token.
            push(Tok::Comment, start, i);
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            i += 2;
            while (i + 1 < n && !(sql[i] == u'*' && sql[i + 1] == u'/')) ++i;
            i = qMin(n, i + 2);
            push(Tok::Comment, start, i);
        } else if (c == u'\'') {
            ++i;
            while (i < n) {
                if (sql[i] == u'\'') {
                    // A doubled quote is part of the text: 'O''Neil' stays one token.
                    if (i + 1 < n && sql[i + 1] == u'\'') {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            push(Tok::String, start, i);
        } else if (c == u'[') {
            while (i < n && sql[i] != u']') ++i;
            i = qMin(n, i + 1);
            push(Tok::QuotedIdent, start, i);
        } else if (c == u'"') {
            ++i;
            while (i < n && sql[i] != u'"') ++i;
            i = qMin(n, i + 1);
            push(Tok::QuotedIdent, start, i);
        } else if ((c == u':' || c == u'@') && i + 1 < n && isIdentStart(sql[i + 1])) {
            ++i;
            while (i < n && isIdentPart(sql[i])) ++i;
            push(Tok::Param, start, i);
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && sql[i + 1].isDigit())) {
            while (i < n && (sql[i].isDigit() || sql[i] == u'.')) ++i;
            // The exponent is taken only with a digit after it: "1e-5" is one number, while "1e+x"
            // gives "1", "e", "+" and "x".
            if (i < n && (sql[i] == u'e' || sql[i] == u'E')) {
                int j = i + 1;
                if (j < n && (sql[j] == u'+' || sql[j] == u'-')) ++j;
                if (j < n && sql[j].isDigit()) {
                    i = j;
                    while (i < n && sql[i].isDigit()) ++i;
                }
            }
            push(Tok::Number, start, i);
        } else if (isIdentStart(c)) {
            while (i < n && isIdentPart(sql[i])) ++i;
            push(Tok::Word, start, i);
        } else {
            static const char *twos[] = {"<>", "<=", ">=", "!=", "||", "==", nullptr};
            int len = 1;
            if (i + 1 < n) {
                const QString two = sql.mid(i, 2);
                for (int k = 0; twos[k]; ++k)
                    if (two == QLatin1String(twos[k])) {
                        len = 2;
                        break;
                    }
            }
            i += len;
            push(Tok::Punct, start, i);
        }
    }
    return out;
}

QString join(const QList<Token> &tokens)
{
    QString s;
    for (const Token &t : tokens) s += t.text;
    return s;
}

// The result is for inspecting, not for joining back: without its space "a b" would become "ab".
QList<Token> significant(const QList<Token> &tokens)
{
    QList<Token> out;
    out.reserve(tokens.size());
    for (const Token &t : tokens)
        if (t.kind != Tok::Space && t.kind != Tok::Comment) out.append(t);
    return out;
}

QString positional(const QList<Token> &tokens, QStringList *names)
{
    QString out;
    for (const Token &tk : tokens) {
        if (tk.kind == Tok::Param) {
            out += u'?';
            // One name per mark, in order and with repeats: "a = :X or b = :X" gives two marks and
            // the name twice, so values can be bound by position.
            if (names) names->append(tk.paramName());
        } else {
            out += tk.text;
        }
    }
    return out;
}

} // namespace bx::db
