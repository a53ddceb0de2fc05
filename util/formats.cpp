/*
 * Turns numbers and dates into display text by walking a pattern character by character. For
 * numbers, one section is chosen by sign, its digit places are counted, and the value is rounded
 * as decimal text before padding, grouping and literals are put together; the section is chosen
 * again when rounding leaves zero. For dates, the overloads turn away invalid input and supply a
 * missing date or time, and one renderer expands runs of letters, calling itself for composite
 * forms.
 */
#include "util/formats.h"

#include <algorithm>
#include <cmath>

namespace bx::util {

// Quote marks stay in the sections because parseSection reads them again. The pattern 0.00;;"a;b"
// gives 0.00, an empty section and "a;b"; an empty pattern gives one empty section, so index 0
// exists in every result.
QStringList formatSections(const QString &pattern)
{
    QStringList out;
    QString cur;
    QChar quote;
    for (QChar c : pattern) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u';') {
            out << cur;
            cur.clear();
            continue;
        }
        cur += c;
    }
    out << cur;
    return out;
}

namespace {

struct NumberSection {
    QString prefix;
    QString suffix;
    int minInt = 0;
    int minDec = 0;
    int maxDec = 0;
    bool thousands = false;
};

bool isFormatChar(QChar c) { return c == u'0' || c == u'#' || c == u',' || c == u'.'; }

// With #,##0.00 TL the # places before the first 0 add nothing to minInt, which is 1; thousands is
// true, minDec and maxDec are 2 and the suffix is " TL".
NumberSection parseSection(const QString &s)
{
    NumberSection sec;
    bool started = false;
    bool afterPoint = false;
    bool seenZero = false;
    int intPlaces = 0;
    int fracPlaces = 0;
    QChar quote;
    for (QChar c : s) {
        QString *literal = started ? &sec.suffix : &sec.prefix;
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                *literal += c;
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
            continue;
        }
        if (!isFormatChar(c)) {
            *literal += c;
            continue;
        }
        started = true;
        if (c == u',') {
            sec.thousands = true;
        } else if (c == u'.') {
            afterPoint = true;
        } else if (afterPoint) {
            // The last 0 sets the minimum: 0.#0 gives minDec 2, while 0.0# gives minDec 1 and
            // maxDec 2.
            ++fracPlaces;
            if (c == u'0')
                sec.minDec = fracPlaces;
        } else {
            if (c == u'0')
                seenZero = true;
            if (seenZero)
                ++intPlaces;
        }
    }
    sec.minInt = intPlaces;
    sec.maxDec = fracPlaces;
    return sec;
}

// The value's 15 significant digits as plain decimal text, rounded half away
// from zero to 'decimals' places: integer digits and fraction digits.
void roundedDigits(double absValue, int decimals, QString &intDigits, QString &fracDigits)
{
    intDigits = QStringLiteral("0");
    fracDigits = QString(decimals, u'0');
    if (absValue == 0)
        return;
    // Rounding works on these 15 digits, not on the binary value: 1.005 is stored slightly below
    // 1.005 but reads 1.00500000000000 here, so two decimals give 1.01.
    const QString e = QString::number(absValue, 'e', 14); // d.dddddddddddddde+XX
    const int ePos = e.indexOf(u'e');
    QString digits = e.left(ePos);
    digits.remove(u'.');
    const int exponent = e.mid(ePos + 1).toInt();
    // Decimal point sits after (exponent + 1) digits of 'digits'.
    int point = exponent + 1;
    // Zeros are added until the point lies within the digits or at their edge: 0.05 has exponent
    // -2 and point -1, so one 0 goes in front and the fraction starts with 05.
    if (point <= 0) {
        digits = QString(-point, u'0') + digits;
        point = 0;
    } else if (point > digits.size()) {
        digits += QString(point - digits.size(), u'0');
    }
    QString ip = digits.left(point);
    QString fp = digits.mid(point);
    if (fp.size() > decimals) {
        const bool up = fp.at(decimals).digitValue() >= 5;
        fp.truncate(decimals);
        if (up) {
            // Both parts are joined so that a carry can cross the point. 9.995 to two decimals
            // gives 999, which turns to 000, gets a 1 in front and is cut again as 10 and 00.
            QString all = ip + fp;
            int i = all.size() - 1;
            while (i >= 0 && all.at(i) == u'9') {
                all[i] = u'0';
                --i;
            }
            if (i >= 0)
                all[i] = QChar(u'0' + all.at(i).digitValue() + 1);
            else
                all.prepend(u'1');
            ip = all.left(all.size() - decimals);
            fp = all.right(decimals);
        }
    } else {
        fp = fp.leftJustified(decimals, u'0');
    }
    while (ip.size() > 1 && ip.startsWith(u'0'))
        ip.remove(0, 1);
    intDigits = ip.isEmpty() ? QStringLiteral("0") : ip;
    fracDigits = fp;
}

