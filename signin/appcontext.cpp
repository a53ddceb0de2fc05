/*
 * Hands an error to the installed handler, or logs it as a warning.
 */
#include "signin/appcontext.h"
#include "signin/log.h"

#include <QDebug>

namespace bx::signin {

void AppContext::hata(const std::exception &e) const
{
    if (hataYakala)
        hataYakala(e);
    else
        qCWarning(lc) << e.what();
}

} // namespace bx::signin
