// Closing order balances: the two statements per line through the ERP's
// query operation, in row order, quotes doubled; balance operations closed
// only with their box; the brand window.
#include "orders/sipariskapatma.h"
#include "erpsiparis.h"

using namespace bx;
using namespace bx::test;
using orders::SiparisKapatma;
using Alan = orders::ISiparisKapatmaView::Alan;

// Closes order lines through SiparisKapatma and checks the SQL texts the simulated ERP received as
// well as their effect on the tables. Ortam writes one order with three open lines and opens the
// window in the chosen mode: by order and customer, or by brand. A test fills a search field,
// loads the lines with stoklariGetir, selects rows by number and queues the answer before calling
// siparisleriKapat. The row numbers rely on the lines being listed in the order they were written.
class TestSiparisKapatma : public QObject {
    Q_OBJECT

    struct View : orders::ISiparisKapatmaView {
        QList<Alan> odaklar;
        void odakla(Alan a) override { odaklar << a; }
        void yenile() override {}
    };

    struct Ortam {
        SiparisOrtami o;
        View view;
        // Built in the constructor body, because the stock and the order have to exist before the
        // window is opened.
        std::unique_ptr<SiparisKapatma> k;
        explicit Ortam(SiparisKapatma::Pencere p = SiparisKapatma::Pencere::SiparisCari)
        {
            o.user.PlasiyerKodu = QStringLiteral("P01");
            // The quote in the stock code would end the SQL string early if it weren't doubled, so
            // this line tests the escaping.
            o.stok("TS'Q", "Tırnaklı Kod", 40, 20, 30, 5);
            erpSiparisi(o, QStringLiteral("S91000000000001"), {{"TSO-A", 5}, {"TS'Q", 2, 0, 40}, {"TSO-C", 3, 1, 80}});
            k = std::make_unique<SiparisKapatma>(p, *o.c, o.dlg, o.user, o.ayar, o.netopenx);
            k->setView(&view);
            k->ac();
        }
        // Starts at 3 and falls by one for each closed line, so it shows how far a run of
        // statements got.
        double acikSatir()
        {
            return o.sayi("SELECT COUNT(*) FROM vw_acik_siparis_satir WHERE FISNO = 'S91000000000001'");
        }
    };

private slots:
    void ucSatirAltiCumle()
    {
        Ortam t;
        // A delivery row tied to the second order line by order number and STRA_SIPKONT 2. It
        // gives the second statement of that pair a row to change.
        t.o.calistir("INSERT INTO TBLSTHAR(STOK_KODU, FISNO, STHAR_GCMIK, STHAR_GCKOD, STHAR_TARIH, STHAR_FTIRSIP, STHAR_SIPNUM, "
                     "STRA_SIPKONT) VALUES('TS''Q', 'I1', 1, 'C', '2026-03-02', '3', 'S91000000000001', 2)");
        t.k->setCariKodu(QStringLiteral("TSO01"));
        QVERIFY(t.k->cariKoduCikis());
        t.k->stoklariGetir();
        QCOMPARE(t.k->satirSayisi(), 3);
        QCOMPARE(db::asText(t.k->deger(0, QStringLiteral("SIPDURUM"))), QStringLiteral("Açık"));
        t.k->setSecim({0, 1, 2});
        t.o.dlg.answers.enqueue(true);
        QVERIFY(t.k->siparisleriKapat());
        QCOMPARE(t.o.dlg.texts(QStringLiteral("sorgu")), QStringList{QStringLiteral("Siparişler Kapatılacak. Eminmisiniz")});
        QCOMPARE(t.o.dlg.texts(), QStringList{QStringLiteral("Siparişler Kapatıldı")});
        QCOMPARE(t.o.dlg.lastUyariKind(), 0);
        const QStringList s = t.o.erp.calisanSorgular();
        QCOMPARE(s.size(), 6);
        // The codes as they must appear inside the SQL text, so the quote is already doubled here.
        const char *stoklar[] = {"TSO-A", "TS''Q", "TSO-C"};
        // Each line yields a pair: line i has its order statement at 2i and its delivery statement
        // at 2i + 1. For i = 1 these are entries 2 and 3, with TS''Q and position 2. The texts are
        // compared character by character, spacing included.
        for (int i = 0; i < 3; ++i) {
            const QString st = QString::fromUtf8(stoklar[i]);
            QCOMPARE(s[2 * i], QStringLiteral("UPDATE SIPATRA SET STHAR_HTUR = 'K',YEDEK17 = GETDATE() WHERE FISNO = 'S91000000000001' "
                                              "AND STOK_KODU = '%1' AND STRA_SIPKONT = '%2'AND STHAR_ACIKLAMA = 'TSO01' AND STHAR_GCKOD = 'C'")
                                   .arg(st).arg(i + 1));
            QCOMPARE(s[2 * i + 1], QStringLiteral("UPDATE STHAR SET STHAR_SIP_TURU = 'K' WHERE STHAR_SIPNUM = 'S91000000000001' "
                                                  "AND STOK_KODU = '%1' AND STRA_SIPKONT = '%2'AND STHAR_GCKOD = 'C'")
                                       .arg(st).arg(i + 1));
        }
        // The statements did their work: lines closed with the time of closing.
        QCOMPARE(t.acikSatir(), 0.0);
        QCOMPARE(t.o.metin("SELECT STHAR_HTUR FROM TBLSIPATRA WHERE STOK_KODU = 'TS''Q'"), QStringLiteral("K"));
        QVERIFY(!t.o.metin("SELECT YEDEK17 FROM TBLSIPATRA WHERE STOK_KODU = 'TS''Q'").isEmpty());
        QCOMPARE(t.o.metin("SELECT STHAR_SIP_TURU FROM TBLSTHAR WHERE FISNO = 'I1'"), QStringLiteral("K"));
        // After success the window is emptied: no customer code and no loaded lines.
        QVERIFY(t.k->cariKodu().isEmpty());
        QVERIFY(!t.k->satirlar());
    }

