/*
 * Decodes a message's picture once at construction, takes the window's size from the result, and
 * on closing records in the database that a periodic message was shown, keyed by message, terminal
 * and musteri_id.
 */
#include "messaging/bildirim.h"

#include "db/query.h"

namespace bx::messaging {

Bildirim::Bildirim(db::Connection &db, const Izleyici &izleyici, const MesajBilgisi &mesaj, const QString &firma,
                   const QString &mesajBaslik)
    : m_db(db), m_izleyici(izleyici), m_mesaj(mesaj), m_firma(firma), m_mesajBaslik(mesajBaslik)
{
    // Data that does not decode as PNG leaves a null image, for which boyut returns
    // kResimsizBoyut.
    if (resimGoster() && !m_resim.loadFromData(m_mesaj.resim, "PNG"))
        m_resim = QImage();
}

QSize Bildirim::boyut() const
{
    if (!resimGoster())
        return kVarsayilanBoyut;
    if (m_resim.isNull() || m_resim.width() <= 0 || m_resim.height() <= 0)
        return kResimsizBoyut;
    return m_resim.size();
}

void Bildirim::kapat()
{
    if (m_kapandi)
        return;
    // Set before the write, so a call after a database error returns at once and does not write
    // again.
    m_kapandi = true;
    if (m_mesaj.yer != QLatin1String("P"))
        return;
    if (m_mesaj.islem == QLatin1String("INSERT")) {
        db::Query q(m_db);
        q.addLine(QStringLiteral("insert into tb_reklamdetay(reklam_id,terminal_no,musteri_id)"));
        q.addLine(QStringLiteral("values(:reklam_id,:terminal_no,:musteri_id)"));
        q.setParam(QStringLiteral("reklam_id"), m_mesaj.id);
        q.setParam(QStringLiteral("terminal_no"), m_izleyici.terminal);
        q.setParam(QStringLiteral("musteri_id"), metinParam(m_izleyici.musteriId()));
        q.exec();
    } else {
        // When no row matches the three keys, the update changes nothing and adds no row.
        db::Query q(m_db, QStringLiteral("UPDATE TB_REKLAMDETAY SET GOSTERIM_ZAMANI = GETDATE() WHERE REKLAM_ID=:REKLAM_ID "
                                         "AND TERMINAL_NO=:TERMINAL_NO AND MUSTERI_ID=:MUSTERI_ID"));
        q.setParam(QStringLiteral("REKLAM_ID"), m_mesaj.id);
        q.setParam(QStringLiteral("TERMINAL_NO"), m_izleyici.terminal);
        q.setParam(QStringLiteral("MUSTERI_ID"), metinParam(m_izleyici.musteriId()));
        q.exec();
    }
}

} // namespace bx::messaging
