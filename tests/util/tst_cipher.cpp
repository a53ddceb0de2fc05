/*
 * Exercises the enciphering of settings values and the rules for key texts. Values are enciphered
 * and read back in two variants, with independent or with chained blocks of 8 bytes, and then read
 * with other keys, as the wrong variant or damaged. Two stored values with known results pin the
 * format, so that settings already written stay readable. The tests share a key but no changing
 * state, and can run in any order.
 */
#include "util/cipher.h"
#include "util/textutil.h"

#include <QtTest>

using namespace bx::util;

class TstCipher : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls a _data function first and then runs its namesake once for each row.
    void roundTrip_data();
    void roundTrip();
    void variantsDiffer();
    void wrongKeyOrVariant();
    void garbled_data();
    void garbled();
    void keyTextTakenWhole();
    void valuesUnderACutKeyStayReadable();
    void controlCharactersRefused_data();
    void controlCharactersRefused();
    void keyTexts_data();
    void keyTexts();
};

// Twenty letters and digits, which decode whole as 6-bit text into 15 bytes. The stored value in
// keyTextTakenWhole() was enciphered under this key, so changing the key breaks that check.
static const QString kKey = QStringLiteral("Q7mZk2VfR9tLx4Hc8WbN");

void TstCipher::roundTrip_data()
{
    QTest::addColumn<bool>("chained");
    QTest::addColumn<QString>("text");
    for (bool chained : {false, true}) {
        const char *v = chained ? "chained" : "independent";
        QTest::addRow("%s empty", v) << chained << QString();
        QTest::addRow("%s host", v) << chained << QStringLiteral("sql.dravik.com.tr");
        QTest::addRow("%s port", v) << chained << QStringLiteral("2500");
        // Exactly 8 bytes, the edge case for padding: a full block of padding has to follow.
        QTest::addRow("%s one block", v) << chained << QStringLiteral("12345678");
        QTest::addRow("%s turkish", v) << chained << QStringLiteral("Şifre İğdır çöğüş");
    }
}

void TstCipher::roundTrip()
{
    QFETCH(bool, chained);
    QFETCH(QString, text);
    const QString enc = bx::util::settingsEncipher(text, kKey, chained);
    QVERIFY(!enc.isEmpty());
    // Every string contains the empty string, so the empty text is left out of this check.
    QVERIFY(!text.isEmpty() ? !enc.contains(text) : true);
    // Without the abort option, characters outside the alphabet would be skipped and bad output
    // would pass.
    QVERIFY(QByteArray::fromBase64Encoding(enc.toLatin1(), QByteArray::AbortOnBase64DecodingErrors));
    bool ok = false;
    QCOMPARE(bx::util::settingsDecipher(enc, kKey, chained, &ok), text);
    QVERIFY(ok);
}

void TstCipher::variantsDiffer()
{
    const QString text = QStringLiteral("AAAAAAAAAAAAAAAA");
    // Independent blocks: equal plain blocks give equal enciphered blocks and
    // the result is the same each time; chained: neither.
    const QByteArray ecb = QByteArray::fromBase64(bx::util::settingsEncipher(text, kKey, false).toLatin1());
    // 16 bytes of text and a full block of padding make 24.
    QCOMPARE(ecb.size(), 24);
    QCOMPARE(ecb.mid(0, 8), ecb.mid(8, 8));
    QCOMPARE(bx::util::settingsEncipher(text, kKey, false), bx::util::settingsEncipher(text, kKey, false));
    const QByteArray cbc = QByteArray::fromBase64(bx::util::settingsEncipher(text, kKey, true).toLatin1());
    // Eight bytes more than above: the chained form starts with its initial vector. The two equal
    // text blocks therefore lie at 8 and 16, not at 0 and 8.
    QCOMPARE(cbc.size(), 32);
    QVERIFY(cbc.mid(8, 8) != cbc.mid(16, 8));
    // The initial vector is new for each call, so enciphered texts cannot be compared to find out
    // whether a setting has changed.
    QVERIFY(bx::util::settingsEncipher(text, kKey, true) != bx::util::settingsEncipher(text, kKey, true));
}

// Only the text is compared here; ok is passed but not checked.
void TstCipher::wrongKeyOrVariant()
{
    const QString enc = bx::util::settingsEncipher(QStringLiteral("sql.dravik.com.tr"), kKey, true);
    bool ok = true;
    const QString otherKey = QStringLiteral("Zr4kQ9mW2bN8xT1cV7pL");
    QVERIFY(bx::util::settingsDecipher(enc, otherKey, true, &ok) != QStringLiteral("sql.dravik.com.tr"));
    const QString ecb = bx::util::settingsEncipher(QStringLiteral("sql.dravik.com.tr"), kKey, false);
    // Read as chained, the first 8 bytes count as the initial vector. Of the 24 bytes 16 remain,
    // too few for the 17 characters of the host name.
    QVERIFY(bx::util::settingsDecipher(ecb, kKey, true, &ok) != QStringLiteral("sql.dravik.com.tr"));
}

