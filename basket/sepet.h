#pragma once
// The basket page: loading the basket with its totals, the add-to-basket
// entry used by every product list, deleting, approving, the open-basket
// choices, and the question asked when the program closes.
#include "basket/sepetortak.h"
#include "catalogue/katalogayar.h"
#include "catalogue/kolonayar.h"
#include "catalogue/stokbilgi.h"
#include "basket/siparisekle.h"
#include "signin/calisancari.h"
#include "db/rowset.h"
#include "dialogs/listdef.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace bx::db {
class Connection;
} // namespace bx::db

namespace bx::dialogs {
class Dialogs;
} // namespace bx::dialogs

namespace bx::signin {
class TProgramUser;
} // namespace bx::signin

namespace bx::basket {

// One line as a caller adds it; the user record fills the rest.
struct SepetSatiri {
    QString stokKodu;
    double miktar = 0;
    double cepIsk = 0;
    QString spNot;
    double ozelFiyat = 0;
};

// The two basket writes every path uses (new line / existing line by key).
void qrySepetInsert(db::Connection &c, const signin::TProgramUser &user, const SepetSatiri &satir);
void qrySepetUpdate(db::Connection &c, const signin::TProgramUser &user, const SepetSatiri &satir, int inckeyno);

// A shipping place ("Sevkiyat Yeri"), as the working customer's lists load it.
using SevkiyatYeri = signin::SevkiyatYeri;

// The basket look-up run when the line editor opens (SepetKotrol of the stock
// information): fills Yeni and the existing line's values, and from a product
// list tells who already added the stock.
void SepetKotrol(db::Connection &c, dialogs::Dialogs &dialogs, catalogue::TStokBilgi &stok, const QString &cariKodu);

struct SepetToplamlari {
    double BrutTutar = 0;
    double Iskonto = 0;
    double AraToplam = 0;
    double KDV = 0;
    double GenelToplam = 0;
    double SatirIsk = 0; // kept, not shown
};

class ISepetView {
public:
    virtual ~ISepetView() = default;
    // The rows and totals were loaded again; focus `Sepet::odakSatir()`.
    virtual void sepetYuklendi() = 0;
    // Shows the line editor modally; the editor writes the line itself.
    virtual void siparisEkleGoster(SiparisEkle &editor) = 0;
    // Equivalents window for an equivalence code; picture window for a stock.
    virtual void muadilGoster(const QString &muadilKod) = 0;
    virtual void resimGoster(const QString &stokKodu, const QString &stokAdi) = 0;
    // True while the basket page is the page the user sees.
    virtual bool sayfaAcik() const = 0;
};

class Sepet : public signin::ICariSayfasi {
public:
    // `stok` is the shared stock-information object of the program.
    Sepet(db::Connection &c, dialogs::Dialogs &dialogs, signin::TProgramUser &user, const SepetAyarlari &ayar, catalogue::TStokBilgi &stok);

    void setView(ISepetView *view) { m_view = view; }
    // Which price and status columns the search grid shows (for the editor).
    void setAramaGridBilgisi(std::function<AramaGridBilgisi()> fn) { m_arama = std::move(fn); }
    // The user record's customer loading (code, terminal number).
    void setMusteriYukle(std::function<void(const QString &, int)> fn) { m_musteriYukle = std::move(fn); }

    // actSepetOpen: ap_Sepet with the five inputs and four outputs; the
    // focused row is kept.
    void actSepetOpen();

    // The add-to-basket entry; origin "liste" or "sepet".
    void SepeteEkle(const QString &stokKodu, const QString &gonderimYeri);

    // Context menu and buttons.
    void SatirSil();
    void MiktarDegistir();
    void TumSepetiSil();
    void ciftTiklama(const QString &field);
    // "Stok Kodu Kopyala": the focused cell's text to the clipboard.
    void hucreKopyala(const QString &field);

    // Approval box of a line edited in place; posted when the focus leaves
    // the cell (onayPost) or before sending.
    void onayDegistir(int row, bool onay);
    bool duzenleniyor() const { return m_bekleyenSatir >= 0; }
    void onayPost();

