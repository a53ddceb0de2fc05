// Result-grid rules, column flags, the stock-information object, pictures
// and the smaller product-information pieces, on the embedded database.
#include "catalogue/kolonayar.h"
#include "catalogue/sonucgrid.h"
#include "catalogue/stokbilgi.h"
#include "catalogue/urunbilgi.h"
#include "tests/support/katalogverisi.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/testdb.h"

#include <QtTest>

using namespace bx::catalogue;
using namespace bx::db;
using namespace bx::dialogs;
using namespace bx::signin;
using namespace bx::test;
using namespace bx::util;

using namespace bx;

namespace {

// Member order matters: tdb must exist before db, because the initialiser of db calls
// tdb.connect(), and destruction in reverse closes the connection before its database goes. The
// constructor body then loads the catalogue data. Tests whose writes must not reach other rows
// make a local Ortam; data-driven tests that only read, or that rewrite their values for each row,
// keep a static one to avoid rebuilding.
struct Ortam {
    test::TestDatabase tdb;
    std::unique_ptr<db::Connection> db = tdb.connect();
    Ortam() { fixture::katalogVerisi(*db); }
};

// A plain list over given rows, for the picture viewer and the OEM page.
class SabitListe : public ISonucListesi {
public:
    QList<QStringList> satirlar; // stok_kodu, stok_adi
    int konum = 0;
    int satir() const override { return konum; }
    int satirSayisi() const override { return int(satirlar.size()); }
    // Stores the index without a range check, so the code that moves through the list must keep it
    // between 0 and satirSayisi() - 1. Tests read konum afterwards to see where the navigation
    // ended.
    void satiraGit(int s) override { konum = s; }
    QString deger(int s, const QString &alan) const override
    {
        // A field other than stok_kodu falls through to the name, so each row needs both entries.
        return alan == QLatin1String("stok_kodu") ? satirlar[s][0] : satirlar[s][1];
    }
};

// Builds an in-memory row set, so style and copy code can be tested without a query. The values of
// each row must stand in the same order as kolonlar.
RowSetPtr satirKumesi(const QStringList &kolonlar, const QList<QVariantList> &satirlar)
{
    auto r = std::make_shared<RowSet>(kolonlar);
    for (const QVariantList &s : satirlar) r->appendRow(QVector<QVariant>(s.begin(), s.end()));
    return r;
}

// Returns the fields in column order, so comparing the result with an expected list checks the
// position of the columns as well as their visibility.
QStringList gorunenler(const ListDef &l)
{
    QStringList out;
    for (const ListColumn &c : l.columns)
        if (c.visible) out << c.field;
    return out;
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data runs first and supplies the
// rows for the slot of the same name, which then runs once for each row and reads its values with
// QFETCH.
class TstKatalog : public QObject {
    Q_OBJECT
private slots:
    void stokDurumIpucu_data();
    void stokDurumIpucu();
    void acikSiparisIpucu();
    void stokIconIpucu_data();
    void stokIconIpucu();
    void listeFiyatIpucu_data();
    void listeFiyatIpucu();
    void hucreIpuclari();
    void bakiyeStili_data();
    void bakiyeStili();
    void satirStili();
    void kolonBayraklari_data();
    void kolonBayraklari();
    void kolonYetkileri_data();
    void kolonYetkileri();
    void ayarPenceresi();
    void bilgiGetir_data();
    void bilgiGetir();
    void resimCoz_data();
    void resimCoz();
    void resimGezgin();
    void tedarikciListesi();
    void oemVeKopyalama();
    void oemFiyatAra_data();
    void oemFiyatAra();
    void oemFiyatAraCokUzun();
};

void TstKatalog::stokDurumIpucu_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("edisyon");
    QTest::addColumn<QString>("metin");
    // clang-format off
    QTest::newRow("1VAR") << "1VAR" << "Dravik" << "Stok Var";
    QTest::newRow("2KRT") << "2KRT" << "Dravik" << "Stok Kritik Miktarda";
    QTest::newRow("3YOL") << "3YOL" << "Dravik" << "Stok Tedarik Sürecinde";
    QTest::newRow("3ARA") << "3ARA" << "Dravik" << "Arayınız..";
    // The same code as the row above, but the text now comes from ArayinizCaption, which the test
    // sets for this edisyon value only.
    QTest::newRow("3ARA wexlor") << "3ARA" << "wexlor" << "2 Güne Tedarik";
    QTest::newRow("3MAL") << "3MAL" << "Dravik" << "Mal Kabul Aşamasında.";
    QTest::newRow("4SU") << "4SU" << "Dravik" << "Sipariş Üzerine Getirtilir.";
    QTest::newRow("5YOK") << "5YOK" << "Dravik" << "Stok Yok";
    // An unknown code gives an empty text, not an error and not the code itself.
    QTest::newRow("bilinmeyen") << "9XX" << "Dravik" << "";
    // clang-format on
}

void TstKatalog::stokDurumIpucu()
{
    QFETCH(QString, kod);
    QFETCH(QString, edisyon);
    QFETCH(QString, metin);
    KatalogAyar ayar;
    if (edisyon == "wexlor") ayar.ArayinizCaption = QStringLiteral("2 Güne Tedarik");
    // Static, so the database is built once for all rows; nothing in this test writes to it.
    static Ortam o;
    // The qualified name is needed: inside the class the slot of the same name hides the free
    // function.
    QCOMPARE(bx::catalogue::stokDurumIpucu(*o.db, fixture::musteri(), ayar, kod, "BXT001"), metin);
}

void TstKatalog::acikSiparisIpucu()
{
    Ortam o;
    const char *ins = "INSERT INTO TBLSIPATRA(SUBE_KODU, STOK_KODU, FISNO, STHAR_GCKOD, STHAR_HTUR, STHAR_TARIH, STHAR_GCMIK,"
                      " STHAR_GCMIK2, FIRMA_DOVTUT, STHAR_MALFISK, FIRMA_DOVMAL, KKMALF, L_YEDEK9, C_YEDEK6) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?)";
    // Open purchase lines: 10-4 and 5-0; closed, other branch, 'P' and shipped lines do not count.
    o.db->runSqlite(ins, {0, "BXT001", "A1", "G", "H", "2026-03-01", 10.0, 10.0, 4.0, 0.0, 0.0, 0.0, 0, ""});
    // A NULL in C_YEDEK6 must count like an empty text. A comparison that lets NULL drop out would
    // lose this line, and the expected total would fall from 11 to 6.
    o.db->runSqlite(ins, {0, "BXT001", "A2", "G", "H", "2026-04-15", 5.0, 5.0, 0.0, 0.0, 0.0, 0.0, 0, QVariant()});
    // Ordered 5 and received 5, so nothing remains. Its date is later than that of A2 and would
    // show in the hint if closed lines were not left out.
    o.db->runSqlite(ins, {0, "BXT001", "A3", "G", "H", "2026-05-01", 5.0, 5.0, 5.0, 0.0, 0.0, 0.0, 0, ""});
    o.db->runSqlite(ins, {1, "BXT001", "A4", "G", "H", "2026-06-01", 7.0, 7.0, 0.0, 0.0, 0.0, 0.0, 0, ""});
    o.db->runSqlite(ins, {0, "BXT001", "A5", "G", "H", "2026-07-01", 7.0, 7.0, 0.0, 0.0, 0.0, 0.0, 0, "P"});
    o.db->runSqlite(ins, {0, "BXT001", "A6", "G", "K", "2026-07-01", 7.0, 7.0, 0.0, 0.0, 0.0, 0.0, 0, ""});
    // Customer lines: one open by the -1 rule (GCMIK2 differs), one closed by it.
    o.db->runSqlite(ins, {0, "BXT001", "M1", "C", "H", "2026-02-01", 3.0, 2.0, 0.5, 0.0, 0.0, 0.0, -1, ""});
    // With -1 in L_YEDEK9 a line is closed when GCMIK2 equals the delivered amount. M2 has 4 and
    // 4, so it is closed although 9 - 4 leaves 5. M1 has 2 against 0.5, stays open and counts 3 -
    // 0.5 = 2.5.
    o.db->runSqlite(ins, {0, "BXT001", "M2", "C", "H", "2026-02-01", 9.0, 4.0, 4.0, 0.0, 0.0, 0.0, -1, ""});
    KatalogAyar ayar;
    const QString plasiyer = bx::catalogue::stokDurumIpucu(*o.db, fixture::plasiyer(), ayar, "2KRT", "BXT001");
    // The purchase total is (10 - 4) + (5 - 0) = 11, and the date is the later one of the two open
    // lines. The customer part is 2.5, written with a decimal comma and without trailing zeros.
    QCOMPARE(plasiyer, QString("Siparis Tarihi:15.04.2026 11 Adet") + QChar(13) + QString("Müşteri Siparişi :2,5 Adet"));
    // Sales support is no representative: no customer-order text.
    TProgramUser destek = fixture::musteri();
    // This user still gets the purchase text with its closing carriage return, so the order texts
    // are not reserved for representatives; only the customer part is.
    destek.KullaniciTipi = 2;
    destek.Plasiyermi = "X";
    QCOMPARE(bx::catalogue::stokDurumIpucu(*o.db, destek, ayar, "2KRT", "BXT001"),
             QString("Siparis Tarihi:15.04.2026 11 Adet") + QChar(13));
    // BXT002 has no open lines in either direction, and only the carriage return between the two
    // parts remains.
    QCOMPARE(bx::catalogue::stokDurumIpucu(*o.db, fixture::plasiyer(), ayar, "2KRT", "BXT002"), QString(QChar(13)));
    // A plain customer gets the fixed text for the code, even though open orders exist for the
    // same stock.
    QCOMPARE(bx::catalogue::stokDurumIpucu(*o.db, fixture::musteri(), ayar, "2KRT", "BXT001"), QString("Stok Kritik Miktarda"));
}

// Each digit of the code is one mark: 1 bought this year, 2 bought last year, 3 in the basket.
// Digits stand in ascending order, and each combination has its own sentence, so 13 is not simply
// the texts of 1 and 3 joined together.
void TstKatalog::stokIconIpucu_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("metin");
    // clang-format off
    QTest::newRow("1") << "1" << "Bu sene almış";
    QTest::newRow("2") << "2" << "Geçen sene almış";
    QTest::newRow("3") << "3" << "Sepette var";
    QTest::newRow("12") << "12" << "Bu Sene ve geçen sene almış";
    QTest::newRow("13") << "13" << "Bu Sene almış ve sepette var";
    QTest::newRow("23") << "23" << "Geçen Sene almış ve sepette var";
    QTest::newRow("123") << "123" << "Bu Sene, geçen sene almış ve sepette var";
    QTest::newRow("boş") << "" << "";
    // clang-format on
}

