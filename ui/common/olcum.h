#pragma once
// Start-up timing for bexora-bench: only when BEXORA_OLCUM is "1" the program
// prints "BEXORA_OLCUM <what> <ms since the epoch>" lines on standard output,
// signs in with BEXORA_OLCUM_KOD / BEXORA_OLCUM_SIFRE through the sign-in
// screen's own check, and ends once the main window is ready.
#include <QString>

namespace bx::ui::olcum {

bool acik();
void satir(const char *ne);
QString kod();
QString sifre();

} // namespace bx::ui::olcum
