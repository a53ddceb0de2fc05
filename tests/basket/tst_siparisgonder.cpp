// Sending an order and online payment on the embedded database: every
// refusal, the order written once with its totals, the basket emptied of the
// sent lines, all or nothing on a failure, and the payment hand-over.
#include "basket/sanalpos.h"
#include "basket/sepet.h"
#include "basket/siparisgonder.h"
#include "tests/support/sepetortami.h"

#include <QtTest>

using namespace bx::db;
using namespace bx::test;

using namespace bx;
using namespace bx::basket;
using bx::test::SepetOrtami;

namespace {

// Stands in for the shipping dialog. The fields are set before the send and decide what the "user"
// does inside goster(): secim is the row chosen, onay false means cancelled, bakiye is the balance
// option. gosterim counts the showings, so a test can prove that the dialog appeared once or not
// at all.
struct SevkView : ISevkBilgiView {
    int secim = 2;
    bool onay = true;
    int bakiye = 0;
    int gosterim = 0;
    // Optional hook run while the dialog counts as open. siparisYazilir uses it to press send
    // again from inside the first send.
    std::function<void()> icinde;
    bool goster(SevkBilgi &d) override
    {
        // Counted before the cancel check, so a cancelled dialog still counts as shown.
        ++gosterim;
        if (icinde) icinde();
        if (!onay) return false;
        d.setSecili(secim);
        d.bakiyeSecim = bakiye;
        // The answer comes from SevkBilgi's own check and not from a fixed true. With secim 0
        // tamam() refuses and warns, which is how the "sevk ilk satır" case stops.
        return d.tamam();
    }
};

// Records what SanalPos asks of its screen: tab switches, addresses opened in each of the two
// browsers, and whether the second tab is visible. pos has to be set before a tab switch, because
// islemSekmesineGec() calls back through it.
struct PosView : ISanalPosView {
    SanalPos *pos = nullptr;
    int gecis = 0;
    QStringList acilan, acilan2;
    bool ikinciGorunur = false;
    void islemSekmesineGec() override
    {
        // Switching to the tab reports it as shown at once, from inside the hand-over. This
        // re-entrant call is what could record a second payment request, and odemeyeYonlendirme
        // checks that it does not.
        ++gecis;
        pos->islemSekmesiGosterildi(); // the tab is shown
    }
    void tarayicidaAc(const QString &url) override { acilan << url; }
    void tarayici2deAc(const QString &url) override { acilan2 << url; }
    void ikinciSekmeGorunur(bool g) override { ikinciGorunur = g; }
};

// A basket of three lines (two marked, 389,88 in all) ready to be sent.
struct Gonderim {
    // The order of these members matters, since C++ initialises them as declared: the basket and
    // the payment object are built from o and ayar, and gonder from both of them. Tests change
    // ayar and o.user after construction and the changes take effect in the next call.
    SepetOrtami o;
    SepetAyarlari ayar;
    Sepet sepet{*o.c, o.dlg, o.user, ayar, *o.stok};
    SanalPos pos{*o.c, o.dlg, o.user, ayar};
    SiparisGonder gonder{sepet, pos};
    SevkView sevk;
    PosView posView;
    int vadeKontrolleri = 0;

