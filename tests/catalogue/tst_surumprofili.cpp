// Edition profiles: the declared changes applied by one routine, the
// conditions by user kind, column changes over the user's flags, and the
// search parameters and list columns the profiles rely on.
#include "catalogue/arama.h"
#include "catalogue/katalogayar.h"
#include "catalogue/kolonayar.h"
#include "catalogue/sonucgrid.h"
#include "catalogue/surumprofili.h"
#include "db/query.h"
#include "ekfixture.h"
#include "tests/support/katalogverisi.h"
#include "settings/properties.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/testdb.h"

#include <QColor>
#include <QtTest>

using namespace bx;
using namespace bx::catalogue;
using namespace bx::dialogs;
using namespace bx::signin;
using namespace bx::test;

namespace {

// The window as the profile leaves it.
class Hedef : public ISurumProfiliHedefi {
public:
    // Both lists start empty. A test that checks columns copies real ones in first; the profile
    // then edits these copies through the pointers from profilListesi, so the grid they came from
    // keeps its own columns for comparison.
    ListDef arama, sepet;
    // A key is present only when the profile named that element. The tests use contains() or a
    // default value to tell "left alone" from "set to false", so no element may be filled in
    // beforehand.
    QHash<ProfilOgesi, bool> gorunur, etkin, duzenlenebilir;
    QHash<ProfilOgesi, QString> etiket;
    QHash<ProfilOgesi, QVariant> renk;
    QList<QPair<DegisiklikTuru, QVariant>> gorunum;
    // Counts the notices instead of noting that one came, so that a profile which reports several
    // column changes one by one would fail the kolonlar test.
    int listeDegisti = 0;

    // The pointer leads into this object's own members and is good as long as the Hedef lives. A
    // list other than these two gets null.
    ListDef *profilListesi(ProfilListesi l) override
    {
        return l == ProfilListesi::Arama ? &arama : l == ProfilListesi::Sepet ? &sepet
                                                                              : nullptr;
    }
    void ogeGorunur(ProfilOgesi o, bool g) override { gorunur[o] = g; }
    void ogeEtkin(ProfilOgesi o, bool e) override { etkin[o] = e; }
    void ogeDuzenlenebilir(ProfilOgesi o, bool d) override { duzenlenebilir[o] = d; }
    void ogeEtiketi(ProfilOgesi o, const QString &e) override { etiket[o] = e; }
    void ogeRengi(ProfilOgesi o, const QVariant &r) override { renk[o] = r; }
    void gorunumDegisikligi(DegisiklikTuru t, const QVariant &d) override { gorunum.append({t, d}); }
    void listelerDegisti() override { ++listeDegisti; }
    // True when no call but profilListesi was received. Changes made straight to the columns
    // through the list pointers do not show here, so bilinmeyen compares the visible fields as
    // well.
    bool bos() const
    {
        return gorunur.isEmpty() && etkin.isEmpty() && duzenlenebilir.isEmpty() && etiket.isEmpty() && renk.isEmpty()
               && gorunum.isEmpty() && listeDegisti == 0;
    }
};

// Type 0 starts from the customer fixture, any other type from the salesman fixture, and the type
// is then overwritten. So kullanici(2) is the salesman with KullaniciTipi 2, not a fixture of its
// own.
TProgramUser kullanici(int tip, bool yedek = false)
{
    TProgramUser u = tip == 0 ? fixture::musteri() : fixture::plasiyer();
    u.KullaniciTipi = tip;
    u.bYedek = yedek;
    return u;
}

// The search list as the program builds it (its hints are never asked here).
struct Izgara {
    // The connection is only needed to construct the grid. The tests that use this struct read
    // nothing but the grid's column list.
    db::Connection baglanti{QStringLiteral("kullanilmaz")};
    TProgramUser user = fixture::musteri();
    KatalogAyar ayar;
    // Must stay the last member: the grid is built from the three above, and C++ initialises
    // members in the order of their declaration.
    SonucGrid grid{baglanti, user, ayar};
};

// A basket list with the columns the profiles name.
ListDef sepetListesi()
{
    ListDef l;
    for (const char *a : {"stok_kodu", "STOK_ADI", "marka", "stok_durum", "stok_durum1", "STOK_BAKIYE", "STOK_BAKIYE1",
                          "STOK_BAKIYE2", "NETMALIYET", "KDVNETMALIYET", "NETTOPLAM", "KDVLINETTOPLAM"}) {
        ListColumn c;
        c.field = QLatin1String(a);
        // Every column starts hidden, so a basket column expected as "+" can only have been shown
        // by the profile.
        c.visible = false;
        l.columns << c;
    }
    return l;
}

// Field names of the visible columns in list order, so comparing two results catches a changed
// order as well as a changed visibility or field name.
QStringList gorunenler(const ListDef &l)
{
    QStringList out;
    for (const ListColumn &c : l.columns)
        if (c.visible) out << c.field;
    return out;
}

// Counts the visible columns in front of the field. The field's own visibility plays no part: with
// A visible, B hidden and C visible, both B and C give 1. The names must match in case too, and a
// missing field gives -1.
int gorunenSira(const ListDef &l, const QString &alan)
{
    int n = 0;
    for (const ListColumn &c : l.columns) {
        if (c.field == alan) return n;
        if (c.visible) ++n;
    }
    return -1;
}

} // namespace

