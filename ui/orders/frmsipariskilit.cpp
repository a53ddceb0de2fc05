/*
 * Asks for a password and a lock reason for one order and lets the SiparisKilit logic decide what
 * follows. Tamam copies both inputs into the logic and calls tamam(), whose result either closes
 * the dialog or keeps it open for another try.
 */
#include "ui/orders/frmsipariskilit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace bx::ui {

using orders::SiparisKilit;

TfrmSiparisKilit::TfrmSiparisKilit(SiparisKilit &logic, QWidget *parent) : QDialog(parent), m_logic(logic)
{
    setObjectName(QStringLiteral("frmSiparisKilit"));
    setWindowTitle(logic.baslik());
    setModal(true);
    auto *form = new QFormLayout;
    edtSiparisNo = new QLineEdit(QString::number(logic.siparisNo()), this);
    edtSiparisNo->setReadOnly(true);
    edtSiparisNo->setAccessibleName(QStringLiteral("Sipariş No"));
    edtSifre = new QLineEdit(this);
    edtSifre->setEchoMode(QLineEdit::Password);
    edtSifre->setAccessibleName(QStringLiteral("Şifre"));
    edtSebep = new QLineEdit(logic.sebep, this);
    // setMaxLength() also cuts text that is already there, so a longer reason taken from the logic
    // is shortened at once.
    edtSebep->setMaxLength(SiparisKilit::kSebepUzunluk);
    edtSebep->setAccessibleName(QStringLiteral("Kilit Sebebi"));
    form->addRow(QStringLiteral("Sipariş No"), edtSiparisNo);
    form->addRow(QStringLiteral("Şifre"), edtSifre);
    form->addRow(QStringLiteral("Kilit Sebebi"), edtSebep);
    auto *kutu = new QVBoxLayout(this);
    kutu->addLayout(form);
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
    connect(btnTamam, &QPushButton::clicked, this, &TfrmSiparisKilit::btnTamamClick);
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
    // The order number comes first in the form but is read-only, so the focus starts at the
    // password.
    edtSifre->setFocus();
}

void TfrmSiparisKilit::btnTamamClick()
{
    m_logic.sifre = edtSifre->text();
    m_logic.sebep = edtSebep->text();
    SiparisKilit::Sonuc sonuc = SiparisKilit::Sonuc::AcikKal;
    try {
        sonuc = m_logic.tamam();
    } catch (const std::exception &e) {
        // An exception ends the dialog as rejected, so the caller of exec() does not take it for a
        // completed operation.
        if (m_hata) m_hata(e);
        reject();
        return;
    }
    if (sonuc == SiparisKilit::Sonuc::Kapat) {
        accept();
        return;
    }
    // The dialog stays open, with the password selected so that typing replaces it.
    edtSifre->setFocus();
    edtSifre->selectAll();
}

} // namespace bx::ui
