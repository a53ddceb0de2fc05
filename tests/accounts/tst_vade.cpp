// The average maturity calculator and the overdue-debt warning.
#include "accounts/vade.h"
#include "db/query.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/testdb.h"

#include <QtTest>

using namespace bx;
using namespace bx::accounts;

namespace {
// A fixed day handed to the calculator as its clock, so the expected dates do not depend on when
// the test runs. Only vadeKontrol works with the real date, since VadeKontrol is given no clock.
const QDate kBugun(2026, 12, 13);

// Records focus requests in order; the tests look at the last one to see where the cursor ends up
// after an action.
struct Odak : IVadeHesapView {
    QList<Alan> odaklar;
    int yenilemeler = 0;
    void odakla(Alan a) override { odaklar << a; }
    void yenile() override { ++yenilemeler; }
};

// Types one entry and leaves the amount field, which is what adds the row. Both fields must be set
// anew each time, because an accepted entry puts the due date back to today and the amount to 0.
void ekle(VadeHesaplayici &h, const QDateTime &vade, double tutar)
{
    h.vadeTarihi = vade;
    h.tutar = tutar;
    h.tutarCikis();
}
} // namespace

// The calculator tests drive VadeHesaplayici through its fields and the "leaving the field" calls,
// then compare the running values in the rows with the overall figures. The rounding they depend
// on is tested first by itself. The last test is separate: it writes customer movements to a test
// database and checks the overdue warning, both called directly and through the hooks.
class TestVade : public QObject {
    Q_OBJECT

private slots:
    void yuvarlama_data()
    {
        QTest::addColumn<double>("deger");
        QTest::addColumn<qint64>("sonuc");
        QTest::newRow("62.5") << 62.5 << qint64(62);
        QTest::newRow("63.5") << 63.5 << qint64(64);
        QTest::newRow("52.4") << 52.4 << qint64(52);
        QTest::newRow("-9.5") << -9.5 << qint64(-10);
        // This row tells the rule apart for negative numbers: rounding halves away from zero gives
        // -11 here, while for -9.5 both rules give -10.
        QTest::newRow("-10.5") << -10.5 << qint64(-10);
        // The quotient is exactly 52.5, which a double holds without error, so it is a true half
        // and goes to the even 52.
        QTest::newRow("210000/4000") << 210000.0 / 4000.0 << qint64(52);
    }
    void yuvarlama()
    {
        QFETCH(double, deger);
        QFETCH(qint64, sonuc);
        QCOMPARE(roundHalfEven(deger), sonuc);
    }

    // Entries "yyyy-MM-dd[ HH:mm]=amount" against base date 1 March 2026.
    void ortalama_data()
    {
        QTest::addColumn<QStringList>("girdiler");
        QTest::addColumn<double>("toplam");
        QTest::addColumn<int>("gun");
        QTest::addColumn<QDate>("ortVade");
        QTest::addColumn<int>("satir");
        // 31 March is 30 days and 30 April 60 days from the base: (30 x 1000 + 60 x 3000) / 4000 =
        // 52.5, rounded to 52. The average date uses the rounded number: 1 March + 52 days = 22
        // April.
        QTest::newRow("örnek: 52.5 -> 52") << QStringList{"2026-03-31=1000", "2026-04-30=3000"} << 4000.0 << 52
                                           << QDate(2026, 4, 22) << 2;
        QTest::newRow("63.5 -> 64") << QStringList{"2026-05-03=1000", "2026-05-04=1000"} << 2000.0 << 64 << QDate(2026, 5, 4) << 2;
        // 30 days and 18 hours count as 30; rounding to the nearest day would give 31.
        QTest::newRow("saat kesilir") << QStringList{"2026-03-31 18:00=500"} << 500.0 << 30 << QDate(2026, 3, 31) << 1;
        // The due time is 14 hours before the base date. Cutting towards zero gives 0 days, where
        // rounding down would give -1, so the average date is the base date itself.
        QTest::newRow("önceki gün saatli: 0") << QStringList{"2026-02-28 10:00=500"} << 500.0 << 0 << QDate(2026, 3, 1) << 1;
        QTest::newRow("eksi gün") << QStringList{"2026-02-20=1000"} << 1000.0 << -9 << QDate(2026, 2, 20) << 1;
        // Entries of 0 and -5 add no row and do not touch the total; only the 200 at 10 days
        // remains.
        QTest::newRow("sıfır ve eksi tutar yok sayılır") << QStringList{"2026-03-11=0", "2026-03-11=-5", "2026-03-11=200"}
                                                         << 200.0 << 10 << QDate(2026, 3, 11) << 1;
    }
    void ortalama()
    {
        QFETCH(QStringList, girdiler);
        QFETCH(double, toplam);
        QFETCH(int, gun);
        QFETCH(QDate, ortVade);
        QFETCH(int, satir);
        VadeHesaplayici h([] { return kBugun; });
        Odak v;
        h.setView(&v);
        h.goster();
        // Must be set before the first entry, since an accepted entry locks the base date.
        h.bazTarihi = QDate(2026, 3, 1);
        for (const QString &g : girdiler) {
            const QStringList p = g.split(u'=');
            QDateTime t = QDateTime::fromString(p[0], QStringLiteral("yyyy-MM-dd HH:mm"));
            // An entry without a time does not match the first format and gives an invalid value,
            // so it is read again as a plain date at midnight.
            if (!t.isValid()) t = QDateTime(QDate::fromString(p[0], Qt::ISODate), QTime(0, 0));
            ekle(h, t, p[1].toDouble());
        }
        QCOMPARE(h.toplam(), toplam);
        QCOMPARE(h.ortGun(), gun);
        QCOMPARE(h.ortVade(), ortVade);
        QCOMPARE(h.satirlar().size(), satir);
        // Each row carries the running average and total up to itself, so the last row must agree
        // with the overall figures.
        QCOMPARE(h.satirlar().last().VD_GUN, gun);
        QCOMPARE(h.satirlar().last().VD_TOPLAM, toplam);
        // After every entry: base date locked, due date today, amount 0, focus on the due date.
        QVERIFY(!h.bazTarihiEtkin);
        QCOMPARE(h.vadeTarihi.date(), kBugun);
        QCOMPARE(h.tutar, 0.0);
        QCOMPARE(v.odaklar.last(), IVadeHesapView::Alan::VadeTarihi);
        // Ignored entries use up no number: in the row with 0 and -5 the last number is 1,
        // although three entries were typed.
        QCOMPARE(h.sonNumara(), satir);
    }

