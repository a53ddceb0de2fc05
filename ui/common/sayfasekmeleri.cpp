/*
 * Returns the first tab widget found inside a main-window page, or builds a page around a new one
 * and registers it through sayfaKoy().
 */
#include "ui/common/sayfasekmeleri.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace bx::ui {

QTabWidget *sayfaSekmeleri(AnaPencere &ana, AnaSayfa s)
{
    if (QWidget *p = ana.sayfa(s))
        if (auto *t = p->findChild<QTabWidget *>()) return t;
    auto *sayfa = new QWidget;
    auto *kutu = new QVBoxLayout(sayfa);
    kutu->setContentsMargins(0, 0, 0, 0);
    auto *t = new QTabWidget(sayfa);
    kutu->addWidget(t);
    ana.sayfaKoy(s, sayfa);
    return t;
}

} // namespace bx::ui
