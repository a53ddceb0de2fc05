#pragma once
// The one place where numbers and dates become display text. Patterns are the
// Delphi ones used throughout the program; output uses the Turkish regional
// settings: '.' groups thousands, ',' separates decimals, dates "31.12.2026".
#include <QDate>
#include <QDateTime>
#include <QString>

namespace bx::util {

inline constexpr QChar kDecimalSeparator = u',';
inline constexpr QChar kThousandSeparator = u'.';

// Delphi FormatFloat: up to three ';' sections (positive; negative; zero),
// '0' digit, '#' optional digit, '.' decimal point, ',' anywhere turns on
// thousands grouping, quoted or other text is kept literally (" TL").
// Rounds half away from zero on the 15 significant digits of the value.
// An empty pattern gives the general format ("1234,5").
QString formatFloat(const QString &pattern, double v);
// The ';'-separated sections of a pattern; separators inside quotes stay.
QStringList formatSections(const QString &pattern);

// Delphi FormatDateTime: d dd ddd dddd, m mm mmm mmmm (m right after an h is
// minutes), yy yyyy, h hh, n nn, s ss, z zzz, c, '/' and ':' separators,
// quoted literals; Turkish month and day names. Invalid input gives "".
QString formatDateTime(const QString &pattern, const QDateTime &dt);
QString formatDateTime(const QString &pattern, const QDate &d);
QString formatDateTime(const QString &pattern, const QTime &t);

// "dd.mm.yyyy"; "" for an invalid date.
QString formatDate(const QDate &d);

} // namespace bx::util
