// "Netsis'e Aktar" against the simulated ERP over the same database file:
// every refusal, what the ERP order holds, and a failure injected at every
// step followed by a retry, after which exactly one ERP order exists for the
// web order and the web order is transferred once.
#include "orders/netsisaktarim.h"
#include "orders/siparisdetay.h"
#include "detayview.h"
#include "siparisfixture.h"

#include <QFileInfo>

using namespace bx;
using namespace bx::test;
using orders::NetsisAktarim;
using orders::SiparisDetay;
using Sonuc = orders::NetsisAktarim::Sonuc;

// Drives NetsisAktarim through the order screen object SiparisDetay and then reads the web order
// and the ERP tables directly. Ortam carries the shared state: the database with its simulated
// ERP, a view that records calls, and the currently open order. A test creates a web order, opens
// it with ac(), queues the dialog answers and calls calistir(); aktar() bundles the last three
// steps. The two sides are tied by the web order number in TBLSIPAMAS.ACIKLAMA and the ERP number
// in tb_siparis.entegre_no. Declaring the enum as a metatype lets it be a column of test data.
Q_DECLARE_METATYPE(bx::erp::Islem)

class TestNetsisAktarim : public QObject {
    Q_OBJECT

    struct Ortam {
        SiparisOrtami o;
        DetayView view;
        // Declared last so that it is destroyed first, while the view it points to and the fixture
        // it was built on still exist.
        std::unique_ptr<SiparisDetay> d;

