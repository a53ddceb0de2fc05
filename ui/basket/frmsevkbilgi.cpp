/*
 * Builds a modal window over a SevkBilgi object and writes the user's choices back into it. The
 * logic decides once, at construction, whether the type box takes free text or offers a
 * three-column drop-down list. A row picked in the list goes to the logic at once through
 * secimDegisti, while typed text and the balance choice are handed over only in accept. goster
 * wraps one run of the window and tells its caller whether it was accepted.
 */
#include "ui/basket/frmsevkbilgi.h"

#include "db/values.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace bx::ui {

using bx::basket::SevkBilgi;

TfrmSevkBilgi::TfrmSevkBilgi(basket::SevkBilgi &logic, QWidget *parent) : QDialog(parent), m_logic(logic)
{
    setObjectName(QStringLiteral("frmSevkBilgi"));
    setWindowTitle(QStringLiteral("Sipariş Bilgi"));
    setModal(true);
    auto *kutu = new QVBoxLayout(this);
    auto *grup = new QGroupBox(QStringLiteral("Sevkiyat Şekli"), this);
    auto *form = new QFormLayout(grup);
    cmbSevkTipi = new QComboBox(grup);
    cmbSevkTipi->setAccessibleName(QStringLiteral("Sevkiyat Şekli"));
    cmbSevkTipi->setObjectName(QStringLiteral("cmbSevkTipi"));
    edtSonSiparis = new QLineEdit(grup);
    edtSonSiparis->setReadOnly(true);
    edtSonSiparis->setAccessibleName(QStringLiteral("Son sipariş"));
    edtAciklama = new QLineEdit(grup);
    edtAciklama->setReadOnly(true);
    edtAciklama->setAccessibleName(QStringLiteral("Açıklama"));
    form->addRow(QStringLiteral("Sevkiyat Şekli"), cmbSevkTipi);
    form->addRow(QStringLiteral("Son sipariş"), edtSonSiparis);
    form->addRow(QStringLiteral("Açıklama"), edtAciklama);
    kutu->addWidget(grup);

    grpBakiye = new QGroupBox(QStringLiteral("Bakiye Takibi"), this);
    auto *bk = new QVBoxLayout(grpBakiye);
    cmbBakiye = new QComboBox(grpBakiye);
    cmbBakiye->setAccessibleName(QStringLiteral("Bakiye Takibi"));
    cmbBakiye->addItem(basket::SevkBilgi::bakiyeMetin(0), basket::SevkBilgi::bakiyeDeger(0));
    cmbBakiye->addItem(basket::SevkBilgi::bakiyeMetin(1), basket::SevkBilgi::bakiyeDeger(1));
    // The items were added in the order 0, 1, so the box index is the same number as bakiyeSecim;
    // accept() relies on this when it stores currentIndex().
    cmbBakiye->setCurrentIndex(logic.bakiyeSecim);
    bk->addWidget(cmbBakiye);
    // Hiding the group leaves the box alive with its index, so accept() still writes back the
    // value the logic came with.
    grpBakiye->setVisible(logic.bakiyeTakibiGorunur());
    kutu->addWidget(grpBakiye);

    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setDefault(true);
    btnTamam->setAccessibleName(QStringLiteral("Tamam"));
    auto *iptal = new QPushButton(QStringLiteral("İptal"), this);
    iptal->setAccessibleName(QStringLiteral("İptal"));
    dugmeler->addWidget(btnTamam);
    dugmeler->addWidget(iptal);
    kutu->addLayout(dugmeler);
    connect(btnTamam, &QPushButton::clicked, this, &TfrmSevkBilgi::accept);
    connect(iptal, &QPushButton::clicked, this, &TfrmSevkBilgi::reject);

    if (logic.serbestMetin()) {
        cmbSevkTipi->setEditable(true);
        cmbSevkTipi->setEditText(logic.yazilanTip);
    } else {
        auto *model = new QStandardItemModel(0, 3, cmbSevkTipi);
        model->setHorizontalHeaderLabels({QStringLiteral("Sevk Tipi"), QStringLiteral("Açıklama"), QStringLiteral("Detay")});
        const auto rows = logic.tipler();
        for (int r = 0; r < rows->rowCount(); ++r) {
            QList<QStandardItem *> satir;
            for (const char *f : {"SEVK_TIPI", "SEVK_ACIKLAMA", "SEVK_DETAY"}) {
                // A result without this column gives an empty cell, because a negative index must
                // not reach at().
                const int c = rows->indexOf(QString::fromLatin1(f));
                satir << new QStandardItem(c < 0 ? QString() : bx::db::asText(rows->at(r, c)));
            }
            model->appendRow(satir);
        }
        auto *liste = new QTableView(cmbSevkTipi);
        liste->setSelectionBehavior(QAbstractItemView::SelectRows);
        liste->verticalHeader()->hide();
        liste->setMinimumWidth(700);
        liste->horizontalHeader()->setStretchLastSection(true);
        cmbSevkTipi->setModel(model);
        cmbSevkTipi->setView(liste);
        cmbSevkTipi->setCurrentIndex(logic.secili());
        // Called by hand because the signal is connected only on the next line; otherwise the two
        // read-only boxes would stay empty until the user picks another row.
        secimDegisti(logic.secili());
        connect(cmbSevkTipi, &QComboBox::currentIndexChanged, this, &TfrmSevkBilgi::secimDegisti);
    }
}

void TfrmSevkBilgi::secimDegisti(int row)
{
    // The row must be set first, since both texts are then read back from the logic.
    m_logic.setSecili(row);
    edtSonSiparis->setText(m_logic.sonSiparis());
    edtAciklama->setText(m_logic.aciklama());
}

// Closes the window only when tamam() agrees; on false it stays open, with the values already
// stored in the logic. In list mode the type is not stored here, because secimDegisti has already
// passed the row on.
void TfrmSevkBilgi::accept()
{
    if (m_logic.serbestMetin())
        m_logic.yazilanTip = cmbSevkTipi->currentText();
    m_logic.bakiyeSecim = cmbBakiye->currentIndex();
    if (m_logic.tamam())
        QDialog::accept();
}

bool SevkBilgiGosterici::goster(basket::SevkBilgi &dialog)
{
    TfrmSevkBilgi frm(dialog, m_parent);
    return frm.exec() == QDialog::Accepted;
}

} // namespace bx::ui
