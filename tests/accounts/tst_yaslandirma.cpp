// Aging: the printed report, the on-screen aging and its jump at sign-in,
// and the region list with its age bands.
#include "accounts/hesaportak.h"
#include "accounts/yaslandirma.h"
#include "db/values.h"
#include "hesapfixture.h"

using namespace bx;
using namespace bx::accounts;
using namespace bx::test;

namespace {

const QDate kBugun = QDate::currentDate();

// Only calls that make the tab visible are counted, so a call that hides it and no call at all
// both leave gorunur at 0.
struct AnaPencere : YaslandirmaView {
    int gorunur = 0;
    int gecis = 0;
    void yaslandirmaSekmesiGorunur(bool g) override { gorunur += g ? 1 : 0; }
    void yaslandirmaSekmesineGec() override { ++gecis; }
};

// The window is declared before the aging object, which holds a pointer to it, so it is destroyed
// after that object.
struct Ortam : HesapOrtami {
    AnaPencere pencere;
    std::unique_ptr<Yaslandirma> y;
    Ortam() { kur(); }
    // Builds a new aging object for the current user. Tests call it again after signing somebody
    // in. The view belongs to the object and not to the fixture, so it has to be set again each
    // time.
    void kur()
    {
        y = std::make_unique<Yaslandirma>(*c, dialogs, onizleme, user, QStringLiteral("DEMO OTOMOTİV A.Ş."));
        y->setView(&pencere);
    }
    // A customer with two debts: 1000 due 40 days ago and 3000 due in 10 days.
    void borclu(const QString &kod, double odeme = 0)
    {
        yeniCari(kod, QStringLiteral("P01"), QStringLiteral("K05"));
        hareket(kod, kBugun.addDays(-100), QStringLiteral("F1"), 1000, 0, QStringLiteral("B"), kBugun.addDays(-40));
        hareket(kod, kBugun.addDays(-50), QStringLiteral("F2"), 3000, 0, QStringLiteral("B"), kBugun.addDays(10));
        // The payment is dated five days ago, later than both debts; with the default of 0 no
        // payment row is written.
        if (odeme > 0) hareket(kod, kBugun.addDays(-5), QStringLiteral("T1"), 0, odeme, QStringLiteral("D"), kBugun.addDays(-5));
    }
};

// Returns the first line of the page that holds the condition label, with runs of blanks reduced
// to one, so the spacing of the PDF text does not matter. Gives an empty string when no line has
// the label.
QString kosulSatiri(const QString &sayfa)
{
    for (const QString &s : sayfa.split(u'\n'))
        if (s.contains(QStringLiteral("Koşul :"))) return s.simplified();
    return {};
}

} // namespace

