/*
 * Reads the customer's follow entries whose stock status is '1VAR' or '2KRT' into a row set, lets
 * them be ticked there and moves the ticked ones into the basket. ac() has to fill the rows first;
 * until then every lookup finds an empty list. A tick goes into the row set at once and its row
 * number into m_bekleyen, and onayPost() writes it to the table later. sepeteEkle() posts that
 * pending tick, then handles the ticked rows one by one.
 */
#include "catalogue/takipgelenler.h"
#include "catalogue/listekolonu.h"
#include "db/query.h"
#include "dialogs/dialogs.h"
#include "signin/programuser.h"

namespace bx::catalogue {

TakipGelenler::TakipGelenler(db::Connection &db, const signin::TProgramUser &user, dialogs::Dialogs &dialogs, ISepeteSatirEkle &sepet)
    : m_db(db), m_user(user), m_dialogs(dialogs), m_sepet(sepet)
{
    m_liste.name = QStringLiteral("Takip Listesi Gelenler");
    QList<dialogs::ListColumn> &c = m_liste.columns;
    c << kolon(QStringLiteral("stok_kodu"), QStringLiteral("Stok Kodu"), 110);
    c << kolon(QStringLiteral("stok_adi"), QStringLiteral("Stok Adı"), 250);
    c << kolon(QStringLiteral("MARKA"), QStringLiteral("Marka"), 100);
    c << kolon(QStringLiteral("URETICI_KODU"), QStringLiteral("Üretici Kodu"), 110);
    c << kolon(QStringLiteral("miktar"), QStringLiteral("Miktar"), 70, kTutarBicimi, dialogs::Align::Right);
    c << durumKolonu(QStringLiteral("stok_durum"), QStringLiteral("Stok Durumu"));
    dialogs::ListColumn onay = kolon(QStringLiteral("onay"), QStringLiteral("Onay"), 45, {}, dialogs::Align::Center);
    onay.checkBox = true;
    onay.editable = true;
    c << onay;
}

bool TakipGelenler::ac()
{
    // The pending number is an index into the previous rows and means nothing in the new ones.
    m_bekleyen = -1;
    db::Query q(m_db);
    // An entry whose stock is absent from vw_liste drops out of this join. inckeyno has no visible
    // column, but the update and the delete find their row by it.
    q.setLines({QStringLiteral("select inckeyno,vw_liste.stok_kodu,stok_adi,miktar,stok_durum,onay,MARKA,URETICI_KODU "
                               "from tb_stoktakiplistesi,vw_liste where tb_stoktakiplistesi.stok_kodu=vw_liste.stok_kodu "),
                QStringLiteral("  and cari_kodu=:cari_kodu and stok_durum  IN ('1VAR','2KRT')")});
    q.setParam(QStringLiteral("cari_kodu"), m_user.CariKodu);
    q.open();
    m_liste.rows = q.rows();
    return satirSayisi() > 0;
}

void TakipGelenler::kapat()
{
    m_bekleyen = -1;
    m_liste.rows.reset();
}

QString TakipGelenler::deger(int satir, const QString &alan) const
{
    if (satir < 0 || satir >= satirSayisi()) return {};
    // An unknown field reads as empty text, just like a row out of range.
    const int k = m_liste.rows->indexOf(alan);
    return k < 0 ? QString() : db::asText(m_liste.rows->at(satir, k));
}

bool TakipGelenler::onay(int satir) const
{
    return db::asInt(deger(satir, QStringLiteral("onay"))) == 1;
}

void TakipGelenler::onayDegistir(int satir, bool deger)
{
    if (satir < 0 || satir >= satirSayisi()) return;
    // Moving to another row posts the one left behind first.
    if (m_bekleyen >= 0 && m_bekleyen != satir) onayPost();
    // Ticking row 2 and then row 5 saves row 2 first and leaves 5 pending; changing row 2 twice in
    // a row costs one update, with the last value.
    m_liste.rows->setValue(satir, m_liste.rows->indexOf(QStringLiteral("onay")), deger ? 1 : 0);
    m_bekleyen = satir;
}

void TakipGelenler::onayPost()
{
    if (m_bekleyen < 0) return;
    const int satir = m_bekleyen;
    db::Query u(m_db, QStringLiteral("UPDATE tb_stoktakiplistesi SET onay=:onay WHERE INCKEYNO=:KEY"));
    u.setParam(QStringLiteral("onay"), onay(satir) ? 1 : 0);
    u.setParam(QStringLiteral("KEY"), db::asInt(deger(satir, QStringLiteral("inckeyno"))));
    u.exec();
    // Cleared only after exec(), so an exception there leaves the row pending for another try.
    m_bekleyen = -1;
}

bool TakipGelenler::sepeteEkle()
{
    onayPost();
    // The loop below leaves m_liste unchanged, so these row numbers stay valid to its end.
    QList<int> isaretli;
    for (int i = 0; i < satirSayisi(); ++i)
        if (onay(i)) isaretli << i;
    if (isaretli.isEmpty()) {
        m_dialogs.uyari(QStringLiteral("Sepete ekleme istediğiniz satırları Onaylamalısınız..."), int(dialogs::UyariTip::Dikkat));
        return false;
    }
    db::Query sil(m_db, QStringLiteral("DELETE FROM tb_stoktakiplistesi where INCKEYNO=:KEY"));
    // Each row has its own transaction: if the second of three fails, the first stays moved and
    // the third is not touched.
    for (int i : isaretli) {
        // A line and the removal of its entry go together: a half-done move
        // would put the stock into the basket a second time at the next check.
        db::Transaction tx(m_db);
        m_sepet.sepeteSatirEkle(deger(i, QStringLiteral("stok_kodu")), db::asFloat(deger(i, QStringLiteral("miktar"))));
        sil.setParam(QStringLiteral("KEY"), db::asInt(deger(i, QStringLiteral("inckeyno"))));
        sil.exec();
        tx.commit();
    }
    m_dialogs.uyari(QStringLiteral("Takip listesindeki ürünler sepete eklendi..."), int(dialogs::UyariTip::Olumlu));
    return true;
}

} // namespace bx::catalogue
