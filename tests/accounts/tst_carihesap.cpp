// The finance page: movements and their totals, the account password, double
// clicks, the printed statements and the other finance lists.
#include "accounts/carihesap.h"
#include "hesapfixture.h"

using namespace bx;
using namespace bx::accounts;
using namespace bx::test;

namespace {

// The finance page's side: the password dialog tries the scripted passwords
// one after another and is closed when none is left.
struct FinansEkrani : FinansView {
    // Passwords are taken from the front and not put back, so a test must refill the list before
    // the dialog is expected to succeed again.
    QStringList sifreler;
    // Counts openings of the dialog, not attempts: a wrong password followed by the right one in
    // the same dialog adds 1.
    int sorulma = 0;
    int aramayaDonus = 0;
    QList<FaturaAcilis> faturalar;
    QStringList eBelgeler;
    // Called by the page, and calls back into its sifreDene() for each scripted password. Any
    // result other than Dogru, a missing record included, moves on to the next one. With the list
    // empty it returns false, as if the user had closed the dialog.
    bool hesapSifresiSor(CariHesap &hesap) override
    {
        ++sorulma;
        while (!sifreler.isEmpty())
            if (hesap.sifreDene(sifreler.takeFirst()) == CariHesap::SifreSonuc::Dogru) return true;
        return false;
    }
    void aramaSayfasinaDon() override { ++aramayaDonus; }
    void faturaDetayAc(const FaturaAcilis &a) override { faturalar << a; }
    void eBelgeAc(const QString &url) override { eBelgeler << url; }
    // A fixed text that differs from the customer names in the database, so a test can tell that a
    // name was taken from the bar.
    QString musteriIsimCubugu() const override { return QStringLiteral("İSİM ÇUBUĞU"); }
};

// The view is declared before the page, so the page, which holds a pointer to it, is destroyed
// first.
struct Ortam : HesapOrtami {
    FinansAyarlari ayar;
    FinansEkrani ekran;
    std::unique_ptr<CariHesap> hesap;
    Ortam()
    {
        ayar.FirmaUnvan = QStringLiteral("DEMO OTOMOTİV A.Ş.");
        ayar.adresler.eBelge = QStringLiteral("https://ebelge.ornek.com.tr/");
        ayar.adresler.musteriId = QStringLiteral("8");
        kur();
    }
    // Replaces the page with a new one that has nothing loaded and no password accepted. Tests
    // call it after changing the user or the settings. The dialogs, the preview and the view
    // belong to the fixture, so what they have recorded survives the rebuild.
    void kur()
    {
        hesap = std::make_unique<CariHesap>(*c, dialogs, onizleme, user, ayar);
        hesap->setView(&ekran);
    }
};

// Fixed at program start, so movements and expectations in a run refer to the same day.
const QDate kBugun = QDate::currentDate();

} // namespace

