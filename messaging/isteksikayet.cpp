/*
 * Stores a user's free text as one database row. An empty text is stopped with a warning before
 * the database is touched, and the return value tells the caller whether the row was written.
 */
#include "messaging/isteksikayet.h"

#include "db/query.h"
#include "dialogs/dialogs.h"
#include "messaging/izleyici.h"
#include "signin/programuser.h"

namespace bx::messaging {

const QString IstekSikayet::kBaslik = QStringLiteral("İstek Öneri Bildirimi");
const QString IstekSikayet::kAciklama = QStringLiteral("İstek ve önerinizi bu ekranla bize ulaştırabilirsiniz...");
const QString IstekSikayet::kBosMesaj = QStringLiteral("Mesaj Boş geçilemez");
const QString IstekSikayet::kInsert =
    QStringLiteral("INSERT INTO TB_ISTEKSIKAYET(CARI_KOD,KAYITID,MESSAGE) VALUES(:CARIKOD,:KAYITID,:MESSAGE)");

IstekSikayet::IstekSikayet(db::Connection &db, const signin::TProgramUser &user, dialogs::Dialogs &dialogs)
    : m_db(db), m_user(user), m_dialogs(dialogs)
{
}

bool IstekSikayet::btnGonderClick(const QString &metin)
{
    // Only a fully empty text is refused: spaces are someone's message too.
    if (metin.isEmpty()) {
        m_dialogs.uyari(kBosMesaj, int(dialogs::UyariTip::Dikkat));
        return false;
    }
    db::Query q(m_db, kInsert);
    q.setParam(QStringLiteral("CARIKOD"), metinParam(m_user.CariKodu));
    // CARIKOD is the customer in both cases, while KAYITID names the writer: a representative's
    // own code, or the customer code again.
    q.setParam(QStringLiteral("KAYITID"), metinParam(m_user.isPlasiyer() ? m_user.PlasiyerKodu : m_user.CariKodu));
    q.setParam(QStringLiteral("MESSAGE"), metin);
    q.exec();
    return true;
}

} // namespace bx::messaging
