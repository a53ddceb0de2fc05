// Compiled twice: into the program, and with BX_SQLITE_EXT into the loadable
// extension that the SQLite ODBC driver loads (LoadExt=), so that both roads
// to an embedded database see the same functions.
#ifdef BX_SQLITE_EXT
#include <sqlite3ext.h>
// Declares the pointer through which an extension makes all its SQLite calls; it is unset until
// SQLITE_EXTENSION_INIT2 runs in the entry point.
SQLITE_EXTENSION_INIT1
#else
#include <sqlite3.h>
#endif

#include "embedded/sqlfunctions.h"

#include <QDateTime>
#include <QString>
#include <cstring>
#include <string>
#include <vector>

namespace bx::embedded {

// Replaces character by character, so the length stays the same: "Çiğ" becomes "CIG". Two texts
// that differ only in case or in these letters therefore compare equal once both have passed
// through.
QString engChange(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case 0x015E:
        case 0x015F:
        case 0x00DE:
        // Þ, Ð and Ý, with their small forms, are what Ş, Ğ and İ turn into when Turkish
        // Windows-1254 text is read as Western Latin-1.
        case 0x00FE: out += u'S'; break; // Ş ş Þ þ
        case 0x0130:
        case 0x0131:
        case 0x00DD:
        case 0x00FD:
        case u'i': out += u'I'; break; // İ ı Ý ý i
        case 0x011E:
        case 0x011F:
        case 0x00D0:
        case 0x00F0: out += u'G'; break; // Ğ ğ Ð ð
        case 0x00DC:
        case 0x00FC: out += u'U'; break;
        case 0x00D6:
        case 0x00F6: out += u'O'; break;
        case 0x00C7:
        case 0x00E7: out += u'C'; break;
        default: out += c.toUpper();
        }
    }
    return out;
}

namespace {

// The text is fetched before its byte count, since fetching can convert the value and so change
// the count. SQL NULL gives a null QString.
QString argText(sqlite3_value *v)
{
    const unsigned char *t = sqlite3_value_text(v);
    if (!t) return QString();
    return QString::fromUtf8(reinterpret_cast<const char *>(t), sqlite3_value_bytes(v));
}

void resultText(sqlite3_context *ctx, const QString &s)
{
    const QByteArray u = s.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because the buffer is gone
    // when this function returns.
    sqlite3_result_text(ctx, u.constData(), u.size(), SQLITE_TRANSIENT);
}

// Local time as text with fixed-width fields, so that comparing the texts as strings compares the
// times.
void fnGetDate(sqlite3_context *ctx, int, sqlite3_value **)
{
    resultText(ctx, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")));
}

void fnRight(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const QString s = argText(argv[0]);
    const int n = sqlite3_value_int(argv[1]);
    // For 'ABCDE', a count of 2 gives 'DE' and a count of 9 the whole text. Zero or less is
    // handled first because QString::right would return the whole string for a negative count; the
    // result is then empty text, not NULL.
    resultText(ctx, n <= 0 ? QString() : s.right(n));
}

void fnLeft(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const QString s = argText(argv[0]);
    const int n = sqlite3_value_int(argv[1]);
    resultText(ctx, n <= 0 ? QString() : s.left(n));
}

// NULL stays NULL. The second argument of the two-argument form is not looked at.
void fnEngChange(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    // Plain ASCII needs no Unicode work: the common case in a price list.
    const unsigned char *t = sqlite3_value_text(argv[0]);
    const int n = sqlite3_value_bytes(argv[0]);
    bool ascii = true;
    for (int i = 0; i < n; ++i)
        if (t[i] >= 0x80) {
            ascii = false;
            break;
        }
    // In UTF-8 every byte of a non-ASCII character is 0x80 or above, so here bytes are characters.
    // Raising a to z then gives exactly what engChange would.
    if (ascii) {
        std::string s(reinterpret_cast<const char *>(t), size_t(n));
        for (char &c : s)
            if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        sqlite3_result_text(ctx, s.data(), int(s.size()), SQLITE_TRANSIENT);
        return;
    }
    resultText(ctx, engChange(QString::fromUtf8(reinterpret_cast<const char *>(t), n)));
}

// A function whose body is one SELECT kept in bx_functions, with its
// arguments as ?1, ?2, ...; it answers the first column of the first row.
struct SqlFunction {
    std::string body;
    // Prepared at the first call and kept for later ones. Waiting until then also lets a body name
    // a function that registerFunctions reaches later in its loop.
    sqlite3_stmt *stmt = nullptr;
};

void fnSqlBody(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    auto *f = static_cast<SqlFunction *>(sqlite3_user_data(ctx));
    sqlite3 *db = sqlite3_context_db_handle(ctx);
    sqlite3_stmt *st = f->stmt;
    bool own = false;
    // The kept statement is busy when its own body has called this function again. Rebinding or
    // resetting it then would break the outer call.
    if (!st || sqlite3_stmt_busy(st)) {
        // A recursive call needs its own statement.
        sqlite3_stmt *fresh = nullptr;
        if (sqlite3_prepare_v2(db, f->body.c_str(), -1, &fresh, nullptr) != SQLITE_OK) {
            sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
            return;
        }
        // The first statement prepared becomes the kept one; one made for a nested call belongs to
        // that call and is finalized at its end.
        if (!f->stmt) f->stmt = fresh;
        else own = true;
        st = fresh;
    }
    // Surplus arguments are ignored when the body uses fewer parameters, and parameters without an
    // argument stay NULL.
    for (int i = 0; i < argc && i < sqlite3_bind_parameter_count(st); ++i)
        sqlite3_bind_value(st, i + 1, argv[i]);
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW)
        sqlite3_result_value(ctx, sqlite3_column_value(st, 0));
    else if (rc == SQLITE_DONE)
        sqlite3_result_null(ctx);
    else
        sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
    // The reset ends the read and makes the statement free for the next call. It leaves the
    // bindings in place, so they are cleared separately.
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    if (own) sqlite3_finalize(st);
}

// SQLite calls this when the function is replaced or its connection closes.
void destroySqlFunction(void *p)
{
    auto *f = static_cast<SqlFunction *>(p);
    if (f->stmt) sqlite3_finalize(f->stmt);
    delete f;
}

} // namespace

