#pragma once
// Turkish casing and the two single-byte code pages the program meets:
// Windows-1254 (the ANSI code page of Turkish Windows, used for digests,
// the 6-bit encoding and old settings files) and ISO-8859-9 (mail).
// Our own tables, so nothing depends on the codecs a Qt build carries.
#include <QByteArray>
#include <QString>

namespace bx::util {

// i -> İ and ı -> I, the rest as QString::toUpper.
QString trUpper(const QString &text);
// I -> ı and İ -> i, the rest as QString::toLower.
QString trLower(const QString &text);

// Characters without a code in the page become '?'.
QByteArray toWin1254(const QString &text);
QString fromWin1254(const QByteArray &bytes);
// The characters of text that have no code in Windows-1254, each once, in order.
QString outsideWin1254(const QString &text);
QByteArray toLatin5(const QString &text);
QString fromLatin5(const QByteArray &bytes);

} // namespace bx::util
