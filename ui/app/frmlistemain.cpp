/*
 * Implements the main window as the view of app::ListeMain: the logic decides, and this class
 * turns its calls into changes of widgets or into signals for other parts. Pages sit in a stack
 * and are paired with their buttons by the page number. Elements that the logic shows, hides or
 * disables are kept as Eleman records, which remember the state apart from the widget, so a widget
 * can be replaced later. Call baslat to start, since it signs in through the logic before the
 * window appears. Closing ends in FormClose, which m_kapandi limits to one run.
 */
#include "ui/app/frmlistemain.h"

#include "signin/appcontext.h"
#include "dialogs/dialogs.h"
#include "messaging/kisayollar.h"
#include "settings/properties.h"
#include "signin/datalistemodul.h"
#include "signin/girisekrani.h"
#include "signin/sifredegistir.h"
#include "ui/app/anaparcalar.h"
#include "ui/common/popups.h"
#include "ui/signin/frmgirisekrani.h"
#include "ui/signin/frmuserpasswordchange.h"
#include "ui/app/gorunum.h"
#include "ui/common/akislayout.h"
#include "ui/common/olcum.h"
#include "ui/common/tekerkurali.h"
#include "ui/common/widgetdialogs.h"
#include "ui/common/yerlesim.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QStatusBar>
#include <QFrame>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace bx::ui {

namespace {

// The work area asks for the room of the page it shows, not of the largest
// page it holds: a wide page elsewhere must not push the window off a small
// screen. What the shown page needs beyond the window scrolls.
class SayfaYigini : public QStackedWidget {
public:
    explicit SayfaYigini(QWidget *parent) : QStackedWidget(parent)
    {
        // Layouts remember size hints, so they must be told to ask again when another page with
        // other needs is shown.
        connect(this, &QStackedWidget::currentChanged, this, [this] { updateGeometry(); });
    }
    QSize sizeHint() const override { return olcu(&QWidget::sizeHint); }
    QSize minimumSizeHint() const override { return olcu(&QWidget::minimumSizeHint); }

private:
    // Takes the hint to measure as a member pointer, so both hints share one rule: the larger of
    // the hint and the page's fixed minimum in each direction. A hint of 300 x 200 with a minimum
    // of 400 x 100 gives 400 x 200. With no page the size is invalid, which means no wish.
    QSize olcu(QSize (QWidget::*ipucu)() const) const
    {
        const QWidget *w = currentWidget();
        return w ? (w->*ipucu)().expandedTo(w->minimumSize()) : QSize();
    }
};

} // namespace

