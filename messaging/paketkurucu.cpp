/*
 * Unpacks a tar archive, plain or gzip-compressed, and swaps its files into an installation
 * folder. paketiAc reads the archive block by block through ArsivOkuyucu, checks each header and
 * path and writes the files to a given folder. paketiKur lets it fill a temporary folder first,
 * then moves the files into place one by one and keeps the old ones as backups. Problems are
 * thrown as util::Error with a text for the user; a throw during the moves first undoes those
 * already made.
 */
#include "messaging/paketkurucu.h"

#include "util/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <zlib.h>

namespace bx::messaging {

namespace {

// A tar archive is a row of 512-byte blocks: a header takes one, and file data is padded to a full
// block.
constexpr int kBlok = 512;

// Reads the archive, decompressing gzip when it is gzip.
class ArsivOkuyucu {
public:
    explicit ArsivOkuyucu(const QString &yol)
    {
        m_gz = gzopen(QFile::encodeName(yol).constData(), "rb");
        // When the constructor throws, the destructor does not run, so gzclose never gets the null
        // handle.
        if (!m_gz)
            throw util::Error(QStringLiteral("Güncelleme paketi açılamadı: ") + QDir::toNativeSeparators(yol));
        // The buffer size can be set only before the first read.
        gzbuffer(m_gz, 1 << 17);
    }
    ~ArsivOkuyucu() { gzclose(m_gz); }
    ArsivOkuyucu(const ArsivOkuyucu &) = delete;
    ArsivOkuyucu &operator=(const ArsivOkuyucu &) = delete;

