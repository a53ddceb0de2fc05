// The delivery note's control sheet: read from the ERP tables of a note the
// delivery-note window wrote, painted on the report engine into a PDF and
// read back with pdftotext.
#include "orders/kontrolfisi.h"
#include "orders/siparisbirlestirme.h"
#include "erpsiparis.h"

#include <QProcess>
#include <QStandardPaths>

using namespace bx;
using namespace bx::test;
using namespace bx::orders;

// Runs a merged delivery note through its whole life: Ortam seeds stocks and two ERP orders, lets
// SiparisBirlestirme write the note, and keeps only the note's number and an ERP connection. Each
// test then hands these to KontrolFisi, which loads the note with yukle() and builds a report with
// rapor(). The loaded rows are checked first, then the text of the printed pages. Setup must
// finish before yukle(), because the sheet is read back from the tables the merge filled.
class TestKontrolFisi : public QObject {
    Q_OBJECT

    struct Ortam {
        SiparisOrtami o;
        // Opened from o.db, so it must stay declared below o; members are destroyed in reverse
        // order, which also closes it before the database goes.
        std::unique_ptr<db::Connection> netsis = o.db.connect(QStringLiteral("dbNetsis"));
        // Stays empty when irsaliyeOlustur() returns false, since the constructor itself asserts
        // nothing.
        QString irsaliye;
        // Two orders of TSO01 delivered by one note; `ek` more stocks on the second.
        explicit Ortam(int ek = 0)
        {
            o.ayar.SeriOtomatik = true;
            o.ayar.SeriNo = QStringLiteral("K");
            // Rack codes are derived from stock codes, e.g. RAF-TSO-A, so the tests can name them.
            // The TSX- stocks made further down do not match the pattern and get no such rack.
            o.calistir("UPDATE TB_STOKSABIT SET KULL1S = 'RAF-' || STOK_KODU, GRUP_KODU = 'GRUP1' WHERE STOK_KODU LIKE 'TSO-%'");
            stokBakiye(o, QStringLiteral("TSO-A"), 20);
            stokBakiye(o, QStringLiteral("TSO-B"), 20);
            erpSiparisi(o, QStringLiteral("S93000000000001"), {{"TSO-A", 4}}, QStringLiteral("11"), QStringLiteral("2026-02-01"));
            // After the code come ordered quantity, delivered quantity and price: 2 ordered, 0
            // delivered, at 50.
            QList<ErpSatir> ikinci{{"TSO-B", 2, 0, 50}};
            for (int i = 0; i < ek; ++i) {
                // Pads the counter to three digits: TSX-000, TSX-001 and so on, up to TSX-044 for
                // ek = 45.
                const QByteArray kod = QStringLiteral("TSX-%1").arg(i, 3, 10, QChar(u'0')).toUtf8();
                o.stok(kod.constData(), "Ek Ürün", 10, 20, 5, 50);
                ikinci << ErpSatir(QString::fromUtf8(kod), 1, 0, 10);
            }
            erpSiparisi(o, QStringLiteral("S93000000000002"), ikinci, QStringLiteral("12"), QStringLiteral("2026-02-05"));
            // The lambda lends the raw pointer while netsis keeps ownership. The object itself
            // ends with the constructor; what the tests use is what it wrote to the database.
            SiparisBirlestirme b(*o.c, [this] { return netsis.get(); }, o.dlg, o.user, o.ayar, o.netopenx);
            b.ac();
            b.setCariKodu(QStringLiteral("TSO01"));
            b.cariKoduCikis();
            b.stoklariGetir();
            QList<int> hepsi;
            for (int r = 0; r < b.satirSayisi(); ++r) hepsi << r;
            b.setSecim(hepsi);
            // The answer has to be waiting before the call that may ask for it.
            o.dlg.answers.enqueue(true);
            if (b.irsaliyeOlustur()) irsaliye = b.sonIrsaliyeNo();
            // Drops what the setup left in the dialog recorder, so that a test can compare the
            // complete list of messages with its own.
            o.dlg.clear();
        }
    };

    // Returns one string per page, using "-" to make pdftotext write to standard output. A timeout
    // or empty output gives an empty list, so the page count check in the caller fails.
    static QStringList pdfSayfalari(const QString &dosya)
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), dosya, QStringLiteral("-")});
        if (!p.waitForFinished(30000)) return {};
        QStringList s = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f');
        // pdftotext ends every page with a form feed, so "p1\fp2\f" splits into three parts, the
        // last one blank; without this step two pages would count as three.
        if (!s.isEmpty() && s.last().trimmed().isEmpty()) s.removeLast();
        return s;
    }

    // An empty result means that no copy is wanted; otherwise the directory is created on demand.
    static QString artifactDir()
    {
        const QString d = qEnvironmentVariable("BEXORA_ARTIFACTS");
        if (d.isEmpty()) return QString();
        QDir().mkpath(d);
        return d;
    }

