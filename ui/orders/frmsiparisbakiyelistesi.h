#pragma once
// A window that shows one list of order balances with a "Tamam" button: the
// search list's balances of a stock, and of the working customer.
#include "util/listdef.h"

#include <QDialog>

namespace bx { class BxGrid; }

class TfrmSiparisBakiyeListesi : public QDialog {
    Q_OBJECT
public:
    TfrmSiparisBakiyeListesi(const QString &baslik, bx::ListDef liste, QWidget *parent = nullptr);
    bx::BxGrid *grid = nullptr;

private:
    bx::ListDef m_liste;
};
