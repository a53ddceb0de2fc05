// The report engine: layouts painted into PDF files and read back with pdftotext.
#include "util/error.h"
#include "report/report.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace bx::util;

using namespace bx::report;

namespace {

// The text of every page of a PDF, pages split at form feeds.
QStringList pdfPages(const QString &file)
{
    // Needs pdftotext on the path. If it cannot be started or takes over 20 seconds the list comes
    // back empty, and callers notice through their page count.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    if (!p.waitForFinished(20000)) return {};
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f');
    // pdftotext ends each page with a form feed, the last one included, so splitting leaves an
    // empty piece at the end that is not a page.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// A statement-like layout: title, column headings, one line per row, totals,
// page footer.
Report statement(int rowCount)
{
    // Each band is completed before the next r.add(). Keep it so: bands live in a list inside the
    // report, and a reference to an earlier one may not survive the list growing.
    Report r;
    r.title = QStringLiteral("Deneme Ekstresi");
    auto rows = std::make_shared<TableRows>(QStringList{"TARIH", "BELGE_NO", "BORC"});
    // The day runs from 1 to 28 and starts over, so each date exists in March. Row 0 gives
    // 2026-03-01, F000001 and 1000.5; row 69 gives F000070 and 1069.5.
    for (int i = 0; i < rowCount; ++i)
        rows->append({QStringLiteral("2026-03-%1").arg(i % 28 + 1, 2, 10, QChar(u'0')),
                      QStringLiteral("F%1").arg(i + 1, 6, 10, QChar(u'0')), 1000.5 + i});
    r.rows = rows;
    r.values.insert(QStringLiteral("FirmaUnvan"), QStringLiteral("DEMO OTOMOTİV A.Ş."));
    r.values.insert(QStringLiteral("Toplam"), 0.0);
    Band &t = r.add(BandKind::ReportTitle, 20);
    t.text(0, 0, 190, 8, QStringLiteral("[FirmaUnvan]"), Qt::AlignCenter).bold = true;
    t.text(0, 10, 190, 6, QStringLiteral("Kod        : 120.01.0001"));
    Band &h = r.add(BandKind::ColumnHeader, 7);
    h.text(0, 0, 30, 6, QStringLiteral("Tarih")).bold = true;
    h.text(30, 0, 50, 6, QStringLiteral("Fiş No")).bold = true;
    h.text(140, 0, 50, 6, QStringLiteral("Borç"), Qt::AlignRight | Qt::AlignVCenter).bold = true;
    Band &d = r.add(BandKind::Data, 5);
    // The rows carry dates as text; the Date kind is what turns 2026-03-01 into 01.03.2026 on
    // paper.
    d.text(0, 0, 30, 5, QStringLiteral("[TARIH]")).kind = ValueKind::Date;
    d.text(30, 0, 50, 5, QStringLiteral("[BELGE_NO]"));
    d.text(140, 0, 50, 5, QStringLiteral("[BORC]"), Qt::AlignRight | Qt::AlignVCenter).format = QStringLiteral(",0.00;-,0.00");
    Band &s = r.add(BandKind::Summary, 14);
    s.rule(140, 0.5, 50);
    s.text(100, 1, 40, 5, QStringLiteral("Toplam :"));
    // Adds up the BORC column over the rows, so the report needs no total worked out in advance.
    s.text(140, 1, 50, 5, QStringLiteral("[SUM(BORC)]"), Qt::AlignRight | Qt::AlignVCenter).format = QStringLiteral(",0.00;-,0.00");
    s.text(0, 7, 190, 6, QStringLiteral("[Yazi]"));
    // The value is put in after the item that names it, because placeholders are filled when the
    // report is printed. That also lets bosRapor() replace it later. The amount is fixed and has
    // nothing to do with the rows.
    r.values.insert(QStringLiteral("Yazi"), yalnizYazi(1234.5));
    Band &f = r.add(BandKind::PageFooter, 6);
    // The total must be known before the first footer is painted, so this item also tests that
    // pages are counted ahead.
    f.text(0, 0, 190, 6, QStringLiteral("Sayfa [Page#] / [TotalPages#]"), Qt::AlignRight | Qt::AlignVCenter);
    return r;
}

// Prints into memory and gives only the page count, for tests that do not read the text. A failed
// print gives -1, which matches none of the expected counts.
int pagesOf(const Report &r)
{
    // Declared before the writer, which paints into it and so must be destroyed first.
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buf);
    pdf.setResolution(300);
    // The layout has to be set before painting starts, as it decides how much fits on the first
    // page.
    pdf.setPageLayout(r.pageLayout);
    int pages = 0;
    if (!r.print(pdf, &pages)) return -1;
    return pages;
}

} // namespace

