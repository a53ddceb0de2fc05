#pragma once
// "Hata Açıklama Ekranı": why an order's transfer failed; "Tekrar Dene" puts
// it back to pending.
#include "orders/siparisonay.h"

#include <QDialog>
#include <functional>

class QPlainTextEdit;
class QPushButton;

namespace bx::ui {

class TfrmHataAciklama : public QDialog {
    Q_OBJECT
public:
    explicit TfrmHataAciklama(orders::HataAciklama &logic, QWidget *parent = nullptr);

    QPlainTextEdit *memHata = nullptr;
    QPushButton *btnTekrarDene = nullptr;

    // Failures of the statements it runs.
    void setHataYakala(std::function<void(const std::exception &)> f) { m_hata = std::move(f); }

private:
    std::function<void(const std::exception &)> m_hata;
    orders::HataAciklama &m_logic;
};

} // namespace bx::ui
