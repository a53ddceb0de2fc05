// Equivalents and complementary products: the equivalents window and its
// basket rule, the complementary search, and both maintenance windows, on
// the embedded database.
#include "catalogue/arama.h"
#include "catalogue/muadilpenceresi.h"
#include "catalogue/muadiltanimlama.h"
#include "catalogue/tamamlayicipenceresi.h"
#include "catalogue/tamamlayicitanimlama.h"
#include "ekfixture.h"
#include "tests/support/katalogverisi.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/testdb.h"

#include <QtTest>
#include <QThread>
#include <atomic>

using namespace bx;
using namespace bx::catalogue;
using namespace bx::dialogs;
using namespace bx::signin;
using namespace bx::test;
using bx::test::fixture::tamSayi;

namespace {

// Records what the window asks of its view. Focus requests are kept as row numbers in order, so
// comparing the whole list also catches a second or misplaced request, not just a missing one.
class MuadilView : public IMuadilView {
public:
    QList<int> odak;
    int kapandi = 0;
    void miktaraOdaklan(int satir) override { odak << satir; }
    void kapat() override { ++kapandi; }
};

class Kapatan : public ITamamlayiciView {
public:
    int kapandi = 0;
    void kapat() override { ++kapandi; }
};

// sepet() reads user at the moment of the call, so a test that swaps the user must do it before
// taking its first count. Otherwise the two counts belong to different customers.
struct Ortam : fixture::EkOrtam {
    int sepet(const QString &kod) const
    {
        return tamSayi(*db, "SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu = ? AND stok_kodu = ?", {user.CariKodu, kod});
    }
};

} // namespace

// A slot ending in _data supplies the rows for the slot of the same name, which then runs once per
// row. Environments are local to the test functions, so no test relies on objects left by another.
class TstMuadil : public QObject {
    Q_OBJECT
private slots:
    void pencere();
    void sepeteEkle_data();
    void sepeteEkle();
    void uygulamaKapali();
    void uyeListesi_data();
    void uyeListesi();
    void tamamlayiciAramasi();
    void hizliStok_data();
    void hizliStok();
    void muadilYap();
    void eszamanliGruplar();
    void tamamlayiciTanimlama();
};

void TstMuadil::pencere()
{
    Ortam o;
    fixture::SepetYazici sepet(*o.db, o.user);
    MuadilView v;
    MuadilAyar ayar;
    ayar.muadilId = "91001";
    // The array index picks the column suffix, and index 0 has none: durum[1] shows STOK_DURUM1,
    // while bakiye[0] shows and captions STOK_BAKIYE. The entries not set here are what the hidden
    // STOK_DURUM2 and STOK_BAKIYE1 are checked against.
    ayar.durum[1] = true;
    ayar.bakiye[0] = true;
    ayar.bakiyeBaslik[0] = "MERKEZ";
    ayar.koliAdet = true;
    MuadilPenceresi p(*o.db, o.user, o.dialogs, sepet, v, ayar);
    p.goster();
    // A customer does not see the item without a price.
    QCOMPARE(fixture::sutun(p.liste().rows, "STOK_KODU"), (QStringList{"BXM1", "BXM2"}));
    // Quantities start at zero, not at the minimum, so a row added untouched goes through the
    // minimum check in sepeteEkle.
    QCOMPARE(p.miktar(0), 0.0);
    QCOMPARE(p.miktar(1), 0.0);
    // BXMARKA's rates 10 and 5: 200 * 0.9 * 0.95 = 171, with 20 % tax 205.2.
    QCOMPARE(db::asFloat(p.deger(0, "NETMALIYET")), 171.0);
    // 171 * 1.2 = 205.2 has no exact binary form, so the value is compared as whole hundredths.
    QCOMPARE(qRound(db::asFloat(p.deger(0, "KDVNETMALIYET")) * 100), 20520);
    QCOMPARE(p.deger(0, "STOK_DURUM1"), QString("2KRT"));
    const ListDef &l = p.liste();
    QVERIFY(l.columns[l.indexOf("STOK_DURUM")].visible);
    QVERIFY(l.columns[l.indexOf("STOK_DURUM1")].visible);
    QVERIFY(!l.columns[l.indexOf("STOK_DURUM2")].visible);
    QVERIFY(l.columns[l.indexOf("br2_payda")].visible);
    QCOMPARE(l.columns[l.indexOf("STOK_BAKIYE")].caption, QString("MERKEZ"));
    QVERIFY(!l.columns[l.indexOf("STOK_BAKIYE1")].visible);
    QVERIFY(l.columns[l.indexOf(MuadilPenceresi::kMiktar)].editable);

    // A representative sees every member; an unknown or empty group nothing.
    TProgramUser pls = fixture::plasiyer();
    // Same group and settings, only the user differs. The extra BXM5 is therefore the unpriced
    // item withheld from the customer above.
    MuadilPenceresi p2(*o.db, pls, o.dialogs, sepet, v, ayar);
    p2.goster();
    QCOMPARE(fixture::sutun(p2.liste().rows, "STOK_KODU"), (QStringList{"BXM1", "BXM2", "BXM5"}));
    // Empty, zero, not a number, and a number without members. Zero matters most: stocks outside
    // any group carry MUADILID 0, so searching for it literally would list all of those as
    // equivalents of each other.
    for (const char *id : {"", "0", "abc", "999999"}) {
        ayar.muadilId = QString::fromLatin1(id);
        MuadilPenceresi p3(*o.db, o.user, o.dialogs, sepet, v, ayar);
        p3.goster();
        QCOMPARE(p3.satirSayisi(), 0);
    }
}

