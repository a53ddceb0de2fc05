/*
 * Says once that the page must load; the mark is set with that answer, before any loading.
 */
#include "messaging/katalogsayfasi.h"

#include "settings/companysettings.h"

namespace bx::messaging {

bool KatalogSayfasi::tabTeccatShow()
{
    if (m_yuklendi)
        return false;
    m_yuklendi = true;
    return true;
}

QString KatalogSayfasi::adres() const { return m_ayar.katalogAdresi; }

} // namespace bx::messaging
