// The embedded database file: what the program refuses to open or to
// replace, and how the schema of an older file is brought up to date.
#include "app/program.h"
#include "db/connection.h"
#include "db/query.h"
#include "embedded/databasefile.h"
#include "embedded/engine.h"
#include "embedded/schema.h"
#include "settings/properties.h"
#include "signin/calisancari.h"
#include "signin/datalistemodul.h"
#include "signin/girisekrani.h"
#include "tests/support/kayitview.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/testdb.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace bx;

namespace {

// What a path holds, to tell that nothing touched it.
QByteArray fingerprint(const QString &path)
{
    // lstat does not follow a symbolic link, so a link put in place of the file would be noticed.
    // A path with nothing on it gets a value of its own, which lets a test prove that nothing was
    // created.
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return "nothing";
    QByteArray out = QByteArray::number(quint32(st.st_mode)) + '/' + QByteArray::number(quint64(st.st_rdev)) + '/'
                     + QByteArray::number(qint64(st.st_size)) + '/';
    // Content is added for regular files as a hash and for folders as the list of names, one level
    // deep. Other kinds, such as a device node, are described by mode, device number and size and
    // are not opened.
    if (S_ISREG(st.st_mode)) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly)) out += QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
    } else if (S_ISDIR(st.st_mode)) {
        out += QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).join(u',').toUtf8();
    }
    return out;
}

// Runs SQL through the plain SQLite interface, past the program's own connection, so neither its
// checks nor its schema upgrade take part. A failed check in here fails the test but returns to
// the caller, which goes on.
void sqlite(const QString &path, const char *sql)
{
    sqlite3 *h = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &h), SQLITE_OK);
    char *err = nullptr;
    const int rc = sqlite3_exec(h, sql, nullptr, nullptr, &err);
    // The message is copied before SQLite's buffer is freed, and the handle is closed before the
    // check, which may leave the function early.
    const QString text = err ? QString::fromUtf8(err) : QString();
    sqlite3_free(err);
    sqlite3_close(h);
    QVERIFY2(rc == SQLITE_OK, qPrintable(text));
}

QString copyOfTemplate(const QTemporaryDir &dir, const QString &name)
{
    const QString path = dir.filePath(name);
    QFile::copy(test::templateDatabase(), path);
    // QFile::copy carries the permissions over, so the copy is made writable even if the template
    // is read-only.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return path;
}

embedded::DemoOptions demo(int items)
{
    embedded::DemoOptions o;
    o.items = items;
    return o;
}

int pragma(db::Connection &c, const QString &name)
{
    db::RowSetPtr r = c.runSqlite(QStringLiteral("PRAGMA ") + name, {});
    return r && r->rowCount() ? r->at(0, 0).toInt() : -1;
}

// A second process with the file open, as another program window would have it.
struct Holder {
    // Uses the sqlite3 command-line shell, which stays running for as long as its input is open.
    QProcess p;
    explicit Holder(const QString &path)
    {
        p.start(QStringLiteral("sqlite3"), {path});
        p.waitForStarted();
        // SQLite reads the file only when a statement needs it, so a query is sent and its answer
        // awaited. When the constructor returns, the shell has really used the file.
        p.write("SELECT COUNT(*) FROM sqlite_master;\n");
        p.waitForReadyRead(10000);
        p.readAllStandardOutput();
    }
    ~Holder()
    {
        // Closing its input lets the shell end by itself. If it has not ended after five seconds
        // it is killed, and the last wait makes sure it is gone before the test goes on.
        p.closeWriteChannel();
        if (!p.waitForFinished(5000)) p.kill();
        p.waitForFinished();
    }
};

// The POSIX locks this process holds on a file, as the kernel lists them.
int locksHeld(const QString &path)
{
    // stat is used here, not lstat, because locks belong to the file itself and not to a link to
    // it. The result is -1 when the file or the lock list cannot be read, which stays apart from 0
    // locks.
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return -1;
    // The colon in front stops a shorter number from matching the end of a longer one: ":67" does
    // not match "fe:00:10953067", while a bare "67" would.
    const QByteArray inode = ':' + QByteArray::number(quint64(st.st_ino));
    const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid());
    QFile f(QStringLiteral("/proc/locks"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    int n = 0;
    for (const QByteArray &line : f.readAll().split('\n')) {
        // In the sample line below, the parts at 1, 4 and 5 are POSIX, 2567 and fe:00:10953067. A
        // lock still being waited for has an arrow at 1 and is not counted.
        const QList<QByteArray> p = line.simplified().split(' ');
        // "1: POSIX  ADVISORY  READ 2567 fe:00:10953067 1073741826 1073742335"
        if (p.size() >= 6 && p.at(1) == "POSIX" && p.at(4) == pid && p.at(5).endsWith(inode)) ++n;
    }
    return n;
}

} // namespace