    // Builds a state in which a send succeeds with no question asked; kur() then spoils one thing
    // per case. The views and callbacks registered here point into this object, so a Gonderim must
    // stay where it was built and not be copied.
    Gonderim()
    {
        // This branch has to exist before the shipping places are read below. Its codes, branch 0
        // and depot 5, are the ones later expected in the order header and in the payment request.
        o.calistir("INSERT INTO TB_SUBELER(SUBE_KODU, DEPO_KODU, SUBE_ADI, SIRA) VALUES(0, 5, 'TEST DEPO', 9)");
        o.satir(QStringLiteral("TST-A"), 2);
        o.satir(QStringLiteral("TST-B"), 4, true, 10);
        // The unmarked line. It must stay out of the totals and the order, and be the one left in
        // the basket afterwards.
        o.satir(QStringLiteral("TST-C"), 1, false);
        sepet.setSevkiyatYerleri(bx::signin::sevkiyatYerleriOku(*o.c, true));
        // The place is found by its title, so the set-up does not depend on where the query sorts
        // it among the other branches.
        for (int i = 0; i < sepet.sevkiyatYerleri().size(); ++i)
            if (sepet.sevkiyatYerleri()[i].baslik == QLatin1String("TEST DEPO")) sepet.setSeciliSevkiyatYeri(i);
        posView.pos = &pos;
        pos.setView(&posView);
        gonder.setSevkBilgiView(&sevk);
        // Only counts the calls; siparisYazilir expects a single one for a completed send.
        gonder.setVadeKontrol([this] { ++vadeKontrolleri; });
        // The customer reload of the user record: lock state and shipping limit.
        gonder.setMusteriYukle([this](const QString &kod, int) {
            db::Query q(*o.c, QStringLiteral("select * from VW_CARI where cari_kod=:cari_kod"));
            q.setParam(QStringLiteral("cari_kod"), kod);
            q.open();
            // Status and shipping limit reach o.user through this reload. The lock and shipping
            // cases in kur() change only the table, so they work only if the send reloads the
            // customer before testing the limits and locks.
            o.user.CariKodu = kod;
            o.user.Durumu = q.str(QStringLiteral("cari_durumu"));
            o.user.KargoLimitAktif = q.toBool(QStringLiteral("IS_KARGOLIMIT"));
        });
        sepet.setNotlar(QStringLiteral("Öğleden önce teslim"));
        // Opened last, once the lines, places and notes are in place. From here toplamlar() holds
        // the totals that kur() reads.
        sepet.actSepetOpen();
    }
    int siparisler() { return int(o.sayi("SELECT COUNT(*) FROM tb_siparis WHERE cari_kodu = 'TST001'")); }
    int istekler() { return int(o.sayi("SELECT COUNT(*) FROM TB_ODEMEISTEK WHERE CARI_KOD = 'TST001'")); }
};

} // namespace

class TestSiparisGonder : public QObject {
    Q_OBJECT