// Every slot builds its own Ortam with its own database, so customers, counters and scripted
// passwords do not carry over from one case to the next.
class TestCariHesap : public QObject {
    Q_OBJECT

private slots:
    void bakiyeBasliklari_data()
    {
        QTest::addColumn<QList<double>>("borclar");
        QTest::addColumn<QList<double>>("alacaklar");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<double>("ekranBakiye");
        QTest::addColumn<QString>("basilanBakiye");
        // A balance of exactly zero counts as a credit balance in the heading.
        QTest::newRow("borç = alacak") << QList<double>{1000} << QList<double>{1000} << "Alacak Bakiye" << 0.0 << "0,00";
        // 1000 - (400 + 750) = -150. The screen shows the amount without a sign, because the
        // heading already names the side, while the printed statement keeps the minus.
        QTest::newRow("alacak 150 fazla") << QList<double>{1000} << QList<double>{400, 750} << "Alacak Bakiye" << 150.0 << "-150,00";
        // 1234.5 + 8000 - 234.25 = 9000.25, printed with a point for thousands and a comma for
        // decimals.
        QTest::newRow("borç fazla") << QList<double>{1234.5, 8000} << QList<double>{234.25} << "Borç Bakiye" << 9000.25 << "9.000,25";
        // In binary floating point 0.1 + 0.2 - 0.3 leaves about 5.6e-17. Unrounded, that remainder
        // would be above zero and turn the heading into a debit balance.
        QTest::newRow("kuruş artığı borç değil") << QList<double>{0.1, 0.2} << QList<double>{0.3} << "Alacak Bakiye" << 0.0 << "0,00";
    }
    void bakiyeBasliklari()
    {
        QFETCH(QList<double>, borclar);
        QFETCH(QList<double>, alacaklar);
        QFETCH(QString, baslik);
        QFETCH(double, ekranBakiye);
        QFETCH(QString, basilanBakiye);
        Ortam o;
        o.yeniCari(QStringLiteral("T.0001"));
        // The order matters: the customer must be inserted before its record is read into the
        // user, and the page is rebuilt after that.
        o.musteri(QStringLiteral("T.0001"));
        o.kur();
        // Before anything is loaded the heading is a single space, not an empty string.
        QCOMPARE(o.hesap->bakiyeBasligi(), QStringLiteral(" "));
        // One counter runs through both loops, so document numbers stay distinct. One debt and two
        // payments become F1, T2 and T3.
        int n = 0;
        for (double b : borclar) o.hareket(QStringLiteral("T.0001"), kBugun, QStringLiteral("F%1").arg(++n), b, 0);
        for (double a : alacaklar) o.hareket(QStringLiteral("T.0001"), kBugun, QStringLiteral("T%1").arg(++n), 0, a, QStringLiteral("D"));
        o.hesap->btnCariHesapClick();
        QCOMPARE(o.hesap->hareketler()->rowCount(), borclar.size() + alacaklar.size());
        QCOMPARE(o.hesap->bakiyeBasligi(), baslik);
        // QCOMPARE compares doubles with a relative tolerance, which shrinks to nothing at zero.
        // Where 0.0 is expected the page must therefore deliver an exact zero, not a tiny
        // remainder.
        QCOMPARE(o.hesap->bakiye(), ekranBakiye);
        double b = 0, a = 0;
        for (double x : borclar) b += x;
        for (double x : alacaklar) a += x;
        QCOMPARE(o.hesap->borcToplami(), b);
        QCOMPARE(o.hesap->alacakToplami(), a);
        QCOMPARE(o.dialogs.maxWaitDepth, 1);
        // A wait left open after loading would show up here as a depth above zero.
        QCOMPARE(o.dialogs.waitDepth, 0);

        QVERIFY(o.hesap->btnCariPrintClick());
        QCOMPARE(o.onizleme.raporlar.size(), 1);
        const QStringList pages = pdfSayfalari(o.onizleme.raporlar.first());
        QCOMPARE(pages.size(), 1);
        // The printed balance is signed: positive when the customer owes.
        const QStringList satirlar = pages[0].split(u'\n');
        QString toplamSatiri;
        // Each match overwrites the one before, so the last non-blank line that is not the page
        // footer remains. That is where the totals are printed.
        for (const QString &s : satirlar)
            if (!s.trimmed().isEmpty() && !s.contains(QStringLiteral("Sayfa"))) toplamSatiri = s;
        // The balance is the rightmost figure of the totals line, so the end of the line is
        // compared.
        QVERIFY2(toplamSatiri.trimmed().endsWith(basilanBakiye), qPrintable(toplamSatiri));
    }

    // A customer without movements gets an empty list and zero totals, not a null list and not a
    // message.
    void bosHareket()
    {
        Ortam o;
        o.yeniCari(QStringLiteral("T.0002"));
        o.musteri(QStringLiteral("T.0002"));
        o.kur();
        o.hesap->btnCariHesapClick();
        QCOMPARE(o.hesap->hareketler()->rowCount(), 0);
        QCOMPARE(o.hesap->borcToplami(), 0.0);
        QCOMPARE(o.hesap->alacakToplami(), 0.0);
        QCOMPARE(o.hesap->bakiye(), 0.0);
        QVERIFY(o.dialogs.shown.isEmpty());
        // Nothing to print either, and nothing said.
        QVERIFY(!o.hesap->btnCariPrintClick());
        QVERIFY(o.onizleme.raporlar.isEmpty());
        QVERIFY(o.dialogs.shown.isEmpty());
    }

