// The ready-made product lists and the catalogues page on the embedded
// database: parameters, the 10-day rule, row actions and the catalogue links.
#include "catalogue/kataloglistesi.h"
#include "catalogue/urunlistesi.h"
#include "ekfixture.h"
#include "tests/support/katalogverisi.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/testdb.h"

#include <QtTest>

using namespace bx;
using namespace bx::catalogue;
using namespace bx::dialogs;
using namespace bx::signin;
using namespace bx::test;
using bx::test::fixture::tamSayi;

namespace {

// Turns each call into one line of text, so a test can compare order, arguments and number in one
// step. A picture opened with bagli set ends in ":liste".
class ListeView : public IUrunListesiView {
public:
    QStringList cagrilar;
    void sepeteEkle(const QString &kod) override { cagrilar << "sepet:" + kod; }
    void resimGoster(const QString &kod, const QString &ad, bool bagli) override
    {
        cagrilar << "resim:" + kod + ":" + ad + (bagli ? ":liste" : "");
    }
};

// Only notes the address; nothing is opened while the tests run.
class KatalogView : public IKatalogSayfasiView {
public:
    QStringList acilan;
    void adresAc(const QString &a) override { acilan << a; }
};

// A date as many days from today as given, written as the database stores it. The tests for day
// counts use it so that they hold on whatever day they run.
QString gun(int fark) { return QDate::currentDate().addDays(fark).toString("yyyy-MM-dd"); }

struct Ortam : fixture::EkOrtam {
    ListeView view;
    // Asked anew at each call through the lambda in liste(), so a test can change it after a list
    // has been made.
    bool giris = true;

    // The fixed March dates serve the date range, where the test sets both ends itself. The
    // relative dates serve the lists that count back from today.
    Ortam()
    {
        // Goods in on 5 and 12 March (BXT001, twice on the 5th) and today (BXT003).
        const char *g = "INSERT INTO TBLSTHAR(STOK_KODU, FISNO, STHAR_GCMIK, STHAR_GCKOD, STHAR_TARIH) VALUES(?, ?, ?, 'G', ?)";
        // Two receipts of one item on one day, 10 and 5, so that bugunGiren can check that they
        // are added up in a single row.
        db->runSqlite(g, {"BXT001", "BXG1", 10.0, "2026-03-05"});
        db->runSqlite(g, {"BXT001", "BXG2", 5.0, "2026-03-05"});
        db->runSqlite(g, {"BXT002", "BXG3", 7.0, "2026-03-12"});
        db->runSqlite(g, {"BXT003", "BXG4", 2.0, gun(0)});
        // BXT001's price changed three days ago, BXT002's twenty days ago.
        db->runSqlite("UPDATE TB_STOKSABIT SET ONCEKI_FIAT = 180, FIYAT_TARIHI = ? WHERE STOK_KODU = 'BXT001'", {gun(-3)});
        db->runSqlite("UPDATE TB_STOKSABIT SET ONCEKI_FIAT = 90, FIYAT_TARIHI = ? WHERE STOK_KODU = 'BXT002'", {gun(-20)});
        // BXT001 last went out 50 days ago, BXT003 yesterday; BXT002 has nothing in stock.
        db->runSqlite("UPDATE TB_STOKBAKIYE SET SON_CIKIS = ? WHERE STOK_KODU = 'BXT001'", {gun(-50)});
        db->runSqlite("UPDATE TB_STOKBAKIYE SET SON_CIKIS = ? WHERE STOK_KODU = 'BXT003'", {gun(-1)});
        // BXT002 gets no limits here, and the critical list is expected to leave it out.
        db->runSqlite("UPDATE TB_STOKSABIT SET ASGARI_STOK = 8, AZAMI_STOK = 50 WHERE STOK_KODU IN ('BXT001', 'BXT003')", {});
    }
    std::unique_ptr<UrunListesi> liste(UrunListesiTuru tur)
    {
        // The lambda keeps a pointer to this Ortam, so the list must not outlive it. In the tests
        // the list is declared after the Ortam and so goes first.
        return std::make_unique<UrunListesi>(tur, *db, user, dialogs, view, false, [this] { return giris; });
    }
};

// Keeps only the items of the test data, so the expected lists do not depend on other rows in the
// database. The cast is there because the list is taken as const; it is only read.
QStringList bizimkiler(const UrunListesi &l)
{
    QStringList out;
    for (const QString &k : fixture::sutun(const_cast<UrunListesi &>(l).liste().rows, "stok_kodu"))
        if (k.startsWith("BXT")) out << k;
    return out;
}

} // namespace

