/*
 * Shows the notification logic's own list in a grid: each show event has the logic load first and
 * then redraws the grid, while the constructor only hands over the list's address, so the logic
 * object must outlive the tab.
 */
#include "ui/messaging/plasiyerbildirimsekmesi.h"

#include "messaging/plasiyerbildirim.h"
#include "ui/common/grid.h"

#include <QVBoxLayout>

namespace bx::ui {

const QString PlasiyerBildirimSekmesi::kBaslik = QStringLiteral("Plasiyer Bildirim Ekranı");

PlasiyerBildirimSekmesi::PlasiyerBildirimSekmesi(messaging::PlasiyerBildirim &bildirim,
                                                 std::function<void(const std::exception &)> hata, QWidget *parent)
    : QWidget(parent), m_bildirim(bildirim), m_hata(std::move(hata))
{
    setObjectName(kBaslik);
    setAccessibleName(kBaslik);
    grdBildirim = new Grid(this);
    grdBildirim->setObjectName(QStringLiteral("grdPlasiyerBildirim"));
    grdBildirim->setList(&m_bildirim.liste());
    auto *kutu = new QVBoxLayout(this);
    kutu->setContentsMargins(0, 0, 0, 0);
    kutu->addWidget(grdBildirim);
}

void PlasiyerBildirimSekmesi::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    try {
        m_bildirim.tabPlasiyerBildirimShow();
    } catch (const std::exception &ex) {
        if (m_hata)
            m_hata(ex);
    }
    // Outside the try, so the grid is redrawn from the list after a failed load too.
    grdBildirim->reload();
}

} // namespace bx::ui
