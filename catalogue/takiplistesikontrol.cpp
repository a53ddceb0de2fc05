/*
 * Fills a read-only list of follow entries across customers from ap_TakipListesiTum. The
 * constructor only sets up the columns; rows appear with the first yenile(), and each further call
 * replaces them with a fresh result.
 */
#include "catalogue/takiplistesikontrol.h"
#include "catalogue/listekolonu.h"
#include "db/query.h"
#include "signin/programuser.h"

namespace bx::catalogue {

TakipListesiKontrol::TakipListesiKontrol(db::Connection &db, const signin::TProgramUser &user) : m_db(db), m_user(user)
{
    m_liste.name = QStringLiteral("Takip Listesi Kontrol");
    QList<dialogs::ListColumn> &c = m_liste.columns;
    c << kolon(QStringLiteral("cari_kod"), QStringLiteral("Cari Kod"), 100);
    c << kolon(QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"), 220);
    c << kolon(QStringLiteral("stok_kodu"), QStringLiteral("Stok Kodu"), 110);
    c << kolon(QStringLiteral("stok_adi"), QStringLiteral("Stok Adı"), 220);
    c << kolon(QStringLiteral("URETICI_KODU"), QStringLiteral("Üretici Kodu"), 110);
    c << kolon(QStringLiteral("PLASIYER_KODU"), QStringLiteral("Plasiyer Kodu"), 80);
    // In this pattern mm is the month and nn the minutes, so the two must not be swapped.
    c << kolon(QStringLiteral("KAYIT_ZAMANI"), QStringLiteral("Kayıt Zamanı"), 120, QStringLiteral("dd.mm.yyyy hh:nn"));
    c << kolon(QStringLiteral("marka"), QStringLiteral("Marka"), 100);
    c << kolon(QStringLiteral("STOK_BAKIYE"), QStringLiteral("Stok Bakiye"), 70, kAdetBicimi, dialogs::Align::Right);
    c << kolon(QStringLiteral("LISTE_FIAT"), QStringLiteral("Liste Fiyatı"), 80, kTutarBicimi, dialogs::Align::Right);
    c << kolon(QStringLiteral("miktar"), QStringLiteral("Miktar"), 60, kAdetBicimi, dialogs::Align::Right);
}

void TakipListesiKontrol::yenile()
{
    db::Query q(m_db, QStringLiteral("EXEC ap_TakipListesiTum :PLASIYERKODU"));
    // A user without a representative code sends a null instead of an empty text, so the procedure
    // can tell "no representative" from a code. The restriction to one representative's customers
    // is left to the procedure; nothing is filtered here.
    q.setParam(QStringLiteral("PLASIYERKODU"), m_user.CariPlasiyerKodu.isEmpty() ? QVariant() : QVariant(m_user.CariPlasiyerKodu));
    q.open();
    m_liste.rows = q.rows();
}

} // namespace bx::catalogue