// Most tests here paint a small report into a temporary folder, turn it back into text with
// pdfPages() and look for what a reader would see, so layout, number formats and Turkish letters
// are tested together. Checks on the page count come before pages are indexed: a failed check
// leaves the test at once, which keeps the index in range.
class TestReport : public QObject {
    Q_OBJECT

private slots:
    void ikiSayfa()
    {
        // 70 rows of height 5 make 350, too much for one page together with the other bands but
        // not for two.
        const Report r = statement(70);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("ekstre.pdf"));
        QString err;
        QVERIFY2(r.writePdf(file, &err), qPrintable(err));
        const QStringList pages = pdfPages(file);
        // Keeps a copy of the PDF when BEXORA_ARTIFACTS names a folder. It comes before the
        // checks, so the file is there to look at even when one of them fails. The inner dir hides
        // the temporary folder inside this block.
        if (const QString dir = qEnvironmentVariable("BEXORA_ARTIFACTS"); !dir.isEmpty()) {
            QDir().mkpath(dir + QStringLiteral("/report"));
            // QFile::copy() does not overwrite, so a copy from an earlier run has to go first.
            QFile::remove(dir + QStringLiteral("/report/iki-sayfa.pdf"));
            QFile::copy(file, dir + QStringLiteral("/report/iki-sayfa.pdf"));
        }
        QCOMPARE(pages.size(), 2);
        QVERIFY(pages[0].contains(QStringLiteral("DEMO OTOMOTİV A.Ş.")));
        QVERIFY(!pages[1].contains(QStringLiteral("DEMO OTOMOTİV A.Ş."))); // the title band only opens the report
        for (int i = 0; i < 2; ++i) {
            QVERIFY2(pages[i].contains(QStringLiteral("Sayfa %1 / 2").arg(i + 1)), qPrintable(pages[i]));
            QVERIFY(pages[i].contains(QStringLiteral("Fiş No"))); // headings on every page
        }
        QVERIFY(pages[0].contains(QStringLiteral("F000001")));
        QVERIFY(pages[0].contains(QStringLiteral("01.03.2026")));
        QVERIFY(pages[1].contains(QStringLiteral("F000070")));
        QVERIFY(pages[1].contains(QStringLiteral("1.069,50"))); // 1000,5 + 69
        // 70 * 1000,5 + (0 + ... + 69) = 70035 + 2415
        QVERIFY(pages[1].contains(QStringLiteral("72.450,00")));
        // The total belongs to the summary band, which comes after the last row and so must not
        // appear on page one.
        QVERIFY(!pages[0].contains(QStringLiteral("72.450,00")));
        QVERIFY(pages[1].contains(QStringLiteral("YALNIZ : BİNİKİYÜZOTUZDÖRT.TL / ELLİ.KR")));
        // Every row printed exactly once.
        const QString all = pages.join(QString());
        // The numbers are padded to six digits, so none is part of another. A row lost or repeated
        // at the page break would give a count of 0 or 2.
        for (int i = 1; i <= 70; ++i) QCOMPARE(all.count(QStringLiteral("F%1").arg(i, 6, 10, QChar(u'0'))), 1);
    }

    void bosRapor()
    {
        Report r = statement(0);
        // An empty value is not the same as an unknown one: the field stays defined and prints
        // nothing, whereas a name found nowhere raises an error, as bilinmeyenAlan() shows.
        r.values.insert(QStringLiteral("Yazi"), QString());
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("bos.pdf"));
        QVERIFY(r.writePdf(file));
        const QStringList pages = pdfPages(file);
        // No rows still makes a full page, with the summary and the footer, and the sum over
        // nothing prints as 0,00.
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages[0].contains(QStringLiteral("Sayfa 1 / 1")));
        QVERIFY(pages[0].contains(QStringLiteral("Toplam :")));
        QVERIFY(pages[0].contains(QStringLiteral("0,00")));
    }

    void degerler_data()
    {
        QTest::addColumn<QVariant>("deger");
        QTest::addColumn<QString>("bicim");
        QTest::addColumn<int>("tur");
        QTest::addColumn<QString>("beklenen");
        // Turkish style: dots between thousands, a comma before the decimals, and .891 rounded to
        // two places.
        QTest::newRow("tutar") << QVariant(1234567.891) << ",0.00;-,0.00" << int(ValueKind::Auto) << "1.234.567,89";
        // The part after the semicolon is the pattern for negative amounts and supplies the minus
        // sign itself.
        QTest::newRow("eksi tutar") << QVariant(-150.0) << ",0.00;-,0.00" << int(ValueKind::Auto) << "-150,00";
        QTest::newRow("genel sayı") << QVariant(12.5) << "" << int(ValueKind::Auto) << "12,5";
        QTest::newRow("tamsayı") << QVariant(42) << "" << int(ValueKind::Auto) << "42";
        QTest::newRow("metin tarih") << QVariant(QStringLiteral("2026-12-31 10:15:00")) << "" << int(ValueKind::Date) << "31.12.2026";
        // mm means the month here, unlike in Qt's own date formats where it means minutes, and the
        // slash prints as a dot.
        QTest::newRow("tarih biçimi") << QVariant(QDate(2026, 1, 5)) << "dd/mm/yyyy" << int(ValueKind::Auto) << "05.01.2026";
        // The text is read with a dot as the decimal sign and printed with a comma.
        QTest::newRow("metin sayı") << QVariant(QStringLiteral("2500.5")) << "###,##0.00" << int(ValueKind::Number) << "2.500,50";
        // A missing value prints as nothing, not as 0,00. The brackets are given here because the
        // expected text starts with "<" and is then taken as it stands.
        QTest::newRow("boş") << QVariant() << ",0.00" << int(ValueKind::Auto) << "<>";
        QTest::newRow("türkçe metin") << QVariant(QStringLiteral("ŞIĞÜÇÖİ şığüçöı")) << "" << int(ValueKind::Auto) << "ŞIĞÜÇÖİ şığüçöı";
    }
    void degerler()
    {
        QFETCH(QVariant, deger);
        QFETCH(QString, bicim);
        QFETCH(int, tur);
        QFETCH(QString, beklenen);
        Report r;
        r.values.insert(QStringLiteral("X"), deger);
        Band &b = r.add(BandKind::Summary, 10);
        // The brackets around the value mark where it starts and ends, so 12,5 cannot pass by
        // being found inside a longer number such as 112,50.
        Item &it = b.text(0, 0, 190, 8, QStringLiteral("<[X]>"));
        it.format = bicim;
        it.kind = ValueKind(tur);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("d.pdf"));
        QVERIFY(r.writePdf(file));
        const QStringList pages = pdfPages(file);
        QCOMPARE(pages.size(), 1);
        const QString text = pages[0].trimmed();
        QVERIFY2(text.contains(beklenen.startsWith(u'<') ? beklenen : u'<' + beklenen + u'>'), qPrintable(text));
    }

    void gruplar()
    {
        Report r;
        // The rows of a region stand next to each other, so each region forms one group.
        auto rows = std::make_shared<TableRows>(QStringList{"BOLGE", "CARI", "TUTAR"});
        rows->append({"EGE", "A1", 10.0});
        rows->append({"EGE", "A2", 20.0});
        rows->append({"MARMARA", "B1", 5.0});
        rows->append({"MARMARA", "B2", 7.25});
        rows->append({"MARMARA", "B3", 1.0});
        r.rows = rows;
        Band &gh = r.add(BandKind::GroupHeader, 6);
        gh.groupField = QStringLiteral("BOLGE");
        // The count is printed above the rows it counts, so the group has to be measured before
        // its header is painted.
        gh.text(0, 0, 190, 6, QStringLiteral("Bölge: [BOLGE] ([COUNT] cari)"));
        Band &d = r.add(BandKind::Data, 5);
        d.text(10, 0, 60, 5, QStringLiteral("[Line#]. [CARI]"));
        Band &gf = r.add(BandKind::GroupFooter, 6);
        gf.groupField = QStringLiteral("BOLGE");
        // The same expression as in the summary below, but here it covers one group: 10 + 20 = 30
        // for EGE and 5 + 7.25 + 1 = 13.25 for MARMARA.
        gf.text(0, 0, 190, 6, QStringLiteral("Ara toplam [BOLGE]: [SUM(TUTAR)]")).format = QStringLiteral(",0.00");
        Band &s = r.add(BandKind::Summary, 6);
        s.text(0, 0, 190, 6, QStringLiteral("Genel toplam: [SUM(TUTAR)] / [COUNT]")).format = QStringLiteral(",0.00");
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("g.pdf"));
        QVERIFY(r.writePdf(file));
        const QString text = pdfPages(file).join(QString());
        QVERIFY2(text.contains(QStringLiteral("Bölge: EGE (2 cari)")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Bölge: MARMARA (3 cari)")));
        QVERIFY(text.contains(QStringLiteral("Ara toplam EGE: 30,00")));
        QVERIFY(text.contains(QStringLiteral("Ara toplam MARMARA: 13,25")));
        QVERIFY(text.contains(QStringLiteral("Genel toplam: 43,25 / 5")));
        // Line numbers run on across groups: B3 is third in its region but fifth in the report.
        QVERIFY(text.contains(QStringLiteral("5. B3")));
        // Order: header, its rows, its footer, then the next group.
        QVERIFY(text.indexOf(QStringLiteral("Ara toplam EGE")) < text.indexOf(QStringLiteral("Bölge: MARMARA")));
        QVERIFY(text.indexOf(QStringLiteral("2. A2")) < text.indexOf(QStringLiteral("Ara toplam EGE")));
    }

    void bilinmeyenAlan()
    {
        Report r = statement(3);
        // statement() adds the page footer last, with a single item, so this replaces the page
        // number by a field that neither the rows nor the values know.
        r.bands.last().items.last().text = QStringLiteral("[Yok]");
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("x.pdf"));
        QVERIFY_THROWS_EXCEPTION(bx::util::Error, r.writePdf(file));
        // The failed report must leave no file behind, not even a partly written one.
        QVERIFY(!QFile::exists(file));
    }

    void uzayanBant()
    {
        // Twenty rows of long wrapped text need more pages than twenty short rows.
        auto build = [](const QString &text) {
            Report r;
            auto rows = std::make_shared<TableRows>(QStringList{"ACIKLAMA"});
            for (int i = 0; i < 20; ++i) rows->append({text});
            r.rows = rows;
            Band &d = r.add(BandKind::Data, 5);
            d.text(0, 0, 60, 5, QStringLiteral("[ACIKLAMA]")).grow = true;
            return r;
        };
        // 20 rows of height 5 take 100, well within a page.
        QCOMPARE(pagesOf(build(QStringLiteral("kısa"))), 1);
        QString uzun;
        // 60 times 14 characters make 840 per row in a cell only 60 wide. How many lines that
        // takes depends on the font, so the check asks for at least 3 pages and not an exact
        // number.
        for (int i = 0; i < 60; ++i) uzun += QStringLiteral("uzun açıklama ");
        QVERIFY(pagesOf(build(uzun)) >= 3);
    }

    void yaziIle_data()
    {
        QTest::addColumn<double>("tutar");
        QTest::addColumn<QString>("beklenen");
        // One thousand is written BİN without BİR, and .5 counts as fifty KR. The expected texts
        // end in a space.
        QTest::newRow("1234,50") << 1234.5 << "YALNIZ : BİNİKİYÜZOTUZDÖRT.TL / ELLİ.KR ";
        // Zero has no word of its own: both parts stay empty and only the units remain.
        QTest::newRow("0") << 0.0 << "YALNIZ : .TL / .KR ";
        // Unlike the thousand, the million does take BİR in front.
        QTest::newRow("1000000") << 1000000.0 << "YALNIZ : BİRMİLYON.TL / .KR ";
    }
    void yaziIle()
    {
        QFETCH(double, tutar);
        QFETCH(QString, beklenen);
        QCOMPARE(yalnizYazi(tutar), beklenen);
    }
};

// Painting text into a PDF needs Qt's fonts, and these need a GUI application, so the guiless main
// would not do here.
QTEST_MAIN(TestReport)
#include "tst_report.moc"
