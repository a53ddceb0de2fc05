#pragma once
// Small text operations shared by the whole program: amount in words for
// printed documents, folding Turkish letters into the look-alikes held by the
// ERP tables, the 6-bit text encoding of stored passwords and the password
// digest sent to the server.
#include <QString>

namespace bx::util {

enum TutarKind {
    TutarLiraKurus = 0,
    TutarLira = 1,
    TutarKurus = 2
};

// "BİNİKİYÜZOTUZDÖRT.TL / ELLİ.KR " for 1234,50 of kind 0. A negative amount,
// one too large to show without an exponent, or not a number throws
// util::ConvertError. An unknown kind gives empty text.
QString tutarYazi(double amount, int kind);

// Ş->þ, ş->Þ, İ->Ý, ı->ý, Ğ->Ð, ğ->ð; everything else unchanged.
QString foldLookAlike(const QString &text);

// Every oldChar in text becomes newChar.
void charReplace(QString &text, QChar oldChar, QChar newChar);

// 6 bits per sign over the Windows-1254 bytes of the text, no filler.
QString encode6(const QString &text);
// Stops at the first sign outside the alphabet (such as "=").
QString decode6(const QString &encoded);
// True when every sign of the text is one of the 6-bit alphabet.
bool is6BitText(const QString &text);

// MD5 of the Windows-1254 bytes as 32 upper-case hex digits.
QString md5Hex(const QString &text);

} // namespace bx::util