class TstUrunListesi : public QObject {
    Q_OBJECT
private slots:
    void bugunGiren_data();
    void bugunGiren();
    void gunSayisi();
    void listeler_data();
    void listeler();
    void oturumYok();
    void satirEylemleri_data();
    void satirEylemleri();
    void veritabaniHatasi();
    void kataloglar();
    void demoVerisi();
};

void TstUrunListesi::bugunGiren_data()
{
    // clang-format off
    QTest::addColumn<QDate>("ilk");
    QTest::addColumn<QDate>("son");
    QTest::addColumn<bool>("reddedildi");
    QTest::addColumn<QStringList>("beklenen");
    // The limit is on the difference between the dates: 11 minus 1 is 10 and passes, 12 minus 1 is
    // 11 and is refused. BXT002 came on the 12th and so is not found here.
    QTest::newRow("1-11 Mart: 10 gün") << QDate(2026, 3, 1) << QDate(2026, 3, 11) << false << QStringList{"BXT001"};
    QTest::newRow("1-12 Mart: 11 gün") << QDate(2026, 3, 1) << QDate(2026, 3, 12) << true << QStringList{};
    // Both ends belong to the range, since a range of one day finds that day's goods.
    QTest::newRow("aynı gün") << QDate(2026, 3, 12) << QDate(2026, 3, 12) << false << QStringList{"BXT002"};
    // The difference is minus 11, which is not above 10, so the query runs and simply finds
    // nothing.
    QTest::newRow("ters aralık reddedilmez") << QDate(2026, 3, 12) << QDate(2026, 3, 1) << false << QStringList{};
    // clang-format on
}

void TstUrunListesi::bugunGiren()
{
    QFETCH(QDate, ilk);
    QFETCH(QDate, son);
    QFETCH(bool, reddedildi);
    QFETCH(QStringList, beklenen);
    Ortam o;
    auto l = o.liste(UrunListesiTuru::BugunGiren);
    // The dates start at today.
    QCOMPARE(l->ilk, QDate::currentDate());
    QCOMPARE(l->son, QDate::currentDate());
    // Loads once with the starting dates, so that the refused case below has an earlier result
    // that must survive.
    l->getir();
    QCOMPARE(bizimkiler(*l), QStringList{"BXT003"});
    // Keeps the row set itself. Comparing it later tells whether a new one was read, even if its
    // contents would be equal.
    const db::RowSetPtr onceki = l->liste().rows;
    l->ilk = ilk;
    l->son = son;
    l->getir();
    if (reddedildi) {
        QCOMPARE(o.dialogs.texts(), QStringList{"En Fazla 10 Gün aralık sorgulayabilirsiniz..."});
        QCOMPARE(o.dialogs.lastUyariKind(), int(UyariTip::Dikkat));
        QCOMPARE(l->liste().rows, onceki); // no statement ran
        // After a refusal the earlier rows stay on show, so the checks for a new result do not
        // apply.
        return;
    }
    QVERIFY(o.dialogs.shown.isEmpty());
    QCOMPARE(bizimkiler(*l), beklenen);
    if (beklenen == QStringList{"BXT001"})
        QCOMPARE(l->deger(fixture::sutun(l->liste().rows, "stok_kodu").indexOf("BXT001"), "STHAR_GCMIK").toDouble(), 15.0);
}

// With 10 days, the price changed 3 days ago is in and the one changed 20 days ago is out; with 30
// days both are in. FIAT1 has to be the earlier price, 180.
void TstUrunListesi::gunSayisi()
{
    Ortam o;
    auto l = o.liste(UrunListesiTuru::FiyatiDegisen);
    QCOMPARE(l->gun, 10);
    l->getir();
    QCOMPARE(bizimkiler(*l), QStringList{"BXT001"});
    QCOMPARE(db::asFloat(l->deger(fixture::sutun(l->liste().rows, "stok_kodu").indexOf("BXT001"), "FIAT1")), 180.0);
    // Changing the day count does not reload the list; "Getir" does.
    const db::RowSetPtr onceki = l->liste().rows;
    l->gun = 30;
    QCOMPARE(l->liste().rows, onceki);
    QCOMPARE(bizimkiler(*l), QStringList{"BXT001"});
    l->getir();
    QCOMPARE(bizimkiler(*l), (QStringList{"BXT001", "BXT002"}));
    // The starting day count depends on the kind of list: 30 for stock without movement, 10 for
    // changed prices.
    QCOMPARE(o.liste(UrunListesiTuru::HareketsizStok)->gun, 30);
}

