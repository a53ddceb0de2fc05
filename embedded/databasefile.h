#pragma once
// The embedded ordering database as a file: what lies at its path before
// anything opens it, a new demo database where nothing is yet, and the reset
// of a file that is one of ours. Nothing here replaces, truncates or deletes
// what it was not asked to: a new file is built beside the path under a
// temporary name and put in place at once, or not at all.
#include "db/dberror.h"
#include "embedded/demodata.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace bx::embedded {

// True when nothing at all lies at the path (a dangling link is something).
bool nothingAt(const QString &path);

// Why what lies at the path must not be opened as the embedded database,
// found without opening it: a folder, a device or other special file, an
// empty file, a file that is not SQLite, or one shorter than its own header
// says (a write that never finished). Empty text when it may be opened, and
// when nothing lies there.
QString fileRefusal(const QString &path);
// The same for a file this process already has open through SQLite: the header
// is read through that handle. Opening and closing a second handle on the file
// would drop every lock the process holds on it (POSIX locks belong to the
// process), and another program could then checkpoint and delete the
// write-ahead log under our open connections.
using HeaderReader = std::function<bool(QByteArray &header)>;
QString fileRefusal(const QString &path, const HeaderReader &readHeader);

// Creates a new demo database at the path, where nothing lies yet and whose
// folder exists. Throws db::DbError naming the file and the reason.
void createDemoDatabaseFile(const QString &path, const DemoOptions &options);

// Replaces the Bexora database at the path by a new demo database. Only a
// file that is a Bexora ordering database and that no other program has
// open; it is held exclusively while the new one is built beside it, which
// then takes its place at once. Throws db::DbError naming the file and the
// reason; the old file is then as it was.
void resetDemoDatabaseFile(const QString &path, const DemoOptions &options);

} // namespace bx::embedded
