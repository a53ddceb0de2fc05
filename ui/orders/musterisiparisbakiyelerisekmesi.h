#pragma once
// Representative tab "Müşteri Sipariş Bakiyeleri": the open balances of the
// representative's customers with footer sums.
#include "dialogs/listdef.h"

#include <QWidget>
#include <functional>

class QPushButton;

namespace bx::ui {

class Grid;

class MusteriSiparisBakiyeleriSekmesi : public QWidget {
    Q_OBJECT
public:
    // `yukle` runs the list statement.
    explicit MusteriSiparisBakiyeleriSekmesi(std::function<db::RowSetPtr()> yukle, QWidget *parent = nullptr);
    void setHataYakala(std::function<void(const std::exception &)> f) { m_hata = std::move(f); }

    QPushButton *btnYenile = nullptr;
    Grid *grid = nullptr;
    void btnYenileClick();

private:
    std::function<db::RowSetPtr()> m_yukle;
    dialogs::ListDef m_liste;
    std::function<void(const std::exception &)> m_hata;
};

} // namespace bx::ui
