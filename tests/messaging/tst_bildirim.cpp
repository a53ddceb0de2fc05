// Server messages, banners, the ticker and the representatives' notifications
// on the embedded database: what is shown, in which order, and what the
// server learns about it.
#include "messaging/bannerlar.h"
#include "messaging/sunucumesajlari.h"
#include "messaging/plasiyerbildirim.h"
#include "messaging/yuruyenyazi.h"
#include "tests/support/mesajortami.h"

#include <QtTest>

using namespace bx::messaging;
using bx::test::MesajOrtami;

namespace {

// Stands in for the message window: records what it was given and, like the
// window, returns when "clicked".
struct KayitBildirim : IBildirimView {
    // The three lists grow together, one entry per bildirimGoster call, so the same index in each
    // describes the same window.
    QList<MesajBilgisi> gosterilen;
    QList<QSize> boyutlar;
    QStringList basliklar;
    // Runs inside bildirimGoster, while the caller still counts its window as open. The tests use
    // it to read the Bildirim before it is closed, or to fire a timer in the middle of a window.
    // It may stay empty, so it is checked before the call: calling an empty std::function throws.
    std::function<void(Bildirim &)> acikken;
    void bildirimGoster(Bildirim &b) override
    {
        gosterilen << b.mesaj();
        boyutlar << b.boyut();
        basliklar << b.baslik() + u'|' + b.mesajBasligi();
        if (acikken)
            acikken(b);
    }
};

// Keeps the latest state rather than a history: a new picture for an area overwrites the one
// before, so a test compares it with the banner that is current at that moment.
struct KayitBanner : IBannerView {
    QHash<int, QByteArray> resim;
    QString ipucu;
    // The footer starts out visible, which is why the first effective actFooterExecute in oklar
    // has to hide it and the second has to bring it back.
    bool alt = true;
    void bannerGoster(BannerAlani a, const QByteArray &r, const QString &i) override
    {
        resim[int(a)] = r;
        ipucu = i;
    }
    bool altBannerGorunur() const override { return alt; }
    void setAltBannerGorunur(bool g) override { alt = g; }
};

// Counts stops and starts separately. After n ticks yuruyenYazi expects both to be n, so a text
// that is set without stopping the scroll, or one left standing still, is noticed.
struct KayitYazi : IYuruyenYaziView {
    QStringList yazilar;
    // Not a delay any test sets, so the 40 compared later can only have arrived through
    // setKaydirmaGecikmesi.
    int gecikme = -1;
    int durdur = 0, baslat = 0;
    void kaydirmaDurdur() override { ++durdur; }
    void setYazi(const QString &y) override { yazilar << y; }
    void kaydirmaBaslat() override { ++baslat; }
    void setKaydirmaGecikmesi(int g) override { gecikme = g; }
};

// Counts the acknowledgements of one message by one reader on terminal 1. `kim` is a customer
// code, or a representative's code such as P01: both go into musteri_id.
int reklamSatiri(MesajOrtami &o, int id, const QString &kim)
{
    return o.deger(QStringLiteral("SELECT COUNT(*) FROM tb_reklamdetay WHERE reklam_id = :P1 AND terminal_no = 1 "
                                  "AND musteri_id = :P2"),
                   {id, kim})
        .toInt();
}

} // namespace

