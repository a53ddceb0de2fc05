#pragma once
// The update check over FTP: each edition has its own folder on the update
// server with its description file ("Bexoraupdate.inf") and the package it
// names. The description must carry the publisher's signature and the package
// must match its size and SHA-256 before anything is installed; the package
// is installed beside the running version and replaces it only when every
// file is in place.
#include "messaging/guncellemetanimi.h"
#include "signin/guncellemekontrol.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace bx::dialogs {
class Dialogs;
}
namespace bx::settings {
class TProperties;
}

namespace bx::messaging {

// The publisher's public key built into the program (Base64); the setting
// "[Guncelleme] AcikAnahtar" replaces it.
extern const char *const kYayinciAnahtari;

struct GuncellemeAyarlari {
    QString sunucu; // empty: no update server
    int port = 21;
    QString kullanici; // empty: anonymous
    QString sifre;
    QString marka;          // the edition's key, its folder on the server
    QByteArray acikAnahtar; // the publisher's public key
    QString kurulumKlasoru; // the installed program's folder
    QString kuruluSurum;    // the running version
    QString programAdi;     // the executable's file name in the folder
    int baglantiSuresiMs = 10000;
    QString hata; // a setting that could not be read

    // "[Guncelleme]" of Ayarlar.ini: Sunucu, Port, Kullanici and Sifre
    // (enciphered), AcikAnahtar; the edition's key and the running program.
    static GuncellemeAyarlari oku(const settings::TProperties &p);
    // Writes the server values, the user and password enciphered.
    static bool yaz(const settings::TProperties &p, const QString &sunucu, int port, const QString &kullanici, const QString &sifre);
};

// Runs `is` on a thread of its own and waits for it while the screen keeps
// painting and its timers run; user input waits until it is done.
bool arkaPlandaCalistir(const std::function<bool()> &is);

class FtpGuncelleme : public signin::GuncellemeKontrol {
public:
    FtpGuncelleme(GuncellemeAyarlari ayarlar, dialogs::Dialogs &dialogs);
    // The settings as they are when a question is asked.
    FtpGuncelleme(std::function<GuncellemeAyarlari()> ayarKaynagi, dialogs::Dialogs &dialogs);

    const GuncellemeAyarlari &ayarlar() const { return m_ayar; }

    // Newer version available: reads the edition's description file. True only
    // for a description signed by the publisher that names a newer version than
    // the running one. Never asks or shows anything; the reason for a false
    // answer is in sonHata().
    bool yeniSurumVar() override;

    // The update wizard: reads the description, downloads the package, checks
    // its size and digest and installs it. True when the new version is in
    // place (the program should then start it and end). Any failure is shown
    // and leaves the installed version as it was.
    bool sihirbaziCalistir() override;

    const GuncellemeTanimi &tanim() const { return m_tanim; }
    QString sonHata() const { return m_hata; }
    // The program to start after a successful update.
    QString yeniProgram() const;
    QString baslatilacakProgram() const override { return m_kuruldu ? yeniProgram() : QString(); }

    // Download progress (received, total or -1); false cancels. Called on the
    // thread that runs the network work.
    std::function<bool(qint64, qint64)> ilerleme;
    // Runs the network and disk work and waits for it, so that the screen can
    // keep painting meanwhile; unset: it runs on the calling thread.
    std::function<bool(const std::function<bool()> &is)> arkaPlanda;

private:
    GuncellemeAyarlari m_ayar;
    std::function<GuncellemeAyarlari()> m_ayarKaynagi;
    dialogs::Dialogs &m_dialogs;
    GuncellemeTanimi m_tanim;
    QString m_hata;
    bool m_kuruldu = false;

    // Reads and checks the description; false with m_hata set.
    bool tanimOku();
    bool kur();
    bool calistir(const std::function<bool()> &is);
    void ayarlariOku();
};

} // namespace bx::messaging
