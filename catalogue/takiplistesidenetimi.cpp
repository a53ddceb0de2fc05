/*
 * Runs one check of the follow list: it stops the timer, loads the arrivals, hands them to the
 * view if there are any and restarts the timer. An exception skips the restart and is only logged.
 */
#include "catalogue/takiplistesidenetimi.h"
#include "catalogue/takipgelenler.h"

#include <QLoggingCategory>
#include <QTimer>

namespace bx::catalogue {

namespace {
Q_LOGGING_CATEGORY(lcTakip, "bx.catalogue.takip")
}

TakipListesiDenetimi::TakipListesiDenetimi(db::Connection &db, const signin::TProgramUser &user, dialogs::Dialogs &dialogs,
                                           ISepeteSatirEkle &sepet, QTimer &zamanlayici, ITakipGelenlerView &view)
    : m_db(db), m_user(user), m_dialogs(dialogs), m_sepet(sepet), m_zamanlayici(zamanlayici), m_view(view)
{
}

bool TakipListesiDenetimi::denetle()
{
    // The view blocks while its window is open; a running timer could start a second check on top
    // of it.
    m_zamanlayici.stop();
    try {
        TakipGelenler gelenler(m_db, m_user, m_dialogs, m_sepet);
        if (gelenler.ac()) m_view.gelenleriGoster(gelenler);
        gelenler.kapat();
    } catch (const std::exception &e) {
        // The user is not interrupted for a background check.
        qCWarning(lcTakip) << "Takip listesi denetlenemedi:" << e.what();
        return false;
    }
    m_zamanlayici.start();
    return true;
}

} // namespace bx::catalogue
