// The order detail window's logic on real rows: totals worked out by hand,
// profit grade bounds, balance, line change and delete, approval, delete.
#include "orders/siparisdetay.h"
#include "detayview.h"
#include "siparisfixture.h"

using namespace bx;
using namespace bx::test;
using orders::SiparisDetay;

// Opens orders written by the fixture in a SiparisDetay window and compares what it shows and
// stores with results worked out by hand. Ortam holds the database, a recording view and the
// window; a test sets its options and rows, calls ac with the order number, and then runs one
// action. Yes or no questions take their answers from a queue filled beforehand. The line change
// window is replaced by a callback on the view, which runs inside satirDegistir. Stored values are
// read back with SQL so that a change made only in memory doesn't pass.
class TestSiparisDetay : public QObject {
    Q_OBJECT

    struct Ortam {
        SiparisOrtami o;
        DetayView view;
        // Declared after o and view, so the window is destroyed before the objects it refers to.
        std::unique_ptr<SiparisDetay> d;
        Ortam() { yeni(); }
        // Replaces d with a fresh window on the same database, settings and view.
        void yeni()
        {
            d = std::make_unique<SiparisDetay>(*o.c, o.dlg, o.user, o.ayar, o.netopenx);
            d->setView(&view);
        }
        // Reads a header column from the table, not from the window. The column name goes straight
        // into the SQL text, so pass only a literal name.
        double baslik(qint64 no, const char *kolon)
        {
            return o.sayi(QStringLiteral("SELECT %1 FROM tb_siparis WHERE siparis_no = %2").arg(QString::fromLatin1(kolon)).arg(no));
        }
    };

private slots:
    void toplamlar_data()
    {
        QTest::addColumn<double>("g1");
        QTest::addColumn<double>("g2");
        QTest::addColumn<double>("g3");
        QTest::addColumn<QList<SiparisSatiri>>("satirlar");
        QTest::addColumn<double>("brut");
        QTest::addColumn<double>("iskonto");
        QTest::addColumn<double>("kdv");
        QTest::addColumn<double>("genel");
        // Amounts of the three general discounts, each taken from what the one before left. In the
        // last row below, 10% of 1015 is 101.5, 5% of the remaining 913.5 is 45.675, and 2% of the
        // remaining 867.825 is 17.3565.
        QTest::addColumn<double>("isk1t");
        QTest::addColumn<double>("isk2t");
        QTest::addColumn<double>("isk3t");
        // 10 pieces at 100, isk1 10, general 5/0/0, VAT 18.
        QTest::newRow("example") << 5.0 << 0.0 << 0.0 << QList<SiparisSatiri>{{"TSO-A", 10, 100, 18, {10, 0, 0, 0, 0, 0}}}
                                 << 1000.0 << 145.0 << 153.9 << 1008.9 << 45.0 << 0.0 << 0.0;
        // The line discount alone leaves 900, so VAT is 162 and the total 1062. In the row above,
        // the general 5% takes another 45: the discount is 100 + 45 = 145, VAT is 18% of 855 =
        // 153.9, and the total is 1008.9.
        QTest::newRow("no general discount") << 0.0 << 0.0 << 0.0 << QList<SiparisSatiri>{{"TSO-A", 10, 100, 18, {10, 0, 0, 0, 0, 0}}}
                                             << 1000.0 << 100.0 << 162.0 << 1062.0 << 0.0 << 0.0 << 0.0;
        // Two lines, chained line discounts and three general discounts:
        // N = 1000*0.9*0.95 + 200*0.8 = 855 + 160 = 1015; G = 0.9*0.95*0.98 = 0.8379.
        QTest::newRow("three general") << 10.0 << 5.0 << 2.0
                                       << QList<SiparisSatiri>{{"TSO-A", 10, 100, 18, {10, 5, 0, 0, 0, 0}},
                                                               {"TSO-B", 4, 50, 20, {0, 0, 0, 20, 0, 0}}}
                                       << 1200.0 << (1200 - 1015 * 0.8379) << (855 * 0.8379 * 0.18 + 160 * 0.8379 * 0.20)
                                       << (1015 * 0.8379 + 855 * 0.8379 * 0.18 + 160 * 0.8379 * 0.20) << 101.5
                                       << (0.05 * (1015 - 101.5)) << (0.02 * (1015 - 101.5 - 0.05 * (1015 - 101.5)));
    }
    void toplamlar()
    {
        QFETCH(double, g1);
        QFETCH(double, g2);
        QFETCH(double, g3);
        QFETCH(QList<SiparisSatiri>, satirlar);
        Ortam t;
        // The fixture leaves the header totals at zero, so the values checked below can only come
        // from toplamHesapla.
        const qint64 no = t.o.siparis(satirlar, g1, g2, g3);
        QVERIFY(t.d->ac(no));
        t.d->toplamHesapla();
        QFETCH(double, brut);
        QFETCH(double, iskonto);
        QFETCH(double, kdv);
        QFETCH(double, genel);
        QFETCH(double, isk1t);
        QFETCH(double, isk2t);
        QFETCH(double, isk3t);
        // A fixed tolerance also works for the discounts expected to be 0, where the relative
        // comparison QCOMPARE uses for doubles would reject the smallest rounding error.
        auto yakin = [](double a, double b) { return qAbs(a - b) < 1e-6; };
        QVERIFY2(yakin(t.baslik(no, "brut_toplam"), brut), qPrintable(QString::number(t.baslik(no, "brut_toplam"))));
        QVERIFY2(yakin(t.baslik(no, "iskonto"), iskonto), qPrintable(QString::number(t.baslik(no, "iskonto"))));
        QVERIFY2(yakin(t.baslik(no, "kdv"), kdv), qPrintable(QString::number(t.baslik(no, "kdv"))));
        QVERIFY2(yakin(t.baslik(no, "genel_toplam"), genel), qPrintable(QString::number(t.baslik(no, "genel_toplam"))));
        QVERIFY(yakin(t.baslik(no, "genel_isk1t"), isk1t));
        QVERIFY(yakin(t.baslik(no, "genel_isk2t"), isk2t));
        QVERIFY(yakin(t.baslik(no, "genel_isk3t"), isk3t));
        // The header is loaded again with the written values.
        QVERIFY(yakin(t.d->baslik(QStringLiteral("genel_toplam")).toDouble(), genel));
        // The subtotal is gross less all discounts, before VAT: 1000 - 145 = 855 in the first row.
        QVERIFY(yakin(t.d->baslik(QStringLiteral("aratoplam")).toDouble(), brut - iskonto));
    }

