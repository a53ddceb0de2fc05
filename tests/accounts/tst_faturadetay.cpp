// Invoice detail: document kinds and their lines, the discount shown, the
// electronic document, cargo tracking and the printed invoice.
#include "accounts/faturadetay.h"
#include "accounts/hesaportak.h"
#include "db/values.h"
#include "hesapfixture.h"
#include "util/formats.h"

using namespace bx;
using namespace bx::accounts;
using namespace bx::test;

namespace {

const QString kCari = QStringLiteral("T.3001");
const QDate kTarih(2026, 3, 14);

// Stands in for the window and records the addresses it is asked to open, so that no browser
// starts and the tests can compare them.
struct Pencere : FaturaDetayView {
    QStringList eBelgeler, kargolar;
    void eBelgeAc(const QString &url) override { eBelgeler << url; }
    void kargoTakipAc(const QString &url) override { kargolar << url; }
};

// Test surroundings for one invoice window: a customer, the service addresses, a recording view
// and the FaturaDetay under test. f is declared last and so destroyed first, while the view and
// the addresses it was given still exist.
struct Ortam : HesapOrtami {
    Pencere pencere;
    HesapAdresleri adres;
    std::unique_ptr<FaturaDetay> f;
    explicit Ortam(const QString &companyBr = QStringLiteral("Dravik"))
    {
        yeniCari(kCari);
        // The two base addresses differ on purpose: this one has no slash at the end and the cargo
        // one has. The expected addresses in eBelge and kargo have a single slash at the joint in
        // both cases.
        adres.eBelge = QStringLiteral("https://ebelge.ornek.com.tr");
        adres.musteriId = QStringLiteral("8");
        adres.kargo = QStringLiteral("https://kargo.ornek.com.tr/");
        adres.kargoMusteriNo = QStringLiteral("998877");
        f = std::make_unique<FaturaDetay>(*c, dialogs, onizleme, adres, companyBr);
        f->setView(&pencere);
    }
    // A document with its header, extra header and lines: (GCKOD, BGTIP, SATISK) each.
    void belge(const QString &ftirsip, const QString &no, const QList<std::tuple<QString, QString, double>> &satirlar,
               double genel = 1234.5, double kdv = 205.75)
    {
        // Apart from the two totals, the figures are fixed, and the tests below depend on them:
        // type 2, 7 items, gross 1500, line discount 100, general discount 50 at 5 percent. :P4
        // fills the document, record and payment dates alike.
        exec(QStringLiteral("INSERT INTO TBLFATUIRS(SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, TIPI, KDV_DAHILMI, KOD1, KOD2,"
                            " ACIKLAMA, KAYITTARIHI, KOSULKODU, FATKALEM_ADEDI, BRUTTUTAR, SAT_ISKT, GEN_ISK1T, GEN_ISK1O, ODEMEGUNU,"
                            " ODEMETARIHI, KDV, GENELTOPLAM) VALUES(0, :P1, :P2, :P3, :P4, 2, 'E', 'OK1', 'OK2', 'Açıklama', :P4,"
                            " 'K02', 7, 1500, 100, 50, 5, 60, :P4, :P5, :P6)"),
             {ftirsip, no, kCari, gunMetni(kTarih), kdv, genel});
        exec(QStringLiteral("INSERT INTO TBLFATUEK(SUBE_KODU, FKOD, FATIRSNO, CKOD, ACIK1, ACIK2, ACIK3, ACIK4)"
                            " VALUES(0, :P1, :P2, :P3, '3', 'ANLAŞMALI KARGO', 'BVAR', 'KARGO')"),
             {ftirsip, no, kCari});
        // The lines need an item that exists, so the lowest code already in the database is taken.
        const QString stok = scalar(QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT ORDER BY STOK_KODU LIMIT 1")).toString();
        int sira = 0;
        // Lines are numbered from 1 and share quantity 2, net price 90, gross price 100 and second
        // discount 5. They differ in direction, document type and first discount. They carry the
        // header's FTIRSIP even when the test gives them a foreign direction.
        for (const auto &[gc, bg, isk] : satirlar)
            exec(QStringLiteral("INSERT INTO TBLSTHAR(STOK_KODU, FISNO, SIRA, STHAR_GCMIK, STHAR_GCKOD, STHAR_TARIH, STHAR_FTIRSIP,"
                                " STHAR_BGTIP, STHAR_ACIKLAMA, STHAR_CARIKOD, SUBE_KODU, STHAR_NF, STHAR_BF, STHAR_SATISK, STHAR_SATISK2)"
                                " VALUES(:P1, :P2, :P3, 2, :P4, :P5, :P6, :P7, :P8, :P8, 0, 90, 100, :P9, 5)"),
                 {stok, no, ++sira, gc, gunMetni(kTarih), ftirsip, bg, kCari, isk});
    }
    // Opens a document by number, customer and date together. The customer name passed here is
    // deliberately not the stored one, so baslik can tell the two apart.
    bool ac(const QString &no, const QDate &tarih = kTarih)
    {
        return f->goster({no, kCari, QDateTime(tarih, QTime(0, 0)), QStringLiteral("İSİM")});
    }
};

} // namespace

class TestFaturaDetay : public QObject {
    Q_OBJECT

private slots:
    void satirSecimleri_data()
    {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("gckod");
        QTest::addColumn<QString>("bgtip");
        QTest::newRow("satış faturası") << "1" << "C" << "F";
        QTest::newRow("alış faturası") << "2" << "G" << "F";
        QTest::newRow("satış irsaliyesi") << "3" << "C" << "I";
        QTest::newRow("alış irsaliyesi") << "4" << "G" << "I";
    }
    void satirSecimleri()
    {
        QFETCH(QString, tur);
        QFETCH(QString, gckod);
        QFETCH(QString, bgtip);
        QCOMPARE(satirSecimi(tur).GCKOD, gckod);
        QCOMPARE(satirSecimi(tur).BGTIP, bgtip);
        // Only the lines of the document's own direction and type are listed.
        Ortam o;
        const QString no = QStringLiteral("B%1").arg(tur);
        // Four lines: two that match, one with the opposite direction and one with the other type.
        // They share number and FTIRSIP, so direction and type must both be part of the filter to
        // arrive at two rows.
        o.belge(tur, no, {{gckod, bgtip, 0.0}, {gckod, bgtip, 0.0}, {gckod == "C" ? "G" : "C", bgtip, 0.0},
                          {gckod, bgtip == "F" ? "I" : "F", 0.0}});
        QVERIFY(o.ac(no));
        QCOMPARE(o.f->secim().GCKOD, gckod);
        QCOMPARE(o.f->secim().BGTIP, bgtip);
        QCOMPARE(o.f->satirlar()->rowCount(), 2);
    }