void TstKatalog::stokIconIpucu()
{
    QFETCH(QString, kod);
    QFETCH(QString, metin);
    QCOMPARE(bx::catalogue::stokIconMetni(kod), metin);
}

void TstKatalog::listeFiyatIpucu_data()
{
    QTest::addColumn<QList<double>>("oranlar");
    QTest::addColumn<QString>("ilkSatir");
    // Zero rates between two used ones leave no gap: 10, 0, 5 is written as %10+5.
    QTest::newRow("10 ve 5") << QList<double>{10, 0, 5, 0, 0, 0, 0} << "İskonto : %10+5";
    QTest::newRow("yalnız 7,5") << QList<double>{0, 7.5, 0, 0, 0, 0, 0} << "İskonto : %7,5";
    // With no rate at all the line keeps its label and a bare percent sign.
    QTest::newRow("hiçbiri") << QList<double>{0, 0, 0, 0, 0, 0, 0} << "İskonto : %";
    QTest::newRow("kesirli ve sonuncu") << QList<double>{12.25, 0, 0, 0, 0, 0, 3} << "İskonto : %12,25+3";
    // Only rates above zero are written, so -5 disappears. The 0.1 in the seventh place shows that
    // small fractions are neither rounded away nor skipped.
    QTest::newRow("eksi yazılmaz") << QList<double>{-5, 20, 0, 0, 0, 0, 0.1} << "İskonto : %20+0,1";
}

void TstKatalog::listeFiyatIpucu()
{
    QFETCH(QList<double>, oranlar);
    QFETCH(QString, ilkSatir);
    // The function gets a bare pointer and reads up to the seventh rate, so each list must hold
    // seven values. The two prices are passed in ready and are only formatted here, which is why
    // the same amounts are expected for every set of rates.
    const QString ipucu = bx::catalogue::listeFiyatIpucu(oranlar.constData(), 1234.5, 1481.4);
    const QString cr(QChar(13));
    QCOMPARE(ipucu, ilkSatir + cr + cr + "Net Fiyat : 1.234,50 TL" + cr + "KDV'li Net Fiyat : 1.481,40 TL");
}

