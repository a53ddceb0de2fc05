#pragma once
// The statements a search ran, captured from the engine's SQLite handle, and
// the same statements replayed through the raw sqlite3 API: the baseline of
// the search figures.
#include <QHash>
#include <QString>
#include <QStringList>

struct sqlite3;
struct sqlite3_stmt;

namespace bench {

// Collects the statements run on a handle while `on` is set.
class StatementCapture {
public:
    explicit StatementCapture(sqlite3 *handle);
    ~StatementCapture();
    StatementCapture(const StatementCapture &) = delete;
    StatementCapture &operator=(const StatementCapture &) = delete;

    bool on = false;
    QStringList statements;

private:
    sqlite3 *m_handle;
};

// The captured statements through the raw API, each prepared once.
class RawReplay {
public:
    explicit RawReplay(const QString &path);
    // On a handle that stays another's: the statements share its page cache.
    explicit RawReplay(sqlite3 *shared);
    ~RawReplay();
    RawReplay(const RawReplay &) = delete;
    RawReplay &operator=(const RawReplay &) = delete;

    // Every row of every statement; the rows read in all.
    qint64 run(const QStringList &statements) { return run(statements, -1); }
    // As run(), but the statement that returns the most rows, the result
    // itself, stops after `firstRows` rows (negative: all of them).
    qint64 run(const QStringList &statements, qint64 firstRows);

private:
    sqlite3 *m_db = nullptr;
    bool m_own = true;
    QHash<QString, sqlite3_stmt *> m_cache;
    QHash<QString, qint64> m_rows; // rows each statement returned when read whole
    sqlite3_stmt *prepared(const QString &sql);
};

} // namespace bench