// Qt Test pairs the slots by name: konum_data fills a table and konum then runs once per row. A
// slot without such a partner runs once. Renaming one half of a pair breaks the link without a
// compile error.
class TstSurumProfili : public QObject {
    Q_OBJECT
private slots:
    void profiller();
    void dravik_data();
    void dravik();
    void salvik();
    void bilinmeyen_data();
    void bilinmeyen();
    void kolonlar_data();
    void kolonlar();
    void bayraklariGecer();
    void konum_data();
    void konum();
    void ayarlar_data();
    void ayarlar();
    void listeKolonlari();
};

// Pins the names, their spelling and their order. A new profile has to be entered here at the same
// place as in the table, and its case matters, because the lookup is exact (see bilinmeyen_data).
void TstSurumProfili::profiller()
{
    QStringList adlar;
    for (const SurumProfili &p : surumProfilleri()) adlar << p.ad;
    QCOMPARE(adlar, (QStringList{"Nimbrel", "Korvex", "Miltera", "Dunvale", "pelvor", "Brastin", "Quorel", "velmik", "Trenlow",
                                 "Salvik", "Ronesk", "fendra", "Galvio", "Hesmar", "Jorvane", "lumtar", "Mervix", "Nalvor",
                                 "orvest", "Pexlin", "Quilmo", "rastova", "sorbel", "tulvane", "Vantro", "wexlor", "Xandel",
                                 "yortis", "zembra", "Alkemo", "bressa", "Corvane", "Dravik", "Elvorn", "Fosket", "Gorvix",
                                 "Halvane", "Istrel", "Jembar", "Kolvex"}));
    // A profile without changes would leave the target just as an unknown name does, so an entry
    // that lost its changes would otherwise go unnoticed. The message names the profile.
    for (const SurumProfili &p : surumProfilleri()) QVERIFY2(!p.degisiklikler.isEmpty(), qPrintable(p.ad));
}

void TstSurumProfili::dravik_data()
{
    // clang-format off
    QTest::addColumn<int>("tip");
    // Whether the profile touches the tab at all. False means that no call comes for it, not that
    // it is set to visible.
    QTest::addColumn<bool>("sekmeGizli");
    QTest::newRow("müşteri") << 0 << true;
    QTest::newRow("plasiyer") << 1 << false;
    QTest::newRow("satış destek") << 2 << false;
    // clang-format on
}

void TstSurumProfili::dravik()
{
    QFETCH(int, tip);
    QFETCH(bool, sekmeGizli);
    Hedef h;
    surumProfiliUygula("Dravik", kullanici(tip), h);
    // For types 1 and 2 the tab must not be mentioned at all, so this asks for the key and not for
    // its value. It also guards the next line, where [] would insert a false for a missing key and
    // then pass.
    QCOMPARE(h.gorunur.contains(ProfilOgesi::BugunGirenSekmesi), sekmeGizli);
    if (sekmeGizli) QCOMPARE(h.gorunur[ProfilOgesi::BugunGirenSekmesi], false);
    // The default of true makes an element the profile never mentioned fail, so each of these must
    // have been hidden by an explicit call.
    for (ProfilOgesi o : {ProfilOgesi::SepetTumunuSil, ProfilOgesi::KriterKampanya, ProfilOgesi::KriterYeni,
                          ProfilOgesi::KriterAnaKategori, ProfilOgesi::KriterAltKategori, ProfilOgesi::KriterAltGrup2})
        QCOMPARE(h.gorunur.value(o, true), false);
    // Here value() has no default and gives false for a missing key, so the button must have been
    // shown explicitly. The two checks after it demand the opposite: no call at all.
    QCOMPARE(h.gorunur.value(ProfilOgesi::GorunumDugmesi), true);
    QVERIFY(!h.gorunur.contains(ProfilOgesi::KriterAracMarka));
    QVERIFY(!h.gorunur.contains(ProfilOgesi::StokHareketMenusu));
}

