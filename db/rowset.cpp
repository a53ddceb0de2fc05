/*
 * Stores a result compactly and reads it back as QVariants. A row is only a start position in one
 * long list of cells; numbers sit in the cell itself, while texts and values of other types are
 * kept in side stores that the cell refers to by number. Such a number holds only within its own
 * set, so rows copied between sets, as WholeCursor does, have their texts and other values stored
 * anew.
 */
#include "db/rowset.h"

#include <QStringDecoder>
#include <algorithm>
#include <cstring>

namespace bx::db {

namespace {

// Block sizes in characters: small results stay small, large ones use few blocks.
constexpr qsizetype kFirstBlock = 1024;
constexpr qsizetype kLargestBlock = 256 * 1024;
// Empty texts point here and not at null, so that text() builds an empty QString, not a null one.
const char16_t kEmpty[1] = {0};

} // namespace

// The raw pointer and the count must be cleared in the source along with its blocks; a plain
// member move would leave it writing into a block it no longer owns.
TextStore &TextStore::operator=(TextStore &&o) noexcept
{
    m_refs = std::exchange(o.m_refs, {});
    m_blocks = std::exchange(o.m_blocks, {});
    m_free = std::exchange(o.m_free, nullptr);
    m_left = std::exchange(o.m_left, 0);
    return *this;
}

char16_t *TextStore::room(qsizetype n)
{
    if (n <= m_left) return m_free;
    // A long text gets a block of its own; the current block stays in use.
    if (n > kLargestBlock / 8) {
        m_blocks.emplace_back(new char16_t[size_t(n)]);
        return m_blocks.back().get();
    }
    // Sizes double with the number of blocks: the first holds 1024 characters, the fourth 8192,
    // and from the ninth on 1024 << 8 = 262144, the largest. What is left of the old block is not
    // used again.
    const qsizetype size = std::max(n, std::min(kLargestBlock, kFirstBlock << std::min<size_t>(m_blocks.size(), 8)));
    m_blocks.emplace_back(new char16_t[size_t(size)]);
    m_free = m_blocks.back().get();
    m_left = size;
    return m_free;
}

quint32 TextStore::used(char16_t *p, qsizetype k)
{
    // Only the current block has a fill position to advance; a long text's own block does not
    // match m_free and leaves it alone.
    if (p == m_free) {
        m_free += k;
        m_left -= k;
    }
    const auto i = quint32(m_refs.size());
    m_refs.append(Ref{k ? p : kEmpty, k});
    return i;
}

quint32 TextStore::add(QStringView t, bool null)
{
    if (null) {
        const auto i = quint32(m_refs.size());
        m_refs.append(Ref{nullptr, -1});
        return i;
    }
    char16_t *p = room(t.size());
    if (!t.isEmpty()) std::memcpy(p, t.utf16(), size_t(t.size()) * sizeof(char16_t));
    return used(p, t.size());
}

quint32 TextStore::addUtf8(const char *t, qsizetype size)
{
    if (!t) return add(QStringView(), true);
    // Plain ASCII, nearly every code and number, is widened as it is.
    qsizetype ascii = 0;
    while (ascii < size && static_cast<unsigned char>(t[ascii]) < 0x80) ++ascii;
    if (ascii == size) {
        char16_t *p = room(size);
        for (qsizetype i = 0; i < size; ++i) p[i] = char16_t(static_cast<unsigned char>(t[i]));
        return used(p, size);
    }
    // Stateless, it drops a leading byte-order mark as QString::fromUtf8 does.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // This is an upper bound; used() keeps only the characters really written, and in the current
    // block the rest serves the next text.
    const qsizetype need = decoder.requiredSpace(size);
    char16_t *p = room(need);
    QChar *end = decoder.appendToBuffer(reinterpret_cast<QChar *>(p), QByteArrayView(t, size));
    return used(p, qsizetype(reinterpret_cast<char16_t *>(end) - p));
}

RowSet::RowSet(QStringList columns)
    : m_columns(std::move(columns))
{
    for (int i = 0; i < m_columns.size(); ++i) {
        const QString key = m_columns[i].toUpper();
        if (!m_index.contains(key)) m_index.insert(key, i);
        // With columns "Id" and "ID" both spellings map to column 0, as m_index holds the first;
        // the second can be reached only by number.
        if (!m_exact.contains(m_columns[i])) m_exact.insert(m_columns[i], m_index.value(key));
    }
}

RowSet RowSet::sameColumns(const RowSet &other)
{
    RowSet r;
    r.m_columns = other.m_columns;
    r.m_index = other.m_index;
    r.m_exact = other.m_exact;
    return r;
}

int RowSet::indexOf(const QString &column) const
{
    const auto it = m_exact.constFind(column);
    if (it != m_exact.constEnd())
        return it.value();
    return m_index.value(column.toUpper(), -1);
}

RowSet::Cell RowSet::cell(const QVariant &v)
{
    Cell c{Kind::Null, 0, {0}};
    if (!v.isValid()) return c;
    // A typed null (a QVariant made from its type alone) stays as it is.
    switch (v.isNull() ? QMetaType::UnknownType : v.metaType().id()) {
    case QMetaType::LongLong:
        c.kind = Kind::Int;
        c.integer = v.toLongLong();
        return c;
    case QMetaType::Double:
        c.kind = Kind::Real;
        c.real = v.toDouble();
        return c;
    case QMetaType::QString: {
        c.kind = Kind::Text;
        const QString t = v.toString();
        c.ref = m_texts.add(t, t.isNull());
        return c;
    }
    default:
        // An int or a bool also lands here, so that value() gives it back with its own type and
        // not as qlonglong.
        m_other.append(v);
        c.kind = Kind::Other;
        c.ref = quint32(m_other.size() - 1);
        return c;
    }
}

QVariant RowSet::value(const Cell &c) const
{
    switch (c.kind) {
    case Kind::Null: return QVariant();
    case Kind::Int: return QVariant(qlonglong(c.integer));
    case Kind::Real: return QVariant(c.real);
    case Kind::Text: return QVariant(m_texts.text(c.ref));
    case Kind::Other: break;
    }
    return m_other[c.ref];
}

namespace {

// One past the last cell of row r: the next row's first, or the end.
qsizetype rowEnd(const Blocks<qsizetype> &starts, qsizetype cells, int r)
{
    // Rows need no fixed length: with starts 0, 3, 6 and 9 cells in all, row 1 ends at 6 and row 2
    // at 9.
    return r + 1 < starts.size() ? starts[r + 1] : cells;
}

} // namespace

QVector<QVariant> RowSet::row(int r) const
{
    const qsizetype from = m_start[r];
    const qsizetype to = rowEnd(m_start, m_cells.size(), r);
    QVector<QVariant> out;
    out.reserve(to - from);
    for (qsizetype i = from; i < to; ++i) out.append(value(m_cells[i]));
    return out;
}

void RowSet::appendRow(const QVector<QVariant> &row)
{
    beginRow();
    for (const QVariant &v : row) m_cells.append(cell(v));
}

void RowSet::appendRowOf(const RowSet &other, int r)
{
    const qsizetype from = other.m_start[r];
    const qsizetype to = rowEnd(other.m_start, other.m_cells.size(), r);
    beginRow();
    for (qsizetype i = from; i < to; ++i) {
        Cell c = other.m_cells[i];
        if (c.kind == Kind::Text) {
            const QString t = other.m_texts.text(c.ref);
            c.ref = m_texts.add(t, t.isNull());
        } else if (c.kind == Kind::Other) {
            m_other.append(other.m_other[c.ref]);
            c.ref = quint32(m_other.size() - 1);
        }
        m_cells.append(c);
    }
}

int WholeCursor::fetch(RowSet &into, int max)
{
    int n = 0;
    for (; m_rows && n < max && m_next < m_rows->rowCount(); ++n) into.appendRowOf(*m_rows, m_next++);
    // The set is let go once read; atEnd() stays true without it, and a further fetch() returns 0.
    if (atEnd()) m_rows.reset();
    return n;
}

RowCursorPtr SqlExecutor::openSqlite(const QString &sql, const QVariantList &values, int *rowsAffected)
{
    RowSetPtr rows = runSqlite(sql, values, rowsAffected);
    // A statement without a result gives a null cursor; one with columns but no rows gives a
    // cursor already at its end.
    return rows ? std::make_shared<WholeCursor>(std::move(rows)) : RowCursorPtr();
}

QVariant SqlExecutor::scalarSqlite(const QString &sql, const QVariantList &values)
{
    RowSetPtr rows = runSqlite(sql, values);
    if (!rows || rows->rowCount() == 0 || rows->columnCount() == 0) return QVariant();
    return rows->at(0, 0);
}

} // namespace bx::db
