#pragma once
// "Ziyaret / Tahsilat Formu": the payments collected from one customer on one
// day and the visit of that day. The rules are TahsilatFormu's.
#include "accounts/tahsilat.h"
#include "ui/accounts/listepaneli.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace bx::ui {

class TfrmTahsilat : public QDialog, public accounts::TahsilatFormuView {
    Q_OBJECT
public:
    // The logic has opened the form (TahsilatFormu::ac). yaslandirma: "Yaşlandirma".
    TfrmTahsilat(accounts::TahsilatFormu &logic, dialogs::Dialogs &dialogs, std::function<void(const QString &)> yaslandirma,
                 QWidget *parent = nullptr);
    ~TfrmTahsilat() override;
    void setHataYakala(HataYakala h);

    QLineEdit *edtCariKodu = nullptr;
    QLineEdit *edtCariAdi = nullptr;
    QComboBox *cmbTahsilatSekli = nullptr;
    QDateEdit *edtVade = nullptr;
    QLineEdit *edtMiktar = nullptr;
    QLineEdit *edtNot = nullptr;
    QPushButton *btnKaydet = nullptr;
    QPushButton *btnYaslandirma = nullptr;
    QDateTimeEdit *edtGiris = nullptr;
    QDateTimeEdit *edtCikis = nullptr;
    QPushButton *btnBugun = nullptr;
    QPlainTextEdit *memNotlar = nullptr;
    QPushButton *btnTamam = nullptr;
    ListePaneli *liste = nullptr;
    QLabel *lblOrtalamaVade = nullptr;
    QLabel *lblToplam = nullptr;
    QLabel *lblBelgeAdedi = nullptr;

    // TahsilatFormuView
    void odakla(Alan alan) override;
    void yenile() override;

protected:
    void done(int r) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    accounts::TahsilatFormu &m_logic;
    std::function<void(const QString &)> m_yaslandirma;
    HataYakala m_hata;
    bool m_doluyor = false;
    void girdileriAl();
};

} // namespace bx::ui
