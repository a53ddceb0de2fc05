#include "messaging/plasiyerbildirim.h"

#include "db/query.h"

namespace bx::messaging {

const QString TPlasiyerBildirim::kSorgu = QStringLiteral("EXEC ap_PlasiyerBildirim");

TPlasiyerBildirim::TPlasiyerBildirim(db::Connection &db) : m_db(db)
{
    m_liste.name = QStringLiteral("PlasiyerBildirim");
    ListColumn baslik;
    baslik.field = QStringLiteral("BASLIK");
    baslik.caption = QStringLiteral("Başlık");
    baslik.width = 250;
    baslik.footer = FooterKind::Count;
    ListColumn aciklama;
    aciklama.field = QStringLiteral("ACIKLAMA");
    aciklama.caption = QStringLiteral("Açıklama");
    aciklama.width = 600;
    m_liste.columns << baslik << aciklama;
}

void TPlasiyerBildirim::tabPlasiyerBildirimShow()
{
    db::Query q(m_db, kSorgu);
    q.open();
    m_liste.rows = q.rows();
}

} // namespace bx::messaging