        QList<SiparisSatiri> ucSatir() const
        {
            // Fields are code, quantity, price, VAT, discounts and note. The lines differ on
            // purpose: the first has a discount of 10, a VAT of 18 and a note, the third a "_K2"
            // suffix that must not reach the ERP.
            return {{"TSO-A", 10, 100, 18, {10, 0, 0, 0, 0, 0}, "ilk satır"}, {"TSO-B", 2, 50, 20}, {"TSO-C_K2", 1, 80, 20}};
        }
        // Replaces the open order with a newly loaded one. Values such as netsisNo or cevap must
        // therefore be set after this call, or they are lost with the old object.
        void ac(qint64 no)
        {
            d = std::make_unique<SiparisDetay>(*o.c, o.dlg, o.user, o.ayar, o.netopenx);
            d->setView(&view);
            QVERIFY(d->ac(no));
        }
        // One complete attempt from a fresh load, with a single answer queued for the transfer
        // question. An exception from calistir() passes through to the caller, which
        // hataVeTekrar() relies on.
        Sonuc aktar(qint64 no, bool evet = true)
        {
            ac(no);
            o.dlg.answers.enqueue(evet);
            return NetsisAktarim(*d).calistir();
        }
        // Counts by web order number rather than by ERP number, so a second ERP order written for
        // the same web order would show up as 2 whatever number it got.
        int erpSiparisleri(qint64 no)
        {
            return int(o.sayi(QStringLiteral("SELECT COUNT(*) FROM TBLSIPAMAS WHERE FTIRSIP = '6' AND ACIKLAMA = '%1'").arg(no)));
        }
        QString erpNo(qint64 no)
        {
            return o.metin(QStringLiteral("SELECT FATIRS_NO FROM TBLSIPAMAS WHERE FTIRSIP = '6' AND ACIKLAMA = '%1'").arg(no));
        }
        // Packs the transfer state into one string: "H|H|" before a transfer, "E|E|" plus the ERP
        // number after it. IFNULL is needed because joining a NULL with || would make the whole
        // string NULL.
        QString durum(qint64 no)
        {
            return o.metin(QStringLiteral("SELECT onaylanmis || '|' || entegre || '|' || IFNULL(entegre_no, '') FROM tb_siparis "
                                          "WHERE siparis_no = %1").arg(no));
        }
        // The column name is built from n, so n = 8 reads ACIK8.
        QString acik(const QString &fis, int n)
        {
            return o.metin(QStringLiteral("SELECT ACIK%1 FROM TBLFATUEK WHERE FKOD = '6' AND FATIRSNO = '%2'").arg(n).arg(fis));
        }
    };

private slots:
    // durum is only a case number that redler() turns into a setup. An empty mesaj means that no
    // message at all may appear.
    void redler_data()
    {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<int>("sonuc");
        QTest::addColumn<int>("kapatma");
        QTest::newRow("accounting approval first") << 0 << "Muhasebe Onayından sonra netsise çevirebilirsiniz...." << int(Sonuc::Durdu) << 0;
        QTest::newRow("no lines") << 1 << "Siparişte Kalem Bilgileri Bulunamadı" << int(Sonuc::Durdu) << 0;
        // The only silent stop: instead of a message, the number field gets the focus, which
        // redler() checks through numaraOdak.
        QTest::newRow("14-character number") << 2 << "" << int(Sonuc::Durdu) << 0;
        QTest::newRow("no header") << 3 << "Sipariş Üst Bilgileri Bulunamadı" << int(Sonuc::Durdu) << 0;
        QTest::newRow("Hayır closes") << 4 << "" << int(Sonuc::Kapat) << 1;
        QTest::newRow("already transferred") << 5 << "Sipariş sisteme aktarılmış tekrar aktaramazsınız.." << int(Sonuc::Kapat) << 1;
    }
    // Prepares an order that is wrong in one respect, runs the transfer and checks its result, the
    // messages and the view. The last two checks hold for every row: a refusal must come before
    // the ERP is touched.
    void redler()
    {
        QFETCH(int, durum);
        QFETCH(QString, mesaj);
        QFETCH(int, sonuc);
        QFETCH(int, kapatma);
        Ortam t;
        // The approval rule is on for every row. Case 0 stores the order with "H" and is stopped
        // by it; cases 2 to 5 store "E" so that they get past it to the check they are about.
        t.o.ayar.MuhasebeOnay = true;
        const qint64 no = durum == 1 ? t.o.siparis({}) : t.o.siparis(t.ucSatir(), 0, 0, 0, {}, QStringLiteral("H"), {}, false, 0,
                                                                          durum == 0 ? QStringLiteral("H") : QStringLiteral("E"));
        // Points the order at a customer code that stands for a missing one; it has to happen
        // before ac() loads the order.
        if (durum == 3) t.o.calistir(QStringLiteral("UPDATE tb_siparis SET cari_kodu = 'YOK' WHERE siparis_no = %1").arg(no));
        // Only onaylanmis is changed, so the refusal of a second transfer must rest on that column
        // alone.
        if (durum == 5) t.o.calistir(QStringLiteral("UPDATE tb_siparis SET onaylanmis = 'E' WHERE siparis_no = %1").arg(no));
        t.ac(no);
        // One character short of the 15 that an ERP number has. It is set after ac(), which would
        // otherwise discard it.
        if (durum == 2) t.d->netsisNo = QStringLiteral("A0000000000001");
        // Only case 4 answers no. The other rows queue a yes, so a check that wrongly let the
        // order through would go on to the ERP and be caught below.
        t.o.dlg.answers.enqueue(durum != 4);
        QCOMPARE(int(NetsisAktarim(*t.d).calistir()), sonuc);
        QCOMPARE(t.o.dlg.texts(), mesaj.isEmpty() ? QStringList() : QStringList{mesaj});
        if (!mesaj.isEmpty()) QCOMPARE(t.o.dlg.lastUyariKind(), 1);
        QCOMPARE(t.view.kapatma, kapatma);
        QCOMPARE(t.view.numaraOdak, durum == 2 ? 1 : 0);
        // Zero kernel calls shows that the ERP was not even started, which is stricter than
        // finding no order in its tables.
        QCOMPARE(t.o.erp.cagriSayisi(erp::Islem::Kernel), 0);
        QCOMPARE(t.erpSiparisleri(no), 0);
    }