    // Each bound belongs to the lower grade: 5 is still G and 5.01 is F, 30 is still B and 30.01
    // is A. Zero and all negative margins are H.
    void puanHarfi_data()
    {
        QTest::addColumn<double>("marj");
        QTest::addColumn<QString>("harf");
        QTest::newRow("negative") << -4.0 << "H";
        QTest::newRow("zero") << 0.0 << "H";
        QTest::newRow("just above zero") << 0.001 << "G";
        QTest::newRow("5") << 5.0 << "G";
        QTest::newRow("5.01") << 5.01 << "F";
        QTest::newRow("10") << 10.0 << "F";
        QTest::newRow("15") << 15.0 << "E";
        QTest::newRow("20") << 20.0 << "D";
        QTest::newRow("25") << 25.0 << "C";
        QTest::newRow("30") << 30.0 << "B";
        QTest::newRow("30.01") << 30.01 << "A";
        // The exact result is 30, but the division can land slightly above it, and the grade must
        // still be B. Any tolerance for this has to stay below 0.001, because a margin of 0.001
        // must already leave H for G.
        QTest::newRow("a hair over 30 from a division") << (21.0 - 14.7) * 100 / 21.0 << "B";
    }
    void puanHarfi()
    {
        QFETCH(double, marj);
        QFETCH(QString, harf);
        QCOMPARE(SiparisDetay::puanHarfi(marj), harf);
    }