// Checks both ends of one edition's rule: first the relabelled criteria in the window, then what
// the search does with the value typed into them.
void TstSurumProfili::salvik()
{
    Hedef h;
    surumProfiliUygula("Salvik", kullanici(0), h);
    QCOMPARE(h.gorunur.value(ProfilOgesi::KriterAnaKategori, true), false);
    QCOMPARE(h.gorunur.value(ProfilOgesi::KriterOrjinalKodu), true);
    QCOMPARE(h.etiket.value(ProfilOgesi::KriterOrjinalKodu), QString("Orjinal Kodu"));
    QCOMPARE(h.gorunur.value(ProfilOgesi::KriterGrupKodu), true);
    QCOMPARE(h.etiket.value(ProfilOgesi::KriterGrupKodu), QString("Grup Kodu"));

    // The part code reaches the list procedure as ANAGRUP; the main category is ignored.
    test::TestDatabase tdb;
    // The database object is declared before its connection, so it is destroyed after it.
    auto c = tdb.connect();
    fixture::katalogVerisi(*c);
    TProgramUser u = fixture::musteri();
    KatalogAyar ayar;
    // The search learns the edition from this setting alone; no profile is applied to the view
    // here.
    ayar.CompanyBr = "Salvik";
    test::ScriptedDialogs dialogs;
    fixture::SessizAramaView v;
    TAramaSayfasi arama(*c, u, ayar, dialogs, v);
    // Entry 1 is chosen, so a category is really set. If it were not ignored, "30" would compete
    // with the typed code for ANAGRUP.
    arama.kriter().AnaKategoriler = {{" ", ""}, {"30", "FİLTRELER"}};
    arama.kriter().AnaKategori = 1;
    // One character short of BXT001's code "ZQX 11 001", so the items are found by part of the
    // code and not by the whole of it.
    arama.kriter().OrjinalKodu = "ZQX 11 00";
    // Checks the parameters as they are worked out from the criteria. The last line of the test
    // then reads the same value back from the query that ran, so a fault between the two would
    // show.
    QCOMPARE(listeParametreleri(arama.kriter(), u, ayar.CompanyBr).ANAGRUP, QString("ZQX 11 00"));
    arama.actBul();
    QCOMPARE(fixture::kodlar(arama.qryListe()), (QStringList{"BXT001", "BXT002", "BXT003"}));
    QCOMPARE(arama.qryListe().param("ANAGRUP").toString(), QString("ZQX 11 00"));
}

// Near misses of a real name: another case or a trailing blank must not find the profile. The
// lookup neither trims nor folds case.
void TstSurumProfili::bilinmeyen_data()
{
    // clang-format off
    QTest::addColumn<QString>("anahtar");
    QTest::newRow("yok") << "Bilinmeyen";
    QTest::newRow("büyük küçük harf") << "dravik";
    QTest::newRow("boşluklu") << "Dravik ";
    QTest::newRow("boş") << "";
    // clang-format on
}

void TstSurumProfili::bilinmeyen()
{
    QFETCH(QString, anahtar);
    Hedef h;
    Izgara izgara;
    // Real columns are put in so that a wrongly applied change would have something to act on;
    // with empty lists the comparison below would prove nothing.
    h.arama = izgara.grid.liste();
    h.sepet = sepetListesi();
    const QStringList aramaOnce = gorunenler(h.arama);
    surumProfiliUygula(anahtar, kullanici(2, true), h);
    QVERIFY(h.bos());
    QCOMPARE(gorunenler(h.arama), aramaOnce);
    QVERIFY(!surumProfili(anahtar));
    // The invalid QVariant lets a caller tell "the profile says nothing" from a value. The unknown
    // name in ayarlar_data ends up with the usual caption.
    QVERIFY(!profilDegeri(anahtar, DegisiklikTuru::ArayinizBasligi).isValid());
}

