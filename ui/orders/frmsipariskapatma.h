/*
 * Declares one dialog class that serves both closing windows. The logic object given to the
 * constructor decides which one is built, and it is driven by the widget signals and answers
 * through odakla() and yenile().
 */
#pragma once
// The two "Sipariş Kapatma" windows: by order or customer, and by brand;
// everything they decide is in SiparisKapatma.
#include "orders/sipariskapatma.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace bx::ui {

class Grid;

class TfrmSiparisKapatma : public QDialog, public orders::ISiparisKapatmaView {
    Q_OBJECT
public:
    explicit TfrmSiparisKapatma(orders::SiparisKapatma &logic, QWidget *parent = nullptr);
    ~TfrmSiparisKapatma() override;

    void setHataYakala(std::function<void(const std::exception &)> f) { m_hata = std::move(f); }

    // edtMarka exists in the brand window alone, the other two in the order window alone, so check
    // for null before use.
    QLineEdit *edtSiparisNo = nullptr, *edtCariKodu = nullptr, *edtMarka = nullptr;
    QComboBox *cmbSube = nullptr;
    // Null in the brand window.
    QCheckBox *chkBakiyeIslem = nullptr;
    QPushButton *btnStoklariGetir = nullptr, *btnSiparisleriKapat = nullptr;
    Grid *grid = nullptr;

    void btnStoklariGetirClick();
    void btnSiparisleriKapatClick();

    // ISiparisKapatmaView
    void odakla(Alan alan) override;
    void yenile() override;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    // Not owned; the destructor still calls it, so it must outlive the dialog.
    orders::SiparisKapatma &m_logic;
    dialogs::ListDef m_liste;
    std::function<void(const std::exception &)> m_hata;
    // True while yenile() writes to the widgets; handlers that see it leave the logic unchanged.
    bool m_yeniliyor = false;

    QLineEdit *alan(const QString &ad, QWidget *parent);
    void secimAl();
    void guvenli(const std::function<void()> &is);
};

} // namespace bx::ui
