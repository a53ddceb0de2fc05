// Messages, banners, ticker and the small tools in the program's own main
// window, built by its composition roots over a copied demo database: what a
// customer and a representative see at their first sign-in and what the
// buttons and keys of the window open.
#include "db/query.h"
#include "messaging/bannerlar.h"
#include "messaging/dislinkler.h"
#include "messaging/kisayollar.h"
#include "messaging/sunucumesajlari.h"
#include "messaging/yuruyenyazi.h"
#include "signin/programuser.h"
#include "tests/support/ui/ekransurucu.h"
#include "tests/support/ui/modal.h"
#include "tests/support/ui/terminal.h"
#include "tests/support/yalitim.h"
#include "ui/app/anaparcalar.h"
#include "ui/catalogue/katalogaramasayfasi.h"
#include "ui/common/baserehberform.h"
#include "ui/common/grid.h"
#include "ui/messaging/banneralanlari.h"
#include "ui/messaging/bannerresmi.h"
#include "ui/messaging/frmbildirim.h"
#include "ui/messaging/frmhakkinda.h"
#include "ui/messaging/frmhesapmakinasi.h"
#include "ui/messaging/frmisteksikayet.h"
#include "ui/messaging/frmmusteribilgileri.h"
#include "ui/messaging/frmtusbilgisi.h"
#include "ui/messaging/iadesekmesi.h"
#include "ui/messaging/mesajmodulu.h"
#include "ui/messaging/plasiyerbildirimsekmesi.h"
#include "ui/messaging/yuruyenyazicubugu.h"
#include "util/sysinfo.h"

#include <QAction>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

using namespace bx::ui;
using bx::test::EkranSurucu;
using bx::test::Terminal;
using bx::test::whenModal;

// Addresses the program hands to the system's opener.
class AdresKaydi : public QObject {
    Q_OBJECT
public:
    // Addresses in the order they were opened; tests clear the list before comparing it whole.
    QStringList adresler;
public slots:
    // Called by QDesktopServices through its name, so the string "ac" in initTestCase() must match
    // this slot.
    void ac(const QUrl &u) { adresler << u.toString(); }
};

namespace {

// Saves a picture of the widget as a PNG in the BEXORA_ARTIFACTS folder, or in the temporary
// folder when that is not set. A failing QVERIFY returns from this helper only: the test is marked
// as failed, but its caller runs on.
void ekranGoruntusu(QWidget *w, const QString &ad)
{
    const QString klasor = qEnvironmentVariable("BEXORA_ARTIFACTS", QDir::tempPath());
    QDir().mkpath(klasor);
    QVERIFY(w->grab().save(QDir(klasor).filePath(ad + QStringLiteral(".png"))));
}

// Returns the first column of the first row, or 0 when there is no row. The parameter :P is bound
// only if p is not a null string, so statements without :P leave p out, while an empty but
// non-null string is still bound.
qint64 sayi(bx::db::Connection &c, const QString &sql, const QString &p = QString())
{
    bx::db::Query q(c, sql);
    if (!p.isNull())
        q.setParam(QStringLiteral("P"), p);
    q.open();
    return q.isEmpty() ? 0 : q.toInt(q.columns().first());
}

// The QShortcut or QAction of the window (pages included) that answers this key.
bool tusVar(QWidget &ana, const QKeySequence &tus)
{
    // findChildren() searches the whole tree below the window, which is how shortcuts owned by the
    // pages are found too.
    for (QShortcut *s : ana.findChildren<QShortcut *>())
        if (s->key() == tus)
            return true;
    // An action can carry several shortcuts, and a match with any one of them counts.
    for (QAction *a : ana.findChildren<QAction *>())
        if (a->shortcuts().contains(tus))
            return true;
    return false;
}

} // namespace