void TstKatalog::hucreIpuclari()
{
    Ortam o;
    TProgramUser u = fixture::musteri();
    KatalogAyar ayar;
    SonucGrid grid(*o.db, u, ayar);
    db::Query q(*o.db, "EXEC ap_Liste" + kListeParametreleri);
    ListeParametre p;
    p.METIN = "ZQX";
    p.CARIKOD = "BXC1";
    // The parameters must be bound before the query is opened.
    p.bind(q);
    q.open();
    // The hints read their values from the row set of the list by row index, so the rows have to
    // be attached before the first hint is asked for.
    grid.liste().rows = q.rows();
    // Fixes which stock stands at index 0, 1 and 2, because the checks below address rows by
    // number.
    QCOMPARE(fixture::kodlar(q), (QStringList{"BXT001", "BXT002", "BXT003"}));
    // Returns a marker when the column or its hint function is absent. Without it, a column that
    // lost its hint would pass the checks that expect an empty text.
    auto ipucu = [&](int s, const char *a) {
        const ListColumn *c = grid.liste().column(a);
        return c && c->hint ? c->hint(*grid.liste().rows, s) : QString("<yok>");
    };
    QCOMPARE(ipucu(0, "stok_durum"), QString("Stok Var"));
    QCOMPARE(ipucu(0, "stok_durum2"), QString("Temin süresi minumum 15 gündür"));
    QCOMPARE(ipucu(0, "stok_durum1"), QString());
    QCOMPARE(ipucu(0, "TSTOKDURUM"), QString("Tedarikçi stoğunda mevcut."));
    QCOMPARE(ipucu(1, "TSTOKDURUM"), QString());
    QCOMPARE(ipucu(0, "STOKNOT"), QString("Montaj öncesi kontrol edilmelidir."));
    QCOMPARE(ipucu(1, "STOKNOT"), QString());
    QCOMPARE(ipucu(1, "KAMPANYA"), QString("Net Fiyat Kampanyası"));
    QCOMPARE(ipucu(0, "KAMPANYA"), QString());
    QCOMPARE(ipucu(0, "muadil"), QString("Muadili var"));
    QCOMPARE(ipucu(2, "muadil"), QString());
    QCOMPARE(ipucu(0, "tamamlayici"), QString("Tamamlayıcısı var"));
    QCOMPARE(ipucu(1, "tamamlayici"), QString());
    QCOMPARE(ipucu(0, "STOKICON"), QString("Bu Sene almış ve sepette var"));
    const QString cr(QChar(13));
    // The list price is 200. The discounts apply one after the other: 200 x 0.90 x 0.95 = 171, and
    // 20 percent tax gives 171 x 1.20 = 205.20.
    QCOMPARE(ipucu(0, "LISTE_FIAT"), "İskonto : %10+5" + cr + cr + "Net Fiyat : 171,00 TL" + cr + "KDV'li Net Fiyat : 205,20 TL");
    // The own-price hint shows the column just before it.
    QCOMPARE(ipucu(0, "sizin_fiat"), QString("205,20"));
    // Taking LISTE_FIAT out from the left shifts sizin_fiat down by one, hence the - 1. With the
    // columns at 3 and 8 the target is 7: after the removal sizin_fiat sits at 7, and the insert
    // puts LISTE_FIAT directly before it.
    grid.liste().columns.move(grid.liste().indexOf("LISTE_FIAT"), grid.liste().indexOf("sizin_fiat") - 1);
    // The hint follows the current column order: after the move it shows the list price instead of
    // the price with tax.
    QCOMPARE(ipucu(0, "sizin_fiat"), QString("200,00"));
    QCOMPARE(grid.liste().column("muadil")->headerHint, QString("Muadillerin gelmesi için çif tıklayınız.."));
    QCOMPARE(grid.liste().column("tamamlayici")->headerHint, QString("Tamamlayıcı Ürün"));

    // A representative sees the open-order texts; MuadilVarYok gives the detailed texts.
    TProgramUser pls = fixture::plasiyer();
    KatalogAyar ayrintili;
    ayrintili.MuadilVarYok = true;
    ayrintili.ListeFiyatIpucu = false;
    SonucGrid grid2(*o.db, pls, ayrintili);
    // Both grids share one row set, so the differences below come from the user and the settings
    // alone.
    grid2.liste().rows = q.rows();
    // The fixture holds no open orders for this stock, so the representative sees only the
    // carriage return where the customer saw the stock text.
    QCOMPARE(grid2.ipucu(0, "stok_durum"), QString(QChar(13)));
    QCOMPARE(grid2.ipucu(0, "muadil"), QString("Muadili var, stokta mevcut değil"));
    QCOMPARE(grid2.ipucu(1, "muadil"), QString("Muadili var, stokta mevcut"));
    QCOMPARE(grid2.ipucu(0, "LISTE_FIAT"), QString());
    // With MuadilVarYok the values 1 and 2 mean different stock states and need different icons;
    // without it both mean that an equivalent exists and share one icon.
    QVERIFY(grid2.liste().column("muadil")->iconMap.value("1") != grid2.liste().column("muadil")->iconMap.value("2"));
    QCOMPARE(grid.liste().column("muadil")->iconMap.value("1"), grid.liste().column("muadil")->iconMap.value("2"));
}

// A balance above zero is green; zero, negative, null and empty values are red. Text that is a
// number counts as that number, and text that is not one gets no style at all.
void TstKatalog::bakiyeStili_data()
{
    QTest::addColumn<QVariant>("deger");
    QTest::addColumn<QString>("renk");
    // Guards against cutting the balance to a whole number, which would turn 0.5 into 0 and the
    // cell red.
    QTest::newRow("0,5 yeşil") << QVariant(0.5) << "yeşil";
    QTest::newRow("0 kırmızı") << QVariant(0) << "kırmızı";
    QTest::newRow("eksi kırmızı") << QVariant(-3.0) << "kırmızı";
    QTest::newRow("boş kırmızı") << QVariant() << "kırmızı";
    QTest::newRow("boş metin kırmızı") << QVariant(QString()) << "kırmızı";
    QTest::newRow("metin sayı") << QVariant(QString("12")) << "yeşil";
    QTest::newRow("sayı değil") << QVariant(QString("abc")) << "normal";
}

void TstKatalog::bakiyeStili()
{
    QFETCH(QVariant, deger);
    QFETCH(QString, renk);
    const CellStyle s = bx::catalogue::bakiyeStili(deger);
    if (renk == "yeşil") {
        QCOMPARE(s.background, QColor(121, 255, 121));
        QCOMPARE(s.foreground, QColor(Qt::black));
    } else if (renk == "kırmızı") {
        QCOMPARE(s.background, QColor(255, 91, 91));
        QCOMPARE(s.foreground, QColor(Qt::white));
    } else {
        // An invalid colour means that the style sets nothing for that part, so both must be
        // invalid for a cell without its own style.
        QVERIFY(!s.background.isValid() && !s.foreground.isValid());
    }
}

