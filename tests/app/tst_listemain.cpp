// The main window's logic: start-up, company settings, layout by user kind,
// the version check and the closing rules.
#include "signin/guncellemekontrol.h"
#include "app/listemain.h"
#include "db/query.h"
#include "util/textutil.h"
#include "signin/girisekrani.h"
#include "signin/sifredegistir.h"
#include "tests/support/kayitview.h"
#include "tests/support/ortam.h"

#include <QtTest>

using namespace bx::app;
using namespace bx::db;
using namespace bx::errors;
using namespace bx::settings;
using namespace bx::signin;
using namespace bx::test;
using namespace bx::util;

using bx::db::Query;

namespace {
// Replaces the update check with a scripted one. A test sets yeni to choose whether a newer
// version is reported, and sihirbaz counts how often the wizard was started. The wizard's result
// is always false, so each test that reaches it follows the path of a failed update.
struct SayanGuncelleme : GuncellemeKontrol {
    bool yeni = false;
    int sihirbaz = 0;
    bool yeniSurumVar() override { return yeni; }
    bool sihirbaziCalistir() override
    {
        ++sihirbaz;
        return false;
    }
};

// Changes tb_ayarlar through a second connection, as another program would. There is no WHERE, so
// the assignment reaches each row. The assignment text is pasted into the statement, while values
// go in by name: "VERSIYON=:V" takes the map entry "V". Call it before FormShow(), which reads the
// settings.
void ayarYaz(Ortam &o, const QString &atama, const QVariantMap &degerler = {})
{
    auto b = o.bak();
    Query q(*b, QStringLiteral("UPDATE tb_ayarlar SET ") + atama);
    for (auto it = degerler.cbegin(); it != degerler.cend(); ++it) q.setParam(it.key(), it.value());
    q.exec();
}

// A start whose sign-in screen signs in with the given code and password.
struct Baslangic {
    // The order of the members matters. The window is built from the context, the view and the
    // update check, so it must come after them, and it is destroyed before them.
    Ortam o;
    KayitView view;
    SayanGuncelleme guncelleme;
    ListeMain ana;
    Baslangic(int terminal, int tur, const QString &kod, const QString &sifre)
        : o(terminal, tur), ana(o.ctx, view, guncelleme)
    {
        // Stores the running program's own version, so that the start passes the version check. A
        // test about another version overwrites it after construction.
        ayarYaz(o, QStringLiteral("VERSIYON=:V"), {{QStringLiteral("V"), TDataListeModul::programVersiyonu()}});
        // The script runs later, inside FormShow(), when the constructor's arguments are gone, so
        // it keeps its own copies. goster() comes first because it loads the remembered values
        // into the fields and would otherwise replace the code and password set here.
        view.girisSenaryosu = [kod, sifre](GirisEkrani &g) {
            g.goster();
            g.kod = kod;
            g.sifre = sifre;
            g.kabul();
            g.kapanis();
        };
    }
};
} // namespace

