#pragma once
// Small helpers the order desks share for their lists and error texts.
#include "db/rowset.h"
#include "dialogs/listdef.h"

#include <QString>
#include <QVariant>
#include <exception>

namespace bx::orders {

dialogs::ListColumn kolon(const QString &field, const QString &caption, const QString &format = {}, int width = 80,
                          dialogs::Align align = dialogs::Align::Left, bool visible = true);

// The cell of a named field; empty past the rows or for a field the list lacks.
QVariant hucre(const db::RowSetPtr &rows, int row, const QString &field);

// The message a user reads: ours without its class name, others as raised.
QString hataMetni(const std::exception &e);

} // namespace bx::orders
