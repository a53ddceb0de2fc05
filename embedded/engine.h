#pragma once
// The embedded ordering database as the db layer runs it: a file opened by a
// db::Connection is readied here (server functions, schema, file settings)
// and its statements go through the T-SQL adapter and the procedures.
#include "db/engine.h"

namespace bx::embedded {

// The engine of the program; it holds no state of its own, each open file
// gets a session of its own.
db::EmbeddedEngine &engine();

} // namespace bx::embedded