// Starts the main window's logic against a fresh embedded database and compares what it did with
// what was recorded. A test usually builds a Baslangic, edits rows through a second connection,
// queues the dialog answers and then calls FormShow(), which runs the scripted sign-in, loads the
// company settings and lays out the window. The results are read from the view, the dialogs, the
// captured errors and the timers. Edits and answers must be in place before the call that uses
// them, because FormShow() and FormCloseQuery() ask and read at once.
class TestListeMain : public QObject {
    Q_OBJECT
private slots:
    // Only a capital "E" switches a setting on. The small letter and NULL both count as off.
    void ayarlar_data()
    {
        QTest::addColumn<QVariant>("deger");
        QTest::addColumn<bool>("acik");
        QTest::newRow("E") << QVariant(QStringLiteral("E")) << true;
        QTest::newRow("e") << QVariant(QStringLiteral("e")) << false;
        QTest::newRow("NULL") << QVariant() << false;
    }
    // One value goes into nine on/off columns at once, so each row checks them all together. The
    // same run also loads awkward values: a zero period, a NULL discount name, an encoded password
    // and a picture that is no picture.
    void ayarlar()
    {
        QFETCH(QVariant, deger);
        QFETCH(bool, acik);
        Baslangic b(1, TDataListeModul::GirisMusteri, QStringLiteral("120.01.0001"), QStringLiteral("1234"));
        // The parameter :D appears nine times but is bound once by name.
        ayarYaz(b.o, QStringLiteral("MUSTERIISIM=:D, YURUYENYAZI=:D, ALTBANNER=:D, FIYATSEKMESI=:D, USTBANNER=:D, SERIOTOGELSIN=:D, "
                                    "MUHASEBEONAY=:D, YASLANDIRMACIKSIN=:D, SIPARIS_UYARISI=:D, BANNER_SURE=0, PRG_BASLIK='Dravik Oto', "
                                    "PRG_BILGI='Destek: 0212', VTSUNUCU_PASSWORD=:P, ISK3NAME=NULL, POS_IMAGE=:IMG"),
                {{QStringLiteral("D"), deger},
                 {QStringLiteral("P"), bx::util::encode6(QStringLiteral("gizliş"))},
                 {QStringLiteral("IMG"), QByteArray("PNG değil")}});
        int banner = 0, footer = 0;
        // The hooks are set before FormShow(), because the banner and the footer are first run
        // during the start.
        b.ana.hooks.banner = [&] { ++banner; };
        b.ana.hooks.footer = [&] { ++footer; };
        QVERIFY(b.ana.FormShow());
        // NULL settings must not raise errors on the way; if one was captured, its text is printed
        // with the failure.
        QVERIFY2(b.o.hatalar.isEmpty(), qPrintable(b.o.hatalar.join(u'|')));
        for (AnaEleman e : {AnaEleman::MusteriIsimCubugu, AnaEleman::YuruyenYazi, AnaEleman::AltBanner, AnaEleman::UrunBilgileri}) {
            // A missing entry would read as false and pass for a hidden element, so the test first
            // makes sure the window set it at all.
            QVERIFY(b.view.gorunurluk.contains(e));
            QCOMPARE(b.view.gorunurluk.value(e), acik);
        }
        QCOMPARE(b.ana.tmrYuruyenYazi.isActive(), acik);
        QCOMPARE(b.ana.tmrYuruyenYazi.interval(), 30000);
        // A zero rotation period runs the banner once and never again.
        QCOMPARE(banner, acik ? 1 : 0);
        QCOMPARE(footer, acik ? 1 : 0);
        QVERIFY(!b.ana.tmrBanner.isActive());
        QCOMPARE(b.o.ayar.SeriOtomatik, acik);
        QCOMPARE(b.o.ayar.MuhasebeOnay, acik);
        QCOMPARE(b.o.ayar.Yaslandirma, acik);
        QCOMPARE(b.o.ayar.SiparisUyarisi, acik);
        QCOMPARE(b.o.ayar.FooterIsActive, acik);
        QCOMPARE(b.o.props->Company, QStringLiteral("Dravik Oto"));
        QCOMPARE(b.view.baslik, QStringLiteral("Dravik Oto"));
        QCOMPARE(b.view.paneller.value(5), QStringLiteral("Destek: 0212"));
        // The password was stored with encode6 and must arrive decoded, including its non-ASCII
        // letter.
        QCOMPARE(b.o.props->vtPassword, QStringLiteral("gizliş"));
        // A NULL name does not shorten the list. ISK3NAME is the third of seven, so index 2 holds
        // an empty text and the later names keep their places.
        QCOMPARE(b.view.iskonto.size(), 7);
        QVERIFY(b.view.iskonto.at(2).isEmpty());
        // A picture that does not decode is shown as none.
        QCOMPARE(b.view.posCagri, 1);
        QVERIFY(b.view.pos.isNull());
    }

    // The period is stored in seconds and the timer runs in milliseconds: 12 becomes 12000. The
    // banner also runs once straight away, which is why the count is already 1 when FormShow()
    // returns.
    void bannerSuresi()
    {
        Baslangic b(1, TDataListeModul::GirisMusteri, QStringLiteral("120.01.0001"), QStringLiteral("1234"));
        ayarYaz(b.o, QStringLiteral("USTBANNER='E', ALTBANNER='E', BANNER_SURE=12"));
        int banner = 0;
        b.ana.hooks.banner = [&] { ++banner; };
        QVERIFY(b.ana.FormShow());
        QCOMPARE(banner, 1);
        QVERIFY(b.ana.tmrBanner.isActive());
        QCOMPARE(b.ana.tmrBanner.interval(), 12000);
        QVERIFY(b.ana.tmrFooter.isActive());
    }

