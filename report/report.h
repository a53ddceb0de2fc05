#pragma once
// The report engine of every printed document: band layouts painted with
// QPainter onto any paged device (a PDF writer, the printer of a preview).
//
// A report is a list of bands (title, page header, column header, group
// header, data, group footer, summary, page footer). The data band is repeated
// once per row; a band that does not fit on the page starts the next page,
// which again gets the page header and the column header. Band items are texts
// with "[Name]" placeholders: a column of the current row, a named value of the
// report, "[Page#]", "[TotalPages#]", "[Line#]" (row number from 1),
// "[SUM(COLUMN)]" and "[COUNT]" (over the group in a group footer, over all
// rows elsewhere). Positions and sizes are millimetres, font sizes points, so
// the preview and the PDF look alike at any resolution.
#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

class QPagedPaintDevice;

namespace bx::report {

enum class BandKind {
    ReportTitle,
    PageHeader,
    ColumnHeader,
    GroupHeader,
    Data,
    GroupFooter,
    Summary,
    PageFooter
};

// Lines drawn along the edges of an item.
enum Edge {
    NoEdge = 0,
    TopEdge = 1,
    BottomEdge = 2,
    LeftEdge = 4,
    RightEdge = 8,
    AllEdges = 15
};

// How placeholder values are read: as they come, as dates (text such as
// "2026-03-01 10:00:00" included) or as numbers.
enum class ValueKind {
    Auto,
    Date,
    Number
};

struct Item {
    QRectF mm;      // within the band
    QString text;   // literal text with "[Name]" placeholders
    QString format; // Delphi pattern for numbers and dates; dates default to "dd.mm.yyyy"
    ValueKind kind = ValueKind::Auto;
    double pt = 9;
    bool bold = false;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    bool wrap = false;
    bool grow = false; // the band grows to hold the whole (wrapped) text
    int edges = NoEdge;
    double lineMm = 0.2;
    QColor fill;  // background; invalid: none
    QImage image; // drawn scaled into the rectangle instead of text
};

struct Band {
    BandKind kind = BandKind::Data;
    double heightMm = 5;
    QList<Item> items;
    QString groupField; // group header/footer: a new group starts where this column changes

    // Adds a text item and returns it for further settings.
    Item &text(double xMm, double yMm, double wMm, double hMm, const QString &text,
               Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
    // A horizontal rule across [x, x + w] at y.
    Item &rule(double xMm, double yMm, double wMm, double lineMm = 0.3);
};

// The rows a report runs over.
class Rows {
public:
    virtual ~Rows() = default;
    virtual int count() const = 0;
    virtual bool has(const QString &field) const = 0;
    virtual QVariant value(int row, const QString &field) const = 0;
};

// Rows held in memory; column names are matched without regard to case.
class TableRows : public Rows {
public:
    explicit TableRows(QStringList columns = {});
    void append(QVariantList row) { m_rows.append(std::move(row)); }
    int count() const override { return int(m_rows.size()); }
    bool has(const QString &field) const override { return m_index.contains(field.toUpper()); }
    QVariant value(int row, const QString &field) const override;

private:
    QStringList m_columns;
    QHash<QString, int> m_index;
    QList<QVariantList> m_rows;
};

class Report {
public:
    Report(); // A4 portrait, 10 mm margins

    QString title; // document name of the preview and the PDF
    QPageLayout pageLayout;
    QList<Band> bands;
    QHash<QString, QVariant> values;  // named values, matched exactly
    std::shared_ptr<const Rows> rows; // null: the report has no data rows
    QString fontFamily = QStringLiteral("DejaVu Sans");

    Band &add(BandKind kind, double heightMm);
    int rowCount() const { return rows ? rows->count() : 0; }

    // Lays out and paints every page on the device, using the device's own
    // page layout (the caller or the preview's page setup sets it). False when
    // painting cannot start. A placeholder that names neither a column nor a
    // value raises util::Error before anything is painted.
    bool print(QPagedPaintDevice &device, int *pageCount = nullptr) const;
    // The report as a PDF file; the file is replaced only by a complete one.
    bool writePdf(const QString &fileName, QString *error = nullptr) const;

private:
    struct Layout;
    struct Context;
    void check() const;
    void layout(QPagedPaintDevice &device, Layout &out) const;
    QString expand(const Item &item, const Context &ctx) const;
};

// "YALNIZ : " and the amount in words, lira and kuruş.
QString yalnizYazi(double amount);

// What logic calls to show a finished report; the screens implement it with a
// print preview (print, save as PDF, zoom, page setup).
class Previewer {
public:
    virtual ~Previewer() = default;
    virtual void preview(const Report &report) = 0;
};

} // namespace bx::report
