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

bool isIdentifier(const QString &name)
{
    if (name.isEmpty()) return false;
    for (QChar c : name)
        if (!(c.isLetterOrNumber() || c == u'_' || c == u'.')) return false;
    return !name.front().isDigit();
}

} // namespace bx::db
