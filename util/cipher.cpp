#include "util/cipher.h"

#include "util/textutil.h"
#include "util/turkish.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QStringDecoder>
#include <gcrypt.h>
#include <mutex>
#include <optional>

// CAST5 (64-bit block, 128-bit key). Key: the first 16 bytes of SHA-256 over a
// fixed label and the key text's bytes (see settingsEncipher in the header). Padding: PKCS#7 to the 8-byte block
// (always 1..8 bytes, so the padding is checked on the way back). The chained
// form starts with a random 8-byte IV; the independent form has none.

namespace bx::util {
namespace {

constexpr int kBlock = 8;

void initGcrypt()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (!gcry_control(GCRYCTL_INITIALIZATION_FINISHED_P)) {
            gcry_check_version(nullptr);
            gcry_control(GCRYCTL_DISABLE_SECMEM, 0);
            gcry_control(GCRYCTL_INITIALIZATION_FINISHED, 0);
        }
    });
}

// Decoding a 6-bit text stops at its first sign outside the alphabet and
// drops the bits of a last partial byte; only texts it reads whole keep that
// road, any other text is taken whole.
bool readsWhole(const QString &keyText)
{
    return keyText.size() % 4 == 0 && is6BitText(keyText);
}

QByteArray deriveKey(const QString &keyText, bool whole)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    if (!whole || readsWhole(keyText)) {
        h.addData(QByteArrayLiteral("bexora.settings.v1\0"));
        h.addData(toWin1254(decode6(keyText)));
    } else {
        h.addData(QByteArrayLiteral("bexora.settings.v2\0"));
        h.addData(keyText.toUtf8());
    }
    return h.result().left(16);
}

bool hasControl(const QString &text)
{
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Control)
            return true;
    return false;
}

// Runs the cipher over whole blocks; false on any library error.
bool run(bool encrypt, bool chained, const QByteArray &key, const QByteArray &iv, QByteArray &data)
{
    initGcrypt();
    gcry_cipher_hd_t hd = nullptr;
    if (gcry_cipher_open(&hd, GCRY_CIPHER_CAST5, chained ? GCRY_CIPHER_MODE_CBC : GCRY_CIPHER_MODE_ECB, 0))
        return false;
    bool ok = !gcry_cipher_setkey(hd, key.constData(), static_cast<size_t>(key.size()));
    if (ok && chained)
        ok = !gcry_cipher_setiv(hd, iv.constData(), static_cast<size_t>(iv.size()));
    if (ok) {
        auto *buf = reinterpret_cast<unsigned char *>(data.data());
        const size_t len = static_cast<size_t>(data.size());
        ok = encrypt ? !gcry_cipher_encrypt(hd, buf, len, nullptr, 0)
                     : !gcry_cipher_decrypt(hd, buf, len, nullptr, 0);
    }
    gcry_cipher_close(hd);
    return ok;
}

} // namespace

bool settingsStorable(const QString &text)
{
    return !hasControl(text);
}

QString keyTextProblem(const QString &keyText, bool newKey)
{
    if (keyText.isEmpty())
        return QStringLiteral("anahtar boş");
    if (hasControl(keyText))
        return QStringLiteral("anahtar kontrol karakteri (sekme, satır sonu gibi) içeremez");
    if (keyText.trimmed() != keyText)
        return QStringLiteral("anahtar boşlukla başlayamaz ya da bitemez");
    if (newKey && keyText.size() < kMinNewKeyLength)
        return QStringLiteral("anahtar en az %1 karakter olmalı").arg(kMinNewKeyLength);
    return QString();
}

QString settingsEncipher(const QString &text, const QString &keyText, bool chained)
{
    if (!settingsStorable(text))
        return QString();
    QByteArray data = text.toUtf8();
    const int pad = kBlock - data.size() % kBlock;
    data.append(QByteArray(pad, static_cast<char>(pad)));
    QByteArray iv;
    if (chained) {
        initGcrypt();
        iv.resize(kBlock);
        gcry_create_nonce(reinterpret_cast<unsigned char *>(iv.data()), kBlock);
    }
    if (!run(true, chained, deriveKey(keyText, true), iv, data))
        return QString();
    return QString::fromLatin1(QByteArray(iv + data).toBase64());
}

namespace {

std::optional<QString> decipherWith(const QByteArray &key, const QByteArray &whole, bool chained)
{
    QByteArray data = whole;
    const int head = chained ? kBlock : 0;
    if (data.size() < head + kBlock || data.size() % kBlock != 0)
        return std::nullopt;
    const QByteArray iv = data.left(head);
    data.remove(0, head);
    if (!run(false, chained, key, iv, data))
        return std::nullopt;
    const int pad = static_cast<unsigned char>(data.back());
    if (pad < 1 || pad > kBlock)
        return std::nullopt;
    for (int i = data.size() - pad; i < data.size(); ++i)
        if (static_cast<unsigned char>(data.at(i)) != pad)
            return std::nullopt;
    data.chop(pad);
    // A wrong key or a garbled value that happens to end in valid padding
    // still has to be clean text to be taken.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(data);
    if (utf8.hasError() || hasControl(text))
        return std::nullopt;
    return text;
}

} // namespace

QString settingsDecipher(const QString &enciphered, const QString &keyText, bool chained, bool *ok)
{
    if (ok)
        *ok = false;
    const auto decoded = QByteArray::fromBase64Encoding(enciphered.trimmed().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || enciphered.trimmed().isEmpty())
        return QString();
    std::optional<QString> text = decipherWith(deriveKey(keyText, true), *decoded, chained);
    // Values written before keys were taken whole were written under the
    // decoded part of the key text.
    if (!text && !readsWhole(keyText))
        text = decipherWith(deriveKey(keyText, false), *decoded, chained);
    if (!text)
        return QString();
    if (ok)
        *ok = true;
    return *text;
}

} // namespace bx::util
