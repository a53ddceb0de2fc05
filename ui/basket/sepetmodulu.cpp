#include "ui/sepetmodulu.h"

#include "app/appcontext.h"
#include "catalogue/katalogayar.h"
#include "catalogue/stokbilgi.h"
#include "settings/companysettings.h"
#include "settings/properties.h"
#include "signin/datalistemodul.h"
#include "signin/programuser.h"
#include "ui/frmlistemain.h"
#include "ui/frmsevkbilgi.h"
#include "ui/frmvadehesap.h"
#include "ui/katalogarama.h"
#include "ui/sanalpossayfasi.h"
#include "ui/sepetsayfasi.h"

#include <QAction>
#include <QShortcut>

using namespace bx::basket;

TSepetModulu::TSepetModulu(TfrmListeMain &ana, AppContext &ctx) : QObject(&ana), m_ana(ana), m_ctx(ctx)
{
    bx::db::Connection &c = ctx.data->dbSirket;
    if (!ctx.stok) {
        m_stok = std::make_unique<TStokBilgi>(c, *ctx.user);
        ctx.stok = m_stok.get();
    }
    m_sepet = std::make_unique<Sepet>(c, *ctx.dialogs, *ctx.user, m_ayar, *ctx.stok);
    m_pos = std::make_unique<SanalPos>(c, *ctx.dialogs, *ctx.user, m_ayar);
    m_gonder = std::make_unique<SiparisGonder>(*m_sepet, *m_pos);
    m_sevk = std::make_unique<TSevkBilgiGosterici>(&ana);
    m_vade = std::make_unique<bx::accounts::VadeKontrolHook>(
        c, *ctx.dialogs, [&ctx] { return bx::accounts::vadeAyarlari(*ctx.properties); },
        [&ctx] { return ctx.user->CariKodu; });

    auto yukle = [this](const QString &kod, int terminal) { musteriYukle(kod, terminal); };
    m_sepet->setMusteriYukle(yukle);
    m_gonder->setMusteriYukle(yukle);
    m_gonder->setSevkBilgiView(m_sevk.get());
    m_gonder->setVadeKontrol([this] { m_vade->musteriSecildiginde(); });

    auto hata = [&ctx](const std::exception &e) { ctx.hata(e); };
    m_sepetSayfa = new TSepetSayfasi(*m_sepet, *m_gonder);
    m_sepetSayfa->setHataYakala(hata);
    m_posSayfa = new TSanalPosSayfasi(*m_pos, *ctx.dialogs);
    m_posSayfa->setHataYakala(hata);
    ana.sayfaKoy(AnaSayfa::Sepet, m_sepetSayfa);
    ana.sayfaKoy(AnaSayfa::SanalPos, m_posSayfa);

    ListeMainHooks &h = ana.logic().hooks;
    h.sepetDolu = [this] { return m_sepet->sepetteUrunVar(); };
    h.vadeUyarisi = [this] { m_vade->baslangicta(); };
    h.odemeSayfasi = [this] {
        ayarlariYukle();
        m_pos->ikinciSistemKontrol();
    };
    h.pos = [this] { m_pos->posMesajKontrol(); };

    connect(&ana, &TfrmListeMain::sayfaDegisti, this, [this](AnaSayfa s) {
        if (s == AnaSayfa::Sepet && m_ana.logic().girisYapildi())
            m_sepetSayfa->sayfaAcildi();
    });
    if (QAction *pos = ana.sayfaDugmesi(AnaSayfa::SanalPos))
        connect(pos, &QAction::triggered, m_posSayfa, &TSanalPosSayfasi::toolbarAcildi);
    connect(m_posSayfa, &TSanalPosSayfasi::gosterilmeli, this, [this] { m_ana.sayfaGoster(AnaSayfa::SanalPos); });
    connect(&ana, &TfrmListeMain::posResmiDegisti, m_posSayfa, &TSanalPosSayfasi::setDuyuruResmi);
    connect(&ana, &TfrmListeMain::sevkiyatYerleriDegisti, this, &TSepetModulu::sevkiyatYerleri);
    connect(&ana, &TfrmListeMain::basliklarDegisti, this,
            [this] { m_sepetSayfa->setIskontoBasliklari(m_ana.iskontoBasliklari()); });
    connect(&ana, &TfrmListeMain::vadeUyarisiIstendi, this, [this] {
        try {
            m_vade->musteriSecildiginde();
        } catch (const std::exception &e) {
            m_ctx.hata(e);
        }
    });
    connect(&ana, &TfrmListeMain::ortalamaVadeIstendi, this, &TSepetModulu::vadeHesabiAc);

    // The line editor shows what the search grid shows; the pictures and the
    // equivalents the basket asks for are the search page's.
    if (auto *arama = qobject_cast<TKatalogAramaSayfasi *>(ana.sayfa(AnaSayfa::Arama))) {
        m_sepet->setAramaGridBilgisi([arama] { return aramaGridBilgisi(arama->arama().liste()); });
        connect(m_sepetSayfa, &TSepetSayfasi::resimIstendi, arama, &TKatalogAramaSayfasi::stokResmiGoster);
        connect(m_sepetSayfa, &TSepetSayfasi::muadilIstendi, arama, &TKatalogAramaSayfasi::muadilleriGoster);
    }

    connect(&ana, &TfrmListeMain::elemanDegisti, this, [this](AnaEleman e) {
        if (e == AnaEleman::ColResim || e == AnaEleman::ColMuadil || e == AnaEleman::ColMiktar
            || e == AnaEleman::ColOzelFiyat)
            m_sepetSayfa->setKolonYetkileri(kolonYetkileri(m_ana), m_ana.gorunur(AnaEleman::ColOzelFiyat));
    });

    auto *kisa = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), &ana);
    connect(kisa, &QShortcut::activated, this, [this] { m_ana.sayfaGoster(AnaSayfa::Sepet); });
}