// The tests share two kinds of data: borclu() gives a customer two debts with an optional payment,
// while other tests write movements whose due dates they choose themselves. YaslandirmaRaporu()
// sends its result to the preview, where the report's values and its PDF text are read back.
// YaslandirmaRaporu2() and girisKontrolu() fill the on-screen rows and heading kept in the object,
// and the region list is returned to the caller as a row set.
class TestYaslandirma : public QObject {
    Q_OBJECT

private slots:
    void basiliRapor_data()
    {
        QTest::addColumn<bool>("plasiyer");
        QTest::addColumn<QString>("kosul");
        QTest::newRow("plasiyer koşulu görür") << true << "Koşul : K05";
        // A customer sees the label with nothing after it; the condition code K05 is shown to the
        // representative only.
        QTest::newRow("müşteri boş görür") << false << "Koşul :";
    }
    void basiliRapor()
    {
        QFETCH(bool, plasiyer);
        QFETCH(QString, kosul);
        Ortam o;
        o.borclu(QStringLiteral("T.1001"));
        if (plasiyer) o.plasiyer(QStringLiteral("P01"), QStringLiteral("P01"));
        else o.musteri(QStringLiteral("T.1001"));
        // The user has changed since the fixture was built, so the aging object is made again
        // before the report runs.
        o.kur();
        QVERIFY(o.y->YaslandirmaRaporu(QStringLiteral("T.1001")));
        const report::Report &r = o.onizleme.raporlar.last();
        QCOMPARE(r.rowCount(), 2);
        // (1000 x 40 - 3000 x 10) / 4000 = 2,5 days late on average.
        QCOMPARE(r.values.value("CariGun").toString(), QStringLiteral("3"));
        QCOMPARE(r.values.value("BorcToplami").toDouble(), 4000.0);
        // The average of 2,5 days is rounded to 3 before it is taken off today's date. Rounding
        // halves to the even number, as the maturity calculator does, would give 2 and a date one
        // day later.
        QCOMPARE(r.values.value("OdemeTarihi").toString(), kBugun.addDays(-3).toString(QStringLiteral("dd.MM.yyyy")));
        const QStringList pages = pdfSayfalari(r, plasiyer ? QStringLiteral("yaslandirma") : QString());
        QCOMPARE(pages.size(), 1);
        QCOMPARE(kosulSatiri(pages[0]), kosul);
        // The labels, both debts and their total must all be found on the single page; the text
        // that is missing is printed as the failure message.
        for (const char *t : {"DEMO OTOMOTİV A.Ş.", "Kod", "T.1001", "Sayın", "Tel", "Tarih", "Fiş No", "Vade Tarihi", "Tutar", "Gün",
                              "F1", "F2", "1.000,00", "3.000,00", "4.000,00", "Toplam Gecikme Günü", "Kabul Edilebilir Ödeme Tarihi",
                              "Sayfa 1 / 1"})
            QVERIFY2(pages[0].contains(QString::fromUtf8(t)), t);
        QVERIFY(pages[0].contains(kBugun.addDays(-3).toString(QStringLiteral("dd.MM.yyyy"))));
        QVERIFY(pages[0].contains(kBugun.addDays(-40).toString(QStringLiteral("dd.MM.yyyy"))));
    }

    void odemelerEskiBorcuKapatir()
    {
        Ortam o;
        o.borclu(QStringLiteral("T.1002"), 1500);
        QVERIFY(o.y->YaslandirmaRaporu(QStringLiteral("T.1002")));
        const report::Report &r = o.onizleme.raporlar.last();
        QCOMPARE(r.rowCount(), 1);
        QCOMPARE(r.rows->value(0, "FISNO").toString(), QStringLiteral("F2"));
        // Payments close the oldest debt first: 1500 covers the whole 1000 of F1 and 500 of F2,
        // which leaves 3000 - 500 = 2500 on one row.
        QCOMPARE(r.rows->value(0, "TUTAR").toDouble(), 2500.0);
        QCOMPARE(r.rows->value(0, "GUN").toDouble(), -10.0);
        // With one row left its own days are the average; the minus sign means the debt is due in
        // 10 days.
        QCOMPARE(r.values.value("CariGun").toString(), QStringLiteral("-10"));
    }

    void borcYok()
    {
        Ortam o;
        // 4000 pays off 1000 + 3000 exactly, so no open row is left. The report then returns
        // false, shows a notice and sends nothing to the preview.
        o.borclu(QStringLiteral("T.1003"), 4000);
        QVERIFY(!o.y->YaslandirmaRaporu(QStringLiteral("T.1003")));
        QCOMPARE(o.dialogs.lastUyari(), Yaslandirma::kBorcYok);
        QCOMPARE(o.dialogs.lastUyariKind(), 0);
        QVERIFY(o.onizleme.raporlar.isEmpty());
    }

