// Lookups: each kind's source, columns, key, sort, focus and width; the search
// statement (folding, quoting, restrictions, sort); the run on the embedded
// database through the recorded dialog request.
#include "db/query.h"
#include "dialogs/rehber.h"
#include "embedded/sqlfunctions.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/testdb.h"

#include <QtTest>

using namespace bx::db;
using namespace bx::dialogs;

using namespace bx;

// Registers the enum with Qt's meta type system, through which the test tables store their values,
// so addColumn, newRow and QFETCH can carry a kind.
Q_DECLARE_METATYPE(TRehberListType)

class TestRehber : public QObject {
    Q_OBJECT

private slots:
    // The row tags are data too: definition() compares the running tag with kindName, so a tag has
    // to be the exact spelling the kind reports.
    void definition_data()
    {
        // Values streamed into a row fill these columns in this order, and QFETCH finds them by
        // name and type. A further column therefore needs a value at the same place in the rows
        // below and a fetch in definition().
        QTest::addColumn<TRehberListType>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("captions");
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("sort");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("width");

        // clang-format off
        QTest::newRow("rbCari") << rbCari << "Cari Rehber"
            << "select cari_kod,cari_isim,tel1,il,ilce,BAKIYE_R,PLASIYER_KODU,Kosul_Kodu from VW_CARIBAKIYE where 1=1"
            << "Cari Kodu|Cari İsim|Telefon|İl|İlçe|Bakiye|Pls Kodu|Koşul Kodu" << QList<int>{80, 200, 80, 80, 80, 100, 40, 80}
            << "cari_kod" << " ORDER BY cari_kod" << "cari_isim" << 950;
        QTest::newRow("rbStok") << rbStok << "Stok Rehber"
            << "select stok_kodu,stok_adi,grup_kodu,kod_1,kod_2 from vw_liste where 1=1"
            << "Stok Kodu|Stok Adı|Grup Kodu|Kod 1|Kod 2" << QList<int>{80, 200, 80, 80, 80}
            << "stok_kodu" << " ORDER BY stok_kodu" << "stok_kodu" << 800;
        QTest::newRow("rbPlsAcikSepet") << rbPlsAcikSepet << "Plasiyer Açık Sepet Rehberi"
            << "select cari_kodu,cari_isim,ilce,il,PLASIYER_KODU,KALEMADET,TUTAR from vw_pls_aciksepet where 1=1"
            << "Cari Kod|Cari İsim|ilçe|İl|Pls Kodu|Adedi|Tutarı" << QList<int>{100, 400, 100, 100, 40, 40, 60}
            << "cari_kodu" << " ORDER BY cari_kodu" << "cari_kodu" << 1100;
        // Same source, captions, key and sort as rbPlsAcikSepet. The two kinds differ in their
        // caption, the first two column widths (80 and 300 against 100 and 400) and the total
        // width (950 against 1100).
        QTest::newRow("rbTumAcikSepet") << rbTumAcikSepet << "Tüm Plasiyer Açık Sepet Rehberi"
            << "select cari_kodu,cari_isim,ilce,il,PLASIYER_KODU,KALEMADET,TUTAR from vw_pls_aciksepet where 1=1"
            << "Cari Kod|Cari İsim|ilçe|İl|Pls Kodu|Adedi|Tutarı" << QList<int>{80, 300, 100, 100, 40, 40, 60}
            << "cari_kodu" << " ORDER BY cari_kodu" << "cari_kodu" << 950;
        QTest::newRow("rbMusteriAcikSepet") << rbMusteriAcikSepet << "Tüm Açık Sepet Rehberi"
            << "select cari_kodu,cari_isim,ilce,il,PLASIYER_KODU,KAYITTARIH,KALEMADET,TUTAR from vw_musteri_aciksepet where 1=1"
            << "Cari Kod|Cari İsim|ilçe|İl|Pls Kodu|Son Ekleme|Adedi|Tutarı" << QList<int>{80, 300, 100, 100, 40, 80, 40, 70}
            << "cari_kodu" << " ORDER BY cari_kodu" << "cari_kodu" << 1100;
        // Key and sort part ways here: the key is sipno, while the rows come latest date first.
        // The focus field is spelled "tarih" although the column is selected as Tarih, and
        // QCOMPARE on strings heeds case, so the spelling is pinned as it stands.
        QTest::newRow("rbBekleyenSip") << rbBekleyenSip << "Bekleyen Sipariş Rehberi"
            << "select sipno,cari_kod,cari_isim,Tarih from VW_SIPARIS_TESLIM where 1=1"
            << "Sipariş No|Cari Kodu|Cari İsim|Tarih" << QList<int>{120, 100, 220, 100}
            << "sipno" << " ORDER BY TARIH DESC" << "tarih" << 700;
        QTest::newRow("rbMusteriSiparis") << rbMusteriSiparis << "Müşteri Sipariş Rehberi"
            << "select FATIRS_NO,CARI_KOD,CARI_ISIM,TARIH from VW_MUSTERI_SIPARIS where 1=1"
            << "Sipariş No|Cari Kodu|Cari İsim|Tarih" << QList<int>{120, 100, 220, 100}
            << "FATIRS_NO" << " ORDER BY TARIH DESC" << "TARIH" << 700;
        // The rbStok columns plus MUADIL_GRUP, and that last column is both key and sort. Rows of
        // one group stand together, and the key names the group, not the single stock; the focus
        // stays on the stock name.
        QTest::newRow("rbMuadil") << rbMuadil << "Muadil Rehberi"
            << "select stok_kodu,stok_adi,grup_kodu,kod_1,kod_2,MUADIL_GRUP from vw_liste where 1=1"
            << "Stok Kodu|Stok Adı|Grup Kodu|Kod 1|Kod 2|Muadil Grup" << QList<int>{80, 200, 80, 80, 80, 80}
            << "MUADIL_GRUP" << " ORDER BY MUADIL_GRUP" << "stok_adi" << 800;
        QTest::newRow("rbTamamlayici") << rbTamamlayici << "Tamamlayıcı Rehberi"
            << "select TAMAMLAYICI_ID,ACIKLAMA from TB_TAMAMLAYICI_URUN WHERE 1=1"
            << "Tamamlayıcı ID|Tamamlayıcı Grubu" << QList<int>{100, 300}
            << "TAMAMLAYICI_ID" << " ORDER BY TAMAMLAYICI_ID" << "ACIKLAMA" << 500;
        QTest::newRow("rbMusteri") << rbMusteri << "Cari Rehber"
            << "select cari_kod,cari_isim,KOSUL_KODU from VW_CARI where 1=1"
            << "Cari Kodu|Cari İsim|Koşul Kodu" << QList<int>{80, 200, 80}
            << "cari_kod" << " ORDER BY cari_kod" << "cari_isim" << 580;
        // The one row here with an empty sort. definition() then expects a statement of the source
        // line alone, with no empty line after it.
        QTest::newRow("rbMarka") << rbMarka << "Marka Rehberi"
            << "select MARKA from VW_MARKA where 1=1" << "MARKA" << QList<int>{300}
            << "MARKA" << "" << "MARKA" << 700;
        // clang-format on
    }
    void definition()
    {
        QFETCH(TRehberListType, kind);
        QFETCH(QString, caption);
        QFETCH(QString, head);
        QFETCH(QString, captions);
        QFETCH(QList<int>, widths);
        QFETCH(QString, key);
        QFETCH(QString, sort);
        QFETCH(QString, focus);
        QFETCH(int, width);

        const RehberTanim d = TRehber::definition(kind);
        // kindName is what a lookup request carries as its kind, so a changed spelling would show
        // here as well as in the request.
        QCOMPARE(d.kindName, QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(d.caption, caption);
        QStringList caps;
        QList<int> ws;
        // Captions and widths are gathered in column order and compared whole, so a swapped,
        // missing or extra column fails just as a wrong value does.
        for (const ListColumn &c : d.columns) {
            caps << c.caption;
            ws << c.width;
        }
        QCOMPARE(caps.join(u'|'), captions);
        QCOMPARE(ws, widths);
        QCOMPARE(d.keyField, key);
        QCOMPARE(d.focusField, focus);
        QCOMPARE(d.width, width);

        // With nothing typed: the source, then the sort.
        QStringList expected{head};
        // The sort is not compared as a field of the definition but through the statement it
        // produces: rbCari must give two lines, the source and " ORDER BY cari_kod", and rbMarka
        // one.
        if (!sort.isEmpty()) expected << sort;
        QCOMPARE(TRehber::searchLines(d, {}, {}), expected);
    }

    // texts are matched to the kind's columns by position, and restrictions are the caller's own
    // conditions. The expected lines run in a fixed order: source, one condition for a column with
    // text, the restrictions, the sort. In the wildcard row below, %, _, [ and the backslash each
    // gain a backslash, while the closing bracket gains none.
    void searchLines_data()
    {
        QTest::addColumn<TRehberListType>("kind");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("restrictions");
        QTest::addColumn<QStringList>("lines");

        const QString cariHead = QStringLiteral(
            "select cari_kod,cari_isim,KOSUL_KODU from VW_CARI where 1=1");
        // The empty first text yields no condition but still holds its place, so O'NEIL lands on
        // the second column, cari_isim. Its quote is doubled to O''NEIL to stay inside the SQL
        // literal.
        QTest::newRow("quote doubled") << rbMusteri << QStringList{"", "O'NEIL"} << QStringList()
                                       << QStringList{cariHead, " and dbo.af_EngChange(cari_isim,'') LIKE dbo.af_EngChange('%O''NEIL%','') ESCAPE '\\'",
                                                      " ORDER BY cari_kod"};
        // The doubled quote keeps the literal open, so the bracket, the OR and the two dashes
        // after it remain part of the searched text.
        QTest::newRow("injection stays text") << rbMusteri << QStringList{"x') OR 1=1 --"} << QStringList()
                                              << QStringList{cariHead, " and dbo.af_EngChange(cari_kod,'') LIKE dbo.af_EngChange('%x'') OR 1=1 --%','') ESCAPE '\\'",
                                                             " ORDER BY cari_kod"};
        // The Turkish letters leave as the Latin-1 characters that share their Windows-1254 byte:
        // İ (0xDD) becomes Ý, ı (0xFD) becomes ý and ğ (0xF0) becomes ð. Ş comes out as þ, the
        // byte of the small ş, so the two cases of that letter already meet here. Column and
        // pattern both pass through af_EngChange, which is why either spelling can match.
        QTest::newRow("turkish folded") << rbMusteri << QStringList{"", "ŞİŞLİ ığ"} << QStringList()
                                        << QStringList{cariHead, " and dbo.af_EngChange(cari_isim,'') LIKE dbo.af_EngChange('%þÝþLÝ ýð%','') ESCAPE '\\'",
                                                       " ORDER BY cari_kod"};
        // K is the third text and reaches KOSUL_KODU because the gap before it is kept. Filled
        // fields add up with "and", so a row has to match both.
        QTest::newRow("fields in column order") << rbMusteri << QStringList{"C1", "", "K"} << QStringList()
                                                << QStringList{cariHead, " and dbo.af_EngChange(cari_kod,'') LIKE dbo.af_EngChange('%C1%','') ESCAPE '\\'",
                                                               " and dbo.af_EngChange(KOSUL_KODU,'') LIKE dbo.af_EngChange('%K%','') ESCAPE '\\'",
                                                               " ORDER BY cari_kod"};
        // The restrictions become a single line, joined by one space, which is why the second may
        // come without a leading space. They are taken as SQL: G''1 passes unchanged, so quoting
        // values inside a restriction is the caller's duty.
        QTest::newRow("restrictions joined, before sort") << rbMusteri << QStringList{"A"}
                                                          << QStringList{" AND PLASIYER_KODU='P1'", "AND AYNICARI <> '' AND AYNICARI ='G''1'"}
                                                          << QStringList{cariHead, " and dbo.af_EngChange(cari_kod,'') LIKE dbo.af_EngChange('%A%','') ESCAPE '\\'",
                                                                         " AND PLASIYER_KODU='P1' AND AYNICARI <> '' AND AYNICARI ='G''1'", " ORDER BY cari_kod"};
        // With no sort to follow, the restriction closes the statement.
        QTest::newRow("no sort") << rbMarka << QStringList{"bosch"} << QStringList{" and MARKA<>''"}
                                 << QStringList{"select MARKA from VW_MARKA where 1=1",
                                                " and dbo.af_EngChange(MARKA,'') LIKE dbo.af_EngChange('%bosch%','') ESCAPE '\\'", " and MARKA<>''"};
        // Three empty texts lead to the fourth column, Tarih. The condition uses the column's own
        // spelling, the sort its own text.
        QTest::newRow("descending sort") << rbBekleyenSip << QStringList{"", "", "", "2026"} << QStringList()
                                         << QStringList{"select sipno,cari_kod,cari_isim,Tarih from VW_SIPARIS_TESLIM where 1=1",
                                                        " and dbo.af_EngChange(Tarih,'') LIKE dbo.af_EngChange('%2026%','') ESCAPE '\\'",  " ORDER BY TARIH DESC"};
        // What the user typed is looked for as typed: no sign of it is a wildcard.
        QTest::newRow("wildcards literal") << rbMarka << QStringList{"50%_[x]\\"} << QStringList()
                                           << QStringList{"select MARKA from VW_MARKA where 1=1",
                                                          " and dbo.af_EngChange(MARKA,'') LIKE dbo.af_EngChange('%50\\%\\_\\[x]\\\\%','') ESCAPE '\\'"};
        // The NUL is dropped and the tab becomes a space, so the two halves of "bosch" close up
        // while "gmbh" stays a separate word.
        QTest::newRow("control characters") << rbMarka << QStringList{QString(QStringLiteral("bo") + QChar(0) + QStringLiteral("sch\tgmbh"))} << QStringList()
                                            << QStringList{"select MARKA from VW_MARKA where 1=1",
                                                           " and dbo.af_EngChange(MARKA,'') LIKE dbo.af_EngChange('%bosch gmbh%','') ESCAPE '\\'"};
        // The emptiness test has to come after the control characters are removed. Otherwise this
        // text would leave the pattern '%%' instead of no condition at all.
        QTest::newRow("only control characters") << rbMarka << QStringList{QString(QChar(0))} << QStringList()
                                                 << QStringList{"select MARKA from VW_MARKA where 1=1"};
    }
    void searchLines()
    {
        QFETCH(TRehberListType, kind);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, restrictions);
        QFETCH(QStringList, lines);
        // Compares the list line by line, so the division into lines is pinned as well as the
        // text. No database is needed for this.
        QCOMPARE(TRehber::searchLines(TRehber::definition(kind), texts, restrictions), lines);
    }

