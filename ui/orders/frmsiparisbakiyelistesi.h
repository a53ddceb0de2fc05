#pragma once
// A window that shows one list of order balances with a "Tamam" button: the
// search list's balances of a stock, and of the working customer.
#include "dialogs/listdef.h"

#include <QDialog>

namespace bx::ui {

class Grid;

class TfrmSiparisBakiyeListesi : public QDialog {
    Q_OBJECT
public:
    TfrmSiparisBakiyeListesi(const QString &baslik, dialogs::ListDef liste, QWidget *parent = nullptr);
    Grid *grid = nullptr;

private:
    dialogs::ListDef m_liste;
};

} // namespace bx::ui
