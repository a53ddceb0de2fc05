/*
 * Builds the receipt report from the given data on each call, then writes it to a PDF file or
 * opens it in the preview.
 */
#include "ui/basket/posmakbuz.h"

#include "basket/makbuzraporu.h"
#include "ui/common/raporonizleme.h"

namespace bx::ui {

bool makbuzPdf(const bx::basket::MakbuzBilgisi &m, const QString &dosya)
{
    return bx::basket::makbuzRaporu(m).writePdf(dosya);
}

void makbuzOnizle(const bx::basket::MakbuzBilgisi &m, QWidget *parent, dialogs::Dialogs &dialogs)
{
    RaporOnizleme(parent, dialogs).preview(bx::basket::makbuzRaporu(m));
}

} // namespace bx::ui
