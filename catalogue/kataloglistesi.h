#pragma once
// The catalogues page: the distributor's online catalogues, opened in the
// browser embedded in the page.
#include "dialogs/listdef.h"

#include <QString>

namespace bx::dialogs {
class Dialogs;
} // namespace bx::dialogs
namespace bx::db {
class Connection;
}

namespace bx::catalogue {

class IKatalogSayfasiView {
public:
    virtual ~IKatalogSayfasiView() = default;
    // Loads the address in the page's browser.
    virtual void adresAc(const QString &adres) = 0;
};

class KatalogListesi {
public:
    KatalogListesi(db::Connection &db, dialogs::Dialogs &dialogs, IKatalogSayfasiView &view);

    // "Kataloglar": the list is read the first time only.
    void yukle();
    bool yuklendi() const { return bool(m_liste.rows); }
    dialogs::ListDef &liste() { return m_liste; }
    int satirSayisi() const { return m_liste.rows ? m_liste.rows->rowCount() : 0; }

    // A double click on a catalogue: only http and https addresses are opened.
    void ciftTiklama(int satir);

private:
    db::Connection &m_db;
    dialogs::Dialogs &m_dialogs;
    IKatalogSayfasiView &m_view;
    dialogs::ListDef m_liste;
};

} // namespace bx::catalogue
