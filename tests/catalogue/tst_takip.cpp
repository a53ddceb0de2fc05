// The follow list: adding with the duplicate rule, the arrivals and their way
// into the basket, the hourly check, the own list and the control list.
#include "catalogue/takipgelenler.h"
#include "catalogue/takiplistesi.h"
#include "catalogue/takiplistesidenetimi.h"
#include "catalogue/takiplistesikontrol.h"
#include "catalogue/takiplistesineekle.h"
#include "ekfixture.h"
#include "tests/support/katalogverisi.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/testdb.h"

#include <QTimer>
#include <QtTest>

using namespace bx;
using namespace bx::catalogue;
using namespace bx::dialogs;
using namespace bx::signin;
using namespace bx::test;
using bx::test::fixture::tamSayi;

namespace {

// Records what the check showed, and whether the timer ran meanwhile.
class GelenView : public ITakipGelenlerView {
public:
    // May stay null: the view then records false for the timer. A test that wants to know the
    // timer's state has to set it before the first check.
    QTimer *zamanlayici = nullptr;
    // One entry for each time the window was shown, so the length also tells how often that was.
    QList<QStringList> gosterilen;
    QList<bool> zamanlayiciCalisiyordu;
    // Optional; plays the user while the window is open.
    std::function<void(TakipGelenler &)> yap;
    void gelenleriGoster(TakipGelenler &g) override
    {
        // The codes are noted before yap runs, because the action may move rows into the basket
        // and so change the list.
        gosterilen << fixture::sutun(g.liste().rows, "stok_kodu");
        zamanlayiciCalisiyordu << (zamanlayici && zamanlayici->isActive());
        if (yap) yap(g);
    }
};

// Each test builds its own Ortam, so no test sees another's entries. The salesman codes are set so
// that P01 has BXC2, and P02 has BXC1 and BXC3, which is the split kontrol_data expects.
struct Ortam : fixture::EkOrtam {
    Ortam()
    {
        db->runSqlite("INSERT INTO TB_CARISABIT(CARI_KOD, CARI_ISIM, KOSUL_KODU, PLASIYER_KODU) VALUES"
                      "('BXC2', 'İkinci Cari', 'BXK', 'P01'), ('BXC3', 'Üçüncü Cari', 'BXK', 'P02')",
                      {});
        db->runSqlite("UPDATE TB_CARISABIT SET PLASIYER_KODU = 'P02' WHERE CARI_KOD = 'BXC1'", {});
        db->runSqlite("INSERT INTO TB_STOKBAKIYE(STOK_KODU, STOK_BAKIYE, STOK_DURUM) VALUES('BXM4', 0, '3YOL')", {});
    }
    // Writes straight to the table, past the duplicate rule of TakipListesineEkle. The tick is not
    // given and starts at 0, as sepeteEkle checks before it posts one.
    void takip(const QString &cari, const QString &kod, double miktar)
    {
        db->runSqlite("INSERT INTO tb_stoktakiplistesi(CARI_KODU, STOK_KODU, MIKTAR) VALUES(?,?,?)", {cari, kod, miktar});
    }
    int takipSayisi(const QString &cari) const
    {
        return tamSayi(*db, "SELECT COUNT(*) FROM tb_stoktakiplistesi WHERE CARI_KODU = ?", {cari});
    }
};

} // namespace

class TstTakip : public QObject {
    Q_OBJECT
private slots:
    void takibeEkle_data();
    void takibeEkle();
    void gelenler();
    void sepeteEkle();
    void denetim();
    void denetimHatasi();
    void plasiyerCalistigiCari();
    void kendiListesi();
    void kontrol_data();
    void kontrol();
    void demoVerisi();
};

