#pragma once
// Demo data of the account pages: a year of invoices, payments and documents
// of every kind for the first demo customer, and the movement table of the
// previous year.
#include "embedded/demodata.h"

struct sqlite3;

namespace bx::embedded {

// Runs inside the demo generator's transaction, after the other subjects.
void hesapDemoVerisi(sqlite3 *db, const DemoOptions &options);

} // namespace bx::embedded
