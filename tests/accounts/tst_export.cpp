// Spreadsheet export, read back by independent readers: openpyxl for xlsx,
// xlrd for the Excel 97 files of our own writer.
#include "accounts/biffwriter.h"
#include "accounts/export.h"
#include "db/rowset.h"
#include "tests/support/scripteddialogs.h"
#include "dialogs/listdef.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using namespace bx::accounts;
using namespace bx::db;
using namespace bx::dialogs;

using namespace bx;

namespace {

// Ş, Ğ, İ, ş, ğ and ı lie outside Latin-1 while the others lie inside it, so a writer that stores
// text in one byte per character, or picks the wrong code page, fails on this string.
const QString kTurkish = QStringLiteral("ŞĞÜİÖÇşğüıöç");

// Runs readsheet.py on the written file and parses the JSON it prints. Each row comes back as an
// array of cells, and each cell as an array of type, value and number format, the shape cell()
// builds. A failed run gives an empty array and leaves sheet untouched, so the callers' row counts
// fail rather than pass on nothing. BEXORA_SOURCE_DIR must name the source tree, or the script
// path is wrong.
QJsonArray readSheet(const QString &kind, const QString &path, QString *sheet = nullptr)
{
    const QString script = QString::fromLocal8Bit(qgetenv("BEXORA_SOURCE_DIR")) + "/tests/accounts/readsheet.py";
    QProcess p;
    p.start("/usr/bin/python3", {script, kind, path});
    // waitForFinished is also false when the interpreter could not start or runs longer than 60
    // seconds. The script's error output goes to the test log, since the caller sees nothing but
    // the empty result.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        qWarning() << p.readAllStandardError();
        return {};
    }
    const QJsonObject o = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    if (sheet) *sheet = o["sheet"].toString();
    return o["rows"].toArray();
}

// The defaults are empty strings, not JSON nulls, so cell("empty") stands for ["empty", "", ""]
// and must match the script's output exactly.
QJsonArray cell(const QString &type, const QJsonValue &value = QString(), const QString &format = QString())
{
    return QJsonArray{type, value, format};
}

// Hidden entries and folders are included on purpose: a temporary file left behind by a writer, or
// a folder in the target's place, shows up when a test compares the whole listing.
QStringList files(const QString &dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot | QDir::Dirs);
}

// A list as the account screens declare one.
ListDef sampleList()
{
    // The rows mix the value kinds the export has to tell apart: text, floating and whole numbers,
    // dates held as text, QDate and QDateTime, booleans and nulls. STOK_KODU "00123" must stay
    // text, or its leading zeros are lost.
    auto rows = std::make_shared<RowSet>(QStringList{"STOK_KODU", "ACIKLAMA", "TUTAR", "ADET", "TARIH", "GIZLI", "KAYIT", "DURUM"});
    rows->appendRow({"00123", QString("Şahin " + kTurkish), 1234.5, qlonglong(-3), "2026-03-15 00:00:00", "saklı",
                     QDateTime(QDate(2026, 3, 15), QTime(14, 30)), true});
    // Second row for the nulls and the other forms: a null text, a null date and time, a negative
    // fraction, a QDate instead of date text, and false.
    rows->appendRow({"AB-7", QVariant(), -0.25, qlonglong(1250000), QDate(2025, 12, 31), "x", QVariant(), false});
    ListDef list;
    list.name = "liste";
    list.rows = rows;
    auto col = [](const QString &field, const QString &caption, const QString &format = {}, bool visible = true) {
        ListColumn c;
        c.field = field;
        c.caption = caption;
        c.format = format;
        c.visible = visible;
        return c;
    };
    // The column order differs from the field order in the row set, so cells must be looked up by
    // field name. GIZLI is invisible and must be left out, while YOK has no field in the row set
    // and must still give a caption over empty cells. Nine columns are declared and eight are
    // written.
    list.columns = {col("ACIKLAMA", "Açıklama"), col("STOK_KODU", "Stok Kodu"), col("TUTAR", "Tutar", ",0.00;-,0.00"),
                    col("ADET", "Adet", ",0.;-,0."), col("TARIH", "Tarih", "dd.mm.yyyy"), col("GIZLI", "Gizli", {}, false),
                    col("KAYIT", "Kayıt", "dd.mm.yyyy hh:nn"), col("DURUM", "Durum"), col("YOK", "Yok")};
    return list;
}

} // namespace

