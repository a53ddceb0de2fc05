#pragma once
// "Cari Bazda Stok Hareket" and "Stok Hareket": the movements of one stock
// item, by year, under its current or previous code. The reading is
// CariStokHareket's and TumStokHareket's.
#include "accounts/stokhareket.h"
#include "ui/accounts/listepaneli.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace bx::ui {

class TfrmCariStokHareket : public QDialog {
    Q_OBJECT
public:
    // cari: the customer movements of window 1; otherwise every movement (window 2).
    // The logic has been shown (goster) before.
    TfrmCariStokHareket(accounts::StokHareketTemeli &logic, accounts::CariStokHareket *cari, dialogs::Dialogs &dialogs,
                        QWidget *parent = nullptr);
    ~TfrmCariStokHareket() override;
    void setHataYakala(HataYakala h);

    QLineEdit *edtStokKodu = nullptr;
    QLineEdit *edtStokAdi = nullptr;
    QLineEdit *edtOncekiKod = nullptr;
    QComboBox *cmbCari = nullptr;
    QLabel *lblCariIsim = nullptr;
    QComboBox *cmbYil = nullptr;
    QPushButton *btnOncekiKod = nullptr;
    ListePaneli *liste = nullptr;

private:
    accounts::StokHareketTemeli &m_logic;
    accounts::CariStokHareket *m_cari;
    HataYakala m_hata;
    bool m_doluyor = false;
    void goster();
    void detayAc(int row);
};

} // namespace bx::ui
