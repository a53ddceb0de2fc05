#pragma once
// A timer handler's pause: the timer stops while the handler runs (a modal
// window or a slow query cannot make ticks pile up) and starts again when the
// handler ends, whatever happened, so the next interval counts from there.
#include <QPointer>
#include <QTimer>

namespace bx::messaging {

class ZamanlayiciDuraklat {
public:
    explicit ZamanlayiciDuraklat(QTimer *t) : m_t(t), m_calisiyordu(t && t->isActive())
    {
        if (m_t)
            m_t->stop();
    }
    ~ZamanlayiciDuraklat()
    {
        if (m_t && m_calisiyordu && !m_birak)
            m_t->start();
    }
    // The handler decided the timer stays stopped.
    void birak() { m_birak = true; }
    ZamanlayiciDuraklat(const ZamanlayiciDuraklat &) = delete;
    ZamanlayiciDuraklat &operator=(const ZamanlayiciDuraklat &) = delete;

private:
    QPointer<QTimer> m_t;
    bool m_calisiyordu;
    bool m_birak = false;
};

} // namespace bx::messaging
