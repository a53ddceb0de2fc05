// The search page: criteria to parameters, refusals, the search log, the
// history, the criteria lists and the list procedures on the embedded database.
#include "catalogue/arama.h"
#include "tests/support/katalogverisi.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/testdb.h"

#include <QtTest>

using namespace bx::catalogue;
using namespace bx::dialogs;
using namespace bx::signin;
using namespace bx::test;
using namespace bx::util;

using namespace bx;

namespace {

// Stands in for the page's window. Calls that change the display are appended to olaylar in the
// order they arrive, so a test can check what was triggered and what came last; the plain fields
// are the answers the page gets when it asks about the window, and a test sets them directly.
class KayitView : public IAramaView {
public:
    bool aramaSayfasi = true;
    bool panelAcik = false;
    // The search log expects AKTIFSURE 125.0 from this value: 2 hours 5 minutes is 2 * 60 + 5 =
    // 125 minutes, and the 59 seconds are dropped, not rounded up to 126.
    QTime sure = QTime(2, 5, 59);
    QStringList olaylar;
    QStringList bilgiMetinleri;
    // Holds the last state given to bulEtkin. It starts true, and the refusal and error tests read
    // it to prove that the search button is usable again after a search that did not run to its
    // end.
    bool bul = true;

    void kriterleriGoster() override { olaylar << "kriter"; }
    bool aramaSayfasiAcik() const override { return aramaSayfasi; }
    void aramaSayfasinaGec() override
    {
        // The flag is changed as well as the event recorded, so a later aramaSayfasiAcik() agrees
        // with the switch the page has just asked for.
        aramaSayfasi = true;
        olaylar << "sayfa";
    }
    void stokListesiSekmesineGec() override { olaylar << "sekme"; }
    void hizliAramayaOdaklan() override { olaylar << "odak:hizli"; }
    void sonucListesineOdaklan() override { olaylar << "odak:liste"; }
    void bulEtkin(bool e) override
    {
        bul = e;
        olaylar << (e ? "bul:acik" : "bul:kapali");
    }
    void sonucDegisti() override { olaylar << "sonuc"; }
    void gorunumDegisti(bool k) override { olaylar << (k ? "katalog" : "liste"); }
    QTime aktifSure() const override { return sure; }
    bool urunBilgiPaneliAcik() const override { return panelAcik; }
    void urunBilgiMetniGoster(const QString &m) override { bilgiMetinleri << m; }
};

// Records the actions the page hands over to the rest of the program. One call becomes one text
// with its arguments joined by colons, such as "sepet:BXT001:liste", so a single list comparison
// covers which calls were made, with what and in which order.
class KayitIslem : public IKatalogIslemleri {
public:
    QStringList cagrilar;
    void SepeteEkle(const QString &k, const QString &y) override { cagrilar << "sepet:" + k + ":" + y; }
    void muadilPenceresi(const QString &k, const QString &m) override { cagrilar << "muadil:" + k + ":" + m; }
    void tamamlayiciPenceresi(const QString &k) override { cagrilar << "tamamlayici:" + k; }
    void resimGoster(const QString &k, const QString &a, bool l) override
    {
        // The flag adds ":liste" only when set, so an expected text without that ending would also
        // check that the flag was false.
        cagrilar << "resim:" + k + ":" + a + (l ? ":liste" : "");
    }
};

// Everything one search page needs, on a fresh database.
struct Ortam {
    // The order of the members matters: they are built from top to bottom and destroyed in
    // reverse. The database must exist before the connection, and sayfa comes last because it is
    // given the connection, user, settings, dialogs, view and actions declared above it.
    test::TestDatabase tdb;
    std::unique_ptr<db::Connection> db = tdb.connect();
    // The default user is a customer. The page sees later changes to user and ayar made by a test,
    // so a test can switch permission, user or setting without building a new page.
    TProgramUser user = fixture::musteri();
    KatalogAyar ayar;
    test::ScriptedDialogs dialogs;
    KayitView view;
    KayitIslem islem;
    TAramaSayfasi sayfa{*db, user, ayar, dialogs, view, &islem};

    // Rows already in TB_ARAMA once the fixture is loaded. aramaKaydi() subtracts them, so tests
    // count from 0 whatever the fixture puts into the log.
    int ilkKayit = 0;

    Ortam()
    {
        // The fixture has to be loaded before the count is taken; the other way round, log rows it
        // may add would be counted as searches of the test.
        fixture::katalogVerisi(*db);
        ilkKayit = toplamKayit();
    }

    int toplamKayit() const
    {
        // The member db does not hide the namespace here: a name followed by :: is looked up among
        // namespaces and types only, so db::Query and *db can stand in one statement.
        db::Query q(*db, QStringLiteral("SELECT COUNT(*) AS N FROM TB_ARAMA"));
        q.open();
        return int(q.toInt(QStringLiteral("N")));
    }
    // Search log rows written by the test.
    int aramaKaydi() const { return toplamKayit() - ilkKayit; }
    // The highest INCKEYNO is taken as the newest row. The query is returned already open, so the
    // caller can read its fields at once.
    db::Query sonKayit() const
    {
        db::Query q(*db, QStringLiteral("SELECT * FROM TB_ARAMA ORDER BY INCKEYNO DESC LIMIT 1"));
        q.open();
        return q;
    }
};

// Flattens the parameters to texts so that one QCOMPARE covers them all and a failure names the
// differing position. The expected lists in parametreler_data() follow this order: eleven texts,
// then KMP, YENI and ISPLASIYER as "1" or "0". A parameter added here shifts all those lists.
QStringList liste(const ListeParametre &p)
{
    return {p.METIN, p.MARKA, p.CARIKOD, p.ANAGRUP, p.ALTGRUP1, p.ALTGRUP2, p.ARACMARKA, p.ARACMODEL, p.MUADIL,
            p.TAMAMLAYICI, p.STOKDURUM, p.KMP ? "1" : "0", p.YENI ? "1" : "0", p.ISPLASIYER ? "1" : "0"};
}

// Category lists as the page would hold them, with nothing chosen. The main list opens with a
// blank entry whose code is one space, so index 1 is "30"; the two lower lists have no blank
// entry, so their index 0 is already a real choice.
AramaKriter kategorili()
{
    AramaKriter k;
    k.AnaKategoriler = {{" ", ""}, {"30", "FİLTRELER"}};
    k.AltKategoriler = {{"3001", "YAĞ FİLTRESİ"}};
    k.AltGruplar2 = {{"300101", "STANDART"}};
    return k;
}

} // namespace

