// Day counts between two dates: calendar days in whatever time zone the
// machine runs (CTest runs this table under Istanbul and Berlin time).
#include "util/takvim.h"

#include <QtTest>

class TestTakvim : public QObject {
    Q_OBJECT

private slots:
    void gunFarki_data()
    {
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QDateTime>("to");
        QTest::addColumn<int>("gun");
        const auto t = [](int y, int m, int d, int h = 0, int mi = 0) { return QDateTime(QDate(y, m, d), QTime(h, mi)); };
        QTest::newRow("same day") << t(2026, 3, 1) << t(2026, 3, 1) << 0;
        QTest::newRow("30 days, no change") << t(2026, 1, 1) << t(2026, 1, 31) << 30;
        // Spring forward: the last Sunday of March in Europe, 29 March 2015 in Turkey too.
        QTest::newRow("2015 spring, 30") << t(2015, 3, 1) << t(2015, 3, 31) << 30;
        QTest::newRow("2015 spring, 60") << t(2015, 3, 1) << t(2015, 4, 30) << 60;
        QTest::newRow("2026 spring") << t(2026, 3, 1) << t(2026, 3, 31) << 30;
        QTest::newRow("2026 spring, day of change") << t(2026, 3, 28) << t(2026, 3, 30) << 2;
        // Fall back: the 25-hour day counts as one.
        QTest::newRow("2026 autumn") << t(2026, 10, 1) << t(2026, 11, 1) << 31;
        QTest::newRow("2026 autumn, day of change") << t(2026, 10, 24) << t(2026, 10, 26) << 2;
        QTest::newRow("backwards across a change") << t(2026, 4, 2) << t(2026, 3, 2) << -31;
        QTest::newRow("hours truncate") << t(2026, 3, 1) << t(2026, 3, 31, 18) << 30;
        QTest::newRow("less than a day before: 0") << t(2026, 3, 1) << t(2026, 2, 28, 10) << 0;
        QTest::newRow("a day and more before") << t(2026, 3, 1) << t(2026, 2, 27, 10) << -1;
    }
    void gunFarki()
    {
        QFETCH(QDateTime, from);
        QFETCH(QDateTime, to);
        QFETCH(int, gun);
        QCOMPARE(bx::util::gunFarki(from, to), gun);
    }
};

QTEST_GUILESS_MAIN(TestTakvim)
#include "tst_takvim.moc"
