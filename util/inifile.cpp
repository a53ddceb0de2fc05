/*
 * Keeps a settings file as its list of lines, which is what gets written back, beside a hash of
 * case-folded names for lookups. Parsing fills both, and a change edits one line and the matching
 * hash entry together. Uncached reads and all writes load the whole file anew; a write then sets
 * one key and replaces the file through a temporary one. The cache holds a parsed document with a
 * stamp of the file, and parses again when the stamp differs or after its own write.
 */
#include "util/inifile.h"

#include "util/turkish.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace bx::util {
namespace {

// "[name]" -> name, otherwise a null string.
QString sectionName(const QString &line)
{
    const QString t = line.trimmed();
    if (t.startsWith(u'[')) {
        // Text after the first ] is ignored; a line with [ but no ] is no header and can still be
        // read as a key.
        const int end = t.indexOf(u']');
        if (end > 0)
            return t.mid(1, end - 1).trimmed();
    }
    return QString();
}

// Splits at the first =, so a=b=c gives the key a and the value b=c. On false the outputs are not
// set.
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

// What is written after "key=" so that the reader gives back `value`.
QString stored(const QString &value)
{
    if (value.isEmpty())
        return value;
    // Quotes are added where trimming or unquote would change the value: "x" with its quotes is
    // written as ""x"" and loses just the outer pair on reading.
    const bool blanks = value.front().isSpace() || value.back().isSpace();
    if (blanks || unquote(value) != value)
        return u'"' + value + u'"';
    return value;
}

QString fold(const QString &name)
{
    return name.toCaseFolded();
}

bool hasControl(const QString &s)
{
    for (QChar c : s)
        if (c.category() == QChar::Other_Control)
            return true;
    return false;
}

} // namespace

IniDocument IniDocument::parse(const QByteArray &raw)
{
    IniDocument d;
    QByteArray bytes = raw;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoding runs when its result becomes a QString, so hasError() has to come after it.
    // Stateless makes a sequence cut off at the end count as an error.
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = fromWin1254(bytes);
    d.m_crlf = text.contains(QLatin1String("\r\n"));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (!text.isEmpty()) {
        d.m_lines = text.split(u'\n');
        // A final line end leaves one empty entry. toBytes() adds that line end again, so keeping
        // the entry would add a blank line at each write.
        if (d.m_lines.last().isEmpty())
            d.m_lines.removeLast();
    }
    d.reindex();
    return d;
}

// Keys before the first header are skipped. Sections of the same name share one hash, and the
// first value of a key stays: x=1 in one and x=2, y=3 in the next read as x=1, y=3. The pointer
// stays valid because m_index grows only at a header, where current is set anew.
void IniDocument::reindex()
{
    m_index.clear();
    QHash<QString, QString> *current = nullptr;
    for (const QString &line : std::as_const(m_lines)) {
        const QString name = sectionName(line);
        if (!name.isNull()) {
            current = &m_index[fold(name)];
            continue;
        }
        QString k, v;
        if (current && splitKey(line, k, v)) {
            const QString fk = fold(k);
            if (!current->contains(fk))
                current->insert(fk, unquote(v));
        }
    }
}

QString IniDocument::value(const QString &section, const QString &key, const QString &def) const
{
    const auto s = m_index.constFind(fold(section));
    if (s == m_index.constEnd())
        return def;
    const auto k = s->constFind(fold(key));
    return k == s->constEnd() ? def : *k;
}

bool IniDocument::contains(const QString &section, const QString &key) const
{
    const auto s = m_index.constFind(fold(section));
    return s != m_index.constEnd() && s->contains(fold(key));
}

bool IniDocument::writableSection(const QString &section)
{
    return !section.isEmpty() && section.trimmed() == section && !section.contains(u']') && !hasControl(section);
}

// A key with = would be split too early, and one starting with ; or [ could be read as a comment
// or a section header.
bool IniDocument::writableKey(const QString &key)
{
    return !key.isEmpty() && key.trimmed() == key && !key.contains(u'=') && !key.startsWith(u';')
           && !key.startsWith(u'[') && !hasControl(key);
}

bool IniDocument::writableValue(const QString &value)
{
    return !value.contains(u'\n') && !value.contains(u'\r') && !value.contains(QChar(0));
}

bool IniDocument::set(const QString &section, const QString &key, const QString &value)
{
    if (!writableSection(section) || !writableKey(key) || !writableValue(value))
        return false;
    const QString entry = key + u'=' + stored(value);
    int sectionAt = -1;
    // Follows the last non-blank line of the section, so a new key goes before the blank lines at
    // its end. With the lines [A], x=1, blank, [B], a new key for A goes in at index 2.
    int insertAt = -1;
    bool done = false;
    for (int i = 0; i < m_lines.size() && !done; ++i) {
        const QString name = sectionName(m_lines.at(i));
        if (!name.isNull()) {
            if (sectionAt >= 0)
                break;
            if (fold(name) == fold(section)) {
                sectionAt = i;
                insertAt = i + 1;
            }
            continue;
        }
        if (sectionAt < 0)
            continue;
        QString k, v;
        if (splitKey(m_lines.at(i), k, v) && fold(k) == fold(key)) {
            m_lines[i] = entry;
            done = true;
        } else if (!m_lines.at(i).trimmed().isEmpty()) {
            insertAt = i + 1;
        }
    }
    if (!done) {
        if (sectionAt >= 0)
            m_lines.insert(insertAt, entry);
        else
            m_lines << u'[' + section + u']' << entry;
    }
    // The first section of the name now has the key, and it comes before any
    // later section of the same name: the read gives the new value.
    m_index[fold(section)].insert(fold(key), value);
    return true;
}

