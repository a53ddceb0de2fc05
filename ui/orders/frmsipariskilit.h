#pragma once
// The lock dialog of the desk ("Sipariş Kilitle" / "Sipariş Kilit Aç").
#include "orders/siparisonay.h"

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;

namespace bx::ui {

class TfrmSiparisKilit : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSiparisKilit(orders::SiparisKilit &logic, QWidget *parent = nullptr);

    QLineEdit *edtSiparisNo = nullptr;
    QLineEdit *edtSifre = nullptr;
    QLineEdit *edtSebep = nullptr;
    QPushButton *btnTamam = nullptr;

    void btnTamamClick();

    // Failures of the statements it runs.
    void setHataYakala(std::function<void(const std::exception &)> f) { m_hata = std::move(f); }

private:
    std::function<void(const std::exception &)> m_hata;
    orders::SiparisKilit &m_logic;
};

} // namespace bx::ui