void TstKatalog::satirStili()
{
    Ortam o;
    TProgramUser u = fixture::musteri();
    KatalogAyar ayar;
    SonucGrid grid(*o.db, u, ayar);
    // Row 0 has stock but no campaign, row 1 a campaign but no stock, and row 2 a campaign value
    // that is no number and an empty balance. Row colour and cell colour can therefore be told
    // apart.
    const RowSetPtr r = satirKumesi({"KAMPANYA", "stok_bakiye2"}, {{0, 4}, {2, 0}, {QString("x"), QVariant()}});
    QVERIFY(!grid.liste().rowStyle(*r, 0).background.isValid());
    // The row colour depends on KAMPANYA alone: 2 colours the row although its balance is 0.
    QCOMPARE(grid.liste().rowStyle(*r, 1).background, QColor(0xC6, 0xFF, 0xC6));
    QVERIFY(!grid.liste().rowStyle(*r, 2).background.isValid());
    QCOMPARE(grid.liste().column("stok_bakiye2")->style(*r, 0).background, QColor(121, 255, 121));
    QCOMPARE(grid.liste().column("stok_bakiye2")->style(*r, 2).background, QColor(255, 91, 91));
    // The row set has no KDVNETMALIYET column, so this style must be fixed and must not look up a
    // value.
    const CellStyle maliyet = grid.liste().column("KDVNETMALIYET")->style(*r, 0);
    QVERIFY(maliyet.bold);
    QCOMPARE(maliyet.foreground, QColor(0x9F, 0xAF, 0xD6));
}

// Flag values 1 and 5 show a column, 0 and 2 hide it. STOKICON stays visible in every case because
// no flag governs it.
void TstKatalog::kolonBayraklari_data()
{
    QTest::addColumn<int>("deger");
    QTest::addColumn<int>("stokDurum");
    QTest::addColumn<bool>("puan");
    QTest::addColumn<QStringList>("gorunen");
    QTest::newRow("0 gizler") << 0 << 3 << false << QStringList{"STOKICON"};
    QTest::newRow("2 gizler") << 2 << 3 << false << QStringList{"STOKICON"};
    QTest::newRow("5 gösterir") << 5 << 1 << false
                                << QStringList{"IMG", "stok_kodu", "stok_adi", "STOKNOT", "uretici_kodu", "Marka", "STOKICON",
                                               "arac_marka", "muadil", "tamamlayici", "olcu_br1", "br1_payda", "br2_payda",
                                               "stok_durum", "TSTOKDURUM", "stok_bakiye", "KAMPANYA", "DOV_FIAT",
                                               "DOVIZ_ACIKLAMA", "LISTE_FIAT", "KAMPANYA_FIYATI", "ORAN1", "ORAN2", "ORAN3",
                                               "ORAN4", "ORAN5", "ORAN6", "ORAN7", "netmaliyet", "KDVNETMALIYET", "sizin_fiat",
                                               "raf_kodu"};
    // A StokDurum of 3 adds stok_durum1 and stok_durum2 to the single status column, and the
    // points settings add STOKPUAN and STOKPUANDEGER. All other columns match the previous row.
    QTest::newRow("1 ve üç durum, puan") << 1 << 3 << true
                                         << QStringList{"IMG", "stok_kodu", "stok_adi", "STOKNOT", "uretici_kodu", "Marka",
                                                        "STOKICON", "arac_marka", "muadil", "tamamlayici", "olcu_br1",
                                                        "br1_payda", "br2_payda", "stok_durum", "stok_durum1", "stok_durum2",
                                                        "TSTOKDURUM", "stok_bakiye", "KAMPANYA", "DOV_FIAT", "DOVIZ_ACIKLAMA",
                                                        "LISTE_FIAT", "KAMPANYA_FIYATI", "STOKPUAN", "STOKPUANDEGER", "ORAN1",
                                                        "ORAN2", "ORAN3", "ORAN4", "ORAN5", "ORAN6", "ORAN7", "netmaliyet",
                                                        "KDVNETMALIYET", "sizin_fiat", "raf_kodu"};
}

void TstKatalog::kolonBayraklari()
{
    QFETCH(int, deger);
    QFETCH(int, stokDurum);
    QFETCH(bool, puan);
    QFETCH(QStringList, gorunen);
    Ortam o;
    QStringList atama;
    // Column names cannot be bound as parameters, so the assignments are joined into the statement
    // text. Names and values come from the program and the test table, and every flag receives the
    // same value.
    for (const QString &b : kolonBayrakAdlari()) atama << b + " = " + QString::number(deger);
    o.db->runSqlite("UPDATE TB_CARISABIT SET " + atama.join(", ") + " WHERE CARI_KOD = 'BXC1'", {});
    TProgramUser u = fixture::musteri();
    KatalogAyar ayar;
    ayar.StokDurum = stokDurum;
    ayar.PuanUygulamasi = ayar.PuanDeger = puan;
    SonucGrid grid(*o.db, u, ayar);
    KolonAyar kolon(*o.db, u, ayar, grid.liste());
    int baskaListe = 0;
    // The callback runs inside GetGridValues, so it must be registered before that call. It lets
    // another list apply the same flags without reading them again.
    kolon.uygulayiciEkle([&](const KolonBayraklari &b) { baskaListe = b.flag("kl_bakiye"); });
    kolon.GetGridValues();
    QCOMPARE(gorunenler(grid.liste()), gorunen);
    QCOMPARE(grid.liste().column("sizin_fiat")->caption, QString("BENİM FİYATIM"));
    QCOMPARE(baskaListe, deger);
    const UrunBilgiPanelGorunum p = kolon.panel();
    // The panel blocks follow the same rule as the columns: 1 and 5 show them, 0 and 2 do not.
    QCOMPARE(p.genelIskontoBloklari, deger == 1 || deger == 5);
    QCOMPARE(p.satirIskontoBloklari, deger == 1 || deger == 5);

    // Only discount 7 on: the panel keeps it but hides both blocks.
    o.db->runSqlite("UPDATE TB_CARISABIT SET kl_isk1=0, kl_isk2=2, kl_isk3=0, kl_isk4=0, kl_isk5=0, kl_isk6=2, kl_isk7=1 WHERE CARI_KOD='BXC1'", {});
    kolon.GetGridValues();
    // The array counts from 0, so index 6 belongs to kl_isk7.
    QVERIFY(kolon.panel().iskonto[6]);
    QVERIFY(!kolon.panel().genelIskontoBloklari && !kolon.panel().satirIskontoBloklari);

    // No row for the user: every flagged column hidden, empty caption.
    u.CariKodu = "YOKBOYLE";
    // The changed customer code takes effect without being passed again, so kolon works on the
    // caller's user object, which must outlive it.
    kolon.GetGridValues();
    // The points columns survive a missing flag row because they depend on the settings and not on
    // the flags.
    QCOMPARE(gorunenler(grid.liste()), puan ? (QStringList{"STOKICON", "STOKPUAN", "STOKPUANDEGER"}) : QStringList{"STOKICON"});
    QCOMPARE(grid.liste().column("sizin_fiat")->caption, QString());
}

