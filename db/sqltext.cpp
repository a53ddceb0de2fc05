/*
 * Turns values into statement text. searchText cleans what a user typed, likeLiteral escapes the
 * wildcards in it, and quoted wraps the finished pattern; quoted has to come last, because it
 * doubles the single quotes that the earlier steps leave in place.
 */
#include "db/sqltext.h"

namespace bx::db {

QString quoted(const QString &value)
{
    QString v = value;
    v.replace(u'\'', QStringLiteral("''"));
    return u'\'' + v + u'\'';
}

QString sqlNumber(double value)
{
    return QString::number(value, 'g', 15);
}

QString searchText(const QString &typed)
{
    QString out;
    out.reserve(typed.size());
    for (QChar c : typed) {
        if (c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f')
            out += u' ';
        else if (c.category() != QChar::Other_Control)
            out += c;
    }
    if (out.size() > kMaxSearchText) throw SearchTextError();
    return out;
}

SearchTextError::SearchTextError()
    : util::Error(QStringLiteral("Aranan metin çok uzun: en fazla %1 karakter yazılabilir.").arg(kMaxSearchText))
{
}

QString likeLiteral(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (QChar c : text) {
        // The escape sign is escaped as well; otherwise a typed backslash would act on the
        // character after it. 50%_ becomes 50\%\_.
        if (c == u'%' || c == u'_' || c == u'[' || c == kLikeEscape) out += kLikeEscape;
        out += c;
    }
    return out;
}

bool isIdentifier(const QString &name)
{
    if (name.isEmpty()) return false;
    for (QChar c : name)
        if (!(c.isLetterOrNumber() || c == u'_' || c == u'.')) return false;
    return !name.front().isDigit();
}

} // namespace bx::db
