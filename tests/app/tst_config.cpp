// The installation tool, run as a process the way an installer runs it.
#include "settings/properties.h"

#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using namespace bx::settings;

class TstConfig : public QObject {
    Q_OBJECT

    struct Run {
        // run() fills the members by position, so their order must match its return statement:
        // code, then out, then err.
        int code = -1;
        QString out, err;
    };
    // Puts the settings folder before the command's own arguments, hands over the whole standard
    // input at once and returns after the process has been waited for. Without an input argument
    // the tool sees an empty, closed stream.
    Run run(const QString &folder, const QStringList &args, const QByteArray &input = {})
    {
        QProcess p;
        // QStringLiteral needs a literal at compile time, so BEXORA_CONFIG_BIN must be defined by
        // the build as a quoted string.
        p.start(QStringLiteral(BEXORA_CONFIG_BIN), QStringList{QStringLiteral("--settings"), folder} + args);
        p.write(input);
        // The channel closes once the pending bytes are written. Without this a command that reads
        // to the end of its input would wait until the limit below.
        p.closeWriteChannel();
        // The limit is two minutes, in milliseconds. QProcess buffers both streams meanwhile, so
        // they can be read after the exit.
        p.waitForFinished(120000);
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    }
    // A file that is missing or cannot be opened gives empty bytes, so a before and after
    // comparison also notices a file that appears or vanishes.
    static QByteArray fileText(const QString &folder)
    {
        QFile f(folder + QStringLiteral("/Ayarlar.ini"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void connectionIsEncipheredAndReadBack()
    {
        QTemporaryDir dir;
        QCOMPARE(run(dir.path(), {"connect", "--host", "sql.bayi.local", "--host-local", "10.1.2.3", "--port", "1444"}).code, 0);
        const QByteArray text = fileText(dir.path());
        // The entry's name stays readable, which shows that the host was written and that the next
        // checks do not pass on an empty file.
        QVERIFY(text.contains("Host="));
        QVERIFY(!text.contains("sql.bayi.local"));
        QVERIFY(!text.contains("10.1.2.3"));
        QVERIFY(!text.contains("1444"));
        TProperties p(dir.path());
        QCOMPARE(p.GetHostName(), QStringLiteral("sql.bayi.local"));
        QCOMPARE(p.GetPort(), 1444);
        // The same object now answers with the address given as --host-local: the switch chooses
        // between two stored hosts.
        p.SetLocalConnection(true);
        QCOMPARE(p.GetHostName(), QStringLiteral("10.1.2.3"));

        // The "local" command makes the host read as empty but leaves the port at 1444. A new
        // TProperties is used because p was switched to the local connection and was built before
        // this run.
        QCOMPARE(run(dir.path(), {"local"}).code, 0);
        TProperties q(dir.path());
        QCOMPARE(q.GetHostName(), QString());
        QCOMPARE(q.GetPort(), 1444);
    }

    // Each row is one complete command that must fail. 70000 lies above 65535, the highest TCP
    // port, and the terminal rows sit on both sides of the numbers 4 and 7 that other tests use
    // successfully.
    void badValuesAreRefusedAndChangeNothing_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("port not a number") << QStringList{"connect", "--host", "h", "--port", "abc"};
        QTest::newRow("port out of range") << QStringList{"connect", "--host", "h", "--port", "70000"};
        QTest::newRow("terminal 0") << QStringList{"terminal", "--no", "0"};
        QTest::newRow("terminal 13") << QStringList{"terminal", "--no", "13"};
        QTest::newRow("kind 5") << QStringList{"terminal", "--no", "2", "--kind", "5"};
        QTest::newRow("demo items") << QStringList{"demo", "--items", "x"};
        QTest::newRow("unknown command") << QStringList{"frobnicate"};
    }
    // A valid connection and terminal are stored first, so that a refused command has something it
    // could damage.
    void badValuesAreRefusedAndChangeNothing()
    {
        QFETCH(QStringList, args);
        QTemporaryDir dir;
        QCOMPARE(run(dir.path(), {"connect", "--host", "first.host", "--port", "1433"}).code, 0);
        QCOMPARE(run(dir.path(), {"terminal", "--no", "4", "--kind", "1"}).code, 0);
        const QByteArray before = fileText(dir.path());
        const Run r = run(dir.path(), args);
        QVERIFY(r.code != 0);
        QCOMPARE(fileText(dir.path()), before);
    }

    // The password travels through standard input, not the argument list. Its quote and its
    // non-ASCII letter must survive the round trip, and the closing newline must not become part
    // of it.
    void terminalAndLogin()
    {
        QTemporaryDir dir;
        QCOMPARE(run(dir.path(), {"terminal", "--no", "7", "--kind", "1"}).code, 0);
        QCOMPARE(run(dir.path(), {"login", "--user", "b2b", "--database", "SIPARIS"}, "Gizli'Şifre\n").code, 0);
        // Only the ASCII part is searched for, so the check does not depend on how the other
        // letters would be encoded.
        QVERIFY(!fileText(dir.path()).contains("Gizli"));
        TProperties p(dir.path());
        QCOMPARE(p.terminalNo(), 7);
        QCOMPARE(p.terminalKind(), 1);
        QCOMPARE(p.databaseUser(), QStringLiteral("b2b"));
        QCOMPARE(p.databaseName(), QStringLiteral("SIPARIS"));
        QCOMPARE(p.databasePassword(), QStringLiteral("Gizli'Şifre"));
        const Run shown = run(dir.path(), {"show"});
        QCOMPARE(shown.code, 0);
        QVERIFY(shown.out.contains(QStringLiteral("SIPARIS")));
        QVERIFY(!shown.out.contains(QStringLiteral("Gizli")));
    }

    // Making a key must encipher the stored values again: the file's bytes change while host, port
    // and password read as before.
    void ownKeyEnciphersAgain()
    {
        QTemporaryDir dir;
        QCOMPARE(run(dir.path(), {"connect", "--host", "sql.bayi.local", "--port", "1500"}).code, 0);
        QCOMPARE(run(dir.path(), {"login", "--user", "u1", "--database", "D1"}, "pw1\n").code, 0);
        const QByteArray before = fileText(dir.path());
        QCOMPARE(run(dir.path(), {"key"}).code, 0);
        QVERIFY(QFile::exists(dir.path() + QStringLiteral("/Anahtar.key")));
        QVERIFY(fileText(dir.path()) != before);
        TProperties p(dir.path());
        QCOMPARE(p.GetHostName(), QStringLiteral("sql.bayi.local"));
        QCOMPARE(p.GetPort(), 1500);
        QCOMPARE(p.databasePassword(), QStringLiteral("pw1"));
        // Without the key file the values no longer read: the key really changed.
        QFile::remove(dir.path() + QStringLiteral("/Anahtar.key"));
        TProperties q(dir.path());
        // A value that cannot be deciphered throws instead of reading as empty, and
        // bozukDegerler() then names it by section and entry.
        QVERIFY_THROWS_EXCEPTION(bx::settings::AyarBozuk, q.GetHostName());
        QVERIFY(q.bozukDegerler().contains(QStringLiteral("[Connect] Host")));
    }

    // The key file must hold exactly the 18 characters given, without the newline that ended the
    // input.
    void keyTextReadWhole()
    {
        QTemporaryDir dir;
        QCOMPARE(run(dir.path(), {"connect", "--host", "sql.bayi.local", "--port", "1500"}).code, 0);
        const Run r = run(dir.path(), {"key", "--stdin"}, "my-secret-key-2026\n");
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QFile key(dir.path() + QStringLiteral("/Anahtar.key"));
        QVERIFY(key.open(QIODevice::ReadOnly));
        QCOMPARE(key.readAll(), QByteArray("my-secret-key-2026"));
        TProperties p(dir.path());
        QCOMPARE(p.GetHostName(), QStringLiteral("sql.bayi.local"));
        QCOMPARE(p.GetPort(), 1500);
        // A key that shares only its first signs is another key: the Host cannot be read with it.
        QVERIFY(key.remove());
        // remove() closes the file before deleting it, so the same QFile can be opened again and
        // creates a new one.
        QVERIFY(key.open(QIODevice::WriteOnly));
        key.write("my-other-key-2026");
        // Closing flushes the buffered bytes, so it must come before TProperties reads the folder.
        key.close();
        QVERIFY_THROWS_EXCEPTION(bx::settings::AyarBozuk, TProperties(dir.path()).GetHostName());
    }

    // Each text breaks one rule: "kisa" has 4 characters where 16 are needed, while the tab and
    // blank rows are long enough that only the odd character can be the reason.
    void keyTextRefused_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("reason");
        QTest::newRow("short") << QByteArray("kisa\n") << QStringLiteral("en az 16 karakter");
        QTest::newRow("tab") << QByteArray("uzun\tbir anahtar metni\n") << QStringLiteral("kontrol karakteri");
        QTest::newRow("blank around") << QByteArray(" uzun bir anahtar metni\n") << QStringLiteral("boşlukla");
        QTest::newRow("nothing") << QByteArray() << QStringLiteral("anahtar boş");
    }
    // A refusal must name its reason and what is accepted, create no key file and leave the
    // settings as they were.
    void keyTextRefused()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QCOMPARE(run(dir.path(), {"connect", "--host", "sql.bayi.local", "--port", "1500"}).code, 0);
        const QByteArray before = fileText(dir.path());
        const Run r = run(dir.path(), {"key", "--stdin"}, text);
        QVERIFY(r.code != 0);
        QVERIFY2(r.err.contains(reason), qPrintable(r.err));
        QVERIFY2(r.err.contains(QStringLiteral("kabul edilen:")), qPrintable(r.err));
        QVERIFY(!QFile::exists(dir.path() + QStringLiteral("/Anahtar.key")));
        QCOMPARE(fileText(dir.path()), before);
    }