    // "Tümünü Seç" / "Tümünü Boşalt".
    void tumunuSecDegisti(bool checked);
    bool tumunuSec() const { return m_tumunuSec; }
    QString tumunuSecBaslik() const
    {
        return m_tumunuSec ? QStringLiteral("Tümünü Seç") : QStringLiteral("Tümünü Boşalt");
    }

    // "Kullanıcı Sepeti" (false) / "Tüm Sepet" (true); changing it loads the basket.
    bool tumSepet() const { return m_tumSepet; }
    void setTumSepet(bool tum);

    // Open-basket shortcuts: Ctrl+M, Ctrl+B, Ctrl+N ('M', 'B', 'N').
    void acikSepetKisayol(QChar key);

    // Asked by closing: loads "Tüm Sepet" and answers whether it has a line.
    bool sepetteUrunVar();

    // ICariSayfasi: a new working customer. Shown, the basket loads again with
    // its lines and totals; not shown, the previous customer's rows and totals
    // are dropped (the page loads when it is opened).
    bool sayfaAcik() const override { return m_view && m_view->sayfaAcik(); }
    void cariDegisti() override { actSepetOpen(); }
    void cariDegistiArkada() override;

    // Order note "Notlar" (280 characters).
    QString notlar() const { return m_notlar; }
    void setNotlar(const QString &text) { m_notlar = text.left(kNotUzunluk); }
    static constexpr int kNotUzunluk = 280;

    // Shipping places and the selected one.
    void setSevkiyatYerleri(QList<SevkiyatYeri> yerler)
    {
        m_yerler = std::move(yerler);
        m_seciliYer = m_yerler.isEmpty() ? -1 : 0;
    }
    const QList<SevkiyatYeri> &sevkiyatYerleri() const { return m_yerler; }
    int seciliSevkiyatYeri() const { return m_seciliYer; }
    void setSeciliSevkiyatYeri(int i)
    {
        if (i >= 0 && i < m_yerler.size()) m_seciliYer = i;
    }

    db::RowSetPtr rows() const { return m_rows; }
    int satirSayisi() const { return m_rows ? m_rows->rowCount() : 0; }
    int odakSatir() const { return m_odak; }
    void setOdakSatir(int row) { m_odak = row; }
    QVariant deger(int row, const QString &field) const;
    const SepetToplamlari &toplamlar() const { return m_toplam; }

    // The grid's columns with the catalogue's status icons and hints, balance
    // colours and campaign style; "CEP %" only for representatives.
    dialogs::ListDef listDef(const catalogue::KatalogAyar &katalog) const;
    // "Excel'e Aktar" is offered to user kind 2 only.
    bool excelAktarGorunur() const;

    db::Connection &connection() const { return m_c; }
    signin::TProgramUser &user() const { return m_user; }
    dialogs::Dialogs &dialogs() const { return m_dialogs; }
    const SepetAyarlari &ayarlar() const { return m_ayar; }

private:
    db::Connection &m_c;
    dialogs::Dialogs &m_dialogs;
    signin::TProgramUser &m_user;
    const SepetAyarlari &m_ayar;
    catalogue::TStokBilgi &m_stok;
    ISepetView *m_view = nullptr;
    std::function<AramaGridBilgisi()> m_arama;
    std::function<void(const QString &, int)> m_musteriYukle;

    db::RowSetPtr m_rows;
    int m_odak = 0;
    SepetToplamlari m_toplam;
    bool m_tumSepet = true;
    bool m_tumunuSec = true;
    QString m_notlar;
    QList<SevkiyatYeri> m_yerler;
    int m_seciliYer = -1;
    int m_bekleyenSatir = -1;
    bool m_bekleyenOnay = false;

    bool acikVeDolu() const { return satirSayisi() > 0; }
    bool onayYaz();
    void yuklendi()
    {
        if (m_view) m_view->sepetYuklendi();
    }
};

// Which basket columns the user's column flags govern.
const catalogue::KolonHaritasi &sepetListesiHaritasi();

// The user's rights on the basket grid: the picture and equivalents columns
// follow them, balances go when quantities are withheld, and "Özel Fiyat"
// shows only for whom it is switched on.
void sepetKolonYetkileri(dialogs::ListDef &liste, const catalogue::KolonYetkileri &y, bool ozelFiyat);

} // namespace bx::basket
