/*
 * Turns the command line into settings, provides the database a figure measures, and reduces
 * timings to one printed line. A figure normally calls demoDatabase first and hands the returned
 * path to itemsOf, so that the item count it prints matches the file. The generate figure goes
 * through the same demoDatabase call but passes a pointer for the time, which forces the file to
 * be created again. Bad options surface as exceptions.
 */
#include "benchcommon.h"
#include "embedded/demodata.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>
#include <stdexcept>

namespace bench {

// An option with a value reads the next argument and steps over it with the extra ++i. A missing
// number arrives as an empty string, which toInt rejects through ok.
Options parseOptions(const QStringList &args)
{
    Options o;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        const QString next = i + 1 < args.size() ? args[i + 1] : QString();
        bool ok = true;
        if (a == QLatin1String("--items")) {
            o.items = next.toInt(&ok);
            ++i;
        } else if (a == QLatin1String("--runs")) {
            o.runs = next.toInt(&ok);
            ++i;
        } else if (a == QLatin1String("--path")) {
            o.path = next;
            ++i;
        } else if (a == QLatin1String("--shared-replay")) {
            o.sharedReplay = true;
        } else if (a == QLatin1String("--words")) {
            // Blank pieces are dropped and the rest trimmed: "a, b,,c" gives a, b and c. A value
            // with nothing but commas leaves the list empty and fails below.
            for (const QString &w : next.split(u',', Qt::SkipEmptyParts))
                if (!w.trimmed().isEmpty()) o.words << w.trimmed();
            ok = !o.words.isEmpty();
            ++i;
        } else {
            throw std::runtime_error("unknown option " + a.toStdString());
        }
        // Guarantees runs of at least 1, which the messaging figure relies on when it divides by
        // it.
        if (!ok || o.items <= 0 || o.runs <= 0)
            throw std::runtime_error("bad value for " + a.toStdString());
    }
    return o;
}

QStringList searchWords(const Options &o)
{
    if (!o.words.isEmpty())
        return o.words;
    // Codes (with and without separators), narrow searches of a part and a
    // vehicle, broad single words, and one- and two-letter words.
    return {QStringLiteral("29-206-889"), QStringLiteral("29206889"), QStringLiteral("DBR000001"),
            QStringLiteral("balata clio"), QStringLiteral("yag filtresi passat"), QStringLiteral("amortisör ön golf"),
            QStringLiteral("fren balata"), QStringLiteral("amortisör"), QStringLiteral("radyatör"),
            QStringLiteral("filtre"), QStringLiteral("ön"), QStringLiteral("el"), QStringLiteral("z")};
}

// Takes the list by value, so sorting leaves the caller's order alone. For 3, 1, 2 the result is
// 2; for 4, 1, 3, 2 it is the mean of the middle pair, 2.5.
double median(QList<double> v)
{
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    const qsizetype n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The cached file is shared by every build on the machine; builds with other
// schema steps must not pick up each other's file.
static QString schemaStamp()
{
    QCryptographicHash h(QCryptographicHash::Md5);
    QStringList files;
    for (QDirIterator it(QStringLiteral(":/schema")); it.hasNext();)
        files << it.next();
    // The order of directory iteration is not promised, and the hash depends on the order in which
    // files are added.
    files.sort();
    for (const QString &f : files) {
        QFile file(f);
        h.addData(f.toUtf8());
        if (file.open(QIODevice::ReadOnly))
            h.addData(file.readAll());
    }
    return QString::fromLatin1(h.result().toHex().left(8));
}

// An existing file is reused as it is unless generateMs is given, because a timing needs the work
// to be done. A --path file that does not exist is generated with o.items.
QString demoDatabase(const Options &o, double *generateMs)
{
    QString path = o.path;
    if (path.isEmpty()) {
        const QString dir = QDir::tempPath() + QLatin1String("/bexora-bench");
        QDir().mkpath(dir);
        path = dir + QStringLiteral("/demo-%1-%2.db").arg(o.items).arg(schemaStamp());
    }
    if (!QFileInfo::exists(path) || generateMs) {
        bx::embedded::DemoOptions d;
        d.items = o.items;
        QElapsedTimer t;
        t.start();
        bx::embedded::createDemoDatabase(path, d);
        if (generateMs)
            *generateMs = double(t.nsecsElapsed()) / 1e6;
    }
    return path;
}

// Without --path the item count is part of the cached file's name, so o.items is taken without a
// query. For a given file the result is -1 when it cannot be opened or counted.
int itemsOf(const Options &o, const QString &path)
{
    if (o.path.isEmpty()) return o.items;
    sqlite3 *h = nullptr;
    int n = -1;
    if (sqlite3_open_v2(path.toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(h, "SELECT COUNT(*) FROM TB_STOKSABIT", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            n = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
    }
    // SQLite usually hands out a handle even when opening fails, so the close runs on both
    // branches; closing null does nothing.
    sqlite3_close(h);
    return n;
}

void print(const QString &name, const QStringList &fields)
{
    std::printf("BENCH %s %s\n", qPrintable(name), qPrintable(fields.join(QLatin1Char(' '))));
    std::fflush(stdout);
}

int generate(const Options &o)
{
    QList<double> times;
    // The capped number is also the one printed: the default of 7 runs is reported as runs=3.
    const int runs = qMin(o.runs, 3); // generation is the slow one
    QString path;
    for (int i = 0; i < runs; ++i) {
        double ms = 0;
        path = demoDatabase(o, &ms);
        times << ms;
    }
    const qint64 size = QFileInfo(path).size();
    print(QStringLiteral("generate"),
          {QStringLiteral("items=%1").arg(o.items), QStringLiteral("runs=%1").arg(runs),
           QStringLiteral("median_ms=%1").arg(median(times), 0, 'f', 1),
           QStringLiteral("size_bytes=%1").arg(size),
           QStringLiteral("size_mb=%1").arg(double(size) / (1024.0 * 1024.0), 0, 'f', 1)});
    return 0;
}

} // namespace bench