    // The full successful path with the optional settings switched on, followed from the dialogs
    // through the web order to the ERP header, its lines and the printout.
    void aktarim()
    {
        Ortam t;
        t.o.ayar.IsPrintCheck = true;
        t.o.ayar.IsIrsaliye = true;
        t.o.ayar.ProjeAktif = true;
        t.o.ayar.ProjeKodu = QStringLiteral("PRJ1");
        // 250 characters with a different letter for each expected part, so a cut at the wrong
        // place shows at once: 100 in ACIK8, 100 in ACIK9 and the remaining 50 in ACIK10.
        const QString not_ = QString(100, u'a') + QString(100, u'b') + QString(50, u'c');
        const qint64 no = t.o.siparis(t.ucSatir(), 0, 0, 0, not_, QStringLiteral("H"), {}, true, 125.5);
        t.ac(no);
        // Comes back as siparis_yanit in the web order.
        t.d->cevap = QStringLiteral("Yarın sevk edilecek.");
        t.o.dlg.answers << true << true;   // transfer, then the delivery-note question
        QCOMPARE(NetsisAktarim(*t.d).calistir(), Sonuc::Aktarildi);
        QCOMPARE(t.o.dlg.texts(), QStringList{QStringLiteral("Sipariş hatasız bir şekilde Netsis'e aktarıldı...")});
        QCOMPARE(t.o.dlg.lastUyariKind(), 0);
        QCOMPARE(t.o.dlg.texts(QStringLiteral("sorgu")),
                 (QStringList{QStringLiteral("Sipariş Netsis'e Aktarılacak. Eminmisiniz"),
                              QStringLiteral("Siparişi ve bakiyeleri irsaliyeye çevirmek istiyormusunuz?")}));
        // The yes to the second question opens the delivery note for the order's customer.
        QCOMPARE(t.view.irsaliye, QStringList{QStringLiteral("TSO01")});
        QCOMPARE(t.view.kapatma, 1);

        const QString fis = t.erpNo(no);
        QCOMPARE(fis.size(), 15);
        // The web order must hold the very number under which the ERP saved the document.
        QCOMPARE(t.durum(no), QStringLiteral("E|E|") + fis);
        QCOMPARE(t.o.metin(QStringLiteral("SELECT aktaran || '|' || siparis_yanit FROM tb_siparis WHERE siparis_no = %1").arg(no)),
                 QStringLiteral("D01|Yarın sevk edilecek."));
        // The time of the run is not predictable, so only its presence is checked.
        QVERIFY(!t.o.metin(QStringLiteral("SELECT onay_tarih FROM tb_siparis WHERE siparis_no = %1").arg(no)).isEmpty());
        // Header: customer, card representative, shipping, note in three parts, sender, shipping amount, project.
        QCOMPARE(t.o.metin(QStringLiteral("SELECT CARI_KODU || '|' || PLA_KODU || '|' || NAKLIYE_TUTARI || '|' || PROJE_KODU "
                                          "FROM TBLSIPAMAS WHERE FATIRS_NO = '%1'").arg(fis)),
                 QStringLiteral("TSO01|P01|125.5|PRJ1"));
        QCOMPARE(t.acik(fis, 3), QStringLiteral("BVAR"));
        QCOMPARE(t.acik(fis, 4), QStringLiteral("ANLAŞMALI KARGO"));
        QCOMPARE(t.acik(fis, 8), QString(100, u'a'));
        QCOMPARE(t.acik(fis, 9), QString(100, u'b'));
        QCOMPARE(t.acik(fis, 10), QString(50, u'c'));
        QCOMPARE(t.acik(fis, 11), QStringLiteral("TSO01"));
        QCOMPARE(t.acik(fis, 14), QStringLiteral("NAKLİYE YAZILACAK"));
        // Lines in order; "_K" codes written as their base code; the
        // currency price carries the customer's multiplier (1.5).
        db::Query q(*t.o.c, QStringLiteral("SELECT STOK_KODU, STHAR_GCMIK, STHAR_BF, STHAR_NF, STHAR_SATISK * 100000, STHAR_KDV, "
                                           "STHAR_DOVFIAT, EKALAN1, PROJE_KODU, STRA_SIPKONT FROM TBLSIPATRA WHERE FISNO = :F ORDER BY STRA_SIPKONT"));
        // The discount column is multiplied by 100000 in the query, so the stored value for a
        // discount of 10 is 0.0001.
        q.setParam(QStringLiteral("F"), fis);
        q.open();
        QCOMPARE(q.rowCount(), 3);
        QStringList satirlar;
        for (q.first(); !q.eof(); q.next()) {
            QStringList v;
            for (int i = 0; i < 10; ++i) v << db::asText(q.value(i));
            satirlar << v.join(u'|');
        }
        // In the first line, 100 less 10 percent gives the net price 90, and 100 times 1.5 the
        // currency price 150. The other lines have no discount, so net equals gross, with 50 times
        // 1.5 = 75 and 80 times 1.5 = 120. TSO-C_K2 has become TSO-C, and the last column numbers
        // the lines from 1.
        QCOMPARE(satirlar, (QStringList{QStringLiteral("TSO-A|10|100|90|10|18|150|ilk satır|PRJ1|1"),
                                        QStringLiteral("TSO-B|2|50|50|0|20|75||PRJ1|2"),
                                        QStringLiteral("TSO-C|1|80|80|0|20|120||PRJ1|3")}));
        // "Basım": printed through the ERP.
        QCOMPARE(t.o.erp.ciktilar().size(), 1);
        // size() is 0 for a missing file, so this covers both that the printout exists and that it
        // has content.
        QVERIFY(QFileInfo(t.o.erp.ciktilar().first()).size() > 0);
        // One kernel serves the transfer and the printing.
        QCOMPARE(t.o.erp.cagriSayisi(erp::Islem::Kernel), 1);
    }

