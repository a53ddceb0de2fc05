#include "basket/sepetortak.h"

#include <QLocale>
#include <cmath>

namespace bx::basket {

double round2(double value)
{
    const double scaled = value * 100.0;
    const double f = std::floor(scaled);
    const double diff = scaled - f;
    // Prices typed with two decimals are not exact in binary: 0.125 * 100 may
    // come out a hair off 12.5, which is still a half.
    if (std::fabs(diff - 0.5) < 1e-7) {
        const double even = std::fmod(f, 2.0) == 0 ? f : f + 1;
        return even / 100.0;
    }
    return std::floor(scaled + 0.5) / 100.0;
}

QString genelSayi(double value)
{
    QString s = QString::number(value, 'g', 15);
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

QString tutarBicim(double value)
{
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    return tr.toString(value, 'f', 2);
}

} // namespace bx::basket