// Qt Test runs each private slot as a test and calls a slot once per row of the matching _data
// slot. The tests share no state: those that write files make their own temporary folder.
class TestExport : public QObject {
    Q_OBJECT

private slots:
    // Pairs of a Delphi display format and the Excel format expected for it. A leading comma alone
    // asks for thousands grouping in Delphi, while Excel needs the full "#,##0" pattern.
    void excelFormat_data()
    {
        QTest::addColumn<QString>("delphi");
        QTest::addColumn<QString>("excel");
        // clang-format off
        QTest::newRow("amount") << ",0.00;-,0.00" << "#,##0.00;-#,##0.00";
        QTest::newRow("hint amount") << "###,##0.00" << "###,##0.00";
        // The dot at the end has no decimals after it and must go, since Excel would show a bare
        // decimal point after the number.
        QTest::newRow("whole with dot") << ",0.;-,0." << "#,##0;-#,##0";
        QTest::newRow("optional decimals") << "#,###.##" << "#,###.##";
        QTest::newRow("plain") << "0.00" << "0.00";
        QTest::newRow("four decimals") << "##.0000" << "##.0000";
        // Bare letters have to be quoted in the Excel format so that they are printed as text. In
        // the next row the single quotes of Delphi become double quotes, in both the positive and
        // the negative section.
        QTest::newRow("lira suffix") << ",0.00 TL" << "#,##0.00\" TL\"";
        QTest::newRow("quoted suffix") << ",0.00' TL';-,0.00' TL'" << "#,##0.00\" TL\";-#,##0.00\" TL\"";
        QTest::newRow("general") << "" << "";
        QTest::newRow("date") << "dd.mm.yyyy" << "dd.mm.yyyy";
        // Delphi writes minutes as nn, Excel as mm; Excel reads mm as minutes here because it
        // follows hh.
        QTest::newRow("date and minutes") << "dd.mm.yyyy hh:nn" << "dd.mm.yyyy hh:mm";
        // The slash is the date separator placeholder in Delphi, not a literal slash, and is
        // expected to come out as the Turkish dot.
        QTest::newRow("date separator") << "dd/mm/yyyy" << "dd.mm.yyyy";
        // clang-format on
    }
    void excelFormat()
    {
        QFETCH(QString, delphi);
        QFETCH(QString, excel);
        QCOMPARE(excelNumberFormat(delphi), excel);
    }