    static void kur(Gonderim &g, const QString &durum)
    {
        // Each block below matches the case name, by prefix where several variants share a set-up.
        // A name that matches nothing leaves the basket sendable, so a mistyped name in a refusal
        // row makes that test fail.
        if (durum == QStringLiteral("yetki yok")) g.o.user.SiparisGecebilme = false;
        if (durum.startsWith(QStringLiteral("sipariş limiti"))) {
            g.ayar.SiparisLimitAktif = true;
            // The limit is compared with the grand total of 389.88: 400 refuses the order, while a
            // limit equal to the total lets it through. The lower bound is therefore inclusive.
            g.ayar.SiparisLimitTutar = durum.endsWith(QStringLiteral("eşit")) ? g.sepet.toplamlar().GenelToplam : 400;
            g.ayar.SiparisLimitMesaj = QStringLiteral("Sipariş tutarınız alt limitin altında.");
        }
        if (durum == QStringLiteral("plasiyer limit dışı")) {
            // The limit of 1000 lies far above 389.88, yet the order must pass, because the order
            // limit does not hold back a representative.
            g.o.plasiyer();
            g.ayar.SiparisLimitAktif = true;
            g.ayar.SiparisLimitTutar = 1000;
        }
        if (durum.startsWith(QStringLiteral("kargo"))) {
            // The shipping limit needs both this customer flag and the amount. With 500 against
            // 389.88 the question is asked: "no" stops the send, "yes" saves the order with
            // ISNAKLIYE 1.
            g.o.calistir("UPDATE TB_CARISABIT SET IS_KARGOLIMIT = 1 WHERE CARI_KOD = 'TST001'");
            g.ayar.KargoLimitTutar = 500;
            g.ayar.KargoLimitMesaj = QStringLiteral("Kargo ücreti eklenecektir. Devam edilsin mi?");
        }
        if (durum.startsWith(QStringLiteral("şube"))) {
            g.ayar.IsCokluSube = true;
            // Replaces the TEST DEPO choice made by the constructor. The question is expected to
            // name the place at this index, ANKARA ŞUBE.
            g.sepet.setSeciliSevkiyatYeri(1);
        }
        if (durum == QStringLiteral("fatura kilidi")) {
            // Status B blocks together with FaturaKilit, and status C further down together with
            // TumKilit. The "kapalı" variant keeps status C but turns the setting off, and that
            // order must be saved: the status alone does not block.
            g.o.calistir("UPDATE TB_CARISABIT SET CARI_DURUMU = 'B' WHERE CARI_KOD = 'TST001'");
            g.ayar.FaturaKilit = true;
            g.ayar.FaturaMesaj = QStringLiteral("Fatura işlemleriniz kilitli.");
        }
        if (durum.startsWith(QStringLiteral("tüm kilit"))) {
            g.o.calistir("UPDATE TB_CARISABIT SET CARI_DURUMU = 'C' WHERE CARI_KOD = 'TST001'");
            g.ayar.TumKilit = !durum.endsWith(QStringLiteral("kapalı"));
            g.ayar.TumMesaj = QStringLiteral("Tüm işlemleriniz kilitli.");
        }
        if (durum == QStringLiteral("işaretsiz")) {
            g.sepet.tumunuSecDegisti(false);
        }
        if (durum == QStringLiteral("sevkiyat yeri yok")) g.sepet.setSevkiyatYerleri({});
        if (durum == QStringLiteral("sevk iptal")) g.sevk.onay = false;
        // Row 0 is the "please choose" state and not a real shipping type, so confirming it is
        // refused.
        if (durum == QStringLiteral("sevk ilk satır")) g.sevk.secim = 0;
    }

private slots:
    // cevaplar are the replies given to the questions, uyarilar the warnings expected and sorular
    // the questions expected. A cancelled shipping dialog is the one refusal that stays silent:
    // both lists are empty.
    void retler_data()
    {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QList<bool>>("cevaplar");
        QTest::addColumn<QStringList>("uyarilar");
        QTest::addColumn<QStringList>("sorular");
        QTest::newRow("yetki yok") << "yetki yok" << QList<bool>()
                                   << QStringList{"Terminal Yetkileri Kısıtlanmış Sipariş Gönderme Hakkınız bulunmamaktadır.."} << QStringList();
        QTest::newRow("sipariş limiti") << "sipariş limiti" << QList<bool>()
                                        << QStringList{"Sipariş tutarınız alt limitin altında."} << QStringList();
        QTest::newRow("kargo hayır") << "kargo" << QList<bool>{false} << QStringList()
                                     << QStringList{"Kargo ücreti eklenecektir. Devam edilsin mi?"};
        QTest::newRow("şube hayır") << "şube" << QList<bool>{false} << QStringList()
                                    << QStringList{"Sipariş ANKARA ŞUBE geçilecek eminmisiniz?"};
        QTest::newRow("fatura kilidi") << "fatura kilidi" << QList<bool>() << QStringList{"Fatura işlemleriniz kilitli."} << QStringList();
        QTest::newRow("tüm kilit") << "tüm kilit" << QList<bool>() << QStringList{"Tüm işlemleriniz kilitli."} << QStringList();
        QTest::newRow("işaretsiz") << "işaretsiz" << QList<bool>()
                                   << QStringList{"Sipariş geçmek için en az bir tane stok işaretlemelisiniz..."} << QStringList();
        QTest::newRow("sevkiyat yeri yok") << "sevkiyat yeri yok" << QList<bool>()
                                           << QStringList{"Sevkiyat yeri tanımlı değil. Sipariş gönderilemez."} << QStringList();
        QTest::newRow("sevk iptal") << "sevk iptal" << QList<bool>() << QStringList() << QStringList();
        QTest::newRow("sevk ilk satır") << "sevk ilk satır" << QList<bool>() << QStringList{"Lüften Sevk Şeklini seçiniz..."}
                                        << QStringList();
    }
    void retler()
    {
        // Whatever the reason, a refusal must leave no trace: no order, no payment request, all
        // three lines still in the basket and the notes kept, so the user can correct the cause
        // and press send again.
        QFETCH(QString, durum);
        QFETCH(QList<bool>, cevaplar);
        QFETCH(QStringList, uyarilar);
        QFETCH(QStringList, sorular);
        Gonderim g;
        kur(g, durum);
        // Cleared after kur(), so that only dialogs raised by the send are compared, and before
        // the replies are queued.
        g.o.dlg.clear();
        for (bool c : cevaplar) g.o.dlg.answers << c;
        const auto sonuc = g.gonder.actHemenSiparis();
        QCOMPARE(int(sonuc), int(SiparisGonder::Sonuc::Durdu));
        QCOMPARE(g.o.dlg.texts(), uyarilar);
        // Refusals are shown with code 1, whereas the success message in gecenler carries 0.
        for (const auto &s : g.o.dlg.shown)
            if (s.kind == QLatin1String("uyari")) QCOMPARE(s.code, 1);
        QCOMPARE(g.o.dlg.texts(QStringLiteral("sorgu")), sorular);
        QCOMPARE(g.siparisler(), 0);
        QCOMPARE(g.istekler(), 0);
        QCOMPARE(g.o.sepetAdedi(), 3);
        QCOMPARE(g.sepet.notlar(), QStringLiteral("Öğleden önce teslim"));
    }

