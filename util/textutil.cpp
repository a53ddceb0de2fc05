/*
 * Writes amounts as Turkish words and converts text to look-alike letters, a 6-bit encoding and an
 * MD5 digest. An amount is first formatted as decimal text, then read digit by digit through the
 * word tables in groups of three. Encoding and digest both start from Windows-1254 bytes, so a
 * character without a code there counts as '?'. Encoding indexes the alphabet directly, while
 * decoding and the alphabet check share one reverse table.
 */
#include "util/textutil.h"

#include "util/error.h"
#include "util/turkish.h"

#include <QCryptographicHash>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace bx::util {
namespace {

const QString kOnes[10] = {
    QString(),
    QStringLiteral("BİR"),
    QStringLiteral("İKİ"),
    QStringLiteral("ÜÇ"),
    QStringLiteral("DÖRT"),
    QStringLiteral("BEŞ"),
    QStringLiteral("ALTI"),
    QStringLiteral("YEDİ"),
    QStringLiteral("SEKİZ"),
    QStringLiteral("DOKUZ"),
};
const QString kTens[10] = {
    QString(),
    QStringLiteral("ON"),
    QStringLiteral("YİRMİ"),
    QStringLiteral("OTUZ"),
    QStringLiteral("KIRK"),
    QStringLiteral("ELLİ"),
    QStringLiteral("ALTMIŞ"),
    QStringLiteral("YETMİŞ"),
    QStringLiteral("SEKSEN"),
    QStringLiteral("DOKSAN"),
};
// Highest group first, matching the left-to-right walk over the 18 digits; the units group has no
// name.
const QString kGroups[6] = {
    QStringLiteral("KATRİLYON"),
    QStringLiteral("TRİLYON"),
    QStringLiteral("MİLYAR"),
    QStringLiteral("MİLYON"),
    QStringLiteral("BİN"),
    QString(),
};

// Our own order; every stored 6-bit value depends on it, so it never changes.
constexpr char kAlphabet[] = "wSc4KkzeFoZp/lxtaVXUgsIDQbTfRAPirCv9yhYdMmELNn8qHG27WB1jO3u6+J05";
// 64 signs plus the closing zero, so a value masked with 0x3F stays inside the signs.
static_assert(sizeof(kAlphabet) == 65);

// Reverse of kAlphabet: the 6-bit value for a character code, or -1 for a code that is not a sign.
struct Alphabet {
    signed char index[256];
    Alphabet()
    {
        std::fill(std::begin(index), std::end(index), static_cast<signed char>(-1));
        for (int i = 0; i < 64; ++i)
            index[static_cast<unsigned char>(kAlphabet[i])] = static_cast<signed char>(i);
    }
};

const Alphabet &alphabet()
{
    static const Alphabet a;
    return a;
}

// Words for one group of three digits. A zero digit adds nothing, so 000 gives empty text, and 100
// is YÜZ without a leading BİR: 234 gives İKİYÜZOTUZDÖRT.
QString groupWords(int h, int t, int u)
{
    QString w;
    if (h == 1)
        w += QStringLiteral("YÜZ");
    else if (h > 1)
        w += kOnes[h] + QStringLiteral("YÜZ");
    w += kTens[t];
    w += kOnes[u];
    return w;
}

} // namespace

