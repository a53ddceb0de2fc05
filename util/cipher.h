#pragma once
// The settings ciphers: connection values and stored credentials are kept in
// the settings file enciphered with a key taken from the program key text.
// The installation tool enciphers with the same functions.
#include <QString>

namespace bx::util {

// Enciphers text (UTF-8) and returns Base64. chained = blocks chained (CBC,
// with a fresh random first block), otherwise each block on its own (ECB).
// keyText is a text in the 6-bit encoding; the key is derived from its
// decoded bytes.
QString settingsEncipher(const QString &text, const QString &keyText, bool chained);

// The reverse. A value that is not one of ours (bad Base64, wrong length,
// bad padding, not text) gives empty text and *ok = false; never throws.
QString settingsDecipher(const QString &enciphered, const QString &keyText, bool chained,
                         bool *ok = nullptr);

} // namespace bx::util