    void devirVeYuruyenBakiye()
    {
        Ortam o;
        o.yeniCari(QStringLiteral("T.0003"));
        o.musteri(QStringLiteral("T.0003"));
        o.kur();
        // Mid-June keeps both old movements, ten days apart, inside the previous year whatever the
        // current date is.
        const QDate gecenYil(kBugun.year() - 1, 6, 15);
        o.hareket(QStringLiteral("T.0003"), gecenYil, QStringLiteral("F1"), 500, 0);
        o.hareket(QStringLiteral("T.0003"), gecenYil.addDays(10), QStringLiteral("T1"), 0, 120, QStringLiteral("D"));
        o.hareket(QStringLiteral("T.0003"), kBugun, QStringLiteral("F2"), 100, 0);
        o.hareket(QStringLiteral("T.0003"), kBugun, QStringLiteral("T2"), 0, 30, QStringLiteral("D"));
        o.hesap->btnCariHesapClick();
        const db::RowSet &r = *o.hesap->hareketler();
        // Four movements give three rows: the two of last year are folded into one carried-forward
        // row placed before this year's two.
        QCOMPARE(r.rowCount(), 3);
        QCOMPARE(hucre(r, 0, "BELGE_NO").toString(), QStringLiteral("DEVİR"));
        // 500 - 120 = 380, entered as a debt because the customer owed at the end of the year.
        QCOMPARE(hucre(r, 0, "BORC").toDouble(), 380.0);
        // The running balance starts from the carried amount: 380 + 100 = 480, then 480 - 30 =
        // 450.
        QCOMPARE(hucre(r, 1, "BAKIYE").toDouble(), 480.0);
        QCOMPARE(hucre(r, 2, "BAKIYE").toDouble(), 450.0);
        // The debit total includes the carried row, 380 + 100. Last year's payment of 120 is
        // already netted in it, so the credit total holds only the 30.
        QCOMPARE(o.hesap->borcToplami(), 480.0);
        QCOMPARE(o.hesap->alacakToplami(), 30.0);
        QCOMPARE(o.hesap->bakiyeBasligi(), QStringLiteral("Borç Bakiye"));
        // Last year's statement: its movements and totals, the names from the user record.
        QVERIFY(o.hesap->btnOncekiSeneClick());
        const report::Report &rp = o.onizleme.raporlar.last();
        // Last year's statement lists its movements one by one, in place of the single carried
        // row.
        QCOMPARE(rp.rowCount(), 2);
        QCOMPARE(rp.values.value("ToplamBorc").toDouble(), 500.0);
        QCOMPARE(rp.values.value("ToplamAlacak").toDouble(), 120.0);
        QCOMPARE(rp.values.value("Bakiye").toDouble(), 380.0);
        QCOMPARE(rp.values.value("CariIsim").toString(), o.user.Cariisim);
    }

    // With movements in the current year only, the previous year's statement is refused with a
    // message and nothing reaches the preview.
    void oncekiSeneYok()
    {
        Ortam o;
        o.yeniCari(QStringLiteral("T.0004"));
        o.musteri(QStringLiteral("T.0004"));
        o.kur();
        o.hareket(QStringLiteral("T.0004"), kBugun, QStringLiteral("F1"), 100, 0);
        QVERIFY(!o.hesap->btnOncekiSeneClick());
        QCOMPARE(o.dialogs.lastUyari(), CariHesap::kOncekiSeneYok);
        QCOMPARE(o.dialogs.lastUyariKind(), 0);
        QVERIFY(o.onizleme.raporlar.isEmpty());
    }

