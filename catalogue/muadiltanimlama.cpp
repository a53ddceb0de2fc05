/*
 * Maintains which stocks count as equivalents by writing a shared group number, MUADILID, into the
 * stock table. goster() loads the brands and then runs bul(), which fills the list from the public
 * search criteria. Selected rows are turned into stock codes by kodlar(); muadilYap() passes these
 * to yeniMuadilGrubu(), while muadildenCikar() sets their number to 0. Both ask first and search
 * again afterwards, so row numbers held from before refer to the old list.
 */
#include "catalogue/muadiltanimlama.h"
#include "catalogue/listekolonu.h"
#include "db/query.h"
#include "dialogs/dialogs.h"

namespace bx::catalogue {

// An empty list writes nothing but still returns the next id; muadilYap() returns earlier in that
// case.
int yeniMuadilGrubu(db::Connection &db, const QStringList &stokKodlari)
{
    // Opened before the read, so that finding the number and writing it to the stocks share one
    // transaction.
    db::Transaction tx(db);
    // On SQL Server the read keeps its range locked until the transaction ends;
    // the embedded engine's transaction holds the write lock from its start.
    db::Query q(db, QStringLiteral("SELECT MAX(MUADILID) + 1 FROM TB_STOKSABIT")
                        + (db.dialect() == db::Dialect::SqlServer ? QStringLiteral(" WITH (UPDLOCK, HOLDLOCK)") : QString()));
    q.open();
    // With 41 as the highest stored id the new group becomes 42.
    const int id = q.isEmpty() ? 0 : int(db::asInt(q.value(0)));
    db::Query u(db, QStringLiteral("UPDATE TB_STOKSABIT SET MUADILID=:MUID WHERE STOK_KODU =:KOD"));
    // One statement serves all codes; both parameters are set again before each run.
    for (const QString &kod : stokKodlari) {
        u.setParam(QStringLiteral("MUID"), id);
        u.setParam(QStringLiteral("KOD"), kod);
        u.exec();
    }
    tx.commit();
    return id;
}

// Sets up columns alone. The rows stay null until bul(), and satirSayisi() reports 0 until then.
MuadilTanimlama::MuadilTanimlama(db::Connection &db, dialogs::Dialogs &dialogs) : m_db(db), m_dialogs(dialogs)
{
    m_liste.name = QStringLiteral("Muadil Stok Tanımlama");
    QList<dialogs::ListColumn> &c = m_liste.columns;
    c << resimKolonu();
    c << kolon(QStringLiteral("STOK_KODU"), QStringLiteral("Stok Kodu"), 110);
    c << kolon(QStringLiteral("STOK_ADI"), QStringLiteral("Stok Adı"), 240);
    c << kolon(QStringLiteral("URETICI_KODU"), QStringLiteral("Üretici Kodu"), 110);
    c << kolon(QStringLiteral("STOK_BAKIYE"), QStringLiteral("Stok Bakiye"), 70, kAdetBicimi, dialogs::Align::Right);
    c << kolon(QStringLiteral("SATIS1"), QStringLiteral("Satış Fiyat1"), 80, kTutarBicimi, dialogs::Align::Right);
    c << kolon(QStringLiteral("MUADIL_KOD"), QStringLiteral("Muadil ID"), 60, {}, dialogs::Align::Right);
    c << kolon(QStringLiteral("MARKA"), QStringLiteral("Marka"), 100);
    c << kolon(QStringLiteral("GRUP_KODU"), QStringLiteral("Grup Kodu"), 70);
    // The loops make the fields KOD_1 to KOD_5 and KULL1S to KULL8S, with captions numbered the
    // same way.
    for (int i = 1; i <= 5; ++i) c << kolon(QStringLiteral("KOD_%1").arg(i), QStringLiteral("Kod %1").arg(i), 70);
    for (int i = 1; i <= 8; ++i) c << kolon(QStringLiteral("KULL%1S").arg(i), QStringLiteral("Kull%1s").arg(i), 70);
}

void MuadilTanimlama::goster()
{
    db::Query q(m_db, QStringLiteral("EXEC ap_Marka"));
    q.open();
    // Starts over with the empty entry, so a second showing does not list the brands twice.
    markalar = {QString()};
    for (q.first(); !q.eof(); q.next()) markalar << q.str(QStringLiteral("MARKA"));
    bul();
}

// Empty criteria are passed on as they are; what they match is up to the procedure.
void MuadilTanimlama::bul()
{
    db::Query q(m_db, QStringLiteral("EXEC ap_HizliStok :METIN,:MARKA,:MUADILID"));
    q.setParam(QStringLiteral("METIN"), hizliArama);
    q.setParam(QStringLiteral("MARKA"), marka);
    q.setParam(QStringLiteral("MUADILID"), muadilId);
    q.open();
    m_liste.rows = q.rows();
}

QString MuadilTanimlama::stokKodu(int satir) const
{
    // This also covers a list without rows, since satirSayisi() is then 0 and the rows are not
    // touched.
    if (satir < 0 || satir >= satirSayisi()) return {};
    return db::asText(m_liste.rows->at(satir, m_liste.rows->indexOf(QStringLiteral("STOK_KODU"))));
}

QStringList MuadilTanimlama::kodlar(const QList<int> &satirlar) const
{
    QStringList out;
    for (int s : satirlar) {
        const QString k = stokKodu(s);
        // Rows out of range and repeated codes drop out: the rows 2, 2 and -1 give one code at
        // most.
        if (!k.isEmpty() && !out.contains(k)) out << k;
    }
    return out;
}

// Always forms a new group. A selected stock that already had a group leaves it, and the stocks
// not selected there keep their old number.
void MuadilTanimlama::muadilYap(const QList<int> &satirlar)
{
    const QStringList k = kodlar(satirlar);
    if (k.isEmpty()) return;
    if (!m_dialogs.sorgu(QStringLiteral("Seçili stoklar muadil yapılacak eminmisiniz"))) return;
    yeniMuadilGrubu(m_db, k);
    m_dialogs.uyari(QStringLiteral("Seçilen stoklar muadil yapıldı.."), int(dialogs::UyariTip::Olumlu));
    bul();
}

void MuadilTanimlama::muadildenCikar(const QList<int> &satirlar)
{
    const QStringList k = kodlar(satirlar);
    if (k.isEmpty()) return;
    if (!m_dialogs.sorgu(QStringLiteral("Seçili stoklar muadillikten çıkarılacak eminmisiniz"))) return;
    // Zero stands for no group. The stocks left behind in the group are not changed.
    db::Query u(m_db, QStringLiteral("UPDATE TB_STOKSABIT SET MUADILID=0 WHERE STOK_KODU =:KOD"));
    for (const QString &kod : k) {
        u.setParam(QStringLiteral("KOD"), kod);
        u.exec();
    }
    m_dialogs.uyari(QStringLiteral("Seçilen stoklar muadillikten çıkarıldı.."), int(dialogs::UyariTip::Olumlu));
    bul();
}

} // namespace bx::catalogue
