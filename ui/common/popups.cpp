/*
 * Three helper windows that appear over the program without taking the focus. The notice fades in,
 * waits and fades out on a single timer, then closes and deletes itself. The wait box counts
 * nested begin() and end() calls and changes the cursor and its visibility only on the outermost
 * pair. The dimmer watches the whole application for modal windows being shown or hidden and
 * covers the main window while one is open, unless it is inactive or suspended.
 */
#include "ui/common/popups.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace bx::ui {

TfrmPopup::TfrmPopup(const QString &message, const QString &count, std::function<void()> onClick)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      m_onClick(std::move(onClick))
{
    setObjectName(QStringLiteral("frmPopup"));
    // The popup has no parent and is deleted once closed, so it must be created with new and not
    // be used after it has faded out.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(320, 110);
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);

    auto *pic = new QLabel(this);
    pic->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(40, 40));
    m_header = new QLabel(QStringLiteral("%1 (%2)").arg(QStringLiteral("Uyari"), count), this);
    m_header->setObjectName(QStringLiteral("lblBaslik"));
    QFont f = m_header->font();
    f.setBold(true);
    m_header->setFont(f);
    m_text = new QLabel(message, this);
    m_text->setObjectName(QStringLiteral("lblMesaj"));
    m_text->setWordWrap(true);
    // Markup in the message is shown literally instead of being rendered.
    m_text->setTextFormat(Qt::PlainText);

    auto *texts = new QVBoxLayout;
    texts->addWidget(m_header);
    texts->addWidget(m_text, 1);
    auto *lay = new QHBoxLayout(this);
    lay->addWidget(pic, 0, Qt::AlignTop);
    lay->addLayout(texts, 1);

    connect(&m_timer, &QTimer::timeout, this, &TfrmPopup::tick);
}

QString TfrmPopup::header() const { return m_header->text(); }
QString TfrmPopup::message() const { return m_text->text(); }

void TfrmPopup::start()
{
    if (QScreen *s = QGuiApplication::primaryScreen()) {
        const QRect a = s->availableGeometry();
        move(a.right() - width() - 8, a.bottom() - height() - 8);
    }
    // Made fully transparent before show(), otherwise it would flash at full strength before the
    // first tick.
    setWindowOpacity(0.0);
    show();
    m_phase = Phase::In;
    m_step = 0;
    m_timer.start(kFadeInStepMs);
}

// Each phase restarts the one timer with its own interval. The fades take kFadeSteps ticks each,
// while the stay is a single long tick, which is why it does not look at m_step.
void TfrmPopup::tick()
{
    ++m_step;
    switch (m_phase) {
    case Phase::In:
        setWindowOpacity(double(m_step) / kFadeSteps);
        if (m_step >= kFadeSteps) {
            m_phase = Phase::Stay;
            m_timer.start(kStayMs);
        }
        break;
    case Phase::Stay:
        m_phase = Phase::Out;
        m_step = 0;
        m_timer.start(kFadeOutStepMs);
        break;
    case Phase::Out:
        setWindowOpacity(1.0 - double(m_step) / kFadeSteps);
        if (m_step >= kFadeSteps) {
            m_timer.stop();
            close();
        }
        break;
    }
}

void TfrmPopup::mousePressEvent(QMouseEvent *e)
{
    e->accept();
    // A click runs the callback but does not close the popup; the fade carries on.
    if (e->button() == Qt::LeftButton && m_onClick) m_onClick();
}

void TfrmPopup::mouseMoveEvent(QMouseEvent *e)
{
    e->accept(); // never dragged
}

WaitPopup::WaitPopup(QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("frmBekle"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    m_label = new QLabel(this);
    m_label->setAlignment(Qt::AlignCenter);
    QFont f = m_label->font();
    f.setBold(true);
    m_label->setFont(f);
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(24, 16, 24, 16);
    lay->addWidget(m_label);
    setMinimumSize(240, 70);
}

QString WaitPopup::text() const { return m_label->text(); }

// A nested call replaces the text but leaves the window and cursor alone; the matching end() does
// not bring the earlier text back.
void WaitPopup::begin(const QString &text)
{
    m_label->setText(text.isEmpty() ? QStringLiteral("Lütfen Bekleyin...") : text);
    if (m_depth++ > 0) return;
    // Qt stacks override cursors, so this is set once per outermost begin() to match the single
    // restore in end().
    QApplication::setOverrideCursor(Qt::WaitCursor);
    adjustSize();
    QWidget *anchor = parentWidget() ? parentWidget()->window() : nullptr;
    const QRect area = anchor ? anchor->frameGeometry()
                              : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry() : QRect());
    move(area.center() - QPoint(width() / 2, height() / 2));
    show();
    raise();
    // The work that follows blocks the loop, so paint now.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void WaitPopup::end()
{
    // A surplus end() is ignored, so the depth never drops below zero and no cursor set elsewhere
    // is restored by mistake.
    if (m_depth == 0) return;
    if (--m_depth > 0) return;
    hide();
    QApplication::restoreOverrideCursor();
}

Dimmer::Dimmer(QWidget *mainWindow) : QWidget(mainWindow), m_main(mainWindow)
{
    setObjectName(QStringLiteral("frmKarartma"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
    // Installed on the application object so that events of windows the dimmer knows nothing about
    // pass through eventFilter().
    qApp->installEventFilter(this);
}

Dimmer::~Dimmer()
{
    qApp->removeEventFilter(this);
}

void Dimmer::setActive(bool on)
{
    m_active = on;
    refresh();
}

// Counted, so after two calls it takes two resume() calls before the dimming can return.
void Dimmer::suspend()
{
    ++m_suspended;
    refresh();
}

void Dimmer::resume()
{
    if (m_suspended > 0) --m_suspended;
    refresh();
}

bool Dimmer::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() != QEvent::Show && e->type() != QEvent::Hide) return false;
    if (!o->isWidgetType()) return false;
    auto *w = static_cast<QWidget *>(o);
    // Only modal top-level windows count; the main window itself and ordinary child widgets are
    // passed over.
    if (!w->isWindow() || w == m_main || !w->isModal()) return false;
    m_modals.removeAll(nullptr);
    if (e->type() == QEvent::Show) {
        if (!m_modals.contains(w)) m_modals << w;
    } else {
        m_modals.removeAll(w);
    }
    refresh();
    // Always false: the filter only observes, and swallowing a show or hide event would disturb
    // the window concerned.
    return false;
}

void Dimmer::refresh()
{
    m_modals.removeAll(nullptr);
    const bool on = m_active && m_suspended == 0 && !m_modals.isEmpty() && m_main;
    if (on) {
        // The dimmer is a child of the main window, so it takes rect(), which starts at 0,0, and
        // not the window's screen position.
        setGeometry(m_main->rect());
        raise();
        show();
    } else {
        hide();
    }
}

void Dimmer::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Black at alpha 100 of 255, about 39 percent, so the window beneath stays readable.
    p.fillRect(rect(), QColor(0, 0, 0, 100));
}

} // namespace bx::ui
