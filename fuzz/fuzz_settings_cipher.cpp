// The settings ciphers: any stored text deciphers to a clean value or to
// nothing, never to garbage and never with a fault; every storable value
// comes back under the key it was written with, for key texts of the 6-bit
// form and for any other text.
#include "util/cipher.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace bx::util;
    FuzzedDataProvider in(data, size);
    const bool chained = in.ConsumeBool();
    const QString key = QString::fromUtf8(in.ConsumeRandomLengthString(40));
    const std::string rest = in.ConsumeRemainingBytesAsString();
    const QByteArray bytes(rest.data(), qsizetype(rest.size()));

    // Stored text: Base64 or not, any length.
    bool ok = false;
    const QString got = settingsDecipher(QString::fromLatin1(bytes), key, chained, &ok);
    if (!ok && !got.isEmpty())
        abort();
    if (ok && !settingsStorable(got))
        abort();
    // A stored value that is Base64 of the bytes.
    const QString asValue = settingsDecipher(QString::fromLatin1(bytes.toBase64()), key, chained, &ok);
    if (ok && !settingsStorable(asValue))
        abort();

    // Round trip of a value.
    const QString plain = QString::fromUtf8(bytes);
    const QString stored = settingsEncipher(plain, key, chained);
    if (!settingsStorable(plain)) {
        if (!stored.isEmpty())
            abort();
        return 0;
    }
    if (stored.isEmpty())
        abort();
    const QString back = settingsDecipher(stored, key, chained, &ok);
    if (!ok || back != plain)
        abort();
    return 0;
}
