// A search result read in pieces: the rows read through the open statement,
// slice by slice and with other statements run in between, equal the rows
// read whole, cell by cell; roads and calls that cannot keep a statement open
// read whole; the search log waits for the whole count.
#include "catalogue/arama.h"
#include "embedded/engine.h"
#include "ekfixture.h"

#include <QtTest>

using namespace bx;
using namespace bx::catalogue;

namespace {

// Enough items that a one-letter word finds several thousand rows.
constexpr int kKalem = 4000;

QString listeKomutu(const QString &prosedur) { return QStringLiteral("EXEC ") + prosedur + kListeParametreleri; }

void bagla(db::Query &q, const QString &metin)
{
    ListeParametre p;
    p.METIN = metin;
    p.CARIKOD = QStringLiteral("120.01.0001");
    p.bind(q);
}

db::RowSetPtr butunOku(db::Connection &c, const QString &prosedur, const QString &metin)
{
    db::Query q(c, listeKomutu(prosedur));
    bagla(q, metin);
    q.open();
    return q.rows();
}

void ayniSatirlar(const db::RowSet &a, const db::RowSet &b)
{
    QCOMPARE(a.columns(), b.columns());
    QCOMPARE(a.rowCount(), b.rowCount());
    for (int r = 0; r < a.rowCount(); ++r)
        for (int k = 0; k < a.columnCount(); ++k)
            if (a.at(r, k) != b.at(r, k))
                QFAIL(qPrintable(QStringLiteral("row %1, %2: %3 / %4")
                                     .arg(r)
                                     .arg(a.columns().at(k), a.at(r, k).toString(), b.at(r, k).toString())));
}

// The search page's logic on a database of its own, signed in as a dealer.
struct Oturum {
    test::TestDatabase tdb{kKalem};
    std::unique_ptr<db::Connection> c = tdb.connect();
    signin::TProgramUser user = [] {
        signin::TProgramUser u = test::fixture::musteri();
        u.CariKodu = QStringLiteral("120.01.0001");
        return u;
    }();
    KatalogAyar ayar;
    test::ScriptedDialogs dialogs;
    test::fixture::SessizAramaView view;
    TAramaSayfasi sayfa{*c, user, ayar, dialogs, view};
};

} // namespace