// QtTest runs the private slots in order and calls a slot once for each row of its _data
// companion. Each test builds its own MesajOrtami and relies on it starting empty: some tests
// rename tables or count rows exactly, which would upset the others on a shared database.
class TestBildirim : public QObject {
    Q_OBJECT

private slots:
    // Which call shows the message and what each writes: the start-up
    // message nothing, timer 1 a new row, timer 2 the time of the old row.
    void onaylar_data()
    {
        QTest::addColumn<int>("kaynak");        // 0 start-up, 1 timer 1, 2 timer 2
        QTest::addColumn<bool>("plasiyer");
        // The place stored with the message. An empty one fits more than one call: the start-up
        // call then has to report it as A and timer 2 as P.
        QTest::addColumn<QString>("yer");
        QTest::addColumn<bool>("eskiSatir");    // an acknowledgement two days old exists
        QTest::addColumn<int>("satirlar");      // acknowledgement rows afterwards
        QTest::addColumn<bool>("guncellendi");  // the row's time moved to today
        QTest::newRow("açılış") << 0 << false << "A" << false << 0 << false;
        // An old acknowledgement neither keeps the start-up message away nor gets touched: the one
        // row stays and keeps its time of 2020.
        QTest::newRow("açılış, eski onayla") << 0 << false << "" << true << 1 << false;
        QTest::newRow("zamanlayıcı 1") << 1 << false << "P" << false << 1 << false;
        QTest::newRow("zamanlayıcı 1, plasiyer") << 1 << true << "P" << false << 1 << false;
        QTest::newRow("zamanlayıcı 2") << 2 << false << "P" << true << 1 << true;
        QTest::newRow("zamanlayıcı 2, plasiyer") << 2 << true << "" << true << 1 << true;
    }
    void onaylar()
    {
        QFETCH(int, kaynak);
        QFETCH(bool, plasiyer);
        QFETCH(QString, yer);
        QFETCH(bool, eskiSatir);
        QFETCH(int, satirlar);
        QFETCH(bool, guncellendi);
        MesajOrtami o;
        // The switch to a representative comes before SunucuMesajlari is built, and the
        // acknowledgement is then expected under P01 instead of the customer's code.
        if (plasiyer)
            o.plasiyer();
        const QString kim = plasiyer ? QStringLiteral("P01") : QStringLiteral("120.01.0001");
        o.props.Company = QStringLiteral("Bexora Sipariş Sistemi");
        o.props.MesajBaslik = QStringLiteral("Duyuru");
        const int id = o.mesaj(QStringLiteral("M"), QStringLiteral("Yeni fiyat listesi yürürlükte."), yer);
        // A time in 2020 is well past the one day timer 2 waits for, and it cannot be mistaken for
        // an acknowledgement written during the test.
        if (eskiSatir)
            o.calistir(QStringLiteral("INSERT INTO tb_reklamdetay(reklam_id, terminal_no, musteri_id, GOSTERIM_ZAMANI) "
                                      "VALUES(:P1, 1, :P2, '2020-01-01 10:00:00')"),
                       {id, kim});
        KayitBildirim v;
        SunucuMesajlari m(*o.c, o.user, o.props, o.dlg, v);
        if (kaynak == 0)
            m.acilisMesaji();
        else if (kaynak == 1)
            m.tmrReklamTimer();
        else
            m.tmrReklam2Timer();

        QCOMPARE(v.gosterilen.size(), 1);
        QCOMPARE(v.gosterilen[0].tip, QStringLiteral("M"));
        QCOMPARE(v.gosterilen[0].metin, QStringLiteral("Yeni fiyat listesi yürürlükte."));
        QCOMPARE(v.gosterilen[0].id, id);
        // The place reported is that of the call which opened the window, not the stored one,
        // which is empty in some rows.
        QCOMPARE(v.gosterilen[0].yer, kaynak == 0 ? QStringLiteral("A") : QStringLiteral("P"));
        // What closing the window would write. The start-up message carries INSERT as well
        // although it leaves no row behind, so this word alone does not prove a write; the row
        // count below does.
        QCOMPARE(v.gosterilen[0].islem, kaynak == 2 ? QStringLiteral("UPDATE") : QStringLiteral("INSERT"));
        QCOMPARE(v.basliklar[0], QStringLiteral("Bexora Sipariş Sistemi|Duyuru"));
        QCOMPARE(v.boyutlar[0], QSize(400, 250));
        QCOMPARE(reklamSatiri(o, id, kim), satirlar);
        const QString zaman = o.deger(QStringLiteral("SELECT MAX(GOSTERIM_ZAMANI) FROM tb_reklamdetay")).toString();
        // With no rows MAX gives NULL and there is nothing to compare. Otherwise the time must be
        // today's if the row was updated or is new. For the start-up call with an old row that is
        // false || !true, so the date must not be today; for timer 1 it is false || !false, so it
        // must be.
        if (satirlar)
            QCOMPARE(zaman.startsWith(QDate::currentDate().toString(Qt::ISODate)), guncellendi || !eskiSatir);
        QVERIFY(o.dlg.shown.isEmpty());
    }