// A dot goes before a digit when the digits left, itself included, are a multiple of three:
// 1234567 becomes 1.234.567. Testing i > 0 keeps 123 from starting with a dot.
QString groupThousands(const QString &digits)
{
    QString out;
    const int n = digits.size();
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += kThousandSeparator;
        out += digits.at(i);
    }
    return out;
}

QString generalFormat(double v)
{
    QString s = QString::number(v, 'g', 15);
    s.replace(u'.', kDecimalSeparator);
    s.replace(QStringLiteral("e+"), QStringLiteral("E+"));
    s.replace(QStringLiteral("e-"), QStringLiteral("E-"));
    return s;
}

} // namespace

QString formatFloat(const QString &pattern, double v)
{
    if (!std::isfinite(v) || pattern.isEmpty())
        return generalFormat(v);
    const QStringList sections = formatSections(pattern);
    // An empty section counts as absent, so 0.00;;"-" shows negative values by the first section.
    auto has = [&](int i) { return sections.size() > i && !sections.at(i).isEmpty(); };

    const bool negative = v < 0;
    int index = (negative && has(1)) ? 1 : 0;
    NumberSection sec = parseSection(sections.at(index));
    QString ip, fp;
    roundedDigits(std::fabs(v), sec.maxDec, ip, fp);
    auto allZero = [](const QString &x) { return std::all_of(x.begin(), x.end(), [](QChar c) { return c == u'0'; }); };
    // Tested after rounding: with 0.00 the value -0.004 counts as zero and prints 0,00 without a
    // minus.
    const bool zero = allZero(ip) && allZero(fp);
    if (zero && index != 2) {
        // A value that rounds to zero is shown by the zero section, or by the
        // positive one without a sign.
        index = has(2) ? 2 : 0;
        sec = parseSection(sections.at(index));
        roundedDigits(0, sec.maxDec, ip, fp);
    }
    // A negative section brings its own sign text, so it gets no minus here.
    const bool sign = negative && index == 0 && !zero;

    // The lone 0 is dropped and comes back by padding if the pattern asks for it: 0.5 prints ,50
    // with #.00 and 0,50 with 0.00.
    if (ip == u'0')
        ip.clear();
    if (ip.size() < sec.minInt)
        ip = QString(sec.minInt - ip.size(), u'0') + ip;
    // Grouping follows padding so that added zeros are grouped too: 0,000 prints 5 as 0.005.
    if (sec.thousands)
        ip = groupThousands(ip);
    while (fp.size() > sec.minDec && fp.endsWith(u'0'))
        fp.chop(1);

    QString out = sec.prefix;
    if (sign)
        out += u'-';
    out += ip;
    if (!fp.isEmpty())
        out += kDecimalSeparator + fp;
    out += sec.suffix;
    return out;
}

