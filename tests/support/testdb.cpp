#include "tests/support/testdb.h"
#include "embedded/engine.h"
#include "embedded/demodata.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTimeZone>
#include <QStandardPaths>
#include <stdexcept>

namespace bx::test {

QString templateDatabase(int items, quint32 seed)
{
    QString dir = qEnvironmentVariable("BEXORA_TEST_DATA");
    if (dir.isEmpty()) dir = buildDir() + QStringLiteral("/testdata");
    QDir().mkpath(dir);
    // The demo rows are dated from the day they are made, in the maker's time
    // zone; tests run in more than one zone, and from 21:00 UTC Istanbul is on
    // the next day. One template per zone, so that each reads its own "today".
    const QString zone = QString::fromUtf8(QTimeZone::systemTimeZoneId()).replace(u'/', u'_');
    const QString path = QStringLiteral("%1/template-%2-%3-%4.db").arg(dir).arg(items).arg(seed).arg(zone);
    // Rebuilt whenever the embedded library (schema, procedures, generator) is
    // newer, and on a new day.
    QLockFile lock(path + QStringLiteral(".lock"));
    lock.setStaleLockTime(0);
    if (!lock.lock()) throw std::runtime_error("template lock failed");
    const QFileInfo fi(path);
    if (!fi.exists() || fi.lastModified() < QFileInfo(buildDir() + QStringLiteral("/embedded/libbexora_embedded.a")).lastModified()
        || fi.lastModified().date() != QDate::currentDate() || fi.size() == 0) {
        const QString tmp = path + QStringLiteral(".tmp");
        embedded::DemoOptions options;
        options.items = items;
        options.seed = seed;
        embedded::createDemoDatabase(tmp, options);
        QFile::remove(path);
        if (!QFile::rename(tmp, path)) throw std::runtime_error("template rename failed");
    }
    return path;
}

TestDatabase::TestDatabase(int items, quint32 seed)
{
    const QString tpl = templateDatabase(items, seed);
    m_path = m_dir.filePath(QStringLiteral("siparis.db"));
    if (!QFile::copy(tpl, m_path)) throw std::runtime_error("template copy failed");
    QFile(m_path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

std::unique_ptr<db::Connection> TestDatabase::connect(const QString &tag, bool odbc) const
{
    auto c = std::make_unique<db::Connection>(tag);
    if (odbc) c->openEmbeddedOdbc(m_path, embedded::engine());
    else c->openEmbedded(m_path, embedded::engine());
    return c;
}

} // namespace bx::test