void TstMuadil::sepeteEkle_data()
{
    // clang-format off
    QTest::addColumn<QString>("kod");
    QTest::addColumn<double>("miktar");
    QTest::addColumn<bool>("plasiyer");
    // Expected outcome: whether the focus returns to the quantity of the row, and in the next
    // column whether a warning appears. They are separate because some refusals only move the
    // focus.
    QTest::addColumn<bool>("odak");
    QTest::addColumn<bool>("mesaj");
    QTest::addColumn<double>("yazilan");   // 0: no line

    // BXM1 has a minimum of 5. Zero is refused by moving the focus, without a message.
    QTest::newRow("miktar 0, minimum 5") << "BXM1" << 0.0 << false << true << false << 0.0;
    // 12 = 2 * 5 + 2 leaves a remainder, and this is the one refusal that also explains itself.
    QTest::newRow("12 katı değil") << "BXM1" << 12.0 << false << true << true << 0.0;
    QTest::newRow("10 katı") << "BXM1" << 10.0 << false << false << false << 10.0;
    // -5 divides evenly by 5, so the multiple rule alone would let it through. It has to be
    // refused as not positive, silently like zero.
    QTest::newRow("eksi") << "BXM1" << -5.0 << false << true << false << 0.0;
    // With a minimum of 0 the step is taken as 1, so 3 passes. Used as it stands, zero could not
    // serve as a divisor.
    QTest::newRow("minimum 0 bir sayılır") << "BXM2" << 3.0 << false << false << false << 3.0;
    // 15 is also a multiple of 5, so this row says nothing about an exemption for representatives.
    // It is here for the identity columns of the written line.
    QTest::newRow("plasiyer") << "BXM1" << 15.0 << true << false << false << 15.0;
    // clang-format on
}

