#pragma once
// The banner areas of the main window: the two top banners side by side with
// their arrows "Geri" and "İleri", and the footer banner with its own arrows.
// The rotation, the arrows and the double clicks go to Bannerlar.
#include "messaging/bannerlar.h"
#include "ui/common/anapencere.h"

#include <QObject>
#include <QWidget>

class QPushButton;
class QTimer;

namespace bx::ui {

class BannerResmi;

class BannerAlanlari : public QObject, public messaging::IBannerView {
    Q_OBJECT
public:
    // ustYukseklik / altYukseklik: the areas' heights (the look settings). The
    // footer is shown and hidden as the main window's part AltBanner.
    BannerAlanlari(AnaPencere &ana, int ustYukseklik, int altYukseklik);
    // The arrows and double clicks go to these lists from now on.
    void bagla(messaging::Bannerlar &bannerlar);

    QWidget *ust() const { return m_ust; }
    QWidget *alt() const { return m_alt; }
    BannerResmi *imgLeftBanner = nullptr;
    BannerResmi *imgRightBanner = nullptr;
    BannerResmi *imgFooter = nullptr;
    QPushButton *btnPrior = nullptr;
    QPushButton *btnNext = nullptr;
    QPushButton *btnFooterPrior = nullptr;
    QPushButton *btnFooterNext = nullptr;

    // The timers that a double click pauses.
    void setZamanlayicilar(QTimer *banner, QTimer *footer);

    // IBannerView
    void bannerGoster(messaging::BannerAlani alan, const QByteArray &resim, const QString &ipucu) override;
    bool altBannerGorunur() const override;
    void setAltBannerGorunur(bool gorunur) override;

    // What escapes a double click's work (a search that fails) goes here.
    std::function<void(const std::exception &)> hata;

private:
    AnaPencere &m_ana;
    QWidget *m_ust;
    QWidget *m_alt;
    QTimer *m_bannerZamanlayici = nullptr;
    QTimer *m_footerZamanlayici = nullptr;
    void guvenli(const std::function<void()> &is);
};

} // namespace bx::ui
