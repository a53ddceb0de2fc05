// Sign-in check, permissions, the working customer and the service channel.
#include "db/query.h"
#include "signin/calisancari.h"
#include "signin/girisekrani.h"
#include "util/inifile.h"
#include "util/netcheck.h"
#include "util/textutil.h"
#include "tests/support/kayitview.h"
#include "tests/support/ortam.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

using namespace bx::db;
using namespace bx::signin;
using namespace bx::test;
using namespace bx::util;

using bx::db::Query;

namespace {
// Expected tags and labels are built from the program's own version, so a new version number needs
// no change in the tests.
const QString kSurum = TDataListeModul::programVersiyonu();

// Reads lines from the first client of a loopback server.
struct ServisSunucusu {
    QTcpServer server;
    // Owned by the server as its Qt child once accepted. A test that deletes it earlier must also
    // set it to nullptr, because satirBekle accepts a new client while this is null.
    QTcpSocket *istemci = nullptr;
    // Collects across calls to satirBekle and is not emptied there, so line counts run from the
    // start of the test or from the last clear().
    QByteArray gelen;
    // No port is given, so the system picks a free one and port() reports it. Parallel test runs
    // therefore do not collide on a fixed number.
    ServisSunucusu() { server.listen(QHostAddress::LocalHost); }
    int port() const { return server.serverPort(); }
    // Waits until gelen holds at least adet line ends in total, or returns false after ms
    // milliseconds. The count includes earlier lines: with the announcement already read,
    // satirBekle(3) waits for two more.
    bool satirBekle(int adet, int ms = 5000)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            // One client is accepted at a time. Further connections stay pending until istemci is
            // null again.
            if (!istemci && server.hasPendingConnections())
                istemci = server.nextPendingConnection();
            if (istemci)
                gelen += istemci->readAll();
            if (gelen.count('\n') >= adet)
                return true;
            // The program under test lives in the same thread, so its timer and sockets make
            // progress when events are processed here.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            // The short waits keep the loop from spinning at full speed while nothing arrives, yet
            // return often enough for the event processing above.
            if (istemci) istemci->waitForReadyRead(20);
            else server.waitForNewConnection(20);
        }
        return false;
    }
};
// Terminal n of 120.01.0001 set up, active, with password "1234".
void terminalHazirla(Ortam &o, int n)
{
    auto b = o.bak();
    // INSERT OR REPLACE makes the call work whether or not the fixture already has this terminal.
    Query(*b, QStringLiteral("INSERT OR REPLACE INTO TB_TERMINAL(CARI_KOD,TERMINAL_NO,AKTIF) VALUES('120.01.0001',:N,'E')"))
        .setParam(QStringLiteral("N"), n)
        .exec();
    // A column name cannot be a bound parameter, so n is put into the text: 4 gives sifre4. The
    // digest itself is bound.
    Query(*b, QStringLiteral("UPDATE TB_CARISABIT SET sifre%1=:S WHERE CARI_KOD='120.01.0001'").arg(n))
        .setParam(QStringLiteral("S"), TDataListeModul::sifreOzeti(QStringLiteral("1234")))
        .exec();
}
} // namespace