void TstMuadil::sepeteEkle()
{
    QFETCH(QString, kod);
    QFETCH(double, miktar);
    QFETCH(bool, plasiyer);
    QFETCH(bool, odak);
    QFETCH(bool, mesaj);
    QFETCH(double, yazilan);
    Ortam o;
    // The user is replaced before the basket writer and the window are built and before the lines
    // are counted, so all of them work with the same one.
    if (plasiyer) o.user = fixture::plasiyer();
    fixture::SepetYazici sepet(*o.db, o.user);
    MuadilView v;
    MuadilAyar ayar;
    ayar.muadilId = "91001";
    MuadilPenceresi p(*o.db, o.user, o.dialogs, sepet, v, ayar);
    p.goster();
    // The window addresses items by row, so the code is turned into a row first. The check below
    // stops the test at -1, before that is used as an index.
    const int satir = fixture::sutun(p.liste().rows, "STOK_KODU").indexOf(kod);
    QVERIFY(satir >= 0);
    // The basket may already hold this stock, so the result is judged by the difference and not by
    // an absolute count.
    const int once = o.sepet(kod);
    p.setMiktar(satir, miktar);
    p.sepeteEkle(satir);

    QCOMPARE(v.odak, odak ? QList<int>{satir} : QList<int>{});
    QCOMPARE(o.dialogs.texts(), mesaj ? QStringList{"Sipariş miktarı minimum adedin katları olmak zorunda"} : QStringList{});
    if (mesaj) QCOMPARE(o.dialogs.lastUyariKind(), int(UyariTip::Dikkat));
    // The window closes only after a line is written. A refusal leaves it open so the quantity can
    // be corrected.
    QCOMPARE(v.kapandi, yazilan > 0 ? 1 : 0);
    // After a refusal there is no new line, and the query below would pick up an older one, so the
    // test ends here.
    if (yazilan == 0) {
        QCOMPARE(o.sepet(kod), once);
        return;
    }
    // A new line every time, beside any line of the same stock.
    QCOMPARE(o.sepet(kod), once + 1);
    // The highest inckeyno is the line just added. The column order in this SELECT fixes the
    // indexes used in the checks below.
    const db::RowSetPtr r = o.db->runSqlite(
        "SELECT miktar, plasiyermi, plasiyer_kodu, terminal_no, cep_isk, kayit_id, sp_not, OZELFIYAT FROM tb_sepet"
        " WHERE cari_kodu = ? AND stok_kodu = ? ORDER BY inckeyno DESC LIMIT 1",
        {o.user.CariKodu, kod});
    QCOMPARE(r->at(0, 0).toDouble(), yazilan);
    // A representative's line is marked E and carries P01 both as plasiyer_kodu and as kayit_id. A
    // customer's line is marked H, has no plasiyer_kodu, and kayit_id is BXC1.
    QCOMPARE(r->at(0, 1).toString(), plasiyer ? QString("E") : QString("H"));
    QCOMPARE(r->at(0, 2).toString(), plasiyer ? QString("P01") : QString());
    QCOMPARE(r->at(0, 3).toInt(), 7);
    QCOMPARE(r->at(0, 4).toDouble(), 0.0);
    QCOMPARE(r->at(0, 5).toString(), plasiyer ? QString("P01") : QString("BXC1"));
    QCOMPARE(r->at(0, 6).toString(), QString());
    QCOMPARE(r->at(0, 7).toDouble(), 0.0);
}

void TstMuadil::uygulamaKapali()
{
    Ortam o;
    fixture::SessizAramaView v;
    KatalogAyar ayar;
    // With this off, the "muadil" double click searches within the same page, so the result is
    // read from qryListe and not from a separate window.
    ayar.MuadilUygulama = false;
    TAramaSayfasi arama(*o.db, o.user, ayar, o.dialogs, v);
    arama.kriter().Hizli = "ZQX";
    arama.actBul();
    const QStringList once = fixture::kodlar(arama.qryListe());
    // Counted after the first search, so anything that search logged is already included and the
    // later difference belongs to the double clicks alone.
    const int kayit = tamSayi(*o.db, "SELECT COUNT(*) FROM TB_ARAMA");
    // BXT003 has no equivalents: "Muadillerini Göster" does nothing.
    arama.ciftTiklama(once.indexOf("BXT003"), "muadil");
    QCOMPARE(fixture::kodlar(arama.qryListe()), once);
    QCOMPARE(tamSayi(*o.db, "SELECT COUNT(*) FROM TB_ARAMA"), kayit);
    QVERIFY(o.dialogs.shown.isEmpty());
    // BXT001 has: the equivalents search runs and is logged.
    arama.ciftTiklama(once.indexOf("BXT001"), "muadil");
    QCOMPARE(fixture::kodlar(arama.qryListe()), (QStringList{"BXT001", "BXT002"}));
    QCOMPARE(tamSayi(*o.db, "SELECT COUNT(*) FROM TB_ARAMA"), kayit + 1);
}

