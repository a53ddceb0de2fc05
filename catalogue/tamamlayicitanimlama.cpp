/*
 * Maintains complementary groups and their member stocks as a master list and a detail list.
 * m_odak is the row of the focused group, and the member list always belongs to it: changing the
 * focus or reloading the groups reloads the members. Saving and deleting write to the database
 * first and then read the lists again, so row numbers from before such a call are stale. Groups
 * are found again by their id, not by their row.
 */
#include "catalogue/tamamlayicitanimlama.h"
#include "catalogue/listekolonu.h"
#include "db/query.h"
#include "dialogs/dialogs.h"
#include "dialogs/rehber.h"

namespace bx::catalogue {

TamamlayiciTanimlama::TamamlayiciTanimlama(db::Connection &db, dialogs::Dialogs &dialogs) : m_db(db), m_dialogs(dialogs)
{
    m_gruplar.name = QStringLiteral("Tamamlayıcı Ürün Grubu");
    dialogs::ListColumn ad = kolon(QStringLiteral("aciklama"), QStringLiteral("Tamamlayıcı Ürün Grubu"), 300);
    ad.editable = true;
    m_gruplar.columns << ad;
    m_uyeler.name = QStringLiteral("Tamamlayıcı Ürün Stokları");
    dialogs::ListColumn kod = kolon(QStringLiteral("stok_kodu"), QStringLiteral("Stok Kodu"), 130);
    kod.editable = true;
    m_uyeler.columns << kod << kolon(QStringLiteral("Stok_adi"), QStringLiteral("Stok Adi"), 300);
}

void TamamlayiciTanimlama::goster()
{
    gruplariAc(-1);
}

QString TamamlayiciTanimlama::grupDegeri(int satir, const QString &alan) const
{
    if (satir < 0 || satir >= grupSayisi()) return {};
    // Only the row is checked; alan has to be a column of the loaded result.
    return db::asText(m_gruplar.rows->at(satir, m_gruplar.rows->indexOf(alan)));
}

QString TamamlayiciTanimlama::uyeDegeri(int satir, const QString &alan) const
{
    if (satir < 0 || satir >= uyeSayisi()) return {};
    return db::asText(m_uyeler.rows->at(satir, m_uyeler.rows->indexOf(alan)));
}

int TamamlayiciTanimlama::odakGrupId() const
{
    // Without a focused row the text is empty. Callers that need a group test for an id above
    // zero.
    return int(db::asInt(grupDegeri(m_odak, QStringLiteral("tamamlayici_id"))));
}

void TamamlayiciTanimlama::gruplariAc(int odakId)
{
    db::Query q(m_db, QStringLiteral("SELECT * FROM tb_tamamlayici_urun ORDER BY aciklama"));
    q.open();
    m_gruplar.rows = q.rows();
    // The first group is the default focus, and -1 stands for an empty list. With ids 7, 3, 9 in
    // name order, odakId 9 moves the focus to row 2; an id that is not found, or -1, leaves it at
    // row 0.
    m_odak = grupSayisi() > 0 ? 0 : -1;
    for (int i = 0; odakId > 0 && i < grupSayisi(); ++i)
        if (db::asInt(grupDegeri(i, QStringLiteral("tamamlayici_id"))) == odakId) m_odak = i;
    uyeleriAc();
}

void TamamlayiciTanimlama::uyeleriAc()
{
    const int id = odakGrupId();
    db::Query q(m_db, QStringLiteral("SELECT *  FROM tb_tamamlayici_urundetay where tamamlayici_id=:tamamlayici_id"));
    q.setParam(QStringLiteral("tamamlayici_id"), id);
    q.open();
    // The names come from a second query because the join drops members whose code is not in
    // tb_stoksabit. Such members stay in the list this way, with an empty name.
    db::Query adlar(m_db, QStringLiteral("SELECT  tamamlayici_id,tb_tamamlayici_urundetay.stok_kodu,Stok_adi  FROM "
                                         "tb_tamamlayici_urundetay,tb_stoksabit where  "
                                         "tb_tamamlayici_urundetay.stok_kodu=tb_stoksabit.stok_kodu and "
                                         "tamamlayici_id=:tamamlayici_id"));
    adlar.setParam(QStringLiteral("tamamlayici_id"), id);
    adlar.open();
    QHash<QString, QString> ad;
    for (adlar.first(); !adlar.eof(); adlar.next())
        ad.insert(adlar.str(QStringLiteral("stok_kodu")), adlar.str(QStringLiteral("Stok_adi")));

    const db::RowSetPtr kaynak = q.rows();
    QStringList kolonlar = kaynak ? kaynak->columns() : QStringList{QStringLiteral("stok_kodu")};
    // The name column goes last, matching the value appended to each row below; a different order
    // would shift the values under the wrong headings.
    kolonlar << QStringLiteral("Stok_adi");
    auto satirlar = std::make_shared<db::RowSet>(kolonlar);
    const int kod = kaynak ? kaynak->indexOf(QStringLiteral("stok_kodu")) : -1;
    for (int i = 0; kaynak && i < kaynak->rowCount(); ++i) {
        QVector<QVariant> s = kaynak->row(i);
        s << ad.value(db::asText(kaynak->at(i, kod)));
        satirlar->appendRow(std::move(s));
    }
    m_uyeler.rows = satirlar;
}

void TamamlayiciTanimlama::grupSec(int satir)
{
    // Selecting the focused row again is ignored, which saves a reload of the members.
    if (satir < 0 || satir >= grupSayisi() || satir == m_odak) return;
    m_odak = satir;
    uyeleriAc();
}

bool TamamlayiciTanimlama::grupKaydet(int satir, const QString &aciklama)
{
    const QString ad = aciklama.trimmed();
    if (ad.isEmpty()) return false;
    int id = 0;
    // A row inside the list is renamed; any other number, such as -1, adds a new group.
    if (satir >= 0 && satir < grupSayisi()) {
        id = int(db::asInt(grupDegeri(satir, QStringLiteral("tamamlayici_id"))));
        db::Query u(m_db, QStringLiteral("UPDATE tb_tamamlayici_urun SET aciklama=:aciklama WHERE tamamlayici_id=:tamamlayici_id"));
        u.setParam(QStringLiteral("aciklama"), ad);
        u.setParam(QStringLiteral("tamamlayici_id"), id);
        u.exec();
    } else {
        db::Transaction tx(m_db);
        db::Query i(m_db, QStringLiteral("INSERT INTO tb_tamamlayici_urun(aciklama) VALUES(:aciklama)"));
        i.setParam(QStringLiteral("aciklama"), ad);
        i.exec();
        // Names may repeat, so the highest id with this name is taken as the new one: with ids 4
        // and 9 under the same name the result is 9.
        db::Query s(m_db, QStringLiteral("SELECT MAX(tamamlayici_id) AS ID FROM tb_tamamlayici_urun WHERE aciklama=:aciklama"));
        s.setParam(QStringLiteral("aciklama"), ad);
        s.open();
        id = int(s.toInt(QStringLiteral("ID")));
        tx.commit();
    }
    // The list is sorted by name, so the saved group may now stand in another row; its id brings
    // the focus back to it.
    gruplariAc(id);
    return true;
}

void TamamlayiciTanimlama::grupSil(int satir)
{
    if (satir < 0 || satir >= grupSayisi()) return;
    if (!m_dialogs.sorgu(QStringLiteral("Kayıt silinecek eminmisiniz...."))) return;
    const int id = int(db::asInt(grupDegeri(satir, QStringLiteral("tamamlayici_id"))));
    // Members left behind would still mark their stocks as complementary.
    db::Transaction tx(m_db);
    db::Query d(m_db, QStringLiteral("DELETE FROM tb_tamamlayici_urundetay WHERE tamamlayici_id=:tamamlayici_id"));
    d.setParam(QStringLiteral("tamamlayici_id"), id);
    d.exec();
    db::Query g(m_db, QStringLiteral("DELETE FROM tb_tamamlayici_urun WHERE tamamlayici_id=:tamamlayici_id"));
    g.setParam(QStringLiteral("tamamlayici_id"), id);
    g.exec();
    tx.commit();
    // m_gruplar still holds the rows from before the delete, so odakGrupId() gives the old focus.
    // Deleting group 8 while 5 is focused keeps 5; deleting 5 itself passes -1 and the focus falls
    // on the first group.
    gruplariAc(odakGrupId() == id ? -1 : odakGrupId());
}

void TamamlayiciTanimlama::grupAra()
{
    const QString secilen = dialogs::TRehber(m_db, m_dialogs).RehberCreate(dialogs::rbTamamlayici);
    if (secilen.isEmpty()) return;
    // The lookup's key names one group; a prefix match is only the fallback.
    int bulunan = -1;
    // The full comparison has to run over all groups first: for the key "12", a prefix match could
    // stop at group 120 if its name sorts earlier. The second loop does nothing once a row is
    // found.
    for (int i = 0; i < grupSayisi() && bulunan < 0; ++i)
        if (grupDegeri(i, QStringLiteral("tamamlayici_id")).compare(secilen, Qt::CaseInsensitive) == 0) bulunan = i;
    for (int i = 0; i < grupSayisi() && bulunan < 0; ++i)
        if (grupDegeri(i, QStringLiteral("tamamlayici_id")).startsWith(secilen, Qt::CaseInsensitive)) bulunan = i;
    // grupSec() also loads the members of the group found.
    if (bulunan >= 0) grupSec(bulunan);
}

bool TamamlayiciTanimlama::uyeEklenebilir()
{
    // The focused group must already have an id, since each member row stores it.
    if (odakGrupId() > 0) return true;
    m_dialogs.uyari(QStringLiteral("Tamamlayıcı Grubunu tanımlamalısınız..."), int(dialogs::UyariTip::Dikkat));
    return false;
}

bool TamamlayiciTanimlama::uyeKaydet(int satir, const QString &stokKodu)
{
    const int id = odakGrupId();
    const QString kod = stokKodu.trimmed();
    if (id <= 0 || kod.isEmpty()) return false;
    db::Query s(m_db, QStringLiteral("select stok_kodu from tb_stoksabit where stok_kodu=:stok_kodu"));
    s.setParam(QStringLiteral("stok_kodu"), kod);
    s.open();
    // Only codes present in tb_stoksabit are accepted; an unknown one is refused without a
    // message, and the member list stays as it was.
    if (s.isEmpty()) return false;
    // As with groups, a row inside the list is changed and any other number adds a member.
    if (satir >= 0 && satir < uyeSayisi()) {
        db::Query u(m_db, QStringLiteral("UPDATE tb_tamamlayici_urundetay SET stok_kodu=:stok_kodu "
                                         "WHERE tamamlayici_id=:tamamlayici_id AND stok_kodu=:eski"));
        u.setParam(QStringLiteral("stok_kodu"), kod);
        u.setParam(QStringLiteral("tamamlayici_id"), id);
        // Members are identified by group and code, so the old code must be read from the loaded
        // rows before uyeleriAc() replaces them.
        u.setParam(QStringLiteral("eski"), uyeDegeri(satir, QStringLiteral("stok_kodu")));
        u.exec();
    } else {
        db::Query i(m_db, QStringLiteral("INSERT INTO tb_tamamlayici_urundetay(tamamlayici_id,stok_kodu) "
                                         "VALUES(:tamamlayici_id,:stok_kodu)"));
        i.setParam(QStringLiteral("tamamlayici_id"), id);
        i.setParam(QStringLiteral("stok_kodu"), kod);
        i.exec();
    }
    uyeleriAc();
    return true;
}

void TamamlayiciTanimlama::uyeSil(int satir)
{
    if (satir < 0 || satir >= uyeSayisi()) return;
    if (!m_dialogs.sorgu(QStringLiteral("Kayıt silinecek eminmisiniz...."))) return;
    db::Query d(m_db, QStringLiteral("DELETE FROM tb_tamamlayici_urundetay WHERE tamamlayici_id=:tamamlayici_id AND stok_kodu=:stok_kodu"));
    d.setParam(QStringLiteral("tamamlayici_id"), odakGrupId());
    // The code comes from the loaded row and the group from the focus; the two belong together
    // because the member list is reloaded with each change of focus.
    d.setParam(QStringLiteral("stok_kodu"), uyeDegeri(satir, QStringLiteral("stok_kodu")));
    d.exec();
    uyeleriAc();
}

QString TamamlayiciTanimlama::uyeStokAra()
{
    // Hands back the chosen key and stores nothing; the code becomes a member only through
    // uyeKaydet().
    return dialogs::TRehber(m_db, m_dialogs).RehberCreate(dialogs::rbStok);
}

} // namespace bx::catalogue
