#include "signin/appcontext.h"

#include <QDebug>

namespace bx::signin {

void AppContext::hata(const std::exception &e) const
{
    if (hataYakala)
        hataYakala(e);
    else
        qWarning("%s", e.what());
}

} // namespace bx::signin
