#include "util/takvim.h"

#include <cmath>

namespace bx::util {

int gunFarki(const QDateTime &from, const QDateTime &to)
{
    // The wall-clock times of the two days, not the milliseconds between them:
    // those miss an hour across a daylight-saving change.
    const double gun = double(from.date().daysTo(to.date()))
                       + double(to.time().msecsSinceStartOfDay() - from.time().msecsSinceStartOfDay()) / 86400000.0;
    return int(std::trunc(gun));
}

} // namespace bx::util
