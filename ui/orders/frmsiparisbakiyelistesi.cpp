/*
 * Shows a ready-made list in a grid: the window keeps the list in its own m_liste because the grid
 * is given that member's address and not the list itself.
 */
#include "ui/orders/frmsiparisbakiyelistesi.h"
#include "ui/common/grid.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace bx::ui {

TfrmSiparisBakiyeListesi::TfrmSiparisBakiyeListesi(const QString &baslik, dialogs::ListDef liste, QWidget *parent)
    : QDialog(parent), m_liste(std::move(liste))
{
    setObjectName(QStringLiteral("frmSiparisBakiyeListesi"));
    setWindowTitle(baslik);
    setModal(true);
    resize(900, 480);
    auto *kutu = new QVBoxLayout(this);
    grid = new Grid(this);
    // The title doubles as the grid's object name, so changing a title changes that name too.
    grid->setObjectName(baslik);
    grid->setList(&m_liste);
    kutu->addWidget(grid, 1);
    auto *tamam = new QPushButton(QStringLiteral("Tamam"), this);
    tamam->setAccessibleName(QStringLiteral("Tamam"));
    tamam->setDefault(true);
    kutu->addWidget(tamam, 0, Qt::AlignRight);
    connect(tamam, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace bx::ui
