// bexora-config: the installation tool. Writes the enciphered connection
// values and the terminal provisioning into Ayarlar.ini, and creates or
// resets the embedded demo database.
#include "embedded/demodata.h"
#include "messaging/ftpguncelleme.h"
#include "messaging/yayinci.h"
#include "embedded/databasefile.h"
#include "settings/properties.h"
#include "util/cipher.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTextStream>
#include <cstdio>
#include <functional>
#include <iostream>
#include <string>

using namespace bx::settings;

namespace {

// Results go to standard output and messages to standard error, so a script can capture one
// without the other. qPrintable converts to the local 8-bit encoding.
void out(const QString &s) { std::fputs(qPrintable(s + QLatin1Char('\n')), stdout); }
void err(const QString &s) { std::fputs(qPrintable(QStringLiteral("bexora-config: ") + s + QLatin1Char('\n')), stderr); }

// Returns 2, the exit code for wrong arguments, so that a caller can write "return usage()".
// Elsewhere 1 stands for a failed operation and 3 for damaged values found by show.
int usage()
{
    std::fputs(
        "usage: bexora-config [--settings DIR] <command> [options]\n"
        "  show                                  what is set (never a password)\n"
        "  connect --host H [--host-local H2] [--port P]\n"
        "                                        SQL Server address, enciphered\n"
        "  local                                 use the embedded database (clears Host)\n"
        "  login --user U --database D           database login; the password is read\n"
        "                                        from standard input\n"
        "  terminal --no N [--kind K]            terminal number (1-12), sign-in kind\n"
        "                                        (0 customer, 1 representative)\n"
        "  demo [--items N] [--path FILE] [--reset]\n"
        "                                        create the embedded demo database where\n"
        "                                        no file is; --reset replaces a Bexora\n"
        "                                        database that no program has open\n"
        "  key [--stdin]                         give this installation its own settings\n"
        "                                        key (a random one, or the key text read\n"
        "                                        from standard input) and encipher the\n"
        "                                        values again\n",
        stderr);
    std::fputs(bx::messaging::kGuncellemeKullanimi, stderr);
    return 2;
}

struct Args {
    QStringList rest;
    // Gives the word after the option. The result is empty both when the option is absent and when
    // it is the last word, so callers that must tell these apart ask has as well.
    QString value(const QString &name) const
    {
        const int i = int(rest.indexOf(name));
        return i >= 0 && i + 1 < rest.size() ? rest[i + 1] : QString();
    }
    bool has(const QString &name) const { return rest.contains(name); }
};

// Reads a single line and drops the carriage return that a Windows line end leaves behind. At end
// of input the result is an empty string, not an error. The bytes are taken as UTF-8.
QString readLineFromStdin()
{
    std::string line;
    std::getline(std::cin, line);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.pop_back();
    return QString::fromUtf8(line.data(), qsizetype(line.size()));
}

// Prints the settings and turns their state into an exit code: 1 when the key has an error, 3 when
// some value is damaged, otherwise 0. The password is not among the printed values.
int show(TProperties &p)
{
    out(QStringLiteral("Ayarlar dosyası : ") + p.settingsFile());
    // With a faulty key the stored values cannot be deciphered, so only the file path and the key
    // error are printed.
    if (!p.keyError().isEmpty()) {
        out(QStringLiteral("Anahtar         : ") + p.keyError());
        return 1;
    }
    const QString bozuk = QStringLiteral("BOZUK (çözülemiyor)");
    // Each value on its own line; a damaged one is named, never shown as empty.
    auto deger = [&](const std::function<QString()> &oku) {
        // Only AyarBozuk becomes text here; other exceptions travel on to the handler in main.
        try {
            return oku();
        } catch (const bx::settings::AyarBozuk &) {
            return bozuk;
        }
    };
    // GetHostName answers for the connection chosen just before it, so each read sets the switch
    // first: false for Host, true for Host_Local.
    const QString host = deger([&] {
        p.SetLocalConnection(false);
        const QString h = p.GetHostName();
        return h.isEmpty() ? QStringLiteral("(boş: gömülü veritabanı)") : h;
    });
    const QString hostLocal = deger([&] {
        p.SetLocalConnection(true);
        return p.GetHostName();
    });
    // The second read left the switch on true; it goes back to false before the remaining values
    // are read.
    p.FLocalConnection = false;
    out(QStringLiteral("Host            : ") + host);
    out(QStringLiteral("Host_Local      : ") + hostLocal);
    // A port has two ways to fail: it cannot be deciphered, or it deciphers to something that is
    // not a usable number. The AyarBozuk handler stands first so that the two get different texts.
    try {
        out(QStringLiteral("Port            : %1").arg(p.GetPort()));
    } catch (const bx::settings::AyarBozuk &) {
        out(QStringLiteral("Port            : ") + bozuk);
    } catch (const std::exception &e) {
        out(QStringLiteral("Port            : geçersiz (%1)").arg(QString::fromUtf8(e.what())));
    }
    out(QStringLiteral("Veritabanı      : ") + deger([&] { return p.databaseName(); }));
    out(QStringLiteral("Kullanıcı       : ") + deger([&] { return p.databaseUser(); }));
    out(QStringLiteral("Terminal        : %1 (giriş türü %2)").arg(p.terminalNo()).arg(p.terminalKind()));
    out(QStringLiteral("Gömülü veritabanı: ") + p.embeddedDbPath());
    // Checked last, so that all lines are printed before the damaged names are summed up and the
    // exit code becomes 3.
    const QStringList bozuklar = p.bozukDegerler();
    if (!bozuklar.isEmpty()) {
        out(QStringLiteral("Bozuk değerler  : ") + bozuklar.join(QStringLiteral(", ")));
        return 3;
    }
    return 0;
}

// Creates or resets the demo database, then records its path if one was given. The database comes
// first, so a failed creation leaves the stored path unchanged.
int demo(TProperties &p, const Args &a)
{
    bx::embedded::DemoOptions o;
    // Without --items the default of DemoOptions stands. An --items with no number after it gives
    // an empty text, which toInt rejects, so it ends in the same message as 0 or a negative
    // number.
    if (a.has(QStringLiteral("--items"))) {
        bool ok = false;
        o.items = a.value(QStringLiteral("--items")).toInt(&ok);
        if (!ok || o.items <= 0) {
            err(QStringLiteral("--items bir pozitif sayı olmalı"));
            return 2;
        }
    }
    QString path = a.value(QStringLiteral("--path"));
    // A given path is made absolute because it may be stored below, and a relative one would
    // depend on the folder the next program is started from.
    if (path.isEmpty())
        path = p.embeddedDbPath();
    else
        path = QFileInfo(path).absoluteFilePath();
    const bool reset = a.has(QStringLiteral("--reset"));
    QElapsedTimer t;
    t.start();
    try {
        if (reset)
            bx::embedded::resetDemoDatabaseFile(path, o);
        else
            bx::embedded::createDemoDatabaseFile(path, o);
    } catch (const std::exception &e) {
        err(QString::fromUtf8(e.what()));
        // The --reset hint appears only if something already exists at the path; for other
        // failures, such as a folder that cannot be written, it would mislead.
        if (!reset && !bx::embedded::nothingAt(path))
            err(QStringLiteral("bir Bexora veritabanını yenilemek için: bexora-config demo --path \"%1\" --reset").arg(path));
        return 1;
    }
    // The elapsed time is in milliseconds and is shown in seconds with one decimal, so 1840
    // appears as 1.8.
    out(QStringLiteral("Demo veritabanı %1: %2 (%3 stok, %4 s)")
            .arg(reset ? QStringLiteral("yenilendi") : QStringLiteral("hazır"), path)
            .arg(o.items)
            .arg(double(t.elapsed()) / 1000.0, 0, 'f', 1));
    // Only a path from the command line is stored; the default one came from the settings object
    // in the first place.
    if (!a.value(QStringLiteral("--path")).isEmpty() && !p.writeEmbeddedPath(path)) {
        err(QStringLiteral("ayarlar dosyasına yazılamadı: ") + p.settingsFile());
        return 1;
    }
    return 0;
}

// Changes the settings key in four steps: read the values under the old key, put the new key file
// in place, write the values again, and delete the old key file. A value that is added to the
// settings in enciphered form has to be added both to the reads and to the writes here, or it
// stays under the old key and can no longer be read.
int newKey(const QString &folder, bool fromStdin)
{
    // Read everything under the old key before the new one takes over.
    TProperties old(folder);
    if (!old.keyError().isEmpty()) {
        err(old.keyError());
        err(QStringLiteral("kayıtlı değerler bu anahtar olmadan okunamaz; anahtar dosyasını düzeltin"));
        return 1;
    }
    // Both addresses are needed, because writeConnection writes the two together.
    old.SetLocalConnection(false);
    const QString host = old.GetHostName();
    old.SetLocalConnection(true);
    const QString hostLocal = old.GetHostName();
    QString port;
    // An unreadable port stops the change while nothing has been written yet, so the user can
    // repair it with connect and run the command again.
    try {
        port = QString::number(old.GetPort());
    } catch (const std::exception &) {
        err(QStringLiteral("kayıtlı port okunamadı; önce 'connect --port' ile düzeltin"));
        return 1;
    }
    const QString user = old.databaseUser(), password = old.databasePassword(), database = old.databaseName();
    const QString erpUser = old.erpDatabaseUser(), mailPassword = old.emailPassword();
    const bx::messaging::GuncellemeAyarlari update = bx::messaging::GuncellemeAyarlari::oku(old);

    QByteArray key;
    if (fromStdin) {
        // Taken whole, whatever its letters; only what the file could not keep is refused.
        const QString text = readLineFromStdin();
        // A refused text ends the command with 2 before any file is touched.
        const QString problem = bx::util::keyTextProblem(text, true);
        if (!problem.isEmpty()) {
            err(QStringLiteral("anahtar kabul edilmedi: ") + problem);
            err(QStringLiteral("kabul edilen: en az %1 karakter, her harf, rakam ve işaret; "
                               "baştaki ve sondaki boşluklar ile sekme, satır sonu gibi kontrol karakterleri hariç")
                    .arg(bx::util::kMinNewKeyLength));
            return 2;
        }
        key = text.toUtf8();
    } else {
        // The 62 characters match bounded(62), which yields 0 to 61 and so never picks the
        // terminating zero of the array. If the alphabet changes, that number has to change with
        // it. QRandomGenerator::system draws from the operating system's generator, and 24 such
        // characters carry about 142 bits.
        key.resize(24);
        static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        for (char &c : key)
            c = alphabet[QRandomGenerator::system()->bounded(62)];
    }
    QFile f(old.programKeyFile());
    // The new key is first written beside the current one, so a file that cannot be opened leaves
    // the key in use untouched.
    const QString tmp = f.fileName() + QStringLiteral(".new");
    QFile nf(tmp);
    if (!nf.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        err(QStringLiteral("anahtar dosyası yazılamadı: ") + tmp);
        return 1;
    }
    // Access is narrowed to the owner before the key is written into the file, not after.
    nf.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    nf.write(key);
    nf.close();
    const QString backup = f.fileName() + QStringLiteral(".old");
    // QFile::rename does not overwrite an existing file. An old backup therefore has to go first,
    // and the current key file has to move away before the new one can take its name.
    QFile::remove(backup);
    if (f.exists())
        QFile::rename(f.fileName(), backup);
    if (!QFile::rename(tmp, f.fileName())) {
        // Moves the previous key back under its own name, so that the stored values still have
        // their key.
        QFile::rename(backup, f.fileName());
        err(QStringLiteral("anahtar dosyası yerine konamadı: ") + f.fileName());
        return 1;
    }
    // A second settings object, built only now that the new key file has its final name; old stays
    // tied to the values read before. The chain of writes stops at the first failure, and the
    // update settings are written only if a server was set.
    TProperties fresh(folder);
    const bool ok = fresh.writeConnection(host, hostLocal, port)
                    && fresh.writeCredentials(user, password, database)
                    && fresh.writeErpDatabaseUser(erpUser) && fresh.writeEmailPassword(mailPassword)
                    && (update.sunucu.isEmpty()
                        || bx::messaging::GuncellemeAyarlari::yaz(fresh, update.sunucu, update.port, update.kullanici, update.sifre));
    if (!ok) {
        // Put the old key back so the file stays readable.
        QFile::remove(f.fileName());
        QFile::rename(backup, f.fileName());
        err(QStringLiteral("değerler yeni anahtarla yazılamadı; eski anahtar geri kondu"));
        return 1;
    }
    // The old key is deleted only after the writes have succeeded; until then it is the way back.
    QFile::remove(backup);
    out(QStringLiteral("Yeni anahtar: ") + f.fileName());
    return 0;
}

} // namespace