    void silmeBazDegisimiTemizle()
    {
        VadeHesaplayici h([] { return kBugun; });
        Odak v;
        h.setView(&v);
        h.goster();
        QVERIFY(h.bazTarihiEtkin);
        h.bazTarihi = QDate(2026, 3, 1);
        ekle(h, QDateTime(QDate(2026, 3, 31), QTime(0, 0)), 1000); // 30 days
        ekle(h, QDateTime(QDate(2026, 4, 30), QTime(0, 0)), 3000); // 60 days
        ekle(h, QDateTime(QDate(2026, 3, 11), QTime(0, 0)), 1000); // 10 days

        // Deleting the first row recomputes every running value; numbers are not reused.
        h.satirSil(0);
        QCOMPARE(h.satirlar().size(), 2);
        // With the 1000 at 30 days gone, the first remaining row starts the sums again: 3000 at 60
        // days.
        QCOMPARE(h.satirlar()[0].VD_TOPLAM, 3000.0);
        QCOMPARE(h.satirlar()[0].VD_GUN, 60);
        QCOMPARE(h.satirlar()[1].VD_TOPLAM, 4000.0);
        QCOMPARE(h.satirlar()[1].VD_GUN, 48); // 190000 / 4000 = 47.5 -> 48
        QCOMPARE(h.ortVade(), QDate(2026, 4, 18));
        ekle(h, QDateTime(QDate(2026, 3, 1), QTime(0, 0)), 1000);
        // Three numbers were given out before the deletion, so the next row is 4 although only two
        // rows were left.
        QCOMPARE(h.satirlar().last().INC_KEYNO, 4);

        // Leaving the base date without the mark changes nothing.
        h.bazTarihi = QDate(2026, 3, 11);
        // Rows are recomputed on leaving the field only after bazTarihDegistir() has opened the
        // base date for a change.
        h.bazTarihiCikis();
        QCOMPARE(h.satirlar()[0].VD_GUN, 60);
        // Re-basing on 11 March: 3000 at 50, 1000 at 0, 1000 at -10.
        h.bazTarihDegistir();
        QVERIFY(h.bazTarihiEtkin);
        QCOMPARE(v.odaklar.last(), IVadeHesapView::Alan::BazTarihi);
        h.bazTarihi = QDate(2026, 3, 11);
        h.bazTarihiCikis();
        QVERIFY(!h.bazTarihiEtkin);
        QCOMPARE(v.odaklar.last(), IVadeHesapView::Alan::VadeTarihi);
        QCOMPARE(h.satirlar()[0].VD_GUN, 50);
        // A single debt's average date does not move with the base: 30 April was 60 days from 1
        // March and is 50 days from 11 March.
        QCOMPARE(h.satirlar()[0].VD_ORTVADE, QDate(2026, 4, 30));
        QCOMPARE(h.satirlar()[1].VD_GUN, 38); // 150000 / 4000 = 37.5 -> 38
        // (3000 x 50 + 1000 x 0 - 1000 x 10) / 5000 = 28. The debt due before the new base counts
        // with negative days.
        QCOMPARE(h.satirlar()[2].VD_GUN, 28); // 140000 / 5000
        QCOMPARE(h.ortGun(), 28);
        QCOMPARE(h.ortVade(), QDate(2026, 4, 8));
        QCOMPARE(h.toplam(), 5000.0);

        // Deleting every row shows what clearing shows.
        h.satirSil(0);
        h.satirSil(0);
        h.satirSil(0);
        QCOMPARE(h.toplam(), 0.0);
        QCOMPARE(h.ortGun(), 0);
        // Without rows the average date falls back to today from the clock, not to the base date.
        QCOMPARE(h.ortVade(), kBugun);

        ekle(h, QDateTime(QDate(2026, 3, 21), QTime(0, 0)), 700);
        h.temizle();
        QVERIFY(h.satirlar().isEmpty());
        QCOMPARE(h.toplam(), 0.0);
        QCOMPARE(h.ortGun(), 0);
        QCOMPARE(h.ortVade(), kBugun);
        QVERIFY(h.bazTarihiEtkin);
        QCOMPARE(v.odaklar.last(), IVadeHesapView::Alan::BazTarihi);
        ekle(h, QDateTime(QDate(2026, 3, 21), QTime(0, 0)), 700);
        // The entry made just before temizle() took number 5.
        QCOMPARE(h.satirlar().last().INC_KEYNO, 6); // the sequence goes on after clearing
        QCOMPARE(h.satirlar().last().VD_TOPLAM, 700.0);
    }