TfrmListeMain::TfrmListeMain(signin::AppContext &ctx, signin::GuncellemeKontrol &guncelleme, QWidget *parent)
    : AnaPencere(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmListeMain"));
    setWindowTitle(QStringLiteral("Bexora"));
    resize(1280, 800);
    // The logic receives this window as its view before any widget exists, so its constructor must
    // not call view methods that touch the widgets made below.
    m_logic = std::make_unique<app::ListeMain>(ctx, *this, guncelleme);

    araclariKur();
    kucukAraclariKur();

    auto *merkez = new QWidget(this);
    auto *kutu = new QVBoxLayout(merkez);
    kutu->setContentsMargins(0, 0, 0, 0);
    kutu->setSpacing(0);
    m_ust = new UstSerit(merkez);
    kutu->addWidget(m_ust);
    // The number is read at the click, so it is that of the representative shown at that moment.
    connect(m_ust->btnSohbet, &QToolButton::clicked, this, [this] { emit sohbetIstendi(m_ust->lblPlsCep->text()); });
    m_yuruyenYazi = new QLabel(merkez);
    m_yuruyenYazi->setObjectName(QStringLiteral("yuruyenYazi"));
    m_yuruyenYazi->hide();
    kutu->addWidget(m_yuruyenYazi);
    auto *kaydirma = new QScrollArea(merkez);
    kaydirma->setObjectName(QStringLiteral("sayfaAlani"));
    kaydirma->setFrameShape(QFrame::NoFrame);
    kaydirma->setFocusPolicy(Qt::NoFocus);
    // The stack fills the visible area and scrolls only when its minimum size hint is larger. This
    // is where SayfaYigini's own hints take effect.
    kaydirma->setWidgetResizable(true);
    m_sayfalar = new SayfaYigini(kaydirma);
    // The loop number is cast to AnaSayfa, so the enumeration must run without gaps from 0 to
    // kAnaSayfaSayisi - 1. The same number is the key of the page and button maps.
    for (int i = 0; i < kAnaSayfaSayisi; ++i) {
        QWidget *w = bosSayfaOlustur(AnaSayfa(i), m_sayfalar);
        m_sayfaWidget.insert(i, w);
        m_sayfalar->addWidget(w);
    }
    kaydirma->setWidget(m_sayfalar);
    kutu->addWidget(kaydirma, 1);
    m_altBanner = new QLabel(merkez);
    m_altBanner->setObjectName(QStringLiteral("altBanner"));
    m_altBanner->setFixedHeight(ctx.properties->FooterHeight);
    m_altBanner->hide();
    kutu->addWidget(m_altBanner);
    setCentralWidget(merkez);
    m_durum = new DurumPanelleri(statusBar());

    // From here on the logic can reach these widgets through setGorunur and setEtkin. The recorded
    // visibility has to match the hide() calls above, because alanKoy passes it on to a
    // replacement.
    eleman(app::AnaEleman::MusteriIsimCubugu).widget = m_ust->musteriIsimCubugu;
    Eleman &yy = eleman(app::AnaEleman::YuruyenYazi);
    yy.widget = m_yuruyenYazi;
    yy.gorunur = false;
    Eleman &ab = eleman(app::AnaEleman::AltBanner);
    ab.widget = m_altBanner;
    ab.gorunur = false;

    // The look: the colours of the settings. The remembered layout is restored
    // by the program's window once the pages that own its lists are in place.
    m_yerlesim = std::make_unique<Yerlesim>(ctx.properties->CompanyBr());
    m_yerlesim->pencereEkle(this);
    // Set on the application, not on this window, so dialogs get the same colours.
    qApp->setStyleSheet(bx::ui::gorunumStili(*ctx.properties));

    m_karartma = new Dimmer(this);
    qApp->installEventFilter(new TekerKurali(this));
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState s) { m_logic->setProgramAktif(s == Qt::ApplicationActive); });
}

// Runs the closing step for a window that is destroyed without having been closed. m_logic is
// still alive here, because members are destroyed only after this body.
TfrmListeMain::~TfrmListeMain()
{
    if (!m_kapandi) {
        m_kapandi = true;
        m_logic->FormClose();
    }
    // The waiting popup is our child: the dialogs must let go of it before we go.
    if (auto *wd = dynamic_cast<WidgetDialogs *>(m_ctx.dialogs))
        wd->setWindow(nullptr);
}

