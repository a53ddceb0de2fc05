/*
 * Lays out and paints banded reports, for example tables with group totals, on any paged Qt
 * device. Bands and items are described in millimetres, and their texts carry bracketed fields
 * filled from rows, aggregates or report values. Output takes two passes: layout assigns each band
 * a page, position and row range, then print expands the texts again and paints them. The second
 * pass is needed because the page total is known only after the first. Both passes must use the
 * same fonts, flags and expansion, or the measured heights no longer fit the painted text.
 */
#include "report/report.h"

#include "util/error.h"
#include "util/formats.h"
#include "util/textutil.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace bx::report {

// ---------------------------------------------------------------------------

Item &Band::text(double xMm, double yMm, double wMm, double hMm, const QString &t, Qt::Alignment align)
{
    Item it;
    it.mm = QRectF(xMm, yMm, wMm, hMm);
    it.text = t;
    it.align = align;
    items.append(it);
    // The reference points into the list, and a later append may move the elements; finish setting
    // up the item before adding the next one.
    return items.last();
}

// A rule is an item of zero height with only its top edge switched on, so print draws it as a
// single horizontal line at yMm.
Item &Band::rule(double xMm, double yMm, double wMm, double lineMm)
{
    Item it;
    it.mm = QRectF(xMm, yMm, wMm, 0);
    it.edges = TopEdge;
    it.lineMm = lineMm;
    items.append(it);
    return items.last();
}

TableRows::TableRows(QStringList columns) : m_columns(std::move(columns))
{
    // Names are indexed in upper case for lookup without regard to case. Of two columns named
    // "Tutar" and "TUTAR" the first one wins.
    for (int i = 0; i < m_columns.size(); ++i)
        if (!m_index.contains(m_columns[i].toUpper())) m_index.insert(m_columns[i].toUpper(), i);
}

QVariant TableRows::value(int row, const QString &field) const
{
    const int col = m_index.value(field.toUpper(), -1);
    // The last test covers rows shorter than the column list. An invalid QVariant prints as
    // nothing and adds 0 to a SUM.
    if (row < 0 || row >= m_rows.size() || col < 0 || col >= m_rows[row].size()) return {};
    return m_rows[row][col];
}

// ---------------------------------------------------------------------------

namespace {

// One band placed on a page: which band, the row its fields read, the rows
// its aggregates run over, and where it stands (device pixels).
struct Placed {
    // An index into Report::bands, so a layout is only good while the bands stay unchanged.
    int band;
    // -1 when the report has no rows.
    int row;
    // The range from..to includes both ends; to below from means no rows.
    int from;
    int to;
    double y;
    double h;
};

// Accepts real date types and ISO text. Text of exactly ten characters is a plain date and gets
// midnight; in longer text the blank between date and time becomes the "T" of the ISO form.
// Anything else comes back invalid.
QDateTime readDateTime(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::QDateTime: return v.toDateTime();
    case QMetaType::QDate: return QDateTime(v.toDate(), QTime(0, 0));
    default: break;
    }
    QString s = v.toString().trimmed();
    if (s.size() == 10) {
        const QDate d = QDate::fromString(s, Qt::ISODate);
        return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
    }
    s.replace(u' ', u'T');
    return QDateTime::fromString(s, Qt::ISODate);
}

// Judges by the stored type, not the content, so a code held as text, such as "00123", keeps its
// zeros unless the item is declared a Number.
bool isNumber(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

bool isIntegral(const QVariant &v)
{
    return isNumber(v) && v.typeId() != QMetaType::Double && v.typeId() != QMetaType::Float;
}

QString show(const QVariant &v, const Item &it)
{
    if (!v.isValid() || v.isNull()) return {};
    const bool dateType = v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime;
    if (it.kind == ValueKind::Date || dateType) {
        const QDateTime dt = readDateTime(v);
        // Unreadable text in a Date item prints blank, while a date-typed value in another kind of
        // item falls back to its plain text.
        if (!dt.isValid()) return it.kind == ValueKind::Date ? QString() : v.toString();
        // A format with "0" or "#" is a number pattern and no use for a date, so the standard date
        // form replaces it.
        const bool datePattern = !it.format.isEmpty() && !it.format.contains(u'0') && !it.format.contains(u'#');
        return util::formatDateTime(datePattern ? it.format : QStringLiteral("dd.mm.yyyy"), dt);
    }
    if (it.kind == ValueKind::Number || isNumber(v)) {
        bool ok = true;
        const double d = v.toDouble(&ok);
        if (!ok) return v.toString();
        // Whole numbers without a format print as plain digits; a Double goes through formatFloat
        // even when its value is whole.
        if (it.format.isEmpty() && isIntegral(v)) return QString::number(v.toLongLong());
        return util::formatFloat(it.format, d);
    }
    return v.toString();
}

// Decides where groups break. The comparison is by text and case-sensitive; a null and an empty
// string fall into the same group.
bool sameValue(const QVariant &a, const QVariant &b)
{
    return a.toString() == b.toString();
}

} // namespace

