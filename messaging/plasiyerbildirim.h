#pragma once
// The representatives' notification list (tab "Plasiyer Bildirim Ekranı").
#include "dialogs/listdef.h"

namespace bx::db {
class Connection;
}

namespace bx::messaging {

class PlasiyerBildirim {
public:
    explicit PlasiyerBildirim(db::Connection &db);

    // "Başlık" and "Açıklama", read-only, the row count in the footer.
    dialogs::ListDef &liste() { return m_liste; }
    const dialogs::ListDef &liste() const { return m_liste; }
    int satirSayisi() const { return m_liste.rows ? m_liste.rows->rowCount() : 0; }

    // tabPlasiyerBildirimShow: loads the list each time the tab is shown.
    // Database errors are thrown.
    void tabPlasiyerBildirimShow();

    static const QString kSorgu;

private:
    db::Connection &m_db;
    dialogs::ListDef m_liste;
};

} // namespace bx::messaging
