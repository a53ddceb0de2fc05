// The database layer: named parameters, NULL reading, the T-SQL adapter, the
// embedded procedures and their transactions, and the ODBC road giving the
// same answers as the SQLite driver.
#include "embedded/engine.h"
#include "db/query.h"
#include "db/sqltext.h"
#include "embedded/tsqladapter.h"
#include "tests/support/testdb.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace bx;
using namespace bx::db;

// Checks the database layer from the outside: translating T-SQL text, binding values, reading
// results, running procedures, and undoing their work on failure. Qt Test runs the private slots;
// a slot whose name ends in _data fills a table, and its partner runs once for each row of it,
// taking the columns with QFETCH. A test that needs the sample rows makes its own database,
// connects and calls createTable, so no state passes between tests and their order is free. The
// ODBC tests fill the database over one connection, release it, and then open further ones on the
// same data.
class TestDb : public QObject {
    Q_OBJECT

    static void createTable(Connection &c)
    {
        // The totals and counts expected in later tests come from these three rows: two under A1,
        // with 10.5 and 4.25 adding up to 14.75, and one under B'2 with 100. Changing a row here
        // changes those expectations too.
        Query(c, QStringLiteral("CREATE TABLE bxt_satir (id INTEGER PRIMARY KEY, kod TEXT, tutar FLOAT, ad TEXT, tarih TEXT)")).exec();
        // One statement serves all three rows. The names are in capitals here while "tutar" is set
        // in small letters below, so the inserts also depend on names matching whatever their
        // case.
        Query ins(c, QStringLiteral("INSERT INTO bxt_satir(kod, tutar, ad, tarih) VALUES(:KOD, :TUTAR, :AD, :TARIH)"));
        const struct {
            const char *kod;
            double tutar;
            const char *ad;
            const char *tarih;
        } rows[] = {
            {"A1", 10.5, "Fren Balatası Ön", "2026-01-02 10:00:00"},
            {"A1", 4.25, "İç Lastik ŞĞÜ", nullptr},
            {"B'2", 100, nullptr, "2026-12-31"},
        };
        for (const auto &r : rows) {
            ins.setParam(QStringLiteral("KOD"), QString::fromUtf8(r.kod));
            ins.setParam(QStringLiteral("tutar"), r.tutar);
            // A null pointer becomes an invalid QVariant, which is stored as NULL. All four
            // parameters are set on every turn, so no value of the previous row can linger.
            ins.setParam(QStringLiteral("AD"), r.ad ? QVariant(QString::fromUtf8(r.ad)) : QVariant());
            ins.setParam(QStringLiteral("TARIH"), r.tarih ? QVariant(QString::fromUtf8(r.tarih)) : QVariant());
            ins.exec();
            QCOMPARE(ins.rowsAffected(), 1);
        }
    }

private slots:
    void adapter_data()
    {
        // Columns are the text given, the exact text expected back, spaces included, and the
        // parameter names in the order of their question marks.
        QTest::addColumn<QString>("tsql");
        QTest::addColumn<QString>("sqlite");
        QTest::addColumn<QStringList>("params");
        // clang-format off
        QTest::newRow("isnull") << "SELECT ISNULL(MARKA,'') FROM VW_LISTE" << "SELECT IFNULL(MARKA,'') FROM VW_LISTE" << QStringList();
        QTest::newRow("dbo") << "select dbo.af_EngChange(x,'') from dbo.TBLFATUIRS" << "select af_EngChange(x,'') from TBLFATUIRS" << QStringList();
        // Taking out "dbo." would bring the two minus signs together as "--", which starts a
        // comment in SQL and would swallow the parameter. The expected text has a space between
        // them.
        QTest::newRow("dropped dbo does not make a comment") << "SELECT 1 -dbo.-:B" << "SELECT 1 - -?" << QStringList{"B"};
        // Only the hint itself goes. The blanks on both sides of it stay, hence the two spaces
        // before WHERE.
        QTest::newRow("nolock") << "SELECT A FROM TBLSTHAR WITH(NOLOCK) WHERE B=:B" << "SELECT A FROM TBLSTHAR  WHERE B=?" << QStringList{"B"};
        QTest::newRow("nolock spaced") << "SELECT A FROM T WITH (NOLOCK)" << "SELECT A FROM T " << QStringList();
        // A plus between texts must become ||, because SQLite's + would turn both sides into
        // numbers. The next row is the counterpart: in MAX(ID) + 1 nothing is a text literal and
        // the plus has to survive.
        QTest::newRow("concat") << "SELECT 'a' + x + 'b'" << "SELECT 'a' || x || 'b'" << QStringList();
        QTest::newRow("plus stays") << "SELECT MAX(ID) + 1 FROM T" << "SELECT MAX(ID) + 1 FROM T" << QStringList();
        QTest::newRow("getdate right") << "UPDATE T SET D=GETDATE() WHERE RIGHT(F,3)=:E" << "UPDATE T SET D=bx_getdate() WHERE bx_right(F,3)=?" << QStringList{"E"};
        // TOP stands at the front and LIMIT at the end, so the number moves behind the ORDER BY
        // and leaves a double space after SELECT.
        QTest::newRow("top") << "SELECT TOP 5 A FROM T ORDER BY A" << "SELECT  A FROM T ORDER BY A LIMIT 5" << QStringList();
        // The :X inside quotes is text, not a parameter. The real ones are listed by position, Y
        // and then X, because a question mark carries no name to bind by.
        QTest::newRow("quoted colon kept") << "SELECT ':X' , :Y, :X" << "SELECT ':X' , ?, ?" << QStringList{"Y", "X"};
        QTest::newRow("national") << "SELECT N'şey'" << "SELECT 'şey'" << QStringList();
        // clang-format on
    }
    void adapter()
    {
        QFETCH(QString, tsql);
        QFETCH(QString, sqlite);
        QFETCH(QStringList, params);
        const embedded::Translated t = embedded::translate(tsql);
        // An ordinary statement must not be taken for a procedure call, which is reported in other
        // fields.
        QVERIFY(!t.isExec);
        QCOMPARE(t.sql, sqlite);
        QCOMPARE(t.params, params);
    }

