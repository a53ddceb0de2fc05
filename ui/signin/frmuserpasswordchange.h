#pragma once
// "Şifre Değiştirme": old password, new password and its repetition. The
// forced form (after a sign-in with the initial password) cannot be closed
// before the change succeeds. The logic is SifreDegistir.
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace bx::signin {
class SifreDegistir;
} // namespace bx::signin

namespace bx::ui {

class TfrmUserPasswordChange : public QDialog {
    Q_OBJECT
public:
    explicit TfrmUserPasswordChange(signin::SifreDegistir &sifre, QWidget *parent = nullptr);

    QLineEdit *edtEskiSifre = nullptr;
    QLineEdit *edtYeniSifre = nullptr;
    QLineEdit *edtSifreTekrari = nullptr;
    QPushButton *btnTamam = nullptr;
    QPushButton *btnIptal = nullptr;

    bool Zorunlu() const;

public slots:
    void btnTamamClick();
    // "İptal", Escape and the close box: refused while the change is forced.
    void reject() override;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    signin::SifreDegistir &m_sifre;
};

} // namespace bx::ui
