#pragma once
// The complementary products window ("Tamamlayıcı Ürün"): the groups a stock
// belongs to; a double click searches for a group's members.
#include "dialogs/listdef.h"

#include <QString>
#include <QStringList>

namespace bx::db {
class Connection;
}

namespace bx::catalogue {

class TAramaSayfasi;

// " ('A','B')": each code folded to the ERP's look-alike letters, quoted as
// statement text and joined; the complementary criterion of the list procedure.
QString tamamlayiciUyeListesi(const QStringList &stokKodlari);

class ITamamlayiciView {
public:
    virtual ~ITamamlayiciView() = default;
    virtual void kapat() = 0;
};

class TamamlayiciPenceresi {
public:
    TamamlayiciPenceresi(db::Connection &db, TAramaSayfasi &arama, ITamamlayiciView &view);

    // On showing: the groups containing the stock.
    void goster(const QString &stokKodu);
    dialogs::ListDef &liste() { return m_liste; }
    int satirSayisi() const { return m_liste.rows ? m_liste.rows->rowCount() : 0; }

    // A double click on a group: search for its members and close.
    void ciftTiklama(int satir);

private:
    db::Connection &m_db;
    TAramaSayfasi &m_arama;
    ITamamlayiciView &m_view;
    dialogs::ListDef m_liste;
};

} // namespace bx::catalogue