    // The counterparts of the refusals: the same set-ups just on the permitted side of the limit,
    // or with the question answered yes. nakliye is the shipping flag expected in the saved
    // header.
    void gecenler_data()
    {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QList<bool>>("cevaplar");
        QTest::addColumn<int>("nakliye");
        QTest::newRow("limite eşit") << "sipariş limiti eşit" << QList<bool>() << 0;
        QTest::newRow("plasiyer limit dışı") << "plasiyer limit dışı" << QList<bool>() << 0;
        QTest::newRow("kargo evet") << "kargo" << QList<bool>{true} << 1;
        QTest::newRow("şube evet") << "şube" << QList<bool>{true} << 0;
        QTest::newRow("tüm kilit kapalı") << "tüm kilit kapalı" << QList<bool>() << 0;
    }
    void gecenler()
    {
        QFETCH(QString, durum);
        QFETCH(QList<bool>, cevaplar);
        QFETCH(int, nakliye);
        Gonderim g;
        kur(g, durum);
        g.o.dlg.clear();
        for (bool c : cevaplar) g.o.dlg.answers << c;
        QCOMPARE(int(g.gonder.actHemenSiparis()), int(SiparisGonder::Sonuc::Kaydedildi));
        QCOMPARE(g.siparisler(), 1);
        QCOMPARE(g.o.sayi("SELECT ISNAKLIYE FROM tb_siparis WHERE cari_kodu = 'TST001'"), double(nakliye));
        QCOMPARE(g.o.dlg.lastUyari(), QStringLiteral("Sipariş Başarıyla Kaydedildi"));
        QCOMPARE(g.o.dlg.lastUyariKind(), 0);
    }

