/*
 * Checks the Turkish text helpers: amounts in words, look-alike folding, the six-bit text
 * encoding, MD5 digests, the Windows-1254 and Latin-5 code pages, and upper and lower case. Most
 * tests are tables whose rows pass through one short function. The code page tests compare with
 * the external iconv program instead of fixed bytes, so that program must be installed where they
 * run. Digests and the six-bit encoding work on Windows-1254 bytes, so a mistake in that
 * conversion shows up in their tests as well.
 */
#include "db/dberror.h"
#include "util/textutil.h"
#include "util/turkish.h"

#include <QProcess>
#include <QtTest>
#include <limits>

using namespace bx::util;

class TstText : public QObject {
    Q_OBJECT
private slots:
    void amountInWords_data();
    void amountInWords();
    void amountOutOfRange_data();
    void amountOutOfRange();
    void folding_data();
    void folding();
    void charReplace();
    void sixBitRoundTrip_data();
    void sixBitRoundTrip();
    void sixBitStopsAtFiller();
    void sixBitIsOwnAlphabet();
    void md5Rfc1321_data();
    void md5Rfc1321();
    void md5UsesWindows1254();
    void win1254AgainstIconv();
    void latin5AgainstIconv();
    void casing_data();
    void casing();
};

void TstText::amountInWords_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("words");
    // Kind 0 gives lira and kuruş, 1 lira only and 2 kuruş only. A thousands group of exactly 1 is
    // read BİN, without BİR, so 1234 starts with BİN and not BİRBİN.
    QTest::newRow("1234,50 lira and kuruş") << 1234.50 << 0 << QStringLiteral("BİNİKİYÜZOTUZDÖRT.TL / ELLİ.KR ");
    // A part that is zero has no words, but its unit and the separators stay.
    QTest::newRow("1000") << 1000.0 << 0 << QStringLiteral("BİN.TL / .KR ");
    // Dropping BİR applies to the thousands only; a single million keeps it.
    QTest::newRow("1000000") << 1000000.0 << 0 << QStringLiteral("BİRMİLYON.TL / .KR ");
    QTest::newRow("101") << 101.0 << 0 << QStringLiteral("YÜZBİR.TL / .KR ");
    QTest::newRow("0,05 kuruş only") << 0.05 << 2 << QStringLiteral("BEŞ.KR ");
    QTest::newRow("0") << 0.0 << 0 << QStringLiteral(".TL / .KR ");
    QTest::newRow("lira only") << 2001.99 << 1 << QStringLiteral("İKİBİNBİR.TL ");
    // The kuruş are the first two decimals, cut off and not rounded: 12.345 gives 34, not 35.
    QTest::newRow("kuruş not rounded") << 12.345 << 0 << QStringLiteral("ONİKİ.TL / OTUZDÖRT.KR ");
    // A single decimal counts tens: 12.5 is 50 kuruş, not 5.
    QTest::newRow("one digit kuruş") << 12.5 << 2 << QStringLiteral("ELLİ.KR ");
    QTest::newRow("11000 keeps BİR") << 11000.0 << 1 << QStringLiteral("ONBİRBİN.TL ");
    QTest::newRow("hundreds") << 999999.0 << 1
                              << QStringLiteral("DOKUZYÜZDOKSANDOKUZBİNDOKUZYÜZDOKSANDOKUZ.TL ");
    // Read in groups of three from the left: 123 trilyon, 456 milyar, 789 milyon, 012 bin, 345.
    // The zero in 012 adds no word.
    QTest::newRow("all groups") << 123456789012345.0 << 1
                                << QStringLiteral("YÜZYİRMİÜÇTRİLYONDÖRTYÜZELLİALTIMİLYARYEDİYÜZSEKSENDOKUZ"
                                                  "MİLYONONİKİBİNÜÇYÜZKIRKBEŞ.TL ");
    // Fifteen nines is the largest whole amount accepted; 1e15, one more, is in the table of
    // amounts that throw.
    QTest::newRow("1 quadrillion-1") << 999999999999999.0 << 1
                                     << QStringLiteral("DOKUZYÜZDOKSANDOKUZTRİLYONDOKUZYÜZDOKSANDOKUZMİLYAR"
                                                       "DOKUZYÜZDOKSANDOKUZMİLYONDOKUZYÜZDOKSANDOKUZBİN"
                                                       "DOKUZYÜZDOKSANDOKUZ.TL ");
    // 0.0001 is still written without an exponent in general number format, so it is accepted and
    // yields no words. 1e-05 needs an exponent and is rejected in the next table.
    QTest::newRow("below a kuruş, no exponent") << 0.0001 << 0 << QStringLiteral(".TL / .KR ");
    QTest::newRow("unknown kind") << 5.0 << 7 << QString();
}

