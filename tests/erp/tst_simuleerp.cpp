// The simulated ERP behind the NetOpenX interface: numbering per serial,
// what a saved order and delivery note write, failures it refuses with,
// injected failures, queries, printing (read back with pdftotext), and the
// main window's wrappers.
#include "db/query.h"
#include "db/values.h"
#include "erp/netopenx.h"
#include "erp/simuleerp.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/testdb.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

using namespace bx;
using namespace bx::erp;

// Each test builds its own Ortam, so nothing saved in one test is seen by the next. Several tests
// save an order as Q00000000000005, which a shared database would refuse as a duplicate. Writes go
// through the ERP interface, and the results are read back with plain SQL on a separate
// connection.
class TestSimuleErp : public QObject {
    Q_OBJECT

    struct Ortam {
        // Order matters here: c and erp are initialised from db, and members are destroyed in
        // reverse, so the company and kernel go before the ERP that made them, and the database
        // goes last.
        test::TestDatabase db;
        std::unique_ptr<db::Connection> c = db.connect();
        SimuleErp erp{db.path()};
        std::unique_ptr<IKernel> kernel;
        std::unique_ptr<ISirket> sirket;
        QString cari;
        QStringList stoklar;
        Ortam()
        {
            erp.setCiktiKlasoru(QDir(db.dir()).filePath(QStringLiteral("cikti")));
            kernel = erp.Create();
            SirketGirisi g;
            g.sirket = QStringLiteral("DEMO2026");
            g.kullanici = QStringLiteral("DESTEK");
            sirket = kernel->SirketAc(g);
            cari = metin("SELECT MIN(CARI_KOD) FROM TBLCASABIT");
            // Picks the three highest item codes that have a price and a balance of at least 10,
            // enough for the delivery of 2 in irsaliye. The tests index stoklar[0] and stoklar[1],
            // so the demo data must give at least two rows.
            db::Query q(*c, QStringLiteral("SELECT s.STOK_KODU FROM TB_STOKSABIT s JOIN TB_STOKBAKIYE b ON b.STOK_KODU = s.STOK_KODU "
                                           "WHERE s.SATIS1 > 0 AND b.STOK_BAKIYE >= 10 ORDER BY s.STOK_KODU DESC LIMIT 3"));
            q.open();
            for (q.first(); !q.eof(); q.next()) stoklar << q.str(QStringLiteral("STOK_KODU"));
        }
        // Gives the first column of the first row as text, or an empty string when there is no
        // row. Counts read this way are therefore compared as text, such as "0".
        QString metin(const QString &sql)
        {
            db::Query q(*c, sql);
            q.open();
            return q.isEmpty() ? QString() : db::asText(q.value(0));
        }
        QString metin(const char *sql) { return metin(QString::fromUtf8(sql)); }
        double sayi(const QString &sql) { return db::asFloat(metin(sql)); }
        // Saves an order of two lines, the first with a 10 percent discount. The number returned
        // is read from the header after Kaydet, so with an empty no the caller gets the number
        // assigned while saving.
        QString siparisKaydet(const QString &no, double m1 = 3, double m2 = 2)
        {
            auto b = sirket->BelgeOlustur(BelgeTipi::MusteriSiparisi);
            BelgeBaslik &h = b->Baslik();
            h.BelgeNo = no;
            h.CariKod = cari;
            h.Tarih = QDate(2026, 12, 1);
            h.Aciklama = QStringLiteral("777");
            // The array counts from 0 and the columns from 1: Acik[7] is written to ACIK8, which
            // siparis reads back.
            h.Acik[7] = QStringLiteral("not");
            b->KosulKapat();
            IFatKalem &k1 = b->KalemEkle(stoklar[0]);
            k1.Miktar = m1;
            k1.Isk[0] = 10;
            IFatKalem &k2 = b->KalemEkle(stoklar[1]);
            k2.Miktar = m2;
            b->Kaydet();
            return b->Baslik().BelgeNo;
        }
    };

private slots:
    void numaralar()
    {
        Ortam t;
        auto b = t.sirket->BelgeOlustur(BelgeTipi::MusteriSiparisi);
        // The demo order A00000000000001 exists: serial A goes on from it.
        QCOMPARE(b->YeniNumara(QStringLiteral("A")), QStringLiteral("A00000000000002"));
        // The serial letter comes back in upper case. Asking for a number doesn't use it up: the
        // next line saves an order under this same number, and only then does the serial move on
        // to 2.
        QCOMPARE(b->YeniNumara(QStringLiteral("q")), QStringLiteral("Q00000000000001"));
        QCOMPARE(t.siparisKaydet(QStringLiteral("Q00000000000001")), QStringLiteral("Q00000000000001"));
        QCOMPARE(b->YeniNumara(QStringLiteral("Q")), QStringLiteral("Q00000000000002"));
        // Delivery notes count apart from orders.
        auto i = t.sirket->BelgeOlustur(BelgeTipi::SevkIrsaliyesi);
        QCOMPARE(i->YeniNumara(QStringLiteral("Q")), QStringLiteral("Q00000000000001"));
        QVERIFY_THROWS_EXCEPTION(ErpHatasi, b->YeniNumara(QStringLiteral("AB")));
        // Saved without a number: the default serial.
        QCOMPARE(t.siparisKaydet(QString()), QStringLiteral("A00000000000002"));
    }

