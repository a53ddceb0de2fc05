// Orders to delivery note against the simulated ERP: the quantity delivered
// per line, skipped and refused selections, the open quantity of the order
// line after the note, the balance-operation variant and a failed save.
#include "orders/siparisbirlestirme.h"
#include "erpsiparis.h"

using namespace bx;
using namespace bx::test;
using orders::SiparisBirlestirme;
using Alan = orders::ISiparisBirlestirmeView::Alan;

// Drives SiparisBirlestirme from loading order lines to saving the delivery note, against a
// simulated ERP and a real test database. Ortam builds the order, the stocks and the window for
// each test; yukle loads the lines, sec turns stock codes into selected rows, and irsaliyeOlustur
// then makes the note. An answer to the confirmation question has to be queued before that call.
// Results are read back from the tables with SQL, while View records the focus moves and control
// sheets the window asks for.
class TestSiparisBirlestirme : public QObject {
    Q_OBJECT

    struct View : orders::ISiparisBirlestirmeView {
        // Focus requests in the order they arrive. A test that compares the whole list clears it
        // first, so that moves made while loading don't count.
        QList<Alan> odaklar;
        // One entry per control sheet, as note number and customer joined by a bar, so that a
        // single comparison covers both arguments.
        QStringList kontrolFisleri;
        void odakla(Alan a) override { odaklar << a; }
        void yenile() override {}
        void kontrolFisiYazdir(const QString &no, const QString &cari) override { kontrolFisleri << no + u'|' + cari; }
    };

