/*
 * Builds the two strips of banner pictures and arrow buttons and stands between them and the
 * banner logic. Clicks travel outward: bagla routes the arrows and double clicks into a Bannerlar
 * object, through guvenli, which catches what that work throws. Pictures travel inward:
 * bannerGoster puts bytes and a hint into one of the three areas. The pause timers are handed over
 * separately by setZamanlayicilar.
 */
#include "ui/messaging/banneralanlari.h"

#include "ui/messaging/bannerresmi.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace bx::ui {

using messaging::BannerAlani;

namespace {

// The arrow takes no focus, so clicking it leaves the keyboard where the user was working. One
// text serves as object name, accessible name and hint, since the face shows only a bare sign.
QPushButton *ok(const QString &ad, const QString &isaret, QWidget *sahip)
{
    auto *b = new QPushButton(isaret, sahip);
    b->setObjectName(ad);
    b->setAccessibleName(ad);
    b->setToolTip(ad);
    b->setFixedWidth(28);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

BannerAlanlari::BannerAlanlari(AnaPencere &ana, int ustYukseklik, int altYukseklik)
    : QObject(&ana), m_ana(ana), m_ust(new QWidget(&ana)), m_alt(new QWidget(&ana))
{
    m_ust->setObjectName(QStringLiteral("ustBanner"));
    m_ust->setFixedHeight(ustYukseklik);
    imgLeftBanner = new BannerResmi(QStringLiteral("Sol Banner"), m_ust);
    imgRightBanner = new BannerResmi(QStringLiteral("Sağ Banner"), m_ust);
    btnPrior = ok(QStringLiteral("Geri"), QStringLiteral("‹"), m_ust);
    btnNext = ok(QStringLiteral("İleri"), QStringLiteral("›"), m_ust);
    // Stretches above and below keep the two arrows together at mid-height beside the pictures.
    auto *oklar = new QVBoxLayout;
    oklar->addStretch();
    oklar->addWidget(btnPrior);
    oklar->addWidget(btnNext);
    oklar->addStretch();
    auto *ust = new QHBoxLayout(m_ust);
    ust->setContentsMargins(2, 2, 2, 2);
    ust->addWidget(imgLeftBanner, 1);
    ust->addWidget(imgRightBanner, 1);
    ust->addLayout(oklar);

    m_alt->setObjectName(QStringLiteral("altBanner"));
    m_alt->setFixedHeight(altYukseklik);
    imgFooter = new BannerResmi(QStringLiteral("Alt Banner"), m_alt);
    btnFooterPrior = ok(QStringLiteral("Alt Banner Geri"), QStringLiteral("‹"), m_alt);
    btnFooterNext = ok(QStringLiteral("Alt Banner İleri"), QStringLiteral("›"), m_alt);
    auto *alt = new QHBoxLayout(m_alt);
    alt->setContentsMargins(2, 0, 2, 0);
    alt->addWidget(imgFooter, 1);
    alt->addWidget(btnFooterPrior);
    alt->addWidget(btnFooterNext);
}

// Connections add up, so a second call would make each click act twice. The lambdas hold b by
// reference, so it must stay alive as long as clicks can arrive. The timer members are read at the
// click, not here, so setZamanlayicilar may also be called afterwards.
void BannerAlanlari::bagla(messaging::Bannerlar &b)
{
    connect(btnNext, &QPushButton::clicked, this, [this, &b] { guvenli([this, &b] { b.btnNextClick(); }); });
    connect(btnPrior, &QPushButton::clicked, this, [this, &b] { guvenli([this, &b] { b.btnPriorClick(); }); });
    connect(btnFooterNext, &QPushButton::clicked, this, [this, &b] { guvenli([this, &b] { b.btnFooterNextClick(); }); });
    connect(btnFooterPrior, &QPushButton::clicked, this, [this, &b] { guvenli([this, &b] { b.btnFooterPriorClick(); }); });
    connect(imgLeftBanner, &BannerResmi::ciftTiklandi, this,
            [this, &b] { guvenli([this, &b] { b.resimCiftTiklama(BannerAlani::Sol, m_bannerZamanlayici); }); });
    connect(imgRightBanner, &BannerResmi::ciftTiklandi, this,
            [this, &b] { guvenli([this, &b] { b.resimCiftTiklama(BannerAlani::Sag, m_bannerZamanlayici); }); });
    connect(imgFooter, &BannerResmi::ciftTiklandi, this,
            [this, &b] { guvenli([this, &b] { b.resimCiftTiklama(BannerAlani::Alt, m_footerZamanlayici); }); });
}

void BannerAlanlari::setZamanlayicilar(QTimer *banner, QTimer *footer)
{
    m_bannerZamanlayici = banner;
    m_footerZamanlayici = footer;
}

// Exceptions must not travel through Qt's event loop, so a std::exception stops here and goes to
// hata. With hata unset it is dropped.
void BannerAlanlari::guvenli(const std::function<void()> &is)
{
    try {
        is();
    } catch (const std::exception &e) {
        if (hata)
            hata(e);
    }
}

void BannerAlanlari::bannerGoster(BannerAlani alan, const QByteArray &resim, const QString &ipucu)
{
    // Anything other than Sol or Sag lands in the footer.
    BannerResmi *r = alan == BannerAlani::Sol ? imgLeftBanner : alan == BannerAlani::Sag ? imgRightBanner
                                                                                         : imgFooter;
    r->setResim(resim);
    r->setToolTip(ipucu);
}

bool BannerAlanlari::altBannerGorunur() const { return m_ana.gorunur(app::AnaEleman::AltBanner); }

void BannerAlanlari::setAltBannerGorunur(bool gorunur) { m_ana.setGorunur(app::AnaEleman::AltBanner, gorunur); }

} // namespace bx::ui