    void vadeKontrol_data()
    {
        QTest::addColumn<bool>("acik");
        QTest::addColumn<double>("altLimit");
        QTest::addColumn<QStringList>("uyarilar");
        // Debts of 1500 and 500 are late enough to count, and the payment of 200 is deducted:
        // 1.800,00, which is above the limit of 500.
        QTest::newRow("limit üstü") << true << 500.0
                                    << QStringList{QStringLiteral("Vadesi Geçmiş Ödenmeyen Borç Tutarınız 1.800,00 TL Dir.Lütfen ödeme yapınız.")};
        // The amount must exceed the limit; 1800 against 1800 gives no warning.
        QTest::newRow("limite eşit") << true << 1800.0 << QStringList();
        QTest::newRow("kapalı") << false << 0.0 << QStringList();
    }
    void vadeKontrol()
    {
        QFETCH(bool, acik);
        QFETCH(double, altLimit);
        QFETCH(QStringList, uyarilar);
        test::TestDatabase tdb;
        auto c = tdb.connect();
        test::ScriptedDialogs dlg;
        const QDate bugun = QDate::currentDate();
        // Adds a movement that fell due gunOnce days ago and is dated 30 days before that. A debt
        // goes in borc, a payment in alacak.
        auto hareket = [&](int gunOnce, double borc, double alacak) {
            db::Query q(*c, QStringLiteral("INSERT INTO tblcahar(CARI_KOD, TARIH, VADE_TARIHI, BORC, ALACAK) VALUES('VD01', :T, :V, :B, :A)"));
            q.setParam(QStringLiteral("T"), bugun.addDays(-gunOnce - 30).toString(Qt::ISODate));
            q.setParam(QStringLiteral("V"), bugun.addDays(-gunOnce).toString(Qt::ISODate));
            q.setParam(QStringLiteral("B"), borc);
            q.setParam(QStringLiteral("A"), alacak);
            q.exec();
        };
        hareket(100, 1500, 0); // overdue
        hareket(45, 500, 0);   // overdue
        hareket(10, 900, 0);   // not yet overdue by 30 days
        hareket(5, 0, 200);    // a payment
        // The 30 is the number of days a debt may be late before it counts, which keeps the 900
        // out. The text becomes the closing sentence of the warning.
        VadeAyarlari ayar{acik, altLimit, 30, QStringLiteral("Lütfen ödeme yapınız.")};
        // The return value says whether a warning was shown.
        QCOMPARE(VadeKontrol(*c, dlg, ayar, QStringLiteral("VD01")), !uyarilar.isEmpty());
        QCOMPARE(dlg.texts(), uyarilar);
        if (!uyarilar.isEmpty()) QCOMPARE(dlg.lastUyariKind(), 1);

        // The hooks of start-up and of the customer choice run the same warning.
        VadeKontrolHook hook(
            *c, dlg, [&] { return ayar; }, [] { return QStringLiteral("VD01"); });
        // Drops the message of the direct call, so the count below covers only the two hook calls,
        // one warning each.
        dlg.clear();
        hook.baslangicta();
        hook.musteriSecildiginde();
        QCOMPARE(dlg.texts().size(), uyarilar.size() * 2);
    }
};

// Creates only a QCoreApplication, so these tests must not use widgets, fonts or pixmaps.
QTEST_GUILESS_MAIN(TestVade)
#include "tst_vade.moc"
