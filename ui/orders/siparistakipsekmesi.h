#pragma once
// One of the customer's order tabs ("Onaylanmamış Siparişler" /
// "Onaylanmış Siparişler"): orders above, the focused order's lines below.
#include "orders/siparisonay.h"

#include <QWidget>
#include <functional>

class QMenu;

namespace bx::ui {

class Grid;

class SiparisTakipSekmesi : public QWidget {
    Q_OBJECT
public:
    explicit SiparisTakipSekmesi(orders::SiparisTakip &logic, QWidget *parent = nullptr);

    // "Sipariş içeriğini sepete ekle" of the transferred orders (order number).
    void setSepeteEkle(std::function<void(const QVariant &, bool)> f) { m_sepeteEkle = std::move(f); }
    void setHataYakala(std::function<void(const std::exception &)> f) { m_hata = std::move(f); }

    // The tab was shown: load.
    void yukle();
    Grid *grdSiparis = nullptr;
    Grid *grdKalem = nullptr;

private:
    orders::SiparisTakip &m_logic;
    dialogs::ListDef m_siparisListe;
    dialogs::ListDef m_kalemListe;
    std::function<void(const QVariant &, bool)> m_sepeteEkle;
    std::function<void(const std::exception &)> m_hata;

    void kalemleriGoster(int row);
};

} // namespace bx::ui