    // What the server offers next: a start-up message comes at every start;
    // timer 1 moves on to the next message once one is acknowledged; timer 2
    // reminds only of what was seen a day ago.
    void sira()
    {
        MesajOrtami o;
        const int a = o.mesaj(QStringLiteral("M"), QStringLiteral("açılış"), QStringLiteral("A"));
        const int p1 = o.mesaj(QStringLiteral("M"), QStringLiteral("birinci"), QStringLiteral("P"));
        // Target C reaches this customer just as the message without a target does, while the one
        // for P below must never turn up in the list.
        const int p2 = o.mesaj(QStringLiteral("M"), QStringLiteral("ikinci"), QStringLiteral("P"), QStringLiteral("C"));
        o.mesaj(QStringLiteral("M"), QStringLiteral("plasiyerlere"), QStringLiteral("P"), QStringLiteral("P"));
        KayitBildirim v;
        SunucuMesajlari m(*o.c, o.user, o.props, o.dlg, v);
        m.acilisMesaji();
        m.acilisMesaji();
        m.tmrReklamTimer();
        m.tmrReklamTimer();
        m.tmrReklamTimer();   // nothing left for this customer
        m.tmrReklam2Timer();  // both seen just now: no reminder yet
        // Six calls but four windows: twice the start-up message, then the two periodic ones. The
        // third tick of timer 1 and the early tick of timer 2 open nothing.
        QCOMPARE(v.gosterilen.size(), 4);
        QList<int> ids;
        for (const MesajBilgisi &b : v.gosterilen)
            ids << b.id;
        QCOMPARE(ids, (QList<int>{a, a, p1, p2}));
        // Only the second message is made old. The first keeps its fresh time, so a reminder that
        // ignored the age could pick the wrong one.
        o.calistir(QStringLiteral("UPDATE tb_reklamdetay SET GOSTERIM_ZAMANI = '2020-01-01 00:00:00' WHERE reklam_id = :P1"), {p2});
        m.tmrReklam2Timer();
        QCOMPARE(v.gosterilen.size(), 5);
        QCOMPARE(v.gosterilen.last().id, p2);
        QCOMPARE(v.gosterilen.last().islem, QStringLiteral("UPDATE"));
    }

    // The window's kind decides what it shows and its size.
    void tur_data()
    {
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QByteArray>("resim");
        QTest::addColumn<bool>("metin");
        QTest::addColumn<bool>("resimVar");
        QTest::addColumn<QSize>("boyut");
        QTest::newRow("metin") << "M" << QByteArray() << true << false << QSize(400, 250);
        // A readable picture sets the window's size itself, here 380 x 200. When there are no
        // bytes or they cannot be decoded, the next rows expect a fixed 408 x 371 and neither text
        // nor picture.
        QTest::newRow("resim") << "R" << MesajOrtami::resim(1, "PNG", QSize(380, 200)) << false << true << QSize(380, 200);
        QTest::newRow("bozuk resim") << "R" << QByteArray("PNG değil") << false << false << QSize(408, 371);
        QTest::newRow("resimsiz resim") << "R" << QByteArray() << false << false << QSize(408, 371);
        // An unknown or empty kind gets the size of a text window but shows no text, so size and
        // content have to be decided separately.
        QTest::newRow("başka tür") << "X" << QByteArray() << false << false << QSize(400, 250);
        QTest::newRow("boş tür") << "" << QByteArray() << false << false << QSize(400, 250);
    }
    void tur()
    {
        QFETCH(QString, tip);
        QFETCH(QByteArray, resim);
        QFETCH(bool, metin);
        QFETCH(bool, resimVar);
        QFETCH(QSize, boyut);
        MesajOrtami o;
        const int id = o.mesaj(tip, QStringLiteral("Metin"), QStringLiteral("P"), QString(), resim);
        KayitBildirim v;
        // Starts as true so that the check for an open window fails if the callback never runs;
        // with false it would pass without having looked at anything.
        bool metinGoster = false, resimGoster = false, kapandiMi = true;
        QImage img;
        v.acikken = [&](Bildirim &b) {
            metinGoster = b.metinGoster();
            resimGoster = b.resimGoster();
            img = b.resim();
            kapandiMi = b.kapandi();
        };
        SunucuMesajlari m(*o.c, o.user, o.props, o.dlg, v);
        m.tmrReklamTimer();
        QCOMPARE(v.gosterilen.size(), 1);
        QCOMPARE(v.boyutlar[0], boyut);
        QCOMPARE(metinGoster, metin);
        // Two conditions in one: the window wants to show a picture and the picture could be
        // decoded. For the broken and the missing picture it does not matter which of the two is
        // false.
        QCOMPARE(resimGoster && !img.isNull(), resimVar);
        QVERIFY(!kapandiMi);
        // Whatever the kind, closing it acknowledges the periodic message.
        QCOMPARE(reklamSatiri(o, id, QStringLiteral("120.01.0001")), 1);
    }