    void siparis()
    {
        Ortam t;
        const QString no = t.siparisKaydet(QStringLiteral("Q00000000000005"));
        QCOMPARE(t.metin(QStringLiteral("SELECT CARI_KODU || '|' || ACIKLAMA || '|' || TARIH FROM TBLSIPAMAS WHERE FTIRSIP = '6' AND FATIRS_NO = '%1'").arg(no)),
                 t.cari + QStringLiteral("|777|2026-12-01"));
        QCOMPARE(t.metin(QStringLiteral("SELECT ACIK8 FROM TBLFATUEK WHERE FKOD = '6' AND FATIRSNO = '%1'").arg(no)), QStringLiteral("not"));
        const double fiyat = t.sayi(QStringLiteral("SELECT SATIS1 FROM TB_STOKSABIT WHERE STOK_KODU = '%1'").arg(t.stoklar[0]));
        // The 10 percent discount on the first line leaves 0.9 of the list price. QCOMPARE
        // compares doubles with a small relative tolerance, so rounding in the product does no
        // harm.
        QCOMPARE(t.sayi(QStringLiteral("SELECT STHAR_NF FROM TBLSIPATRA WHERE FISNO = '%1' AND STRA_SIPKONT = 1").arg(no)), fiyat * 0.9);
        // The discount of 10 is stored scaled down, as 0.0001, and the factor of 100000 brings it
        // back to 10.
        QCOMPARE(t.sayi(QStringLiteral("SELECT STHAR_SATISK * 100000 FROM TBLSIPATRA WHERE FISNO = '%1' AND STRA_SIPKONT = 1").arg(no)), 10.0);
        // The lines are open order lines.
        QCOMPARE(int(t.sayi(QStringLiteral("SELECT COUNT(*) FROM vw_acik_siparis_satir WHERE FISNO = '%1'").arg(no))), 2);
    }

    void redler()
    {
        Ortam t;
        t.siparisKaydet(QStringLiteral("Q00000000000005"));
        // The same number twice.
        QVERIFY_THROWS_EXCEPTION(ErpHatasi, t.siparisKaydet(QStringLiteral("Q00000000000005")));
        // This number is one digit shorter than the others; a document number must have its full
        // length.
        QVERIFY_THROWS_EXCEPTION(ErpHatasi, t.siparisKaydet(QStringLiteral("Q0000000000006")));
        // A first line with quantity 0 makes the whole order fail.
        QVERIFY_THROWS_EXCEPTION(ErpHatasi, t.siparisKaydet(QStringLiteral("Q00000000000007"), 0));
        auto b = t.sirket->BelgeOlustur(BelgeTipi::MusteriSiparisi);
        QVERIFY_THROWS_EXCEPTION(ErpHatasi, b->KalemEkle(QStringLiteral("YOK-BÖYLE-STOK")));
        QVERIFY_THROWS_EXCEPTION(ErpHatasi, b->Kalem(0));
        b->KalemEkle(t.stoklar[0]).Miktar = 1;
        // Setting an unknown customer raises nothing by itself; the refusal comes from Kaydet.
        b->Baslik().CariKod = QStringLiteral("YOK-CARI");
        QVERIFY_THROWS_EXCEPTION(ErpHatasi, b->Kaydet());
        // Only the first order remains: the duplicate, the short number and the zero quantity left
        // no header row.
        QCOMPARE(int(t.sayi(QStringLiteral("SELECT COUNT(*) FROM TBLSIPAMAS WHERE FATIRS_NO LIKE 'Q%'"))), 1);
    }

