/*
 * Keeps the connection, terminal and sign-in settings in an ini file and deciphers the protected
 * ones on request. The constructor settles the folder, then the key, then updates an outdated
 * server address, and only then caches the enciphered credentials; the accessors decipher that
 * cache when called. A key file that cannot be used is remembered in m_keyError, after which
 * enciphered reads give empty text and enciphered writes are refused. A single value that does not
 * decipher is reported by an AyarBozuk exception naming its key. Writers of cached values must
 * refresh the cache themselves, because a write changes only the file.
 */
#include "settings/properties.h"

#include "db/dberror.h"
#include "util/cipher.h"
#include "util/sysinfo.h"
#include "util/textutil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>

namespace bx::settings {

namespace {

// Enciphered under the program key below; the installation tool may replace
// each of them in the settings file.
const QString kDefUser = QStringLiteral("qfG4yNcOm5/s9AYF/uk6lg==");
const QString kDefPassword = QStringLiteral("yBTlDYGXapTDqqePGUUUjYAaA0dSud4j");
const QString kDefDatabase = QStringLiteral("8X3qTOXRPXRy+kuBE5FtDQ==");
const QString kDefErpUser = QStringLiteral("EA9o7g3WZHDY9vkQrPtrs9e5H5yK6PeT");
const QString kDefPort = QStringLiteral("X4DbeTIvaeeLwAZ/cXbx9g==");
const QString kDefMailPass = QStringLiteral("l3BzbqSdWMsZ1ufzg1GkSI0kM8vjE6bY");
// Plain text, unlike the values above: embeddedDbPath reads it without deciphering and resolves it
// against the settings folder.
const QString kDefEmbeddedDb = QStringLiteral("bexora-demo.db");

} // namespace

// The key and file are kept as fields besides being put into the message, so that bozukDegerler
// can list the damaged keys without taking the text apart.
AyarBozuk::AyarBozuk(const QString &anahtar, const QString &dosya)
    : util::Error(QStringLiteral("Ayar dosyasındaki %1 değeri bozuk, çözülemiyor: %2\n"
                                 "Bu değer okunamadığı için bağlantı kurulmadı. Bağlantı değerlerini "
                                 "bexora-config ile yeniden yazın.")
                      .arg(anahtar, dosya),
                  QStringLiteral("EAyarHatasi")),
      m_anahtar(anahtar), m_dosya(dosya)
{
}

// Held in plain text; it is enciphered only when migrateAddress stores it, and writeClientAlias
// builds the alias from it as it stands.
const QString TProperties::kDefaultServer = QStringLiteral("sql.dravik.com.tr");
const QString TProperties::kRetiredServer = QStringLiteral("192.0.2.45");

// The path of m_ini is built from m_folder, and members are initialised in the order of their
// declaration, so m_folder has to be declared before m_ini.
TProperties::TProperties(const QString &settingsFolder, util::IniErrorSink onReadError)
    : m_folder(settingsFolder.isEmpty() ? defaultSettingsFolder() : settingsFolder),
      m_onReadError(std::move(onReadError)),
      m_ini(QDir(m_folder).filePath(kFileName))
{
    // The installation may keep its own key in a file of its own, outside the
    // settings file; without one the key the program has always used applies.
    FProgramKey = QStringLiteral("Q7mZk2VfR9tLx4Hc8WbN");
    // Must follow the assignment of the built-in key, which it replaces only when the file
    // supplies a good one, and must precede migrateAddress, which already deciphers with the
    // result.
    readKeyFile();
    migrateAddress();
    writeClientAlias();

    // These four fields hold the text as stored, still enciphered. Deciphering waits until an
    // accessor such as databaseUser is called, so a damaged value raises its error there and not
    // while the object is being built.
    FUserName = read(kConnect, QStringLiteral("User"), kDefUser);
    FPassword = read(kConnect, QStringLiteral("Password"), kDefPassword);
    FDatabase = read(kConnect, QStringLiteral("Database"), kDefDatabase);
    FErpUser = read(kConnect, QStringLiteral("ErpUser"), kDefErpUser);
    // Kept in the encode6 form, unlike its neighbours, and emailPassword reverses that. No success
    // flag is asked for, so a damaged value raises no AyarBozuk here; bozukDegerler still checks
    // this key.
    FEmailPass = util::encode6(decipher(read(kConnect, QStringLiteral("MailPass"), kDefMailPass)));
    FCompanyWeb = QStringLiteral("https://www.dravik.com.tr");
    FCompanyBr = QStringLiteral("Dravik");
    FirmaUnvan = QStringLiteral("DRAVİK OTOMOTİV YEDEK PARÇA SANAYİ VE TİCARET A.Ş.");
}

QString TProperties::programKeyFile() const
{
    return m_folder + QStringLiteral("/Anahtar.key");
}

void TProperties::readKeyFile()
{
    const QString path = programKeyFile();
    const QFileInfo info(path);
    // QFileInfo::exists follows links, so a link whose target is gone counts as absent. The
    // isSymLink test keeps that case from silently falling back to the built-in key: it goes on
    // and is reported as not being a file.
    if (!info.exists() && !info.isSymLink())
        return;
    QFile f(path);
    QString reason;
    QByteArray bytes;
    if (!info.isFile())
        reason = QStringLiteral("bir dosya değil");
    else if (!f.open(QIODevice::ReadOnly))
        reason = f.errorString();
    else {
        bytes = f.readAll();
        // readAll has no failure result of its own, so a read that broke off can be told from a
        // short file only by the error state.
        if (f.error() != QFileDevice::NoError)
            reason = f.errorString();
    }
    if (reason.isEmpty()) {
        // Stateless makes a multi-byte character cut off at the end of the data count as an error
        // instead of being held back for a next call.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // The line end an editor adds is not part of the key.
        QString key = utf8.decode(bytes);
        // Removes any run of line ends, so "abc\r\n" gives "abc"; spaces and line ends inside the
        // text stay and are judged by keyTextProblem.
        while (key.endsWith(u'\n') || key.endsWith(u'\r'))
            key.chop(1);
        // Asked only after the result was stored in a QString, because the decoder does its
        // conversion at that moment and sets the error flag then.
        if (utf8.hasError())
            reason = QStringLiteral("UTF-8 metin değil");
        else
            reason = util::keyTextProblem(key, false);
        if (reason.isEmpty()) {
            FProgramKey = key;
            return;
        }
    }
    // Reached only with a reason set. FProgramKey still holds the built-in key at this point, but
    // encipher and decipher test m_keyError first and so never use it in its place.
    m_keyError = QStringLiteral("Anahtar dosyası kullanılamıyor: %1 (%2)").arg(QDir::toNativeSeparators(path), reason);
}

QString TProperties::oemFiyatAdresi() const
{
    return read(QStringLiteral("Web"), QStringLiteral("OemFiyat"), QStringLiteral("https://oem.bexora.com.tr/fiyat"));
}

QString TProperties::userSettingsFolder()
{
    // Not the application's own configuration folder: that one is named after
    // the running executable, and the installation tool must write where the
    // program reads.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath(QStringLiteral("Bexora"));
}

QString TProperties::defaultSettingsFolder()
{
    // The path is empty when no application object exists yet; the user's folder is chosen then,
    // as it is when the program folder is not writable.
    const QString programDir = QCoreApplication::applicationDirPath();
    if (!programDir.isEmpty() && QFileInfo(programDir).isWritable())
        return programDir;
    const QString config = userSettingsFolder();
    QDir().mkpath(config);
    // Values left in the program's folder by the installation are taken over once.
    const QString installed = QDir(programDir).filePath(kFileName);
    const QString own = QDir(config).filePath(kFileName);
    // Copies only while the user has no file yet, so later starts do not overwrite what was
    // changed since.
    if (!programDir.isEmpty() && QFile::exists(installed) && !QFile::exists(own))
        QFile::copy(installed, own);
    return config;
}

QString TProperties::settingsFile() const { return QDir(m_folder).filePath(kFileName); }

QString TProperties::read(const QString &section, const QString &key, const QString &def) const
{
    return m_ini.read(section, key, def, m_onReadError);
}

// Const because only the file changes. Cached fields such as FUserName keep their old content
// until the caller reads them again.
bool TProperties::write(const QString &section, const QString &key, const QString &value) const
{
    return m_ini.write(section, key, value);
}

// Empty text is the sign of failure here, and writeEnciphered relies on it.
QString TProperties::encipher(const QString &plain) const
{
    if (!m_keyError.isEmpty())
        return QString();
    return util::settingsEncipher(plain, FProgramKey, true);
}

// An unusable key also sets ok to false, so a caller that wants to tell it from a damaged value
// must look at m_keyError as well.
QString TProperties::decipher(const QString &enciphered, bool *ok) const
{
    if (!m_keyError.isEmpty()) {
        if (ok)
            *ok = false;
        return QString();
    }
    return util::settingsDecipher(enciphered, FProgramKey, true, ok);
}

bool TProperties::writeEnciphered(const QString &section, const QString &key, const QString &plain) const
{
    if (!util::settingsStorable(plain))
        return false;
    // An empty result must not reach the file, since it would wipe out the value stored there.
    const QString value = encipher(plain);
    return !value.isEmpty() && write(section, key, value);
}

void TProperties::migrateAddress()
{
    const QString stored = read(kConnect, QStringLiteral("Host"));
    // With an unusable key decipher returns empty text, which does not match, so nothing is
    // rewritten. After a successful rewrite the address no longer matches either, which makes this
    // a one-time step.
    if (!stored.isEmpty() && decipher(stored) == kRetiredServer)
        write(kConnect, QStringLiteral("Host"), encipher(kDefaultServer));
}

bool TProperties::writeClientAlias() const
{
#ifdef Q_OS_WIN
    // SQL Server clients write host and port with a comma between them. The alias has that same
    // text as its name, and DBMSSOCN selects TCP/IP for it.
    const QString target = kDefaultServer + u',' + QString::number(kAliasPort);
    return util::machineRegistryWrite(QStringLiteral("Microsoft\\MSSQLServer\\Client\\ConnectTo"), target,
                                      QStringLiteral("DBMSSOCN,") + target);
#else
    return false;
#endif
}

// Blank text and an unusable key both give an empty result without an exception; only a value that
// is present and fails to decipher throws.
QString TProperties::readEnciphered(const QString &section, const QString &key, const QString &def) const
{
    const QString stored = read(section, key, def);
    // Without a usable key every value would read as damaged; the key file is
    // the one fault then, and whoever reads the settings reports keyError().
    if (stored.trimmed().isEmpty() || !m_keyError.isEmpty())
        return QString();
    bool ok = false;
    const QString plain = decipher(stored, &ok);
    if (!ok)
        throw AyarBozuk(QStringLiteral("[%1] %2").arg(section, key), settingsFile());
    return plain;
}

// The counterpart of readEnciphered for values already cached: it takes the text itself and uses
// the key name only for the message. Blank text and an unusable key do not throw here either.
QString TProperties::decipherStored(const QString &value, const QString &key) const
{
    bool ok = false;
    const QString plain = decipher(value, &ok);
    if (!ok && !value.trimmed().isEmpty() && m_keyError.isEmpty())
        throw AyarBozuk(QStringLiteral("[%1] %2").arg(kConnect, key), settingsFile());
    return plain;
}

// Each key is tried in its own try block, so one damaged value does not hide the ones after it.
// With an unusable key readEnciphered never throws and the list is empty, so an empty list proves
// nothing until keyError() has been checked.
QStringList TProperties::bozukDegerler() const
{
    QStringList out;
    for (const char *key : {"Host", "Host_Local", "Port", "User", "Password", "Database", "ErpUser", "MailPass"}) {
        try {
            readEnciphered(kConnect, QLatin1String(key));
        } catch (const AyarBozuk &e) {
            out << e.anahtar();
        }
    }
    return out;
}

QString TProperties::readHost() const
{
    const QString key = FLocalConnection ? QStringLiteral("Host_Local") : QStringLiteral("Host");
    return readEnciphered(kConnect, key);
}

// Reads the file again on every call, so a host written in the meantime is picked up; the field
// just keeps the latest result.
QString TProperties::GetHostName()
{
    FHostName = readHost();
    return FHostName;
}

QString TProperties::GetServisHost()
{
    FServisHost = readHost();
    return FServisHost;
}

int TProperties::GetPort()
{
    const QString text = readEnciphered(kConnect, QStringLiteral("Port"), kDefPort);
    bool ok = false;
    const int port = text.trimmed().toInt(&ok);
    // Empty text is not a number either, so an unusable key file surfaces here as a ConvertError
    // rather than as an AyarBozuk.
    if (!ok)
        throw util::ConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return port;
}

void TProperties::SetLocalConnection(bool on)
{
    // Set before the two reads, because readHost chooses between Host and Host_Local by this flag.
    FLocalConnection = on;
    GetHostName();
    GetServisHost();
}

QString TProperties::databaseUser() const { return decipherStored(FUserName, QStringLiteral("User")); }
QString TProperties::databasePassword() const { return decipherStored(FPassword, QStringLiteral("Password")); }
QString TProperties::databaseName() const { return decipherStored(FDatabase, QStringLiteral("Database")); }
QString TProperties::erpDatabaseUser() const { return decipherStored(FErpUser, QStringLiteral("ErpUser")); }
QString TProperties::emailPassword() const { return util::decode6(FEmailPass); }

// Accepts words in any case as well as numbers: "TRUE" and "-1" are on, "0" is off, and text that
// is neither, such as "yes" or an empty value, gives def.
bool TProperties::parseSwitch(const QString &text, bool def)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const int n = t.toInt(&ok);
    return ok ? n != 0 : def;
}