    // The member order matters. SiparisBirlestirme holds references into o and gets its ERP
    // connection through a lambda over netsis, so b is declared last and destroyed first.
    struct Ortam {
        SiparisOrtami o;
        std::unique_ptr<db::Connection> netsis = o.db.connect(QStringLiteral("dbNetsis"));
        View view;
        SiparisBirlestirme b{*o.c, [this] { return netsis.get(); }, o.dlg, o.user, o.ayar, o.netopenx};
        Ortam()
        {
            // SeriNo R is the prefix sonrakiIrsaliye searches for, and P01 is the user expected
            // later on a closed balance operation. Changing either breaks those checks.
            o.ayar.SeriOtomatik = true;
            o.ayar.SeriNo = QStringLiteral("R");
            o.user.PlasiyerKodu = QStringLiteral("P01");
            b.setView(&view);
            // TSO-A: 5 ordered, stock 3. TSO-B: 4 ordered, 1 delivered, stock 0. TSO-C: 2 ordered, stock 10.
            erpSiparisi(o, QStringLiteral("S90000000000001"),
                        {{"TSO-A", 5, 0, 100, 10}, {"TSO-B", 4, 1, 50}, {"TSO-C", 2, 0, 80}}, QStringLiteral("555"));
            stokBakiye(o, QStringLiteral("TSO-A"), 3);
            stokBakiye(o, QStringLiteral("TSO-B"), 0);
            stokBakiye(o, QStringLiteral("TSO-C"), 10);
            // Opened only after the view is set and the order and stock rows are in place.
            b.ac();
        }
        // Looks the row up by stock code because row numbers shift when delivered lines leave the
        // list. It returns the first match, or -1 when the stock isn't listed.
        int satir(const QString &stok) const
        {
            for (int r = 0; r < b.satirSayisi(); ++r)
                if (db::asText(b.deger(r, QStringLiteral("STOK_KODU"))) == stok) return r;
            return -1;
        }
        // Loads the open lines of customer TSO01. bakiyeIslemleri has to be set before
        // stoklariGetir, since it decides which lines are fetched. A failing QVERIFY returns from
        // this helper and skips the loading, but by default the calling test goes on.
        void yukle(bool bakiye = false)
        {
            b.setCariKodu(QStringLiteral("TSO01"));
            b.bakiyeIslemleri = bakiye;
            QVERIFY(b.cariKoduCikis());
            b.stoklariGetir();
        }
        // Needs loaded lines, so it comes after yukle. A code that isn't in the list would go into
        // the selection as -1.
        void sec(const QStringList &stoklar)
        {
            QList<int> rows;
            for (const QString &s : stoklar) rows << satir(s);
            b.setSecim(rows);
        }
        // The note the next delivery takes: the demo company already has notes of its own.
        QString sonrakiIrsaliye()
        {
            // The length of 15 keeps only numbers made of R and 14 digits. SUBSTR from 2 drops the
            // prefix so that MAX compares numbers, and IFNULL gives 0 when there is no such note,
            // which makes the first number 1.
            const qint64 son = qint64(o.sayi("SELECT IFNULL(MAX(CAST(SUBSTR(FATIRS_NO, 2) AS INTEGER)), 0) FROM TBLFATUIRS "
                                             "WHERE FTIRSIP = '3' AND SUBSTR(FATIRS_NO, 1, 1) = 'R' AND LENGTH(FATIRS_NO) = 15"));
            // Pads to 14 digits with zeros: a highest number of 7 gives R followed by 13 zeros and
            // an 8.
            return QStringLiteral("R%1").arg(son + 1, 14, 10, QChar(u'0'));
        }
        // Reads the delivered quantity from the order line itself, not from the window. The order
        // number is fixed to the one Ortam creates.
        double teslim(const QString &stok)
        {
            return o.sayi(QStringLiteral("SELECT FIRMA_DOVTUT FROM TBLSIPATRA WHERE FISNO = 'S90000000000001' AND STOK_KODU = '%1'").arg(stok));
        }
    };

private slots:
    void kesilecekMiktar()
    {
        Ortam t;
        t.yukle();
        QCOMPARE(t.b.satirSayisi(), 3);
        QVERIFY(t.b.aciklamaVar());
        QCOMPARE(t.b.aciklamalar()[2], QStringLiteral("BVAR"));
        // The quantity to deliver is the smaller of open quantity and stock. TSO-A has 5 open and
        // 3 in stock, giving 3; TSO-B has 4 - 1 = 3 open but no stock, giving 0; TSO-C has 2 open
        // and 10 in stock, giving 2.
        QCOMPARE(t.b.deger(t.satir("TSO-A"), QStringLiteral("KESILECEKMIK")).toDouble(), 3.0);
        QCOMPARE(t.b.deger(t.satir("TSO-B"), QStringLiteral("KESILECEKMIK")).toDouble(), 0.0);
        QCOMPARE(t.b.deger(t.satir("TSO-C"), QStringLiteral("KESILECEKMIK")).toDouble(), 2.0);
        QCOMPARE(t.b.deger(t.satir("TSO-A"), QStringLiteral("STHAR_SATISK1")).toDouble(), 10.0);

        t.sec({"TSO-A", "TSO-B", "TSO-C"});
        // Taken before the note is saved; afterwards the same query would already count the new
        // note and return the number after it.
        const QString beklenen = t.sonrakiIrsaliye();
        // Open amounts: 5 x 90 + 3 x 50 + 2 x 80.
        QCOMPARE(t.b.secimEtiketi(), QStringLiteral("Seçilenlerin Tutarı : 760,00"));
        // irsaliyeOlustur asks one question, so one answer is queued. The question and the closing
        // message are then checked through separate lists.
        t.o.dlg.answers.enqueue(true);
        QVERIFY(t.b.irsaliyeOlustur());
        QCOMPARE(t.o.dlg.texts(QStringLiteral("sorgu")), QStringList{QStringLiteral("Sipariş irsaliyeleştirilecek. Eminmisiniz")});
        QCOMPARE(t.o.dlg.texts(), QStringList{QStringLiteral("Sipariş hatasız bir şekilde irsaliyeye çevrildi...")});
        const QString no = t.b.sonIrsaliyeNo();
        QCOMPARE(no, beklenen);

        // Open 5 with stock 3 delivers 3; stock 0 is skipped; the rest goes whole.
        db::Query q(*t.o.c, QStringLiteral("SELECT STOK_KODU, STHAR_GCMIK, STHAR_SIPNUM, STRA_SIPKONT, STHAR_NF, STHAR_SATISK * 100000, EKALAN "
                                           "FROM TBLSTHAR WHERE FISNO = :N AND STHAR_FTIRSIP = '3' ORDER BY SIRA"));
        // The rows are read by the number the window reports, in SIRA order, so the comparison
        // below doesn't depend on how the database returns them.
        q.setParam(QStringLiteral("N"), no);
        q.open();
        QStringList satirlar;
        for (q.first(); !q.eof(); q.next()) {
            QStringList v;
            for (int i = 0; i < 7; ++i) v << db::asText(q.value(i));
            satirlar << v.join(u'|');
        }
        QCOMPARE(satirlar, (QStringList{QStringLiteral("TSO-A|3|S90000000000001|1|90|10|not 1"),
                                        QStringLiteral("TSO-C|2|S90000000000001|3|80|0|not 3")}));
        // The third explanation, BVAR, which the window showed after loading, has to reach the
        // note as ACIK3.
        QCOMPARE(t.o.metin(QStringLiteral("SELECT ACIK3 || '|' || ACIK8 FROM TBLFATUEK WHERE FKOD = '3' AND FATIRSNO = '%1'").arg(no)),
                 QStringLiteral("BVAR|Sipariş notu"));
        // The order lines' open quantities fell by what was delivered.
        QCOMPARE(t.teslim(QStringLiteral("TSO-A")), 3.0);
        // TSO-B was selected but skipped, so it keeps the 1 it had delivered before.
        QCOMPARE(t.teslim(QStringLiteral("TSO-B")), 1.0);
        QCOMPARE(t.teslim(QStringLiteral("TSO-C")), 2.0);
        // The stock balance falls with the note as well: 10 - 2 = 8.
        QCOMPARE(t.o.sayi("SELECT STOK_BAKIYE FROM TB_STOKBAKIYE WHERE STOK_KODU = 'TSO-C'"), 8.0);
        // The window is cleared for the next note.
        QVERIFY(t.b.cariKodu().isEmpty());
        QVERIFY(!t.b.satirlarAcik());
        QCOMPARE(t.view.odaklar.last(), Alan::CariKodu);

        // Delivered lines leave the list; the rest of TSO-A stays open.
        t.yukle();
        QCOMPARE(t.b.satirSayisi(), 2);
        QCOMPARE(t.satir(QStringLiteral("TSO-C")), -1);
        // 5 ordered less 3 delivered leaves 2 open. The note also used up the stock of 3, so
        // nothing can be delivered now although the line is still listed.
        QCOMPARE(t.b.deger(t.satir("TSO-A"), QStringLiteral("KALANMIK")).toDouble(), 2.0);
        QCOMPARE(t.b.deger(t.satir("TSO-A"), QStringLiteral("KESILECEKMIK")).toDouble(), 0.0);
    }

