/*
 * Empties a cache folder on its own thread, entry by entry, ignoring entries that resist deletion.
 */
#include "app/onbellektemizleyici.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

namespace bx::app {

QString tarayiciOnbellekKlasoru()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).filePath(QStringLiteral("QtWebEngine"));
}

QThread *onbellekTemizlemeyiBaslat(const QString &klasor)
{
    if (klasor.isEmpty() || !QFileInfo(klasor).isDir())
        return nullptr;
    QThread *is = QThread::create([klasor] {
        QDir d(klasor);
        // What cannot be removed (a file in use) stays; the next start tries again.
        for (const QFileInfo &f : d.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            // A link to a directory also reports isDir; removing it as a file deletes the link and
            // spares its target.
            if (f.isDir() && !f.isSymLink())
                QDir(f.absoluteFilePath()).removeRecursively();
            else
                QFile::remove(f.absoluteFilePath());
        }
    });
    // The thread frees itself, so callers must not delete it or keep the pointer past its end.
    QObject::connect(is, &QThread::finished, is, &QObject::deleteLater);
    is->start(QThread::NormalPriority);
    return is;
}

} // namespace bx::app