    void sifreKapisi_data()
    {
        QTest::addColumn<bool>("plasiyer");
        QTest::addColumn<bool>("anahtar");
        QTest::addColumn<int>("terminal");
        QTest::addColumn<QStringList>("sifreler");
        QTest::addColumn<int>("sorulma");
        QTest::addColumn<bool>("acilir");
        QTest::addColumn<int>("yanlisMesaji");
        // The switch is on here, yet a representative working for the customer is let in without a
        // question.
        QTest::newRow("plasiyere sorulmaz") << true << true << 1 << QStringList() << 0 << true << 0;
        QTest::newRow("anahtar kapalı") << false << false << 1 << QStringList() << 0 << true << 0;
        QTest::newRow("doğru şifre") << false << true << 1 << QStringList{"1234"} << 1 << true << 0;
        QTest::newRow("yanlış sonra doğru") << false << true << 1 << QStringList{"12345", "1234"} << 1 << true << 1;
        // Each terminal has a password of its own: on terminal 2 the first terminal's "1234" is
        // rejected and "5678" opens the page.
        QTest::newRow("ikinci terminalin şifresi") << false << true << 2 << QStringList{"1234", "5678"} << 1 << true << 1;
        // The password columns end at 12, so terminal 13 has none to compare with. The attempt is
        // treated as a wrong password, with the same message.
        QTest::newRow("şifre sütunu olmayan terminal") << false << true << 13 << QStringList{"1234"} << 1 << false << 1;
        // An empty script closes the dialog without an attempt, so entry is refused but no
        // wrong-password message appears.
        QTest::newRow("vazgeçildi") << false << true << 1 << QStringList() << 1 << false << 0;
    }
    void sifreKapisi()
    {
        QFETCH(bool, plasiyer);
        QFETCH(bool, anahtar);
        QFETCH(int, terminal);
        QFETCH(QStringList, sifreler);
        QFETCH(int, sorulma);
        QFETCH(bool, acilir);
        QFETCH(int, yanlisMesaji);
        Ortam o;
        if (plasiyer) o.plasiyer(QStringLiteral("P01"), QStringLiteral("P01"));
        // Must follow the sign-in helpers, because they reset the user and put the terminal back
        // to 1.
        o.user.TerninalNo = terminal;
        o.ayar.IsHesapPassword = anahtar;
        o.kur();
        o.ekran.sifreler = sifreler;
        // Pressing the button only picks the tab. The password is asked for when the tab is shown,
        // by the next call.
        QCOMPARE(o.hesap->btnFinansClick(), FinansSekme::CariHareket);
        QCOMPARE(o.hesap->tabCariHareketShow(), acilir);
        QCOMPARE(o.ekran.sorulma, sorulma);
        QCOMPARE(o.dialogs.texts().count(CariHesap::kSifreYanlis), yanlisMesaji);
        // A refused entry sends the user back to the search page exactly once.
        QCOMPARE(o.ekran.aramayaDonus, acilir ? 0 : 1);
    }

    void sifreZiyaretBasina()
    {
        Ortam o;
        o.ayar.IsHesapPassword = true;
        o.kur();
        // One password is enough for one question. If the second showing asked again, the list
        // would be empty and the entry would fail.
        o.ekran.sifreler = {QStringLiteral("1234")};
        o.hesap->btnFinansClick();
        QVERIFY(o.hesap->tabCariHareketShow());
        // Showing the tab again in the same visit asks nothing.
        QVERIFY(o.hesap->tabCariHareketShow());
        QCOMPARE(o.ekran.sorulma, 1);
        // Leaving the finance page and coming back asks again.
        o.hesap->tabFinansHide();
        o.ekran.sifreler = {QStringLiteral("1234")};
        // The refilled password is used up here, which proves that hiding the page closed the
        // lock.
        QVERIFY(o.hesap->tabCariHareketShow());
        QCOMPARE(o.ekran.sorulma, 2);
        // So does pressing "Finans" again.
        o.ekran.sifreler = {QStringLiteral("1234")};
        o.hesap->btnFinansClick();
        // The lock closes with the button press itself, before the tab is shown.
        QVERIFY(!o.hesap->kilitAcik());
        QVERIFY(o.hesap->tabCariHareketShow());
        QCOMPARE(o.ekran.sorulma, 3);
    }

    void sifreKaydiYok()
    {
        Ortam o;
        // Only the user code is changed and the customer code still exists, so the password record
        // must be looked up by the user code.
        o.user.KullaniciKodu = QStringLiteral("YOK.0001");
        o.kur();
        // Called directly, without the dialog. A missing record has a result of its own, apart
        // from a wrong password, and the method shows no message for it.
        QCOMPARE(o.hesap->sifreDene(QStringLiteral("1234")), CariHesap::SifreSonuc::KayitYok);
        QVERIFY(o.dialogs.shown.isEmpty());
    }

