#pragma once
// The working customer's own follow list (tab "Takip Edilecek Stok Listesi").
#include "dialogs/listdef.h"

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

class TakipListesi {
public:
    TakipListesi(db::Connection &db, const signin::TProgramUser &user, dialogs::Dialogs &dialogs);

    // On showing the tab (after sign-in only).
    void ac();
    dialogs::ListDef &liste() { return m_liste; }
    int satirSayisi() const { return m_liste.rows ? m_liste.rows->rowCount() : 0; }
    // "Satır Sil": asks, deletes the entry and opens the list again.
    void satirSil(int satir);

private:
    db::Connection &m_db;
    const signin::TProgramUser &m_user;
    dialogs::Dialogs &m_dialogs;
    dialogs::ListDef m_liste;
};

} // namespace bx::catalogue