    void ayarSatiriYok()
    {
        Ortam o;
        KayitView view;
        // The sign-in is done while the settings row still exists. The loader is then called
        // directly on the company connection, without the main window.
        QCOMPARE(o.data->KullaniciGirisTest(QStringLiteral("120.01.0001"), QStringLiteral("1234"), 1, false), 0);
        // The temporary connection lives until the end of the statement, which is long enough for
        // exec().
        Query(*o.bak(), QStringLiteral("DELETE FROM tb_ayarlar")).exec();
        // A marker value: if the loader wrote anything without a row, this text would be gone.
        o.props->Company = QStringLiteral("önceki");
        CompanySettingsTarget hedef;
        QVERIFY(!loadCompanySettings(o.data->dbSirket, *o.props, o.ayar, hedef));
        QCOMPARE(o.props->Company, QStringLiteral("önceki"));
        QVERIFY(o.ayar.Versiyon.isEmpty());
        QVERIFY(!o.ayar.SiparisBakiyeGorunsun);
    }

    // A customer: settings, permissions, timers, the invoice-lock message.
    void musteriBaslangici()
    {
        Baslangic b(1, TDataListeModul::GirisMusteri, QStringLiteral("120.01.0001"), QStringLiteral("1234"));
        // The invoice lock and its message are switched on for the company, yet this customer must
        // see no message, because the customer's own state decides as well.
        ayarYaz(b.o, QStringLiteral("EKRAN_KARARTMA=1, FATURA_KILIT=1, FATURA_MESAJ='Fatura kilidi'"));
        // The three permissions do not all point the same way: 0 hides the account movements and
        // the equivalents menu, while 1 in MIKTAR_GOSTERME hides the quantity column.
        Query(*b.o.bak(), QStringLiteral("INSERT OR REPLACE INTO TB_CARIYETKI(CARI_KOD,TERMINAL_NO,HAREKET_GORME,MIKTAR_GOSTERME,MUADIL_GOSTER) "
                                         "VALUES('120.01.0001',1,0,1,0)"))
            .exec();
        int mesajlar = 0;
        b.ana.hooks.sunucuMesajlari = [&] { ++mesajlar; };
        QVERIFY(b.ana.FormShow());
        QVERIFY(b.ana.girisYapildi());
        QCOMPARE(mesajlar, 1);
        QCOMPARE(b.o.user.CariKodu, QStringLiteral("120.01.0001"));
        QCOMPARE(b.view.paneller.value(0), QStringLiteral("Cari Kodu : 120.01.0001"));
        QCOMPARE(b.view.gorunurluk.value(AnaEleman::TabCariHareket), false);
        QCOMPARE(b.view.gorunurluk.value(AnaEleman::ColMiktar), false);
        QCOMPARE(b.view.gorunurluk.value(AnaEleman::MnuMuadil), false);
        QCOMPARE(b.view.etkinlik.value(AnaEleman::MnuMuadil), false);
        QCOMPARE(b.view.gorunurluk.value(AnaEleman::TabEnCokSatan), true);
        QCOMPARE(b.view.gorunurluk.value(AnaEleman::BtnPlasiyer), false);
        QCOMPARE(b.view.gorunurluk.value(AnaEleman::ColCepIsk), false);
        QCOMPARE(b.view.gorunurluk.value(AnaEleman::BtnSatisDestek), false);
        QVERIFY(b.view.karartma);
        QVERIFY(b.ana.tmrTakipListesi.isActive());
        QVERIFY(b.ana.tmrReklam.isActive());
        QVERIFY(b.ana.tmrReklam2.isActive());
        // These two timers must stay off for a customer, although the other ones have been started
        // by the same FormShow().
        QVERIFY(!b.ana.tmrSiparisOnay.isActive());
        QVERIFY(!b.o.data->tmrKontrol.isActive());
        QVERIFY(b.o.dialogs.texts().isEmpty()); // unlocked customer
        // In readable units: one hour, then 6 minutes 45 seconds, then 6 minutes.
        QCOMPARE(b.ana.tmrTakipListesi.interval(), 3600000);
        QCOMPARE(b.ana.tmrReklam.interval(), 405000);
        QCOMPARE(b.ana.tmrReklam2.interval(), 360000);

        // The same company with a customer in state "B".
        Baslangic c(1, TDataListeModul::GirisMusteri, QStringLiteral("120.01.0003"), QStringLiteral("1234"));
        ayarYaz(c.o, QStringLiteral("FATURA_KILIT=1, FATURA_MESAJ='Fatura kilidi'"));
        QVERIFY(c.ana.FormShow());
        QCOMPARE(c.o.dialogs.texts(), QStringList{QStringLiteral("Fatura kilidi")});
    }