void TstMuadil::uyeListesi_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("kodlar");
    QTest::addColumn<QString>("beklenen");
    // The result is a fragment to be placed in SQL: a leading space, then the quoted codes in
    // their given order, with no space after the comma.
    QTest::newRow("iki") << QStringList{"A", "B"} << " ('A','B')";
    QTest::newRow("tek") << QStringList{"BXT001"} << " ('BXT001')";
    // A quote inside a code is doubled, otherwise it would end the SQL literal early and break the
    // statement.
    QTest::newRow("tırnak") << QStringList{"O'NE", "X"} << " ('O''NE','X')";
    QTest::newRow("Türkçe") << QStringList{"ŞİŞ-ğ"} << QString::fromUtf8(" ('þÝþ-ð')");
    // clang-format on
}

void TstMuadil::uyeListesi()
{
    QFETCH(QStringList, kodlar);
    QFETCH(QString, beklenen);
    QCOMPARE(tamamlayiciUyeListesi(kodlar), beklenen);
}

void TstMuadil::tamamlayiciAramasi()
{
    Ortam o;
    fixture::SessizAramaView v;
    KatalogAyar ayar;
    TAramaSayfasi arama(*o.db, o.user, ayar, o.dialogs, v);
    arama.kriter().Hizli = "ZQYBALATA"; // left over from an earlier search: cleared first
    Kapatan k;
    TamamlayiciPenceresi p(*o.db, arama, k);
    p.goster("BXT001");
    QCOMPARE(fixture::sutun(p.liste().rows, "aciklama"), QStringList{"BX grup"});
    // Opening the group hands its members to the search page as a criterion, runs the search there
    // and closes this window. The result includes BXT001, the stock it started from.
    p.ciftTiklama(0);
    QCOMPARE(fixture::kodlar(arama.qryListe()), (QStringList{"BXT001", "BXT003"}));
    // The member criterion lasts for one search only. If it stayed, the user's next search would
    // still be limited to this group.
    QVERIFY(arama.kriter().Tamamlayici.isEmpty());
    QVERIFY(arama.kriter().Hizli.isEmpty());
    QCOMPARE(k.kapandi, 1);
    QCOMPARE(o.db->runSqlite("SELECT KISIT1 FROM TB_ARAMA ORDER BY INCKEYNO DESC LIMIT 1", {})->at(0, 0).toString(), QString());
}

void TstMuadil::hizliStok_data()
{
    // clang-format off
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QString>("marka");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("beklenen");
    QTest::newRow("kelimeler") << "ZQYBALATA ON" << "" << "" << QStringList{"BXM1"};
    // The name in the table is ZQYDISK, so the match has to ignore case and also treat the dotted
    // İ as a plain I.
    QTest::newRow("küçük harf ve Türkçe") << "zqydİsk" << "" << "" << QStringList{"BXM3", "BXM4"};
    QTest::newRow("marka") << "ZQY" << "BXMARKA2" << "" << QStringList{"BXM3", "BXM4"};
    // BXM5 appears although it has no price: the maintenance window is built without a user and
    // lists the group in full.
    QTest::newRow("muadil id") << "" << "" << "91001" << QStringList{"BXM1", "BXM2", "BXM5"};
    QTest::newRow("yok") << "ZQYYOKBOYLE" << "" << "" << QStringList{};
    // clang-format on
}

void TstMuadil::hizliStok()
{
    QFETCH(QString, metin);
    QFETCH(QString, marka);
    QFETCH(QString, id);
    QFETCH(QStringList, beklenen);
    Ortam o;
    MuadilTanimlama t(*o.db, o.dialogs);
    // The criteria are plain fields, and bul() searches with the values they hold when it is
    // called. An empty one does not restrict the result.
    t.hizliArama = metin;
    t.marka = marka;
    t.muadilId = id;
    t.bul();
    QCOMPARE(fixture::sutun(t.liste().rows, "STOK_KODU"), beklenen);
}

