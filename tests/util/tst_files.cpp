/*
 * Checks reading and writing of ini files, directly and through a cache, and a few helpers for
 * versions, the registry and times. Most ini tests put known bytes in place with writeAll(), go
 * through iniRead(), iniWrite() or IniCache, and compare the value returned or the raw bytes left
 * on disk. They share one temporary folder and one file name, and init() removes the file before
 * each run, so every test has to set up its own content.
 */
#include "util/inifile.h"
#include "util/sysinfo.h"
#include "util/turkish.h"

#include "bexora_version.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest>

using namespace bx::util;

// The marker text differs from an empty file, so a file that cannot be opened does not pass for
// one without content.
static QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// The file is closed, and its content flushed, when f goes out of scope, so callers can read it at
// once. A failed QVERIFY leaves only this helper.
static void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

class TstFiles : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and every data row. A missing file is normal here, so the
    // result of remove() is not checked. It does not delete folders: a test that makes one under
    // this name must clear it away itself.
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_file = m_dir.filePath(QStringLiteral("Ayarlar.ini"));
        QFile::remove(m_file);
    }
    void read_data();
    void read();
    void readMissingFile();
    void readError();
    void readOldCodePage();
    void writeKeepsOtherLines();
    void writeNewFileAndSection();
    void writeRefused_data();
    void writeRefused();
    void writeReadsBackExactly_data();
    void writeReadsBackExactly();
    void cacheParsesOncePerChange();
    void writeReadOnlyKeepsContent();
    void writeIntoMissingFolder();
    void relativeNameIsBesideProgram();
    void version();
    void registry();
    void minutes_data();
    void minutes();

private:
    QTemporaryDir m_dir;
    // An absolute path, which iniFilePath() hands back unchanged.
    QString m_file;
};

// Holds the cases the reader has to cope with: a comment, CRLF line ends, blanks around a key and
// its value, quotes, an empty value, a value ending in "=", and the key Host in two sections.
static const QByteArray kSample =
    "; kurulum\r\n"
    "[Connect]\r\n"
    "Host=abc==\r\n"
    "  Port = 1234  \r\n"
    "Quoted=\"a b\"\r\n"
    "Empty=\r\n"
    "\r\n"
    "[Giris]\r\n"
    "bayi_kodu=120.01\r\n"
    "local=-1\r\n"
    "Host=other\r\n";

void TstFiles::read_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // clang-format off
    QTest::newRow("plain") << "Connect" << "Host" << "abc==";
    QTest::newRow("spaces trimmed") << "Connect" << "Port" << "1234";
    QTest::newRow("quotes dropped") << "Connect" << "Quoted" << "a b";
    // A key that is present but empty gives an empty value, not the default.
    QTest::newRow("empty value") << "Connect" << "Empty" << "";
    QTest::newRow("case of names") << "giris" << "BAYI_KODU" << "120.01";
    QTest::newRow("same key, other section") << "Giris" << "Host" << "other";
    QTest::newRow("missing key") << "Giris" << "PassChk" << "<def>";
    QTest::newRow("missing section") << "Yok" << "Host" << "<def>";
    // clang-format on
}

void TstFiles::read()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    writeAll(m_file, kSample);
    int errors = 0;
    QCOMPARE(bx::util::iniRead(m_file, section, key, QStringLiteral("<def>"),
                               [&](const QString &, const QString &) { ++errors; }),
             value);
    // Falling back to the default for a missing key or section is not an error and must not reach
    // the handler.
    QCOMPARE(errors, 0);
}

// A file that does not exist is treated like a missing key: the default comes back and the handler
// stays silent. Only a file that is there but cannot be read is reported, as in readError().
void TstFiles::readMissingFile()
{
    int errors = 0;
    QCOMPARE(bx::util::iniRead(m_file, QStringLiteral("Connect"), QStringLiteral("Host"), QStringLiteral("d"),
                               [&](const QString &, const QString &) { ++errors; }),
             QStringLiteral("d"));
    QCOMPARE(errors, 0);
}

