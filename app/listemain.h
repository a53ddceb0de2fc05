#pragma once
// The main window (TfrmListeMain) without its widgets: the start-up sequence
// after the window shows, the layout by user kind and permissions, the
// company settings' effects, the timers and the closing rules.
#include "errors/hata.h"
#include "settings/companysettings.h"
#include "signin/calisancari.h"

#include <QDate>
#include <QImage>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

namespace bx::signin {
struct AppContext;
struct CariYetki;
class GirisEkrani;
class GuncellemeKontrol;
class SifreDegistir;
} // namespace bx::signin

namespace bx::app {

// Parts of the main window that the logic shows, hides or enables.
enum class AnaEleman {
    // representative
    BtnPlasiyer,          // "Plasiyer"
    BtnSiparisIslemleri,  // "Sipariş İşlemleri"
    MnuStokBazindaBakiye, // "Stok Bazında Sipariş Bakiyelerini Göster"
    MnuCariBazindaBakiye, // "Cari Bazında Sipariş Bakiyelerini Göster"
    ColCiroTarihi,        // pending documents "Ciro Tarihi"
    MnuExcelYeniGelen,    // "Excel'e Aktar" of new arrivals
    MnuExcelEnCokSatan,   // ... of best sellers
    MnuExcelMarkaSatis,   // ... of brand sales
    ColYeniGelenBakiye,   // new arrivals "Bakiye"
    BtnMusteriBilgileri,  // "Müşteri Bilgileri"
    ColOzelFiyat,         // basket "Özel Fiyat"
    ColCepIsk,            // basket "CEP %"
    // sales support
    MnuExcelArama,  // "Excel'e Aktar" of the search list
    MnuExcelSepet,  // ... of the basket
    ColCiroEdilen,  // pending documents "Ciro Edilen"
    BtnSatisDestek, // "Satış Destek"
    // customer permissions
    TabCariHareket,  // "Cari Hareket"
    BtnYaslandirma,  // "Yaşlandırma Hesapla"
    TabSanalPos,     // virtual-POS payment tab
    BtnSanalPos,     // "Sanal Pos"
    TabBeklemeEvrak, // "Beklemedeki Evrak Listesi"
    TabEnCokSatan,   // "En Çok Satan Ürünler"
    TabMarkaSatis,   // "Marka Satış Analizi"
    ColResim,        // picture column of search and basket lists
    ColMuadil,       // equivalents column of search and basket lists
    MnuMuadil,       // "Muadillerini Göster"
    ColMiktar,       // stock-quantity column of search and basket lists
    // company settings
    BtnKatalog,        // external catalogue ("Repxpert", caption from the settings)
    BtnIade,           // "İade"
    MusteriIsimCubugu, // customer name bar
    YuruyenYazi,       // news ticker
    AltBanner,         // footer banner
    UrunBilgileri,     // "Ürün Bilgileri (F12)"
    MnuStokHareket,    // stock movements entry of the search list
};

// What the main window must do for its logic.
class IListeMainView : public signin::ICalisanCariView {
public:
    // Modal screens; each returns when the screen has closed.
    virtual void girisEkraniAc(signin::GirisEkrani &giris) = 0;
    virtual void sifreDegistirAc(signin::SifreDegistir &sifre) = 0;
    // Closes the main window without questions: the program ends.
    virtual void kapat() = 0;

