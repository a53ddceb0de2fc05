/*
 * Loads one stock's prices, states and quantities from VW_SATIS into the shared object, for the
 * stock in StokKodu and the customer in m_user->CariKodu. The caller sets StokKodu first; fields
 * that the query does not return, such as SiparisMiktar or SatirNot, keep their values.
 */
#include "catalogue/stokbilgi.h"
#include "db/query.h"
#include "signin/programuser.h"

namespace bx::catalogue {

bool TStokBilgi::BilgiGetir()
{
    bx::db::Query q(*m_db);
    // The seven discount rates compound instead of adding up: 10 and 5 with the rest at 0 leave
    // 0.9 * 0.95 = 0.855 of the list price, and KDV is then applied to that net.
    q.setLines({
        QStringLiteral("SELECT LISTE_FIAT,STOK_DURUM,STOK_DURUM1,STOK_DURUM2,TSTOKDURUM,STOK_ADI,BR1_PAYDA,OLCU_BR1,BR2_PAYDA,IMG,dbo.af_IskontoKisiti(STOK_KODU) as KISIT,"),
        QStringLiteral("((1 - ORAN1 / 100) * (1 - ORAN2 / 100) * (1 - ORAN3 / 100) * (1 - ORAN4 / 100) * (1 - ORAN5 / 100) * (1 - ORAN6 / 100)* (1 - ORAN7 / 100)) * LISTE_FIAT AS NETMALIYET,"),
        QStringLiteral("((1 - ORAN1 / 100) * (1 - ORAN2 / 100) * (1 - ORAN3 / 100) * (1 - ORAN4 / 100) * (1 - ORAN5 / 100) * (1 - ORAN6 / 100)* (1 - ORAN7 / 100)) * LISTE_FIAT * (1  +KDV_ORANI/100) AS KDVNETMALIYET"),
        QStringLiteral("FROM VW_SATIS WHERE STOK_KODU=:STOK_KODU AND CARI_KOD=:CARIKOD"),
    });
    q.setParam(QStringLiteral("STOK_KODU"), StokKodu);
    q.setParam(QStringLiteral("CARIKOD"), m_user->CariKodu);
    q.open();
    // Guards each read below, so an empty result writes 0 or an empty string instead of reading a
    // missing row.
    const bool var = !q.isEmpty();
    ListeFiat = var ? q.toFloat(QStringLiteral("LISTE_FIAT")) : 0;
    NetFiat = var ? q.toFloat(QStringLiteral("NETMALIYET")) : 0;
    KdvliNetFiyat = var ? q.toFloat(QStringLiteral("KDVNETMALIYET")) : 0;
    StokDurum = var ? q.str(QStringLiteral("STOK_DURUM")) : QString();
    StokDurum1 = var ? q.str(QStringLiteral("STOK_DURUM1")) : QString();
    StokDurum2 = var ? q.str(QStringLiteral("STOK_DURUM2")) : QString();
    FabrikaDurum = var ? int(q.toInt(QStringLiteral("TSTOKDURUM"))) : 0;
    StokAdi = var ? q.str(QStringLiteral("STOK_ADI")) : QString();
    MinSiparis = var ? int(q.toInt(QStringLiteral("BR1_PAYDA"))) : 0;
    IskontoKisit = var ? int(q.toInt(QStringLiteral("KISIT"))) : 0;
    Birim = var ? q.str(QStringLiteral("OLCU_BR1")) : QString();
    KoliAdedi = var ? int(q.toInt(QStringLiteral("BR2_PAYDA"))) : 0;
    Image = var ? int(q.toInt(QStringLiteral("IMG"))) : 0;
    return var;
}

} // namespace bx::catalogue
