// The catalogue's side lists as a user opens them: the follow-list check, the
// equivalents window, the equivalents upkeep search and the five product
// lists, each through the logic and the database layer, against the same
// statements replayed through the raw sqlite3 API (captured while they ran).
#include "benchcommon.h"
#include "catalogue/muadilpenceresi.h"
#include "catalogue/muadiltanimlama.h"
#include "catalogue/takipgelenler.h"
#include "catalogue/urunlistesi.h"
#include "db/connection.h"
#include "db/query.h"
#include "embedded/engine.h"
#include "embedded/sqlfunctions.h"
#include "signin/programuser.h"

#include <QElapsedTimer>
#include <QHash>
#include <functional>
#include <sqlite3.h>
#include <stdexcept>

namespace bench {

namespace {

using namespace bx::catalogue;
using bx::signin::TProgramUser;

// Statement texts gathered by izle, in the order they ran; nothing is added while acik is false.
struct Yakalanan {
    QStringList komutlar;
    bool acik = false;
};

// SQLite calls this as a traced statement starts. ctx is the Yakalanan given at registration and p
// is the running statement.
int izle(unsigned tur, void *ctx, void *p, void *)
{
    auto *y = static_cast<Yakalanan *>(ctx);
    if (!y->acik || tur != SQLITE_TRACE_STMT) return 0;
    auto *st = static_cast<sqlite3_stmt *>(p);
    // Writes are left out because the replay connection is opened read-only; EXPLAIN statements
    // are no part of the work compared.
    if (sqlite3_stmt_isexplain(st) || !sqlite3_stmt_readonly(st)) return 0;
    // The expanded text has the bound values written in, so the replay needs no binding. The
    // string belongs to the caller and must go back through sqlite3_free.
    if (char *sql = sqlite3_expanded_sql(st)) {
        const QString metin = QString::fromUtf8(sql);
        if (!metin.startsWith(QLatin1String("--"))) y->komutlar << metin;
        sqlite3_free(sql);
    }
    return 0;
}

// Runs statements on a connection of its own, every value of every row read.
qint64 yinele(sqlite3 *h, QHash<QString, sqlite3_stmt *> &onbellek, const QStringList &komutlar)
{
    qint64 satir = 0;
    for (const QString &sql : komutlar) {
        // Statements are cached by their full text, so a text is prepared on its first replay and
        // only stepped after that. The same text with other bound values is a separate entry.
        sqlite3_stmt *st = onbellek.value(sql);
        if (!st) {
            const QByteArray b = sql.toUtf8();
            if (sqlite3_prepare_v2(h, b.constData(), -1, &st, nullptr) != SQLITE_OK || !st)
                throw std::runtime_error(std::string("replay: ") + sqlite3_errmsg(h));
            onbellek.insert(sql, st);
        }
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int i = 0, n = sqlite3_column_count(st); i < n; ++i) (void)sqlite3_column_text(st, i);
            ++satir;
        }
        // The reset ends the statement's read and lets the cached statement start from its first
        // row in the next run.
        sqlite3_reset(st);
    }
    return satir;
}

// Takes what a product list asks of its window and does nothing, so only the logic and the
// database are timed.
class SessizListe : public IUrunListesiView {
public:
    void sepeteEkle(const QString &) override {}
    void resimGoster(const QString &, const QString &, bool) override {}
};

// Stands in for both the equivalents window and the basket, which is why it is passed twice to
// MuadilPenceresi.
class SessizMuadil : public IMuadilView, public ISepeteSatirEkle {
public:
    void miktaraOdaklan(int) override {}
    void kapat() override {}
    void sepeteSatirEkle(const QString &, double) override {}
};

} // namespace