    // The grade from the order's lines and the stocks' purchase prices.
    void puanSatirlardan_data()
    {
        QTest::addColumn<double>("netfiyat");
        QTest::addColumn<QString>("harf");
        // TSO-A costs 95: a net price of 100 is a margin of exactly 5.
        QTest::newRow("margin 5") << 100.0 << "G";
        // 95 / (1 - 0.30) = 135.714...: margin 30 from a division.
        QTest::newRow("margin 30") << 95.0 / 0.7 << "B";
        // Without a net amount there is no margin to divide by. The grade is then empty, which is
        // different from the H of a zero margin.
        QTest::newRow("no net amount: no grade") << 0.0 << "";
    }
    void puanSatirlardan()
    {
        QFETCH(double, netfiyat);
        QFETCH(QString, harf);
        Ortam t;
        SiparisSatiri s{"TSO-A", 2, 100, 18};
        // Set apart from the list price of 100, so the grade must follow the net price. The
        // quantity of 2 applies to cost and price alike and doesn't change the margin.
        s.netfiyat = netfiyat;
        QVERIFY(t.d->ac(t.o.siparis({s})));
        // The grade is there as soon as the order is open; no call to toplamHesapla is needed.
        QCOMPARE(t.d->puan(), harf);
    }

    void bakiye()
    {
        Ortam t;
        // One debit and one credit, so that each total can be told from the other. The balance is
        // 300 - 1250.5 = -950.5.
        t.o.calistir("INSERT INTO tblcahar(CARI_KOD, TARIH, BORC, ALACAK) VALUES('TSO01', '2026-01-01', 300, 0)");
        t.o.calistir("INSERT INTO tblcahar(CARI_KOD, TARIH, BORC, ALACAK) VALUES('TSO01', '2026-01-02', 0, 1250.5)");
        QVERIFY(t.d->ac(t.o.siparis({{"TSO-A", 1, 100}})));
        QCOMPARE(t.d->borc(), 300.0);
        QCOMPARE(t.d->alacak(), 1250.5);
        // A credit balance is shown without its sign.
        QCOMPARE(t.d->bakiye(), 950.5);
    }

    void acilamayanSiparis()
    {
        Ortam t;
        const qint64 no = t.o.siparis({{"TSO-A", 1, 100}});
        // Done after the order is written, since the fixture needs the table. The header can still
        // be read, but the query for the lines now fails.
        t.o.calistir("ALTER TABLE tb_siparisdetay RENAME TO tb_siparisdetay_x");
        QVERIFY(!t.d->ac(no));
        QVERIFY2(t.o.dlg.lastUyari().startsWith(QStringLiteral("Sipariş Açılamadı : ")), qPrintable(t.o.dlg.lastUyari()));
        QCOMPARE(t.o.dlg.lastUyariKind(), 1);
        // A header without its lines must not stay loaded after the failed opening.
        QVERIFY(!t.d->baslikVar());
    }

    void acilis()
    {
        Ortam t;
        // The window was already built by Ortam, so these settings count only because it reads
        // them from o.ayar when the order is opened, not in its constructor.
        t.o.ayar.IsPrintCheck = true;
        t.o.ayar.IsPlasiyerChange = true;
        t.o.ayar.FCompanyBr = QStringLiteral("Xandel");
        QVERIFY(t.d->ac(t.o.siparis({{"TSO-A", 1, 100}})));
        QCOMPARE(t.d->tarih, QDate::currentDate());
        QVERIFY(t.d->basim);
        QCOMPARE(t.d->seri, QStringLiteral("A"));
        QVERIFY(!t.d->siparisSilGorunur());
        QVERIFY(!t.d->muhasebeOnayGorunur());
        // The list pointer is tested first because rowCount can't be called on a null one.
        QVERIFY(t.d->plasiyerler() && t.d->plasiyerler()->rowCount() > 0);
        QCOMPARE(t.d->plasiyerKodu, QStringLiteral("P01"));
        QCOMPARE(t.d->baslikMetin(QStringLiteral("kart_plasiyer_kodu")), QStringLiteral("P01"));
        QVERIFY(t.d->baslik(QStringLiteral("ISKOSUL")).toBool());
    }

