/*
 * Table-driven checks of the number and date formatters in util/formats.h. Each _data function
 * fills a table of pattern, input and expected text, and Qt Test then runs the function of the
 * same name once per row, where QFETCH reads the columns by name. The expected texts fix Turkish
 * conventions: a dot between thousands, a decimal comma, dots in dates and Turkish day and month
 * names. Null dates are checked apart from the tables.
 */
#include "util/formats.h"

#include <QtTest>

using namespace bx::util;

class TstFormats : public QObject {
    Q_OBJECT
private slots:
    void numbers_data();
    void numbers();
    void dates_data();
    void dates();
    void invalidDates();
};

void TstFormats::numbers_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // Semicolons split a pattern into a section for positive values, one for negative values and,
    // where given, one for zero. The comma and dot in a pattern are placeholders, so 1234.56 comes
    // out as 1.234,56.
    const QString list = QStringLiteral(",0.00;-,0.00");
    QTest::newRow("list positive") << list << 1234.56 << QStringLiteral("1.234,56");
    QTest::newRow("list negative") << list << -1234.56 << QStringLiteral("-1.234,56");
    QTest::newRow("list millions") << list << 1234567.891 << QStringLiteral("1.234.567,89");
    QTest::newRow("list zero") << list << 0.0 << QStringLiteral("0,00");
    // The value rounds to zero, so the minus sign written in the negative section must not appear:
    // the text is 0,00 and not -0,00.
    QTest::newRow("list rounds to zero") << list << -0.001 << QStringLiteral("0,00");
    QTest::newRow("list small") << list << 0.5 << QStringLiteral("0,50");
    QTest::newRow("hint") << QStringLiteral("###,##0.00") << 1234.5 << QStringLiteral("1.234,50");
    QTest::newRow("hint under thousand") << QStringLiteral("###,##0.00") << 7.0 << QStringLiteral("7,00");
    // With a single section the formatter has to supply the minus sign itself.
    QTest::newRow("hint negative, no section") << QStringLiteral("###,##0.00") << -98765.432
                                               << QStringLiteral("-98.765,43");
    QTest::newRow("integers") << QStringLiteral(",0.;-,0.") << 1234.56 << QStringLiteral("1.235");
    QTest::newRow("integers negative") << QStringLiteral(",0.;-,0.") << -1234.4 << QStringLiteral("-1.234");
    QTest::newRow("integers zero") << QStringLiteral(",0.;-,0.") << 0.0 << QStringLiteral("0");
    QTest::newRow("optional decimals") << QStringLiteral("#,###.##") << 1234.5 << QStringLiteral("1.234,5");
    QTest::newRow("optional decimals whole") << QStringLiteral("#,###.##") << 1234.0 << QStringLiteral("1.234");
    // Every digit in this pattern is optional, so zero leaves nothing to print and the result is
    // empty.
    QTest::newRow("optional decimals zero") << QStringLiteral("#,###.##") << 0.0 << QString();
    QTest::newRow("fixed two") << QStringLiteral("0.00") << 1234.567 << QStringLiteral("1234,57");
    // The double nearest to 1.005 lies slightly below it, so rounding the raw binary value would
    // give 1,00. The expected 1,01 needs rounding on the decimal digits; -2.675 in the next row is
    // the same case with a minus sign.
    QTest::newRow("half away from zero") << QStringLiteral("0.00") << 1.005 << QStringLiteral("1,01");
    QTest::newRow("half away negative") << QStringLiteral("0.00") << -2.675 << QStringLiteral("-2,68");
    QTest::newRow("carry") << QStringLiteral("0.00") << 9.999 << QStringLiteral("10,00");
    // No 0 stands before the point, so a zero integer part is left out and the text starts with
    // the comma.
    QTest::newRow("four decimals zero") << QStringLiteral("##.0000") << 0.0 << QStringLiteral(",0000");
    QTest::newRow("four decimals") << QStringLiteral("##.0000") << 3.14159 << QStringLiteral("3,1416");
    QTest::newRow("TL suffix") << QStringLiteral(",0.00 TL") << 1234.56 << QStringLiteral("1.234,56 TL");
    QTest::newRow("TL quoted") << QStringLiteral(",0.00' TL';-,0.00' TL'") << -5.0 << QStringLiteral("-5,00 TL");
    QTest::newRow("zero section") << QStringLiteral(",0.00;-,0.00;'-'") << 0.0 << QStringLiteral("-");
    QTest::newRow("prefix") << QStringLiteral("'Toplam: ',0.00") << 1500.0 << QStringLiteral("Toplam: 1.500,00");
    QTest::newRow("padded") << QStringLiteral("000") << 7.0 << QStringLiteral("007");
    QTest::newRow("large") << list << 123456789012.34 << QStringLiteral("123.456.789.012,34");
    // An empty pattern gives the plain number: decimal comma, but no grouping.
    QTest::newRow("general") << QString() << 1234.5 << QStringLiteral("1234,5");
}

