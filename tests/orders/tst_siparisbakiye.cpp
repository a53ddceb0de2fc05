// Order balance operations: the balance list, decisions, balance to basket,
// the sales-support desk and re-ordering a transferred order.
#include "orders/siparisbakiye.h"
#include "erpsiparis.h"

using namespace bx;
using namespace bx::test;
using namespace bx::orders;

// Follows the undelivered rest of an ERP order through the places where it can be handled. Ortam
// logs in a representative and creates one order with two open lines. SiparisBakiyeleri lists
// those lines and can move the focused one to the basket, while BakiyeIslemKarar takes the loaded
// list and records a decision per row. Decisions become rows of tb_siparisbakiyeislem, which
// BakiyeIslemMasasi shows and closes. The list has to be loaded with getir() before a line is
// moved or passed on.
class TestSiparisBakiye : public QObject {
    Q_OBJECT

    struct Ortam {
        SiparisOrtami o;
        Ortam()
        {
            // Starts from an empty user, so that nothing set by the shared fixture leaks into the
            // checks on user fields.
            o.user = signin::TProgramUser();
            o.user.KullaniciTipi = 1;
            o.user.KullaniciKodu = QStringLiteral("P01");
            o.user.PlasiyerKodu = QStringLiteral("P01");
            o.user.Plasiyermi = QStringLiteral("E");
            o.user.CariPlasiyerKodu = QStringLiteral("P01");
            o.user.CariKodu = QStringLiteral("TSO01");
            o.user.TerninalNo = 1;
            // The numbers are ordered, delivered, price and discount. Open quantities are thus 5 -
            // 2 = 3 for TSO-A, 4 - 0 = 4 for TSO-B and 1 - 1 = 0 for TSO-C. The date is relative
            // to today so that the order stays inside the default period of the list.
            erpSiparisi(o, QStringLiteral("S92000000000001"), {{"TSO-A", 5, 2, 100, 10}, {"TSO-B", 4, 0, 50}, {"TSO-C", 1, 1, 80}},
                        QString(), QDate::currentDate().addDays(-10).toString(QStringLiteral("yyyy-MM-dd")));
        }
        // kosul is pasted into the SQL as it is; the default 1=1 keeps the AND valid when no extra
        // condition is given.
        int islemSayisi(const char *kosul = "1=1")
        {
            return int(o.sayi(QStringLiteral("SELECT COUNT(*) FROM tb_siparisbakiyeislem WHERE cari_kod = 'TSO01' AND %1")
                                  .arg(QString::fromUtf8(kosul))));
        }
    };

private slots:
    void bakiyeler()
    {
        Ortam t;
        SiparisBakiyeleri b(*t.o.c, t.o.dlg, t.o.user);
        b.getir();
        // TSO-C is delivered in full: two open lines.
        QCOMPARE(b.satirSayisi(), 2);
        // Adds both rows because their order is not assumed: 3 + 4 = 7.
        QCOMPARE(b.deger(0, QStringLiteral("KALANMIK")).toDouble() + b.deger(1, QStringLiteral("KALANMIK")).toDouble(), 7.0);
        QVERIFY(b.islemlerGorunur());
        // Changed after b was built and still effective, so b reads the fixture's user at the time
        // of the call.
        t.o.user.Plasiyermi = QStringLiteral("H");
        QVERIFY(!b.islemlerGorunur());
        // Outside the dates nothing comes.
        b.baslangic = QDate::currentDate().addDays(-3);
        // The new start date takes effect on reloading; the order is ten days old and the period
        // now begins three days ago.
        b.getir();
        QCOMPARE(b.satirSayisi(), 0);
    }

