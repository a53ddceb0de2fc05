#pragma once
// One fixture for every test that needs the ordering database: a small demo
// database generated once per build (the template) and copied for each test,
// so every test starts from the same known rows.
#include "db/connection.h"
#include "db/query.h"

#include <QTemporaryDir>
#include <memory>

namespace bx::test {

inline constexpr int kTemplateItems = 300;
inline constexpr quint32 kTemplateSeed = 7;

// The build tree the tests were built in.
QString buildDir();

// The template file, generated on first use (safe when tests run in parallel).
QString templateDatabase(int items = kTemplateItems, quint32 seed = kTemplateSeed);

class TestDatabase {
public:
    explicit TestDatabase(int items = kTemplateItems, quint32 seed = kTemplateSeed);
    QString path() const { return m_path; }
    QString dir() const { return m_dir.path(); }
    // A connection through the SQLite driver (or through ODBC with odbc true).
    std::unique_ptr<db::Connection> connect(const QString &tag = QStringLiteral("dbSirket"), bool odbc = false) const;

private:
    QTemporaryDir m_dir;
    QString m_path;
};

// The first value of a statement's first row as a number (0 without rows);
// ":C" in the statement takes `cari`.
inline double sayi(db::Connection &c, const QString &sql, const QString &cari = QString())
{
    db::Query q(c, sql);
    if (sql.contains(QLatin1String(":C")))
        q.setParam(QStringLiteral("C"), cari);
    q.open();
    return q.isEmpty() ? 0 : db::asFloat(q.value(0));
}

// The same as text (empty without rows).
inline QString ilkMetin(db::Connection &c, const QString &sql, const QString &cari = QString())
{
    db::Query q(c, sql);
    if (sql.contains(QLatin1String(":C")))
        q.setParam(QStringLiteral("C"), cari);
    q.open();
    return q.isEmpty() ? QString() : db::asText(q.value(0));
}

} // namespace bx::test