class TstArama : public QObject {
    Q_OBJECT
private slots:
    void parametreler_data();
    void parametreler();
    void kriterDolu_data();
    void kriterDolu();
    void yetki();
    void kriterYok();
    void bulunamadi_data();
    void bulunamadi();
    void aramaKaydi();
    void gecmis();
    void listeler();
    void temizleVeGorunum();
    void urunBilgiMetni();
    void eylemler();
    void veritabaniHatasi();
    void prosedurSuzgecleri_data();
    void prosedurSuzgecleri();
    void metinEslesmesi_data();
    void metinEslesmesi();
    void satirSutunlari();
    void yazmaKilidiBeklemez();
    void yazilanMetinDenetimi();
};

// Each row gives an edition name, the kind of user, the criteria and the fourteen values expected
// from listeParametreleri(). The rows after "hepsi" mostly reuse its criteria, so a difference in
// the expected list comes from the edition or from the few fields changed in the copy.
void TstArama::parametreler_data()
{
    QTest::addColumn<QString>("edisyon");
    QTest::addColumn<bool>("plasiyer");
    QTest::addColumn<AramaKriter>("k");
    QTest::addColumn<QStringList>("beklenen");

    AramaKriter bos;
    QTest::newRow("hiçbiri") << "Dravik" << false << bos
                             << QStringList{"", "", "BXC1", "", "", "", "", "", "", "", "", "0", "0", "0"};
    AramaKriter k = kategorili();
    k.Hizli = "YAĞ FİLTRESİ";
    k.Tedarikci = "BXMARKA";
    // Index 1 of the main list is code "30" and reaches the procedure as the pattern "30%"; the
    // lower groups are sent as exact codes, "3001" and "300101". StokDurumu 2 becomes "S2".
    k.AnaKategori = 1;
    k.AltKategori = 0;
    k.AltGrup2 = 0;
    k.AracMarka = "BXARAC";
    k.AracModel = "BXMODEL";
    k.StokDurumu = 2;
    k.Kampanya = true;
    k.Yeni = true;
    k.Muadil = "90001";
    k.Tamamlayici = " ('A')";
    // These three are filled here but leave no trace in the "Dravik" result. They are set for the
    // editions below, which send them in place of the category codes.
    k.OrjinalKodu = "OK1";
    k.GrupKodu = "GK1";
    k.Yedek = true;
    QTest::newRow("hepsi") << "Dravik" << true << k
                           << QStringList{"YAĞ FİLTRESİ", "BXMARKA", "BXC1", "30%", "3001", "300101", "BXARAC", "BXMODEL",
                                          "90001", " ('A')", "S2", "1", "1", "1"};
    // Index 0 is treated differently in the two lists: the blank main category is sent as an empty
    // text, while the blank stock status is sent as one space. The procedure has to accept that
    // space as no filter, which prosedurSuzgecleri_data() checks.
    AramaKriter ilkKategori = kategorili();
    ilkKategori.AnaKategori = 0;
    ilkKategori.StokDurumu = 0;
    QTest::newRow("boş ana kategori ve boş stok durumu")
        << "Dravik" << false << ilkKategori << QStringList{"", "", "BXC1", "", "", "", "", "", "", "", " ", "0", "0", "0"};
    // With the spare box ticked this edition sends "E" for both lower groups instead of "3001" and
    // "300101", while the main group stays "30%". The next row unticks the box and empties the
    // group code, and the category codes come back.
    QTest::newRow("yortis") << "yortis" << false << k
                            << QStringList{"YAĞ FİLTRESİ", "BXMARKA", "BXC1", "30%", "E", "E", "BXARAC", "BXMODEL", "90001",
                                           " ('A')", "S2", "1", "1", "0"};
    AramaKriter yedeksiz = k;
    yedeksiz.Yedek = false;
    yedeksiz.GrupKodu.clear();
    QTest::newRow("yortis yedeksiz") << "yortis" << false << yedeksiz
                                     << QStringList{"YAĞ FİLTRESİ", "BXMARKA", "BXC1", "30%", "3001", "300101", "BXARAC", "BXMODEL",
                                                    "90001", " ('A')", "S2", "1", "1", "0"};
    // Here the original code and the group code take the places of the main group and the first
    // lower group: "OK1" instead of "30%" and "GK1" instead of "3001". The second lower group
    // still comes from the category list.
    QTest::newRow("Salvik") << "Salvik" << false << k
                            << QStringList{"YAĞ FİLTRESİ", "BXMARKA", "BXC1", "OK1", "GK1", "300101", "BXARAC", "BXMODEL",
                                           "90001", " ('A')", "S2", "1", "1", "0"};
    // Emptied codes are sent as empty texts. There is no falling back to the chosen categories,
    // although AnaKategori and AltKategori are still set in this copy.
    AramaKriter bosKodlar = k;
    bosKodlar.OrjinalKodu.clear();
    bosKodlar.GrupKodu.clear();
    QTest::newRow("bressa boş kodlar") << "bressa" << false << bosKodlar
                                       << QStringList{"YAĞ FİLTRESİ", "BXMARKA", "BXC1", "", "", "300101", "BXARAC", "BXMODEL",
                                                      "90001", " ('A')", "S2", "1", "1", "0"};
    // The edition name is compared with regard to case: "salvik" does not get the treatment of
    // "Salvik", so the parameters are the ordinary category codes again.
    QTest::newRow("salvik küçük harf uygulanmaz") << "salvik" << false << k
                                                  << QStringList{"YAĞ FİLTRESİ", "BXMARKA", "BXC1", "30%", "3001", "300101",
                                                                 "BXARAC", "BXMODEL", "90001", " ('A')", "S2", "1", "1", "0"};
}

