/*
 * Enciphers and deciphers the remembered password with a random key held in its own file. sifrele
 * may create that key, while coz only reads it, and both get it through anahtar. Failures come
 * back as empty text, not as exceptions.
 */
#include "signin/girissifrekasasi.h"

#include "util/cipher.h"
#include "util/textutil.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>

namespace bx::signin {

namespace {
// Both the length of a new key and the least length accepted when reading one.
constexpr int kAnahtarUzunlugu = 40;
const QString kDosyaAdi = QStringLiteral("giris.anahtar");
} // namespace

GirisSifreKasasi::GirisSifreKasasi(const QString &folder)
{
    const QString klasor = folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) : folder;
    m_dosya = QDir(klasor).filePath(kDosyaAdi);
}

// A stored key that is too short counts as absent. With olustur true it is replaced, and text
// enciphered under the old key can no longer be read.
QString GirisSifreKasasi::anahtar(bool olustur) const
{
    QFile f(m_dosya);
    if (f.open(QIODevice::ReadOnly)) {
        const QString k = QString::fromLatin1(f.readAll()).trimmed();
        if (k.size() >= kAnahtarUzunlugu)
            return k;
        f.close();
    }
    if (!olustur)
        return {};
    QDir().mkpath(QFileInfo(m_dosya).absolutePath());
    static const char harfler[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray k(kAnahtarUzunlugu, '\0');
    // sizeof counts the closing null character, so 63 - 1 = 62 and bounded gives indexes 0 to 61,
    // exactly the letters and digits.
    for (char &c : k)
        c = harfler[QRandomGenerator::system()->bounded(int(sizeof harfler - 1))];
    // Owner-only before the key is in it; a key file we cannot protect is not written.
    QFile::remove(m_dosya);
    // NewOnly refuses an existing file, which is why the old one is removed first.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return {};
    if (!f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || f.write(k) != k.size()) {
        f.close();
        QFile::remove(m_dosya);
        return {};
    }
    f.close();
    return QString::fromLatin1(k);
}

QString GirisSifreKasasi::sifrele(const QString &sifre) const
{
    if (sifre.isEmpty())
        return {};
    const QString k = anahtar(true);
    if (k.isEmpty())
        return {};
    return util::settingsEncipher(sifre, util::encode6(k), true);
}

QString GirisSifreKasasi::coz(const QString &saklanan) const
{
    if (saklanan.isEmpty())
        return {};
    // Never creates a key here: a fresh one could not decipher the saved text.
    const QString k = anahtar(false);
    if (k.isEmpty())
        return {};
    // The key encoding and the last argument must stay the same as in sifrele, or saved passwords
    // become unreadable.
    return util::settingsDecipher(saklanan, util::encode6(k), true);
}

} // namespace bx::signin
