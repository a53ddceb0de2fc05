#include "embedded/demodata.h"
#include "embedded/demo/generator.h"
#include "embedded/demo/orders.h"
#include "embedded/demo/catalogue_extras.h"
#include "embedded/demo/accounts.h"
#include "embedded/engine.h"
#include "embedded/aramadizini.h"
#include "db/connection.h"
#include "db/dberror.h"

#include <QCryptographicHash>
#include <QFile>

#include <sqlite3.h>

namespace bx::embedded {

QString passwordDigest(const QString &password)
{
    // Windows-1254: Latin-1 with the six Turkish letters in place of Ð ð Ý ý Þ þ.
    QByteArray bytes;
    bytes.reserve(password.size());
    for (QChar ch : password) {
        const char16_t u = ch.unicode();
        switch (u) {
        case 0x011E: bytes.append(char(0xD0)); break; // Ğ
        case 0x011F: bytes.append(char(0xF0)); break; // ğ
        case 0x0130: bytes.append(char(0xDD)); break; // İ
        case 0x0131: bytes.append(char(0xFD)); break; // ı
        case 0x015E: bytes.append(char(0xDE)); break; // Ş
        case 0x015F: bytes.append(char(0xFE)); break; // ş
        case 0x00D0:
        case 0x00F0:
        case 0x00DD:
        case 0x00FD:
        case 0x00DE:
        case 0x00FE:
            bytes.append('?');
            break;
        default:
            bytes.append(u < 0x100 ? char(u) : '?');
        }
    }
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper());
}

void generateDemoData(db::Connection &c, const DemoOptions &options)
{
    auto *h = static_cast<sqlite3 *>(c.sqliteHandle());
    if (!h) throw db::DbError(QStringLiteral("Demo verisi yalnız SQLite sürücüsüyle üretilebilir"));
    // The whole set goes in as one transaction; a large page cache keeps the
    // index pages of the big tables in memory instead of spilling them.
    demo::exec(h, "PRAGMA cache_size = -393216");
    demo::exec(h, "BEGIN IMMEDIATE");
    try {
        // Row-by-row upkeep of the search index would dominate a bulk load.
        aramaDiziniDurdur(c);
        demo::Generator(h, options).run();
        siparisDemoVerisi(c, options.today);
        demo::katalogEkleri(c, options);
        hesapDemoVerisi(h, options);
        aramaDiziniKur(c);
        demo::exec(h, "COMMIT");
    } catch (...) {
        sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_exec(h, "PRAGMA cache_size = -2000", nullptr, nullptr, nullptr);
        throw;
    }
    demo::exec(h, "PRAGMA cache_size = -2000");
    demo::exec(h, "ANALYZE");
}

void createDemoDatabase(const QString &path, const DemoOptions &options)
{
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(path + suffix);
    db::Connection c(QStringLiteral("demo"));
    c.openEmbedded(path, engine(), true);
    generateDemoData(c, options);
    c.runSqlite(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"), {});
    c.close();
}

} // namespace bx::embedded
