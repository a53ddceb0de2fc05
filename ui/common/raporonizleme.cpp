/*
 * Shows a report in Qt's print preview and writes it to PDF. preview() sets up a printer from the
 * report's layout, lets the dialog ask for the pages through report.print(), and adds a toolbar
 * action that leads to pdfKaydet().
 */
#include "ui/common/raporonizleme.h"

#include "dialogs/dialogs.h"

#include <QAction>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>

namespace bx::ui {

RaporOnizleme::RaporOnizleme(QWidget *window, dialogs::Dialogs &dialogs) : m_window(window), m_dialogs(dialogs) {}

bool RaporOnizleme::pdfKaydet(const report::Report &report)
{
    QString dosya = m_dialogs.saveFileName(kPdfKaydet, QStringLiteral("PDF (*.pdf)"), report.title + QStringLiteral(".pdf"));
    if (dosya.isEmpty()) return false;
    // "rapor" becomes "rapor.pdf", while "rapor.PDF" is kept as typed.
    if (!dosya.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) dosya += QStringLiteral(".pdf");
    QString hata;
    bool ok;
    {
        dialogs::WaitScope bekle(m_dialogs);
        ok = report.writePdf(dosya, &hata);
    }
    if (!ok) m_dialogs.uyari(QStringLiteral("PDF dosyası yazılamadı.\n") + hata, int(dialogs::UyariTip::Dikkat));
    return ok;
}

void RaporOnizleme::preview(const report::Report &report)
{
    QPrinter yazici(QPrinter::HighResolution);
    yazici.setPageLayout(report.pageLayout);
    yazici.setDocName(report.title);
    QPrintPreviewDialog onizleme(&yazici, m_window);
    onizleme.setObjectName(QStringLiteral("raporOnizleme"));
    onizleme.setWindowTitle(report.title);
    onizleme.setAccessibleName(report.title);
    onizleme.resize(1000, 800);
    // Both lambdas hold the report by reference. exec() blocks until the preview closes, so the
    // caller's report outlives them; a non-blocking show would leave them dangling.
    QObject::connect(&onizleme, &QPrintPreviewDialog::paintRequested, &onizleme, [&report](QPrinter *p) { report.print(*p); });
    if (auto *cubuk = onizleme.findChild<QToolBar *>()) {
        QAction *pdf = cubuk->addAction(kPdfKaydet);
        pdf->setObjectName(QStringLiteral("actPdfKaydet"));
        QObject::connect(pdf, &QAction::triggered, &onizleme, [this, &report] { pdfKaydet(report); });
    }
    onizleme.exec();
}

} // namespace bx::ui
