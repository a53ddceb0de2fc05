#include "util/sysinfo.h"

#include "bexora_version.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace bx::util {

QString programVersionText() { return QStringLiteral(BEXORA_VERSION_TEXT); }

QString fileVersionText(const QString &filePath)
{
    // Our executables carry the build's version; we read no foreign version
    // resources, so any other file has none.
    if (filePath.isEmpty() || !QCoreApplication::instance())
        return QString();
    const QFileInfo asked(filePath);
    const QFileInfo self(QCoreApplication::applicationFilePath());
    if (asked.exists() && asked.canonicalFilePath() == self.canonicalFilePath())
        return programVersionText();
    return QString();
}

bool machineRegistryWrite(const QString &subKey, const QString &valueName, const QString &value)
{
#ifdef Q_OS_WIN
    QString key = subKey;
    key.replace(u'/', u'\\');
    while (key.startsWith(u'\\'))
        key.remove(0, 1);
    QSettings reg(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\") + key, QSettings::NativeFormat);
    if (!reg.isWritable())
        return false;
    // QSettings reads '/' and '\' in a value name as key separators.
    QString name = valueName;
    reg.setValue(name, value);
    reg.sync();
    return reg.status() == QSettings::NoError;
#else
    Q_UNUSED(subKey)
    Q_UNUSED(valueName)
    Q_UNUSED(value)
    return false;
#endif
}

double timeToMinutes(const QTime &t)
{
    if (!t.isValid())
        return 0;
    return t.hour() * 60 + t.minute();
}

} // namespace bx::util
