/*
 * Holds the Kataloglar list with a name column on show and an address column hidden, fills it once
 * from ap_KatalogListesi, and on a double click reads the address from the row, checks it and
 * passes it to the view or warns the user.
 */
#include "catalogue/kataloglistesi.h"
#include "catalogue/listekolonu.h"
#include "db/query.h"
#include "dialogs/dialogs.h"

namespace bx::catalogue {

KatalogListesi::KatalogListesi(db::Connection &db, dialogs::Dialogs &dialogs, IKatalogSayfasiView &view)
    : m_db(db), m_dialogs(dialogs), m_view(view)
{
    m_liste.name = QStringLiteral("Kataloglar");
    dialogs::ListColumn adres = kolon(QStringLiteral("katalogadres"), QString(), 200);
    adres.visible = false;
    m_liste.columns << kolon(QStringLiteral("katalogisim"), QStringLiteral("Katalog Adresleri"), 260) << adres;
}

void KatalogListesi::yukle()
{
    if (yuklendi()) return;
    db::Query q(m_db, QStringLiteral("EXEC ap_KatalogListesi"));
    q.open();
    m_liste.rows = q.rows();
}

void KatalogListesi::ciftTiklama(int satir)
{
    // Before yukle the count is 0, so every index stops here and the null rows are never
    // dereferenced.
    if (satir < 0 || satir >= satirSayisi()) return;
    const db::RowSet &r = *m_liste.rows;
    const QString adres = db::asText(r.at(satir, r.indexOf(QStringLiteral("katalogadres")))).trimmed();
    if (!dialogs::isWebAddress(adres)) {
        m_dialogs.uyari(QStringLiteral("Katalog adresi geçerli bir web adresi değil: ") + adres, int(dialogs::UyariTip::Dikkat));
        return;
    }
    m_view.adresAc(adres);
}

} // namespace bx::catalogue
