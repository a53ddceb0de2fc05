/*
 * Presents one declared list and its RowSet to a Qt view as a flat table. A cell is found through
 * m_columns (shown column to declared column), the field name (to the RowSet column) and m_order
 * (shown row to RowSet row). reload() rebuilds the columns and drops the sort. Rows reach the view
 * in batches: m_fetched is how many it has been told of, m_wanted how many it asked for, and
 * fetchMore() and rowsAppended() close the gap while a result is still being read. Sorting reads
 * the remaining rows first, since the order must cover them all.
 */
#include "ui/common/listmodel.h"
#include "db/values.h"
#include "util/formats.h"

#include <QCollator>
#include <QFont>
#include <QLocale>
#include <algorithm>
#include <optional>

namespace bx::ui {

namespace {

// Number patterns carry digits placeholders; everything else with day, month,
// year, hour or minute letters is a date pattern.
bool isNumberPattern(const QString &f)
{
    return f.contains(u'0') || f.contains(u'#');
}

// The number test goes first, so "#,##0.00" is never taken for a date, while "dd.mm.yyyy" has no
// placeholder and passes on its letters.
bool isDatePattern(const QString &f)
{
    if (f.isEmpty() || isNumberPattern(f)) return false;
    for (QChar c : f)
        if (QStringLiteral("dmyhnsDMYHNS").contains(c)) return true;
    return false;
}

// Goes by the stored type, not the content: text holding "12" is not numeric here, so rawLess()
// compares it as text.
bool isNumeric(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

// Sort order of raw values: NULL first, numbers by value, dates by time, text
// by the Turkish collation.
bool rawLess(const QVariant &a, const QVariant &b)
{
    const bool an = db::isNull(a), bn = db::isNull(b);
    // Two NULLs count as equal; calling either one less than the other would break the strict
    // ordering std::stable_sort relies on.
    if (an || bn) return an && !bn;
    if (isNumeric(a) && isNumeric(b)) return a.toDouble() < b.toDouble();
    if (a.typeId() == QMetaType::QDateTime && b.typeId() == QMetaType::QDateTime)
        return a.toDateTime() < b.toDateTime();
    // Built once, because a sort calls this for a great many pairs. Values of mixed kinds also end
    // up here and are compared by their text.
    static const QCollator tr(QLocale(QLocale::Turkish, QLocale::Turkey));
    return tr.compare(a.toString(), b.toString()) < 0;
}

} // namespace

bool isChecked(const QVariant &raw)
{
    if (db::isNull(raw)) return false;
    if (raw.typeId() == QMetaType::QString) {
        const QString s = raw.toString().trimmed();
        // Text that is not a number converts to 0, so "H" and an empty string are unticked while
        // "1" is ticked.
        return s.compare(QLatin1String("E"), Qt::CaseInsensitive) == 0
               || s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
               || (s.toDouble() != 0.0);
    }
    return db::asBool(raw);
}

ListModel::ListModel(QObject *parent) : QAbstractTableModel(parent) {}

void ListModel::setList(dialogs::ListDef *list)
{
    m_list = list;
    reload();
}

// Starts over inside a model reset, so the view drops its selection and indexes, and the rows
// return to RowSet order. Only the first batch is announced: with 2500 rows m_fetched becomes
// 1000. The callbacks given to setPending() stay in place.
void ListModel::reload()
{
    beginResetModel();
    m_columns.clear();
    m_order.clear();
    if (m_list)
        for (int i = 0; i < m_list->columns.size(); ++i)
            if (m_list->columns[i].visible) m_columns << i;
    m_wanted = kFetchBatch;
    m_fetched = qMin(totalRows(), m_wanted);
    endResetModel();
}

// Empty functions mean nothing is pending: rowsComplete() is then true and readRest() does
// nothing.
void ListModel::setPending(std::function<bool()> complete, std::function<void()> readRest)
{
    m_complete = std::move(complete);
    m_readRest = std::move(readRest);
}

void ListModel::readRest()
{
    if (rowsComplete() || !m_readRest) return;
    m_readRest();
    rowsAppended();
}

void ListModel::rowsAppended()
{
    // A sorted list has read every row before it was sorted.
    if (!m_order.isEmpty()) return;
    // Hands over no more than the view asked for. With 300 rows shown, 1000 wanted and 700 read,
    // rows 300 to 699 are inserted; had 1500 been read, it would stop at 999.
    const int upTo = qMin(totalRows(), m_wanted);
    if (upTo <= m_fetched) return;
    beginInsertRows({}, m_fetched, upTo - 1);
    m_fetched = upTo;
    endInsertRows();
}

int ListModel::totalRows() const
{
    const db::RowSet *r = rows();
    return r ? r->rowCount() : 0;
}

int ListModel::modelColumn(const QString &field) const
{
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_list->columns[m_columns[i]].field.compare(field, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

const dialogs::ListColumn *ListModel::column(int modelColumn) const
{
    const int i = listColumn(modelColumn);
    return i < 0 ? nullptr : &m_list->columns[i];
}

// Checked against all rows of the RowSet, not just those handed to the view, so callers can also
// walk rows that were not scrolled to yet.
int ListModel::sourceRow(int modelRow) const
{
    if (modelRow < 0 || modelRow >= totalRows()) return -1;
    return m_order.isEmpty() ? modelRow : m_order[modelRow];
}

// Once sorted, this is a linear search that gives -1 for a row not in the order; unsorted, the
// number comes back unchecked.
int ListModel::modelRow(int sourceRow) const
{
    if (m_order.isEmpty()) return sourceRow;
    return int(m_order.indexOf(sourceRow));
}

int ListModel::rowSetColumn(const dialogs::ListColumn &c) const
{
    const db::RowSet *r = rows();
    return r ? r->indexOf(c.field) : -1;
}

// NULL shows as empty text. Without a format the value's type picks the layout; with one, the
// pattern's kind decides, and a value that does not fit the pattern falls back to its plain text
// instead of vanishing.
QString ListModel::formatValue(const dialogs::ListColumn &c, const QVariant &raw)
{
    if (db::isNull(raw)) return QString();
    if (c.format.isEmpty()) {
        if (raw.typeId() == QMetaType::Double || raw.typeId() == QMetaType::Float)
            return util::formatFloat(QString(), raw.toDouble());
        if (raw.typeId() == QMetaType::QDateTime) {
            // A time of exactly midnight is taken as a date without a time, so only the day is
            // shown.
            const QDateTime dt = raw.toDateTime();
            return util::formatDateTime(dt.time() == QTime(0, 0) ? QStringLiteral("dd.mm.yyyy")
                                                                 : QStringLiteral("dd.mm.yyyy hh:nn:ss"),
                                        dt);
        }
        if (raw.typeId() == QMetaType::QDate) return util::formatDate(raw.toDate());
        return db::asText(raw);
    }
    if (isDatePattern(c.format)) {
        const QDateTime dt = db::asDateTime(raw);
        return dt.isValid() ? util::formatDateTime(c.format, dt) : db::asText(raw);
    }
    if (isNumberPattern(c.format)) {
        if (!isNumeric(raw)) {
            bool ok = false;
            const double d = raw.toString().trimmed().toDouble(&ok);
            return ok ? util::formatFloat(c.format, d) : raw.toString();
        }
        return util::formatFloat(c.format, raw.toDouble());
    }
    return db::asText(raw);
}

QString ListModel::displayText(int modelRow, int modelColumn) const
{
    const dialogs::ListColumn *c = column(modelColumn);
    const int sr = sourceRow(modelRow);
    if (!c || sr < 0) return QString();
    const int rc = rowSetColumn(*c);
    if (rc < 0) return QString();
    return formatValue(*c, rows()->at(sr, rc));
}

// The row's style is the base and the column's valid colours replace it. Bold only adds up: a
// column cannot take away the bold its row has set. Needs a list with rows, since both are
// dereferenced.
dialogs::CellStyle ListModel::styleOf(const dialogs::ListColumn &c, int sr) const
{
    dialogs::CellStyle s;
    if (m_list->rowStyle) s = m_list->rowStyle(*rows(), sr);
    if (c.style) {
        const dialogs::CellStyle cs = c.style(*rows(), sr);
        if (cs.background.isValid()) s.background = cs.background;
        if (cs.foreground.isValid()) s.foreground = cs.foreground;
        s.bold = s.bold || cs.bold;
    }
    return s;
}

QVariant ListModel::styleRole(const dialogs::CellStyle &s, int role)
{
    switch (role) {
    // An invalid variant leaves the choice to the view, so unstyled cells keep the palette and
    // selection colours.
    case Qt::BackgroundRole: return s.background.isValid() ? QVariant(s.background) : QVariant();
    case Qt::ForegroundRole: return s.foreground.isValid() ? QVariant(s.foreground) : QVariant();
    case Qt::FontRole: {
        if (!s.bold) return {};
        // Only the weight is set on this font; Qt's styled delegate takes the other attributes
        // from the view's own font.
        QFont f;
        f.setBold(true);
        return f;
    }
    default: return {};
    }
}

void ListModel::multiData(const QModelIndex &index, QModelRoleDataSpan roleDataSpan) const
{
    // Filled at the first style role and reused for the others in this call, so the style
    // callbacks run at most once per cell here, and not at all when no style role is asked for.
    std::optional<dialogs::CellStyle> style;
    for (QModelRoleData &d : roleDataSpan) {
        const int role = d.role();
        if (role != Qt::BackgroundRole && role != Qt::ForegroundRole && role != Qt::FontRole) {
            d.setData(data(index, role));
            continue;
        }
        const dialogs::ListColumn *c = index.isValid() && index.row() < m_fetched ? column(index.column()) : nullptr;
        const int sr = c ? sourceRow(index.row()) : -1;
        if (sr < 0) {
            // Each entry of the span must be set or cleared, because the caller may reuse it with
            // the previous cell's value still inside.
            d.clearData();
            continue;
        }
        if (!style) style = styleOf(*c, sr);
        d.setData(styleRole(*style, role));
    }
}

int ListModel::rowCount(const QModelIndex &parent) const
{
    // Tells the view only of the rows handed over so far; totalRows() has the real count. A valid
    // parent has no children, as the table is flat.
    return parent.isValid() ? 0 : m_fetched;
}

int ListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant ListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_fetched) return {};
    const dialogs::ListColumn *c = column(index.column());
    const int sr = sourceRow(index.row());
    if (!c || sr < 0) return {};
    // Only the roles that show the value read it: a text cell is copied out each time.
    const auto raw = [&] {
        const int rc = rowSetColumn(*c);
        return rc < 0 ? QVariant() : rows()->at(sr, rc);
    };

    switch (role) {
    case Qt::DisplayRole:
        // Tick and icon cells give no text, otherwise the stored code would be painted beside the
        // picture. The value remains available through RawRole.
        if (c->checkBox || !c->iconMap.isEmpty()) return QString();
        return formatValue(*c, raw());
    case Qt::EditRole:
    case RawRole:
        return raw();
    case FieldRole:
        return c->field;
    case Qt::CheckStateRole:
        if (!c->checkBox) return {};
        return isChecked(raw()) ? Qt::Checked : Qt::Unchecked;
    case Qt::DecorationRole: {
        if (c->iconMap.isEmpty()) return {};
        // The map is keyed by the value's text; a value without an entry shows no icon.
        const QString path = c->iconMap.value(db::asText(raw()));
        if (path.isEmpty()) return {};
        // Icons are kept by path and shared with the headers, so painting does not build a QIcon
        // for each cell.
        auto it = m_icons.find(path);
        if (it == m_icons.end()) it = m_icons.insert(path, QIcon(path));
        return *it;
    }
    case Qt::ToolTipRole:
        if (c->hint) {
            const QString h = c->hint(*rows(), sr);
            if (!h.isEmpty()) return h;
        }
        return {};
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
    case Qt::FontRole:
        return styleRole(styleOf(*c, sr), role);
    case Qt::TextAlignmentRole:
        switch (c->align) {
        case dialogs::Align::Right: return int(Qt::AlignRight | Qt::AlignVCenter);
        case dialogs::Align::Center: return int(Qt::AlignCenter);
        case dialogs::Align::Left: return int(Qt::AlignLeft | Qt::AlignVCenter);
        }
        return {};
    default:
        return {};
    }
}

// The one edit accepted is a tick in an editable check box column; the value goes straight into
// the RowSet. A sorted list is not sorted again, so the row stays where it is until the next sort.
bool ListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::CheckStateRole) return false;
    const dialogs::ListColumn *c = column(index.column());
    const int sr = sourceRow(index.row());
    if (!c || !c->checkBox || !c->editable || sr < 0) return false;
    const int rc = rowSetColumn(*c);
    if (rc < 0) return false;
    const bool on = value.toInt() == Qt::Checked;
    // Keep the kind of value the column already holds ("E"/"H", numbers or booleans).
    const QVariant old = rows()->at(sr, rc);
    QVariant now;
    // Numeric columns get 1 or 0. Booleans and anything else, such as an invalid variant, get a
    // boolean.
    if (old.typeId() == QMetaType::QString) now = on ? QStringLiteral("E") : QStringLiteral("H");
    else if (isNumeric(old) && old.typeId() != QMetaType::Bool) now = on ? 1 : 0;
    else now = on;
    m_list->rows->setValue(sr, rc, now);
    emit dataChanged(index, index, {Qt::CheckStateRole, RawRole});
    emit checkToggled(sr, c->field, on);
    return true;
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal) return QAbstractTableModel::headerData(section, orientation, role);
    const dialogs::ListColumn *c = column(section);
    if (!c) return {};
    if (role == Qt::DisplayRole) return c->caption;
    if (role == FieldRole) return c->field;
    if (role == Qt::ToolTipRole && !c->headerHint.isEmpty()) return c->headerHint;
    if (role == Qt::DecorationRole && !c->headerIcon.isEmpty()) {
        auto it = m_icons.find(c->headerIcon);
        if (it == m_icons.end()) it = m_icons.insert(c->headerIcon, QIcon(c->headerIcon));
        return *it;
    }
    return {};
}

