#pragma once
// The page keys that are not on the user's key list ("Kısayol Tuşları" is made
// from messaging/kisayollar.h, which holds every key shown there). Only keys
// that list does not hold live here, so no key is declared twice.
#include <QKeySequence>

namespace bx::ui {

enum class Kisayol {
    CariBazdaStokHareket, // Ctrl+W, search list menu
    StokHareket,          // Ctrl+Q, search list menu
    Kopyala,              // Ctrl+C, search and basket lists
    SiparisGonder,        // F9, basket page
};

QKeySequence kisayolTusu(Kisayol k);

} // namespace bx::ui