    virtual void setBaslik(const QString &baslik) = 0;
    virtual void setGorunur(AnaEleman e, bool gorunur) = 0;
    virtual bool gorunur(AnaEleman e) const = 0;
    virtual void setEtkin(AnaEleman e, bool etkin) = 0;
    virtual void setMetin(AnaEleman e, const QString &metin) = 0;
    virtual void setIskontoBasliklari(const QStringList &yedi) = 0;
    // Stock-status columns: how many (1..3) and their captions.
    virtual void setStokDurumBasliklari(int adet, const QStringList &basliklar) = 0;
    virtual void setPosResmi(const QImage &resim) = 0;
    virtual void sepetSayfasiniGoster() = 0;
    virtual void siparisBakiyeleriniGoster() = 0; // orders page, "Sipariş Bakiyeleri"
    virtual void setEkranKarartma(bool acik) = 0; // dimmer behind modal dialogs
    virtual void uyariSesiYukle() = 0;
    virtual void setAktifSure(const QString &hhnnss) = 0;
    virtual void yerlesimKaydet() = 0; // remembered layout
};

// Work that belongs to other features; each runs when set.
struct ListeMainHooks {
    std::function<void()> sunucuMesajlari;   // server messages
    std::function<void()> raporTarihleri;    // default date ranges of report pages
    std::function<void()> aramaListeleri;    // supplier, brand and main-category lists
    std::function<void()> kolonAyarlari;     // column configuration
    std::function<void()> surumProfili;      // edition profile
    std::function<void()> vadeUyarisi;       // maturity warning
    std::function<void()> odemeSayfasi;      // second payment page set-up
    std::function<void()> resimOnbellegi;    // background image cache (set: the browser cache is cleared by a worker)
    // Order balances at start: true when there are rows. Unset: the working
    // customer's balances over the order page's default dates are asked for.
    std::function<bool()> siparisBakiyeleri;
    // Basket holds items (whole basket, as the basket page reloads it); unset:
    // the working customer's basket lines are counted.
    std::function<bool()> sepetDolu;
    // Timer work.
    std::function<void()> takipListesi, reklam, reklam2, banner, footer, yuruyenYazi, siparisOnay, pos;
};

class ListeMain : public QObject, private settings::CompanySettingsTarget {
    Q_OBJECT
public:
    ListeMain(signin::AppContext &ctx, IListeMainView &view, signin::GuncellemeKontrol &guncelleme, QObject *parent = nullptr);
    ~ListeMain() override;

    ListeMainHooks hooks;
    signin::CalisanCari &cari() { return *m_cari; }

    // Showing the main window: sign-in, forced password change, working
    // customer, settings and timers. False when the program ends.
    bool FormShow();
    // Close request: true when the window may close.
    bool FormCloseQuery();
    // On close: timers, service channel, database.
    void FormClose();
    // The error capture's "Çıkış" and a lost connection: close without questions.
    void oturumuKapat();
    // What the error capture needs of the main window: the connection check,
    // the exit without questions, the company and the working customer.
    errors::ErrorCapture::Hooks hataKancalari();

    bool girisYapildi() const { return m_girisYapildi; }
    bool sifreDegismeli() const { return m_sifreDegismeli; }
    bool programAktif() const { return m_programAktif; }
    // The application became active or inactive: runs or stops the use clock.
    void setProgramAktif(bool aktif);

    // Main-window actions.
    void ackCariSecim();
    void sifreDegistir(); // "Şifre değiştir"

    // The default dates of the order-balance list: the first day of the year to today.
    static QDate siparisBakiyeIlkTarih(const QDate &bugun) { return QDate(bugun.year(), 1, 1); }

    // Layout by user kind and permissions (also run by the company settings).
    void kullaniciTipiDuzeni();
    void yetkileriUygula(const signin::CariYetki &y);

    QTimer tmrTakipListesi, tmrReklam, tmrReklam2, tmrBanner, tmrFooter, tmrYuruyenYazi, tmrSiparisOnay, TimerPos, tmrAktif;

private:
    signin::AppContext &m_ctx;
    IListeMainView &m_view;
    signin::GuncellemeKontrol &m_guncelleme;
    std::unique_ptr<signin::CalisanCari> m_cari;
    bool m_girisYapildi = false;
    bool m_sifreDegismeli = false;
    bool m_programAktif = false;
    int m_aktifSaniye = 0;

    bool baslat();
    void ayarlariYukle();
    void kullaniciAyarlari();
    bool sepetteUrunVar();
    bool siparisBakiyesiVar();
    static void calistir(const std::function<void()> &f)
    {
        if (f) f();
    }
    void bannerBaslat(QTimer &t, const std::function<void()> &tick);

    // CompanySettingsTarget
    void katalogButonu(bool gorunur) override;
    void katalogBasligi(const QString &baslik) override;
    void sevkiyatYerleriYukle() override;
    void iadeButonu(bool gorunur) override;
    void programBilgisi(const QString &metin) override;
    void musteriIsimCubugu(bool gorunur) override;
    void yuruyenYazi(bool acik) override;
    void posResmi(const QImage &resim) override;
    void altBanner(bool acik) override;
    void fiyatSekmesi(bool gorunur) override;
    void ustBanner() override;
};

} // namespace bx::app
