#pragma once
// The "Finans" page: account movements with their totals and printouts, the
// on-screen aging, pending cheques and notes, BA/BS, bank accounts and
// points. The rules are CariHesap's and Yaslandirma's; this page shows them.
#include "accounts/carihesap.h"
#include "accounts/yaslandirma.h"
#include "ui/accounts/listepaneli.h"

#include <QHash>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
namespace bx::signin {
class TProgramUser;
}

namespace bx::ui {

class ListePaneli;

class FinansSayfasi : public QWidget, public accounts::FinansView, public accounts::YaslandirmaView {
    Q_OBJECT
public:
    FinansSayfasi(accounts::CariHesap &hesap, accounts::Yaslandirma &yaslandirma, const signin::TProgramUser &user, dialogs::Dialogs &dialogs,
                  QWidget *parent = nullptr);
    ~FinansSayfasi() override;

    // What the page needs of the main window and of the other account screens.
    struct Baglantilar {
        std::function<void()> aramayaDon; // search page, its button pressed
        std::function<void()> finansaGec; // finance page, its button pressed
        std::function<QString()> musteriIsimCubugu;
        std::function<void(const accounts::FaturaAcilis &)> faturaDetay;
        std::function<void(const QString &)> eBelge;
        HataYakala hata;
    };
    void setBaglantilar(Baglantilar b);

    // The company settings came: the tabs they govern show or hide.
    void ayarlarDegisti();
    // "Finans" pressed: the unlock mark goes, the first tab shows anew.
    void finansAc();
    // The finance page was left.
    void finansKapandi();
    // Another working customer.
    void musteriDegisti();
    // Parts the user kind and the permissions show or hide.
    void setCariHareketGorunur(bool gorunur);
    void setBeklemeEvrakGorunur(bool gorunur);
    void setYaslandirmaDugmesiGorunur(bool gorunur);
    void setCiroKolonlari(bool ciroTarihi, bool ciroEdilen);

    QTabWidget *sekmeler = nullptr;
    ListePaneli *hareketler = nullptr;
    ListePaneli *yaslandirma = nullptr;
    ListePaneli *evraklar = nullptr;
    ListePaneli *babs = nullptr;
    ListePaneli *bankalar = nullptr;
    ListePaneli *puanlar = nullptr;
    QPushButton *btnCariHesap = nullptr;
    QPushButton *btnCariPrint = nullptr;
    QPushButton *btnOncekiSene = nullptr;
    QPushButton *btnYaslandirma = nullptr;
    QPushButton *btnEvrakGetir = nullptr;
    QPushButton *btnPuan = nullptr;
    QLineEdit *edtBorcToplami = nullptr;
    QLineEdit *edtAlacakToplami = nullptr;
    QLineEdit *edtBakiye = nullptr;
    QLabel *lblBakiye = nullptr;
    QHash<QString, QLineEdit *> yaslandirmaBasligi; // by label

    int sekmeIndeksi(accounts::FinansSekme s) const;
    void sekmeSec(accounts::FinansSekme s);

    // FinansView
    bool hesapSifresiSor(accounts::CariHesap &hesap) override;
    void aramaSayfasinaDon() override;
    void faturaDetayAc(const accounts::FaturaAcilis &acilis) override;
    void eBelgeAc(const QString &url) override;
    QString musteriIsimCubugu() const override;
    // YaslandirmaView
    void yaslandirmaSekmesiGorunur(bool gorunur) override;
    void yaslandirmaSekmesineGec() override;

private:
    accounts::CariHesap &m_hesap;
    accounts::Yaslandirma &m_yas;
    const signin::TProgramUser &m_user;
    dialogs::Dialogs &m_dialogs;
    Baglantilar m_b;
    bool m_sessiz = false;

    QWidget *cariHareketSekmesi();
    QWidget *yaslandirmaSekmesi();
    void sekmeGosterildi(int index);
    void toplamlariGoster();
    void yaslandirmayiGoster();
    void guvenli(const std::function<void()> &is);
};

} // namespace bx::ui