void TfrmListeMain::araclariKur()
{
    // The page buttons wrap onto a second row on a narrow screen rather than run off it.
    m_anaCubuk = new QFrame(this);
    m_anaCubuk->setObjectName(QStringLiteral("anaAracCubugu"));
    m_anaCubuk->setAccessibleName(QStringLiteral("Sayfalar"));
    auto *akis = new AkisLayout(m_anaCubuk);
    akis->setContentsMargins(2, 2, 2, 2);
    // The button row takes the place of the menu bar, so it lies above the toolbars and spans the
    // window.
    setMenuWidget(m_anaCubuk);
    m_sayfaGrubu = new QActionGroup(this);
    m_sayfaGrubu->setExclusive(true);
    for (int i = 0; i < kAnaSayfaSayisi; ++i) {
        const AnaSayfa s = AnaSayfa(i);
        auto *a = new QAction(anaSayfaBasligi(s), this);
        auto *dugme = new QToolButton(m_anaCubuk);
        dugme->setToolButtonStyle(Qt::ToolButtonTextOnly);
        dugme->setDefaultAction(a);
        akis->addWidget(dugme);
        // A hidden page hides its button; the layout closes the gap.
        connect(a, &QAction::changed, dugme, [a, dugme] { dugme->setVisible(a->isVisible()); });
        // The name keeps the first caption even when setMetin changes the text later, so eylem()
        // still finds the action by it.
        a->setObjectName(anaSayfaBasligi(s));
        a->setCheckable(true);
        m_sayfaGrubu->addAction(a);
        m_sayfaDugmeleri.insert(i, a);
        // Whatever checks the button (a click, a key, the toggle of assistive
        // technology) shows its page; showing a page checks its button.
        connect(a, &QAction::toggled, this, [this, s](bool acik) {
            if (acik && aktifSayfa() != s) sayfaGoster(s);
        });
    }
    const struct {
        app::AnaEleman e;
        AnaSayfa s;
        bool acik;
    } dugmeler[] = {
        {app::AnaEleman::BtnKatalog, AnaSayfa::Katalog, false},
        {app::AnaEleman::BtnPlasiyer, AnaSayfa::Plasiyer, false},
        {app::AnaEleman::BtnSiparisIslemleri, AnaSayfa::SiparisIslemleri, false},
        {app::AnaEleman::BtnSatisDestek, AnaSayfa::SatisDestek, false},
        {app::AnaEleman::BtnSanalPos, AnaSayfa::SanalPos, false},
        {app::AnaEleman::BtnIade, AnaSayfa::Iade, false},
    };
    // Pages of a kind of user or of a company switch stay hidden until the settings say otherwise.
    for (const auto &d : dugmeler) {
        Eleman &el = eleman(d.e);
        // The record takes over the page's existing action. Hiding that action reaches the button
        // through the changed signal, so the connections of the first loop must already be in
        // place.
        el.eylem = m_sayfaDugmeleri.value(int(d.s));
        el.gorunur = d.acik;
        el.eylem->setVisible(d.acik);
    }
}

void TfrmListeMain::kucukAraclariKur()
{
    QToolBar *kucuk = addToolBar(QStringLiteral("Araçlar"));
    kucuk->setObjectName(QStringLiteral("kucukAracCubugu"));
    kucuk->setMovable(false);
    kucuk->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Gives the action its caption as object name, by which eylem() finds it, and returns it so
    // that a shortcut can be added.
    auto ekle = [&](const QString &baslik, auto &&is) {
        QAction *a = kucuk->addAction(baslik);
        a->setObjectName(baslik);
        connect(a, &QAction::triggered, this, is);
        return a;
    };
    ekle(QStringLiteral("Cari Seç"), [this] { m_logic->ackCariSecim(); })
        ->setShortcut(messaging::kisayolTusu(messaging::KisayolId::MusteriDegistirme));
    ekle(QStringLiteral("Şifre değiştir"), [this] { m_logic->sifreDegistir(); });
    ekle(QStringLiteral("Takip Listesi Denetle"), [this] {
        // The hook is optional; the signal below goes out with or without it.
        if (m_logic->hooks.takipListesi)
            m_logic->hooks.takipListesi();
        emit takipListesiIstendi();
    });
    ekle(QStringLiteral("Kısayol Tuşları"), [this] { emit kisayolTuslariIstendi(); });
    ekle(QStringLiteral("Ortalama Vade Hesabı"), [this] { emit ortalamaVadeIstendi(); });
    QAction *musteri = ekle(QStringLiteral("Müşteri Bilgileri"), [this] { emit musteriBilgileriIstendi(); });
    // Off with its button unless the kind of user turns it on.
    musteri->setShortcut(messaging::kisayolTusu(messaging::KisayolId::MusteriBilgileri));
    Eleman &mb = eleman(app::AnaEleman::BtnMusteriBilgileri);
    mb.eylem = musteri;
    mb.gorunur = false;
    musteri->setVisible(false);
    ekle(QStringLiteral("Hakkında"), [this] { emit hakkindaIstendi(); });
    ekle(QStringLiteral("Uzaktan Yardım"), [this] { TfrmGirisEkrani::uzaktanYardim(m_ctx); });
}