void TstText::amountInWords()
{
    QFETCH(double, amount);
    QFETCH(int, kind);
    QFETCH(QString, words);
    QCOMPARE(bx::util::tutarYazi(amount, kind), words);
}

void TstText::amountOutOfRange_data()
{
    QTest::addColumn<double>("amount");
    QTest::newRow("negative") << -1.5;
    QTest::newRow("exponent") << 1e15;
    QTest::newRow("tiny, with exponent") << 1e-05;
    QTest::newRow("tinier") << 0.000001;
    QTest::newRow("huge") << 1e300;
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
}

// Each amount must throw ConvertError. If the call returns, QFAIL reports it, and an exception of
// another type is not caught here. The kind is 0 throughout, so only the amount can be the cause.
void TstText::amountOutOfRange()
{
    QFETCH(double, amount);
    try {
        bx::util::tutarYazi(amount, 0);
        QFAIL("no error");
    } catch (const bx::util::ConvertError &e) {
        QCOMPARE(e.className(), QStringLiteral("EConvertError"));
    }
}

void TstText::folding_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("empty") << QString() << QString();
    // These are the six letters at which Windows-1254 differs from Latin-1. Ş is byte DE, which
    // Latin-1 reads as Þ, but the folded form is þ, and ş likewise becomes Þ. The other four keep
    // their case.
    QTest::newRow("all six") << QStringLiteral("ŞşİıĞğ") << QStringLiteral("þÞÝýÐð");
    QTest::newRow("others unchanged") << QStringLiteral("ÇçÖöÜü abc 123") << QStringLiteral("ÇçÖöÜü abc 123");
    QTest::newRow("word") << QStringLiteral("DİŞLİ ŞAFT yağ") << QStringLiteral("DÝþLÝ þAFT yað");
}

void TstText::folding()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(bx::util::foldLookAlike(in), out);
    // Ş and ş cross case, so their folded forms are not those of a plain
    // Windows-1252 reading of the Turkish bytes.
    if (in.contains(QChar(0x015E)))
        QVERIFY(bx::util::foldLookAlike(in) != QString::fromLatin1(bx::util::toWin1254(in)));
}

void TstText::charReplace()
{
    QString s = QStringLiteral("1.234.567,89");
    bx::util::charReplace(s, u'.', u'_');
    QCOMPARE(s, QStringLiteral("1_234_567,89"));
    // A character that does not occur leaves the string as it was.
    bx::util::charReplace(s, u'x', u'y');
    QCOMPARE(s, QStringLiteral("1_234_567,89"));
}

// The length is the number of Windows-1254 bytes times 8, divided by 6 and rounded up, as there is
// no padding. The twelve Turkish letters take one byte each, so 96 bits give 16 signs; in UTF-8
// they would take 24 bytes and 32 signs.
void TstText::sixBitRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("one byte, two signs") << QStringLiteral("a") << 2;
    QTest::newRow("two bytes") << QStringLiteral("ab") << 3;
    QTest::newRow("three bytes, no remainder") << QStringLiteral("abc") << 4;
    QTest::newRow("turkish letters") << QStringLiteral("ğüşıöçĞÜŞİÖÇ") << 16;
    QTest::newRow("password") << QStringLiteral("Şifre.2026!") << 15;
    // Bytes 1 to 255, without zero: 255 times 8 bits is 2040 bits, or 340 signs. The round trip
    // also requires every one of these bytes to survive the conversion to text and back.
    QTest::newRow("every byte") << [] {
        QByteArray b;
        for (int i = 1; i < 256; ++i)
            b.append(char(i));
        return bx::util::fromWin1254(b);
    }() << 340;
}