void TstUrunListesi::listeler_data()
{
    // clang-format off
    QTest::addColumn<int>("tur");
    QTest::addColumn<int>("gun");
    QTest::addColumn<QStringList>("beklenen");
    QTest::addColumn<QStringList>("kolonlar");
    // BXT001 last went out 50 days ago, so it is listed for 30 days and no longer for 60. BXT003
    // went out yesterday, and BXT002 is left out because none is in stock.
    QTest::newRow("hareketsiz 30 gün") << int(UrunListesiTuru::HareketsizStok) << 30 << QStringList{"BXT001"}
                                        << QStringList{"IMG", "stok_kodu", "stok_adi", "URETICI_KODU", "stok_bakiye", "marka",
                                                       "arac_marka", "LISTE_FIAT"};
    // No column names are given here, as the row above has checked them for this kind; the list's
    // own columns are still tested.
    QTest::newRow("hareketsiz 60 gün") << int(UrunListesiTuru::HareketsizStok) << 60 << QStringList{} << QStringList{};
    QTest::newRow("kritik stok") << int(UrunListesiTuru::KritikStok) << 0 << QStringList{"BXT001", "BXT003"}
                                 << QStringList{"stok_kodu", "stok_adi", "URETICI_KODU", "marka", "KOD_2", "KOD_3", "GIRIS_MIK",
                                                "CIKIS_MIK", "STOK_BAKIYE", "asgari_stok", "AZAMI_STOK", "STOK_MUSSIPMIK",
                                                "stok_satsipmik", "SATIS_FIAT1", "SATIS_FIAT2", "ALIS_FIAT1", "ALIS_FIAT2"};
    QTest::newRow("fiyatı değişen") << int(UrunListesiTuru::FiyatiDegisen) << 10 << QStringList{"BXT001"}
                                    << QStringList{"IMG", "stok_kodu", "stok_adi", "URETICI_KODU", "stok_durum", "marka",
                                                   "arac_marka", "FIAT1", "LISTE_FIAT"};
    // clang-format on
}

void TstUrunListesi::listeler()
{
    QFETCH(int, tur);
    QFETCH(int, gun);
    QFETCH(QStringList, beklenen);
    QFETCH(QStringList, kolonlar);
    Ortam o;
    auto l = o.liste(UrunListesiTuru(tur));
    l->gun = gun;
    l->getir();
    QVERIFY(l->acik());
    QCOMPARE(bizimkiler(*l), beklenen);
    // Every column the list shows comes from the procedure.
    for (const QString &k : kolonlar) QVERIFY2(l->liste().rows->indexOf(k) >= 0, qPrintable(k));
    // The two loops guard different things: the one above, names the procedure must deliver even
    // if no column shows them; this one, a column whose field the procedure does not know.
    for (const ListColumn &c : l->liste().columns) QVERIFY2(l->liste().rows->indexOf(c.field) >= 0, qPrintable(c.field));
}

// Without a login getir() does nothing: the list stays closed and no error is raised. The login is
// asked on each load and not when the list is made.
void TstUrunListesi::oturumYok()
{
    Ortam o;
    o.giris = false;
    for (UrunListesiTuru t : {UrunListesiTuru::CokSatan, UrunListesiTuru::HareketsizStok}) {
        auto l = o.liste(t);
        l->getir();
        QVERIFY(!l->acik());
    }
    o.giris = true;
    auto l = o.liste(UrunListesiTuru::CokSatan);
    l->getir();
    QVERIFY(l->acik());
    // "Araç" follows the company setting.
    QVERIFY(!l->liste().columns[l->liste().indexOf("arac_marka")].visible);
    // Made with the vehicle setting on and with no login check given. The column is already
    // visible without a load, so the constructor decides it.
    UrunListesi arac(UrunListesiTuru::CokSatan, *o.db, o.user, o.dialogs, o.view, true, {});
    QVERIFY(arac.liste().columns[arac.liste().indexOf("arac_marka")].visible);
}

