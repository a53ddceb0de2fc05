// Representative and sales-support analyses: every list on the demo data, the
// representative filter, the order analysis and its export, double clicks and
// the runs that need a signed-in user or a chosen representative.
#include "accounts/analizler.h"
#include "accounts/hesaportak.h"
#include "db/values.h"
#include "hesapfixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace bx;
using namespace bx::accounts;
using namespace bx::test;

namespace {

// Taken once at program start, so the date ranges built in one run end on the same day even if the
// run passes midnight.
const QDate kBugun = QDate::currentDate();

// The inherited database, dialogs and user are constructed before the Analizler that receives
// them, and it is destroyed before they are.
struct Ortam : HesapOrtami {
    // Read through the lambda given to Analizler, so a test can sign the user out after
    // construction by flipping this flag.
    bool giris = true;
    std::unique_ptr<Analizler> a;
    explicit Ortam(const QString &cariPlasiyer = QStringLiteral("P01"))
    {
        // The representative's own code stays P01. The argument becomes CariPlasiyerKodu, the code
        // of the customer's representative, so a test can blank that one alone.
        plasiyer(QStringLiteral("P01"), cariPlasiyer);
        a = std::make_unique<Analizler>(*c, dialogs, user, [this] { return giris; }, QStringLiteral("Dravik"));
    }
};

// Collects the distinct values of one column as text, so repeated codes fold into one entry. A
// null row set yields an empty set, which lets the caller's comparison fail instead of crashing
// here.
QSet<QString> degerler(const db::RowSetPtr &rows, const char *field)
{
    QSet<QString> out;
    for (int r = 0; rows && r < rows->rowCount(); ++r) out << db::asText(hucre(*rows, r, QString::fromLatin1(field)));
    return out;
}

// Reads an exported sheet back through the Python helper, which prints JSON with a "rows" array. A
// timeout, a non-zero exit code or unreadable output ends in an empty array, so the caller's row
// count check fails.
QJsonArray sayfaOku(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {qEnvironmentVariable("BEXORA_SOURCE_DIR") + QStringLiteral("/tests/accounts/readsheet.py"), QStringLiteral("xls"), path});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object().value(QStringLiteral("rows")).toArray();
}

} // namespace