// The test first enters BXT002 for BXC1. Only the same customer with the same stock counts as a
// duplicate, so BXC2 and BXC3 may add that item. A quantity of zero or less is refused without a
// message.
void TstTakip::takibeEkle_data()
{
    // clang-format off
    QTest::addColumn<QString>("cari");
    QTest::addColumn<QString>("kod");
    QTest::addColumn<double>("miktar");
    QTest::addColumn<bool>("eklendi");
    QTest::addColumn<QString>("mesaj");
    QTest::newRow("ilk kez") << "BXC2" << "BXT002" << 4.0 << true << "";
    QTest::newRow("ikinci kez") << "BXC1" << "BXT002" << 4.0 << false << "Daha önce Takip listesine eklemişsiniz.";
    QTest::newRow("başka cari aynı stok") << "BXC3" << "BXT002" << 1.0 << true << "";
    QTest::newRow("miktar sıfır") << "BXC2" << "BXT002" << 0.0 << false << "";
    QTest::newRow("miktar eksi") << "BXC2" << "BXT002" << -2.0 << false << "";
    // clang-format on
}

void TstTakip::takibeEkle()
{
    QFETCH(QString, cari);
    QFETCH(QString, kod);
    QFETCH(double, miktar);
    QFETCH(bool, eklendi);
    QFETCH(QString, mesaj);
    Ortam o;
    o.takip("BXC1", "BXT002", 2);
    o.user.CariKodu = cari;
    // Counted before the call, so the check below measures only what this call adds and does not
    // rely on an empty list.
    const int once = o.takipSayisi(cari);
    TakipListesineEkle e(*o.db, o.user, o.dialogs, kod, "HAVA FILTRESI");
    e.miktar = miktar;
    QCOMPARE(e.takibeEkle(), eklendi);
    QCOMPARE(o.takipSayisi(cari), once + (eklendi ? 1 : 0));
    // The whole list of messages is compared, so a successful add and a refused quantity must both
    // be silent.
    QCOMPARE(o.dialogs.texts(), mesaj.isEmpty() ? QStringList{} : QStringList{mesaj});
    if (!mesaj.isEmpty()) QCOMPARE(o.dialogs.lastUyariKind(), int(UyariTip::Dikkat));
    if (eklendi)
        QCOMPARE(fixture::deger(*o.db, "SELECT MIKTAR FROM tb_stoktakiplistesi WHERE CARI_KODU = ? AND STOK_KODU = ?", {cari, kod})
                     .toDouble(),
                 miktar);
}

// The list takes the user's own entries whose stock has come in: status "1VAR" or "2KRT" here.
// "5YOK" and "3YOL" are left out until their status changes.
void TstTakip::gelenler()
{
    Ortam o;
    fixture::SepetYazici sepet(*o.db, o.user);
    // BXT001 "1VAR", BXT003 "2KRT", BXT002 "5YOK", BXM4 "3YOL".
    for (const char *kod : {"BXT001", "BXT002", "BXT003", "BXM4"}) o.takip("BXC1", QLatin1String(kod), 3);
    o.takip("BXC2", "BXT001", 1); // another customer's entry
    TakipGelenler g(*o.db, o.user, o.dialogs, sepet);
    QVERIFY(g.ac());
    QStringList kodlar = fixture::sutun(g.liste().rows, "stok_kodu");
    // Sorted because the order of the arrivals is not part of what is tested.
    kodlar.sort();
    QCOMPARE(kodlar, (QStringList{"BXT001", "BXT003"}));
    // The stock on its way arrives: then it is listed; the one out of stock still not.
    o.db->runSqlite("UPDATE TB_STOKBAKIYE SET STOK_DURUM = '1VAR', STOK_BAKIYE = 30 WHERE STOK_KODU = 'BXM4'", {});
    // Calling ac() on an open list reads it afresh, which is how the new arrival gets in.
    QVERIFY(g.ac());
    kodlar = fixture::sutun(g.liste().rows, "stok_kodu");
    kodlar.sort();
    QCOMPARE(kodlar, (QStringList{"BXM4", "BXT001", "BXT003"}));
    const ListDef &l = g.liste();
    QVERIFY(l.columns[l.indexOf("onay")].editable && l.columns[l.indexOf("onay")].checkBox);
    // The tick is the only thing a user may change here; every other column has to be read only.
    for (const ListColumn &c : l.columns)
        if (c.field != QLatin1String("onay")) QVERIFY(!c.editable);
    g.kapat();
    QCOMPARE(g.satirSayisi(), 0);

    // A copy, so the shared user keeps its customer. BXC3 follows nothing, and ac() answers false
    // when there is nothing to show.
    TProgramUser bos = o.user;
    bos.CariKodu = "BXC3";
    TakipGelenler yok(*o.db, bos, o.dialogs, sepet);
    QVERIFY(!yok.ac());
}

