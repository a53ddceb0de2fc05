// The sales-support desk: refresh with sound and popup, locked orders, the
// lock password kept as a digest, the failed-transfer retry, and the
// customer's two order lists.
#include "orders/siparisonay.h"
#include "siparisfixture.h"

using namespace bx;
using namespace bx::test;
using namespace bx::orders;

// Each test builds its own Ortam, adds orders through the fixture, sets the switches on the
// SiparisOnay under test, runs an action and then checks what View recorded, what o.dlg was asked
// to show, or what tb_siparis holds. Slots ending in _data feed rows to the slot of the same name
// without the suffix. kilitle() and kilitAc() both go through kilitleAc(); whether the order is
// already locked decides which dialog title and which outcome they see.
class TestSiparisOnay : public QObject {
    Q_OBJECT

    struct View : ISiparisOnayView {
        // The answer onayOnde() gives. It starts false, so a test that does not care about sound
        // and popup sets it to true before refreshing, which keeps their messages out of o.dlg.
        bool onde = false;
        QList<qint64> acilan;
        int yukleme = 0;
        // What the user does in the lock dialog: passwords typed, one per "Tamam".
        QStringList sifreler;
        QString kilitBaslik;
        // One result per password tried, in the order typed, so a test can compare the whole
        // sequence and not just the last outcome.
        QList<SiparisKilit::Sonuc> kilitSonuclari;
        bool tekrarDene = false;
        QString hataMetni;
        int hataEkrani = 0;

        bool onayOnde() const override { return onde; }
        void detayAc(qint64 no) override { acilan << no; }
        // Plays the user of the lock dialog: types each entry of sifreler and presses "Tamam" by
        // calling tamam(). With sifreler empty nothing is pressed, which amounts to leaving the
        // dialog without an answer.
        void kilitAc(SiparisKilit &k) override
        {
            kilitBaslik = k.baslik();
            for (const QString &s : sifreler) {
                k.sifre = s;
                kilitSonuclari << k.tamam();
                // A closed dialog takes no more input, so passwords after the accepted one stay
                // untried. With AcikKal the loop goes on to the next one.
                if (kilitSonuclari.last() == SiparisKilit::Sonuc::Kapat) break;
            }
        }
        // Plays the user of the error screen: notes the text shown, then presses retry only if the
        // test set tekrarDene; otherwise returning without a call stands for cancel.
        void hataAciklamaAc(HataAciklama &h) override
        {
            ++hataEkrani;
            hataMetni = h.metin();
            if (tekrarDene) h.tekrarDene();
        }
        void yuklendi() override { ++yukleme; }
    };

    // The member order matters: onay takes references to the connection, dialogs and user inside
    // o, so o has to be built first, and view is declared before onay so that it outlives it.
    struct Ortam {
        SiparisOrtami o;
        View view;
        SiparisOnay onay{*o.c, o.dlg, o.user};
        Ortam()
        {
            // Only this test's orders wait.
            o.calistir("UPDATE tb_siparis SET onaylanmis = 'E'");
            onay.setView(&view);
        }
        // Finds an order's row by its number, because tests should not rely on the sort order of
        // the list. Gives -1 when the order is not listed, as happens to a locked order while
        // kilitlilerGelmesin is on.
        int satir(qint64 no)
        {
            for (int r = 0; r < onay.satirSayisi(); ++r)
                if (onay.deger(r, QStringLiteral("siparis_no")).toLongLong() == no) return r;
            return -1;
        }
        // Reads lock flag and stored password as one text, "E|" plus the password for a locked
        // order. In standard SQL, joining with NULL gives NULL, so the "H|" that kilitAc() expects
        // after unlocking means an emptied password and not a NULL one.
        QString kilit(qint64 no)
        {
            return o.metin(QStringLiteral("SELECT kilitli || '|' || kilit_sifre FROM tb_siparis WHERE siparis_no = %1").arg(no));
        }
    };

private slots:
    void sesVeMesaj_data()
    {
        QTest::addColumn<bool>("onde");
        QTest::addColumn<bool>("ses");
        QTest::addColumn<bool>("mesaj");
        QTest::addColumn<int>("siparis");
        QTest::addColumn<int>("alarm");
        QTest::addColumn<int>("popup");
        // Columns run onde, ses, mesaj, number of orders, then the expected alarms and popups.
        // With the desk in front, both switches being on makes no difference.
        QTest::newRow("desk in front: nothing") << true << true << true << 2 << 0 << 0;
        QTest::newRow("elsewhere: sound and popup") << false << true << true << 2 << 1 << 1;
        QTest::newRow("sound off") << false << false << true << 2 << 0 << 1;
        QTest::newRow("message off") << false << true << false << 2 << 1 << 0;
        // Both switches are on and the desk is not in front, yet nothing sounds or pops up,
        // because there is no order to announce.
        QTest::newRow("empty list") << false << true << true << 0 << 0 << 0;
    }
    void sesVeMesaj()
    {
        QFETCH(bool, onde);
        QFETCH(bool, ses);
        QFETCH(bool, mesaj);
        QFETCH(int, siparis);
        QFETCH(int, alarm);
        QFETCH(int, popup);
        Ortam t;
        for (int i = 0; i < siparis; ++i) t.o.siparis({{"TSO-A", 1, 100}});
        t.view.onde = onde;
        t.onay.ses = ses;
        t.onay.mesaj = mesaj;
        QVERIFY(t.onay.yenile());
        QCOMPARE(t.onay.satirSayisi(), siparis);
        QCOMPARE(t.o.dlg.alerts, alarm);
        QCOMPARE(t.o.dlg.texts(QStringLiteral("popup")).size(), popup);
        // Both rows that expect a popup put in two orders, so one fixed text serves for them.
        if (popup) QCOMPARE(t.o.dlg.texts(QStringLiteral("popup")).first(), QStringLiteral("TSO01 TEST SİPARİŞ OTOMOTİV (2)"));
        // Away from the desk, a refresh leaves the focus on the last row: with 2 orders that is
        // row 1. With no orders there is no row to focus, so the check is skipped.
        if (!onde && siparis) QCOMPARE(t.onay.odak(), siparis - 1);
        QCOMPARE(t.view.yukleme, 1);
    }