void TstSurumProfili::kolonlar_data()
{
    // clang-format off
    QTest::addColumn<QString>("anahtar");
    QTest::addColumn<int>("tip");
    QTest::addColumn<bool>("yedek");
    QTest::addColumn<QStringList>("arama");   // field:caption:visible after the profile, for the fields named
    QTest::addColumn<QStringList>("sepet");
    // The basket list is built without an ORJINAL_KOD column, so finding one means that an
    // existing column was given a new field. An entry ending in a bare colon checks only that the
    // field is there.
    QTest::newRow("Nimbrel, yedek açık") << "Nimbrel" << 0 << true
                                         << QStringList{"ORJINAL_KOD:ÜRÜN ADI", "netmaliyet:NET MALİYET:,0.00 €;-,0.00 €"}
                                         << QStringList{"ORJINAL_KOD:", "NETMALIYET:", "NETTOPLAM:"};
    // Without bYedek this profile changes no column: the expected captions and format are those
    // the grid has already, and kolonlar expects no notice for this row.
    QTest::newRow("Nimbrel, yedek kapalı") << "Nimbrel" << 0 << false
                                           << QStringList{"stok_adi:ÜRÜN ADI", "netmaliyet:NET MALİYET:,0.00 TL;-,0.00 TL"}
                                           << QStringList{"STOK_ADI:", "KDVNETMALIYET:", "KDVLINETTOPLAM:"};
    // The caption stays that of the stock code while the field under it becomes KULL1S. The basket
    // has no such column at first, so the check there proves the exchange.
    QTest::newRow("Trenlow") << "Trenlow" << 0 << false << QStringList{"KULL1S:STOK KODU"} << QStringList{"KULL1S:"};
    QTest::newRow("fendra") << "fendra" << 1 << false
                            << QStringList{"LISTE_FIATKDV:LİSTE FİYATI", "Marka:Ürün", "arac_marka:Ebat", "ACIKLAMA:Marka:+"}
                            << QStringList{"marka:Ürün", "stok_durum:-", "NETTOPLAM:-", "STOK_BAKIYE1:+"};
    QTest::newRow("Alkemo") << "Alkemo" << 0 << false << QStringList{"SATIS1:LİSTE FİYATI"} << QStringList{};
    // The same profile by user kind: type 2 sees the balance and not the status, and the customer
    // in the next row sees the reverse. The double colon skips the caption, so "stok_durum::-"
    // checks only that the column is hidden.
    QTest::newRow("velmik satış destek") << "velmik" << 2 << false
                                         << QStringList{"stok_durum::-", "stok_bakiye::+", "netmaliyet:KDVSİZ MALİYET",
                                                        "KDVNETMALIYET:NET MALİYET"}
                                         << QStringList{"stok_durum:-", "STOK_BAKIYE:+"};
    QTest::newRow("velmik müşteri") << "velmik" << 0 << false << QStringList{"stok_durum::+", "stok_bakiye::-"}
                                    << QStringList{"stok_durum:+", "stok_durum1:+"};
    // clang-format on
}

void TstSurumProfili::kolonlar()
{
    QFETCH(QString, anahtar);
    QFETCH(int, tip);
    QFETCH(bool, yedek);
    QFETCH(QStringList, arama);
    QFETCH(QStringList, sepet);
    Hedef h;
    Izgara izgara;
    h.arama = izgara.grid.liste();
    h.sepet = sepetListesi();
    surumProfiliUygula(anahtar, kullanici(tip, yedek), h);
    // The window shows its lists again only when a column changed.
    QCOMPARE(h.listeDegisti, anahtar == QLatin1String("Nimbrel") && !yedek ? 0 : 1);
    // "field:caption[:+|-|format]": the column by its (new) field, its caption,
    // and whether it is shown or its format.
    auto denetle = [](const ListDef &l, const QStringList &beklenen) {
        // A failing check returns from this lambda only. The test function goes on, so the basket
        // is still examined after a failure in the search list.
        for (const QString &b : beklenen) {
            const QStringList p = b.split(u':');
            const int i = l.indexOf(p[0]);
            // The index has to be checked before it is used: a field that was not renamed as
            // expected gives a negative one.
            QVERIFY2(i >= 0, qPrintable(b));
            const ListColumn &c = l.columns[i];
            if (!p.value(1).isEmpty() && p.value(1) != QLatin1String("+") && p.value(1) != QLatin1String("-"))
                QCOMPARE(c.caption, p[1]);
            // With three or more parts, the rest is joined again so that a format containing a
            // colon survives the split. With two parts, the second serves as caption or mark:
            // "stok_durum:-" gives "-", while "KULL1S:STOK KODU" gives the caption, which matches
            // no mark and ends the checks.
            const QString son = p.size() > 2 ? p.mid(2).join(u':') : p.value(1);
            if (son == QLatin1String("+")) QVERIFY2(c.visible, qPrintable(b));
            else if (son == QLatin1String("-")) QVERIFY2(!c.visible, qPrintable(b));
            else if (p.size() > 2) QCOMPARE(c.format, son);
        }
    };
    denetle(h.arama, arama);
    denetle(h.sepet, sepet);
}