    void unreadableKeyFileStopsEverything()
    {
        QTemporaryDir dir;
        QCOMPARE(run(dir.path(), {"connect", "--host", "sql.bayi.local", "--port", "1500"}).code, 0);
        const QByteArray before = fileText(dir.path());
        // A directory under the key file's name exists but cannot be read as a file, which gives
        // an unreadable key without touching permissions.
        QVERIFY(QDir().mkpath(dir.path() + QStringLiteral("/Anahtar.key")));
        const Run shown = run(dir.path(), {"show"});
        QCOMPARE(shown.code, 1);
        // "show" reports the problem on standard output, while the commands below report it on
        // standard error.
        QVERIFY2(shown.out.contains(QStringLiteral("Anahtar dosyası kullanılamıyor")), qPrintable(shown.out));
        for (const QStringList &args : {QStringList{"connect", "--host", "baska.host", "--port", "1433"},
                                        QStringList{"login", "--user", "u", "--database", "d"}, QStringList{"key"}}) {
            const Run r = run(dir.path(), args, "pw\n");
            QVERIFY(r.code != 0);
            QVERIFY2(r.err.contains(QStringLiteral("Anahtar dosyası kullanılamıyor")), qPrintable(r.err));
        }
        // One comparison after the loop covers the three refused commands together.
        QCOMPARE(fileText(dir.path()), before);
    }

