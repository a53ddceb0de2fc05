#pragma once
// Representative tab "Müşteri Sipariş Bakiyeleri": the open balances of the
// representative's customers with footer sums.
#include "util/listdef.h"

#include <QWidget>
#include <functional>

class QPushButton;
namespace bx { class BxGrid; }

class TMusteriSiparisBakiyeleriSekmesi : public QWidget {
    Q_OBJECT
public:
    // `yukle` runs the list statement.
    explicit TMusteriSiparisBakiyeleriSekmesi(std::function<bx::RowSetPtr()> yukle, QWidget *parent = nullptr);
    void setHataYakala(std::function<void(const std::exception &)> f) { m_hata = std::move(f); }

    QPushButton *btnYenile = nullptr;
    bx::BxGrid *grid = nullptr;
    void btnYenileClick();

private:
    std::function<bx::RowSetPtr()> m_yukle;
    bx::ListDef m_liste;
    std::function<void(const std::exception &)> m_hata;
};
