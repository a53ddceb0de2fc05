/*
 * Checks the update server for a newer signed version and installs it. Both public paths first
 * renew the settings on the calling thread if a source was given, then let tanimOku fetch, parse
 * and verify the description, and compare its version with the running one; yeniSurumVar stops
 * there, while sihirbaziCalistir goes on to kur. The steps share m_ayar, m_tanim and m_hata: kur
 * works from the m_tanim that a successful tanimOku left, and a failing step puts its reason in
 * m_hata.
 */
#include "messaging/ftpguncelleme.h"

#include "util/error.h"
#include "dialogs/dialogs.h"
#include "messaging/ftpindirici.h"
#include "messaging/imza.h"
#include "messaging/paketkurucu.h"
#include "settings/properties.h"
#include "util/inifile.h"
#include "util/sysinfo.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

namespace bx::messaging {

const char *const kYayinciAnahtari = "F5SVrf/rixzty5Q3N5AGIEXymm8aqr2km6U2wXffxTU=";

namespace {
const QString kBolum = QStringLiteral("Guncelleme");
constexpr qint64 kEnBuyukTanim = 64 * 1024;
} // namespace

// Reading goes on after a bad value, and hata keeps the last problem found; tanimOku refuses to
// connect while it is set.
GuncellemeAyarlari GuncellemeAyarlari::oku(const settings::TProperties &p)
{
    GuncellemeAyarlari a;
    const QString dosya = p.settingsFile();
    auto oku = [&](const char *anahtar, const QString &varsayilan = QString()) {
        return util::iniRead(dosya, kBolum, QString::fromLatin1(anahtar), varsayilan).trimmed();
    };
    a.marka = p.CompanyBr();
    a.kuruluSurum = util::programVersionText();
    // The application paths need a QCoreApplication; without one the folder and name stay empty
    // and yeniProgram returns nothing.
    if (QCoreApplication::instance()) {
        a.kurulumKlasoru = QCoreApplication::applicationDirPath();
        a.programAdi = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    }
    a.sunucu = oku("Sunucu");
    const QString port = oku("Port", QStringLiteral("21"));
    bool ok = false;
    a.port = port.toInt(&ok);
    // 70000 parses as a number but is no TCP port, so it sets hata just as unreadable text does,
    // and the port falls back to 21.
    if (!ok || a.port <= 0 || a.port > 65535) {
        a.hata = QStringLiteral("Güncelleme sunucusunun portu okunamadı: ") + port;
        a.port = 21;
    }
    const QString kul = oku("Kullanici");
    if (!kul.isEmpty()) {
        a.kullanici = p.decipher(kul, &ok);
        if (!ok)
            a.hata = QStringLiteral("Güncelleme sunucusunun kullanıcı adı çözülemedi");
    }
    const QString sif = oku("Sifre");
    if (!sif.isEmpty()) {
        a.sifre = p.decipher(sif, &ok);
        if (!ok)
            a.hata = QStringLiteral("Güncelleme sunucusunun şifresi çözülemedi");
    }
    const QString anahtar = oku("AcikAnahtar", QString::fromLatin1(kYayinciAnahtari));
    // Without the abort option stray characters would be skipped; an Ed25519 public key is exactly
    // 32 bytes.
    const auto c = QByteArray::fromBase64Encoding(anahtar.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!c || c.decoded.size() != 32)
        a.hata = QStringLiteral("Yayıncının güncelleme anahtarı okunamadı");
    else
        a.acikAnahtar = c.decoded;
    return a;
}

bool GuncellemeAyarlari::yaz(const settings::TProperties &p, const QString &sunucu, int port, const QString &kullanici,
                             const QString &sifre)
{
    const QString dosya = p.settingsFile();
    // The chain stops at the first failed write and leaves the earlier values written. An empty
    // user or password is stored as empty, not enciphered, so that oku takes it as not given.
    return util::iniWrite(dosya, kBolum, QStringLiteral("Sunucu"), sunucu)
           && util::iniWrite(dosya, kBolum, QStringLiteral("Port"), QString::number(port))
           && util::iniWrite(dosya, kBolum, QStringLiteral("Kullanici"), kullanici.isEmpty() ? QString() : p.encipher(kullanici))
           && util::iniWrite(dosya, kBolum, QStringLiteral("Sifre"), sifre.isEmpty() ? QString() : p.encipher(sifre));
}

FtpGuncelleme::FtpGuncelleme(GuncellemeAyarlari ayarlar, dialogs::Dialogs &dialogs) : m_ayar(std::move(ayarlar)), m_dialogs(dialogs)
{
}

// m_ayar holds only the defaults until the first check or wizard run calls the source.
FtpGuncelleme::FtpGuncelleme(std::function<GuncellemeAyarlari()> ayarKaynagi, dialogs::Dialogs &dialogs)
    : m_ayarKaynagi(std::move(ayarKaynagi)), m_dialogs(dialogs)
{
}

QString FtpGuncelleme::yeniProgram() const
{
    if (m_ayar.kurulumKlasoru.isEmpty() || m_ayar.programAdi.isEmpty())
        return {};
    return QDir(m_ayar.kurulumKlasoru).filePath(m_ayar.programAdi);
}

bool FtpGuncelleme::tanimOku()
{
    // Dropped first, so that a failed read leaves no earlier description behind.
    m_tanim = GuncellemeTanimi();
    if (!m_ayar.hata.isEmpty()) {
        m_hata = m_ayar.hata;
        return false;
    }
    if (m_ayar.sunucu.isEmpty()) {
        m_hata = QStringLiteral("Güncelleme sunucusu tanımlı değil");
        return false;
    }
    FtpIstegi i;
    i.sunucu = m_ayar.sunucu;
    i.port = m_ayar.port;
    i.klasor = m_ayar.marka;
    i.dosya = GuncellemeTanimi::kDosyaAdi;
    i.kullanici = m_ayar.kullanici;
    i.sifre = m_ayar.sifre;
    i.baglantiSuresiMs = m_ayar.baglantiSuresiMs;
    // Caps the description at 65536 bytes, as it is collected in memory before its signature can
    // be checked.
    i.enFazla = kEnBuyukTanim;
    QByteArray metin;
    QBuffer tampon(&metin);
    tampon.open(QIODevice::WriteOnly);
    const QString hata = ftpIndir(i, tampon);
    tampon.close();
    if (!hata.isEmpty()) {
        m_hata = hata;
        return false;
    }
    GuncellemeTanimi t;
    try {
        t = GuncellemeTanimi::oku(metin);
    } catch (const std::exception &e) {
        m_hata = QString::fromUtf8(e.what());
        return false;
    }
    // The signature covers the parsed fields, so parsing comes first; m_tanim takes them only once
    // the signature holds for this marka.
    if (!t.imzaGecerli(m_ayar.acikAnahtar, m_ayar.marka)) {
        m_hata = QStringLiteral("Güncelleme bilgisinin imzası doğrulanamadı");
        return false;
    }
    m_tanim = t;
    return true;
}

// The finished signal is queued to the calling thread, where it ends the local event loop. The
// wait then makes sure the thread has ended before sonuc is read and the QThread is deleted.
bool arkaPlandaCalistir(const std::function<bool()> &is)
{
    bool sonuc = false;
    QEventLoop dongu;
    std::unique_ptr<QThread> t(QThread::create([&] { sonuc = is(); }));
    QObject::connect(t.get(), &QThread::finished, &dongu, &QEventLoop::quit);
    t->start();
    if (!t->isFinished())
        dongu.exec(QEventLoop::ExcludeUserInputEvents);
    t->wait();
    return sonuc;
}

bool FtpGuncelleme::calistir(const std::function<bool()> &is)
{
    return arkaPlanda ? arkaPlanda(is) : is();
}

void FtpGuncelleme::ayarlariOku()
{
    if (m_ayarKaynagi)
        m_ayar = m_ayarKaynagi();
}

bool FtpGuncelleme::yeniSurumVar()
{
    m_hata.clear();
    ayarlariOku();
    if (!calistir([this] { return tanimOku(); }))
        return false;
    if (surumKarsilastir(m_tanim.surum, m_ayar.kuruluSurum) <= 0) {
        m_hata = QStringLiteral("Yeni sürüm yok");
        return false;
    }
    return true;
}

bool FtpGuncelleme::kur()
{
    // The folder and the downloaded package in it go when this returns, on success and on failure.
    QTemporaryDir gecici;
    if (!gecici.isValid()) {
        m_hata = QStringLiteral("Güncelleme için geçici klasör açılamadı");
        return false;
    }
    // paketAdiGecerli let only a plain file name through, so the path stays inside the temporary
    // folder.
    const QString yol = gecici.filePath(m_tanim.paket);
    QFile dosya(yol);
    if (!dosya.open(QIODevice::WriteOnly)) {
        m_hata = QStringLiteral("Güncelleme paketi diske yazılamadı: ") + dosya.errorString();
        return false;
    }
    FtpIstegi i;
    i.sunucu = m_ayar.sunucu;
    i.port = m_ayar.port;
    i.klasor = m_ayar.marka;
    i.dosya = m_tanim.paket;
    i.kullanici = m_ayar.kullanici;
    i.sifre = m_ayar.sifre;
    i.baglantiSuresiMs = m_ayar.baglantiSuresiMs;
    // A longer file is cut off during the transfer; a shorter one is caught by the size comparison
    // below.
    i.enFazla = m_tanim.boyut;
    i.ilerleme = ilerleme;
    const QString hata = ftpIndir(i, dosya);
    // Closing writes out QFile's buffer, so that the size and digest are taken from the complete
    // file.
    dosya.close();
    if (!hata.isEmpty()) {
        m_hata = hata;
        return false;
    }
    if (dosya.size() != m_tanim.boyut) {
        m_hata = QStringLiteral("Güncelleme paketi eksik indirildi (%1 / %2 bayt)").arg(dosya.size()).arg(m_tanim.boyut);
        return false;
    }
    if (!dosya.open(QIODevice::ReadOnly) || sha256Hex(dosya) != m_tanim.sha256) {
        m_hata = QStringLiteral("Güncelleme paketinin SHA-256 özeti tutmuyor");
        return false;
    }
    dosya.close();
    try {
        paketiKur(yol, m_ayar.kurulumKlasoru);
    } catch (const std::exception &e) {
        m_hata = QString::fromUtf8(e.what());
        return false;
    }
    return true;
}

bool FtpGuncelleme::sihirbaziCalistir()
{
    m_hata.clear();
    ayarlariOku();
    bool tamam = false;
    {
        // The inner block ends bekle before either message below is shown.
        dialogs::WaitScope bekle(m_dialogs, QStringLiteral("Güncelleme yapılıyor..."));
        tamam = calistir([this] {
            if (!tanimOku())
                return false;
            // Compared again on the description just read, since the wizard does not rely on an
            // earlier yeniSurumVar.
            if (surumKarsilastir(m_tanim.surum, m_ayar.kuruluSurum) <= 0) {
                m_hata = QStringLiteral("Sunucuda bu sürümden yeni bir sürüm yok (%1)").arg(m_tanim.surum);
                return false;
            }
            return kur();
        });
    }
    if (!tamam) {
        m_dialogs.uyari(QStringLiteral("Güncelleme yapılamadı: ") + m_hata, int(dialogs::UyariTip::Dikkat));
        return false;
    }
    m_kuruldu = true;
    m_dialogs.uyari(QStringLiteral("Bexora %1 sürümü kuruldu. Program yeniden başlatılacak.").arg(m_tanim.surum),
                    int(dialogs::UyariTip::Olumlu));
    return true;
}

} // namespace bx::messaging
