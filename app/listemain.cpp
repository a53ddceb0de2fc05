/*
 * Drives a session from sign-in to closing, deciding what the window shows while an injected view
 * does the widget work. FormShow runs a fixed chain of steps in which a later step can overwrite
 * visibility set by an earlier one, so their order matters. Company settings come back in through
 * the private CompanySettingsTarget overrides, and feature work goes out through optional hooks,
 * called at start-up or by timers. m_girisYapildi links start and end: the sign-in sets it, and
 * once it is cleared a close request passes without a question. FormClose stops background work
 * before it closes the connections.
 */
#include "app/listemain.h"
#include "app/onbellektemizleyici.h"

#include "signin/appcontext.h"
#include "signin/guncellemekontrol.h"
#include "db/query.h"
#include "dialogs/dialogs.h"
#include "settings/properties.h"
#include "signin/datalistemodul.h"
#include "signin/girisekrani.h"
#include "signin/programuser.h"
#include "signin/sifredegistir.h"
#include "app/log.h"
#include "util/exceptiontext.h"

namespace bx::app {

using bx::db::Query;

ListeMain::ListeMain(signin::AppContext &ctx, IListeMainView &view, signin::GuncellemeKontrol &guncelleme, QObject *parent)
    : QObject(parent), m_ctx(ctx), m_view(view), m_guncelleme(guncelleme), m_cari(std::make_unique<signin::CalisanCari>(ctx, view))
{
    // Milliseconds: 3600000 is one hour, 405000 is 6 min 45 s. Nothing starts here; tmrBanner and
    // tmrFooter get their interval later, in bannerBaslat.
    tmrTakipListesi.setInterval(3600000);
    tmrReklam.setInterval(405000);
    tmrReklam2.setInterval(360000);
    tmrYuruyenYazi.setInterval(30000);
    tmrSiparisOnay.setInterval(60000);
    TimerPos.setInterval(65000);
    tmrAktif.setInterval(1000);
    const struct {
        QTimer *t;
        std::function<void()> ListeMainHooks::*h;
    } baglar[] = {
        {&tmrTakipListesi, &ListeMainHooks::takipListesi},
        {&tmrReklam, &ListeMainHooks::reklam},
        {&tmrReklam2, &ListeMainHooks::reklam2},
        {&tmrBanner, &ListeMainHooks::banner},
        {&tmrFooter, &ListeMainHooks::footer},
        {&tmrYuruyenYazi, &ListeMainHooks::yuruyenYazi},
        {&tmrSiparisOnay, &ListeMainHooks::siparisOnay},
        {&TimerPos, &ListeMainHooks::pos},
    };
    for (const auto &b : baglar) {
        auto h = b.h;
        // The member pointer is resolved at each tick, so a hook assigned after construction still
        // takes effect. Exceptions are caught here because Qt does not support them leaving a slot
        // into the event loop.
        connect(b.t, &QTimer::timeout, this, [this, h] {
            try {
                calistir(hooks.*h);
            } catch (const std::exception &e) {
                m_ctx.hata(e);
            }
        });
    }
    // Counts ticks, not wall time, so the total covers only periods when the timer ran. 3725
    // seconds show as 01:02:05.
    connect(&tmrAktif, &QTimer::timeout, this, [this] {
        ++m_aktifSaniye;
        m_view.setAktifSure(QStringLiteral("%1:%2:%3")
                                .arg(m_aktifSaniye / 3600, 2, 10, QLatin1Char('0'))
                                .arg(m_aktifSaniye / 60 % 60, 2, 10, QLatin1Char('0'))
                                .arg(m_aktifSaniye % 60, 2, 10, QLatin1Char('0')));
    });
    // The data module keeps a callback that captures this object; the destructor clears it so that
    // a later connection loss cannot call into a destroyed window logic.
    m_ctx.data->baglantiKoptu = [this] { oturumuKapat(); };
    // A default the owner may replace through hooks. The returned thread is dropped because the
    // worker deletes itself.
    hooks.resimOnbellegi = [] { onbellekTemizlemeyiBaslat(); };
}

ListeMain::~ListeMain()
{
    if (m_ctx.data)
        m_ctx.data->baglantiKoptu = nullptr;
}

void ListeMain::oturumuKapat()
{
    // Cleared before kapat, so that a close request raised by it finds no session in
    // FormCloseQuery and is accepted without asking.
    m_girisYapildi = false;
    m_view.kapat();
}

errors::ErrorCapture::Hooks ListeMain::hataKancalari()
{
    // The waiting popup and the active window's name belong to the window itself.
    errors::ErrorCapture::Hooks h;
    // These lambdas capture this object, so the hooks must not be called after it is gone. Company
    // and customer are read at call time and follow a change of working customer.
    h.connectionCheck = [this] { m_ctx.data->BaglantiKontrol(); };
    h.exitProgram = [this] { oturumuKapat(); };
    h.context = [this] {
        return errors::ReportContext{m_ctx.properties->Company, m_ctx.user->CariKodu, m_ctx.user->Cariisim};
    };
    return h;
}

bool ListeMain::FormShow()
{
    try {
        return baslat();
    } catch (const std::exception &e) {
        m_ctx.hata(e);
        // A failure before the sign-in succeeded yields false; one after it leaves the window open
        // with the remaining start-up steps skipped.
        return m_girisYapildi;
    }
}

bool ListeMain::baslat()
{
    signin::TProgramUser &u = *m_ctx.user;
    settings::TProperties &p = *m_ctx.properties;
    dialogs::Dialogs &d = *m_ctx.dialogs;

    // 1. Sign-in.
    {
        signin::GirisEkrani giris(m_ctx, *m_cari, m_guncelleme);
        m_view.girisEkraniAc(giris);
        // The results are copied out because the sign-in object ends with this block.
        m_girisYapildi = giris.girisYapildi;
        m_sifreDegismeli = giris.sifreDegismeli;
    }
    if (!m_girisYapildi) {
        m_view.kapat();
        return false;
    }
    // 2. The initial password must go before anything else.
    if (m_sifreDegismeli) {
        signin::SifreDegistir sifre(m_ctx, true);
        m_view.sifreDegistirAc(sifre);
        m_sifreDegismeli = sifre.Zorunlu;
    }
    // 3.
    calistir(hooks.sunucuMesajlari);
    // 4. A representative works for a customer from the start.
    if (u.isPlasiyer() && !m_cari->baslangicCariSecimi()) {
        // Without a chosen customer the later steps would have no CariKodu to work for, so a
        // representative who picks none ends the program.
        oturumuKapat();
        return false;
    }
    // 5.
    ayarlariYukle();
    // 6.
    kullaniciAyarlari();
    // 7.
    m_cari->PlasiyerListesiYukle();
    m_ctx.data->AppUserKontrol();
    calistir(hooks.aramaListeleri);
    tmrTakipListesi.start();
    calistir(hooks.kolonAyarlari);
    m_view.setBaslik(p.Company);
    calistir(hooks.surumProfili);
    calistir(hooks.vadeUyarisi);
    calistir(hooks.odemeSayfasi);
    tmrReklam.start();
    tmrReklam2.start();
    calistir(hooks.resimOnbellegi);
    // 8.
    if (!u.isPlasiyer()) {
        // Must follow kullaniciAyarlari: both set BtnSanalPos, and a customer's permission row has
        // the last word over the company setting.
        yetkileriUygula(m_ctx.data->YetkiYukle(u.CariKodu, u.TerninalNo));
        if (p.FaturaKilit && u.Durumu == QLatin1String("B"))
            d.uyari(p.FaturaMesaj, dialogs::UyariTip::Dikkat);
    } else {
        m_cari->kilitMesaji();
    }
    // 9.
    m_ctx.data->kontrolBaslat();
    // 10.
    if (u.KullaniciTipi == 2)
        m_view.uyariSesiYukle();
    // 11. Every client runs the version the distributor publishes.
    if (signin::TDataListeModul::programVersiyonu() != m_ctx.ayar->Versiyon) {
        // A wizard that installed the new version ends the program for it.
        if (!m_guncelleme.sihirbaziCalistir())
            d.uyari(QStringLiteral("Güncelleme başarısız.."), dialogs::UyariTip::Dikkat);
        // Reached whether or not the wizard succeeded: any version difference, newer or older,
        // ends this run.
        oturumuKapat();
        return false;
    }
    // 12.
    if (m_ctx.ayar->SiparisBakiyeGorunsun && (hooks.siparisBakiyeleri ? hooks.siparisBakiyeleri() : siparisBakiyesiVar()))
        m_view.siparisBakiyeleriniGoster();
    // 13.
    m_view.setEtkin(AnaEleman::MnuStokHareket, m_view.gorunur(AnaEleman::MnuStokHareket));
    // Applied only on a start that reaches the end; the earlier returns leave the dimmer as the
    // view had it.
    m_view.setEkranKarartma(p.EkrarKarartma);
    return true;
}

void ListeMain::ayarlariYukle()
{
    // This object is passed as the target, so the overrides below can be called during the load
    // and may start the ticker and banner timers before FormShow has finished.
    settings::loadCompanySettings(m_ctx.data->dbSirket, *m_ctx.properties, *m_ctx.ayar, *this);
    kullaniciTipiDuzeni();
    m_cari->PlasiyerPaneliYukle();
}

void ListeMain::kullaniciAyarlari()
{
    const settings::TProperties &p = *m_ctx.properties;
    const bool plasiyer = m_ctx.user->isPlasiyer();
    m_view.setStokDurumBasliklari(p.StokDurum, {p.StokDurumCaption, p.StokDurumCaption1, p.StokDurumCaption2});
    m_view.setGorunur(AnaEleman::BtnSanalPos, p.SanalPos);
    calistir(hooks.raporTarihleri);
    m_view.setIskontoBasliklari({p.IskKolon1, p.IskKolon2, p.IskKolon3, p.IskKolon4, p.IskKolon5, p.IskKolon6, p.IskKolon7});
    m_cari->DovizPaneliYukle();
    // The equivalents indicator's form (MuadilVarYok) is set by the search page
    // itself when the session opens (aramaListeleri): its icons and legend.
    m_view.setGorunur(AnaEleman::ColCepIsk, plasiyer);
}

void ListeMain::kullaniciTipiDuzeni()
{
    const signin::TProgramUser &u = *m_ctx.user;
    const bool pls = u.isPlasiyer();
    for (AnaEleman e : {AnaEleman::BtnPlasiyer, AnaEleman::BtnSiparisIslemleri, AnaEleman::MnuStokBazindaBakiye,
                        AnaEleman::MnuCariBazindaBakiye, AnaEleman::ColCiroTarihi, AnaEleman::MnuExcelYeniGelen,
                        AnaEleman::MnuExcelEnCokSatan, AnaEleman::MnuExcelMarkaSatis, AnaEleman::ColYeniGelenBakiye,
                        AnaEleman::BtnMusteriBilgileri})
        m_view.setGorunur(e, pls);
    // Needs both conditions: a representative without IsOzelFiyat does not see the column, nor
    // does another user who has it.
    m_view.setGorunur(AnaEleman::ColOzelFiyat, pls && u.IsOzelFiyat);
    const bool destek = u.KullaniciTipi == 2;
    for (AnaEleman e : {AnaEleman::MnuExcelArama, AnaEleman::MnuExcelSepet, AnaEleman::ColCiroEdilen, AnaEleman::BtnSatisDestek})
        m_view.setGorunur(e, destek);
    // Only starts the timer. Running the layout again while it is active restarts the 60-second
    // wait, as QTimer::start does.
    if (destek && u.SiparisMessage)
        tmrSiparisOnay.start();
    if (destek && u.PosMessage)
        TimerPos.start();
}

void ListeMain::yetkileriUygula(const signin::CariYetki &y)
{
    // No permission row means no restriction is applied: the visibility set by earlier steps
    // stays.
    if (!y.satirVar)
        return;
    m_view.setGorunur(AnaEleman::TabCariHareket, y.HAREKET_GORME);
    m_view.setGorunur(AnaEleman::BtnYaslandirma, y.YASLANDIRMA_GORME);
    m_view.setGorunur(AnaEleman::TabSanalPos, y.POS_KULLANIM);
    m_view.setGorunur(AnaEleman::BtnSanalPos, y.POS_KULLANIM);
    m_view.setGorunur(AnaEleman::TabBeklemeEvrak, y.BEKLEMEVRAK_GORME);
    m_view.setGorunur(AnaEleman::TabEnCokSatan, y.ENCOKSATAN_GORME);
    m_view.setGorunur(AnaEleman::TabMarkaSatis, y.REPXPERT_GORME);
    m_view.setGorunur(AnaEleman::ColResim, y.RESIM_GOSTER);
    m_view.setGorunur(AnaEleman::ColMuadil, y.MUADIL_GOSTER);
    m_view.setGorunur(AnaEleman::MnuMuadil, y.MUADIL_GOSTER);
    m_view.setEtkin(AnaEleman::MnuMuadil, y.MUADIL_GOSTER);
    // The one inverted flag: MIKTAR_GOSTERME true hides the quantity column.
    m_view.setGorunur(AnaEleman::ColMiktar, !y.MIKTAR_GOSTERME);
}

void ListeMain::bannerBaslat(QTimer &t, const std::function<void()> &tick)
{
    // An interval of 0 runs once now and never again, as a zero rotation period asks.
    const int ms = m_ctx.ayar->BannerSure * 1000;
    t.setInterval(ms);
    t.setSingleShot(ms <= 0);
    // Started before the first tick, so the timer already runs if that tick throws. With
    // BannerSure 5 the hook runs now and then every 5000 ms; the exception of this first call
    // reaches the caller, not the timer's handler.
    if (ms > 0)
        t.start();
    calistir(tick);
}

void ListeMain::katalogButonu(bool gorunur) { m_view.setGorunur(AnaEleman::BtnKatalog, gorunur); }
void ListeMain::katalogBasligi(const QString &baslik) { m_view.setMetin(AnaEleman::BtnKatalog, baslik); }
void ListeMain::sevkiyatYerleriYukle() { m_cari->SevkiyatYerleriYukle(); }
void ListeMain::iadeButonu(bool gorunur) { m_view.setGorunur(AnaEleman::BtnIade, gorunur); }
void ListeMain::programBilgisi(const QString &metin) { m_view.setDurumPaneli(5, metin); }
void ListeMain::musteriIsimCubugu(bool gorunur) { m_view.setGorunur(AnaEleman::MusteriIsimCubugu, gorunur); }
void ListeMain::posResmi(const QImage &resim) { m_view.setPosResmi(resim); }
void ListeMain::fiyatSekmesi(bool gorunur) { m_view.setGorunur(AnaEleman::UrunBilgileri, gorunur); }

void ListeMain::yuruyenYazi(bool acik)
{
    m_view.setGorunur(AnaEleman::YuruyenYazi, acik);
    if (acik)
        tmrYuruyenYazi.start();
}

void ListeMain::altBanner(bool acik)
{
    m_view.setGorunur(AnaEleman::AltBanner, acik);
    if (acik)
        bannerBaslat(tmrFooter, hooks.footer);
}

void ListeMain::ustBanner()
{
    bannerBaslat(tmrBanner, hooks.banner);
}

bool ListeMain::sepetteUrunVar()
{
    try {
        // The hook wins when set, and an exception from it is treated like a failed query: the
        // answer is false.
        if (hooks.sepetDolu)
            return hooks.sepetDolu();
        // Without the basket page: the whole basket of the working customer.
        db::Query q(m_ctx.data->dbSirket, QStringLiteral("SELECT COUNT(*) AS ADET FROM tb_sepet WHERE cari_kodu=:CARIKOD"));
        q.setParam(QStringLiteral("CARIKOD"), m_ctx.user->CariKodu);
        q.open();
        return q.toInt(QStringLiteral("ADET")) > 0;
    } catch (...) {
        // A basket that cannot be read counts as empty: closing must stay possible.
        qCWarning(lc) << "basket not read on closing:" << util::exceptionText();
        return false;
    }
}

bool ListeMain::siparisBakiyesiVar()
{
    const QDate bugun = QDate::currentDate();
    db::Query q(m_ctx.data->dbSirket, QStringLiteral("EXEC ap_MSiparisBak :CARKODS,:ILKTARIH,:SONTARIH"));
    q.setParam(QStringLiteral("CARKODS"), m_ctx.user->CariKodu);
    // Both ends are midnight: on 10 May the range is 1 January 00:00 to 10 May 00:00. Only the
    // presence of a row matters to the caller.
    q.setParam(QStringLiteral("ILKTARIH"), QDateTime(siparisBakiyeIlkTarih(bugun), QTime(0, 0)));
    q.setParam(QStringLiteral("SONTARIH"), QDateTime(bugun, QTime(0, 0)));
    q.open();
    return !q.isEmpty();
}

bool ListeMain::FormCloseQuery()
{
    if (!m_girisYapildi)
        return true;
    dialogs::Dialogs &d = *m_ctx.dialogs;
    // The setting is tested first, so the basket is not read when the question is switched off.
    if (m_ctx.properties->IsSepetSorgu && sepetteUrunVar()) {
        // Yes here closes at once, without the general exit question. No keeps the window open and
        // brings up the basket.
        if (d.sorgu(QStringLiteral("Sepetinizde ürün bulunmaktadır. Göndermeden çıkmak istiyormusunuz.")))
            return true;
        m_view.sepetSayfasiniGoster();
        return false;
    }
    return d.sorgu(QStringLiteral("Programdan çıkılacak eminmisiniz?."));
}

void ListeMain::FormClose()
{
    // Checks, service channel and timers stop before the connections close, so that no later tick
    // uses a closed database.
    m_ctx.data->kontrolDurdur();
    m_ctx.data->servisKapat();
    for (QTimer *t : {&tmrTakipListesi, &tmrReklam, &tmrReklam2, &tmrBanner, &tmrFooter, &tmrYuruyenYazi, &tmrSiparisOnay,
                      &TimerPos, &tmrAktif})
        t->stop();
    m_ctx.data->dbSirket.close();
    m_ctx.data->dbNetsis.close();
    m_view.yerlesimKaydet();
}

void ListeMain::setProgramAktif(bool aktif)
{
    m_programAktif = aktif;
    // m_aktifSaniye survives a stop, so the clock resumes where it paused; a started but
    // unfinished second is lost.
    if (aktif)
        tmrAktif.start();
    else
        tmrAktif.stop();
}

void ListeMain::ackCariSecim()
{
    try {
        m_cari->ackCariSecim();
    } catch (const std::exception &e) {
        m_ctx.hata(e);
    }
}

void ListeMain::sifreDegistir()
{
    // Not forced, and the outcome is not copied back to m_sifreDegismeli, unlike at start-up.
    signin::SifreDegistir sifre(m_ctx, false);
    m_view.sifreDegistirAc(sifre);
}

} // namespace bx::app