// A column is visible only if its flag shows it and the user holds the matching right. Neither can
// replace the other: a full set of rights does not bring back a column with flag 0 or 2.
void TstKatalog::kolonYetkileri_data()
{
    QTest::addColumn<int>("bayrak"); // kl_resim, kl_muadil and kl_bakiye
    QTest::addColumn<bool>("resim");
    QTest::addColumn<bool>("muadil");
    QTest::addColumn<bool>("miktar");
    QTest::addColumn<QStringList>("gorunen"); // of IMG, muadil, stok_bakiye
    const QStringList hepsi{"IMG", "muadil", "stok_bakiye"};
    QTest::newRow("bayrak açık, yetki tam") << 1 << true << true << true << hepsi;
    QTest::newRow("resim yetkisi yok") << 1 << false << true << true << QStringList{"muadil", "stok_bakiye"};
    QTest::newRow("muadil yetkisi yok") << 1 << true << false << true << QStringList{"IMG", "stok_bakiye"};
    QTest::newRow("miktar gizli") << 1 << true << true << false << QStringList{"IMG", "muadil"};
    QTest::newRow("hiç yetki yok") << 1 << false << false << false << QStringList();
    QTest::newRow("bayrak kapalı, yetki tam") << 0 << true << true << true << QStringList();
    QTest::newRow("bayrak gizli, yetki tam") << 2 << true << true << true << QStringList();
}

void TstKatalog::kolonYetkileri()
{
    QFETCH(int, bayrak);
    QFETCH(bool, resim);
    QFETCH(bool, muadil);
    QFETCH(bool, miktar);
    QFETCH(QStringList, gorunen);
    static Ortam o;
    // Rewrites all three flags for each data row, so the shared database carries nothing over from
    // the row before.
    o.db->runSqlite("UPDATE TB_CARISABIT SET kl_resim=?, kl_muadil=?, kl_bakiye=? WHERE CARI_KOD='BXC1'",
                    {bayrak, bayrak, bayrak});
    TProgramUser u = fixture::musteri();
    KatalogAyar ayar;
    SonucGrid grid(*o.db, u, ayar);
    KolonAyar kolon(*o.db, u, ayar, grid.liste());
    // Captures the grid by reference, so each call reports the visibility at that moment. Other
    // columns are filtered out because this test does not set their flags.
    auto izlenen = [&grid] {
        QStringList l;
        for (const QString &a : gorunenler(grid.liste()))
            if (a == "IMG" || a == "muadil" || a == "stok_bakiye") l << a;
        return l;
    };
    // Rights known before the flags are read, as after sign-in.
    kolon.setYetkiler({resim, muadil, miktar});
    kolon.GetGridValues();
    QCOMPARE(izlenen(), gorunen);
    // Rights changing later are merged with the flags already read, both ways.
    kolon.setYetkiler({});
    // Default rights hold nothing back, so all three columns return with flag 1. With 0 or 2 they
    // stay hidden, because the flags still apply.
    QCOMPARE(izlenen(), bayrak == 1 ? (QStringList{"IMG", "muadil", "stok_bakiye"}) : QStringList());
    kolon.setYetkiler({resim, muadil, miktar});
    // There was no new GetGridValues between the changes, so the flags must be kept in memory and
    // merged again whenever the rights change.
    QCOMPARE(izlenen(), gorunen);
    // Reading the flags again keeps the rights.
    kolon.GetGridValues();
    QCOMPARE(izlenen(), gorunen);
}

void TstKatalog::ayarPenceresi()
{
    Ortam o;
    o.db->runSqlite("UPDATE TB_CARISABIT SET kl_muadil = 2, kl_rafkodu = 0, kl_stok_kodu = 1, kl_carpan = 1.25 WHERE CARI_KOD='BXC1'", {});
    TProgramUser u = fixture::musteri();
    KatalogAyar ayar;
    ayar.IskKolon = {"İsk 1", "İsk 2", "İsk 3", "İsk 4", "İsk 5", "İsk 6", "İsk 7"};
    KolonAyarPenceresi w(*o.db, u, ayar);
    // The rows exist as soon as the window object is made. goster() then fills in what depends on
    // the user and the settings, such as the discount titles.
    QCOMPARE(w.satirlar().size(), 30);
    QCOMPARE(w.satirlar().first().baslik, QString("Resim"));
    QCOMPARE(w.satir("kl_tamamlayici")->baslik, QString("Tamamlayıcı "));
    w.goster();
    // The title comes from the seventh entry of IskKolon, replacing the built-in one.
    QCOMPARE(w.satir("kl_isk7")->baslik, QString("İsk 7"));
    QCOMPARE(w.baslikAdi, QString("BENİM FİYATIM"));
    QCOMPARE(w.carpan, 1.25);
    // The three stored values map to three row states: 2 hides the row, 0 shows it unticked, 1
    // shows it ticked.
    QVERIFY(!w.satir("kl_muadil")->gorunur());
    QVERIFY(w.satir("kl_rafkodu")->gorunur() && !w.satir("kl_rafkodu")->isaretli());
    QVERIFY(w.satir("kl_stok_kodu")->isaretli());
    // satir() returns null for a name without a row, so its result may be dereferenced only for
    // names known to exist.
    QVERIFY(!w.satir("kl_TedarikciDurum"));
    w.isaretle("kl_rafkodu", true);
    w.isaretle("kl_muadil", true); // hidden: stays 2
    w.isaretle("kl_stok_kodu", false);
    w.baslikAdi = "SATIŞ";
    w.carpan = 1.5;
    w.kaydet();
    // Read back from the database instead of from the window, so the checks cover what kaydet()
    // really stored.
    const KolonBayraklari b = kolonBayraklariOku(*o.db, u);
    QCOMPARE(b.flag("kl_rafkodu"), 1);
    QCOMPARE(b.flag("kl_muadil"), 2);
    QCOMPARE(b.flag("kl_stok_kodu"), 0);
    QCOMPARE(b.baslik, QString("SATIŞ"));
    QCOMPARE(b.carpan, 1.5);

    // A representative edits his own row, whichever customer he works for.
    o.db->runSqlite("INSERT INTO tb_plasiyer(plasiyer_giris_kodu, PLASIYER_KODU, kl_baslik, kl_rafkodu) VALUES('BXP1', 'P01', 'PLS', 0)", {});
    // For a representative the settings live in tb_plasiyer, so loading and saving must both go to
    // that table.
    TProgramUser p = fixture::plasiyer();
    KolonAyarPenceresi wp(*o.db, p, ayar);
    wp.goster();
    QCOMPARE(wp.baslikAdi, QString("PLS"));
    wp.isaretle("kl_rafkodu", true);
    wp.kaydet();
    QCOMPARE(kolonBayraklariOku(*o.db, p).flag("kl_rafkodu"), 1);
    // The customer's row still has its own caption, so saving as a representative did not touch
    // it.
    QCOMPARE(kolonBayraklariOku(*o.db, u).baslik, QString("SATIŞ"));

    // No row: every row hidden, nothing written.
    TProgramUser yok = fixture::musteri();
    yok.CariKodu = "YOKBOYLE";
    KolonAyarPenceresi wy(*o.db, yok, ayar);
    wy.goster();
    for (const auto &s : wy.satirlar()) QVERIFY(!s.gorunur());
    QVERIFY(wy.baslikAdi.isEmpty());
    // Saving without an existing row must not create one; the read below reports this through
    // satirVar.
    wy.kaydet();
    QVERIFY(!kolonBayraklariOku(*o.db, yok).satirVar);
}