void TstTakip::sepeteEkle()
{
    Ortam o;
    fixture::SepetYazici sepet(*o.db, o.user);
    o.takip("BXC1", "BXT001", 6);
    o.takip("BXC1", "BXT003", 2);
    // The count before the attempt, so basket lines from the test data do not disturb the check.
    const int sepetOnce = tamSayi(*o.db, "SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu = 'BXC1'");
    TakipGelenler g(*o.db, o.user, o.dialogs, sepet);
    QVERIFY(g.ac());
    // Nothing ticked: the window stays with the message.
    QVERIFY(!g.sepeteEkle());
    QCOMPARE(o.dialogs.texts(), QStringList{"Sepete ekleme istediğiniz satırları Onaylamalısınız..."});
    QCOMPARE(o.dialogs.lastUyariKind(), int(UyariTip::Dikkat));
    QCOMPARE(tamSayi(*o.db, "SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu = 'BXC1'"), sepetOnce);

    // A tick is saved when the focus moves on.
    const int satir = fixture::sutun(g.liste().rows, "stok_kodu").indexOf("BXT001");
    // Only puts the row into editing. The table still has 0 until onayPost() writes the tick.
    g.onayDegistir(satir, true);
    QVERIFY(g.duzenleniyor());
    QCOMPARE(tamSayi(*o.db, "SELECT onay FROM tb_stoktakiplistesi WHERE STOK_KODU = 'BXT001'"), 0);
    g.onayPost();
    QCOMPARE(tamSayi(*o.db, "SELECT onay FROM tb_stoktakiplistesi WHERE STOK_KODU = 'BXT001'"), 1);

    // Drops the message of the refused attempt, so the next check sees only what this one says.
    o.dialogs.clear();
    QVERIFY(g.sepeteEkle());
    QCOMPARE(o.dialogs.texts(), QStringList{"Takip listesindeki ürünler sepete eklendi..."});
    QCOMPARE(o.dialogs.lastUyariKind(), int(UyariTip::Olumlu));
    QCOMPARE(sepet.yazilanlar, QStringList{"BXT001"});
    // The newest basket line comes first through the descending key, and the followed quantity of
    // 6 must have gone into it. After the move the entry itself is gone, while the one without a
    // tick stays.
    QCOMPARE(fixture::deger(*o.db, "SELECT miktar FROM tb_sepet WHERE cari_kodu = 'BXC1' ORDER BY inckeyno DESC").toDouble(), 6.0);
    QCOMPARE(tamSayi(*o.db, "SELECT COUNT(*) FROM tb_stoktakiplistesi WHERE STOK_KODU = 'BXT001'"), 0);
    QCOMPARE(tamSayi(*o.db, "SELECT COUNT(*) FROM tb_stoktakiplistesi WHERE STOK_KODU = 'BXT003'"), 1);

    // A tick left pending is saved before the move; a failing basket write keeps its entry.
    QVERIFY(g.ac());
    // BXT003 is the only entry left, so it is row 0. The tick is deliberately not posted:
    // sepeteEkle has to save it.
    g.onayDegistir(0, true);
    o.db->runSqlite("CREATE TRIGGER bx_test_sepet BEFORE INSERT ON tb_sepet BEGIN SELECT RAISE(ABORT, 'yazılamadı'); END", {});
    QVERIFY_THROWS_EXCEPTION(std::exception, g.sepeteEkle());
    // The entry is still there with its tick, so the tick was written before the basket was tried
    // and the failure did not undo it. The user can try again without ticking anew.
    QCOMPARE(tamSayi(*o.db, "SELECT COUNT(*) FROM tb_stoktakiplistesi WHERE STOK_KODU = 'BXT003' AND onay = 1"), 1);
}

