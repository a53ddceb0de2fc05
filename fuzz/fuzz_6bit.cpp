// The 6-bit text encoding of stored passwords: any text of the Windows code
// page comes back from its encoding unchanged, the encoding uses only the
// alphabet and has the length the bit count gives, and decoding any text at
// all neither fails nor reads past its end.
#include "util/textutil.h"
#include "util/turkish.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace bx::util;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    const QString text = fromWin1254(bytes);
    const QString encoded = encode6(text);
    if (encoded.size() != (bytes.size() * 8 + 5) / 6)
        abort();
    if (!is6BitText(encoded))
        abort();
    if (decode6(encoded) != text)
        abort();

    // Whatever a settings file holds.
    const QString any = QString::fromUtf8(bytes);
    const QString decoded = decode6(any);
    int whole = 0;
    while (whole < any.size() && is6BitText(any.mid(whole, 1)))
        ++whole;
    if (decoded.size() != whole * 6 / 8)
        abort();
    return 0;
}