    void siparisYazilir()
    {
        Gonderim g;
        g.ayar.BakiyeTakibi = true;
        g.sevk.bakiye = 1;
        // Starts at -1 so that a hook that never ran cannot be taken for a result.
        int ikinciBasis = -1;
        // A second press while the shipping dialog is open writes nothing.
        g.sevk.icinde = [&] { ikinciBasis = int(g.gonder.actHemenSiparis()); };
        QCOMPARE(int(g.gonder.actHemenSiparis()), int(SiparisGonder::Sonuc::Kaydedildi));
        // The inner press returns Mesgul before it opens a dialog of its own, which is why
        // gosterim stays at 1.
        QCOMPARE(ikinciBasis, int(SiparisGonder::Sonuc::Mesgul));
        QCOMPARE(g.sevk.gosterim, 1);
        QCOMPARE(g.vadeKontrolleri, 1);
        QCOMPARE(g.siparisler(), 1);
        QCOMPARE(g.o.dlg.texts(), QStringList{QStringLiteral("Sipariş Başarıyla Kaydedildi")});
        QCOMPARE(g.sepet.notlar(), QString());
        QCOMPARE(g.o.dlg.maxWaitDepth, 1); // a waiting indicator while the order is written
        // The indicator must be closed again, or the window would stay in its waiting state after
        // the save.
        QCOMPARE(g.o.dlg.waitDepth, 0);

        db::Query h(*g.o.c, QStringLiteral("SELECT * FROM tb_siparis WHERE cari_kodu = 'TST001'"));
        h.open();
        const int no = int(h.toInt(QStringLiteral("siparis_no")));
        // Gross is 2 x 100 + 4 x 50 = 400. Net is 2 x 85.5 + 4 x 38.475 = 324.90, so the discount
        // is 75.10; 20 % VAT on the net is 64.98, which gives 389.88.
        QCOMPARE(h.toFloat(QStringLiteral("brut_toplam")), 400.0);
        QVERIFY(qAbs(h.toFloat(QStringLiteral("iskonto")) - 75.1) < 1e-9);
        QVERIFY(qAbs(h.toFloat(QStringLiteral("kdv")) - 64.98) < 1e-9);
        QVERIFY(qAbs(h.toFloat(QStringLiteral("genel_toplam")) - 389.88) < 1e-9);
        // The general discount is worked out on what the other discounts leave: 2 x 95 + 4 x 42.75
        // = 361, and 10 % of that is 36.10.
        QVERIFY(qAbs(h.toFloat(QStringLiteral("genel_isk1t")) - 36.1) < 1e-9);
        QCOMPARE(h.toFloat(QStringLiteral("genel_isk2t")), 0.0);
        // The header's general rates are its lines' (the first line's), whatever the empty group holds.
        QCOMPARE(h.toFloat(QStringLiteral("genel_isk1o")), 10.0);
        QCOMPARE(h.toFloat(QStringLiteral("genel_isk2o")), 0.0);
        // SEVKTIPI holds the balance option, here BYOK for bakiye 1, while SEVKFIRMA holds the
        // shipping type picked in the dialog. The two are easily confused by their column names.
        QCOMPARE(h.str(QStringLiteral("SEVKTIPI")), QStringLiteral("BYOK"));
        QCOMPARE(h.str(QStringLiteral("SEVKFIRMA")), QStringLiteral("KENDİ ARACIMIZLA"));
        QCOMPARE(h.toInt(QStringLiteral("SUBE_KODU")), 0);
        QCOMPARE(h.toInt(QStringLiteral("DEPO_KODU")), 5);
        QCOMPARE(h.str(QStringLiteral("siparis_not")), QStringLiteral("Öğleden önce teslim"));
        QCOMPARE(h.str(QStringLiteral("GONDERENID")), QStringLiteral("TST001"));
        QCOMPARE(h.str(QStringLiteral("onaylanmis")), QStringLiteral("H"));

        db::Query d(*g.o.c, QStringLiteral("SELECT * FROM tb_siparisdetay WHERE siparis_no = :NO ORDER BY SIRA"));
        d.setParam(QStringLiteral("NO"), no);
        d.open();
        QCOMPARE(d.rowCount(), 2);
        QCOMPARE(d.str(QStringLiteral("stok_kodu")), QStringLiteral("TST-A"));
        QCOMPARE(d.toInt(QStringLiteral("SIRA")), 1);
        QCOMPARE(d.toFloat(QStringLiteral("brutfiyat")), 100.0);
        QCOMPARE(d.toFloat(QStringLiteral("genel_isk1")), 10.0);
        QCOMPARE(d.toFloat(QStringLiteral("isk1")), 5.0);
        QCOMPARE(d.toFloat(QStringLiteral("isk5")), 0.0);
        // Discounts are applied one after the other and not added up: 100 x 0.90 x 0.95 = 85.50,
        // where adding them to 15 % would give 85.
        QVERIFY(qAbs(d.toFloat(QStringLiteral("netfiyat")) - 85.5) < 1e-9);
        QVERIFY(qAbs(d.toFloat(QStringLiteral("nettoplam")) - 171.0) < 1e-9);
        QCOMPARE(d.toFloat(QStringLiteral("kdv_orani")), 20.0);
        d.next();
        QCOMPARE(d.str(QStringLiteral("stok_kodu")), QStringLiteral("TST-B"));
        QCOMPARE(d.toFloat(QStringLiteral("isk5")), 10.0); // the extra discount
        // The extra 10 % is chained as well: 50 x 0.90 x 0.95 x 0.90 = 38.475. The unit price
        // keeps its third decimal and is not rounded to 38.48.
        QVERIFY(qAbs(d.toFloat(QStringLiteral("netfiyat")) - 38.475) < 1e-9);

        // Only the unmarked line stays, and the page shows it.
        QCOMPARE(g.o.sepetAdedi(), 1);
        QCOMPARE(g.o.sayi("SELECT COUNT(*) FROM tb_sepet WHERE stok_kodu = 'TST-C' AND cari_kodu = 'TST001'"), 1.0);
        QCOMPARE(g.sepet.satirSayisi(), 1);
        // The line left over is unmarked, and unmarked lines add nothing to the totals.
        QCOMPARE(g.sepet.toplamlar().GenelToplam, 0.0);
    }

