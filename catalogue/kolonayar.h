#pragma once
// Per-user column flags: 0 hidden (the user may switch it on), 1 shown,
// 2 hidden and not offered. A customer's flags sit in tb_carisabit, a
// representative's in tb_plasiyer.
#include "catalogue/katalogayar.h"
#include "db/connection.h"
#include "dialogs/listdef.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

namespace bx::signin {
class TProgramUser;
} // namespace bx::signin

namespace bx::catalogue {

struct KolonBayraklari {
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
KolonBayraklari kolonBayraklariOku(bx::db::Connection &db, const signin::TProgramUser &user);

// Which list columns a flag governs, plus the three stock-status columns
// whose visibility also follows the company setting StokDurum.
struct KolonHaritasi {
    QList<QPair<QString, QStringList>> bayrakAlanlari; // flag -> fields
    QString durum, durum1, durum2;                     // status fields ("" when the list has none)
    QString puan, puanDeger;                           // point columns ("" when none)
    QString sizinFiyat;                                // own-price column, captioned by kl_baslik
};
// The map of the search result list.
const KolonHaritasi &aramaListesiHaritasi();
// Shows or hides a list's columns by the flags.
void kolonBayraklariniUygula(dialogs::ListDef &liste, const KolonBayraklari &b, const KolonHaritasi &harita,
                             const KatalogAyar &ayar);

// Columns the signed-in user's rights may take away, whatever the flags say.
struct KolonYetkileri {
    bool resim = true;  // picture column
    bool muadil = true; // equivalents column
    bool miktar = true; // stock-quantity columns
    bool operator==(const KolonYetkileri &) const = default;
};
// Hides what a right withholds; a granted right leaves the column as it is.
// The search list's fields are the default.
struct YetkiKolonlari {
    QStringList resim{QStringLiteral("IMG"), QStringLiteral("STOK_IMG")};
    QStringList muadil{QStringLiteral("muadil")};
    QStringList miktar{QStringLiteral("stok_bakiye"), QStringLiteral("stok_bakiye1"), QStringLiteral("stok_bakiye2")};
};
void kolonYetkileriniUygula(dialogs::ListDef &liste, const KolonYetkileri &y, const YetkiKolonlari &k = {});

// What the product information panel shows of the discounts.
struct UrunBilgiPanelGorunum {
    bool iskonto[7] = {};
    bool genelIskontoBloklari = false; // any of discounts 1 to 3
    bool satirIskontoBloklari = false; // any of discounts 4 to 6
};
UrunBilgiPanelGorunum urunBilgiPaneliGorunum(const KolonBayraklari &b);

// Applies the configuration to the search list and to every list registered
// by other pages (basket, order balances).
class KolonAyar {
public:
    KolonAyar(bx::db::Connection &db, const signin::TProgramUser &user, const KatalogAyar &ayar, dialogs::ListDef &aramaListesi)
        : m_db(db), m_user(user), m_ayar(ayar), m_liste(aramaListesi) {}

    using Uygulayici = std::function<void(const KolonBayraklari &)>;
    void uygulayiciEkle(Uygulayici u) { m_uygulayicilar.append(std::move(u)); }

    // Reads the user's row and sets the columns.
    void GetGridValues();
    // The rights changed: the columns are set again from the flags already read.
    void setYetkiler(const KolonYetkileri &y);
    const KolonBayraklari &bayraklar() const { return m_b; }
    UrunBilgiPanelGorunum panel() const { return urunBilgiPaneliGorunum(m_b); }

private:
    bx::db::Connection &m_db;
    const signin::TProgramUser &m_user;
    const KatalogAyar &m_ayar;
    dialogs::ListDef &m_liste;
    KolonBayraklari m_b;
    KolonYetkileri m_y;
    bool m_okundu = false;
    QList<Uygulayici> m_uygulayicilar;
};

// The "Ayarlar" window behind "Alan Ayarları".
class KolonAyarPenceresi {
public:
    struct Satir {
        QString bayrak;
        QString baslik;
        int deger = 2; // 0 unticked, 1 ticked, 2 hidden
        bool gorunur() const { return deger != 2; }
        bool isaretli() const { return deger == 1; }
    };

    KolonAyarPenceresi(bx::db::Connection &db, const signin::TProgramUser &user, const KatalogAyar &ayar);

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
    const signin::TProgramUser &m_user;
    const KatalogAyar &m_ayar;
    QList<Satir> m_satirlar;
};

} // namespace bx::catalogue
