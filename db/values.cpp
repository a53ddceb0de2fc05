/*
 * Converts column values, which may arrive as native types or as text, into the type the caller
 * asks for. Each reader settles NULL first through isNull and then goes by the stored type; text
 * that cannot be read as a number or date gives 0, false or an invalid date instead of an error.
 */
#include "db/values.h"

namespace bx::db {

QString asText(const QVariant &v)
{
    if (isNull(v)) return QString();
    switch (v.typeId()) {
    case QMetaType::Double: {
        // Whole numbers read as text without a trailing ".0".
        const double d = v.toDouble();
        // Whole numbers below 1e15 print as plain digits, so 12.0 gives 12, while 12.5 goes on to
        // the 15-digit form.
        if (d == qint64(d) && qAbs(d) < 1e15) return QString::number(qint64(d));
        return QString::number(d, 'g', 15);
    }
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDateTime: return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    default: return v.toString();
    }
}

qint64 asInt(const QVariant &v)
{
    if (isNull(v)) return 0;
    if (v.typeId() == QMetaType::Double) return qint64(v.toDouble());
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        const QString s = v.toString().trimmed();
        // The integer parse goes first because a double holds whole numbers exactly only up to
        // 2^53; text such as 12.7 fails here and is cut to 12 below.
        const qint64 i = s.toLongLong(&ok);
        if (ok) return i;
        const double d = s.toDouble(&ok);
        return ok ? qint64(d) : 0;
    }
    return v.toLongLong();
}

double asFloat(const QVariant &v)
{
    if (isNull(v)) return 0;
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        return ok ? d : 0;
    }
    return v.toDouble();
}

bool asBool(const QVariant &v)
{
    if (isNull(v)) return false;
    switch (v.typeId()) {
    case QMetaType::Bool: return v.toBool();
    case QMetaType::QString: {
        const QString s = v.toString().trimmed();
        if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
        bool ok = false;
        const double d = s.toDouble(&ok);
        return ok && d != 0;
    }
    default: return v.toDouble() != 0;
    }
}

QDateTime asDateTime(const QVariant &v)
{
    if (isNull(v)) return QDateTime();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime();
    if (v.typeId() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
    QString s = v.toString().trimmed();
    if (s.isEmpty()) return QDateTime();
    s.replace(u'T', u' ');
    for (const char *fmt : {"yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-dd"}) {
        const QDateTime d = QDateTime::fromString(s, QLatin1String(fmt));
        if (d.isValid()) return d;
    }
    // Longer fractions than milliseconds.
    const int dot = s.indexOf(u'.');
    // 2026-12-31 10:00:00.1234567 fits none of the formats above, as zzz takes at most three
    // digits; cutting at the dot keeps the time to the second.
    if (dot > 0) {
        const QDateTime d = QDateTime::fromString(s.left(dot), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (d.isValid()) return d;
    }
    return QDateTime();
}

QByteArray asBytes(const QVariant &v)
{
    if (isNull(v)) return QByteArray();
    return v.toByteArray();
}

} // namespace bx::db
