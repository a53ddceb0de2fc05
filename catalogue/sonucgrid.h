#pragma once
// How a product row is shown: the columns of the search result, their icons,
// hints and colours, and the texts other product lists reuse.
#include "catalogue/katalogayar.h"
#include "db/connection.h"
#include "dialogs/listdef.h"

#include <QString>

namespace bx::signin {
class TProgramUser;
} // namespace bx::signin

namespace bx::catalogue {

// Actions that belong to other pages; each does nothing until its page fills it.
class IKatalogIslemleri {
public:
    virtual ~IKatalogIslemleri() = default;
    // Add-to-basket entry; origin "liste" or "sepet".
    virtual void SepeteEkle(const QString &stokKodu, const QString &gonderimYeri) {}
    // The equivalents window (used when MuadilUygulama is on).
    virtual void muadilPenceresi(const QString &stokKodu, const QString &muadilKod) {}
    virtual void tamamlayiciPenceresi(const QString &stokKodu) {}
    // The picture viewer, with the result list attached or not.
    virtual void resimGoster(const QString &stokKodu, const QString &stokAdi, bool listeBagli) {}
};

// A list whose focused row can be read and moved (the picture viewer walks it).
class ISonucListesi {
public:
    virtual ~ISonucListesi() = default;
    virtual int satir() const = 0;
    virtual int satirSayisi() const = 0;
    virtual void satiraGit(int satir) = 0;
    virtual QString deger(int satir, const QString &alan) const = 0;
};

// Hint of a stock-status code for a customer; empty for unknown codes.
QString stokDurumMetni(const QString &kod, const KatalogAyar &ayar);
// Legend / icon resource of a stock-status code; empty for unknown codes.
QString stokDurumIkon(const QString &kod);
// An icon of the product lists by name ("resim", "fabrika", "muadil_var").
QString katalogIkon(const QString &ad);
// Hint of the factory-stock mark: the supplier's stock text of the stock.
QString fabrikaStokIpucu(bx::db::Connection &db, const signin::TProgramUser &user, const QString &stokKodu);
// Hint of a purchase/basket icon code; empty for unknown codes.
QString stokIconMetni(const QString &kod);
// Open purchase-order and customer-order texts of one stock.
QString satinAlmaSiparisMetni(bx::db::Connection &db, const QString &stokKodu);
QString musteriSiparisMetni(bx::db::Connection &db, const signin::TProgramUser &user, const QString &stokKodu);
// Hint of the main stock-status column: the customer text, or for anyone
// else the two open-order texts separated by a carriage return.
QString stokDurumIpucu(bx::db::Connection &db, const signin::TProgramUser &user, const KatalogAyar &ayar,
                       const QString &kod, const QString &stokKodu);
// "İskonto : %10+5" and the two net prices.
QString listeFiyatIpucu(const double oranlar[7], double netMaliyet, double kdvNetMaliyet);
// Equivalents hint; `ayrintili` gives the in-stock / not-in-stock texts.
QString muadilIpucu(int muadil, bool ayrintili);
// Balance cell colours: green above 0, red otherwise, normal when not a number.
dialogs::CellStyle bakiyeStili(const QVariant &deger);
// Numbers in the shortest decimal form with the Turkish separator (7,5; 10).
QString kisaSayi(double v);
// "###,##0.00" with Turkish separators.
QString tutarMetni(double v);

// The result list of the search page.
class SonucGrid {
public:
    SonucGrid(bx::db::Connection &db, const signin::TProgramUser &user, const KatalogAyar &ayar);

    dialogs::ListDef &liste() { return m_liste; }
    const dialogs::ListDef &liste() const { return m_liste; }

    // The picture column shows the small mark (list view) or the picture (catalogue view).
    void katalogGorunum(bool katalog);

    // Hint of one cell, "" when none (what the grid asks on a rest of the pointer).
    QString ipucu(int satir, const QString &alan) const;

private:
    bx::db::Connection &m_db;
    const signin::TProgramUser &m_user;
    const KatalogAyar &m_ayar;
    dialogs::ListDef m_liste;

    void kur();
    QString alanDegeri(const db::RowSet &r, int satir, const QString &alan) const;
};

} // namespace bx::catalogue
