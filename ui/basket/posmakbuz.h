#pragma once
// The card receipt: one A5 landscape page painted with QPainter, shown in a
// print preview or written to PDF.
#include "basket/sanalpos.h"

#include <QPageLayout>
#include <QString>

class QPainter;
class QWidget;

namespace bx::ui {

// The page of the receipt: A5 landscape, 10 mm margins.
QPageLayout makbuzSayfasi();
// Paints the receipt into `alan` (device pixels of the printable area).
void makbuzCiz(QPainter &p, const QRectF &alan, const bx::basket::MakbuzBilgisi &m, int sayfa, int sayfaSayisi);
// Writes the receipt as a PDF file; false when the file cannot be written.
bool makbuzPdf(const bx::basket::MakbuzBilgisi &m, const QString &dosya);
// The print preview of the receipt (modal).
void makbuzOnizle(const bx::basket::MakbuzBilgisi &m, QWidget *parent);

} // namespace bx::ui
