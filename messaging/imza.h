#pragma once
// Ed25519 signatures and SHA-256 digests for the update road (libgcrypt).
#include <QByteArray>
#include <QString>

class QIODevice;

namespace bx::messaging {

struct ImzaAnahtari {
    QByteArray gizli; // 32-byte seed; the publisher's secret
    QByteArray acik;  // 32-byte public key
};

// A fresh key pair for the publisher.
ImzaAnahtari ed25519AnahtarUret();
// The public key of a seed; empty when the seed is not 32 bytes.
QByteArray ed25519AcikAnahtar(const QByteArray &gizli);
// The 64-byte signature of the message; empty on failure.
QByteArray ed25519Imzala(const QByteArray &gizli, const QByteArray &mesaj);
// True only when the 64-byte signature is the public key's over the message.
bool ed25519Dogrula(const QByteArray &acik, const QByteArray &mesaj, const QByteArray &imza);

// SHA-256 of what the device yields from its current position to the end, as
// 64 lower-case hexadecimal digits; empty when reading fails.
QString sha256Hex(QIODevice &kaynak);
QString sha256Hex(const QByteArray &veri);

} // namespace bx::messaging