QByteArray IniDocument::toBytes() const
{
    const QString eol = m_crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    if (m_lines.isEmpty())
        return QByteArray();
    return (m_lines.join(eol) + eol).toUtf8();
}

QString iniFilePath(const QString &file)
{
    if (QFileInfo(file).isAbsolute())
        return file;
    return QDir(QCoreApplication::applicationDirPath()).filePath(file);
}

// On Failed, doc keeps its former content.
IniLoad loadIni(const QString &path, IniDocument &doc)
{
    QFileInfo info(path);
    if (!info.exists()) {
        doc = IniDocument();
        return IniLoad::Missing;
    }
    QFile f(path);
    if (info.isDir() || !f.open(QIODevice::ReadOnly))
        return IniLoad::Failed;
    const QByteArray bytes = f.readAll();
    // readAll() returns what it got before an error, so a partly read file has to be caught here.
    if (f.error() != QFileDevice::NoError)
        return IniLoad::Failed;
    doc = IniDocument::parse(bytes);
    return IniLoad::Ok;
}

QString iniRead(const QString &file, const QString &section, const QString &key, const QString &def,
                const IniErrorSink &onError)
{
    IniDocument doc;
    if (loadIni(iniFilePath(file), doc) == IniLoad::Failed) {
        if (onError)
            onError(QStringLiteral("Hata"), QStringLiteral("Ini dosyadan okunamadı"));
        return def;
    }
    return doc.value(section, key, def);
}

namespace {

bool writeDocument(const QString &path, const QString &section, const QString &key, const QString &value)
{
    if (!IniDocument::writableSection(section) || !IniDocument::writableKey(key) || !IniDocument::writableValue(value))
        return false;
    IniDocument doc;
    const IniLoad state = loadIni(path, doc);
    // Going on after a failed read would replace the file with one that holds this key alone.
    if (state == IniLoad::Failed)
        return false;
    // The read-only flag is honoured even where the user could replace the
    // file anyway (the replace goes through the folder, not the file).
    if (state == IniLoad::Ok && !(QFile::permissions(path) & QFileDevice::WriteOwner))
        return false;
#ifdef Q_OS_WIN
    if (state == IniLoad::Missing)
        doc.setCrlf(true);
#endif
    if (!doc.set(section, key, value))
        return false;
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = doc.toBytes();
    if (out.write(bytes) != bytes.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

} // namespace

bool iniWrite(const QString &file, const QString &section, const QString &key, const QString &value)
{
    return writeDocument(iniFilePath(file), section, key, value);
}

// A missing file gives the default stamp, and two of those are equal, so its empty document stays
// cached until the file appears.
IniCache::Stamp IniCache::stampOf(const QString &path)
{
    Stamp s;
#ifdef Q_OS_UNIX
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return s;
    s.exists = true;
    s.size = qint64(st.st_size);
    s.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    // A file put in place by renaming has its own inode, which can show the change even at equal
    // size and time.
    s.inode = quint64(st.st_ino);
#else
    const QFileInfo fi(path);
    if (!fi.exists())
        return s;
    s.exists = true;
    s.size = fi.size();
    s.modifiedNs = fi.lastModified().toMSecsSinceEpoch() * 1000000;
#endif
    return s;
}

QString IniCache::read(const QString &section, const QString &key, const QString &def, const IniErrorSink &onError)
{
    const QString path = iniFilePath(m_path);
    // The stamp is taken before loading: a change made in between leaves an old stamp with the new
    // content, and the next read parses again. Taken afterwards, it could hide that change.
    const Stamp now = stampOf(path);
    if (!m_loaded || !(now == m_stamp)) {
        // Stays false when loading fails, so the next read tries again and reports again.
        m_loaded = false;
        ++m_loads;
        if (loadIni(path, m_doc) == IniLoad::Failed) {
            if (onError)
                onError(QStringLiteral("Hata"), QStringLiteral("Ini dosyadan okunamadı"));
            return def;
        }
        m_stamp = now;
        m_loaded = true;
    }
    return m_doc.value(section, key, def);
}

bool IniCache::write(const QString &section, const QString &key, const QString &value)
{
    // Cleared before writing, so the next read parses again even if the new file had the same
    // stamp, and also when the write fails.
    m_loaded = false;
    return writeDocument(iniFilePath(m_path), section, key, value);
}

} // namespace bx::util