// Each test works on files of its own in a temporary place, so the tests do not depend on the
// order they run in.
class TestDatabaseFile : public QObject {
    Q_OBJECT
private slots:
    // Opening one more connection checks the file it opens; that check must not
    // release what the connections already open hold, or another program could
    // take the file from under them.
    void openingKeepsOtherConnectionsLocks()
    {
        if (!QFile::exists(QStringLiteral("/proc/locks"))) QSKIP("no /proc/locks here");
        test::TestDatabase tdb(300);
        auto first = tdb.connect(QStringLiteral("ilk"));
        // The query makes the connection really use the file, so that there are locks to count.
        QVERIFY(test::sayi(*first, QStringLiteral("SELECT COUNT(*) FROM TB_STOKSABIT")) > 0);
        // POSIX locks belong to the process, not to a file handle: closing any handle on a file
        // drops all locks the process holds on it. A check that merely opens and closes the file
        // would therefore strip the first connection of its locks.
        const int held = locksHeld(tdb.path());
        QVERIFY2(held > 0, "an open connection in WAL mode holds a read lock on its file");
        auto second = tdb.connect(QStringLiteral("ikinci"));
        QVERIFY(test::sayi(*second, QStringLiteral("SELECT COUNT(*) FROM TB_STOKSABIT")) > 0);
        // The second connection is closed before counting, so the number must be back to exactly
        // what the first one held alone.
        second.reset();
        QCOMPARE(locksHeld(tdb.path()), held);
    }

