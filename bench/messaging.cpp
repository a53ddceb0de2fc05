// One round of what the main window pulls from the server without being
// asked (the start-up and periodic messages, the reminder, both top banners,
// the footer and the ticker) through db/ and the embedded procedures, against
// the same statements run directly on the engine.
#include "benchcommon.h"
#include "embedded/engine.h"
#include "db/connection.h"
#include "db/query.h"
#include "messaging/bannerlar.h"
#include "messaging/sunucumesajlari.h"
#include "messaging/yuruyenyazi.h"

#include <QDate>
#include <QElapsedTimer>
#include <sqlite3.h>
#include <stdexcept>

namespace bench {

namespace {

// Used on both sides, as the CARIKOD parameter and as ?1, so that both select the same customer's
// rows.
const char *const kCari = "120.01.0001";

// One baseline statement and which parameters it takes. The flags must match the text: binding a
// number the statement does not contain is an error in SQLite, and an unbound one counts as NULL.
struct HamSorgu {
    const char *sql;
    bool cariKod; // ?1 = customer code
    bool tarih;   // ?2 = today
};

// The procedures' statements as the engine runs them for a customer at terminal 1.
const HamSorgu kHam[] = {
    {"SELECT m.TIP, m.ACIKLAMA, m.INCKEYNO, m.RESIM FROM TB_MESAJ m WHERE m.AKTIF = 1 AND m.YERI IN ('A', '') "
     "AND m.HEDEF IN ('', 'C') AND m.KOD IN ('', ?1) AND IFNULL(m.BASLANGIC, '0001-01-01') <= ?2 "
     "AND IFNULL(m.BITIS, '9999-12-31') >= ?2 ORDER BY m.INCKEYNO LIMIT 1",
     true, true},
    {"SELECT m.TIP, m.ACIKLAMA, m.INCKEYNO, m.RESIM FROM TB_MESAJ m WHERE m.AKTIF = 1 AND m.YERI IN ('P', '') "
     "AND m.HEDEF IN ('', 'C') AND m.KOD IN ('', ?1) AND IFNULL(m.BASLANGIC, '0001-01-01') <= ?2 "
     "AND IFNULL(m.BITIS, '9999-12-31') >= ?2 AND NOT EXISTS (SELECT 1 FROM tb_reklamdetay d WHERE "
     "d.reklam_id = m.INCKEYNO AND d.terminal_no = 1 AND d.musteri_id = ?1) ORDER BY m.INCKEYNO LIMIT 1",
     true, true},
    {"SELECT m.TIP, m.ACIKLAMA, m.INCKEYNO, m.RESIM FROM TB_MESAJ m JOIN (SELECT reklam_id, MAX(GOSTERIM_ZAMANI) AS SON "
     "FROM tb_reklamdetay WHERE terminal_no = 1 AND musteri_id = ?1 GROUP BY reklam_id) d ON d.reklam_id = m.INCKEYNO "
     "WHERE m.AKTIF = 1 AND m.YERI IN ('P', '') AND m.HEDEF IN ('', 'C') AND m.KOD IN ('', ?1) "
     "AND IFNULL(m.BASLANGIC, '0001-01-01') <= ?2 AND IFNULL(m.BITIS, '9999-12-31') >= ?2 "
     "AND d.SON <= datetime(?2, '-1 day') ORDER BY d.SON, m.INCKEYNO LIMIT 1",
     true, true},
    {"SELECT INCKEYNO, RESIM, ARAMATEXT, MARKA, LINK, ISLINK FROM TB_BANNER WHERE YER = 'L' AND AKTIF = 1 ORDER BY INCKEYNO",
     false, false},
    {"SELECT INCKEYNO, RESIM, ARAMATEXT, MARKA, LINK, ISLINK, STOKKODU, URETICIKODU FROM TB_BANNER WHERE YER = 'R' "
     "AND AKTIF = 1 ORDER BY INCKEYNO",
     false, false},
    {"SELECT INCKEYNO, RESIM, ARAMATEXT, MARKA, LINK, ISLINK FROM TB_BANNER WHERE YER = 'F' AND AKTIF = 1 "
     "ORDER BY INCKEYNO DESC",
     false, false},
    {"SELECT yazi, sure FROM TB_YURUYENYAZI WHERE AKTIF = 1 AND HEDEF IN ('', 'C') ORDER BY INCKEYNO", false, false},
};

// Reads every column of every row, as the program reads what it shows.
int hepsiniOku(sqlite3_stmt *st)
{
    // Reads values by their stored type, so no conversion is added, and returns the number of rows
    // for the comparison at the end.
    int satir = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const int n = sqlite3_column_count(st);
        for (int i = 0; i < n; ++i) {
            switch (sqlite3_column_type(st, i)) {
            case SQLITE_INTEGER: (void)sqlite3_column_int64(st, i); break;
            case SQLITE_FLOAT: (void)sqlite3_column_double(st, i); break;
            // The pointer is fetched before the length, the order SQLite recommends for reading a
            // blob.
            case SQLITE_BLOB:
                (void)sqlite3_column_blob(st, i);
                (void)sqlite3_column_bytes(st, i);
                break;
            case SQLITE_NULL: break;
            default: (void)sqlite3_column_text(st, i); break;
            }
        }
        ++satir;
    }
    // Leaves the statement ready for the next round. Bindings survive a reset, which is why the
    // customer and date are bound only once.
    sqlite3_reset(st);
    return satir;
}

} // namespace

