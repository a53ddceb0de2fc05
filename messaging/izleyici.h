#pragma once
// Who is watching: every query of messages, banners and the ticker passes it,
// and acknowledgements are written under it.
#include "signin/programuser.h"

#include <QString>

namespace bx::messaging {

struct Izleyici {
    QString plaKodu; // representative code; empty for a customer
    QString cariKod; // customer code; empty for a representative
    int terminal = 0;

    // The code acknowledgements are stored under.
    QString musteriId() const { return plaKodu.isEmpty() ? cariKod : plaKodu; }
};

inline Izleyici izleyici(const signin::TProgramUser &u)
{
    Izleyici i;
    if (u.isPlasiyer())
        i.plaKodu = u.PlasiyerKodu;
    else
        i.cariKod = u.CariKodu;
    i.terminal = u.TerninalNo;
    return i;
}

// Bound text parameters are never NULL: the server compares them with ''.
inline QString metinParam(const QString &s) { return s.isNull() ? QStringLiteral("") : s; }

} // namespace bx::messaging
