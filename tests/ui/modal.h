#pragma once
// Drives a modal dialog from inside its own event loop: waits until a modal
// widget of the wanted type is active, then runs the step on it.
#include <QApplication>
#include <QTimer>
#include <functional>

namespace bx::test {

template <class T>
void whenModal(std::function<void(T *)> step, int triesLeft = 300)
{
    QTimer::singleShot(10, qApp, [step, triesLeft] {
        if (auto *w = qobject_cast<T *>(QApplication::activeModalWidget())) {
            step(w);
            return;
        }
        if (triesLeft > 0) whenModal<T>(step, triesLeft - 1);
    });
}

} // namespace bx::test
