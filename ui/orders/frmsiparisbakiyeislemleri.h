#pragma once
// Decision window "Sipariş Bakiye İşlemleri": ship or cancel each balance,
// with a description; everything it decides is in BakiyeIslemKarar.
#include "orders/siparisbakiye.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class QTableWidget;

namespace bx::ui {

class TfrmSiparisBakiyeIslemleri : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSiparisBakiyeIslemleri(orders::BakiyeIslemKarar &logic, QWidget *parent = nullptr);

    void setHataYakala(std::function<void(const std::exception &)> f) { m_hata = std::move(f); }

    QTableWidget *tablo = nullptr;
    QLabel *lblSecim = nullptr;
    QPushButton *btnKaydet = nullptr;

    // The choice of a row: 0 none, 1 "İptal Et", 2 "Sevk Et".
    void setIslem(int row, int secim);
    void setAciklama(int row, const QString &metin);
    void btnKaydetClick();

private:
    orders::BakiyeIslemKarar &m_logic;
    std::function<void(const std::exception &)> m_hata;
};

} // namespace bx::ui
