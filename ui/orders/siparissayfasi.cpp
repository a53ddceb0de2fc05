#include "ui/orders/siparissayfasi.h"
#include "ui/orders/siparisbakiyelerisekmesi.h"
#include "ui/orders/siparistakipsekmesi.h"

#include <QTabWidget>
#include <QVBoxLayout>

TSiparisSayfasi::TSiparisSayfasi(TSiparisTakipSekmesi *a, TSiparisTakipSekmesi *b, TSiparisBakiyeleriSekmesi *c, QWidget *parent)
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
    connect(sekmeler, &QTabWidget::currentChanged, this, &TSiparisSayfasi::sekmeAcildi);
}

bool TSiparisSayfasi::altSayfaGoster(const QString &baslik)
{
    for (int i = 0; i < sekmeler->count(); ++i) {
        if (sekmeler->tabText(i) == baslik) {
            if (sekmeler->currentIndex() == i) sekmeAcildi(i);
            sekmeler->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

QString TSiparisSayfasi::aktifAltSayfa() const { return sekmeler->tabText(sekmeler->currentIndex()); }

void TSiparisSayfasi::sayfaAcildi() { sekmeAcildi(sekmeler->currentIndex()); }

void TSiparisSayfasi::sekmeAcildi(int i)
{
    QWidget *w = sekmeler->widget(i);
    if (w == onaylanmamis) onaylanmamis->yukle();
    else if (w == onaylanmis) onaylanmis->yukle();
    else if (w == bakiyeler) bakiyeler->btnGetirClick();
}
