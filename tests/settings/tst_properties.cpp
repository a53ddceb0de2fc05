/*
 * Exercises the settings object against a real Ayarlar.ini in a temporary folder. The usual path
 * is to write through one TProperties, build a second on the same folder and read there, so that a
 * value must have passed through the file; raw ini reads and writes are used to check or plant the
 * stored text. Connection values and credentials lie in the file enciphered with the key from
 * ProgramKey(), which is built in unless an Anahtar.key lies beside the settings, while terminal
 * and sign-in switches are plain. Three cases are kept apart throughout: a missing value gives the
 * default, a damaged one raises AyarBozuk, and a refused write leaves the file as it was.
 */
#include "db/dberror.h"
#include "settings/properties.h"
#include "util/inifile.h"
#include "util/cipher.h"
#include "util/textutil.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest>

using namespace bx::settings;
using namespace bx::util;

// Gives an empty array when the file cannot be opened, so a missing file and an empty one look the
// same here; tests that care ask QFile::exists().
static QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class TstProperties : public QObject {
    Q_OBJECT
private slots:
    void init();
    void defaultsWithoutFile();
    void builtInValues();
    void connectionRoundTrip();
    void localWithoutHostLocal();
    void switches_data();
    void switches();
    void signInMemory();
    void terminalAndEmbeddedPath();
    void credentials();
    void portNotNumber_data();
    void portNotNumber();
    void damagedValues_data();
    void damagedValues();
    void readError();
    void readOnlyFile();
    void addressMigration_data();
    void addressMigration();
    void refusedInstallValues();
    void programFolderByDefault();
    void oneUserFolderForEveryTool();
    void keyFileUnusable_data();
    void keyFileUnusable();
    void keyFileTakenWhole();
    void controlCharacterRefused();

private:
    // Valid only once init() has made the folder. The name has to match the one TProperties picks,
    // which defaultsWithoutFile() checks.
    QString file() const { return m_dir->filePath(QStringLiteral("Ayarlar.ini")); }
    // Held by pointer so init() can replace it; letting go of the old QTemporaryDir deletes its
    // folder and files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Qt Test runs this before each test function and each data row, so no settings file carries over
// from one to the next.
void TstProperties::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TstProperties::defaultsWithoutFile()
{
    // The folder is empty, so what is read below comes from the defaults.
    TProperties p(m_dir->path());
    QCOMPARE(p.settingsFile(), file());
    QCOMPARE(p.GetHostName(), QString());
    QCOMPARE(p.GetServisHost(), QString());
    QCOMPARE(p.GetPort(), 2500);
    QCOMPARE(p.lastSignInCode(), QString());
    QVERIFY(!p.localSwitch());
    QVERIFY(!p.rememberPassword());
    QCOMPARE(p.rememberedPasswordText(), QString());
    QCOMPARE(p.terminalNo(), 1);
    QCOMPARE(p.terminalKind(), 0);
    // The default path is relative and is resolved against the settings folder, not the working
    // directory.
    QCOMPARE(p.embeddedDbPath(), m_dir->filePath(QStringLiteral("bexora-demo.db")));
    QVERIFY(!p.writeClientAlias());
    // Reading never creates the file.
    QVERIFY(!QFile::exists(file()));
}

// Holds the built-in values in place, so that changing one by accident is noticed. A deliberate
// change has to be made here as well.
void TstProperties::builtInValues()
{
    TProperties p(m_dir->path());
    QCOMPARE(p.CompanyBr(), QStringLiteral("Dravik"));
    QVERIFY(p.GirisResmi());
    QVERIFY(!p.AracMarka());
    QVERIFY(!p.LocalConnection());
    QVERIFY(p.ZelmarHost);
    QCOMPARE(p.EuroID, 2);
    QCOMPARE(p.DolarID, 1);
    QCOMPARE(p.StokDurum, 1);
    QCOMPARE(p.StokDurumCaption, QStringLiteral("Stok Durum"));
    QCOMPARE(p.StokDurumCaption1, QStringLiteral("?"));
    QCOMPARE(p.BannerHeight, 150);
    QCOMPARE(p.BannerWidth, 345);
    QCOMPARE(p.FooterHeight, 60);
    QCOMPARE(p.FooterWidth, 900);
    QCOMPARE(p.WebBannerHeight, 300);
    QCOMPARE(p.WebBannerWidth, 1200);
    QCOMPARE(p.MusteriID, QStringLiteral("8"));
    QVERIFY(!p.OzelYaslandirma);
    QVERIFY(p.CompanyWeb().startsWith(QStringLiteral("https://")));
    QVERIFY(!p.FirmaUnvan.isEmpty());
    // This is the built-in key, as there is no key file in the folder; keyFileTakenWhole() shows
    // the other case.
    QCOMPARE(p.ProgramKey().size(), 20);
    QCOMPARE(p.FP_Skin, QStringLiteral("Stardust"));
    QCOMPARE(p.FP_FormColor, 0xEAF1F4);
    QCOMPARE(p.FP_TopBarColorStart, 0x00009F);
    QCOMPARE(p.FP_TopBarButtonColorStart, 0xBFEDFF);
    QCOMPARE(p.FP_TopBarButtonColorStop, 0x52BAFF);
    QCOMPARE(p.FP_NameBarColorStop, 0xC8C8C8);
    QCOMPARE(p.FP_NameBarTextColor, 0x1D3038);
    QCOMPARE(p.FP_GridNextColor, 0xECDAD3);
    QCOMPARE(p.FP_GridCostCoulmn, 0xD6AF9F);
    QCOMPARE(p.FP_GridKmpColor, 0xC6FFC6);
    QCOMPARE(p.FP_GridActiveColor, 0x0000BF);
    QCOMPARE(p.FP_GroupColor, 0xD6AF9F);
    // Company settings start empty until the company row is read.
    QVERIFY(p.IskKolon1.isEmpty() && p.Company.isEmpty() && p.vtPassword.isEmpty());
    QVERIFY(!p.SanalPos && !p.CokluCari && p.SiparisLimitTutar == 0 && p.Vade_GecmisGun == 0);
}

void TstProperties::connectionRoundTrip()
{
    {
        // The arguments are the normal host, the local host and the port. This object is gone
        // before the file is read, so nothing below can come from its memory.
        TProperties installer(m_dir->path());
        QVERIFY(installer.writeConnection(QStringLiteral("10.0.0.5"), QStringLiteral("192.168.1.20"),
                                          QStringLiteral("1433")));
    }
    const QByteArray raw = readAll(file());
    // Addresses and port must not be readable in the file, in any of the three values.
    QVERIFY(!raw.contains("10.0.0.5"));
    QVERIFY(!raw.contains("192.168.1.20"));
    QVERIFY(!raw.contains("1433"));
    TProperties p(m_dir->path());
    QCOMPARE(p.GetHostName(), QStringLiteral("10.0.0.5"));
    QCOMPARE(p.GetServisHost(), QStringLiteral("10.0.0.5"));
    QCOMPARE(p.GetPort(), 1433);
    // Switching to local moves both the host and the service host to the stored local address;
    // switching back takes the normal one again.
    p.SetLocalConnection(true);
    QCOMPARE(p.FHostName, QStringLiteral("192.168.1.20"));
    QCOMPARE(p.FServisHost, QStringLiteral("192.168.1.20"));
    QCOMPARE(p.GetHostName(), QStringLiteral("192.168.1.20"));
    p.SetLocalConnection(false);
    QCOMPARE(p.FHostName, QStringLiteral("10.0.0.5"));
}

void TstProperties::localWithoutHostLocal()
{
    TProperties p(m_dir->path());
    // iniWrite() stores text as given, so the value is enciphered first, as writeConnection()
    // would do.
    QVERIFY(bx::util::iniWrite(file(), QStringLiteral("Connect"), QStringLiteral("Host"), p.encipher(QStringLiteral("srv"))));
    p.SetLocalConnection(true);
    // Local mode does not fall back to the normal host: "srv" is stored, yet both names come back
    // empty.
    QCOMPARE(p.GetHostName(), QString());
    QCOMPARE(p.GetServisHost(), QString());
}

void TstProperties::switches_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("on");
    // -1 is what writeSignInScreen() stores for on. The words and 1 are understood as well.
    QTest::newRow("-1") << "-1" << true;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("True") << "True" << true;
    QTest::newRow("False") << "False" << false;
    QTest::newRow("true") << "true" << true;
    QTest::newRow("1") << "1" << true;
    // Text that is not a known switch value counts as off and raises no error.
    QTest::newRow("garbage") << "evet" << false;
    QTest::newRow("empty") << "" << false;
}