void TstMuadil::muadilYap()
{
    Ortam o;
    MuadilTanimlama t(*o.db, o.dialogs);
    t.goster();
    QCOMPARE(t.markalar.first(), QString());
    QVERIFY(t.markalar.contains("BXMARKA2"));
    // With no criteria the window lists the stocks that are in a group.
    QVERIFY(t.satirSayisi() > 0);
    // contains() compares whole strings, so an id such as 91001 does not count as "0" here.
    QVERIFY(!fixture::sutun(t.liste().rows, "MUADIL_KOD").contains("0"));

    t.hizliArama = "ZQY";
    t.bul();
    const QStringList kodlar = fixture::sutun(t.liste().rows, "STOK_KODU");
    QCOMPARE(kodlar, (QStringList{"BXM1", "BXM2", "BXM3", "BXM4", "BXM5"}));
    // Taken before any change, because the new group is expected to get the id one above the
    // largest in use.
    const int enBuyuk = tamSayi(*o.db, "SELECT MAX(MUADILID) FROM TB_STOKSABIT");

    // "Hayır" changes nothing.
    o.dialogs.answers.clear();
    // Answers are queued and used up one per question. Clearing first keeps a leftover answer from
    // being taken for this one.
    o.dialogs.answers << false;
    t.muadilYap({0, 2});
    QCOMPARE(tamSayi(*o.db, "SELECT MUADILID FROM TB_STOKSABIT WHERE STOK_KODU = 'BXM1'"), 91001);

    // BXM1 of group 91001 and BXM3, BXM4 of 91002 become one new group.
    o.dialogs.clear();
    o.dialogs.answers.clear();
    o.dialogs.answers << true;
    // The arguments are rows of the list just checked, not codes: 0, 2 and 3 are BXM1, BXM3 and
    // BXM4.
    t.muadilYap({0, 2, 3});
    QCOMPARE(o.dialogs.texts("sorgu"), QStringList{"Seçili stoklar muadil yapılacak eminmisiniz"});
    QCOMPARE(o.dialogs.texts(), QStringList{"Seçilen stoklar muadil yapıldı.."});
    QCOMPARE(o.dialogs.lastUyariKind(), int(UyariTip::Olumlu));
    const db::RowSetPtr r = o.db->runSqlite("SELECT STOK_KODU, MUADILID FROM TB_STOKSABIT WHERE STOK_KODU LIKE 'BXM%' ORDER BY STOK_KODU", {});
    // In code order: BXM1, BXM3 and BXM4 have the new id, while BXM2 and BXM5 stay in 91001.
    // Merging moves only the selected stocks and does not pull the rest of their old group along.
    QCOMPARE(fixture::sutun(r, "MUADILID"),
             (QStringList{QString::number(enBuyuk + 1), "91001", QString::number(enBuyuk + 1), QString::number(enBuyuk + 1), "91001"}));
    QCOMPARE(tamSayi(*o.db, "SELECT COUNT(*) FROM TB_STOKSABIT WHERE MUADILID = 91002"), 0);
    // The list was searched again and shows the new ids.
    QCOMPARE(t.liste().rows->at(0, t.liste().rows->indexOf("MUADIL_KOD")).toInt(), enBuyuk + 1);

    o.dialogs.clear();
    o.dialogs.answers.clear();
    o.dialogs.answers << true;
    // Rows 0 and 1 are now in different groups, the new one and 91001, so one call can take stocks
    // out of several groups. Leaving a group means MUADILID 0; the stock record itself stays.
    t.muadildenCikar({0, 1});
    QCOMPARE(o.dialogs.texts(), QStringList{"Seçilen stoklar muadillikten çıkarıldı.."});
    QCOMPARE(tamSayi(*o.db, "SELECT COUNT(*) FROM TB_STOKSABIT WHERE STOK_KODU IN ('BXM1', 'BXM2') AND MUADILID = 0"), 2);
    // Nothing selected: nothing asked.
    o.dialogs.clear();
    t.muadilYap({});
    QVERIFY(o.dialogs.shown.isEmpty());
}

