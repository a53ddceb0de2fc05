#pragma once
// The follow-list check: hourly by the main window's timer and at once by
// "Takip Listesi Denetle". Arrivals are shown in their window; a failed check
// says nothing and leaves the timer stopped until a check succeeds again.
#include "catalogue/sepetesatirekle.h"

class QTimer;
namespace bx::signin {
class TProgramUser;
} // namespace bx::signin
namespace bx::dialogs {
class Dialogs;
} // namespace bx::dialogs
namespace bx::db {
class Connection;
}

namespace bx::catalogue {

class TakipGelenler;

class ITakipGelenlerView {
public:
    virtual ~ITakipGelenlerView() = default;
    // Shows "Takip Listesi Gelenler" modally; returns when it has closed.
    virtual void gelenleriGoster(TakipGelenler &gelenler) = 0;
};

class TakipListesiDenetimi {
public:
    TakipListesiDenetimi(db::Connection &db, const signin::TProgramUser &user, dialogs::Dialogs &dialogs, ISepeteSatirEkle &sepet,
                         QTimer &zamanlayici, ITakipGelenlerView &view);

    // True when the check ran to its end.
    bool denetle();

private:
    db::Connection &m_db;
    const signin::TProgramUser &m_user;
    dialogs::Dialogs &m_dialogs;
    ISepeteSatirEkle &m_sepet;
    QTimer &m_zamanlayici;
    ITakipGelenlerView &m_view;
};

} // namespace bx::catalogue
