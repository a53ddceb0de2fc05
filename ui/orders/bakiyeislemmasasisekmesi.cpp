/*
 * Runs each user action through the logic object and then shows the rows that object holds. Button
 * clicks and a chosen grid row take the same path: guvenli() runs the call and goster() follows
 * even when it failed, so the grid shows the logic's current state. The constructor asks for no
 * rows.
 */
#include "ui/orders/bakiyeislemmasasisekmesi.h"
#include "ui/common/grid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace bx::ui {

BakiyeIslemMasasiSekmesi::BakiyeIslemMasasiSekmesi(orders::BakiyeIslemMasasi &logic, QWidget *parent)
    : QWidget(parent), m_logic(logic)
{
    setObjectName(QStringLiteral("Sipariş Bakiye İşlemleri"));
    auto *kutu = new QVBoxLayout(this);
    auto *ust = new QHBoxLayout;
    btnYenile = new QPushButton(QStringLiteral("Yenile"), this);
    btnIslemleriKapat = new QPushButton(QStringLiteral("İşlemleri Kapat"), this);
    for (QPushButton *b : {btnYenile, btnIslemleriKapat}) {
        b->setAccessibleName(b->text());
        ust->addWidget(b);
    }
    ust->addStretch();
    kutu->addLayout(ust);
    m_liste = orders::BakiyeIslemMasasi::listDef();
    grid = new Grid(this);
    grid->setObjectName(QStringLiteral("grdBakiyeIslemleri"));
    grid->setList(&m_liste);
    kutu->addWidget(grid, 1);
    connect(btnYenile, &QPushButton::clicked, this, &BakiyeIslemMasasiSekmesi::btnYenileClick);
    connect(btnIslemleriKapat, &QPushButton::clicked, this, &BakiyeIslemMasasiSekmesi::btnIslemleriKapatClick);
    connect(grid, &Grid::rowChosen, this, [this](int row) {
        guvenli([this, row] { m_logic.ciftTikla(row); });
        goster();
    });
}

// Keeps exceptions from leaving a Qt slot, which Qt does not support; they go to m_hata if one is
// set.
void BakiyeIslemMasasiSekmesi::guvenli(const std::function<void()> &is)
{
    try {
        is();
    } catch (const std::exception &e) {
        if (m_hata) m_hata(e);
    }
}

void BakiyeIslemMasasiSekmesi::goster()
{
    // The grid holds the address of m_liste, so replacing its rows is enough before reload(); a
    // null row set becomes an empty one.
    m_liste.rows = m_logic.satirlar() ? m_logic.satirlar() : std::make_shared<db::RowSet>();
    grid->reload();
}

void BakiyeIslemMasasiSekmesi::btnYenileClick()
{
    guvenli([this] { m_logic.yenile(); });
    goster();
}

void BakiyeIslemMasasiSekmesi::btnIslemleriKapatClick()
{
    guvenli([this] { m_logic.islemleriKapat(); });
    goster();
}

} // namespace bx::ui