    void hepsiYaDaHicbiri_data()
    {
        QTest::addColumn<QString>("tetik");
        // The trigger spares TST-A and fails on TST-B, so the fault strikes when part of the order
        // may already be written. ABORT undoes only the failing statement; the earlier rows go
        // away only if the whole send is rolled back.
        QTest::newRow("satır yazılırken") << QStringLiteral(
            "CREATE TRIGGER bxt_hata BEFORE INSERT ON tb_siparisdetay WHEN NEW.stok_kodu = 'TST-B' "
            "BEGIN SELECT RAISE(ABORT, 'disk dolu'); END");
        // Here the order rows can be written and the fault comes from emptying the basket. Without
        // one transaction around both, the order would exist while its lines could be sent a
        // second time.
        QTest::newRow("sepetten silinirken") << QStringLiteral(
            "CREATE TRIGGER bxt_hata BEFORE DELETE ON tb_sepet BEGIN SELECT RAISE(ABORT, 'kilitli'); END");
    }
    void hepsiYaDaHicbiri()
    {
        QFETCH(QString, tetik);
        Gonderim g;
        // Counted over the whole table, so that detail rows left behind without a header would
        // show up too.
        const double detaylar = g.o.sayi("SELECT COUNT(*) FROM tb_siparisdetay");
        db::Query(*g.o.c, tetik).exec();
        QCOMPARE(int(g.gonder.actHemenSiparis()), int(SiparisGonder::Sonuc::Kaydedilemedi));
        QCOMPARE(g.o.dlg.lastUyari(), QStringLiteral("Sipariş Kaydedilemedi"));
        QCOMPARE(g.o.dlg.lastUyariKind(), 1);
        QCOMPARE(g.siparisler(), 0);
        QCOMPARE(g.o.sayi("SELECT COUNT(*) FROM tb_siparisdetay"), detaylar);
        QCOMPARE(g.o.sepetAdedi(), 3);
        QCOMPARE(g.sepet.notlar(), QStringLiteral("Öğleden önce teslim"));
        // Once the fault is gone the same basket is sent.
        db::Query(*g.o.c, QStringLiteral("DROP TRIGGER bxt_hata")).exec();
        // Also proves that the failed attempt left neither the busy state nor an open transaction
        // behind, as either would stop this second send.
        QCOMPARE(int(g.gonder.actHemenSiparis()), int(SiparisGonder::Sonuc::Kaydedildi));
        QCOMPARE(g.siparisler(), 1);
    }

    void sevkDiyalogu()
    {
        SepetOrtami o;
        SepetAyarlari ayar;
        {
            // Balance tracking is off in these settings, so the option is hidden and its code is
            // empty even after a valid choice.
            SevkBilgi d(*o.c, o.dlg, o.user, ayar);
            d.ac();
            QVERIFY(!d.serbestMetin());
            QCOMPARE(d.secili(), 0);
            QVERIFY(!d.tamam());
            QCOMPARE(o.dlg.lastUyari(), QStringLiteral("Lüften Sevk Şeklini seçiniz..."));
            d.setSecili(1);
            QCOMPARE(d.aciklama(), QStringLiteral("Ücreti firmamızca ödenir"));
            QVERIFY(d.tamam());
            QCOMPARE(d.sevkTipi(), QStringLiteral("ANLAŞMALI KARGO"));
            QVERIFY(!d.bakiyeTakibiGorunur());
            QCOMPARE(d.bakiyeTakibi(), QString());
            // Representatives also see their own types.
            const int musteriye = d.satirSayisi();
            // Turns the shared user into a representative from here on; the customer's row count
            // had to be taken before this.
            o.plasiyer();
            SevkBilgi p(*o.c, o.dlg, o.user, ayar);
            p.ac();
            QCOMPARE(p.satirSayisi(), musteriye + 1);
        }
        ayar.FCompanyBr = QStringLiteral("wexlor");
        ayar.BakiyeTakibi = true;
        SevkBilgi w(*o.c, o.dlg, o.user, ayar);
        w.ac();
        // With these settings ac() already selects row 1, so tamam() passes without a choice. The
        // untouched balance option yields BVAR, where option 1 gave BYOK in the saved order.
        QCOMPARE(w.secili(), 1);
        QVERIFY(w.tamam());
        QCOMPARE(w.bakiyeTakibi(), QStringLiteral("BVAR"));

        // With no shipping types defined the dialog falls back to free text. Text made only of
        // spaces counts as empty and gets the same warning as an unselected row.
        o.calistir("DELETE FROM TB_SEVKTIPI");
        SevkBilgi b(*o.c, o.dlg, o.user, ayar);
        b.ac();
        QVERIFY(b.serbestMetin());
        o.dlg.clear();
        b.yazilanTip = QStringLiteral("  ");
        QVERIFY(!b.tamam());
        QCOMPARE(o.dlg.texts(), QStringList{QStringLiteral("Lüften Sevk Şeklini seçiniz...")});
        b.yazilanTip = QStringLiteral("YURTİÇİ");
        QVERIFY(b.tamam());
        QCOMPARE(b.sevkTipi(), QStringLiteral("YURTİÇİ"));
    }