void TstArama::parametreler()
{
    QFETCH(QString, edisyon);
    QFETCH(bool, plasiyer);
    QFETCH(AramaKriter, k);
    QFETCH(QStringList, beklenen);
    const TProgramUser u = plasiyer ? fixture::plasiyer() : fixture::musteri();
    QCOMPARE(liste(listeParametreleri(k, u, edisyon)), beklenen);
}

// Decides what counts as a criterion at all. The blank main category does not, but the blank stock
// status does: for StokDurumu, -1 means nothing chosen and index 0 is already a choice. A search
// with that entry alone is therefore not refused.
void TstArama::kriterDolu_data()
{
    QTest::addColumn<AramaKriter>("k");
    QTest::addColumn<bool>("dolu");
    AramaKriter bos = kategorili();
    QTest::newRow("boş") << bos << false;
    AramaKriter ilk = kategorili();
    ilk.AnaKategori = 0;
    QTest::newRow("boş ana kategori girdisi") << ilk << false;
    AramaKriter durum = bos;
    durum.StokDurumu = 0;
    QTest::newRow("boş stok durumu girdisi sayılır") << durum << true;
    AramaKriter ana = bos;
    ana.AnaKategori = 1;
    QTest::newRow("ana kategori") << ana << true;
    AramaKriter yedek = bos;
    yedek.Yedek = true;
    QTest::newRow("yedek kutusu") << yedek << true;
    AramaKriter tam = bos;
    tam.Tamamlayici = " ('X')";
    QTest::newRow("tamamlayıcı listesi") << tam << true;
    AramaKriter grup = bos;
    grup.GrupKodu = "G";
    QTest::newRow("grup kodu") << grup << true;
}

void TstArama::kriterDolu()
{
    QFETCH(AramaKriter, k);
    QFETCH(bool, dolu);
    // The leading :: is needed because the test method of the same name hides the function inside
    // this class. The lookup from the global scope still finds it through the using directives at
    // the top.
    QCOMPARE(::kriterDolu(k), dolu);
}

void TstArama::yetki()
{
    Ortam o;
    // A refused search must leave no trace: no open result, no log row and no call to the view,
    // not even to switch the search button off and on.
    o.user.Aramayapsin = false;
    o.sayfa.kriter().Hizli = "ZQX";
    o.sayfa.actBul();
    QCOMPARE(o.dialogs.texts(), QStringList{"Arama yapma yetkiniz bulunmamaktadır"});
    QCOMPARE(o.dialogs.shown.first().code, 1);
    QVERIFY(!o.sayfa.sonucAcik());
    QCOMPARE(o.aramaKaydi(), 0);
    QVERIFY(o.view.olaylar.isEmpty());

    // The permission binds customers only.
    o.user = fixture::plasiyer();
    o.dialogs.shown.clear();
    o.sayfa.actBul();
    QVERIFY(o.dialogs.texts().isEmpty());
    // The salesman also gets BXT004, which a customer's search for the same word does not return;
    // eylemler() shows the customer's three rows.
    QCOMPARE(fixture::kodlar(o.sayfa.qryListe()), (QStringList{"BXT001", "BXT002", "BXT003", "BXT004"}));
    QCOMPARE(o.aramaKaydi(), 1);
    QCOMPARE(o.sonKayit().str("KULLID"), QString("P01"));
}

// Checks that the refusal also puts the history position back. One search fills the history, a
// recall moves to slot 3, and clearing followed by a second recall moves there again.
void TstArama::kriterYok()
{
    Ortam o;
    o.sayfa.kriter().Hizli = "ZQX";
    o.sayfa.actBul();
    o.sayfa.oncekiArama();
    QCOMPARE(o.sayfa.gecmisPozisyon(), 3);
    o.sayfa.actTemizle();
    o.view.olaylar.clear();
    o.sayfa.oncekiArama();
    // The recall has just loaded "ZQX" into the criteria. Replacing them directly, not through
    // actTemizle(), empties them without touching the history position, so the 0 found below was
    // set by actBul() itself.
    o.sayfa.kriter() = AramaKriter();
    o.sayfa.actBul();
    QCOMPARE(o.dialogs.texts(), QStringList{"En az bir kriter seçmelisiniz..."});
    QCOMPARE(o.dialogs.shown.first().code, 1);
    QCOMPARE(o.sayfa.gecmisPozisyon(), 0);
    QVERIFY(o.view.bul);
    QVERIFY(!o.sayfa.sonucAcik());
    // The one row belongs to the first search for "ZQX"; the refused one adds nothing.
    QCOMPARE(o.aramaKaydi(), 1);
}

// The message is compared to the character, so the double blanks between its parts, the leading
// blank when no supplier is given and the blank at the end are all part of what is expected.
void TstArama::bulunamadi_data()
{
    QTest::addColumn<QString>("hizli");
    QTest::addColumn<QString>("tedarikci");
    QTest::addColumn<bool>("kmp");
    QTest::addColumn<bool>("yeni");
    QTest::addColumn<QString>("mesaj");
    // clang-format off
    QTest::newRow("tedarikçi ve metin") << "FİLTRE" << "X1" << false << false
                                        << "X1 Markalı  FİLTRE aramalı  ürün bulunamadı.. ";
    QTest::newRow("yalnız tedarikçi") << "" << "X1" << false << false << "X1 Markalı  ürün bulunamadı.. ";
    QTest::newRow("kampanya ve yeni") << "QQQZZZ" << "" << true << true
                                      << " Kampanyalı  Yeni  QQQZZZ aramalı  ürün bulunamadı.. ";
    // clang-format on
}