    void hataEkleme()
    {
        Ortam t;
        auto b = t.sirket->BelgeOlustur(BelgeTipi::MusteriSiparisi);
        // The 2 makes the second KalemEkle call from here fail, so the first one below still
        // succeeds.
        t.erp.hataEkle(Islem::KalemEkle, 2);
        b->KalemEkle(t.stoklar[0]);
        QVERIFY_THROWS_EXCEPTION(ErpHatasi, b->KalemEkle(t.stoklar[1]));
        // Each injected failure fires once.
        b->KalemEkle(t.stoklar[1]);
        QCOMPARE(b->KalemAdedi(), 2);
        // The failed call is counted too: three calls, but only two lines in the document.
        QCOMPARE(t.erp.cagriSayisi(Islem::KalemEkle), 3);
        // Without a count, the very next call fails. Ortam has already called Create once, so the
        // counting starts at the injection and not at the first call ever made.
        t.erp.hataEkle(Islem::Kernel);
        QVERIFY_THROWS_EXCEPTION(ErpHatasi, t.erp.Create());
        QVERIFY(t.erp.Create());
    }

    void irsaliye()
    {
        Ortam t;
        const QString sip = t.siparisKaydet(QStringLiteral("Q00000000000005"), 3, 2);
        // Read after the order is saved, so that the difference checked below comes from the
        // delivery note alone.
        const double bakiye = t.sayi(QStringLiteral("SELECT STOK_BAKIYE FROM TB_STOKBAKIYE WHERE STOK_KODU = '%1'").arg(t.stoklar[0]));
        auto b = t.sirket->BelgeOlustur(BelgeTipi::SevkIrsaliyesi);
        b->Baslik().CariKod = t.cari;
        b->Baslik().BelgeNo = QStringLiteral("Q00000000000011");
        IFatKalem &k = b->KalemEkle(t.stoklar[0]);
        k.Miktar = 2;
        k.SiparisNo = sip;
        k.SiparisKont = 1;
        // A net price set on the line is written as given; the 12.5 is expected in STHAR_NF below,
        // not the price of the order line.
        k.NetFiyat = 12.5;
        b->Kaydet();
        // Delivering 2 of the 3 ordered raises the delivered quantity on the order line to 2.
        QCOMPARE(t.sayi(QStringLiteral("SELECT FIRMA_DOVTUT FROM TBLSIPATRA WHERE FISNO = '%1' AND STRA_SIPKONT = 1").arg(sip)), 2.0);
        QCOMPARE(t.sayi(QStringLiteral("SELECT STOK_BAKIYE FROM TB_STOKBAKIYE WHERE STOK_KODU = '%1'").arg(t.stoklar[0])), bakiye - 2);
        QCOMPARE(t.metin("SELECT STHAR_SIPNUM || '|' || STHAR_NF || '|' || IRSALIYE_NO FROM TBLSTHAR WHERE FISNO = 'Q00000000000011' AND STHAR_FTIRSIP = '3'"),
                 sip + QStringLiteral("|12.5|Q00000000000011"));
        QCOMPARE(t.metin("SELECT FTIRSIP FROM TBLFATUIRS WHERE FATIRS_NO = 'Q00000000000011'"), QStringLiteral("3"));

        // A line naming an order line that does not exist: nothing of the note is written.
        auto y = t.sirket->BelgeOlustur(BelgeTipi::SevkIrsaliyesi);
        y->Baslik().CariKod = t.cari;
        y->Baslik().BelgeNo = QStringLiteral("Q00000000000012");
        IFatKalem &a = y->KalemEkle(t.stoklar[1]);
        a.Miktar = 1;
        a.SiparisNo = sip;
        a.SiparisKont = 2;
        IFatKalem &z = y->KalemEkle(t.stoklar[1]);
        z.Miktar = 1;
        z.SiparisNo = sip;
        z.SiparisKont = 9;
        QVERIFY_THROWS_EXCEPTION(ErpHatasi, y->Kaydet());
        QCOMPARE(t.metin("SELECT COUNT(*) FROM TBLFATUIRS WHERE FATIRS_NO = 'Q00000000000012'"), QStringLiteral("0"));
        QCOMPARE(t.sayi(QStringLiteral("SELECT FIRMA_DOVTUT FROM TBLSIPATRA WHERE FISNO = '%1' AND STRA_SIPKONT = 2").arg(sip)), 0.0);
    }

