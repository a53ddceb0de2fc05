#pragma once
// Tab "Sipariş Bakiyeleri" of the orders page: the working customer's open
// balances, the representatives' "Sipariş İşlemleri", balance to basket.
#include "orders/siparisbakiye.h"

#include <QWidget>
#include <functional>

class QDateEdit;
class QMenu;
class QPushButton;

namespace bx::ui {

class Grid;

class SiparisBakiyeleriSekmesi : public QWidget {
    Q_OBJECT
public:
    explicit SiparisBakiyeleriSekmesi(orders::SiparisBakiyeleri &logic, QWidget *parent = nullptr);

    void setHataYakala(std::function<void(const std::exception &)> f) { m_hata = std::move(f); }
    // The decision window for the loaded balances.
    void setIslemler(std::function<void(const db::RowSet &)> f) { m_islemler = std::move(f); }
    // "Takip Listesine Ekle" (stock code); unset: the entry is disabled.
    void setTakipListesi(std::function<void(const QString &)> f) { m_takip = std::move(f); }
    // "Excel'e Aktar"; unset: no entry.
    void setExcel(std::function<void(const dialogs::ListDef &)> f);
    // Status icons and hints of the "Stok Durumu" column.
    void setDurumKolonu(const std::function<void(dialogs::ListColumn &)> &kur);

    QDateEdit *edtBaslangic = nullptr;
    QDateEdit *edtBitis = nullptr;
    QPushButton *btnGetir = nullptr;
    QPushButton *btnSiparisIslemleri = nullptr;
    Grid *grid = nullptr;
    dialogs::ListDef &liste() { return m_liste; }

    void btnGetirClick();
    void btnSiparisIslemleriClick();
    void sepeteEkle();

private:
    orders::SiparisBakiyeleri &m_logic;
    dialogs::ListDef m_liste;
    std::function<void(const std::exception &)> m_hata;
    std::function<void(const db::RowSet &)> m_islemler;
    std::function<void(const QString &)> m_takip;

    void menuKur(QMenu &m, int row);
    void guvenli(const std::function<void()> &is);
};

} // namespace bx::ui
