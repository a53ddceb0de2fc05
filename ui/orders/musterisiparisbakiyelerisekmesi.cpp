#include "ui/orders/musterisiparisbakiyelerisekmesi.h"
#include "orders/siparisbakiye.h"
#include "ui/bxgrid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TMusteriSiparisBakiyeleriSekmesi::TMusteriSiparisBakiyeleriSekmesi(std::function<bx::RowSetPtr()> yukle, QWidget *parent)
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
    m_liste = bx::orders::plsSiparisBakiyeListesi();
    grid = new bx::BxGrid(this);
    grid->setObjectName(QStringLiteral("grdMusteriSiparisBakiyeleri"));
    grid->setList(&m_liste);
    kutu->addWidget(grid, 1);
    connect(btnYenile, &QPushButton::clicked, this, &TMusteriSiparisBakiyeleriSekmesi::btnYenileClick);
}

void TMusteriSiparisBakiyeleriSekmesi::btnYenileClick()
{
    try {
        m_liste.rows = m_yukle();
    } catch (const std::exception &e) {
        if (m_hata) m_hata(e);
        return;
    }
    grid->reload();
}
