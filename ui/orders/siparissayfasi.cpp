/*
 * Holds the two order tabs and the balances tab in one QTabWidget and sends tab changes,
 * altSayfaGoster and sayfaAcildi through sekmeAcildi, which loads the tab now in front.
 */
#include "ui/orders/siparissayfasi.h"
#include "ui/orders/siparisbakiyelerisekmesi.h"
#include "ui/orders/siparistakipsekmesi.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace bx::ui {

SiparisSayfasi::SiparisSayfasi(SiparisTakipSekmesi *a, SiparisTakipSekmesi *b, SiparisBakiyeleriSekmesi *c, QWidget *parent)
    : QWidget(parent), onaylanmamis(a), onaylanmis(b), bakiyeler(c)
{
    setObjectName(QStringLiteral("Sipariş"));
    setAccessibleName(QStringLiteral("Sipariş"));
    auto *kutu = new QVBoxLayout(this);
    sekmeler = new QTabWidget(this);
    sekmeler->addTab(a, QStringLiteral("Onaylanmamış Siparişler"));
    sekmeler->addTab(b, QStringLiteral("Onaylanmış Siparişler"));
    sekmeler->addTab(c, QStringLiteral("Sipariş Bakiyeleri"));
    kutu->addWidget(sekmeler);
    // Connected after the addTab calls: adding the first tab already makes it current and emits
    // currentChanged, which would load it before the page is shown.
    connect(sekmeler, &QTabWidget::currentChanged, this, &SiparisSayfasi::sekmeAcildi);
}

bool SiparisSayfasi::altSayfaGoster(const QString &baslik)
{
    for (int i = 0; i < sekmeler->count(); ++i) {
        if (sekmeler->tabText(i) == baslik) {
            // setCurrentIndex emits nothing for the tab already in front, so its reload is started
            // by hand; another tab loads through currentChanged, so one call gives one load.
            if (sekmeler->currentIndex() == i) sekmeAcildi(i);
            sekmeler->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

QString SiparisSayfasi::aktifAltSayfa() const { return sekmeler->tabText(sekmeler->currentIndex()); }

void SiparisSayfasi::sayfaAcildi() { sekmeAcildi(sekmeler->currentIndex()); }

void SiparisSayfasi::sekmeAcildi(int i)
{
    QWidget *w = sekmeler->widget(i);
    if (w == onaylanmamis) onaylanmamis->yukle();
    else if (w == onaylanmis) onaylanmis->yukle();
    else if (w == bakiyeler) bakiyeler->btnGetirClick();
}

} // namespace bx::ui
