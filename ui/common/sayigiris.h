#pragma once
// Numbers typed by the user: Turkish form ("1.234,5"), a plain dot also
// accepted when no comma is present, " TL" and spaces ignored. Bad text is 0.
#include <QString>

namespace bx::ui {

inline double sayiOku(QString s)
{
    s.remove(QStringLiteral("TL")).remove(QLatin1Char(' '));
    if (s.contains(QLatin1Char(',')))
        s.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = s.toDouble(&ok);
    return ok ? v : 0;
}

} // namespace bx::ui