    void execSplit()
    {
        // A call is taken apart rather than rewritten: the procedure's name, then one entry for
        // each argument holding its tokens. The parameter name comes back without its colon.
        const embedded::Translated t = embedded::translate(QStringLiteral("EXEC ap_CariYetkiGetir :CARIKOD,:TERMINALNO"));
        QVERIFY(t.isExec);
        QCOMPARE(t.procedure, QStringLiteral("ap_CariYetkiGetir"));
        QCOMPARE(t.args.size(), 2);
        QCOMPARE(t.args[1].tokens.first().paramName(), QStringLiteral("TERMINALNO"));
        // Here the arguments are named. The comma inside 'x,y' must not split it, so there are two
        // arguments and not three; the names lose their @, the procedure loses "dbo.", and OUTPUT
        // is kept as a flag on the second.
        const embedded::Translated n = embedded::translate(QStringLiteral("exec dbo.ap_X @A = 'x,y', @B=:B OUTPUT"));
        QCOMPARE(n.procedure, QStringLiteral("ap_X"));
        QCOMPARE(n.args.size(), 2);
        QCOMPARE(n.args[0].name, QStringLiteral("A"));
        QVERIFY(n.args[1].output);
    }

    void quoting()
    {
        QCOMPARE(quoted(QStringLiteral("O'Brien")), QStringLiteral("'O''Brien'"));
        // A null string still gives a complete empty literal, so text joined around it remains
        // valid SQL.
        QCOMPARE(quoted(QString()), QStringLiteral("''"));
        QVERIFY(isIdentifier(QStringLiteral("kl_isk1")));
        // Names cannot be protected by quoting a value, so they go through a check of their own,
        // which must refuse blanks and semicolons.
        QVERIFY(!isIdentifier(QStringLiteral("x; drop table t")));
        SqlBuilder b(QStringLiteral("select a from VW_CARI where 1=1"));
        // The value begins with a quote, which is doubled. The result therefore opens with three:
        // one starts the literal and two stand for the quote inside it. The rest, with its
        // semicolon and dashes, stays text.
        b.andWhere(QStringLiteral("x=") + quoted(QStringLiteral("'; delete from t --")));
        QCOMPARE(b.text(), QStringLiteral("select a from VW_CARI where 1=1\n and x='''; delete from t --'"));
    }

    void namedParametersAndNulls()
    {
        test::TestDatabase tdb;
        auto c = tdb.connect();
        createTable(*c);
        Query q(*c);
        q.addLine(QStringLiteral("SELECT kod, tutar, ad, tarih FROM bxt_satir"));
        q.addLine(QStringLiteral("WHERE kod = :kod OR kod = :KOD2 ORDER BY id"));
        // Names match in any case and with or without the leading colon: "KOD" fills :kod and
        // ":kod2" fills :KOD2. setParam can be chained.
        q.setParam(QStringLiteral("KOD"), QStringLiteral("A1")).setParam(QStringLiteral(":kod2"), QStringLiteral("B'2"));
        q.open();
        // Two rows for A1 and one for B'2. Opening leaves the query on the first of them, so the
        // reads that follow need no call to next.
        QCOMPARE(q.rowCount(), 3);
        QCOMPARE(q.str(QStringLiteral("AD")), QStringLiteral("Fren Balatası Ön"));
        QCOMPARE(q.toDateTime(QStringLiteral("tarih")), QDateTime(QDate(2026, 1, 2), QTime(10, 0)));
        q.next();
        QCOMPARE(q.str(QStringLiteral("ad")), QStringLiteral("İç Lastik ŞĞÜ"));
        // This row's date is NULL, which must read as an invalid date-time and not as some default
        // day.
        QVERIFY(!q.toDateTime(QStringLiteral("tarih")).isValid());
        q.next();
        QCOMPARE(q.str(QStringLiteral("ad")), QString()); // NULL reads as empty text
        QCOMPARE(q.toFloat(QStringLiteral("tutar")), 100.0);
        QCOMPARE(q.toInt(QStringLiteral("tutar")), 100);
        // The third row was the last, so this step goes past it, and only then is eof true.
        q.next();
        QVERIFY(q.eof());
        // A column the result does not have is an error. Returning NULL would make a misspelt name
        // look like missing data.
        QVERIFY_THROWS_EXCEPTION(DbError, q.value(QStringLiteral("yok")));

        // A value spliced with the quoting helper cannot break out of its literal.
        Query s(*c, QStringLiteral("SELECT COUNT(*) AS N FROM bxt_satir WHERE kod = ") + quoted(QStringLiteral("B'2")));
        s.open();
        QCOMPARE(s.toInt(QStringLiteral("N")), 1);
        // With no rows the query is at its end at once, yet reading an existing column is still
        // allowed and gives empty text.
        Query empty(*c, QStringLiteral("SELECT kod FROM bxt_satir WHERE 1=0"));
        empty.open();
        QVERIFY(empty.isEmpty());
        QVERIFY(empty.eof());
        QCOMPARE(empty.str(QStringLiteral("kod")), QString());
    }