    void gonderen_data()
    {
        QTest::addColumn<QString>("plasiyermi");
        QTest::addColumn<QString>("acik11");
        QTest::newRow("customer") << "H" << "TSO01";
        QTest::newRow("representative") << "E" << "P07";
    }
    // ACIK11 names who sent the order: the customer code when plasiyermi is "H", the
    // representative's code when it is "E".
    void gonderen()
    {
        QFETCH(QString, plasiyermi);
        QFETCH(QString, acik11);
        Ortam t;
        // P07 is passed only for the representative row; the other row leaves that code empty.
        const qint64 no = t.o.siparis(t.ucSatir(), 0, 0, 0, {}, plasiyermi, plasiyermi == QLatin1String("E") ? QStringLiteral("P07") : QString());
        QCOMPARE(t.aktar(no), Sonuc::Aktarildi);
        QCOMPARE(t.acik(t.erpNo(no), 11), acik11);
    }

    void numara_data()
    {
        QTest::addColumn<bool>("seriOtomatik");
        QTest::addColumn<QString>("girilen");
        // How often the ERP may be asked for a new number. It tells a number that was fetched
        // apart from one that was typed or given on saving.
        QTest::addColumn<int>("numaraCagrisi");
        QTest::addColumn<QString>("beklenen");
        // The serial B from the settings is followed by 14 digits, starting at 1.
        QTest::newRow("automatic serial") << true << "" << 1 << "B00000000000001";
        // Sent empty: the ERP numbers it with its own serial.
        QTest::newRow("empty, no automatic serial") << false << "" << 0 << "A00000000000002";
        // A typed number wins even though automatic numbering is on, and no number is fetched.
        QTest::newRow("typed") << true << "Z12345678901234" << 0 << "Z12345678901234";
    }
    void numara()
    {
        QFETCH(bool, seriOtomatik);
        QFETCH(QString, girilen);
        QFETCH(int, numaraCagrisi);
        QFETCH(QString, beklenen);
        Ortam t;
        t.o.ayar.SeriOtomatik = seriOtomatik;
        t.o.ayar.SeriNo = QStringLiteral("B");
        const qint64 no = t.o.siparis(t.ucSatir());
        t.ac(no);
        // Set on the object ac() has just made, which is why this test does not use aktar().
        t.d->netsisNo = girilen;
        t.o.dlg.answers.enqueue(true);
        QCOMPARE(NetsisAktarim(*t.d).calistir(), Sonuc::Aktarildi);
        QCOMPARE(t.o.erp.cagriSayisi(erp::Islem::YeniNumara), numaraCagrisi);
        QCOMPARE(t.erpNo(no), beklenen);
        QCOMPARE(t.durum(no), QStringLiteral("E|E|") + beklenen);
    }