int registerFunctions(sqlite3 *db)
{
    // SQL bodies are registered without SQLITE_DETERMINISTIC because they may read tables, and
    // bx_getdate because its answer changes. SQLite may reuse the result of a deterministic
    // function for equal arguments.
    const int flags = SQLITE_UTF8;
    int rc = sqlite3_create_function_v2(db, "bx_getdate", 0, flags, nullptr, fnGetDate, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_create_function_v2(db, "bx_right", 2, flags | SQLITE_DETERMINISTIC, nullptr, fnRight, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_create_function_v2(db, "bx_left", 2, flags | SQLITE_DETERMINISTIC, nullptr, fnLeft, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_create_function_v2(db, "af_EngChange", 2, flags | SQLITE_DETERMINISTIC, nullptr, fnEngChange, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_create_function_v2(db, "af_EngChange", 1, flags | SQLITE_DETERMINISTIC, nullptr, fnEngChange, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return rc;

    // SQL-bodied functions; a database without the table (a fresh file) has none yet.
    sqlite3_stmt *q = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT NAME, NARGS, BODY FROM bx_functions", -1, &q, nullptr) != SQLITE_OK)
        return SQLITE_OK;
    while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
        const char *name = reinterpret_cast<const char *>(sqlite3_column_text(q, 0));
        const int nargs = sqlite3_column_int(q, 1);
        // The body is copied, so a later change in bx_functions has no effect on this connection
        // until the functions are registered again.
        auto *f = new SqlFunction;
        f->body = reinterpret_cast<const char *>(sqlite3_column_text(q, 2));
        const int r = sqlite3_create_function_v2(db, name, nargs, flags, f, fnSqlBody, nullptr, nullptr, destroySqlFunction);
        // SQLite has already called destroySqlFunction on f when registration fails, so deleting
        // it here would free it twice.
        if (r != SQLITE_OK) {
            sqlite3_finalize(q);
            return r;
        }
    }
    sqlite3_finalize(q);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

} // namespace bx::embedded

#ifdef BX_SQLITE_EXT
extern "C" __attribute__((visibility("default"))) int sqlite3_extension_init(sqlite3 *db, char **, const sqlite3_api_routines *api)
{
    // Must come before any other SQLite call, since it fills the pointer those calls go through.
    SQLITE_EXTENSION_INIT2(api);
    return bx::embedded::registerFunctions(db);
}
#endif
