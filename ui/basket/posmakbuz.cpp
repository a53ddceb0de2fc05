#include "ui/basket/posmakbuz.h"

#include <QPainter>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace bx::ui {

QPageLayout makbuzSayfasi()
{
    return QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

void makbuzCiz(QPainter &p, const QRectF &alan, const bx::basket::MakbuzBilgisi &m, int sayfa, int sayfaSayisi)
{
    // Sizes follow the page, so preview and PDF look alike at any resolution.
    const double mm = alan.width() / 190.0;
    auto yazi = [&](double pt, bool kalin) {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(qMax(1, int(pt * mm * 0.3528 + 0.5)));
        f.setBold(kalin);
        p.setFont(f);
    };
    p.save();
    p.setPen(Qt::black);
    double y = alan.top();

    // Title band.
    yazi(16, true);
    const double baslikH = 10 * mm;
    p.drawText(QRectF(alan.left(), y, alan.width(), baslikH), Qt::AlignCenter, m.baslik);
    y += baslikH;
    yazi(11, true);
    p.drawText(QRectF(alan.left(), y, alan.width(), 7 * mm), Qt::AlignCenter, m.firma);
    y += 9 * mm;
    p.drawLine(QPointF(alan.left(), y), QPointF(alan.right(), y));
    y += 3 * mm;

    // Field band: label, ":" and value.
    const double satirH = 6.5 * mm;
    const double etiketW = 40 * mm;
    for (const auto &[etiket, deger] : m.alanlar) {
        yazi(10, true);
        p.drawText(QRectF(alan.left(), y, etiketW, satirH), Qt::AlignLeft | Qt::AlignVCenter, etiket);
        yazi(10, false);
        p.drawText(QRectF(alan.left() + etiketW, y, alan.width() - etiketW, satirH), Qt::AlignLeft | Qt::AlignVCenter, deger);
        y += satirH;
    }
    y += 3 * mm;

    // Sentence band.
    yazi(10, false);
    const double altH = 16 * mm;
    const QRectF cumle(alan.left(), y, alan.width(), qMax(10 * mm, alan.bottom() - altH - y));
    p.drawText(cumle, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, m.cumle);

    // Foot band: address and telephone, then the page number.
    yazi(8, false);
    const double ayak = alan.bottom() - altH;
    p.drawLine(QPointF(alan.left(), ayak), QPointF(alan.right(), ayak));
    p.drawText(QRectF(alan.left(), ayak + 1 * mm, alan.width(), 9 * mm), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
               m.altBilgi);
    p.drawText(QRectF(alan.left(), alan.bottom() - 5 * mm, alan.width(), 5 * mm), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Sayfa %1 / %2").arg(sayfa).arg(sayfaSayisi));
    p.restore();
}

namespace {
void ciz(QPrinter &cihaz, const bx::basket::MakbuzBilgisi &m)
{
    QPainter p(&cihaz);
    const QRect alan = cihaz.pageLayout().paintRectPixels(cihaz.resolution());
    makbuzCiz(p, QRectF(0, 0, alan.width(), alan.height()), m, 1, 1);
}
} // namespace

bool makbuzPdf(const bx::basket::MakbuzBilgisi &m, const QString &dosya)
{
    QPdfWriter pdf(dosya);
    pdf.setTitle(m.baslik);
    pdf.setCreator(QStringLiteral("Bexora"));
    pdf.setResolution(300);
    if (!pdf.setPageLayout(makbuzSayfasi()))
        return false;
    QPainter p;
    if (!p.begin(&pdf))
        return false;
    const QRect alan = pdf.pageLayout().paintRectPixels(pdf.resolution());
    makbuzCiz(p, QRectF(0, 0, alan.width(), alan.height()), m, 1, 1);
    return p.end();
}

void makbuzOnizle(const bx::basket::MakbuzBilgisi &m, QWidget *parent)
{
    QPrinter yazici(QPrinter::HighResolution);
    yazici.setPageLayout(makbuzSayfasi());
    yazici.setDocName(m.baslik);
    QPrintPreviewDialog onizleme(&yazici, parent);
    onizleme.setWindowTitle(m.baslik);
    QObject::connect(&onizleme, &QPrintPreviewDialog::paintRequested, &onizleme,
                     [&m](QPrinter *pr) { ciz(*pr, m); });
    onizleme.exec();
}

} // namespace bx::ui
