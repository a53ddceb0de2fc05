/*
 * Lists the complementary groups of one stock and turns a double-clicked group into a search on
 * the search page. goster() loads the groups; ciftTiklama() reads the chosen group's member codes,
 * passes them on as one criterion text and closes the window.
 */
#include "catalogue/tamamlayicipenceresi.h"
#include "catalogue/arama.h"
#include "catalogue/listekolonu.h"
#include "db/query.h"
#include "db/sqltext.h"
#include "util/textutil.h"

namespace bx::catalogue {

QString tamamlayiciUyeListesi(const QStringList &stokKodlari)
{
    QStringList uyeler;
    for (const QString &k : stokKodlari) uyeler << db::quoted(util::foldLookAlike(k));
    // An empty list would give " ()", which is no valid SQL list; ciftTiklama() returns before
    // that can happen.
    return QStringLiteral(" (") + uyeler.join(u',') + u')';
}

TamamlayiciPenceresi::TamamlayiciPenceresi(db::Connection &db, TAramaSayfasi &arama, ITamamlayiciView &view)
    : m_db(db), m_arama(arama), m_view(view)
{
    m_liste.name = QStringLiteral("Tamamlayıcı Ürün");
    m_liste.columns << kolon(QStringLiteral("aciklama"), QStringLiteral("Tamamlayıcı Ürün"), 300);
}

void TamamlayiciPenceresi::goster(const QString &stokKodu)
{
    db::Query q(m_db, QStringLiteral("select * from vw_tamamlayici_grupstok where stok_kodu=:stok_kodu"));
    q.setParam(QStringLiteral("stok_kodu"), stokKodu);
    q.open();
    m_liste.rows = q.rows();
}

void TamamlayiciPenceresi::ciftTiklama(int satir)
{
    if (satir < 0 || satir >= satirSayisi()) return;
    const db::RowSet &r = *m_liste.rows;
    db::Query q(m_db, QStringLiteral("select stok_kodu from tb_tamamlayici_urundetay where tamamlayici_id=:id"));
    // The id is taken from the view's row, so vw_tamamlayici_grupstok must deliver tamamlayici_id.
    q.setParam(QStringLiteral("id"), r.at(satir, r.indexOf(QStringLiteral("tamamlayici_id"))));
    q.open();
    // A group without members leaves both the window and the current search as they are.
    if (q.isEmpty()) return;
    QStringList kodlar;
    for (q.first(); !q.eof(); q.next()) kodlar << q.str(QStringLiteral("stok_kodu"));
    m_arama.actTemizle();
    m_arama.tamamlayiciAra(tamamlayiciUyeListesi(kodlar));
    m_view.kapat();
}

} // namespace bx::catalogue
