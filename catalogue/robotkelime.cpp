/*
 * Edits the table of word substitutions: a correct word and the wrong spellings that belong to it.
 * The state in m_durum decides what may happen: post() works in Edit and Insert, remove() in
 * Browse on an existing entry. m_kayitDogru and m_kayitYanlis hold the entry as read, while
 * m_dogru and m_yanlis hold what the boxes show, which lets cancel() restore them without a query.
 * Changes of entry end in degisti(), which refreshes the view and tells the observers. goster()
 * must come first, as the state is Inactive until then.
 */
#include "catalogue/robotkelime.h"
#include "catalogue/listekolonu.h"
#include "db/query.h"
#include "dialogs/dialogs.h"

namespace bx::catalogue {

QString robotKatla(const QString &kelime)
{
    // The two strings are matched by position and must keep the same length. Of the lower-case
    // letters only ı is covered: ŞİŞE becomes SISE, but a small ş stays.
    static const QString turkce = QStringLiteral("İĞŞıÇÖÜ");
    static const QString latin = QStringLiteral("IGSICOU");
    QString s = kelime;
    for (int i = 0; i < turkce.size(); ++i) s.replace(turkce.at(i), latin.at(i));
    return s;
}

RobotKelime::RobotKelime(db::Connection &db, dialogs::Dialogs &dialogs, IRobotKelimeView &view)
    : m_db(db), m_dialogs(dialogs), m_view(view)
{
    m_liste.name = QStringLiteral("Robot Kelime Kayıtları");
    m_liste.columns << kolon(QStringLiteral("inckeyno"), QStringLiteral("Sıra No"), 60, {}, dialogs::Align::Right)
                    << kolon(QStringLiteral("d_kelime"), QStringLiteral("Doğru Kelime"), 160)
                    << kolon(QStringLiteral("y_kelime"), QStringLiteral("Yanlış Kelimeler"), 320);
}

// Called once the fields are settled, because the view and the observers read them back from here.
void RobotKelime::degisti()
{
    m_view.alanlariGoster();
    notify();
}

void RobotKelime::listeAc()
{
    db::Query q(m_db, QStringLiteral("select * from tb_robot order by d_kelime"));
    q.open();
    m_liste.rows = q.rows();
    m_view.listeYenilendi();
}

void RobotKelime::goster()
{
    listeAc();
    yeniKayit();
    degisti();
}

// Leaves m_dogru alone: when a looked-up word is not found, the typed word stays in its box as the
// word of the new entry.
void RobotKelime::yeniKayit()
{
    m_durum = dialogs::RecordState::Insert;
    m_var = false;
    m_no = 0;
    m_kayitDogru.clear();
    m_kayitYanlis.clear();
    m_yanlis.clear();
}

void RobotKelime::kayitAc(const QString &sql, const QString &param, const QVariant &deger)
{
    db::Query q(m_db, sql);
    q.setParam(param, deger);
    q.open();
    // Set even when nothing was found; m_var then tells an empty Browse from one with an entry.
    // m_dogru is left to the caller.
    m_durum = dialogs::RecordState::Browse;
    m_var = !q.isEmpty();
    m_no = m_var ? int(q.toInt(QStringLiteral("inckeyno"))) : 0;
    m_kayitDogru = m_var ? q.str(QStringLiteral("d_kelime")) : QString();
    m_kayitYanlis = m_var ? q.str(QStringLiteral("y_kelime")) : QString();
    m_yanlis = m_kayitYanlis;
}

void RobotKelime::dogruKelimeBirakildi()
{
    if (m_dogru.isEmpty()) return;
    db::Query q(m_db, QStringLiteral("select * from tb_robot where d_kelime=:d_kelime"));
    q.setParam(QStringLiteral("d_kelime"), m_dogru);
    q.open();
    if (!q.isEmpty()) {
        // The found entry takes the place of the edited one, including wrong words typed so far.
        kayitAc(QStringLiteral("select * from tb_robot where d_kelime=:d_kelime"), QStringLiteral("d_kelime"), m_dogru);
    } else if (m_durum != dialogs::RecordState::Insert) {
        // Reached when the word is unknown and another entry was open. During Insert this is
        // skipped, so wrong words already typed are kept.
        yeniKayit();
    }
    degisti();
}

void RobotKelime::setYanlisKelimeler(const QString &metin)
{
    // Setting the same text again must not count as an edit.
    if (metin == m_yanlis) return;
    m_yanlis = metin;
    // The first change opens the entry for saving: as Edit if it exists in the table, as Insert if
    // not. Edit and Insert stay as they are.
    if (m_durum == dialogs::RecordState::Browse) m_durum = m_var ? dialogs::RecordState::Edit : dialogs::RecordState::Insert;
    notify();
}

void RobotKelime::ciftTiklama(int satir)
{
    if (satir < 0 || satir >= satirSayisi()) return;
    const db::RowSet &r = *m_liste.rows;
    kayitAc(QStringLiteral("select * from tb_robot where inckeyno=:inckeyno"), QStringLiteral("inckeyno"),
            r.at(satir, r.indexOf(QStringLiteral("inckeyno"))));
    // kayitAc() does not touch this box, so it is brought in line with the opened entry here.
    m_dogru = m_kayitDogru;
    degisti();
}

void RobotKelime::append()
{
    yeniKayit();
    m_dogru.clear();
    degisti();
    m_view.dogruKelimeyeOdaklan();
}

// Shared ending of post() and remove(). It leaves Browse without an entry, so the next wrong word
// typed starts an Insert.
void RobotKelime::kaydedildi()
{
    m_dogru.clear();
    listeAc();
    // The edited entry is read again by a key that matches nothing.
    kayitAc(QStringLiteral("select * from tb_robot where inckeyno=:inckeyno"), QStringLiteral("inckeyno"), 0);
    degisti();
    m_view.dogruKelimeyeOdaklan();
}

void RobotKelime::post()
{
    if (m_durum != dialogs::RecordState::Edit && m_durum != dialogs::RecordState::Insert) return;
    // Both words are required; without one of them nothing is written and no message appears.
    if (m_dogru.isEmpty() || m_yanlis.isEmpty()) return;
    db::Query q(m_db);
    if (m_durum == dialogs::RecordState::Insert) {
        q.setSql(QStringLiteral("INSERT INTO tb_robot(d_kelime,y_kelime) VALUES(:d_kelime,:y_kelime)"));
    } else {
        q.setSql(QStringLiteral("UPDATE tb_robot SET d_kelime=:d_kelime,y_kelime=:y_kelime WHERE inckeyno=:inckeyno"));
        q.setParam(QStringLiteral("inckeyno"), m_no);
    }
    // Folding happens at the write, for both words, so new and changed entries are stored the same
    // way.
    q.setParam(QStringLiteral("d_kelime"), robotKatla(m_dogru));
    q.setParam(QStringLiteral("y_kelime"), robotKatla(m_yanlis));
    q.exec();
    kaydedildi();
}

void RobotKelime::remove()
{
    // An entry with unsaved changes is in Edit and has to be saved or cancelled before it can be
    // deleted.
    if (m_durum != dialogs::RecordState::Browse || !m_var) return;
    if (!m_dialogs.sorgu(QStringLiteral("Kayıt Silinecek eminmisiniz"))) return;
    db::Query q(m_db, QStringLiteral("DELETE FROM tb_robot WHERE inckeyno=:inckeyno"));
    q.setParam(QStringLiteral("inckeyno"), m_no);
    q.exec();
    kaydedildi();
}

void RobotKelime::cancel()
{
    if (m_durum == dialogs::RecordState::Edit) {
        m_durum = dialogs::RecordState::Browse;
        // Back to the text as last read; the entry itself stays open.
        m_yanlis = m_kayitYanlis;
    } else if (m_durum == dialogs::RecordState::Insert) {
        m_durum = dialogs::RecordState::Browse;
        m_var = false;
        m_no = 0;
        m_kayitDogru.clear();
        m_kayitYanlis.clear();
        m_yanlis.clear();
    }
    // Also runs in Browse, where it undoes a correct word typed but not looked up.
    m_dogru = m_kayitDogru;
    degisti();
    m_view.dogruKelimeyeOdaklan();
}

} // namespace bx::catalogue
