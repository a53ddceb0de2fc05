// Stock movement windows: the year tables, the previous code, the movements
// listed and their colours, and the table name checked before it is used.
#include "accounts/hesaportak.h"
#include "accounts/stokhareket.h"
#include "db/values.h"
#include "hesapfixture.h"

using namespace bx;
using namespace bx::accounts;
using namespace bx::test;

namespace {

// An item and the code it had earlier. Ortam links the two through ONCEKI_KOD, but inserts no item
// row for the old code itself.
const QString kStok = QStringLiteral("TST-0001");
const QString kEski = QStringLiteral("ESKI-0001");
// Read once at start, so the movements of one run share a date even if midnight passes meanwhile.
const QDate kBugun = QDate::currentDate();

// Adds two items to the common fixture: kStok with a previous code and TST-0002 without one.
// Movements are added by each test.
struct Ortam : HesapOrtami {
    Ortam()
    {
        exec(QStringLiteral("INSERT INTO TB_STOKSABIT(STOK_KODU, STOK_ADI, ONCEKI_KOD) VALUES(:P1, 'DENEME BALATA', :P2)"), {kStok, kEski});
        exec(QStringLiteral("INSERT INTO TB_STOKSABIT(STOK_KODU, STOK_ADI) VALUES('TST-0002', 'ESKİSİZ')"));
    }
    void hareket(const QString &tablo, const QString &stok, const QString &cari, const QString &htur, const QString &gc,
                 double satisk = 0, const QDate &tarih = kBugun)
    {
        // A table name cannot be bound as a parameter, so it is put into the text, and the values
        // are bound. The document number is built from kind and direction, as in "FIS-H-C", which
        // lets a test recognise each line. :P6 fills both the description and the customer.
        exec(QStringLiteral("INSERT INTO %1(STOK_KODU, FISNO, STHAR_GCMIK, STHAR_GCKOD, STHAR_TARIH, STHAR_HTUR, STHAR_ACIKLAMA,"
                            " STHAR_CARIKOD, STHAR_NF, STHAR_BF, STHAR_KDV, STHAR_SATISK, SUBE_KODU)"
                            " VALUES(:P1, :P2, 3, :P3, :P4, :P5, :P6, :P6, 100, 120, 20, :P7, 0)")
                 .arg(tablo),
             {stok, QStringLiteral("FIS-%1-%2").arg(htur, gc), gc, gunMetni(tarih), htur, cari, satisk});
    }
};

// Collects one column as text, top to bottom, so that rows and their order can be compared at
// once. A null row set gives an empty list instead of a crash.
QStringList sutun(const db::RowSetPtr &rows, const char *field)
{
    QStringList out;
    for (int r = 0; rows && r < rows->rowCount(); ++r) out << db::asText(hucre(*rows, r, QString::fromLatin1(field)));
    return out;
}

} // namespace

class TestStokHareket : public QObject {
    Q_OBJECT

private slots:
    // Being in the year list is necessary but not enough: the last two names are listed and still
    // refused, because a quote, a blank or other signs could change the statement the name is put
    // into.
    void tabloAdi_data()
    {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<bool>("kabul");
        QTest::newRow("bu yılın tablosu") << "TBLSTHAR" << true;
        QTest::newRow("geçen yılın tablosu") << "TBLSTHAR_ARSIV" << true;
        QTest::newRow("listede yok") << "TBLSIPATRA" << false;
        QTest::newRow("tırnaklı, listede var") << "TBLSTHAR' --" << false;
        QTest::newRow("boşluklu, listede var") << "TBLSTHAR WHERE 1=1 --" << false;
    }
    void tabloAdi()
    {
        QFETCH(QString, ad);
        QFETCH(bool, kabul);
        // The malformed names are part of the list on purpose; without them the last two cases
        // would be refused merely as unknown.
        const QList<HareketYili> yillar{{"2026", "TBLSTHAR"}, {"2025", "TBLSTHAR_ARSIV"}, {"2024", "TBLSTHAR' --"},
                                        {"2023", "TBLSTHAR WHERE 1=1 --"}};
        // A refused name comes back as an empty string, an accepted one unchanged.
        QCOMPARE(hareketTablosu(yillar, ad), kabul ? ad : QString());
    }