void TstArama::bulunamadi()
{
    QFETCH(QString, hizli);
    QFETCH(QString, tedarikci);
    QFETCH(bool, kmp);
    QFETCH(bool, yeni);
    QFETCH(QString, mesaj);
    Ortam o;
    AramaKriter &k = o.sayfa.kriter();
    k.Hizli = hizli;
    k.Tedarikci = tedarikci;
    k.Kampanya = kmp;
    k.Yeni = yeni;
    o.sayfa.actBul();
    // Finding nothing is still a finished search: the result is open with 0 rows and the log gets
    // its row with SONUC 0. That sets it apart from a refusal, where the result stays closed and
    // nothing is logged.
    QVERIFY(o.sayfa.sonucAcik());
    QCOMPARE(o.sayfa.qryListe().rowCount(), 0);
    QCOMPARE(o.dialogs.texts(), QStringList{mesaj});
    QVERIFY(o.view.olaylar.contains("odak:hizli"));
    QCOMPARE(o.sonKayit().toInt("SONUC"), 0);
}

void TstArama::aramaKaydi()
{
    Ortam o;
    // A reference to the page's own criteria, not a copy. Values set through k are what the next
    // search uses, and k also shows what the page itself clears or loads.
    AramaKriter &k = o.sayfa.kriter();
    o.sayfa.kriterListeleriniYukle();
    k.Hizli = "ZQX";
    // The order of these steps matters. Changing the vehicle make empties the model, so the model
    // is set afterwards; changing the main category reloads the lower list and sets AltKategori to
    // -1, so that index is also chosen afterwards.
    o.sayfa.aracMarkaDegisti("BXARAC");
    k.AracModel = "BXMODEL";
    k.StokDurumu = 1;
    k.Tedarikci = "BXMARKA";
    // Replaces the loaded list so that index 1 is surely "30". The lower list is then read from
    // the database for that code, which is why the expected log text below takes its name from
    // k.AltKategoriler instead of a fixed word.
    k.AnaKategoriler = {{" ", ""}, {"30", "FİLTRELER"}};
    o.sayfa.anaKategoriDegisti(1);
    k.AltKategori = 0;
    k.AltGruplar2 = {{"300101", "STANDART"}};
    k.AltGrup2 = 0;
    k.Kampanya = false;
    k.OrjinalKodu = "OK";
    k.GrupKodu = "GK";
    o.sayfa.actBul();
    const db::Query r = o.sonKayit();
    // The log names the criteria in an order of its own, not in the order they were set, and
    // writes what the user sees, such as "Var" for status 1 and "STANDART" for the group, not the
    // codes. The campaign box is off and does not appear. Each entry ends with a blank, the last
    // one included.
    QCOMPARE(r.str("KISIT1"), QString("[Hızlı Arama]->{ZQX} [Araç Marka]->{BXARAC} [Araç Model]->{BXMODEL} "
                                      "[Stok Durumu]->{Var} [Tedarikçi]->{BXMARKA} [Ana Ürün Grubu]->{FİLTRELER} "
                                      "[Alt Ürün Grubu 1]->{%1} [Alt Ürün Grubu 2]->{STANDART} [Orjinal Kodu]->{OK} [Grup Kodu]->{GK} ")
                                  .arg(k.AltKategoriler.value(0).Aciklama));
    QCOMPARE(r.str("KULLID"), QString("BXC1"));
    QCOMPARE(r.toInt("TERMINALNO"), 7);
    QCOMPARE(r.toFloat("AKTIFSURE"), 125.0);
    QCOMPARE(r.toInt("SONUC"), o.sayfa.qryListe().rowCount());

    // Equivalents: logged with the code, kept out of the history; the blank
    // status entry and the campaign box as written.
    o.sayfa.actTemizle();
    k.StokDurumu = 0;
    k.Kampanya = true;
    k.Yeni = true;
    // Code 90001 alone covers BXT001 and BXT002; the campaign and new boxes narrow that to BXT002.
    // The code is gone from the criteria afterwards, so it cannot limit the user's next search,
    // and slot 3 of the history still holds the earlier "ZQX".
    o.sayfa.muadilAra("90001");
    QCOMPARE(o.sonKayit().str("KISIT1"), QString("[Kampanya]->{x} [Yeni]->{x} [Muadil]->{90001} "));
    QCOMPARE(fixture::kodlar(o.sayfa.qryListe()), QStringList{"BXT002"});
    QVERIFY(k.Muadil.isEmpty());
    QCOMPARE(o.sayfa.gecmis()[3].Hizli, QString("ZQX"));
}

// The history has four slots, the newest search in slot 3. Five searches are made, so "ZQX1" drops
// out. The recalls go through slots 3, 2, 1 and 0 and then start again at 3, giving ZQX5, ZQX4,
// ZQX3, ZQX2, ZQX5.
void TstArama::gecmis()
{
    Ortam o;
    AramaKriter &k = o.sayfa.kriter();
    for (int i = 1; i <= 5; ++i) {
        k.Hizli = QStringLiteral("ZQX%1").arg(i);
        // Only one search of the five carries each of these values, so the checks below show that
        // a recall brings back the whole set of criteria and also resets what the previously
        // recalled search had set.
        k.Kampanya = i == 5;
        k.StokDurumu = i == 4 ? 3 : -1;
        k.Tedarikci = i == 3 ? "BXMARKA" : "";
        o.sayfa.actBul();
    }
    QStringList gorulen;
    for (int i = 0; i < 5; ++i) {
        o.sayfa.oncekiArama();
        gorulen << k.Hizli;
    }
    QCOMPARE(gorulen, (QStringList{"ZQX5", "ZQX4", "ZQX3", "ZQX2", "ZQX5"}));
    o.sayfa.oncekiArama(); // slot 2: the fourth search
    QCOMPARE(k.StokDurumu, 3);
    QVERIFY(!k.Kampanya);
    o.sayfa.oncekiArama(); // slot 1: the third
    QCOMPARE(k.Tedarikci, QString("BXMARKA"));
    QCOMPARE(k.StokDurumu, -1);
    // A new search starts the cycle again from the latest.
    o.sayfa.actBul();
    // Position 0 is both the oldest slot and the resting state, and a recall from it goes on to
    // slot 3. The recalled "ZQX3" was searched again, so it is now the newest entry and comes back
    // first.
    QCOMPARE(o.sayfa.gecmisPozisyon(), 0);
    o.sayfa.oncekiArama();
    QCOMPARE(k.Hizli, QString("ZQX3"));
}

