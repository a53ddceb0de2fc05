// Two terminals of one customer on one embedded database file: both add lines
// and send at the same moment. Every line ends either in exactly one order or
// still in the basket; no order carries a line twice.
#include "basket/sepet.h"
#include "db/query.h"
#include "db/values.h"
#include "signin/programuser.h"
#include "tests/support/testdb.h"

#include <QtTest>
#include <QThread>
#include <atomic>

using namespace bx::signin;

using namespace bx;

namespace {

// Lines per terminal. The test needs twice as many priced items, 50 in all, and fails early if the
// stock table has fewer.
constexpr int kSatir = 25;

// Gives the first column of the first row as a double, or 0 when the query returns no row. Callers
// cast it to the integer type they need.
double sayi(db::Connection &c, const QString &sql)
{
    db::Query q(c, sql);
    q.open();
    return q.isEmpty() ? 0 : db::asFloat(q.value(0));
}

// One terminal's input and outcome. The main thread fills user and stoklar before the thread
// starts, the worker writes c, hata and gonderildi, and the main thread reads them after wait().
// That order is why no lock is needed.
struct Terminal {
    std::unique_ptr<db::Connection> c;
    TProgramUser user;
    QStringList stoklar;
    QString hata;
    bool gonderildi = false;
};

// The body of one worker thread: connect, insert the lines, meet the other terminal halfway, send
// the order. Exceptions are caught here because one leaving the thread's function would end the
// whole program; the text is kept in hata for the main thread to judge.
void calistir(Terminal &t, const test::TestDatabase &tdb, const QString &ad, std::atomic<int> &hazir)
{
    try {
        // A connection belongs to the thread that opened it, as a terminal's does to its program.
        t.c = tdb.connect(ad);
        for (int i = 0; i < t.stoklar.size(); ++i) {
            basket::SepetSatiri s;
            s.stokKodu = t.stoklar[i];
            // Quantities run 1, 2, 3, 1, 2, 3 and so on.
            s.miktar = 1 + i % 3;
            basket::qrySepetInsert(*t.c, t.user, s);
            // Halfway both terminals meet, so the sendings overlap the other's inserts.
            if (i == t.stoklar.size() / 2) {
                ++hazir;
                // With 25 lines the meeting comes at i = 12, after the thirteenth insert, and
                // twelve inserts are left for each side. hazir only grows, so once it reaches 2
                // both threads get through.
                while (hazir.load() < 2)
                    QThread::yieldCurrentThread();
            }
        }
        db::Query q(*t.c);
        q.setLines({QStringLiteral("EXEC ap_SiparisKaydetDepo :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU,:SIPARISNOT,"),
                    QStringLiteral(":SEVKTIPI,:SEVKFIRMA,:GONDERENID,:NAKLIYE,:SUBEKODU,:DEPOKODU")});
        q.setParam(QStringLiteral("CARIKOD"), t.user.CariKodu);
        q.setParam(QStringLiteral("PLASIYERMI"), t.user.Plasiyermi);
        q.setParam(QStringLiteral("PLASIYERKODU"), QStringLiteral(""));
        q.setParam(QStringLiteral("TERMINALNO"), t.user.TerninalNo);
        q.setParam(QStringLiteral("TUMU"), true);
        q.setParam(QStringLiteral("SIPARISNOT"), QStringLiteral(""));
        q.setParam(QStringLiteral("SEVKTIPI"), QStringLiteral(""));
        q.setParam(QStringLiteral("SEVKFIRMA"), QStringLiteral("KARGO"));
        q.setParam(QStringLiteral("GONDERENID"), t.user.CariKodu);
        q.setParam(QStringLiteral("NAKLIYE"), false);
        q.setParam(QStringLiteral("SUBEKODU"), QStringLiteral("0"));
        q.setParam(QStringLiteral("DEPOKODU"), 0);
        q.exec();
        // Reached only when exec() did not throw, so the flag can be counted as one expected
        // order.
        t.gonderildi = true;
    } catch (const std::exception &e) {
        t.hata = QString::fromUtf8(e.what());
    }
}

} // namespace