class TestAnalizler : public QObject {
    Q_OBJECT

private slots:
    // The name of a case also selects the branch in listeler(). "Marka Satış Analizi" and "Marka
    // Satiş Analizi" differ in a single letter and run different methods, plsMarkaAnaliz and
    // standartMarkaAnaliz, so the spelling must not be unified.
    void listeler_data()
    {
        QTest::addColumn<QString>("liste");
        for (const char *l : {"Plasiyer Sipariş Analiz", "Sanal POS Raporu", "Plasiyer Prim Hesabı", "Marka Satış Analizi",
                              "Arama Sorgulama", "Online Müşteri", "Bekleyen İrsaliyeler", "Sevke Hazır", "Sevk Edilemeyen",
                              "Tüm Plasiyer Prim Hesabı", "Marka Satiş Analizi", "Müşteri Marka Satış Analizi"})
            QTest::newRow(l) << QString::fromUtf8(l);
    }
    // Each branch fills rows and the matching column definition, and the checks after the chain
    // apply to whatever was chosen. The last branch has no name test, so a case added to the data
    // without its own branch would run as the customer brand analysis.
    void listeler()
    {
        QFETCH(QString, liste);
        Ortam o;
        const QDate bas = kBugun.addDays(-150);
        db::RowSetPtr rows;
        dialogs::ListDef def;
        if (liste == QStringLiteral("Plasiyer Sipariş Analiz")) {
            rows = o.a->siparisAnaliz(bas, kBugun).siparisler;
            def = Analizler::siparisListDef();
            // The run also leaves its order lines in siparisAnalizi(). Each order is expected to
            // have at least one line, so there cannot be fewer lines than orders.
            QVERIFY(o.a->siparisAnalizi().satirlar->rowCount() >= rows->rowCount());
            // The line list needs its own column check here, because the shared check at the end
            // sees only the order list held in def.
            for (const dialogs::ListColumn &c : Analizler::siparisSatirListDef().columns)
                QVERIFY2(o.a->siparisAnalizi().satirlar->indexOf(c.field) >= 0, qPrintable(c.field));
        } else if (liste == QStringLiteral("Sanal POS Raporu")) {
            rows = o.a->sanalPosRaporu(bas, kBugun);
            def = Analizler::sanalPosListDef();
        } else if (liste == QStringLiteral("Plasiyer Prim Hesabı")) {
            rows = o.a->plasiyerPrim(bas, kBugun);
            def = Analizler::primListDef();
        } else if (liste == QStringLiteral("Marka Satış Analizi")) {
            rows = o.a->plsMarkaAnaliz(1, 12);
            def = Analizler::markaListDef();
            // Exactly 1 is expected: 0 would mean that no wait was shown, and 2 that one wait was
            // opened inside another.
            QCOMPARE(o.dialogs.maxWaitDepth, 1);
        } else if (liste == QStringLiteral("Arama Sorgulama")) {
            rows = o.a->aramaSorgulama(bas, kBugun);
            def = Analizler::aramaListDef();
        } else if (liste == QStringLiteral("Online Müşteri")) {
            rows = o.a->onlineMusteri();
            def = Analizler::onlineListDef();
        } else if (liste == QStringLiteral("Bekleyen İrsaliyeler")) {
            rows = o.a->bekleyenIrsaliyeler();
            def = Analizler::irsaliyeListDef();
        } else if (liste == QStringLiteral("Sevke Hazır")) {
            rows = o.a->sevkeHazir();
            def = Analizler::sevkeHazirListDef();
        } else if (liste == QStringLiteral("Sevk Edilemeyen")) {
            rows = o.a->sevkEdilemeyen();
            def = Analizler::sevkEdilemeyenListDef();
        } else if (liste == QStringLiteral("Tüm Plasiyer Prim Hesabı")) {
            rows = o.a->tumPlasiyerPrim(QStringLiteral("P01"), bas, kBugun);
            def = Analizler::primListDef();
        } else if (liste == QStringLiteral("Marka Satiş Analizi")) {
            rows = o.a->standartMarkaAnaliz(QStringLiteral("P01"), 1, 12);
            def = Analizler::markaListDef();
        } else {
            o.musteri(kDemoCari);
            rows = o.a->cariMarkaSatis(1, 12).markalar;
            def = Analizler::markaListDef();
            // The brand definition is reused for the customer's list, whose first column is looked
            // up as MARKA. The change is made in the local copy, so other users of the definition
            // keep their field.
            def.columns[0].field = QStringLiteral("MARKA");
            const db::RowSetPtr kalem = o.a->cariMarkaSatis(1, 12).kalemler;
            QVERIFY(kalem && kalem->rowCount() >= rows->rowCount());
            // Subtracting the summary's brands from the items' brands must leave nothing. Items
            // with brands A and B against a summary holding only A would leave B and fail.
            QVERIFY(degerler(kalem, "MARKA").subtract(degerler(rows, "MARKA")).isEmpty());
        }
        // A refused run returns null, so this has to be checked before the row count is read.
        QVERIFY(rows);
        QVERIFY2(rows->rowCount() > 0, qPrintable(liste));
        for (const dialogs::ListColumn &c : def.columns) QVERIFY2(rows->indexOf(c.field) >= 0, qPrintable(c.field));
        // Lists of one representative show only that representative's customers.
        if (rows->indexOf(QStringLiteral("PLSKODU")) >= 0) QCOMPARE(degerler(rows, "PLSKODU"), QSet<QString>{QStringLiteral("P01")});
        // These two lists carry the representative under PLASIYER_KODU instead of PLSKODU. The
        // column is looked up first because hucre() is asked for it by name.
        if (liste == QStringLiteral("Sanal POS Raporu") || liste == QStringLiteral("Tüm Plasiyer Prim Hesabı"))
            if (rows->indexOf(QStringLiteral("PLASIYER_KODU")) >= 0)
                QCOMPARE(degerler(rows, "PLASIYER_KODU"), QSet<QString>{QStringLiteral("P01")});
    }