    void kosulluFiyat_data()
    {
        QTest::addColumn<QString>("parametre");
        QTest::addColumn<int>("odemeGunu");
        QTest::addColumn<QString>("kosul");
        QTest::newRow("condition pricing") << "E" << 45 << "TSOK";
        QTest::newRow("switched off") << "H" << 0 << "";
    }
    // The switch is a column of the ERP's parameter table, so it is changed in the database before
    // the transfer reads it.
    void kosulluFiyat()
    {
        QFETCH(QString, parametre);
        QFETCH(int, odemeGunu);
        QFETCH(QString, kosul);
        Ortam t;
        t.o.calistir(QStringLiteral("UPDATE TBLSFATUPRM SET C_YEDEK16 = '%1' WHERE SUBE_KODU = 0").arg(parametre));
        const qint64 no = t.o.siparis(t.ucSatir());
        QCOMPARE(t.aktar(no), Sonuc::Aktarildi);
        const QString fis = t.erpNo(no);
        // MIN makes this a check on all the lines when 45 is expected: a single line without the
        // payment days would pull it down.
        QCOMPARE(int(t.o.sayi(QStringLiteral("SELECT MIN(STHAR_ODEGUN) FROM TBLSIPATRA WHERE FISNO = '%1'").arg(fis))), odemeGunu);
        // MAX over no codes is NULL, which IFNULL turns into an empty string; with pricing off,
        // this shows that no line carries a condition code.
        QCOMPARE(t.o.metin(QStringLiteral("SELECT IFNULL(MAX(KOSULKODU), '') FROM TBLSIPATRA WHERE FISNO = '%1'").arg(fis)), kosul);
        // The order's own discounts are written either way.
        QCOMPARE(t.o.sayi(QStringLiteral("SELECT STHAR_SATISK * 100000 FROM TBLSIPATRA WHERE FISNO = '%1' AND STRA_SIPKONT = 1").arg(fis)), 10.0);
    }

