#pragma once
// Settings files in the plain INI form of Windows profile files: "[section]"
// lines and "key=value" lines, names compared without regard to case, values
// written unquoted. Lines we do not touch (comments, other keys) are kept.
#include <QString>
#include <functional>

namespace bx::util {

// Shown when a settings file cannot be read: (title, text).
using IniErrorSink = std::function<void(const QString &title, const QString &text)>;

// A relative file name is taken in the folder of the program's executable.
QString iniFilePath(const QString &file);

// The key's value, or def when the file, section or key is missing. A file
// that exists but cannot be read calls onError with "Hata" and
// "Ini dosyadan okunamadı" and gives def.
QString iniRead(const QString &file, const QString &section, const QString &key,
                const QString &def = QString(), const IniErrorSink &onError = {});

// Sets the key, creating section and file as needed. The new content goes to
// a temporary file that replaces the old one, so a failed write leaves the
// file as it was. A read-only file is not replaced. False on any error.
bool iniWrite(const QString &file, const QString &section, const QString &key, const QString &value);

} // namespace bx::util