void TstSurumProfili::bayraklariGecer()
{
    test::TestDatabase tdb;
    auto c = tdb.connect();
    fixture::katalogVerisi(*c);
    // Both flags are off for the customer, so any of these columns found visible after
    // GetGridValues was shown by the profile.
    c->runSqlite("UPDATE TB_CARISABIT SET KL_KOLIADEDI = 0, kl_bakiye = 0 WHERE CARI_KOD = 'BXC1'", {});
    TProgramUser u = fixture::musteri();
    KatalogAyar ayar;
    SonucGrid grid(*c, u, ayar);
    KolonAyar kolonAyar(*c, u, ayar, grid.liste());
    // The profile's columns are applied after every configuration of the flags.
    kolonAyar.uygulayiciEkle([&](const KolonBayraklari &) {
        // Two profiles run one after the other on the same list, each adding its own rule. The
        // lambda holds the user and the grid by reference, so both must outlive the calls to
        // GetGridValues.
        surumProfiliKolonlari("Korvex", u, ProfilListesi::Arama, grid.liste());
        surumProfiliKolonlari("Gorvix", u, ProfilListesi::Arama, grid.liste());
    });
    kolonAyar.GetGridValues();
    // A reference to the grid's live list, so the checks after the second GetGridValues read the
    // new state through it without fetching it again.
    const ListDef &l = grid.liste();
    QVERIFY(l.columns[l.indexOf("br2_payda")].visible); // flag 0, profile shows it
    const ListColumn &aciklama = l.columns[l.indexOf("ACIKLAMA")];
    QVERIFY(aciklama.visible);
    QCOMPARE(aciklama.caption, QString());
    QCOMPARE(aciklama.width, 30);
    QCOMPARE(aciklama.align, Align::Center);
    // The style function is tested for presence before it is called. It is asked with a row set
    // that has the column name but no rows, so it must answer bold without reading a cell.
    QVERIFY(aciklama.style && aciklama.style(db::RowSet(QStringList{"ACIKLAMA"}), 0).bold);
    // Gorvix: depot balances follow the main balance, hidden by the flag.
    QVERIFY(!l.columns[l.indexOf("stok_bakiye1")].visible);
    c->runSqlite("UPDATE TB_CARISABIT SET kl_bakiye = 1 WHERE CARI_KOD = 'BXC1'", {});
    // The flags are read again and the same callback runs once more. The depot balances come back,
    // so the rule looks at the main balance on each run and does not hide them for good.
    kolonAyar.GetGridValues();
    QVERIFY(l.columns[l.indexOf("stok_bakiye")].visible);
    QVERIFY(l.columns[l.indexOf("stok_bakiye1")].visible);
    QVERIFY(l.columns[l.indexOf("stok_bakiye2")].visible);
}

// The expected place counts visible columns from zero: 2 means that two visible columns stand
// before the field.
void TstSurumProfili::konum_data()
{
    // clang-format off
    QTest::addColumn<QString>("anahtar");
    QTest::addColumn<QString>("alan");
    QTest::addColumn<int>("sira");        // among the visible columns; -1: check "onceki"
    QTest::addColumn<QString>("sonraki"); // the field that follows it
    QTest::newRow("Dunvale resim 11") << "Dunvale" << "IMG" << 11 << "";
    QTest::newRow("wexlor araç 2") << "wexlor" << "arac_marka" << 2 << "";
    QTest::newRow("Quorel üretici 2") << "Quorel" << "uretici_kodu" << 2 << "";
    QTest::newRow("sorbel açıklama fiyattan önce") << "sorbel" << "ACIKLAMA" << -1 << "LISTE_FIAT";
    // clang-format on
}

void TstSurumProfili::konum()
{
    QFETCH(QString, anahtar);
    QFETCH(QString, alan);
    QFETCH(int, sira);
    QFETCH(QString, sonraki);
    Hedef h;
    Izgara izgara;
    h.arama = izgara.grid.liste();
    // With all columns shown at first, the places do not depend on which ones the grid hides by
    // default; only columns the profile itself hides are left out of the count.
    for (ListColumn &c : h.arama.columns) c.visible = true;
    surumProfiliUygula(anahtar, kullanici(1), h);
    // Moving takes a column out and puts it in elsewhere, so an unchanged count shows that none
    // was lost or doubled on the way.
    QCOMPARE(h.arama.columns.size(), izgara.grid.liste().columns.size());
    if (sira >= 0) QCOMPARE(gorunenSira(h.arama, alan), sira);
    else QCOMPARE(h.arama.columns[h.arama.indexOf(alan) + 1].field, sonraki);
}

