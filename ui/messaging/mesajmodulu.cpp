/*
 * Wires the messaging features into the main window: it creates the logic objects and their views,
 * puts the views into the window's areas and pages, and connects menus, timers and shortcuts.
 * Timer ticks arrive through the hooks of the window's logic object, user actions through signals
 * of the window. The logic objects belong to this module, and the views refer to them. Order
 * matters in the constructor, since each logic object needs its view or its data before it is
 * made.
 */
#include "ui/messaging/mesajmodulu.h"

#include "messaging/bannerlar.h"
#include "messaging/dildosyasi.h"
#include "messaging/dislinkler.h"
#include "messaging/iadesayfasi.h"
#include "messaging/isteksikayet.h"
#include "messaging/katalogsayfasi.h"
#include "messaging/kisayollar.h"
#include "messaging/plasiyerbildirim.h"
#include "messaging/sunucumesajlari.h"
#include "messaging/yuruyenyazi.h"
#include "settings/companysettings.h"
#include "settings/properties.h"
#include "signin/appcontext.h"
#include "signin/datalistemodul.h"
#include "signin/programuser.h"
#include "ui/messaging/banneralanlari.h"
#include "ui/messaging/frmbildirim.h"
#include "ui/messaging/frmhakkinda.h"
#include "ui/messaging/frmhesapmakinasi.h"
#include "ui/messaging/frmisteksikayet.h"
#include "ui/messaging/frmmusteribilgileri.h"
#include "ui/messaging/frmtusbilgisi.h"
#include "ui/messaging/iadesekmesi.h"
#include "ui/messaging/katalogsekmesi.h"
#include "ui/messaging/plasiyerbildirimsekmesi.h"
#include "ui/messaging/yuruyenyazicubugu.h"

#include <QAction>
#include <QCoreApplication>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