    void redler_data()
    {
        QTest::addColumn<QStringList>("secim");
        QTest::addColumn<QString>("irsaliyeNo");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<int>("odak");   // -1 none
        QTest::newRow("nothing selected") << QStringList() << "" << "İrsaliye'ye çevirilecek satırları seçmelisiniz..." << -1;
        // TSO-B still has 3 open, but with no stock its quantity to deliver is 0, and a selection
        // made only of such lines is refused.
        QTest::newRow("nothing to deliver") << QStringList{"TSO-B"} << "" << "Teslim edilecek stok bulunamadı......" << -1;
        // One character short of the 15 a note number has. This case gives no message; the only
        // sign is the focus on the number field.
        QTest::newRow("14-character note number") << QStringList{"TSO-A"} << "R0000000000001" << "" << int(Alan::IrsaliyeNo);
    }
    // No answer is queued, and the list of questions must stay empty: each refusal comes before
    // the confirmation and before the first ERP kernel call.
    void redler()
    {
        QFETCH(QStringList, secim);
        QFETCH(QString, irsaliyeNo);
        QFETCH(QString, mesaj);
        QFETCH(int, odak);
        Ortam t;
        t.yukle();
        t.sec(secim);
        t.b.irsaliyeNo = irsaliyeNo;
        t.view.odaklar.clear();
        QVERIFY(!t.b.irsaliyeOlustur());
        QCOMPARE(t.o.dlg.texts(), mesaj.isEmpty() ? QStringList() : QStringList{mesaj});
        QCOMPARE(t.o.dlg.texts(QStringLiteral("sorgu")), QStringList());
        // The focus is compared only where a row expects one; with -1 it isn't checked at all.
        if (odak >= 0) QCOMPARE(t.view.odaklar, QList<Alan>{Alan(odak)});
        QCOMPARE(t.o.erp.cagriSayisi(erp::Islem::Kernel), 0);
        QCOMPARE(t.teslim(QStringLiteral("TSO-A")), 0.0);
    }