void TstProperties::switches()
{
    QFETCH(QString, text);
    QFETCH(bool, on);
    // Written raw, because the switches are stored plain and the setter would never produce most
    // of these texts.
    QVERIFY(bx::util::iniWrite(file(), QStringLiteral("Giris"), QStringLiteral("local"), text));
    QVERIFY(bx::util::iniWrite(file(), QStringLiteral("Giris"), QStringLiteral("PassChk"), text));
    TProperties p(m_dir->path());
    QCOMPARE(p.localSwitch(), on);
    QCOMPARE(p.rememberPassword(), on);
}

void TstProperties::signInMemory()
{
    TProperties p(m_dir->path());
    // Stores the code and the terminal number; the number ends up under Terminal in [Giris], apart
    // from the [Terminal] section that writeTerminal() fills.
    QVERIFY(p.writeLastSignIn(QStringLiteral("120.ŞİŞ.01"), 3));
    // The settings keep the text the sign-in's password store gives them, as it is.
    QVERIFY(p.writeSignInScreen(true, true, QStringLiteral("c2FrbGFuYW4=")));
    QCOMPARE(bx::util::iniRead(file(), QStringLiteral("Giris"), QStringLiteral("local")), QStringLiteral("-1"));
    QCOMPARE(bx::util::iniRead(file(), QStringLiteral("Giris"), QStringLiteral("PassChk")), QStringLiteral("-1"));
    QCOMPARE(bx::util::iniRead(file(), QStringLiteral("Giris"), QStringLiteral("Terminal")), QStringLiteral("3"));
    TProperties again(m_dir->path());
    QCOMPARE(again.lastSignInCode(), QStringLiteral("120.ŞİŞ.01"));
    QVERIFY(again.localSwitch());
    QCOMPARE(again.rememberedPasswordText(), QStringLiteral("c2FrbGFuYW4="));

    // Remember switched off: the password is not kept.
    QVERIFY(again.writeSignInScreen(false, false, QStringLiteral("c2FrbGFuYW4=")));
    QCOMPARE(bx::util::iniRead(file(), QStringLiteral("Giris"), QStringLiteral("Pass"), QStringLiteral("<none>")),
             QString());
    QCOMPARE(bx::util::iniRead(file(), QStringLiteral("Giris"), QStringLiteral("local")), QStringLiteral("0"));
    QVERIFY(!again.rememberPassword());
    QCOMPARE(again.rememberedPasswordText(), QString());
}