void TstMuadil::eszamanliGruplar()
{
    test::TestDatabase tdb;
    QStringList stoklar;
    {
        auto c = tdb.connect();
        stoklar = fixture::sutun(c->runSqlite("SELECT STOK_KODU FROM TB_STOKSABIT ORDER BY STOK_KODU LIMIT 80", {}), "STOK_KODU");
    }
    // 2 terminals * 20 groups * 2 stocks = 80. With fewer rows the index arithmetic below would
    // run past the end of the list.
    QCOMPARE(stoklar.size(), 80);
    // Two terminals make twenty groups of two each, at the same moment.
    std::atomic<int> hazir{0};
    // One slot per thread, so no lock is needed. The main thread reads them only after both waits
    // have returned.
    QStringList hatalar[2];
    QList<int> idler[2];
    auto terminal = [&](int t) {
        // An exception must not leave the thread function, as that would end the whole program.
        // Its text is kept and compared on the main thread instead.
        try {
            auto c = tdb.connect(QStringLiteral("terminal%1").arg(t));
            // Both threads report in once connected and spin until the other has too, so neither
            // finishes its groups while the other is still connecting.
            ++hazir;
            while (hazir.load() < 2) QThread::yieldCurrentThread();
            for (int g = 0; g < 20; ++g) {
                // Terminal 0 uses indexes 0 to 39 and terminal 1 uses 40 to 79. For t = 1, g = 3
                // this gives (20 + 3) * 2 = 46, the pair 46 and 47. As no stock is shared, only
                // the choice of the new id can collide.
                const int i = (t * 20 + g) * 2;
                idler[t] << yeniMuadilGrubu(*c, {stoklar[i], stoklar[i + 1]});
            }
        } catch (const std::exception &e) {
            hatalar[t] << QString::fromUtf8(e.what());
        }
    };
    std::unique_ptr<QThread> a(QThread::create(terminal, 0)), b(QThread::create(terminal, 1));
    a->start();
    b->start();
    QVERIFY(a->wait(60000) && b->wait(60000));
    QCOMPARE(hatalar[0], QStringList{});
    QCOMPARE(hatalar[1], QStringList{});
    QList<int> hepsi = idler[0] + idler[1];
    // Had both terminals taken the same next id, the set would drop the duplicate and hold fewer
    // than 40.
    QCOMPARE(QSet<int>(hepsi.begin(), hepsi.end()).size(), 40);
    auto c = tdb.connect();
    for (int i = 0; i < 80; i += 2) {
        // Distinct return values are not enough: the stored rows must also agree. Both stocks of a
        // pair share an id, and exactly two stocks have it, so no group was split or merged.
        const int id = tamSayi(*c, "SELECT MUADILID FROM TB_STOKSABIT WHERE STOK_KODU = ?", {stoklar[i]});
        QCOMPARE(tamSayi(*c, "SELECT MUADILID FROM TB_STOKSABIT WHERE STOK_KODU = ?", {stoklar[i + 1]}), id);
        QCOMPARE(tamSayi(*c, "SELECT COUNT(*) FROM TB_STOKSABIT WHERE MUADILID = ?", {id}), 2);
    }
}