    void siparisNoOnce()
    {
        Ortam t;
        // A second order for the same customer. Loading by its number must give its single line
        // and leave out the three lines of Ortam's order.
        erpSiparisi(t.o, QStringLiteral("S90000000000002"), {{"TSO-B", 7, 0, 50}});
        t.b.setCariKodu(QStringLiteral("TSO01"));
        t.b.setSiparisNo(QStringLiteral("S90000000000002"));
        QVERIFY(t.b.siparisNoCikis());
        QCOMPARE(t.b.cariKodu(), QStringLiteral("TSO01"));
        t.b.stoklariGetir();
        QCOMPARE(t.b.satirSayisi(), 1);
        QCOMPARE(db::asText(t.b.deger(0, QStringLiteral("FISNO"))), QStringLiteral("S90000000000002"));
        // An unknown order number keeps the focus on its field.
        t.view.odaklar.clear();
        t.b.setSiparisNo(QStringLiteral("YOK"));
        QVERIFY(!t.b.siparisNoCikis());
        QCOMPARE(t.view.odaklar, QList<Alan>{Alan::SiparisNo});
        // The line loaded a moment ago must not stay open under an order number that was rejected.
        QVERIFY(!t.b.satirlarAcik());
    }

    void bakiyeIslemleri()
    {
        Ortam t;
        // 555 is the web order number Ortam gives to erpSiparisi; it ties these pending rows to
        // the ERP order.
        t.o.calistir("INSERT INTO tb_siparis_temp(siparis_no, cari_kodu, stok_kodu, miktar) VALUES(555, 'TSO01', 'TSO-A', 5)");
        t.o.calistir("INSERT INTO tb_siparis_temp(siparis_no, cari_kodu, stok_kodu, miktar) VALUES(555, 'TSO01', 'TSO-C', 2)");
        // Both operations are added before the lines are loaded. SEVK brings TSO-A into the list,
        // while IPTAL must keep TSO-C out of it.
        const qint64 a = bakiyeIslemi(t.o, QStringLiteral("S90000000000001"), QStringLiteral("TSO-A"), QStringLiteral("SEVK"), 5);
        const qint64 iptal = bakiyeIslemi(t.o, QStringLiteral("S90000000000001"), QStringLiteral("TSO-C"), QStringLiteral("IPTAL"), 2);
        t.yukle(true);
        // Only the lines marked for shipping.
        QCOMPARE(t.b.satirSayisi(), 1);
        QCOMPARE(t.b.deger(0, QStringLiteral("INC_KEY_NO")).toLongLong(), a);
        t.b.setSecim({0});
        t.o.dlg.answers.enqueue(true);
        QVERIFY(t.b.irsaliyeOlustur());
        // Saving the note closes the operation: status K, with the salesman code from the user
        // settings.
        QCOMPARE(t.o.metin(QStringLiteral("SELECT durum || '|' || kapatan_kullanici FROM tb_siparisbakiyeislem WHERE inc_key_no = %1").arg(a)),
                 QStringLiteral("K|P01"));
        QVERIFY(!t.o.metin(QStringLiteral("SELECT kapatma_tarihi FROM tb_siparisbakiyeislem WHERE inc_key_no = %1").arg(a)).isEmpty());
        // The cancel operation belongs to the same order but wasn't part of the note, so it stays
        // at A.
        QCOMPARE(t.o.metin(QStringLiteral("SELECT durum FROM tb_siparisbakiyeislem WHERE inc_key_no = %1").arg(iptal)), QStringLiteral("A"));
        // The web order's pending copy of the delivered stock is gone.
        QCOMPARE(int(t.o.sayi("SELECT COUNT(*) FROM tb_siparis_temp WHERE siparis_no = 555 AND stok_kodu = 'TSO-A'")), 0);
        QCOMPARE(int(t.o.sayi("SELECT COUNT(*) FROM tb_siparis_temp WHERE siparis_no = 555 AND stok_kodu = 'TSO-C'")), 1);
    }