void TstFiles::readError()
{
    // A folder in place of the file cannot be read.
    QVERIFY(QDir().mkpath(m_file));
    QString title, text;
    QCOMPARE(bx::util::iniRead(m_file, QStringLiteral("Connect"), QStringLiteral("Host"), QStringLiteral("d"),
                               [&](const QString &t, const QString &m) { title = t; text = m; }),
             QStringLiteral("d"));
    QCOMPARE(title, QStringLiteral("Hata"));
    QCOMPARE(text, QStringLiteral("Ini dosyadan okunamadı"));
    // The handler is optional; without it the default is still returned.
    QCOMPARE(bx::util::iniRead(m_file, QStringLiteral("Connect"), QStringLiteral("Host"), QStringLiteral("d")),
             QStringLiteral("d"));
    QVERIFY(!bx::util::iniWrite(m_file, QStringLiteral("Connect"), QStringLiteral("Host"), QStringLiteral("x")));
    // Needed because init() cannot remove a folder, and the next test would find it in place of
    // its file.
    QVERIFY(QDir(m_file).removeRecursively());
}

void TstFiles::readOldCodePage()
{
    // In Windows-1254 these letters are single bytes that do not form valid UTF-8, so the reader
    // has to tell the two encodings apart.
    writeAll(m_file, "[Giris]\r\nbayi_kodu=" + bx::util::toWin1254(QStringLiteral("ŞİŞLİ-01")) + "\r\n");
    QCOMPARE(bx::util::iniRead(m_file, QStringLiteral("Giris"), QStringLiteral("bayi_kodu")), QStringLiteral("ŞİŞLİ-01"));
}

void TstFiles::writeKeepsOtherLines()
{
    writeAll(m_file, kSample);
    // The file may hold credentials: replacing it must not widen its rights.
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QVERIFY(QFile::setPermissions(m_file, ownerOnly));
    // Section and key are matched without regard to case. The line is written anew with the key as
    // passed in, so "  Port = 1234  " becomes "PORT=2500" and stays in its place.
    QVERIFY(bx::util::iniWrite(m_file, QStringLiteral("connect"), QStringLiteral("PORT"), QStringLiteral("2500")));
    // A new key goes after the last filled line of its section, before the blank line that sets
    // off the next one.
    QVERIFY(bx::util::iniWrite(m_file, QStringLiteral("Connect"), QStringLiteral("Host_Local"), QStringLiteral("x=y")));
    QVERIFY(bx::util::iniWrite(m_file, QStringLiteral("Giris"), QStringLiteral("PassChk"), QStringLiteral("0")));
    QCOMPARE(readAll(m_file),
             QByteArray("; kurulum\r\n"
                        "[Connect]\r\n"
                        "Host=abc==\r\n"
                        "PORT=2500\r\n"
                        "Quoted=\"a b\"\r\n"
                        "Empty=\r\n"
                        "Host_Local=x=y\r\n"
                        "\r\n"
                        "[Giris]\r\n"
                        "bayi_kodu=120.01\r\n"
                        "local=-1\r\n"
                        "Host=other\r\n"
                        "PassChk=0\r\n"));
    QCOMPARE(bx::util::iniRead(m_file, QStringLiteral("Connect"), QStringLiteral("Host_Local")), QStringLiteral("x=y"));
    // Qt may report the current user's rights beside the owner's, so those two flags are masked
    // out before comparing.
    QCOMPARE(QFile::permissions(m_file) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), ownerOnly);
}

void TstFiles::writeNewFileAndSection()
{
    QVERIFY(bx::util::iniWrite(m_file, QStringLiteral("Giris"), QStringLiteral("bayi_kodu"), QStringLiteral("ÇAĞ-7")));
    QVERIFY(bx::util::iniWrite(m_file, QStringLiteral("Terminal"), QStringLiteral("No"), QStringLiteral("3")));
    // A new file gets plain line feeds and UTF-8, while an existing one keeps its CRLF ends, as
    // writeKeepsOtherLines() shows. A section that is not there yet is added at the end, without a
    // blank line before it.
    QCOMPARE(readAll(m_file), QStringLiteral("[Giris]\nbayi_kodu=ÇAĞ-7\n[Terminal]\nNo=3\n").toUtf8());
    QCOMPARE(bx::util::iniRead(m_file, QStringLiteral("Giris"), QStringLiteral("bayi_kodu")), QStringLiteral("ÇAĞ-7"));
}

