// The update road of the program as it starts: the sign-in's question finds
// a newer signed package on the update server (FTP on loopback) and installs
// it; the main window's version check runs the wizard and ends the program
// when there is nothing to install. The installation folder is a test folder.
#include "messaging/ftpguncelleme.h"
#include "messaging/guncellemetanimi.h"
#include "messaging/imza.h"
#include "settings/properties.h"
#include "signin/guncellemekontrol.h"
#include "tests/support/ui/ekransurucu.h"
#include "tests/support/ui/terminal.h"
#include "tests/support/yalitim.h"
#include "util/inifile.h"
#include "util/sysinfo.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace bx::messaging;

namespace {

void dosyaYaz(const QString &yol, const QByteArray &icerik)
{
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QFile f(yol);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(icerik);
}

QByteArray dosyaOku(const QString &yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestE2eGuncelleme : public QObject {
    Q_OBJECT
    bx::test::Yalitim m_yalitim;
    QProcess m_ftp;
    int m_port = 0;
    QTemporaryDir m_kok;
    ImzaAnahtari m_anahtar;

    // The edition's folder on the server: a package of `dosyalar` as `surum`.
    void yayinla(const QString &surum, const QMap<QString, QByteArray> &dosyalar)
    {
        const QString klasor = m_kok.filePath(QStringLiteral("Dravik"));
        QDir(klasor).removeRecursively();
        QDir().mkpath(klasor);
        QTemporaryDir icerik;
        for (auto it = dosyalar.cbegin(); it != dosyalar.cend(); ++it)
            dosyaYaz(icerik.filePath(it.key()), it.value());
        const QString paket = QDir(klasor).filePath(QStringLiteral("bexora-%1.tar.gz").arg(surum));
        QProcess tar;
        tar.setWorkingDirectory(icerik.path());
        tar.start(QStringLiteral("tar"), {QStringLiteral("-czf"), paket, QStringLiteral(".")});
        QVERIFY(tar.waitForFinished(30000));
        QCOMPARE(tar.exitCode(), 0);
        GuncellemeTanimi t;
        t.surum = surum;
        t.paket = QFileInfo(paket).fileName();
        const QByteArray veri = dosyaOku(paket);
        t.boyut = veri.size();
        t.sha256 = sha256Hex(veri);
        t.imzala(m_anahtar.gizli, QStringLiteral("Dravik"));
        dosyaYaz(QDir(klasor).filePath(GuncellemeTanimi::kDosyaAdi), t.yaz());
    }

    // This installation's update server: the loopback one, with the test's publisher key.
    void sunucuyuTanit(bx::settings::TProperties &p)
    {
        QVERIFY(GuncellemeAyarlari::yaz(p, QStringLiteral("127.0.0.1"), m_port, QStringLiteral("bexora"), QStringLiteral("gizli-7")));
        QVERIFY(bx::util::iniWrite(p.settingsFile(), QStringLiteral("Guncelleme"), QStringLiteral("AcikAnahtar"),
                                   QString::fromLatin1(m_anahtar.acik.toBase64())));
    }

private slots:
    void initTestCase()
    {
        m_anahtar = ed25519AnahtarUret();
        m_ftp.start(QStringLiteral("/usr/bin/python3"),
                    {qEnvironmentVariable("BEXORA_SOURCE_DIR") + QStringLiteral("/tests/messaging/ftpsunucu.py"), m_kok.path(),
                     QStringLiteral("bexora"), QStringLiteral("gizli-7")});
        QVERIFY(m_ftp.waitForStarted());
        QVERIFY2(m_ftp.waitForReadyRead(20000), m_ftp.readAllStandardError().constData());
        m_port = m_ftp.readLine().trimmed().toInt();
        QVERIFY(m_port > 0);
    }
    void cleanupTestCase()
    {
        m_ftp.closeWriteChannel();
        if (!m_ftp.waitForFinished(3000)) {
            m_ftp.kill();
            m_ftp.waitForFinished();
        }
    }

    // "Giriş" asks the update server first: a newer signed version is
    // installed into the program's folder and the program ends for it.
    void giristeYeniSurumKurulur()
    {
        QTemporaryDir kurulum;
        const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        dosyaYaz(kurulum.filePath(program), "eski surum");
        dosyaYaz(kurulum.filePath(QStringLiteral("Ayarlar.ini")), "[Connect]\n");
        yayinla(QStringLiteral("99.0.0.1"), {{program, "yeni surum"}, {QStringLiteral("DElsttrk.ini"), "[Diller]\n"}});

        bx::test::Terminal t(0, kurulum.path());
        sunucuyuTanit(*t.props);
        bx::test::EkranSurucu s;
        s.giris(QStringLiteral("120.01.0001"), QStringLiteral("1234"));
        bx::ui::TfrmListeMain &ana = t.pencereAc();
        QVERIFY(!ana.baslat());
        QCOMPARE(s.uyarilar, QStringList{QStringLiteral("Bexora 99.0.0.1 sürümü kuruldu. Program yeniden başlatılacak.")});
        QVERIFY(s.bildirimler.isEmpty());     // nobody signed in
        QCOMPARE(dosyaOku(kurulum.filePath(program)), QByteArray("yeni surum"));
        QCOMPARE(dosyaOku(kurulum.filePath(QStringLiteral("DElsttrk.ini"))), QByteArray("[Diller]\n"));
        QCOMPARE(dosyaOku(kurulum.filePath(QStringLiteral("Ayarlar.ini"))), QByteArray("[Connect]\n"));
        QCOMPARE(t.program.guncelleme().baslatilacakProgram(), QDir(kurulum.path()).filePath(program));
        QVERIFY2(t.hatalar.isEmpty(), qPrintable(t.hatalar.join(u'|')));
    }

    // The company's version differs from the program's and the server has
    // nothing newer: the wizard says why, "Güncelleme başarısız.." follows and
    // the program ends; the installed version stays.
    void surumFarkliGuncellemeYok()
    {
        QTemporaryDir kurulum;
        const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        dosyaYaz(kurulum.filePath(program), "eski surum");
        yayinla(QStringLiteral("1.0.0.0"), {{program, "daha eski"}});

        bx::test::Terminal t(0, kurulum.path());
        sunucuyuTanit(*t.props);
        {
            auto c = t.tdb.connect(QStringLiteral("bak"));
            bx::db::Query(*c, QStringLiteral("UPDATE tb_ayarlar SET VERSIYON = '0.0.0.1'")).exec();
        }
        bx::test::EkranSurucu s;
        s.giris(QStringLiteral("120.01.0001"), QStringLiteral("1234"));
        bx::ui::TfrmListeMain &ana = t.pencereAc();
        QVERIFY(!ana.baslat());
        QCOMPARE(s.bildirimler.size(), 1);   // signed in: the start-up message came first
        // The start-up's own warnings (an overdue balance) may come before.
        QVERIFY2(s.uyarilar.size() >= 2, qPrintable(s.uyarilar.join(u'|')));
        QCOMPARE(s.uyarilar.mid(s.uyarilar.size() - 2), (QStringList{QStringLiteral("Güncelleme yapılamadı: Sunucuda bu sürümden yeni bir sürüm yok (1.0.0.0)"),
                                          QStringLiteral("Güncelleme başarısız..")}));
        QCOMPARE(dosyaOku(kurulum.filePath(program)), QByteArray("eski surum"));
        QVERIFY(t.program.guncelleme().baslatilacakProgram().isEmpty());
        QVERIFY(!ana.isVisible());
    }
};

QTEST_MAIN(TestE2eGuncelleme)
#include "tst_e2e_guncelleme.moc"