    void temsilciKoduYoksa_data()
    {
        QTest::addColumn<int>("liste");
        QTest::newRow("sipariş analizi (NULL)") << 0;
        QTest::newRow("sanal pos (değersiz)") << 1;
    }
    // Runs the same list over the same period with and without a code for the customer's
    // representative. A missing code has to lift the filter; if it were matched as an ordinary
    // value, the second list would not hold several representatives.
    void temsilciKoduYoksa()
    {
        QFETCH(int, liste);
        Ortam kodlu;
        // The braces matter: with parentheses this line would declare a function taking a
        // function, not an object. The null string reaches CariPlasiyerKodu while the user's own
        // code is still P01.
        Ortam kodsuz{QString()};
        const QDate bas = kBugun.addDays(-150);
        const char *alan = liste == 0 ? "PLSKODU" : "PLASIYER_KODU";
        const db::RowSetPtr bir = liste == 0 ? kodlu.a->siparisAnaliz(bas, kBugun).siparisler : kodlu.a->sanalPosRaporu(bas, kBugun);
        const db::RowSetPtr hepsi = liste == 0 ? kodsuz.a->siparisAnaliz(bas, kBugun).siparisler : kodsuz.a->sanalPosRaporu(bas, kBugun);
        QCOMPARE(degerler(bir, alan), QSet<QString>{QStringLiteral("P01")});
        QVERIFY(degerler(hepsi, alan).size() > 1);
        QVERIFY(hepsi->rowCount() > bir->rowCount());
    }

    // A period without orders empties the order list but does not touch the lines loaded by the
    // run before it.
    void siparisYoksaSatirlarKalir()
    {
        Ortam o;
        const SiparisAnalizi &s = o.a->siparisAnaliz(kBugun.addDays(-150), kBugun);
        // The pointer is copied before the second run, so there is something from the first run to
        // compare with afterwards.
        const db::RowSetPtr satirlar = s.satirlar;
        QVERIFY(satirlar->rowCount() > 0);
        o.a->siparisAnaliz(QDate(2001, 1, 1), QDate(2001, 1, 31));
        QCOMPARE(o.a->siparisAnalizi().siparisler->rowCount(), 0);
        // This compares pointers, so it proves that the very same row set was kept, not merely one
        // with equal contents.
        QCOMPARE(o.a->siparisAnalizi().satirlar, satirlar);
    }

