// The statement lexer and the T-SQL adapter: the tokens of any text join
// back to the text, and translating any text ends in a result or in nothing,
// never in a fault; the placeholders it numbers are the parameters it names.
#include "db/sqllexer.h"
#include "embedded/tsqladapter.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString sql = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<bx::db::Token> tokens = bx::db::lex(sql);
    if (bx::db::join(tokens) != sql)
        abort();
    for (const bx::db::Token &t : tokens)
        if (t.text.isEmpty())
            abort();
    QStringList names;
    const QString positional = bx::db::positional(tokens, &names);
    if (positional.count(u'?') < names.size())
        abort();

    auto marks = [](const QList<bx::db::Token> &toks) {
        qsizetype n = 0;
        for (const bx::db::Token &k : toks)
            if (k.isPunct("?"))
                ++n;
        return n;
    };
    // Every named parameter becomes one mark; marks the text had stay.
    const bx::embedded::Translated t = bx::embedded::translate(sql);
    if (!t.isExec && marks(bx::db::lex(t.sql)) != t.params.size() + marks(tokens))
        abort();
    return 0;
}
