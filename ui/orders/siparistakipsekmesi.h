#pragma once
// One of the customer's order tabs ("Onaylanmamış Siparişler" /
// "Onaylanmış Siparişler"): orders above, the focused order's lines below.
#include "orders/siparisonay.h"

#include <QWidget>
#include <functional>

class QMenu;
namespace bx { class BxGrid; }

class TSiparisTakipSekmesi : public QWidget {
    Q_OBJECT
public:
    explicit TSiparisTakipSekmesi(bx::orders::SiparisTakip &logic, QWidget *parent = nullptr);

    // "Sipariş içeriğini sepete ekle" of the transferred orders (order number).
    void setSepeteEkle(std::function<void(const QVariant &, bool)> f) { m_sepeteEkle = std::move(f); }
    void setHataYakala(std::function<void(const std::exception &)> f) { m_hata = std::move(f); }

    // The tab was shown: load.
    void yukle();
    bx::BxGrid *grdSiparis = nullptr;
    bx::BxGrid *grdKalem = nullptr;

private:
    bx::orders::SiparisTakip &m_logic;
    bx::ListDef m_siparisListe;
    bx::ListDef m_kalemListe;
    std::function<void(const QVariant &, bool)> m_sepeteEkle;
    std::function<void(const std::exception &)> m_hata;

    void kalemleriGoster(int row);
};
