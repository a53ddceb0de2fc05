// Visits and collections: the form's rules, the visit kept on closing, the
// representatives' list and the collection analysis.
#include "accounts/hesaportak.h"
#include "accounts/tahsilat.h"
#include "db/values.h"
#include "hesapfixture.h"

using namespace bx;
using namespace bx::accounts;
using namespace bx::test;

namespace {

// Read once when the program loads, so the expected dates of a run all count from the same day.
const QDate kBugun = QDate::currentDate();
const QString kCari = QStringLiteral("T.2001");

// Takes the place of the screen. Focus requests are kept in order, so a test can compare the whole
// list and notice an extra request as well as a missing one.
struct Form : TahsilatFormuView {
    QList<Alan> odaklar;
    int yenileme = 0;
    void odakla(Alan a) override { odaklar << a; }
    void yenile() override { ++yenileme; }
};

// The form object is given a pointer to the view, so the view is declared before it: members are
// destroyed in reverse order, and the view outlives the object that points to it.
struct Ortam : HesapOrtami {
    Form form;
    std::unique_ptr<TahsilatFormu> f;
    Ortam()
    {
        yeniCari(kCari);
        plasiyer(QStringLiteral("P01"), QStringLiteral("P01"));
        f = std::make_unique<TahsilatFormu>(*c, dialogs, user);
        f->setView(&form);
    }
    // Enters one collection the way a user would. The kind comes first because choosing a locked
    // kind puts the due date back to today; vadeGun therefore has no effect for such kinds. A
    // failing QVERIFY here leaves only this helper: the failure is recorded, but the calling test
    // runs on.
    void tahsilat(const QString &sekil, int vadeGun, double miktar)
    {
        f->tahsilatSekliSecildi(sekil);
        if (!f->vadeKilitli()) f->vade = kBugun.addDays(vadeGun);
        f->miktar = miktar;
        QVERIFY(f->kaydet());
    }
    // Counts only the test customer's visits, so visits of other customers in the database cannot
    // disturb the result.
    int ziyaretSayisi() { return scalar(QStringLiteral("SELECT COUNT(*) FROM TB_ZIYARET WHERE cari_kod=:P1"), {kCari}).toInt(); }
};

} // namespace

// Qt Test runs a _data slot first and then the slot of the same name once per row; each run builds
// its own Ortam. The form tests follow one path: ac() opens a customer for a day, kaydet() stores
// collections, kayitSil() removes them and kapat() decides about the visit. The last two tests
// read stored collections back through TahsilatListesi, one as a list and one as shares of sales.
class TestTahsilat : public QObject {
    Q_OBJECT

private slots:
    void ortalamaVade_data()
    {
        QTest::addColumn<QList<int>>("gunler");
        QTest::addColumn<QList<double>>("miktarlar");
        QTest::addColumn<QString>("toplam");
        QTest::addColumn<int>("ortalama");
        // The average is weighted by amount: (10 x 1000 + 30 x 3000) / 4000 = 25 days. A plain
        // average of the days would give 20.
        QTest::newRow("1000 10 günde, 3000 30 günde") << QList<int>{10, 30} << QList<double>{1000, 3000} << "4000" << 25;
        // 25000 / 2000 = 12.5 days, and the half goes to the even neighbour, 12. Rounding halves
        // up would give 13.
        QTest::newRow("yarım gün çifte yuvarlanır") << QList<int>{10, 15} << QList<double>{1000, 1000} << "2000" << 12;
        // The total is shown with a decimal comma and without a padding zero: 1250,5 and not
        // 1250,50.
        QTest::newRow("kuruşlu toplam") << QList<int>{0} << QList<double>{1250.5} << "1250,5" << 0;
        // A negative amount lowers both the sum and the weight: (20 x 3000 - 40 x 1000) / 2000 =
        // 10. Leaving it out would give a total of 3000 and an average of 20 days.
        QTest::newRow("eksi tutar da sayılır") << QList<int>{20, 40} << QList<double>{3000, -1000} << "2000" << 10;
    }
    void ortalamaVade()
    {
        QFETCH(QList<int>, gunler);
        QFETCH(QList<double>, miktarlar);
        QFETCH(QString, toplam);
        QFETCH(int, ortalama);
        Ortam o;
        o.f->ac(kCari, QStringLiteral("DENEME"), kBugun);
        // "Çek" leaves the due date open. A locked kind would put every row on today, and the
        // average would be 0 days whatever the data row says.
        for (int i = 0; i < gunler.size(); ++i) o.tahsilat(QStringLiteral("Çek"), gunler[i], miktarlar[i]);
        QCOMPARE(o.f->liste()->rowCount(), gunler.size());
        QCOMPARE(o.f->toplam(), toplam);
        QCOMPARE(o.f->belgeAdedi(), QString::number(gunler.size()));
        QCOMPARE(o.f->ortalamaVade(), kBugun.addDays(ortalama).toString(QStringLiteral("dd.MM.yyyy")));
        // Stored as typed, by the representative, dated today.
        const db::RowSet &r = *o.f->liste();
        // Rows are listed in the order of entry, so the last index holds the last amount typed.
        QCOMPARE(db::asFloat(hucre(r, int(gunler.size()) - 1, "TL_MIKTAR")), miktarlar.last());
        QCOMPARE(db::asText(hucre(r, 0, "TL_KAYDEDEN")), QStringLiteral("P01"));
        QCOMPARE(tarihOku(hucre(r, 0, "TL_TARIH")), kBugun);
        QCOMPARE(db::asText(hucre(r, 0, "TL_TAHSILATSEKLI")), QStringLiteral("Çek"));
        // After saving, the inputs start over.
        QCOMPARE(o.f->tahsilatSekli, QStringLiteral("Nakit"));
        QCOMPARE(o.f->miktar, 0.0);
    }

