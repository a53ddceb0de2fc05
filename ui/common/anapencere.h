#pragma once
// The main window as the pages of the subsystems see it: the page list, the
// place to put a page, the parts that the main-window logic shows or hides,
// and the signals the pages follow. ui/app's TfrmListeMain is the one
// implementation; a subsystem's screens take an AnaPencere and never include
// ui/app.
#include "app/listemain.h"

#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QStringList>

class QAction;

namespace bx::ui {

// The toolbar's page buttons, in toolbar order.
enum class AnaSayfa {
    Arama,
    Sepet,
    Kampanya,
    Katalog,
    Finans,
    Stok,
    Siparis,
    Kataloglar,
    Plasiyer,
    SiparisIslemleri,
    SatisDestek,
    OemFiyatlar,
    SanalPos,
    IstekOneri,
    Iade,
};
inline constexpr int kAnaSayfaSayisi = int(AnaSayfa::Iade) + 1;

// Areas of the window outside the pages that a subsystem fills.
enum class AnaAlan {
    UstBanner,      // under the strip with the customer name
    YuruyenYazi,    // the ticker's strip (AnaEleman::YuruyenYazi)
    AltBanner,      // the footer (AnaEleman::AltBanner)
};

class AnaPencere : public QMainWindow, public app::IListeMainView {
    Q_OBJECT
public:
    using QMainWindow::QMainWindow;

    virtual app::ListeMain &logic() = 0;

    // Pages: a subsystem puts its page in place of the placeholder.
    virtual void sayfaKoy(AnaSayfa s, QWidget *sayfa) = 0;
    virtual QWidget *sayfa(AnaSayfa s) const = 0;
    virtual void sayfaGoster(AnaSayfa s) = 0;
    virtual AnaSayfa aktifSayfa() const = 0;
    virtual QAction *sayfaDugmesi(AnaSayfa s) const = 0;
    // A subsystem's widget in one of the areas; it takes the place (and the
    // shown or hidden state) of the area's placeholder.
    virtual void alanKoy(AnaAlan a, QWidget *w) = 0;

    // What the logic handed over for the pages.
    virtual QStringList iskontoBasliklari() const = 0;
    virtual QStringList plasiyerListesi() const = 0;
    virtual QList<signin::SevkiyatYeri> sevkiyatYerleri() const = 0;
    virtual bool sevkiyatYeriGorunur() const = 0;
    // The activity clock, "hh:mm:ss".
    virtual QString aktifSureMetni() const = 0;
    // The text of the customer-name bar.
    virtual QString musteriAdi() const = 0;

signals:
    void elemanDegisti(bx::app::AnaEleman e);
    void aramaTemizlensin();
    void cariHareketTemizlensin();
    void vadeUyarisiIstendi();
    void basliklarDegisti();
    void posResmiDegisti(const QImage &resim);
    void sevkiyatYerleriDegisti();
    void plasiyerListesiDegisti();
    void sayfaDegisti(bx::ui::AnaSayfa s);
    // Small toolbar entries whose screens belong to their subsystems.
    void ortalamaVadeIstendi();
    void musteriBilgileriIstendi();
    void takipListesiIstendi();
    void kisayolTuslariIstendi();
    void hakkindaIstendi();
    // The chat picture of the representative contact box, with the shown mobile number.
    void sohbetIstendi(const QString &cepTel);
};

} // namespace bx::ui