    // The stored first discount is scaled by 100000 for display: 0.0001 becomes 10,00 and 0.00025
    // becomes 25,00.
    void birinciIskonto_data()
    {
        QTest::addColumn<double>("satisk");
        QTest::addColumn<QString>("gosterilen");
        QTest::newRow("0.0001") << 0.0001 << "10,00";
        QTest::newRow("0.00025") << 0.00025 << "25,00";
        QTest::newRow("sıfır") << 0.0 << "0,00";
    }
    void birinciIskonto()
    {
        QFETCH(double, satisk);
        QFETCH(QString, gosterilen);
        Ortam o;
        o.belge(QStringLiteral("1"), QStringLiteral("F1"), {{"C", "F", satisk}});
        QVERIFY(o.ac(QStringLiteral("F1")));
        const dialogs::ListDef d = FaturaDetay::satirListDef();
        // The column is found by field name and its own format is applied, so the test covers the
        // text the user sees and not just the number.
        const dialogs::ListColumn &c = d.columns[d.indexOf(QStringLiteral("ISK1"))];
        QCOMPARE(c.caption, QStringLiteral("1.İsk."));
        QCOMPARE(util::formatFloat(c.format, db::asFloat(hucre(*o.f->satirlar(), 0, "ISK1"))), gosterilen);
    }

