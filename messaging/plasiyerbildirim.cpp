/*
 * Sets up a two-column list once in the constructor and refills its rows from a parameterless
 * stored procedure at each show.
 */
#include "messaging/plasiyerbildirim.h"

#include "db/query.h"

namespace bx::messaging {

const QString PlasiyerBildirim::kSorgu = QStringLiteral("EXEC ap_PlasiyerBildirim");

PlasiyerBildirim::PlasiyerBildirim(db::Connection &db) : m_db(db)
{
    m_liste.name = QStringLiteral("PlasiyerBildirim");
    dialogs::ListColumn baslik;
    baslik.field = QStringLiteral("BASLIK");
    baslik.caption = QStringLiteral("Başlık");
    baslik.width = 250;
    baslik.footer = dialogs::FooterKind::Count;
    dialogs::ListColumn aciklama;
    aciklama.field = QStringLiteral("ACIKLAMA");
    aciklama.caption = QStringLiteral("Açıklama");
    aciklama.width = 600;
    m_liste.columns << baslik << aciklama;
}

void PlasiyerBildirim::tabPlasiyerBildirimShow()
{
    // When the query throws, the assignment below is not reached, so the list keeps its earlier
    // rows.
    db::Query q(m_db, kSorgu);
    q.open();
    m_liste.rows = q.rows();
}

} // namespace bx::messaging
