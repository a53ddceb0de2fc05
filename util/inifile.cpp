#include "util/inifile.h"

#include "util/turkish.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace bx::util {
namespace {

enum class Load {
    Missing,
    Ok,
    Failed
};

// Our files are UTF-8; a file left by an older installation may be in the
// Windows code page, which is taken when the bytes are not valid UTF-8.
Load loadLines(const QString &path, QStringList &lines, bool &crlf)
{
    QFileInfo info(path);
    if (!info.exists())
        return Load::Missing;
    QFile f(path);
    if (info.isDir() || !f.open(QIODevice::ReadOnly))
        return Load::Failed;
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return Load::Failed;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = fromWin1254(bytes);
    crlf = text.contains(QLatin1String("\r\n"));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return Load::Ok;
}

// "[name]" -> name, otherwise a null string.
QString sectionName(const QString &line)
{
    const QString t = line.trimmed();
    if (t.startsWith(u'[')) {
        const int end = t.indexOf(u']');
        if (end > 0)
            return t.mid(1, end - 1).trimmed();
    }
    return QString();
}

bool splitKey(const QString &line, QString &key, QString &value)
{
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(u';'))
        return false;
    const int eq = t.indexOf(u'=');
    if (eq < 0)
        return false;
    key = t.left(eq).trimmed();
    value = t.mid(eq + 1).trimmed();
    return true;
}

QString unquote(const QString &v)
{
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        return v.mid(1, v.size() - 2);
    return v;
}

} // namespace

QString iniFilePath(const QString &file)
{
    if (QFileInfo(file).isAbsolute())
        return file;
    return QDir(QCoreApplication::applicationDirPath()).filePath(file);
}

QString iniRead(const QString &file, const QString &section, const QString &key, const QString &def,
                const IniErrorSink &onError)
{
    QStringList lines;
    bool crlf = false;
    const Load state = loadLines(iniFilePath(file), lines, crlf);
    if (state == Load::Failed) {
        if (onError)
            onError(QStringLiteral("Hata"), QStringLiteral("Ini dosyadan okunamadı"));
        return def;
    }
    bool inSection = false;
    for (const QString &line : lines) {
        const QString name = sectionName(line);
        if (!name.isNull()) {
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        QString k, v;
        if (inSection && splitKey(line, k, v) && k.compare(key, Qt::CaseInsensitive) == 0)
            return unquote(v);
    }
    return def;
}

bool iniWrite(const QString &file, const QString &section, const QString &key, const QString &value)
{
    if (section.trimmed().isEmpty() || key.trimmed().isEmpty() || key.contains(u'=')
        || section.contains(u']') || value.contains(u'\n') || value.contains(u'\r'))
        return false;
    const QString path = iniFilePath(file);
    QStringList lines;
    bool crlf = false;
#ifdef Q_OS_WIN
    crlf = true;
#endif
    const Load state = loadLines(path, lines, crlf);
    if (state == Load::Failed)
        return false;
    // The read-only flag is honoured even where the user could replace the
    // file anyway (the replace goes through the folder, not the file).
    if (state == Load::Ok && !(QFile::permissions(path) & QFileDevice::WriteOwner))
        return false;

    const QString entry = key + u'=' + value;
    int sectionAt = -1;
    int insertAt = -1;
    bool done = false;
    for (int i = 0; i < lines.size() && !done; ++i) {
        const QString name = sectionName(lines.at(i));
        if (!name.isNull()) {
            if (sectionAt >= 0)
                break;
            if (name.compare(section, Qt::CaseInsensitive) == 0) {
                sectionAt = i;
                insertAt = i + 1;
            }
            continue;
        }
        if (sectionAt < 0)
            continue;
        QString k, v;
        if (splitKey(lines.at(i), k, v) && k.compare(key, Qt::CaseInsensitive) == 0) {
            lines[i] = entry;
            done = true;
        } else if (!lines.at(i).trimmed().isEmpty()) {
            insertAt = i + 1;
        }
    }
    if (!done) {
        if (sectionAt >= 0) {
            lines.insert(insertAt, entry);
        } else {
            lines << u'[' + section + u']' << entry;
        }
    }

    const QString eol = crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = (lines.join(eol) + eol).toUtf8();
    if (out.write(bytes) != bytes.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

} // namespace bx::util
