#pragma once
// The update road's side of the installation tool (bexora-config): the update
// server's values for this installation, and for the publisher a key pair and
// the signed description file of a package.
#include <QString>
#include <QStringList>
#include <functional>

namespace bx::settings {
class TProperties;
}

namespace bx::messaging {

struct KomutCikisi {
    std::function<void(const QString &)> out;
    std::function<void(const QString &)> err;
    std::function<QString()> sifreOku; // a password from standard input
};

// Usage lines of the commands below.
extern const char *const kGuncellemeKullanimi;

// "update", "update-keygen" and "update-sign"; -1 when `komut` is none of them,
// otherwise the exit code.
int guncellemeKomutu(settings::TProperties &p, const QString &komut, const QStringList &args, const KomutCikisi &c);

// The publisher's key file: "gizli=<Base64>" and "acik=<Base64>" lines.
bool anahtarDosyasiYaz(const QString &yol, const QByteArray &gizli, const QByteArray &acik);
QByteArray anahtarDosyasiOku(const QString &yol, QString *hata);

} // namespace bx::messaging
