#include "embedded/demodata.h"
#include "db/connection.h"

#include <QFile>

namespace bx::embedded {

void generateDemoData(db::Connection &, const DemoOptions &)
{
}

void createDemoDatabase(const QString &path, const DemoOptions &options)
{
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(path + suffix);
    db::Connection c(QStringLiteral("demo"));
    c.openEmbedded(path, true);
    generateDemoData(c, options);
    c.runSqlite(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"), {});
    c.close();
}

} // namespace bx::embedded
