#pragma once
// Drives a modal dialog from inside its own event loop: waits until a modal
// widget of the wanted type is active, then runs the step on it. A step that
// leaves the dialog open gets it rejected after a while, so a fault shows as
// a failed comparison instead of a hung test.
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <functional>

namespace bx::test {

template <class T>
void whenModal(std::function<void(T *)> step, int triesLeft = 300)
{
    QTimer::singleShot(10, qApp, [step, triesLeft] {
        if (auto *w = qobject_cast<T *>(QApplication::activeModalWidget())) {
            QPointer<QWidget> guard(w);
            step(w);
            QTimer::singleShot(2000, qApp, [guard] {
                if (auto *d = qobject_cast<QDialog *>(guard.data()); d && d->isVisible()) d->reject();
            });
            return;
        }
        if (triesLeft > 0) whenModal<T>(step, triesLeft - 1);
    });
}

} // namespace bx::test
