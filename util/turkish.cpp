#include "util/turkish.h"

#include <QHash>

namespace bx::util {
namespace {

// Windows-1254 0x80..0x9F; bytes the page leaves undefined keep their C1
// code point, as Windows itself maps them, so any byte survives a round trip.
constexpr char16_t kWin1254High[32] = {
    0x20AC,
    0x0081,
    0x201A,
    0x0192,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x02C6,
    0x2030,
    0x0160,
    0x2039,
    0x0152,
    0x008D,
    0x008E,
    0x008F,
    0x0090,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x02DC,
    0x2122,
    0x0161,
    0x203A,
    0x0153,
    0x009D,
    0x009E,
    0x0178,
};

// The six places where both Turkish pages leave Latin-1.
char16_t turkishAt(unsigned char b)
{
    switch (b) {
    case 0xD0: return 0x011E; // Ğ
    case 0xDD: return 0x0130; // İ
    case 0xDE: return 0x015E; // Ş
    case 0xF0: return 0x011F; // ğ
    case 0xFD: return 0x0131; // ı
    case 0xFE: return 0x015F; // ş
    default: return b;
    }
}

char16_t decodeByte(unsigned char b, bool windows)
{
    if (windows && b >= 0x80 && b < 0xA0)
        return kWin1254High[b - 0x80];
    return turkishAt(b);
}

struct Encoder {
    QHash<char16_t, unsigned char> map;
    explicit Encoder(bool windows)
    {
        for (int b = 0; b < 256; ++b)
            map.insert(decodeByte(static_cast<unsigned char>(b), windows), static_cast<unsigned char>(b));
    }
    QByteArray encode(const QString &text) const
    {
        QByteArray out;
        out.reserve(text.size());
        for (QChar c : text)
            out.append(static_cast<char>(map.value(c.unicode(), '?')));
        return out;
    }
};

QString decode(const QByteArray &bytes, bool windows)
{
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes)
        out.append(QChar(decodeByte(static_cast<unsigned char>(b), windows)));
    return out;
}

} // namespace

QString trUpper(const QString &text)
{
    QString s = text;
    s.replace(QChar(u'i'), QChar(0x0130));
    return s.toUpper();
}

QString trLower(const QString &text)
{
    // Done before toLower, which would turn İ into i plus a combining dot.
    QString s = text;
    s.replace(QChar(u'I'), QChar(0x0131));
    s.replace(QChar(0x0130), QChar(u'i'));
    return s.toLower();
}

QByteArray toWin1254(const QString &text)
{
    static const Encoder enc(true);
    return enc.encode(text);
}

QString fromWin1254(const QByteArray &bytes) { return decode(bytes, true); }

QString outsideWin1254(const QString &text)
{
    QString out;
    const QList<uint> codes = text.toUcs4();
    for (uint c : codes) {
        const QString one = QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1);
        if (fromWin1254(toWin1254(one)) != one && !out.contains(one))
            out += one;
    }
    return out;
}

QByteArray toLatin5(const QString &text)
{
    static const Encoder enc(false);
    return enc.encode(text);
}

QString fromLatin5(const QByteArray &bytes) { return decode(bytes, false); }

} // namespace bx::util
