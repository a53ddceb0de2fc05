#pragma once
// The one table model for every declared list (dialogs::ListDef): display text
// through the shared formats, raw values apart (RawRole) for sorting and
// export, icons, hints, colours and bold through the roles, a footer of sums
// and counts, check boxes edited in place. Rows are handed to the view in
// batches, so a list of a million rows opens at once.
#include "dialogs/listdef.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>
#include <QVector>
#include <functional>

namespace bx::ui {

class ListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Roles {
        RawRole = Qt::UserRole + 1,
        FieldRole
    };
    static constexpr int kFetchBatch = 1000;

    explicit ListModel(QObject *parent = nullptr);

    // The list is not owned; call reload() after its rows or columns change.
    void setList(dialogs::ListDef *list);
    dialogs::ListDef *list() const { return m_list; }
    void reload();
    // A result still being read into the list's rows: `complete` says whether
    // all its rows are in, `readRest` reads them (what needs every row: a sort,
    // an export, the footer).
    void setPending(std::function<bool()> complete, std::function<void()> readRest);
    bool rowsComplete() const { return !m_complete || m_complete(); }
    void readRest();
    // Rows were appended to the list's RowSet: the view gets them as it asked for rows.
    void rowsAppended();

    // Visible column of the model -> column index in the ListDef, and back.
    int listColumn(int modelColumn) const { return m_columns.value(modelColumn, -1); }
    int modelColumn(const QString &field) const;
    const dialogs::ListColumn *column(int modelColumn) const;
    // Model row -> row of the RowSet (they differ once the list is sorted).
    int sourceRow(int modelRow) const;
    int modelRow(int sourceRow) const;
    int totalRows() const;

    // Display text of one cell, and of one raw value under a column.
    QString displayText(int modelRow, int modelColumn) const;
    static QString formatValue(const dialogs::ListColumn &c, const QVariant &raw);
    // Footer text of a column: a formatted sum or a count over all rows; empty
    // for none, and while rows are still being read (a part would mislead).
    QString footerText(int modelColumn) const;
    bool hasFooter() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // A painted cell asks for its background, colour and font together: the
    // row's and the column's style are worked out once for the three.
    void multiData(const QModelIndex &index, QModelRoleDataSpan roleDataSpan) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

signals:
    // A check box was toggled in place (the RowSet already holds the new value).
    void checkToggled(int sourceRow, const QString &field, bool checked);

private:
    dialogs::ListDef *m_list = nullptr;
    QVector<int> m_columns; // visible model column -> ListDef column
    QVector<int> m_order;   // model row -> RowSet row; empty: identity
    int m_fetched = 0;
    int m_wanted = 0; // rows the view has asked for so far
    std::function<bool()> m_complete;
    std::function<void()> m_readRest;
    mutable QHash<QString, QIcon> m_icons;

    const db::RowSet *rows() const { return m_list && m_list->rows ? m_list->rows.get() : nullptr; }
    int rowSetColumn(const dialogs::ListColumn &c) const;
    dialogs::CellStyle styleOf(const dialogs::ListColumn &c, int sourceRow) const;
    static QVariant styleRole(const dialogs::CellStyle &s, int role);
};

// True when a column value shows as a ticked box: "E", true, or a non-zero number.
bool isChecked(const QVariant &raw);

} // namespace bx::ui
