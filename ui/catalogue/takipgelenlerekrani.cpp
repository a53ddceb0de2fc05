/*
 * Shows the rows of a TakipGelenler object that the caller owns and sends ticks and the add button
 * back to it. A tick reaches onayDegistir() at once, while onayPost() follows when the current
 * cell changes column. The object must outlive the dialog, which keeps a reference to it and gives
 * the grid a pointer to its list.
 */
#include "ui/catalogue/takipgelenlerekrani.h"

#include "ui/common/grid.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QVBoxLayout>

namespace bx::ui {

TakipGelenlerEkrani::TakipGelenlerEkrani(catalogue::TakipGelenler &gelenler, QWidget *parent)
    : QDialog(parent), m_gelenler(gelenler)
{
    setObjectName(QStringLiteral("TakipGelenlerEkrani"));
    setWindowTitle(QStringLiteral("Takip Listesi Gelenler"));
    resize(820, 360);
    grdGelenler = new Grid(this);
    grdGelenler->setList(&gelenler.liste());
    connect(grdGelenler->model(), &ListModel::checkToggled, this,
            [this](int satir, const QString &, bool onay) { m_gelenler.onayDegistir(satir, onay); });
    // A changed tick is saved once the focus leaves its column.
    connect(grdGelenler->view()->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &simdi, const QModelIndex &onceki) {
                // Moving from row 2 to row 5 within one column leaves the edit pending; moving
                // from column 0 to column 1 posts it.
                if (!m_gelenler.duzenleniyor() || simdi.column() == onceki.column()) return;
                try {
                    // The current cell has already moved by now, so a failed save does not bring
                    // the focus back.
                    m_gelenler.onayPost();
                } catch (const std::exception &e) {
                    if (hataYakala) hataYakala(e);
                }
            });

    btnSepeteEkle = new QPushButton(QStringLiteral("Sepete Ekle"), this);
    btnVazgec = new QPushButton(QStringLiteral("Vazgeç"), this);
    connect(btnSepeteEkle, &QPushButton::clicked, this, &TakipGelenlerEkrani::sepeteEkle);
    connect(btnVazgec, &QPushButton::clicked, this, &QDialog::reject);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(btnSepeteEkle);
    dugmeler->addWidget(btnVazgec);
    auto *l = new QVBoxLayout(this);
    l->addWidget(grdGelenler);
    l->addLayout(dugmeler);
}

void TakipGelenlerEkrani::sepeteEkle()
{
    try {
        // Only a true result closes the dialog. On false or a handled error it stays open with the
        // list still shown.
        if (m_gelenler.sepeteEkle()) accept();
    } catch (const std::exception &e) {
        if (!hataYakala) throw;
        hataYakala(e);
    }
}

} // namespace bx::ui
