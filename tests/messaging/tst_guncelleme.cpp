// The update road against a real FTP server on loopback: the description
// file per edition, the publisher's signature, the package's size and digest,
// and an installation that either puts the whole new version in place or
// leaves the installed one untouched.
#include "messaging/ftpguncelleme.h"
#include "messaging/guncellemetanimi.h"
#include "messaging/imza.h"
#include "messaging/paketkurucu.h"
#include "settings/properties.h"
#include "tests/support/scripteddialogs.h"
#include "util/inifile.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QProcess>
#include <QThread>
#include <QTemporaryDir>
#include <QtTest>

using namespace bx::messaging;

namespace {

// The helper scripts are found through BEXORA_SOURCE_DIR. If it is not set, the path starts at the
// root folder, the server script is not found and initTestCase fails.
QString kaynak(const QString &yol) { return qEnvironmentVariable("BEXORA_SOURCE_DIR") + u'/' + yol; }

// Creates missing parent folders and replaces an existing file. A failing QVERIFY marks the test
// as failed but only leaves this helper; the caller carries on.
void dosyaYaz(const QString &yol, const QByteArray &icerik)
{
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QFile f(yol);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(icerik);
}

// A file that cannot be opened reads as empty, so this alone cannot tell a missing file from an
// empty one.
QByteArray dosyaOku(const QString &yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file under a folder with its digest: "the folder is as it was".
QMap<QString, QByteArray> klasorOzeti(const QString &klasor)
{
    // A QMap keeps its keys sorted, so two summaries can be compared directly and keys() gives a
    // fixed order, on which kurulum relies.
    QMap<QString, QByteArray> out;
    // Hidden files are included so that a leftover working file with a leading dot counts as a
    // change too.
    QDirIterator it(klasor, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString yol = it.next();
        out.insert(QDir(klasor).relativeFilePath(yol), QCryptographicHash::hash(dosyaOku(yol), QCryptographicHash::Sha256));
    }
    // Folders get an entry of their own, marked by a slash at the end, so even an empty folder
    // that was left behind or removed makes two summaries differ.
    QDirIterator d(klasor, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (d.hasNext())
        out.insert(QDir(klasor).relativeFilePath(d.next()) + u'/', QByteArray());
    return out;
}

// A package made by GNU tar from a folder of files.
QString tarPaketi(const QString &cikti, const QMap<QString, QByteArray> &dosyalar)
{
    QTemporaryDir d;
    for (auto it = dosyalar.cbegin(); it != dosyalar.cend(); ++it)
        dosyaYaz(d.filePath(it.key()), it.value());
    // Packing "." from inside the folder keeps the temporary path out of the archive. As tar runs
    // in that folder, `cikti` has to be an absolute path. On failure the result is an empty
    // string, which the callers check.
    QProcess tar;
    tar.setWorkingDirectory(d.path());
    tar.start(QStringLiteral("tar"), {QStringLiteral("-czf"), cikti, QStringLiteral(".")});
    tar.waitForFinished(30000);
    return tar.exitCode() == 0 ? cikti : QString();
}

} // namespace

// All tests share one FTP server and one publisher's key. Those that publish do so under edition
// names of their own, so that no test finds the package of another.
class TestGuncelleme : public QObject {
    Q_OBJECT

    QProcess m_ftp;
    // Chosen by the server and read from its output in initTestCase; ayarlar() can only be used
    // after that.
    int m_port = 0;
    QTemporaryDir m_kok;           // the server's root: one folder per edition
    ImzaAnahtari m_anahtar;
    // A second complete pair: its signatures are well formed but come from someone other than the
    // expected publisher.
    ImzaAnahtari m_baskaAnahtar;

    static constexpr const char *kKullanici = "bexora";
    static constexpr const char *kSifre = "gizli-42";

    // Publishes a package of `dosyalar` as `surum` for the edition, signed with
    // `anahtar`; `bozma` spoils one part of what is published.
    void yayinla(const QString &marka, const QString &surum, const QMap<QString, QByteArray> &dosyalar,
                 const QString &bozma = QString(), const ImzaAnahtari *anahtar = nullptr)
    {
        const QString klasor = m_kok.filePath(marka);
        QDir().mkpath(klasor);
        const QString paketAdi = QStringLiteral("bexora-%1.tar.gz").arg(surum);
        const QString paket = QDir(klasor).filePath(paketAdi);
        QFile::remove(paket);
        QVERIFY(!tarPaketi(paket, dosyalar).isEmpty());
        GuncellemeTanimi t;
        t.surum = surum;
        t.paket = paketAdi;
        const QByteArray veri = dosyaOku(paket);
        // Size and digest are taken from the intact package. Damage done to the file afterwards
        // therefore contradicts a description that is itself correctly signed.
        t.boyut = veri.size();
        t.sha256 = sha256Hex(veri);
        // The wrong digest is set before signing, so the signature still holds and the fault can
        // only show when the downloaded package is checked.
        if (bozma == QLatin1String("ozet"))
            t.sha256 = sha256Hex(QByteArray("başka bir paket"));
        // The order decides which check has to catch the damage: what is changed in the
        // description before this point is covered by the signature, what is changed in its text
        // afterwards breaks it.
        t.imzala((anahtar ? *anahtar : m_anahtar).gizli, bozma == QLatin1String("marka") ? QStringLiteral("Baska") : marka);
        if (bozma == QLatin1String("eksik"))
            dosyaYaz(paket, veri.left(veri.size() / 2));
        if (bozma == QLatin1String("paketDegisti"))
            dosyaYaz(paket, veri + QByteArray(1, '\0'));
        QByteArray inf = t.yaz();
        if (bozma == QLatin1String("surumDegisti"))
            inf.replace(surum.toUtf8(), "99.0.0.0");
        dosyaYaz(QDir(klasor).filePath(GuncellemeTanimi::kDosyaAdi), inf);
    }

    // Sends the settings through the real writer and reader instead of filling the struct by hand,
    // so the encoding of the password is exercised as well. The temporary settings folder is
    // deleted once they have been read; the installation is then set directly.
    GuncellemeAyarlari ayarlar(const QString &marka, const QString &kurulum, const QString &sifre = QString::fromLatin1(kSifre))
    {
        QTemporaryDir d;
        d.setAutoRemove(false);
        bx::settings::TProperties p(d.path());
        p.FCompanyBr = marka;
        // On failure QVERIFY executes a plain return, which does not compile in a function with a
        // return value; the lambda gives it a void one. A failure is recorded, but the function
        // goes on.
        [&] { QVERIFY(GuncellemeAyarlari::yaz(p, QStringLiteral("127.0.0.1"), m_port, QString::fromLatin1(kKullanici), sifre)); }();
        // Puts the test's own public key in the settings, where oku otherwise takes the built-in
        // kYayinciAnahtari, as sunucusuz shows.
        bx::util::iniWrite(p.settingsFile(), QStringLiteral("Guncelleme"), QStringLiteral("AcikAnahtar"),
                     QString::fromLatin1(m_anahtar.acik.toBase64()));
        GuncellemeAyarlari a = GuncellemeAyarlari::oku(p);
        QDir(d.path()).removeRecursively();
        a.kurulumKlasoru = kurulum;
        a.kuruluSurum = QStringLiteral("1.0.0.1");
        a.programAdi = QStringLiteral("bexora");
        a.baglantiSuresiMs = 5000;
        return a;
    }

    // The caller owns the result and wraps it in a unique_ptr; deleting it also removes the folder
    // from the disk.
    QTemporaryDir *kurulumKlasoru()
    {
        auto *d = new QTemporaryDir;
        dosyaYaz(d->filePath(QStringLiteral("bexora")), "eski surum\n");
        dosyaYaz(d->filePath(QStringLiteral("DElsttrk.ini")), "[Diller]\n");
        return d;
    }

private slots:
    // Runs once before all other tests; if a check fails here, QtTest skips the rest, none of
    // which could then be trusted to have keys and a server.
    void initTestCase()
    {
        m_anahtar = ed25519AnahtarUret();
        m_baskaAnahtar = ed25519AnahtarUret();
        // An Ed25519 public key is 32 bytes long.
        QCOMPARE(m_anahtar.acik.size(), 32);
        m_ftp.start(QStringLiteral("/usr/bin/python3"), {kaynak(QStringLiteral("tests/messaging/ftpsunucu.py")), m_kok.path(),
                                                         QString::fromLatin1(kKullanici), QString::fromLatin1(kSifre)});
        QVERIFY(m_ftp.waitForStarted());
        // The first line the server prints is its port, so the tests wait for output and not
        // merely for the process to start. If that line is not a number toInt gives 0, which the
        // check on the port catches.
        QVERIFY2(m_ftp.waitForReadyRead(20000), m_ftp.readAllStandardError().constData());
        m_port = m_ftp.readLine().trimmed().toInt();
        QVERIFY(m_port > 0);
    }

    void cleanupTestCase()
    {
        // Closing its standard input asks the server to end. If it has not done so within 3
        // seconds it is killed, so that the QProcess is not destroyed while still running.
        m_ftp.closeWriteChannel();
        if (!m_ftp.waitForFinished(3000)) {
            m_ftp.kill();
            m_ftp.waitForFinished();
        }
    }

    void surumler_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("sonuc");
        QTest::newRow("eşit") << "1.0.0.1" << "1.0.0.1" << 0;
        QTest::newRow("yapı") << "1.0.0.2" << "1.0.0.1" << 1;
        // The parts are compared as numbers: 10 is greater than 9, while as text "10" would come
        // before "9".
        QTest::newRow("sayı olarak") << "1.0.10.0" << "1.0.9.9" << 1;
        QTest::newRow("kısa") << "2" << "1.9.9.9" << 1;
        QTest::newRow("eksik parça sıfır") << "1.2" << "1.2.0.0" << 0;
        QTest::newRow("eski") << "0.9" << "1.0" << -1;
        // An empty installed version ranks below any valid one. It is not filled up with zeros
        // like "1.2", so even a low version would count as newer.
        QTest::newRow("boş kurulu") << "1.0.0.0" << "" << 1;
        // A malformed version ranks below a valid one. This includes the five parts in the next
        // row, which would be newer if they were simply compared further. A description with an
        // unreadable version is thus never taken for an update.
        QTest::newRow("bozuk") << "1.x" << "1.0" << -1;
        QTest::newRow("beş parça") << "1.0.0.0.1" << "1.0" << -1;
    }
    void surumler()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, sonuc);
        QCOMPARE(surumKarsilastir(a, b), sonuc);
        // Swapping the two must turn the sign, which also covers the empty and malformed versions
        // on the other side.
        QCOMPARE(surumKarsilastir(b, a), -sonuc);
    }

    // The signature covers every field and the edition.
    void tanimImzasi()
    {
        GuncellemeTanimi t;
        t.surum = QStringLiteral("1.2.3.4");
        t.paket = QStringLiteral("bexora-1.2.3.4.tar.gz");
        t.boyut = 1234;
        t.sha256 = sha256Hex(QByteArray("paket"));
        t.imzala(m_anahtar.gizli, QStringLiteral("Dravik"));
        const GuncellemeTanimi okunan = GuncellemeTanimi::oku(t.yaz());
        QVERIFY(okunan.imzaGecerli(m_anahtar.acik, QStringLiteral("Dravik")));
        // The edition is passed in for the check and belongs to what was signed, so a description
        // made for one edition does not pass for another.
        QVERIFY(!okunan.imzaGecerli(m_anahtar.acik, QStringLiteral("Zelmar")));
        QVERIFY(!okunan.imzaGecerli(m_baskaAnahtar.acik, QStringLiteral("Dravik")));
        // Each round changes one field in a copy and keeps the signature. The new values are well
        // formed, so it has to be the signature that fails; the field's name is printed if it does
        // not.
        for (const char *alan : {"surum", "paket", "boyut", "sha256"}) {
            GuncellemeTanimi b = okunan;
            if (qstrcmp(alan, "surum") == 0) b.surum = QStringLiteral("1.2.3.5");
            if (qstrcmp(alan, "paket") == 0) b.paket = QStringLiteral("baska.tar.gz");
            if (qstrcmp(alan, "boyut") == 0) b.boyut = 1235;
            if (qstrcmp(alan, "sha256") == 0) b.sha256 = sha256Hex(QByteArray("başka"));
            QVERIFY2(!b.imzaGecerli(m_anahtar.acik, QStringLiteral("Dravik")), alan);
        }
    }

    void tanimOkuma_data()
    {
        QTest::addColumn<QByteArray>("metin");
        QTest::addColumn<QString>("hata");
        // 64 bytes is the right length for an Ed25519 signature, although this one signs nothing.
        // Reading only checks the form, so these rows get as far as the fault they are about; the
        // signature itself is left to imzaGecerli.
        const QByteArray imza = "Imza=" + QByteArray(64, 'a').toBase64() + "\n";
        const QByteArray ozet = "SHA256=" + QByteArray(64, 'b') + "\n";
        QTest::newRow("sürüm yok") << QByteArray("Paket=a.tar.gz\nBoyut=5\n" + ozet + imza) << "Güncelleme bilgisinde Surum yok";
        QTest::newRow("klasörlü paket") << QByteArray("Surum=1.0\nPaket=../a.tar.gz\nBoyut=5\n" + ozet + imza)
                                        << "Güncelleme bilgisindeki paket adı geçersiz: ../a.tar.gz";
        QTest::newRow("mutlak paket") << QByteArray("Surum=1.0\nPaket=/etc/passwd\nBoyut=5\n" + ozet + imza)
                                      << "Güncelleme bilgisindeki paket adı geçersiz: /etc/passwd";
        QTest::newRow("eksi boyut") << QByteArray("Surum=1.0\nPaket=a.tar.gz\nBoyut=-5\n" + ozet + imza)
                                    << "Güncelleme bilgisindeki paket boyu geçersiz: -5";
        QTest::newRow("kısa özet") << QByteArray("Surum=1.0\nPaket=a.tar.gz\nBoyut=5\nSHA256=abc\n" + imza)
                                   << "Güncelleme bilgisindeki SHA-256 özeti geçersiz";
        // Four Base64 characters hold three bytes, far from the 64 of a signature.
        QTest::newRow("kısa imza") << QByteArray("Surum=1.0\nPaket=a.tar.gz\nBoyut=5\n" + ozet + "Imza=YWJj\n")
                                   << "Güncelleme bilgisindeki imza geçersiz";
        // What a wrongly set up server might deliver in place of the description: the line that
        // was not understood is quoted in the message.
        QTest::newRow("HTML") << QByteArray("<html>404</html>") << "Güncelleme bilgisi okunamadı: \"<html>404</html>\" satırı anlaşılmadı";
    }
    void tanimOkuma()
    {
        QFETCH(QByteArray, metin);
        QFETCH(QString, hata);
        try {
            GuncellemeTanimi::oku(metin);
            // Reached only if nothing was thrown. QFAIL records the failure and returns, so a
            // description that is accepted by mistake cannot pass unnoticed.
            QFAIL("okundu");
        } catch (const std::exception &e) {
            QCOMPARE(QString::fromUtf8(e.what()), hata);
        }
    }

    // Two editions look in two folders of the same server.
    void ikiSurum()
    {
        yayinla(QStringLiteral("Dravik"), QStringLiteral("1.0.0.5"), {{QStringLiteral("bexora"), "dravik"}});
        yayinla(QStringLiteral("Zelmar"), QStringLiteral("1.0.0.7"), {{QStringLiteral("bexora"), "zelmar"}});
        std::unique_ptr<QTemporaryDir> k(kurulumKlasoru());
        bx::test::ScriptedDialogs dlg;
        FtpGuncelleme d(ayarlar(QStringLiteral("Dravik"), k->path()), dlg);
        FtpGuncelleme z(ayarlar(QStringLiteral("Zelmar"), k->path()), dlg);
        QVERIFY2(d.yeniSurumVar(), qPrintable(d.sonHata()));
        QVERIFY2(z.yeniSurumVar(), qPrintable(z.sonHata()));
        QCOMPARE(d.tanim().surum, QStringLiteral("1.0.0.5"));
        QCOMPARE(z.tanim().surum, QStringLiteral("1.0.0.7"));
        // Asking for a new version is silent even when it fails; the reason is left in sonHata().
        QVERIFY(dlg.shown.isEmpty());
        // An edition without a folder on the server has no update.
        FtpGuncelleme y(ayarlar(QStringLiteral("Yok"), k->path()), dlg);
        QVERIFY(!y.yeniSurumVar());
        QCOMPARE(y.sonHata(), QStringLiteral("Güncelleme sunucusunda \"Yok\" klasörüne girilemedi"));
        // A folder without the description file.
        QDir().mkpath(m_kok.filePath(QStringLiteral("Bos")));
        FtpGuncelleme b(ayarlar(QStringLiteral("Bos"), k->path()), dlg);
        QVERIFY(!b.yeniSurumVar());
        QCOMPARE(b.sonHata(), QStringLiteral("Bexoraupdate.inf güncelleme sunucusunda yok"));
    }

    // A newer signed package is offered and installed: new files in place,
    // files the package does not carry kept, nothing left over.
    void kurulum()
    {
        // Covers three cases: a file that is replaced, a new file in a folder that does not exist
        // yet, and another replaced file. Ayarlar.ini below is missing from the package and has to
        // survive.
        const QMap<QString, QByteArray> yeni = {{QStringLiteral("bexora"), "yeni surum\n"},
                                               {QStringLiteral("lib/libek.so"), QByteArray(300000, 'x')},
                                               {QStringLiteral("DElsttrk.ini"), "[Diller]\n0=English\n1=Türkçe\n"}};
        yayinla(QStringLiteral("Kurulum"), QStringLiteral("1.0.1.0"), yeni);
        std::unique_ptr<QTemporaryDir> k(kurulumKlasoru());
        dosyaYaz(k->filePath(QStringLiteral("Ayarlar.ini")), "[Connect]\n");
        bx::test::ScriptedDialogs dlg;
        FtpGuncelleme g(ayarlar(QStringLiteral("Kurulum"), k->path()), dlg);
        QList<qint64> ilerleme;
        QSet<QThread *> ilerlemeIsleri;
        // Called on the worker thread and therefore stores that thread for the check below. The
        // containers have no lock; the test reads them after sihirbaziCalistir has returned.
        g.ilerleme = [&](qint64 alinan, qint64) {
            ilerleme << alinan;
            ilerlemeIsleri << QThread::currentThread();
            return true;
        };
        int arkaPlan = 0;
        // Counts the jobs and hands them on to the real arkaPlandaCalistir, so the work still
        // happens on another thread.
        g.arkaPlanda = [&](const std::function<bool()> &is) {
            ++arkaPlan;
            return arkaPlandaCalistir(is);
        };
        QVERIFY(g.yeniSurumVar());
        QVERIFY2(g.sihirbaziCalistir(), qPrintable(g.sonHata()));
        QCOMPARE(dlg.texts(), QStringList{"Bexora 1.0.1.0 sürümü kuruldu. Program yeniden başlatılacak."});
        QCOMPARE(dlg.lastUyariKind(), 0);
        // The wait display was opened, never nested, and closed again by the end.
        QCOMPARE(dlg.maxWaitDepth, 1);
        QCOMPARE(dlg.waitDepth, 0);
        QVERIFY(!ilerleme.isEmpty());
        // The network work ran off this thread.
        QCOMPARE(arkaPlan, 2);
        QVERIFY(!ilerlemeIsleri.contains(QThread::currentThread()));
        for (auto it = yeni.cbegin(); it != yeni.cend(); ++it)
            QCOMPARE(dosyaOku(k->filePath(it.key())), it.value());
        QCOMPARE(dosyaOku(k->filePath(QStringLiteral("Ayarlar.ini"))), QByteArray("[Connect]\n"));
        const QStringList kalan = klasorOzeti(k->path()).keys();
        // Compares the full list of names, so a backup or unpacking folder left behind would show.
        // Capital letters sort before small ones, which puts DElsttrk.ini ahead of bexora.
        QCOMPARE(kalan, (QStringList{"Ayarlar.ini", "DElsttrk.ini", "bexora", "lib/", "lib/libek.so"}));
        QCOMPARE(g.yeniProgram(), QDir(k->path()).filePath(QStringLiteral("bexora")));
    }

    // Whatever goes wrong is said and leaves the installed version as it was.
    void basarisiz_data()
    {
        QTest::addColumn<QString>("bozma");
        QTest::addColumn<QString>("sifre");
        QTest::addColumn<bool>("yeniSurum");      // the sign-in's question answers yes
        QTest::addColumn<QString>("hata");
        // In this row and the next two the signature does not match, so the question for a new
        // version already answers no. The three after them have a valid description, and the fault
        // only comes out with the package itself.
        QTest::newRow("başka anahtar") << "anahtar" << "" << false << "Güncelleme bilgisinin imzası doğrulanamadı";
        QTest::newRow("başka sürüm için imza") << "marka" << "" << false << "Güncelleme bilgisinin imzası doğrulanamadı";
        QTest::newRow("sürüm değişti") << "surumDegisti" << "" << false << "Güncelleme bilgisinin imzası doğrulanamadı";
        QTest::newRow("özet tutmuyor") << "ozet" << "" << true << "Güncelleme paketinin SHA-256 özeti tutmuyor";
        QTest::newRow("paket değişti") << "paketDegisti" << "" << true << "bexora-1.0.2.0.tar.gz beklenenden büyük";
        // Half of the package is on the server while the description names the full size, so the
        // download ends too early.
        QTest::newRow("eksik indirme") << "eksik" << "" << true << "Güncelleme paketi eksik indirildi";
        // An empty password column stands for the correct one; only this row signs in with a wrong
        // one.
        QTest::newRow("sunucu reddetti") << "" << "yanlis" << false << "Güncelleme sunucusu girişi reddetti (530)";
        QTest::newRow("eski sürüm") << "eski" << "" << false << "Sunucuda bu sürümden yeni bir sürüm yok (1.0.0.0)";
    }
    void basarisiz()
    {
        QFETCH(QString, bozma);
        QFETCH(QString, sifre);
        QFETCH(bool, yeniSurum);
        QFETCH(QString, hata);
        // Static, so it goes on counting from row to row: Hata1, Hata2 and so on. Each row gets
        // its own folder on the shared server and cannot find the package of the row before.
        static int sira = 0;
        const QString marka = QStringLiteral("Hata%1").arg(++sira);
        // "eski" and "anahtar" are not known to yayinla; they are handled here through the version
        // and the signing key.
        const QString surum = bozma == QLatin1String("eski") ? QStringLiteral("1.0.0.0") : QStringLiteral("1.0.2.0");
        // One file that exists in the installation and one that does not, so a partial
        // installation shows either as a changed digest or as an additional name.
        yayinla(marka, surum, {{QStringLiteral("bexora"), "kotu surum\n"}, {QStringLiteral("yeni.txt"), "x"}}, bozma,
                bozma == QLatin1String("anahtar") ? &m_baskaAnahtar : nullptr);
        std::unique_ptr<QTemporaryDir> k(kurulumKlasoru());
        const auto once = klasorOzeti(k->path());
        bx::test::ScriptedDialogs dlg;
        FtpGuncelleme g(ayarlar(marka, k->path(), sifre.isEmpty() ? QString::fromLatin1(kSifre) : sifre), dlg);
        QCOMPARE(g.yeniSurumVar(), yeniSurum);
        QVERIFY(dlg.shown.isEmpty());
        QVERIFY(!g.sihirbaziCalistir());
        QCOMPARE(dlg.texts().size(), 1);
        // Only the beginning is compared, as the message may go on with details after the reason.
        QVERIFY2(dlg.lastUyari().startsWith(QStringLiteral("Güncelleme yapılamadı: ") + hata), qPrintable(dlg.lastUyari()));
        QCOMPARE(dlg.lastUyariKind(), 1);
        QCOMPARE(klasorOzeti(k->path()), once);
    }

    // No server set up: nothing to ask, and the wizard says why.
    void sunucusuz()
    {
        std::unique_ptr<QTemporaryDir> k(kurulumKlasoru());
        QTemporaryDir d;
        bx::settings::TProperties p(d.path());
        // Reading an empty settings folder has to give usable defaults: no server, the standard
        // FTP port 21, and the built-in public key.
        GuncellemeAyarlari a = GuncellemeAyarlari::oku(p);
        QVERIFY(a.sunucu.isEmpty());
        QCOMPARE(a.port, 21);
        QCOMPARE(a.marka, QStringLiteral("Dravik"));
        QCOMPARE(a.acikAnahtar, QByteArray::fromBase64(kYayinciAnahtari));
        bx::test::ScriptedDialogs dlg;
        FtpGuncelleme g(a, dlg);
        QVERIFY(!g.yeniSurumVar());
        QVERIFY(!g.sihirbaziCalistir());
        QCOMPARE(dlg.texts(), QStringList{"Güncelleme yapılamadı: Güncelleme sunucusu tanımlı değil"});
        // The stored password is enciphered, never in the clear.
        QVERIFY(GuncellemeAyarlari::yaz(p, QStringLiteral("ftp.ornek.com.tr"), 2121, QStringLiteral("kul"), QStringLiteral("sır-1")));
        QVERIFY(!dosyaOku(p.settingsFile()).contains("sır-1"));
        a = GuncellemeAyarlari::oku(p);
        QCOMPARE(a.sifre, QStringLiteral("sır-1"));
        QCOMPARE(a.kullanici, QStringLiteral("kul"));
        QCOMPARE(a.port, 2121);
        QVERIFY(a.hata.isEmpty());
        // A damaged setting is reported as what it is.
        bx::util::iniWrite(p.settingsFile(), QStringLiteral("Guncelleme"), QStringLiteral("Sifre"), QStringLiteral("bozuk!"));
        // A password that cannot be deciphered does not make the reading throw; the reason is kept
        // in `hata` for whoever uses the settings.
        a = GuncellemeAyarlari::oku(p);
        QCOMPARE(a.hata, QStringLiteral("Güncelleme sunucusunun şifresi çözülemedi"));
    }

    // Archives that must not be unpacked, and a failure half-way through the
    // replacement, which puts the old files back.
    void paketler_data()
    {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<bool>("gzip");
        // Empty means that the installation has to succeed; otherwise it is the beginning of the
        // expected message.
        QTest::addColumn<QString>("hata");
        QTest::newRow("düz tar") << "ok" << false << "";
        QTest::newRow("gzip") << "ok" << true << "";
        QTest::newRow("mutlak yol") << "absolute" << true << "Güncelleme paketinde izin verilmeyen yol: /tmp/bexora-kotu";
        // The first .. only cancels lib, the second leaves the installation folder. Checking just
        // the start of the path would miss it.
        QTest::newRow("üst klasör") << "climbing" << false << "Güncelleme paketinde izin verilmeyen yol: lib/../../kotu";
        // Links are refused in both forms, since a later entry could be written through one to a
        // place outside the installation folder.
        QTest::newRow("sembolik bağ") << "symlink" << true << "Güncelleme paketinde dosya ya da klasör olmayan öğe var: bag";
        QTest::newRow("sabit bağ") << "hardlink" << false << "Güncelleme paketinde dosya ya da klasör olmayan öğe var: bag";
        QTest::newRow("yarıda kesik") << "truncated" << true << "Güncelleme paketi";
        QTest::newRow("yarıda kesik düz") << "truncated" << false << "Güncelleme paketi eksik";
    }
    void paketler()
    {
        QFETCH(QString, tur);
        QFETCH(bool, gzip);
        QFETCH(QString, hata);
        QTemporaryDir d;
        const QString paket = d.filePath(QStringLiteral("paket.tar"));
        QProcess py;
        py.start(QStringLiteral("/usr/bin/python3"), {kaynak(QStringLiteral("tests/messaging/paket.py")), paket, tur,
                                                      gzip ? QStringLiteral("gzip") : QStringLiteral("duz")});
        QVERIFY(py.waitForFinished(20000));
        QCOMPARE(py.exitCode(), 0);
        std::unique_ptr<QTemporaryDir> k(kurulumKlasoru());
        const auto once = klasorOzeti(k->path());
        try {
            paketiKur(paket, k->path());
            // Getting here means the package was installed, which is a failure in the rows that
            // expect a message.
            QVERIFY2(hata.isEmpty(), "kuruldu");
            QCOMPARE(dosyaOku(k->filePath(QStringLiteral("bexora"))), QByteArray("yeni surum\n"));
            QCOMPARE(dosyaOku(k->filePath(QStringLiteral("lib/ek.txt"))).size(), 9 * 200);
            // The file name alone has 124 characters, more than the 100 bytes of the name field in
            // a tar header, so the unpacker has to understand the extension for long names.
            QCOMPARE(dosyaOku(k->filePath(QStringLiteral("uzun/") + QString(120, u'k') + QStringLiteral(".txt"))), QByteArray("uzun ad\n"));
            QVERIFY(QFileInfo(k->filePath(QStringLiteral("bexora"))).isExecutable());
        } catch (const std::exception &e) {
            QVERIFY2(!hata.isEmpty(), e.what());
            QVERIFY2(QString::fromUtf8(e.what()).startsWith(hata), e.what());
            // Whatever the reason for refusing the package, the installation must match the
            // summary taken before, and the entry with the absolute path must not have been
            // written either.
            QCOMPARE(klasorOzeti(k->path()), once);
            QVERIFY(!QFile::exists(QStringLiteral("/tmp/bexora-kotu")));
        }
    }

    void geriAlma()
    {
        QTemporaryDir d;
        const QString paket = d.filePath(QStringLiteral("paket.tar.gz"));
        // The package also carries files that could be installed without trouble, one replacing
        // the program and one in a new folder, so there may be something to take back when zveri
        // fails.
        QVERIFY(!tarPaketi(paket, {{QStringLiteral("bexora"), "yeni"}, {QStringLiteral("a/yeni.txt"), "y"},
                                             {QStringLiteral("zveri"), "dosya"}}).isEmpty());
        std::unique_ptr<QTemporaryDir> k(kurulumKlasoru());
        QVERIFY(QDir(k->path()).mkpath(QStringLiteral("zveri/ic")));   // a folder where the package has a file
        const auto once = klasorOzeti(k->path());
        try {
            paketiKur(paket, k->path());
            QFAIL("kuruldu");
        } catch (const std::exception &e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Kurulumda dosyanın yerinde klasör var: zveri"));
        }
        // The summary includes folders, so the folder "a" must be gone again too, while zveri/ic
        // must still be there.
        QCOMPARE(klasorOzeti(k->path()), once);
        QCOMPARE(dosyaOku(k->filePath(QStringLiteral("bexora"))), QByteArray("eski surum\n"));
    }
};

// No display is needed here either, only the QCoreApplication that QProcess relies on.
QTEST_GUILESS_MAIN(TestGuncelleme)
#include "tst_guncelleme.moc"
