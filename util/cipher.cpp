#include "util/cipher.h"

#include "util/textutil.h"
#include "util/turkish.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QStringDecoder>
#include <gcrypt.h>
#include <mutex>

// CAST5 (64-bit block, 128-bit key). Key: the first 16 bytes of SHA-256 over a
// fixed label and the decoded key text. Padding: PKCS#7 to the 8-byte block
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

QByteArray deriveKey(const QString &keyText)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(QByteArrayLiteral("bexora.settings.v1\0"));
    h.addData(toWin1254(decode6(keyText)));
    return h.result().left(16);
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

QString settingsEncipher(const QString &text, const QString &keyText, bool chained)
{
    QByteArray data = text.toUtf8();
    const int pad = kBlock - data.size() % kBlock;
    data.append(QByteArray(pad, static_cast<char>(pad)));
    QByteArray iv;
    if (chained) {
        initGcrypt();
        iv.resize(kBlock);
        gcry_create_nonce(reinterpret_cast<unsigned char *>(iv.data()), kBlock);
    }
    if (!run(true, chained, deriveKey(keyText), iv, data))
        return QString();
    return QString::fromLatin1(QByteArray(iv + data).toBase64());
}

QString settingsDecipher(const QString &enciphered, const QString &keyText, bool chained, bool *ok)
{
    if (ok)
        *ok = false;
    const auto decoded = QByteArray::fromBase64Encoding(enciphered.trimmed().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || enciphered.trimmed().isEmpty())
        return QString();
    QByteArray data = *decoded;
    const int head = chained ? kBlock : 0;
    if (data.size() < head + kBlock || data.size() % kBlock != 0)
        return QString();
    const QByteArray iv = data.left(head);
    data.remove(0, head);
    if (!run(false, chained, deriveKey(keyText), iv, data))
        return QString();
    const int pad = static_cast<unsigned char>(data.back());
    if (pad < 1 || pad > kBlock)
        return QString();
    for (int i = data.size() - pad; i < data.size(); ++i)
        if (static_cast<unsigned char>(data.at(i)) != pad)
            return QString();
    data.chop(pad);
    // A wrong key or a garbled value that happens to end in valid padding
    // still has to be clean text to be taken.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(data);
    if (utf8.hasError())
        return QString();
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return QString();
    if (ok)
        *ok = true;
    return text;
}

} // namespace bx::util
