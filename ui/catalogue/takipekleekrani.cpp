/*
 * Shows one stock read-only beside a quantity box and passes the quantity to the m_ekle logic
 * object when the add button is clicked. The stock's code and name are fixed at construction, in
 * the boxes and in m_ekle alike, so the quantity is the only value that travels back. Cancel
 * rejects the dialog without calling m_ekle.
 */
#include "ui/catalogue/takipekleekrani.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace bx::ui {

TakipEkleEkrani::TakipEkleEkrani(db::Connection &db, const signin::TProgramUser &user, dialogs::Dialogs &dialogs,
                                 const QString &stokKodu, const QString &stokAdi, QWidget *parent)
    : QDialog(parent), m_ekle(db, user, dialogs, stokKodu, stokAdi)
{
    setObjectName(QStringLiteral("TakipEkleEkrani"));
    setWindowTitle(QStringLiteral("Takip Listesine Ekle"));
    auto *grup = new QGroupBox(QStringLiteral("Ürün Bilgileri"), this);
    edtStokKodu = new QLineEdit(stokKodu, grup);
    edtStokAdi = new QLineEdit(stokAdi, grup);
    edtStokKodu->setReadOnly(true);
    edtStokAdi->setReadOnly(true);
    edtStokAdi->setMinimumWidth(320);
    auto *form = new QFormLayout(grup);
    form->addRow(QStringLiteral("Stok Kodu"), edtStokKodu);
    form->addRow(QStringLiteral("Ürün Adı"), edtStokAdi);

    edtMiktar = new QDoubleSpinBox(this);
    edtMiktar->setObjectName(QStringLiteral("edtMiktar"));
    // Whole numbers only, though value() still returns a double. Zero is within the range and is
    // passed on as entered.
    edtMiktar->setDecimals(0);
    edtMiktar->setRange(0, 9999999);
    edtMiktar->setGroupSeparatorShown(true);
    edtMiktar->setAlignment(Qt::AlignRight);
    auto *miktar = new QFormLayout;
    miktar->addRow(QStringLiteral("Miktar"), edtMiktar);

    btnTakibeEkle = new QPushButton(QStringLiteral("Takibe Ekle"), this);
    btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    btnTakibeEkle->setDefault(true);
    connect(btnTakibeEkle, &QPushButton::clicked, this, &TakipEkleEkrani::takibeEkle);
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(btnTakibeEkle);
    dugmeler->addWidget(btnIptal);

    auto *l = new QVBoxLayout(this);
    l->addWidget(grup);
    l->addLayout(miktar);
    l->addLayout(dugmeler);
    // The two boxes above are read-only, so typing can start at the quantity.
    edtMiktar->setFocus();
}

void TakipEkleEkrani::takibeEkle()
{
    m_ekle.miktar = edtMiktar->value();
    try {
        m_ekle.takibeEkle();
    } catch (const std::exception &e) {
        // With no handler the exception leaves this slot before accept(). With one, control falls
        // through to accept(), so the dialog's result is Accepted after a handled error too.
        if (!hataYakala) throw;
        hataYakala(e);
    }
    accept();
}

} // namespace bx::ui