// Each test builds its own Terminal, signs in through an EkranSurucu and then works on the real
// main window. Terminal takes 0 for a customer and 1 for a representative. Dialogs are handled by
// steps armed before the call that opens them, because that call does not return until the dialog
// is closed.
class TestUiMesaj : public QObject {
    Q_OBJECT
    bx::test::Yalitim m_yalitim;
    AdresKaydi m_adresler;

private slots:
    void initTestCase()
    {
        // Sends QDesktopServices::openUrl() calls for these schemes to the recorder, so no browser
        // opens during the tests. Handlers are kept per scheme, hence the two calls.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_adresler, "ac");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_adresler, "ac");
    }
    void cleanupTestCase()
    {
        // Qt does not own the handler object, so the registration is taken back before m_adresler
        // is destroyed.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }

    // The demo customer's first sign-in: the start-up message, the banners
    // and footer rotating, a banner's search, the ticker, the periodic
    // message and its acknowledgement.
    void musteriIlkGiris()
    {
        // The steps build on one another: message counts, banner position and timer intervals
        // carry over from one block to the next.
        Terminal t(0);
        auto s = std::make_unique<EkranSurucu>();
        s->giris(QStringLiteral("120.01.0001"), QStringLiteral("1234"));
        TfrmListeMain &ana = t.pencereAc();
        QVERIFY(ana.baslat());
        MesajModulu &m = t.pencere().mesajModulu();
        bx::db::Connection &c = t.data->dbSirket;

        QCOMPARE(s->bildirimler, QStringList{QStringLiteral("Değerli bayimiz, yeni fiyat listemiz yürürlüğe girmiştir.")});
        // A start-up message is never acknowledged.
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM tb_reklamdetay WHERE musteri_id = :P"), QStringLiteral("120.01.0001")), 0);
        // The toolkit speaks Turkish.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("İptal"));

        // Both banners and the footer are loaded and shown at once.
        BannerAlanlari &b = m.bannerAlanlari();
        // These checks need no waiting: the pictures must already be there when baslat() returns,
        // before the banner timer has any part in it.
        QVERIFY(b.ust()->isVisible());
        QVERIFY(b.alt()->isVisible());
        const bx::messaging::BannerListesi &sol = m.bannerlar().liste(bx::messaging::BannerAlani::Sol);
        QCOMPARE(sol.adet(), 3);
        QCOMPARE(sol.konum(), 0);
        QCOMPARE(b.imgLeftBanner->resim(), sol.gecerli()->RESIM);
        QVERIFY(!b.imgLeftBanner->pixmap().isNull());
        QCOMPARE(b.imgLeftBanner->toolTip(), QStringLiteral("Detaylar için çift tıklayınız.."));
        QVERIFY(!b.imgFooter->resim().isEmpty());

        // A double click on the first banner runs its search on the search page.
        const QString aranan = sol.gecerli()->ARAMATEXT;
        // The double click below relies on this demo banner being of kind "A" with a search text,
        // so both are checked first.
        QCOMPARE(sol.gecerli()->ISLINK, QStringLiteral("A"));
        QVERIFY(!aranan.isEmpty());
        const qint64 aramaOnce = sayi(c, QStringLiteral("SELECT COUNT(*) FROM TB_ARAMA WHERE KULLID = :P"), QStringLiteral("120.01.0001"));
        // Starting from the basket page makes the later check for the search page prove that the
        // double click changed the page.
        ana.sayfaGoster(AnaSayfa::Sepet);
        QTest::mouseDClick(b.imgLeftBanner, Qt::LeftButton);
        QCOMPARE(ana.aktifSayfa(), AnaSayfa::Arama);
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM TB_ARAMA WHERE KULLID = :P"), QStringLiteral("120.01.0001")), aramaOnce + 1);
        // The highest ROWID is the row just logged, so its KISIT1 must hold the banner's text.
        bx::db::Query kayit(c, QStringLiteral("SELECT KISIT1 FROM TB_ARAMA ORDER BY ROWID DESC LIMIT 1"));
        kayit.open();
        QVERIFY2(kayit.str(QStringLiteral("KISIT1")).contains(aranan), qPrintable(kayit.str(QStringLiteral("KISIT1"))));
        // The banner's search must leave the quick-search box empty.
        QVERIFY(t.pencere().aramaSayfasi().edtHizli->text().isEmpty());

        // The banner timer rotates the pictures.
        ana.logic().tmrBanner.setInterval(60);
        // With the interval cut to 60 ms the list moves from position 0 to 1 while this line
        // waits, and the picture shown must be that of the new current entry.
        QTRY_COMPARE(sol.konum(), 1);
        QCOMPARE(b.imgLeftBanner->resim(), sol.gecerli()->RESIM);
        // Back to a long interval, so the pictures hold still for the screenshot.
        ana.logic().tmrBanner.setInterval(8000);
        ekranGoruntusu(&ana, QStringLiteral("mesaj_ana_bannerlar"));

        // F11 hides and shows the footer.
        ana.activateWindow();
        // Shortcuts are delivered only to an active window, so the key press has to wait for the
        // activation.
        QVERIFY(QTest::qWaitForWindowActive(&ana));
        QTest::keyClick(&ana, Qt::Key_F11);
        QVERIFY(!b.alt()->isVisible());
        QTest::keyClick(&ana, Qt::Key_F11);
        QVERIFY(b.alt()->isVisible());

        // The ticker's first text comes with its timer.
        YuruyenYaziCubugu *yazi = m.yuruyenYaziCubugu();
        QVERIFY(yazi->isVisible());
        // A short interval brings the first text within the wait below instead of after the
        // timer's normal delay.
        ana.logic().tmrYuruyenYazi.setInterval(30);
        QTRY_VERIFY(!yazi->yazi().isEmpty());
        QVERIFY(yazi->kayiyor());
        QCOMPARE(yazi->yazi(), QStringLiteral("Siparişleriniz saat 16:00'ya kadar aynı gün kargoda!"));
        QCOMPARE(yazi->toolTip(), yazi->yazi());

        // Message timer 1 shows the customers' periodic message; closing it
        // acknowledges it. (The picture message waits, so that one comes.)
        bx::db::Query(c, QStringLiteral("UPDATE TB_MESAJ SET AKTIF = 0 WHERE TIP = 'R'")).exec();
        // The start-up message is already entry one in the driver's list, so the periodic message
        // makes the size 2.
        ana.logic().tmrReklam.setInterval(30);
        QTRY_COMPARE(s->bildirimler.size(), 2);
        QCOMPARE(s->bildirimler.last(), QStringLiteral("Fren sistemlerinde bu aya özel %10 ek iskonto!"));
        // The acknowledgement row may come after the driver has noted the message, so the count is
        // polled. It was 0 after the start-up message, so 1 means that only this message was
        // acknowledged.
        QTRY_COMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM tb_reklamdetay WHERE musteri_id = :P"), QStringLiteral("120.01.0001")), 1);
        // 405000 ms is 6 minutes 45 seconds, long enough that no further message comes up before
        // the test ends.
        ana.logic().tmrReklam.setInterval(405000);
        QVERIFY2(t.hatalar.isEmpty(), qPrintable(t.hatalar.join(u'|')));
        ana.sorusuzKapat();
    }

    // Every key of the key list is one the window really answers.
    void kisayollar_data()
    {
        // "tur" goes to Terminal as the kind of user, and the value 1 also selects the
        // representative's branches in the test.
        QTest::addColumn<int>("tur");
        QTest::addColumn<QString>("kod");
        QTest::newRow("müşteri") << 0 << "120.01.0001";
        QTest::newRow("plasiyer") << 1 << "P01";
    }
    void kisayollar()
    {
        QFETCH(int, tur);
        QFETCH(QString, kod);
        Terminal t(tur);
        EkranSurucu s;
        s.giris(kod, QStringLiteral("1234"));
        // A representative picks a customer in a lookup form, so its handler is registered before
        // the window starts. The zero timer puts the step off until the event loop runs again;
        // then the list is fetched first and a row chosen from it.
        if (tur == 1)
            s.ekle<TBaseRehberForm>([](TBaseRehberForm *f) {
                QTimer::singleShot(0, f, [f] {
                    f->btnBulClick();
                    f->choose();
                });
            });
        TfrmListeMain &ana = t.pencereAc();
        QVERIFY(ana.baslat());
        // Walks the program's own key list, so a key added there without a matching shortcut or
        // action in the window fails here, with its name and function in the message.
        for (const bx::messaging::Kisayol &k : bx::messaging::kisayollar()) {
            if (k.id == bx::messaging::KisayolId::Bul)
                continue;   // Enter in the quick-search box, below
            QVERIFY2(tusVar(ana, k.tus), qPrintable(k.tusMetni + QStringLiteral(" ") + k.islev));
        }
        // Enter in the quick-search box is "Bul".
        KatalogAramaSayfasi &arama = t.pencere().aramaSayfasi();
        // Counted before the search, since the demo database may already hold logged searches.
        const qint64 once = sayi(t.data->dbSirket, QStringLiteral("SELECT COUNT(*) FROM TB_ARAMA"));
        arama.edtHizli->setText(QStringLiteral("fren"));
        QTest::keyClick(arama.edtHizli, Qt::Key_Return);
        // The search is logged once its last row is read.
        QTRY_COMPARE(sayi(t.data->dbSirket, QStringLiteral("SELECT COUNT(*) FROM TB_ARAMA")), once + 1);

        // "Kısayol Tuşları" shows the same list.
        QString musteri, plasiyer;
        // Filled in while the dialog is open and compared after it has closed, so no check touches
        // the form later.
        int genislik = 0;
        whenModal<TfrmTusBilgisi>([&](TfrmTusBilgisi *f) {
            musteri = f->memMusteri->toPlainText();
            // The representative's box can be absent. It then gives an empty string, which must
            // equal the expected text for that kind of user.
            plasiyer = f->memPlasiyer ? f->memPlasiyer->toPlainText() : QString();
            genislik = f->width();
            ekranGoruntusu(f, tur ? QStringLiteral("mesaj_tus_bilgisi_plasiyer") : QStringLiteral("mesaj_tus_bilgisi_musteri"));
            // Closes the dialog; the trigger() call below returns only after this.
            f->accept();
        });
        ana.eylem(QStringLiteral("Kısayol Tuşları"))->trigger();
        const bx::messaging::TusBilgisi beklenen = bx::messaging::tusBilgisi(tur == 1);
        QCOMPARE(musteri, beklenen.musteri);
        QCOMPARE(plasiyer, beklenen.plasiyer);
        QCOMPARE(genislik, beklenen.genislik);
        QVERIFY(t.hatalar.isEmpty());
        ana.sorusuzKapat();
    }

    // The small windows of the customer's main window, opened by their buttons and keys.
    void musteriAraclari()
    {
        Terminal t(0);
        auto s = std::make_unique<EkranSurucu>();
        s->giris(QStringLiteral("120.01.0001"), QStringLiteral("1234"));
        TfrmListeMain &ana = t.pencereAc();
        QVERIFY(ana.baslat());
        // The driver was needed for sign-in and start only; the dialogs that follow are handled by
        // whenModal steps.
        s.reset();
        bx::db::Connection &c = t.data->dbSirket;
        // The recorder is shared by all tests of the class, so it is emptied before the exact list
        // comparison further down.
        m_adresler.adresler.clear();

        // "İstek Öneri": Enter breaks no line; "Gönder" stores the text.
        ana.sayfaGoster(AnaSayfa::Sepet);
        const qint64 istekOnce = sayi(c, QStringLiteral("SELECT COUNT(*) FROM TB_ISTEKSIKAYET"));
        QString baslik;
        whenModal<TfrmIstekSikayet>([&](TfrmIstekSikayet *f) {
            baslik = f->windowTitle();
            QTest::keyClicks(f->memMesaj, QStringLiteral("Kargo"));
            // Enter is pressed between the two pieces of text. If it broke the line, the stored
            // message would not be "Kargo gecikiyor", whose only gap is the space typed at the
            // start of the second piece.
            QTest::keyClick(f->memMesaj, Qt::Key_Return);
            QTest::keyClicks(f->memMesaj, QStringLiteral(" gecikiyor"));
            ekranGoruntusu(f, QStringLiteral("mesaj_istek_oneri"));
            // The step does not call accept(): the button itself has to close the dialog, or
            // trigger() would not return.
            QTest::mouseClick(f->btnGonder, Qt::LeftButton);
        });
        ana.sayfaDugmesi(AnaSayfa::IstekOneri)->trigger();
        QCOMPARE(baslik, QStringLiteral("İstek Öneri Bildirimi"));
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM TB_ISTEKSIKAYET")), istekOnce + 1);
        // Sorted by descending INCKEYNO, so the first row read is the message just sent.
        bx::db::Query istek(c, QStringLiteral("SELECT CARI_KOD, KAYITID, MESSAGE FROM TB_ISTEKSIKAYET ORDER BY INCKEYNO DESC"));
        istek.open();
        QCOMPARE(istek.str(QStringLiteral("MESSAGE")), QStringLiteral("Kargo gecikiyor"));
        QCOMPARE(istek.str(QStringLiteral("CARI_KOD")), QStringLiteral("120.01.0001"));
        QCOMPARE(istek.str(QStringLiteral("KAYITID")), QStringLiteral("120.01.0001"));
        // This button opens a dialog and not a page, so the basket page must still be the current
        // one.
        QCOMPARE(ana.aktifSayfa(), AnaSayfa::Sepet);

        // Ctrl+H: the calculator.
        QString sonuc;
        whenModal<TfrmHesapMakinasi>([&](TfrmHesapMakinasi *f) {
            // The keys go to the form and not to its display, so the form has to pass them on.
            // Return works out 12+3, and the display is read as "15" before closing.
            QTest::keyClicks(f, QStringLiteral("12+3"));
            QTest::keyClick(f, Qt::Key_Return);
            sonuc = f->edtEkran->text();
            ekranGoruntusu(f, QStringLiteral("mesaj_hesap_makinasi"));
            f->reject();
        });
        ana.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&ana));
        QTest::keyClick(&ana, Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(sonuc, QStringLiteral("15"));

        // The about window.
        QString surum, aboutBaslik;
        whenModal<TfrmHakkinda>([&](TfrmHakkinda *f) {
            // Read while the window is open; the expected text is built from the same version
            // function, so the check holds for any version.
            surum = f->lblSurum->text();
            aboutBaslik = f->windowTitle();
            ekranGoruntusu(f, QStringLiteral("mesaj_hakkinda"));
            f->accept();
        });
        ana.eylem(QStringLiteral("Hakkında"))->trigger();
        QCOMPARE(aboutBaslik, QStringLiteral("Zelmar Yazılım"));
        QCOMPARE(surum, QStringLiteral("Versiyon: ") + bx::util::programVersionText());

        // Ctrl+X belongs to representatives: nothing opens for a customer.
        QTest::keyClick(&ana, Qt::Key_X, Qt::ControlModifier);
        QVERIFY(!QApplication::activeModalWidget());

        // The returns page: each showing is a request and a page of the returns site.
        const qint64 iadeOnce = sayi(c, QStringLiteral("SELECT COUNT(*) FROM TB_IADEISTEK"));
        QAction *iade = ana.sayfaDugmesi(AnaSayfa::Iade);
        QVERIFY(iade->isVisible());
        iade->trigger();
        ekranGoruntusu(ana.sayfa(AnaSayfa::Iade), QStringLiteral("mesaj_iade"));
        // Going to another page in between makes the second trigger a new showing, so two requests
        // are added in all.
        ana.sayfaDugmesi(AnaSayfa::Arama)->trigger();
        iade->trigger();
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM TB_IADEISTEK")), iadeOnce + 2);
        // The two new requests have the highest numbers. If the highest is 42, the addresses
        // opened must end in 41 and then 42, in that order.
        const qint64 son = sayi(c, QStringLiteral("SELECT MAX(IADENO) FROM TB_IADEISTEK"));
        QCOMPARE(m_adresler.adresler, (QStringList{QStringLiteral("https://iade.ornek.com.tr/?iadegirisid=%1").arg(son - 1),
                                                   QStringLiteral("https://iade.ornek.com.tr/?iadegirisid=%1").arg(son)}));
        // The page is looked up by its place in the window, and the cast also proves that it is of
        // the expected type.
        auto *sekme = qobject_cast<IadeSekmesi *>(ana.sayfa(AnaSayfa::Iade));
        QVERIFY(sekme);
        QCOMPARE(sekme->lblBilgi->text(), QStringLiteral("İade işlemine  tarayıcıdan devam edilecektir, Lütfen bekleyiniz.."));

        // The chat picture of the representative box.
        m_adresler.adresler.clear();
        UstSerit *ust = ana.ustSerit();
        QVERIFY(ust->plasiyerKutusu->isVisible());
        const QString cep = ust->lblPlsCep->text();
        // Makes sure the shown number has spaces, as the removal of spaces is part of what the
        // next check proves.
        QVERIFY(cep.contains(u' '));
        QTest::mouseClick(ust->btnSohbet, Qt::LeftButton);
        // The address is "9" followed by the shown number without spaces: "0500 000 00 00" would
        // give phone=905000000000. remove() changes the string it is called on, so it works on a
        // copy of the const cep.
        QCOMPARE(m_adresler.adresler, QStringList{QStringLiteral("https://api.whatsapp.com/send?phone=9") + QString(cep).remove(u' ')});
        QVERIFY2(t.hatalar.isEmpty(), qPrintable(t.hatalar.join(u'|')));
        ana.sorusuzKapat();
    }

