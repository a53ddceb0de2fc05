#pragma once
// The one place where values are spliced into statement text.
#include "util/error.h"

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

// Text a user typed into a search or lookup box, as it may reach a
// statement: line breaks and tabs become blanks, other control characters
// (NUL among them) are removed. Throws SearchTextError when the result is
// longer than kMaxSearchText characters.
inline constexpr int kMaxSearchText = 200;
QString searchText(const QString &typed);

// The refusal of an over-long search text, with the message for the user.
class SearchTextError : public util::Error {
public:
    SearchTextError();
};

// The escape sign of LIKE patterns built from user text; a statement that
// uses likeLiteral() adds kLikeEscapeClause after its pattern.
inline constexpr char16_t kLikeEscape = u'\\';
inline const QString kLikeEscapeClause = QStringLiteral(" ESCAPE '\\'");
// A LIKE pattern that matches the text itself: '%', '_', '[' and the escape
// sign are escaped. The caller adds its own wildcards around it.
QString likeLiteral(const QString &text);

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