void TstArama::listeler()
{
    Ortam o;
    AramaKriter &k = o.sayfa.kriter();
    o.sayfa.kriterListeleriniYukle();
    QCOMPARE(k.Tedarikciler.first(), QString());
    QVERIFY(k.Tedarikciler.contains("BXMARKA"));
    QCOMPARE(k.AracMarkalar.first(), QString());
    QVERIFY(k.AracMarkalar.contains("BXARAC"));
    QCOMPARE(k.AnaKategoriler.first().Kod, QString(" "));
    QVERIFY(k.AnaKategoriler.size() > 1);

    // A model left over from another make would match nothing in the new list, so a change of make
    // has to empty it; an empty make empties the list of models too.
    k.AracModel = "ESKİ";
    o.sayfa.aracMarkaDegisti("BXARAC");
    QCOMPARE(k.AracModeller, (QStringList{"BXMODEL", "BXMODEL2"}));
    QVERIFY(k.AracModel.isEmpty());
    o.sayfa.aracMarkaDegisti("");
    QVERIFY(k.AracModeller.isEmpty());

    // The list comes from the database, so the place of code "30" is looked up instead of assumed.
    // The check for more than 0 rules out both "not found" (-1) and the blank first entry.
    int filtre = -1;
    for (int i = 0; i < k.AnaKategoriler.size(); ++i)
        if (k.AnaKategoriler[i].Kod == "30") filtre = i;
    QVERIFY(filtre > 0);
    k.AltKategori = 0;
    o.sayfa.anaKategoriDegisti(filtre);
    QVERIFY(!k.AltKategoriler.isEmpty());
    QCOMPARE(k.AltKategori, -1);
    // The codes grow by two characters a level: "30", then four characters such as "3001", then
    // six such as "300101". The prefix check proves that the list belongs to the chosen main
    // category.
    for (const KodAciklama &a : k.AltKategoriler) QVERIFY2(a.Kod.startsWith("30") && a.Kod.size() == 4, qPrintable(a.Kod));
    const auto onceki = k.AltKategoriler;
    o.sayfa.anaKategoriDegisti(0); // the blank entry: nothing changes
    QCOMPARE(k.AltKategoriler.size(), onceki.size());

    o.sayfa.altGrup2Yukle();
    QVERIFY(!k.AltGruplar2.isEmpty());
    QCOMPARE(k.AltGruplar2.first().Kod.size(), 6);
}

void TstArama::temizleVeGorunum()
{
    Ortam o;
    AramaKriter &k = o.sayfa.kriter();
    // Changing the view runs the search again with the other procedure, so it is bound by the same
    // rule as a search: without a criterion there is a message and the view stays as it was.
    o.sayfa.gorunumDegistir();
    QCOMPARE(o.dialogs.texts(), QStringList{"En az bir kriter seçmelisiniz..."});
    QVERIFY(!o.sayfa.katalogGorunum());

    k.Hizli = "ZQX";
    o.sayfa.gorunumDegistir();
    QVERIFY(o.sayfa.katalogGorunum());
    QCOMPARE(o.sayfa.prosedurAdi(), QString("ap_ListeNew"));
    // The button names the view it leads to, not the one being shown, so it offers the list while
    // the catalogue is on.
    QCOMPARE(o.sayfa.gorunumDugmesiMetni(), QString("Liste Görünüm"));
    QCOMPARE(o.sayfa.qryListe().sql(), QString("EXEC ap_ListeNew" + kListeParametreleri));
    const ListColumn *c = o.sayfa.liste().column("STOK_IMG");
    QVERIFY(c && c->image && c->width == 200);
    QVERIFY(o.sayfa.qryListe().hasField("STOK_IMG"));
    QVERIFY(!o.sayfa.liste().column("IMG"));
    // Back in the list view the small IMG column returns and the result has no STOK_IMG field any
    // more, which proves that the search was run again and not just drawn differently.
    o.sayfa.gorunumDegistir();
    QCOMPARE(o.sayfa.prosedurAdi(), QString("ap_Liste"));
    QCOMPARE(o.sayfa.liste().column("IMG")->width, 42);
    QVERIFY(!o.sayfa.qryListe().hasField("STOK_IMG"));

    k.Tedarikci = "X";
    k.Kampanya = k.Yeni = k.Yedek = true;
    k.AracModeller = {"A"};
    k.AltKategoriler = {{"1", "B"}};
    k.StokDurumu = 2;
    k.Muadil = "1";
    // Moves the history position away from 0; without this step the check for 0 after clearing
    // would pass even if actTemizle() left the position alone.
    o.sayfa.oncekiArama();
    o.sayfa.actTemizle();
    QVERIFY(!::kriterDolu(k));
    QVERIFY(k.AracModeller.isEmpty() && k.AltKategoriler.isEmpty());
    QVERIFY(!o.sayfa.sonucAcik());
    QVERIFY(!o.sayfa.liste().rows);
    QCOMPARE(o.sayfa.gecmisPozisyon(), 0);
    QVERIFY(o.view.olaylar.endsWith("sayfa"));
}

void TstArama::urunBilgiMetni()
{
    Ortam o;
    o.sayfa.kriter().Hizli = "ZQX";
    o.sayfa.actBul();
    QVERIFY(o.view.bilgiMetinleri.isEmpty()); // panel hidden: nothing read
    o.view.panelAcik = true;
    // Opening the panel shows the text of the current row, the first one. BXT003 has no text, and
    // the empty text is still sent, so the panel does not keep the one of the row before.
    o.sayfa.urunBilgiPaneliDegisti(true);
    o.sayfa.satirDegisti(1);
    o.sayfa.satirDegisti(2);
    QCOMPARE(o.view.bilgiMetinleri, (QStringList{"Ürün bilgisi 1", "Ürün bilgisi 2", ""}));
    o.sayfa.actBul();
    QCOMPARE(o.view.bilgiMetinleri.last(), QString("Ürün bilgisi 1"));
    // Three texts came before and the new search adds exactly one: the first row's text is sent
    // once, not once for the opened result and again for the row change.
    QCOMPARE(o.view.bilgiMetinleri.size(), 4);
}