    void kirmiziSatir_data()
    {
        QTest::addColumn<double>("isk4");
        QTest::addColumn<bool>("kirmizi");
        // The bound is strictly above zero: no fourth discount leaves the row plain, and 0.01 is
        // enough to mark it.
        QTest::newRow("0") << 0.0 << false;
        QTest::newRow("0.01") << 0.01 << true;
    }
    void kirmiziSatir()
    {
        QFETCH(double, isk4);
        QFETCH(bool, kirmizi);
        Ortam t;
        // The value under test sits in the fourth place of the discount list; the others are zero,
        // so they can't cause the mark.
        QVERIFY(t.d->ac(t.o.siparis({{"TSO-A", 1, 100, 18, {0, 0, 0, isk4, 0, 0}}})));
        QCOMPARE(SiparisDetay::kirmiziSatir(*t.d->kalemler(), 0), kirmizi);
        // The list's row style has to agree with kirmiziSatir. A valid background stands for a
        // marked row, an invalid one for the default look.
        QCOMPARE(SiparisDetay::kalemListesi().rowStyle(*t.d->kalemler(), 0).background.isValid(), kirmizi);
    }

    void satirDegistir()
    {
        Ortam t;
        // Without this option satirDegistir doesn't open the line window, and the callback below
        // would never run.
        t.o.ayar.SiparisDegisim = true;
        const qint64 no = t.o.siparis({{"TSO-A", 10, 100, 18, {10, 0, 0, 0, 0, 0}}, {"TSO-B", 2, 50, 20}}, 5);
        QVERIFY(t.d->ac(no));
        // Plays the user in the line window: it receives the current values, changes quantity and
        // discounts, and saves with guncelle while satirDegistir is still running. A failing check
        // in here leaves only the callback, not the test.
        t.view.stokGuncelleme = [](orders::StokGuncelleme &g) {
            QCOMPARE(g.stokKodu, QStringLiteral("TSO-A"));
            QCOMPARE(g.koliAdedi, 6.0);
            g.miktar = 4;
            g.isk = {20, 0, 0, 0, 0, 0};
            QVERIFY(g.guncelle());
        };
        t.d->satirDegistir(0);
        QCOMPARE(t.d->kalem(0, QStringLiteral("miktar")).toDouble(), 4.0);
        QCOMPARE(t.d->kalem(0, QStringLiteral("isk1")).toDouble(), 20.0);
        // The line's own net follows its discounts; the totals follow the lines.
        QCOMPARE(t.d->kalem(0, QStringLiteral("nettoplam")).toDouble(), 320.0);
        // 4 x 100 + 2 x 50 = 500, before discounts.
        QCOMPARE(t.baslik(no, "brut_toplam"), 500.0);
        // The general 5% is taken from the net of both lines: 320 + 100 = 420, which gives 21.
        QVERIFY(qAbs(t.baslik(no, "genel_isk1t") - 0.05 * 420) < 1e-9);
        QVERIFY(!t.o.c->inTransaction());
    }

    void satirDegistirKapali()
    {
        Ortam t;
        // With the option off, satirDegistir has to return without offering the line window at
        // all.
        t.o.ayar.SiparisDegisim = false;
        QVERIFY(t.d->ac(t.o.siparis({{"TSO-A", 10, 100}})));
        bool acildi = false;
        t.view.stokGuncelleme = [&](orders::StokGuncelleme &) { acildi = true; };
        t.d->satirDegistir(0);
        QVERIFY(!acildi);
    }