void TstTakip::denetim()
{
    Ortam o;
    fixture::SepetYazici sepet(*o.db, o.user);
    QTimer t;
    // One hour in milliseconds, far longer than the test. The timer never fires by itself, and
    // each check below is a direct call.
    t.setInterval(3600000);
    t.start();
    GelenView v;
    v.zamanlayici = &t;
    TakipListesiDenetimi d(*o.db, o.user, o.dialogs, sepet, t, v);
    // Nothing has arrived: no window, the timer runs on.
    o.takip("BXC1", "BXT002", 1);
    // True means that the check itself worked, not that something was found: here it is true
    // although no window is shown.
    QVERIFY(d.denetle());
    QVERIFY(v.gosterilen.isEmpty());
    QVERIFY(t.isActive());

    // The followed stock arrives: the next check shows it with the timer stopped.
    o.db->runSqlite("UPDATE TB_STOKBAKIYE SET STOK_DURUM = '2KRT', STOK_BAKIYE = 1 WHERE STOK_KODU = 'BXT002'", {});
    // Set only now, since the first check must not show a window. It ticks the row and moves it
    // without posting, as a user would who goes straight to the button.
    v.yap = [](TakipGelenler &g) {
        g.onayDegistir(0, true);
        QVERIFY(g.sepeteEkle());
    };
    QVERIFY(d.denetle());
    QCOMPARE(v.gosterilen, QList<QStringList>{QStringList{"BXT002"}});
    // False shows that the timer was stopped before the window opened, so no second check can come
    // while the user is still in it. It has to run again once the window closes.
    QCOMPARE(v.zamanlayiciCalisiyordu, QList<bool>{false});
    QVERIFY(t.isActive());
    QCOMPARE(o.takipSayisi("BXC1"), 0);
    QCOMPARE(sepet.yazilanlar, QStringList{"BXT002"});
}

// A failed check differs from a failed basket write: denetle catches the error and answers false,
// where sepeteEkle lets it through to its caller.
void TstTakip::denetimHatasi()
{
    Ortam o;
    fixture::SepetYazici sepet(*o.db, o.user);
    QTimer t;
    t.setInterval(3600000);
    t.start();
    GelenView v;
    TakipListesiDenetimi d(*o.db, o.user, o.dialogs, sepet, t, v);
    // Renaming the table makes the query fail, and naming it back later repairs it with the
    // entries intact.
    o.db->runSqlite("ALTER TABLE tb_stoktakiplistesi RENAME TO bx_test_takip", {});
    // Silent, and the timer stays stopped.
    QVERIFY(!d.denetle());
    // The timer is started again only after a check that worked, so a lasting database fault does
    // not repeat every hour.
    QVERIFY(!t.isActive());
    QVERIFY(o.dialogs.shown.isEmpty());
    QVERIFY(v.gosterilen.isEmpty());
    // The button's next check succeeds and starts it again.
    o.db->runSqlite("ALTER TABLE bx_test_takip RENAME TO tb_stoktakiplistesi", {});
    QVERIFY(d.denetle());
    QVERIFY(t.isActive());
}

// A salesman works on behalf of a customer. The arrivals go by the CariKodu he has set, so he sees
// BXC2's item and not BXC1's.
void TstTakip::plasiyerCalistigiCari()
{
    Ortam o;
    fixture::SepetYazici sepet(*o.db, o.user);
    o.takip("BXC1", "BXT001", 1);
    o.takip("BXC2", "BXT003", 5);
    TProgramUser pls = fixture::plasiyer();
    pls.CariKodu = "BXC2";
    TakipGelenler g(*o.db, pls, o.dialogs, sepet);
    QVERIFY(g.ac());
    QCOMPARE(fixture::sutun(g.liste().rows, "stok_kodu"), QStringList{"BXT003"});
}

