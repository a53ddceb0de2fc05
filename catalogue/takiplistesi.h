#pragma once
// The working customer's own follow list (tab "Takip Edilecek Stok Listesi").
#include "util/listdef.h"

class TProgramUser;
namespace bx { class Dialogs; }
namespace bx::db { class Connection; }

namespace bx::catalogue {

class TTakipListesi {
public:
    TTakipListesi(db::Connection &db, const TProgramUser &user, Dialogs &dialogs);

    // On showing the tab (after sign-in only).
    void ac();
    ListDef &liste() { return m_liste; }
    int satirSayisi() const { return m_liste.rows ? m_liste.rows->rowCount() : 0; }
    // "Satır Sil": asks, deletes the entry and opens the list again.
    void satirSil(int satir);

private:
    db::Connection &m_db;
    const TProgramUser &m_user;
    Dialogs &m_dialogs;
    ListDef m_liste;
};

} // namespace bx::catalogue
