/*
 * Rethrows the current exception to get its UTF-8 text; a bare throw without one would end the
 * program.
 */
#include "util/exceptiontext.h"

#include <exception>

namespace bx::util {

QString exceptionText()
{
    if (!std::current_exception()) return QString();
    try {
        throw;
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("(an exception without text)");
    }
}

} // namespace bx::util