void TstTakip::kendiListesi()
{
    Ortam o;
    o.takip("BXC1", "BXT002", 3);
    o.takip("BXC1", "BXT001", 1);
    o.takip("BXC2", "BXT003", 1);
    TakipListesi l(*o.db, o.user, o.dialogs);
    l.ac();
    // The rows are expected in the order they were entered, not by code. Unlike the arrivals, the
    // own list also holds stock that is not there: BXT002 is "5YOK".
    QCOMPARE(fixture::sutun(l.liste().rows, "stok_kodu"), (QStringList{"BXT002", "BXT001"}));
    QCOMPARE(fixture::sutun(l.liste().rows, "stok_Adi"), (QStringList{"HAVA FILTRESI", "YAĞ FİLTRESİ ÖZEL"}));
    QCOMPARE(fixture::sutun(l.liste().rows, "stok_durum"), (QStringList{"5YOK", "1VAR"}));
    // The answers are used in order: the first deletion is declined and leaves both rows, the
    // second is confirmed.
    o.dialogs.answers << false << true;
    l.satirSil(0);
    QCOMPARE(l.satirSayisi(), 2);
    l.satirSil(0);
    QCOMPARE(fixture::sutun(l.liste().rows, "stok_kodu"), QStringList{"BXT001"});
    QCOMPARE(o.dialogs.texts("sorgu"), (QStringList{"Satır silinecek eminmisiniz...", "Satır silinecek eminmisiniz..."}));
    // Another customer's entry is untouched by the deletion.
    QCOMPARE(o.takipSayisi("BXC2"), 1);
}

void TstTakip::kontrol_data()
{
    // clang-format off
    QTest::addColumn<QString>("plasiyer");
    QTest::addColumn<QStringList>("cariler");
    // A salesman without a code sees the entries of all customers; with a code, only those of
    // customers who carry it.
    QTest::newRow("kodsuz: herkes") << "" << QStringList{"BXC1", "BXC2", "BXC3"};
    QTest::newRow("P01") << "P01" << QStringList{"BXC2"};
    QTest::newRow("P02") << "P02" << QStringList{"BXC1", "BXC3"};
    // clang-format on
}

void TstTakip::kontrol()
{
    QFETCH(QString, plasiyer);
    QFETCH(QStringList, cariler);
    Ortam o;
    // Clears the entries already in the database, since the row without a code would list them
    // too.
    o.db->runSqlite("DELETE FROM tb_stoktakiplistesi", {});
    o.takip("BXC1", "BXT001", 1);
    o.takip("BXC2", "BXT003", 2);
    o.takip("BXC3", "BXT002", 3);
    TProgramUser pls = fixture::plasiyer();
    // This list is narrowed by the salesman code and not by the customer he is working on, unlike
    // the arrivals.
    pls.CariPlasiyerKodu = plasiyer;
    TakipListesiKontrol k(*o.db, pls);
    k.yenile();
    QStringList bulunan = fixture::sutun(k.liste().rows, "cari_kod");
    bulunan.sort();
    QCOMPARE(bulunan, cariler);
    const db::RowSetPtr r = k.liste().rows;
    // The columns are looked up in the row set itself, where a missing one gives a negative index.
    // This catches a column dropped from the query, and the message names it.
    for (const char *alan : {"cari_isim", "stok_adi", "URETICI_KODU", "PLASIYER_KODU", "KAYIT_ZAMANI", "marka", "STOK_BAKIYE",
                             "LISTE_FIAT", "miktar"})
        QVERIFY2(r->indexOf(QLatin1String(alan)) >= 0, alan);
}

// Uses the database as it is delivered, without Ortam's entries, so it guards the demo data:
// changing that may call for new numbers here.
void TstTakip::demoVerisi()
{
    // The demo's first customer follows items of which four have come in.
    test::TestDatabase tdb;
    auto c = tdb.connect();
    TProgramUser u;
    u.CariKodu = fixture::deger(*c, "SELECT CARI_KOD FROM TB_CARISABIT ORDER BY CARI_KOD LIMIT 1").toString();
    QCOMPARE(u.CariKodu, QString("120.01.0001"));
    test::ScriptedDialogs dialogs;
    fixture::SepetYazici sepet(*c, u);
    TakipGelenler g(*c, u, dialogs, sepet);
    QVERIFY(g.ac());
    QCOMPARE(g.satirSayisi(), 4);
    // More items are followed than are shown, so the four are the result of the filter and not the
    // whole list.
    QVERIFY(tamSayi(*c, "SELECT COUNT(*) FROM tb_stoktakiplistesi WHERE CARI_KODU = ?", {u.CariKodu}) > 4);
}

QTEST_GUILESS_MAIN(TstTakip)
#include "tst_takip.moc"
