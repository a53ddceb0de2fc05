#pragma once
// The remembered password of the sign-in screen is kept enciphered under a
// key of this user and machine: a random key created once in the user's
// configuration folder, readable by the owner only. A copied settings file
// therefore gives nothing away, and no key sits in the program.
#include <QString>

namespace bx::signin {

class GirisSifreKasasi {
public:
    // folder: where the key file lies; empty = the user's configuration folder.
    explicit GirisSifreKasasi(const QString &folder = QString());

    QString anahtarDosyasi() const { return m_dosya; }
    // Enciphered text for the settings file; creates the key on first use.
    // Empty for an empty password, or when the key cannot be written.
    QString sifrele(const QString &sifre) const;
    // The password, or empty when the text is not ours or the key is gone.
    QString coz(const QString &saklanan) const;

private:
    QString m_dosya;
    QString anahtar(bool olustur) const;
};

} // namespace bx::signin