    void bakiyeIslemleri_data()
    {
        QTest::addColumn<bool>("kutu");
        QTest::newRow("box checked") << true;
        QTest::newRow("box unchecked") << false;
    }
    void bakiyeIslemleri()
    {
        QFETCH(bool, kutu);
        Ortam t;
        // The quantity of 2 is what TSO-C still has open, 3 ordered less 1 delivered.
        const qint64 iptal = bakiyeIslemi(t.o, QStringLiteral("S91000000000001"), QStringLiteral("TSO-C"), QStringLiteral("IPTAL"), 2);
        const qint64 sevk = bakiyeIslemi(t.o, QStringLiteral("S91000000000001"), QStringLiteral("TSO-A"), QStringLiteral("SEVK"), 5);
        t.k->setCariKodu(QStringLiteral("TSO01"));
        t.k->bakiyeIslemleri = kutu;
        t.k->stoklariGetir();
        QCOMPARE(t.k->satirSayisi(), kutu ? 1 : 3);
        // With the box only the line marked IPTAL is listed, so TSO-C is row 0; without it all
        // three lines are there and TSO-C is row 2.
        const int r = kutu ? 0 : 2;
        QCOMPARE(db::asText(t.k->deger(r, QStringLiteral("STOK_KODU"))), QStringLiteral("TSO-C"));
        t.k->setSecim({r});
        t.o.dlg.answers.enqueue(true);
        QVERIFY(t.k->siparisleriKapat());
        // IFNULL is needed because joining a NULL user would make the whole result NULL. A closed
        // operation reads as K and P01 together, an open one as A alone.
        QCOMPARE(t.o.metin(QStringLiteral("SELECT durum || IFNULL(kapatan_kullanici, '') FROM tb_siparisbakiyeislem WHERE inc_key_no = %1")
                               .arg(iptal)),
                 kutu ? QStringLiteral("KP01") : QStringLiteral("A"));
        QCOMPARE(t.o.metin(QStringLiteral("SELECT durum FROM tb_siparisbakiyeislem WHERE inc_key_no = %1").arg(sevk)), QStringLiteral("A"));
        // The order line itself is closed in both cases, 3 - 1 = 2; the box decides only about the
        // balance operation.
        QCOMPARE(t.acikSatir(), 2.0);
    }

