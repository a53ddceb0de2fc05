#pragma once
// The settings ciphers: connection values and stored credentials are kept in
// the settings file enciphered with a key taken from the program key text.
// The installation tool enciphers with the same functions.
#include <QString>

namespace bx::util {

// Enciphers text (UTF-8) and returns Base64. chained = blocks chained (CBC,
// with a fresh random first block), otherwise each block on its own (ECB).
// The key is derived from all of keyText: a text in the 6-bit encoding that
// decodes without a remainder (as the built-in key and the keys the
// installation tool makes) by its decoded bytes, any other text by its UTF-8
// bytes. A text that is not storable gives empty text.
QString settingsEncipher(const QString &text, const QString &keyText, bool chained);

// True when the value comes back from settingsDecipher as it went in: no
// control characters (tab, line breaks, NUL, ...).
bool settingsStorable(const QString &text);

// Why a key text cannot be a settings key, or empty text when it can. A key
// read from its file only has to be usable (not empty, no control
// characters, no blanks around it, which the file would lose); a new key
// must also be at least kMinNewKeyLength characters long.
QString keyTextProblem(const QString &keyText, bool newKey);
inline constexpr int kMinNewKeyLength = 16;

// The reverse. A value that is not one of ours (bad Base64, wrong length,
// bad padding, not text) gives empty text and *ok = false; never throws.
QString settingsDecipher(const QString &enciphered, const QString &keyText, bool chained,
                         bool *ok = nullptr);

} // namespace bx::util