// "wexlor" brings its own caption; the other rows keep the usual one. The last row shows what the
// settings contain when no profile matches.
void TstSurumProfili::ayarlar_data()
{
    // clang-format off
    QTest::addColumn<QString>("anahtar");
    QTest::addColumn<QString>("arayiniz");
    QTest::addColumn<bool>("ipucu");
    QTest::newRow("Dravik") << "Dravik" << "Arayınız.." << true;
    QTest::newRow("wexlor") << "wexlor" << "2 Güne Tedarik" << false;
    QTest::newRow("lumtar") << "lumtar" << "Arayınız.." << false;
    QTest::newRow("Nalvor") << "Nalvor" << "Arayınız.." << false;
    QTest::newRow("orvest") << "orvest" << "Arayınız.." << false;
    QTest::newRow("bilinmeyen") << "Yok" << "Arayınız.." << true;
    // clang-format on
}

void TstSurumProfili::ayarlar()
{
    QFETCH(QString, anahtar);
    QFETCH(QString, arayiniz);
    QFETCH(bool, ipucu);
    settings::TProperties p;
    // The edition name goes in through the program's properties, as katalogAyar reads it, so this
    // covers the path from the settings to the profile's values without any window.
    p.FCompanyBr = anahtar;
    const KatalogAyar a = katalogAyar(p);
    QCOMPARE(a.CompanyBr, anahtar);
    QCOMPARE(a.ArayinizCaption, arayiniz);
    QCOMPARE(a.ListeFiyatIpucu, ipucu);
    // The text for this stock status must be the caption from the settings, so an edition that
    // changes the caption changes the list text with it.
    QCOMPARE(stokDurumMetni("3ARA", a), arayiniz);
}

void TstSurumProfili::listeKolonlari()
{
    // The columns some editions read instead of the usual ones come back from the list procedures.
    test::TestDatabase tdb;
    auto c = tdb.connect();
    fixture::katalogVerisi(*c);
    // Gives the column a value of its own, so the checks below can tell it from the stock code,
    // which it stands in for in some editions.
    c->runSqlite("UPDATE TB_STOKSABIT SET KULL1S = 'K-001' WHERE STOK_KODU = 'BXT001'", {});
    // Both procedures must accept the same parameter text and return the same columns, since a
    // profile only names a field and does not know which of them filled the list.
    for (const char *proc : {"ap_Liste", "ap_ListeNew"}) {
        ListeParametre p;
        p.METIN = "ZQX";
        p.CARIKOD = "BXC1";
        db::Query q(*c, QStringLiteral("EXEC ") + QLatin1String(proc) + kListeParametreleri);
        p.bind(q);
        q.open();
        QCOMPARE(q.str("stok_kodu"), QString("BXT001"));
        QCOMPARE(q.str("ORJINAL_KOD"), QString("ZQX 11 001"));
        QCOMPARE(q.str("KULL1S"), QString("K-001"));
        // The two prices differ, 200 and 240, so one column returned in place of the other would
        // be noticed.
        QCOMPARE(q.toFloat("SATIS1"), 200.0);
        QCOMPARE(q.toFloat("LISTE_FIATKDV"), 240.0);
    }
    db::ProcCall s(*c, "ap_Sepet");
    s.in("CARIKOD", "BXC1").in("PLASIYERMI", "H").in("PLASIYERKODU", "").in("TERMINALNO", 7).in("TUMU", true);
    // The output parameters are declared before open() runs the call. The test does not read them
    // afterwards; it looks only at the first row.
    s.out("BRUTTUTAR", 0.0).out("SATIRISK", 0.0).out("TOPLAMISK", 0.0).out("KDV", 0.0);
    s.open();
    QCOMPARE(s.str("stok_kodu"), QString("BXT001"));
    QCOMPARE(s.str("ORJINAL_KOD"), QString("ZQX 11 001"));
    QCOMPARE(s.str("KULL1S"), QString("K-001"));
}

QTEST_GUILESS_MAIN(TstSurumProfili)
#include "tst_surumprofili.moc"