void TstText::sixBitRoundTrip()
{
    QFETCH(QString, text);
    QFETCH(int, length);
    const QString enc = bx::util::encode6(text);
    QCOMPARE(enc.size(), length);
    // The equals sign ends decoding, so the encoder must not produce it.
    QVERIFY(!enc.contains(u'='));
    QCOMPARE(bx::util::decode6(enc), text);
}

void TstText::sixBitStopsAtFiller()
{
    const QString enc = bx::util::encode6(QStringLiteral("gizli"));
    // Decoding ends at the first equals sign, even though valid signs follow.
    QCOMPARE(bx::util::decode6(enc + QStringLiteral("==") + bx::util::encode6(QStringLiteral("sonra"))),
             QStringLiteral("gizli"));
    QCOMPARE(bx::util::decode6(QStringLiteral("=") + enc), QString());
    // The space ends decoding too. The five bytes of gizli take 7 signs, or 42 bits; an eighth
    // sign from the x would make 48 bits and add a sixth byte.
    QCOMPARE(bx::util::decode6(enc + QStringLiteral(" x")), QStringLiteral("gizli"));
}

void TstText::sixBitIsOwnAlphabet()
{
    // A standard Base64 reading of our text would not give the original back.
    const QString enc = bx::util::encode6(QStringLiteral("Merhaba Dünya"));
    QVERIFY(QByteArray::fromBase64(enc.toLatin1()) != bx::util::toWin1254(QStringLiteral("Merhaba Dünya")));
    // The signs are letters, digits, plus and slash, as in Base64, so the difference lies in the
    // value each sign stands for.
    for (QChar c : enc)
        QVERIFY(c.isLetterOrNumber() || c == u'+' || c == u'/');
}

// The test strings of RFC 1321, with digests in upper-case hex. The 62 and 80 byte inputs need a
// second 64-byte block, the first of them only because of the padding and length that MD5 adds.
void TstText::md5Rfc1321_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("digest");
    QTest::newRow("empty") << QString() << QStringLiteral("D41D8CD98F00B204E9800998ECF8427E");
    QTest::newRow("a") << QStringLiteral("a") << QStringLiteral("0CC175B9C0F1B6A831C399E269772661");
    QTest::newRow("abc") << QStringLiteral("abc") << QStringLiteral("900150983CD24FB0D6963F7D28E17F72");
    QTest::newRow("message digest") << QStringLiteral("message digest")
                                    << QStringLiteral("F96B697D7CB7938D525A2F31AAF161D0");
    QTest::newRow("alphabet") << QStringLiteral("abcdefghijklmnopqrstuvwxyz")
                              << QStringLiteral("C3FCD3D76192E4007DFB496CCA67E13B");
    QTest::newRow("alnum") << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789")
                           << QStringLiteral("D174AB98D277D9F5A5611C2C9F419D9F");
    QTest::newRow("digits") << QStringLiteral(
        "12345678901234567890123456789012345678901234567890123456789012345678901234567890")
                            << QStringLiteral("57EDF4A22BE3C955AC49DA2E2107B67A");
}

void TstText::md5Rfc1321()
{
    QFETCH(QString, text);
    QFETCH(QString, digest);
    QCOMPARE(bx::util::md5Hex(text), digest);
}