    void satirDegistirHata()
    {
        Ortam t;
        t.o.ayar.SiparisDegisim = true;
        t.o.ayar.SiparisIskontoDegistiremesin = true;
        const qint64 no = t.o.siparis({{"TSO-A", 10, 100}});
        QVERIFY(t.d->ac(no));
        // Lets the order be written and opened as usual and makes only the later change of miktar
        // fail inside the database.
        t.o.calistir("CREATE TRIGGER tst_engel BEFORE UPDATE OF miktar ON tb_siparisdetay BEGIN SELECT RAISE(ABORT, 'kilitli'); END");
        // Starts as true, so the test also fails if the callback is never called.
        bool yazildi = true;
        t.view.stokGuncelleme = [&](orders::StokGuncelleme &g) {
            // SiparisIskontoDegistiremesin closes only the discounts; the quantity can still be
            // changed below.
            QVERIFY(g.iskontoKapali());
            g.miktar = 3;
            yazildi = g.guncelle();
        };
        t.d->satirDegistir(0);
        QVERIFY(!yazildi);
        QCOMPARE(t.o.dlg.lastUyari(), QStringLiteral("İşlem Tamamlanamadı.."));
        QCOMPARE(t.o.dlg.lastUyariKind(), 1);
        // Read from the table: the quantity set in the callback must not have been stored.
        QCOMPARE(t.o.sayi(QStringLiteral("SELECT miktar FROM tb_siparisdetay WHERE siparis_no = %1").arg(no)), 10.0);
        QVERIFY(!t.o.c->inTransaction());
    }

    void satirDegistirGecersiz_data()
    {
        QTest::addColumn<double>("miktar");
        QTest::addColumn<double>("isk");
        QTest::newRow("zero quantity") << 0.0 << 0.0;
        QTest::newRow("negative quantity") << -2.0 << 0.0;
        // The quantity is valid here, so the refusal can come only from the discount; in the rows
        // above it is the other way round.
        QTest::newRow("discount over 100") << 1.0 << 120.0;
    }
    void satirDegistirGecersiz()
    {
        QFETCH(double, miktar);
        QFETCH(double, isk);
        Ortam t;
        t.o.ayar.SiparisDegisim = true;
        const qint64 no = t.o.siparis({{"TSO-A", 10, 100}});
        QVERIFY(t.d->ac(no));
        t.view.stokGuncelleme = [&](orders::StokGuncelleme &g) {
            g.miktar = miktar;
            g.isk[0] = isk;
            // guncelle itself refuses the values, and the old quantity of 10 must still be in the
            // table afterwards.
            QVERIFY(!g.guncelle());
        };
        t.d->satirDegistir(0);
        QCOMPARE(t.o.dlg.lastUyariKind(), 1);
        QCOMPARE(t.o.sayi(QStringLiteral("SELECT miktar FROM tb_siparisdetay WHERE siparis_no = %1").arg(no)), 10.0);
    }

    void satirSil_data()
    {
        QTest::addColumn<bool>("evet");
        QTest::newRow("Evet") << true;
        QTest::newRow("Hayır") << false;
    }
    void satirSil()
    {
        QFETCH(bool, evet);
        Ortam t;
        const qint64 no = t.o.siparis({{"TSO-A", 10, 100}, {"TSO-B", 2, 50}});
        QVERIFY(t.d->ac(no));
        t.o.dlg.answers.enqueue(evet);
        t.d->satirSil(0);
        QCOMPARE(t.o.dlg.texts(QStringLiteral("sorgu")), QStringList{QStringLiteral("Satır silinecek eminmisiniz...")});
        QCOMPARE(t.d->kalemSayisi(), evet ? 1 : 2);
        // Deleting TSO-A recalculates the totals: 2 x 50 = 100 remains. After a no, nothing is
        // recalculated and the header keeps the 0 the fixture wrote.
        QCOMPARE(t.baslik(no, "brut_toplam"), evet ? 100.0 : 0.0);
    }