void TstMuadil::tamamlayiciTanimlama()
{
    Ortam o;
    // Members refer to groups through tamamlayici_id, so they are deleted first. The test needs
    // both tables empty to see the refusal when there is no group.
    o.db->runSqlite("DELETE FROM tb_tamamlayici_urundetay", {});
    o.db->runSqlite("DELETE FROM tb_tamamlayici_urun", {});
    TamamlayiciTanimlama t(*o.db, o.dialogs);
    t.goster();
    QCOMPARE(t.grupSayisi(), 0);
    // No group yet: a member cannot be started.
    QVERIFY(!t.uyeEklenebilir());
    QCOMPARE(o.dialogs.texts(), QStringList{"Tamamlayıcı Grubunu tanımlamalısınız..."});
    QCOMPARE(o.dialogs.lastUyariKind(), int(UyariTip::Dikkat));

    // Row -1 means a new record, while a real row number changes that record. A name of spaces
    // counts as empty and is refused.
    QVERIFY(!t.grupKaydet(-1, "  "));
    QCOMPARE(tamSayi(*o.db, "SELECT COUNT(*) FROM tb_tamamlayici_urun"), 0);
    QVERIFY(t.grupKaydet(-1, "FREN SETİ"));
    QVERIFY(t.grupKaydet(-1, "AYDINLATMA"));
    QCOMPARE(fixture::sutun(t.gruplar().rows, "aciklama"), (QStringList{"AYDINLATMA", "FREN SETİ"}));
    // The new group has the focus.
    QCOMPARE(t.odakGrup(), 0);
    // Groups are sorted by name, so FREN SETİ is in row 1 although it was added first. Its id is
    // kept because row numbers shift as groups come and go.
    t.grupSec(1);
    const int fren = t.odakGrupId();

    o.dialogs.clear();
    QVERIFY(t.uyeEklenebilir());
    QVERIFY(!t.uyeKaydet(-1, "YOKBOYLESTOK")); // refused without a word
    QVERIFY(!t.uyeKaydet(-1, ""));
    QVERIFY(o.dialogs.shown.isEmpty());
    QVERIFY(t.uyeKaydet(-1, "BXM1"));
    QVERIFY(t.uyeKaydet(-1, "BXM3"));
    QCOMPARE(fixture::sutun(t.uyeler().rows, "stok_kodu"), (QStringList{"BXM1", "BXM3"}));
    QCOMPARE(fixture::sutun(t.uyeler().rows, "Stok_adi"), (QStringList{"ZQYBALATA ON", "ZQYDISK SAG"}));
    // Row 1 is BXM3. Saving over it replaces the stock in place, and the group still has two
    // members.
    QVERIFY(t.uyeKaydet(1, "BXM4"));
    QCOMPARE(fixture::sutun(t.uyeler().rows, "stok_kodu"), (QStringList{"BXM1", "BXM4"}));
    o.dialogs.answers.clear();
    // The first deletion is declined and the second confirmed, so the same row is asked about
    // twice and BXM1 goes only the second time.
    o.dialogs.answers << false << true;
    t.uyeSil(0);
    QCOMPARE(t.uyeSayisi(), 2);
    t.uyeSil(0);
    QCOMPARE(fixture::sutun(t.uyeler().rows, "stok_kodu"), QStringList{"BXM4"});
    QCOMPARE(o.dialogs.texts("sorgu"), (QStringList{"Kayıt silinecek eminmisiniz....", "Kayıt silinecek eminmisiniz...."}));

    // The lookup's choice takes the focus: the exact id, not a longer one it starts.
    t.grupSec(0);
    o.dialogs.lookups.clear();
    o.dialogs.lookups << QString::number(fren);
    // The focus was moved to the other group beforehand, so finding fren focused proves that the
    // lookup moved it and that the member list followed.
    t.grupAra();
    QCOMPARE(o.dialogs.lookupRequests.last().kind, QString("rbTamamlayici"));
    QCOMPARE(t.odakGrupId(), fren);
    QCOMPARE(fixture::sutun(t.uyeler().rows, "stok_kodu"), QStringList{"BXM4"});
    o.dialogs.lookups.clear();
    o.dialogs.lookups << "BXM2";
    QCOMPARE(t.uyeStokAra(), QString("BXM2"));

    // A deleted group takes its members with it.
    o.dialogs.answers.clear();
    o.dialogs.answers << true;
    t.grupSil(t.odakGrup());
    QCOMPARE(fixture::sutun(t.gruplar().rows, "aciklama"), QStringList{"AYDINLATMA"});
    // Looked up by the id kept earlier, since the group's own row is gone. Members left behind
    // would belong to no group and would not show in the window.
    QCOMPARE(tamSayi(*o.db, "SELECT COUNT(*) FROM tb_tamamlayici_urundetay WHERE tamamlayici_id = ?", {fren}), 0);
}

QTEST_GUILESS_MAIN(TstMuadil)
#include "tst_muadil.moc"
