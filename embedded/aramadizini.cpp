/*
 * Rebuilds the stock search index in SQLite, or marks it as off. Both entry points send their
 * statements through calistir, which makes the list all or nothing with a savepoint, unless a
 * transaction is already open; then undoing is left to the caller.
 */
#include "embedded/aramadizini.h"
#include "embedded/log.h"
#include "util/exceptiontext.h"

#include <QStringList>

namespace bx::embedded {

namespace {

void calistir(db::SqlExecutor &ex, const QStringList &komutlar)
{
    const bool kendi = !ex.inTransaction();
    if (kendi) ex.runSqlite(QStringLiteral("SAVEPOINT bx_aramadizini"), {});
    try {
        for (const QString &k : komutlar) ex.runSqlite(k, {});
    } catch (...) {
        if (kendi) {
            try {
                // ROLLBACK TO undoes the changes but leaves the savepoint open, so RELEASE must
                // follow to end it.
                ex.runSqlite(QStringLiteral("ROLLBACK TO bx_aramadizini"), {});
                ex.runSqlite(QStringLiteral("RELEASE bx_aramadizini"), {});
            } catch (...) {
                qCWarning(lc) << "search index upkeep not rolled back:" << util::exceptionText();
            }
        }
        throw;
    }
    if (kendi) ex.runSqlite(QStringLiteral("RELEASE bx_aramadizini"), {});
}

} // namespace

void aramaDiziniDurdur(db::SqlExecutor &ex)
{
    calistir(ex, {QStringLiteral("UPDATE bx_stokara_durum SET DURUM = 0, SIRALI = 0")});
}

void aramaDiziniKur(db::SqlExecutor &ex)
{
    // The state is cleared first and set to 1 last, so it reads 1 only after the texts and the
    // index were rebuilt without an error.
    calistir(ex, {
                     QStringLiteral("UPDATE bx_stokara_durum SET DURUM = 0, SIRALI = 0"),
                     QStringLiteral("DELETE FROM bx_stokara_metin"),
                     // In code order: the list reads matches in the texts' row order.
                     QStringLiteral("INSERT INTO bx_stokara_metin(STOK_KODU, METIN) SELECT STOK_KODU, METIN FROM bx_stokara_kaynak ORDER BY STOK_KODU"),
                     QStringLiteral("INSERT INTO bx_stokara(bx_stokara) VALUES('rebuild')"),
                     QStringLiteral("UPDATE bx_stokara_durum SET DURUM = 1, SIRALI = 1"),
                 });
}

} // namespace bx::embedded
