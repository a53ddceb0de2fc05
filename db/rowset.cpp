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

int WholeCursor::fetch(RowSet &into, int max)
{
    int n = 0;
    for (; m_rows && n < max && m_next < m_rows->rowCount(); ++n) into.appendRow(m_rows->row(m_next++));
    if (atEnd()) m_rows.reset();
    return n;
}

RowCursorPtr SqlExecutor::openSqlite(const QString &sql, const QVariantList &values, int *rowsAffected)
{
    RowSetPtr rows = runSqlite(sql, values, rowsAffected);
    return rows ? std::make_shared<WholeCursor>(std::move(rows)) : RowCursorPtr();
}

} // namespace bx::db
