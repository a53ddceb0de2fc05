/*
 * Builds the logic objects for the basket, the payments and the sending of orders, creates their
 * pages and joins them to the main window. Nearly all of it happens in the constructor, which
 * installs the hooks and signal connections through which later events arrive. Settings come in
 * through ayarlariYukle, which the payment page hook calls. A change of customer requested by the
 * basket or the sending goes to the main window's customer logic through musteriYukle.
 */
#include "ui/basket/sepetmodulu.h"

#include "signin/appcontext.h"
#include "catalogue/katalogayar.h"
#include "catalogue/stokbilgi.h"
#include "messaging/kisayollar.h"
#include "settings/companysettings.h"
#include "settings/properties.h"
#include "signin/datalistemodul.h"
#include "signin/programuser.h"
#include "ui/basket/frmsevkbilgi.h"
#include "ui/catalogue/katalogaramasayfasi.h"
#include "ui/basket/sanalpossayfasi.h"
#include "ui/basket/sepetsayfasi.h"
#include "ui/common/grid.h"

#include <QAction>
#include <QShortcut>

namespace bx::ui {

using namespace bx::basket;

// The order of creation matters: m_gonder is built from *m_sepet and *m_pos, and the pages from
// these objects. Several lambdas keep a reference to ctx, so it must outlive this module.
SepetModulu::SepetModulu(AnaPencere &ana, signin::AppContext &ctx, catalogue::TStokBilgi &stok)
    : QObject(&ana), m_ana(ana), m_ctx(ctx)
{
    bx::db::Connection &c = ctx.data->dbSirket;
    m_sepet = std::make_unique<basket::Sepet>(c, *ctx.dialogs, *ctx.user, m_ayar, stok);
    m_pos = std::make_unique<basket::SanalPos>(c, *ctx.dialogs, *ctx.user, m_ayar);
    m_gonder = std::make_unique<basket::SiparisGonder>(*m_sepet, *m_pos);
    m_sevk = std::make_unique<SevkBilgiGosterici>(&ana);
    // Settings and customer code are passed as functions, so they are looked up when the check
    // asks for them and not frozen at construction.
    m_vade = std::make_unique<bx::accounts::VadeKontrolHook>(
        c, *ctx.dialogs, [&ctx] { return bx::accounts::vadeAyarlari(*ctx.properties); },
        [&ctx] { return ctx.user->CariKodu; });

    auto yukle = [this](const QString &kod, int terminal) { musteriYukle(kod, terminal); };
    m_sepet->setMusteriYukle(yukle);
    m_gonder->setMusteriYukle(yukle);
    m_gonder->setSevkBilgiView(m_sevk.get());
    m_gonder->setVadeKontrol([this] { m_vade->musteriSecildiginde(); });

    auto hata = [&ctx](const std::exception &e) { ctx.hata(e); };
    m_sepetSayfa = new SepetSayfasi(*m_sepet, *m_gonder);
    // A new working customer reloads the basket while its page is shown.
    ana.logic().cari().sayfaEkle(m_sepet.get());
    m_sepetSayfa->setHataYakala(hata);
    m_posSayfa = new SanalPosSayfasi(*m_pos, *ctx.dialogs);
    m_posSayfa->setHataYakala(hata);
    ana.sayfaKoy(AnaSayfa::Sepet, m_sepetSayfa);
    ana.sayfaKoy(AnaSayfa::SanalPos, m_posSayfa);

    app::ListeMainHooks &h = ana.logic().hooks;
    h.sepetDolu = [this] { return m_sepet->sepetteUrunVar(); };
    h.vadeUyarisi = [this] { m_vade->baslangicta(); };
    // The settings are loaded before the second payment system is checked; ayarlariYukle in turn
    // preserves the address of a second system that is already active.
    h.odemeSayfasi = [this] {
        ayarlariYukle();
        m_pos->ikinciSistemKontrol();
    };
    h.pos = [this] { m_pos->posMesajKontrol(); };

    connect(&ana, &AnaPencere::sayfaDegisti, this, [this](AnaSayfa s) {
        // Before sign-in the page may be shown, but the basket is not opened.
        if (s == AnaSayfa::Sepet && m_ana.logic().girisYapildi()) {
            m_sepetSayfa->sayfaAcildi();
            // The keyboard starts in the basket's lines.
            m_sepetSayfa->grid->setFocus(Qt::ShortcutFocusReason);
        }
    });
    // The window may have no button for this page, and then there is nothing to connect. triggered
    // comes from using the button, so the page shown through gosterilmeli does not restart the
    // payment tab this way.
    if (QAction *pos = ana.sayfaDugmesi(AnaSayfa::SanalPos))
        connect(pos, &QAction::triggered, m_posSayfa, &SanalPosSayfasi::toolbarAcildi);
    connect(m_posSayfa, &SanalPosSayfasi::gosterilmeli, this, [this] { m_ana.sayfaGoster(AnaSayfa::SanalPos); });
    connect(&ana, &AnaPencere::posResmiDegisti, m_posSayfa, &SanalPosSayfasi::setDuyuruResmi);
    connect(&ana, &AnaPencere::sevkiyatYerleriDegisti, this, &SepetModulu::sevkiyatYerleri);
    connect(&ana, &AnaPencere::basliklarDegisti, this,
            [this] { m_sepetSayfa->setIskontoBasliklari(m_ana.iskontoBasliklari()); });
    // The exception is caught here because it must not leave a slot.
    connect(&ana, &AnaPencere::vadeUyarisiIstendi, this, [this] {
        try {
            m_vade->musteriSecildiginde();
        } catch (const std::exception &e) {
            m_ctx.hata(e);
        }
    });

    // The line editor shows what the search grid shows; the pictures the
    // basket asks for are the search page's.
    if (auto *arama = qobject_cast<KatalogAramaSayfasi *>(ana.sayfa(AnaSayfa::Arama))) {
        m_sepet->setAramaGridBilgisi([arama] { return basket::aramaGridBilgisi(arama->arama().liste()); });
        // The column configuration that the search list follows governs the basket's columns too.
        arama->kolonUygulayiciEkle([this](const catalogue::KolonBayraklari &b) { m_sepetSayfa->setKolonBayraklari(b); });
        connect(m_sepetSayfa, &SepetSayfasi::resimIstendi, arama, &KatalogAramaSayfasi::stokResmiGoster);
    }

    // Only these four elements affect the basket's columns; changes to others are ignored.
    connect(&ana, &AnaPencere::elemanDegisti, this, [this](app::AnaEleman e) {
        if (e == app::AnaEleman::ColResim || e == app::AnaEleman::ColMuadil || e == app::AnaEleman::ColMiktar
            || e == app::AnaEleman::ColOzelFiyat)
            m_sepetSayfa->setKolonYetkileri(kolonYetkileri(m_ana), m_ana.gorunur(app::AnaEleman::ColOzelFiyat));
    });

    auto *kisa = new QShortcut(messaging::kisayolTusu(messaging::KisayolId::Sepet), &ana);
    connect(kisa, &QShortcut::activated, this, [this] { m_ana.sayfaGoster(AnaSayfa::Sepet); });
}

// Defaulted in this file, where the included headers make the types of the owned objects complete
// for deletion.
SepetModulu::~SepetModulu() = default;

// Replaces the whole settings object from the properties, then brings the pages into line with it.
// If ctx.ayar is null, the order warning and WebOem count as off.
void SepetModulu::ayarlariYukle()
{
    // Saved first, because the assignment below overwrites it. With a second system active the
    // address in use survives the reload; without one the freshly read setting stands.
    const QString url2 = m_ayar.SanalPOsUrl2;
    m_ayar = basket::sepetAyarlari(*m_ctx.properties, m_ctx.ayar ? m_ctx.ayar->SiparisUyarisi : false);
    if (m_pos->ikinciSistemAktif())
        m_ayar.SanalPOsUrl2 = url2; // the second system's address replaced the setting at start
    m_sepetSayfa->setKatalogAyar(catalogue::katalogAyar(*m_ctx.properties, m_ctx.ayar ? m_ctx.ayar->WebOem : false));
    m_sepetSayfa->setIskontoBasliklari(m_ana.iskontoBasliklari());
    sevkiyatYerleri();
}

// Hands the places to the basket before the page is told to show them, then sets whether the page
// shows the field at all.
void SepetModulu::sevkiyatYerleri()
{
    m_sepet->setSevkiyatYerleri(m_ana.sevkiyatYerleri());
    m_sepetSayfa->sevkiyatYerleriniGoster();
    m_sepetSayfa->setSevkiyatYeriGorunur(m_ana.sevkiyatYeriGorunur());
}

void SepetModulu::musteriYukle(const QString &kod, int terminal)
{
    m_ana.logic().cari().MusteriYukle(kod, terminal);
}

// Entry for adding an item by stock code from outside the basket page; a failure is reported
// through ctx.hata and does not reach the caller.
void SepetModulu::SepeteEkle(const QString &stokKodu, const QString &gonderimYeri)
{
    try {
        m_sepet->SepeteEkle(stokKodu, gonderimYeri);
    } catch (const std::exception &e) {
        m_ctx.hata(e);
    }
}

} // namespace bx::ui
