// A single-row look-up by key through db/ against the same statement through
// the raw sqlite3 API: what the database layer costs on top of the engine.
#include "embedded/engine.h"
#include "benchcommon.h"
#include "db/connection.h"
#include "db/query.h"
#include "embedded/tsqladapter.h"

#include <QElapsedTimer>
#include <random>
#include <sqlite3.h>
#include <stdexcept>

namespace bench {

namespace {

// Written in the program's SQL dialect with a named parameter. The database layer receives it as
// it stands; the raw side needs it translated first.
const char *const kStatement = "SELECT * FROM TB_STOKSABIT WITH (NOLOCK) WHERE STOK_KODU = :STOK_KODU";

// Draws count keys with replacement, so a key can occur more than once. The ordered query and the
// fixed seed make the same database give the same keys in the same order.
QStringList sampleKeys(bx::db::Connection &c, int count)
{
    bx::db::Query q(c, QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT ORDER BY STOK_KODU"));
    q.open();
    QStringList all;
    for (q.first(); !q.eof(); q.next())
        all << q.str(QStringLiteral("STOK_KODU"));
    // Also protects the remainder below from a division by zero.
    if (all.isEmpty())
        throw std::runtime_error("no stock items in the database");
    std::mt19937 rng(12345);
    QStringList keys;
    for (int i = 0; i < count; ++i)
        keys << all[int(rng() % quint32(all.size()))];
    return keys;
}

} // namespace

int lookup(const Options &o)
{
    const QString path = demoDatabase(o);
    const int items = itemsOf(o, path);
    bx::db::Connection c(QStringLiteral("bench"));
    c.openEmbedded(path, bx::embedded::engine());
    const QStringList keys = sampleKeys(c, 2000);

    sqlite3 *raw = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open " + path.toStdString());
    // Translating and preparing happen once, before the clock starts, so the baseline holds only
    // binding, stepping and reading.
    const QByteArray sql = bx::embedded::translate(QString::fromLatin1(kStatement)).sql.toUtf8();
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(raw, sql.constData(), -1, &st, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(raw));
    // Converted ahead of time to keep the conversion out of the baseline. The list must stay
    // unchanged while the statement is in use, because the bindings point into it.
    QList<QByteArray> keyBytes;
    for (const QString &k : keys)
        keyBytes << k.toUtf8();

    // One query object serves all keys; only its parameter changes between opens.
    bx::db::Query q(c, QString::fromLatin1(kStatement));
    qint64 found = 0, foundRaw = 0;
    QList<double> ours, base;
    for (int run = 0; run < o.runs; ++run) {
        QElapsedTimer t;
        t.start();
        for (const QString &k : keys) {
            q.setParam(QStringLiteral("STOK_KODU"), k);
            q.open();
            if (!q.eof() && !q.str(QStringLiteral("STOK_KODU")).isEmpty())
                ++found;
        }
        ours << double(t.nsecsElapsed()) / 1e6;

        t.restart();
        for (const QByteArray &k : keyBytes) {
            // SQLITE_STATIC makes SQLite use the key's bytes without copying them.
            sqlite3_bind_text(st, 1, k.constData(), int(k.size()), SQLITE_STATIC);
            while (sqlite3_step(st) == SQLITE_ROW) {
                const int n = sqlite3_column_count(st);
                for (int i = 0; i < n; ++i) {
                    // Reading by the stored type avoids conversions that would add to the
                    // baseline.
                    switch (sqlite3_column_type(st, i)) {
                    case SQLITE_INTEGER: (void)sqlite3_column_int64(st, i); break;
                    case SQLITE_FLOAT: (void)sqlite3_column_double(st, i); break;
                    case SQLITE_NULL: break;
                    default: (void)sqlite3_column_text(st, i); break;
                    }
                }
                ++foundRaw;
            }
            // A statement must be reset before it is bound again; without this the next bind fails
            // with SQLITE_MISUSE.
            sqlite3_reset(st);
        }
        base << double(t.nsecsElapsed()) / 1e6;
    }
    sqlite3_finalize(st);
    sqlite3_close(raw);
    // The counters run over all runs: 2000 keys in 7 runs give 14000 on each side when every key
    // finds one row. A difference means the timings compare unequal work.
    if (found != foundRaw)
        throw std::runtime_error("the two roads found different rows");

    // The times cover a whole pass over the keys, so a median of 8 ms for 2000 look-ups is 4
    // microseconds for one.
    const double m = median(ours), b = median(base);
    print(QStringLiteral("lookup"),
          {QStringLiteral("items=%1").arg(items), QStringLiteral("lookups=%1").arg(keys.size()),
           QStringLiteral("runs=%1").arg(o.runs), QStringLiteral("median_ms=%1").arg(m, 0, 'f', 2),
           QStringLiteral("baseline_ms=%1").arg(b, 0, 'f', 2), QStringLiteral("ratio=%1").arg(m / b, 0, 'f', 2)});
    return 0;
}

} // namespace bench
