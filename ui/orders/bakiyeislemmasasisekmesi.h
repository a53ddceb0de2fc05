#pragma once
// Sales-support tab "Sipariş Bakiye İşlemleri": open decisions on balances,
// "Yenile", "İşlemleri Kapat", and a double-click that opens the delivery
// note or the closing window for the operation's customer.
#include "orders/siparisbakiye.h"

#include <QWidget>
#include <functional>

class QPushButton;

namespace bx::ui {

class Grid;

class BakiyeIslemMasasiSekmesi : public QWidget {
    Q_OBJECT
public:
    explicit BakiyeIslemMasasiSekmesi(orders::BakiyeIslemMasasi &logic, QWidget *parent = nullptr);
    void setHataYakala(std::function<void(const std::exception &)> f) { m_hata = std::move(f); }

    QPushButton *btnYenile = nullptr;
    QPushButton *btnIslemleriKapat = nullptr;
    Grid *grid = nullptr;

    void btnYenileClick();
    void btnIslemleriKapatClick();

private:
    orders::BakiyeIslemMasasi &m_logic;
    dialogs::ListDef m_liste;
    std::function<void(const std::exception &)> m_hata;
    void goster();
    void guvenli(const std::function<void()> &is);
};

} // namespace bx::ui