// Times the same round of pulls on two connections to one file. A statement added to one side
// needs its counterpart on the other, or the row totals part and the figure fails.
int messaging(const Options &o)
{
    const QString path = demoDatabase(o);
    const int items = itemsOf(o, path);
    bx::db::Connection c(QStringLiteral("bench"));
    c.openEmbedded(path, bx::embedded::engine());
    // A single round is short, so a timed sample holds 200 of them; the printed medians are for
    // all 200, not for one.
    const int turlar = 200;

    sqlite3 *raw = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open " + path.toStdString());
    QList<sqlite3_stmt *> hazir;
    // Both byte arrays are bound without copying and so must outlive the statements. The date is
    // ISO text such as 2024-03-05, which sorts as text in date order and can be compared directly
    // with the start and end columns.
    const QByteArray cari(kCari), bugun = QDate::currentDate().toString(Qt::ISODate).toUtf8();
    for (const HamSorgu &h : kHam) {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(raw, h.sql, -1, &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(raw));
        // ?1 may occur several times in a statement, but one bind fills all its places.
        if (h.cariKod)
            sqlite3_bind_text(st, 1, cari.constData(), int(cari.size()), SQLITE_STATIC);
        if (h.tarih)
            sqlite3_bind_text(st, 2, bugun.constData(), int(bugun.size()), SQLITE_STATIC);
        hazir << st;
    }

    using bx::messaging::BannerListesi;
    // Created once and loaded again in each round, so building these objects is not part of the
    // time.
    BannerListesi sol(QStringLiteral("EXEC ap_GetBannerNew 'L'"), false);
    BannerListesi sag(QStringLiteral("EXEC ap_GetBannerNew 'R'"), false);
    BannerListesi alt(QStringLiteral("EXEC ap_GetFooter"), true);
    // Builds a new query on each call, so the measured time includes setting its text and
    // parameters. yer is null for kGetMessage2, which is run without a YERI parameter.
    auto mesaj = [&c](const QString &sql, const char *yer) {
        bx::db::Query q(c, sql);
        q.setParam(QStringLiteral("PLAKODU"), QStringLiteral(""));
        q.setParam(QStringLiteral("CARIKOD"), QString::fromLatin1(kCari));
        q.setParam(QStringLiteral("TERMINALNO"), 1);
        if (yer)
            q.setParam(QStringLiteral("YERI"), QString::fromLatin1(yer));
        q.open();
        return q.rowCount();
    };
    // Unlike the messages, the ticker's query is built and given its parameters once, then only
    // reopened in the rounds.
    bx::db::Query yazi(c, bx::messaging::YuruyenYazi::kSorgu);
    yazi.setParam(QStringLiteral("PLAKODU"), QStringLiteral(""));
    yazi.setParam(QStringLiteral("CARIKOD"), QString::fromLatin1(kCari));

    qint64 bizim = 0, ham = 0;
    QList<double> ours, base;
    for (int run = 0; run < o.runs; ++run) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < turlar; ++i) {
            // One round makes seven pulls, three for messages, three for banners and footer and
            // one for the ticker, matching the seven entries of kHam.
            bizim += mesaj(bx::messaging::SunucuMesajlari::kGetMessage, "A");
            bizim += mesaj(bx::messaging::SunucuMesajlari::kGetMessage, "P");
            bizim += mesaj(bx::messaging::SunucuMesajlari::kGetMessage2, nullptr);
            sol.yukle(c);
            sag.yukle(c);
            alt.yukle(c);
            // The counts are added after all three loads and belong to this round alone, so they
            // can be summed like the rows of the other queries.
            bizim += sol.adet() + sag.adet() + alt.adet();
            yazi.open();
            bizim += yazi.rowCount();
        }
        ours << double(t.nsecsElapsed()) / 1e6;
        t.restart();
        // The prepared statements run in the order of kHam, with the same number of rounds as the
        // other side.
        for (int i = 0; i < turlar; ++i)
            for (sqlite3_stmt *st : hazir)
                ham += hepsiniOku(st);
        base << double(t.nsecsElapsed()) / 1e6;
    }
    // The statements go before their connection, which would otherwise refuse to close.
    for (sqlite3_stmt *st : hazir)
        sqlite3_finalize(st);
    sqlite3_close(raw);
    // Only the totals over all runs and rounds are compared, not the contents of the rows.
    if (bizim != ham)
        throw std::runtime_error("the two roads found different rows");

    // The rows field below is brought back to one round: a total of 9800 over 7 runs of 200 rounds
    // prints rows=7.
    const double m = median(ours), b = median(base);
    print(QStringLiteral("messaging"),
          {QStringLiteral("items=%1").arg(items), QStringLiteral("rounds=%1").arg(turlar),
           QStringLiteral("statements_per_round=%1").arg(int(std::size(kHam))), QStringLiteral("rows=%1").arg(bizim / o.runs / turlar),
           QStringLiteral("runs=%1").arg(o.runs), QStringLiteral("median_ms=%1").arg(m, 0, 'f', 2),
           QStringLiteral("baseline_ms=%1").arg(b, 0, 'f', 2), QStringLiteral("ratio=%1").arg(m / b, 0, 'f', 2)});
    return 0;
}

} // namespace bench
