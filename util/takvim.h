#pragma once
// Calendar arithmetic that does not depend on the clock's time zone.
#include <QDateTime>

namespace bx::util {

// Whole days from `from` to `to` as the calendar counts them, the part of a day
// truncated toward zero (negative when `to` lies before `from`). A day is a
// calendar day even where a daylight-saving change makes it 23 or 25 hours long.
int gunFarki(const QDateTime &from, const QDateTime &to);

} // namespace bx::util