    void refusedAndLeftAsItWas_data()
    {
        // The reason is just a part of the message and is looked for both in the exception and in
        // the dialog. The rows with false are files that are neither empty nor too short, so the
        // start-up check lets them through and sign-in has to refuse them.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("atStart"); // refused before sign-in, by the start-up check
        QTest::newRow("device node") << "device" << "bir aygıt ya da özel dosya" << true;
        QTest::newRow("folder") << "folder" << "bir klasör" << true;
        QTest::newRow("empty file") << "empty" << "boş dosya, sipariş veritabanı değil" << true;
        QTest::newRow("half-written file") << "half" << "dosya eksik: başlığına göre en az" << true;
        QTest::newRow("foreign SQLite file") << "foreign" << "Bexora sipariş veritabanı değil" << false;
        QTest::newRow("newer schema version") << "newer" << "bu programın bildiği en yeni sürüm" << false;
        QTest::newRow("damaged pages") << "damaged" << "dosya bozuk" << false;
    }
    void refusedAndLeftAsItWas()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QFETCH(bool, atStart);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("siparis.db"));
        if (kind == QLatin1String("device")) {
            // Creating a device node takes a privilege, so without it this row is skipped and does
            // not fail.
            if (::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
                QSKIP("making a device node needs the right to do so");
        } else if (kind == QLatin1String("folder")) {
            // The folder gets a subfolder, so its fingerprint also shows if something in it were
            // removed.
            QVERIFY(QDir().mkpath(path + QStringLiteral("/icinde")));
        } else if (kind == QLatin1String("empty")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else if (kind == QLatin1String("half")) {
            copyOfTemplate(dir, QStringLiteral("siparis.db"));
            QFile f(path);
            // The header survives the cut and still gives the full page count: a file of 400 pages
            // keeps that number while 200 are left.
            QVERIFY(f.resize(f.size() / 2));
        } else if (kind == QLatin1String("foreign")) {
            sqlite(path, "CREATE TABLE notlar(id INTEGER PRIMARY KEY, metin TEXT); INSERT INTO notlar(metin) VALUES('başka program')");
        } else if (kind == QLatin1String("damaged")) {
            // Page headers in the middle overwritten; the file header and size stay right.
            copyOfTemplate(dir, QStringLiteral("siparis.db"));
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            const qint64 page = 4096, pages = f.size() / page;
            // Hits every seventh page in the middle fifth. With 100 pages the range runs from 40
            // to below 60, so pages 40, 47 and 54 lose their first 16 bytes.
            for (qint64 p = pages * 2 / 5; p < pages * 3 / 5; p += 7) {
                QVERIFY(f.seek(p * page));
                f.write(QByteArray(16, '\xFF'));
            }
        } else {
            copyOfTemplate(dir, QStringLiteral("siparis.db"));
            // One above the newest version the program knows is the smallest number it has to
            // refuse.
            sqlite(path, qPrintable(QStringLiteral("PRAGMA user_version = %1").arg(embedded::latestSchemaVersion() + 1)));
        }
        // Taken when the file handles above have gone out of scope, so all their writes have
        // reached the file.
        const QByteArray before = fingerprint(path);

        // The connection refuses it, naming the file and the reason.
        db::Connection c(QStringLiteral("dbSirket"));
        try {
            // If opening succeeds, the next line fails the test and leaves it, so the catch block
            // is reached only through the program's own error.
            c.openEmbedded(path, embedded::engine());
            QFAIL("opened");
        } catch (const db::DbError &e) {
            QVERIFY2(e.message().contains(path) && e.message().contains(reason), qPrintable(e.message()));
        }
        QCOMPARE(fingerprint(path), before);

        // So does the program, as `main` builds it: at start, or at sign-in
        // for a file whose outside looks right.
        test::ScriptedDialogs dialogs;
        {
            // The program lives in an inner block, so the last fingerprint also covers anything
            // its closing might write.
            app::Program program(dialogs, {dir.path(), path});
            // False means refused at start. For a row with atStart false the call must succeed,
            // and the refusal is then expected from sign-in.
            QCOMPARE(program.demoVeritabaniHazirla(), !atStart);
            if (!atStart) {
                test::KayitView view;
                signin::CalisanCari cari(program.context(), view);
                signin::GirisEkrani giris(program.context(), cari, program.guncelleme());
                giris.kod = QStringLiteral("120.01.0001");
                giris.sifre = QStringLiteral("1234");
                QVERIFY(!giris.kabul());
                // The result must name the missing database, so a sign-in turned down for another
                // cause, such as a wrong password, does not pass.
                QCOMPARE(giris.sonSonuc, int(signin::TDataListeModul::GirisVeritabaniYok));
            }
        }
        // Exactly one message on either way: the user is told once, not at start and again at
        // sign-in.
        QCOMPARE(dialogs.texts().size(), 1);
        const QString shown = dialogs.texts().first();
        QVERIFY2(shown.contains(path) && shown.contains(reason), qPrintable(shown));
        QCOMPARE(fingerprint(path), before);
    }

    // A new file is made only where nothing lies; the folder is not made either.
    void newDemoOnlyWhereNothingIs()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("demo.db"));
        {
            // Even a file of zero length counts as something lying there, and the size check
            // further down shows that nothing was written into it.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        try {
            embedded::createDemoDatabaseFile(path, demo(20));
            QFAIL("replaced");
        } catch (const db::DbError &e) {
            QVERIFY2(e.message().contains(QStringLiteral("orada zaten bir dosya var")), qPrintable(e.message()));
        }
        QCOMPARE(QFileInfo(path).size(), 0);
        try {
            embedded::createDemoDatabaseFile(dir.filePath(QStringLiteral("yok/demo.db")), demo(20));
            QFAIL("made");
        } catch (const db::DbError &e) {
            QVERIFY2(e.message().contains(QStringLiteral("klasör bulunamadı")), qPrintable(e.message()));
        }
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("yok"))));

        // With the empty file removed the same path works, which shows that it was the only
        // obstacle.
        QVERIFY(QFile::remove(path));
        embedded::createDemoDatabaseFile(path, demo(20));
        // Hidden names are listed too, so a leftover journal or temporary file would be seen.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{QStringLiteral("demo.db")});
        db::Connection c(QStringLiteral("demo"));
        c.openEmbedded(path, embedded::engine());
        // A new file carries the program's id and the newest schema version from the start, and
        // opening it must leave both so.
        QCOMPARE(pragma(c, QStringLiteral("application_id")), embedded::kApplicationId);
        QCOMPARE(pragma(c, QStringLiteral("user_version")), embedded::latestSchemaVersion());
    }

    // The reset builds the new file beside the old and swaps it in at once;
    // only a Bexora database that no other program holds.
    void resetReplacesAtOnce()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("demo.db"));
        embedded::createDemoDatabaseFile(path, demo(20));
        {
            db::Connection c(QStringLiteral("demo"));
            c.openEmbedded(path, embedded::engine());
            // The table iz marks the old file. The connection is closed at the end of the block,
            // so it does not count as a user of the file during the reset.
            c.runSqlite(QStringLiteral("CREATE TABLE iz(x)"), {});
        }
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        // The inode number tells a new file from one rewritten in place. Old and new exist side by
        // side before the swap, so they cannot share a number.
        const ino_t oldInode = st.st_ino;

        {
            // Holds the file from another process until the end of the block; the same reset is
            // then repeated without it and must succeed.
            Holder other(path);
            // Taken after the shell has opened the file, so a change caused by that opening is not
            // blamed on the reset.
            const QByteArray before = fingerprint(path);
            try {
                embedded::resetDemoDatabaseFile(path, demo(30));
                QFAIL("reset under a running program");
            } catch (const db::DbError &e) {
                QVERIFY2(e.message().contains(QStringLiteral("başka bir program dosyayı kullanıyor")), qPrintable(e.message()));
            }
            QCOMPARE(fingerprint(path), before);
        }

        embedded::resetDemoDatabaseFile(path, demo(30));
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        QVERIFY(st.st_ino != oldInode);
        const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        // Apart from the database, a shared-memory file is the one thing that may remain. A
        // leftover log or half-built file fails the check.
        QVERIFY2(left == QStringList{QStringLiteral("demo.db")} || left == (QStringList{QStringLiteral("demo.db"), QStringLiteral("demo.db-shm")}),
                 qPrintable(left.join(u',')));
        db::Connection c(QStringLiteral("demo"));
        c.openEmbedded(path, embedded::engine());
        // Both answers come in one row: 30 stocks instead of the earlier 20 show the new content,
        // and no table named iz shows that nothing of the old file was carried over.
        db::Query n(c, QStringLiteral("SELECT COUNT(*) AS N, (SELECT COUNT(*) FROM sqlite_master WHERE name = 'iz') AS IZ FROM TB_STOKSABIT"));
        n.open();
        QCOMPARE(n.toInt(QStringLiteral("N")), 30);
        QCOMPARE(n.toInt(QStringLiteral("IZ")), 0);
    }

    void resetRefusesWhatIsNotOurs_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("foreign SQLite file") << "foreign" << "Bexora sipariş veritabanı değil";
        QTest::newRow("empty file") << "empty" << "boş dosya";
        QTest::newRow("folder") << "folder" << "bir klasör";
        // A reset replaces what is there and does not create: a missing file is refused like a
        // foreign one.
        QTest::newRow("nothing there") << "missing" << "dosya yok";
    }
    void resetRefusesWhatIsNotOurs()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("x.db"));
        if (kind == QLatin1String("foreign")) sqlite(path, "CREATE TABLE t(x); INSERT INTO t VALUES(1)");
        // The unnamed file object is gone at the end of the statement, leaving a closed file of
        // zero length. For the kind "missing" none of these lines applies and the path stays free.
        if (kind == QLatin1String("empty")) QFile(path).open(QIODevice::WriteOnly);
        if (kind == QLatin1String("folder")) QDir().mkpath(path);
        const QByteArray before = fingerprint(path);
        try {
            embedded::resetDemoDatabaseFile(path, demo(20));
            QFAIL("reset");
        } catch (const db::DbError &e) {
            QVERIFY2(e.message().contains(path) && e.message().contains(reason), qPrintable(e.message()));
        }
        QCOMPARE(fingerprint(path), before);
        // For a missing file the folder must still be empty, otherwise it holds just the one
        // entry. This catches a new file begun beside the old one and left behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), kind == "missing" ? 0 : 1);
    }

    // A file that lacks steps gets them, also one numbered below its version;
    // one from before the table of steps gets the table and our id.
    void olderFileUpgraded()
    {
        QTemporaryDir dir;
        // A file from before the table of steps, made by the first steps alone.
        const QString path = dir.filePath(QStringLiteral("eski.db"));
        // Leaving the loop at the first step above 7 relies on the steps being listed in rising
        // order.
        for (int step : embedded::schemaSteps()) {
            if (step > 7) break;
            // The number is padded to three digits, so step 7 looks for 007_*.sql, and exactly one
            // script must match.
            const QStringList found = QDir(QStringLiteral(":/schema")).entryList({QStringLiteral("%1_*.sql").arg(step, 3, 10, QLatin1Char('0'))});
            QCOMPARE(found.size(), 1);
            QFile f(QStringLiteral(":/schema/") + found.first());
            QVERIFY(f.open(QIODevice::ReadOnly));
            sqlite(path, f.readAll().constData());
        }
        // The scripts are run without the program, so the version is set by hand to the last step
        // applied. The file has no table of steps and no id yet.
        sqlite(path, "PRAGMA user_version = 7");
        db::Connection c(QStringLiteral("dbSirket"));
        // Opening is what upgrades the file; there is no separate call for it.
        c.openEmbedded(path, embedded::engine());
        QCOMPARE(pragma(c, QStringLiteral("user_version")), embedded::latestSchemaVersion());
        QCOMPARE(pragma(c, QStringLiteral("application_id")), embedded::kApplicationId);
        // This table is not part of the first seven steps. A count of 0 means it now exists and is
        // empty, while a missing table would make the query fail.
        db::Query q(c, QStringLiteral("SELECT COUNT(*) AS N FROM tb_odemeyonlendirme"));
        q.open();
        QCOMPARE(q.toInt(QStringLiteral("N")), 0);
        // The inner query sorts the steps so that the joined text can be compared with the
        // program's own list. The first seven must be in it too, although they were run before the
        // table existed.
        db::Query s(c, QStringLiteral("SELECT group_concat(STEP) AS S FROM (SELECT STEP FROM bx_schema_steps ORDER BY STEP)"));
        s.open();
        QStringList shipped;
        for (int step : embedded::schemaSteps()) shipped << QString::number(step);
        QCOMPARE(s.str(QStringLiteral("S")), shipped.join(u','));
        // Closed before the file is changed through a second handle, and opened again afterwards
        // so that the check of the steps runs anew.
        c.close();

        // A step missing below the file's version (brought by work merged later).
        sqlite(path, "DROP TABLE tb_odemeyonlendirme; DELETE FROM bx_schema_steps WHERE STEP = 60");
        // The version is already the newest, so the number alone would show nothing to do. The gap
        // is found only by comparing the recorded steps with the shipped ones.
        c.openEmbedded(path, embedded::engine());
        db::Query again(c, QStringLiteral("SELECT COUNT(*) AS N FROM bx_schema_steps WHERE STEP = 60"));
        again.open();
        QCOMPARE(again.toInt(QStringLiteral("N")), 1);
    }

    // An upgrade that fails leaves nothing of itself: all steps are one transaction.
    void failedUpgradeLeavesNothing()
    {
        QTemporaryDir dir;
        const QString path = copyOfTemplate(dir, QStringLiteral("eski.db"));
        // Step 7 is recorded as missing while its views are there: applying it fails.
        sqlite(path, "DROP TABLE tb_odemeyonlendirme; DELETE FROM bx_schema_steps WHERE STEP IN (7, 60)");
        db::Connection c(QStringLiteral("dbSirket"));
        QVERIFY_THROWS_EXCEPTION(db::DbError, c.openEmbedded(path, embedded::engine()));
        // Read through plain SQLite, because opening with the program's connection would start the
        // upgrade again.
        sqlite3 *h = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &h), SQLITE_OK);
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(h, "SELECT (SELECT COUNT(*) FROM sqlite_master WHERE name = 'tb_odemeyonlendirme'), (SELECT COUNT(*) FROM bx_schema_steps)", -1,
                           &st, nullptr);
        QCOMPARE(sqlite3_step(st), SQLITE_ROW);
        QCOMPARE(sqlite3_column_int(st, 0), 0);
        // The two records deleted above must still be missing: with 40 shipped steps, 38 are
        // expected. A record written for either step would show that part of the upgrade had
        // stayed.
        QCOMPARE(sqlite3_column_int(st, 1), int(embedded::schemaSteps().size()) - 2);
        // The statement has to be finalized first, as sqlite3_close refuses to close a handle that
        // still has one.
        sqlite3_finalize(st);
        sqlite3_close(h);
    }
};

// Runs without a graphical application object, as no widgets are used and the dialogs are
// scripted.
QTEST_GUILESS_MAIN(TestDatabaseFile)
#include "tst_databasefile.moc"
