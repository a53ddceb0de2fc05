/*
 * Finds a column's position by name regardless of case; a repeated name gives its first column, an
 * unknown one -1.
 */
#include "embedded/rowset.h"

namespace bx {

RowSet::RowSet(QStringList columns)
    : m_columns(std::move(columns))
{
    for (int i = 0; i < m_columns.size(); ++i) {
        const QString key = m_columns[i].toUpper();
        if (!m_index.contains(key)) m_index.insert(key, i);
    }
}

int RowSet::indexOf(const QString &column) const
{
    return m_index.value(column.toUpper(), -1);
}

} // namespace bx