    void sekmeler_data()
    {
        QTest::addColumn<bool>("ozel");
        QTest::addColumn<bool>("puan");
        QTest::addColumn<QStringList>("basliklar");
        QTest::newRow("varsayılan") << false << false
                                    << QStringList{"Cari Hareket", "Beklemedeki Evrak Listesi", "BA / BS", "Banka Hesapları"};
        QTest::newRow("hepsi") << true << true
                               << QStringList{"Cari Hareket", "Yaşlandırma Hesaplama", "Beklemedeki Evrak Listesi", "BA / BS",
                                              "Banka Hesapları", "Kazanılan Puanlar"};
    }
    // The titles are compared as an ordered list, so the optional tabs must appear in their places
    // as well as be present.
    void sekmeler()
    {
        QFETCH(bool, ozel);
        QFETCH(bool, puan);
        QFETCH(QStringList, basliklar);
        Ortam o;
        o.ayar.OzelYaslandirma = ozel;
        o.ayar.PuanUygulamasi = puan;
        o.kur();
        QStringList b;
        for (FinansSekme s : o.hesap->gorunurSekmeler()) b << finansSekmeBasligi(s);
        QCOMPARE(b, basliklar);
        // Passing false leads to the bank accounts tab, whichever optional tabs are switched on.
        QCOMPARE(o.hesap->btnFinansClick(false), FinansSekme::BankaHesaplari);
    }

    void ciftTiklama_data()
    {
        QTest::addColumn<QString>("belge");
        QTest::addColumn<int>("sutun");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("fatura");
        QTest::newRow("e-belge hücresi Getir") << "F1" << 8
                                               << "https://ebelge.ornek.com.tr/home/index?MusteriId=8&uuid=U-1&Tip=EFATURA" << false;
        QTest::newRow("boş e-belge hücresi") << "F2" << 8 << "" << false;
        QTest::newRow("fatura satırı") << "F2" << 2 << "" << true;
        // A return invoice is booked on the credit side like a payment, but its movement kind "C"
        // still makes it open as an invoice.
        QTest::newRow("iade faturası") << "IA1" << 0 << "" << true;
        QTest::newRow("tahsilat satırı") << "T1" << 5 << "" << false;
        QTest::newRow("tahsilatın e-belge hücresi") << "T1" << 8 << "" << false;
    }
    // A double click has three outcomes: the e-document cell opens a link if it has one, other
    // cells of an invoice row open the invoice, and payment rows do nothing. An empty e-document
    // cell does not fall back to opening the invoice.
    void ciftTiklama()
    {
        QFETCH(QString, belge);
        QFETCH(int, sutun);
        QFETCH(QString, url);
        QFETCH(bool, fatura);
        // The cases address the e-document column as 8. If the columns were reordered, this fails
        // at once instead of letting them click on another cell.
        QCOMPARE(CariHesap::hareketListDef().columns[8].field, QStringLiteral("EBELGE"));
        Ortam o;
        o.yeniCari(QStringLiteral("T.0005"));
        o.musteri(QStringLiteral("T.0005"));
        o.kur();
        // Three days back, except in the first five days of the year. On 2 January that would give
        // 30 December, and the movements would disappear into the carried-forward row.
        const QDate d = kBugun.addDays(kBugun.dayOfYear() > 5 ? -3 : 0);
        o.hareket(QStringLiteral("T.0005"), d, QStringLiteral("F1"), 100, 0);
        o.hareket(QStringLiteral("T.0005"), d, QStringLiteral("F2"), 200, 0);
        o.hareket(QStringLiteral("T.0005"), d, QStringLiteral("IA1"), 0, 20, QStringLiteral("C"));
        o.hareket(QStringLiteral("T.0005"), d, QStringLiteral("T1"), 0, 50, QStringLiteral("D"));
        // F1 alone gets an e-document, which leaves the cell of F2 empty. The expected link
        // combines the base address and customer number of the settings with this row's UUID and
        // type.
        o.exec(QStringLiteral("INSERT INTO TB_EBELGE(BELGE_NO, CARI_KOD, UUID, TIP) VALUES('F1', 'T.0005', 'U-1', 'EFATURA')"));
        o.hesap->btnCariHesapClick();
        // The row is searched for by document number, so the test does not depend on how movements
        // of the same day are sorted.
        int row = -1;
        for (int r = 0; r < o.hesap->hareketler()->rowCount(); ++r)
            if (hucre(*o.hesap->hareketler(), r, "BELGE_NO").toString() == belge) row = r;
        QVERIFY(row >= 0);
        o.hesap->grdCarihareketViewCellDblClick(row, sutun);
        // Whole lists are compared, so a second opening or an unwanted one fails too.
        QCOMPARE(o.ekran.eBelgeler, url.isEmpty() ? QStringList() : QStringList{url});
        QCOMPARE(o.ekran.faturalar.size(), fatura ? 1 : 0);
        if (fatura) {
            QCOMPARE(o.ekran.faturalar[0].FaturaNo, belge);
            QCOMPARE(o.ekran.faturalar[0].CariKodu, QStringLiteral("T.0005"));
            QCOMPARE(o.ekran.faturalar[0].fTarih.date(), d);
            QCOMPARE(o.ekran.faturalar[0].cariIsim, QStringLiteral("İSİM ÇUBUĞU"));
        }
    }

