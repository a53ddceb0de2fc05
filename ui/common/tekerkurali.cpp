/*
 * Turns wheel events into single steps of a list's vertical scroll bar. The filter climbs from the
 * widget under the pointer to the nearest item view, and consumes the event only when that view is
 * in the given window.
 */
#include "ui/common/tekerkurali.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

namespace bx::ui {

TekerKurali::TekerKurali(QWidget *pencere) : QObject(pencere), m_pencere(pencere) {}

bool TekerKurali::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() != QEvent::Wheel || !m_pencere)
        return QObject::eventFilter(o, e);
    auto *we = static_cast<QWheelEvent *>(e);
    QWidget *w = QApplication::widgetAt(we->globalPosition().toPoint());
    if (!w)
        w = qobject_cast<QWidget *>(o);
    QAbstractItemView *liste = nullptr;
    for (; w; w = w->parentWidget()) {
        if ((liste = qobject_cast<QAbstractItemView *>(w)))
            break;
    }
    const int dy = we->angleDelta().y();
    if (!liste || liste->window() != m_pencere || dy == 0)
        return QObject::eventFilter(o, e);
    QScrollBar *kaydirma = liste->verticalScrollBar();
    // A delta of -360 gives three steps down; a small one such as 40 still gives one.
    const int adim = qMax(1, qAbs(dy) / 120);
    for (int i = 0; i < adim; ++i)
        kaydirma->triggerAction(dy < 0 ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub);
    return true;
}

} // namespace bx::ui
