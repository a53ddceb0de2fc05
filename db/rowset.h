#pragma once
// Rows of one result, held in memory: the client reads every result whole, as
// a client-side cursor does, so row counts and moving back and forth are free.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <QStringView>
#include <bit>
#include <memory>
#include <utility>
#include <vector>

namespace bx::db {

// A list that grows by adding blocks, each twice the size of the one
// before: an item never moves once added, so growing a large result copies
// nothing, and a small one stays small.
template <class T>
class Blocks {
public:
    qsizetype size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const T &operator[](qsizetype i) const { return at(i); }
    T &operator[](qsizetype i) { return const_cast<T &>(at(i)); }
    void append(T v)
    {
        if (m_blocks.empty() || qsizetype(m_blocks.back().size()) == (kFirst << (m_blocks.size() - 1))) {
            m_blocks.emplace_back();
            m_blocks.back().reserve(size_t(kFirst) << (m_blocks.size() - 1));
        }
        m_blocks.back().push_back(std::move(v));
        ++m_size;
    }

private:
    static constexpr qsizetype kFirst = 64;
    const T &at(qsizetype i) const
    {
        // Block k holds items kFirst * (2^k - 1) up to kFirst * (2^(k+1) - 1).
        const int k = std::bit_width(quint64(i / kFirst) + 1) - 1;
        return m_blocks[size_t(k)][size_t(i - kFirst * ((qsizetype(1) << k) - 1))];
    }
    std::vector<std::vector<T>> m_blocks;
    qsizetype m_size = 0;
};

// The texts of a result, one after another in a few large blocks: a result
// of a few hundred thousand texts is filled and freed with a few hundred
// allocations, not one per text. A text is handed out as a QString of its own.
class TextStore {
public:
    TextStore() = default;
    TextStore(TextStore &&o) noexcept { *this = std::move(o); }
    TextStore &operator=(TextStore &&o) noexcept;
    TextStore(const TextStore &) = delete;
    TextStore &operator=(const TextStore &) = delete;

    qsizetype size() const { return m_refs.size(); }
    QString text(qsizetype i) const
    {
        const Ref &r = m_refs[i];
        return r.size < 0 ? QString() : QString(reinterpret_cast<const QChar *>(r.data), r.size);
    }
    quint32 add(QStringView t, bool null);
    // UTF-8 as QString::fromUtf8 reads it.
    quint32 addUtf8(const char *t, qsizetype size);

private:
    struct Ref {
        const char16_t *data;
        qsizetype size; // -1: a null text
    };
    // Room for n characters; used(p, k) then keeps the first k of them.
    char16_t *room(qsizetype n);
    quint32 used(char16_t *p, qsizetype k);

    Blocks<Ref> m_refs;
    std::vector<std::unique_ptr<char16_t[]>> m_blocks;
    char16_t *m_free = nullptr;
    qsizetype m_left = 0;
};

class RowSet {
public:
    RowSet() = default;
    explicit RowSet(QStringList columns);
    // An empty result with the columns (and their index) of another; cheap, shared.
    static RowSet sameColumns(const RowSet &other);

    const QStringList &columns() const { return m_columns; }
    int columnCount() const { return int(m_columns.size()); }
    int rowCount() const { return int(m_start.size()); }
    // Column names are matched without regard to case; -1 when absent.
    int indexOf(const QString &column) const;
    // A cell as the value it was stored as (of the same type, null as null).
    QVariant at(int row, int col) const { return value(m_cells[m_start[row] + col]); }
    QVector<QVariant> row(int r) const;
    void appendRow(const QVector<QVariant> &row);
    // Appends row `r` of another set.
    void appendRowOf(const RowSet &other, int r);
    void setValue(int row, int col, const QVariant &v) { m_cells[m_start[row] + col] = cell(v); }

    // For readers: a row given cell by cell, after beginRow(). A text already
    // in this set can be given again by the number addText() returned for it.
    void beginRow() { m_start.append(m_cells.size()); }
    void addNull() { m_cells.append(Cell{Kind::Null, 0, {0}}); }
    void addInt(qint64 v) { m_cells.append(Cell{Kind::Int, 0, {v}}); }
    void addReal(double v)
    {
        Cell c{Kind::Real, 0, {0}};
        c.real = v;
        m_cells.append(c);
    }
    quint32 addText(const QString &t)
    {
        const quint32 i = m_texts.add(t, t.isNull());
        m_cells.append(Cell{Kind::Text, i, {0}});
        return i;
    }
    quint32 addTextUtf8(const char *t, qsizetype size)
    {
        const quint32 i = m_texts.addUtf8(t, size);
        m_cells.append(Cell{Kind::Text, i, {0}});
        return i;
    }
    void addSameText(quint32 text) { m_cells.append(Cell{Kind::Text, text, {0}}); }
    void addValue(const QVariant &v) { m_cells.append(cell(v)); }

private:
    // Numbers and texts, which is nearly every cell a statement returns, are
    // kept without a QVariant each: a large result is read, kept and freed in
    // a fraction of the time, and a text repeated down a column is kept once.
    enum class Kind : quint32 { Null, Int, Real, Text, Other };
    struct Cell {
        Kind kind;
        quint32 ref; // texts: number in m_texts; others: index in m_other
        union {
            qint64 integer;
            double real;
        };
    };
    Cell cell(const QVariant &v);
    QVariant value(const Cell &c) const;

    QStringList m_columns;
    QHash<QString, int> m_index; // upper-cased name -> first column of that name
    QHash<QString, int> m_exact; // name as the result spells it, tried first
    Blocks<qsizetype> m_start; // each row's first cell
    Blocks<Cell> m_cells;
    TextStore m_texts;
    QVector<QVariant> m_other; // values of any other type, as given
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
    // The first column of the first row, null without one; the statement runs to its end.
    virtual QVariant scalarSqlite(const QString &sql, const QVariantList &values);
    virtual bool inTransaction() const = 0;
};

} // namespace bx::db