    void siparisAnaliziAktar_data()
    {
        QTest::addColumn<bool>("satirSeviyesi");
        QTest::newRow("siparişler") << false;
        QTest::newRow("satırlar") << true;
    }
    void siparisAnaliziAktar()
    {
        QFETCH(bool, satirSeviyesi);
        Ortam o;
        o.a->siparisAnaliz(kBugun.addDays(-150), kBugun);
        const db::RowSetPtr rows = satirSeviyesi ? o.a->siparisAnalizi().satirlar : o.a->siparisAnalizi().siparisler;
        QTemporaryDir dir;
        // The scripted name has no extension, yet the file is looked for as analiz.xls: the export
        // is expected to add the suffix.
        o.dialogs.fileNames.enqueue(dir.filePath(QStringLiteral("analiz")));
        QVERIFY(o.a->siparisAnaliziAktar(satirSeviyesi));
        const QString dosya = dir.filePath(QStringLiteral("analiz.xls"));
        QVERIFY(QFile::exists(dosya));
        const QJsonArray sayfa = sayfaOku(dosya);
        // One extra row for the headings.
        QCOMPARE(sayfa.size(), rows->rowCount() + 1);
        QStringList basliklar;
        // A cell arrives as a small array, and its text is the element at index 1.
        for (const QJsonValue &h : sayfa.first().toArray()) basliklar << h.toArray().at(1).toString();
        // Every data column under its data name, also those the list does not show.
        QCOMPARE(basliklar, rows->columns());
        if (satirSeviyesi) QVERIFY(basliklar.contains(QStringLiteral("siparis_no")));
        // Cancelling the file dialog writes nothing.
        QVERIFY(!o.a->siparisAnaliziAktar(satirSeviyesi));
        // The first export used up the only queued file name, so the second call meets a cancelled
        // dialog. One file in the directory shows that it wrote nothing.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    }

    // Without a chosen representative both runs give null, not an empty list. The list to choose
    // from has to be sorted, with P01 first.
    void temsilciSecilmeden()
    {
        Ortam o;
        QVERIFY(!o.a->tumPlasiyerPrim(QString(), kBugun.addDays(-150), kBugun));
        QVERIFY(!o.a->standartMarkaAnaliz(QString(), 1, 12));
        const QStringList p = o.a->plasiyerListesi();
        QVERIFY(p.size() >= 3);
        QVERIFY(std::is_sorted(p.begin(), p.end()));
        QCOMPARE(p.first(), QStringLiteral("P01"));
    }

    void girisGerekir()
    {
        Ortam o;
        // Switched off after the Analizler was built, which works because the sign-in state is
        // asked for through the callback.
        o.giris = false;
        const QDate bas = kBugun.addDays(-150);
        QVERIFY(!o.a->sanalPosRaporu(bas, kBugun));
        QVERIFY(!o.a->plasiyerPrim(bas, kBugun));
        QVERIFY(!o.a->tumPlasiyerPrim(QStringLiteral("P01"), bas, kBugun));
        QVERIFY(!o.a->bekleyenIrsaliyeler());
        QVERIFY(!o.a->sevkeHazir());
        QVERIFY(!o.a->sevkEdilemeyen());
        // The others run without it.
        QVERIFY(o.a->onlineMusteri());
    }

    void primCiftTiklama()
    {
        Ortam o;
        const db::RowSetPtr rows = o.a->plasiyerPrim(kBugun.addDays(-150), kBugun);
        // -1 means not found yet. The first row of each kind is kept, since later matches fail the
        // test for a negative index.
        int satis = -1, tahsilat = -1;
        for (int r = 0; r < rows->rowCount(); ++r) {
            const QString t = hucre(*rows, r, "TIPI").toString();
            if (t == QStringLiteral("Satis Prim") && satis < 0) satis = r;
            if (t == QStringLiteral("Tahsilat Prim") && tahsilat < 0) tahsilat = r;
        }
        QVERIFY(satis >= 0 && tahsilat >= 0);
        // A collection premium has no invoice behind it, so a double click on it yields nothing to
        // open.
        QVERIFY(!o.a->primCiftTiklama(rows, tahsilat));
        const auto a = o.a->primCiftTiklama(rows, satis);
        QVERIFY(a);
        QCOMPARE(a->FaturaNo, hucre(*rows, satis, "BELGE_NO").toString());
        QCOMPARE(a->cariIsim, hucre(*rows, satis, "CARI_ISIM").toString());
        // The premium is 1 % of the invoice's net total.
        QVERIFY(qAbs(db::asFloat(hucre(*rows, satis, "PRIM")) - db::asFloat(hucre(*rows, satis, "TUTAR")) * 0.01) < 0.006);
        // It opens the invoice itself.
        FaturaDetay f(*o.c, o.dialogs, o.onizleme, HesapAdresleri(), QString());
        // Feeding the result into FaturaDetay shows that its fields are enough to find the
        // document, not just equal to the cells of the row.
        QVERIFY(f.goster(*a));
        QVERIFY(f.satirlar()->rowCount() > 0);
    }

    void irsaliyeCiftTiklama()
    {
        Ortam o;
        const db::RowSetPtr rows = o.a->bekleyenIrsaliyeler();
        QVERIFY(rows->rowCount() > 0);
        // The row count is one past the last valid index, so this must be refused without reading
        // a cell.
        QVERIFY(!o.a->irsaliyeCiftTiklama(rows, rows->rowCount()));
        const auto a = o.a->irsaliyeCiftTiklama(rows, 0);
        QVERIFY(a);
        FaturaDetay f(*o.c, o.dialogs, o.onizleme, HesapAdresleri(), QString());
        QVERIFY(f.goster(*a));
        QCOMPARE(f.secim().BGTIP, QStringLiteral("I"));
        QVERIFY(f.satirlar()->rowCount() > 0);
    }
};

// The test class is declared in this source file, so the moc output has to be included after it
// for its meta-object to be built.
QTEST_MAIN(TestAnalizler)
#include "tst_analizler.moc"