    // A failure at every step, then a retry: one ERP order, transferred once.
    void hataVeTekrar_data()
    {
        QTest::addColumn<int>("yer");          // 0 ERP operation, 1 order-row update, 2 commit
        QTest::addColumn<bx::erp::Islem>("islem");
        // Which call of the operation fails, counted from 1. The rows that do not inject an ERP
        // failure carry 0.
        QTest::addColumn<int>("kacinci");
        QTest::addColumn<bool>("seriOtomatik");
        QTest::addColumn<QString>("mesaj");    // the start of the message
        // The point of no return is the save: rows failing up to and including it expect 0, rows
        // failing after it expect 1.
        QTest::addColumn<int>("erpOnce");      // ERP orders after the failed attempt
        using erp::Islem;
        QTest::newRow("kernel") << 0 << Islem::Kernel << 1 << false << "NetopenX ayarları bulunamıyor..." << 0;
        QTest::newRow("company") << 0 << Islem::Sirket << 1 << false << "Netsis Uyari Mesajı: Şirket açılamadı" << 0;
        QTest::newRow("look-up") << 0 << Islem::SorguAc << 1 << false << "Netsis Uyari Mesajı: Simüle edilen hata" << 0;
        // The only row with automatic numbering on, because without it the ERP is not asked for a
        // number and the failure would never strike.
        QTest::newRow("number") << 0 << Islem::YeniNumara << 1 << true
                                << "Netsis Uyari Mesajı: Numara Alınamadı. Hata mesaji: Simüle edilen hata" << 0;
        // The second query opened during a transfer; the first is the look-up two rows above.
        QTest::newRow("pricing switch") << 0 << Islem::SorguAc << 2 << false << "Netsis Uyari Mesajı: Simüle edilen hata" << 0;
        QTest::newRow("document") << 0 << Islem::BelgeOlustur << 1 << false << "Netsis Uyari Mesajı: Simüle edilen hata" << 0;
        QTest::newRow("header") << 0 << Islem::Baslik << 1 << false << "Netsis Uyari Mesajı: Simüle edilen hata" << 0;
        QTest::newRow("condition") << 0 << Islem::KosulFiyat << 1 << false << "Netsis Uyari Mesajı: Simüle edilen hata" << 0;
        QTest::newRow("new line 1") << 0 << Islem::KalemEkle << 1 << false << "Netsis Uyari Mesajı: Simüle edilen hata" << 0;
        // Two lines are already in the document by then, yet nothing is in the ERP tables because
        // the document is not saved.
        QTest::newRow("new line 3") << 0 << Islem::KalemEkle << 3 << false << "Netsis Uyari Mesajı: Simüle edilen hata" << 0;
        QTest::newRow("line 1") << 0 << Islem::Kalem << 1 << false << "Netsis Uyari Mesajı: Simüle edilen hata" << 0;
        QTest::newRow("line 2") << 0 << Islem::Kalem << 2 << false << "Netsis Uyari Mesajı: Simüle edilen hata" << 0;
        QTest::newRow("line 3") << 0 << Islem::Kalem << 3 << false << "Netsis Uyari Mesajı: Simüle edilen hata" << 0;
        QTest::newRow("save") << 0 << Islem::Kaydet << 1 << false << "Netsis Uyari Mesajı: Simüle edilen hata" << 0;
        // The header is used a second time after the save to read the number, so here the ERP
        // order already exists.
        QTest::newRow("number read back") << 0 << Islem::Baslik << 2 << false << "Netsis Uyari Mesajı: Simüle edilen hata" << 1;
        // In this row and the next the Kernel value only fills the column; hataEkle() is not
        // called for them.
        QTest::newRow("order row update") << 1 << Islem::Kernel << 0 << false << "Netsis Uyari Mesajı: güncelleme engellendi" << 1;
        QTest::newRow("commit") << 2 << Islem::Kernel << 0 << false << "Netsis Uyari Mesajı: FOREIGN KEY constraint failed" << 1;
    }
    // Breaks one step, checks that the web order is untouched, then repeats the transfer and
    // presses a third time. What may differ between the rows is whether the ERP order survived the
    // first attempt; the end state must be the same for all of them.
    void hataVeTekrar()
    {
        QFETCH(int, yer);
        QFETCH(bx::erp::Islem, islem);
        QFETCH(int, kacinci);
        QFETCH(bool, seriOtomatik);
        QFETCH(QString, mesaj);
        QFETCH(int, erpOnce);
        Ortam t;
        t.o.ayar.SeriOtomatik = seriOtomatik;
        const qint64 no = t.o.siparis(t.ucSatir());
        // Not removed before the retry, so it must strike just the chosen call; the triggers below
        // have to be dropped by hand.
        if (yer == 0) t.o.erp.hataEkle(islem, kacinci);
        if (yer == 1)
            t.o.calistir("CREATE TRIGGER tst_guncelleme BEFORE UPDATE OF onaylanmis ON tb_siparis WHEN NEW.onaylanmis = 'E' "
                         "BEGIN SELECT RAISE(ABORT, 'güncelleme engellendi'); END");
        if (yer == 2) {
            // A deferred constraint that the order-row update breaks: the commit is refused.
            t.o.calistir("PRAGMA foreign_keys = ON");
            t.o.calistir("CREATE TABLE tst_ana(id INTEGER PRIMARY KEY)");
            // DEFERRED moves the check from the insert to the commit. tst_ana stays empty, so the
            // 999 inserted by the trigger has no parent; the update itself succeeds and only the
            // commit fails.
            t.o.calistir("CREATE TABLE tst_bag(id INTEGER REFERENCES tst_ana(id) DEFERRABLE INITIALLY DEFERRED)");
            t.o.calistir("CREATE TRIGGER tst_commit AFTER UPDATE OF onaylanmis ON tb_siparis WHEN NEW.onaylanmis = 'E' "
                         "BEGIN INSERT INTO tst_bag VALUES(999); END");
        }

        QString hata;
        // Keeps this value when aktar() throws, so KernelYok below can only come from a normal
        // return.
        Sonuc ilk = Sonuc::Durdu;
        try {
            ilk = t.aktar(no);
        } catch (const util::Error &e) {
            hata = e.message();
        }
        // The test on yer is needed because the update and commit rows carry Islem::Kernel too.
        if (islem == erp::Islem::Kernel && yer == 0) {
            // Creating the kernel failed: its own message, then silence.
            QCOMPARE(ilk, Sonuc::KernelYok);
            QVERIFY(hata.isEmpty());
            QVERIFY2(t.o.dlg.lastUyari().startsWith(mesaj), qPrintable(t.o.dlg.lastUyari()));
        } else {
            QVERIFY2(hata.startsWith(mesaj), qPrintable(hata));
            // A company that cannot be opened is reported twice: first in a dialog, then through
            // the exception.
            if (islem == erp::Islem::Sirket && yer == 0)
                QVERIFY(t.o.dlg.texts().first().startsWith(QStringLiteral("Netsis Hata : ")));
        }
        // Neither flag nor ERP number may stay behind, or the retry would be refused as already
        // transferred.
        QCOMPARE(t.durum(no), QStringLiteral("H|H|"));
        QCOMPARE(t.erpSiparisleri(no), erpOnce);
        // A transaction left open would swallow the retry's own work.
        QVERIFY(!t.o.c->inTransaction());
        // The window stays open so that the user can try again.
        QCOMPARE(t.view.kapatma, 0);
        // After a failure once saved, the number field holds the saved document's number.
        if (erpOnce) QCOMPARE(t.d->netsisNo, t.erpNo(no));

        // IF EXISTS lets both statements run for every row, including those that created no
        // trigger.
        t.o.calistir("DROP TRIGGER IF EXISTS tst_guncelleme");
        t.o.calistir("DROP TRIGGER IF EXISTS tst_commit");
        // The counter runs over the whole test, so the saves of the first attempt are subtracted
        // later.
        const int kayitOnce = t.o.erp.cagriSayisi(erp::Islem::Kaydet);
        t.o.dlg.clear();
        // aktar() loads the order anew, so the retry does not start from the screen object on
        // which the first attempt failed.
        QCOMPARE(t.aktar(no), Sonuc::Aktarildi);
        QCOMPARE(t.o.dlg.lastUyari(), QStringLiteral("Sipariş hatasız bir şekilde Netsis'e aktarıldı..."));
        QCOMPARE(t.erpSiparisleri(no), 1);
        const QString fis = t.erpNo(no);
        QCOMPARE(t.durum(no), QStringLiteral("E|E|") + fis);
        // Three and not six: completing an existing ERP order must not append its lines again.
        QCOMPARE(int(t.o.sayi(QStringLiteral("SELECT COUNT(*) FROM TBLSIPATRA WHERE FISNO = '%1'").arg(fis))), 3);
        // An ERP order already there is completed, not written again.
        QCOMPARE(t.o.erp.cagriSayisi(erp::Islem::Kaydet) - kayitOnce, erpOnce ? 0 : 1);
        // And a third press is refused: transferred once.
        t.o.dlg.clear();
        QCOMPARE(t.aktar(no), Sonuc::Kapat);
        QCOMPARE(t.o.dlg.lastUyari(), QStringLiteral("Sipariş sisteme aktarılmış tekrar aktaramazsınız.."));
        QCOMPARE(t.erpSiparisleri(no), 1);
    }