    void kaydetmeHatasi()
    {
        Ortam t;
        const qint64 a = bakiyeIslemi(t.o, QStringLiteral("S90000000000001"), QStringLiteral("TSO-A"), QStringLiteral("SEVK"), 5);
        t.yukle(true);
        t.b.setSecim({0});
        // Makes the simulated ERP fail at the save step, after the question has been answered.
        t.o.erp.hataEkle(erp::Islem::Kaydet);
        t.o.dlg.answers.enqueue(true);
        const QString beklenen = t.sonrakiIrsaliye();
        QString hata;
        // The error leaves irsaliyeOlustur as an exception. It is caught here so that the state
        // left behind can be checked; if nothing were thrown, hata would stay empty and the
        // comparison would fail.
        try {
            t.b.irsaliyeOlustur();
        } catch (const util::Error &e) {
            hata = e.message();
        }
        QCOMPARE(hata, QStringLiteral("Netsis Uyari Mesajı: Simüle edilen hata: Kaydet"));
        // The operation is still open and nothing counts as delivered, so a failed save leaves the
        // order ready for another try.
        QCOMPARE(t.o.metin(QStringLiteral("SELECT durum FROM tb_siparisbakiyeislem WHERE inc_key_no = %1").arg(a)), QStringLiteral("A"));
        QCOMPARE(t.teslim(QStringLiteral("TSO-A")), 0.0);
        // The number taken for the note stays in its field.
        QCOMPARE(t.b.irsaliyeNo, beklenen);
        QVERIFY(!t.o.c->inTransaction());
    }

    void basim_data()
    {
        QTest::addColumn<bool>("ozel");
        QTest::newRow("through the ERP") << false;
        QTest::newRow("control sheet") << true;
    }
    void basim()
    {
        QFETCH(bool, ozel);
        Ortam t;
        t.o.ayar.IrsaliyeOzelBasim = ozel;
        t.b.basim = true;
        t.yukle();
        t.sec({"TSO-C"});
        t.o.dlg.answers.enqueue(true);
        QVERIFY(t.b.irsaliyeOlustur());
        const QString no = t.b.sonIrsaliyeNo();
        // Exactly one of the two ways may print. The control sheet still carries TSO01 although a
        // successful note empties the customer field, so the code has to be taken before the
        // window is cleared.
        QCOMPARE(t.view.kontrolFisleri, ozel ? QStringList{no + QStringLiteral("|TSO01")} : QStringList());
        QCOMPARE(t.o.erp.ciktilar().size(), ozel ? 0 : 1);
    }
};

// The class with Q_OBJECT is declared in this .cpp, so the moc output has to be included below it
// or the program won't link.
QTEST_MAIN(TestSiparisBirlestirme)
#include "tst_siparisbirlestirme.moc"