// Each row would produce lines that read back as something else. A line break in the value would
// add a line of its own, here a second Host; "a=b" with value 1 would come back as key a with
// value "b=1"; blanks around a key are trimmed on reading, so " Pass" would be found as "Pass".
void TstFiles::writeRefused_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // clang-format off
    QTest::newRow("line break in value") << "Giris" << "Pass" << "a\nHost=evil";
    QTest::newRow("= in key") << "Giris" << "a=b" << "1";
    QTest::newRow("empty key") << "Giris" << "" << "1";
    QTest::newRow("bracket in section") << "Gi]ris" << "a" << "1";
    QTest::newRow("line break in key") << "Giris" << "a\nb" << "1";
    QTest::newRow("line break in section") << "Gi\nris" << "a" << "1";
    QTest::newRow("key read as a comment") << "Giris" << ";Pass" << "1";
    QTest::newRow("key read as a section") << "Giris" << "[Pass]" << "1";
    QTest::newRow("blank before key") << "Giris" << " Pass" << "1";
    QTest::newRow("blank after key") << "Giris" << "Pass " << "1";
    QTest::newRow("blanks around section") << " Giris " << "Pass" << "1";
    QTest::newRow("empty section") << "" << "Pass" << "1";
    QTest::newRow("tab in key") << "Giris" << "Pa\tss" << "1";
    QTest::newRow("carriage return in value") << "Giris" << "Pass" << "a\rb";
    // clang-format on
    QTest::newRow("NUL in value") << "Giris" << "Pass" << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b"));
}

void TstFiles::writeRefused()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    writeAll(m_file, kSample);
    QVERIFY(!bx::util::iniWrite(m_file, section, key, value));
    // Refused means untouched: the bytes must be the same as before the call.
    QCOMPARE(readAll(m_file), kSample);
}

// The reader trims blanks and drops one pair of quotes. A value that would lose something that way
// is therefore written with an extra pair around it, and other values are written as they are.
void TstFiles::writeReadsBackExactly_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("line");
    // clang-format off
    QTest::newRow("plain") << "abc" << QByteArray("Pass=abc");
    QTest::newRow("blanks around") << "  a b  " << QByteArray("Pass=\"  a b  \"");
    // The value already has quotes at both ends. The added pair is the one dropped on reading,
    // which leaves the original two.
    QTest::newRow("in double quotes") << "\"x\"" << QByteArray("Pass=\"\"x\"\"");
    QTest::newRow("in single quotes") << "'x'" << QByteArray("Pass=\"'x'\"");
    // A single quote character is no pair, so nothing is dropped and nothing needs adding.
    QTest::newRow("one quote") << "\"" << QByteArray("Pass=\"");
    QTest::newRow("tab inside") << "a\tb" << QByteArray("Pass=a\tb");
    // A semicolon starts a comment only at the start of a line, so it needs no quotes here.
    QTest::newRow("equals and semicolon") << ";a=b" << QByteArray("Pass=;a=b");
    QTest::newRow("empty") << "" << QByteArray("Pass=");
    // clang-format on
}

void TstFiles::writeReadsBackExactly()
{
    QFETCH(QString, value);
    QFETCH(QByteArray, line);
    writeAll(m_file, kSample);
    QVERIFY(bx::util::iniWrite(m_file, QStringLiteral("Giris"), QStringLiteral("Pass"), value));
    QVERIFY(readAll(m_file).contains(QByteArray(line + "\r\n")));
    // With "<def>" as the default, the empty value cannot be mistaken for a key that was not
    // found.
    QCOMPARE(bx::util::iniRead(m_file, QStringLiteral("Giris"), QStringLiteral("Pass"), QStringLiteral("<def>")), value);
}

void TstFiles::cacheParsesOncePerChange()
{
    // A large file read key by key is parsed once; a change on disk, by us or
    // by another program, is seen at the next read.
    QByteArray big = kSample;
    for (int i = 0; i < 20000; ++i)
        big += "[Bolum" + QByteArray::number(i) + "]\r\nAnahtar=" + QByteArray::number(i) + "\r\n";
    writeAll(m_file, big);
    bx::util::IniCache cache(m_file);
    for (int i = 0; i < 200; ++i)
        QCOMPARE(cache.read(QStringLiteral("Bolum%1").arg(i * 97), QStringLiteral("anahtar")), QString::number(i * 97));
    QCOMPARE(cache.read(QStringLiteral("Connect"), QStringLiteral("Port")), QStringLiteral("1234"));
    // 201 reads so far, one parse.
    QCOMPARE(cache.loads(), 1);

    QVERIFY(cache.write(QStringLiteral("Connect"), QStringLiteral("Port"), QStringLiteral("2500")));
    QCOMPARE(cache.read(QStringLiteral("Connect"), QStringLiteral("Port")), QStringLiteral("2500"));
    // The cache's own write and the read after it cost one more parse together.
    QCOMPARE(cache.loads(), 2);

    // Written past the cache. The new value is as long as the old one, so the file size does not
    // give the change away.
    QVERIFY(bx::util::iniWrite(m_file, QStringLiteral("Connect"), QStringLiteral("Port"), QStringLiteral("2600")));
    QCOMPARE(cache.read(QStringLiteral("Connect"), QStringLiteral("Port")), QStringLiteral("2600"));
    QCOMPARE(cache.read(QStringLiteral("Bolum5"), QStringLiteral("Anahtar")), QStringLiteral("5"));
    // Both reads after the change share a single parse.
    QCOMPARE(cache.loads(), 3);
}