    // Printing comes after the transfer is complete. Its failure therefore adds a second message
    // but changes neither the result nor the stored state.
    void yazdirmaHatasi()
    {
        Ortam t;
        t.o.ayar.IsPrintCheck = true;
        t.o.erp.hataEkle(erp::Islem::Yazdir);
        const qint64 no = t.o.siparis(t.ucSatir());
        QCOMPARE(t.aktar(no), Sonuc::Aktarildi);
        QCOMPARE(t.o.dlg.texts(), (QStringList{QStringLiteral("Sipariş hatasız bir şekilde Netsis'e aktarıldı..."),
                                               QStringLiteral("Hata: Simüle edilen hata: Yazdır")}));
        // Only the flags matter here, so the number behind them is cut off.
        QCOMPARE(t.durum(no).left(4), QStringLiteral("E|E|"));
    }

    void netsisStokKodu_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("netsis");
        QTest::newRow("plain") << "TSO-A" << "TSO-A";
        QTest::newRow("_K suffix") << "ABC123_K2" << "ABC123";
        QTest::newRow("first _K") << "AB_KX_K9" << "AB";
        QTest::newRow("lower case k stays") << "AB_k2" << "AB_k2";
    }
    // Calls the static function directly, so no database is set up. The code is cut at the first
    // "_K" with exact case: AB_KX_K9 gives AB, while AB_k2 stays whole.
    void netsisStokKodu()
    {
        QFETCH(QString, kod);
        QFETCH(QString, netsis);
        QCOMPARE(NetsisAktarim::netsisStokKodu(kod), netsis);
    }
};

QTEST_MAIN(TestNetsisAktarim)
#include "tst_netsisaktarim.moc"