void TstKatalog::oemFiyatAra_data()
{
    QTest::addColumn<QString>("oemNo");
    QTest::addColumn<QString>("cari");
    QTest::addColumn<QStringList>("satirlar");
    // One result line holds the fields in the order in which the test joins them: OEM number,
    // stock code, stock name, list price, net price.
    const QStringList bxt001{"ZQX-98765|BXT001|YAĞ FİLTRESİ ÖZEL|200.00|171.00"};
    // clang-format off
    QTest::newRow("tam numara") << "ZQX-98765" << "BXC1" << bxt001;
    // Outer spaces are trimmed, and the text matches from the start of the OEM number.
    QTest::newRow("baştan parça, boşluklu") << "  ZQX-98 " << "BXC1" << bxt001;
    // A part from the middle finds nothing, since only the beginning of the number is compared.
    QTest::newRow("ortadan parça") << "98765" << "BXC1" << QStringList();
    // Text that is empty after trimming must give no rows. As a prefix it would otherwise match
    // every number.
    QTest::newRow("boş arama") << "   " << "BXC1" << QStringList();
    QTest::newRow("başka cari") << "ZQX-98765" << "YOKCARI" << QStringList();
    // The quotes are part of the searched text and do not change the query, so no OEM number
    // matches.
    QTest::newRow("tırnaklı") << "ZQX' OR '1'='1" << "BXC1" << QStringList();
    QTest::newRow("yüzde işareti kendisi") << "%" << "BXC1" << QStringList();
    // Taken as a wildcard, the underscore would match the hyphen and return ZQX-98765. An empty
    // result shows that it is compared as itself, as are the percent sign and the bracket in the
    // rows around it.
    QTest::newRow("alt çizgi kendisi") << "ZQX_98765" << "BXC1" << QStringList();
    QTest::newRow("köşeli ayraç kendisi") << "[Z]QX" << "BXC1" << QStringList();
    // clang-format on
    QTest::newRow("NUL çıkarılır") << QString(QStringLiteral("ZQX-98") + QChar(0) + QStringLiteral("765")) << "BXC1" << bxt001;
}

void TstKatalog::oemFiyatAra()
{
    QFETCH(QString, oemNo);
    QFETCH(QString, cari);
    QFETCH(QStringList, satirlar);
    static Ortam o;
    QStringList gelen;
    // The leading colons reach the free function, because the slot of the same name hides it here.
    // Prices are written with two decimals so that the whole row can be compared as text.
    for (const OemFiyat &f : ::oemFiyatAra(*o.db, oemNo, cari))
        gelen << QStringList{f.oemNo, f.stokKodu, f.stokAdi, QString::number(f.listeFiat, 'f', 2),
                             QString::number(f.netFiat, 'f', 2)}
                     .join(u'|');
    QCOMPARE(gelen, satirlar);
}

void TstKatalog::oemFiyatAraCokUzun()
{
    Ortam o;
    try {
        ::oemFiyatAra(*o.db, QString(30000, QChar(0x015E)), QStringLiteral("BXC1"));
        // Reached only when the call returns normally, which fails the test. Text over the limit
        // has to be refused with an exception, not cut short and searched.
        QFAIL("no refusal");
    } catch (const bx::db::SearchTextError &e) {
        QCOMPARE(e.message(), QStringLiteral("Aranan metin çok uzun: en fazla 200 karakter yazılabilir."));
    }
}

void TstKatalog::bilgiGetir_data()
{
    QTest::addColumn<QList<double>>("oranlar");
    QTest::addColumn<double>("liste");
    QTest::addColumn<double>("kdv");
    QTest::addColumn<double>("net");
    QTest::addColumn<double>("kdvli");
    // 200 x 0.90 x 0.95 = 171, then 20 percent tax: 171 x 1.20 = 205.2. Adding the rates to 15
    // percent would give 170, so this row proves that they are chained.
    QTest::newRow("10 ve 5") << QList<double>{10, 5, 0, 0, 0, 0, 0} << 200.0 << 20.0 << 171.0 << 205.2;
    QTest::newRow("iskontosuz") << QList<double>{0, 0, 0, 0, 0, 0, 0} << 80.0 << 10.0 << 80.0 << 88.0;
    // All seven rates count: 100 x 0.9 to the seventh power is 47.82969, and with tax 57.395628.
    // The unrounded digits show that no step rounds to two decimals.
    QTest::newRow("yedi oran") << QList<double>{10, 10, 10, 10, 10, 10, 10} << 100.0 << 20.0 << 47.8296900 << 57.3956280;
    // Uses only the first and the last rate: 1000 x 0.925 x 0.975 = 901.875, and x 1.20 = 1082.25.
    QTest::newRow("kesirli oran") << QList<double>{7.5, 0, 0, 0, 0, 0, 2.5} << 1000.0 << 20.0 << 901.875 << 1082.25;
}

void TstKatalog::bilgiGetir()
{
    QFETCH(QList<double>, oranlar);
    QFETCH(double, liste);
    QFETCH(double, kdv);
    QFETCH(double, net);
    QFETCH(double, kdvli);
    static Ortam o;
    QVariantList v;
    for (double r : oranlar) v << r;
    // The rates are bound in order from ORAN1 to ORAN7, so the list must hold seven values. Each
    // data row overwrites rates, price and tax, which lets the database be shared.
    o.db->runSqlite("UPDATE TB_KOSULISKONTO SET ORAN1=?, ORAN2=?, ORAN3=?, ORAN4=?, ORAN5=?, ORAN6=?, ORAN7=? WHERE KOSUL_KODU='BXK'", v);
    o.db->runSqlite("UPDATE TB_STOKSABIT SET SATIS1=?, KDV_ORANI=? WHERE STOK_KODU='BXT001'", {liste, kdv});
    TProgramUser u = fixture::musteri();
    TStokBilgi s(*o.db, u);
    // StokKodu is the input of BilgiGetir() and must be set before the call.
    s.StokKodu = "BXT001";
    QVERIFY(s.BilgiGetir());
    QCOMPARE(s.ListeFiat, liste);
    // Chained multiplication leaves tiny binary rounding errors, so the prices are compared with a
    // tolerance; on failure the message shows eight decimals.
    QVERIFY2(qAbs(s.NetFiat - net) < 1e-6, qPrintable(QString::number(s.NetFiat, 'f', 8)));
    QVERIFY2(qAbs(s.KdvliNetFiyat - kdvli) < 1e-6, qPrintable(QString::number(s.KdvliNetFiyat, 'f', 8)));
    QCOMPARE(s.StokDurum, QString("1VAR"));
    QCOMPARE(s.FabrikaDurum, 1);
    QCOMPARE(s.StokAdi, QString("YAĞ FİLTRESİ ÖZEL"));
    QCOMPARE(s.Image, 1);
    QCOMPARE(s.Birim, QString("ADET"));

    // An unknown stock leaves nothing of the previous one behind.
    s.StokKodu = "YOKBOYLE";
    s.GonderimYeri = "liste";
    QVERIFY(!s.BilgiGetir());
    QCOMPARE(s.ListeFiat, 0.0);
    QCOMPARE(s.NetFiat, 0.0);
    QVERIFY(s.StokDurum.isEmpty());
    // GonderimYeri is set by the caller and is not a result of the lookup, so a failed call clears
    // the prices and the stock status but leaves this field alone.
    QCOMPARE(s.GonderimYeri, QString("liste"));
}