Qt::ItemFlags ListModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    const dialogs::ListColumn *c = column(index.column());
    if (c && c->checkBox && c->editable) f |= Qt::ItemIsUserCheckable;
    return f;
}

// There is more when the RowSet holds rows not yet handed over, or when reading goes on and the
// view has used up what it asked for. The m_wanted test stops the view from asking again while an
// earlier request is still unfilled.
bool ListModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && (m_fetched < totalRows() || (!rowsComplete() && m_wanted <= m_fetched));
}

void ListModel::fetchMore(const QModelIndex &parent)
{
    if (parent.isValid()) return;
    // Rows not read yet are handed over as they arrive.
    m_wanted = m_fetched + kFetchBatch;
    // Example: 1000 rows shown and 1400 read. m_wanted becomes 2000, 400 rows are inserted now,
    // and rowsAppended() brings the other 600 when they are read.
    const int add = qMin(kFetchBatch, totalRows() - m_fetched);
    if (add <= 0) return;
    beginInsertRows({}, m_fetched, m_fetched + add - 1);
    m_fetched += add;
    endInsertRows();
}

// Orders row numbers only; the RowSet itself is left untouched. A column that is not shown or has
// no field in the RowSet leaves the present order as it is.
void ListModel::sort(int column, Qt::SortOrder order)
{
    readRest();
    const dialogs::ListColumn *c = this->column(column);
    const db::RowSet *r = rows();
    if (!c || !r) return;
    const int rc = rowSetColumn(*c);
    if (rc < 0) return;
    // Must come before the persistent indexes are listed, since views may create some in answer to
    // this signal.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    QVector<int> oldSource;
    // Remembered as RowSet rows while the old m_order still holds; after the swap below, the old
    // model rows could no longer be translated.
    for (const QModelIndex &i : before) oldSource << sourceRow(i.row());

    // The column's values taken out once: a cell is made into a value each time it is read.
    QVector<QVariant> keys(r->rowCount());
    QVector<int> order_(r->rowCount());
    for (int i = 0; i < order_.size(); ++i) {
        order_[i] = i;
        keys[i] = r->at(i, rc);
    }
    std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
        // Descending swaps the arguments instead of reversing the result, so equal rows keep their
        // RowSet order both ways. Keys 3, NULL, 1 give rows 1, 2, 0 ascending and 0, 2, 1
        // descending, with NULL last.
        return order == Qt::AscendingOrder ? rawLess(keys[a], keys[b]) : rawLess(keys[b], keys[a]);
    });
    m_order = std::move(order_);

    QModelIndexList after;
    for (int k = 0; k < before.size(); ++k) {
        const int mr = oldSource[k] < 0 ? -1 : modelRow(oldSource[k]);
        // An index whose row now lies beyond the fetched rows becomes invalid: with 1000 fetched,
        // a selected row that sorts to 4200 loses its selection, as the view does not know that
        // row.
        after << (mr < 0 || mr >= m_fetched ? QModelIndex() : index(mr, before[k].column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

bool ListModel::hasFooter() const
{
    for (int i : m_columns)
        if (m_list->columns[i].footer != dialogs::FooterKind::None) return true;
    return false;
}

QString ListModel::footerText(int modelColumn) const
{
    const dialogs::ListColumn *c = column(modelColumn);
    if (!c || c->footer == dialogs::FooterKind::None || !rowsComplete()) return QString();
    const db::RowSet *r = rows();
    const int n = r ? r->rowCount() : 0;
    // A sum borrows the column's own format when the footer has none. A count does not: it uses
    // footerFormat alone, or plain digits, so a money column's pattern never adds decimals to a
    // row count.
    const QString fmt = c->footerFormat.isEmpty() ? c->format : c->footerFormat;
    const QString onEk = c->footerCaption.isEmpty() ? QString() : c->footerCaption + u' ';
    if (c->footer == dialogs::FooterKind::Count)
        return onEk + (isNumberPattern(c->footerFormat) ? util::formatFloat(c->footerFormat, n) : QString::number(n));
    const int rc = r ? r->indexOf(c->field) : -1;
    double sum = 0;
    // Walks all rows on each call. A field absent from the RowSet skips the loop and shows a sum
    // of 0.
    for (int i = 0; rc >= 0 && i < n; ++i) sum += db::asFloat(r->at(i, rc));
    return onEk + (isNumberPattern(fmt) ? util::formatFloat(fmt, sum) : util::formatFloat(QString(), sum));
}

} // namespace bx::ui
