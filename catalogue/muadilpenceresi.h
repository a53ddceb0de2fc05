#pragma once
// The equivalents window ("Muadil"): the stocks of one equivalence group with
// prices and states for the working customer, each with a quantity and an add
// button that writes a basket line.
#include "catalogue/sepetesatirekle.h"
#include "dialogs/listdef.h"

#include <QString>

namespace bx::signin {
class TProgramUser;
} // namespace bx::signin
namespace bx::dialogs {
class Dialogs;
} // namespace bx::dialogs
namespace bx::db {
class Connection;
}

namespace bx::catalogue {

// What the opener passes: the group, and how its own list shows the columns
// the window repeats.
struct MuadilAyar {
    QString muadilId;
    bool durum[3] = {true, false, false};   // "Stok Durum", "Durum 1", "Durum 2"
    bool bakiye[3] = {false, false, false}; // "Bakiye", "Bakiye 1", "Bakiye 2"
    QString bakiyeBaslik[3] = {QStringLiteral("Bakiye"), QStringLiteral("Bakiye 1"), QStringLiteral("Bakiye 2")};
    bool koliAdet = false;    // the search list's "KOLİ ADET"
    bool stokHareket = false; // the search list's own "Stok Hareket" entry
};

class IMuadilView {
public:
    virtual ~IMuadilView() = default;
    virtual void miktaraOdaklan(int satir) = 0;
    virtual void kapat() = 0;
};

class MuadilPenceresi {
public:
    static inline const QString kMiktar = QStringLiteral("MIKTAR");

    MuadilPenceresi(db::Connection &db, const signin::TProgramUser &user, dialogs::Dialogs &dialogs, ISepeteSatirEkle &sepet,
                    IMuadilView &view, MuadilAyar ayar);

    // On showing: the group's rows, every quantity at 0.
    void goster();

    dialogs::ListDef &liste() { return m_liste; }
    const MuadilAyar &ayar() const { return m_ayar; }
    int satirSayisi() const { return m_liste.rows ? m_liste.rows->rowCount() : 0; }
    QString deger(int satir, const QString &alan) const;
    double miktar(int satir) const;
    void setMiktar(int satir, double miktar);
    // The "Stok Hareket" entries of the context menu.
    bool stokHareketGorunur() const { return m_ayar.stokHareket; }

    // The row's add button: the minimum-multiple rule, then one basket line and close.
    void sepeteEkle(int satir);

private:
    db::Connection &m_db;
    const signin::TProgramUser &m_user;
    dialogs::Dialogs &m_dialogs;
    ISepeteSatirEkle &m_sepet;
    IMuadilView &m_view;
    MuadilAyar m_ayar;
    dialogs::ListDef m_liste;

    void kur();
};

} // namespace bx::catalogue
