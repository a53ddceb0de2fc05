/*
 * Writes one follow entry for a customer and a stock, unless that pair is already in the table.
 * The caller sets miktar before takibeEkle(), which looks for the duplicate first and checks the
 * quantity second.
 */
#include "catalogue/takiplistesineekle.h"
#include "db/query.h"
#include "dialogs/dialogs.h"
#include "signin/programuser.h"

namespace bx::catalogue {

TakipListesineEkle::TakipListesineEkle(db::Connection &db, const signin::TProgramUser &user, dialogs::Dialogs &dialogs, QString stokKodu,
                                       QString stokAdi)
    : m_db(db), m_user(user), m_dialogs(dialogs), m_stokKodu(std::move(stokKodu)), m_stokAdi(std::move(stokAdi))
{
}

bool TakipListesineEkle::takibeEkle()
{
    db::Query q(m_db, QStringLiteral("SELECT STOK_KODU FROM TB_STOKTAKIPLISTESI WHERE CARI_KODU=:CARIKODU AND STOK_KODU=:STOKKODU"));
    q.setParam(QStringLiteral("CARIKODU"), m_user.CariKodu);
    q.setParam(QStringLiteral("STOKKODU"), m_stokKodu);
    q.open();
    // An already followed stock gets this message even when miktar is still 0.
    if (!q.isEmpty()) {
        m_dialogs.uyari(QStringLiteral("Daha önce Takip listesine eklemişsiniz."), int(dialogs::UyariTip::Dikkat));
        return false;
    }
    // Written as a negation so that NaN is refused along with zero and negative quantities. This
    // refusal shows no message.
    if (!(miktar > 0)) return false;
    db::Query i(m_db);
    i.setLines({QStringLiteral("INSERT INTO tb_stoktakiplistesi"), QStringLiteral("(CARI_KODU,STOK_KODU,MIKTAR)"),
                QStringLiteral("VALUES"), QStringLiteral("(:CARI_KODU,:STOK_KODU,:MIKTAR)")});
    i.setParam(QStringLiteral("CARI_KODU"), m_user.CariKodu);
    i.setParam(QStringLiteral("STOK_KODU"), m_stokKodu);
    i.setParam(QStringLiteral("MIKTAR"), miktar);
    i.exec();
    return true;
}

} // namespace bx::catalogue
