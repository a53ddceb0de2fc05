// The basket page's two heavy moments on the embedded demo database: loading
// a basket of 200 lines (against the same procedure's statement shape run raw
// through sqlite3 as baseline) and sending it as an order.
#include "embedded/engine.h"
#include "basket/sepet.h"
#include "basket/sepetortak.h"
#include "benchcommon.h"
#include "catalogue/stokbilgi.h"
#include "db/connection.h"
#include "db/query.h"
#include "dialogs/dialogs.h"
#include "signin/programuser.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <sqlite3.h>
#include <stdexcept>

using namespace bx::catalogue;
using namespace bx::signin;

namespace bench {

namespace {

constexpr int kSatir = 200;
const QString kCari = QStringLiteral("120.01.0001");

// Deletes the customer's lines before inserting, so every call leaves the same basket whatever a
// previous run did to it.
void doldur(bx::db::Connection &c, const TProgramUser &u, const QStringList &stoklar)
{
    bx::db::Query sil(c, QStringLiteral("DELETE FROM tb_sepet WHERE cari_kodu=:C"));
    sil.setParam(QStringLiteral("C"), kCari);
    sil.exec();
    for (int i = 0; i < stoklar.size(); ++i) {
        bx::basket::SepetSatiri s;
        s.stokKodu = stoklar[i];
        // Quantities repeat as 1, 2, 3, 4, so the lines are not all alike yet stay the same
        // between runs.
        s.miktar = 1 + i % 4;
        bx::basket::qrySepetInsert(c, u, s);
    }
}

} // namespace

int basket(const Options &o)
{
    // A private copy: the order sending changes the database.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("basket.db"));
    if (!QFile::copy(demoDatabase(o), path))
        throw std::runtime_error("cannot copy the demo database");
    bx::db::Connection c(QStringLiteral("dbSirket"));
    c.openEmbedded(path, bx::embedded::engine());
    // The fixed order picks the same stocks each time the database is the same.
    bx::db::Query st(c, QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT WHERE SATIS1 > 0 ORDER BY STOK_KODU"));
    st.open();
    QStringList stoklar;
    for (st.first(); !st.eof() && stoklar.size() < kSatir; st.next())
        stoklar << st.str(QStringLiteral("STOK_KODU"));
    // With fewer stocks the figures would describe a smaller basket than the one reported.
    if (stoklar.size() < kSatir)
        throw std::runtime_error("the demo database has too few priced stocks");

    TProgramUser u;
    u.KullaniciKodu = kCari;
    u.CariKodu = kCari;
    u.Plasiyermi = QStringLiteral("H");
    u.TerninalNo = 1;
    u.SiparisGecebilme = true;
    SessizDialogs dlg(true);
    bx::basket::SepetAyarlari ayar;
    TStokBilgi stok(c, u);
    bx::basket::Sepet sepet(c, dlg, u, ayar, stok);
    doldur(c, u, stoklar);

    // Baseline: the basket's rows read raw, one join of basket and stock per line.
    sqlite3 *raw = nullptr;
    // A second, read-only connection to the same file. The basket is filled before this point, so
    // its rows are there for the baseline to read.
    if (sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open the database");
    const char *sql = "SELECT s.*, k.* FROM tb_sepet s JOIN TB_STOKSABIT k ON k.STOK_KODU = s.stok_kodu "
                      "WHERE s.cari_kodu = ?1 ORDER BY s.inckeyno";
    sqlite3_stmt *q = nullptr;
    if (sqlite3_prepare_v2(raw, sql, -1, &q, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(raw));
    // Kept outside the loop because SQLITE_STATIC makes SQLite use this buffer without copying; it
    // must live as long as the binding is used.
    const QByteArray cari = kCari.toUtf8();

    QList<double> yukle, taban, gonder;
    int satir = 0;
    for (int run = 0; run < o.runs; ++run) {
        QElapsedTimer t;
        t.start();
        sepet.actSepetOpen();
        yukle << double(t.nsecsElapsed()) / 1e6;
        // Read after the time is taken, so the call does not count towards loading.
        satir = sepet.satirSayisi();

        t.restart();
        sqlite3_bind_text(q, 1, cari.constData(), int(cari.size()), SQLITE_STATIC);
        // Every column of both tables is fetched as text, so the baseline pays for reading the
        // values and not just for finding the rows.
        while (sqlite3_step(q) == SQLITE_ROW)
            for (int i = 0; i < sqlite3_column_count(q); ++i)
                (void)sqlite3_column_text(q, i);
        // Ends this read and makes the statement ready for the next round; the binding survives
        // and is simply set again.
        sqlite3_reset(q);
        taban << double(t.nsecsElapsed()) / 1e6;
    }
    // The statement goes first, since sqlite3_close refuses to close while one is open. Closing
    // here also keeps this reader out of the way of the writes below.
    sqlite3_finalize(q);
    sqlite3_close(raw);
    if (satir != kSatir)
        throw std::runtime_error("the basket did not load all its lines");
    const double y = median(yukle), b = median(taban);
    print(QStringLiteral("basket_load"), {QStringLiteral("lines=%1").arg(satir), QStringLiteral("runs=%1").arg(o.runs),
                                          QStringLiteral("median_ms=%1").arg(y, 0, 'f', 2),
                                          QStringLiteral("baseline_ms=%1").arg(b, 0, 'f', 2),
                                          QStringLiteral("ratio=%1").arg(b > 0 ? y / b : 0, 0, 'f', 2)});

    for (int run = 0; run < o.runs; ++run) {
        // Refilled before the timer starts, so each sending finds 200 lines and the inserts stay
        // out of the figure.
        doldur(c, u, stoklar);
        QElapsedTimer t;
        t.start();
        bx::db::Query g(c);
        // The same call as in SiparisGonder::gonder(), made directly: the limit checks, the
        // payment decision and the shipping dialog are not part of the time. Setting the
        // parameters is.
        g.setLines({QStringLiteral("EXEC ap_SiparisKaydetDepo :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU,:SIPARISNOT,"),
                    QStringLiteral(":SEVKTIPI,:SEVKFIRMA,:GONDERENID,:NAKLIYE,:SUBEKODU,:DEPOKODU")});
        g.setParam(QStringLiteral("CARIKOD"), kCari);
        g.setParam(QStringLiteral("PLASIYERMI"), u.Plasiyermi);
        g.setParam(QStringLiteral("PLASIYERKODU"), QStringLiteral(""));
        g.setParam(QStringLiteral("TERMINALNO"), 1);
        g.setParam(QStringLiteral("TUMU"), true);
        g.setParam(QStringLiteral("SIPARISNOT"), QStringLiteral(""));
        g.setParam(QStringLiteral("SEVKTIPI"), QStringLiteral(""));
        g.setParam(QStringLiteral("SEVKFIRMA"), QStringLiteral("KARGO"));
        g.setParam(QStringLiteral("GONDERENID"), kCari);
        // Corresponds to an order that did not fall under the cargo limit.
        g.setParam(QStringLiteral("NAKLIYE"), false);
        g.setParam(QStringLiteral("SUBEKODU"), QStringLiteral("0"));
        g.setParam(QStringLiteral("DEPOKODU"), 0);
        g.exec();
        gonder << double(t.nsecsElapsed()) / 1e6;
    }
    // No raw counterpart is run for the sending, so this line has neither a baseline nor a ratio.
    print(QStringLiteral("order_send"), {QStringLiteral("lines=%1").arg(kSatir), QStringLiteral("runs=%1").arg(o.runs),
                                         QStringLiteral("median_ms=%1").arg(median(gonder), 0, 'f', 2)});
    return 0;
}

} // namespace bench
