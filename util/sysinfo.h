#pragma once
// What the program knows about its own files and machine.
#include <QString>
#include <QTime>

namespace bx::util {

// "major.minor.release.build" of the given executable: the build's version
// for the running program, empty for a file without one.
QString fileVersionText(const QString &filePath);
// The running program's version text.
QString programVersionText();

// Writes a string value under HKEY_LOCAL_MACHINE\SOFTWARE\<subKey>, creating
// the key. False on any error, and always off Windows.
bool machineRegistryWrite(const QString &subKey, const QString &valueName, const QString &value);

// hours * 60 + minutes; seconds dropped.
double timeToMinutes(const QTime &t);

} // namespace bx::util