    void sepeteEkle()
    {
        Ortam t;
        SiparisBakiyeleri b(*t.o.c, t.o.dlg, t.o.user);
        b.getir();
        // sepeteEkle() works on the focused row, so the test looks up TSO-A instead of relying on
        // its position.
        for (int r = 0; r < b.satirSayisi(); ++r)
            if (db::asText(b.deger(r, QStringLiteral("stok_kodu"))) == QLatin1String("TSO-A")) b.odak = r;
        // Only the growth of the basket is compared, so rows already there do not disturb the
        // test.
        const int sepetOnce = int(t.o.sayi("SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu = 'TSO01'"));
        t.o.dlg.answers.enqueue(true);
        QVERIFY(b.sepeteEkle());
        QCOMPARE(t.o.dlg.texts(QStringLiteral("sorgu")), QStringList{QStringLiteral("Sipariş bakiyesi sepete eklenecek onaylıyormusunuz")});
        QCOMPARE(t.o.dlg.lastUyari(), QStringLiteral("Sipariş Bakiyesi TSO-A Kodlu stok 3 adet olarak eklendi"));
        QCOMPARE(t.o.dlg.lastUyariKind(), 0);
        // Exactly one cancelling operation and one basket line with the open quantity.
        QCOMPARE(t.islemSayisi(), 1);
        // Moving a balance to the basket closes it in the order, hence IPTAL. The quantity reads
        // 3.0 because SQLite writes a real number with its decimal point when joining text.
        QCOMPARE(t.o.metin("SELECT islem || '|' || durum || '|' || ACIKLAMA || '|' || kalan_miktar || '|' || siparis_no || '|' || "
                           "KAYITID || '|' || TERMINALNO || '|' || islem_tarih FROM tb_siparisbakiyeislem WHERE cari_kod = 'TSO01'"),
                 QStringLiteral("IPTAL|A|Sepete eklendi.|3.0|S92000000000001|P01|1|") + QDate::currentDate().toString(Qt::ISODate));
        QCOMPARE(int(t.o.sayi("SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu = 'TSO01'")), sepetOnce + 1);
        // The highest inckeyno picks the row just added. Its cep_isk is 0.0 although the ERP line
        // has a discount of 10.
        QCOMPARE(t.o.metin("SELECT stok_kodu || '|' || miktar || '|' || sp_not || '|' || cep_isk || '|' || OZELFIYAT || '|' || kayit_id "
                           "FROM tb_sepet WHERE cari_kodu = 'TSO01' ORDER BY inckeyno DESC LIMIT 1"),
                 QStringLiteral("TSO-A|3.0|Sipariş Bakiyeden|0.0|0.0|P01"));
    }

    // A no must leave nothing behind. texts() without an argument does not include questions, so
    // it is empty even though one was asked.
    void sepeteEkleHayir()
    {
        Ortam t;
        SiparisBakiyeleri b(*t.o.c, t.o.dlg, t.o.user);
        b.getir();
        t.o.dlg.answers.enqueue(false);
        QVERIFY(!b.sepeteEkle());
        QCOMPARE(t.islemSayisi(), 0);
        QCOMPARE(t.o.dlg.texts(), QStringList());
    }

    // Both lists are indexed by row. kayit is the number of operations expected, and 0 also means
    // that kaydet() must return false.
    void kararlar_data()
    {
        QTest::addColumn<QStringList>("islemler");
        QTest::addColumn<QStringList>("aciklamalar");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<int>("kayit");
        QTest::newRow("none chosen") << QStringList{"", ""} << QStringList{"x", "y"} << "En az bir sipariş için işlem seçmelisiniz..." << 0;
        // The first chosen row is the second one, whose description is empty; the text in the row
        // without an operation does not count.
        QTest::newRow("first chosen without description") << QStringList{"", "SEVK"} << QStringList{"x", ""}
                                                          << "Açıklama kısmını doldurmalısınız..." << 0;
        // Only the first chosen row needs a description.
        QTest::newRow("later row without description") << QStringList{"SEVK", "IPTAL"} << QStringList{"gönderilsin", ""} << "" << 2;
    }
    void kararlar()
    {
        QFETCH(QStringList, islemler);
        QFETCH(QStringList, aciklamalar);
        QFETCH(QString, mesaj);
        QFETCH(int, kayit);
        Ortam t;
        SiparisBakiyeleri b(*t.o.c, t.o.dlg, t.o.user);
        b.getir();
        BakiyeIslemKarar k(*t.o.c, t.o.dlg, t.o.user);
        k.yukle(*b.satirlar());
        QCOMPARE(k.satirlar().size(), 2);
        for (int i = 0; i < 2; ++i) {
            k.setIslem(i, islemler[i]);
            k.setAciklama(i, aciklamalar[i]);
        }
        // Queued even where a refusal is expected. The empty list of questions checked below then
        // proves that the refusal comes before the question.
        t.o.dlg.answers.enqueue(true);
        QCOMPARE(k.kaydet(), kayit > 0);
        QCOMPARE(t.o.dlg.texts(), mesaj.isEmpty() ? QStringList() : QStringList{mesaj});
        QCOMPARE(t.o.dlg.texts(QStringLiteral("sorgu")),
                 kayit ? QStringList{QStringLiteral("Sipariş Bakiye İşlemleri kaydedilecek eminmisiniz?.")} : QStringList());
        QCOMPARE(t.islemSayisi(), kayit);
        QCOMPARE(t.islemSayisi("durum = 'A' AND KAYITID = 'P01'"), kayit);
    }