    // A timer stops while its window is open and starts again afterwards; the
    // other timer firing meanwhile opens no second window.
    void zamanlayicilar()
    {
        MesajOrtami o;
        o.mesaj(QStringLiteral("M"), QStringLiteral("birinci"), QStringLiteral("P"));
        // The second message gets an old acknowledgement below, so timer 2 has something to show
        // from the beginning. When its tick inside the open window shows nothing, that is due to
        // the window and not to an empty result.
        const int p2 = o.mesaj(QStringLiteral("M"), QStringLiteral("ikinci"), QStringLiteral("P"));
        o.calistir(QStringLiteral("INSERT INTO tb_reklamdetay(reklam_id, terminal_no, musteri_id, GOSTERIM_ZAMANI) "
                                  "VALUES(:P1, 1, '120.01.0001', '2020-01-01 10:00:00')"),
                   {p2});
        // The ticks are made by calling the slots directly. The timers are there to be stopped and
        // started, and their intervals of several minutes keep them from firing on their own.
        QTimer t1, t2;
        t1.setInterval(405000);
        t2.setInterval(360000);
        t1.start();
        t2.start();
        KayitBildirim v;
        SunucuMesajlari m(*o.c, o.user, o.props, o.dlg, v);
        bool t1Durdu = false, acik = false;
        // Both timers fire while the first window is still open, the one that opened it included.
        // Neither call may open a window, and neither may leave its timer stopped, which is
        // checked once the outer call has returned.
        v.acikken = [&](Bildirim &) {
            t1Durdu = !t1.isActive();
            acik = m.mesajAcik();
            m.tmrReklam2Timer(&t2);
            m.tmrReklamTimer(&t1);
        };
        m.tmrReklamTimer(&t1);
        QVERIFY(t1Durdu);
        QVERIFY(acik);
        QCOMPARE(v.gosterilen.size(), 1);
        QVERIFY(t1.isActive());
        QVERIFY(t2.isActive());
        // Starting again must keep the interval; a restart with another value would change how
        // often the server is asked.
        QCOMPARE(t1.interval(), 405000);
        QVERIFY(!m.mesajAcik());
        // Now timer 2 may show its reminder.
        v.acikken = nullptr;
        m.tmrReklam2Timer(&t2);
        QCOMPARE(v.gosterilen.size(), 2);
        QCOMPARE(v.gosterilen[1].id, p2);
    }

    // A failing query: the start-up call says so, the timers stay silent and keep running.
    void hatalar()
    {
        MesajOrtami o;
        // Renaming the table makes the next query fail while the connection itself stays usable.
        o.calistir(QStringLiteral("ALTER TABLE TB_MESAJ RENAME TO TB_MESAJ_YOK"));
        KayitBildirim v;
        SunucuMesajlari m(*o.c, o.user, o.props, o.dlg, v);
        m.acilisMesaji();
        QCOMPARE(o.dlg.texts().size(), 1);
        QVERIFY(o.dlg.lastUyari().startsWith(QStringLiteral("Hata : ")));
        // "Hata : " is 7 characters long, so anything longer means that the reason of the failure
        // follows it.
        QVERIFY(o.dlg.lastUyari().size() > 7);
        QCOMPARE(o.dlg.lastUyariKind(), 1);
        QTimer t;
        t.setInterval(405000);
        t.start();
        m.tmrReklamTimer(&t);
        m.tmrReklam2Timer(&t);
        // Still the single dialog from the start-up call: the two timer calls have added none.
        QCOMPARE(o.dlg.shown.size(), 1);
        QVERIFY(t.isActive());
        QVERIFY(v.gosterilen.isEmpty());
    }