    void hatalarYokSayilir()
    {
        Ortam t;
        // With the table renamed the refresh query must fail. yenile() reports that by returning
        // false and shows no dialog.
        t.o.calistir("ALTER TABLE tb_siparis RENAME TO tb_siparis_x");
        QVERIFY(!t.onay.yenile());
        QCOMPARE(t.o.dlg.shown.size(), 0);
    }

    void kilitlilerGelmesin_data()
    {
        QTest::addColumn<bool>("kutu");
        QTest::addColumn<int>("adet");
        QTest::newRow("checked") << true << 1;
        QTest::newRow("unchecked: no value for KILIT") << false << 2;
    }
    void kilitlilerGelmesin()
    {
        QFETCH(bool, kutu);
        QFETCH(int, adet);
        Ortam t;
        // Two orders go in and one of them is locked, so the expected count is 1 with the filter
        // on and 2 with it off.
        t.view.onde = true;
        t.o.siparis({{"TSO-A", 1, 100}});
        const qint64 kilitli = t.o.siparis({{"TSO-A", 1, 100}});
        t.o.calistir(QStringLiteral("UPDATE tb_siparis SET kilitli = 'E', kilit_aciklama = 'bekle', kilit_kullanici = 'D02' WHERE siparis_no = %1")
                         .arg(kilitli));
        t.onay.kilitlilerGelmesin = kutu;
        QVERIFY(t.onay.yenile());
        QCOMPARE(t.onay.satirSayisi(), adet);
        if (!kutu) {
            // satir() may give -1, so the row is checked before it is used as an index into the
            // list.
            const int r = t.satir(kilitli);
            QVERIFY(r >= 0);
            // The lock icon's hint is the lock reason.
            const dialogs::ListDef d = SiparisOnay::listDef();
            const dialogs::ListColumn &k = d.columns[d.indexOf(QStringLiteral("kilitli"))];
            QCOMPARE(k.hint(*t.onay.satirlar(), r), QStringLiteral("bekle (D02)"));
            // The list has exactly two rows here, so 1 - r is the other one, the unlocked order,
            // and its hint must be empty.
            QCOMPARE(k.hint(*t.onay.satirlar(), 1 - r), QString());
        }
    }

    void ac()
    {
        Ortam t;
        t.view.onde = true;
        const qint64 acik = t.o.siparis({{"TSO-A", 1, 100}});
        const qint64 kilitli = t.o.siparis({{"TSO-A", 1, 100}});
        t.o.calistir(QStringLiteral("UPDATE tb_siparis SET kilitli = 'E' WHERE siparis_no = %1").arg(kilitli));
        // The filter has to be off, otherwise the locked order would not be in the list and could
        // not be focused.
        t.onay.kilitlilerGelmesin = false;
        t.onay.yenile();
        t.onay.setOdak(t.satir(kilitli));
        t.onay.siparisAc();
        QCOMPARE(t.o.dlg.lastUyari(), QStringLiteral("Sipariş Kilitlenmiş işlem yapamazsınız..."));
        // The warning alone is not enough: the detail view must not have been opened for the
        // locked order either.
        QCOMPARE(t.view.acilan, QList<qint64>());
        t.onay.setOdak(t.satir(acik));
        t.onay.siparisAc();
        QCOMPARE(t.view.acilan, QList<qint64>{acik});
        // The first load is the yenile() above; the second comes from the steps after it, so the
        // list is loaded again once an order has been dealt with.
        QCOMPARE(t.view.yukleme, 2);
    }