    void vadeKilidi_data()
    {
        QTest::addColumn<QString>("sekil");
        QTest::addColumn<bool>("kilitli");
        // The rows come from the program's own list of kinds, so a kind added there is tested
        // without a change here, and is expected to be locked.
        for (const QString &s : tahsilatSekilleri())
            QTest::newRow(qPrintable(s)) << s << (s != QStringLiteral("Çek") && s != QStringLiteral("Senet"));
        // A kind outside the list stays unlocked, so the lock is not simply "everything except Çek
        // and Senet".
        QTest::newRow("listede olmayan") << "Bono" << false;
    }
    void vadeKilidi()
    {
        QFETCH(QString, sekil);
        QFETCH(bool, kilitli);
        Ortam o;
        o.f->ac(kCari, QStringLiteral("DENEME"), kBugun);
        QCOMPARE(o.f->tahsilatSekli, QStringLiteral("Nakit"));
        QVERIFY(o.f->vadeKilitli());
        // Set directly while "Nakit" still holds the lock. The 45 days then show what choosing a
        // kind does: a locked kind overwrites them with today, an open kind leaves them alone.
        o.f->vade = kBugun.addDays(45);
        o.f->tahsilatSekliSecildi(sekil);
        QCOMPARE(o.f->vadeKilitli(), kilitli);
        QCOMPARE(o.f->vade, kilitli ? kBugun : kBugun.addDays(45));
        // Back to "Nakit": today again, locked.
        o.f->tahsilatSekliSecildi(QStringLiteral("Nakit"));
        QVERIFY(o.f->vadeKilitli());
        QCOMPARE(o.f->vade, kBugun);
    }