namespace bx::ui {

MesajModulu::MesajModulu(AnaPencere &ana, signin::AppContext &ctx) : QObject(&ana), m_ana(ana), m_ctx(ctx)
{
    db::Connection &db = ctx.data->dbSirket;
    dialogs::Dialogs &d = *ctx.dialogs;
    app::ListeMain &logic = ana.logic();

    // The toolkit's own texts in Turkish, as the window is made.
    m_dil = std::make_unique<messaging::DilDosyasi>(this);
    messaging::dilDosyasiYukle(*m_dil, QCoreApplication::applicationDirPath(), d);

    // Server messages: once after sign-in, then on the two message timers.
    m_bildirimPenceresi = std::make_unique<BildirimPenceresi>(&ana);
    // The message window must exist first, because the logic gets a reference to it.
    m_mesajlar = std::make_unique<messaging::SunucuMesajlari>(db, *ctx.user, *ctx.properties, d, *m_bildirimPenceresi);
    // The hooks capture this, so they must not run once the module is gone.
    logic.hooks.sunucuMesajlari = [this] { m_mesajlar->acilisMesaji(); };
    logic.hooks.reklam = [this] { m_mesajlar->tmrReklamTimer(&m_ana.logic().tmrReklam); };
    logic.hooks.reklam2 = [this] { m_mesajlar->tmrReklam2Timer(&m_ana.logic().tmrReklam2); };

    // Banners and footer: the company settings start their timers, each of
    // which ticks once at once; the top area shows from its first tick on.
    m_bannerAlanlari = new BannerAlanlari(ana, ctx.properties->BannerHeight, ctx.properties->FooterHeight);
    m_bannerAlanlari->hata = hata();
    m_bannerAlanlari->setZamanlayicilar(&logic.tmrBanner, &logic.tmrFooter);
    // View and logic need each other: the areas are made first and passed in as the view, then
    // bagla sends their clicks back to the finished object.
    m_bannerlar = std::make_unique<messaging::Bannerlar>(db, *ctx.ayar, d, *m_bannerAlanlari);
    m_bannerAlanlari->bagla(*m_bannerlar);
    // Hidden before it is placed, so no empty strip shows until the banner hook runs.
    m_bannerAlanlari->ust()->hide();
    ana.alanKoy(AnaAlan::UstBanner, m_bannerAlanlari->ust());
    ana.alanKoy(AnaAlan::AltBanner, m_bannerAlanlari->alt());
    logic.hooks.banner = [this] {
        m_bannerAlanlari->ust()->show();
        m_bannerlar->tmrBannerTimer();
    };
    logic.hooks.footer = [this] { m_bannerlar->tmrFooterTimer(); };

    // The ticker.
    m_yaziCubugu = new YuruyenYaziCubugu(&ana);
    ana.alanKoy(AnaAlan::YuruyenYazi, m_yaziCubugu);
    m_yazi = std::make_unique<messaging::YuruyenYazi>(db, *ctx.user, *ctx.ayar, *m_yaziCubugu);
    logic.hooks.yuruyenYazi = [this] { m_yazi->tmrYuruyenYaziTimer(&m_ana.logic().tmrYuruyenYazi); };

    // "İstek Öneri" opens its window over the page that was showing.
    m_istek = std::make_unique<messaging::IstekSikayet>(db, *ctx.user, d);
    // Remembers the last page other than IstekOneri. If the user goes from Katalog to IstekOneri,
    // m_oncekiSayfa still holds Katalog.
    connect(&ana, &AnaPencere::sayfaDegisti, this, [this](AnaSayfa s) {
        if (s != AnaSayfa::IstekOneri)
            m_oncekiSayfa = s;
    });
    // The button can be null, and then there is nothing to connect.
    if (QAction *a = ana.sayfaDugmesi(AnaSayfa::IstekOneri))
        connect(a, &QAction::triggered, this, [this] {
            // The page is switched back first, because the window opened next blocks until it is
            // closed.
            m_ana.sayfaGoster(m_oncekiSayfa);
            btnIstekSikayetClick();
        });

    // The returns page registers a request at every showing.
    m_iade = std::make_unique<messaging::IadeSayfasi>(db, *ctx.user, *ctx.properties, d);
    m_iadeSekmesi = new IadeSekmesi(*m_iade, hata());
    ana.sayfaKoy(AnaSayfa::Iade, m_iadeSekmesi);

    // The external catalogue, loaded on its first showing.
    m_katalog = std::make_unique<messaging::KatalogSayfasi>(*ctx.ayar);
    m_katalogSekmesi = new KatalogSekmesi(*m_katalog);
    ana.sayfaKoy(AnaSayfa::Katalog, m_katalogSekmesi);

    m_plsBildirim = std::make_unique<messaging::PlasiyerBildirim>(db);
    // Needs m_plsBildirim from the line above, which the tab takes by reference.
    plasiyerSekmesiKur();

    connect(&ana, &AnaPencere::musteriBilgileriIstendi, this, &MesajModulu::actMusteriBilgileriExecute);
    connect(&ana, &AnaPencere::kisayolTuslariIstendi, this, &MesajModulu::RzToolButton1Click);
    connect(&ana, &AnaPencere::hakkindaIstendi, this, &MesajModulu::btnHelpClick);
    connect(&ana, &AnaPencere::sohbetIstendi, this, &MesajModulu::cxImage2Click);
    kisayollariKur();
}

// The window's logic and its hooks go before the window's children, this module among them.
MesajModulu::~MesajModulu() = default;

// Replaces the search function that the banner logic holds; the module keeps no copy of it.
void MesajModulu::setAramaYap(std::function<void(const QString &, const QString &)> f)
{
    m_bannerlar->aramaYap = std::move(f);
}

std::function<void(const std::exception &)> MesajModulu::hata() const
{
    // Captures the context's address rather than this, so the returned function depends on the
    // context alone and may be stored by windows and pages.
    return [ctx = &m_ctx](const std::exception &e) { ctx->hata(e); };
}

void MesajModulu::plasiyerSekmesiKur()
{
    // Beside the representative's other tabs when the page has them, on a
    // page of its own otherwise.
    QWidget *sayfa = m_ana.sayfa(AnaSayfa::Plasiyer);
    // findChild searches at all depths and takes the first tab widget. To share the tabs, the
    // representative's page must already be in the window when this module is built.
    auto *sekmeler = sayfa ? sayfa->findChild<QTabWidget *>() : nullptr;
    // Also true when the page exists but holds no tab widget; the new page is then put in under
    // the same AnaSayfa value.
    if (!sekmeler) {
        auto *yeni = new QWidget;
        yeni->setObjectName(QStringLiteral("Plasiyer"));
        auto *kutu = new QVBoxLayout(yeni);
        kutu->setContentsMargins(0, 0, 0, 0);
        sekmeler = new QTabWidget(yeni);
        kutu->addWidget(sekmeler);
        m_ana.sayfaKoy(AnaSayfa::Plasiyer, yeni);
    }
    m_plsSekmesi = new PlasiyerBildirimSekmesi(*m_plsBildirim, hata(), sekmeler);
    sekmeler->addTab(m_plsSekmesi, PlasiyerBildirimSekmesi::kBaslik);
}

void MesajModulu::kisayollariKur()
{
    using messaging::KisayolId;
    // Each shortcut belongs to the main window and works while that window is active, whichever
    // widget inside it has the focus.
    auto kisayol = [this](KisayolId id, auto &&is) {
        auto *s = new QShortcut(messaging::kisayolTusu(id), &m_ana);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, is);
    };
    kisayol(KisayolId::HesapMakinasi, [this] { ackCalculatorExecute(); });
    kisayol(KisayolId::BannerEkrani, [this] { actFooterExecute(); });
}

void MesajModulu::btnIstekSikayetClick()
{
    // The window lives on the stack and exec returns only after it closes, so the references it
    // holds stay valid throughout.
    TfrmIstekSikayet frm(*m_istek, hata(), &m_ana);
    frm.exec();
}

void MesajModulu::actMusteriBilgileriExecute()
{
    // The details are read from the user object at each opening, so a later change shows the next
    // time.
    TfrmMusteriBilgileri frm(messaging::musteriBilgileri(*m_ctx.user), &m_ana);
    frm.exec();
}

void MesajModulu::ackCalculatorExecute()
{
    // The calculator is a member of the window, so each opening starts with a new one.
    TfrmHesapMakinasi frm(&m_ana);
    frm.exec();
}

void MesajModulu::RzToolButton1Click()
{
    // The role is asked at each opening and selects one list or two.
    TfrmTusBilgisi frm(m_ctx.user->isPlasiyer(), &m_ana);
    frm.exec();
}

void MesajModulu::btnHelpClick()
{
    TfrmHakkinda frm(&m_ana);
    frm.exec();
}

void MesajModulu::cxImage2Click(const QString &cepTel)
{
    // The chat service is worked out from the properties at each click, not remembered from the
    // start.
    messaging::sohbetAc(*m_ctx.dialogs, messaging::sohbetServisi(*m_ctx.properties), cepTel);
}

void MesajModulu::actFooterExecute()
{
    m_bannerlar->actFooterExecute();
}

} // namespace bx::ui