// Takes the optional settings folder, then the command word, and hands the remaining words to the
// matching branch. Each branch returns its own exit code, an exception that gets this far becomes
// 1, and an unknown command ends in the usage text.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString folder;
    // Recognised only in front of the command, and only with a folder after it. The folder is
    // created if needed; without the option, folder stays empty and TProperties gets the empty
    // text.
    if (args.size() >= 2 && args.first() == QLatin1String("--settings")) {
        folder = QFileInfo(args[1]).absoluteFilePath();
        args = args.mid(2);
        QDir().mkpath(folder);
    }
    if (args.isEmpty())
        return usage();
    const QString cmd = args.takeFirst();
    Args a{args};
    try {
        // Handled before the settings object below is created, because newKey opens its own, one
        // before and one after the key changes.
        if (cmd == QLatin1String("key"))
            return newKey(folder, a.has(QStringLiteral("--stdin")));
        TProperties p(folder, [](const QString &title, const QString &text) { err(title + QStringLiteral(": ") + text); });
        // Comes before the key check because show reports a key error itself, along with the file
        // path.
        if (cmd == QLatin1String("show"))
            return show(p);
        if (!p.keyError().isEmpty()) {
            // Nothing is written under another key than the one the values have.
            err(p.keyError());
            return 1;
        }
        if (cmd == QLatin1String("connect")) {
            const QString host = a.value(QStringLiteral("--host"));
            if (host.isEmpty())
                return usage();
            // The port is taken from --port, else from the stored value, else it is 1433, the
            // default of SQL Server. The range check below covers all three sources.
            QString port = a.value(QStringLiteral("--port"));
            if (port.isEmpty()) {
                try {
                    port = QString::number(p.GetPort());
                } catch (const std::exception &) {
                    port = QStringLiteral("1433");
                }
            }
            bool ok = false;
            const int n = port.toInt(&ok);
            if (!ok || n <= 0 || n > 65535) {
                err(QStringLiteral("port 1 ile 65535 arasında bir sayı olmalı: ") + port);
                return 2;
            }
            // Without --host-local both connections get the same address. has is asked, not value,
            // so an empty address given on purpose stays empty.
            const QString hostLocal = a.has(QStringLiteral("--host-local")) ? a.value(QStringLiteral("--host-local")) : host;
            if (!bx::util::settingsStorable(host) || !bx::util::settingsStorable(hostLocal)) {
                err(QStringLiteral("adres kontrol karakteri içeremez"));
                return 2;
            }
            if (!p.writeConnection(host, hostLocal, port)) {
                err(QStringLiteral("ayarlar dosyasına yazılamadı: ") + p.settingsFile());
                return 1;
            }
            out(QStringLiteral("Bağlantı yazıldı: ") + p.settingsFile());
            return 0;
        }
        if (cmd == QLatin1String("local")) {
            // The stored port is kept while both addresses are cleared, so a later connect without
            // --port finds it again.
            QString port;
            try {
                port = QString::number(p.GetPort());
            } catch (const std::exception &) {
                port = QStringLiteral("1433");
            }
            if (!p.writeConnection(QString(), QString(), port)) {
                err(QStringLiteral("ayarlar dosyasına yazılamadı: ") + p.settingsFile());
                return 1;
            }
            out(QStringLiteral("Gömülü veritabanı kullanılacak: ") + p.embeddedDbPath());
            return 0;
        }
        if (cmd == QLatin1String("login")) {
            const QString user = a.value(QStringLiteral("--user"));
            const QString database = a.value(QStringLiteral("--database"));
            if (user.isEmpty() || database.isEmpty())
                return usage();
            // Read from standard input only after the options have been checked, so it does not
            // appear in the command line or the shell history, and a wrong call does not wait for
            // input.
            const QString password = readLineFromStdin();
            if (!bx::util::settingsStorable(password) || !bx::util::settingsStorable(user)
                || !bx::util::settingsStorable(database)) {
                err(QStringLiteral("şifre, kullanıcı ve veritabanı adı sekme ya da başka bir kontrol karakteri içeremez "
                                   "(böyle bir değer geri okunamaz); hiçbir şey yazılmadı"));
                return 2;
            }
            if (!p.writeCredentials(user, password, database)) {
                err(QStringLiteral("ayarlar dosyasına yazılamadı: ") + p.settingsFile());
                return 1;
            }
            out(QStringLiteral("Veritabanı girişi yazıldı."));
            return 0;
        }
        if (cmd == QLatin1String("terminal")) {
            bool ok = false;
            // A missing --no yields an empty text, which toInt rejects, so it gets the same
            // message as a number outside 1 to 12.
            const int no = a.value(QStringLiteral("--no")).toInt(&ok);
            if (!ok || no < 1 || no > 12) {
                err(QStringLiteral("terminal numarası 1 ile 12 arasında olmalı"));
                return 2;
            }
            // Without --kind the stored sign-in kind is written back unchanged, so changing the
            // terminal number does not reset it.
            int kind = p.terminalKind();
            if (a.has(QStringLiteral("--kind"))) {
                kind = a.value(QStringLiteral("--kind")).toInt(&ok);
                if (!ok || kind < 0 || kind > 1) {
                    err(QStringLiteral("giriş türü 0 (müşteri) ya da 1 (plasiyer) olmalı"));
                    return 2;
                }
            }
            if (!p.writeTerminal(no, kind)) {
                err(QStringLiteral("ayarlar dosyasına yazılamadı: ") + p.settingsFile());
                return 1;
            }
            out(QStringLiteral("Terminal %1, giriş türü %2 yazıldı.").arg(no).arg(kind));
            return 0;
        }
        if (cmd == QLatin1String("demo"))
            return demo(p, a);
        // Words not matched above are offered to the update commands, which get the same output,
        // error and input functions. A negative result means the word is not theirs either, and
        // control falls through to the usage text.
        const int rc = bx::messaging::guncellemeKomutu(p, cmd, args, {out, err, readLineFromStdin});
        if (rc >= 0)
            return rc;
    } catch (const std::exception &e) {
        err(QString::fromUtf8(e.what()));
        return 1;
    }
    return usage();
}
