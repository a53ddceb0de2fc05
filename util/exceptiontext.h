#pragma once
// The text of the exception being handled, for the log line of a handler that
// catches everything. Call it only inside a catch block.
#include <QString>

namespace bx::util {

QString exceptionText();

} // namespace bx::util