bool TfrmListeMain::baslat()
{
    // Runs while the window is still hidden. On false the window is never shown, and the caller
    // has to end the start.
    if (!m_logic->FormShow())
        return false;
    // First pass, with a guessed frame, so that the window does not open larger than the screen.
    ekranaSigdir();
    show();
    // The frame is known once the window is on the screen: what still runs
    // off the screen (a remembered size of a larger screen) is taken in.
    QTimer::singleShot(0, this, [this] { ekranaSigdir(); });
    bx::ui::olcum::satir("ana_pencere");
    return true;
}

// Shrinks the window to the free area of its screen and then moves it inside. It never enlarges
// it, and a maximized or full-screen window is left alone.
void TfrmListeMain::ekranaSigdir()
{
    const QScreen *ekran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!ekran || isMaximized() || isFullScreen())
        return;
    const QRect alan = ekran->availableGeometry();
    // The window manager's frame around the window; a guess until it is shown.
    const QSize cerceve = isVisible() ? frameGeometry().size() - size() : QSize(16, 48);
    // For a free area of 1366 x 728 and the guessed frame of 16 x 48, 1350 x 680 remains, so a
    // window of 1280 x 800 becomes 1280 x 680. The window's own minimum wins over a screen that is
    // too small.
    const QSize sigan = (alan.size() - cerceve).expandedTo(minimumSize());
    const QSize yeni = size().boundedTo(sigan);
    if (yeni != size())
        resize(yeni);
    QRect f = isVisible() ? frameGeometry() : QRect(pos(), yeni + cerceve);
    if (!alan.contains(f)) {
        // QRect::right() is left + width - 1, hence the + 1: in an area from 0 to 1365 a frame
        // 1296 wide may start at 70 at most. The qMax keeps the upper bound from falling below the
        // lower one when the frame is wider than the area; the left edge then stays visible.
        f.moveLeft(qBound(alan.left(), f.left(), qMax(alan.left(), alan.right() - f.width() + 1)));
        f.moveTop(qBound(alan.top(), f.top(), qMax(alan.top(), alan.bottom() - f.height() + 1)));
        move(f.topLeft());
    }
}

// Replaces the page at its place in the stack. The stack becomes the owner of the new page, and
// the old one is deleted, so pointers to it must not be kept.
void TfrmListeMain::sayfaKoy(AnaSayfa s, QWidget *yeni)
{
    QWidget *eski = m_sayfaWidget.value(int(s));
    const int i = m_sayfalar->indexOf(eski);
    // Noted before the removal, because the stack moves on to another page when it loses the
    // current one.
    const bool aktif = m_sayfalar->currentWidget() == eski;
    m_sayfalar->insertWidget(i, yeni);
    m_sayfalar->removeWidget(eski);
    // removeWidget does not delete the page. Deleting it from the event loop lets code that is
    // still running in it finish first.
    eski->deleteLater();
    m_sayfaWidget.insert(int(s), yeni);
    if (aktif)
        m_sayfalar->setCurrentWidget(yeni);
}

QWidget *TfrmListeMain::sayfa(AnaSayfa s) const { return m_sayfaWidget.value(int(s)); }

void TfrmListeMain::alanKoy(AnaAlan a, QWidget *w)
{
    auto *kutu = qobject_cast<QVBoxLayout *>(centralWidget()->layout());
    // The top banner is added, not exchanged: it goes directly below the strip, and a second one
    // would push the first down.
    if (a == AnaAlan::UstBanner) {
        kutu->insertWidget(kutu->indexOf(m_ust) + 1, w);
        return;
    }
    const app::AnaEleman e = a == AnaAlan::YuruyenYazi ? app::AnaEleman::YuruyenYazi : app::AnaEleman::AltBanner;
    Eleman &el = eleman(e);
    QWidget *eski = el.widget;
    kutu->insertWidget(kutu->indexOf(eski), w);
    // The newcomer takes over the visibility the logic last asked for, even if that was set before
    // it existed.
    w->setVisible(el.gorunur);
    // The record and the member pointers let go of the old widget before it is deleted at once, so
    // later calls cannot reach it.
    el.widget = w;
    if (eski == m_yuruyenYazi)
        m_yuruyenYazi = nullptr;
    if (eski == m_altBanner)
        m_altBanner = nullptr;
    delete eski;
}