// There are three outcomes: a decoded picture, an empty page without an error, and an exception.
// The extension decides which path is taken, not the bytes.
void TstKatalog::resimCoz_data()
{
    QTest::addColumn<QString>("uzanti");
    QTest::addColumn<QByteArray>("bilgi");
    QTest::addColumn<QString>("sonuc");
    QTest::newRow("BMP") << "BMP" << fixture::resim("BMP") << "resim";
    QTest::newRow("JPG") << "JPG" << fixture::resim("JPG") << "resim";
    QTest::newRow("PNG") << "PNG" << fixture::resim("PNG") << "resim";
    // The bytes are a valid JPG, yet the page stays blank because PEG is not among the decoded
    // extensions.
    QTest::newRow("PEG boş sayfa") << "PEG" << fixture::resim("JPG") << "boş";
    QTest::newRow("GIF boş sayfa") << "GIF" << QByteArray("GIF89a") << "boş";
    QTest::newRow("bozuk JPG hata") << "JPG" << QByteArray("bozuk") << "hata";
    // The decoder is chosen by the extension and does not fall back to the real format, so JPG
    // bytes under PNG raise an error.
    QTest::newRow("uzantı yanlış bayt") << "PNG" << fixture::resim("JPG") << "hata";
}

void TstKatalog::resimCoz()
{
    QFETCH(QString, uzanti);
    QFETCH(QByteArray, bilgi);
    QFETCH(QString, sonuc);
    if (sonuc == "hata") {
        // The error rows have no image to examine, so the test ends here for them.
        QVERIFY_THROWS_EXCEPTION(bx::util::Error, ::resimCoz(uzanti, bilgi));
        return;
    }
    const QImage img = ::resimCoz(uzanti, bilgi);
    QCOMPARE(img.isNull(), sonuc == "boş");
    if (!img.isNull()) QCOMPARE(img.size(), QSize(8, 6));
    // Unlike resimCoz, pngYukle reports unreadable data with a null image instead of an exception.
    QVERIFY(pngYukle("bozuk").isNull());
    QVERIFY(!pngYukle(fixture::resim("PNG")).isNull());
}

void TstKatalog::resimGezgin()
{
    Ortam o;
    const QList<StokResim> kayitlar = stokResimleri(*o.db, "BXT001");
    QCOMPARE(kayitlar.size(), 3);
    QCOMPARE(kayitlar[0].uzanti, QString("JPG"));
    QCOMPARE(kayitlar[2].uzanti, QString("PEG"));

    SabitListe liste;
    liste.satirlar = {{"BXT002", "HAVA FILTRESI"}, {"BXT001", "YAĞ FİLTRESİ ÖZEL"}, {"BXT003", "ZQXBALATA SETI"}};
    // The list must stand on the stock that the viewer opens, because moving on starts from the
    // current row of the list.
    liste.konum = 1;
    StokResimGezgin g(*o.db, "BXT001", "YAĞ FİLTRESİ ÖZEL", &liste);
    g.yukle();
    QCOMPARE(g.sayfaBasliklari(), (QStringList{"Resim 1", "Resim 2", "Resim 3"}));
    // The third record has the PEG extension, so it gets a page with a null image. The page is
    // kept, and titles and pages stay the same in number.
    QVERIFY(!g.sayfalar()[0].isNull() && !g.sayfalar()[1].isNull() && g.sayfalar()[2].isNull());
    QVERIFY(g.sigdir());
    // A click on the picture switches the fit mode, which is on at the start.
    g.resimTiklandi();
    QVERIFY(!g.sigdir());
    g.ileri();
    QCOMPARE(liste.konum, 2);
    QCOMPARE(g.stokKodu(), QString("BXT003"));
    QCOMPARE(g.stokAdi(), QString("ZQXBALATA SETI"));
    // Moving to another stock drops the old pages at once; yukle() has to be called again to get
    // the new ones.
    QVERIFY(g.sayfalar().isEmpty());
    g.ileri(); // stays on the last row
    QCOMPARE(liste.konum, 2);
    g.geri();
    g.geri();
    g.geri();
    // From row 2 the three steps lead to 1, 0 and again 0: the first row is a stop, and the list
    // does not wrap around.
    QCOMPARE(liste.konum, 0);
    QCOMPARE(g.stokKodu(), QString("BXT002"));

    // Without a list the buttons do nothing.
    StokResimGezgin tek(*o.db, "BXT001", "YAĞ", nullptr);
    tek.yukle();
    tek.ileri();
    QCOMPARE(tek.stokKodu(), QString("BXT001"));
    QCOMPARE(tek.sayfalar().size(), 3);

    // A picture that does not decode stops the load; the pages before it stay.
    o.db->runSqlite("INSERT INTO TBLEVRAK(KOD, DOSYAADI, BILGI) VALUES('BXT003', 'a.png', ?), ('BXT003', 'b.jpg', X'00'),"
                    " ('BXT003', 'c.png', ?)",
                    {fixture::resim("PNG"), fixture::resim("PNG")});
    StokResimGezgin bozuk(*o.db, "BXT003", "", nullptr);
    QVERIFY_THROWS_EXCEPTION(bx::util::Error, bozuk.yukle());
    // The second record is a single zero byte and cannot be decoded. The first page remains, and
    // the third record is not loaded although its picture is good.
    QCOMPARE(bozuk.sayfalar().size(), 1);
}

