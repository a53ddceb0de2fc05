#pragma once
// The card receipt, printed through the report engine: shown in the shared
// print preview or written to PDF.
#include "basket/sanalpos.h"

#include <QString>

class QWidget;

namespace bx::dialogs {
class Dialogs;
}

namespace bx::ui {

// Writes the receipt as a PDF file; false when the file cannot be written.
bool makbuzPdf(const bx::basket::MakbuzBilgisi &m, const QString &dosya);
// The print preview of the receipt (modal).
void makbuzOnizle(const bx::basket::MakbuzBilgisi &m, QWidget *parent, dialogs::Dialogs &dialogs);

} // namespace bx::ui
