/*
 * Wraps libgcrypt for Ed25519 keys and signatures and for SHA-256 digests. Keys, messages and
 * signatures travel as raw bytes and are packed into s-expressions for each call; veri takes the
 * results out again, and noktaBaytlari and sol32 bring them to fixed lengths. Signing first
 * derives the public key from the seed, so callers keep only the seed. Functions that use the
 * library start it through gcryptHazirla, directly or through another function here, and library
 * failures come back as empty values or false.
 */
#include "messaging/imza.h"

#include <QIODevice>
#include <gcrypt.h>
#include <mutex>

namespace bx::messaging {

namespace {

void gcryptHazirla()
{
    // The library must be set up once per process before other use, and call_once makes threads
    // that arrive together wait for that.
    static std::once_flag once;
    std::call_once(once, [] {
        // Another user of the library in this process may have finished the setup already; it must
        // not be repeated then. Otherwise the version check has to come first and the finished
        // mark last.
        if (!gcry_control(GCRYCTL_INITIALIZATION_FINISHED_P)) {
            gcry_check_version(nullptr);
            gcry_control(GCRYCTL_DISABLE_SECMEM, 0);
            gcry_control(GCRYCTL_INITIALIZATION_FINISHED, 0);
        }
    });
}

// Owns one s-expression.
struct Sexp {
    gcry_sexp_t s = nullptr;
    ~Sexp() { gcry_sexp_release(s); }
    Sexp() = default;
    Sexp(const Sexp &) = delete;
    Sexp &operator=(const Sexp &) = delete;
};

QByteArray veri(gcry_sexp_t liste, const char *ad)
{
    // The found token is a new s-expression of its own. The bytes are copied out because d points
    // into it and it is released on return.
    Sexp t;
    t.s = gcry_sexp_find_token(liste, ad, 0);
    if (!t.s)
        return {};
    size_t n = 0;
    const char *d = gcry_sexp_nth_data(t.s, 1, &n);
    return d ? QByteArray(d, qsizetype(n)) : QByteArray();
}

// A point in the compressed form some versions prefix with 0x40.
QByteArray noktaBaytlari(QByteArray q)
{
    if (q.size() == 33 && static_cast<unsigned char>(q[0]) == 0x40)
        q.remove(0, 1);
    return q;
}

// r and s of an EdDSA value may come back without their leading zero bytes.
QByteArray sol32(const QByteArray &b)
{
    // A 31-byte value gets one zero byte in front; of a longer one the last 32 bytes are kept.
    if (b.size() >= 32)
        return b.right(32);
    return QByteArray(32 - b.size(), '\0') + b;
}

} // namespace

ImzaAnahtari ed25519AnahtarUret()
{
    gcryptHazirla();
    ImzaAnahtari a;
    Sexp parms, key;
    // These library calls return 0 for success, so a nonzero result leaves with both halves of the
    // pair still empty.
    if (gcry_sexp_build(&parms.s, nullptr, "(genkey (ecc (curve Ed25519) (flags eddsa)))"))
        return a;
    if (gcry_pk_genkey(&key.s, parms.s))
        return a;
    Sexp priv;
    priv.s = gcry_sexp_find_token(key.s, "private-key", 0);
    if (!priv.s)
        return a;
    a.gizli = sol32(veri(priv.s, "d"));
    a.acik = noktaBaytlari(veri(priv.s, "q"));
    return a;
}

QByteArray ed25519AcikAnahtar(const QByteArray &gizli)
{
    if (gizli.size() != 32)
        return {};
    gcryptHazirla();
    // Signing once yields nothing about q; derive it by building the key with
    // d only and asking for the public point.
    Sexp key;
    if (gcry_sexp_build(&key.s, nullptr, "(private-key (ecc (curve Ed25519) (flags eddsa) (d %b)))", int(gizli.size()),
                        gizli.constData()))
        return {};
    gcry_ctx_t ctx = nullptr;
    if (gcry_mpi_ec_new(&ctx, key.s, nullptr))
        return {};
    QByteArray q;
    // The name asks for the point in its EdDSA encoding, delivered as opaque bytes. The last
    // argument requests a copy, which is why it is released here.
    if (gcry_mpi_t mq = gcry_mpi_ec_get_mpi("q@eddsa", ctx, 1)) {
        unsigned int bits = 0;
        // The length comes in bits and is rounded up to bytes: 256 bits give 32.
        if (const void *p = gcry_mpi_get_opaque(mq, &bits))
            q = QByteArray(static_cast<const char *>(p), qsizetype((bits + 7) / 8));
        gcry_mpi_release(mq);
    }
    gcry_ctx_release(ctx);
    return noktaBaytlari(q);
}

QByteArray ed25519Imzala(const QByteArray &gizli, const QByteArray &mesaj)
{
    // A seed of the wrong length also ends here, because no public key can be derived from it.
    const QByteArray acik = ed25519AcikAnahtar(gizli);
    if (acik.size() != 32)
        return {};
    Sexp key, data, sig;
    if (gcry_sexp_build(&key.s, nullptr, "(private-key (ecc (curve Ed25519) (flags eddsa) (q %b) (d %b)))", int(acik.size()),
                        acik.constData(), int(gizli.size()), gizli.constData()))
        return {};
    if (gcry_sexp_build(&data.s, nullptr, "(data (flags eddsa) (hash-algo sha512) (value %b))", int(mesaj.size()),
                        mesaj.constData()))
        return {};
    if (gcry_pk_sign(&sig.s, data.s, key.s))
        return {};
    const QByteArray r = veri(sig.s, "r");
    const QByteArray s = veri(sig.s, "s");
    // Must come before sol32, which would turn a missing half into 32 zero bytes.
    if (r.isEmpty() || s.isEmpty())
        return {};
    return sol32(r) + sol32(s);
}

bool ed25519Dogrula(const QByteArray &acik, const QByteArray &mesaj, const QByteArray &imza)
{
    // The length check also protects the split below, which reads bytes 0 to 31 as r and 32 to 63
    // as s.
    if (acik.size() != 32 || imza.size() != 64)
        return false;
    gcryptHazirla();
    Sexp key, data, sig;
    if (gcry_sexp_build(&key.s, nullptr, "(public-key (ecc (curve Ed25519) (flags eddsa) (q %b)))", int(acik.size()),
                        acik.constData()))
        return false;
    if (gcry_sexp_build(&data.s, nullptr, "(data (flags eddsa) (hash-algo sha512) (value %b))", int(mesaj.size()),
                        mesaj.constData()))
        return false;
    if (gcry_sexp_build(&sig.s, nullptr, "(sig-val (eddsa (r %b) (s %b)))", 32, imza.constData(), 32, imza.constData() + 32))
        return false;
    return gcry_pk_verify(sig.s, data.s, key.s) == 0;
}

QString sha256Hex(QIODevice &kaynak)
{
    gcryptHazirla();
    gcry_md_hd_t h = nullptr;
    if (gcry_md_open(&h, GCRY_MD_SHA256, 0))
        return {};
    // The device is read in pieces of 64 KiB, so a large file never sits in memory whole.
    QByteArray tampon(1 << 16, Qt::Uninitialized);
    bool ok = true;
    for (;;) {
        const qint64 n = kaynak.read(tampon.data(), tampon.size());
        if (n < 0) {
            ok = false;
            break;
        }
        if (n == 0)
            break;
        gcry_md_write(h, tampon.constData(), size_t(n));
    }
    QString out;
    if (ok) {
        // The digest belongs to the handle, so it is turned into text before the handle is closed.
        const unsigned char *d = gcry_md_read(h, GCRY_MD_SHA256);
        out = QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(d), 32).toHex());
    }
    gcry_md_close(h);
    return out;
}

QString sha256Hex(const QByteArray &veri)
{
    gcryptHazirla();
    QByteArray d(32, '\0');
    gcry_md_hash_buffer(GCRY_MD_SHA256, d.data(), veri.constData(), size_t(veri.size()));
    return QString::fromLatin1(d.toHex());
}

} // namespace bx::messaging