    void passwordWithTabRefused()
    {
        QTemporaryDir dir;
        QCOMPARE(run(dir.path(), {"login", "--user", "b2b", "--database", "SIPARIS"}, "eski\n").code, 0);
        const QByteArray before = fileText(dir.path());
        const Run r = run(dir.path(), {"login", "--user", "b2b", "--database", "SIPARIS"}, "gizli\tşifre\n");
        // The code must be exactly 2 here, unlike the 1 that other refusals in this class expect.
        QCOMPARE(r.code, 2);
        QVERIFY2(r.err.contains(QStringLiteral("kontrol karakteri")), qPrintable(r.err));
        QCOMPARE(fileText(dir.path()), before);
        QCOMPARE(TProperties(dir.path()).databasePassword(), QStringLiteral("eski"));
    }

    void demoDatabaseIsCreatedAndRemembered()
    {
        QTemporaryDir dir;
        // The blank and the non-ASCII letter in the folder name check that the path survives both
        // the argument list and the settings file.
        const QString path = dir.path() + QStringLiteral("/sub ö/demo.db");
        QDir().mkpath(QFileInfo(path).absolutePath());
        const Run r = run(dir.path(), {"demo", "--items", "120", "--path", path});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QVERIFY(QFile::exists(path));
        QCOMPARE(TProperties(dir.path()).embeddedDbPath(), path);
        {
            // The connection and its query live in a block of their own, because removeDatabase()
            // needs every object using the connection to be gone.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM TB_STOKSABIT")));
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toInt(), 120);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("check"));
    }

    // An existing file is replaced only on request, only when it is a Bexora
    // database, and only when no other program has it open.
    void demoNeverDestroys()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/demo.db");
        QCOMPARE(run(dir.path(), {"demo", "--items", "20", "--path", path}).code, 0);
        // Reads the whole database, so "unchanged" below means equal to the byte and not just the
        // same row count.
        auto bytes = [&] {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray first = bytes();

        // Without --reset the existing file is refused, and the message must mention that option.
        Run r = run(dir.path(), {"demo", "--items", "30", "--path", path});
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(QStringLiteral("orada zaten bir dosya var")) && r.err.contains(QStringLiteral("--reset")), qPrintable(r.err));
        QCOMPARE(bytes(), first);

        {
            // Another program holds the file open.
            QProcess holder;
            holder.start(QStringLiteral("sqlite3"), {path});
            QVERIFY(holder.waitForStarted());
            // SQLite does not touch the file until a statement runs. Waiting for the answer 20
            // proves that the holder really has the database open before the reset is tried.
            holder.write("SELECT COUNT(*) FROM TB_STOKSABIT;\n");
            QVERIFY(holder.waitForReadyRead(10000));
            QCOMPARE(holder.readAllStandardOutput().trimmed(), QByteArray("20"));
            r = run(dir.path(), {"demo", "--items", "30", "--path", path, "--reset"});
            QCOMPARE(r.code, 1);
            QVERIFY2(r.err.contains(QStringLiteral("başka bir program dosyayı kullanıyor")), qPrintable(r.err));
            // End of input lets the sqlite3 shell exit and release the file.
            holder.closeWriteChannel();
            QVERIFY(holder.waitForFinished(10000));
        }
        QCOMPARE(bytes(), first);

        // The same command that was just refused now succeeds, so the holder was the only
        // obstacle. The count of 30 below shows that the old 20 rows were replaced.
        r = run(dir.path(), {"demo", "--items", "30", "--path", path, "--reset"});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QVERIFY(r.out.contains(QStringLiteral("yenilendi")));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM TB_STOKSABIT")));
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toInt(), 30);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("check"));

        // Not ours: never reset.
        const QString empty = dir.path() + QStringLiteral("/bos.db");
        // Opening for writing creates the file with no bytes, and the temporary QFile closes it at
        // the end of the statement.
        QFile(empty).open(QIODevice::WriteOnly);
        r = run(dir.path(), {"demo", "--path", empty, "--reset"});
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(QStringLiteral("boş dosya")), qPrintable(r.err));
        QCOMPARE(QFileInfo(empty).size(), 0);
    }
};

// Runs the private slots with a core application and no GUI. The .moc include after it is needed
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TstConfig)
#include "tst_config.moc"
