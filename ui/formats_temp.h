/*
 * Formats numbers and dates from pattern strings, with Turkish separators for numbers.
 */
#pragma once
// TEMP: stands in until util/formats.h lands; removed then.
#include <QDateTime>
#include <QLocale>
#include <QString>
namespace bx {
inline QString formatFloat(const QString &pattern, double v)
{
    // A negative value takes the second section, or the first if that is empty: -1234.5 with
    // "0.00;0.00 TL" gives "-1.234,50 TL".
    QString p = pattern.section(u';', v < 0 ? 1 : 0, v < 0 ? 1 : 0);
    if (p.isEmpty()) p = pattern.section(u';', 0, 0);
    const int dot = p.indexOf(u'.');
    int dec = 0;
    for (int i = dot + 1; dot >= 0 && i < p.size() && (p[i] == u'0' || p[i] == u'#'); ++i) ++dec;
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    QString s = tr.toString(v < 0 && pattern.contains(u';') ? -v : v, 'f', dec);
    if (v < 0 && pattern.contains(u';')) s.prepend(u'-');
    if (p.contains(QLatin1String(" TL"))) s += QLatin1String(" TL");
    return s;
}
inline QString formatDateTime(const QString &pattern, const QDateTime &dt)
{
    QString p = pattern;
    // The order matters: months become "MM" before "nn" becomes "mm", otherwise minutes would turn
    // into months.
    p.replace(QLatin1String("mm"), QLatin1String("MM")).replace(QLatin1String("nn"), QLatin1String("mm"));
    return dt.toString(p);
}
} // namespace bx
