#pragma once
// Upkeep of the quick-search index of the embedded database. Triggers keep it
// current row by row; a bulk load (the demo generator) switches them off first
// and has the index rebuilt in one pass at the end.
#include "db/rowset.h"

namespace bx::embedded {

// Before a bulk load of stock items or OEM numbers.
void aramaDiziniDurdur(db::SqlExecutor &ex);
// After it: rebuilds every search text and the index, and switches the triggers on again.
void aramaDiziniKur(db::SqlExecutor &ex);

} // namespace bx::embedded
