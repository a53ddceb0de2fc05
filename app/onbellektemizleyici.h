#pragma once
// The embedded browser's cache, cleared once at start-up by a worker of its
// own, so that pages (payment, banners, the OEM price page) are fetched fresh
// and the start does not wait for the disk.
#include <QString>

class QThread;

namespace bx::app {

// Where the embedded browser keeps its cache for this program and user.
QString tarayiciOnbellekKlasoru();

// Starts the worker at normal priority: it empties `klasor` and ends (and
// deletes itself). The folder stays, empty. Returns the worker, or null when
// there is nothing to clear.
QThread *onbellekTemizlemeyiBaslat(const QString &klasor = tarayiciOnbellekKlasoru());

} // namespace bx::app
