/*
 * Moves a scrolling text one step per timer tick and reloads the texts after YYaziTekrar passes.
 * m_konum is the shown text, m_sonda marks the end of a pass and m_gecis counts passes since the
 * last load. A tick first moves the position, then counts or reloads, then hands the text to the
 * view.
 */
#include "messaging/yuruyenyazi.h"

#include "db/query.h"
#include "settings/companysettings.h"
#include "messaging/izleyici.h"
#include "messaging/zamanlayiciduraklat.h"

#include <QTimer>

namespace bx::messaging {

const QString YuruyenYazi::kSorgu = QStringLiteral("EXEC ap_GetYuruyenYazi :PLAKODU,:CARIKOD");

YuruyenYazi::YuruyenYazi(db::Connection &db, const signin::TProgramUser &user, const settings::TAyar &ayar, IYuruyenYaziView &view)
    : m_db(db), m_user(user), m_ayar(ayar), m_view(view)
{
}

void YuruyenYazi::yukle()
{
    const Izleyici iz = izleyici(m_user);
    db::Query q(m_db, kSorgu);
    q.setParam(QStringLiteral("PLAKODU"), metinParam(iz.plaKodu));
    q.setParam(QStringLiteral("CARIKOD"), metinParam(iz.cariKod));
    q.open();
    QList<YuruyenYaziOgesi> yeni;
    for (q.first(); !q.eof(); q.next())
        yeni.append({q.str(QStringLiteral("yazi")), int(q.toInt(QStringLiteral("sure")))});
    q.close();
    // The members change only after the whole result has been read, so a failed query leaves the
    // old texts running.
    m_liste = std::move(yeni);
    m_yuklu = true;
    ++m_yuklemeler;
    m_konum = 0;
    m_sonda = m_liste.isEmpty();
}

void YuruyenYazi::tmrYuruyenYaziTimer(QTimer *t)
{
    ZamanlayiciDuraklat dur(t);
    try {
        if (m_yuklu) {
            if (!m_sonda) {
                if (m_konum + 1 < m_liste.size())
                    ++m_konum;
                else
                    m_sonda = true; // the last text stays for one more period
            } else {
                m_konum = 0;
                m_sonda = m_liste.isEmpty();
            }
        }
        if (!m_yuklu || m_sonda || m_liste.isEmpty()) {
            // With texts A and B and YYaziTekrar 3, the ticks show A B B, A B B, A B, and the
            // ninth reloads and starts at the new first text. If the first load throws, m_gecis
            // stays 0 and the next tick loads again.
            if (m_gecis != 0 && m_gecis != m_ayar.YYaziTekrar) {
                ++m_gecis;
            } else {
                m_view.setKaydirmaGecikmesi(m_ayar.YaziHizi);
                yukle();
                m_gecis = 1;
            }
        }
        if (!m_liste.isEmpty()) {
            const YuruyenYaziOgesi &y = m_liste[m_konum];
            m_view.kaydirmaDurdur();
            m_view.setYazi(y.yazi);
            m_view.kaydirmaBaslat();
            // A text without a time still moves on after a second: a zero
            // interval would run the timer without pause.
            m_aralik = qMax(1, y.sure) * 1000;
            // The timer is stopped here; dur restarts it on leaving, with this new interval.
            if (t)
                t->setInterval(m_aralik);
        }
    } catch (...) {
        // The next tick tries again.
    }
}

} // namespace bx::messaging
