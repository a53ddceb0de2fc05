#pragma once
// A small lexer for the statement texts the program sends. It knows enough of
// T-SQL and SQLite to tell strings, comments, identifiers and parameters apart,
// so that rewriting never touches the inside of a literal.
#include <QList>
#include <QString>
#include <QStringList>

namespace bx::db {

enum class Tok {
    Space,       // blanks and line breaks
    Comment,     // -- to end of line, or /* ... */
    Word,        // identifier or keyword, including dotted parts one at a time
    QuotedIdent, // [name] or "name"
    String,      // 'text' with '' inside (an N prefix is kept apart as a Word)
    Number,
    Param, // :NAME or @NAME
    Punct  // everything else, one or two characters (<>, <=, >=, !=, ||)
};

struct Token {
    Tok kind;
    QString text;
    bool is(Tok k) const { return kind == k; }
    bool isWord(const char *w) const; // case-insensitive keyword test
    bool isPunct(const char *p) const { return kind == Tok::Punct && text == QLatin1String(p); }
    QString paramName() const { return kind == Tok::Param ? text.mid(1) : QString(); }
};

QList<Token> lex(const QString &sql);
QString join(const QList<Token> &tokens);
// The tokens without blanks and comments.
QList<Token> significant(const QList<Token> &tokens);
// Only the placeholder step: ':NAME' and '@NAME' become '?', names in order.
QString positional(const QList<Token> &tokens, QStringList *names);

} // namespace bx::db