private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips all the tests of the class.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) QSKIP("pdftotext is not installed");
    }

    void tekSayfa()
    {
        Ortam t;
        // Stops here if the setup produced no note, rather than in a less clear failure later.
        QVERIFY(!t.irsaliye.isEmpty());
        KontrolFisi k(*t.netsis, t.o.dlg, QStringLiteral("D01"));
        QVERIFY(k.yukle(t.irsaliye, QStringLiteral("TSO01")));
        // Each number is preceded by a space, hence the leading one.
        QCOMPARE(k.siparisNumaralari(), QStringLiteral(" S93000000000001 S93000000000002"));
        // The orders are dated 1 and 5 February; the later date is expected.
        QCOMPARE(k.siparisTarihi(), QStringLiteral("05.02.2026"));
        QCOMPARE(k.satirlar()->rowCount(), 2);
        // The balance before the note: 20 left, 4 went out.
        QCOMPARE(db::asFloat(k.satirlar()->at(0, k.satirlar()->indexOf(QStringLiteral("BAKIYE")))), 20.0);
        QCOMPARE(db::asText(k.satirlar()->at(0, k.satirlar()->indexOf(QStringLiteral("RAF_KODU")))), QStringLiteral("RAF-TSO-A"));

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("kontrol.pdf"));
        QString hata;
        // A fixed time is passed in so that the printed stamp can be compared exactly below.
        QVERIFY2(k.rapor(QDateTime(QDate(2026, 12, 13), QTime(9, 30))).writePdf(pdf, &hata), qPrintable(hata));
        if (!artifactDir().isEmpty()) {
            // QFile::copy does not overwrite, so the copy of an earlier run has to go first.
            QFile::remove(QDir(artifactDir()).filePath(QStringLiteral("siparis_kontrol_fisi.pdf")));
            QFile::copy(pdf, QDir(artifactDir()).filePath(QStringLiteral("siparis_kontrol_fisi.pdf")));
        }
        const QStringList sayfalar = pdfSayfalari(pdf);
        QCOMPARE(sayfalar.size(), 1);
        const QString s = sayfalar.first();
        // The letter-spaced title comes back with its spacing squeezed.
        QVERIFY2(QString(s).remove(u' ').contains(QStringLiteral("SİPARİŞKONTROLFİŞİ")), qPrintable(s));
        QVERIFY(s.contains(QStringLiteral("TEST SİPARİŞ OTOMOTİV")));
        QVERIFY(s.contains(QStringLiteral("Deneme Cad. No:1")));
        QVERIFY(s.contains(QStringLiteral("ÇANKAYA / ANKARA")));
        // The -layout option pads columns with spaces; simplified() reduces each run to one before
        // the comparison.
        QVERIFY(s.simplified().contains(QStringLiteral("PLASİYER : P01")));
        QVERIFY(s.contains(QStringLiteral("S93000000000001 S93000000000002")));
        QVERIFY(s.contains(QStringLiteral("NOTLAR:")));
        QVERIFY(s.contains(QStringLiteral("Sipariş notu")));
        QVERIFY(s.contains(QStringLiteral("13.12.2026 09:30")));
        QVERIFY(s.contains(QStringLiteral("RAF-TSO-B")));
        QVERIFY(s.contains(QStringLiteral("Fren Balatası")));
        QVERIFY(s.contains(QStringLiteral("Sayfa 1 / 1")));
        // Lines in rack order.
        QVERIFY(s.indexOf(QStringLiteral("RAF-TSO-A")) < s.indexOf(QStringLiteral("RAF-TSO-B")));
    }

    void ikiSayfa()
    {
        // 45 extra lines are enough to overflow the first page without needing a third.
        Ortam t(45);
        KontrolFisi k(*t.netsis, t.o.dlg, QStringLiteral("D01"));
        QVERIFY(k.yukle(t.irsaliye, QStringLiteral("TSO01")));
        // One line from the first order, TSO-B and the 45 extras from the second: 1 + 1 + 45 = 47.
        QCOMPARE(k.satirlar()->rowCount(), 47);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("kontrol.pdf"));
        QVERIFY(k.rapor().writePdf(pdf));
        const QStringList sayfalar = pdfSayfalari(pdf);
        QCOMPARE(sayfalar.size(), 2);
        QVERIFY(sayfalar[0].contains(QStringLiteral("Sayfa 1 / 2")));
        QVERIFY(sayfalar[1].contains(QStringLiteral("Sayfa 2 / 2")));
        // The column headings repeat on the second page.
        QVERIFY(sayfalar[1].contains(QStringLiteral("Stok Kodu")));
    }

    void bulunamadi()
    {
        Ortam t;
        KontrolFisi k(*t.netsis, t.o.dlg, QStringLiteral("D01"));
        // The customer is a real one, so only the note number can cause the miss.
        QVERIFY(!k.yukle(QStringLiteral("K99999999999999"), QStringLiteral("TSO01")));
        QCOMPARE(t.o.dlg.texts(), QStringList{QStringLiteral("Sipariş bulunamadı tekrar kontrol ediniz...")});
        QCOMPARE(t.o.dlg.lastUyariKind(), 1);
    }
};

// Painting text needs a GUI application object, which QTEST_MAIN creates.
QTEST_MAIN(TestKontrolFisi)
#include "tst_kontrolfisi.moc"
