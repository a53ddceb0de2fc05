#pragma once
// The one place where values are spliced into statement text.
#include <QString>
#include <QStringList>

namespace bx::db {

// 'text' with single quotes doubled: the only way a value enters statement text.
QString quoted(const QString &value);

// A number spliced into statement text: point as decimal separator.
QString sqlNumber(double value);

// True when the text is a plain identifier (letters, digits, '_', '.'), safe to
// splice as a column or table name.
bool isIdentifier(const QString &name);

// A list statement: a source ending in "where 1=1" and one line per criterion,
// each beginning with " and".
class SqlBuilder {
public:
    explicit SqlBuilder(QString head = {})
    {
        if (!head.isEmpty()) m_lines << std::move(head);
    }
    SqlBuilder &line(const QString &text)
    {
        m_lines << text;
        return *this;
    }
    // Adds " and " + condition.
    SqlBuilder &andWhere(const QString &condition)
    {
        m_lines << QStringLiteral(" and ") + condition;
        return *this;
    }
    const QStringList &lines() const { return m_lines; }
    QString text() const { return m_lines.join(u'\n'); }

private:
    QStringList m_lines;
};

} // namespace bx::db
