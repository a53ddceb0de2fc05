// The order desk's two heavy moments on the embedded demo database: the
// desk refresh with 1,000 waiting orders, and the transfer of a 200-line
// order into the simulated ERP. Baselines: the same statements run raw
// through sqlite3 on the same file in the same run.
#include "benchcommon.h"
#include "db/connection.h"
#include "embedded/engine.h"
#include "db/query.h"
#include "db/values.h"
#include "erp/netopenx.h"
#include "erp/simuleerp.h"
#include "orders/netsisaktarim.h"
#include "orders/siparisayar.h"
#include "orders/siparisdetay.h"
#include "orders/siparisonay.h"
#include "signin/programuser.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <sqlite3.h>
#include <stdexcept>

namespace bench {

namespace {

// Times two jobs through the program's own classes and again as raw sqlite3 calls, then prints the
// median of each side and their ratio. All connections work on one temporary copy of the demo
// database. A raw connection first fills it with waiting orders, which the desk and the bare
// statement then read in turn. For the second figure each round creates a fresh order, transfers
// it with the clock running, then writes comparable rows by hand. A refresh or transfer that does
// not complete throws before its figure is printed.
constexpr int kBekleyen = 1000;
constexpr int kSatir = 200;

// Owns one raw connection for its scope. Statements prepared on it belong to the caller and must
// be finalized before the destructor runs, because sqlite3_close refuses a connection that still
// has open statements.
struct Ham {
    sqlite3 *db = nullptr;
    explicit Ham(const QString &path)
    {
        if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open the database");
        sqlite3_busy_timeout(db, 10000);
    }
    ~Ham() { sqlite3_close(db); }
    void exec(const char *sql) const
    {
        char *err = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
            const std::string m = err ? err : "sqlite error";
            sqlite3_free(err);
            throw std::runtime_error(m);
        }
    }
    sqlite3_stmt *prepare(const char *sql) const
    {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
        return st;
    }
    static void tuket(sqlite3_stmt *st)
    {
        // Each column is fetched as text, so the baseline pays for reading the values and not just
        // for stepping.
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int i = 0; i < sqlite3_column_count(st); ++i) (void)sqlite3_column_text(st, i);
        sqlite3_reset(st);
    }
};

void satir(const QString &name, int n, int runs, double ms, double taban)
{
    // A baseline that is not positive gives ratio 0 instead of a division by zero; 12 ms against 4
    // ms prints 3.00.
    print(name, {QStringLiteral("n=%1").arg(n), QStringLiteral("runs=%1").arg(runs), QStringLiteral("median_ms=%1").arg(ms, 0, 'f', 2),
                 QStringLiteral("baseline_ms=%1").arg(taban, 0, 'f', 2),
                 QStringLiteral("ratio=%1").arg(taban > 0 ? ms / taban : 0, 0, 'f', 2)});
}

} // namespace