void TstProperties::terminalAndEmbeddedPath()
{
    TProperties p(m_dir->path());
    QVERIFY(p.writeTerminal(7, 1));
    QVERIFY(p.writeEmbeddedPath(QStringLiteral("veri/bexora.db")));
    // Compares the exact bytes, so section name, key order and line ends are all part of what is
    // expected. These values are not enciphered.
    QVERIFY(readAll(file()).contains("[Terminal]\nNo=7\nKind=1\n"));
    QCOMPARE(p.terminalNo(), 7);
    QCOMPARE(p.terminalKind(), 1);
    // A relative path is taken from the settings folder; the absolute one below is used unchanged.
    QCOMPARE(p.embeddedDbPath(), m_dir->filePath(QStringLiteral("veri/bexora.db")));
    QVERIFY(p.writeEmbeddedPath(QStringLiteral("/srv/bexora/demo.db")));
    QCOMPARE(p.embeddedDbPath(), QStringLiteral("/srv/bexora/demo.db"));
}

void TstProperties::credentials()
{
    TProperties p(m_dir->path());
    // Defaults: enciphered in the object, plain only on request.
    QCOMPARE(p.databaseUser(), QStringLiteral("bexora"));
    QCOMPARE(p.databaseName(), QStringLiteral("BEXORA"));
    QCOMPARE(p.erpDatabaseUser(), QStringLiteral("TEMELSET"));
    QVERIFY(!p.databasePassword().isEmpty());
    QVERIFY(!p.emailPassword().isEmpty());
    // UserName() and Password() hand out the enciphered text, while databaseUser() and
    // databasePassword() decipher it.
    QVERIFY(!p.UserName().contains(QStringLiteral("bexora")));
    QVERIFY(!p.Password().contains(p.databasePassword()));
    // The mail password has an encoding of its own, undone by decode6().
    QCOMPARE(bx::util::decode6(p.EmailPass()), p.emailPassword());

    QVERIFY(p.writeCredentials(QStringLiteral("siparis"), QStringLiteral("Çok.Gizli-1"), QStringLiteral("B2B")));
    QVERIFY(p.writeErpDatabaseUser(QStringLiteral("NETSIS")));
    QVERIFY(p.writeEmailPassword(QStringLiteral("posta*şifre")));
    const QByteArray raw = readAll(file());
    // For the two passwords only their ASCII part is searched, so the check does not depend on how
    // Turkish letters are encoded in the file.
    for (const char *plain : {"siparis", "Gizli", "B2B", "NETSIS", "posta"})
        QVERIFY2(!raw.contains(plain), plain);
    // A new object has to decipher all of it from the file, Turkish letters and punctuation
    // included.
    TProperties again(m_dir->path());
    QCOMPARE(again.databaseUser(), QStringLiteral("siparis"));
    QCOMPARE(again.databasePassword(), QStringLiteral("Çok.Gizli-1"));
    QCOMPARE(again.databaseName(), QStringLiteral("B2B"));
    QCOMPARE(again.erpDatabaseUser(), QStringLiteral("NETSIS"));
    QCOMPARE(again.emailPassword(), QStringLiteral("posta*şifre"));
}