void TstArama::eylemler()
{
    Ortam o;
    QVERIFY(!o.sayfa.enterTusu()); // closed result
    o.sayfa.kriter().Hizli = "ZQX";
    o.sayfa.actBul();
    QCOMPARE(fixture::kodlar(o.sayfa.qryListe()), (QStringList{"BXT001", "BXT002", "BXT003"}));
    // Enter returns true when there is a row to put into the basket and false on a closed or an
    // empty result; the first and last checks of this test cover those two cases.
    QVERIFY(o.sayfa.enterTusu());
    // The clicked column decides the action: an ordinary one such as stok_adi adds the item to the
    // basket, while the picture, equivalent and complementary columns do their own work, or
    // nothing if the row has none. Both "muadil" and "MUADIL" are accepted as the column name.
    o.sayfa.ciftTiklama(1, "stok_adi");
    o.sayfa.ciftTiklama(0, "IMG");
    o.sayfa.ciftTiklama(1, "IMG");    // no picture: nothing
    o.sayfa.ciftTiklama(2, "muadil"); // no equivalents: nothing
    o.sayfa.ciftTiklama(0, "tamamlayici");
    o.sayfa.ciftTiklama(1, "tamamlayici"); // not complementary: nothing
    QCOMPARE(o.islem.cagrilar, (QStringList{"sepet:BXT001:liste", "sepet:BXT002:liste",
                                            "resim:BXT001:YAĞ FİLTRESİ ÖZEL:liste", "tamamlayici:BXT001"}));
    // Equivalents: the window when the company wants it, otherwise a search.
    o.ayar.MuadilUygulama = true;
    o.sayfa.ciftTiklama(0, "muadil");
    QCOMPARE(o.islem.cagrilar.last(), QString("muadil:BXT001:90001"));
    o.ayar.MuadilUygulama = false;
    o.sayfa.ciftTiklama(0, "MUADIL");
    QCOMPARE(fixture::kodlar(o.sayfa.qryListe()), (QStringList{"BXT001", "BXT002"}));
    QVERIFY(o.sayfa.kriter().Muadil.isEmpty());

    o.sayfa.kriter().Hizli = "QQQZZZYOK";
    o.sayfa.actBul();
    QVERIFY(!o.sayfa.enterTusu());
}

void TstArama::veritabaniHatasi()
{
    Ortam o;
    o.sayfa.kriter().Hizli = "ZQX";
    o.sayfa.actBul();
    // With bx_stokara and the objects around it gone, the next text search fails in the database.
    // The earlier search succeeded first, so there is an open result, a log row and a history
    // entry against which the failure can be measured.
    o.db->runSqlite(QStringLiteral("DROP TABLE bx_stokara_durum"), {});
    o.db->runSqlite(QStringLiteral("DROP VIEW bx_stokara_kaynak"), {});
    o.db->runSqlite(QStringLiteral("DROP TRIGGER bx_stokara_metin_ai"), {});
    o.db->runSqlite(QStringLiteral("DROP TRIGGER bx_stokara_metin_ad"), {});
    o.db->runSqlite(QStringLiteral("DROP TRIGGER bx_stokara_metin_au"), {});
    o.db->runSqlite(QStringLiteral("DROP TABLE bx_stokara"), {});
    const int kayit = o.aramaKaydi();
    o.sayfa.kriter().Hizli = "FILTRE";
    QVERIFY_THROWS_EXCEPTION(bx::util::Error, o.sayfa.actBul());
    // The error reaches the caller, but the page is left usable: the old result is closed, the
    // button is on again, and neither the log nor the history has taken in "FILTRE".
    QVERIFY(!o.sayfa.sonucAcik());
    QVERIFY(o.view.bul);
    QCOMPARE(o.aramaKaydi(), kayit);
    QCOMPARE(o.sayfa.gecmis()[3].Hizli, QString("ZQX"));
}

void TstArama::prosedurSuzgecleri_data()
{
    QTest::addColumn<QVariantMap>("p");
    QTest::addColumn<QStringList>("beklenen");
    // Adds one filter to the text "ZQX", which on its own finds BXT001 to BXT003 for a customer.
    // The MUADIL and TAMAMLAYICI rows are built without it and show that those filters work with
    // no text at all.
    auto m = [](std::initializer_list<std::pair<const char *, QVariant>> l) {
        QVariantMap v{{"METIN", "ZQX"}};
        for (const auto &[k, d] : l) v.insert(k, d);
        return v;
    };
    QTest::newRow("yalnız metin") << m({}) << QStringList{"BXT001", "BXT002", "BXT003"};
    QTest::newRow("plasiyer fiyatsızı da görür") << m({{"ISPLASIYER", true}})
                                                 << QStringList{"BXT001", "BXT002", "BXT003", "BXT004"};
    QTest::newRow("MARKA") << m({{"MARKA", "BXMARKA2"}}) << QStringList{"BXT002", "BXT003"};
    QTest::newRow("ANAGRUP") << m({{"ANAGRUP", "3%"}}) << QStringList{"BXT001"};
    // The same parameter takes a group pattern like "3%" and a maker's part code like "bxu 111",
    // written in small letters here.
    QTest::newRow("ANAGRUP parça kodu") << m({{"ANAGRUP", "bxu 111"}}) << QStringList{"BXT001"};
    QTest::newRow("ALTGRUP1") << m({{"ALTGRUP1", "4001"}}) << QStringList{"BXT002"};
    QTest::newRow("ALTGRUP1 boş girdi") << m({{"ALTGRUP1", " "}}) << QStringList{"BXT001", "BXT002", "BXT003"};
    QTest::newRow("ALTGRUP2") << m({{"ALTGRUP2", "300101"}}) << QStringList{"BXT001"};
    QTest::newRow("ARACMARKA") << m({{"ARACMARKA", "BXARAC"}}) << QStringList{"BXT001"};
    QTest::newRow("ARACMODEL") << m({{"ARACMODEL", "BXMODEL"}}) << QStringList{"BXT001"};
    QTest::newRow("ARACMODEL eşleşmez") << m({{"ARACMODEL", "BXMODEL2"}}) << QStringList{};
    QTest::newRow("MUADIL") << QVariantMap{{"MUADIL", "90001"}} << QStringList{"BXT001", "BXT002"};
    QTest::newRow("TAMAMLAYICI") << QVariantMap{{"TAMAMLAYICI", " ('BXT001','BXT003')"}} << QStringList{"BXT001", "BXT003"};
    QTest::newRow("STOKDURUM S2") << m({{"STOKDURUM", "S2"}}) << QStringList{"BXT003"};
    QTest::newRow("STOKDURUM S5") << m({{"STOKDURUM", "S5"}}) << QStringList{"BXT002"};
    QTest::newRow("STOKDURUM boş") << m({{"STOKDURUM", " "}}) << QStringList{"BXT001", "BXT002", "BXT003"};
    QTest::newRow("KMP") << m({{"KMP", true}}) << QStringList{"BXT002"};
    QTest::newRow("YENI") << m({{"YENI", true}}) << QStringList{"BXT002"};
}