// Passed from layout to print. Positions are device pixels counted from the top of the printable
// area.
struct Report::Layout {
    double pxPerMm = 1;
    double dpi = 72;
    double pageWidth = 0;
    double pageHeight = 0;
    QList<QList<Placed>> pages;
};

// What expand needs to know about the place of a text. Rows count from 0 and pages from 1; the
// default range 0..-1 is empty, so COUNT and SUM give 0.
struct Report::Context {
    int row = -1;
    int from = 0;
    int to = -1;
    int page = 1;
    int pages = 1;
};

Report::Report()
    : pageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter)
{
}

Band &Report::add(BandKind kind, double heightMm)
{
    Band b;
    b.kind = kind;
    b.heightMm = heightMm;
    bands.append(b);
    // As with items, the reference may dangle after the next add; fill one band before adding
    // another.
    return bands.last();
}

// Replaces each bracketed field and copies the rest: on page 2 of 5, "[Page#] / [TotalPages#]"
// becomes "2 / 5". The same item prints different text depending on the context it is given.
QString Report::expand(const Item &item, const Context &ctx) const
{
    const QString &t = item.text;
    if (!t.contains(u'[')) return t;
    QString out;
    out.reserve(t.size());
    int i = 0;
    while (i < t.size()) {
        const int open = int(t.indexOf(u'[', i));
        if (open < 0) {
            out += QStringView(t).mid(i);
            break;
        }
        const int close = int(t.indexOf(u']', open + 1));
        if (close < 0) {
            // A bracket that is never closed is ordinary text, and so is everything after it.
            out += QStringView(t).mid(i);
            break;
        }
        out += QStringView(t).mid(i, open - i);
        const QString name = t.mid(open + 1, close - open - 1).trimmed();
        i = close + 1;
        if (name == QLatin1String("Page#")) {
            out += QString::number(ctx.page);
        } else if (name == QLatin1String("TotalPages#")) {
            out += QString::number(ctx.pages);
        } else if (name == QLatin1String("Line#")) {
            out += QString::number(ctx.row + 1);
        } else if (name.compare(QLatin1String("COUNT"), Qt::CaseInsensitive) == 0) {
            // Both ends count: rows 3 to 7 give 5, and the empty range 0..-1 gives 0.
            out += QString::number(qMax(0, ctx.to - ctx.from + 1));
        } else if (name.startsWith(QLatin1String("SUM("), Qt::CaseInsensitive) && name.endsWith(u')')) {
            // Drops "SUM(" and the closing bracket: "SUM(TUTAR)" has 10 characters, so 5 are taken
            // from position 4, which is "TUTAR".
            const QString field = name.mid(4, name.size() - 5).trimmed();
            if (!rows || !rows->has(field))
                throw util::Error(QStringLiteral("Rapor alanı bulunamadı: %1").arg(field));
            double sum = 0;
            // Values that do not convert to a number count as 0.
            for (int r = ctx.from; r <= ctx.to; ++r) sum += rows->value(r, field).toDouble();
            out += show(sum, item);
        } else if (ctx.row >= 0 && rows && rows->has(name)) {
            // Columns are asked before the report's values, so a column hides a value with the
            // same name.
            out += show(rows->value(ctx.row, name), item);
        } else if (values.contains(name)) {
            out += show(values.value(name), item);
        } else {
            throw util::Error(QStringLiteral("Rapor alanı bulunamadı: %1").arg(name));
        }
    }
    return out;
}