void TstProperties::portNotNumber_data()
{
    QTest::addColumn<bool>("garble");
    QTest::addColumn<QString>("port");
    QTest::newRow("letters") << false << "12a";
    QTest::newRow("empty") << false << "";
}

void TstProperties::portNotNumber()
{
    QFETCH(bool, garble);
    QFETCH(QString, port);
    TProperties p(m_dir->path());
    // The text is enciphered properly, so deciphering succeeds and the failure comes from turning
    // the result into a number.
    QVERIFY(bx::util::iniWrite(file(), QStringLiteral("Connect"), QStringLiteral("Port"), garble ? port : p.encipher(port)));
    try {
        // A stored port that is not a number raises an error, and so does an empty one. The
        // default 2500 is not used to cover it up.
        p.GetPort();
        QFAIL("no error");
    } catch (const bx::util::ConvertError &e) {
        QCOMPARE(e.className(), QStringLiteral("EConvertError"));
        QVERIFY(e.message().contains(QStringLiteral("is not a valid integer value")));
    }
}

// A value that is there but cannot be deciphered is named as damaged, never
// read as empty (which would mean the embedded database) or as a default.
void TstProperties::damagedValues_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    // "cut" is a mark and not the stored text: damagedValues() replaces it by a properly
    // enciphered address that lacks its end.
    QTest::newRow("Host cut short") << "Host" << "cut";
    // A readable address typed into the file by hand counts as damaged too, because it does not
    // decipher.
    QTest::newRow("Host in plain") << "Host" << "10.0.0.5";
    QTest::newRow("Host_Local in plain") << "Host_Local" << "1.2.3.4";
    QTest::newRow("Port garbled") << "Port" << "not-base64!";
    QTest::newRow("User garbled") << "User" << "%%%";
}