    void kilitle()
    {
        Ortam t;
        t.view.onde = true;
        const qint64 no = t.o.siparis({{"TSO-A", 1, 100}});
        t.onay.kilitlilerGelmesin = false;
        t.onay.yenile();
        // An empty password keeps the dialog open without a message.
        t.view.sifreler = {QString(), QStringLiteral("Gizli1")};
        // The order is not locked yet, so kilitleAc() opens the locking form. No focus is set
        // beforehand: the single row is the one acted on.
        t.onay.kilitleAc();
        QCOMPARE(t.view.kilitBaslik, QStringLiteral("Sipariş Kilitle"));
        QCOMPARE(t.view.kilitSonuclari, (QList<SiparisKilit::Sonuc>{SiparisKilit::Sonuc::AcikKal, SiparisKilit::Sonuc::Kapat}));
        // Comparing the whole list of texts proves that the empty first try added no message of
        // its own.
        QCOMPARE(t.o.dlg.texts(), QStringList{QStringLiteral("Sipariş İşleme Kilitlenmiştir..")});
        // The password rests as its digest, never as typed.
        QCOMPARE(t.kilit(no), QStringLiteral("E|") + SiparisKilit::sifreOzeti(QStringLiteral("Gizli1")));
        QVERIFY(!t.kilit(no).contains(QStringLiteral("Gizli1")));
        QCOMPARE(t.o.metin(QStringLiteral("SELECT kilit_kullanici FROM tb_siparis WHERE siparis_no = %1").arg(no)), QStringLiteral("D01"));
    }

    void kilitAc_data()
    {
        QTest::addColumn<QString>("kayitli");     // as stored in kilit_sifre
        QTest::addColumn<QString>("girilen");
        QTest::addColumn<bool>("acilir");
        const QString ozet = SiparisKilit::sifreOzeti(QStringLiteral("Gizli1"));
        // Columns are the stored text, the typed text and whether it unlocks. Letter case counts
        // for a digest and for a plain password alike.
        QTest::newRow("digest, right password") << ozet << "Gizli1" << true;
        QTest::newRow("digest, other letter case") << ozet << "gizli1" << false;
        QTest::newRow("digest, wrong") << ozet << "Gizli2" << false;
        // A stored digest is matched only against the digest of what was typed. If it were also
        // compared as plain text, this row would unlock.
        QTest::newRow("digest typed as the password") << ozet << ozet << false;
        QTest::newRow("older client's plain password") << "eski12" << "eski12" << true;
        QTest::newRow("plain, other letter case") << "eski12" << "ESKI12" << false;
    }
    void kilitAc()
    {
        QFETCH(QString, kayitli);
        QFETCH(QString, girilen);
        QFETCH(bool, acilir);
        Ortam t;
        t.view.onde = true;
        const qint64 no = t.o.siparis({{"TSO-A", 1, 100}});
        db::Query q(*t.o.c, QStringLiteral("UPDATE tb_siparis SET kilitli = 'E', kilit_sifre = :S, kilit_aciklama = 'neden' WHERE siparis_no = :N"));
        // Sets the stored text directly, past tamam(), which is the way to get a plain password
        // into kilit_sifre.
        q.setParam(QStringLiteral("S"), kayitli);
        q.setParam(QStringLiteral("N"), no);
        q.exec();
        t.onay.kilitlilerGelmesin = false;
        t.onay.yenile();
        t.onay.setOdak(t.satir(no));
        t.view.sifreler = {girilen};
        t.onay.kilitleAc();
        QCOMPARE(t.view.kilitBaslik, QStringLiteral("Sipariş Kilit Aç"));
        QCOMPARE(t.view.kilitSonuclari, QList<SiparisKilit::Sonuc>{acilir ? SiparisKilit::Sonuc::Kapat : SiparisKilit::Sonuc::AcikKal});
        QCOMPARE(t.o.dlg.lastUyari(), acilir ? QStringLiteral("Sipariş Kilidi Açılmıştır..") : QStringLiteral("Girdiğiniz şifre hatalı"));
        QCOMPARE(t.o.dlg.lastUyariKind(), acilir ? 0 : 1);
        // The conditional binds more loosely than +, so the refused case reads "E|" plus the
        // stored text: a wrong password leaves both the lock and the stored value untouched. The
        // accepted case clears both.
        QCOMPARE(t.kilit(no), acilir ? QStringLiteral("H|") : QStringLiteral("E|") + kayitli);
    }

