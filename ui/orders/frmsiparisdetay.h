#pragma once
// "Sipariş Detay": header, lines, totals, finance and the box "Netsis Bilgi
// Ekranı" of one order; everything it decides is in SiparisDetay and
// NetsisAktarim.
#include "orders/siparisdetay.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace bx::ui {

class Grid;

class TfrmSiparisDetay : public QDialog, public orders::ISiparisDetayView {
    Q_OBJECT
public:
    explicit TfrmSiparisDetay(orders::SiparisDetay &logic, QWidget *parent = nullptr);
    ~TfrmSiparisDetay() override;

    // The aging report of a customer; unset: its button is disabled.
    void setYaslandirma(std::function<void(const QString &)> f);
    // The delivery-note window for a customer (after a transfer).
    void setIrsaliye(std::function<void(const QString &)> f) { m_irsaliye = std::move(f); }
    // Failures that no operation catches.
    void setHataYakala(std::function<void(const std::exception &)> f) { m_hata = std::move(f); }

    // Loads the order; false when it could not be opened (the message was shown).
    bool siparisAc(qint64 siparisNo);

    QLineEdit *edtSiparisNo = nullptr, *edtCariKodu = nullptr, *edtCariIsim = nullptr, *edtTarih = nullptr;
    QLineEdit *edtPlasiyer = nullptr, *edtPlasiyerKodu = nullptr, *edtNot = nullptr, *edtSevk = nullptr, *edtSubeDepo = nullptr;
    QComboBox *cmbSevkiyatTipi = nullptr;
    Grid *grid = nullptr;
    QLineEdit *edtBrutTutar = nullptr, *edtIskonto = nullptr, *edtAraToplam = nullptr, *edtKDV = nullptr, *edtGenelToplam = nullptr;
    QLineEdit *edtBorc = nullptr, *edtAlacak = nullptr, *edtBakiye = nullptr, *edtPuan = nullptr;
    QToolButton *btnYaslandirma = nullptr;
    QGroupBox *grpNetsis = nullptr;
    QLineEdit *edtNetsisNo = nullptr;
    QDateEdit *edtNetsisTarih = nullptr;
    QLineEdit *edtSeri = nullptr;
    QCheckBox *chkBasim = nullptr;
    QComboBox *cmbPlasiyer = nullptr;
    QPlainTextEdit *memCevap = nullptr;
    QPushButton *btnNetsiseAktar = nullptr, *btnMuhasebeOnay = nullptr, *btnSiparisiSil = nullptr;

    void btnNetsiseAktarClick();
    void btnMuhasebeOnayClick();
    void btnSiparisiSilClick();
    void satirSil();
    dialogs::ListDef &liste() { return m_liste; }

    // ISiparisDetayView
    void yuklendi() override;
    void kapat() override;
    void yaslandirmaGoster(const QString &cariKod) override;
    void stokGuncellemeAc(orders::StokGuncelleme &g) override;
    void numaraOdakla() override;
    void irsaliyeAc(const QString &cariKod) override;

private:
    orders::SiparisDetay &m_logic;
    dialogs::ListDef m_liste;
    dialogs::ListDef m_plsListe;
    std::function<void(const QString &)> m_yaslandirma;
    std::function<void(const QString &)> m_irsaliye;
    std::function<void(const std::exception &)> m_hata;
    bool m_kapat = false;

    void ekrandanAl();
    void guvenli(const std::function<void()> &is);
    void menuKur(QMenu &menu, int row);
};

} // namespace bx::ui
