#pragma once
// What every test that runs screens or the whole program shares before it
// starts: the user's configuration (remembered layout, the remembered
// password's key) and caches in a folder of the test's own, and the Turkish locale.
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>

namespace bx::test {

class Yalitim {
public:
    Yalitim()
    {
        const QString klasor = m_dir.filePath(QStringLiteral("config"));
        qputenv("XDG_CONFIG_HOME", klasor.toUtf8());
        // Caches the program clears at start-up are the test's own.
        qputenv("XDG_CACHE_HOME", m_dir.filePath(QStringLiteral("cache")).toUtf8());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, klasor);
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    }
    // The test's own folder, for more files of the test.
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

} // namespace bx::test