namespace {

const char *const kMonths[12] = {"Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran",
                                 "Temmuz", "Ağustos", "Eylül", "Ekim", "Kasım", "Aralık"};
const char *const kMonthsShort[12] = {"Oca", "Şub", "Mar", "Nis", "May", "Haz",
                                      "Tem", "Ağu", "Eyl", "Eki", "Kas", "Ara"};
// Monday first, as QDate::dayOfWeek counts.
const char *const kDays[7] = {"Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi", "Pazar"};
const char *const kDaysShort[7] = {"Pzt", "Sal", "Çar", "Per", "Cum", "Cmt", "Paz"};

QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// lastLetter holds the last pattern letter expanded; literals and separators leave it alone, so in
// dd.mm.yyyy hh:mm the first mm is the month and the second is minutes. The date must be valid,
// since the day and month names are indexed from it. The recursion ends because the inner patterns
// hold neither c nor a run of five d.
QString render(const QString &pattern, const QDate &d, const QTime &t, bool hasDate, bool hasTime)
{
    QString out;
    const int n = pattern.size();
    QChar lastLetter;
    int i = 0;
    auto run = [&](QChar letter) {
        int k = i;
        while (k < n && pattern.at(k).toLower() == letter)
            ++k;
        return k - i;
    };
    while (i < n) {
        const QChar c = pattern.at(i);
        const QChar lc = c.toLower();
        if (c == u'\'' || c == u'"') {
            // A quote without a partner takes the rest of the pattern; i then passes n and ends
            // the loop.
            const int end = pattern.indexOf(c, i + 1);
            const int stop = end < 0 ? n : end;
            out += pattern.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        if (c == u'/') {
            out += u'.';
            ++i;
            continue;
        }
        const int len = (lc == u'd' || lc == u'm' || lc == u'y' || lc == u'h' || lc == u'n'
                         || lc == u's' || lc == u'z' || lc == u'c')
                            ? run(lc)
                            : 0;
        if (len == 0) {
            out += c;
            ++i;
            continue;
        }
        // The time is left out at midnight. Each c is expanded by itself, so the step is 1 and not
        // the length of the run.
        if (lc == u'c') {
            out += render(QStringLiteral("dd.mm.yyyy"), d, t, hasDate, hasTime);
            if (hasTime && t != QTime(0, 0))
                out += u' ' + render(QStringLiteral("hh:nn:ss"), d, t, hasDate, hasTime);
            i += 1;
            lastLetter = lc;
            continue;
        }
        switch (lc.unicode()) {
        case u'd':
            if (len == 1) out += QString::number(d.day());
            else if (len == 2) out += two(d.day());
            else if (len == 3) out += QString::fromUtf8(kDaysShort[d.dayOfWeek() - 1]);
            else if (len == 4) out += QString::fromUtf8(kDays[d.dayOfWeek() - 1]);
            else if (len == 5) out += render(QStringLiteral("dd.mm.yyyy"), d, t, hasDate, hasTime);
            else out += render(QStringLiteral("d mmmm yyyy dddd"), d, t, hasDate, hasTime);
            break;
        case u'm':
            if (lastLetter == u'h' && len <= 2) {
                out += len == 1 ? QString::number(t.minute()) : two(t.minute());
            } else if (len == 1) out += QString::number(d.month());
            else if (len == 2) out += two(d.month());
            else if (len == 3) out += QString::fromUtf8(kMonthsShort[d.month() - 1]);
            else out += QString::fromUtf8(kMonths[d.month() - 1]);
            break;
        case u'y':
            out += len <= 2 ? two(d.year() % 100) : QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
            break;
        case u'h':
            out += len == 1 ? QString::number(t.hour()) : two(t.hour());
            break;
        case u'n':
            out += len == 1 ? QString::number(t.minute()) : two(t.minute());
            break;
        case u's':
            out += len == 1 ? QString::number(t.second()) : two(t.second());
            break;
        case u'z':
            // 7 ms prints as 7 for z and zz, and as 007 from zzz on.
            out += len < 3 ? QString::number(t.msec()) : QStringLiteral("%1").arg(t.msec(), 3, 10, QLatin1Char('0'));
            break;
        }
        i += len;
        lastLetter = lc;
    }
    return out;
}

} // namespace

QString formatDateTime(const QString &pattern, const QDateTime &dt)
{
    if (!dt.isValid())
        return QString();
    return render(pattern, dt.date(), dt.time(), true, true);
}

QString formatDateTime(const QString &pattern, const QDate &d)
{
    if (!d.isValid())
        return QString();
    // Midnight stands in for the time: h prints 0, and c leaves the time out.
    return render(pattern, d, QTime(0, 0), true, false);
}

QString formatDateTime(const QString &pattern, const QTime &t)
{
    if (!t.isValid())
        return QString();
    // Date letters need a valid date to index the names; this is day zero of the Delphi date type,
    // a Saturday.
    return render(pattern, QDate(1899, 12, 30), t, false, true);
}

QString formatDate(const QDate &d) { return formatDateTime(QStringLiteral("dd.mm.yyyy"), d); }

} // namespace bx::util
