#pragma once
// Per-user column flags: 0 hidden (the user may switch it on), 1 shown,
// 2 hidden and not offered. A customer's flags sit in tb_carisabit, a
// representative's in tb_plasiyer.
#include "catalogue/katalogayar.h"
#include "db/connection.h"
#include "util/listdef.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

class TProgramUser;

struct TKolonBayraklari {
    bool satirVar = false;     // the user's row exists
    QString baslik;            // kl_baslik
    double carpan = 0;         // kl_carpan
    QHash<QString, int> deger; // by lower-cased flag name

    int flag(const QString &ad) const { return deger.value(ad.toLower(), 0); }
    // A flag shows its columns when it is neither 0 nor 2.
    bool gorunur(const QString &ad) const
    {
        const int v = flag(ad);
        return v != 0 && v != 2;
    }
};

// Every flag the lists read, in the order they are read.
const QStringList &kolonBayrakAdlari();
// The signed-in user's flags (a missing row or value reads as 0).
TKolonBayraklari kolonBayraklariOku(bx::db::Connection &db, const TProgramUser &user);

// Which list columns a flag governs, plus the three stock-status columns
// whose visibility also follows the company setting StokDurum.
struct TKolonHaritasi {
    QList<QPair<QString, QStringList>> bayrakAlanlari; // flag -> fields
    QString durum, durum1, durum2;                     // status fields ("" when the list has none)
    QString puan, puanDeger;                           // point columns ("" when none)
    QString sizinFiyat;                                // own-price column, captioned by kl_baslik
};
// The map of the search result list.
const TKolonHaritasi &aramaListesiHaritasi();
// Shows or hides a list's columns by the flags.
void kolonBayraklariniUygula(bx::ListDef &liste, const TKolonBayraklari &b, const TKolonHaritasi &harita,
                             const TKatalogAyar &ayar);

// Columns the signed-in user's rights may take away, whatever the flags say.
struct TKolonYetkileri {
    bool resim = true;  // picture column
    bool muadil = true; // equivalents column
    bool miktar = true; // stock-quantity columns
    bool operator==(const TKolonYetkileri &) const = default;
};
// Hides what a right withholds; a granted right leaves the column as it is.
// The search list's fields are the default.
struct TYetkiKolonlari {
    QStringList resim{QStringLiteral("IMG"), QStringLiteral("STOK_IMG")};
    QStringList muadil{QStringLiteral("muadil")};
    QStringList miktar{QStringLiteral("stok_bakiye"), QStringLiteral("stok_bakiye1"), QStringLiteral("stok_bakiye2")};
};
void kolonYetkileriniUygula(bx::ListDef &liste, const TKolonYetkileri &y, const TYetkiKolonlari &k = {});

// What the product information panel shows of the discounts.
struct TUrunBilgiPanelGorunum {
    bool iskonto[7] = {};
    bool genelIskontoBloklari = false; // any of discounts 1 to 3
    bool satirIskontoBloklari = false; // any of discounts 4 to 6
};
TUrunBilgiPanelGorunum urunBilgiPaneliGorunum(const TKolonBayraklari &b);

// Applies the configuration to the search list and to every list registered
// by other pages (basket, order balances).
class TKolonAyar {
public:
    TKolonAyar(bx::db::Connection &db, const TProgramUser &user, const TKatalogAyar &ayar, bx::ListDef &aramaListesi)
        : m_db(db), m_user(user), m_ayar(ayar), m_liste(aramaListesi) {}

    using Uygulayici = std::function<void(const TKolonBayraklari &)>;
    void uygulayiciEkle(Uygulayici u) { m_uygulayicilar.append(std::move(u)); }

    // Reads the user's row and sets the columns.
    void GetGridValues();
    // The rights changed: the columns are set again from the flags already read.
    void setYetkiler(const TKolonYetkileri &y);
    const TKolonBayraklari &bayraklar() const { return m_b; }
    TUrunBilgiPanelGorunum panel() const { return urunBilgiPaneliGorunum(m_b); }

private:
    bx::db::Connection &m_db;
    const TProgramUser &m_user;
    const TKatalogAyar &m_ayar;
    bx::ListDef &m_liste;
    TKolonBayraklari m_b;
    TKolonYetkileri m_y;
    bool m_okundu = false;
    QList<Uygulayici> m_uygulayicilar;
};

// The "Ayarlar" window behind "Alan Ayarları".
class TKolonAyarPenceresi {
public:
    struct Satir {
        QString bayrak;
        QString baslik;
        int deger = 2; // 0 unticked, 1 ticked, 2 hidden
        bool gorunur() const { return deger != 2; }
        bool isaretli() const { return deger == 1; }
    };

    TKolonAyarPenceresi(bx::db::Connection &db, const TProgramUser &user, const TKatalogAyar &ayar);

    // On showing: discount captions, then the user's row.
    void goster();
    QList<Satir> &satirlar() { return m_satirlar; }
    Satir *satir(const QString &bayrak);
    void isaretle(const QString &bayrak, bool isaretli);
    QString baslikAdi; // "Başlık Adı"
    double carpan = 0; // "Çarpan"

    // "Kaydet": one update of the user's row. The caller then re-applies the
    // configuration and closes the window.
    void kaydet();

private:
    bx::db::Connection &m_db;
    const TProgramUser &m_user;
    const TKatalogAyar &m_ayar;
    QList<Satir> m_satirlar;
};
