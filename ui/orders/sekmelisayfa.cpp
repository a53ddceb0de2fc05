/*
 * Wraps a tab widget in a page and reports through sekmeAcildi which tab has come into view, so
 * that an owner can load its data at that moment. The signal has two sources: a tab change on a
 * visible page, and the showing of the page itself.
 */
#include "ui/orders/sekmelisayfa.h"

#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace bx::ui {

SekmeliSayfa::SekmeliSayfa(const QString &baslik, QWidget *parent) : QWidget(parent)
{
    setObjectName(baslik);
    setAccessibleName(baslik);
    auto *kutu = new QVBoxLayout(this);
    sekmeler = new QTabWidget(this);
    kutu->addWidget(sekmeler);
    connect(sekmeler, &QTabWidget::currentChanged, this, [this](int i) {
        // Changes on a hidden page, such as the first added tab becoming current, stay silent;
        // showEvent reports the current tab later.
        if (isVisible()) emit sekmeAcildi(sekmeler->widget(i));
    });
}

void SekmeliSayfa::sekmeEkle(QWidget *sekme, const QString &baslik) { sekmeler->addTab(sekme, baslik); }

bool SekmeliSayfa::altSayfaGoster(const QString &baslik)
{
    for (int i = 0; i < sekmeler->count(); ++i) {
        if (sekmeler->tabText(i) == baslik) {
            sekmeler->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

QString SekmeliSayfa::aktifAltSayfa() const { return sekmeler->tabText(sekmeler->currentIndex()); }
QWidget *SekmeliSayfa::aktifSekme() const { return sekmeler->currentWidget(); }

void SekmeliSayfa::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Spontaneous events come from the window system, for example when a minimized window is
    // restored, and do not count as opening the tab.
    if (!e->spontaneous()) emit sekmeAcildi(sekmeler->currentWidget());
}

} // namespace bx::ui