void TstFiles::writeReadOnlyKeepsContent()
{
    writeAll(m_file, kSample);
    // The folder stays writable, so putting a new file in place of this one could still succeed;
    // the write has to respect the file's own rights and fail.
    QVERIFY(QFile::setPermissions(m_file, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    QVERIFY(!bx::util::iniWrite(m_file, QStringLiteral("Connect"), QStringLiteral("Host"), QStringLiteral("new")));
    QCOMPARE(readAll(m_file), kSample);
    // A failed write must not leave a temporary file behind either.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Ayarlar.ini")});
    // Write permission is given back so that init() can remove the file on platforms that refuse
    // to delete a read-only one.
    QFile::setPermissions(m_file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// The missing folder is not created; the write just reports failure.
void TstFiles::writeIntoMissingFolder()
{
    QVERIFY(!bx::util::iniWrite(m_dir.filePath(QStringLiteral("yok/Ayarlar.ini")), QStringLiteral("A"),
                                QStringLiteral("b"), QStringLiteral("c")));
}

// Relative names are taken from the program's folder, not the working directory, so the way the
// program is started does not change which file is used.
void TstFiles::relativeNameIsBesideProgram()
{
    QCOMPARE(bx::util::iniFilePath(QStringLiteral("Ayarlar.ini")),
             QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Ayarlar.ini")));
    QCOMPARE(bx::util::iniFilePath(m_file), m_file);
}

void TstFiles::version()
{
    // The running test program serves as the sample file and must carry the version text from the
    // generated header, as four numbers with dots.
    const QString text = bx::util::fileVersionText(QCoreApplication::applicationFilePath());
    QCOMPARE(text, QStringLiteral(BEXORA_VERSION_TEXT));
    QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$")).match(text).hasMatch());
    writeAll(m_file, kSample);
    // A file without version data and a file that does not exist both give an empty text, so
    // callers cannot tell the two apart.
    QCOMPARE(bx::util::fileVersionText(m_file), QString());
    QCOMPARE(bx::util::fileVersionText(m_dir.filePath(QStringLiteral("yok.exe"))), QString());
}

void TstFiles::registry()
{
#ifndef Q_OS_WIN
    // Outside Windows the call has nothing to write to and must return false. On Windows the test
    // is skipped, because it would change the settings of the machine it runs on.
    QVERIFY(!bx::util::machineRegistryWrite(QStringLiteral("Microsoft\\MSSQLServer\\Client\\ConnectTo"),
                                            QStringLiteral("a,2500"), QStringLiteral("DBMSSOCN,a,2500")));
#else
    QSKIP("writes the machine registry");
#endif
}

void TstFiles::minutes_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<double>("minutes");
    QTest::newRow("midnight") << QTime(0, 0) << 0.0;
    // 13 x 60 + 45 = 825; the 59 seconds are cut off, not rounded up.
    QTest::newRow("seconds dropped") << QTime(13, 45, 59) << 825.0;
    // 23 x 60 + 59 = 1439 is the highest result, so a time never reaches 1440.
    QTest::newRow("last minute") << QTime(23, 59, 59, 999) << 1439.0;
}

void TstFiles::minutes()
{
    QFETCH(QTime, time);
    QFETCH(double, minutes);
    QCOMPARE(bx::util::timeToMinutes(time), minutes);
}

// No window is needed, but an application object is: applicationFilePath() and
// applicationDirPath() depend on it.
QTEST_GUILESS_MAIN(TstFiles)
#include "tst_files.moc"
