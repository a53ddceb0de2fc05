#pragma once
// The demo data set of the embedded ordering database: deterministic from a
// seed, at any size.
#include <QString>
#include <QtGlobal>

namespace bx::db { class Connection; }

namespace bx::embedded {

struct DemoOptions {
    int items = 20000;            // stock items
    quint32 seed = 20261213;
};

// Fills an open embedded database whose schema is in place and whose tables are empty.
void generateDemoData(db::Connection &c, const DemoOptions &options);

// Creates the file at `path` (replacing one that is there) with the schema and the demo data.
void createDemoDatabase(const QString &path, const DemoOptions &options);

} // namespace bx::embedded