    // A large result repeats texts in some columns and not in others; every
    // cell must come back with its own value and kind, read whole or through
    // the cursor: texts that repeat, that never do, more distinct texts than
    // are shared, empty and NULL apart, a NUL inside a text, mixed kinds.
    void largeResultValues_data()
    {
        QTest::addColumn<bool>("cursor");
        QTest::newRow("whole") << false;
        QTest::newRow("cursor") << true;
    }
    void largeResultValues()
    {
        QFETCH(bool, cursor);
        test::TestDatabase tdb;
        auto c = tdb.connect();
        // The last column has no declared type, so SQLite stores what it is given without
        // converting it. That is how one column can hold integers, reals, texts, blobs and NULL.
        Query(*c, QStringLiteral("CREATE TABLE bxt_cok (id INTEGER PRIMARY KEY, benzersiz TEXT, az TEXT, orta TEXT, karisik)")).exec();
        // Row i gets its values by remainders. For i = 13 they are K13, Ön (13 % 4 is 1), M4 (13 /
        // 3 is 4 in whole numbers) and T6 (13 % 5 is 3 and 13 % 7 is 6). The first text column has
        // 2000 distinct values, the third 300.
        Query(*c, QStringLiteral(
                      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                      "INSERT INTO bxt_cok SELECT i, 'K' || i, "
                      "CASE i % 4 WHEN 0 THEN '' WHEN 1 THEN 'Ön' WHEN 2 THEN NULL ELSE 'a' || char(0) || 'b' END, "
                      "'M' || ((i / 3) % 300), "
                      "CASE i % 5 WHEN 0 THEN i WHEN 1 THEN i * 0.5 WHEN 2 THEN NULL WHEN 3 THEN 'T' || (i % 7) ELSE x'00ff' END FROM n"))
            .exec();
        // Works out the same values again in C++, independently of the SQL above. The two formulas
        // must be changed together.
        const auto expected = [](int i, int col) -> QVariant {
            switch (col) {
            case 0: return QStringLiteral("K%1").arg(i);
            case 1:
                switch (i % 4) {
                case 0: return QString::fromUtf8("", 0);
                case 1: return QStringLiteral("Ön");
                case 2: return QVariant();
                // The length is given because the text holds a NUL; read as a plain C string it
                // would end after the "a". The blob below needs its length for the same reason.
                default: return QString::fromUtf8("a\0b", 3);
                }
            case 2: return QStringLiteral("M%1").arg((i / 3) % 300);
            default:
                switch (i % 5) {
                // The cast matters because types are compared as well: SQLite integers are
                // expected as 64-bit values, and a plain int would count as a difference.
                case 0: return qlonglong(i);
                case 1: return i * 0.5;
                case 2: return QVariant();
                case 3: return QStringLiteral("T%1").arg(i % 7);
                default: return QByteArray("\x00\xff", 2);
                }
            }
        };
        // Twice on one connection: the second run reuses the cached statement.
        for (int run = 0; run < 2; ++run) {
            Query q(*c, QStringLiteral("SELECT benzersiz, az, orta, karisik FROM bxt_cok ORDER BY id"));
            if (cursor) {
                // Opens in steps of 10, then readAll fetches what is left, so that the count and
                // the loop below cover all 2000 rows as in the other mode.
                q.openIncremental(10);
                q.readAll();
            } else {
                q.open();
            }
            QCOMPARE(q.rowCount(), 2000);
            for (int r = 0; r < q.rowCount(); ++r) {
                q.setRecNo(r);
                for (int col = 0; col < 4; ++col) {
                    // Record numbers start at 0 while the ids start at 1, hence r + 1.
                    const QVariant got = q.value(col), want = expected(r + 1, col);
                    // The type is compared on its own because QVariant treats numbers of different
                    // types as equal when their values agree, so 5 and 5.0 would pass by value
                    // alone.
                    if (got.typeId() != want.typeId() || got != want)
                        QFAIL(qPrintable(QStringLiteral("row %1 column %2: %3 (%4), expected %5 (%6)")
                                             .arg(r + 1)
                                             .arg(col)
                                             .arg(got.toString(), QString::fromLatin1(got.typeName()), want.toString(),
                                                  QString::fromLatin1(want.typeName()))));
                }
            }
        }
    }