QString tutarYazi(double amount, int kind)
{
    // The amount is written in the general float format (15 significant
    // digits); anything that format shows with an exponent is out of range,
    // the tiny as well as the huge: its digits are not where the words look.
    if (!std::isfinite(amount) || amount < 0)
        throw ConvertError(QStringLiteral("'%1' is not a valid amount").arg(amount));
    QString text = QString::number(amount, 'g', 15);
    if (text.contains(QLatin1Char('e')))
        throw ConvertError(QStringLiteral("'%1' is not a valid amount").arg(text));
    if (!text.contains(QLatin1Char('.')))
        text += QStringLiteral(".00");
    const int sep = text.indexOf(QLatin1Char('.'));
    // Without an exponent there are at most 15 digits before the point, so 18 places always hold
    // them and split evenly into six groups.
    const QString lira = text.left(sep).trimmed().rightJustified(18, QLatin1Char('0'));
    // Cut, not rounded, to two digits: "5" becomes "50" and "999" becomes "99".
    const QString kurus = text.mid(sep + 1, 2).trimmed().leftJustified(2, QLatin1Char('0'));

    QString liraWords;
    for (int g = 0; g < 6; ++g) {
        const int h = lira.at(g * 3).digitValue();
        const int t = lira.at(g * 3 + 1).digitValue();
        const int u = lira.at(g * 3 + 2).digitValue();
        QString w = groupWords(h, t, u);
        // An empty group must not get its name, or 1000000 would end in BİN.
        if (!w.isEmpty())
            w += kGroups[g];
        // One thousand is said without BİR; only this group is special, so a million stays
        // BİRMİLYON.
        if (g == 4 && w == QStringLiteral("BİRBİN"))
            w = QStringLiteral("BİN");
        liraWords += w;
    }
    const QString kurusWords = kTens[kurus.at(0).digitValue()] + kOnes[kurus.at(1).digitValue()];

    switch (kind) {
    case TutarLiraKurus:
        return liraWords + QStringLiteral(".TL / ") + kurusWords + QStringLiteral(".KR ");
    case TutarLira:
        return liraWords + QStringLiteral(".TL ");
    case TutarKurus:
        return kurusWords + QStringLiteral(".KR ");
    default:
        return QString();
    }
}

QString foldLookAlike(const QString &text)
{
    // The order of the replacements does not matter, as no result is the source of another.
    QString s = text;
    s.replace(QChar(0x015E), QChar(0x00FE)); // Ş -> þ
    s.replace(QChar(0x015F), QChar(0x00DE)); // ş -> Þ
    s.replace(QChar(0x0130), QChar(0x00DD)); // İ -> Ý
    s.replace(QChar(0x0131), QChar(0x00FD)); // ı -> ý
    s.replace(QChar(0x011E), QChar(0x00D0)); // Ğ -> Ð
    s.replace(QChar(0x011F), QChar(0x00F0)); // ğ -> ð
    return s;
}

void charReplace(QString &text, QChar oldChar, QChar newChar)
{
    text.replace(oldChar, newChar);
}

QString encode6(const QString &text)
{
    const QByteArray bytes = toWin1254(text);
    QString out;
    // Length rounded up: 1 byte gives 2 signs, 3 bytes give 4.
    out.reserve((bytes.size() * 4 + 2) / 3);
    quint32 acc = 0;
    int bits = 0;
    for (char c : bytes) {
        acc = (acc << 8) | static_cast<unsigned char>(c);
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            out.append(QLatin1Char(kAlphabet[(acc >> bits) & 0x3F]));
        }
        // Drops the bits already written; at most 4 wait for the next byte.
        acc &= (1u << bits) - 1;
    }
    // The last bits are filled with zeros on the right. "A" is 01000001: 010000 gives sign 16, and
    // the remaining 01 becomes 010000, sign 16 again, so the result is "aa".
    if (bits > 0)
        out.append(QLatin1Char(kAlphabet[(acc << (6 - bits)) & 0x3F]));
    return out;
}

QString decode6(const QString &encoded)
{
    const Alphabet &a = alphabet();
    QByteArray bytes;
    quint32 acc = 0;
    int bits = 0;
    for (QChar c : encoded) {
        // Codes from 256 up lie outside the table and must be sorted out before indexing.
        const int idx = c.unicode() < 256 ? a.index[c.unicode()] : -1;
        if (idx < 0)
            break;
        acc = (acc << 6) | static_cast<quint32>(idx);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.append(static_cast<char>((acc >> bits) & 0xFF));
        }
        acc &= (1u << bits) - 1;
    }
    // Fewer than 8 bits left over are dropped, which removes the encoder's zero filling; a single
    // sign therefore decodes to empty text.
    return fromWin1254(bytes);
}

// Empty text passes, as it holds no foreign sign.
bool is6BitText(const QString &text)
{
    const Alphabet &a = alphabet();
    for (QChar c : text)
        if (c.unicode() >= 256 || a.index[c.unicode()] < 0)
            return false;
    return true;
}

QString md5Hex(const QString &text)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(toWin1254(text), QCryptographicHash::Md5).toHex().toUpper());
}

} // namespace bx::util