    void girisKontrolu_data()
    {
        QTest::addColumn<bool>("ozel");
        QTest::addColumn<int>("ilkVade");
        QTest::addColumn<int>("gorunur");
        QTest::addColumn<bool>("gecer");
        QTest::newRow("ilk kalem vadesi gelmiş") << true << -5 << 1 << true;
        // A debt due today already counts as due, so the jump happens.
        QTest::newRow("bugün vadeli ilk kalem") << true << 0 << 1 << true;
        // The tab becomes visible whenever the switch is on; only the jump depends on the due
        // date.
        QTest::newRow("ilk kalem vadesi gelmemiş") << true << 3 << 1 << false;
        QTest::newRow("anahtar kapalı") << false << -5 << 0 << false;
    }
    void girisKontrolu()
    {
        QFETCH(bool, ozel);
        QFETCH(int, ilkVade);
        QFETCH(int, gorunur);
        QFETCH(bool, gecer);
        Ortam o;
        o.yeniCari(QStringLiteral("T.1004"));
        o.hareket(QStringLiteral("T.1004"), kBugun.addDays(-60), QStringLiteral("F1"), 500, 0, QStringLiteral("B"), kBugun.addDays(ilkVade));
        // Due 20 days after the first debt, which keeps it in second place and, with the values
        // used here, always in the future.
        o.hareket(QStringLiteral("T.1004"), kBugun.addDays(-30), QStringLiteral("F2"), 700, 0, QStringLiteral("B"), kBugun.addDays(ilkVade + 20));
        // The return value tells whether the program moved to the aging tab, and must agree with
        // the call counted by the window.
        QCOMPARE(o.y->girisKontrolu(ozel, QStringLiteral("T.1004")), gecer);
        QCOMPARE(o.pencere.gorunur, gorunur);
        QCOMPARE(o.pencere.gecis, gecer ? 1 : 0);
        if (!ozel) {
            QVERIFY(!o.y->ekranSatirlari());   // nothing ran
            return;
        }
        QCOMPARE(o.y->ekranSatirlari()->rowCount(), 2);
        QCOMPARE(o.y->kirmiziMi(0), ilkVade <= 0);
        // Only the first row decides; the second is red or not by its own date.
        QCOMPARE(o.y->kirmiziMi(1), ilkVade + 20 <= 0);
        const YaslandirmaBasligi &b = o.y->baslik();
        QCOMPARE(b.kod, QStringLiteral("T.1004"));
        QCOMPARE(b.unvan, QStringLiteral("T.1004 DENEME OTOMOTİV"));
        QCOMPARE(b.il, QStringLiteral("İZMİR"));
        QCOMPARE(b.ops, QStringLiteral("P01"));
        // Only debts that have fallen due are added up: the 500 once its date is reached, never
        // the 700 that is still to come.
        QCOMPARE(b.vadeKontrolTutar, ilkVade <= 0 ? 500.0 : 0.0);
        const dialogs::ListDef d = Yaslandirma::ekranListDef();
        // A row that is not due gets a default QColor, which is invalid and so stands for no
        // colour of its own.
        QCOMPARE(d.rowStyle(*o.y->ekranSatirlari(), 0).background, ilkVade <= 0 ? QColor(255, 119, 119) : QColor());
    }

    void ekranBasligiEskiDegerleriTutar()
    {
        Ortam o;
        o.borclu(QStringLiteral("T.1005"));
        QVERIFY(o.y->YaslandirmaRaporu2(QStringLiteral("T.1005")));
        o.yeniCari(QStringLiteral("T.1006"));
        // A customer without open debts gives false and empties the rows, but the heading is left
        // as the previous customer's.
        QVERIFY(!o.y->YaslandirmaRaporu2(QStringLiteral("T.1006")));
        QCOMPARE(o.y->ekranSatirlari()->rowCount(), 0);
        QCOMPARE(o.y->baslik().kod, QStringLiteral("T.1005"));
    }