// The stack switches before the button is checked. The toggled handler then finds the page already
// active and does not call back, so sayfaDegisti goes out once. After a click the handler comes
// first, and setChecked here changes nothing.
void TfrmListeMain::sayfaGoster(AnaSayfa s)
{
    m_sayfalar->setCurrentWidget(m_sayfaWidget.value(int(s)));
    if (QAction *a = m_sayfaDugmeleri.value(int(s)))
        a->setChecked(true);
    emit sayfaDegisti(s);
}

AnaSayfa TfrmListeMain::aktifSayfa() const
{
    // Looks up the page number from the widget; if the current widget is not in the map, the first
    // page is reported.
    return AnaSayfa(m_sayfaWidget.key(m_sayfalar->currentWidget(), 0));
}

QAction *TfrmListeMain::eylem(const QString &baslik) const
{
    return findChild<QAction *>(baslik);
}

QString TfrmListeMain::durumPaneli(int panel) const { return m_durum->metin(panel); }
QString TfrmListeMain::aktifSureMetni() const { return m_ust->aktifSure->text(); }
QString TfrmListeMain::musteriAdi() const { return m_ust->musteriIsimCubugu->text(); }

// Skips only the question: closeEvent still runs FormClose.
void TfrmListeMain::sorusuzKapat()
{
    m_sorusuz = true;
    close();
}