    void seciliTutar()
    {
        Ortam t;
        SiparisBakiyeleri b(*t.o.c, t.o.dlg, t.o.user);
        b.getir();
        BakiyeIslemKarar k(*t.o.c, t.o.dlg, t.o.user);
        k.yukle(*b.satirlar());
        QCOMPARE(k.etiket(), QStringLiteral("Seçilenlerin Tutarı : 0,00"));
        int a = 0;
        // Finds TSO-A by code; with just two rows, 1 - a is the other one.
        for (int i = 0; i < 2; ++i)
            if (k.satirlar()[i].stokKodu == QLatin1String("TSO-A")) a = i;
        // TSO-A counts with its discounted price, 100 less 10 percent, times the open 3: 270.
        // TSO-B would add 4 times 50, but it is cancelled and stays out.
        k.setIslem(a, QStringLiteral("SEVK"));
        k.setIslem(1 - a, QStringLiteral("IPTAL"));
        // Only rows to ship count: TSO-A 3 open at 90.
        QCOMPARE(k.etiket(), QStringLiteral("Seçilenlerin Tutarı : 270,00"));
        QCOMPARE(BakiyeIslemKarar::islemMetni(QStringLiteral("SEVK")), QStringLiteral("Sevk Et"));
        QCOMPARE(BakiyeIslemKarar::islemMetni(QStringLiteral("IPTAL")), QStringLiteral("İptal Et"));
    }

    void masa()
    {
        // A local view that writes down what was opened, with a prefix showing which of the two
        // windows it was.
        struct View : IBakiyeIslemMasasiView {
            QStringList acilan;
            void irsaliyeAc(const QString &c) override { acilan << QStringLiteral("irsaliye:") + c; }
            void kapatmaAc(const QString &c) override { acilan << QStringLiteral("kapatma:") + c; }
        } view;
        Ortam t;
        // The desk lists the open operations of all customers, so those already there are counted
        // first.
        const int onceki = int(t.o.sayi("SELECT COUNT(*) FROM tb_siparisbakiyeislem WHERE durum = 'A'"));
        bakiyeIslemi(t.o, QStringLiteral("S92000000000001"), QStringLiteral("TSO-A"), QStringLiteral("SEVK"), 3);
        bakiyeIslemi(t.o, QStringLiteral("S92000000000001"), QStringLiteral("TSO-B"), QStringLiteral("IPTAL"), 4);
        // A third kind, neither shipping nor cancelling, to show what a double click does with it.
        bakiyeIslemi(t.o, QStringLiteral("S92000000000001"), QStringLiteral("TSO-B"), QStringLiteral("BASKA"), 4);
        BakiyeIslemMasasi m(*t.o.c, t.o.dlg, t.o.user);
        m.setView(&view);
        m.yenile();
        QCOMPARE(m.satirSayisi(), onceki + 3);
        for (int r = 0; r < m.satirSayisi(); ++r)
            if (db::asText(m.deger(r, QStringLiteral("cari_kod"))) == QLatin1String("TSO01")) m.ciftTikla(r);
        // Shipping opens the delivery note and cancelling opens the closing window; the third row
        // opens nothing, so there are two entries for three clicks.
        QCOMPARE(view.acilan, (QStringList{QStringLiteral("irsaliye:TSO01"), QStringLiteral("kapatma:TSO01")}));
        QStringList isimler;
        for (int r = 0; r < m.satirSayisi(); ++r)
            if (db::asText(m.deger(r, QStringLiteral("cari_kod"))) == QLatin1String("TSO01"))
                isimler << db::asText(m.deger(r, QStringLiteral("cari_isim")));
        // The customer's name has to be found for all three rows, whatever their operation.
        QCOMPARE(isimler, QStringList(3, QStringLiteral("TEST SİPARİŞ OTOMOTİV")));

        t.o.dlg.answers.enqueue(true);
        m.islemleriKapat();
        QCOMPARE(t.o.dlg.texts(QStringLiteral("sorgu")), QStringList{QStringLiteral("Sipariş Bakiye İşlemleri Kapatılacak Eminmisiniz..")});
        QCOMPARE(t.o.dlg.lastUyari(), QStringLiteral("İşlemler tamamlandı.."));
        // All listed operations close, not only the focused one.
        QCOMPARE(int(t.o.sayi("SELECT COUNT(*) FROM tb_siparisbakiyeislem WHERE durum = 'A'")), 0);
        // Empty without another yenile(), so closing reloads the list itself.
        QCOMPARE(m.satirSayisi(), 0);
    }