    void odemeyeYonlendirme()
    {
        Gonderim g;
        g.ayar.SanalPosUrl = QStringLiteral("https://odeme.example.com/");
        // ONCE_ODEME makes this customer pay first. The send then ends in a payment request in
        // place of an order: no shipping dialog, no order row, and all three lines remain in the
        // basket.
        g.o.calistir("INSERT INTO tb_odemeyonlendirme(CARI_KOD, ONCE_ODEME, NAKLIYE_TUTAR) VALUES('TST001', 1, 0)");
        QCOMPARE(int(g.gonder.actHemenSiparis()), int(SiparisGonder::Sonuc::OdemeyeYonlendirildi));
        // Exactly one request: showing the payment tab during the hand-over records none.
        QCOMPARE(g.istekler(), 1);
        QCOMPARE(g.posView.gecis, 1);
        QVERIFY(!g.pos.islemSekmesiIsaretli());
        db::Query r(*g.o.c, QStringLiteral("SELECT * FROM TB_ODEMEISTEK WHERE CARI_KOD = 'TST001'"));
        r.open();
        const int no = int(r.toInt(QStringLiteral("ODEMENO")));
        // The request carries the basket total and notes with TUMU 1. A direct request, checked
        // further down, has amount 0, TUMU 0 and the fixed note DIREK POS.
        QVERIFY(qAbs(r.toFloat(QStringLiteral("TUTAR")) - 389.88) < 1e-9);
        QCOMPARE(r.str(QStringLiteral("SIPARIS_NOT")), QStringLiteral("Öğleden önce teslim"));
        QCOMPARE(r.toInt(QStringLiteral("TUMU")), 1);
        QCOMPARE(r.str(QStringLiteral("SUBE_KODU")), QStringLiteral("0"));
        QCOMPARE(r.str(QStringLiteral("DEPO_KODU")), QStringLiteral("5"));
        // Empty because the shipping dialog was not shown on this path.
        QCOMPARE(r.str(QStringLiteral("SEVKFIRMA")), QString());
        QCOMPARE(g.posView.acilan,
                 QStringList{QStringLiteral("https://odeme.example.com/Home/IndexNewLite?SiparisOnNo=%1").arg(no)});
        QCOMPARE(g.o.dlg.lastUyari(), QStringLiteral("Ödeme için Sanal pos'a yönlendiriliyorsunuz."));
        QCOMPARE(g.o.dlg.lastUyariKind(), 0);
        QCOMPARE(g.sevk.gosterim, 0);
        QCOMPARE(g.siparisler(), 0);
        QCOMPARE(g.o.sepetAdedi(), 3);

        // Every later showing of the tab records a direct payment request.
        g.pos.islemSekmesiGosterildi();
        g.pos.islemSekmesiGosterildi();
        // One request from the hand-over plus one for each of the two showings. Each also opened
        // its own page, hence three addresses below.
        QCOMPARE(g.istekler(), 3);
        QCOMPARE(g.o.sayi("SELECT COUNT(*) FROM TB_ODEMEISTEK WHERE CARI_KOD = 'TST001' AND SIPARIS_NOT = 'DIREK POS' "
                          "AND TUTAR = 0 AND TUMU = 0 AND PLASIYER_KODU = ''"),
                 2.0);
        QCOMPARE(g.posView.acilan.size(), 3);

        // Outside the program: the default browser, not the embedded one.
        g.ayar.PosExternal = true;
        g.pos.islemSekmesiGosterildi();
        QCOMPARE(g.posView.acilan.size(), 3);
        QCOMPARE(g.o.dlg.openedUrls.size(), 1);
        QVERIFY(g.o.dlg.openedUrls[0].startsWith(QLatin1String("https://odeme.example.com/Home/IndexNewLite?SiparisOnNo=")));
    }