    // The empty choice stands for closing the customer list without picking anyone, which must end
    // the start.
    void plasiyerBaslangici_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("secilen");
        QTest::addColumn<bool>("devam");
        // clang-format off
        QTest::newRow("temsilci müşteri seçer") << "P01" << "120.01.0003" << true;
        QTest::newRow("temsilci seçmez") << "P01" << "" << false;
        QTest::newRow("satış destek") << "D01" << "120.01.0001" << true;
        // clang-format on
    }
    void plasiyerBaslangici()
    {
        QFETCH(QString, kod);
        QFETCH(QString, secilen);
        QFETCH(bool, devam);
        Baslangic b(6, TDataListeModul::GirisPlasiyer, kod, QStringLiteral("1234"));
        // The choice is queued first, because the customer list is opened inside FormShow().
        b.o.dialogs.lookups.enqueue(secilen);
        QCOMPARE(b.ana.FormShow(), devam);
        QCOMPARE(b.ana.girisYapildi(), devam);
        QCOMPARE(b.view.kapatma, devam ? 0 : 1);
        QCOMPARE(b.o.dialogs.lookupRequests.size(), 1);
        QVERIFY2(b.o.hatalar.isEmpty(), qPrintable(b.o.hatalar.join(u'|')));
        // Without a customer the start is abandoned: no timers run, the view is told to close
        // once, and the closing check agrees without asking anything.
        if (!devam) {
            QVERIFY(!b.ana.tmrTakipListesi.isActive());
            QVERIFY(b.ana.FormCloseQuery());
            QVERIFY(b.o.dialogs.texts(QStringLiteral("sorgu")).isEmpty());
            return;
        }
        QCOMPARE(b.o.user.CariKodu, secilen);
        // The run began on terminal 6, but once a customer is chosen the user record and the
        // status panel both show terminal 1.
        QCOMPARE(b.o.user.TerninalNo, 1);
        QCOMPARE(b.view.paneller.value(2), QStringLiteral("Terminal No: 1"));
        QCOMPARE(b.view.gorunurluk.value(AnaEleman::BtnPlasiyer), true);
        QCOMPARE(b.view.gorunurluk.value(AnaEleman::ColCepIsk), true);
        // Only the support user gets the support button, the Excel search menu and the sound. The
        // representative's button and column above appear for both kinds.
        const bool destek = kod == QLatin1String("D01");
        QCOMPARE(b.view.gorunurluk.value(AnaEleman::BtnSatisDestek), destek);
        QCOMPARE(b.view.gorunurluk.value(AnaEleman::MnuExcelArama), destek);
        QCOMPARE(b.view.ses, destek ? 1 : 0);
        // Customer 120.01.0003 is locked for invoices, so whoever picks it is told so. The wording
        // differs from the company's own message that the customer sees in musteriBaslangici().
        QCOMPARE(b.o.dialogs.texts(), secilen == QLatin1String("120.01.0003")
                                          ? QStringList{QStringLiteral("Müşteri Fatura işlemlerine kilitli")}
                                          : QStringList());
    }

    // The initial password forces a change before anything else.
    void zorunluSifre()
    {
        // The empty password is never used, because the sign-in script is replaced below before
        // FormShow() runs.
        Baslangic b(1, TDataListeModul::GirisMusteri, QStringLiteral("120.01.0002"), QString());
        const QString ilk = b.o.props->initialPassword();
        // An empty initial password would make the sign-in below prove nothing.
        QVERIFY(!ilk.isEmpty());
        b.view.girisSenaryosu = [ilk](GirisEkrani &g) {
            g.kod = QStringLiteral("120.01.0002");
            g.sifre = ilk;
            g.kabul();
        };
        int acilis = 0;
        // Runs inside FormShow(), so capturing by reference is fine here. The dialog must refuse
        // to close until tamam() has accepted the old password and the new one typed twice.
        b.view.sifreSenaryosu = [&](SifreDegistir &s) {
            ++acilis;
            QVERIFY(s.Zorunlu);
            QVERIFY(!s.kapatilabilir());
            QVERIFY(s.tamam(ilk, QStringLiteral("Yeni.123"), QStringLiteral("Yeni.123")).degisti);
            QVERIFY(s.kapatilabilir());
        };
        QVERIFY(b.ana.FormShow());
        QCOMPARE(acilis, 1);
        QVERIFY(!b.ana.sifreDegismeli());
        // The order counts too: first the demand to change the password, then the confirmation.
        QCOMPARE(b.o.dialogs.texts(), (QStringList{QStringLiteral("İlk şifreyi kesinlikle değiştirmeniz gerekiyor..."),
                                                   QStringLiteral("Şifreniz başarıyla değiştirildi....")}));
    }

    // A NULL version is treated like a different one, so a company row without a version also
    // leads to the update.
    void surumFarki_data()
    {
        QTest::addColumn<QVariant>("versiyon");
        QTest::newRow("başka") << QVariant(QStringLiteral("0.9.0.0"));
        QTest::newRow("NULL") << QVariant();
    }
    void surumFarki()
    {
        QFETCH(QVariant, versiyon);
        Baslangic b(1, TDataListeModul::GirisMusteri, QStringLiteral("120.01.0001"), QStringLiteral("1234"));
        // Runs after the constructor stored the matching version and so replaces it.
        ayarYaz(b.o, QStringLiteral("VERSIYON=:V"), {{QStringLiteral("V"), versiyon}});
        int bakiyeler = 0;
        // Counts the order balance step, which must stay at 0: the version check comes before it
        // and stops the start.
        b.ana.hooks.siparisBakiyeleri = [&] { ++bakiyeler; return true; };
        QVERIFY(!b.ana.FormShow());
        QCOMPARE(b.guncelleme.sihirbaz, 1);
        QCOMPARE(b.o.dialogs.lastUyari(), QStringLiteral("Güncelleme başarısız.."));
        QCOMPARE(b.o.dialogs.lastUyariKind(), 1);
        QVERIFY(!b.ana.girisYapildi());
        QCOMPARE(b.view.kapatma, 1);
        QCOMPARE(bakiyeler, 0);
        // Nobody is signed in, so closing needs no question, even though the sign-in screen had
        // been completed.
        QVERIFY(b.ana.FormCloseQuery());
        QVERIFY(b.o.dialogs.texts(QStringLiteral("sorgu")).isEmpty());
    }

    // "Vazgeç", and a newer version found at sign-in: the program ends without a check.
    void girisYok()
    {
        Baslangic b(1, TDataListeModul::GirisMusteri, QStringLiteral("120.01.0001"), QStringLiteral("1234"));
        // The script returns without calling kabul(), which is what leaving the sign-in screen
        // looks like to the program. Nothing may be shown to the user.
        b.view.girisSenaryosu = [](GirisEkrani &) {};
        QVERIFY(!b.ana.FormShow());
        QCOMPARE(b.view.kapatma, 1);
        QVERIFY(b.o.dialogs.shown.isEmpty());

        Baslangic c(1, TDataListeModul::GirisMusteri, QStringLiteral("120.01.0001"), QStringLiteral("1234"));
        // The sign-in script still supplies a valid code and password, but the newer version wins:
        // the wizard runs once and the company connection is not open afterwards.
        c.guncelleme.yeni = true;
        QVERIFY(!c.ana.FormShow());
        QCOMPARE(c.guncelleme.sihirbaz, 1);
        QVERIFY(!c.o.data->dbSirket.isOpen());
    }

    // The remembered password is written on close, enciphered, and read back.
    void hatirlananSifre()
    {
        Baslangic b(1, TDataListeModul::GirisMusteri, QStringLiteral("120.01.0001"), QStringLiteral("1234"));
        // kapanis() is what stores the remembered values, so the script must call it after kabul()
        // with the box ticked.
        b.view.girisSenaryosu = [](GirisEkrani &g) {
            g.kod = QStringLiteral("120.01.0001");
            g.sifre = QStringLiteral("1234");
            g.sifremiHatirla = true;
            g.kabul();
            g.kapanis();
        };
        QVERIFY(b.ana.FormShow());
        QVERIFY(b.o.props->rememberPassword());
        // Kept enciphered under this user's key; neither in plain nor in a reversible encoding.
        const QString saklanan = b.o.props->rememberedPasswordText();
        QVERIFY(!saklanan.isEmpty());
        QVERIFY(!saklanan.contains(QStringLiteral("1234")));
        // Even the text that encode6 would give is refused, because anyone with the same function
        // could turn it back.
        QVERIFY(saklanan != bx::util::encode6(QStringLiteral("1234")));
        // A second sign-in screen on the same context plays the next program start: goster() must
        // fill in the code, the tick and the deciphered password.
        GirisEkrani g(b.o.ctx, b.ana.cari(), b.guncelleme);
        g.goster();
        QCOMPARE(g.kod, QStringLiteral("120.01.0001"));
        QVERIFY(g.sifremiHatirla);
        QCOMPARE(g.sifre, QStringLiteral("1234"));
        // Closing with the box cleared must remove both the flag and the stored text, so no old
        // password is left in the settings.
        g.sifremiHatirla = false;
        g.kapanis();
        QVERIFY(!b.o.props->rememberPassword());
        QVERIFY(b.o.props->rememberedPasswordText().isEmpty());
    }

    // Each row gives the company's basket setting, the basket's content and the user's answer,
    // then the question expected, whether the window closes and how often the basket page is
    // opened. The basket question replaces the general one only if the setting is on and the
    // basket holds something, so the last row asks the general question despite a full basket.
    void kapanis_data()
    {
        QTest::addColumn<bool>("sepetSorgu");
        QTest::addColumn<bool>("sepetDolu");
        QTest::addColumn<bool>("cevap");
        QTest::addColumn<QString>("soru");
        QTest::addColumn<bool>("kapanir");
        QTest::addColumn<int>("sepetSayfasi");
        const QString sepet = QStringLiteral("Sepetinizde ürün bulunmaktadır. Göndermeden çıkmak istiyormusunuz.");
        const QString cikis = QStringLiteral("Programdan çıkılacak eminmisiniz?.");
        QTest::newRow("boş sepet evet") << true << false << true << cikis << true << 0;
        QTest::newRow("boş sepet hayır") << true << false << false << cikis << false << 0;
        QTest::newRow("dolu sepet evet") << true << true << true << sepet << true << 0;
        QTest::newRow("dolu sepet hayır") << true << true << false << sepet << false << 1;
        QTest::newRow("sorgu kapalı dolu sepet") << false << true << true << cikis << true << 0;
    }
    void kapanis()
    {
        QFETCH(bool, sepetSorgu);
        QFETCH(bool, sepetDolu);
        QFETCH(bool, cevap);
        QFETCH(QString, soru);
        QFETCH(bool, kapanir);
        QFETCH(int, sepetSayfasi);
        Baslangic b(1, TDataListeModul::GirisMusteri, QStringLiteral("120.01.0001"), QStringLiteral("1234"));
        ayarYaz(b.o, QStringLiteral("ISSEPETSORGU=:S"), {{QStringLiteral("S"), sepetSorgu}});
        {
            // The block lets the second connection go before FormShow() works on the same file.
            auto c = b.o.bak();
            // The customer's basket is emptied first, so that both the empty and the full rows
            // start from the same state.
            Query(*c, QStringLiteral("DELETE FROM tb_sepet WHERE cari_kodu='120.01.0001'")).exec();
            if (sepetDolu)
                Query(*c, QStringLiteral("INSERT INTO tb_sepet(cari_kodu, stok_kodu, miktar, kayit_id, terminal_no) "
                                         "SELECT '120.01.0001', stok_kodu, 1, '120.01.0001', 1 FROM TB_STOKSABIT LIMIT 1"))
                    .exec();
        }
        QVERIFY(b.ana.FormShow());
        // Forgets what was shown during the start, so the question compared below can only come
        // from FormCloseQuery().
        b.o.dialogs.clear();
        b.o.dialogs.answers.enqueue(cevap);
        QCOMPARE(b.ana.FormCloseQuery(), kapanir);
        QCOMPARE(b.o.dialogs.texts(QStringLiteral("sorgu")), QStringList{soru});
        // Staying because of a full basket takes the user to the basket page. Staying after the
        // general question does not.
        QCOMPARE(b.view.sepetSayfasi, sepetSayfasi);
        // FormClose() follows only an agreed close. It must stop the timers, close the company
        // connection and save the layout once.
        if (kapanir) {
            b.ana.FormClose();
            QVERIFY(!b.ana.tmrTakipListesi.isActive());
            QVERIFY(!b.ana.tmrReklam.isActive());
            QVERIFY(!b.o.data->dbSirket.isOpen());
            QCOMPARE(b.view.yerlesim, 1);
        }
    }

    // A lost connection reaches the connection check and nothing else; a check
    // that fails ends the program without the closing question.
    void hataYakalama()
    {
        // Counts how often the general error dialog would open. A lost connection must never get
        // that far.
        struct DialogSayaci : bx::errors::IHataDialogView {
            int acilis = 0;
            bx::errors::HataSonuc exec(bx::errors::HataDialog &) override
            {
                ++acilis;
                return bx::errors::HataSonuc::Devam;
            }
        } hataView;
        Baslangic b(1, TDataListeModul::GirisMusteri, QStringLiteral("120.01.0001"), QStringLiteral("1234"));
        QVERIFY(b.ana.FormShow());
        const QString log = b.o.tdb.dir() + QStringLiteral("/bexora.log");
        bx::errors::ErrorCapture yakala(b.o.dialogs, hataView, bx::errors::MailSettings{}, b.ana.hataKancalari(), log, TDataListeModul::programVersiyonu());
        b.o.dialogs.clear();
        // The text reports a network error, but the database can still be reached. The check
        // therefore succeeds silently and the user stays signed in.
        yakala.handle(QStringLiteral("EOleException"), QStringLiteral("[DBNETLIB][ConnectionWrite (send()).]General network error"));
        QVERIFY(b.o.dialogs.texts().isEmpty());
        QVERIFY(b.ana.girisYapildi());
        // The settings now point into a folder that does not exist, so the next connection check
        // must fail.
        b.o.props->writeEmbeddedPath(b.o.tdb.dir() + QStringLiteral("/gitti/siparis.db"));
        // The Turkish wording has to be recognised as a lost connection as well. This time one
        // message is shown, the sign-in is dropped and the view is told to close.
        yakala.handle(QStringLiteral("EOleException"), QStringLiteral("Bağlantı başarısız oldu"));
        QCOMPARE(b.o.dialogs.texts(), QStringList{QStringLiteral("Ana Makina ile bağlantı koptu. Daha sonra tekrar deneyiniz")});
        QVERIFY(!b.ana.girisYapildi());
        QCOMPARE(b.view.kapatma, 1);
        // Neither the error dialog nor the log file may be used, so the connection check took both
        // errors over completely.
        QCOMPARE(hataView.acilis, 0);
        QVERIFY(!QFile::exists(log));
        QVERIFY(b.ana.FormCloseQuery());
        QVERIFY(b.o.dialogs.texts(QStringLiteral("sorgu")).isEmpty());
    }

    // A basket that cannot be read counts as empty.
    void sepetOkunamaz()
    {
        Baslangic b(1, TDataListeModul::GirisMusteri, QStringLiteral("120.01.0001"), QStringLiteral("1234"));
        // Without this setting the basket would not be looked at and the hook below would not
        // matter.
        ayarYaz(b.o, QStringLiteral("ISSEPETSORGU=1"));
        QVERIFY(b.ana.FormShow());
        // Replaced after the start, so only the closing check meets the error. The return type has
        // to be written out, because a lambda that only throws would be deduced as void.
        b.ana.hooks.sepetDolu = []() -> bool { throw bx::db::DbError(QStringLiteral("okunamadı")); };
        b.o.dialogs.clear();
        b.o.dialogs.answers.enqueue(true);
        // The read error must neither escape nor block the exit: the general question is asked and
        // the queued yes closes the window.
        QVERIFY(b.ana.FormCloseQuery());
        QCOMPARE(b.o.dialogs.texts(QStringLiteral("sorgu")), QStringList{QStringLiteral("Programdan çıkılacak eminmisiniz?.")});
    }
};

// Needs no display, because the windows and dialogs are replaced by recording classes. The slots
// run one after the other, each with the data rows of its own _data function.
QTEST_GUILESS_MAIN(TestListeMain)
#include "tst_listemain.moc"