namespace {

QFont itemFont(const QString &family, const Item &it, double dpi)
{
    QFont f(family);
    // Sized in pixels from the device's resolution so that measuring and painting agree: 9 pt at
    // 600 dpi is 75 pixels. The lower limit of 1 is there because Qt rejects a pixel size of 0.
    f.setPixelSize(qMax(1, qRound(it.pt * dpi / 72.0)));
    f.setBold(it.bold);
    return f;
}

// Fonts by size and weight: a long report paints the same few thousands of times.
class FontCache {
public:
    FontCache(const QString &family, double dpi) : m_family(family), m_dpi(dpi) {}
    const QFont &font(const Item &it)
    {
        // Size in hundredths of a point, doubled, with the lowest bit for bold: 9 pt is 1800, 9 pt
        // bold 1801.
        const qint64 key = qint64(qRound(it.pt * 100)) * 2 + (it.bold ? 1 : 0);
        auto f = m_fonts.find(key);
        if (f == m_fonts.end()) f = m_fonts.insert(key, itemFont(m_family, it, m_dpi));
        // The reference points into the hash, and a later insert may move it, so it should be used
        // at once.
        return *f;
    }

private:
    QString m_family;
    double m_dpi;
    QHash<qint64, QFont> m_fonts;
};

// Used for measuring and for drawing alike; with different flags lines would wrap differently and
// overrun their band. A growing item wraps even if wrap is off.
int textFlags(const Item &it)
{
    return int(it.align) | (it.wrap || it.grow ? int(Qt::TextWordWrap) : 0);
}

} // namespace

// Looks up every field of every band before anything is placed, so a wrong name is reported even
// in a band this data would never print. The names accepted here must be kept in step with expand.
void Report::check() const
{
    auto known = [&](const QString &name) {
        if (name == QLatin1String("Page#") || name == QLatin1String("TotalPages#") || name == QLatin1String("Line#")
            || name.compare(QLatin1String("COUNT"), Qt::CaseInsensitive) == 0)
            return true;
        if (name.startsWith(QLatin1String("SUM("), Qt::CaseInsensitive) && name.endsWith(u')'))
            return rows && rows->has(name.mid(4, name.size() - 5).trimmed());
        return (rows && rows->has(name)) || values.contains(name);
    };
    for (const Band &b : bands) {
        for (const Item &it : b.items) {
            int i = 0;
            while (true) {
                const int open = int(it.text.indexOf(u'[', i));
                const int close = open < 0 ? -1 : int(it.text.indexOf(u']', open + 1));
                if (close < 0) break;
                const QString name = it.text.mid(open + 1, close - open - 1).trimmed();
                if (!known(name)) throw util::Error(QStringLiteral("Rapor alanı bulunamadı: %1").arg(name));
                i = close + 1;
            }
        }
    }
}

