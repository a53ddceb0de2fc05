#pragma once
// The program's dialogs: the widget side of dialogs::Dialogs. The main window
// creates one, hands it its window, the popup click and the list exporter
// (SaveToExcel), and passes it by reference to the logic.
#include "dialogs/dialogs.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QSoundEffect;

namespace bx::ui {

class WaitPopup;

class WidgetDialogs : public dialogs::Dialogs {
public:
    // window: the main window (parent of the dialogs and of the waiting popup); may be null.
    explicit WidgetDialogs(QWidget *window = nullptr);
    ~WidgetDialogs() override;

    void setWindow(QWidget *window);
    // What a click on the desktop popup does (the main window opens its order approval page).
    void setPopupClickHandler(std::function<void()> h) { m_popupClick = std::move(h); }
    // The list exporter offered as "Excel'e Aktar" in the lookup dialog.
    void setExporter(std::function<void(const dialogs::ListDef &)> h) { m_exporter = std::move(h); }

    void uyari(const QString &message, dialogs::UyariTip kind) override;
    bool sorgu(const QString &question) override;
    void popup(const QString &message, const QString &count) override;
    QString rehber(const dialogs::LookupRequest &request) override;
    QString saveFileName(const QString &caption, const QString &filter, const QString &suggested = {}) override;
    QString openFileName(const QString &caption, const QString &filter) override;
    bool openUrl(const QString &url) override;
    void setClipboard(const QString &text) override;
    QString clipboard() override;
    void playAlert() override;
    void beep() override;
    void beginWait(const QString &text = {}) override;
    void endWait() override;
    void systemMessage(const QString &caption, const QString &text) override;

    int waitDepth() const;
    QSoundEffect *alertSound() const { return m_sound; }

private:
    QPointer<QWidget> m_window;
    std::function<void()> m_popupClick;
    std::function<void(const dialogs::ListDef &)> m_exporter;
    QPointer<WaitPopup> m_wait; // a child of the window, which may go first
    QSoundEffect *m_sound = nullptr;
};

// A filter in Qt form ("Excel (*.xls)"); the "Text|*.ext" form is turned into it.
QString qtFileFilter(const QString &filter);

} // namespace bx::ui
