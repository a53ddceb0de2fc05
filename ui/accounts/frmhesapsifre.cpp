/*
 * Asks for an account's password on behalf of the CariHesap it is given. The user name comes from
 * that object and is shown read-only; the typed text goes back to it through sifreDene() on each
 * click of the button. The dialog holds no verdict of its own: it closes as accepted on Dogru, so
 * the caller can tell success from the result of exec().
 */
#include "ui/accounts/frmhesapsifre.h"

#include "accounts/carihesap.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace bx::ui {

TfrmHesapSifre::TfrmHesapSifre(accounts::CariHesap &hesap, QWidget *parent) : QDialog(parent), m_hesap(hesap)
{
    setObjectName(QStringLiteral("frmHesapSifre"));
    setWindowTitle(QStringLiteral("Şifrenizi giriniz.."));
    auto *kutu = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    edtKullanici = new QLineEdit(hesap.sifreKullaniciAdi(), this);
    edtKullanici->setReadOnly(true);
    edtKullanici->setAccessibleName(QStringLiteral("Kullanıcı Adı"));
    edtSifre = new QLineEdit(this);
    edtSifre->setEchoMode(QLineEdit::Password);
    edtSifre->setAccessibleName(QStringLiteral("Şifre"));
    form->addRow(QStringLiteral("Kullanıcı Adı"), edtKullanici);
    form->addRow(QStringLiteral("Şifre"), edtSifre);
    kutu->addLayout(form);
    btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setAccessibleName(btnTamam->text());
    btnTamam->setDefault(true);
    kutu->addWidget(btnTamam, 0, Qt::AlignRight);
    connect(btnTamam, &QPushButton::clicked, this, &TfrmHesapSifre::tamam);
    edtSifre->setFocus();
}

// Every result other than Dogru ends in the last two lines, where the old text is selected so that
// the next keystroke replaces it.
void TfrmHesapSifre::tamam()
{
    if (m_hesap.sifreDene(edtSifre->text()) == accounts::CariHesap::SifreSonuc::Dogru) {
        accept();
        return;
    }
    edtSifre->selectAll();
    edtSifre->setFocus();
}

} // namespace bx::ui
