#pragma once
// The program's keyboard shortcuts, declared once: the windows register their
// shortcuts from this list and the key list ("Kısayol Tuşları") shows it, so
// the list shows the keys the program really has. A new key is one more
// entry here and its registration where the window builds its actions.
#include <QKeySequence>
#include <QList>
#include <QString>

namespace bx::messaging {

enum class KisayolId {
    Bul,
    Temizle,
    IskontoEkrani,
    HizliArama,
    Sepet,
    Resim,
    HesapMakinasi,
    MuadilStoklar,
    BannerEkrani,
    PlasiyerAcikSepet,
    TumPlasiyerAcikSepet,
    MusteriAcikSepet,
    MusteriDegistirme,
    MusteriBilgileri,
};

// Which list of the key list a key belongs to.
enum class KisayolGrubu {
    Musteri,
    Plasiyer
};

struct Kisayol {
    KisayolId id;
    QKeySequence tus;
    QString tusMetni; // as the key list writes it: "Ctrl + F"
    QString islev;    // what it does; a line break continues on the next line
    KisayolGrubu grup;
};

const QList<Kisayol> &kisayollar();
// The entry of an action; every id has one.
const Kisayol &kisayol(KisayolId id);
inline QKeySequence kisayolTusu(KisayolId id) { return kisayol(id).tus; }

// The key list window ("Tuş Bilgisi", group "Kısa Yollar"): a customer sees
// the customer list in a narrow window, a representative both lists.
struct TusBilgisi {
    int genislik = 0; // 235 or 541 pixels
    QString musteri;  // the customer list's text
    QString plasiyer; // empty for a customer
};
TusBilgisi tusBilgisi(bool plasiyer);
// One list's text: key, tab, function, with a blank line between entries.
QString kisayolMetni(KisayolGrubu grup);

} // namespace bx::messaging