    void sorgu()
    {
        Ortam t;
        auto q = t.sirket->Sorgu();
        // Ac returns true when the query has a row, and false for branch 99 below, which has none.
        QVERIFY(q->Ac(QStringLiteral("SELECT ISNULL(C_YEDEK16,'H') as C_YEDEK16 FROM TBLSFATUPRM WHERE SUBE_KODU =0")));
        QCOMPARE(db::asText(q->Alan(QStringLiteral("C_YEDEK16"))), QStringLiteral("H"));
        QVERIFY_THROWS_EXCEPTION(util::Error, q->Alan(QStringLiteral("YOK")));
        QVERIFY(!q->Ac(QStringLiteral("SELECT C_YEDEK16 FROM TBLSFATUPRM WHERE SUBE_KODU = 99")));
        q->Calistir(QStringLiteral("UPDATE TBLSFATUPRM SET C_YEDEK16 = 'E' WHERE SUBE_KODU = 0"));
        // The list holds what Calistir ran; the two queries opened with Ac are not in it.
        QCOMPARE(t.erp.calisanSorgular().size(), 1);
        QCOMPARE(t.metin("SELECT C_YEDEK16 FROM TBLSFATUPRM WHERE SUBE_KODU = 0"), QStringLiteral("E"));
    }

    void yazdir()
    {
        Ortam t;
        const QString no = t.siparisKaydet(QStringLiteral("Q00000000000005"));
        t.sirket->Yazdir(BelgeTipi::MusteriSiparisi, no, t.cari);
        QCOMPARE(t.erp.ciktilar().size(), 1);
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        // Checked after the output count, so that part runs on every machine. Without pdftotext
        // the rest of the test is skipped, including the refusal at its end.
        if (pdftotext.isEmpty()) QSKIP("pdftotext is not installed");
        QProcess p;
        // The final "-" sends the text to standard output, where it is read as UTF-8.
        p.start(pdftotext, {QStringLiteral("-layout"), t.erp.ciktilar().first(), QStringLiteral("-")});
        QVERIFY(p.waitForFinished(30000));
        const QString metin = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(metin.contains(QStringLiteral("MÜŞTERİ SİPARİŞİ")), qPrintable(metin));
        QVERIFY(metin.contains(no));
        QVERIFY(metin.contains(t.stoklar[0]));
        QVERIFY(metin.contains(t.cari));
        // The number belongs to an order, so printing it as a delivery note is refused.
        QVERIFY_THROWS_EXCEPTION(ErpHatasi, t.sirket->Yazdir(BelgeTipi::SevkIrsaliyesi, no, t.cari));
    }

    void sarmalayicilar()
    {
        test::ScriptedDialogs dlg;
        // With no ERP behind it, the wrapper gives back no kernel and shows a warning instead of
        // throwing.
        NetOpenX yok(nullptr, dlg);
        QVERIFY(!yok.KernelCreate());
        QVERIFY(dlg.lastUyari().startsWith(QStringLiteral("NetopenX ayarları bulunamıyor...")));
        QCOMPARE(dlg.lastUyariKind(), 1);

        Ortam t;
        NetOpenX n(&t.erp, dlg);
        n.setSirketBilgileri(QString(), QStringLiteral("DESTEK"), QString());
        auto k = n.KernelCreate();
        QVERIFY(k);
        // Drops the earlier warning, so that the comparison below sees only what SirketCreate
        // shows.
        dlg.clear();
        auto s = n.SirketCreate(*k, 0);
        QCOMPARE(dlg.texts(), QStringList{QStringLiteral("Netsis Hata : Şirket adı verilmemiş.")});
        // The company stays unopened: the next call fails.
        QVERIFY(s);
        QVERIFY_THROWS_EXCEPTION(ErpHatasi, s->Sorgu());
        // Both close calls take the caller's pointer and leave it empty, as checked below.
        n.SirketClose(s);
        n.KernelClose(k);
        QVERIFY(!s && !k);

        ErpOturumu o(n);
        // The session was built while the company name was still empty; it opens all the same,
        // since the details are read when ac is called.
        n.setSirketBilgileri(QStringLiteral("DEMO2026"), QStringLiteral("DESTEK"), QString());
        QVERIFY(o.ac(0));
        QVERIFY(o.sirket().Sorgu()->Ac(QStringLiteral("SELECT 1 AS BIR")));
    }
};

QTEST_MAIN(TestSimuleErp)
#include "tst_simuleerp.moc"
