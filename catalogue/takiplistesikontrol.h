#pragma once
// "Takip Listesi Kontrol": every customer's follow entries, or those of the
// signed-in representative's customers.
#include "dialogs/listdef.h"

namespace bx::signin {
class TProgramUser;
} // namespace bx::signin
namespace bx::db {
class Connection;
}

namespace bx::catalogue {

class TakipListesiKontrol {
public:
    TakipListesiKontrol(db::Connection &db, const signin::TProgramUser &user);

    // "Yenile".
    void yenile();
    dialogs::ListDef &liste() { return m_liste; }

private:
    db::Connection &m_db;
    const signin::TProgramUser &m_user;
    dialogs::ListDef m_liste;
};

} // namespace bx::catalogue
