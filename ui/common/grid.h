#pragma once
// The shared grid: a table view over one declared list, with a footer line of
// sums and counts, Ctrl+C copying the current cell, a context menu the owner
// fills, an "Excel'e Aktar" entry when an exporter is set, and the program's
// mouse-wheel rule (the list under the pointer scrolls, wherever the focus is).
#include "ui/common/listmodel.h"

#include <QTableView>
#include <QWidget>
#include <functional>

class QMenu;

namespace bx::ui {

class TableView : public QTableView {
    Q_OBJECT
public:
    explicit TableView(QWidget *parent = nullptr);

signals:
    void enterPressed();

protected:
    void wheelEvent(QWheelEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    int m_wheelRest = 0; // angle not yet turned into whole steps
};

class GridFooter;

class Grid : public QWidget {
    Q_OBJECT
public:
    explicit Grid(QWidget *parent = nullptr);

    // Shows the list (not owned); column widths come from it, unless the user
    // has set a column's width, which then stays through reloads.
    void setList(dialogs::ListDef *list);
    // The widths the user set, by field; and setting them (a remembered layout).
    QHash<QString, int> columnWidths() const;
    void setColumnWidths(const QHash<QString, int> &widths);
    dialogs::ListDef *list() const { return m_model->list(); }
    // Shows the list's rows again after they or its columns changed.
    void reload();
    // More rows of a result being read arrived (the model's pending rows), or the last of them.
    void rowsArrived();

    ListModel *model() const { return m_model; }
    TableView *view() const { return m_view; }

    // The focused row as a row of the list's RowSet; -1 when none.
    int currentRow() const;
    void setCurrentRow(int sourceRow);
    QVariant currentValue(const QString &field) const;
    // Display text of the current cell (raw text where the cell shows an icon).
    QString currentCellText() const;
    void copyCurrentCell();

    // The owner adds its entries to the context menu (row: RowSet row or -1).
    void setContextMenuHook(std::function<void(QMenu &, int row)> hook) { m_menuHook = std::move(hook); }
    // Shows "Excel'e Aktar" in the context menu and runs this for the list.
    void setExportHandler(std::function<void(const dialogs::ListDef &)> handler) { m_export = std::move(handler); }
    bool hasExportHandler() const { return bool(m_export); }
    void exportList();

    // Builds the context menu for a row (what a right click shows).
    void fillContextMenu(QMenu &menu, int sourceRow);
    QString footerText(int modelColumn) const { return m_model->footerText(modelColumn); }
    bool footerShown() const;

signals:
    // Enter or a double click on a row.
    void rowChosen(int sourceRow);
    void currentRowChanged(int sourceRow);

private:
    ListModel *m_model;
    TableView *m_view;
    GridFooter *m_footer;
    std::function<void(QMenu &, int)> m_menuHook;
    std::function<void(const dialogs::ListDef &)> m_export;
    QHash<QString, int> m_widths; // by lower-cased field
    bool m_applyingWidths = false;

    void applyWidths();
    void showContextMenu(const QPoint &pos);
};

} // namespace bx::ui