    // A representative: the notification tab, the customer information window.
    void plasiyerAraclari()
    {
        Terminal t(1);
        auto s = std::make_unique<EkranSurucu>();
        s->giris(QStringLiteral("P01"), QStringLiteral("1234"));
        QString secilen;
        // Keeps the code chosen in the lookup, so the Ctrl+X part can check that it became the
        // working customer.
        s->ekle<TBaseRehberForm>([&secilen](TBaseRehberForm *f) {
            QTimer::singleShot(0, f, [f, &secilen] {
                f->btnBulClick();
                f->choose();
                // Read right after choose(), while the form is still valid.
                secilen = f->result();
            });
        });
        TfrmListeMain &ana = t.pencereAc();
        QVERIFY(ana.baslat());
        QCOMPARE(s->bildirimler, QStringList{QStringLiteral("Değerli bayimiz, yeni fiyat listemiz yürürlüğe girmiştir.")});
        s.reset();

        QAction *pls = ana.sayfaDugmesi(AnaSayfa::Plasiyer);
        QVERIFY(pls->isVisible());
        pls->trigger();
        PlasiyerBildirimSekmesi *sekme = t.pencere().mesajModulu().plasiyerBildirimSekmesi();
        // QTabWidget puts its pages in an inner stacked widget, so the tab widget is the page's
        // grandparent. The cast gives null if the page is ever nested differently.
        auto *sekmeler = qobject_cast<QTabWidget *>(sekme->parentWidget()->parentWidget());
        QVERIFY(sekmeler);
        sekmeler->setCurrentWidget(sekme);
        QCOMPARE(sekmeler->tabText(sekmeler->currentIndex()), QStringLiteral("Plasiyer Bildirim Ekranı"));
        // The rows may arrive after the tab is shown, so the count is polled; the footer of the
        // first column must then show the same number, 3.
        QTRY_COMPARE(sekme->grdBildirim->model()->rowCount(), 3);
        QCOMPARE(sekme->grdBildirim->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Başlık"));
        QCOMPARE(sekme->grdBildirim->footerText(0), QStringLiteral("3"));
        ekranGoruntusu(ana.sayfa(AnaSayfa::Plasiyer), QStringLiteral("mesaj_plasiyer_bildirim"));

        // Ctrl+X: the working customer's information.
        QStringList degerler;
        whenModal<TfrmMusteriBilgileri>([&](TfrmMusteriBilgileri *f) {
            // Gathers the labels in the order the form keeps them, so the comparison below checks
            // their order as well as their texts.
            for (QLabel *l : f->degerler)
                degerler << l->text();
            ekranGoruntusu(f, QStringLiteral("mesaj_musteri_bilgileri"));
            f->accept();
        });
        ana.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&ana));
        // Not from a text box, where Ctrl+X cuts.
        sekme->grdBildirim->view()->setFocus();
        QTest::keyClick(sekme->grdBildirim->view(), Qt::Key_X, Qt::ControlModifier);
        // Ties the window to the lookup at the start: the customer picked there is the one now
        // being worked on.
        QCOMPARE(t.user.CariKodu, secilen);
        // Province and district share one label, joined by " / ", so four labels are expected for
        // five fields.
        QCOMPARE(degerler, (QStringList{t.user.Cariisim, t.user.CariAdres, t.user.CariIl + QStringLiteral(" / ") + t.user.CariIlce,
                                        t.user.CariTel}));
        // Without this, empty labels would match empty user fields and the comparison above would
        // prove nothing.
        QVERIFY(!t.user.Cariisim.isEmpty());
        QVERIFY2(t.hatalar.isEmpty(), qPrintable(t.hatalar.join(u'|')));
        ana.sorusuzKapat();
    }

    // The message window as it shows a text and a picture message.
    void bildirimPenceresi()
    {
        Terminal t(0);
        auto s = std::make_unique<EkranSurucu>();
        s->giris(QStringLiteral("120.01.0001"), QStringLiteral("1234"));
        TfrmListeMain &ana = t.pencereAc();
        QVERIFY(ana.baslat());
        // With the driver gone, the message windows opened below are left for the whenModal steps,
        // which can inspect them.
        s.reset();
        MesajModulu &m = t.pencere().mesajModulu();
        QSize boyut;
        QString baslik;
        whenModal<TfrmBildirim>([&](TfrmBildirim *f) {
            boyut = f->size();
            // The title label can be absent, so it is tested before it is read.
            baslik = f->lblBaslik ? f->lblBaslik->text() : QString();
            ekranGoruntusu(f, QStringLiteral("mesaj_bildirim_metin"));
            // A click on the text is the way to close the window here; acilisMesaji() returns only
            // once that has worked.
            QTest::mouseClick(f->lblMesaj, Qt::LeftButton);
        });
        m.mesajlar().acilisMesaji();
        QCOMPARE(boyut, QSize(400, 250));
        QCOMPARE(baslik, QStringLiteral("Duyuru"));
        // The picture message of the periodic round (the text one is seen first).
        bx::db::Query(t.data->dbSirket, QStringLiteral("UPDATE TB_MESAJ SET AKTIF = 0 WHERE TIP = 'M'")).exec();
        bool resimVar = false;
        // Armed again because each whenModal call handles a single dialog. This one is closed by a
        // click on the picture.
        whenModal<TfrmBildirim>([&](TfrmBildirim *f) {
            boyut = f->size();
            resimVar = f->imgResim && !f->imgResim->pixmap().isNull();
            ekranGoruntusu(f, QStringLiteral("mesaj_bildirim_resim"));
            QTest::mouseClick(f->imgResim, Qt::LeftButton);
        });
        // Calls the timer's handler directly, with the timer as argument, so the round runs at
        // once and not after its interval.
        m.mesajlar().tmrReklamTimer(&ana.logic().tmrReklam);
        QVERIFY(resimVar);
        QCOMPARE(boyut, QSize(380, 200));
        QVERIFY(!QApplication::activeModalWidget());

        // A timed start (bexora-bench startup) has nobody to close the window:
        // the message does not wait there, and waits again once timing is off.
        // Each round makes the picture message due again.
        auto gosterdiMi = [&] {
            bx::db::Query(t.data->dbSirket, QStringLiteral("DELETE FROM tb_reklamdetay")).exec();
            bool gosterdi = false;
            // The timer fires inside the dialog's own event loop if a message opens, and otherwise
            // in processEvents() below. It looks just once, as no dialog at all is one of the two
            // expected results.
            QTimer::singleShot(0, qApp, [&gosterdi] {
                if (auto *f = qobject_cast<TfrmBildirim *>(QApplication::activeModalWidget())) {
                    gosterdi = true;
                    f->reject();
                }
            });
            m.mesajlar().tmrReklamTimer(&ana.logic().tmrReklam);
            // If no dialog opened, the timer is still pending and refers to the local gosterdi. It
            // has to run before the function returns, or it would later write to a variable that
            // is gone.
            QCoreApplication::processEvents();
            return gosterdi;
        };
        qputenv("BEXORA_OLCUM", "1");
        const bool olcumde = gosterdiMi();
        // Taken back before the check, because a failing QVERIFY leaves the function at once and
        // the variable would stay set for whatever runs next.
        qunsetenv("BEXORA_OLCUM");
        QVERIFY(!olcumde);
        // The same round with the variable gone must show the message, which proves that the
        // variable alone held it back.
        QVERIFY(gosterdiMi());
        ana.sorusuzKapat();
    }
};

// Supplies main() with an application object for widgets. The moc output is included after it
// because the classes with Q_OBJECT are defined in this source file and not in a header.
QTEST_MAIN(TestUiMesaj)
#include "tst_ui_mesaj.moc"
