/*
 * Judges a database file by its type, size and first 100 bytes, and builds demo databases that
 * take their place by a rename. Both entry points work on an absolute path, ask nothingAt first
 * and let buildBeside fill a temporary file in the same folder. Creation then renames onto a free
 * name, while reset first checks the old file with fileRefusal, locks it through a raw SQLite
 * handle, proves it is one of ours, and only then builds and swaps. Failures leave as db::DbError
 * after the temporary file and its sidecars have been removed.
 */
#include "embedded/databasefile.h"

#include "db/connection.h"
#include "embedded/engine.h"
#include "embedded/schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QtEndian>

#include <filesystem>
#include <sqlite3.h>

namespace bx::embedded {
namespace {

// Windows gets the wide string, since a narrow one would pass through the code page and lose
// letters; elsewhere the bytes are those QFile itself would use, so both libraries reach the same
// file.
std::filesystem::path fsPath(const QString &path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

// Returns the error for the caller to throw. The three texts go in by one arg call, so a path
// containing "%2" is not expanded again.
db::DbError refused(const QString &what, const QString &path, const QString &reason)
{
    return db::DbError(QStringLiteral("%1: %2 (%3)").arg(what, QDir::toNativeSeparators(path), reason));
}

// Expects a type found by following links. As nothingAt has already ruled out an empty place,
// not_found here can only be a link whose target is missing.
QString typeRefusal(std::filesystem::file_type t)
{
    using std::filesystem::file_type;
    switch (t) {
    case file_type::regular: return QString();
    case file_type::directory: return QStringLiteral("bir klasör, veritabanı dosyası değil");
    case file_type::not_found: return QStringLiteral("bozuk bir bağlantı, gösterdiği dosya yok");
    default: return QStringLiteral("bir aygıt ya da özel dosya, veritabanı dosyası değil");
    }
}

// The header of an SQLite file: its signature and, where the header's page
// count is valid, the size the file must at least have.
QString headerRefusal(const QByteArray &h, qint64 size)
{
    // The literal spells out its closing zero byte, so all 16 bytes of the signature are compared.
    if (h.size() < 16 || !h.startsWith(QByteArrayLiteral("SQLite format 3\0"))) return QStringLiteral("SQLite veritabanı değil");
    if (h.size() < 100) return QStringLiteral("dosya eksik: başlığı bile tam değil (yarım kalmış bir yazma)");
    // Header numbers are big-endian. The page size has only 16 bits, so 65536 is stored as 1.
    const quint32 raw = qFromBigEndian<quint16>(h.constData() + 16);
    const qint64 pageSize = raw == 1 ? 65536 : raw;
    // A power of two shares no bit with its predecessor: 4096 & 4095 is 0, while 5000 & 4999 is
    // not.
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0) return QStringLiteral("başlığı bozuk (sayfa boyutu %1)").arg(raw);
    const quint32 changes = qFromBigEndian<quint32>(h.constData() + 24);
    const quint32 pages = qFromBigEndian<quint32>(h.constData() + 28);
    const quint32 validFor = qFromBigEndian<quint32>(h.constData() + 92);
    // The page count holds only if the change counter equals the one noted with it; otherwise the
    // size is not judged. With 100 pages of 4096 bytes, a file of 200000 bytes is refused for
    // being under 409600; a longer one passes.
    if (pages > 0 && changes == validFor && size < pageSize * pages)
        return QStringLiteral("dosya eksik: başlığına göre en az %1 bayt olmalı, %2 bayt var (yarım kalmış bir yazma)")
            .arg(pageSize * pages)
            .arg(size);
    return QString();
}

// The empty suffix stands for the file itself. Sidecars that do not exist are passed over, as the
// result of remove is ignored.
void removeWithSidecars(const QString &path)
{
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")})
        QFile::remove(path + suffix);
}

// A new database under a name of its own in the folder of `path`; returns that name.
QString buildBeside(const QString &path, const DemoOptions &options, const QString &what)
{
    const QFileInfo target(path);
    // The same folder means the same file system, which the final rename needs to be a single
    // step. Opening the template creates the file and so reserves the name.
    QTemporaryFile reserve(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX.yeni"));
    // Without this the file would be deleted when reserve goes out of scope, just as its name is
    // returned.
    reserve.setAutoRemove(false);
    if (!reserve.open()) throw refused(what, path, QStringLiteral("klasöre yazılamıyor: ") + reserve.errorString());
    const QString tmp = reserve.fileName();
    reserve.close();
    try {
        // Lives inside the try block, so it is destroyed before the handler deletes the files.
        db::Connection c(QStringLiteral("demo"));
        c.openEmbedded(tmp, engine(), true);
        generateDemoData(c, options);
        // Moves the log's content into the main file. Only that file is renamed later, so rows
        // still in the -wal file would be lost.
        c.runSqlite(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"), {});
        c.close();
        QFile::remove(tmp + QStringLiteral("-wal"));
        QFile::remove(tmp + QStringLiteral("-shm"));
        // QTemporaryFile creates files for their owner alone; the finished database is to be
        // readable by others too.
        QFile::setPermissions(tmp, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    } catch (...) {
        removeWithSidecars(tmp);
        throw;
    }
    return tmp;
}

// Owns the raw connection. SQLite usually hands one out even when opening fails, so the error text
// can be read and the destructor still has it to close.
struct Handle {
    sqlite3 *h = nullptr;
    ~Handle()
    {
        if (h) sqlite3_close_v2(h);
    }
    int run(const char *sql) { return sqlite3_exec(h, sql, nullptr, nullptr, nullptr); }
    bool exec(const char *sql) { return run(sql) == SQLITE_OK; }
    // First column of the first row, or 0 when the statement fails or has no row; callers cannot
    // tell these apart.
    int integer(const char *sql)
    {
        sqlite3_stmt *st = nullptr;
        int v = 0;
        if (sqlite3_prepare_v2(h, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) v = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        return v;
    }
    QString error() const { return QString::fromUtf8(sqlite3_errmsg(h)); }
};

} // namespace

bool nothingAt(const QString &path)
{
    // An error other than "not found" gives another type, so a place that cannot be examined
    // counts as occupied.
    std::error_code ec;
    return std::filesystem::symlink_status(fsPath(path), ec).type() == std::filesystem::file_type::not_found;
}

QString fileRefusal(const QString &path) { return fileRefusal(path, {}); }

QString fileRefusal(const QString &path, const HeaderReader &readHeader)
{
    if (nothingAt(path)) return QString();
    std::error_code ec;
    const auto st = std::filesystem::status(fsPath(path), ec);
    const QString type = typeRefusal(st.type());
    if (!type.isEmpty()) return type;
    const qint64 size = QFileInfo(path).size();
    if (size == 0) return QStringLiteral("boş dosya, sipariş veritabanı değil");
    QByteArray header;
    if (!readHeader || !readHeader(header)) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("okunamıyor: ") + f.errorString();
        header = f.read(100);
    }
    // Bytes past the real file size do not count: a file of 60 bytes is reported as incomplete
    // even if the reader delivered 100.
    header.truncate(int(qMin<qint64>(header.size(), size)));
    return headerRefusal(header, size);
}

void createDemoDatabaseFile(const QString &path, const DemoOptions &options)
{
    const QString what = QStringLiteral("Demo veritabanı oluşturulmadı");
    const QString abs = QFileInfo(path).absoluteFilePath();
    if (!nothingAt(abs)) throw refused(what, abs, QStringLiteral("orada zaten bir dosya var; var olan dosyalar değiştirilmez"));
    const QFileInfo folder(QFileInfo(abs).absolutePath());
    if (!folder.isDir()) throw refused(what, abs, QStringLiteral("klasör bulunamadı: ") + QDir::toNativeSeparators(folder.filePath()));
    const QString tmp = buildBeside(abs, options, what);
    // Put in place only while the name is still free.
    if (!QFile::rename(tmp, abs)) {
        // QFile::rename does not overwrite, so whatever took the name meanwhile stays and only our
        // own file goes.
        removeWithSidecars(tmp);
        throw refused(what, abs, QStringLiteral("bu arada orada başka bir dosya oluştu"));
    }
}

void resetDemoDatabaseFile(const QString &path, const DemoOptions &options)
{
    const QString what = QStringLiteral("Demo veritabanı yenilenmedi");
    const QString abs = QFileInfo(path).absoluteFilePath();
    if (nothingAt(abs)) throw refused(what, abs, QStringLiteral("dosya yok; yenisi için --reset vermeyin"));
    const QString refusal = fileRefusal(abs);
    if (!refusal.isEmpty()) throw refused(what, abs, refusal);

    // Declared at function level so that the lock outlasts the rename; on any throw the destructor
    // closes it and the open transaction is rolled back.
    Handle old;
    if (sqlite3_open_v2(QFile::encodeName(abs).constData(), &old.h, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw refused(what, abs, old.h ? old.error() : QStringLiteral("açılamadı"));
    // Held alone from here to the swap: a program that has the file open, even
    // idle, keeps us out, and none gets in while the new file is built.
    sqlite3_busy_timeout(old.h, 1000);
    // Keeps the file lock after a transaction ends. The journal mode cannot change inside a
    // transaction, so the ROLLBACK further down would otherwise open a gap for other programs.
    if (!old.exec("PRAGMA locking_mode = EXCLUSIVE")) throw refused(what, abs, old.error());
    const int rc = old.run("BEGIN EXCLUSIVE");
    // The low byte is the primary code: an extended busy code such as 261 is reduced to 5,
    // SQLITE_BUSY.
    if ((rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED)
        throw refused(what, abs, QStringLiteral("başka bir program dosyayı kullanıyor; önce onu kapatın"));
    if (rc != SQLITE_OK) throw refused(what, abs, old.error());
    const int id = old.integer("PRAGMA application_id");
    const int version = old.integer("PRAGMA user_version");
    const bool functions = old.integer("SELECT COUNT(*) FROM sqlite_master WHERE name = 'bx_functions'") > 0;
    // A file without an application id reads as 0 and is accepted only if it has a positive
    // user_version and an object named bx_functions.
    if (!(id == kApplicationId || (id == 0 && version > 0 && functions)))
        throw refused(what, abs, QStringLiteral("Bexora sipariş veritabanı değil; yalnızca Bexora veritabanı yenilenir"));
    // Out of WAL mode while we hold it: its write-ahead log is folded in and
    // removed, so nothing of the old file can be read into the new one.
    if (!old.exec("ROLLBACK") || !old.exec("PRAGMA journal_mode = DELETE") || !old.exec("BEGIN EXCLUSIVE"))
        throw refused(what, abs, old.error());

    const QString tmp = buildBeside(abs, options, what);
    std::error_code ec;
    // Unlike QFile::rename, this one replaces an existing file.
    std::filesystem::rename(fsPath(tmp), fsPath(abs), ec);
    if (ec) {
        removeWithSidecars(tmp);
        throw refused(what, abs, QStringLiteral("yeni dosya yerine konamadı: ") + QString::fromStdString(ec.message()));
    }
}

} // namespace bx::embedded
