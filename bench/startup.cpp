// bexora-bench startup: process start to the sign-in screen shown, and
// sign-in to the main window ready, with the demo customer on the embedded
// demo database. The program is run from a copy in a scratch folder so that
// its settings, lock and database are the benchmark's own. The baseline is a
// bare QApplication showing one QWidget, started the same way.
#include "benchcommon.h"
#include "messaging/dildosyasi.h"
#include "settings/properties.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <cstdio>

using namespace bx::settings;

namespace bench {

namespace {

constexpr int kSureMs = 60000;

QProcessEnvironment ortam(const QString &klasor)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), klasor + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), klasor + QStringLiteral("/run"));
    env.insert(QStringLiteral("BEXORA_OLCUM"), QStringLiteral("1"));
    env.insert(QStringLiteral("BEXORA_OLCUM_KOD"), QStringLiteral("120.01.0001"));
    env.insert(QStringLiteral("BEXORA_OLCUM_SIFRE"), QStringLiteral("1234"));
    return env;
}

// Runs the program once; the marks it printed, as ms since the epoch.
QHash<QString, qint64> calistir(const QString &program, const QStringList &args, const QProcessEnvironment &env,
                                qint64 *basla)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    *basla = QDateTime::currentMSecsSinceEpoch();
    p.start(program, args);
    if (!p.waitForFinished(kSureMs) || p.exitCode() != 0) {
        p.kill();
        p.waitForFinished();
        throw std::runtime_error(qPrintable(QStringLiteral("%1 did not finish cleanly: %2")
                                                .arg(program, QString::fromLocal8Bit(p.readAllStandardError()).left(400))));
    }
    QHash<QString, qint64> isaretler;
    for (const QByteArray &satir : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> p3 = satir.trimmed().split(' ');
        if (p3.size() == 3 && p3[0] == "BEXORA_OLCUM")
            isaretler.insert(QString::fromLatin1(p3[1]), p3[2].toLongLong());
    }
    return isaretler;
}

} // namespace

int startupBaseline(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget w;
    w.resize(370, 463);
    w.show();
    QTimer::singleShot(0, &app, [] {
        std::printf("BEXORA_OLCUM gosterildi %lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    return app.exec();
}

int startup(const Options &o)
{
    const QString kaynak = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bexora"));
    if (!QFile::exists(kaynak))
        throw std::runtime_error("bexora is not built beside bexora-bench");
    QTemporaryDir klasor;
    const QString program = klasor.filePath(QStringLiteral("bexora"));
    const QString veritabani = klasor.filePath(QStringLiteral("bexora-demo.db"));
    const QString demo = demoDatabase(o);
    const int items = itemsOf(o, demo);
    if (!QFile::copy(kaynak, program) || !QFile::copy(demo, veritabani))
        throw std::runtime_error("cannot prepare the scratch folder");
    // The toolkit's Turkish texts are read from beside the program; without
    // them the program stops at start-up with a warning.
    const QString dil = QDir(QCoreApplication::applicationDirPath()).filePath(bx::messaging::DilDosyasi::kDosyaAdi);
    if (!QFile::copy(dil, klasor.filePath(bx::messaging::DilDosyasi::kDosyaAdi)))
        throw std::runtime_error("the language file is not built beside bexora-bench");
    QFile(program).setPermissions(QFile(kaynak).permissions());
    {
        TProperties p(klasor.path());
        p.writeEmbeddedPath(veritabani);
        p.writeTerminal(1, 0);
    }
    const QProcessEnvironment env = ortam(klasor.path());
    const QString kendisi = QCoreApplication::applicationFilePath();

    const int runs = qMax(1, o.runs);
    QList<double> giris, ana, taban;
    // One unmeasured start warms the file cache for program and database alike.
    qint64 basla = 0;
    calistir(program, {}, env, &basla);
    for (int i = 0; i < runs; ++i) {
        const auto m = calistir(program, {}, env, &basla);
        if (!m.contains(QStringLiteral("giris_ekrani")) || !m.contains(QStringLiteral("ana_pencere")))
            throw std::runtime_error("bexora did not reach the main window");
        giris << double(m.value(QStringLiteral("giris_ekrani")) - basla);
        ana << double(m.value(QStringLiteral("ana_pencere")) - m.value(QStringLiteral("giris_ekrani")));
        const auto b = calistir(kendisi, {QStringLiteral("startup-baseline")}, env, &basla);
        taban << double(b.value(QStringLiteral("gosterildi")) - basla);
    }
    const double t = median(taban);
    auto satir = [&](const QString &ad, double ms) {
        print(ad, {QStringLiteral("items=%1").arg(items), QStringLiteral("runs=%1").arg(runs),
                   QStringLiteral("median_ms=%1").arg(ms, 0, 'f', 1), QStringLiteral("baseline_ms=%1").arg(t, 0, 'f', 1),
                   QStringLiteral("ratio=%1").arg(t > 0 ? ms / t : 0.0, 0, 'f', 2)});
    };
    satir(QStringLiteral("startup_signin"), median(giris));
    satir(QStringLiteral("startup_main"), median(ana));
    return 0;
}

} // namespace bench
