#pragma once
// Every key the program answers, declared once: the shortcuts are made from
// this list and "Kısayol Tuşları" shows it, so the two cannot differ.
#include <QKeySequence>
#include <QList>
#include <QString>

namespace bx::ui {

enum class Kisayol {
    UrunBilgileri,        // F12, search page
    Temizle,              // F3, search criteria
    HizliArama,           // Ctrl+F
    ResimGoster,          // Ctrl+R
    MuadilleriGoster,     // Ctrl+D, search list menu
    CariBazdaStokHareket, // Ctrl+W, search list menu
    StokHareket,          // Ctrl+Q, search list menu
    Kopyala,              // Ctrl+C, search and basket lists
    Sepet,                // Ctrl+S
    SiparisGonder,        // F9, basket page
    PlsAcikSepet,         // Ctrl+M, basket page, representatives
    MusteriAcikSepet,     // Ctrl+B, basket page, representatives
    TumAcikSepet,         // Ctrl+N, basket page, sales support
    Yok,                  // an entry of the list that is not a shortcut (Enter, Tab, the wheel)
};

struct KisayolTanimi {
    Kisayol id;
    QKeySequence tus; // empty for the entries told only in words
    QString tusMetni; // as the list shows the key
    QString ne;       // what it does
};

// In the order "Kısayol Tuşları" lists them.
const QList<KisayolTanimi> &kisayollar();
QKeySequence kisayolTusu(Kisayol k);
// The text of "Kısayol Tuşları": one line per key.
QString kisayolListesiMetni();

} // namespace bx::ui
