#include "messaging/isteksikayet.h"

#include "db/query.h"
#include "dialogs/dialogs.h"
#include "messaging/izleyici.h"
#include "signin/programuser.h"

namespace bx::messaging {

const QString TIstekSikayet::kBaslik = QStringLiteral("İstek Öneri Bildirimi");
const QString TIstekSikayet::kAciklama = QStringLiteral("İstek ve önerinizi bu ekranla bize ulaştırabilirsiniz...");
const QString TIstekSikayet::kBosMesaj = QStringLiteral("Mesaj Boş geçilemez");
const QString TIstekSikayet::kInsert =
    QStringLiteral("INSERT INTO TB_ISTEKSIKAYET(CARI_KOD,KAYITID,MESSAGE) VALUES(:CARIKOD,:KAYITID,:MESSAGE)");

TIstekSikayet::TIstekSikayet(db::Connection &db, const TProgramUser &user, Dialogs &dialogs)
    : m_db(db), m_user(user), m_dialogs(dialogs)
{
}

bool TIstekSikayet::btnGonderClick(const QString &metin)
{
    // Only a fully empty text is refused: spaces are someone's message too.
    if (metin.isEmpty()) {
        m_dialogs.uyari(kBosMesaj, int(UyariTip::Dikkat));
        return false;
    }
    db::Query q(m_db, kInsert);
    q.setParam(QStringLiteral("CARIKOD"), metinParam(m_user.CariKodu));
    q.setParam(QStringLiteral("KAYITID"), metinParam(m_user.isPlasiyer() ? m_user.PlasiyerKodu : m_user.CariKodu));
    q.setParam(QStringLiteral("MESSAGE"), metin);
    q.exec();
    return true;
}

} // namespace bx::messaging
