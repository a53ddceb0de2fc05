#pragma once
// The window "Takip Listesi Gelenler": the working customer's followed stocks
// that are in stock again. Ticked ones go into the basket and leave the list.
#include "catalogue/sepetesatirekle.h"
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

class TakipGelenler {
public:
    TakipGelenler(db::Connection &db, const signin::TProgramUser &user, dialogs::Dialogs &dialogs, ISepeteSatirEkle &sepet);

    // Opens the arrivals; true when there is at least one.
    bool ac();
    // Closing the window closes the arrivals; a tick not yet saved is dropped.
    void kapat();

    dialogs::ListDef &liste() { return m_liste; }
    int satirSayisi() const { return m_liste.rows ? m_liste.rows->rowCount() : 0; }
    QString deger(int satir, const QString &alan) const;
    bool onay(int satir) const;

    // The "Onay" box changed; saved when the focus moves to another column.
    void onayDegistir(int satir, bool onay);
    bool duzenleniyor() const { return m_bekleyen >= 0; }
    void onayPost();

    // "Sepete Ekle": false keeps the window open (nothing ticked).
    bool sepeteEkle();

private:
    db::Connection &m_db;
    const signin::TProgramUser &m_user;
    dialogs::Dialogs &m_dialogs;
    ISepeteSatirEkle &m_sepet;
    dialogs::ListDef m_liste;
    int m_bekleyen = -1;
};

} // namespace bx::catalogue
