#pragma once
// The follow-list check: hourly by the main window's timer and at once by
// "Takip Listesi Denetle". Arrivals are shown in their window; a failed check
// says nothing and leaves the timer stopped until a check succeeds again.
#include "catalogue/sepetesatirekle.h"

class QTimer;
class TProgramUser;
namespace bx { class Dialogs; }
namespace bx::db { class Connection; }

namespace bx::catalogue {

class TTakipGelenler;

class ITakipGelenlerView {
public:
    virtual ~ITakipGelenlerView() = default;
    // Shows "Takip Listesi Gelenler" modally; returns when it has closed.
    virtual void gelenleriGoster(TTakipGelenler &gelenler) = 0;
};

class TTakipListesiDenetimi {
public:
    TTakipListesiDenetimi(db::Connection &db, const TProgramUser &user, Dialogs &dialogs, ISepeteSatirEkle &sepet,
                          QTimer &zamanlayici, ITakipGelenlerView &view);

    // True when the check ran to its end.
    bool denetle();

private:
    db::Connection &m_db;
    const TProgramUser &m_user;
    Dialogs &m_dialogs;
    ISepeteSatirEkle &m_sepet;
    QTimer &m_zamanlayici;
    ITakipGelenlerView &m_view;
};

} // namespace bx::catalogue
