/*
 * Answers that there is no newer version, and its wizard does nothing.
 */
#include "messaging/guncellemeyok.h"

namespace bx::messaging {

bool GuncellemeYok::yeniSurumVar() { return false; }

void GuncellemeYok::sihirbaziCalistir() {}

} // namespace bx::messaging
