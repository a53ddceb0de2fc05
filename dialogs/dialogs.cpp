/*
 * Trims and strictly parses an address, then demands a host and an http or https scheme.
 */
#include "dialogs/dialogs.h"
#include <QUrl>

namespace bx::dialogs {

bool isWebAddress(const QString &url)
{
    const QUrl u(url.trimmed(), QUrl::StrictMode);
    if (!u.isValid() || u.host().isEmpty())
        return false;
    const QString scheme = u.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

} // namespace bx::dialogs