void Report::layout(QPagedPaintDevice &device, Layout &out) const
{
    check();
    out.dpi = device.logicalDpiY();
    // At 600 dpi a millimetre is about 23.6 pixels.
    out.pxPerMm = out.dpi / 25.4;
    const QRect paint = device.pageLayout().paintRectPixels(int(out.dpi));
    out.pageWidth = paint.width();
    out.pageHeight = paint.height();
    out.pages.clear();

    const int n = rowCount();
    auto bandHeight = [&](int b, const Context &ctx) {
        const Band &band = bands[b];
        // The designed height is a minimum; growing text can only add to it. Text starting at 2 mm
        // that needs 10 mm makes a 6 mm band 12 mm high.
        double h = band.heightMm * out.pxPerMm;
        for (const Item &it : band.items) {
            if (!it.grow || !it.image.isNull()) continue;
            const QFontMetricsF fm(itemFont(fontFamily, it, out.dpi), &device);
            // The huge box height lets the text wrap freely, so the result is the height it really
            // needs at this width.
            const QRectF box(0, 0, it.mm.width() * out.pxPerMm, 1e6);
            const double need = fm.boundingRect(box, textFlags(it), expand(it, ctx)).height();
            h = qMax(h, it.mm.top() * out.pxPerMm + need);
        }
        return h;
    };
    auto ofKind = [&](BandKind k) {
        QList<int> list;
        for (int b = 0; b < bands.size(); ++b)
            if (bands[b].kind == k) list << b;
        return list;
    };
    const QList<int> titles = ofKind(BandKind::ReportTitle), pageHeaders = ofKind(BandKind::PageHeader),
                     columnHeaders = ofKind(BandKind::ColumnHeader), data = ofKind(BandKind::Data),
                     summaries = ofKind(BandKind::Summary), pageFooters = ofKind(BandKind::PageFooter);
    // Group levels, outermost first, with the footers of each.
    QList<int> groupHeaders = ofKind(BandKind::GroupHeader);
    // Headers define the levels through their order, and footers join them by group field. A
    // footer whose field has no header belongs to no level and is not printed.
    QList<QList<int>> groupFooters;
    for (int g : groupHeaders) {
        QList<int> f;
        for (int b : ofKind(BandKind::GroupFooter))
            if (bands[b].groupField.compare(bands[g].groupField, Qt::CaseInsensitive) == 0) f << b;
        groupFooters << f;
    }
    const int levels = int(groupHeaders.size());

    // Page footers are measured with a placeholder page count; their height is fixed per page.
    Context probe;
    probe.pages = 999;
    // Aggregates in a page footer cover the whole report, not just the rows of that page.
    probe.to = n - 1;
    double footerH = 0;
    for (int b : pageFooters) footerH += bandHeight(b, probe);

    QList<Placed> cur;
    double y = 0;
    double contentTop = 0;
    int lastRow = n > 0 ? 0 : -1;
    // Does not check for the page end. It serves only the bands that open a page; a break from
    // here would start another page opening.
    auto placeAt = [&](int b, const Context &ctx) {
        const double h = bandHeight(b, ctx);
        cur.append({b, ctx.row, ctx.from, ctx.to, y, h});
        y += h;
    };
    auto startPage = [&](bool first, int row) {
        cur.clear();
        y = 0;
        Context ctx{row, 0, n - 1, int(out.pages.size()) + 1, 999};
        if (first)
            for (int b : titles) placeAt(b, ctx);
        for (int b : pageHeaders) placeAt(b, ctx);
        for (int b : columnHeaders) placeAt(b, ctx);
        // Everything above this mark repeats or is the title; put compares against it to tell
        // whether the page holds content yet.
        contentTop = y;
    };
    auto endPage = [&] {
        // Footers stand at the bottom edge however short the content is, in the space that put
        // keeps free.
        double fy = out.pageHeight - footerH;
        for (int b : pageFooters) {
            const double h = bandHeight(b, probe);
            cur.append({b, lastRow, 0, n - 1, fy, h});
            fy += h;
        }
        out.pages.append(cur);
    };
    auto put = [&](int b, int row, int from, int to) {
        const Context ctx{row, from, to, int(out.pages.size()) + 1, 999};
        const double h = bandHeight(b, ctx);
        // With a page of 1000 pixels and 50 for footers, a 40 pixel band at 920 would end at 960,
        // past 950, and moves on. The second test places a band that is too tall at the top of a
        // fresh page; without it such a band would cause an empty page first.
        if (y + h > out.pageHeight - footerH && y > contentTop) {
            endPage();
            startPage(false, row);
        }
        cur.append({b, row, from, to, y, h});
        y += h;
        // Updated after a possible break, so the footer of the page just ended reads the last row
        // placed there, not the row that moved on.
        if (row >= 0) lastRow = row;
    };
    // Looks ahead for the last row of the group starting at r, so that a header can already print
    // the group's COUNT or SUM. Outer levels are compared too: equal inner values under a
    // different outer value are separate groups.
    auto groupEnd = [&](int r, int level) {
        int end = r;
        while (end + 1 < n) {
            bool same = true;
            for (int k = 0; k <= level && same; ++k) {
                const QString &f = bands[groupHeaders[k]].groupField;
                same = sameValue(rows->value(end + 1, f), rows->value(r, f));
            }
            if (!same) break;
            ++end;
        }
        return end;
    };

    startPage(true, lastRow);
    QList<int> starts(levels, 0);
    for (int r = 0; r < n; ++r) {
        // The outermost level that changes at this row. On the first row it is 0, which opens all
        // levels; if nothing changed it equals levels, and both group loops below do nothing.
        int first = 0;
        if (r > 0) {
            first = levels;
            for (int k = 0; k < levels; ++k) {
                const QString &f = bands[groupHeaders[k]].groupField;
                if (!sameValue(rows->value(r, f), rows->value(r - 1, f))) {
                    first = k;
                    break;
                }
            }
            // Closes from the innermost level outwards, mirroring the headers. With two levels and
            // a change in the outer one, the footers come as 1, 0 and the new headers as 0, 1.
            // They read row r - 1, the last of the closed group.
            for (int k = levels - 1; k >= first; --k)
                for (int b : groupFooters[k]) put(b, r - 1, starts[k], r - 1);
        }
        for (int k = first; k < levels; ++k) {
            starts[k] = r;
            put(groupHeaders[k], r, r, groupEnd(r, k));
        }
        // The range is the row itself, so COUNT gives 1 in a data band.
        for (int b : data) put(b, r, r, r);
    }
    // No further change of value follows the last row, so the groups still open are closed here.
    if (n > 0)
        for (int k = levels - 1; k >= 0; --k)
            for (int b : groupFooters[k]) put(b, n - 1, starts[k], n - 1);
    // Summaries print even without rows, then with row -1 and an empty range.
    for (int b : summaries) put(b, n > 0 ? n - 1 : -1, 0, n - 1);
    endPage();
}