QString TProperties::lastSignInCode() const { return read(kGiris, QStringLiteral("bayi_kodu")); }

bool TProperties::localSwitch() const
{
    return parseSwitch(read(kGiris, QStringLiteral("local"), QStringLiteral("False")), false);
}

bool TProperties::rememberPassword() const
{
    return parseSwitch(read(kGiris, QStringLiteral("PassChk"), QStringLiteral("False")), false);
}

// Returns the text as stored, without deciphering it. The switch is checked first, so a password
// left in the file is not handed out while remembering is off.
QString TProperties::rememberedPasswordText() const
{
    if (!rememberPassword())
        return QString();
    return read(kGiris, QStringLiteral("Pass"));
}

bool TProperties::writeLastSignIn(const QString &code, int terminalNo)
{
    // Both results are collected before they are combined; joining the calls directly with &&
    // would skip the second write when the first fails.
    const bool a = write(kGiris, QStringLiteral("bayi_kodu"), code);
    const bool b = write(kGiris, QStringLiteral("Terminal"), QString::number(terminalNo));
    return a && b;
}

bool TProperties::writeSignInScreen(bool local, bool remember, const QString &encipheredPassword)
{
    const bool a = write(kGiris, QStringLiteral("local"), switchText(local));
    const bool b = write(kGiris, QStringLiteral("PassChk"), switchText(remember));
    // Turning the option off overwrites the stored password with empty text instead of leaving the
    // old one in the file.
    const bool c = write(kGiris, QStringLiteral("Pass"), remember ? encipheredPassword : QString());
    return a && b && c;
}

