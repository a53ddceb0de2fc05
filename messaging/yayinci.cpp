/*
 * Carries out three update commands: storing the server's address, making a signing key pair and
 * signing a package. guncellemeKomutu() picks the branch by name and reports through the callbacks
 * in KomutCikisi. A key file made by update-keygen is what update-sign later reads its private key
 * from. Bad arguments give 2, failed work gives 1 and success gives 0.
 */
#include "messaging/yayinci.h"

#include "messaging/ftpguncelleme.h"
#include "messaging/guncellemetanimi.h"
#include "messaging/imza.h"
#include "settings/properties.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace bx::messaging {

const char *const kGuncellemeKullanimi =
    "  update --host H [--port P] [--user U] update server of this installation; the\n"
    "                                        password is read from standard input\n"
    "  update-keygen --out FILE              a publisher key pair (keep FILE secret)\n"
    "  update-sign --key FILE --version V --package PKG [--edition BR]\n"
    "                                        writes Bexoraupdate.inf beside PKG\n";

namespace {

// The argument after the first occurrence of the option, or an empty string when the option is
// absent or comes last. Callers therefore treat a missing option and a missing value alike, unless
// they test a.contains() first.
QString deger(const QStringList &a, const char *ad)
{
    const qsizetype i = a.indexOf(QString::fromLatin1(ad));
    return i >= 0 && i + 1 < a.size() ? a[i + 1] : QString();
}

} // namespace

bool anahtarDosyasiYaz(const QString &yol, const QByteArray &gizli, const QByteArray &acik)
{
    QSaveFile f(yol);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // Access is narrowed to the owner before the private key is written, not after.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    f.write("; Bexora update publisher key: keep secret\n");
    f.write("gizli=" + gizli.toBase64() + "\nacik=" + acik.toBase64() + "\n");
    // The writes above are not checked one by one: QSaveFile remembers a failed write and commit()
    // then returns false, leaving no file under the final name.
    return f.commit();
}

QByteArray anahtarDosyasiOku(const QString &yol, QString *hata)
{
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly)) {
        *hata = QStringLiteral("anahtar dosyası okunamadı: ") + yol;
        return {};
    }
    for (const QByteArray &satir : f.readAll().split('\n')) {
        const QByteArray s = satir.trimmed();
        if (s.startsWith("gizli=")) {
            const QByteArray g = QByteArray::fromBase64(s.mid(6));
            // A key of another length is passed over and the search goes on, so a returned key has
            // exactly 32 bytes and an empty result means failure, with the reason in *hata.
            if (g.size() == 32)
                return g;
        }
    }
    *hata = QStringLiteral("anahtar dosyasında gizli anahtar yok: ") + yol;
    return {};
}

int guncellemeKomutu(settings::TProperties &p, const QString &komut, const QStringList &a, const KomutCikisi &c)
{
    if (komut == QLatin1String("update")) {
        const QString host = deger(a, "--host");
        if (host.isEmpty()) {
            c.err(QStringLiteral("--host gerekli"));
            return 2;
        }
        bool ok = true;
        // Without --port the FTP default 21 is used. With --port but no readable number, toInt()
        // clears ok, so "--port abc" ends with 2 instead of falling back to 21.
        const int port = a.contains(QStringLiteral("--port")) ? deger(a, "--port").toInt(&ok) : 21;
        if (!ok || port <= 0 || port > 65535) {
            c.err(QStringLiteral("port 1 ile 65535 arasında bir sayı olmalı"));
            return 2;
        }
        const QString kullanici = deger(a, "--user");
        // Standard input is read only when a user is named; otherwise the command would wait for a
        // password nobody was asked for.
        const QString sifre = kullanici.isEmpty() ? QString() : c.sifreOku();
        if (!GuncellemeAyarlari::yaz(p, host, port, kullanici, sifre)) {
            c.err(QStringLiteral("ayarlar dosyasına yazılamadı: ") + p.settingsFile());
            return 1;
        }
        c.out(QStringLiteral("Güncelleme sunucusu yazıldı: %1:%2, klasör %3").arg(host).arg(port).arg(p.CompanyBr()));
        return 0;
    }
    if (komut == QLatin1String("update-keygen")) {
        const QString yol = deger(a, "--out");
        if (yol.isEmpty()) {
            c.err(QStringLiteral("--out gerekli"));
            return 2;
        }
        // QSaveFile would replace an existing file on commit, and the private key in it would be
        // lost.
        if (QFileInfo::exists(yol)) {
            c.err(QStringLiteral("dosya zaten var, üzerine yazılmaz: ") + yol);
            return 1;
        }
        const ImzaAnahtari k = ed25519AnahtarUret();
        // The length is tested first, so a failed key generation writes no file.
        if (k.gizli.size() != 32 || !anahtarDosyasiYaz(yol, k.gizli, k.acik)) {
            c.err(QStringLiteral("anahtar üretilemedi ya da yazılamadı: ") + yol);
            return 1;
        }
        c.out(QStringLiteral("Açık anahtar ([Guncelleme] AcikAnahtar): ") + QString::fromLatin1(k.acik.toBase64()));
        return 0;
    }
    if (komut == QLatin1String("update-sign")) {
        const QString anahtar = deger(a, "--key"), surum = deger(a, "--version"), paket = deger(a, "--package");
        if (anahtar.isEmpty() || surum.isEmpty() || paket.isEmpty()) {
            c.err(QStringLiteral("--key, --version ve --package gerekli"));
            return 2;
        }
        QString hata;
        const QByteArray gizli = anahtarDosyasiOku(anahtar, &hata);
        if (gizli.isEmpty()) {
            c.err(hata);
            return 1;
        }
        QFile f(paket);
        if (!f.open(QIODevice::ReadOnly)) {
            c.err(QStringLiteral("paket okunamadı: ") + paket);
            return 1;
        }
        GuncellemeTanimi t;
        t.surum = surum;
        t.paket = QFileInfo(paket).fileName();
        // Size and hash are taken from the same open file, so both describe the package named in
        // the line above.
        t.boyut = f.size();
        t.sha256 = sha256Hex(f);
        if (!surumGecerli(t.surum) || !paketAdiGecerli(t.paket) || t.sha256.isEmpty()) {
            c.err(QStringLiteral("sürüm ya da paket adı geçersiz"));
            return 2;
        }
        // The default is the same value that the update command prints as the server folder. An
        // edition given here goes into the signature and into the closing hint, so the two agree.
        const QString marka = a.contains(QStringLiteral("--edition")) ? deger(a, "--edition") : p.CompanyBr();
        try {
            // Version, name, size and hash are all set and checked before signing; yaz() is called
            // only afterwards.
            t.imzala(gizli, marka);
        } catch (const std::exception &e) {
            c.err(QString::fromUtf8(e.what()));
            return 1;
        }
        const QString inf = QFileInfo(paket).absoluteDir().filePath(GuncellemeTanimi::kDosyaAdi);
        QSaveFile o(inf);
        // The description goes into the package's own folder. If opening, writing or committing
        // fails, an earlier description there stays as it was.
        if (!o.open(QIODevice::WriteOnly) || o.write(t.yaz()) < 0 || !o.commit()) {
            c.err(QStringLiteral("yazılamadı: ") + inf);
            return 1;
        }
        c.out(QStringLiteral("%1 yazıldı (%2, sürüm %3). Paketle birlikte sunucudaki \"%2\" klasörüne koyun.")
                  .arg(inf, marka, surum));
        return 0;
    }
    return -1;
}

} // namespace bx::messaging