void TstCipher::garbled_data()
{
    QTest::addColumn<bool>("chained");
    QTest::addColumn<QString>("value");
    const QString good = bx::util::settingsEncipher(QStringLiteral("sql.dravik.com.tr"), kKey, true);
    // Independent blocks give the same value every run, so this case is fixed.
    QByteArray flipped = QByteArray::fromBase64(
        bx::util::settingsEncipher(QStringLiteral("sql.dravik.com.tr"), kKey, false).toLatin1());
    // XOR with a value other than zero is sure to change the byte. The whole last block then
    // deciphers differently, its padding included.
    flipped[flipped.size() - 1] = char(flipped.at(flipped.size() - 1) ^ 0x5A);
    QTest::newRow("empty") << true << QString();
    QTest::newRow("plain text") << true << QStringLiteral("sql.dravik.com.tr");
    QTest::newRow("not base64") << false << QStringLiteral("%%%***");
    // Four Base64 characters hold three bytes, less than one block.
    QTest::newRow("short") << true << QStringLiteral("QUJD");
    QTest::newRow("not whole blocks") << false << QString::fromLatin1(QByteArray(13, 'x').toBase64());
    // Eight bytes are all initial vector, with no block left to decipher.
    QTest::newRow("iv only") << true << QString::fromLatin1(QByteArray(8, 'x').toBase64());
    QTest::newRow("last byte changed") << false << QString::fromLatin1(flipped.toBase64());
    // The 32 bytes take 44 characters; 36 of them hold 27 bytes, which is not a whole number of
    // blocks.
    QTest::newRow("truncated") << true << good.left(good.size() - 8);
}

void TstCipher::garbled()
{
    QFETCH(bool, chained);
    QFETCH(QString, value);
    // Starts as true, so that the refusal itself has to clear it. An empty result alone says
    // nothing, because an enciphered empty text also reads back as empty; callers must look at ok.
    bool ok = true;
    QCOMPARE(bx::util::settingsDecipher(value, kKey, chained, &ok), QString());
    QVERIFY(!ok);
}

void TstCipher::keyTextTakenWhole()
{
    // Keys that share their start up to a sign outside the 6-bit alphabet are different keys.
    const QString key = QStringLiteral("my-secret-key-2026");
    for (bool chained : {false, true}) {
        const QString enc = settingsEncipher(QStringLiteral("sql.dravik.com.tr"), key, chained);
        bool ok = false;
        QCOMPARE(settingsDecipher(enc, key, chained, &ok), QStringLiteral("sql.dravik.com.tr"));
        QVERIFY(ok);
        // The hyphen is outside the 6-bit alphabet. The first key is the part before it, the
        // second shares only that part, and the third differs in its last character alone.
        for (const QString &other : {QStringLiteral("my"), QStringLiteral("my-other-key-2026"), QStringLiteral("my-secret-key-2027")}) {
            QVERIFY(settingsDecipher(enc, other, chained, &ok) != QStringLiteral("sql.dravik.com.tr"));
            QVERIFY(!ok);
        }
    }
    // A 6-bit text that decodes whole (as the built-in key) keeps its key:
    // values of every installation so far stay readable.
    QCOMPARE(settingsDecipher(QStringLiteral("qfG4yNcOm5/s9AYF/uk6lg=="), kKey, true), QStringLiteral("bexora"));
}

void TstCipher::valuesUnderACutKeyStayReadable()
{
    // Written by the earlier installation tool, which keyed the cipher from
    // "my" alone; new values under this key text are written with all of it.
    bool ok = false;
    // A fixed text, because settingsEncipher() uses the whole key and cannot produce such a value.
    // The allowance works one way: keyTextTakenWhole() shows that "my" does not open values
    // written under the longer key.
    QCOMPARE(settingsDecipher(QStringLiteral("9Ks9pvkaeKKVPxRXynwjYM=="), QStringLiteral("my-secret-key-2026"), true, &ok),
             QStringLiteral("siparis"));
    QVERIFY(ok);
}

void TstCipher::controlCharactersRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("tab") << QStringLiteral("gizli\tşifre");
    QTest::newRow("line break") << QStringLiteral("a\nb");
    QTest::newRow("NUL") << QString(QStringLiteral("a") + QChar(0));
    QTest::newRow("DEL") << QStringLiteral("a\x7F");
    // Above 0x7F, so a check of the ASCII range alone would let it through.
    QTest::newRow("C1") << QString(QChar(0x85));
}

void TstCipher::controlCharactersRefused()
{
    // Such a value would decipher as damaged: it is never written.
    QFETCH(QString, text);
    QVERIFY(!settingsStorable(text));
    // Even an empty text enciphers to something, as roundTrip() shows, so an empty result can only
    // mean a refusal.
    QCOMPARE(settingsEncipher(text, kKey, true), QString());
    QCOMPARE(settingsEncipher(text, kKey, false), QString());
}

void TstCipher::keyTexts_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("newKey");
    QTest::addColumn<QString>("problem");
    // clang-format off
    QTest::newRow("built-in") << kKey << true << "";
    QTest::newRow("any letters") << "my-secret-key-2026" << true << "";
    QTest::newRow("turkish") << "çok gizli anahtar ğüşıöç" << true << "";
    // Twelve characters. The minimum of 16 holds for new keys only; the next row accepts the same
    // text as a key already in its file.
    QTest::newRow("short new key") << "kisa-anahtar" << true << "anahtar en az 16 karakter olmalı";
    QTest::newRow("short key in its file") << "kisa-anahtar" << false << "";
    QTest::newRow("empty") << "" << false << "anahtar boş";
    QTest::newRow("tab") << "anahtar\tanahtar-anahtar" << true << "anahtar kontrol karakteri (sekme, satır sonu gibi) içeremez";
    QTest::newRow("blank at the end") << "anahtar-anahtar-anahtar " << true << "anahtar boşlukla başlayamaz ya da bitemez";
    // clang-format on
}

// An empty problem text means that the key is accepted.
void TstCipher::keyTexts()
{
    QFETCH(QString, key);
    QFETCH(bool, newKey);
    QFETCH(QString, problem);
    QCOMPARE(keyTextProblem(key, newKey), problem);
}

QTEST_GUILESS_MAIN(TstCipher)
#include "tst_cipher.moc"
