/*
 * Shows the customer's follow entries as ap_TakipListesi returns them and deletes single ones
 * after a question. ac() replaces the whole row set, and satirSil() calls it after deleting, so
 * row numbers taken before either call no longer hold.
 */
#include "catalogue/takiplistesi.h"
#include "catalogue/listekolonu.h"
#include "db/query.h"
#include "dialogs/dialogs.h"
#include "signin/programuser.h"

namespace bx::catalogue {

TakipListesi::TakipListesi(db::Connection &db, const signin::TProgramUser &user, dialogs::Dialogs &dialogs)
    : m_db(db), m_user(user), m_dialogs(dialogs)
{
    m_liste.name = QStringLiteral("Takip Edilecek Stok Listesi");
    QList<dialogs::ListColumn> &c = m_liste.columns;
    c << kolon(QStringLiteral("stok_kodu"), QStringLiteral("Stok Kodu"), 110);
    c << kolon(QStringLiteral("stok_Adi"), QStringLiteral("Stok Adı"), 250);
    c << kolon(QStringLiteral("MARKA"), QStringLiteral("Marka"), 100);
    c << kolon(QStringLiteral("URETICI_KODU"), QStringLiteral("Üretici Kodu"), 110);
    c << kolon(QStringLiteral("miktar"), QStringLiteral("Miktar"), 70, kAdetBicimi, dialogs::Align::Right);
    c << durumKolonu(QStringLiteral("stok_durum"), QStringLiteral("Stok Durumu"));
}

void TakipListesi::ac()
{
    db::Query q(m_db, QStringLiteral("EXEC ap_TakipListesi :CARIKOD"));
    q.setParam(QStringLiteral("CARIKOD"), m_user.CariKodu);
    q.open();
    m_liste.rows = q.rows();
}

void TakipListesi::satirSil(int satir)
{
    // Before the first ac() the row count is 0, so any row is turned away here and the rows
    // pointer is not touched.
    if (satir < 0 || satir >= satirSayisi()) return;
    if (!m_dialogs.sorgu(QStringLiteral("Satır silinecek eminmisiniz..."))) return;
    db::Query d(m_db, QStringLiteral("DELETE FROM tb_stoktakiplistesi where INCKEYNO=:KEY"));
    // The key comes from the loaded rows, so the procedure's result must carry INCKEYNO although
    // no column shows it.
    d.setParam(QStringLiteral("KEY"), m_liste.rows->at(satir, m_liste.rows->indexOf(QStringLiteral("INCKEYNO"))));
    d.exec();
    ac();
}

} // namespace bx::catalogue