    // Saves the sample list through a scripted dialog and reads the workbook back, so values, cell
    // types and number formats are checked as another program sees them.
    void saveToExcelReadBack()
    {
        QTemporaryDir dir;
        test::ScriptedDialogs dialogs;
        dialogs.fileNames << dir.filePath("liste.xls");
        QVERIFY(SaveToExcel(sampleList(), dialogs));
        QCOMPARE(dialogs.texts("save"), QStringList{"Excel'e Aktar|Excel  (*.xls)"});
        QVERIFY(dialogs.texts().isEmpty());
        // The name given ends in .xls but the content is xlsx, so the extension is changed.
        // Comparing the full listing also proves that no second or temporary file remains.
        QCOMPARE(files(dir.path()), QStringList{"liste.xlsx"});

        const QJsonArray rows = readSheet("xlsx", dir.filePath("liste.xlsx"));
        // One caption row plus the two data rows.
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0].toArray(),
                 QJsonArray({cell("text", "Açıklama", "General"), cell("text", "Stok Kodu", "General"),
                             cell("text", "Tutar", "General"), cell("text", "Adet", "General"),
                             cell("text", "Tarih", "General"), cell("text", "Kayıt", "General"),
                             cell("text", "Durum", "General"), cell("text", "Yok", "General")}));
        // Values are typed by content and formats come from the columns: the date held as text
        // becomes a real date cell, and "00123" stays text. The last cell belongs to YOK, which
        // has no data.
        QCOMPARE(rows[1].toArray(),
                 QJsonArray({cell("text", QString("Şahin " + kTurkish), "General"), cell("text", "00123", "General"),
                             cell("number", 1234.5, "#,##0.00;-#,##0.00"), cell("number", -3, "#,##0;-#,##0"),
                             cell("date", "2026-03-15T00:00:00", "dd.mm.yyyy"),
                             cell("date", "2026-03-15T14:30:00", "dd.mm.yyyy hh:mm"), cell("bool", true, "General"),
                             cell("empty")}));
        // Nulls become empty cells without a format, even in KAYIT, whose column does have one.
        QCOMPARE(rows[2].toArray(),
                 QJsonArray({cell("empty"), cell("text", "AB-7", "General"),
                             cell("number", -0.25, "#,##0.00;-#,##0.00"), cell("number", 1250000, "#,##0;-#,##0"),
                             cell("date", "2025-12-31T00:00:00", "dd.mm.yyyy"), cell("empty"),
                             cell("bool", false, "General"), cell("empty")}));
    }

    void saveToExcelName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        // clang-format off
        QTest::newRow("no extension") << "bakiye" << "bakiye.xlsx";
        QTest::newRow("xls") << "bakiye.xls" << "bakiye.xlsx";
        // The suffix must be recognised whatever its case, and the Turkish İ in the base name must
        // survive unchanged.
        QTest::newRow("upper case xls") << "BAKİYE.XLS" << "BAKİYE.xlsx";
        // The last suffix alone is replaced; cutting at the first dot would give "bakiye.xlsx" and
        // lose the year.
        QTest::newRow("dots in name") << "bakiye.2026.xls" << "bakiye.2026.xlsx";
        QTest::newRow("xlsx already") << "bakiye.xlsx" << "bakiye.xlsx";
        // clang-format on
    }
    void saveToExcelName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QTemporaryDir dir;
        test::ScriptedDialogs dialogs;
        dialogs.fileNames << dir.filePath(typed);
        QVERIFY(SaveToExcel(sampleList(), dialogs));
        QCOMPARE(files(dir.path()), QStringList{written});
        QCOMPARE(readSheet("xlsx", dir.filePath(written)).size(), 3);
    }

    // With no file name queued, the scripted dialog answers as if the user had cancelled. The save
    // must then return false, show no message and write nothing.
    void saveToExcelCancelled()
    {
        QTemporaryDir dir;
        const QString home = QDir::currentPath();
        // The temporary folder becomes the current one so that a file written under an empty or
        // relative name would land where files() can see it.
        QVERIFY(QDir::setCurrent(dir.path()));
        test::ScriptedDialogs dialogs;
        const bool saved = SaveToExcel(sampleList(), dialogs);
        // The old folder is restored before the first check on the result, because a failing
        // QVERIFY leaves the function at once and later tests would run in a deleted folder.
        QDir::setCurrent(home);
        QVERIFY(!saved);
        QCOMPARE(dialogs.texts("save").size(), 1);
        QVERIFY(dialogs.texts().isEmpty());
        QVERIFY(files(dir.path()).isEmpty());
    }

    // A write that cannot finish tells the user and leaves what was there.
    void saveToExcelFailure()
    {
        QTemporaryDir dir;
        test::ScriptedDialogs dialogs;
        // The folder "yok" is not created, so the target cannot be opened for writing.
        dialogs.fileNames << dir.filePath("yok/liste.xls");
        QVERIFY(!SaveToExcel(sampleList(), dialogs));
        QVERIFY(dialogs.lastUyari().startsWith("Excel dosyası yazılamadı.\n"));
        QCOMPARE(dialogs.lastUyariKind(), 1);

        QVERIFY(QDir(dir.path()).mkdir("liste.xlsx")); // a folder holds the target's name
        dialogs.fileNames << dir.filePath("liste.xls");
        QVERIFY(!SaveToExcel(sampleList(), dialogs));
        QCOMPARE(files(dir.path()), QStringList{"liste.xlsx"});
        QVERIFY(QFileInfo(dir.filePath("liste.xlsx")).isDir());
        // One message for each of the two failed saves.
        QCOMPARE(dialogs.texts().size(), 2);
    }

    // Takes a row set straight to the Excel 97 writer, without list columns. Captions are
    // therefore the field names, and date formats have to be derived from the values.
    void exportViewReadBack()
    {
        QTemporaryDir dir;
        RowSet rows({"SIPNO", "ACIKLAMA", "MIKTAR", "TARIH", "KAYITTARIH", "NOT", "ONAY"});
        // 5003 characters at two bytes each make 10006 bytes, above the 8224 bytes a record can
        // hold, so the text must be split over a continuation record and joined again without
        // loss.
        const QString longText = QString(QString(5000, u'ğ') + "son"); // longer than one record
        rows.appendRow({"S-0001", kTurkish, 12.5, "2026-01-31 00:00:00", QDateTime(QDate(2026, 2, 1), QTime(8, 15, 30)),
                        longText, true});
        // This row holds a null and an empty string side by side in meaning: the null must come
        // back as an empty cell, the "" as a text cell without characters.
        rows.appendRow({"S-0002", QVariant(), qlonglong(-7), QDate(2024, 2, 29), "2026-02-02 23:59:59", "", false});
        // Enough distinct texts to run the shared strings over several records.
        for (int i = 0; i < 3000; ++i)
            rows.appendRow({QString("S-%1").arg(i + 3, 4, 10, QChar('0')), QString(QString("Kalem %1 ").arg(i) + kTurkish),
                            double(i) / 4, QVariant(), QVariant(), QVariant(), QVariant()});

        QString error;
        QVERIFY2(ExportViewToExcel(rows, dir.filePath("analiz.xlsx"), &error), qPrintable(error));
        // The .xlsx asked for is turned into .xls, to match the format really written.
        QCOMPARE(files(dir.path()), QStringList{"analiz.xls"});

        QString sheet;
        const QJsonArray got = readSheet("xls", dir.filePath("analiz.xls"), &sheet);
        QCOMPARE(sheet, QString("Sayfa1"));
        QCOMPARE(got.size(), 3003);
        QCOMPARE(got[0].toArray(),
                 QJsonArray({cell("text", "SIPNO", "General"), cell("text", "ACIKLAMA", "General"),
                             cell("text", "MIKTAR", "General"), cell("text", "TARIH", "General"),
                             cell("text", "KAYITTARIH", "General"), cell("text", "NOT", "General"),
                             cell("text", "ONAY", "General")}));
        // A value at midnight gets the plain date format, while 08:15:30 adds hours, minutes and
        // seconds. Booleans are written as the numbers 1 and 0.
        QCOMPARE(got[1].toArray(),
                 QJsonArray({cell("text", "S-0001", "General"), cell("text", kTurkish, "General"),
                             cell("number", 12.5, "General"), cell("date", "2026-01-31T00:00:00", "dd.mm.yyyy"),
                             cell("date", "2026-02-01T08:15:30", "dd.mm.yyyy hh:mm:ss"),
                             cell("text", longText, "General"), cell("number", 1, "General")}));
        QCOMPARE(got[2].toArray(),
                 QJsonArray({cell("text", "S-0002", "General"), cell("empty"), cell("number", -7, "General"),
                             cell("date", "2024-02-29T00:00:00", "dd.mm.yyyy"),
                             cell("date", "2026-02-02T23:59:59", "dd.mm.yyyy hh:mm:ss"), cell("text", "", "General"),
                             cell("number", 0, "General")}));
        // Samples the first, middle and last generated rows. They start at index 3, after the
        // caption row and the two rows above: i = 2999 is read from got[3002] and carries the code
        // S-3002.
        for (int i : {0, 1, 1499, 2999}) {
            const QJsonArray r = got[i + 3].toArray();
            QCOMPARE(r[0].toArray()[1], QJsonValue(QString("S-%1").arg(i + 3, 4, 10, QChar('0'))));
            QCOMPARE(r[1].toArray()[1], QJsonValue(QString(QString("Kalem %1 ").arg(i) + kTurkish)));
            QCOMPARE(r[2].toArray(), cell("number", double(i) / 4, "General"));
        }
    }

    void exportViewLimits_data()
    {
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<int>("columnCount");
        QTest::addColumn<bool>("written");
        // A sheet has 65536 rows and 256 columns, and the captions take the first row. That leaves
        // 65535 data rows as the largest list that fits.
        QTest::newRow("last row") << 65535 << 1 << true;
        QTest::newRow("one row too many") << 65536 << 1 << false;
        QTest::newRow("one column too many") << 1 << 257 << false;
    }
    void exportViewLimits()
    {
        QFETCH(int, rowCount);
        QFETCH(int, columnCount);
        QFETCH(bool, written);
        QTemporaryDir dir;
        QStringList names;
        for (int c = 0; c < columnCount; ++c) names << QString("K%1").arg(c);
        RowSet rows(names);
        for (int r = 0; r < rowCount; ++r)
            rows.appendRow(QVector<QVariant>(columnCount, double(r)));
        QString error;
        QCOMPARE(ExportViewToExcel(rows, dir.filePath("buyuk"), &error), written);
        if (!written) {
            QCOMPARE(error, QString("Excel 97 dosyası en çok 65535 satır ve 256 sütun alır; liste %1 satır, %2 sütun.")
                                .arg(rowCount)
                                .arg(columnCount));
            // The limits must stop the export before a file appears under the target name.
            QVERIFY(files(dir.path()).isEmpty());
            return;
        }
        const QJsonArray got = readSheet("xls", dir.filePath("buyuk.xls"));
        QCOMPARE(got.size(), rowCount + 1);
        // Each cell holds its row's index, so the last cell proves that no row was dropped or
        // wrapped around: with 65535 rows it reads 65534.
        QCOMPARE(got.last().toArray()[0].toArray(), cell("number", rowCount - 1, "General"));
    }

    // A workbook past 109 allocation sectors needs the extended sector list.
    void largeWorkbook()
    {
        QTemporaryDir dir;
        // The texts must differ, or the shared string table would store them once. The row number
        // in front sees to that. 1900 texts of about 2100 two-byte characters give roughly 8 MB,
        // and 109 sectors of 128 entries, each for a 512-byte sector, cover about 7.1 MB.
        RowSet rows({"METIN"});
        for (int r = 0; r < 1900; ++r)
            rows.appendRow({QString(QString::number(r) + QString(2100, QChar(u'ş' + r % 3)))});
        QString error;
        QVERIFY2(ExportViewToExcel(rows, dir.filePath("uzun.xls"), &error), qPrintable(error));
        QFile f(dir.filePath("uzun.xls"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray header = f.read(512);
        // The compound file header keeps the count of allocation sectors at offset 44 and has room
        // for 109 of their positions itself. Checking both counts makes sure the test really
        // reaches the extended list.
        QVERIFY(qFromLittleEndian<quint32>(header.constData() + 44) > 109); // FAT sectors
        QVERIFY(qFromLittleEndian<quint32>(header.constData() + 72) > 0);   // DIFAT sectors
        const QJsonArray got = readSheet("xls", f.fileName());
        QCOMPARE(got.size(), 1901);
        for (int r : {0, 950, 1899})
            QCOMPARE(got[r + 1].toArray()[0].toArray()[1],
                     QJsonValue(QString(QString::number(r) + QString(2100, QChar(u'ş' + r % 3)))));
    }

    // A write that cannot finish leaves nothing new and nothing half-written.
    void exportViewFailure()
    {
        QTemporaryDir dir;
        RowSet rows({"A"});
        rows.appendRow({1.0});
        QString error;
        QVERIFY(!ExportViewToExcel(rows, dir.filePath("yok/analiz"), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(files(dir.path()).isEmpty());

        QVERIFY(QDir(dir.path()).mkdir("analiz.xls")); // a folder holds the target's name
        // Cleared so that the text of the first failure cannot satisfy the check on the second.
        error.clear();
        QVERIFY(!ExportViewToExcel(rows, dir.filePath("analiz.xlsx"), &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(files(dir.path()), QStringList{"analiz.xls"});
        QVERIFY(QFileInfo(dir.filePath("analiz.xls")).isDir());
    }
};

// Starts without a GUI application, so the export code run here must get by with a
// QCoreApplication.
QTEST_GUILESS_MAIN(TestExport)
#include "tst_export.moc"
