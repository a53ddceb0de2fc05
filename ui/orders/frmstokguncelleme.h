/*
 * Edits a logic object that the caller owns, with public widgets that code outside the dialog can
 * fill before it calls btnGuncelleClick().
 */
#pragma once
// "Stok Güncelleme": quantity and discounts of one order line.
#include "orders/siparisdetay.h"

#include <QDialog>
#include <array>

class QDoubleSpinBox;
class QLineEdit;
class QPushButton;

namespace bx::ui {

class TfrmStokGuncelleme : public QDialog {
    Q_OBJECT
public:
    explicit TfrmStokGuncelleme(orders::StokGuncelleme &logic, QWidget *parent = nullptr);

    QLineEdit *edtStokKodu = nullptr;
    QLineEdit *edtUrunAdi = nullptr;
    QLineEdit *edtBrutFiyat = nullptr;
    QLineEdit *edtStokBakiye = nullptr;
    QLineEdit *edtKoliAdedi = nullptr;
    QDoubleSpinBox *edtMiktar = nullptr;
    // Index i belongs to isk[i] of the logic object; edtIsk[0] is labelled "İsk 1".
    std::array<QDoubleSpinBox *, 6> edtIsk{};
    QPushButton *btnGuncelle = nullptr;

    void btnGuncelleClick();

private:
    // Held by reference, so it must outlive the dialog.
    orders::StokGuncelleme &m_logic;
};

} // namespace bx::ui