    void baslik()
    {
        Ortam o;
        o.belge(QStringLiteral("1"), QStringLiteral("F2"), {{"C", "F", 0.0}});
        QVERIFY(o.ac(QStringLiteral("F2")));
        QCOMPARE(o.f->tipi(), QStringLiteral("Açık"));
        QVERIFY(o.f->kdvDahil());
        // Comes from the item count in the header, 7, and not from the lines: the single line here
        // has quantity 2.
        QCOMPARE(o.f->topMik(), QStringLiteral("7"));
        QCOMPARE(o.f->toplamTutar(), QStringLiteral("1500"));
        // These totals are plain text with a decimal comma, without grouping or padding: 1234.5
        // gives "1234,5". The printed invoice uses "1.234,50" instead.
        QCOMPARE(o.f->genelToplam(), QStringLiteral("1234,5"));
        // The general total less the tax: 1234.5 - 205.75 = 1028.75.
        QCOMPARE(o.f->araToplam(), 1028.75);
        QCOMPARE(db::asText(o.f->baslik(QStringLiteral("CARI_ISIM"))), QStringLiteral("T.3001 DENEME OTOMOTİV"));
        QCOMPARE(db::asText(o.f->ek(QStringLiteral("ACIK2"))), QStringLiteral("ANLAŞMALI KARGO"));
        // The opening data keeps the name the caller passed, while CARI_ISIM above holds the name
        // on the customer's record.
        QCOMPARE(o.f->acilis().cariIsim, QStringLiteral("İSİM"));
        QCOMPARE(faturaTipiMetni(5), QStringLiteral("Zayi İade"));
        o.f->kopyala(QStringLiteral("ABC-123"));
        QCOMPARE(o.dialogs.clipboardText, QStringLiteral("ABC-123"));
    }

    // Number and customer match but the date is one day off, which must count as not found. No
    // message is shown and the lines stay null.
    void bulunamadi()
    {
        Ortam o;
        o.belge(QStringLiteral("1"), QStringLiteral("F3"), {{"C", "F", 0.0}});
        QVERIFY(!o.ac(QStringLiteral("F3"), kTarih.addDays(1)));
        QVERIFY(!o.f->bulundu());
        QVERIFY(!o.f->satirlar());
        QVERIFY(o.dialogs.shown.isEmpty());
        // Printing and the electronic document must both do nothing while no document is loaded,
        // instead of working on an empty header.
        o.f->basimYap();
        o.f->eBelgeGetir();
        QVERIFY(o.onizleme.raporlar.isEmpty());
        QVERIFY(o.pencere.eBelgeler.isEmpty());
    }

    void eBelge_data()
    {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<bool>("acilir");
        QTest::newRow("satış faturası") << "1" << true;
        QTest::newRow("alış faturası") << "2" << false;
        QTest::newRow("satış irsaliyesi") << "3" << false;
        QTest::newRow("alış irsaliyesi") << "4" << false;
    }
    // Two rules are kept apart here: an electronic record makes the button visible for each of the
    // four kinds, but only the sales invoice opens an address.
    void eBelge()
    {
        QFETCH(QString, tur);
        QFETCH(bool, acilir);
        Ortam o;
        const QString no = QStringLiteral("E%1").arg(tur);
        const SatirSecimi s = satirSecimi(tur);
        o.belge(tur, no, {{s.GCKOD, s.BGTIP, 0.0}});
        QVERIFY(o.ac(no));
        QVERIFY(!o.f->eBelgeGorunur());
        o.exec(QStringLiteral("INSERT INTO TB_EBELGE(BELGE_NO, CARI_KOD, UUID, TIP) VALUES(:P1, :P2, 'AB-12', 'EARSIV')"), {no, kCari});
        // Opened a second time after the record is added, because the first opening took place
        // without it.
        QVERIFY(o.ac(no));
        QVERIFY(o.f->eBelgeGorunur());
        o.f->eBelgeGetir();
        // MusteriId comes from the configured addresses, uuid and Tip from the record just
        // inserted.
        QCOMPARE(o.pencere.eBelgeler,
                 acilir ? QStringList{QStringLiteral("https://ebelge.ornek.com.tr/home/index?MusteriId=8&uuid=AB-12&Tip=EARSIV")}
                        : QStringList());
    }

    void kargo_data()
    {
        QTest::addColumn<QString>("no");
        QTest::addColumn<QString>("gonderilen");
        // The last six characters of the document number are sent; a shorter number goes out
        // whole.
        QTest::newRow("son altı hane") << "F000000123456" << "123456";
        QTest::newRow("kısa numara") << "F12" << "F12";
        // The number is cut first and encoded afterwards. The last six characters are "&x=1#9",
        // and encoding turns them into "%26x%3D1%239", so they cannot add a parameter or end the
        // address early.
        QTest::newRow("adrese karışan işaret") << "F0&x=1#9" << "%26x%3D1%239";
    }
    void kargo()
    {
        QFETCH(QString, no);
        QFETCH(QString, gonderilen);
        Ortam o(QStringLiteral("Fosket"));
        QVERIFY(o.f->kargoGorunur());
        // Cargo tracking depends on the company: it is offered for "Fosket" but not for the
        // default "Dravik".
        QVERIFY(!Ortam().f->kargoGorunur());
        o.belge(QStringLiteral("1"), no, {{"C", "F", 0.0}});
        QVERIFY(o.ac(no));
        o.f->kargomNerede();
        QCOMPARE(o.pencere.kargolar,
                 QStringList{QStringLiteral("https://kargo.ornek.com.tr/iactive/mngkargo_gonderitakip.asp?txtSiparisNo=") + gonderilen
                             + QStringLiteral("&musterino=998877")});
    }

