#pragma once
// Settings files in the plain INI form of Windows profile files: "[section]"
// lines and "key=value" lines, names compared without regard to case, values
// written unquoted unless they need quotes to read back. Lines we do not
// touch (comments, other keys) are kept.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

namespace bx::util {

// Shown when a settings file cannot be read: (title, text).
using IniErrorSink = std::function<void(const QString &title, const QString &text)>;

// The text of a settings file, parsed once: reads are looked up, writes
// change the lines and keep everything else as it was.
class IniDocument {
public:
    // UTF-8 (with or without a byte-order mark); bytes that are not valid
    // UTF-8 are taken as the Windows code page of older installations.
    static IniDocument parse(const QByteArray &bytes);

    // The first value of the key in the first section of that name that has
    // it, blanks around it and one pair of enclosing quotes removed.
    QString value(const QString &section, const QString &key, const QString &def = QString()) const;
    bool contains(const QString &section, const QString &key) const;

    // Sets the key in the first section of that name (created at the end
    // when missing). False, and nothing changed, when the name or the value
    // could not be read back exactly (see writable()).
    bool set(const QString &section, const QString &key, const QString &value);

    // The file's bytes: UTF-8, with the line ends the file had (CRLF for a new
    // one where CRLF is the rule).
    QByteArray toBytes() const;
    void setCrlf(bool crlf) { m_crlf = crlf; }

    // Whether a section name, a key or a value reads back as written: names
    // must not be empty, have blanks around them or hold line breaks or other
    // control characters; a section name must not hold "]"; a key must not
    // hold "=" or begin with ";" or "["; a value must not hold a line break or
    // NUL (blanks around it and enclosing quotes are kept by quoting it).
    static bool writableSection(const QString &section);
    static bool writableKey(const QString &key);
    static bool writableValue(const QString &value);

private:
    QStringList m_lines;
    bool m_crlf = false;
    QHash<QString, QHash<QString, QString>> m_index; // folded section -> folded key -> value
    void reindex();
};

// A relative file name is taken in the folder of the program's executable.
QString iniFilePath(const QString &file);

enum class IniLoad {
    Missing,
    Ok,
    Failed
};

// Reads and parses a file; a missing file gives an empty document.
IniLoad loadIni(const QString &path, IniDocument &doc);

// The key's value, or def when the file, section or key is missing. A file
// that exists but cannot be read calls onError with "Hata" and
// "Ini dosyadan okunamadı" and gives def.
QString iniRead(const QString &file, const QString &section, const QString &key,
                const QString &def = QString(), const IniErrorSink &onError = {});

// Sets the key, creating section and file as needed. The new content goes to
// a temporary file that replaces the old one, so a failed write leaves the
// file as it was. A read-only file is not replaced. False on any error, and
// for a name or value that would not read back as written.
bool iniWrite(const QString &file, const QString &section, const QString &key, const QString &value);

// One settings file for many reads: parsed when first read and again only
// when the file changed on disk (size, time or identity), so that reading
// every key of a large file does not parse it once per key.
class IniCache {
public:
    explicit IniCache(QString path) : m_path(std::move(path)) {}
    const QString &path() const { return m_path; }
    // As iniRead.
    QString read(const QString &section, const QString &key, const QString &def = QString(),
                 const IniErrorSink &onError = {});
    // As iniWrite; the next read sees the new value.
    bool write(const QString &section, const QString &key, const QString &value);
    // How often the file was read and parsed.
    int loads() const { return m_loads; }

private:
    struct Stamp {
        bool exists = false;
        qint64 size = -1;
        qint64 modifiedNs = 0;
        quint64 inode = 0;
        bool operator==(const Stamp &o) const = default;
    };
    static Stamp stampOf(const QString &path);
    QString m_path;
    bool m_loaded = false;
    int m_loads = 0;
    Stamp m_stamp;
    IniDocument m_doc;
};

} // namespace bx::util
