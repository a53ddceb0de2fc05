#pragma once
// The print preview of every printed document: the report's pages with
// print, "PDF Olarak Kaydet", zoom and page setup. Logic reaches it as a
// report::Previewer.
#include "report/report.h"

#include <QPointer>
#include <QWidget>

namespace bx::dialogs {
class Dialogs;
}

namespace bx::ui {

class RaporOnizleme : public report::Previewer {
public:
    // window: the parent of the preview (the main window); dialogs: file names and errors.
    RaporOnizleme(QWidget *window, dialogs::Dialogs &dialogs);

    void setWindow(QWidget *window) { m_window = window; }
    // Shows the preview modally.
    void preview(const report::Report &report) override;
    // Writes the report as PDF under a name the user gives; false when cancelled or failed (told).
    bool pdfKaydet(const report::Report &report);

    static inline const QString kPdfKaydet = QStringLiteral("PDF Olarak Kaydet");

private:
    QPointer<QWidget> m_window;
    dialogs::Dialogs &m_dialogs;
};

} // namespace bx::ui
