#pragma once
// A statement with named parameters (":NAME", set by name), run on one
// connection. open() reads the whole result and keeps a cursor on it; exec()
// runs a statement without rows. openIncremental() reads only the first rows
// and leaves the rest to fetchMore(): the row count and the cursor then cover
// the rows read so far. Column names are matched without regard to
// case; NULL reads as empty text, 0 or false.
#include "db/connection.h"
#include "db/values.h"

#include <QDateTime>
#include <QStringList>

namespace bx::db {

class Query {
public:
    explicit Query(Connection &c, const QString &sql = {});
    virtual ~Query() = default;

    Connection &connection() const { return *m_conn; }

    // Statement text, as lines (joined by line breaks when run).
    void setSql(const QString &sql);
    void addLine(const QString &line) { m_lines << line; }
    void setLines(const QStringList &lines) { m_lines = lines; }
    QString sql() const { return m_lines.join(u'\n'); }

    Query &setParam(const QString &name, const QVariant &value);
    QVariant param(const QString &name) const { return m_params.value(name.toUpper()); }
    void clearParams() { m_params.clear(); }

    // Command timeout in seconds; 30 unless a caller needs 60 or 90.
    void setTimeout(int seconds) { m_timeout = seconds; }
    int timeout() const { return m_timeout; }

    virtual void open();
    virtual void exec();
    // Opens with the first `firstRows` rows read; where the result's statement
    // can stay open (the embedded file), the rest waits for fetchMore().
    virtual void openIncremental(int firstRows);
    // Reads up to `maxRows` more rows into rows(); returns how many.
    int fetchMore(int maxRows);
    void readAll();
    bool allRead() const { return !m_pending; }
    // Releases the result and a statement still open for it.
    void close();
    bool isOpen() const { return bool(m_rows); }
    int rowsAffected() const { return m_rowsAffected; }

    // Cursor over the rows of the last open().
    int rowCount() const { return m_rows ? m_rows->rowCount() : 0; }
    bool isEmpty() const { return rowCount() == 0; }
    bool eof() const { return !m_rows || m_pos >= m_rows->rowCount(); }
    bool bof() const { return m_pos <= 0; }
    void first() { m_pos = 0; }
    void last() { m_pos = qMax(0, rowCount() - 1); }
    void next()
    {
        if (m_pos < rowCount()) ++m_pos;
    }
    void prior()
    {
        if (m_pos > 0) --m_pos;
    }
    int recNo() const { return m_pos; }
    void setRecNo(int row) { m_pos = qBound(0, row, qMax(0, rowCount() - 1)); }

    bool hasField(const QString &column) const { return m_rows && m_rows->indexOf(column) >= 0; }
    // The current row's value; a column the result lacks raises an error.
    QVariant value(const QString &column) const;
    QVariant value(int column) const;
    QString str(const QString &column) const { return asText(value(column)); }
    qint64 toInt(const QString &column) const { return asInt(value(column)); }
    double toFloat(const QString &column) const { return asFloat(value(column)); }
    bool toBool(const QString &column) const { return asBool(value(column)); }
    QDateTime toDateTime(const QString &column) const { return asDateTime(value(column)); }
    QByteArray bytes(const QString &column) const { return asBytes(value(column)); }
    bool isNull(const QString &column) const { return db::isNull(value(column)); }

    RowSetPtr rows() const { return m_rows; }
    QStringList columns() const { return m_rows ? m_rows->columns() : QStringList(); }

protected:
    Connection *m_conn;
    QStringList m_lines;
    QHash<QString, QVariant> m_params; // by upper-cased name
    int m_timeout = 30;
    RowSetPtr m_rows;
    RowCursorPtr m_pending; // the rest of m_rows, not yet read
    int m_pos = 0;
    int m_rowsAffected = 0;
};

// A stored procedure bound with "@" parameter names, with output parameters.
class ProcCall : public Query {
public:
    ProcCall(Connection &c, const QString &procedure);

    ProcCall &in(const QString &name, const QVariant &value);
    // An output parameter, starting at `initial`.
    ProcCall &out(const QString &name, const QVariant &initial = QVariant());
    void clearArgs()
    {
        m_args.clear();
        m_outputs.clear();
    }

    void open() override;
    void exec() override;
    void openIncremental(int firstRows) override;
    QVariant output(const QString &name) const;

private:
    QString m_procedure;
    QList<ProcArg> m_args;
    QVariantMap m_outputs;
    void run(bool wantRows);
};

} // namespace bx::db