void TstText::md5UsesWindows1254()
{
    const QString pw = QStringLiteral("şifreİı");
    // In Windows-1254 ş is FE, İ is DD and ı is FD, so the expected digest is taken over eight
    // bytes.
    const QByteArray expected =
        QCryptographicHash::hash(QByteArray("\xFE"
                                            "ifre\xDD\xFD"),
                                 QCryptographicHash::Md5)
            .toHex()
            .toUpper();
    QCOMPARE(bx::util::md5Hex(pw), QString::fromLatin1(expected));
    // Makes sure the sample can tell the encodings apart: in UTF-8 the same letters take two bytes
    // each and give another digest.
    QVERIFY(bx::util::md5Hex(pw) != QString::fromLatin1(QCryptographicHash::hash(pw.toUtf8(), QCryptographicHash::Md5).toHex().toUpper()));
}

// Converts UTF-8 text with the iconv program to get a reference that does not depend on the code
// under test. If the program cannot start, the returned message is not empty, so it passes the
// isEmpty check and appears in the failed comparison.
static QByteArray iconv(const QString &to, const QString &text)
{
    QProcess p;
    p.start(QStringLiteral("iconv"), {QStringLiteral("-f"), QStringLiteral("UTF-8"), QStringLiteral("-t"), to});
    if (!p.waitForStarted())
        return QByteArray("iconv not started");
    p.write(text.toUtf8());
    // Signals end of input; iconv reads until then, so without it the wait below would run into
    // its time limit.
    p.closeWriteChannel();
    p.waitForFinished();
    return p.readAllStandardOutput();
}

static const QString kTurkishText =
    QStringLiteral("Çç Ğğ İı Öö Şş Üü — “fiyat” 1.234,56 € ‰ … ABC xyz");
// A separate sample, because the dash, curly quotes, €, ‰ and … of the first one exist in
// Windows-1254 but not in ISO-8859-9.
static const QString kLatin5Text = QStringLiteral("Çç Ğğ İı Öö Şş Üü ÂâÎîÛû ° ± ABC xyz");

void TstText::win1254AgainstIconv()
{
    const QByteArray reference = iconv(QStringLiteral("WINDOWS-1254"), kTurkishText);
    QVERIFY(!reference.isEmpty());
    QCOMPARE(bx::util::toWin1254(kTurkishText), reference);
    QCOMPARE(bx::util::fromWin1254(reference), kTurkishText);
    // A character outside the code page becomes one question mark.
    QCOMPARE(bx::util::toWin1254(QStringLiteral("日")), QByteArray("?"));
}

void TstText::latin5AgainstIconv()
{
    const QByteArray reference = iconv(QStringLiteral("ISO-8859-9"), kLatin5Text);
    QVERIFY(!reference.isEmpty());
    QCOMPARE(bx::util::toLatin5(kLatin5Text), reference);
    QCOMPARE(bx::util::fromLatin5(reference), kLatin5Text);
    // The euro sign has a byte in Windows-1254 but none here, so this also shows that the two
    // converters use different tables.
    QCOMPARE(bx::util::toLatin5(QStringLiteral("€")), QByteArray("?"));
}

void TstText::casing_data()
{
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");
    // Turkish pairs i with İ and ı with I, whereas the default Unicode mapping turns i into I.
    QTest::newRow("istanbul") << QStringLiteral("istanbul ılık") << QStringLiteral("İSTANBUL ILIK");
    QTest::newRow("all letters") << QStringLiteral("çğıiöşü") << QStringLiteral("ÇĞIİÖŞÜ");
    QTest::newRow("mixed") << QStringLiteral("diş 12 ılgın") << QStringLiteral("DİŞ 12 ILGIN");
}

void TstText::casing()
{
    QFETCH(QString, lower);
    QFETCH(QString, upper);
    QCOMPARE(bx::util::trUpper(lower), upper);
    QCOMPARE(bx::util::trLower(upper), lower);
    // By default Unicode lowers İ to i plus a combining dot, which would make the text longer;
    // here each letter must stay one character.
    QCOMPARE(bx::util::trLower(upper).size(), upper.size());
}

QTEST_GUILESS_MAIN(TstText)
#include "tst_text.moc"
