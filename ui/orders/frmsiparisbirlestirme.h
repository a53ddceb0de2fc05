/*
 * Declares the dialog for merging a customer's open order lines into one delivery note. User
 * actions go from the widgets to the SiparisBirlestirme logic, and the logic answers through the
 * ISiparisBirlestirmeView methods that the dialog overrides.
 */
#pragma once
// "Sipariş Birleştirme": open order lines of one customer become one delivery
// note; everything it decides is in SiparisBirlestirme.
#include "orders/siparisbirlestirme.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace bx::ui {

class Grid;

// QDialog has to stay the first base: moc expects the QObject-derived class at the front of the
// list, with the plain view interface after it.
class TfrmSiparisBirlestirme : public QDialog, public orders::ISiparisBirlestirmeView {
    Q_OBJECT
public:
    explicit TfrmSiparisBirlestirme(orders::SiparisBirlestirme &logic, QWidget *parent = nullptr);
    ~TfrmSiparisBirlestirme() override;

    // The callback is moved in, and a later call replaces the earlier one.
    void setHataYakala(std::function<void(const std::exception &)> f) { m_hata = std::move(f); }
    // The control sheet of a saved note; unset: the sheet cannot be printed.
    void setKontrolFisi(std::function<void(const QString &, const QString &)> f) { m_kontrolFisi = std::move(f); }

    // The widget pointers are public and start out null.
    QLineEdit *edtSiparisNo = nullptr, *edtCariKodu = nullptr;
    QPushButton *btnSiparisRehber = nullptr, *btnCariRehber = nullptr;
    QComboBox *cmbSube = nullptr;
    QCheckBox *chkBakiyeIslem = nullptr;
    QPushButton *btnStoklariGetir = nullptr;
    Grid *grid = nullptr;
    QLineEdit *edtIrsaliyeNo = nullptr, *edtSeri = nullptr;
    QDateEdit *edtTarih = nullptr;
    QCheckBox *chkBasim = nullptr;
    QLabel *lblSecim = nullptr;
    QPushButton *btnIrsaliyeOlustur = nullptr;

    void btnStoklariGetirClick();
    void btnIrsaliyeOlusturClick();

    // ISiparisBirlestirmeView
    void odakla(Alan alan) override;
    void yenile() override;
    void kontrolFisiYazdir(const QString &irsaliyeNo, const QString &cariKod) override;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    // Held by reference and not owned, so the logic object must outlive the dialog.
    orders::SiparisBirlestirme &m_logic;
    dialogs::ListDef m_liste;
    std::function<void(const std::exception &)> m_hata;
    std::function<void(const QString &, const QString &)> m_kontrolFisi;
    bool m_yeniliyor = false;

    void ekrandanAl();
    void secimAl();
    void guvenli(const std::function<void()> &is);
};

} // namespace bx::ui
