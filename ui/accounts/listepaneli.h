#pragma once
// One list of the account pages: a row of inputs and buttons above the
// shared grid, the grid bound to the panel's own copy of a declared list,
// "Excel'e Aktar" through the shared exporter, and failures handed to the
// error capture.
#include "db/rowset.h"
#include "dialogs/listdef.h"

#include <QWidget>
#include <functional>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
namespace bx::dialogs {
class Dialogs;
}
namespace bx::ui {
class Grid;
}

namespace bx::ui {

using HataYakala = std::function<void(const std::exception &)>;

// Runs one handler; a failure goes to the error capture (or the debug log without one).
void guvenli(const HataYakala &hata, const std::function<void()> &is);

class ListePaneli : public QWidget {
    Q_OBJECT
public:
    // exportVar: offers "Excel'e Aktar" (the list as the user sees it).
    ListePaneli(dialogs::ListDef liste, dialogs::Dialogs &dialogs, bool exportVar, QWidget *parent = nullptr);
    ~ListePaneli() override;

    Grid *grid() const { return m_grid; }
    dialogs::ListDef &liste() { return m_liste; }
    QHBoxLayout *ustSatir() const { return m_ust; }
    QVBoxLayout *kutu() const { return m_kutu; }
    // A button in the row above the list.
    QPushButton *dugme(const QString &baslik);
    void setHataYakala(HataYakala h) { m_hata = std::move(h); }
    const HataYakala &hataYakala() const { return m_hata; }

    // Shows rows (null: an empty list).
    void setRows(db::RowSetPtr rows);
    db::RowSetPtr rows() const { return m_liste.rows; }
    void setKolonGorunur(const QString &field, bool gorunur);
    void setKolonBasligi(const QString &field, const QString &baslik);

private:
    dialogs::ListDef m_liste;
    dialogs::Dialogs &m_dialogs;
    HataYakala m_hata;
    QVBoxLayout *m_kutu = nullptr;
    QHBoxLayout *m_ust = nullptr;
    Grid *m_grid = nullptr;
};

} // namespace bx::ui
