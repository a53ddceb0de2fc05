/*
 * Draws one line of text at an offset that a timer lowers by one pixel per step, starting again at
 * the right edge once the text has left on the left.
 */
#include "ui/messaging/yuruyenyazicubugu.h"

#include <QPainter>

namespace bx::ui {

YuruyenYaziCubugu::YuruyenYaziCubugu(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("yuruyenYazi"));
    setAccessibleName(QStringLiteral("Yürüyen Yazı"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_adim.setInterval(20);
    connect(&m_adim, &QTimer::timeout, this, [this] {
        const int genislik = fontMetrics().horizontalAdvance(m_yazi);
        // With a strip 800 wide and a text 300 wide the offset runs from 800 down to -300; the
        // next step gives -301, which puts it back to 800.
        if (--m_konum < -genislik)
            m_konum = width();
        update();
    });
}

QSize YuruyenYaziCubugu::sizeHint() const
{
    return {400, fontMetrics().height() + 8};
}

void YuruyenYaziCubugu::kaydirmaDurdur() { m_adim.stop(); }

void YuruyenYaziCubugu::setYazi(const QString &yazi)
{
    m_yazi = yazi;
    setToolTip(yazi);
    m_konum = width();
    update();
}

// setYazi() comes first, since an empty text does not start the timer.
void YuruyenYaziCubugu::kaydirmaBaslat()
{
    if (!m_yazi.isEmpty())
        m_adim.start();
}

void YuruyenYaziCubugu::setKaydirmaGecikmesi(int gecikme)
{
    // The delay of the scrolling is in milliseconds; nothing faster than a
    // frame is worth painting.
    m_adim.setInterval(qMax(10, gecikme));
}

void YuruyenYaziCubugu::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QRect(m_konum, 0, fontMetrics().horizontalAdvance(m_yazi) + 4, height()), Qt::AlignVCenter | Qt::AlignLeft,
               m_yazi);
}

} // namespace bx::ui
