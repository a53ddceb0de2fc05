/*
 * Answers the logic's requests for messages, questions, files and lookups with Qt widgets parented
 * to the current window. Modal calls block and hand back the dialog's result, while the alert from
 * popup() runs on its own. The waiting popup and the alert sound are made on first use and then
 * reused; the first belongs to the window, the second to this object.
 */
#include "ui/common/widgetdialogs.h"
#include "ui/common/olcum.h"

#include <cstdio>
#include "ui/common/baserehberform.h"
#include "ui/common/popups.h"
#include "ui/common/frmuyari.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSoundEffect>
#include <QUrl>

namespace bx::ui {

QString qtFileFilter(const QString &filter)
{
    if (!filter.contains(u'|')) return filter;
    // "Excel  (*.xls)|*.xls" pairs: description|patterns|description|patterns ...
    const QStringList parts = filter.split(u'|');
    QStringList out;
    // "Excel|*.xls;*.xlsx" becomes "Excel (*.xls *.xlsx)". A description that already has a
    // parenthesis is kept as it is, and a last part without a partner is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString desc = parts[i].trimmed();
        const QString pat = QString(parts[i + 1]).replace(u';', u' ');
        out << (desc.contains(u'(') ? desc : desc + QStringLiteral(" (") + pat + u')');
    }
    return out.join(QStringLiteral(";;"));
}

WidgetDialogs::WidgetDialogs(QWidget *window) : m_window(window) {}

WidgetDialogs::~WidgetDialogs()
{
    // If the window went first it took the popup with it, and the QPointer is null here. The sound
    // has no parent, so this is its only release.
    delete m_wait;
    delete m_sound;
}

void WidgetDialogs::setWindow(QWidget *window)
{
    m_window = window;
    // The popup is a child of the previous window. The next beginWait() makes one under the new
    // window, with its depth counted from zero again.
    delete m_wait;
    m_wait = nullptr;
}

void WidgetDialogs::uyari(const QString &message, dialogs::UyariTip kind)
{
    if (bx::ui::olcum::acik()) {
        // A timed start has nobody to press "Tamam"; the message goes to the log instead.
        std::fprintf(stderr, "BEXORA_OLCUM uyari %s\n", qPrintable(message));
        return;
    }
    TfrmUyari::showMessage(message, int(kind), m_window);
}

bool WidgetDialogs::sorgu(const QString &question)
{
    return TfrmSorgu::ask(question, m_window);
}

void WidgetDialogs::popup(const QString &message, const QString &count)
{
    // The alert gets its own copy of the handler, so a later setPopupClickHandler() affects only
    // alerts opened after it.
    std::function<void()> click = m_popupClick;
    auto *p = new TfrmPopup(message, count, std::move(click));
    p->start();
}

QString WidgetDialogs::rehber(const dialogs::LookupRequest &request)
{
    TBaseRehberForm form(request, m_window);
    form.setErrorHandler([this](const QString &text) { uyari(text, dialogs::UyariTip::Dikkat); });
    if (m_exporter) form.setExportHandler(m_exporter);
    centreOnScreen(&form);
    form.exec();
    return form.result();
}

QString WidgetDialogs::saveFileName(const QString &caption, const QString &filter, const QString &suggested)
{
    return QFileDialog::getSaveFileName(m_window, caption, suggested, qtFileFilter(filter));
}

QString WidgetDialogs::openFileName(const QString &caption, const QString &filter)
{
    return QFileDialog::getOpenFileName(m_window, caption, QString(), qtFileFilter(filter));
}

bool WidgetDialogs::openUrl(const QString &url)
{
    // The check comes before the desktop call, which would otherwise start whatever program is
    // registered for the scheme.
    if (!dialogs::isWebAddress(url)) {
        uyari(QStringLiteral("Bu adres açılamaz: yalnızca http ve https adresleri açılabilir.\n") + url, dialogs::UyariTip::Dikkat);
        return false;
    }
    return QDesktopServices::openUrl(QUrl(url.trimmed()));
}

void WidgetDialogs::setClipboard(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString WidgetDialogs::clipboard()
{
    return QGuiApplication::clipboard()->text();
}

void WidgetDialogs::playAlert()
{
    if (!m_sound) {
        m_sound = new QSoundEffect;
        m_sound->setSource(QUrl(QStringLiteral("qrc:/sounds/alert.wav")));
    }
    m_sound->play();
}

void WidgetDialogs::beep()
{
    QApplication::beep();
}

void WidgetDialogs::beginWait(const QString &text)
{
    if (!m_wait) m_wait = new WaitPopup(m_window);
    m_wait->begin(text);
}

void WidgetDialogs::endWait()
{
    if (m_wait) m_wait->end();
}

int WidgetDialogs::waitDepth() const
{
    return m_wait ? m_wait->depth() : 0;
}

void WidgetDialogs::systemMessage(const QString &caption, const QString &text)
{
    QMessageBox::critical(m_window, caption, text);
}

} // namespace bx::ui