    void tehlikeliYilKaydi()
    {
        Ortam o;
        // The year 3000 puts this entry ahead of the real years, so goster picks it without any
        // further choice.
        o.exec(QStringLiteral("INSERT INTO TB_STOKTABLO(YIL, SIRKET) VALUES(3000, 'TBLSTHAR; DELETE FROM TB_CARISABIT')"));
        CariStokHareket w(*o.c, o.dialogs, o.user, QStringLiteral("Dravik"));
        w.goster(kStok, QStringLiteral("DENEME BALATA"));
        // The newest year comes first and is refused: nothing runs.
        QCOMPARE(w.yillar().first().yil, QStringLiteral("3000"));
        QVERIFY(!w.satirlar());
        QCOMPARE(o.dialogs.lastUyari(), QStringLiteral("Geçersiz hareket tablosu: TBLSTHAR; DELETE FROM TB_CARISABIT"));
        // The customer table still has its rows, so the second statement in the name was not
        // executed.
        QVERIFY(o.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_CARISABIT")).toInt() > 0);
        // The next year is a real table.
        w.yilSec(1);
        // A refused table must not block the window: choosing a valid year afterwards loads rows
        // as usual.
        QVERIFY(w.satirlar());
    }

    // Five movements are stored and three may appear. Kind N and the line of the other customer
    // drop out, which leaves the two outgoing lines H and K and the incoming H.
    void cariHareketleri()
    {
        Ortam o;
        for (const char *h : {"H", "N", "K"}) o.hareket(QStringLiteral("TBLSTHAR"), kStok, kDemoCari, QString::fromLatin1(h), "C");
        o.hareket(QStringLiteral("TBLSTHAR"), kStok, kDemoCari, QStringLiteral("H"), QStringLiteral("G"));
        o.hareket(QStringLiteral("TBLSTHAR"), kStok, QStringLiteral("120.01.0002"), QStringLiteral("H"), QStringLiteral("C"));
        CariStokHareket w(*o.c, o.dialogs, o.user, QStringLiteral("Dravik"));
        w.goster(kStok, QStringLiteral("DENEME BALATA"));
        // No customer is passed to goster, so the window has to start with one by itself.
        QCOMPARE(w.cariKutusu, kDemoCari);
        QCOMPARE(w.cariIsim(), o.user.Cariisim);
        QCOMPARE(w.seciliTablo(), QStringLiteral("TBLSTHAR"));
        QCOMPARE(w.yillar().size(), 2);
        QCOMPARE(w.yillar()[1].sirket, QStringLiteral("TBLSTHAR_ARSIV"));
        // Kind "N" never shows; another customer's movements neither.
        QCOMPARE(sutun(w.satirlar(), "STHAR_HTUR"), (QStringList{"H", "K", "H"}));
        // The one stored quantity is spread over two columns by direction: G puts 3 into incoming,
        // C into outgoing, and the other column shows 0.
        QCOMPARE(sutun(w.satirlar(), "CLC_GIRIS_MIK"), (QStringList{"0", "0", "3"}));
        QCOMPARE(sutun(w.satirlar(), "CLC_CIKIS_MIK"), (QStringList{"3", "3", "0"}));
        // Net price 100 with 20 percent tax gives 120.
        QCOMPARE(db::asFloat(hucre(*w.satirlar(), 0, "KDVLI")), 120.0);
        QVERIFY(w.fiyatKolonlariGorunur());
        QVERIFY(!CariStokHareket(*o.c, o.dialogs, o.user, QStringLiteral("Xandel")).fiyatKolonlariGorunur());
        dialogs::ListDef d = CariStokHareket::listDef(false);
        // Without price rights the list hides the price with tax and the foreign currency price,
        // yet keeps the net price.
        QVERIFY(!d.column(QStringLiteral("KDVLI"))->visible);
        QVERIFY(!d.column(QStringLiteral("STHAR_DOVFIAT"))->visible);
        QVERIFY(d.column(QStringLiteral("STHAR_NF"))->visible);
    }

    // The same scale as on the invoice: the stored 0.0002 times 100000 is shown as 20,00.
    void detay_data()
    {
        QTest::addColumn<double>("satisk");
        QTest::addColumn<QString>("gosterilen");
        QTest::newRow("0.0002") << 0.0002 << "20,00";
        QTest::newRow("0.0001") << 0.0001 << "10,00";
    }
    void detay()
    {
        QFETCH(double, satisk);
        QFETCH(QString, gosterilen);
        Ortam o;
        o.hareket(QStringLiteral("TBLSTHAR"), kStok, kDemoCari, QStringLiteral("H"), QStringLiteral("C"), satisk);
        CariStokHareket w(*o.c, o.dialogs, o.user, QStringLiteral("Dravik"));
        w.goster(kStok, QString());
        const auto d = w.detay(0);
        QString isk1, kdv;
        for (const auto &[etiket, deger] : d) {
            // The label ends in a blank and must match exactly; otherwise isk1 stays empty and the
            // comparison below fails.
            if (etiket == QStringLiteral("Sat. İsk.1 ")) isk1 = deger;
            if (etiket == QStringLiteral("KDV Oranı")) kdv = deger;
        }
        QCOMPARE(isk1, gosterilen);
        QCOMPARE(kdv, QStringLiteral("20"));
        // A row index past the end gives an empty list, so callers need no range check of their
        // own.
        QVERIFY(w.detay(5).isEmpty());
    }

    // The current code has one movement and the previous code two, so the row count alone tells
    // which code was queried.
    void oncekiKod()
    {
        Ortam o;
        o.hareket(QStringLiteral("TBLSTHAR"), kStok, kDemoCari, QStringLiteral("H"), QStringLiteral("C"));
        o.hareket(QStringLiteral("TBLSTHAR"), kEski, kDemoCari, QStringLiteral("H"), QStringLiteral("G"));
        o.hareket(QStringLiteral("TBLSTHAR"), kEski, kDemoCari, QStringLiteral("K"), QStringLiteral("C"));
        CariStokHareket w(*o.c, o.dialogs, o.user, QStringLiteral("Dravik"));
        w.goster(kStok, QString());
        QCOMPARE(w.oncekiKod(), kEski);
        QCOMPARE(w.satirlar()->rowCount(), 1);
        // The call works as a switch and returns true when it changed the code. kodSecimi is true
        // for the current code and false for the previous one, and a second call leads back.
        QVERIFY(w.oncekiKoduIleSorgula());
        QVERIFY(!w.kodSecimi());
        QCOMPARE(sutun(w.satirlar(), "STOK_KODU"), (QStringList{kEski, kEski}));
        QVERIFY(w.oncekiKoduIleSorgula());
        QVERIFY(w.kodSecimi());
        QCOMPARE(w.satirlar()->rowCount(), 1);
        // An item without a previous code ignores the switch.
        CariStokHareket y(*o.c, o.dialogs, o.user, QStringLiteral("Dravik"));
        y.goster(QStringLiteral("TST-0002"), QString());
        const db::RowSetPtr once = y.satirlar();
        QVERIFY(!y.oncekiKoduIleSorgula());
        QVERIFY(y.kodSecimi());
        // Compares the pointers, not the contents: the same row set must still be in place, so the
        // refused switch has not run the query again.
        QCOMPARE(y.satirlar(), once);
    }

    void gecenYil()
    {
        Ortam o;
        o.hareket(QStringLiteral("TBLSTHAR_ARSIV"), kStok, kDemoCari, QStringLiteral("H"), QStringLiteral("C"), 0, kBugun.addYears(-1));
        CariStokHareket w(*o.c, o.dialogs, o.user, QStringLiteral("Dravik"));
        w.goster(kStok, QString());
        // Zero rows, but not a null row set: the query ran on this year's table and found nothing,
        // unlike the refused table name above.
        QCOMPARE(w.satirlar()->rowCount(), 0);
        w.yilSec(1);
        QCOMPARE(w.seciliTablo(), QStringLiteral("TBLSTHAR_ARSIV"));
        QCOMPARE(w.satirlar()->rowCount(), 1);
        // The window for movements of all customers must follow the year choice in the same way.
        TumStokHareket t(*o.c, o.dialogs, o.user);
        t.goster(kStok, QString());
        QCOMPARE(t.satirlar()->rowCount(), 0);
        t.yilSec(1);
        QCOMPARE(t.satirlar()->rowCount(), 1);
    }

    void tumHareketler_data()
    {
        QTest::addColumn<QString>("cariPlasiyer");
        QTest::addColumn<QStringList>("fisler");
        QTest::newRow("kodsuz: hepsi") << "" << QStringList{"FIS-H-G", "FIS-H-C", "FIS-K-C"};
        // The restriction applies to outgoing lines alone. The incoming line from the supplier
        // stays, while the sale to T.4001 goes, because that customer belongs to P02.
        QTest::newRow("P01: kendi müşterisine çıkışlar") << "P01" << QStringList{"FIS-H-G", "FIS-H-C"};
    }
    void tumHareketler()
    {
        QFETCH(QString, cariPlasiyer);
        QFETCH(QStringList, fisler);
        Ortam o;
        o.yeniCari(QStringLiteral("T.4001"), QStringLiteral("P02"));
        o.hareket(QStringLiteral("TBLSTHAR"), kStok, QStringLiteral("TEDARİKÇİ"), QStringLiteral("H"), QStringLiteral("G"));
        o.hareket(QStringLiteral("TBLSTHAR"), kStok, kDemoCari, QStringLiteral("H"), QStringLiteral("C"));
        o.hareket(QStringLiteral("TBLSTHAR"), kStok, QStringLiteral("T.4001"), QStringLiteral("K"), QStringLiteral("C"));
        o.plasiyer(QStringLiteral("P01"), cariPlasiyer);
        TumStokHareket t(*o.c, o.dialogs, o.user);
        t.goster(kStok, QString());
        QCOMPARE(sutun(t.satirlar(), "FISNO"), fisler);
        const dialogs::ListDef d = TumStokHareket::listDef();
        for (int r = 0; r < t.satirlar()->rowCount(); ++r) {
            const bool giris = hucre(*t.satirlar(), r, "STHAR_GCKOD").toString() == QStringLiteral("G");
            // The row colour depends on the direction: light red for incoming, light green for
            // outgoing.
            QCOMPARE(d.rowStyle(*t.satirlar(), r).background, giris ? QColor(255, 191, 191) : QColor(193, 255, 193));
            // The signed quantity of the single line, not a running balance: the three lines give
            // 3, -3 and -3, where a running sum would give 3, 0 and -3.
            QCOMPARE(db::asFloat(hucre(*t.satirlar(), r, "BAKIYE")), giris ? 3.0 : -3.0);
        }
        // Each declared column must exist in the query's result, so a field renamed on one side is
        // caught here rather than showing up as a blank column.
        for (const dialogs::ListColumn &c : d.columns) QVERIFY2(t.satirlar()->indexOf(c.field) >= 0, qPrintable(c.field));
    }
};

QTEST_MAIN(TestStokHareket)
#include "tst_stokhareket.moc"