class TestAramaOkuma : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::templateDatabase(kKalem); }

    void parcaParcaAyniSatirlar_data()
    {
        QTest::addColumn<bool>("odbc");
        QTest::addColumn<QString>("prosedur");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<int>("dilim");
        // clang-format off
        QTest::newRow("tek harf, küçük dilimler") << false << "ap_Liste" << "A" << 7;
        QTest::newRow("tek harf, büyük dilimler") << false << "ap_Liste" << "A" << 1500;
        QTest::newRow("iki harf, resimli")        << false << "ap_ListeNew" << "ÖN" << 333;
        QTest::newRow("geniş kelime")             << false << "ap_Liste" << "FİLTRE" << 50;
        QTest::newRow("dar: ilk dilime sığar")    << false << "ap_Liste" << "FREN BALATA" << 10;
        QTest::newRow("bulunmaz")                 << false << "ap_Liste" << "QQQXYZ" << 10;
        QTest::newRow("ODBC yolu bütün okur")     << true  << "ap_Liste" << "A" << 100;
        // clang-format on
    }

    void parcaParcaAyniSatirlar()
    {
        QFETCH(bool, odbc);
        QFETCH(QString, prosedur);
        QFETCH(QString, metin);
        QFETCH(int, dilim);
        test::TestDatabase tdb(kKalem);
        auto c = tdb.connect(QStringLiteral("dbSirket"), odbc);
        const db::RowSetPtr butun = butunOku(*c, prosedur, metin);

        db::Query q(*c, listeKomutu(prosedur));
        bagla(q, metin);
        q.openIncremental(TAramaSayfasi::kIlkSatir);
        QVERIFY(q.isOpen());
        QCOMPARE(q.rowCount(), odbc ? butun->rowCount() : qMin(butun->rowCount(), TAramaSayfasi::kIlkSatir));
        QCOMPARE(q.allRead(), odbc || butun->rowCount() <= TAramaSayfasi::kIlkSatir);
        int tur = 0;
        while (!q.allRead()) {
            const int once = q.rowCount();
            QVERIFY(q.fetchMore(dilim) <= dilim);
            QCOMPARE(q.rowCount() - once, qMin(dilim, butun->rowCount() - once));
            // The same statement, and others, run whole while this one stays open.
            if (++tur == 1 || tur == 10) {
                ayniSatirlar(*butunOku(*c, prosedur, metin), *butun);
                QCOMPARE(test::sayi(*c, QStringLiteral("SELECT COUNT(*) FROM TB_STOKSABIT")), double(kKalem));
            }
        }
        ayniSatirlar(*q.rows(), *butun);
        QCOMPARE(q.fetchMore(dilim), 0);
    }

    void islemIcindeButunOkunur()
    {
        // Inside the caller's transaction the procedure runs under a savepoint
        // that ends with the call: nothing of it may stay open after it.
        test::TestDatabase tdb(kKalem);
        auto c = tdb.connect();
        const db::RowSetPtr butun = butunOku(*c, QStringLiteral("ap_Liste"), QStringLiteral("A"));
        QVERIFY(butun->rowCount() > 1000);
        db::Transaction t(*c);
        db::Query q(*c, listeKomutu(QStringLiteral("ap_Liste")));
        bagla(q, QStringLiteral("A"));
        q.openIncremental(TAramaSayfasi::kIlkSatir);
        QVERIFY(q.allRead());
        ayniSatirlar(*q.rows(), *butun);
        t.commit();
    }

    void baglantiKapaninca()
    {
        test::TestDatabase tdb(kKalem);
        auto c = tdb.connect();
        const db::RowSetPtr butun = butunOku(*c, QStringLiteral("ap_Liste"), QStringLiteral("A"));
        db::Query q(*c, listeKomutu(QStringLiteral("ap_Liste")));
        bagla(q, QStringLiteral("A"));
        q.openIncremental(TAramaSayfasi::kIlkSatir);
        QVERIFY(!q.allRead());
        // Closing the connection releases the open statement; the query reads nothing more.
        c->close();
        QCOMPARE(q.fetchMore(100), 0);
        QVERIFY(q.allRead());
        QCOMPARE(q.rowCount(), TAramaSayfasi::kIlkSatir);
        // Opened again, the same connection reads the same rows, whole and in pieces.
        c->openEmbedded(tdb.path(), embedded::engine());
        db::Query q2(*c, listeKomutu(QStringLiteral("ap_Liste")));
        bagla(q2, QStringLiteral("A"));
        q2.openIncremental(TAramaSayfasi::kIlkSatir);
        q2.readAll();
        ayniSatirlar(*q2.rows(), *butun);
        ayniSatirlar(*butunOku(*c, QStringLiteral("ap_Liste"), QStringLiteral("A")), *butun);
    }

    // The first read is what the screen shows (at most the fixed first read);
    // the rest follows, and the whole equals the result read at once.
    void ilkOkumaEkranKadar_data()
    {
        QTest::addColumn<int>("ekran");
        QTest::addColumn<int>("ilk");
        QTest::newRow("screen unknown") << 0 << int(TAramaSayfasi::kIlkSatir);
        QTest::newRow("seven rows shown") << 7 << 7;
        QTest::newRow("taller than the first read") << 500 << int(TAramaSayfasi::kIlkSatir);
    }
    void ilkOkumaEkranKadar()
    {
        QFETCH(int, ekran);
        QFETCH(int, ilk);
        Oturum o;
        o.view.satir = ekran;
        const db::RowSetPtr butun = butunOku(*o.c, o.sayfa.prosedurAdi(), QStringLiteral("A"));
        QVERIFY(butun->rowCount() > TAramaSayfasi::kIlkSatir);
        o.sayfa.kriter().Hizli = QStringLiteral("A");
        o.sayfa.actBul();
        QVERIFY(o.sayfa.okumaSuruyor());
        QCOMPARE(o.sayfa.qryListe().rowCount(), ilk);
        while (o.sayfa.dilimOku(2)) {
        }
        ayniSatirlar(*o.sayfa.qryListe().rows(), *butun);
    }

    void aramaKaydiButunSayiyla()
    {
        Oturum o;
        db::Connection *c = o.c.get();
        TAramaSayfasi &sayfa = o.sayfa;
        auto kayitlar = [&] { return int(test::sayi(*c, QStringLiteral("SELECT COUNT(*) FROM TB_ARAMA"))); };
        const int ilk = kayitlar();
        const int butun = butunOku(*c, sayfa.prosedurAdi(), QStringLiteral("A"))->rowCount();

        // A search given up while its rows are read leaves no line: its count is unknown.
        sayfa.kriter().Hizli = QStringLiteral("A");
        sayfa.actBul();
        QVERIFY(sayfa.okumaSuruyor());
        QCOMPARE(sayfa.qryListe().rowCount(), TAramaSayfasi::kIlkSatir);
        sayfa.kriter().Hizli = QStringLiteral("FREN BALATA");
        sayfa.actBul();
        QVERIFY(!sayfa.okumaSuruyor());
        QCOMPARE(kayitlar(), ilk + 1);
        QCOMPARE(test::ilkMetin(*c, QStringLiteral("SELECT KISIT1 FROM TB_ARAMA ORDER BY rowid DESC LIMIT 1")),
                 QStringLiteral("[Hızlı Arama]->{FREN BALATA} "));

        // A large one is logged once read, with every row counted and the criteria as searched.
        sayfa.kriter().Hizli = QStringLiteral("A");
        sayfa.actBul();
        sayfa.kriter().Hizli = QStringLiteral("DEĞİŞTİ");
        QCOMPARE(kayitlar(), ilk + 1);
        while (sayfa.dilimOku(2)) {
        }
        QCOMPARE(sayfa.qryListe().rowCount(), butun);
        QCOMPARE(kayitlar(), ilk + 2);
        QCOMPARE(test::sayi(*c, QStringLiteral("SELECT SONUC FROM TB_ARAMA ORDER BY rowid DESC LIMIT 1")), double(butun));
        QCOMPARE(test::ilkMetin(*c, QStringLiteral("SELECT KISIT1 FROM TB_ARAMA ORDER BY rowid DESC LIMIT 1")),
                 QStringLiteral("[Hızlı Arama]->{A} "));

        // The row count asked for by the picture viewer is the whole result's.
        sayfa.kriter().Hizli = QStringLiteral("A");
        sayfa.actBul();
        QVERIFY(sayfa.okumaSuruyor());
        QCOMPARE(sayfa.satirSayisi(), butun);
        QVERIFY(!sayfa.okumaSuruyor());
        QCOMPARE(kayitlar(), ilk + 3);
    }

    // The result a new search replaces is freed only after the new one is
    // open (freeing a large one takes longer than the first screenful), and
    // then it is freed.
    void oncekiSonucSonraBirakilir()
    {
        Oturum o;
        db::Connection *c = o.c.get();
        TAramaSayfasi &sayfa = o.sayfa;
        sayfa.kriter().Hizli = QStringLiteral("A");
        sayfa.actBul();
        sayfa.tumunuOku();
        std::weak_ptr<db::RowSet> eski = sayfa.qryListe().rows();

        sayfa.kriter().Hizli = QStringLiteral("FREN BALATA");
        sayfa.actBul();
        QVERIFY(!eski.expired());
        sayfa.tumunuOku();
        QVERIFY(eski.expired());
        ayniSatirlar(*sayfa.qryListe().rows(), *butunOku(*c, sayfa.prosedurAdi(), QStringLiteral("FREN BALATA")));

        // "Temizle" keeps it the same way; the page frees it once the empty grid is shown.
        eski = sayfa.qryListe().rows();
        sayfa.actTemizle(false);
        QVERIFY(!eski.expired());
        sayfa.eskiSonucuBirak();
        QVERIFY(eski.expired());
    }
};

QTEST_GUILESS_MAIN(TestAramaOkuma)
#include "tst_aramaokuma.moc"