    // The request handed to the dialog, and the chosen key handed back.
    void rehberCreateAsksTheDialog()
    {
        // Declared first and so destroyed last, after the connection opened from it and the
        // TRehber that was given that connection.
        test::TestDatabase tdb;
        auto db = tdb.connect();
        test::ScriptedDialogs dlg;
        // One answer for two lookups: the first call takes it, and the second, at the end, finds
        // none left and must return an empty key.
        dlg.lookups.enqueue(QStringLiteral("C0001"));
        TRehber r(*db, dlg);
        QString key;
        // This form reports success as its result and writes the key through the third argument;
        // the shorter form used below returns the key itself.
        QVERIFY(r.RehberCreate(rbMusteri, true, key, {QStringLiteral(" AND 1=1")}));
        QCOMPARE(key, QStringLiteral("C0001"));
        QCOMPARE(dlg.texts(QStringLiteral("rehber")), QStringList{QStringLiteral("Cari Rehber")});
        // A reference into the recorded list. It is read before the next RehberCreate, because
        // recording another request may move the list's elements.
        const LookupRequest &req = dlg.lookupRequests.first();
        QCOMPARE(req.kind, QStringLiteral("rbMusteri"));
        QCOMPARE(req.keyField, QStringLiteral("cari_kod"));
        QCOMPARE(req.focusField, QStringLiteral("cari_isim"));
        QCOMPARE(req.width, 580);
        QVERIFY(req.list);
        QCOMPARE(req.list->columns.size(), 3);
        // The dialog gets a callable, not finished rows, so it can search again whenever the user
        // changes the texts.
        QVERIFY(req.search);
        // Cancelled: empty.
        QCOMPARE(r.RehberCreate(rbMarka), QString());
    }

