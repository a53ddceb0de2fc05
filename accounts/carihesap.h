#pragma once
// The finance page: account movements with their totals, the printed
// statements of this and the previous year, pending cheques and notes, BA/BS,
// bank accounts and points, and the account password that guards the
// movements of a customer.
#include "accounts/faturadetay.h"
#include "accounts/hesaportak.h"
#include "db/rowset.h"
#include "dialogs/listdef.h"

#include <QList>
#include <QString>

namespace bx::signin {
class TProgramUser;
}
namespace bx::dialogs {
class Dialogs;
}
namespace bx::db {
class Connection;
}
namespace bx::report {
class Previewer;
}

namespace bx::accounts {

class CariHesap;

enum class FinansSekme {
    CariHareket,
    Yaslandirma,
    BeklemedekiEvrak,
    BABS,
    BankaHesaplari,
    Puanlar
};
QString finansSekmeBasligi(FinansSekme s);

// The settings the finance page reads.
struct FinansAyarlari {
    bool OzelYaslandirma = false;
    bool PuanUygulamasi = false;
    bool IsHesapPassword = false;
    QString FirmaUnvan;
    HesapAdresleri adresler;
};
FinansAyarlari finansAyarlari(const settings::TProperties &p);

// What the finance page does for its logic.
class FinansView {
public:
    virtual ~FinansView() = default;
    // The account password dialog ("Şifrenizi giriniz.."): its "Tamam" calls
    // CariHesap::sifreDene; true when it closed with success.
    virtual bool hesapSifresiSor(CariHesap &hesap) = 0;
    // Back to the search page, its tool button pressed.
    virtual void aramaSayfasinaDon() = 0;
    virtual void faturaDetayAc(const FaturaAcilis &acilis) = 0;
    virtual void eBelgeAc(const QString &url) = 0;
    // The text of the main window's customer-name bar.
    virtual QString musteriIsimCubugu() const = 0;
};

class CariHesap {
public:
    CariHesap(db::Connection &c, dialogs::Dialogs &dialogs, report::Previewer &onizleme, const signin::TProgramUser &user,
              FinansAyarlari ayar);
    void setView(FinansView *view) { m_view = view; }
    FinansAyarlari &ayar() { return m_ayar; }

    // The tabs shown, in order.
    QList<FinansSekme> gorunurSekmeler() const;

    // "Finans": clears the unlock mark; the tab to select ("Cari Hareket", or
    // "Banka Hesapları" when that one is hidden).
    FinansSekme btnFinansClick(bool cariHareketGorunur = true);
    // Leaving the finance page.
    void tabFinansHide() { m_kilitAcik = false; }
    // Showing "Cari Hareket": asks the account password when it applies.
    // False when the tab may not open (the window went back to the search page).
    bool tabCariHareketShow();
    bool kilitAcik() const { return m_kilitAcik; }

    enum class SifreSonuc {
        Dogru,
        Yanlis,
        KayitYok
    };
    // "Tamam" of the password dialog. A wrong password is told and the dialog stays.
    SifreSonuc sifreDene(const QString &sifre);
    QString sifreKullaniciAdi() const;

    // "Cari Hesap Getir".
    void btnCariHesapClick();
    db::RowSetPtr hareketler() const { return m_hareketler; }
    double borcToplami() const { return m_borc; }
    double alacakToplami() const { return m_alacak; }
    double bakiye() const { return m_bakiye; }
    QString bakiyeBasligi() const { return m_bakiyeBasligi; }
    // A representative chose another customer: the list empties, totals are zero.
    void musteriDegisti();

    // "Cari Hesap Yazdır" and the statement of any customer. False when nothing was shown.
    bool btnCariPrintClick();
    bool CariHesapYazdir(const QString &cariKod);
    // "Önceki Sene ".
    bool btnOncekiSeneClick();

    // Double click on a movement cell (column position as in the list).
    void grdCarihareketViewCellDblClick(int row, int column);

    db::RowSetPtr btnEvrakGetirClick();
    db::RowSetPtr tabBABSShow();
    db::RowSetPtr tabBankaHesaplariShow();
    db::RowSetPtr BtnPuanClick();
    // Sales support "BA - BS" refresh: every customer.
    db::RowSetPtr btnBABSClick();

    static dialogs::ListDef hareketListDef();
    static dialogs::ListDef cekSenetListDef();
    static dialogs::ListDef babsListDef();
    static dialogs::ListDef bankaListDef();
    static dialogs::ListDef puanListDef();

    static inline const QString kOncekiSeneYok = QStringLiteral("Önceki seneden cari hareketi bulunmamaktadır.");
    static inline const QString kSifreYanlis = QStringLiteral("Gridiğiniz bilgiler yanlış tekrar deneyiniz..");

private:
    db::Connection &m_c;
    dialogs::Dialogs &m_dialogs;
    report::Previewer &m_onizleme;
    const signin::TProgramUser &m_user;
    FinansAyarlari m_ayar;
    FinansView *m_view = nullptr;
    bool m_kilitAcik = false;
    db::RowSetPtr m_hareketler;
    double m_borc = 0;
    double m_alacak = 0;
    double m_bakiye = 0;
    QString m_bakiyeBasligi = QStringLiteral(" ");

    db::RowSetPtr calistir(const QString &sql, const QVariant &cariKod, bool cariVar = true);
};

} // namespace bx::accounts
