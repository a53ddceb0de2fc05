#pragma once
// Messages and the small tools in the main window: owns their logic objects
// and screens, puts the banner areas, the ticker and the pages (returns,
// external catalogue, representatives' notifications) in place, answers the
// main window's hooks (start-up message, message, banner and ticker timers)
// and opens the small windows (requests, customer information, calculator,
// key list, about, chat).
#include "ui/common/anapencere.h"

#include <QObject>
#include <functional>
#include <memory>

namespace bx::messaging {
class Bannerlar;
class DilDosyasi;
class IadeSayfasi;
class IstekSikayet;
class KatalogSayfasi;
class PlasiyerBildirim;
class SunucuMesajlari;
class YuruyenYazi;
} // namespace bx::messaging

namespace bx::ui {

class BannerAlanlari;
class BildirimPenceresi;
class IadeSekmesi;
class KatalogSekmesi;
class PlasiyerBildirimSekmesi;
class YuruyenYaziCubugu;

class MesajModulu : public QObject {
    Q_OBJECT
public:
    MesajModulu(AnaPencere &ana, signin::AppContext &ctx);
    ~MesajModulu() override;

    // A banner's search: its texts into the search page's quick-search and
    // brand boxes, "Bul", and both boxes cleared. The search page is the
    // catalogue's; the composition root sets this.
    void setAramaYap(std::function<void(const QString &metin, const QString &marka)> f);

    messaging::SunucuMesajlari &mesajlar() { return *m_mesajlar; }
    messaging::Bannerlar &bannerlar() { return *m_bannerlar; }
    messaging::YuruyenYazi &yuruyenYazi() { return *m_yazi; }
    messaging::DilDosyasi &dilDosyasi() { return *m_dil; }
    BannerAlanlari &bannerAlanlari() { return *m_bannerAlanlari; }
    YuruyenYaziCubugu *yuruyenYaziCubugu() const { return m_yaziCubugu; }
    IadeSekmesi *iadeSekmesi() const { return m_iadeSekmesi; }
    KatalogSekmesi *katalogSekmesi() const { return m_katalogSekmesi; }
    PlasiyerBildirimSekmesi *plasiyerBildirimSekmesi() const { return m_plsSekmesi; }

    // The small windows, as their buttons and keys open them.
    void btnIstekSikayetClick();
    void actMusteriBilgileriExecute();
    void ackCalculatorExecute();
    void RzToolButton1Click(); // "Kısayol Tuşları"
    void btnHelpClick();       // about
    void cxImage2Click(const QString &cepTel);
    void actFooterExecute(); // "Footer Aç" (F11)

private:
    AnaPencere &m_ana;
    signin::AppContext &m_ctx;
    std::unique_ptr<messaging::DilDosyasi> m_dil;
    std::unique_ptr<BildirimPenceresi> m_bildirimPenceresi;
    std::unique_ptr<messaging::SunucuMesajlari> m_mesajlar;
    std::unique_ptr<messaging::Bannerlar> m_bannerlar;
    std::unique_ptr<messaging::YuruyenYazi> m_yazi;
    std::unique_ptr<messaging::IstekSikayet> m_istek;
    std::unique_ptr<messaging::IadeSayfasi> m_iade;
    std::unique_ptr<messaging::KatalogSayfasi> m_katalog;
    std::unique_ptr<messaging::PlasiyerBildirim> m_plsBildirim;
    BannerAlanlari *m_bannerAlanlari = nullptr;
    YuruyenYaziCubugu *m_yaziCubugu = nullptr;
    IadeSekmesi *m_iadeSekmesi = nullptr;
    KatalogSekmesi *m_katalogSekmesi = nullptr;
    PlasiyerBildirimSekmesi *m_plsSekmesi = nullptr;
    AnaSayfa m_oncekiSayfa = AnaSayfa::Arama;

    std::function<void(const std::exception &)> hata() const;
    void plasiyerSekmesiKur();
    void kisayollariKur();
};

} // namespace bx::ui
