#pragma once
// Declared lists: one description per list, shown by the shared grid and
// written by the exporters. Display values stay apart from raw values.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QColor>
#include <QHash>
#include <QList>
#include <functional>
#include <memory>
#include "db/rowset.h"

namespace bx::dialogs {

enum class Align {
    Left,
    Right,
    Center
};
enum class FooterKind {
    None,
    Sum,
    Count
};

struct CellStyle {
    QColor background; // invalid: default
    QColor foreground;
    bool bold = false;
};

struct ListColumn {
    QString field; // result column name
    QString caption;
    QString headerHint; // alternate caption, shown as the header's hint
    QString headerIcon; // picture in the header (resource), beside or instead of the caption
    QString format;     // Delphi-style pattern: ",0.00;-,0.00", "dd.mm.yyyy", "" for text
    int width = 80;     // pixels
    Align align = Align::Left;
    bool visible = true;
    bool checkBox = false; // boolean shown as a box
    bool image = false;    // value holds a picture's bytes (JPEG, PNG, BMP)
    bool editable = false;
    QHash<QString, QString> iconMap; // raw value -> icon resource
    FooterKind footer = FooterKind::None;
    QString footerFormat;  // format of the footer value
    QString footerCaption; // text written before the footer value ("T.Miktar")
    // Hint for one cell (row index into the rows); empty: none.
    std::function<QString(const db::RowSet &, int row)> hint;
    // Style for one cell; returns a default CellStyle for none.
    std::function<CellStyle(const db::RowSet &, int row)> style;
};

struct ListDef {
    QString name;
    QList<ListColumn> columns;
    std::function<CellStyle(const db::RowSet &, int row)> rowStyle; // whole-row colour
    db::RowSetPtr rows;
    bool sortable = true; // a click on a header sorts the rows

    int indexOf(const QString &field) const
    {
        for (int i = 0; i < columns.size(); ++i)
            if (columns[i].field.compare(field, Qt::CaseInsensitive) == 0) return i;
        return -1;
    }
    ListColumn *column(const QString &field)
    {
        int i = indexOf(field);
        return i < 0 ? nullptr : &columns[i];
    }
};

} // namespace bx::dialogs
