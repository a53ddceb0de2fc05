#include "db/rowset.h"

namespace bx::db {

RowSet::RowSet(QStringList columns)
    : m_columns(std::move(columns))
{
    for (int i = 0; i < m_columns.size(); ++i) {
        const QString key = m_columns[i].toUpper();
        if (!m_index.contains(key)) m_index.insert(key, i);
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
    case QMetaType::QString:
        c.kind = Kind::Text;
        c.ref = quint32(m_texts.size());
        m_texts.append(v.toString());
        return c;
    default:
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
    case Kind::Text: return QVariant(m_texts[c.ref]);
    case Kind::Other: break;
    }
    return m_other[c.ref];
}

namespace {

// One past the last cell of row r: the next row's first, or the end.
qsizetype rowEnd(const Blocks<qsizetype> &starts, qsizetype cells, int r)
{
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
            const QString &t = other.m_texts[c.ref];
            c.ref = quint32(m_texts.size());
            m_texts.append(t);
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
    if (atEnd()) m_rows.reset();
    return n;
}

RowCursorPtr SqlExecutor::openSqlite(const QString &sql, const QVariantList &values, int *rowsAffected)
{
    RowSetPtr rows = runSqlite(sql, values, rowsAffected);
    return rows ? std::make_shared<WholeCursor>(std::move(rows)) : RowCursorPtr();
}

} // namespace bx::db