// Where alan is blank the row is for the Enter key. Two kinds open the picture with the list
// attached, two without it, and the critical list has no row actions at all.
void TstUrunListesi::satirEylemleri_data()
{
    // clang-format off
    QTest::addColumn<int>("tur");
    QTest::addColumn<QString>("alan");
    QTest::addColumn<bool>("enter");
    QTest::addColumn<QString>("beklenen");
    const QString sepet = "sepet:BXT001";
    const QString resim = "resim:BXT001:YAĞ FİLTRESİ ÖZEL";
    QTest::newRow("bugün giren, çift tık") << int(UrunListesiTuru::BugunGiren) << "stok_adi" << false << sepet;
    QTest::newRow("bugün giren, Enter") << int(UrunListesiTuru::BugunGiren) << "" << true << sepet;
    QTest::newRow("bugün giren, resim") << int(UrunListesiTuru::BugunGiren) << "IMG" << false << resim + ":liste";
    QTest::newRow("çok satan, resim") << int(UrunListesiTuru::CokSatan) << "IMG" << false << resim + ":liste";
    QTest::newRow("çok satan, Enter") << int(UrunListesiTuru::CokSatan) << "" << true << sepet;
    QTest::newRow("fiyatı değişen, resim") << int(UrunListesiTuru::FiyatiDegisen) << "IMG" << false << resim;
    QTest::newRow("hareketsiz, resim") << int(UrunListesiTuru::HareketsizStok) << "IMG" << false << resim;
    QTest::newRow("hareketsiz, Enter") << int(UrunListesiTuru::HareketsizStok) << "" << true << sepet;
    QTest::newRow("kritik, çift tık") << int(UrunListesiTuru::KritikStok) << "stok_adi" << false << "";
    QTest::newRow("kritik, Enter") << int(UrunListesiTuru::KritikStok) << "" << true << "";
    // clang-format on
}

void TstUrunListesi::satirEylemleri()
{
    QFETCH(int, tur);
    QFETCH(QString, alan);
    QFETCH(bool, enter);
    QFETCH(QString, beklenen);
    Ortam o;
    auto l = o.liste(UrunListesiTuru(tur));
    // An empty or unread list ignores the actions.
    QCOMPARE(l->enterTusu(0), UrunListesiTuru(tur) != UrunListesiTuru::KritikStok);
    // Nothing has been read yet, so row 0 does not exist. The Enter key still counts as handled in
    // the kinds that use it, but the view must not be called.
    l->ciftTiklama(0, "stok_adi");
    QVERIFY(o.view.cagrilar.isEmpty());
    // Every list gets one row: BXT001, which has a picture.
    o.db->runSqlite("INSERT INTO TBLSTHAR(STOK_KODU, FISNO, STHAR_GCMIK, STHAR_GCKOD, STHAR_TARIH) VALUES('BXT001', 'BXG9', 100000, 'C', ?)",
                    {gun(-1)});
    // Covers the March receipt of BXT001 for the list that goes by dates; the other kinds are
    // served by the day count below or by the large quantity going out.
    l->ilk = l->son = QDate(2026, 3, 5);
    // Ten days keep BXT001 in two lists at once: its price changed 3 days ago, and it last went
    // out 50 days ago. That second list still counts the 50 days although a movement was entered
    // for yesterday.
    l->gun = 10;
    l->getir();
    const int satir = fixture::sutun(l->liste().rows, "stok_kodu").indexOf("BXT001");
    // The row must be there before it is clicked, otherwise a click that does nothing could pass
    // in the cases that expect no call.
    QVERIFY(satir >= 0);
    if (enter) QCOMPARE(l->enterTusu(satir), UrunListesiTuru(tur) != UrunListesiTuru::KritikStok);
    else l->ciftTiklama(satir, alan);
    QCOMPARE(o.view.cagrilar, beklenen.isEmpty() ? QStringList{} : QStringList{beklenen});
    // A row without a picture: the picture column does nothing.
    if (alan == QLatin1String("IMG")) {
        // The list is read again after the picture is removed, so the click meets a row without
        // one. The count stays at 1, the call from the first click.
        o.db->runSqlite("DELETE FROM TBLEVRAK WHERE KOD = 'BXT001'", {});
        l->getir();
        l->ciftTiklama(fixture::sutun(l->liste().rows, "stok_kodu").indexOf("BXT001"), "IMG");
        QCOMPARE(o.view.cagrilar.size(), 1);
    }
}

