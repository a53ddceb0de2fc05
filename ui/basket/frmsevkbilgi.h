#pragma once
// The shipping dialog "Sipariş Bilgi": the shipping type (a list of types, or
// free text when the customer has none) and the balance-tracking choice.
#include "basket/siparisgonder.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace bx::ui {

class TfrmSevkBilgi : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSevkBilgi(bx::basket::SevkBilgi &logic, QWidget *parent = nullptr);

    QComboBox *cmbSevkTipi = nullptr;
    QLineEdit *edtSonSiparis = nullptr;
    QLineEdit *edtAciklama = nullptr;
    QGroupBox *grpBakiye = nullptr;
    QComboBox *cmbBakiye = nullptr;
    QPushButton *btnTamam = nullptr;

    void accept() override;

private:
    bx::basket::SevkBilgi &m_logic;
    void secimDegisti(int row);
};

// Shows the dialog for each sending.
class SevkBilgiGosterici : public bx::basket::ISevkBilgiView {
public:
    explicit SevkBilgiGosterici(QWidget *parent) : m_parent(parent) {}
    bool goster(bx::basket::SevkBilgi &dialog) override;

private:
    QWidget *m_parent;
};

} // namespace bx::ui
