#pragma once
// "Takip Listesi Kontrol": every customer's follow entries, or those of the
// signed-in representative's customers.
#include "util/listdef.h"

class TProgramUser;
namespace bx::db { class Connection; }

namespace bx::catalogue {

class TTakipListesiKontrol {
public:
    TTakipListesiKontrol(db::Connection &db, const TProgramUser &user);

    // "Yenile".
    void yenile();
    ListDef &liste() { return m_liste; }

private:
    db::Connection &m_db;
    const TProgramUser &m_user;
    ListDef m_liste;
};

} // namespace bx::catalogue