void TstFormats::numbers()
{
    QFETCH(QString, pattern);
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(bx::util::formatFloat(pattern, value), text);
}

void TstFormats::dates_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QDateTime>("value");
    QTest::addColumn<QString>("text");
    // Day 31 cannot be a month, so swapped fields would show, and the 42 milliseconds test padding
    // to 042. The other value, morning, has single digits for the padded and unpadded forms.
    const QDateTime eve(QDate(2026, 12, 31), QTime(23, 5, 9, 42));
    const QDateTime morning(QDate(2026, 3, 7), QTime(8, 4, 0));
    QTest::newRow("date") << QStringLiteral("dd.mm.yyyy") << eve << QStringLiteral("31.12.2026");
    QTest::newRow("date padded") << QStringLiteral("dd.mm.yyyy") << morning << QStringLiteral("07.03.2026");
    QTest::newRow("date and time") << QStringLiteral("dd.mm.yyyy hh:nn:ss") << eve
                                   << QStringLiteral("31.12.2026 23:05:09");
    QTest::newRow("time") << QStringLiteral("hh:nn") << morning << QStringLiteral("08:04");
    // The letter m normally means the month. Here it follows the hours, so the result ends in
    // minute 05 and not in month 12.
    QTest::newRow("m after h is minutes") << QStringLiteral("hh:mm") << eve << QStringLiteral("23:05");
    QTest::newRow("slash is date separator") << QStringLiteral("d/m/yy") << morning << QStringLiteral("7.3.26");
    QTest::newRow("upper case") << QStringLiteral("DD.MM.YYYY") << eve << QStringLiteral("31.12.2026");
    QTest::newRow("names") << QStringLiteral("dddd, d mmmm yyyy") << morning
                           << QStringLiteral("Cumartesi, 7 Mart 2026");
    QTest::newRow("short names") << QStringLiteral("ddd d mmm") << QDateTime(QDate(2026, 8, 26), QTime(0, 0))
                                 << QStringLiteral("Çar 26 Ağu");
    QTest::newRow("quoted") << QStringLiteral("'Tarih: 'dd.mm.yyyy") << eve << QStringLiteral("Tarih: 31.12.2026");
    QTest::newRow("milliseconds") << QStringLiteral("hh:nn:ss.zzz") << eve << QStringLiteral("23:05:09.042");
    QTest::newRow("c with time") << QStringLiteral("c") << eve << QStringLiteral("31.12.2026 23:05:09");
    // With a time of exactly 00:00 the pattern c prints the date alone, while the row above prints
    // both parts.
    QTest::newRow("c at midnight") << QStringLiteral("c") << QDateTime(QDate(2026, 1, 2), QTime(0, 0))
                                   << QStringLiteral("02.01.2026");
}

void TstFormats::dates()
{
    QFETCH(QString, pattern);
    QFETCH(QDateTime, value);
    QFETCH(QString, text);
    QCOMPARE(bx::util::formatDateTime(pattern, value), text);
}

void TstFormats::invalidDates()
{
    QCOMPARE(bx::util::formatDate(QDate(2026, 12, 31)), QStringLiteral("31.12.2026"));
    // A null date gives empty text, not a placeholder or a zero date.
    QCOMPARE(bx::util::formatDate(QDate()), QString());
    QCOMPARE(bx::util::formatDateTime(QStringLiteral("dd.mm.yyyy"), QDateTime()), QString());
    QCOMPARE(bx::util::formatDateTime(QStringLiteral("hh:nn"), QTime(9, 30)), QStringLiteral("09:30"));
}

QTEST_GUILESS_MAIN(TstFormats)
#include "tst_formats.moc"