void TstProperties::damagedValues()
{
    QFETCH(QString, key);
    QFETCH(QString, stored);
    TProperties p(m_dir->path());
    QString value = stored;
    if (stored == QLatin1String("cut")) {
        const QString good = p.encipher(QStringLiteral("10.0.0.5"));
        // Takes the last four characters off, so the value starts correctly and the loss has to be
        // noticed from the rest.
        value = good.left(good.size() - 4);
    }
    QVERIFY(bx::util::iniWrite(file(), QStringLiteral("Connect"), key, value));
    TProperties again(m_dir->path());
    // The new object can list the damaged entry before anyone asks for the value, as section and
    // key.
    QCOMPARE(again.bozukDegerler(), QStringList{QStringLiteral("[Connect] ") + key});
    // Picks the call that needs the damaged key. The local address is used only in local mode, so
    // that case has to switch over.
    const std::function<void()> read = [&] {
        if (key == QLatin1String("Host")) {
            again.GetHostName();
        } else if (key == QLatin1String("Host_Local")) {
            again.SetLocalConnection(true);
        } else if (key == QLatin1String("Port")) {
            again.GetPort();
        } else {
            again.databaseUser();
        }
    };
    try {
        read();
        QFAIL("read as if nothing were wrong");
    } catch (const AyarBozuk &e) {
        QCOMPARE(e.anahtar(), QStringLiteral("[Connect] ") + key);
        // The message must name the key and the file, so that whoever reads it knows what to
        // repair.
        QVERIFY2(e.message().contains(key) && e.message().contains(file()), qPrintable(e.message()));
    }
    // Absent and stored empty stay what they were: the embedded database.
    QVERIFY(bx::util::iniWrite(file(), QStringLiteral("Connect"), key, QString()));
    // Once the key is blanked, nothing is reported as damaged and the host is empty again.
    TProperties cleared(m_dir->path());
    QVERIFY(cleared.bozukDegerler().isEmpty());
    QCOMPARE(cleared.GetHostName(), QString());
}

void TstProperties::readError()
{
    // A folder in the place of the file makes every attempt to read it fail.
    QVERIFY(QDir().mkpath(file()));
    QStringList shown;
    // The second argument receives the messages. The list is captured by reference and declared
    // before p, so it is still there whenever p reports.
    TProperties p(m_dir->path(), [&](const QString &title, const QString &text) { shown << title + u'|' + text; });
    QVERIFY(!shown.isEmpty());
    QCOMPARE(shown.first(), QStringLiteral("Hata|Ini dosyadan okunamadı"));
    // After the message the object stays usable and answers with its defaults.
    QCOMPARE(p.GetPort(), 2500);
    QCOMPARE(p.GetHostName(), QString());
    QCOMPARE(p.databaseUser(), QStringLiteral("bexora"));
}