int orders(const Options &o)
{
    // A private copy: both figures write.
    QTemporaryDir dir;
    // dir is declared before the connections, so it is destroyed after them and the folder goes
    // only when nothing here uses the file.
    const QString path = dir.filePath(QStringLiteral("orders.db"));
    if (!QFile::copy(demoDatabase(o), path)) throw std::runtime_error("cannot copy the demo database");
    bx::db::Connection c(QStringLiteral("dbSirket"));
    c.openEmbedded(path, bx::embedded::engine());
    const QString cari = bx::db::asText([&] {
        bx::db::Query q(c, QStringLiteral("SELECT MIN(CARI_KOD) FROM TB_CARISABIT"));
        q.open();
        return q.value(0);
    }());

    // -- the desk with 1,000 waiting orders ---------------------------------
    {
        Ham h(path);
        h.exec("BEGIN");
        // Orders already waiting are set to 'E' first, so that the 1,000 inserted below can be
        // counted exactly.
        h.exec("UPDATE tb_siparis SET onaylanmis = 'E' WHERE onaylanmis IN ('H', 'X')");
        // The literal 1000 has to match kBekleyen. The join deals the orders out to the customers
        // in turn: with 300 customers, i = 300 gives r = 1 and i = 301 gives r = 2. Every 20th
        // order is 'X' (50 rows), every 15th has kilitli 'E' (66 rows), and the ages run from 0 to
        // 71 hours.
        h.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
               "INSERT INTO tb_siparis(cari_kodu, kayit_carikodu, tarih, siparis_not, SEVKTIPI, SEVKFIRMA, genel_toplam, onaylanmis, kilitli) "
               "SELECT c.CARI_KOD, c.CARI_KOD, datetime('now', '-' || (n.i % 72) || ' hours'), 'Not ' || n.i, 'BVAR', 'ANLAŞMALI KARGO', "
               "n.i * 10.5, CASE WHEN n.i % 20 = 0 THEN 'X' ELSE 'H' END, CASE WHEN n.i % 15 = 0 THEN 'E' ELSE 'H' END "
               "FROM n JOIN (SELECT CARI_KOD, ROW_NUMBER() OVER (ORDER BY CARI_KOD) AS r FROM TB_CARISABIT) c "
               "ON c.r = 1 + n.i % (SELECT COUNT(*) FROM TB_CARISABIT)");
        h.exec("COMMIT");
    }
    bx::signin::TProgramUser u;
    u.KullaniciTipi = 2;
    u.KullaniciKodu = QStringLiteral("D01");
    u.Plasiyermi = QStringLiteral("E");
    u.TicarisetUser = QStringLiteral("DESTEK");
    SessizDialogs dlg(true);
    bx::orders::SiparisOnay masa(c, dlg, u);
    // The 66 rows with kilitli 'E' have to be listed as well, or the count after the loop falls
    // short of kBekleyen.
    masa.kilitlilerGelmesin = false;
    {
        Ham h(path);
        // The statement of the waiting-order procedure, parameter bound, rows read whole.
        QFile f(QStringLiteral(":/procedures/ap_BekleyenSiparis.sql"));
        if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("the procedure text is missing");
        QString body = QString::fromUtf8(f.readAll());
        // Keeps the text from the first SELECT up to the last semicolon, without it, which drops
        // whatever precedes the query.
        body = body.mid(body.indexOf(QLatin1String("SELECT")));
        body = body.left(body.lastIndexOf(QLatin1String(";")));
        // The parameter is numbered, so one bind serves every place where @KILIT stood.
        body.replace(QLatin1String("@KILIT"), QLatin1String("?1"));
        sqlite3_stmt *st = h.prepare(body.toUtf8().constData());
        QList<double> desk, taban;
        for (int run = 0; run < o.runs; ++run) {
            QElapsedTimer t;
            t.start();
            if (!masa.yenile()) throw std::runtime_error("the desk did not load");
            desk << double(t.nsecsElapsed()) / 1e6;
            t.restart();
            sqlite3_bind_null(st, 1);
            Ham::tuket(st);
            taban << double(t.nsecsElapsed()) / 1e6;
        }
        sqlite3_finalize(st);
        if (masa.satirSayisi() != kBekleyen) throw std::runtime_error("the desk did not list every waiting order");
        satir(QStringLiteral("orders_desk_refresh"), masa.satirSayisi(), o.runs, median(desk), median(taban));
    }

    // -- transfer of a 200-line order --------------------------------------
    QStringList stoklar;
    {
        bx::db::Query q(c, QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT WHERE SATIS1 > 0 ORDER BY STOK_KODU"));
        q.open();
        for (q.first(); !q.eof() && stoklar.size() < kSatir; q.next()) stoklar << q.str(QStringLiteral("STOK_KODU"));
    }
    // The loops below index stoklar from 0 to kSatir - 1, so a shorter list has to stop here.
    if (stoklar.size() < kSatir) throw std::runtime_error("the demo database has too few priced stocks");
    // Gives each round an order that has not been transferred yet. The number is read back as the
    // highest siparis_no inside the inserting transaction, so another connection's insert cannot
    // come between; this relies on new numbers being the highest.
    auto yeniSiparis = [&]() -> qint64 {
        bx::db::Transaction tx(c);
        bx::db::Query h(c, QStringLiteral("INSERT INTO tb_siparis(cari_kodu, kayit_carikodu, onaylanmis, muhasebe_onay, siparis_not) "
                                          "VALUES(:C, :C, 'H', 'E', 'bench')"));
        h.setParam(QStringLiteral("C"), cari);
        h.exec();
        bx::db::Query n(c, QStringLiteral("SELECT MAX(siparis_no) FROM tb_siparis"));
        n.open();
        const qint64 no = bx::db::asInt(n.value(0));
        // The amounts agree with one another: 10 less 5 per cent is 9.5, and 2 times 9.5 is the 19
        // in nettoplam.
        bx::db::Query d(c, QStringLiteral("INSERT INTO tb_siparisdetay(siparis_no, cari_kodu, SIRA, stok_kodu, miktar, brutfiyat, isk1, "
                                          "netfiyat, nettoplam, kdv_orani, DEPO_KODU) VALUES(:N, :C, :S, :K, 2, 10, 5, 9.5, 19, 20, 1)"));
        for (int i = 0; i < kSatir; ++i) {
            d.setParam(QStringLiteral("N"), no);
            d.setParam(QStringLiteral("C"), cari);
            d.setParam(QStringLiteral("S"), i + 1);
            d.setParam(QStringLiteral("K"), stoklar[i]);
            d.exec();
        }
        tx.commit();
        return no;
    };

    bx::erp::SimuleErp erp(path);
    bx::erp::NetOpenX netopenx(&erp, dlg);
    netopenx.setSirketBilgileri(QStringLiteral("DEMO2026"), u.TicarisetUser, QString());
    bx::orders::SiparisAyarlari ayar;
    ayar.SeriNo = QStringLiteral("B");
    ayar.SeriOtomatik = true;
    QList<double> aktarim, taban;
    Ham h(path);
    // The three statements are prepared once, outside the clock, so the baseline carries no cost
    // for parsing them.
    sqlite3_stmt *basStmt = h.prepare("INSERT INTO TBLSIPAMAS(SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, TIPI, ACIKLAMA, BRUTTUTAR, "
                                      "KDV, GENELTOPLAM) VALUES(0, '6', ?1, ?2, date('now'), 2, 'bench', 1, 1, 1)");
    sqlite3_stmt *satStmt = h.prepare("INSERT INTO TBLSIPATRA(SUBE_KODU, STOK_KODU, FISNO, STHAR_FTIRSIP, STHAR_TARIH, STHAR_ACIKLAMA, "
                                      "STHAR_CARIKOD, STHAR_GCMIK, STHAR_NF, STHAR_BF, STRA_SIPKONT) "
                                      "VALUES(0, ?1, ?2, '6', date('now'), ?3, ?3, 2, 9.5, 10, ?4)");
    sqlite3_stmt *ekStmt = h.prepare("INSERT INTO TBLFATUEK(SUBE_KODU, FKOD, FATIRSNO, CKOD, ACIK8) VALUES(0, '6', ?1, ?2, 'bench')");
    const QByteArray cariU = cari.toUtf8();
    for (int run = 0; run < o.runs; ++run) {
        const qint64 no = yeniSiparis();
        bx::orders::SiparisDetay detay(c, dlg, u, ayar, netopenx);
        QElapsedTimer t;
        t.start();
        if (!detay.ac(no)) throw std::runtime_error("the order did not open");
        if (bx::orders::NetsisAktarim(detay).calistir() != bx::orders::NetsisAktarim::Sonuc::Aktarildi)
            throw std::runtime_error("the transfer did not complete");
        aktarim << double(t.nsecsElapsed()) / 1e6;

        // Baseline: the rows the transfer writes, written raw in one transaction.
        const QByteArray fis = QStringLiteral("Z%1").arg(run + 1, 14, 10, QChar(u'0')).toUtf8();
        t.restart();
        // Takes the write lock at the start, so any wait for another connection happens here and
        // not at the first insert.
        h.exec("BEGIN IMMEDIATE");
        // For run 0 fis is Z followed by the fourteen digits 00000000000001. fis and cariU outlive
        // the steps that read them, so SQLITE_STATIC can spare the copy.
        sqlite3_bind_text(basStmt, 1, fis.constData(), -1, SQLITE_STATIC);
        sqlite3_bind_text(basStmt, 2, cariU.constData(), -1, SQLITE_STATIC);
        sqlite3_step(basStmt);
        sqlite3_reset(basStmt);
        for (int i = 0; i < kSatir; ++i) {
            const QByteArray s = stoklar[i].toUtf8();
            // s ends with this pass while the binding stays, so SQLite takes its own copy.
            sqlite3_bind_text(satStmt, 1, s.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(satStmt, 2, fis.constData(), -1, SQLITE_STATIC);
            sqlite3_bind_text(satStmt, 3, cariU.constData(), -1, SQLITE_STATIC);
            sqlite3_bind_int(satStmt, 4, i + 1);
            sqlite3_step(satStmt);
            sqlite3_reset(satStmt);
        }
        sqlite3_bind_text(ekStmt, 1, fis.constData(), -1, SQLITE_STATIC);
        sqlite3_bind_text(ekStmt, 2, cariU.constData(), -1, SQLITE_STATIC);
        sqlite3_step(ekStmt);
        sqlite3_reset(ekStmt);
        // This touches the order the timed transfer has just handled, so its entegre_no ends up
        // holding the baseline's number.
        h.exec(QStringLiteral("UPDATE tb_siparis SET onaylanmis = 'E', entegre_no = '%1' WHERE siparis_no = %2")
                   .arg(QString::fromUtf8(fis))
                   .arg(no)
                   .toUtf8()
                   .constData());
        h.exec("COMMIT");
        taban << double(t.nsecsElapsed()) / 1e6;
    }
    sqlite3_finalize(basStmt);
    sqlite3_finalize(satStmt);
    sqlite3_finalize(ekStmt);
    satir(QStringLiteral("orders_transfer"), kSatir, o.runs, median(aktarim), median(taban));
    return 0;
}

} // namespace bench