void TstArama::prosedurSuzgecleri()
{
    QFETCH(QVariantMap, p);
    QFETCH(QStringList, beklenen);
    // The database is built once and shared by the data rows, which only read from it. It is not
    // deleted, so it still exists when the static connection is closed at the end of the program.
    static test::TestDatabase *tdb = nullptr;
    static std::unique_ptr<db::Connection> c;
    if (!tdb) {
        tdb = new test::TestDatabase;
        c = tdb->connect();
        fixture::katalogVerisi(*c);
    }
    ListeParametre lp;
    lp.CARIKOD = "BXC1";
    // A key absent from the map gives an empty text or false, which the procedures take as no
    // filter.
    lp.METIN = p.value("METIN").toString();
    lp.MARKA = p.value("MARKA").toString();
    lp.ANAGRUP = p.value("ANAGRUP").toString();
    lp.ALTGRUP1 = p.value("ALTGRUP1").toString();
    lp.ALTGRUP2 = p.value("ALTGRUP2").toString();
    lp.ARACMARKA = p.value("ARACMARKA").toString();
    lp.ARACMODEL = p.value("ARACMODEL").toString();
    lp.MUADIL = p.value("MUADIL").toString();
    lp.TAMAMLAYICI = p.value("TAMAMLAYICI").toString();
    lp.STOKDURUM = p.value("STOKDURUM").toString();
    lp.KMP = p.value("KMP").toBool();
    lp.YENI = p.value("YENI").toBool();
    lp.ISPLASIYER = p.value("ISPLASIYER").toBool();
    // Both views must find the same items in the same order, so one expected list serves for the
    // two procedures.
    for (const char *proc : {"ap_Liste", "ap_ListeNew"}) {
        db::Query q(*c, QStringLiteral("EXEC ") + proc + kListeParametreleri);
        lp.bind(q);
        q.open();
        QCOMPARE(fixture::kodlar(q), beklenen);
    }
}

// A data row asks about one item only: whether its code is among those found. The rows expecting
// false matter as much as the others, since a search that matched too freely would satisfy all of
// those expecting true.
void TstArama::metinEslesmesi_data()
{
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QString>("kod");
    QTest::addColumn<bool>("bulunur");
    // clang-format off
    QTest::newRow("düz yazı Türkçe adı bulur") << "yag filtresi" << "BXT001" << true;
    QTest::newRow("Türkçe yazı Türkçe adı bulur") << "YAĞ FİLTRESİ" << "BXT001" << true;
    QTest::newRow("Türkçe yazı düz adı bulur") << "hava fİltresİ" << "BXT002" << true;
    QTest::newRow("kelime parçası") << "ltres zqx" << "BXT002" << true;
    QTest::newRow("kelime sırası önemsiz") << "özel yağ" << "BXT001" << true;
    // BXT002 has both words and BXT001 only one of them: a single matching word is not enough to
    // be found.
    QTest::newRow("başka kelime") << "hava zqx" << "BXT001" << false;
    QTest::newRow("OEM numarası") << "zqx-98765" << "BXT001" << true;
    QTest::newRow("ayraçsız OEM numarası") << "ZQX98765" << "BXT001" << true;
    QTest::newRow("üretici kodu") << "BXU 333" << "BXT002" << true;
    QTest::newRow("stok kodu") << "bxt003" << "BXT003" << true;
    QTest::newRow("yanlış yazım düzeltilir") << "zqxbaleta" << "BXT003" << true;
    QTest::newRow("ikinci yanlış yazım") << "ZQXBLT" << "BXT003" << true;
    QTest::newRow("kısa kelime") << "zqx öz" << "BXT001" << true;
    // Two letters still narrow the result: "öz" is found at the start of "ÖZEL" in the name of
    // BXT001, while BXT002 is left out although "zqx" alone finds it.
    QTest::newRow("kısa kelime eleme") << "zqx öz" << "BXT002" << false;
    // clang-format on
}

void TstArama::metinEslesmesi()
{
    QFETCH(QString, metin);
    QFETCH(QString, kod);
    QFETCH(bool, bulunur);
    static test::TestDatabase *tdb = nullptr;
    static std::unique_ptr<db::Connection> c;
    if (!tdb) {
        tdb = new test::TestDatabase;
        c = tdb->connect();
        fixture::katalogVerisi(*c);
    }
    ListeParametre lp;
    lp.CARIKOD = "BXC1";
    lp.METIN = metin;
    db::Query q(*c, QStringLiteral("EXEC ap_Liste") + kListeParametreleri);
    lp.bind(q);
    q.open();
    // Tests for one code instead of the whole list, so other items that a text also finds do not
    // matter here.
    QCOMPARE(fixture::kodlar(q).contains(kod), bulunur);
}

