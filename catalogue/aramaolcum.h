#pragma once
// Timing the list procedure through the database layer, for the benchmark.
#include "db/connection.h"

#include <QString>

namespace bx::catalogue {

struct AramaOlcumu {
    double medyanMs = 0; // median of the runs
    int satir = 0;       // rows of the last run
};

// Runs "EXEC ap_Liste" for a quick-search text and a customer `tekrar` times
// (text only, every other criterion empty) and reports the median.
AramaOlcumu aramaOlc(bx::db::Connection &db, const QString &metin, const QString &cariKod, int tekrar = 5,
                     const QString &prosedur = QStringLiteral("ap_Liste"));

} // namespace bx::catalogue
