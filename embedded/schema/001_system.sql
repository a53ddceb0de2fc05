-- Server functions with SQL bodies, registered on every connection.
CREATE TABLE bx_functions (
    NAME  TEXT PRIMARY KEY,
    NARGS INTEGER NOT NULL,
    BODY  TEXT NOT NULL
);