    void bolgeListesi_data()
    {
        QTest::addColumn<QString>("cariPlasiyer");
        QTest::addColumn<bool>("hepsi");
        // Without a representative code the list is not filtered and holds all customers.
        QTest::newRow("müşteri temsilcisi kodu yok: NULL") << "" << true;
        QTest::newRow("P01") << "P01" << false;
    }
    void bolgeListesi()
    {
        QFETCH(QString, cariPlasiyer);
        QFETCH(bool, hepsi);
        Ortam o;
        // Debts in every band: days past due -30, 10, 20, 40, 60 and 200.
        o.yeniCari(QStringLiteral("T.1007"));
        // One value for each of the six bands, in band order; -30 is a debt due in 30 days and
        // belongs to the first band, [-60..0].
        const int gunler[] = {-30, 10, 20, 40, 60, 200};
        // Amounts run from 100 to 600, so a debt placed in the wrong band changes a figure that
        // the check below compares.
        for (int i = 0; i < 6; ++i)
            o.hareket(QStringLiteral("T.1007"), kBugun.addDays(-300), QStringLiteral("F%1").arg(i), 100.0 * (i + 1), 0,
                      QStringLiteral("B"), kBugun.addDays(-gunler[i]));
        o.plasiyer(QStringLiteral("P01"), cariPlasiyer);
        o.kur();
        // Returns no row set at all, which is different from a list with no rows.
        QVERIFY(!o.y->btnYaslandirmaYenileClick(false));   // nobody signed in: nothing runs
        const db::RowSetPtr rows = o.y->btnYaslandirmaYenileClick(true);
        const int tum = o.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_CARISABIT")).toInt();
        const int p01 = o.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_CARISABIT WHERE PLASIYER_KODU='P01'")).toInt();
        // One row per customer, including customers without movements, so the count can be
        // compared directly with the customer table.
        QCOMPARE(rows->rowCount(), hepsi ? tum : p01);
        // Makes sure the filter has something to leave out; if all customers belonged to P01, both
        // data rows would pass without testing it.
        QVERIFY(p01 < tum);
        int satir = -1;
        for (int r = 0; r < rows->rowCount(); ++r) {
            if (!hepsi) QCOMPARE(hucre(*rows, r, "PLASIYER_KODU").toString(), QStringLiteral("P01"));
            if (hucre(*rows, r, "CARI_KOD").toString() == QStringLiteral("T.1007")) satir = r;
        }
        QVERIFY(satir >= 0);
        for (int i = 0; i < 6; ++i) QCOMPARE(hucre(*rows, satir, QStringLiteral("S%1").arg(i + 1)).toDouble(), 100.0 * (i + 1));
        // The balance is the sum of the six bands: 100 + 200 + 300 + 400 + 500 + 600 = 2100.
        QCOMPARE(hucre(*rows, satir, "BAKIYE").toDouble(), 2100.0);
        QCOMPARE(hucre(*rows, satir, "KOD_ACIKLAMA").toString(), QStringLiteral("EGE BÖLGESİ"));
    }

    void bantBasliklari()
    {
        QStringList b;
        for (const dialogs::ListColumn &c : Yaslandirma::bolgeListDef().columns) b << c.caption;
        // The first ten columns describe the customer; the band captions start at index 10.
        QCOMPARE(b.mid(10), (QStringList{"[-60..0]", "[1..15]", "[16..30]", "[31..45]", "[46..90]", "[91..360]"}));
        // Five captions for six bands: given ones replace the defaults from the left, exactly as
        // written, and the sixth column keeps its default.
        dialogs::ListDef d = Yaslandirma::bolgeListDef({"[1,30]", "[31-60]", "[61-90]", "[91-360", "[361-700]"});
        QCOMPARE(d.columns[10].caption, QStringLiteral("[1,30]"));
        QCOMPARE(d.columns[15].caption, QStringLiteral("[91..360]"));
        // Changing a caption does not touch the rest of the column: the band is still found by its
        // field name and keeps its footer format.
        QCOMPARE(d.column(QStringLiteral("S6"))->footerFormat, QStringLiteral("###,###,##0.00"));
    }
};

QTEST_MAIN(TestYaslandirma)
#include "tst_yaslandirma.moc"