void TstProperties::readOnlyFile()
{
    {
        TProperties p(m_dir->path());
        QVERIFY(p.writeConnection(QStringLiteral("eski"), QString(), QStringLiteral("2500")));
        QVERIFY(p.writeTerminal(2, 0));
    }
    const QByteArray before = readAll(file());
    // The file stays readable but may not be written, so the values in it can still be loaded.
    QVERIFY(QFile::setPermissions(file(), QFileDevice::ReadOwner));
    TProperties p(m_dir->path());
    // Host and port would be accepted in a writable file, so the false comes from the file itself.
    QVERIFY(!p.writeConnection(QStringLiteral("yeni"), QString(), QStringLiteral("2501")));
    QVERIFY(!p.writeTerminal(3, 1));
    QVERIFY(!p.writeSignInScreen(true, true, QStringLiteral("x")));
    QCOMPARE(readAll(file()), before);
    // Compares what p answers too: a failed write must not leave the new host or terminal number
    // behind in the object.
    QCOMPARE(p.GetHostName(), QStringLiteral("eski"));
    QCOMPARE(p.terminalNo(), 2);
    // Gives the write permission back so the folder can be removed on systems that refuse to
    // delete a read-only file.
    QFile::setPermissions(file(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void TstProperties::addressMigration_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("after");
    // Only the exact retired address is exchanged for the default server. The other rows come back
    // as stored.
    QTest::newRow("retired address") << TProperties::kRetiredServer << TProperties::kDefaultServer;
    // clang-format off
    QTest::newRow("other address") << "10.1.1.1" << "10.1.1.1";
    // clang-format on
    QTest::newRow("current address") << TProperties::kDefaultServer << TProperties::kDefaultServer;
}

void TstProperties::addressMigration()
{
    QFETCH(QString, stored);
    QFETCH(QString, after);
    {
        TProperties installer(m_dir->path());
        QVERIFY(installer.writeConnection(stored, QStringLiteral("yerel"), QStringLiteral("2500")));
    }
    const QByteArray before = readAll(file());
    TProperties p(m_dir->path());
    QCOMPARE(p.GetHostName(), after);
    // With nothing to exchange, loading must not touch the file. For the retired address only the
    // value returned is checked.
    if (stored == after)
        QCOMPARE(readAll(file()), before);
    // The local address has no part in the exchange and is returned as it was written.
    p.SetLocalConnection(true);
    QCOMPARE(p.GetHostName(), QStringLiteral("yerel"));
}

void TstProperties::refusedInstallValues()
{
    TProperties p(m_dir->path());
    // Either a port that is no number or one above 65535, the highest there is, refuses the whole
    // connection, the valid host included.
    QVERIFY(!p.writeConnection(QStringLiteral("h"), QString(), QStringLiteral("port")));
    QVERIFY(!p.writeConnection(QStringLiteral("h"), QString(), QStringLiteral("70000")));
    // Number 0 is refused although the kind is valid, and below kind 5 is refused although the
    // number is.
    QVERIFY(!p.writeTerminal(0, 0));
    QVERIFY(!p.writeTerminal(1, 5));
    // Blanks alone do not make a path.
    QVERIFY(!p.writeEmbeddedPath(QStringLiteral("  ")));
    // The values are checked before anything is written, so not even an empty file appears.
    QVERIFY(!QFile::exists(file()));
}

void TstProperties::programFolderByDefault()
{
    // The test's own folder is writable, so the file lies beside the program.
    QCOMPARE(TProperties::defaultSettingsFolder(), QCoreApplication::applicationDirPath());
}

void TstProperties::oneUserFolderForEveryTool()
{
    // The installation tool and the program land in the same folder when the
    // program's own folder is read-only, whatever the executable is called.
    const QString before = QCoreApplication::applicationName();
    // Qt builds standard folders from the application name, so the name is changed here to show
    // that the settings folder does not follow it.
    QCoreApplication::setApplicationName(QStringLiteral("bexora-config"));
    const QString tool = TProperties::userSettingsFolder();
    QCoreApplication::setApplicationName(QStringLiteral("Bexora"));
    const QString program = TProperties::userSettingsFolder();
    // The name is global to the process. It is put back before the checks, so a failing one cannot
    // leave it changed for the tests that follow.
    QCoreApplication::setApplicationName(before);
    QCOMPARE(tool, program);
    QVERIFY(program.endsWith(QStringLiteral("/Bexora")));
}

void TstProperties::keyFileUnusable_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: a folder in its place
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder") << QByteArray() << QStringLiteral("bir dosya değil");
    // The line end is not part of the key, so nothing remains.
    QTest::newRow("empty file") << QByteArray("\n") << QStringLiteral("anahtar boş");
    // The bytes FE and FF cannot occur in UTF-8.
    QTest::newRow("not UTF-8") << QByteArray("anahtar-\xFE\xFF-anahtar") << QStringLiteral("UTF-8 metin değil");
    QTest::newRow("control character") << QByteArray("anahtar\x01anahtar") << QStringLiteral("kontrol karakteri");
}

void TstProperties::keyFileUnusable()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QString stored;
    {
        // There is no key file yet, so these values are enciphered with the built-in key. That is
        // why a silent return to it would be noticed below: they would read correctly.
        TProperties p(m_dir->path());
        QVERIFY(p.writeConnection(QStringLiteral("10.0.0.5"), QString(), QStringLiteral("1433")));
        QVERIFY(p.writeCredentials(QStringLiteral("siparis"), QStringLiteral("gizli"), QStringLiteral("B2B")));
    }
    const QString keyFile = m_dir->filePath(QStringLiteral("Anahtar.key"));
    if (content.isEmpty()) {
        // A folder of that name exists but cannot be read as a file.
        QVERIFY(QDir().mkpath(keyFile));
    } else {
        QFile f(keyFile);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    const QByteArray before = readAll(file());
    TProperties p(m_dir->path());
    QVERIFY2(p.keyError().contains(keyFile), qPrintable(p.keyError()));
    QVERIFY2(p.keyError().contains(reason), qPrintable(p.keyError()));
    // Never the built-in key instead: nothing reads, nothing is written.
    QCOMPARE(p.GetHostName(), QString());
    QCOMPARE(p.databaseUser(), QString());
    // Starts as true, so the check passes only if decipher() itself reports the failure.
    bool ok = true;
    p.decipher(bx::util::iniRead(file(), QStringLiteral("Connect"), QStringLiteral("Host")), &ok);
    QVERIFY(!ok);
    // Writing is refused as well, since anything stored now would need a key that is not there.
    QVERIFY(!p.writeCredentials(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")));
    QVERIFY(!p.writeConnection(QStringLiteral("10.0.0.6"), QString(), QStringLiteral("1433")));
    QCOMPARE(readAll(file()), before);
}

void TstProperties::keyFileTakenWhole()
{
    QFile f(m_dir->filePath(QStringLiteral("Anahtar.key")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("my-secret-key-2026\n");
    // Closing puts the key on disk before the first TProperties looks for it.
    f.close();
    {
        TProperties p(m_dir->path());
        QCOMPARE(p.keyError(), QString());
        // Only the line end is dropped; hyphens and digits belong to the key.
        QCOMPARE(p.ProgramKey(), QStringLiteral("my-secret-key-2026"));
        QVERIFY(p.writeConnection(QStringLiteral("10.0.0.5"), QString(), QStringLiteral("1433")));
    }
    TProperties p(m_dir->path());
    // A second object reads the key file anew and has to arrive at the same key.
    QCOMPARE(p.GetHostName(), QStringLiteral("10.0.0.5"));
    // Not readable under the part an earlier derivation kept.
    bool ok = true;
    // Deciphering with just the first part of the key must fail, which proves that the rest counts
    // too.
    bx::util::settingsDecipher(bx::util::iniRead(file(), QStringLiteral("Connect"), QStringLiteral("Host")), QStringLiteral("my"),
                               true, &ok);
    QVERIFY(!ok);
}

void TstProperties::controlCharacterRefused()
{
    TProperties p(m_dir->path());
    // One control character refuses the whole call, so the user and database names, valid in
    // themselves, are not stored either.
    QVERIFY(!p.writeCredentials(QStringLiteral("siparis"), QStringLiteral("gizli\tşifre"), QStringLiteral("B2B")));
    QVERIFY(!p.writeConnection(QStringLiteral("10.0.0.5\n"), QString(), QStringLiteral("1433")));
    QVERIFY(!p.writeEmailPassword(QStringLiteral("a\tb")));
    QVERIFY(!QFile::exists(file()));
    // The refused name must not remain in the object: it still answers with the default user.
    QCOMPARE(p.databaseUser(), QStringLiteral("bexora"));
}

// No windows are needed, but a QCoreApplication is: the tests ask it for the program's folder and
// name.
QTEST_GUILESS_MAIN(TstProperties)
#include "tst_properties.moc"
