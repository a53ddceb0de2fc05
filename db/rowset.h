#pragma once
// Rows of one result, held in memory: the client reads every result whole, as
// a client-side cursor does, so row counts and moving back and forth are free.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>

namespace bx::db {

class RowSet {
public:
    RowSet() = default;
    explicit RowSet(QStringList columns);
    // An empty result with the columns (and their index) of another; cheap, shared.
    static RowSet sameColumns(const RowSet &other);

    const QStringList &columns() const { return m_columns; }
    int columnCount() const { return int(m_columns.size()); }
    int rowCount() const { return int(m_rows.size()); }
    // Column names are matched without regard to case; -1 when absent.
    int indexOf(const QString &column) const;
    const QVariant &at(int row, int col) const { return m_rows[row][col]; }
    const QVector<QVariant> &row(int r) const { return m_rows[r]; }
    void appendRow(QVector<QVariant> row) { m_rows.append(std::move(row)); }
    void setValue(int row, int col, const QVariant &v) { m_rows[row][col] = v; }
    void reserve(int n) { m_rows.reserve(n); }

private:
    QStringList m_columns;
    QHash<QString, int> m_index; // upper-cased name -> first column of that name
    QHash<QString, int> m_exact; // name as the result spells it, tried first
    QVector<QVector<QVariant>> m_rows;
};

using RowSetPtr = std::shared_ptr<RowSet>;

// The rest of a result whose statement stays open: rows are read on demand,
// so a large result shows its first rows before the last ones are computed.
class RowCursor {
public:
    virtual ~RowCursor() = default;
    // An empty set with the result's columns.
    virtual RowSet header() const = 0;
    // Appends up to `max` rows to `into` (which has the header's columns) and
    // returns how many; at the end of the result the statement is released.
    virtual int fetch(RowSet &into, int max) = 0;
    virtual bool atEnd() const = 0;
    // Releases the statement without reading the rest.
    virtual void close() = 0;
};

using RowCursorPtr = std::shared_ptr<RowCursor>;

// A result already read whole, handed out as a cursor (roads that cannot keep
// a statement open).
class WholeCursor : public RowCursor {
public:
    explicit WholeCursor(RowSetPtr rows) : m_rows(std::move(rows)) {}
    RowSet header() const override { return RowSet::sameColumns(*m_rows); }
    int fetch(RowSet &into, int max) override;
    bool atEnd() const override { return !m_rows || m_next >= m_rows->rowCount(); }
    void close() override { m_rows.reset(); }

private:
    RowSetPtr m_rows;
    int m_next = 0;
};

// What the embedded procedures and the adapter need from a connection: run one
// SQLite statement with positional values.
class SqlExecutor {
public:
    virtual ~SqlExecutor() = default;
    // Runs the statement; returns its rows when it produced a result (columns
    // present), otherwise null. rowsAffected receives the changed row count.
    virtual RowSetPtr runSqlite(const QString &sql, const QVariantList &values, int *rowsAffected = nullptr) = 0;
    // As runSqlite, but a read-only statement with a result is left open and
    // its rows are read through the cursor; null when it gave no result. An
    // executor that cannot keep a statement open reads it whole.
    virtual RowCursorPtr openSqlite(const QString &sql, const QVariantList &values, int *rowsAffected = nullptr);
    virtual bool inTransaction() const = 0;
};

} // namespace bx::db