    void babs()
    {
        Ortam o;
        o.yeniCari(QStringLiteral("T.0006"));
        // The first of the current month is never later than today.
        const QDate d(kBugun.year(), kBugun.month(), 1);
        o.exec(QStringLiteral("INSERT INTO TBLFATUIRS(SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, KDV, GENELTOPLAM)"
                              " VALUES(0, '1', 'BB1', 'T.0006', :P1, 1200, 7200)"),
               {gunMetni(d)});
        // The working customer's tab: only its own rows, sales invoices as BS and purchases as BA.
        const db::RowSetPtr kendi = o.hesap->tabBABSShow();
        QVERIFY(kendi->rowCount() > 0);
        QSet<QString> tipler;
        for (int r = 0; r < kendi->rowCount(); ++r) {
            QCOMPARE(hucre(*kendi, r, "CARI_KODU").toString(), kDemoCari);
            // The threshold applies to the net total, without VAT.
            QVERIFY(hucre(*kendi, r, "NETTOPLAM").toDouble() >= 5000);
            tipler << hucre(*kendi, r, "TIP").toString();
        }
        // Both kinds have to occur, so the demo customer needs a sale and a purchase above the
        // threshold.
        QCOMPARE(tipler, (QSet<QString>{"BA", "BS"}));
        // The sales-support refresh lists every customer.
        const db::RowSetPtr hepsi = o.hesap->btnBABSClick();
        QSet<QString> cariler;
        for (int r = 0; r < hepsi->rowCount(); ++r) cariler << hucre(*hepsi, r, "CARI_KODU").toString();
        QVERIFY(cariler.contains(kDemoCari));
        QVERIFY(cariler.contains(QStringLiteral("T.0006")));
        // The net total is the grand total less VAT: 7200 - 1200 = 6000, which is above the 5000
        // limit.
        for (int r = 0; r < hepsi->rowCount(); ++r)
            if (hucre(*hepsi, r, "CARI_KODU").toString() == QStringLiteral("T.0006"))
                QCOMPARE(hucre(*hepsi, r, "NETTOPLAM").toDouble(), 6000.0);
    }

    void digerListeler_data()
    {
        QTest::addColumn<int>("liste");
        QTest::newRow("Beklemedeki Evrak Listesi") << 0;
        QTest::newRow("Banka Hesapları") << 1;
        QTest::newRow("Kazanılan Puanlar") << 2;
    }
    // Besides having rows, each result must contain the fields its list definition names, because
    // the grid finds its data by those names.
    void digerListeler()
    {
        QFETCH(int, liste);
        Ortam o;
        db::RowSetPtr rows;
        dialogs::ListDef def;
        if (liste == 0) {
            rows = o.hesap->btnEvrakGetirClick();
            def = CariHesap::cekSenetListDef();
        } else if (liste == 1) {
            rows = o.hesap->tabBankaHesaplariShow();
            def = CariHesap::bankaListDef();
        } else {
            rows = o.hesap->BtnPuanClick();
            def = CariHesap::puanListDef();
        }
        QVERIFY(rows->rowCount() > 0);
        for (const dialogs::ListColumn &c : def.columns) QVERIFY2(rows->indexOf(c.field) >= 0, qPrintable(c.field));
    }