    // A zero amount is refused quietly: the cursor goes to the amount, no message appears and no
    // row reaches the table.
    void sifirMiktar()
    {
        Ortam o;
        o.f->ac(kCari, QStringLiteral("DENEME"), kBugun);
        // Requests made while opening are dropped, so the comparison below sees only what kaydet()
        // asked for.
        o.form.odaklar.clear();
        o.f->miktar = 0;
        QVERIFY(!o.f->kaydet());
        QCOMPARE(o.form.odaklar, QList<TahsilatFormuView::Alan>{TahsilatFormuView::Alan::Miktar});
        QVERIFY(o.dialogs.shown.isEmpty());
        QCOMPARE(o.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_TAHSILATLISTESI WHERE TL_CARIKOD=:P1"), {kCari}).toInt(), 0);
    }

    void ziyaret_data()
    {
        QTest::addColumn<bool>("tahsilatVar");
        QTest::addColumn<bool>("cevap");
        QTest::addColumn<int>("soru");
        QTest::addColumn<int>("ziyaret");
        QTest::newRow("tahsilatsız, hayır") << false << false << 1 << 0;
        QTest::newRow("tahsilatsız, evet") << false << true << 1 << 1;
        // With a collection present the visit is kept without a question, so the queued "no" has
        // no effect on the result.
        QTest::newRow("tahsilatlı, sormadan") << true << false << 0 << 1;
    }
    void ziyaret()
    {
        QFETCH(bool, tahsilatVar);
        QFETCH(bool, cevap);
        QFETCH(int, soru);
        QFETCH(int, ziyaret);
        Ortam o;
        o.f->ac(kCari, QStringLiteral("DENEME"), kBugun);
        QVERIFY(o.f->ziyaretYeni());
        if (tahsilatVar) o.tahsilat(QStringLiteral("Nakit"), 0, 500);
        // The notes are filled in for every data row, so the first row also shows that a "no"
        // discards a visit that already has text in it.
        o.f->setZiyaretNotlari(QStringLiteral("Sipariş görüşüldü."));
        // The answer must be queued before kapat(), because the question is asked during that
        // call.
        o.dialogs.answers.enqueue(cevap);
        o.f->kapat();
        QCOMPARE(o.dialogs.texts(QStringLiteral("sorgu")).count(TahsilatFormu::kZiyaretSorusu), soru);
        QCOMPARE(o.ziyaretSayisi(), ziyaret);
        if (ziyaret) {
            QCOMPARE(o.scalar(QStringLiteral("SELECT notlar FROM TB_ZIYARET WHERE cari_kod=:P1"), {kCari}).toString(),
                     QStringLiteral("Sipariş görüşüldü."));
            QCOMPARE(o.scalar(QStringLiteral("SELECT tarih FROM TB_ZIYARET WHERE cari_kod=:P1"), {kCari}).toString(), gunMetni(kBugun));
        }
    }

    void mevcutZiyaret()
    {
        Ortam o;
        // P3 is bound to both times, so the stored visit starts and ends at 09:00 and a later
        // change of the leaving time can be told apart.
        o.exec(QStringLiteral("INSERT INTO TB_ZIYARET(cari_kod, tarih, giristarih, cikistarih, notlar) VALUES(:P1, :P2, :P3, :P3, 'ilk')"),
               {kCari, gunMetni(kBugun.addDays(-3)), QString(gunMetni(kBugun.addDays(-3)) + QStringLiteral(" 09:00:00"))});
        // Opened from the list for that day: the visit is the stored one.
        o.f->ac(kCari, QStringLiteral("DENEME"), kBugun.addDays(-3));
        QVERIFY(!o.f->ziyaretYeni());
        QCOMPARE(o.f->ziyaretNotlari(), QStringLiteral("ilk"));
        QCOMPARE(o.f->girisTarihi(), QDateTime(kBugun.addDays(-3), QTime(9, 0)));
        o.f->kapat();   // unchanged: nothing written, nothing asked
        QVERIFY(o.dialogs.shown.isEmpty());
        const QDateTime cikis(kBugun.addDays(-3), QTime(10, 30));
        o.f->setCikisTarihi(cikis);
        o.f->setZiyaretNotlari(QStringLiteral("ikinci"));
        o.f->kapat();
        // Still one row: closing with changes updates the visit that was loaded and does not add a
        // second one for the same day.
        QCOMPARE(o.ziyaretSayisi(), 1);
        QCOMPARE(o.scalar(QStringLiteral("SELECT notlar FROM TB_ZIYARET WHERE cari_kod=:P1"), {kCari}).toString(), QStringLiteral("ikinci"));
        QCOMPARE(db::asDateTime(o.scalar(QStringLiteral("SELECT cikistarih FROM TB_ZIYARET WHERE cari_kod=:P1"), {kCari})), cikis);
    }

    void kayitSil()
    {
        Ortam o;
        o.f->ac(kCari, QStringLiteral("DENEME"), kBugun);
        o.tahsilat(QStringLiteral("Nakit"), 0, 100);
        o.tahsilat(QStringLiteral("Havale"), 0, 200);
        // A refused deletion must leave both rows. The question is counted all the same, which is
        // why two are expected further down.
        o.dialogs.answers.enqueue(false);
        o.f->kayitSil(0);
        QCOMPARE(o.f->liste()->rowCount(), 2);
        o.dialogs.answers.enqueue(true);
        o.f->kayitSil(0);
        QCOMPARE(o.f->liste()->rowCount(), 1);
        // Row 0 held 100; once it is deleted, the 200 row moves up to index 0.
        QCOMPARE(db::asFloat(hucre(*o.f->liste(), 0, "TL_MIKTAR")), 200.0);
        QCOMPARE(o.dialogs.texts(QStringLiteral("sorgu")).count(TahsilatFormu::kSilSorusu), 2);
        // The last row gone: the status line keeps what it showed.
        o.dialogs.answers.enqueue(true);
        o.f->kayitSil(0);
        QCOMPARE(o.f->liste()->rowCount(), 0);
        QCOMPARE(o.f->toplam(), QStringLiteral("200"));
        // An empty list asks nothing.
        o.f->kayitSil(0);
        QCOMPARE(o.dialogs.texts(QStringLiteral("sorgu")).count(TahsilatFormu::kSilSorusu), 3);
    }

    void temsilciListesi_data()
    {
        QTest::addColumn<QString>("cariPlasiyer");
        QTest::newRow("P01") << "P01";
        // An empty representative code means no filter, so collections of several representatives
        // are expected.
        QTest::newRow("kodsuz: hepsi") << "";
    }
    void temsilciListesi()
    {
        QFETCH(QString, cariPlasiyer);
        Ortam o;
        o.f->ac(kCari, QStringLiteral("DENEME"), kBugun);
        o.tahsilat(QStringLiteral("Nakit"), 0, 700);
        o.tahsilat(QStringLiteral("Çek"), 30, 300);
        o.f->kapat();
        o.user.CariPlasiyerKodu = cariPlasiyer;
        TahsilatListesi l(*o.c, o.user);
        const db::RowSetPtr rows = l.btnTahsilatGetirClick(kBugun.addDays(-60), kBugun);
        // The two collections saved above add up to a single row, so this check relies on the test
        // database holding other collections from the last 60 days, under P01 too.
        QVERIFY(rows->rowCount() > 1);
        QSet<QString> temsilciler;
        int satir = -1;
        for (int r = 0; r < rows->rowCount(); ++r) {
            temsilciler << hucre(*rows, r, "PLASIYER_KODU").toString();
            if (hucre(*rows, r, "CARI_KOD").toString() == kCari) satir = r;
        }
        QVERIFY(satir >= 0);
        // 700 in cash and 300 by cheque on the same day are summed into one figure for the
        // customer.
        QCOMPARE(hucre(*rows, satir, "TAHSILAT").toDouble(), 1000.0);
        QCOMPARE(tarihOku(hucre(*rows, satir, "TARIH")), kBugun);
        if (cariPlasiyer.isEmpty()) QVERIFY(temsilciler.size() > 1);
        else QCOMPARE(temsilciler, QSet<QString>{QStringLiteral("P01")});
        // Each column the list defines must exist in the query result; indexOf() gives a negative
        // number for an unknown field.
        for (const dialogs::ListColumn &c : TahsilatListesi::listeDef().columns) QVERIFY(rows->indexOf(c.field) >= 0);
    }

    void analiz()
    {
        Ortam o;
        // The customer gets a representative code of its own, and the analysis is filtered by it
        // below, so the shares come from the movements entered here.
        o.yeniCari(QStringLiteral("T.2002"), QStringLiteral("P77"));
        // The first of the month is never in the future and always lies inside the month being
        // analysed.
        const QDate d(kBugun.year(), kBugun.month(), 1);
        o.hareket(QStringLiteral("T.2002"), d, QStringLiteral("F1"), 10000, 0, QStringLiteral("B"));
        o.hareket(QStringLiteral("T.2002"), d, QStringLiteral("IA1"), 0, 400, QStringLiteral("C"));
        // Shares are taken of the 10000 sold, without deducting the 400 returned: Çek 1000 is 10
        // %. Havale and Virman are joined, 300 or 3 %, and so are the two card kinds, 200 or 2 %.
        const struct { const char *sekil; double miktar; } t[] = {{"Çek", 1000}, {"Nakit", 500}, {"Havale", 200}, {"Virman", 100},
                                                                   {"K.Kartı", 150}, {"Taksitli K.Kartı", 50}};
        // Written straight to the table because the form dates its entries today, while these must
        // fall on the first of the month.
        for (const auto &x : t)
            o.exec(QStringLiteral("INSERT INTO TB_TAHSILATLISTESI(TL_CARIKOD, TL_TARIH, TL_TAHSILATSEKLI, TL_VADE, TL_MIKTAR)"
                                  " VALUES('T.2002', :P1, :P2, :P1, :P3)"),
                   {gunMetni(d), QString::fromUtf8(x.sekil), x.miktar});
        o.user.CariPlasiyerKodu = QStringLiteral("P77");
        TahsilatListesi l(*o.c, o.user);
        const db::RowSetPtr rows = l.btnTahsilatAnaliziClick(kBugun.month(), kBugun.month());
        // The six lines are fixed: "SENET TAHSİLATI" appears with 0 although no such collection
        // was entered.
        QCOMPARE(rows->rowCount(), 6);
        const QStringList islem{"İADE", "ÇEK TAHSİLATI", "SENET TAHSİLATI", "NAKİT TAHSİLAT", "HAVALE TAHSİLATI", "K.KARTI TAHSİLATI"};
        const QList<double> yuzde{4, 10, 0, 5, 3, 2};
        for (int r = 0; r < 6; ++r) {
            QCOMPARE(hucre(*rows, r, "ISLEM").toString(), islem[r]);
            // Despite its name, MIKTAR carries the percentage here and not an amount.
            QCOMPARE(db::asFloat(hucre(*rows, r, "MIKTAR")), yuzde[r]);
        }
        // Months without sales give zero shares.
        const int baska = kBugun.month() == 1 ? 2 : 1;
        // The sale above lies in the current month, so another month has nothing to divide by and
        // must still yield 0.
        const db::RowSetPtr bos = l.btnTahsilatAnaliziClick(baska, baska);
        for (int r = 0; r < bos->rowCount(); ++r) QCOMPARE(db::asFloat(hucre(*bos, r, "MIKTAR")), 0.0);
    }
};

QTEST_MAIN(TestTahsilat)
#include "tst_tahsilat.moc"
