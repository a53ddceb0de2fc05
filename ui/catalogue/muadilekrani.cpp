/*
 * Shows the equivalents in a grid and puts a live quantity box and add button on each row. The
 * dialog is the view of the logic object it owns: edits and clicks go to the logic by row number,
 * and the logic calls back to focus a quantity or close the window. The rows appear only after
 * yukle, which can be run again to rebuild them.
 */
#include "ui/catalogue/muadilekrani.h"

#include "ui/common/grid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace bx::ui {

namespace {
// Field name of the button column; the constructor adds the column under it and yukle finds it
// again by it.
const QString kEkle = QStringLiteral("EKLE");
}

MuadilEkrani::MuadilEkrani(db::Connection &db, const signin::TProgramUser &user, dialogs::Dialogs &dialogs,
                           catalogue::ISepeteSatirEkle &sepet, catalogue::MuadilAyar ayar, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("MuadilEkrani"));
    setWindowTitle(QStringLiteral("Muadil"));
    resize(1100, 420);
    m_pencere = std::make_unique<catalogue::MuadilPenceresi>(db, user, dialogs, sepet, *this, std::move(ayar));
    // The add button has no result column behind it.
    dialogs::ListColumn ekle;
    ekle.field = kEkle;
    ekle.width = 60;
    // Must be in the list before yukle hands it to the grid, or the lookup of the button column
    // would find nothing.
    m_pencere->liste().columns << ekle;

    grdMuadil = new Grid(this);
    btnKapat = new QPushButton(QStringLiteral("Kapat"), this);
    connect(btnKapat, &QPushButton::clicked, this, &QDialog::reject);
    auto *alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(btnKapat);
    auto *l = new QVBoxLayout(this);
    l->addWidget(grdMuadil);
    l->addLayout(alt);
}

MuadilEkrani::~MuadilEkrani() = default;

void MuadilEkrani::yukle()
{
    m_pencere->goster();
    grdMuadil->setList(&m_pencere->liste());
    // Only the pointers are dropped here; the view owns the widgets set on its cells.
    m_miktar.clear();
    m_ekle.clear();
    ListModel *model = grdMuadil->model();
    const int miktarKolon = model->modelColumn(catalogue::MuadilPenceresi::kMiktar);
    const int ekleKolon = model->modelColumn(kEkle);
    for (int satir = 0; satir < m_pencere->satirSayisi(); ++satir) {
        // The list row and the model row may differ: the cell is addressed by the model row, while
        // the handlers and both pointer lists use the list row.
        const int ms = model->modelRow(satir);
        auto *kutu = new QSpinBox;
        kutu->setRange(0, 999999);
        kutu->setAlignment(Qt::AlignRight);
        // Fires on a change only, so a box left at its starting 0 sends nothing to the logic.
        connect(kutu, &QSpinBox::valueChanged, this, [this, satir](int v) { m_pencere->setMiktar(satir, v); });
        auto *dugme = new QPushButton(QStringLiteral("Ekle"));
        dugme->setObjectName(QStringLiteral("btnEkle%1").arg(satir));
        connect(dugme, &QPushButton::clicked, this, [this, satir] { m_pencere->sepeteEkle(satir); });
        grdMuadil->view()->setIndexWidget(model->index(ms, miktarKolon), kutu);
        grdMuadil->view()->setIndexWidget(model->index(ms, ekleKolon), dugme);
        m_miktar << kutu;
        m_ekle << dugme;
    }
}

// An index outside the list gives null, also before the first yukle.
QSpinBox *MuadilEkrani::miktarKutusu(int satir) const { return m_miktar.value(satir); }
QPushButton *MuadilEkrani::ekleDugmesi(int satir) const { return m_ekle.value(satir); }

void MuadilEkrani::miktaraOdaklan(int satir)
{
    grdMuadil->setCurrentRow(satir);
    if (QSpinBox *k = miktarKutusu(satir)) {
        k->setFocus();
        // With the old quantity selected, the first digit typed replaces it.
        k->selectAll();
    }
}

// Closing by the logic ends the dialog as accepted, while "Kapat" ends it as rejected, so the
// result of exec tells them apart.
void MuadilEkrani::kapat() { accept(); }

} // namespace bx::ui
