/*
 * Builds list columns, reads cells by field name and turns exceptions into readable text, without
 * keeping any state.
 */
#include "orders/listeortak.h"

#include "util/error.h"

namespace bx::orders {

dialogs::ListColumn kolon(const QString &field, const QString &caption, const QString &format, int width,
                          dialogs::Align align, bool visible)
{
    dialogs::ListColumn c;
    c.field = field;
    c.caption = caption;
    c.format = format;
    c.width = width;
    c.align = align;
    c.visible = visible;
    return c;
}

QVariant hucre(const db::RowSetPtr &rows, int row, const QString &field)
{
    // A null set, as before a first load, gives the same invalid QVariant as a bad row.
    if (!rows || row < 0 || row >= rows->rowCount()) return {};
    const int col = rows->indexOf(field);
    return col < 0 ? QVariant() : rows->at(row, col);
}

QString hataMetni(const std::exception &e)
{
    // The cast needs the exception by reference; a copied base would lose its type.
    if (auto *b = dynamic_cast<const util::Error *>(&e)) return b->message();
    return QString::fromUtf8(e.what());
}

} // namespace bx::orders