    void adresDenetimi()
    {
        Ortam o;
        // Replaces the web address with a file address and builds FaturaDetay anew with it. The
        // view has to be set again, since it belonged to the old object.
        o.adres.kargo = QStringLiteral("file:///etc");
        o.f = std::make_unique<FaturaDetay>(*o.c, o.dialogs, o.onizleme, o.adres, QStringLiteral("Fosket"));
        o.f->setView(&o.pencere);
        o.belge(QStringLiteral("1"), QStringLiteral("F4"), {{"C", "F", 0.0}});
        QVERIFY(o.ac(QStringLiteral("F4")));
        o.f->kargomNerede();
        // An address with the wrong scheme must end in a message and never reach the view.
        QVERIFY(o.pencere.kargolar.isEmpty());
        QCOMPARE(o.dialogs.lastUyariKind(), 1);
    }

    void basim()
    {
        Ortam o;
        o.belge(QStringLiteral("1"), QStringLiteral("F000000000777"), {{"C", "F", 0.0001}, {"C", "F", 0.0}});
        QVERIFY(o.ac(QStringLiteral("F000000000777")));
        o.f->basimYap();
        QCOMPARE(o.onizleme.raporlar.size(), 1);
        const report::Report &r = o.onizleme.raporlar.first();
        // 1234.5 in words: the whole part and the 50 hundredths are written separately, each with
        // its unit. The blank at the end is part of the value.
        QCOMPARE(r.values.value("YaziIle").toString(), QStringLiteral("YALNIZ : BİNİKİYÜZOTUZDÖRT.TL / ELLİ.KR "));
        const QStringList pages = pdfSayfalari(r, QStringLiteral("fatura"));
        QCOMPARE(pages.size(), 1);
        // pdftotext gives the blanks inside a text as it lays them out.
        const QString p = pages[0].simplified();
        // Each text is simplified like the page, so runs of blanks, as in "K.D.V.   %18", compare
        // equal. Most amounts are those belge() stores; 10,00 is the first line's discount of
        // 0.0001 as displayed, and 200,00 equals quantity 2 times gross price 100.
        for (const char *t : {"T.3001", "T.3001 DENEME OTOMOTİV", "Sanayi Cad. No:1", "BORNOVA / İZMİR", "F000000000777", "14.03.2026",
                              "YALNIZ : BİNİKİYÜZOTUZDÖRT.TL / ELLİ.KR", "BRÜT TOPLAM", "1.500,00", "SATIR İSKONTO", "100,00",
                              "İSKONTO", "%5,00", "50,00", "ARA TOPLAM", "1.028,75", "K.D.V.   %18", "205,75", "GENEL TOPLAM",
                              "1.234,50", "P09-FROI", "Sayfa 1 / 1", "10,00", "200,00"})
            QVERIFY2(p.contains(QString::fromUtf8(t).simplified()), t);
    }

    void demoFaturasi()
    {
        Ortam o;
        // Uses the demo data instead of belge(), taking the customer's newest sales invoice so
        // that no document number is fixed here.
        const QString no = o.scalar(QStringLiteral("SELECT FATIRS_NO FROM TBLFATUIRS WHERE CARI_KODU=:P1 AND FTIRSIP='1' ORDER BY TARIH DESC LIMIT 1"),
                                    {kDemoCari}).toString();
        // goster matches on the date as well, so the stored one has to be read first.
        const QDate d = tarihOku(o.scalar(QStringLiteral("SELECT TARIH FROM TBLFATUIRS WHERE FATIRS_NO=:P1"), {no}));
        QVERIFY(o.f->goster({no, kDemoCari, QDateTime(d, QTime(0, 0)), QString()}));
        QVERIFY(o.f->satirlar()->rowCount() >= 3);
        QVERIFY(o.f->eBelgeGorunur());
        QCOMPARE(db::asFloat(hucre(*o.f->satirlar(), 0, "ISK1")), 10.0);
    }
};

QTEST_MAIN(TestFaturaDetay)
#include "tst_faturadetay.moc"
