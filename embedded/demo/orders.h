#pragma once
// Demo rows of the order administration: orders on the sales-support desk in
// every state, a transferred order with its ERP order, balance decisions.
#include <QDate>

namespace bx::db {
class Connection;
}

namespace bx::embedded {

// Runs inside the demo generator's transaction, after the base data.
void siparisDemoVerisi(db::Connection &c, const QDate &bugun);

} // namespace bx::embedded