void TfrmListeMain::oneGetir()
{
    // Only a minimized window is restored, so a maximized one keeps its size.
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

void TfrmListeMain::closeEvent(QCloseEvent *e)
{
    // A refusal leaves the window open and the closing step not yet run, so closing can be tried
    // again.
    if (!m_sorusuz && !m_logic->FormCloseQuery()) {
        e->ignore();
        return;
    }
    if (!m_kapandi) {
        // Set before the call, so that the destructor does not run the closing step a second time.
        m_kapandi = true;
        m_logic->FormClose();
    }
    e->accept();
}

// ---- IListeMainView ----------------------------------------------------

void TfrmListeMain::girisEkraniAc(signin::GirisEkrani &giris)
{
    // exec returns only when the dialog is closed, so the logic continues with the result already
    // in giris.
    TfrmGirisEkrani frm(m_ctx, giris);
    frm.exec();
}

void TfrmListeMain::sifreDegistirAc(signin::SifreDegistir &sifre)
{
    // While the main window is still hidden, the dialog gets no parent and stands as a window of
    // its own.
    TfrmUserPasswordChange frm(sifre, isVisible() ? this : nullptr);
    frm.exec();
}

// Closing on request of the logic does not ask the user through FormCloseQuery.
void TfrmListeMain::kapat()
{
    sorusuzKapat();
}

void TfrmListeMain::setBaslik(const QString &baslik)
{
    setWindowTitle(baslik.isEmpty() ? QStringLiteral("Bexora") : baslik);
}

// An element may have an action, a widget, both or neither. The state is recorded first and
// announced at the end, so parts that draw the element themselves can read it with gorunur().
void TfrmListeMain::setGorunur(app::AnaEleman e, bool acik)
{
    Eleman &el = eleman(e);
    el.gorunur = acik;
    if (el.eylem)
        el.eylem->setVisible(acik);
    if (el.widget)
        el.widget->setVisible(acik);
    emit elemanDegisti(e);
}

bool TfrmListeMain::gorunur(app::AnaEleman e) const
{
    // value() adds no entry for an element that was never registered; it reports the default of
    // Eleman.
    return m_elemanlar.value(e).gorunur;
}

void TfrmListeMain::setEtkin(app::AnaEleman e, bool etkin)
{
    Eleman &el = eleman(e);
    el.etkin = etkin;
    if (el.eylem)
        el.eylem->setEnabled(etkin);
    if (el.widget)
        el.widget->setEnabled(etkin);
    emit elemanDegisti(e);
}

// An empty text is recorded but leaves the caption of the action as it was. Widgets are not
// changed here; they depend on the signal.
void TfrmListeMain::setMetin(app::AnaEleman e, const QString &metin)
{
    Eleman &el = eleman(e);
    el.metin = metin;
    if (el.eylem && !metin.isEmpty())
        el.eylem->setText(metin);
    emit elemanDegisti(e);
}

// Shares its signal with setStokDurumBasliklari, so a receiver cannot tell which headings changed
// and should read both.
void TfrmListeMain::setIskontoBasliklari(const QStringList &yedi)
{
    m_iskonto = yedi;
    emit basliklarDegisti();
}

void TfrmListeMain::setStokDurumBasliklari(int adet, const QStringList &basliklar)
{
    m_stokAdet = adet;
    m_stokBasliklari = basliklar;
    emit basliklarDegisti();
}

void TfrmListeMain::setPosResmi(const QImage &resim)
{
    m_posResmi = resim;
    emit posResmiDegisti(resim);
}

void TfrmListeMain::sepetSayfasiniGoster() { sayfaGoster(AnaSayfa::Sepet); }

// The sub-page is requested by method name, so any QWidget can serve as the page. One without an
// invokable altSayfaGoster is still shown, only without the change of sub-page.
void TfrmListeMain::siparisBakiyeleriniGoster()
{
    sayfaGoster(AnaSayfa::Siparis);
    // The page is the orders subsystem's when it is in place, else the placeholder.
    QMetaObject::invokeMethod(sayfa(AnaSayfa::Siparis), "altSayfaGoster", Q_ARG(QString, kSiparisBakiyeleri));
}

void TfrmListeMain::setEkranKarartma(bool acik) { m_karartma->setActive(acik); }
void TfrmListeMain::uyariSesiYukle() { m_uyariSesi = true; }
void TfrmListeMain::setAktifSure(const QString &hhnnss) { m_ust->aktifSure->setText(hhnnss); }
void TfrmListeMain::yerlesimKaydet() { m_yerlesim->kaydet(); }

// ---- ICalisanCariView --------------------------------------------------

void TfrmListeMain::setMusteriAdi(const QString &unvan) { m_ust->musteriIsimCubugu->setText(unvan); }
void TfrmListeMain::setDurumPaneli(int panel, const QString &metin) { m_durum->setMetin(panel, metin); }
void TfrmListeMain::aramayiTemizle() { emit aramaTemizlensin(); }
void TfrmListeMain::cariHareketTemizle() { emit cariHareketTemizlensin(); }
void TfrmListeMain::vadeUyarisi() { emit vadeUyarisiIstendi(); }

void TfrmListeMain::setPlasiyerKutusu(bool acik, const QString &ad, const QString &cepTel, const QString &email)
{
    m_ust->setPlasiyer(acik, ad, cepTel, email);
}

void TfrmListeMain::setDovizPaneli(bool acik, const QString &euro, const QString &dolar)
{
    m_ust->setDoviz(acik, euro, dolar);
}

// Stored before the signal, so receivers that read the list in their slot get the new one.
void TfrmListeMain::setPlasiyerListesi(const QStringList &kodlar)
{
    m_plsListesi = kodlar;
    emit plasiyerListesiDegisti();
}

// Places and visibility are set together before the one signal, so no receiver sees a new list
// with the old visibility.
void TfrmListeMain::setSevkiyatYerleri(const QList<signin::SevkiyatYeri> &yerler, bool acik)
{
    m_sevk = yerler;
    m_sevkGorunur = acik;
    emit sevkiyatYerleriDegisti();
}

} // namespace bx::ui