// The tests follow a sign-in from the screen to its effects. KullaniciGirisTest fills o.user,
// CalisanCari loads the working customer from there and passes it to the view and the pages, and
// the service channel announces the signed-in user. Each test starts from a fresh Ortam, whose
// recorder stands in for the dialogs, so results are checked through codes, recorded messages and
// captured errors. Settings such as addresses, ports and ZelmarHost have to be in place before the
// call that uses them.
class TestSignin : public QObject {
    Q_OBJECT
private slots:
    // One row per outcome of the sign-in screen. The column kapanir tells whether the window
    // closes: it stays open for a wrong password and for a database that does not open, where
    // another try makes sense, and closes for the other outcomes.
    void giris_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("sifre");
        QTest::addColumn<int>("tur");
        QTest::addColumn<int>("terminal");
        QTest::addColumn<QString>("durum"); // "", "veritabaniyok", "sunucuyok"
        QTest::addColumn<int>("sonuc");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<bool>("kapanir");
        const int M = TDataListeModul::GirisMusteri, P = TDataListeModul::GirisPlasiyer;
        // clang-format off
        QTest::newRow("müşteri geçerli") << "120.01.0001" << "1234" << M << 1 << "" << 0 << "" << true;
        // Terminal 4 is not prepared for anyone here, and the sign-in still succeeds, because a
        // representative does not depend on the terminal set-up of a customer.
        QTest::newRow("plasiyer geçerli") << "P01" << "1234" << P << 4 << "" << 0 << "" << true;
        QTest::newRow("şifre yanlış") << "120.01.0001" << "12345" << M << 1 << "" << 7
                                      << "Şifreniz yanlış tekrar deneyiniz..." << false;
        QTest::newRow("plasiyer şifre yanlış") << "P01" << "4321" << P << 1 << "" << 7 << "Şifreniz yanlış tekrar deneyiniz..." << false;
        // Terminal 11 has no set-up in this test, so the right password still ends in code 8.
        QTest::newRow("terminal yok") << "120.01.0001" << "1234" << M << 11 << "" << 8 << "Terminal Ayarları bulunamadı..." << true;
        QTest::newRow("tanım hatası") << "120.01.0001" << "1234" << M << 1 << "tanim" << 2
                                      << "Tanımlamalarınızla ilgili bir problem var. Satıcınızı arayın" << true;
        // The value -1 is not a real result. It stands for a nonzero code that has no message
        // text, so the window closes silently.
        QTest::newRow("başka sonuç") << "120.01.0001" << "1234" << M << 1 << "baska" << -1 << "" << true;
        // The path lies in a temporary directory known at run time, so <yol> is a placeholder that
        // giris() replaces before comparing.
        QTest::newRow("veritabanı açılmıyor") << "120.01.0001" << "1234" << M << 1 << "veritabaniyok" << 1
                                              << "Veritabanına bağlanılamadı,Daha sonra tekrar deneyiniz...\nVeritabanı dosyası bulunamadı: <yol>" << false;
        QTest::newRow("sunucuya ulaşılamıyor") << "120.01.0001" << "1234" << M << 1 << "sunucuyok" << 3
                                               << "Ana makinaya ulaşılamadı... Internet bağlantınızı kontrol edin,yada Satıcı firma ile görüşünüz.."
                                               << true;
        // clang-format on
    }
    void giris()
    {
        QFETCH(QString, kod);
        QFETCH(QString, sifre);
        QFETCH(int, tur);
        QFETCH(int, terminal);
        QFETCH(QString, durum);
        QFETCH(int, sonuc);
        QFETCH(QString, mesaj);
        QFETCH(bool, kapanir);

        Ortam o(terminal, tur);
        KayitView view;
        CalisanCari cari(o.ctx, view);
        // The program's own update check: no update server is set up here.
        bx::signin::GuncellemeKontrol &guncelleme = o.program.guncelleme();
        // The directory "yok" does not exist, so the database file can neither be found nor be
        // created at this path.
        if (durum == QLatin1String("veritabaniyok"))
            o.props->writeEmbeddedPath(o.tdb.dir() + QStringLiteral("/yok/siparis.db"));
        QTcpServer kapali;
        if (durum == QLatin1String("sunucuyok")) {
            // A port that was listening and is no more: nothing answers there.
            kapali.listen(QHostAddress::LocalHost);
            // The number must be read before close(), because a closed QTcpServer reports port 0.
            const int port = kapali.serverPort();
            kapali.close();
            // With ZelmarHost true, as the fixture leaves it, the service server is not contacted,
            // and the closed port would go unnoticed.
            o.props->ZelmarHost = false;
            o.data->setServisAdresi(QStringLiteral("127.0.0.1"), port);
            o.data->setErisimPort(port);
        }
        // Both faults are made in the data. "tanim" empties the digest of terminal 1, which gives
        // code 2; "baska" sets the customer's terminals to AKTIF='H', which gives a code without
        // text.
        if (durum == QLatin1String("tanim") || durum == QLatin1String("baska")) {
            auto b = o.bak();
            Query(*b, durum == QLatin1String("tanim") ? QStringLiteral("UPDATE TB_CARISABIT SET sifre1=NULL WHERE CARI_KOD='120.01.0001'")
                                                      : QStringLiteral("UPDATE TB_TERMINAL SET AKTIF='H' WHERE CARI_KOD='120.01.0001'"))
                .exec();
        }

        GirisEkrani giris(o.ctx, cari, guncelleme);
        giris.kod = kod;
        giris.sifre = sifre;
        const bool kapandi = giris.kabul();
        // All outcomes of this table are ordinary results, so none may show up in the error
        // capture. The captured text is printed if one does.
        QVERIFY2(o.hatalar.isEmpty(), qPrintable(o.hatalar.join(u'|')));
        if (sonuc >= 0) QCOMPARE(giris.sonSonuc, sonuc);
        else QVERIFY(giris.sonSonuc != 0 && TDataListeModul::girisMesaji(giris.sonSonuc).isEmpty());
        mesaj.replace(QStringLiteral("<yol>"), o.tdb.dir() + QStringLiteral("/yok/siparis.db"));
        QCOMPARE(o.dialogs.texts(), mesaj.isEmpty() ? QStringList() : QStringList{mesaj});
        if (!mesaj.isEmpty()) QCOMPARE(o.dialogs.lastUyariKind(), 1);
        QCOMPARE(kapandi, kapanir);
        QCOMPARE(giris.girisYapildi, sonuc == 0);
        // The wait indicator goes up once, without nesting, and is down again at the end, whether
        // the sign-in succeeded or failed.
        QCOMPARE(o.dialogs.maxWaitDepth, 1);
        QCOMPARE(o.dialogs.waitDepth, 0);
        // After success the code is kept in two places: in the user record and as the last sign-in
        // code.
        if (sonuc == 0) {
            QCOMPARE(o.user.KullaniciKodu, kod);
            QCOMPARE(o.props->lastSignInCode(), kod);
        }
    }

    // A setting that cannot be read stops the sign-in as what it is: a damaged
    // value is named (nothing is opened), a port that is not a number reaches
    // the error capture. Neither is "cannot connect" (code 1).
    void okunamayanAyar_data()
    {
        // A row fills either uyari or hata, never both, since a bad setting is reported as a
        // warning or as an error, not twice.
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("uyari");
        QTest::addColumn<QString>("hata");
        QTest::newRow("bozuk Host") << "bozuk!" << "1433" << "[Connect] Host" << "";
        // This port is enciphered correctly and can be read back, so the failure comes from
        // turning "12a" into a number.
        QTest::newRow("sayı olmayan Port") << "127.0.0.1" << "12a" << "" << "is not a valid integer value";
    }
    void okunamayanAyar()
    {
        QFETCH(QString, host);
        QFETCH(QString, port);
        QFETCH(QString, uyari);
        QFETCH(QString, hata);
        Ortam o;
        KayitView view;
        CalisanCari cari(o.ctx, view);
        bx::signin::GuncellemeKontrol &guncelleme = o.program.guncelleme();
        const QString dosya = o.props->settingsFile();
        // "bozuk!" is written without enciphering, which is what damages it. The other host goes
        // through encipher() like a proper setting. Both writes come after Ortam is set up and
        // before kabul() reads the file.
        bx::util::iniWrite(dosya, QStringLiteral("Connect"), QStringLiteral("Host"), host == QLatin1String("bozuk!") ? host : o.props->encipher(host));
        bx::util::iniWrite(dosya, QStringLiteral("Connect"), QStringLiteral("Port"), o.props->encipher(port));
        GirisEkrani giris(o.ctx, cari, guncelleme);
        giris.kod = QStringLiteral("120.01.0001");
        giris.sifre = QStringLiteral("1234");
        QVERIFY(!giris.kabul());
        QVERIFY(!giris.girisYapildi);
        // Code 1 would tell the user that the database cannot be reached and hide that a setting
        // is at fault.
        QVERIFY(giris.sonSonuc != TDataListeModul::GirisVeritabaniYok);
        QVERIFY(!o.data->dbSirket.isOpen());
        if (uyari.isEmpty()) {
            QVERIFY(o.dialogs.texts().isEmpty());
        } else {
            // The single warning must name the setting and the file it stands in, so that the user
            // can find what to repair.
            QCOMPARE(o.dialogs.texts().size(), 1);
            QVERIFY(o.dialogs.lastUyari().contains(uyari));
            QVERIFY(o.dialogs.lastUyari().contains(dosya));
        }
        QCOMPARE(o.hatalar.size(), hata.isEmpty() ? 0 : 1);
        if (!hata.isEmpty()) QVERIFY2(o.hatalar.first().contains(hata), qPrintable(o.hatalar.first()));
        // The wait indicator must come down even when reading a setting fails in the middle of
        // kabul().
        QCOMPARE(o.dialogs.waitDepth, 0);
    }

    // The user record after a valid sign-in, for both kinds.
    void kullaniciKaydi()
    {
        {
            Ortam o(2, TDataListeModul::GirisMusteri);
            terminalHazirla(o, 2);
            // A leftover value is planted on purpose: a customer sign-in has to clear the
            // representative code, not just leave it alone.
            o.user.PlasiyerKodu = QStringLiteral("eski");
            QCOMPARE(o.data->KullaniciGirisTest(QStringLiteral("120.01.0001"), QStringLiteral("1234"), 1, false), 0);
            auto b = o.bak();
            Query q(*b, QStringLiteral("SELECT * FROM TB_CARISABIT WHERE CARI_KOD='120.01.0001'"));
            q.open();
            QCOMPARE(o.user.KullaniciTipi, 0);
            QCOMPARE(o.user.Plasiyermi, QStringLiteral("H"));
            QVERIFY(o.user.PlasiyerKodu.isEmpty());
            QCOMPARE(o.user.TerninalNo, 2);
            // Expected values come from the same table row instead of literals, so the test holds
            // when the fixture data changes.
            QCOMPARE(o.user.CariPlasiyerKodu, q.str(QStringLiteral("PLASIYER_KODU")));
            QCOMPARE(o.user.Durumu, q.str(QStringLiteral("CARI_DURUMU")));
            QCOMPARE(o.user.IadeYetki, q.str(QStringLiteral("IADEYETKI")));
            // The tag is the user code, ".t" with the terminal and ".v" with the version, here
            // 120.01.0001.t2.v followed by the version.
            QCOMPARE(o.data->baglantiEtiketi(), QStringLiteral("120.01.0001.t2.v") + kSurum);
        }
        {
            // A representative always works at terminal 1; the tag keeps the provisioned number.
            Ortam o(7, TDataListeModul::GirisPlasiyer);
            // The ERP password is stored through encode6, and the record must hold it decoded. The
            // dot and the "ş" check that characters beyond plain letters survive the round trip.
            Query(*o.bak(), QStringLiteral("UPDATE tb_plasiyer SET NETSISFIFRE=:F WHERE plasiyer_giris_kodu='P01'"))
                .setParam(QStringLiteral("F"), bx::util::encode6(QStringLiteral("Netsis.ş1")))
                .exec();
            QCOMPARE(o.data->KullaniciGirisTest(QStringLiteral("P01"), QStringLiteral("1234"), 0, false), 0);
            QCOMPARE(o.user.TerninalNo, 1);
            QCOMPARE(o.data->baglantiEtiketi(), QStringLiteral("P01.t7.v") + kSurum);
            auto b = o.bak();
            Query q(*b, QStringLiteral("SELECT * FROM tb_plasiyer WHERE plasiyer_giris_kodu='P01'"));
            q.open();
            QCOMPARE(o.user.Plasiyermi, QStringLiteral("E"));
            QCOMPARE(o.user.PlasiyerKodu, QStringLiteral("P01"));
            QCOMPARE(o.user.KullaniciTipi, int(q.toInt(QStringLiteral("KULLANICITIPI"))));
            QCOMPARE(o.user.TicarisetUser, q.str(QStringLiteral("NETSISADI")));
            QCOMPARE(o.user.TicarisetPassword, QStringLiteral("Netsis.ş1"));
            QCOMPARE(o.user.PlasiyerCariKisit, QStringList{q.str(QStringLiteral("PLSKISIT"))});
            // Guards the comparison above, which would also pass if the restriction were empty on
            // both sides.
            QVERIFY(!o.user.PlasiyerCariKisit.first().isEmpty());
            QVERIFY(o.user.SiparisGecebilme);
            // Each try appends the restriction once more.
            QCOMPARE(o.data->KullaniciGirisTest(QStringLiteral("P01"), QStringLiteral("1234"), 0, false), 0);
            QCOMPARE(o.user.PlasiyerCariKisit.size(), 2);
        }
        {
            // A second representative shows that the user type comes from the row: D01 gets type
            // 2.
            Ortam o(1, TDataListeModul::GirisPlasiyer);
            QCOMPARE(o.data->KullaniciGirisTest(QStringLiteral("D01"), QStringLiteral("1234"), 0, false), 0);
            QCOMPARE(o.user.KullaniciTipi, 2);
        }
    }

    void yetki_data()
    {
        QTest::addColumn<bool>("satir");
        QTest::addColumn<int>("siparis");
        QTest::addColumn<int>("arama");
        // This flag runs against the others: 1 takes a right away. That is why the row with
        // everything closed has 1 here and 0 elsewhere.
        QTest::addColumn<int>("miktarGosterme");
        QTest::addColumn<int>("resim");
        // Without a row the zeros are not inserted anywhere; yetki() then expects the defaults.
        QTest::newRow("satır yok") << false << 0 << 0 << 0 << 0;
        QTest::newRow("hepsi kapalı") << true << 0 << 0 << 1 << 0;
        QTest::newRow("hepsi açık") << true << 1 << 1 << 0 << 1;
    }
    void yetki()
    {
        QFETCH(bool, satir);
        QFETCH(int, siparis);
        QFETCH(int, arama);
        QFETCH(int, miktarGosterme);
        QFETCH(int, resim);
        Ortam o(3);
        terminalHazirla(o, 3);
        {
            auto b = o.bak();
            // Any row of the fixture is removed first, so the test runs with no row or with
            // exactly the one inserted below.
            Query(*b, QStringLiteral("DELETE FROM TB_CARIYETKI WHERE CARI_KOD='120.01.0001' AND TERMINAL_NO=3")).exec();
            if (satir) {
                // The parameter R is used for eight columns at once, from HAREKET_GORME to
                // MUADIL_GOSTER. The checks at the end look at three of them.
                Query ins(*b, QStringLiteral("INSERT INTO TB_CARIYETKI(CARI_KOD,TERMINAL_NO,SIPARIS_GECME,ARAMA_YAPSIN,HAREKET_GORME,"
                                             "YASLANDIRMA_GORME,POS_KULLANIM,BEKLEMEVRAK_GORME,ENCOKSATAN_GORME,REPXPERT_GORME,"
                                             "RESIM_GOSTER,MUADIL_GOSTER,MIKTAR_GOSTERME) VALUES('120.01.0001',3,:S,:A,:R,:R,:R,:R,:R,:R,:R,:R,:M)"));
                ins.setParam(QStringLiteral("S"), siparis).setParam(QStringLiteral("A"), arama);
                ins.setParam(QStringLiteral("R"), resim).setParam(QStringLiteral("M"), miktarGosterme);
                ins.exec();
            }
        }
        QCOMPARE(o.data->KullaniciGirisTest(QStringLiteral("120.01.0001"), QStringLiteral("1234"), 1, false), 0);
        // Both flags are cleared after the sign-in, so a true value below must come from
        // YetkiYukle itself.
        o.user.SiparisGecebilme = o.user.Aramayapsin = false;
        const CariYetki &y = o.data->YetkiYukle(QStringLiteral("120.01.0001"), 3);
        QCOMPARE(y.satirVar, satir);
        // A missing row allows: with satir false the result is true, and with a row it follows the
        // column, so siparis 0 gives false.
        QCOMPARE(o.user.SiparisGecebilme, !satir || siparis);
        QCOMPARE(o.user.Aramayapsin, !satir || arama);
        // Here a missing row gives false, since this flag restricts. The default is therefore
        // permissive for both kinds of flag.
        QCOMPARE(y.MIKTAR_GOSTERME, satir && miktarGosterme);
        QCOMPARE(y.RESIM_GOSTER, !satir || resim);
        QCOMPARE(y.MUADIL_GOSTER, !satir || resim);
        QCOMPARE(y.HAREKET_GORME, !satir || resim);
    }

    // Loading a customer fills the record and the status bar; an unknown code empties it.
    void musteriYukle()
    {
        Ortam o;
        KayitView view;
        CalisanCari cari(o.ctx, view);
        // Two pages follow the customer: the one shown refreshes, the other only forgets.
        struct Sayfa : ICariSayfasi {
            // Answers sayfaAcik() and so decides which of the two calls the page gets. The list
            // olan records the calls in order, which also reveals a repeated one.
            bool acik = false;
            QStringList olan;
            bool sayfaAcik() const override { return acik; }
            void cariDegisti() override { olan << QStringLiteral("yenile"); }
            void cariDegistiArkada() override { olan << QStringLiteral("unut"); }
        } gorunen, arkadaki;
        gorunen.acik = true;
        cari.sayfaEkle(&gorunen);
        cari.sayfaEkle(&arkadaki);
        // Signs in as 120.01.0001 and then loads 120.01.0003, so the values checked below cannot
        // be left over from the sign-in.
        QVERIFY(o.data->KullaniciGirisTest(QStringLiteral("120.01.0001"), QStringLiteral("1234"), 1, false) == 0);
        cari.MusteriYukle(QStringLiteral("120.01.0003"), 1);
        auto b = o.bak();
        Query q(*b, QStringLiteral("SELECT * FROM TB_CARISABIT WHERE CARI_KOD='120.01.0003'"));
        q.open();
        QCOMPARE(o.user.CariKodu, QStringLiteral("120.01.0003"));
        QCOMPARE(o.user.Cariisim, q.str(QStringLiteral("CARI_ISIM")));
        // The state "B" belongs to the customer that brings up the lock message in cariSecimi().
        QCOMPARE(o.user.Durumu, QStringLiteral("B"));
        QCOMPARE(view.musteriAdi, o.user.Cariisim);
        QCOMPARE(view.paneller.value(0), QStringLiteral("Cari Kodu : 120.01.0003"));
        QCOMPARE(view.paneller.value(1), QStringLiteral("Müşteri Ünvanı : ") + o.user.Cariisim);
        QCOMPARE(view.paneller.value(2), QStringLiteral("Terminal No: 1"));
        QCOMPARE(view.paneller.value(3), QStringLiteral("K1 : ") + q.str(QStringLiteral("KOSUL_KODU")));
        QCOMPARE(view.paneller.value(4), QStringLiteral("Tel: ") + q.str(QStringLiteral("TEL1")));
        // One load gives exactly one call per page, and the hidden page is not asked to refresh.
        QCOMPARE(gorunen.olan, QStringList{QStringLiteral("yenile")});
        QCOMPARE(arkadaki.olan, QStringList{QStringLiteral("unut")});
        cari.sayfaCikar(&arkadaki);

        // The unknown code itself is kept in the record while the name, state and address are
        // emptied. Otherwise the details of 120.01.0003 would appear under a different code.
        cari.MusteriYukle(QStringLiteral("999.YOK"), 1);
        QCOMPARE(o.user.CariKodu, QStringLiteral("999.YOK"));
        QVERIFY(o.user.Cariisim.isEmpty());
        QVERIFY(o.user.Durumu.isEmpty());
        QVERIFY(o.user.CariAdres.isEmpty());
        QCOMPARE(view.paneller.value(1), QStringLiteral("Müşteri Ünvanı : "));
    }

    // A representative picks the working customer through the restricted lookup.
    void cariSecimi()
    {
        Ortam o(1, TDataListeModul::GirisPlasiyer);
        KayitView view;
        CalisanCari cari(o.ctx, view);
        QCOMPARE(o.data->KullaniciGirisTest(QStringLiteral("P01"), QStringLiteral("1234"), 0, false), 0);
        // Queues the answer for the next lookup. The second ackCariSecim() finds the queue empty,
        // which counts as closing the lookup without a pick.
        o.dialogs.lookups.enqueue(QStringLiteral("120.01.0003"));
        cari.ackCariSecim();
        QCOMPARE(o.dialogs.lookupRequests.size(), 1);
        QCOMPARE(o.dialogs.lookupRequests.first().caption, QStringLiteral("Cari Rehber"));
        QCOMPARE(o.user.CariKodu, QStringLiteral("120.01.0003"));
        QCOMPARE(o.dialogs.texts(), QStringList{QStringLiteral("Müşteri Fatura işlemlerine kilitli")});
        // Choosing a customer clears the movement list and the search once each, so results of the
        // previous customer do not stay on view.
        QCOMPARE(view.hareketTemizleme, 1);
        QCOMPARE(view.aramaTemizleme, 1);
        // No pick: the previous customer stays, its lock message comes again.
        cari.ackCariSecim();
        QCOMPARE(o.user.CariKodu, QStringLiteral("120.01.0003"));
        QCOMPARE(o.dialogs.texts().size(), 2);
        QVERIFY(o.hatalar.isEmpty());
    }

    // A customer switches only between accounts of its own group, and only when the company allows it.
    void bagliCariler_data()
    {
        QTest::addColumn<bool>("cokluCari");
        QTest::addColumn<QString>("cari");
        // Holds the accounts the lookup should offer, in sorted order. Its last entry is also the
        // one picked.
        QTest::addColumn<QStringList>("liste");
        QTest::newRow("grup") << true << "120.01.0001" << QStringList{"120.01.0001", "120.01.0004"};
        // A customer without a group still gets the lookup, but with no rows in it. In the next
        // row the lookup does not open at all.
        QTest::newRow("grupsuz") << true << "120.01.0002" << QStringList();
        QTest::newRow("kapalı") << false << "120.01.0001" << QStringList();
    }
    void bagliCariler()
    {
        QFETCH(bool, cokluCari);
        QFETCH(QString, cari);
        QFETCH(QStringList, liste);
        Ortam o;
        KayitView view;
        CalisanCari cari_(o.ctx, view);
        QCOMPARE(o.data->KullaniciGirisTest(QStringLiteral("120.01.0001"), QStringLiteral("1234"), 1, false), 0);
        cari_.MusteriYukle(cari, 1);
        o.props->CokluCari = cokluCari;
        // In the group case this picks 120.01.0004 while 120.01.0001 is loaded, so the switch is
        // visible in the final check.
        if (!liste.isEmpty()) o.dialogs.lookups.enqueue(liste.last());
        o.dialogs.searchLookups = true;
        cari_.ackCariSecim();
        QCOMPARE(o.dialogs.lookupRequests.size(), cokluCari ? 1 : 0);
        QVERIFY(o.hatalar.isEmpty());
        // With the setting off no lookup was recorded, so there are no rows to read below.
        if (!cokluCari) return;
        const bx::db::RowSetPtr rows = o.dialogs.lookupRows.first();
        QStringList kodlar;
        for (int i = 0; i < rows->rowCount(); ++i) kodlar << rows->at(i, rows->indexOf(QStringLiteral("cari_kod"))).toString();
        // The order of the rows is not part of the rule, so the codes are sorted before they are
        // compared.
        kodlar.sort();
        QCOMPARE(kodlar, liste);
        // An empty list means nothing was picked, and the loaded customer must remain.
        QCOMPARE(o.user.CariKodu, liste.isEmpty() ? cari : liste.last());
    }

    void dovizVeSevkiyat()
    {
        Ortam o;
        KayitView view;
        CalisanCari cari(o.ctx, view);
        QCOMPARE(o.data->KullaniciGirisTest(QStringLiteral("120.01.0001"), QStringLiteral("1234"), 1, false), 0);
        {
            // One rate is removed and the other gets five decimals, which covers both a missing
            // rate and the cut to four decimals.
            auto b = o.bak();
            Query(*b, QStringLiteral("DELETE FROM TB_DOVIZ WHERE DOVIZ_ID=2")).exec();
            Query(*b, QStringLiteral("UPDATE TB_DOVIZ SET DOVIZ_DEGER=32.51234 WHERE DOVIZ_ID=1")).exec();
        }
        // A currency without a row gives 0 and not an error.
        QCOMPARE(cari.DovizKuru(2), 0.0);
        o.props->DovizVisible = true;
        cari.DovizPaneliYukle();
        QVERIFY(view.dovizGorunur);
        // Rates are shown with four decimals and a decimal comma, without a zero before the comma:
        // 0 becomes ",0000" and 32.51234 becomes "32,5123".
        QCOMPARE(view.euro, QStringLiteral(",0000"));
        QCOMPARE(view.dolar, QStringLiteral("32,5123"));

        o.props->IsCokluSube = true;
        cari.SevkiyatYerleriYukle();
        auto b = o.bak();
        Query q(*b, QStringLiteral("SELECT * FROM TB_SUBELER"));
        q.open();
        QCOMPARE(view.sevkYerleri.size(), q.rowCount());
        QVERIFY(view.sevkGorunur);
        // The value joins the branch code and the depot code without a separator, while the tag
        // holds the depot code alone as a number.
        QCOMPARE(view.sevkYerleri.first().deger, q.str(QStringLiteral("SUBE_KODU")) + q.str(QStringLiteral("DEPO_KODU")));
        QCOMPARE(view.sevkYerleri.first().etiket, int(q.toInt(QStringLiteral("DEPO_KODU"))));
    }

    // With the service channel on: the announcement line, then "PNG" on each tick.
    void servisKanali()
    {
        // Declared before Ortam and therefore destroyed after it, so the server outlives the
        // program's end of the channel.
        ServisSunucusu sunucu;
        Ortam o(4);
        terminalHazirla(o, 4);
        o.props->ZelmarHost = false;
        // The service address and the access port both lead to the same loopback server, so the
        // reachability test of the sign-in succeeds as well.
        o.data->setServisAdresi(QStringLiteral("127.0.0.1"), sunucu.port());
        o.data->setErisimPort(sunucu.port());
        QCOMPARE(o.data->KullaniciGirisTest(QStringLiteral("120.01.0001"), QStringLiteral("1234"), 1, false), 0);
        o.user.CariKodu = QStringLiteral("120.01.0001");
        // The reachability test connected and left at once.
        if (sunucu.server.hasPendingConnections()) delete sunucu.server.nextPendingConnection();
        o.data->AppUserKontrol();
        QVERIFY(o.data->servisBagli());
        QVERIFY(sunucu.satirBekle(1));
        // The announcement is the connection tag, ended by CR and LF.
        QCOMPARE(sunucu.gelen, QByteArray("120.01.0001.t4.v") + kSurum.toLatin1() + "\r\n");
        o.data->kontrolBaslat();
        QVERIFY(o.data->tmrKontrol.isActive());
        // The real interval of one minute is checked first and then shortened to 30 ms, so the
        // test does not have to wait for it.
        QCOMPARE(o.data->tmrKontrol.interval(), 60000);
        o.data->tmrKontrol.setInterval(30);
        // Three lines in total: the announcement read before and two ticks.
        QVERIFY(sunucu.satirBekle(3));
        QVERIFY(sunucu.gelen.endsWith("\r\nPNG\r\nPNG\r\n") || sunucu.gelen.count("PNG\r\n") >= 2);
        // A dropped channel is announced again on the next tick.
        delete sunucu.istemci;
        // satirBekle takes the next connection only when this is null. The text is cleared as
        // well, because the old announcement would satisfy the next wait at once.
        sunucu.istemci = nullptr;
        sunucu.gelen.clear();
        QVERIFY(sunucu.satirBekle(1));
        // After the reconnect the tag has to come first, before any "PNG", so that the server
        // knows who is calling.
        QVERIFY(sunucu.gelen.startsWith("120.01.0001.t4.v"));
        // The timer stops before the channel closes, since a tick on a closed channel would
        // connect and announce again.
        o.data->kontrolDurdur();
        o.data->servisKapat();
    }

    void servisKanaliKapali()
    {
        ServisSunucusu sunucu;
        Ortam o;
        // Confirms the fixture default on which this test rests. Apart from it, the server and
        // both ports are set as in servisKanali().
        QVERIFY(o.props->ZelmarHost);
        o.data->setServisAdresi(QStringLiteral("127.0.0.1"), sunucu.port());
        o.data->setErisimPort(sunucu.port());
        QCOMPARE(o.data->KullaniciGirisTest(QStringLiteral("120.01.0001"), QStringLiteral("1234"), 1, false), 0);
        o.data->AppUserKontrol();
        o.data->kontrolBaslat();
        QVERIFY(!o.data->tmrKontrol.isActive());
        QVERIFY(!o.data->servisBagli());
        // Allows 200 ms for a late connection. None may come, neither from the sign-in nor from
        // AppUserKontrol().
        QVERIFY(!sunucu.server.waitForNewConnection(200));
    }

    // The ERP company database: the ordering file when embedded, a message when it cannot be reached.
    void netsisBaglantisi()
    {
        Ortam o;
        QCOMPARE(o.data->KullaniciGirisTest(QStringLiteral("120.01.0001"), QStringLiteral("1234"), 1, false), 0);
        // First the embedded case: the ERP connection opens the same file as the ordering
        // database.
        QVERIFY(o.data->NetsisBaglan());
        QCOMPARE(o.data->dbNetsis.embeddedPath(), o.tdb.path());
        QTcpServer kapali;
        kapali.listen(QHostAddress::LocalHost);
        const int port = kapali.serverPort();
        kapali.close();
        // The host and port are joined by a comma, the form SQL Server uses. The port was released
        // just before, so nothing answers there.
        o.props->vtHostName = QStringLiteral("127.0.0.1,%1").arg(port);
        o.props->AktarimSirketi = QStringLiteral("NETSIS2026");
        QVERIFY(!o.data->NetsisBaglan());
        // The first call had opened this connection. The failed second call must not leave the old
        // one in use.
        QVERIFY(!o.data->dbNetsis.isOpen());
        QCOMPARE(o.dialogs.texts().size(), 1);
        QVERIFY(o.dialogs.lastUyari().startsWith(QStringLiteral("Netsis Server'e bağlanamadı !...")));
        // The message has to be longer than its fixed beginning, which means that a reason
        // follows. The wording of the reason is left open.
        QVERIFY(o.dialogs.lastUyari().size() > QStringLiteral("Netsis Server'e bağlanamadı !...").size());
    }

    void girisResmi_data()
    {
        QTest::addColumn<QString>("durum"); // "resim", "bozuk", "yok", "kapali"
        // Tells whether the built-in picture is to be used, while resimVar tells whether a picture
        // was loaded. A damaged download gives false for both.
        QTest::addColumn<bool>("yerlesik");
        QTest::addColumn<bool>("resimVar");
        QTest::newRow("sitede resim") << "resim" << false << true;
        QTest::newRow("bozuk resim") << "bozuk" << false << false;
        QTest::newRow("site yanıt vermiyor") << "yok" << true << false;
        QTest::newRow("indirme kapalı") << "kapali" << true << false;
    }
    void girisResmi()
    {
        QFETCH(QString, durum);
        QFETCH(bool, yerlesik);
        QFETCH(bool, resimVar);
        Ortam o;
        KayitView view;
        CalisanCari cari(o.ctx, view);
        bx::signin::GuncellemeKontrol &g = o.program.guncelleme();
        GirisEkrani giris(o.ctx, cari, g);
        // One directory is served as the web site and the other receives the download. The second
        // starts empty, so a file in it proves that something was fetched.
        QTemporaryDir site, program;
        QDir(site.path()).mkpath(QStringLiteral("zelmar"));
        const QString jpg = site.filePath(QStringLiteral("zelmar/giris.jpg"));
        if (durum == QLatin1String("bozuk")) {
            QFile f(jpg);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The download itself works, but the content cannot be decoded as a picture.
            f.write("jpeg değil");
        } else {
            // The unusual size of 40 by 30 identifies this picture when the result is checked.
            QImage img(40, 30, QImage::Format_RGB32);
            img.fill(Qt::darkBlue);
            QVERIFY(img.save(jpg, "JPG"));
        }
        // Finds a free port and releases it again, so that the web server can take it. In the
        // "yok" case it stays closed and stands for a site that does not answer.
        QTcpServer bos;
        bos.listen(QHostAddress::LocalHost);
        const int port = bos.serverPort();
        bos.close();
        QProcess http;
        if (durum != QLatin1String("yok")) {
            http.setWorkingDirectory(site.path());
            http.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-m"), QStringLiteral("http.server"), QString::number(port),
                                                            QStringLiteral("--bind"), QStringLiteral("127.0.0.1")});
            QVERIFY(http.waitForStarted());
            // A started process is not yet listening, so the port is polled for up to ten seconds
            // before the picture is requested.
            QTRY_VERIFY_WITH_TIMEOUT(bx::util::tcpReachable(QStringLiteral("127.0.0.1"), port, 200), 10000);
        }
        o.props->FCompanyWeb = QStringLiteral("http://127.0.0.1:%1").arg(port);
        // In the "kapali" case the site runs and offers a good picture, so the built-in one can
        // only be due to this setting.
        o.props->FGirisResmi = durum != QLatin1String("kapali");
        const GirisEkrani::Resim r = giris.girisResmi(program.path());
        QCOMPARE(r.yerlesik, yerlesik);
        QCOMPARE(!r.resim.isNull(), resimVar);
        if (resimVar) QCOMPARE(r.resim.size(), QSize(40, 30));
        // The file is written whenever the built-in picture is not chosen, and that includes the
        // damaged one.
        QCOMPARE(QFile::exists(program.filePath(QStringLiteral("Media/Giris.jpg"))), !yerlesik);
        // In the "yok" case the web server was never started, so there is nothing to stop.
        if (http.state() != QProcess::NotRunning) {
            http.terminate();
            http.waitForFinished(3000);
        }
    }

    void portKontrolu()
    {
        ServisSunucusu sunucu;
        Ortam o;
        KayitView view;
        CalisanCari cari(o.ctx, view);
        bx::signin::GuncellemeKontrol &g = o.program.guncelleme();
        GirisEkrani giris(o.ctx, cari, g);
        o.data->setServisAdresi(QStringLiteral("127.0.0.1"), sunucu.port());
        QTcpServer kapali;
        kapali.listen(QHostAddress::LocalHost);
        // The service port has a listener and the access port has none. The two results must
        // differ, which shows that each port is tested by itself.
        o.data->setErisimPort(kapali.serverPort());
        kapali.close();
        const GirisEkrani::PortDurumu p = giris.portKontrol();
        QVERIFY(p.servis);
        QVERIFY(!p.veritabani);
        QCOMPARE(giris.terminalMetni(), QStringLiteral("Terminal : 1"));
        QCOMPARE(giris.versiyonMetni(), QStringLiteral("Versiyon: ") + kSurum);
        QVERIFY(!giris.localGorunur());
    }

    // A lost database: the message, the handler, false.
    void baglantiKontrolu()
    {
        Ortam o;
        QCOMPARE(o.data->KullaniciGirisTest(QStringLiteral("120.01.0001"), QStringLiteral("1234"), 1, false), 0);
        int koptu = 0;
        // Counts the calls to the handler: none while the connection is good, exactly one when it
        // is lost.
        o.data->baglantiKoptu = [&] { ++koptu; };
        QVERIFY(o.data->BaglantiKontrol());
        QCOMPARE(koptu, 0);
        QVERIFY(o.dialogs.texts().isEmpty());
        // The path is changed after the database was opened and checked successfully. The next
        // check has to notice the loss in spite of that earlier success.
        o.props->writeEmbeddedPath(o.tdb.dir() + QStringLiteral("/gitti/siparis.db"));
        QVERIFY(!o.data->BaglantiKontrol());
        QCOMPARE(koptu, 1);
        QCOMPARE(o.dialogs.texts(), QStringList{QStringLiteral("Ana Makina ile bağlantı koptu. Daha sonra tekrar deneyiniz")});
        QCOMPARE(o.dialogs.lastUyariKind(), 1);
    }
};

// A QCoreApplication is enough for the timers, sockets and QImage used here, so the tests run
// without a display.
QTEST_GUILESS_MAIN(TestSignin)
#include "tst_signin.moc"