TSepetModulu::~TSepetModulu()
{
    if (m_ctx.stok == m_stok.get())
        m_ctx.stok = nullptr;
}

void TSepetModulu::ayarlariYukle()
{
    const QString url2 = m_ayar.SanalPOsUrl2;
    m_ayar = sepetAyarlari(*m_ctx.properties, m_ctx.ayar ? m_ctx.ayar->SiparisUyarisi : false);
    if (m_pos->ikinciSistemAktif())
        m_ayar.SanalPOsUrl2 = url2; // the second system's address replaced the setting at start
    m_sepetSayfa->setKatalogAyar(katalogAyar(*m_ctx.properties, m_ctx.ayar ? m_ctx.ayar->WebOem : false));
    m_sepetSayfa->setIskontoBasliklari(m_ana.iskontoBasliklari());
    sevkiyatYerleri();
}

void TSepetModulu::sevkiyatYerleri()
{
    QList<SevkiyatYeri> yerler;
    for (const TSevkiyatYeri &y : m_ana.sevkiyatYerleri())
        yerler << SevkiyatYeri{y.baslik, y.deger, y.etiket};
    m_sepet->setSevkiyatYerleri(yerler);
    m_sepetSayfa->sevkiyatYerleriniGoster();
    m_sepetSayfa->setSevkiyatYeriGorunur(m_ana.sevkiyatYeriGorunur());
}

void TSepetModulu::musteriYukle(const QString &kod, int terminal)
{
    m_ana.logic().cari().MusteriYukle(kod, terminal);
}

void TSepetModulu::SepeteEkle(const QString &stokKodu, const QString &gonderimYeri)
{
    try {
        m_sepet->SepeteEkle(stokKodu, gonderimYeri);
    } catch (const std::exception &e) {
        m_ctx.hata(e);
    }
}

void TSepetModulu::vadeHesabiAc()
{
    bx::accounts::VadeHesaplayici hesap;
    TfrmVadeHesap frm(hesap, &m_ana);
    frm.exec();
}