void TstArama::satirSutunlari()
{
    Ortam o;
    o.sayfa.kriter().Hizli = "ZQX";
    o.sayfa.actBul();
    const db::Query &q = o.sayfa.qryListe();
    // The fields that must be present in a row of the list. The message of the check is the field
    // name, so a failure tells which one is gone.
    for (const char *kolon : {"stok_kodu", "stok_adi", "IMG", "STOKNOT", "uretici_kodu", "Marka", "ACIKLAMA", "ACIKLAMA1",
                              "ACIKLAMA2", "STOKICON", "arac_marka", "muadil", "muadil_kod", "tamamlayici", "KMP_ACIKLAMA",
                              "olcu_br1", "br1_payda", "br2_payda", "stok_durum", "stok_durum1", "stok_durum2", "TSTOKDURUM",
                              "GIRISMIK", "CIKISMIK", "stok_bakiye", "stok_bakiye1", "stok_bakiye2", "KAMPANYA", "DOV_FIAT",
                              "DOVIZ_ACIKLAMA", "LISTE_FIAT", "STOKPUAN", "STOKPUANDEGER", "oran1", "ORAN7", "netmaliyet",
                              "KDVNETMALIYET", "sizin_fiat", "raf_kodu"})
        QVERIFY2(q.hasField(kolon), kolon);
    auto deger = [&](int satir, const char *alan) { return o.sayfa.deger(satir, alan); };
    // BXT001: bought this year and in the basket; BXT002 bought last year.
    QCOMPARE(deger(0, "STOKICON"), QString("13"));
    QCOMPARE(deger(1, "STOKICON"), QString("2"));
    QCOMPARE(deger(2, "STOKICON"), QString(""));
    QCOMPARE(deger(0, "IMG"), QString("1"));
    QCOMPARE(deger(1, "IMG"), QString("0"));
    QCOMPARE(deger(0, "STOKNOT"), QString("1"));
    QCOMPARE(deger(0, "tamamlayici"), QString("1"));
    QCOMPARE(deger(1, "tamamlayici"), QString("0"));
    // Equivalents: BXT001's partner has no stock (2); BXT002's partner has (1).
    QCOMPARE(deger(0, "muadil"), QString("2"));
    QCOMPARE(deger(1, "muadil"), QString("1"));
    QCOMPARE(deger(2, "muadil"), QString("0"));
    QCOMPARE(deger(0, "muadil_kod"), QString("90001"));
    QCOMPARE(deger(0, "oran1").toDouble(), 10.0);
    QCOMPARE(deger(0, "oran2").toDouble(), 5.0);
    QCOMPARE(deger(1, "oran1").toDouble(), 0.0);
    QCOMPARE(deger(0, "netmaliyet").toDouble(), 171.0);
    // 171 * 1.20 = 205.2, and this customer's own price is the same amount. QCOMPARE allows a tiny
    // relative difference between doubles, so the rounding of 205.2 does not make the check fail.
    QCOMPARE(deger(0, "KDVNETMALIYET").toDouble(), 205.2);
    QCOMPARE(deger(0, "sizin_fiat").toDouble(), 205.2);
    QCOMPARE(deger(0, "stok_durum"), QString("1VAR"));
    QCOMPARE(deger(1, "KAMPANYA"), QString("1"));
}

void TstArama::yazmaKilidiBeklemez()
{
    // A search only reads: another window's open write must not hold it up.
    Ortam o;
    auto diger = o.tdb.connect(QStringLiteral("diger"));
    // BEGIN IMMEDIATE takes SQLite's write lock at once instead of at the first write. The update
    // after it sets the name to itself, so there is a real open write without any changed data.
    diger->runSqlite(QStringLiteral("BEGIN IMMEDIATE"), {});
    diger->runSqlite(QStringLiteral("UPDATE TB_STOKSABIT SET STOK_ADI = STOK_ADI WHERE STOK_KODU = 'BXT001'"), {});
    QElapsedTimer t;
    t.start();
    o.sayfa.kriter().Hizli = "ZQX";
    // The procedure is run directly, not through actBul(), because a full search also writes its
    // log row, and that write would have to wait for the lock held by the other connection.
    db::Query q(*o.db, QStringLiteral("EXEC ap_Liste") + kListeParametreleri);
    listeParametreleri(o.sayfa.kriter(), o.user, o.ayar.CompanyBr).bind(q);
    q.open();
    QCOMPARE(fixture::kodlar(q).size(), 3);
    QVERIFY2(t.elapsed() < 3000, qPrintable(QString::number(t.elapsed())));
    diger->runSqlite(QStringLiteral("ROLLBACK"), {});
}

void TstArama::yazilanMetinDenetimi()
{
    // A NUL in the quick search is dropped before anything runs, the same way
    // for the list and the search log; the box shows what was searched.
    Ortam o;
    // A QString can hold a NUL in the middle, so the text is joined from three pieces. Once the
    // NUL is dropped it is "zqx öz", the same text that metinEslesmesi_data() expects to find
    // BXT001 and not BXT002.
    o.sayfa.kriter().Hizli = QString(QStringLiteral("zqx") + QChar(0) + QStringLiteral(" öz"));
    o.sayfa.actBul();
    QCOMPARE(o.sayfa.kriter().Hizli, QStringLiteral("zqx öz"));
    QVERIFY(o.view.olaylar.contains(QStringLiteral("kriter")));
    QCOMPARE(fixture::kodlar(o.sayfa.qryListe()), QStringList{QStringLiteral("BXT001")});
    QCOMPARE(o.sonKayit().str(QStringLiteral("KISIT1")), QStringLiteral("[Hızlı Arama]->{zqx öz} "));

    // Too long a text: the message, nothing searched, nothing logged.
    o.sayfa.kriter().Hizli = QString(30000, QChar(0x015E));
    const int kayit = o.aramaKaydi();
    o.sayfa.actBul();
    QCOMPARE(o.dialogs.texts(), QStringList{QStringLiteral("Aranan metin çok uzun: en fazla 200 karakter yazılabilir.")});
    QCOMPARE(o.dialogs.shown.first().code, 1);
    QCOMPARE(o.aramaKaydi(), kayit);
    QVERIFY(o.view.bul);
}

// Starts the tests with a QCoreApplication and no graphical part, which is enough because the
// window, dialogs and actions are replaced by recording classes. The .moc include after it is
// needed because a Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TstArama)
#include "tst_arama.moc"