void TstKatalog::tedarikciListesi()
{
    Ortam o;
    o.db->runSqlite("INSERT INTO TB_STOKSABIT(STOK_KODU, STOK_ADI, MARKA) VALUES('BXB1', 'A', ''), ('BXB2', 'B', NULL),"
                    " ('BXB3', 'C', 'aküler'), ('BXB4', 'D', 'Akü Dünyası')",
                    {});
    TedarikciListesi t(*o.db);
    t.yukle();
    // The stocks with an empty and a NULL brand must not leave a blank entry in the list.
    QVERIFY(!t.markalar.contains(QString()));
    QVERIFY(t.markalar.contains("BXMARKA"));
    QCOMPARE(t.markalar.count("BXMARKA"), 1);
    // A set drops duplicates, so equal sizes prove that each brand is listed once.
    QCOMPARE(t.markalar.size(), QSet<QString>(t.markalar.begin(), t.markalar.end()).size());
    // Keys are compared case-sensitively with the upper-case letter.
    const int a = t.tusBirakildi(Qt::Key_A);
    QVERIFY(a >= 0);
    QVERIFY(t.markalar[a].startsWith('A'));
    // The result is the first brand with that letter. The lower-case brand added above does not
    // count as a match.
    for (int i = 0; i < a; ++i) QVERIFY(!t.markalar[i].startsWith('A'));
    // A key that stands for no letter gives -1, so the result must be checked before it is used as
    // an index.
    QCOMPARE(t.tusBirakildi(Qt::Key_F1), -1);

    TProgramUser u = fixture::musteri();
    KatalogAyar ayar;
    test::ScriptedDialogs d;
    // The search page needs a view, but this test looks only at its criteria and results. The
    // calls therefore do nothing, and only aramaSayfasiAcik() gives an answer other than false or
    // empty.
    struct BosView : IAramaView {
        void kriterleriGoster() override {}
        bool aramaSayfasiAcik() const override { return true; }
        void aramaSayfasinaGec() override {}
        void stokListesiSekmesineGec() override {}
        void hizliAramayaOdaklan() override {}
        void sonucListesineOdaklan() override {}
        void bulEtkin(bool) override {}
        void sonucDegisti() override {}
        void gorunumDegisti(bool) override {}
        QTime aktifSure() const override { return {}; }
        bool urunBilgiPaneliAcik() const override { return false; }
        void urunBilgiMetniGoster(const QString &) override {}
    } v;
    TAramaSayfasi arama(*o.db, u, ayar, d, v);
    t.kapandi(arama); // cancelled with an empty box: no search
    QVERIFY(!arama.sonucAcik());
    // A click only sets the brand as a criterion; the search itself runs when the list is closed
    // with kapandi().
    t.kartTiklandi(t.markalar.indexOf("BXMARKA2"), arama);
    QCOMPARE(arama.kriter().Tedarikci, QString("BXMARKA2"));
    t.kapandi(arama);
    QVERIFY(arama.sonucAcik());
    QVERIFY(fixture::kodlar(arama.qryListe()).contains("BXT003"));
    for (const QString &m : QStringList{"BXT001", "BXT004"}) QVERIFY(!fixture::kodlar(arama.qryListe()).contains(m));
}

void TstKatalog::oemVeKopyalama()
{
    Ortam o;
    OemSayfasi oem(*o.db);
    QCOMPARE(oem.stokKoduBaslik, QString("Stok Kodu"));
    QCOMPARE(oem.stokAdiBaslik, QString("Stok Adı"));
    SabitListe liste;
    liste.satirlar = {{"BXT002", "HAVA FILTRESI"}, {"BXT001", "YAĞ FİLTRESİ ÖZEL"}};
    liste.konum = 1;
    // Reads the stock from the current row of the list, here BXT001, and puts its code in the
    // heading in place of the default caption.
    oem.goster(&liste, true);
    QCOMPARE(oem.stokKoduBaslik, QString("BXT001"));
    QCOMPARE(oem.numaralar, QStringList{"ZQX-98765"});
    QCOMPARE(oem.metin, QString("ZQX-98765"));
    oem.goster(&liste, false);
    // With false as the second argument the page is cleared, so numbers of an earlier stock do not
    // stay behind.
    QVERIFY(oem.stokKoduBaslik.isEmpty() && oem.numaralar.isEmpty());

    // A stock code with Turkish letters reaches the OEM list in its look-alike form.
    o.db->runSqlite("INSERT INTO TB_STOKSABIT(STOK_KODU, STOK_ADI) VALUES('ŞĞİ-1', 'X')", {});
    o.db->runSqlite("INSERT INTO TB_STOKOEM(STOK_KODU, OEM_NO) VALUES('ŞĞİ-1', 'OEM-TR')", {});
    liste.satirlar = {{"ŞĞİ-1", "X"}};
    liste.konum = 0;
    oem.goster(&liste, true);
    QCOMPARE(oem.numaralar, QStringList{"OEM-TR"});

    // Records the calls in order, so one comparison shows both which page was opened and that
    // nothing else was.
    struct Kayit : IOemFiyatView {
        QStringList olay;
        void oemWebSayfasi(const QString &a) override { olay << "web:" + a; }
        void oemFiyatSayfasi() override { olay << "sayfa"; }
    } v;
    test::ScriptedDialogs d;
    KatalogAyar ayar;
    // WebOem is still off here, so the built-in price page opens and no address is needed.
    oemFiyatlar(ayar, d, v);
    ayar.WebOem = true;
    ayar.OemFiyatAdresi = "https://oem.ornek.com.tr/fiyat";
    oemFiyatlar(ayar, d, v);
    ayar.OemFiyatAdresi = "file:///etc/passwd";
    oemFiyatlar(ayar, d, v);
    // Three calls leave only two events: the file address opens nothing and does not fall back to
    // the built-in page. The user gets the message checked below instead.
    QCOMPARE(v.olay, (QStringList{"sayfa", "web:https://oem.ornek.com.tr/fiyat"}));
    QCOMPARE(d.texts(), QStringList{"Oem fiyat sayfasının adresi geçerli bir web adresi değil."});

    ListDef l;
    l.rows = satirKumesi({"stok_kodu", "stok_adi", "LISTE_FIAT"}, {{"K1", "AD 1", 12.5}, {"K2", "AD 2", QVariant()}});
    hucreKopyala(l, 1, "stok_adi", d);
    QCOMPARE(d.clipboardText, QString("AD 2"));
    hucreKopyala(l, 0, "LISTE_FIAT", d);
    // The raw value is copied with a decimal point, not the formatted text with a comma that the
    // price hints use.
    QCOMPARE(d.clipboardText, QString("12.5"));
    urunBilgiKoruma::tusBirakildi(d);
    // Releasing a key in the product information empties the clipboard, whatever was copied
    // before.
    QVERIFY(d.clipboardText.isEmpty());
    QVERIFY(urunBilgiKoruma::tusYutulur(Qt::Key_C, Qt::ControlModifier));
    // Extra modifiers do not get past the rule: C is swallowed whenever Ctrl is held, while C
    // alone and Ctrl+V pass.
    QVERIFY(urunBilgiKoruma::tusYutulur(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier));
    QVERIFY(!urunBilgiKoruma::tusYutulur(Qt::Key_C, Qt::NoModifier));
    QVERIFY(!urunBilgiKoruma::tusYutulur(Qt::Key_V, Qt::ControlModifier));
}

// Creates a QCoreApplication instead of a GUI application, so the tests run without a display; the
// code under test must not need widgets. The moc file is included after it because the Q_OBJECT
// class is defined in this source file.
QTEST_GUILESS_MAIN(TstKatalog)
#include "tst_katalog.moc"