class TestEszamanli : public QObject {
    Q_OBJECT
private slots:
    // The three rows run the same body, which never fetches "tur". They are repeats, because the
    // two threads interleave differently each time.
    void ikiTerminalAyniAnda_data()
    {
        QTest::addColumn<int>("tur");
        for (int i = 0; i < 3; ++i)
            QTest::addRow("tur %d", i) << i;
    }
    void ikiTerminalAyniAnda()
    {
        test::TestDatabase tdb;
        const QString cari = QStringLiteral("120.01.0001");
        Terminal a, b;
        auto ana = tdb.connect(QStringLiteral("ana"));
        db::Query sil(*ana, QStringLiteral("DELETE FROM tb_sepet WHERE cari_kodu=:C"));
        sil.setParam(QStringLiteral("C"), cari);
        sil.exec();
        // The fixed sort order makes the split between the terminals the same on every run.
        db::Query st(*ana, QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT WHERE SATIS1 > 0 ORDER BY STOK_KODU"));
        st.open();
        QStringList hepsi;
        for (st.first(); !st.eof() && hepsi.size() < 2 * kSatir; st.next())
            hepsi << st.str(QStringLiteral("STOK_KODU"));
        QCOMPARE(hepsi.size(), 2 * kSatir);
        int terminal = 1;
        // Both terminals are the same customer and differ only in the terminal number, 1 and 2, so
        // they share one basket.
        for (Terminal *t : {&a, &b}) {
            t->user.KullaniciKodu = cari;
            t->user.CariKodu = cari;
            t->user.Plasiyermi = QStringLiteral("H");
            t->user.TerninalNo = terminal++;
        }
        // The two halves have no item in common. A stock code found twice in the orders can
        // therefore only come from a line written twice.
        a.stoklar = hepsi.mid(0, kSatir);
        b.stoklar = hepsi.mid(kSatir);
        const int siparisOnce = int(sayi(*ana, QStringLiteral("SELECT COUNT(*) FROM tb_siparis")));
        const qint64 sonNo = qint64(sayi(*ana, QStringLiteral("SELECT IFNULL(MAX(siparis_no), 0) FROM tb_siparis")));

        std::atomic<int> hazir{0};
        // The lambdas hold references to a, b, tdb and hazir, so these must outlive both threads.
        QThread *ta = QThread::create([&] { calistir(a, tdb, QStringLiteral("a"), hazir); });
        QThread *tb = QThread::create([&] { calistir(b, tdb, QStringLiteral("b"), hazir); });
        ta->start();
        tb->start();
        QVERIFY(ta->wait(60000));
        QVERIFY(tb->wait(60000));
        delete ta;
        delete tb;
        // One failure is accepted, the message containing "işaretli". It leaves gonderildi false,
        // and the order count below allows for that.
        QVERIFY2(a.hata.isEmpty() || a.hata.contains(QStringLiteral("işaretli")), qPrintable(a.hata));
        QVERIFY2(b.hata.isEmpty() || b.hata.contains(QStringLiteral("işaretli")), qPrintable(b.hata));

        a.c.reset();
        b.c.reset();
        db::Connection &c = *ana;
        const int yeni = int(sayi(c, QStringLiteral("SELECT COUNT(*) FROM tb_siparis")) - siparisOnce);
        // Each successful send must have made exactly one order, and a failed one none.
        QCOMPARE(yeni, int(a.gonderildi) + int(b.gonderildi));
        const QString bizim = QStringLiteral("siparis_no > %1").arg(sonNo);
        const int siparisteki = int(sayi(c, QStringLiteral("SELECT COUNT(*) FROM tb_siparisdetay WHERE ") + bizim));
        const int farkli = int(sayi(c, QStringLiteral("SELECT COUNT(DISTINCT stok_kodu) FROM tb_siparisdetay WHERE ") + bizim));
        const int sepette = int(sayi(c, QStringLiteral("SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu='%1'").arg(cari)));
        // Nothing lost, nothing written twice.
        QCOMPARE(siparisteki + sepette, 2 * kSatir);
        // With 30 lines ordered and 20 in the basket the sum above is 50, and the 30 must also be
        // 30 different items.
        QCOMPARE(farkli, siparisteki);
        // Without this the test would pass even if every line had simply stayed in the basket.
        QVERIFY(siparisteki > 0);
        // Looks for items that are both ordered and still in the basket. The sum alone would miss
        // one such line if another had been lost.
        const int ikisinde = int(sayi(c, QStringLiteral("SELECT COUNT(*) FROM tb_sepet s WHERE s.cari_kodu='%1' AND s.stok_kodu IN "
                                                        "(SELECT stok_kodu FROM tb_siparisdetay WHERE %2)")
                                             .arg(cari, bizim)));
        QCOMPARE(ikisinde, 0);
    }
};

QTEST_GUILESS_MAIN(TestEszamanli)
#include "tst_e2e_eszamanli.moc"