    void hataGoster_data()
    {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<bool>("tekrar");
        QTest::addColumn<int>("ekran");
        QTest::addColumn<QString>("sonuc");
        QTest::newRow("failed, retried") << "X" << true << 1 << "H";
        QTest::newRow("failed, cancelled") << "X" << false << 1 << "X";
        // HATAACK is filled for this row too, so it is the state "H", and not a missing error
        // text, that keeps the screen shut.
        QTest::newRow("pending: nothing opens") << "H" << true << 0 << "H";
    }
    void hataGoster()
    {
        QFETCH(QString, durum);
        QFETCH(bool, tekrar);
        QFETCH(int, ekran);
        QFETCH(QString, sonuc);
        Ortam t;
        t.view.onde = true;
        const qint64 no = t.o.siparis({{"TSO-A", 1, 100}});
        t.o.calistir(QStringLiteral("UPDATE tb_siparis SET onaylanmis = '%1', HATAACK = 'Stok kartı yok' WHERE siparis_no = %2").arg(durum).arg(no));
        t.onay.yenile();
        // Row 0 is enough because Ortam marked the other orders as "E" and only this one is
        // listed.
        QCOMPARE(db::asText(t.onay.deger(0, QStringLiteral("ISLEM_DURUMU"))),
                 durum == QLatin1String("X") ? QStringLiteral("Hata Aktarılamadı") : QStringLiteral("Beklemede"));
        t.view.tekrarDene = tekrar;
        t.onay.hataGoster();
        QCOMPARE(t.view.hataEkrani, ekran);
        if (ekran) QCOMPARE(t.view.hataMetni, QStringLiteral("Stok kartı yok"));
        // A retry puts the order back to "H", waiting for transfer; a cancel leaves it at "X".
        QCOMPARE(t.o.metin(QStringLiteral("SELECT onaylanmis FROM tb_siparis WHERE siparis_no = %1").arg(no)), sonuc);
    }

    // The last argument of SiparisTakip picks the list: false gives the waiting orders, true the
    // transferred ones. The order set to "S" must turn up in neither, which the two counts of 1
    // prove.
    void musteriSekmeleri()
    {
        Ortam t;
        t.o.user.CariKodu = QStringLiteral("TSO01");
        const qint64 bekleyen = t.o.siparis({{"TSO-A", 2, 100}, {"TSO-B", 1, 50}});
        const qint64 aktarilan = t.o.siparis({{"TSO-C", 4, 80}});
        const qint64 silinen = t.o.siparis({{"TSO-C", 1, 80}});
        t.o.calistir(QStringLiteral("UPDATE tb_siparis SET onaylanmis = 'E', entegre_no = 'A00000000000009' WHERE siparis_no = %1").arg(aktarilan));
        t.o.calistir(QStringLiteral("UPDATE tb_siparis SET onaylanmis = 'S' WHERE siparis_no = %1").arg(silinen));
        SiparisTakip h(*t.o.c, t.o.user, false);
        h.yukle();
        QCOMPARE(h.siparisSayisi(), 1);
        QCOMPARE(h.deger(0, QStringLiteral("siparis_no")).toLongLong(), bekleyen);
        // Two products were ordered, so there are two lines; kalemSatirlari() gives row positions
        // inside kalemler(), not the lines themselves.
        QCOMPARE(h.kalemSatirlari(bekleyen).size(), 2);
        SiparisTakip e(*t.o.c, t.o.user, true);
        e.yukle();
        QCOMPARE(e.siparisSayisi(), 1);
        QCOMPARE(db::asText(e.deger(0, QStringLiteral("entegre_no"))), QStringLiteral("A00000000000009"));
        const QList<int> k = e.kalemSatirlari(aktarilan);
        QCOMPARE(k.size(), 1);
        // 4 pieces at 80 make 320 net, and 320 * 1.18 = 377.6 with tax included.
        QCOMPARE(db::asFloat(e.kalemler()->at(k[0], e.kalemler()->indexOf(QStringLiteral("kdvnettutar")))), 377.6);
        // The caption ends in a space, and the comparison is exact, so the space has to stay.
        QCOMPARE(e.kalemListesi().columns.last().caption, QStringLiteral("Kdv Dahil Net Tutar "));
        QVERIFY(e.siparisListesi().indexOf(QStringLiteral("entegre_no")) >= 0);
        QCOMPARE(h.siparisListesi().indexOf(QStringLiteral("entegre_no")), -1);
    }
};

// A QCoreApplication is enough, since View and the fixture's dialogs stand in for the windows. The
// moc file is included below because the class with Q_OBJECT is declared in this source file and
// not in a header.
QTEST_GUILESS_MAIN(TestSiparisOnay)
#include "tst_siparisonay.moc"
