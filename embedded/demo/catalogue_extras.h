#pragma once
// Demo rows for the catalogue extras: followed items that have arrived and
// some that have not, today's arrivals, recent price changes and idle stock.
#include "embedded/demodata.h"

namespace bx::db {
class SqlExecutor;
} // namespace bx::db

namespace bx::embedded::demo {

// Runs inside the generator's transaction, after the catalogue, the customers
// and the movements are in place; deterministic from the seed and the date.
void katalogEkleri(db::SqlExecutor &ex, const DemoOptions &options);

} // namespace bx::embedded::demo