void TstUrunListesi::veritabaniHatasi()
{
    Ortam o;
    auto l = o.liste(UrunListesiTuru::BugunGiren);
    l->getir();
    QVERIFY(l->acik());
    o.db->runSqlite("ALTER TABLE TBLSTHAR RENAME TO bx_test_sthar", {});
    QVERIFY_THROWS_EXCEPTION(std::exception, l->getir());
    // After the error the earlier rows are not left on show: the list counts as closed, so an old
    // result cannot be taken for the new one.
    QVERIFY(!l->acik());
}

void TstUrunListesi::kataloglar()
{
    Ortam o;
    // Removes the entries already there, so the names and row numbers below are exact.
    o.db->runSqlite("DELETE FROM TB_KATALOG", {});
    // Two web addresses, one http and one https, and two of other kinds, in mixed order, so the
    // result also shows that a refused one does not stop those after it.
    o.db->runSqlite("INSERT INTO TB_KATALOG(katalogisim, katalogadres) VALUES"
                    "('Fren', 'https://katalog.ornek.com.tr/fren'), ('Yerel dosya', 'file:///etc/passwd'),"
                    "('Betik', 'javascript:alert(1)'), ('Düz', 'http://127.0.0.1:8080/k')",
                    {});
    KatalogView v;
    KatalogListesi k(*o.db, o.dialogs, v);
    QVERIFY(!k.yuklendi());
    k.yukle();
    QCOMPARE(fixture::sutun(k.liste().rows, "katalogisim"), (QStringList{"Fren", "Yerel dosya", "Betik", "Düz"}));
    // The address column is loaded but hidden: a double click needs it, the user does not.
    QVERIFY(!k.liste().columns[k.liste().indexOf("katalogadres")].visible);
    // Read once: a catalogue added later shows at the next start.
    o.db->runSqlite("INSERT INTO TB_KATALOG(katalogisim, katalogadres) VALUES('Yeni', 'https://x.example/')", {});
    k.yukle();
    QCOMPARE(k.satirSayisi(), 4);

    for (int i = 0; i < 4; ++i) k.ciftTiklama(i);
    // A row beyond the end is ignored: it neither opens anything nor adds a message to the two
    // expected below.
    k.ciftTiklama(9);
    QCOMPARE(v.acilan, (QStringList{"https://katalog.ornek.com.tr/fren", "http://127.0.0.1:8080/k"}));
    QCOMPARE(o.dialogs.texts(), (QStringList{"Katalog adresi geçerli bir web adresi değil: file:///etc/passwd",
                                             "Katalog adresi geçerli bir web adresi değil: javascript:alert(1)"}));
}

void TstUrunListesi::demoVerisi()
{
    // The demo shows something in every list with the default parameters.
    test::TestDatabase tdb;
    auto c = tdb.connect();
    TProgramUser u;
    // The customer the follow list's demo test uses too; no other user data is needed for these
    // lists.
    u.CariKodu = "120.01.0001";
    test::ScriptedDialogs dialogs;
    ListeView v;
    for (UrunListesiTuru t : {UrunListesiTuru::BugunGiren, UrunListesiTuru::CokSatan, UrunListesiTuru::FiyatiDegisen,
                              UrunListesiTuru::HareketsizStok, UrunListesiTuru::KritikStok}) {
        // Parameters are left as the constructor sets them, so this fails if the demo data no
        // longer fits the starting dates or day counts. With no login check given, getir() loads
        // all the same.
        UrunListesi l(t, *c, u, dialogs, v, true, {});
        l.getir();
        QVERIFY2(l.satirSayisi() > 0, qPrintable(l.liste().name));
    }
    KatalogView kv;
    KatalogListesi k(*c, dialogs, kv);
    k.yukle();
    QVERIFY(k.satirSayisi() > 0);
}

QTEST_GUILESS_MAIN(TstUrunListesi)
#include "tst_urunlistesi.moc"