bool Report::print(QPagedPaintDevice &device, int *pageCount) const
{
    Layout lay;
    layout(device, lay); // raises before the device is touched
    QPainter p;
    if (!p.begin(&device)) return false;
    const int total = int(lay.pages.size());
    const double px = lay.pxPerMm;
    FontCache fonts(fontFamily, lay.dpi);
    for (int pg = 0; pg < total; ++pg) {
        // Painting starts on a page that already exists; a new one is requested only between
        // pages.
        if (pg > 0 && !device.newPage()) {
            p.end();
            return false;
        }
        for (const Placed &pl : lay.pages[pg]) {
            const Context ctx{pl.row, pl.from, pl.to, pg + 1, total};
            const Band &band = bands[pl.band];
            p.save();
            // The extra half millimetre keeps a line on the band's bottom edge from being cut in
            // half.
            p.setClipRect(QRectF(0, pl.y, lay.pageWidth, pl.h + px * 0.5));
            for (const Item &it : band.items) {
                QRectF r(it.mm.left() * px, pl.y + it.mm.top() * px, it.mm.width() * px, it.mm.height() * px);
                // Stretches to the band's final height, so the frames of neighbouring growing
                // cells end on the same line.
                if (it.grow) r.setBottom(pl.y + pl.h);
                // Fill comes first, then picture or text, then edges, so that the background
                // covers neither.
                if (it.fill.isValid()) p.fillRect(r, it.fill);
                if (!it.image.isNull()) {
                    // Fits the picture without distortion and centres it: 200 x 100 in a 400 x 400
                    // box becomes 400 x 200 with 100 free above and below.
                    const QSizeF s = QSizeF(it.image.size()).scaled(r.size(), Qt::KeepAspectRatio);
                    p.drawImage(QRectF(r.left() + (r.width() - s.width()) / 2, r.top() + (r.height() - s.height()) / 2,
                                       s.width(), s.height()),
                                it.image);
                } else if (!it.text.isEmpty()) {
                    p.setFont(fonts.font(it));
                    p.setPen(Qt::black);
                    p.drawText(r, textFlags(it), expand(it, ctx));
                }
                if (it.edges != NoEdge) {
                    // At least one pixel, so thin lines survive on coarse devices: 0.1 mm at 96
                    // dpi would be only 0.38.
                    p.setPen(QPen(Qt::black, qMax(1.0, it.lineMm * px)));
                    if (it.edges & TopEdge) p.drawLine(r.topLeft(), r.topRight());
                    if (it.edges & BottomEdge) p.drawLine(r.bottomLeft(), r.bottomRight());
                    if (it.edges & LeftEdge) p.drawLine(r.topLeft(), r.bottomLeft());
                    if (it.edges & RightEdge) p.drawLine(r.topRight(), r.bottomRight());
                }
            }
            p.restore();
        }
    }
    if (pageCount) *pageCount = total;
    return p.end();
}

bool Report::writePdf(const QString &fileName, QString *error) const
{
    // QSaveFile writes to a temporary file and replaces the target only at commit. Each early
    // return, and an exception thrown by print, leaves an existing file as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    bool ok = false;
    {
        // The inner scope destroys the writer before commit, so nothing still holds the file when
        // it is finalised.
        QPdfWriter pdf(&file);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("Bexora"));
        pdf.setResolution(600);
        pdf.setPageLayout(pageLayout);
        ok = print(pdf);
    }
    if (!ok) {
        if (error) *error = QStringLiteral("PDF yazılamadı: %1").arg(QFileInfo(fileName).fileName());
        return false;
    }
    if (!file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

QString yalnizYazi(double amount)
{
    return QStringLiteral("YALNIZ : ") + util::tutarYazi(amount, util::TutarLiraKurus);
}

} // namespace bx::report
