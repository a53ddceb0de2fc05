#pragma once
// "Muadil Stok Tanımlama": the equivalence groups kept by sales support. The
// selected stocks are made one new group, or taken out of their groups.
#include "dialogs/listdef.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace bx::dialogs {
class Dialogs;
} // namespace bx::dialogs
namespace bx::db {
class Connection;
}

namespace bx::catalogue {

// Puts the stocks into one new equivalence group and returns its id. Reading
// the next id and writing it are one step: two users saving at once never
// receive the same id.
int yeniMuadilGrubu(db::Connection &db, const QStringList &stokKodlari);

class MuadilTanimlama {
public:
    MuadilTanimlama(db::Connection &db, dialogs::Dialogs &dialogs);

    // On showing: the brand list, then one search.
    void goster();
    QStringList markalar; // an empty entry, then ap_Marka's MARKA

    // Criteria of "Bul".
    QString hizliArama; // "Hızlı Arama", upper case as typed
    QString marka;      // empty: none chosen
    QString muadilId;   // "Muadil id"
    void bul();

    dialogs::ListDef &liste() { return m_liste; }
    int satirSayisi() const { return m_liste.rows ? m_liste.rows->rowCount() : 0; }
    QString stokKodu(int satir) const;

    // "Seçilenleri Muadil yap" and "Seçilenleri Muadilden Çıkar" on the selected rows.
    void muadilYap(const QList<int> &satirlar);
    void muadildenCikar(const QList<int> &satirlar);

private:
    db::Connection &m_db;
    dialogs::Dialogs &m_dialogs;
    dialogs::ListDef m_liste;

    QStringList kodlar(const QList<int> &satirlar) const;
};

} // namespace bx::catalogue
