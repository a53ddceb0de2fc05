#pragma once
// Turns the T-SQL statements the program sends to its SQL Server into what the
// embedded SQLite database understands. Statements are written once, for the
// server; only this adapter knows the differences.
#include "db/sqllexer.h"
#include <QString>
#include <QStringList>

namespace bx::embedded {

struct ExecArg {
    QString name;            // "@NAME = ..." form; empty when positional
    QList<db::Token> tokens; // the argument expression, significant tokens
    bool output = false;     // followed by OUTPUT
};

struct Translated {
    bool isExec = false;
    QString procedure;   // EXEC: the procedure name without schema
    QList<ExecArg> args; // EXEC: its arguments in order
    QString sql;         // otherwise: SQLite text with '?' for each parameter
    QStringList params;  // parameter names in the order of the '?' marks
};

// Rewrites one statement (or, for EXEC, splits it into name and arguments).
Translated translate(const QString &tsql);

} // namespace bx::embedded
