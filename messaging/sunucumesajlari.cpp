/*
 * Fetches one message at a time from the server and shows it in a window through the view. The
 * start-up call and both timers go through getir(), differing in procedure, place and
 * acknowledgement kind. They share m_acik, which makes a call return at once while a message is
 * still showing.
 */
#include "messaging/sunucumesajlari.h"

#include "db/query.h"
#include "dialogs/dialogs.h"
#include "messaging/zamanlayiciduraklat.h"
#include "settings/properties.h"
#include "signin/programuser.h"

#include <QScopeGuard>

namespace bx::messaging {

const QString SunucuMesajlari::kGetMessage = QStringLiteral("EXEC ap_GetMessage :PLAKODU,:CARIKOD,:TERMINALNO,:YERI");
const QString SunucuMesajlari::kGetMessage2 = QStringLiteral("EXEC ap_GetMessage2 :PLAKODU,:CARIKOD,:TERMINALNO");

SunucuMesajlari::SunucuMesajlari(db::Connection &db, const signin::TProgramUser &user, const settings::TProperties &ayarlar,
                                 dialogs::Dialogs &dialogs, IBildirimView &view)
    : m_db(db), m_user(user), m_ayarlar(ayarlar), m_dialogs(dialogs), m_view(view)
{
}

bool SunucuMesajlari::getir(bool ikinci, const QString &yer, const QString &islem)
{
    const Izleyici iz = izleyici(m_user);
    db::Query q(m_db, ikinci ? kGetMessage2 : kGetMessage);
    q.setParam(QStringLiteral("PLAKODU"), metinParam(iz.plaKodu));
    q.setParam(QStringLiteral("CARIKOD"), metinParam(iz.cariKod));
    q.setParam(QStringLiteral("TERMINALNO"), iz.terminal);
    // ap_GetMessage2 has no :YERI placeholder, so the value is bound for the first procedure only;
    // the message itself carries the place either way.
    if (!ikinci)
        q.setParam(QStringLiteral("YERI"), yer);
    q.open();
    if (q.isEmpty())
        return false;
    // Only the first row is read. Its values are copied before the close, so the query is not held
    // open while the window is up.
    MesajBilgisi m;
    m.tip = q.str(QStringLiteral("TIP"));
    m.metin = q.str(QStringLiteral("ACIKLAMA"));
    m.id = int(q.toInt(QStringLiteral("INCKEYNO")));
    if (m.tip == QLatin1String("R"))
        m.resim = q.bytes(QStringLiteral("RESIM"));
    m.yer = yer;
    m.islem = islem;
    q.close();

    Bildirim b(m_db, iz, m, m_ayarlar.Company, m_ayarlar.MesajBaslik);
    m_acik = true;
    // The guard clears the flag even when the view or kapat() throws; otherwise no further message
    // would show.
    auto acikDegil = qScopeGuard([this] { m_acik = false; });
    m_view.bildirimGoster(b);
    // The window acknowledges as it closes; a view that returned without
    // closing it has still shown it.
    b.kapat();
    return true;
}

void SunucuMesajlari::acilisMesaji()
{
    if (m_acik)
        return;
    try {
        getir(false, QStringLiteral("A"), QStringLiteral("INSERT"));
    } catch (const std::exception &e) {
        m_dialogs.uyari(QStringLiteral("Hata : ") + QString::fromUtf8(e.what()), int(dialogs::UyariTip::Dikkat));
    }
}

void SunucuMesajlari::tmrReklamTimer(QTimer *t)
{
    ZamanlayiciDuraklat dur(t);
    if (m_acik)
        return;
    try {
        getir(false, QStringLiteral("P"), QStringLiteral("INSERT"));
    } catch (...) {
        // The next round tries again.
    }
}

void SunucuMesajlari::tmrReklam2Timer(QTimer *t)
{
    // Declared before the m_acik test, so the early return restarts the timer too, if it was
    // running.
    ZamanlayiciDuraklat dur(t);
    if (m_acik)
        return;
    try {
        getir(true, QStringLiteral("P"), QStringLiteral("UPDATE"));
    } catch (...) {
        // The next round tries again.
    }
}

} // namespace bx::messaging