// Runs each list once to capture its statements, then times the list and the replay of those
// statements side by side. The timed list runs include building the list object.
int catalogueExtras(const Options &o)
{
    const QString path = demoDatabase(o);
    const int items = itemsOf(o, path);
    bx::db::Connection c(QStringLiteral("bench"));
    c.openEmbedded(path, bx::embedded::engine());
    // The trace hook needs the raw handle of the very connection the lists use, so a connection
    // without one cannot be measured.
    auto *h = static_cast<sqlite3 *>(c.sqliteHandle());
    if (!h) throw std::runtime_error("the catalogue bench needs the SQLite driver");

    TProgramUser user;
    user.KullaniciTipi = 0;
    user.Plasiyermi = QStringLiteral("H");
    user.KullaniciKodu = user.CariKodu = QStringLiteral("120.01.0001");
    user.TerninalNo = 1;
    SessizDialogs dialogs;
    SessizListe liste;
    SessizMuadil muadil;
    // Picks the group of equivalents with the most items. Ties go to the lowest MUADILID, so the
    // same file always gives the same group.
    bx::db::Query grup(c, QStringLiteral("SELECT MUADILID, COUNT(*) AS N FROM TB_STOKSABIT WHERE MUADILID <> 0 "
                                         "GROUP BY MUADILID ORDER BY N DESC, MUADILID LIMIT 1"));
    grup.open();
    MuadilAyar ayar;
    ayar.muadilId = grup.str(QStringLiteral("MUADILID"));

    struct Figur {
        QString ad;
        std::function<int()> calistir; // rows shown
    };
    // Returns a closure that is called later. tur is copied because the parameter is gone by then;
    // the connection, user and views are locals of catalogueExtras and outlive the calls.
    auto urunListesi = [&](UrunListesiTuru tur) {
        return [&, tur] {
            UrunListesi l(tur, c, user, dialogs, liste, true, {});
            l.getir();
            return l.satirSayisi();
        };
    };
    const QList<Figur> figurler{
        {QStringLiteral("takip_denetimi"),
         [&] {
             TakipGelenler g(c, user, dialogs, muadil);
             g.ac();
             return g.satirSayisi();
         }},
        {QStringLiteral("muadil_penceresi"),
         [&] {
             MuadilPenceresi p(c, user, dialogs, muadil, muadil, ayar);
             p.goster();
             return p.satirSayisi();
         }},
        {QStringLiteral("muadil_tanimlama"),
         [&] {
             MuadilTanimlama t(c, dialogs);
             t.hizliArama = QStringLiteral("BALATA");
             t.bul();
             return t.satirSayisi();
         }},
        {QStringLiteral("bugun_giren"), urunListesi(UrunListesiTuru::BugunGiren)},
        {QStringLiteral("cok_satan"), urunListesi(UrunListesiTuru::CokSatan)},
        {QStringLiteral("fiyati_degisen"), urunListesi(UrunListesiTuru::FiyatiDegisen)},
        {QStringLiteral("hareketsiz_stok"), urunListesi(UrunListesiTuru::HareketsizStok)},
        {QStringLiteral("kritik_stok"), urunListesi(UrunListesiTuru::KritikStok)},
    };

    // The replay gets its own connection, so its statements do not pass through the database layer
    // or the trace hook.
    sqlite3 *ham = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &ham, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open " + path.toStdString());
    // A negative cache_size counts in KiB: 131072 KiB is 128 MiB of page cache.
    sqlite3_exec(ham, "PRAGMA cache_size = -131072", nullptr, nullptr, nullptr);
    // Must come before the first replay, since a captured statement that calls one of these
    // functions could not be prepared without them.
    bx::embedded::registerFunctions(ham);
    QHash<QString, sqlite3_stmt *> onbellek;
    for (const Figur &f : figurler) {
        Yakalanan y;
        // This first pass is not timed; it yields the row count and the statements for the
        // baseline.
        sqlite3_trace_v2(h, SQLITE_TRACE_STMT, &izle, &y);
        y.acik = true;
        const int satir = f.calistir();
        y.acik = false;
        // The hook holds a pointer to y, which lives for one turn of the loop. Taking it off here
        // also keeps tracing out of the timed runs.
        sqlite3_trace_v2(h, 0, nullptr, nullptr);
        // An empty capture would make the baseline measure nothing and the ratio meaningless.
        if (y.komutlar.isEmpty()) throw std::runtime_error("no statement captured for " + f.ad.toStdString());
        QList<double> bizim, taban;
        for (int run = 0; run < o.runs; ++run) {
            QElapsedTimer t;
            // Both sides are timed in turn within a run, so a slow spell of the machine tends to
            // fall on both.
            t.start();
            f.calistir();
            bizim << double(t.nsecsElapsed()) / 1e6;
            t.restart();
            yinele(ham, onbellek, y.komutlar);
            taban << double(t.nsecsElapsed()) / 1e6;
        }
        // A ratio of 1.50 means the list took 6 ms where its bare statements took 4 ms; a zero
        // baseline prints 0 instead of dividing.
        const double m = median(bizim), b = median(taban);
        print(QStringLiteral("catalogue-extras"),
              {QStringLiteral("list=%1").arg(f.ad), QStringLiteral("items=%1").arg(items), QStringLiteral("rows=%1").arg(satir),
               QStringLiteral("statements=%1").arg(y.komutlar.size()), QStringLiteral("runs=%1").arg(o.runs),
               QStringLiteral("median_ms=%1").arg(m, 0, 'f', 2), QStringLiteral("baseline_ms=%1").arg(b, 0, 'f', 2),
               QStringLiteral("ratio=%1").arg(b > 0 ? m / b : 0, 0, 'f', 2)});
    }
    // sqlite3_close refuses with SQLITE_BUSY while prepared statements remain, so they are
    // finalized first.
    for (sqlite3_stmt *s : std::as_const(onbellek)) sqlite3_finalize(s);
    sqlite3_close(ham);
    // The silent dialogs keep warnings instead of showing them. One warning means a list did not
    // run as expected, so the tool ends with an error, after the figures have been printed.
    if (!dialogs.gosterilen.isEmpty())
        throw std::runtime_error("a list showed a message: " + dialogs.gosterilen.first().toStdString());
    return 0;
}

} // namespace bench