QString TProperties::initialPassword() const
{
    return read(kGiris, QStringLiteral("IlkSifre"), QStringLiteral("sifre"));
}

int TProperties::terminalNo() const
{
    bool ok = false;
    const int n = read(kTerminal, QStringLiteral("No")).trimmed().toInt(&ok);
    // Missing or non-numeric text gives terminal 1, so the caller always gets a number.
    return ok ? n : 1;
}

int TProperties::terminalKind() const
{
    bool ok = false;
    const int n = read(kTerminal, QStringLiteral("Kind")).trimmed().toInt(&ok);
    // The condition groups as (ok && (n == 0 || n == 1)) ? n : 0, so a stored 2 gives 0 just as
    // unreadable text does.
    return ok && (n == 0 || n == 1) ? n : 0;
}

QString TProperties::embeddedDbPath() const
{
    const QString stored = read(kConnect, QStringLiteral("EmbeddedDb"), kDefEmbeddedDb).trimmed();
    const QString path = stored.isEmpty() ? kDefEmbeddedDb : stored;
    // An absolute path is kept and a relative one is placed under the settings folder, not the
    // working directory; cleanPath then resolves parts such as "..".
    return QDir::cleanPath(QDir(m_folder).absoluteFilePath(path));
}

bool TProperties::writeConnection(const QString &host, const QString &hostLocal, const QString &port)
{
    bool ok = false;
    const int n = port.trimmed().toInt(&ok);
    // All checks come before the first write, so a rejected port or host leaves the three stored
    // values as they were.
    if (!ok || n < 1 || n > 65535)
        return false;
    if (!util::settingsStorable(host) || !util::settingsStorable(hostLocal) || !m_keyError.isEmpty())
        return false;
    const bool a = writeEnciphered(kConnect, QStringLiteral("Host"), host.trimmed());
    const bool b = writeEnciphered(kConnect, QStringLiteral("Host_Local"), hostLocal.trimmed());
    // Stores the parsed number instead of the typed text, so " 01433 " is saved as "1433".
    const bool c = writeEnciphered(kConnect, QStringLiteral("Port"), QString::number(n));
    return a && b && c;
}

