/*
 * Reads, writes, signs and verifies the update description, and orders version numbers. oku turns
 * the text into checked fields or throws at the first bad one; it tests only the form of the
 * signature, and whether it is right takes a later imzaGecerli with the edition's key. imzala and
 * imzaGecerli both work on imzalananMetin, so that signer and reader build the same bytes. The
 * version functions share parcalar.
 */
#include "messaging/guncellemetanimi.h"

#include "util/error.h"
#include "messaging/imza.h"

#include <QRegularExpression>
#include <QStringList>

namespace bx::messaging {

const QString GuncellemeTanimi::kDosyaAdi = QStringLiteral("Bexoraupdate.inf");

namespace {

// "1.2" gives 1, 2, 0, 0; "1..2", an empty text or five parts fail. At most 9 digits per part keep
// the number far inside qint64.
QList<qint64> parcalar(const QString &s, bool *ok)
{
    QList<qint64> out;
    *ok = false;
    const QStringList p = s.trimmed().split(u'.');
    if (p.isEmpty() || p.size() > 4)
        return out;
    for (const QString &x : p) {
        if (x.isEmpty() || x.size() > 9)
            return {};
        for (QChar c : x)
            if (c < u'0' || c > u'9')
                return {};
        out << x.toLongLong();
    }
    while (out.size() < 4)
        out << 0;
    *ok = true;
    return out;
}

} // namespace

bool surumGecerli(const QString &s)
{
    bool ok = false;
    parcalar(s, &ok);
    return ok;
}

int surumKarsilastir(const QString &a, const QString &b)
{
    bool okA = false, okB = false;
    const QList<qint64> pa = parcalar(a, &okA), pb = parcalar(b, &okB);
    // Two unreadable versions count as equal, so neither is offered as an update.
    if (!okA || !okB)
        return okA == okB ? 0 : (okA ? 1 : -1);
    for (int i = 0; i < 4; ++i)
        if (pa[i] != pb[i])
            return pa[i] < pb[i] ? -1 : 1;
    return 0;
}

bool paketAdiGecerli(const QString &ad)
{
    // Takes ASCII names of 1 to 128 characters; a leading hyphen is refused too.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9._-]{0,127}$"));
    return re.match(ad).hasMatch() && !ad.contains(QLatin1String(".."));
}

GuncellemeTanimi GuncellemeTanimi::oku(const QByteArray &metin)
{
    QHash<QString, QString> d;
    for (QString satir : QString::fromUtf8(metin).split(u'\n')) {
        satir = satir.trimmed();
        if (satir.isEmpty() || satir.startsWith(u';') || satir.startsWith(u'['))
            continue;
        // Splits at the first "=", so the padding "=" of the Base64 signature stays in the value.
        // A line without "=" or without a name before it fails the whole file.
        const qsizetype esit = satir.indexOf(u'=');
        if (esit <= 0)
            throw util::Error(QStringLiteral("Güncelleme bilgisi okunamadı: \"%1\" satırı anlaşılmadı").arg(satir.left(40)));
        // A repeated name replaces the earlier value.
        d.insert(satir.left(esit).trimmed().toLower(), satir.mid(esit + 1).trimmed());
    }
    // An empty value counts as missing.
    auto gerekli = [&d](const char *ad) {
        const QString v = d.value(QString::fromLatin1(ad).toLower());
        if (v.isEmpty())
            throw util::Error(QStringLiteral("Güncelleme bilgisinde %1 yok").arg(QString::fromLatin1(ad)));
        return v;
    };
    GuncellemeTanimi t;
    t.surum = gerekli("Surum");
    if (!surumGecerli(t.surum))
        throw util::Error(QStringLiteral("Güncelleme bilgisindeki sürüm geçersiz: ") + t.surum);
    t.paket = gerekli("Paket");
    if (!paketAdiGecerli(t.paket))
        throw util::Error(QStringLiteral("Güncelleme bilgisindeki paket adı geçersiz: ") + t.paket);
    bool ok = false;
    t.boyut = gerekli("Boyut").toLongLong(&ok);
    if (!ok || t.boyut <= 0 || t.boyut > kEnBuyukPaket)
        throw util::Error(QStringLiteral("Güncelleme bilgisindeki paket boyu geçersiz: ") + d.value(QStringLiteral("boyut")));
    // Lowercase, because kur compares the digest as text.
    t.sha256 = gerekli("SHA256").toLower();
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
    if (!hex.match(t.sha256).hasMatch())
        throw util::Error(QStringLiteral("Güncelleme bilgisindeki SHA-256 özeti geçersiz"));
    const auto imza = QByteArray::fromBase64Encoding(gerekli("Imza").toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!imza || imza.decoded.size() != 64)
        throw util::Error(QStringLiteral("Güncelleme bilgisindeki imza geçersiz"));
    t.imza = imza.decoded;
    return t;
}

QByteArray GuncellemeTanimi::yaz() const
{
    return QStringLiteral("[Guncelleme]\nSurum=%1\nPaket=%2\nBoyut=%3\nSHA256=%4\nImza=%5\n")
        .arg(surum, paket, QString::number(boyut), sha256, QString::fromLatin1(imza.toBase64()))
        .toUtf8();
}

QByteArray GuncellemeTanimi::imzalananMetin(const QString &marka) const
{
    // Signed byte for byte: another order, label or line end here makes existing signatures fail.
    // The size is written from the number, so "Boyut=0100" is signed as 100.
    return QStringLiteral("Bexora güncelleme 1\nMarka=%1\nSurum=%2\nPaket=%3\nBoyut=%4\nSHA256=%5\n")
        .arg(marka, surum, paket, QString::number(boyut), sha256.toLower())
        .toUtf8();
}

void GuncellemeTanimi::imzala(const QByteArray &gizliAnahtar, const QString &marka)
{
    imza = ed25519Imzala(gizliAnahtar, imzalananMetin(marka));
    // imza is already overwritten when this throws.
    if (imza.size() != 64)
        throw util::Error(QStringLiteral("Güncelleme bilgisi imzalanamadı"));
}

bool GuncellemeTanimi::imzaGecerli(const QByteArray &acikAnahtar, const QString &marka) const
{
    return ed25519Dogrula(acikAnahtar, imzalananMetin(marka), imza);
}

} // namespace bx::messaging