    void ikinciOdemeSistemi()
    {
        Gonderim g;
        // Emptied first, so the missing-system case does not depend on rows the test database may
        // already hold.
        g.o.calistir("DELETE FROM tb_snlps_DigerOdemeSistemleri");
        QVERIFY(!g.pos.ikinciSistemKontrol());
        QVERIFY(!g.posView.ikinciGorunur);
        g.o.calistir("INSERT INTO tb_snlps_DigerOdemeSistemleri(SISTEM_ADI, URL, ISAKTIF) VALUES('LORVANTEX', 'https://pos2.example.com/', 1)");
        QVERIFY(g.pos.ikinciSistemKontrol());
        QVERIFY(g.posView.ikinciGorunur);
        g.o.plasiyer();
        g.pos.ikinciSekmeGosterildi();
        // Opened from the tab there is no order behind the payment, so amount and order number are
        // 0. The address names the representative as user and the selected customer as account.
        QCOMPARE(g.posView.acilan2, QStringList{QStringLiteral(
                                        "https://pos2.example.com/sanalpos3?Tutar=0&SabitTutar=false&KullId=P9&CariKod=TST001&SiparisNo=0")});
    }

    void makbuzVeOdemeIzleme()
    {
        Gonderim g;
        g.ayar.Company = QStringLiteral("BEXORA OTOMOTİV");
        // Marks the payments already present as announced, so that only the two inserted below can
        // raise a message.
        g.o.calistir("UPDATE TB_SANALPOS SET BILDIRILDI = 1");
        g.o.calistir("INSERT INTO TB_SANALPOS(CARI_KOD, ISLEMTARIHI, BANKAADI, TAKSITSAYISI, KARTUZERINDEKIISIM, KARTNO, ONAYKODU, "
                     "IPADRES, TUTAR, KOMISYONLUTUTAR) VALUES('TST001', '2026-12-01 10:15:00', 'Banka A', 1, 'ALİ VURAL', "
                     "'4444********1111', 'P1', '10.0.0.2', 100, 100)");
        g.o.calistir("INSERT INTO TB_SANALPOS(CARI_KOD, ISLEMTARIHI, BANKAADI, TAKSITSAYISI, KARTUZERINDEKIISIM, KARTNO, ONAYKODU, "
                     "IPADRES, TUTAR, KOMISYONLUTUTAR) VALUES('TST001', '2026-12-05 14:30:00', 'Banka B', 3, 'AYŞE YILMAZ', "
                     "'5555********1234', 'P123', '10.0.0.1', 1234.5, 1260)");
        RowSetPtr rows = g.pos.makbuzlar();
        QCOMPARE(rows->rowCount(), 2);
        // The receipt in focus is the later payment, 5 December, which is the second row.
        QCOMPARE(g.pos.makbuzOdak(), 1);
        const MakbuzBilgisi m = g.pos.makbuz(g.pos.makbuzOdak());
        QCOMPARE(m.baslik, QStringLiteral("Kredi Kartı Makbuzu"));
        QCOMPARE(m.alanlar.size(), 8);
        QCOMPARE(m.alanlar[0], qMakePair(QStringLiteral("TARİH:"), QStringLiteral("05.12.2026 14:30")));
        QCOMPARE(m.alanlar[3], qMakePair(QStringLiteral("CARİ ÜNVAN:"), QStringLiteral("TEST OTOMOTİV")));
        // The receipt shows TUTAR, 1234.5, and not the 1260 of KOMISYONLUTUTAR, in Turkish number
        // format.
        QCOMPARE(m.alanlar[6], qMakePair(QStringLiteral("TUTAR :"), QStringLiteral("1.234,50 TL")));
        QCOMPARE(m.cumle, QStringLiteral("Bu işlem ile 1.234,50 TL lik tutar 3 Taksit ile ilgili cari tarafından 10.0.0.1 Ip Adresinden "
                                         "Bağlanılarak ödenmiştir. BEXORA OTOMOTİV'deki hesabına alacak olarak kaydedilmiştir."));

        // Each payment is announced once, with the alert sound.
        QVERIFY(g.pos.posMesajKontrol());
        QVERIFY(g.pos.posMesajKontrol());
        QVERIFY(!g.pos.posMesajKontrol());
        QCOMPARE(g.o.dlg.alerts, 2);
        QCOMPARE(g.o.dlg.texts(QStringLiteral("popup")),
                 (QStringList{QStringLiteral("TST001 TEST OTOMOTİV (100,00 TL Ödeme)"),
                              QStringLiteral("TST001 TEST OTOMOTİV (1.234,50 TL Ödeme)")}));
        // A failing tick is ignored.
        g.o.calistir("DROP TABLE TB_SANALPOS");
        QVERIFY(!g.pos.posMesajKontrol());
    }
};

QTEST_GUILESS_MAIN(TestSiparisGonder)
#include "tst_siparisgonder.moc"