    // A text reaches the result as QString::fromUtf8 reads its bytes, however
    // long it is and wherever it falls among the others.
    void readerTexts_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("cursor");
        // The awkward cases are bytes that are not valid UTF-8, such as \xC3 followed by "(", a
        // three-byte character cut after its second byte, and a character that takes four bytes in
        // UTF-8 but two units in a QString. The long ones range from 5000 bytes to 100000, the
        // last being 50000 letters of two bytes.
        const QList<QPair<const char *, QByteArray>> texts = {
            {"ascii", QByteArray("29-206-889")},
            {"turkish", QByteArray("AMORTİSÖR ÖN ŞĞÜ ığ")},
            {"byte order mark", QByteArray("\xEF\xBB\xBFön")},
            {"invalid bytes", QByteArray("a\xC3(b\xFF\xFE")},
            {"cut short", QByteArray("ab\xE2\x82")},
            {"outside the basic plane", QByteArray("\xF0\x9F\x9A\x97 araç")},
            {"longer than a first block", QByteArray(5000, 'y')},
            {"long ascii", QByteArray(70000, 'x')},
            {"long turkish", QByteArray("ş").repeated(50000)},
        };
        // Every text is tried both ways, so nine texts make eighteen runs.
        for (const auto &[name, bytes] : texts) {
            QTest::addRow("%s, whole", name) << bytes << false;
            QTest::addRow("%s, cursor", name) << bytes << true;
        }
    }
    void readerTexts()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, cursor);
        test::TestDatabase tdb;
        auto c = tdb.connect();
        // The bytes go in as a hex blob cast to text: "ab" becomes CAST(x'6162' AS TEXT). Written
        // as an ordinary literal, the invalid bytes would already have been replaced while the
        // statement was being built as a QString.
        const QString t = QStringLiteral("CAST(x'%1' AS TEXT)").arg(QString::fromLatin1(bytes.toHex()));
        // It starts the result, follows a nearly full first block, a short
        // text and itself (a repeated text is kept once).
        Query q(*c, QStringLiteral("SELECT column1 AS t FROM (VALUES (%1), (substr(replace(hex(zeroblob(1000)), '0', 'a'), 1, 1000)), "
                                   "(%1), ('b'), (%1), (%1))")
                        .arg(t));
        if (cursor) {
            q.openIncremental(1);
            q.readAll();
        } else {
            q.open();
        }
        // Qt's own decoding is the yardstick, including the replacement characters it puts in for
        // invalid bytes.
        const QString want = QString::fromUtf8(bytes);
        const QStringList expected = {want, QString(1000, u'a'), want, QStringLiteral("b"), want, want};
        QCOMPARE(q.rowCount(), int(expected.size()));
        for (int r = 0; r < q.rowCount(); ++r) {
            q.setRecNo(r);
            QCOMPARE(q.value(0).typeId(), QMetaType::QString);
            QVERIFY2(q.value(0).toString() == expected[r], qPrintable(QStringLiteral("row %1").arg(r)));
        }
    }

    // Values a result is given (by a reader, a road, a screen) come back as
    // they went in: the same type and value, null apart from empty, and a
    // cell changed later, a row copied to another set, and rows of other
    // widths than the columns as well.
    void rowSetKeepsValues_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("null") << QVariant();
        // This is one beyond 2 to the power of 53 in size, which a double cannot hold exactly. A
        // cell that passed through a double would come back changed.
        QTest::newRow("integer") << QVariant(qlonglong(-9007199254740993LL));
        QTest::newRow("int") << QVariant(42);
        QTest::newRow("real") << QVariant(-0.1);
        QTest::newRow("text") << QVariant(QStringLiteral("İç Lastik ŞĞÜ"));
        // An empty text and the null text further down compare as equal in Qt, yet they must stay
        // distinct here.
        QTest::newRow("empty text") << QVariant(QString(""));
        QTest::newRow("text longer than a first block") << QVariant(QString(3000, u'ü'));
        QTest::newRow("long text") << QVariant(QString(40000, u'ğ'));
        QTest::newRow("null text") << QVariant(QString());
        // This variant has a type but no value, unlike the first row's, which has neither. Both
        // the null state and the type have to survive.
        QTest::newRow("null of a type") << QVariant(QMetaType::fromType<double>());
        QTest::newRow("bool") << QVariant(true);
        QTest::newRow("bytes") << QVariant(QByteArray("\x00\xff", 2));
        QTest::newRow("date") << QVariant(QDateTime(QDate(2026, 12, 14), QTime(9, 30)));
    }
    void rowSetKeepsValues()
    {
        QFETCH(QVariant, value);
        // Equality alone is too weak, since it overlooks number types and the gap between null and
        // empty text. The last condition looks at the string itself, because in Qt 6 a QVariant
        // holding a null QString does not report itself as null.
        const auto same = [](const QVariant &got, const QVariant &want) {
            return got.isValid() == want.isValid() && got.typeId() == want.typeId() && got.isNull() == want.isNull()
                && got == want
                && (want.typeId() != QMetaType::QString || got.toString().isNull() == want.toString().isNull());
        };
        RowSet r(QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        // The value under test goes into a different column in each of the three rows, so it is
        // stored at the middle, the start and the end of the columns.
        r.appendRow({QStringLiteral("önce"), value, qlonglong(7)});
        r.appendRow({value});                                       // shorter than the columns
        r.appendRow({1.5, QStringLiteral("x"), value, QString("fazla")}); // longer
        QVERIFY(same(r.at(0, 1), value));
        QVERIFY(same(r.at(1, 0), value));
        QVERIFY(same(r.at(2, 2), value));
        QCOMPARE(r.at(0, 0), QVariant(QStringLiteral("önce")));
        QCOMPARE(r.at(0, 2).typeId(), QMetaType::LongLong);
        QCOMPARE(r.at(2, 0).typeId(), QMetaType::Double);
        // A row keeps the width it was given: it is not padded to three columns, nor is the fourth
        // value dropped.
        QCOMPARE(r.row(1).size(), 1);
        QCOMPARE(r.row(2).size(), 4);
        QCOMPARE(r.row(2).at(3), QVariant(QStringLiteral("fazla")));

        RowSet kopya = RowSet::sameColumns(r);
        // Copying backwards gives the rows new numbers: row 0 of the copy is row 2 of the source,
        // and row 2 is row 0. A copy that merely kept the old positions would fail the checks
        // below.
        for (int i = 2; i >= 0; --i) kopya.appendRowOf(r, i);
        QCOMPARE(kopya.rowCount(), 3);
        QVERIFY(same(kopya.at(2, 1), value));
        QVERIFY(same(kopya.at(1, 0), value));
        QCOMPARE(kopya.row(0), r.row(2));

        // A changed cell changes in that set only.
        r.setValue(0, 0, value);
        r.setValue(2, 2, QStringLiteral("sonra"));
        QVERIFY(same(r.at(0, 0), value));
        QCOMPARE(r.at(2, 2), QVariant(QStringLiteral("sonra")));
        QVERIFY(same(kopya.at(0, 2), value));
        QVERIFY(same(r.at(0, 1), value));
    }

    // The procedures' variables read their one value straight from the
    // statement; it must be the value, and of the type, that the result set
    // gives for the same statement.
    void scalarValues_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantList>("values");
        QTest::newRow("integer") << "SELECT 42" << QVariantList{};
        QTest::newRow("real") << "SELECT 4.25" << QVariantList{};
        QTest::newRow("text") << "SELECT 'İç Lastik ŞĞÜ'" << QVariantList{};
        QTest::newRow("empty text") << "SELECT ''" << QVariantList{};
        QTest::newRow("null") << "SELECT NULL" << QVariantList{};
        QTest::newRow("blob") << "SELECT x'00ff41'" << QVariantList{};
        // The bound values make "Ön-7", a text and a number joined by SQLite.
        QTest::newRow("bound") << "SELECT ? || '-' || ?" << QVariantList{QStringLiteral("Ön"), 7};
        QTest::newRow("no row") << "SELECT kod FROM bxt_satir WHERE 0" << QVariantList{};
        // In descending order the first row is B'2, whose ad is NULL. Taking the wrong column or
        // the wrong row would give a text instead.
        QTest::newRow("first row, first column") << "SELECT ad, kod FROM bxt_satir ORDER BY id DESC" << QVariantList{};
        QTest::newRow("no result") << "UPDATE bxt_satir SET tutar = tutar WHERE 0" << QVariantList{};
    }
    void scalarValues()
    {
        QFETCH(QString, sql);
        QFETCH(QVariantList, values);
        test::TestDatabase tdb;
        auto c = tdb.connect();
        createTable(*c);
        // The first call goes to the connection's own version. The second names the base class,
        // which bypasses the override and takes the value from a full result set. The two must
        // agree.
        const QVariant fast = c->scalarSqlite(sql, values);
        const QVariant whole = c->SqlExecutor::scalarSqlite(sql, values);
        // The type is checked before the value because comparing variants can convert between
        // number types.
        QCOMPARE(fast.typeId(), whole.typeId());
        QCOMPARE(fast.isValid(), whole.isValid());
        QCOMPARE(fast, whole);
        // And again from the statement cache, the values of the first run gone.
        QCOMPARE(c->scalarSqlite(sql, values), whole);
    }

    // Once closed, the connection answers no statement, on any of its roads.
    void closedConnection()
    {
        test::TestDatabase tdb;
        auto c = tdb.connect();
        // A statement is run first to show that the connection worked, and it is the same text
        // that is refused after closing. A statement kept from before must not answer either.
        QCOMPARE(c->scalarSqlite(QStringLiteral("SELECT 1"), {}).toInt(), 1);
        c->close();
        QVERIFY(!c->isOpen());
        QVERIFY_THROWS_EXCEPTION(DbError, c->runSqlite(QStringLiteral("SELECT 1"), {}));
        QVERIFY_THROWS_EXCEPTION(DbError, c->scalarSqlite(QStringLiteral("SELECT 1"), {}));
        QVERIFY_THROWS_EXCEPTION(DbError, c->openSqlite(QStringLiteral("SELECT 1"), {}));
        QVERIFY_THROWS_EXCEPTION(DbError, Query(*c, QStringLiteral("SELECT 1 AS A")).open());
    }

    void driverErrorsBecomeExceptions()
    {
        test::TestDatabase tdb;
        auto c = tdb.connect();
        Query q(*c, QStringLiteral("SELECT * FROM yok_boyle_tablo"));
        try {
            // Creating the query does not touch the missing table; the error arises on opening. It
            // must carry the driver's own words, so that the cause reaches whoever reads the
            // message.
            q.open();
            QFAIL("no error");
        } catch (const DbError &e) {
            QVERIFY2(e.message().contains(QLatin1String("no such table")), qPrintable(e.message()));
            QCOMPARE(e.className(), QStringLiteral("EDatabaseError"));
        }
    }

    void procedureResultsAndOutputs()
    {
        test::TestDatabase tdb;
        auto c = tdb.connect();
        createTable(*c);
        ProcCall p(*c, QStringLiteral("bxtest_Ozet"));
        // Parameter names are accepted with or without the @, both when declared here and when the
        // outputs are read back.
        p.in(QStringLiteral("@KOD"), QStringLiteral("A1")).out(QStringLiteral("@TOPLAM")).out(QStringLiteral("@ADET"));
        p.open();
        // The two A1 rows add up to 14.75, and doubled that is 29.5.
        QCOMPARE(p.output(QStringLiteral("TOPLAM")).toDouble(), 29.5); // default @CARPAN 2
        QCOMPARE(p.output(QStringLiteral("@ADET")).toInt(), 2);
        QCOMPARE(p.rowCount(), 2); // the first result only
        QCOMPARE(p.columns(), (QStringList{"kod", "tutar", "ad"}));

        ProcCall none(*c, QStringLiteral("bxtest_Ozet"));
        // TOPLAM goes in as 99 and no row matches. Reading 0 afterwards proves that the
        // procedure's result replaced the starting value.
        none.in(QStringLiteral("KOD"), QStringLiteral("yok")).in(QStringLiteral("CARPAN"), 3).out(QStringLiteral("TOPLAM"), 99).out(QStringLiteral("ADET"));
        none.open();
        QCOMPARE(none.output(QStringLiteral("TOPLAM")).toDouble(), 0.0);
        QVERIFY(none.isEmpty());

        // EXEC text with positional parameters, as the screens send it.
        Query e(*c, QStringLiteral("EXEC bxtest_Ozet :KOD,:CARPAN"));
        // In EXEC text the position decides which argument a value fills; the names only link the
        // text to setParam.
        e.setParam(QStringLiteral("KOD"), QStringLiteral("A1")).setParam(QStringLiteral("CARPAN"), 10);
        e.open();
        QCOMPARE(e.rowCount(), 2);
        QCOMPARE(e.str(QStringLiteral("ad")), QStringLiteral("Fren Balatası Ön"));

        Query missing(*c, QStringLiteral("EXEC ap_YokBoyle :A"));
        QVERIFY_THROWS_EXCEPTION(DbError, missing.open());
        // bxtest_Yaz is called with three arguments elsewhere. With one, the call has to fail
        // rather than run with the others as NULL.
        Query tooFew(*c, QStringLiteral("EXEC bxtest_Yaz :A"));
        QVERIFY_THROWS_EXCEPTION(DbError, tooFew.open());
    }

    void procedureIsAllOrNothing()
    {
        test::TestDatabase tdb;
        auto c = tdb.connect();
        createTable(*c);
        // The last argument decides the outcome: with 0 the call succeeds and reports 3 rows, with
        // 1 it raises an error that names the key.
        Query ok(*c, QStringLiteral("EXEC bxtest_Yaz 'C3', 2.5, 0"));
        ok.open();
        QCOMPARE(ok.toInt(QStringLiteral("ADET")), 3);

        Query bad(*c, QStringLiteral("EXEC bxtest_Yaz :K, 1, 1"));
        bad.setParam(QStringLiteral("K"), QStringLiteral("D4"));
        try {
            bad.open();
            QFAIL("no error");
        } catch (const DbError &e) {
            QCOMPARE(e.message(), QStringLiteral("Yazma hatası: D4"));
        }
        // None of the failed call's rows may remain, although no transaction was opened around it
        // here.
        Query n(*c, QStringLiteral("SELECT COUNT(*) AS N FROM bxt_satir WHERE kod = 'D4'"));
        n.open();
        QCOMPARE(n.toInt(QStringLiteral("N")), 0);

        // Inside the caller's transaction the procedure's failure undoes only its own part.
        {
            Transaction t(*c);
            Query(*c, QStringLiteral("INSERT INTO bxt_satir(kod, tutar) VALUES('E5', 1)")).exec();
            // The failing call uses the same key as the row just inserted, so the count afterwards
            // tells them apart: 1 means the caller's row stayed and the procedure's went. The
            // outer transaction must still be open for the commit that follows.
            QVERIFY_THROWS_EXCEPTION(DbError, Query(*c, QStringLiteral("EXEC bxtest_Yaz 'E5', 1, 1")).open());
            t.commit();
        }
        n.setSql(QStringLiteral("SELECT COUNT(*) AS N FROM bxt_satir WHERE kod = 'E5'"));
        n.open();
        QCOMPARE(n.toInt(QStringLiteral("N")), 1);
        // A transaction left without commit rolls back.
        {
            // Leaving the block destroys the transaction without a commit, which must bring the
            // deleted rows back.
            Transaction t(*c);
            Query(*c, QStringLiteral("DELETE FROM bxt_satir")).exec();
        }
        n.setSql(QStringLiteral("SELECT COUNT(*) AS N FROM bxt_satir"));
        n.open();
        // Three sample rows, three from the C3 call and the one E5 row make 7.
        QCOMPARE(n.toInt(QStringLiteral("N")), 7);
    }

    void functions()
    {
        test::TestDatabase tdb;
        auto c = tdb.connect();
        // The first column has no alias and is read by its position; the others are read by name.
        Query q(*c, QStringLiteral("SELECT dbo.af_EngChange('şişe ĞÜÇÖ ı',''), dbo.af_EngChange(:P,'') AS B, RIGHT('resim.jpeg',3) AS U, ISNULL(NULL,'x') AS I, GETDATE() AS G"));
        q.setParam(QStringLiteral("P"), QStringLiteral("ÞÝÐ þýð"));
        q.open();
        QCOMPARE(q.value(0).toString(), QStringLiteral("SISE GUCO I"));
        QCOMPARE(q.str(QStringLiteral("B")), QStringLiteral("SIG SIG"));
        QCOMPARE(q.str(QStringLiteral("U")), QStringLiteral("peg"));
        QCOMPARE(q.str(QStringLiteral("I")), QStringLiteral("x"));
        // The clock is read twice, by the statement and by the test, so up to a minute of
        // difference is allowed.
        QVERIFY(qAbs(q.toDateTime(QStringLiteral("G")).secsTo(QDateTime::currentDateTime())) < 60);
    }

    void timeout()
    {
        test::TestDatabase tdb;
        auto c = tdb.connect();
        // The recursion has no end condition, so this statement never finishes by itself and only
        // the time limit can stop it.
        Query q(*c, QStringLiteral("WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r) SELECT COUNT(*) FROM r"));
        q.setTimeout(1);
        QElapsedTimer t;
        t.start();
        QVERIFY_THROWS_EXCEPTION(DbError, q.open());
        QVERIFY(t.elapsed() < 5000);
        // The interruption must end that one statement and leave the connection fit for the next.
        Query after(*c, QStringLiteral("SELECT 1 AS X"));
        after.open();
        QCOMPARE(after.toInt(QStringLiteral("X")), 1);
    }

    void badFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("exists");
        // The second column tells a file that is not there from one that is there with no content;
        // both have empty bytes.
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("garbage") << QByteArray(4096, 'x') << true;
        // SQLite takes a file of no length for a new, empty database, so opening it fails only if
        // the layer refuses it expressly.
        QTest::newRow("empty file") << QByteArray() << true;
    }
    void badFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bozuk.db"));
        // The file object lives only in this block, so its content is written out and the file
        // closed before the connection tries it.
        if (exists) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        Connection c(QStringLiteral("dbSirket"));
        try {
            c.openEmbedded(path, bx::embedded::engine());
            QFAIL("opened");
        } catch (const DbError &e) {
            // The message must name the file, so that the user can tell which one could not be
            // opened.
            QVERIFY2(e.message().contains(path), qPrintable(e.message()));
        }
        QVERIFY(!c.isOpen());
        if (exists) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), content); // nothing written over it
        }
    }

    // The same statements and calls through ODBC (SQLite ODBC driver) and
    // through the SQLite driver give the same rows and outputs.
    void odbcParity_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::newRow("select") << "SELECT kod, tutar, ad FROM bxt_satir WHERE kod = :KOD ORDER BY id";
        QTest::newRow("functions") << "SELECT dbo.af_EngChange(ad,'') AS F, RIGHT(kod,1) AS R, ISNULL(ad,'-') AS A FROM bxt_satir ORDER BY id";
        QTest::newRow("exec") << "EXEC bxtest_Ozet :KOD";
        QTest::newRow("concat") << "SELECT 'Kod: ' + kod AS K FROM bxt_satir WHERE kod = :KOD";
    }
    void odbcParity()
    {
        QFETCH(QString, sql);
        test::TestDatabase tdb;
        {
            auto c = tdb.connect();
            createTable(*c);
        }
        auto lite = tdb.connect(QStringLiteral("lite"));
        auto odbc = tdb.connect(QStringLiteral("odbc"), true);
        // The dialect follows the database behind the connection, not the road to it, so the T-SQL
        // below has to be translated for ODBC as well.
        QCOMPARE(odbc->dialect(), Dialect::Embedded);
        Query a(*lite, sql), b(*odbc, sql);
        // KOD is set only where the statement has it, since a value under an unknown name is an
        // error.
        if (sql.contains(QLatin1String(":KOD"))) {
            a.setParam(QStringLiteral("KOD"), QStringLiteral("A1"));
            b.setParam(QStringLiteral("KOD"), QStringLiteral("A1"));
        }
        a.open();
        b.open();
        // Without this, two empty results would count as agreeing.
        QVERIFY(a.rowCount() > 0);
        QCOMPARE(b.rowCount(), a.rowCount());
        QCOMPARE(b.columns(), a.columns());
        for (int r = 0; r < a.rowCount(); ++r) {
            a.setRecNo(r);
            b.setRecNo(r);
            // Cells are compared as text, so that a mere difference in the type a driver reports
            // does not fail the test.
            for (int col = 0; col < a.columns().size(); ++col)
                QCOMPARE(asText(b.value(col)), asText(a.value(col)));
        }
    }

    // A parameter the statement uses but nobody set, or a value under a name
    // the statement does not have, is an error carrying the statement; never a
    // silent NULL. The same on the SQLite driver and through ODBC.
    // Nothing of the build tree is compiled in: the ODBC road loads the engine's functions
    // from beside the running program, where the build puts every program and the extension.
    void odbcExtensionBesideProgram()
    {
        const QString path = Connection::sqliteExtensionPath();
        // Only the folder is compared here; that the extension really is there is checked
        // separately below.
        QCOMPARE(QFileInfo(path).absolutePath(), QCoreApplication::applicationDirPath());
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    }

    void strictParameters_data()
    {
        QTest::addColumn<bool>("odbc");
        QTest::addColumn<QString>("sql");
        // The names are the ones the test sets, and the last column is the name the error must
        // mention.
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("missing");
        const QString select = QStringLiteral("SELECT kod FROM bxt_satir WHERE kod = :KOD AND tutar > :ALT");
        const QString exec = QStringLiteral("EXEC bxtest_Ozet :KOD");
        for (const bool odbc : {false, true}) {
            const char *road = odbc ? "odbc" : "sqlite";
            QTest::addRow("%s: unset", road) << odbc << select << QStringList{"KOD"} << "ALT";
            // ALTT does not occur in the statement, so finding it in the message shows that the
            // wrong name itself was reported, even though ALT is unset here too.
            QTest::addRow("%s: misspelt", road) << odbc << select << QStringList{"KOD", "ALTT"} << "ALTT";
            QTest::addRow("%s: exec unset", road) << odbc << exec << QStringList{} << "KOD";
            QTest::addRow("%s: exec extra", road) << odbc << exec << QStringList{"KOD", "CARIKODU"} << "CARIKODU";
        }
    }
    void strictParameters()
    {
        QFETCH(bool, odbc);
        QFETCH(QString, sql);
        QFETCH(QStringList, names);
        QFETCH(QString, missing);
        test::TestDatabase tdb;
        {
            auto c = tdb.connect();
            createTable(*c);
        }
        auto c = tdb.connect(QStringLiteral("strict"), odbc);
        Query q(*c, sql);
        for (const QString &n : names) q.setParam(n, QStringLiteral("A1"));
        try {
            q.open();
            QFAIL("no error");
        } catch (const DbError &e) {
            QVERIFY2(e.message().contains(missing), qPrintable(e.message()));
            // The text must be the one the caller wrote, not its translation with question marks.
            QVERIFY2(e.message().contains(sql), qPrintable(e.message()));
        }
        // Set as the statement names them, it runs.
        Query ok(*c, sql);
        // Sets just the names the statement contains, in small letters to show again that case
        // does not matter. With A1 and a lower limit of 1.0 the select finds both A1 rows.
        for (const QString &n : {QStringLiteral("KOD"), QStringLiteral("ALT")})
            if (sql.contains(u':' + n)) ok.setParam(n.toLower(), n == QLatin1String("ALT") ? QVariant(1.0) : QVariant(QStringLiteral("A1")));
        ok.open();
        QVERIFY(ok.rowCount() > 0);
    }

    void odbcProcedureOutputs()
    {
        test::TestDatabase tdb;
        {
            auto c = tdb.connect();
            createTable(*c);
        }
        // The same procedure and figures as on the SQLite driver, so outputs and the first result
        // must both come through ODBC.
        auto odbc = tdb.connect(QStringLiteral("odbc"), true);
        ProcCall p(*odbc, QStringLiteral("bxtest_Ozet"));
        p.in(QStringLiteral("KOD"), QStringLiteral("A1")).out(QStringLiteral("TOPLAM")).out(QStringLiteral("ADET"));
        p.open();
        QCOMPARE(p.output(QStringLiteral("TOPLAM")).toDouble(), 29.5);
        QCOMPARE(p.output(QStringLiteral("ADET")).toInt(), 2);
        QCOMPARE(p.rowCount(), 2);
        // Writes through ODBC are seen by the other driver.
        Query(*odbc, QStringLiteral("EXEC bxtest_Yaz 'Z9', 3, 0")).open();
        auto lite = tdb.connect(QStringLiteral("lite"));
        Query n(*lite, QStringLiteral("SELECT SUM(tutar) AS T FROM bxt_satir WHERE kod = 'Z9'"));
        n.open();
        // The call wrote three rows of 3 under Z9, so their sum is 9.
        QCOMPARE(n.toFloat(QStringLiteral("T")), 9.0);
    }
};

// Supplies main with a QCoreApplication and no GUI, which the extension test needs for the
// program's folder. The moc file is included after it because the class with Q_OBJECT is defined
// in this source and not in a header.
QTEST_GUILESS_MAIN(TestDb)
#include "tst_db.moc"
