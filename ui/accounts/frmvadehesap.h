#pragma once
// "Vade Tarihi Hesaplama": amounts with due dates, the running average days
// and the average due date; the calculation is VadeHesaplayici's.
#include "accounts/vade.h"
#include "dialogs/listdef.h"

#include <QDialog>

class QDateEdit;
class QDateTimeEdit;
class QLineEdit;
class QPushButton;

namespace bx::ui {

class Grid;

class TfrmVadeHesap : public QDialog, public bx::accounts::IVadeHesapView {
    Q_OBJECT
public:
    ~TfrmVadeHesap() override;
    explicit TfrmVadeHesap(bx::accounts::VadeHesaplayici &logic, QWidget *parent = nullptr);

    QDateEdit *edtBazTarihi = nullptr;
    QDateEdit *edtVadeTarihi = nullptr;
    QLineEdit *edtTutar = nullptr;
    QLineEdit *edtOrtGun = nullptr;
    QLineEdit *edtOrtVade = nullptr;
    QLineEdit *edtToplam = nullptr;
    QPushButton *btnBazTarih = nullptr;
    QPushButton *btnTemizle = nullptr;
    QPushButton *btnKapat = nullptr;
    Grid *grid = nullptr;

    // IVadeHesapView
    void odakla(Alan alan) override;
    void yenile() override;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    bx::accounts::VadeHesaplayici &m_logic;
    dialogs::ListDef m_liste;
    void tutarCikis();
    void bazCikis();
};

} // namespace bx::ui