bool TProperties::writeTerminal(int no, int kind)
{
    // Allows the same two kinds that terminalKind accepts, so a value written here reads back
    // unchanged.
    if (no < 1 || (kind != 0 && kind != 1))
        return false;
    const bool a = write(kTerminal, QStringLiteral("No"), QString::number(no));
    const bool b = write(kTerminal, QStringLiteral("Kind"), QString::number(kind));
    return a && b;
}

bool TProperties::writeEmbeddedPath(const QString &path)
{
    // embeddedDbPath takes blank text to mean the default file, so a blank path is refused here
    // instead of quietly selecting that one.
    if (path.trimmed().isEmpty())
        return false;
    return write(kConnect, QStringLiteral("EmbeddedDb"), path.trimmed());
}

bool TProperties::writeCredentials(const QString &user, const QString &password, const QString &database)
{
    if (!util::settingsStorable(user) || !util::settingsStorable(password) || !util::settingsStorable(database)
        || !m_keyError.isEmpty())
        return false;
    // Stored without trimming, unlike the hosts, because a space at either end may belong to a
    // password.
    const bool a = writeEnciphered(kConnect, QStringLiteral("User"), user);
    const bool b = writeEnciphered(kConnect, QStringLiteral("Password"), password);
    const bool c = writeEnciphered(kConnect, QStringLiteral("Database"), database);
    // The cache is refreshed only when all three writes succeeded, so the accessors never combine
    // a new user with an old password; after a partial failure this object goes on with its
    // previous set.
    if (a && b && c) {
        FUserName = read(kConnect, QStringLiteral("User"), kDefUser);
        FPassword = read(kConnect, QStringLiteral("Password"), kDefPassword);
        FDatabase = read(kConnect, QStringLiteral("Database"), kDefDatabase);
    }
    return a && b && c;
}

bool TProperties::writeErpDatabaseUser(const QString &user)
{
    if (!writeEnciphered(kConnect, QStringLiteral("ErpUser"), user))
        return false;
    // Reads the enciphered text back so that erpDatabaseUser gives the new user without a restart.
    FErpUser = read(kConnect, QStringLiteral("ErpUser"), kDefErpUser);
    return true;
}

bool TProperties::writeEmailPassword(const QString &password)
{
    if (!writeEnciphered(kConnect, QStringLiteral("MailPass"), password))
        return false;
    // Encoded from the plain text, the same form the constructor leaves in this field, so
    // emailPassword can decode it either way.
    FEmailPass = util::encode6(password);
    return true;
}

} // namespace bx::settings