    // Three banners, rotated tick by tick: the position shown, the counter and
    // how often the list came from the server.
    void bannerDongusu_data()
    {
        QTest::addColumn<int>("tekrar");
        QTest::addColumn<QList<int>>("konumlar");     // item shown after each tick (0-based)
        QTest::addColumn<QList<int>>("sayaclar");
        QTest::addColumn<QList<int>>("yuklemeler");
        // Load (item 1, counter 1), items 2 and 3, 3 again at the end; the
        // fourth tick after the load returns to item 1 with the counter at 5
        // and reloads.
        QTest::newRow("tekrar 5") << 5 << QList<int>{0, 1, 2, 2, 0, 1, 2, 2, 0, 1}
                                  << QList<int>{1, 2, 3, 4, 1, 2, 3, 4, 1, 2}
                                  << QList<int>{1, 1, 1, 1, 2, 2, 2, 2, 3, 3};
        // A load leaves the counter at 1 and the following tick already makes it 2. A repeat of 1
        // is therefore never met, nor is 0 in the next row: the list is loaded once, keeps going
        // round, and the counter runs on to 10.
        QTest::newRow("tekrar 1") << 1 << QList<int>{0, 1, 2, 2, 0, 1, 2, 2, 0, 1}
                                  << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}
                                  << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
        QTest::newRow("tekrar 0") << 0 << QList<int>{0, 1, 2, 2, 0, 1, 2, 2, 0, 1}
                                  << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}
                                  << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
        // The reload depends on the counter, not on reaching the end. The second tick brings the
        // counter to 2, which reloads at once and goes back to item 1 with counter 1, so items 2
        // and 3 are never shown.
        QTest::newRow("tekrar 2") << 2 << QList<int>{0, 0, 0, 0} << QList<int>{1, 1, 1, 1} << QList<int>{1, 2, 3, 4};
    }
    void bannerDongusu()
    {
        QFETCH(int, tekrar);
        QFETCH(QList<int>, konumlar);
        QFETCH(QList<int>, sayaclar);
        QFETCH(QList<int>, yuklemeler);
        MesajOrtami o;
        QList<int> idler;
        for (int i = 0; i < 3; ++i) {
            // Only the ids of the left banners are kept. Comparing them by position also fixes the
            // order of the top lists: oldest first, the reverse of the footer.
            idler << o.banner(QStringLiteral("L"), QStringLiteral("A"), QStringLiteral("BALATA"));
            o.banner(QStringLiteral("R"), QStringLiteral("A"), QStringLiteral("FİLTRE"));
        }
        o.ayar.BannerTekrar = tekrar;
        KayitBanner v;
        Bannerlar b(*o.c, o.ayar, o.dlg, v);
        // Held by reference through all ticks, so a reload has to refill this same list object
        // rather than put another in its place.
        const BannerListesi &sol = b.liste(BannerAlani::Sol);
        for (int i = 0; i < konumlar.size(); ++i) {
            b.tmrBannerTimer();
            QCOMPARE(sol.konum(), konumlar[i]);
            QCOMPARE(sol.sayac(), sayaclar[i]);
            QCOMPARE(sol.yuklemeSayisi(), yuklemeler[i]);
            QCOMPARE(sol.gecerli()->INCKEYNO, idler[konumlar[i]]);
            QCOMPARE(v.resim.value(int(BannerAlani::Sol)), sol.gecerli()->RESIM);
            QCOMPARE(b.liste(BannerAlani::Sag).konum(), konumlar[i]);
        }
        QCOMPARE(v.ipucu, QStringLiteral("Detaylar için çift tıklayınız.."));
        // The timer of the top banners must not load the footer, which has its own timer.
        QVERIFY(!b.liste(BannerAlani::Alt).yuklu());
    }

    // A reload replaces the list with what the server has now.
    void bannerYeniden()
    {
        MesajOrtami o;
        for (int i = 0; i < 3; ++i)
            o.banner(QStringLiteral("F"), QStringLiteral("A"), QStringLiteral("BUJİ"));
        o.ayar.BannerTekrar = 5;
        KayitBanner v;
        Bannerlar b(*o.c, o.ayar, o.dlg, v);
        b.tmrFooterTimer();
        const BannerListesi &alt = b.liste(BannerAlani::Alt);
        QCOMPARE(alt.adet(), 3);
        const int yeni = o.banner(QStringLiteral("F"), QStringLiteral("W"), QString(), QString(), QStringLiteral("https://ornek.com.tr/"));
        // The load set the counter to 1 and these ticks take it to 2, 3 and 4. The new banner is
        // already on the server but stays unseen until the next tick makes it 5 and reloads.
        for (int i = 0; i < 3; ++i)
            b.tmrFooterTimer();
        QCOMPARE(alt.adet(), 3);
        b.tmrFooterTimer();
        QCOMPARE(alt.adet(), 4);
        // The footer runs newest first.
        QCOMPARE(alt.gecerli()->INCKEYNO, yeni);
        // A failed reload leaves the list and still counts from 1 again.
        o.calistir(QStringLiteral("ALTER TABLE TB_BANNER RENAME TO TB_BANNER_YOK"));
        // After the reload the counter is 1. Four ticks bring it to 5, the reload fails and it
        // falls back to 1; four more do the same. So eight ticks make two failed attempts, and
        // neither is counted as a load.
        for (int i = 0; i < 8; ++i)
            b.tmrFooterTimer();
        QCOMPARE(alt.adet(), 4);
        QCOMPARE(alt.yuklemeSayisi(), 2);
        QCOMPARE(alt.sayac(), 1);
        o.calistir(QStringLiteral("ALTER TABLE TB_BANNER_YOK RENAME TO TB_BANNER"));
        // Once the table is back, counter 1 needs four more ticks to reach 5, and that reload
        // succeeds as the third one.
        b.tmrFooterTimer();
        b.tmrFooterTimer();
        b.tmrFooterTimer();
        b.tmrFooterTimer();
        QCOMPARE(alt.yuklemeSayisi(), 3);
    }

    // A double click: a search, a web address, or nothing.
    void ciftTiklama_data()
    {
        QTest::addColumn<QString>("islink");
        QTest::addColumn<QString>("arama");
        QTest::addColumn<QString>("marka");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("beklenenArama");
        QTest::addColumn<QString>("beklenenAdres");
        // The expected search is written as term|brand. An empty expectation means that no search
        // is started at all, which differs from "|", a search with both parts empty.
        QTest::newRow("arama") << "A" << "BALATA" << "" << "" << "BALATA|" << "";
        QTest::newRow("arama ve marka") << "A" << "FİLTRE" << "ŞAMPİYON" << "https://x.com.tr/" << "FİLTRE|ŞAMPİYON" << "";
        QTest::newRow("yalnız marka") << "A" << "" << "ŞAMPİYON" << "" << "|ŞAMPİYON" << "";
        // An empty search does not fall back to the link: for kind A the address is ignored even
        // when there is one.
        QTest::newRow("boş arama") << "A" << "" << "" << "https://x.com.tr/" << "" << "";
        QTest::newRow("web") << "W" << "BALATA" << "" << "https://kampanya.ornek.com.tr/fren" << ""
                             << "https://kampanya.ornek.com.tr/fren";
        // The part before the letters is 21 characters long, so the whole address has 421. Opened
        // is only its beginning of 299 characters, 21 + 278.
        QTest::newRow("uzun adres") << "W" << "" << "" << "https://ornek.com.tr/" + QString(400, u'a') << ""
                                    << "https://ornek.com.tr/" + QString(299 - 21, u'a');
        QTest::newRow("boş adres") << "W" << "" << "" << "" << "" << "";
        QTest::newRow("başka tür") << "X" << "BALATA" << "" << "https://x.com.tr/" << "" << "";
    }
    void ciftTiklama()
    {
        QFETCH(QString, islink);
        QFETCH(QString, arama);
        QFETCH(QString, marka);
        QFETCH(QString, link);
        QFETCH(QString, beklenenArama);
        QFETCH(QString, beklenenAdres);
        MesajOrtami o;
        o.banner(QStringLiteral("R"), islink, arama, marka, link);
        o.banner(QStringLiteral("L"), islink, arama, marka, link);
        KayitBanner v;
        Bannerlar b(*o.c, o.ayar, o.dlg, v);
        QStringList aramalar;
        QTimer t;
        bool durdu = false;
        // The state of the timer is taken during the search, as it has to be stopped just for that
        // time and running again when the double click has been handled.
        b.aramaYap = [&](const QString &a, const QString &m) {
            durdu = !t.isActive();
            aramalar << a + u'|' + m;
        };
        t.setInterval(8000);
        t.start();
        // The first tick loads the lists; before it there is no current banner that a double click
        // could act on.
        b.tmrBannerTimer();
        b.resimCiftTiklama(BannerAlani::Sag, &t);
        // A second search would add another entry after a semicolon, so this also checks that
        // there is one search at most.
        QCOMPARE(aramalar.join(u';'), beklenenArama);
        if (!beklenenArama.isEmpty())
            QVERIFY(durdu);
        QCOMPARE(o.dlg.openedUrls.join(u';'), beklenenAdres);
        QVERIFY(t.isActive());
    }

    // A link that is not a web address is refused, not opened.
    void tehlikeliAdres()
    {
        MesajOrtami o;
        o.banner(QStringLiteral("L"), QStringLiteral("W"), QString(), QString(), QStringLiteral("file:///etc/passwd"));
        o.banner(QStringLiteral("R"), QStringLiteral("W"), QString(), QString(), QStringLiteral("javascript:alert(1)"));
        KayitBanner v;
        Bannerlar b(*o.c, o.ayar, o.dlg, v);
        b.tmrBannerTimer();
        b.resimCiftTiklama(BannerAlani::Sol);
        b.resimCiftTiklama(BannerAlani::Sag);
        QVERIFY(o.dlg.openedUrls.isEmpty());
    }

    // The arrows move both top banners together, only when both are loaded;
    // F11 shows and hides the footer only when it is active.
    void oklar()
    {
        MesajOrtami o;
        for (int i = 0; i < 3; ++i) {
            o.banner(QStringLiteral("L"), QStringLiteral("A"), QStringLiteral("a"));
            o.banner(QStringLiteral("R"), QStringLiteral("A"), QStringLiteral("b"));
            o.banner(QStringLiteral("F"), QStringLiteral("A"), QStringLiteral("c"));
        }
        // High enough that the single tick below cannot lead to a reload, so the positions change
        // through the arrows alone.
        o.ayar.BannerTekrar = 10;
        KayitBanner v;
        Bannerlar b(*o.c, o.ayar, o.dlg, v);
        const BannerListesi &sol = b.liste(BannerAlani::Sol);
        const BannerListesi &sag = b.liste(BannerAlani::Sag);
        // Before the first load the arrows do nothing; in particular they do not fetch the lists
        // themselves.
        b.btnNextClick();
        QVERIFY(!sol.yuklu());
        b.tmrBannerTimer();
        b.btnNextClick();
        b.btnNextClick();
        QCOMPARE(sol.konum(), 2);
        QCOMPARE(sag.konum(), 2);
        QCOMPARE(sol.sayac(), 1);        // arrows do not count
        b.btnNextClick();                // at the end: stays on the last
        QVERIFY(sol.sonda());
        // Being at the end is a state of its own behind the last item: the position stays 2 while
        // sonda() is true. Going back from there leads to item 1, not to 2 again.
        b.btnPriorClick();
        QCOMPARE(sol.konum(), 1);
        QVERIFY(!sol.sonda());
        b.btnPriorClick();
        b.btnPriorClick();
        QCOMPARE(sag.konum(), 0);
        // Four steps from position 0: 1, 2, the end with position 2 unchanged, then 0 again.
        b.btnNextClick();
        b.btnNextClick();
        b.btnNextClick();
        b.btnNextClick();               // from the end back to the first
        QCOMPARE(sol.konum(), 0);

        b.btnFooterNextClick();
        QVERIFY(!b.liste(BannerAlani::Alt).yuklu());
        b.tmrFooterTimer();
        b.btnFooterNextClick();
        QCOMPARE(b.liste(BannerAlani::Alt).konum(), 1);
        QCOMPARE(sol.konum(), 0);
        b.btnFooterPriorClick();
        QCOMPARE(b.liste(BannerAlani::Alt).konum(), 0);

        // Changed after Bannerlar was built and still obeyed, so the setting has to be looked up
        // at each call and not copied in the constructor.
        o.ayar.FooterIsActive = false;
        b.actFooterExecute();
        QVERIFY(v.alt);
        o.ayar.FooterIsActive = true;
        b.actFooterExecute();
        QVERIFY(!v.alt);
        b.actFooterExecute();
        QVERIFY(v.alt);
    }

    // Three texts: each in order for its own time, the last one once more at
    // the end, and a reload only when the end comes with the pass counter at
    // YAZI_TEKRAR.
    void yuruyenYazi_data()
    {
        QTest::addColumn<int>("tekrar");
        QTest::addColumn<QStringList>("gosterilen");
        QTest::addColumn<QList<int>>("gecisler");
        QTest::addColumn<QList<int>>("yuklemeler");
        // The fourth tick finds the end with pass 1, shows the last text again and moves to pass
        // 2. The eighth finds the end with pass 2, which equals the repeat: it reloads instead,
        // starts with the first text and sets the pass back to 1.
        QTest::newRow("tekrar 2") << 2 << QStringList{"bir", "iki", "üç", "üç", "bir", "iki", "üç", "bir", "iki", "üç", "üç"}
                                  << QList<int>{1, 1, 1, 2, 2, 2, 2, 1, 1, 1, 2}
                                  << QList<int>{1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2};
        // Here the pass is already 1 at the first end, so the list is reloaded at once and the
        // last text is not shown a second time.
        QTest::newRow("tekrar 1") << 1 << QStringList{"bir", "iki", "üç", "bir", "iki", "üç", "bir"}
                                  << QList<int>{1, 1, 1, 1, 1, 1, 1} << QList<int>{1, 1, 1, 2, 2, 2, 3};
        // The pass starts at 1 and only grows, so it never equals 0 and the list is never fetched
        // again.
        QTest::newRow("tekrar 0") << 0 << QStringList{"bir", "iki", "üç", "üç", "bir", "iki", "üç", "üç"}
                                  << QList<int>{1, 1, 1, 2, 2, 2, 2, 3} << QList<int>{1, 1, 1, 1, 1, 1, 1, 1};
    }
    void yuruyenYazi()
    {
        QFETCH(int, tekrar);
        QFETCH(QStringList, gosterilen);
        QFETCH(QList<int>, gecisler);
        QFETCH(QList<int>, yuklemeler);
        MesajOrtami o;
        // Four rows, of which a customer gets three: those without a target and the one for C. The
        // row for P stands between them to show that it is skipped.
        o.calistir(QStringLiteral("INSERT INTO TB_YURUYENYAZI(yazi, sure, HEDEF) VALUES('bir', 15, ''), ('iki', 12, 'C'), "
                                  "('plasiyerlere', 5, 'P'), ('üç', 0, '')"));
        o.ayar.YYaziTekrar = tekrar;
        o.ayar.YaziHizi = 40;
        KayitYazi v;
        YuruyenYazi y(*o.c, o.user, o.ayar, v);
        QTimer t;
        t.setInterval(YuruyenYazi::kIlkAralik);
        t.start();
        QCOMPARE(y.gecis(), 0);
        // The stored seconds become milliseconds. A duration of 0 becomes one second, because a
        // QTimer with interval 0 fires on every round of the event loop.
        const QHash<QString, int> sure = {{"bir", 15000}, {"iki", 12000}, {"üç", 1000}};
        for (int i = 0; i < gosterilen.size(); ++i) {
            y.tmrYuruyenYaziTimer(&t);
            QCOMPARE(v.yazilar.last(), gosterilen[i]);
            QCOMPARE(y.gecis(), gecisler[i]);
            QCOMPARE(y.yuklemeSayisi(), yuklemeler[i]);
            QCOMPARE(t.interval(), sure.value(gosterilen[i]));
            QVERIFY(t.isActive());
        }
        QCOMPARE(v.gecikme, 40);
        QCOMPARE(v.durdur, gosterilen.size());
        QCOMPARE(v.baslat, gosterilen.size());
    }

    // The representative sees the representatives' texts; an empty list shows nothing.
    void yuruyenYaziPlasiyer()
    {
        MesajOrtami o;
        o.plasiyer();
        KayitYazi v;
        YuruyenYazi y(*o.c, o.user, o.ayar, v);
        // Without a timer the waiting time is read through aralik(). With an empty list it stays
        // at the first interval.
        y.tmrYuruyenYaziTimer();
        QVERIFY(v.yazilar.isEmpty());
        QCOMPARE(y.aralik(), YuruyenYazi::kIlkAralik);
        o.calistir(QStringLiteral("INSERT INTO TB_YURUYENYAZI(yazi, sure, HEDEF) VALUES('müşterilere', 15, 'C'), "
                                  "('plasiyerlere', 5, 'P')"));
        y.tmrYuruyenYaziTimer();   // pass counter 1 is not YAZI_TEKRAR 0: no reload yet
        QVERIFY(v.yazilar.isEmpty());
        // The empty load left the pass at 1 and the tick after it, finding the end again, raised
        // it to 2. With the repeat now at 2 the next tick reloads and finds the representative's
        // text.
        o.ayar.YYaziTekrar = 2;
        y.tmrYuruyenYaziTimer();
        QCOMPARE(v.yazilar, QStringList{"plasiyerlere"});
        QCOMPARE(y.aralik(), 5000);
    }

    void plasiyerBildirim()
    {
        MesajOrtami o;
        // The older notification is inserted first, so finding "Yeni" in the first row below shows
        // that the list is sorted by date and not by insertion.
        o.calistir(QStringLiteral("INSERT INTO TB_PLSBILDIRIM(BASLIK, ACIKLAMA, TARIH) VALUES"
                                  "('Eski', 'önce', '2026-01-01 09:00:00'), ('Yeni', 'sonra', '2026-02-01 09:00:00')"));
        PlasiyerBildirim p(*o.c);
        QCOMPARE(p.liste().columns.size(), 2);
        QCOMPARE(p.liste().columns[0].caption, QStringLiteral("Başlık"));
        QCOMPARE(p.liste().columns[1].caption, QStringLiteral("Açıklama"));
        QCOMPARE(p.liste().columns[0].footer, bx::dialogs::FooterKind::Count);
        p.tabPlasiyerBildirimShow();
        QCOMPARE(p.satirSayisi(), 2);
        QCOMPARE(p.liste().rows->at(0, p.liste().rows->indexOf(QStringLiteral("BASLIK"))).toString(), QStringLiteral("Yeni"));
        // The list is read again each time the tab is shown, so the row added in between has to
        // appear.
        o.calistir(QStringLiteral("INSERT INTO TB_PLSBILDIRIM(BASLIK, ACIKLAMA) VALUES('Bugün', 'şimdi')"));
        p.tabPlasiyerBildirimShow();
        QCOMPARE(p.satirSayisi(), 3);
    }
};

// Runs on a QCoreApplication without a display; QImage works without one as well. The .moc include
// below is needed because the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestBildirim)
#include "tst_bildirim.moc"