    void muhasebeOnay_data()
    {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<bool>("evet");
        QTest::addColumn<bool>("yaslandirma");
        QTest::addColumn<QString>("sonuc");
        // How many questions are expected: 1 for an order still at H, 0 for one already approved.
        QTest::addColumn<int>("soru");
        QTest::newRow("approved") << "H" << true << false << "E" << 1;
        QTest::newRow("with aging") << "H" << true << true << "E" << 1;
        QTest::newRow("Hayır") << "H" << false << false << "H" << 1;
        // Approving an approved order does nothing.
        QTest::newRow("already approved") << "E" << true << true << "E" << 0;
    }
    void muhasebeOnay()
    {
        QFETCH(QString, durum);
        QFETCH(bool, evet);
        QFETCH(bool, yaslandirma);
        QFETCH(QString, sonuc);
        QFETCH(int, soru);
        Ortam t;
        t.o.ayar.MuhasebeOnay = true;
        t.o.ayar.Yaslandirma = yaslandirma;
        const qint64 no = t.o.siparis({{"TSO-A", 1, 100}}, 0, 0, 0, {}, QStringLiteral("H"), {}, false, 0, durum);
        // A recognisable earlier approver. If it is still there afterwards, the approval wrote
        // nothing, which matters most for the order that is already approved.
        t.o.calistir(QStringLiteral("UPDATE tb_siparis SET onaylayan = 'ONCEKI' WHERE siparis_no = %1").arg(no));
        QVERIFY(t.d->ac(no));
        // For the approved order this answer stays unused in the queue, because no question is
        // asked.
        t.o.dlg.answers.enqueue(evet);
        t.d->muhasebeOnay();
        QCOMPARE(t.o.dlg.texts(QStringLiteral("sorgu")).size(), soru);
        if (soru)
            QCOMPARE(t.o.dlg.texts(QStringLiteral("sorgu")).first(),
                     QStringLiteral("Sipariş Carinin Muhasebe problemi yoksa onaylanacak eminmisiniz..."));
        QCOMPARE(t.o.metin(QStringLiteral("SELECT muhasebe_onay FROM tb_siparis WHERE siparis_no = %1").arg(no)), sonuc);
        // The approval is written only when the order was at H and the answer was yes; the
        // approver's code and the closing of the window both follow this.
        const bool yazildi = durum == QLatin1String("H") && evet;
        QCOMPARE(t.o.metin(QStringLiteral("SELECT onaylayan FROM tb_siparis WHERE siparis_no = %1").arg(no)),
                 yazildi ? QStringLiteral("D01") : QStringLiteral("ONCEKI"));
        QCOMPARE(t.view.kapatma, yazildi ? 1 : 0);
        // The aging view depends on the option and on the order not being approved yet. The answer
        // isn't part of this condition, and no row combines aging with a no.
        QCOMPARE(t.view.yaslandirma.size(), (yaslandirma && durum == QLatin1String("H")) ? 1 : 0);
    }

    void siparisiSil()
    {
        Ortam t;
        const qint64 no = t.o.siparis({{"TSO-A", 1, 100}});
        QVERIFY(t.d->ac(no));
        t.o.dlg.answers.enqueue(true);
        t.d->siparisiSil();
        QCOMPARE(t.o.dlg.texts(QStringLiteral("sorgu")), QStringList{QStringLiteral("Sipariş Silinecek Eminmisiniz")});
        // Deleting keeps the row: it is marked with S and stamped with the user and the time, so
        // the order can still be read by its number.
        QCOMPARE(t.o.metin(QStringLiteral("SELECT onaylanmis || '|' || ONAYLAYAN FROM tb_siparis WHERE siparis_no = %1").arg(no)),
                 QStringLiteral("S|D01"));
        QVERIFY(!t.o.metin(QStringLiteral("SELECT ONAY_TARIH FROM tb_siparis WHERE siparis_no = %1").arg(no)).isEmpty());
        QCOMPARE(t.view.kapatma, 1);
    }
};

// Starts the tests with a QCoreApplication only, so nothing in this program may create a widget.
QTEST_GUILESS_MAIN(TestSiparisDetay)
#include "tst_siparisdetay.moc"