    // Exactly n bytes, or false at a clean end before the first byte.
    bool oku(char *hedef, qint64 n)
    {
        qint64 alinan = 0;
        while (alinan < n) {
            // gzread takes an unsigned length but returns an int, so large requests are split into
            // pieces of at most 1 MiB.
            const unsigned parca = unsigned(qMin<qint64>(n - alinan, 1 << 20));
            const int r = gzread(m_gz, hedef + alinan, parca);
            if (r < 0) {
                int kod = 0;
                throw util::Error(QStringLiteral("Güncelleme paketi bozuk: ") + QString::fromUtf8(gzerror(m_gz, &kod)));
            }
            // The end of the data is acceptable only between two requests. Once some bytes of a
            // request have arrived, it means the archive was cut off.
            if (r == 0) {
                if (alinan == 0)
                    return false;
                throw util::Error(QStringLiteral("Güncelleme paketi eksik: arşiv yarıda bitiyor"));
            }
            alinan += r;
        }
        return true;
    }

private:
    gzFile m_gz = nullptr;
};

// Reads an octal number field of a tar header: "00000001750" is 1000. Blanks or zero bytes may
// stand on either side; other characters, or a field without digits, leave ok false.
qint64 sekizli(const char *p, int n, bool *ok)
{
    *ok = false;
    if (static_cast<unsigned char>(p[0]) & 0x80)
        return 0; // base-256 sizes are far beyond a package
    qint64 v = 0;
    int i = 0;
    while (i < n && (p[i] == ' ' || p[i] == '\0'))
        ++i;
    bool rakam = false;
    for (; i < n && p[i] >= '0' && p[i] <= '7'; ++i) {
        v = v * 8 + (p[i] - '0');
        rakam = true;
        // Checked after each digit, so the next multiplication by 8 cannot overflow.
        if (v > (qint64(1) << 40))
            return 0;
    }
    for (; i < n; ++i)
        if (p[i] != ' ' && p[i] != '\0')
            return 0;
    *ok = rakam;
    return v;
}

QString alanMetni(const char *p, int n)
{
    // A text that fills its field has no closing zero byte, so the field length is the second
    // limit.
    int boy = 0;
    while (boy < n && p[boy])
        ++boy;
    return QString::fromUtf8(p, boy);
}

bool basligiDogrula(const char *h)
{
    bool ok = false;
    const qint64 beklenen = sekizli(h + 148, 8, &ok);
    if (!ok)
        return false;
    qint64 toplam = 0;
    // The sum covers the whole header as unsigned bytes, with the eight checksum bytes counted as
    // spaces, since the sum was formed before they were filled in.
    for (int i = 0; i < kBlok; ++i)
        toplam += (i >= 148 && i < 156) ? ' ' : static_cast<unsigned char>(h[i]);
    return toplam == beklenen;
}

// A path inside the package as a clean relative path; empty when it is one
// that must not be written (absolute, climbing, a drive or odd characters).
QString temizYol(QString yol)
{
    if (yol.contains(u'\\') || yol.contains(QChar(0)) || yol.startsWith(u'/'))
        return {};
    if (yol.size() >= 2 && yol[1] == u':')
        return {};
    QStringList temiz;
    // "./a//b" becomes "a/b". A ".." is refused even where it would stay inside the folder, as in
    // "a/../b".
    for (const QString &p : yol.split(u'/', Qt::SkipEmptyParts)) {
        if (p == QLatin1String("."))
            continue;
        if (p == QLatin1String(".."))
            return {};
        temiz << p;
    }
    return temiz.join(u'/');
}

// Records of a pax extended header: "<len> key=value\n".
QHash<QString, QString> paxOku(const QByteArray &d)
{
    QHash<QString, QString> out;
    qsizetype i = 0;
    while (i < d.size()) {
        const qsizetype bosluk = d.indexOf(' ', i);
        if (bosluk < 0)
            break;
        bool ok = false;
        const qsizetype boy = d.mid(i, bosluk - i).toLongLong(&ok);
        if (!ok || boy <= 0 || i + boy > d.size())
            throw util::Error(QStringLiteral("Güncelleme paketi bozuk: uzantı başlığı okunamadı"));
        // The length counts the whole record, its own digits included. For "12 path=a/b\n" it is
        // 12; taking off two digits, the space and the newline leaves the 8 bytes of "path=a/b".
        const QByteArray kayit = d.mid(bosluk + 1, boy - (bosluk - i) - 2); // without the newline
        const qsizetype esit = kayit.indexOf('=');
        if (esit > 0)
            out.insert(QString::fromUtf8(kayit.left(esit)), QString::fromUtf8(kayit.mid(esit + 1)));
        i += boy;
    }
    return out;
}

} // namespace

QStringList paketiAc(const QString &paket, const QString &hedef, const PaketSiniri &sinir)
{
    ArsivOkuyucu a(paket);
    QDir kok(hedef);
    QStringList dosyalar;
    QString uzunAd;
    QHash<QString, QString> pax;
    qint64 toplam = 0;
    int oge = 0;
    char h[kBlok];
    for (;;) {
        // Even a clean end of data is an error here: a complete archive closes with a block of
        // zeros, and that block is what ends the loop.
        if (!a.oku(h, kBlok))
            throw util::Error(QStringLiteral("Güncelleme paketi eksik: arşivin sonu yok"));
        bool bos = true;
        for (char c : h)
            if (c) {
                bos = false;
                break;
            }
        if (bos)
            break;
        // The checksum is compared before other header fields are used, so a damaged or misaligned
        // block stops the work at once.
        if (!basligiDogrula(h))
            throw util::Error(QStringLiteral("Güncelleme paketi bozuk: başlık sağlaması tutmuyor"));
        // Extension headers count as entries too.
        if (++oge > sinir.enFazlaOge)
            throw util::Error(QStringLiteral("Güncelleme paketinde çok fazla dosya var"));
        bool ok = false;
        qint64 boy = sekizli(h + 124, 12, &ok);
        if (!ok)
            throw util::Error(QStringLiteral("Güncelleme paketi bozuk: dosya boyu okunamadı"));
        const char tur = h[156];
        // A size of 700 leaves 188 bytes in its last block and needs 324 more. The outer remainder
        // turns 512 into 0 for sizes that fill their blocks exactly.
        const qint64 dolgu = (kBlok - boy % kBlok) % kBlok;

        if (tur == 'x' || tur == 'g' || tur == 'L') {
            // The limit comes before the allocation, so a false size cannot claim a huge buffer.
            if (boy > (1 << 20))
                throw util::Error(QStringLiteral("Güncelleme paketi bozuk: uzantı başlığı çok büyük"));
            // The padding is read along with the data, so that the next read starts at a header.
            QByteArray d(boy + dolgu, Qt::Uninitialized);
            if (!a.oku(d.data(), d.size()))
                throw util::Error(QStringLiteral("Güncelleme paketi eksik"));
            d.truncate(boy);
            if (tur == 'x')
                pax = paxOku(d);
            else if (tur == 'L')
                uzunAd = alanMetni(d.constData(), int(d.size()));
            continue; // a global header changes nothing we use
        }

        QString ad = alanMetni(h, 100);
        // The name prefix is POSIX's; the older GNU form keeps times there.
        const bool posix = qstrncmp(h + 257, "ustar", 5) == 0 && h[262] == '\0';
        if (posix && h[345])
            ad = alanMetni(h + 345, 155) + u'/' + ad;
        // Later sources win: a pax path over a long-name entry, and that over the name in the
        // header.
        if (!uzunAd.isEmpty())
            ad = uzunAd;
        if (pax.contains(QStringLiteral("path")))
            ad = pax.value(QStringLiteral("path"));
        if (pax.contains(QStringLiteral("size"))) {
            boy = pax.value(QStringLiteral("size")).toLongLong(&ok);
            if (!ok || boy < 0)
                throw util::Error(QStringLiteral("Güncelleme paketi bozuk: dosya boyu okunamadı"));
        }
        // Extension values describe one entry only; left in place, they would rename the following
        // file as well.
        uzunAd.clear();
        pax.clear();
        // Computed again because a pax size may have replaced the one in the header.
        const qint64 veriDolgu = (kBlok - boy % kBlok) % kBlok;

        const QString yol = temizYol(ad);
        if (tur == '5') {
            // The entry "./" cleans to an empty path but only means the target folder itself.
            // Adding a name tells the cases apart: "./" then gives "x" and passes, while "../"
            // still gives nothing and is refused.
            if (yol.isEmpty() && temizYol(ad + QStringLiteral("/x")).isEmpty())
                throw util::Error(QStringLiteral("Güncelleme paketinde izin verilmeyen yol: ") + ad);
            if (!yol.isEmpty() && !kok.mkpath(yol))
                throw util::Error(QStringLiteral("Klasör oluşturulamadı: ") + yol);
            continue;
        }
        // The three accepted types are all written as ordinary files. Links and devices end the
        // unpacking.
        if (tur != '0' && tur != '\0' && tur != '7')
            throw util::Error(QStringLiteral("Güncelleme paketinde dosya ya da klasör olmayan öğe var: ") + ad);
        if (yol.isEmpty())
            throw util::Error(QStringLiteral("Güncelleme paketinde izin verilmeyen yol: ") + ad);
        // The declared size is added before the file is created, so an entry over the limit writes
        // nothing.
        toplam += boy;
        if (toplam > sinir.enFazlaBoyut)
            throw util::Error(QStringLiteral("Güncelleme paketi açıldığında çok büyük"));

        const QString tam = kok.filePath(yol);
        // An archive may name a file without listing its folder first.
        if (!kok.mkpath(QFileInfo(yol).path()))
            throw util::Error(QStringLiteral("Klasör oluşturulamadı: ") + QFileInfo(yol).path());
        QFile f(tam);
        // An existing file is not overwritten; two entries that lead to the same file end here.
        if (f.exists() || !f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            throw util::Error(QStringLiteral("Güncelleme paketindeki dosya yazılamadı: ") + yol);
        QByteArray tampon;
        qint64 kalan = boy;
        while (kalan > 0) {
            const qint64 parca = qMin<qint64>(kalan, 1 << 20);
            tampon.resize(parca);
            if (!a.oku(tampon.data(), parca))
                throw util::Error(QStringLiteral("Güncelleme paketi eksik: ") + yol);
            if (f.write(tampon) != parca)
                throw util::Error(QStringLiteral("Güncelleme paketindeki dosya yazılamadı: ") + yol);
            kalan -= parca;
        }
        if (veriDolgu) {
            char atla[kBlok];
            if (!a.oku(atla, veriDolgu))
                throw util::Error(QStringLiteral("Güncelleme paketi eksik: ") + yol);
        }
        const qint64 kip = sekizli(h + 100, 8, &ok);
        QFile::Permissions izin = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
        // A mode of 0755 has execute bits and makes the file executable for everyone; 0644 has
        // none. No other permission bits are taken from the archive.
        if (ok && (kip & 0111))
            izin |= QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        // Flushing first brings a late write error, such as a full disk, to light; close itself
        // returns nothing.
        if (!f.flush())
            throw util::Error(QStringLiteral("Güncelleme paketindeki dosya yazılamadı: ") + yol);
        f.close();
        f.setPermissions(izin);
        if (dosyalar.contains(yol))
            throw util::Error(QStringLiteral("Güncelleme paketinde aynı dosya iki kez var: ") + yol);
        dosyalar << yol;
    }
    if (dosyalar.isEmpty())
        throw util::Error(QStringLiteral("Güncelleme paketinde dosya yok"));
    return dosyalar;
}

void paketiKur(const QString &paket, const QString &kurulumKlasoru, const PaketSiniri &sinir)
{
    QDir kurulum(kurulumKlasoru);
    if (!kurulum.exists())
        throw util::Error(QStringLiteral("Kurulum klasörü yok: ") + QDir::toNativeSeparators(kurulumKlasoru));
    // Beside the files it replaces, so that every move is a rename on one disk.
    QTemporaryDir hazirlik(kurulum.filePath(QStringLiteral(".bexora-guncelleme-XXXXXX")));
    if (!hazirlik.isValid())
        throw util::Error(QStringLiteral("Güncelleme için geçici klasör açılamadı: ") + hazirlik.errorString());
    const QString hazirlikAdi = QFileInfo(hazirlik.path()).fileName();
    // Everything is unpacked before an installed file is touched, so a damaged package changes
    // nothing there. The temporary folder and its contents go when hazirlik leaves scope.
    const QStringList dosyalar = paketiAc(paket, hazirlik.path(), sinir);

    struct Adim {
        QString hedef;
        QString yedek; // empty: there was no old file
    };
    // Holds completed swaps only; a step that fails halfway is put right where it fails.
    QList<Adim> yapilan;
    QStringList acilanKlasorler;
    auto geriAl = [&] {
        // Undone in reverse order. The new file must go first, because rename does not overwrite
        // an existing target.
        for (auto it = yapilan.crbegin(); it != yapilan.crend(); ++it) {
            QFile::remove(it->hedef);
            if (!it->yedek.isEmpty())
                QFile::rename(it->yedek, it->hedef);
        }
        // The innermost folders were added last and are removed first, since rmdir takes only
        // empty ones.
        for (auto it = acilanKlasorler.crbegin(); it != acilanKlasorler.crend(); ++it)
            kurulum.rmdir(*it);
    };
    try {
        for (const QString &yol : dosyalar) {
            // A path that leads into the temporary folder would be deleted together with it.
            if (yol.section(u'/', 0, 0) == hazirlikAdi)
                throw util::Error(QStringLiteral("Güncelleme paketinde izin verilmeyen yol: ") + yol);
            // Folders the package adds, outermost first, so that they can go again.
            const QStringList parca = QFileInfo(yol).path().split(u'/', Qt::SkipEmptyParts);
            QString klasor;
            for (const QString &p : parca) {
                if (p == QLatin1String("."))
                    continue;
                klasor = klasor.isEmpty() ? p : klasor + u'/' + p;
                const QFileInfo ki(kurulum.filePath(klasor));
                if (ki.exists() && !ki.isDir())
                    throw util::Error(QStringLiteral("Kurulumda klasörün yerinde dosya var: ") + klasor);
                if (!ki.exists()) {
                    // Creates one level only; the earlier rounds of this loop have seen to the
                    // parents.
                    if (!kurulum.mkdir(klasor))
                        throw util::Error(QStringLiteral("Klasör oluşturulamadı: ") + klasor);
                    acilanKlasorler << klasor;
                }
            }
            const QString hedef = kurulum.filePath(yol);
            Adim a{hedef, QString()};
            const QFileInfo hi(hedef);
            if (hi.isDir())
                throw util::Error(QStringLiteral("Kurulumda dosyanın yerinde klasör var: ") + yol);
            // A link whose target is gone reports that it does not exist, yet it still occupies
            // the name.
            if (hi.exists() || hi.isSymLink()) {
                a.yedek = hedef + QStringLiteral(".bxyedek");
                // A backup left by an earlier run would make the rename below fail.
                QFile::remove(a.yedek);
                if (!QFile::rename(hedef, a.yedek))
                    throw util::Error(QStringLiteral("Eski dosya kenara alınamadı: ") + yol);
            }
            // This step is not in yapilan yet, so geriAl would miss it and the old file is put
            // back here.
            if (!QFile::rename(QDir(hazirlik.path()).filePath(yol), hedef)) {
                if (!a.yedek.isEmpty())
                    QFile::rename(a.yedek, hedef);
                throw util::Error(QStringLiteral("Yeni dosya yerine konamadı: ") + yol);
            }
            // Recorded only when the new file is in place, which is the state geriAl expects.
            yapilan << a;
        }
    } catch (...) {
        geriAl();
        throw;
    }
    // Everything is in place: the old files can go. One that is still in use
    // may stay behind as a .bxyedek file.
    for (const Adim &a : std::as_const(yapilan))
        if (!a.yedek.isEmpty())
            QFile::remove(a.yedek);
}

} // namespace bx::messaging
