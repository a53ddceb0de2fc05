#pragma once
// The windows that come and go on their own: the fading desktop alert, the
// waiting popup of long work and the background dimmer behind modal dialogs.
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

class QLabel;

namespace bx::ui {

// Borderless alert at the bottom right of the screen: fades in, stays, fades
// out and frees itself. A click runs the owner's callback; it cannot be moved
// or closed by hand.
class TfrmPopup : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFadeInStepMs = 25;
    static constexpr int kFadeOutStepMs = 50;
    static constexpr int kFadeSteps = 10;
    static constexpr int kStayMs = 3000;

    TfrmPopup(const QString &message, const QString &count, std::function<void()> onClick);
    QString header() const;
    QString message() const;
    // Shows it and starts fading in.
    void start();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    QLabel *m_header;
    QLabel *m_text;
    QTimer m_timer;
    int m_step = 0;
    enum class Phase {
        In,
        Stay,
        Out
    } m_phase = Phase::In;
    std::function<void()> m_onClick;
    void tick();
};

// "Lütfen Bekleyin..." while long work blocks the interface; nested begin/end
// pairs are counted and only the outermost hides it.
class WaitPopup : public QWidget {
    Q_OBJECT
public:
    explicit WaitPopup(QWidget *parent = nullptr);
    void begin(const QString &text = {});
    void end();
    int depth() const { return m_depth; }
    QString text() const;

private:
    QLabel *m_label;
    int m_depth = 0;
};

// A translucent black cover over the main window while a modal dialog is open.
class Dimmer : public QWidget {
    Q_OBJECT
public:
    explicit Dimmer(QWidget *mainWindow);
    ~Dimmer() override;
    // The company switch: off, modal dialogs open without the cover.
    void setActive(bool on);
    bool isActive() const { return m_active; }
    // Paused for one dialog that must open without the cover; nested.
    void suspend();
    void resume();
    int openModals() const { return int(m_modals.size()); }

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void paintEvent(QPaintEvent *) override;

private:
    QPointer<QWidget> m_main;
    QList<QPointer<QWidget>> m_modals;
    bool m_active = false;
    int m_suspended = 0;
    void refresh();
};

} // namespace bx::ui