    void redler_data()
    {
        QTest::addColumn<int>("pencere");
        QTest::addColumn<bool>("bos");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("order window, nothing selected") << 0 << false << "İrsaliye'ye çevirilecek satırları seçmelisiniz...";
        QTest::newRow("brand window, nothing selected") << 1 << false << "Kapatılacak satırları seçmelisiniz...";
        // With no lines loaded there is no message, only the focus back on the brand field.
        QTest::newRow("brand window, no lines") << 1 << true << "";
    }
    void redler()
    {
        QFETCH(int, pencere);
        QFETCH(bool, bos);
        QFETCH(QString, mesaj);
        Ortam t(pencere ? SiparisKapatma::Pencere::Marka : SiparisKapatma::Pencere::SiparisCari);
        if (pencere) {
            t.k->setMarka(bos ? QStringLiteral("YOKMARKA") : QStringLiteral("TSOMARKA"));
        } else {
            t.k->setSiparisNo(QStringLiteral("S91000000000001"));
        }
        t.k->stoklariGetir();
        QCOMPARE(t.k->satirSayisi(), bos ? 0 : 3);
        // Cleared after loading, so that only focus moves made by siparisleriKapat are compared.
        t.view.odaklar.clear();
        QVERIFY(!t.k->siparisleriKapat());
        QCOMPARE(t.o.dlg.texts(), mesaj.isEmpty() ? QStringList() : QStringList{mesaj});
        if (bos) QCOMPARE(t.view.odaklar, QList<Alan>{Alan::Marka});
        // The refusal has to come before the first statement is sent to the ERP.
        QVERIFY(t.o.erp.calisanSorgular().isEmpty());
        QCOMPARE(t.acikSatir(), 3.0);
    }

    void marka()
    {
        Ortam t(SiparisKapatma::Pencere::Marka);
        // markaCikis accepts a brand only if it is known, so the row is added before the field is
        // checked.
        t.o.calistir("INSERT INTO TB_MARKA(MARKA, ACIKLAMA, ISK_GRUP) VALUES('TSOMARKA', 'Test', '')");
        t.k->setMarka(QStringLiteral("TSOMARKA"));
        QVERIFY(t.k->markaCikis());
        t.k->setMarka(QStringLiteral("BİLİNMEYEN"));
        QVERIFY(!t.k->markaCikis());
        QCOMPARE(t.view.odaklar, QList<Alan>{Alan::Marka});
        // The rejected brand is replaced before loading, so that the lines of TSOMARKA are
        // fetched.
        t.k->setMarka(QStringLiteral("TSOMARKA"));
        t.k->stoklariGetir();
        t.k->setSecim({1});
        t.o.dlg.answers.enqueue(true);
        QVERIFY(t.k->siparisleriKapat());
        // One selected line gives one pair of statements.
        QCOMPARE(t.o.erp.calisanSorgular().size(), 2);
        QCOMPARE(t.acikSatir(), 2.0);
        QVERIFY(t.k->marka().isEmpty());
    }

    void hata()
    {
        Ortam t;
        t.k->setSiparisNo(QStringLiteral("S91000000000001"));
        t.k->stoklariGetir();
        t.k->setSecim({0, 1, 2});
        // The third statement fails: the first line stays closed, no transaction.
        t.o.erp.hataEkle(erp::Islem::SorguYaz, 3);
        t.o.dlg.answers.enqueue(true);
        QString mesaj;
        try {
            t.k->siparisleriKapat();
        } catch (const util::Error &e) {
            mesaj = e.message();
        }
        QCOMPARE(mesaj, QStringLiteral("Netsis Uyari Mesajı: Simüle edilen hata: Sorgu Yaz"));
        // Only TSO-A is closed, 3 - 1 = 2: what the ERP has already run isn't taken back.
        QCOMPARE(t.acikSatir(), 2.0);
        // Unlike after success, the loaded list is kept, still with the three rows it had before
        // the run.
        QCOMPARE(t.k->satirSayisi(), 3);
    }
};

QTEST_GUILESS_MAIN(TestSiparisKapatma)
#include "tst_sipariskapatma.moc"
