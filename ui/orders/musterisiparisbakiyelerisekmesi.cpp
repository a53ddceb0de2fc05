/*
 * Shows a balance list in a grid and fills it on demand through the function given to the
 * constructor. Creating the tab runs no statement; rows arrive with btnYenileClick, called by the
 * button or by the owner.
 */
#include "ui/orders/musterisiparisbakiyelerisekmesi.h"
#include "orders/siparisbakiye.h"
#include "ui/common/grid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace bx::ui {

MusteriSiparisBakiyeleriSekmesi::MusteriSiparisBakiyeleriSekmesi(std::function<db::RowSetPtr()> yukle, QWidget *parent)
    : QWidget(parent), m_yukle(std::move(yukle))
{
    setObjectName(QStringLiteral("Müşteri Sipariş Bakiyeleri"));
    auto *kutu = new QVBoxLayout(this);
    btnYenile = new QPushButton(QStringLiteral("Yenile"), this);
    btnYenile->setAccessibleName(QStringLiteral("Yenile"));
    auto *ust = new QHBoxLayout;
    ust->addWidget(btnYenile);
    ust->addStretch();
    kutu->addLayout(ust);
    m_liste = orders::plsSiparisBakiyeListesi();
    grid = new Grid(this);
    grid->setObjectName(QStringLiteral("grdMusteriSiparisBakiyeleri"));
    grid->setList(&m_liste);
    kutu->addWidget(grid, 1);
    connect(btnYenile, &QPushButton::clicked, this, &MusteriSiparisBakiyeleriSekmesi::btnYenileClick);
}

void MusteriSiparisBakiyeleriSekmesi::btnYenileClick()
{
    try {
        // The assignment happens only after m_yukle has returned. If it throws, the previous rows
        // stay in the list and in the grid.
        m_liste.rows = m_yukle();
    } catch (const std::exception &e) {
        if (m_hata) m_hata(e);
        return;
    }
    grid->reload();
}

} // namespace bx::ui