    void ekstreIkiSayfa()
    {
        Ortam o;
        o.yeniCari(QStringLiteral("T.0007"));
        const QDate d(kBugun.year(), 1, 1);
        // The remainder keeps each date between 1 January and today: on 10 January, i = 69 gives
        // offset 9, which is today. Nothing falls into last year or the future. Every fifth
        // movement is a payment, the first being i = 4.
        for (int i = 0; i < 70; ++i)
            o.hareket(QStringLiteral("T.0007"), d.addDays(i % qMax(1, kBugun.dayOfYear())), QStringLiteral("F%1").arg(i + 1, 5, 10, QChar(u'0')),
                      i % 5 == 4 ? 0 : 1000.5, i % 5 == 4 ? 2000 : 0, i % 5 == 4 ? QStringLiteral("D") : QStringLiteral("B"));
        // The signed-in user is still the demo customer. The statement is made for the code passed
        // in, and the movements need not be loaded first.
        QVERIFY(o.hesap->CariHesapYazdir(QStringLiteral("T.0007")));
        const report::Report &r = o.onizleme.raporlar.last();
        QCOMPARE(r.values.value("CariKod").toString(), QStringLiteral("T.0007"));
        const QStringList pages = pdfSayfalari(r, QStringLiteral("ekstre"));
        // Seventy movements are more than one page holds and fewer than three pages need.
        QCOMPARE(pages.size(), 2);
        QVERIFY(pages[0].contains(QStringLiteral("Sayfa 1 / 2")));
        QVERIFY(pages[1].contains(QStringLiteral("Sayfa 2 / 2")));
        for (const char *t : {"DEMO OTOMOTİV A.Ş.", "Kod", "T.0007", "Sayın", "T.0007 DENEME OTOMOTİV", "Adres", "Sanayi Cad. No:1",
                              "BORNOVA / İZMİR", "Tel", "0 (232) 000 00 00", "Tarih", "Fiş No", "Açıklama", "Vade Tarihi", "Borç",
                              "Alacak", "Bakiye", "F00001", "1.000,50"})
            QVERIFY2(pages[0].contains(QString::fromUtf8(t)), t);
        // 56 invoices of 1.000,50 and 14 payments of 2.000.
        QVERIFY2(pages[1].contains(QStringLiteral("56.028,00")), qPrintable(pages[1]));
        QVERIFY(pages[1].contains(QStringLiteral("28.000,00")));
        // The closing balance is 56.028,00 - 28.000,00.
        QVERIFY(pages[1].contains(QStringLiteral("28.028,00")));
        // The column headings must be repeated on the second page.
        QVERIFY(pages[1].contains(QStringLiteral("Fiş No")));
    }

    void demoMusterisiHerSeyiGosterir()
    {
        Ortam o;
        o.hesap->btnCariHesapClick();
        QVERIFY(o.hesap->hareketler()->rowCount() >= 10);
        QCOMPARE(o.hesap->bakiyeBasligi(), QStringLiteral("Borç Bakiye"));
        int getir = 0;
        // Each comparison adds 0 or 1, so this counts the movements that offer an e-document.
        for (int r = 0; r < o.hesap->hareketler()->rowCount(); ++r)
            getir += hucre(*o.hesap->hareketler(), r, "EBELGE").toString() == QStringLiteral("Getir");
        QVERIFY(getir > 0);
        QVERIFY(o.hesap->btnOncekiSeneClick());
        QVERIFY(o.onizleme.raporlar.last().rowCount() > 0);
    }
};

// Q_OBJECT is used in this source file, so its moc output is included below, once the class is
// complete.
QTEST_MAIN(TestCariHesap)
#include "tst_carihesap.moc"
