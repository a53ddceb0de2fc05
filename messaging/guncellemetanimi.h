#pragma once
// The update description file ("Bexoraupdate.inf") that the publisher puts in
// each edition's folder on the update server: the version, the package file
// beside it, its size and SHA-256, and the publisher's Ed25519 signature over
// all of it and the edition's key.
//
//   [Guncelleme]
//   Surum=1.0.0.2
//   Paket=bexora-1.0.0.2.tar.gz
//   Boyut=1048576
//   SHA256=<64 hexadecimal digits>
//   Imza=<Base64 of the 64-byte signature>
#include <QByteArray>
#include <QString>

namespace bx::messaging {

struct GuncellemeTanimi {
    QString surum;
    QString paket;
    qint64 boyut = 0;
    QString sha256;
    QByteArray imza;

    static const QString kDosyaAdi; // "Bexoraupdate.inf"
    static constexpr qint64 kEnBuyukPaket = qint64(2) << 30;

    // Reads the file's text. Throws bx::Error saying what is missing or wrong.
    static GuncellemeTanimi oku(const QByteArray &metin);
    QByteArray yaz() const;

    // What the signature covers: every field and the edition's key, so that
    // one edition's package cannot be offered to another.
    QByteArray imzalananMetin(const QString &marka) const;
    void imzala(const QByteArray &gizliAnahtar, const QString &marka);
    bool imzaGecerli(const QByteArray &acikAnahtar, const QString &marka) const;
};

// -1, 0 or 1 as version a is older than, equal to or newer than b. Versions
// are up to four numbers separated by dots; a missing part counts as 0. An
// unreadable version is older than any readable one.
int surumKarsilastir(const QString &a, const QString &b);
bool surumGecerli(const QString &s);

// A package name is a plain file name: no folders, no leading dot.
bool paketAdiGecerli(const QString &ad);

} // namespace bx::messaging