    // Every kind's statement runs on the embedded database with all its columns.
    void everyKindRuns_data()
    {
        QTest::addColumn<TRehberListType>("kind");
        // Walks the enum by number, so the kinds have to be consecutive, with rbCari first and
        // rbMarka last. A kind added outside that range would not be run. newRow copies the tag,
        // so the temporary string may go.
        for (int k = rbCari; k <= rbMarka; ++k)
            QTest::newRow(qPrintable(TRehber::kindName(TRehberListType(k)))) << TRehberListType(k);
    }
    void everyKindRuns()
    {
        QFETCH(TRehberListType, kind);
        // Static, so the database is set up once and shared by all rows of this test; that works
        // because the lookups just read. The connection is created second and therefore destroyed
        // first.
        static test::TestDatabase tdb;
        static auto db = tdb.connect();
        test::ScriptedDialogs dlg;
        TRehber r(*db, dlg);
        // Calls the search directly, without a dialog. The empty list stands for no text in any
        // column.
        const RowSetPtr rows = r.search(kind, {});
        QVERIFY(rows);
        const RehberTanim d = TRehber::definition(kind);
        // Equal counts together with the name check below tie the select list to the defined
        // columns in both directions: nothing missing, nothing extra.
        QCOMPARE(rows->columnCount(), d.columns.size());
        for (const ListColumn &c : d.columns) QVERIFY2(rows->indexOf(c.field) >= 0, qPrintable(c.field));
        // The key has to be among the selected columns, or a chosen row would have no key to hand
        // back.
        QVERIFY(rows->indexOf(d.keyField) >= 0);
    }

