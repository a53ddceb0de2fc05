#pragma once
// "Şifrenizi giriniz..": the account password that opens the movements of a
// customer. "Tamam" asks CariHesap; a wrong password keeps the window open.
#include <QDialog>

class QLineEdit;
class QPushButton;
namespace bx::accounts {
class CariHesap;
}

namespace bx::ui {

class TfrmHesapSifre : public QDialog {
    Q_OBJECT
public:
    explicit TfrmHesapSifre(accounts::CariHesap &hesap, QWidget *parent = nullptr);

    QLineEdit *edtKullanici = nullptr;
    QLineEdit *edtSifre = nullptr;
    QPushButton *btnTamam = nullptr;

private:
    accounts::CariHesap &m_hesap;
    void tamam();
};

} // namespace bx::ui