    void yeniden()
    {
        Ortam t;
        const qint64 no = t.o.siparis({{"TSO-A", 3, 100}, {"TSO-B", 2, 50}});
        // Gives one line a discount and a note, so that copied values can be told from defaults.
        t.o.calistir(QStringLiteral("UPDATE tb_siparisdetay SET cep_isk = 5, sp_not = 'eski not' WHERE siparis_no = %1 AND stok_kodu = 'TSO-A'")
                         .arg(no));
        const int once = int(t.o.sayi("SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu = 'TSO01'"));
        // The first call uses up the no and the second the yes.
        t.o.dlg.answers << false << true;
        QVERIFY(!siparisToSepet(*t.o.c, t.o.dlg, t.o.user, no, true));
        QCOMPARE(int(t.o.sayi("SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu = 'TSO01'")), once);
        QVERIFY(siparisToSepet(*t.o.c, t.o.dlg, t.o.user, no, true));
        QCOMPARE(t.o.dlg.lastUyari(), QStringLiteral("Siparişin tüm kalemleri sepete eklendi"));
        QCOMPARE(int(t.o.sayi("SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu = 'TSO01'")), once + 2);
        // Quantity, discount and note come from the old order line, kayit_id and plasiyermi from
        // the user who is logged in now.
        QCOMPARE(t.o.metin("SELECT miktar || '|' || cep_isk || '|' || sp_not || '|' || kayit_id || '|' || plasiyermi FROM tb_sepet "
                           "WHERE cari_kodu = 'TSO01' AND stok_kodu = 'TSO-A' ORDER BY inckeyno DESC LIMIT 1"),
                 QStringLiteral("3.0|5.0|eski not|P01|E"));
    }

    void listeler()
    {
        Ortam t;
        // Kept for the comparison further down; the later change to the user does not alter rows
        // already fetched.
        db::RowSetPtr p = plsSiparisBakiye(*t.o.c, t.o.user);
        int bizim = 0;
        const int cari = p->indexOf(QStringLiteral("CARI_ISIM"));
        for (int r = 0; r < p->rowCount(); ++r) {
            QCOMPARE(db::asText(p->at(r, p->indexOf(QStringLiteral("PLASIYER_KODU")))), QStringLiteral("P01"));
            if (db::asText(p->at(r, cari)) == QStringLiteral("TEST SİPARİŞ OTOMOTİV")) ++bizim;
        }
        // The two open lines, TSO-A and TSO-B; the fully delivered TSO-C must be missing.
        QCOMPARE(bizim, 2);
        // Without the representative code every representative's balances come.
        t.o.user.CariPlasiyerKodu.clear();
        QVERIFY(plsSiparisBakiye(*t.o.c, t.o.user)->rowCount() > p->rowCount());

        db::RowSetPtr s = stokMusteriSiparis(*t.o.c, QStringLiteral("TSO-B"));
        QCOMPARE(s->rowCount(), 1);
        // Nothing of TSO-B has been delivered, so the full 4 remain.
        QCOMPARE(db::asFloat(s->at(0, s->indexOf(QStringLiteral("KALAN_MIKTAR")))), 4.0);
        QCOMPARE(cariBazindaBakiye(*t.o.c, t.o.user)->rowCount(), 2);
        QCOMPARE(plsSiparisBakiyeListesi().columns.last().footer, dialogs::FooterKind::Sum);
    }
};

// Nothing here paints or opens a window, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestSiparisBakiye)
#include "tst_siparisbakiye.moc"
