/*
 * Sends a statement or procedure call through the Connection and keeps what comes back for a
 * cursor that starts on row 0. Opening or executing closes the previous result first, so a call
 * that throws leaves no old rows behind. After an incremental open, later rows are appended to the
 * same row set and the position does not move.
 */
#include "db/query.h"

namespace bx::db {

Query::Query(Connection &c, const QString &sql)
    : m_conn(&c)
{
    if (!sql.isEmpty()) setSql(sql);
}

void Query::setSql(const QString &sql)
{
    m_lines = QStringList{sql};
}

Query &Query::setParam(const QString &name, const QVariant &value)
{
    // One leading mark is dropped and the rest upper-cased, so ":id", "@Id" and "ID" are one
    // parameter, and setting it again replaces the value.
    const QString key = (name.startsWith(u':') || name.startsWith(u'@')) ? name.mid(1) : name;
    m_params.insert(key.toUpper(), value);
    return *this;
}

void Query::open()
{
    close();
    Connection::Outcome o = m_conn->run(sql(), m_params, true, m_timeout);
    m_rows = o.rows;
    m_rowsAffected = o.rowsAffected;
    m_pos = 0;
}

void Query::exec()
{
    close();
    Connection::Outcome o = m_conn->run(sql(), m_params, false, m_timeout);
    m_rowsAffected = o.rowsAffected;
}

void Query::openIncremental(int firstRows)
{
    close();
    Connection::Outcome o = m_conn->openRun(sql(), m_params, firstRows, m_timeout);
    m_rows = o.rows;
    m_pending = o.cursor;
    m_rowsAffected = o.rowsAffected;
    m_pos = 0;
}

int Query::fetchMore(int maxRows)
{
    if (!m_pending || !m_rows) return 0;
    RowCursorPtr cursor = m_pending;
    int n = 0;
    try {
        n = cursor->fetch(*m_rows, maxRows);
    } catch (...) {
        // After a failed fetch the cursor is dropped: the rows read so far stay readable, and
        // another fetchMore() returns 0 instead of going back to it.
        m_pending.reset();
        throw;
    }
    if (cursor->atEnd()) m_pending.reset();
    return n;
}

void Query::readAll()
{
    while (m_pending) fetchMore(4096);
}

void Query::close()
{
    if (m_pending) m_pending->close();
    m_pending.reset();
    m_rows.reset();
    m_pos = 0;
}

QVariant Query::value(const QString &column) const
{
    if (!m_rows) throw DbError(QStringLiteral("Veri kümesi kapalı: %1").arg(column));
    const int c = m_rows->indexOf(column);
    if (c < 0) throw DbError(QStringLiteral("Field '%1' not found").arg(column));
    // Checked after the column, so an unknown name raises an error even on an empty result, while
    // a known one gives a null value past the last row.
    if (eof()) return QVariant();
    return m_rows->at(m_pos, c);
}

QVariant Query::value(int column) const
{
    if (!m_rows) throw DbError(QStringLiteral("Veri kümesi kapalı"));
    if (column < 0 || column >= m_rows->columnCount()) throw DbError(QStringLiteral("Sütun yok: %1").arg(column));
    if (eof()) return QVariant();
    return m_rows->at(m_pos, column);
}

ProcCall::ProcCall(Connection &c, const QString &procedure)
    : Query(c), m_procedure(procedure)
{
}

ProcCall &ProcCall::in(const QString &name, const QVariant &value)
{
    m_args.append({name.startsWith(u'@') ? name.mid(1) : name, value, false});
    return *this;
}

ProcCall &ProcCall::out(const QString &name, const QVariant &initial)
{
    m_args.append({name.startsWith(u'@') ? name.mid(1) : name, initial, true});
    return *this;
}

void ProcCall::run(bool wantRows)
{
    close();
    // close() leaves the outputs alone, so they are cleared here; otherwise a call that throws
    // would leave those of the previous one to be read.
    m_outputs.clear();
    Connection::Outcome o = m_conn->call(m_procedure, m_args, wantRows, m_timeout);
    m_rows = wantRows ? o.rows : RowSetPtr();
    m_outputs = o.outputs;
    m_rowsAffected = o.rowsAffected;
}

void ProcCall::open() { run(true); }

void ProcCall::openIncremental(int firstRows)
{
    close();
    m_outputs.clear();
    Connection::Outcome o = m_conn->openCall(m_procedure, m_args, firstRows, m_timeout);
    m_rows = o.rows;
    m_pending = o.cursor;
    m_outputs = o.outputs;
    m_rowsAffected = o.rowsAffected;
}
void ProcCall::exec() { run(false); }

QVariant ProcCall::output(const QString &name) const
{
    const QString key = name.startsWith(u'@') ? name.mid(1) : name;
    // The map tells keys apart by case, so its entries are tried one by one; a name without an
    // entry gives a null value.
    for (auto it = m_outputs.begin(); it != m_outputs.end(); ++it)
        if (it.key().compare(key, Qt::CaseInsensitive) == 0) return it.value();
    return QVariant();
}

} // namespace bx::db