    // A search through the recorded request: Turkish letters typed either way
    // find the same customers, restrictions narrow, the order holds.
    void searchOnDatabase()
    {
        // A database of its own, since this test renames a customer further down.
        test::TestDatabase tdb;
        auto db = tdb.connect();
        test::ScriptedDialogs dlg;
        TRehber r(*db, dlg);
        // No answer is queued, so the lookup ends as cancelled, but its request is still recorded
        // and its search can be run by hand.
        r.RehberCreate(rbCari, false, {QStringLiteral(" AND il <> ''")});
        // A copy, not a reference: a second RehberCreate below adds to the recorded list.
        const LookupRequest req = dlg.lookupRequests.first();

        const RowSetPtr all = req.search({});
        // With fewer than two rows the order check below would pass without comparing anything.
        QVERIFY(all->rowCount() > 1);
        const int kod = all->indexOf(QStringLiteral("cari_kod"));
        const int isim = all->indexOf(QStringLiteral("cari_isim"));
        // QString compares by character code, not by Turkish collation. Equal neighbours are
        // accepted.
        for (int i = 1; i < all->rowCount(); ++i)
            QVERIFY(all->at(i - 1, kod).toString() <= all->at(i, kod).toString());
        // Compares the pointers: the lookup's own list holds the very row set the search returned.
        QCOMPARE(r.list().rows, all);

        // A name with a Turkish letter, searched by a part typed in both forms.
        QString name;
        // Stops at the first name with one of these six letters. Ç, Ö and Ü are not looked for.
        for (int i = 0; i < all->rowCount() && name.isEmpty(); ++i) {
            const QString n = all->at(i, isim).toString();
            if (n.contains(QRegularExpression(QStringLiteral("[ŞşİıĞğ]")))) name = n;
        }
        QVERIFY2(!name.isEmpty(), "demo data holds a customer name with a Turkish letter");
        const QString part = name.left(qMin(6, int(name.size())));
        const RowSetPtr typed = req.search({QString(), part});
        // engChange turns the part into its plain-letter form first, so this run stands for a user
        // typing without Turkish letters.
        const RowSetPtr plain = req.search({QString(), embedded::engChange(part)});
        QVERIFY(typed->rowCount() >= 1);
        QCOMPARE(typed->rowCount(), plain->rowCount());
        // Equal counts alone could hide wrong rows. Both sides are folded before comparing,
        // because the stored name may be written differently from the part.
        for (int i = 0; i < typed->rowCount(); ++i)
            QVERIFY(embedded::engChange(typed->at(i, isim).toString()).contains(embedded::engChange(part)));

        // A quote in the search text is a character, not statement text.
        QCOMPARE(req.search({QStringLiteral("x' OR '1'='1")})->rowCount(), 0);

        // "%" and "_" typed are those signs: only the one name holding them is found.
        const QString own = all->at(0, kod).toString();
        // The update goes to the table while the lookup reads a view, so the new name reaches the
        // searches below through the view. The rows already held in all are not read again.
        db::Query u(*db, QStringLiteral("UPDATE TB_CARISABIT SET CARI_ISIM = 'OTO %50_YEDEK [A]' WHERE CARI_KOD = :K"));
        u.setParam(QStringLiteral("K"), own);
        u.exec();
        // As wildcards, "%" would match any name and "_" any name with a character in it, and
        // "[A]" could be read as a set. One row found means the signs were taken literally.
        for (const QString &typed : {QStringLiteral("%"), QStringLiteral("_"), QStringLiteral("%50_"), QStringLiteral("[A]")}) {
            const RowSetPtr found = req.search({QString(), typed});
            QCOMPARE(found->rowCount(), 1);
            QCOMPARE(found->at(0, kod).toString(), own);
        }
        // Too long a text is refused with its message.
        try {
            // One character over the limit, placed in the third column's text, so the check has to
            // cover more than the first fields.
            req.search({QString(), QString(db::kMaxSearchText + 1, QChar(0x015E))});
            // Reached just when nothing was thrown. An exception of another type is not caught
            // here and fails the test by itself.
            QFAIL("no refusal");
        } catch (const db::SearchTextError &e) {
            QCOMPARE(e.message(), QStringLiteral("Aranan metin çok uzun: en fazla 200 karakter yazılabilir."));
        }

        // The caller's restriction stands in every search.
        r.RehberCreate(rbCari, false, {QStringLiteral(" AND cari_kod = ") + db::quoted(all->at(0, kod).toString())});
        // Searched with no text, yet one row comes back: the restriction travels inside the
        // request's search and does not depend on what is typed.
        QCOMPARE(dlg.lookupRequests.last().search({})->rowCount(), 1);
    }
};

// Runs on QCoreApplication without a GUI, which is enough because the dialogs are scripted.
QTEST_GUILESS_MAIN(TestRehber)
#include "tst_rehber.moc"
