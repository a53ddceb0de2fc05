#pragma once
// "Fatura Detay": one invoice or delivery note read-only, with its printout,
// its electronic document and cargo tracking. The reading is FaturaDetay's.
#include "accounts/faturadetay.h"
#include "ui/accounts/listepaneli.h"

#include <QDialog>
#include <QHash>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace bx::ui {

class TfrmFaturaDetay : public QDialog, public accounts::FaturaDetayView {
    Q_OBJECT
public:
    // The logic has shown the document already (FaturaDetay::goster).
    TfrmFaturaDetay(accounts::FaturaDetay &logic, dialogs::Dialogs &dialogs, QWidget *parent = nullptr);
    ~TfrmFaturaDetay() override;
    void setHataYakala(HataYakala h);

    QTabWidget *sayfalar = nullptr;
    ListePaneli *satirlar = nullptr;
    QHash<QString, QLineEdit *> alanlar; // by caption
    QCheckBox *chkKdvDahil = nullptr;
    QPushButton *btnBasim = nullptr;
    QPushButton *btnEBelge = nullptr;
    QPushButton *btnKargo = nullptr;
    QPushButton *btnTamam = nullptr;

    // FaturaDetayView
    void eBelgeAc(const QString &url) override;
    void kargoTakipAc(const QString &url) override;

private:
    accounts::FaturaDetay &m_logic;
    HataYakala m_hata;
    void doldur();
    QLineEdit *alan(const QString &baslik, QWidget *parent);
};

} // namespace bx::ui
