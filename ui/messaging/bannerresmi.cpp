/*
 * Keeps the original picture beside the scaled copy that the label shows. setResim decodes new
 * bytes into it, and olcekle makes a fresh copy from it after each new picture or resize.
 */
#include "ui/messaging/bannerresmi.h"

#include <QMouseEvent>

namespace bx::ui {

BannerResmi::BannerResmi(const QString &ad, QWidget *parent) : QLabel(parent)
{
    setObjectName(ad);
    setAccessibleName(ad);
    setAlignment(Qt::AlignCenter);
    // Without these two lines the label would ask for its pixmap's size, and the picture would
    // push the layout instead of fitting into it.
    setMinimumSize(1, 1);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setCursor(Qt::PointingHandCursor);
}

void BannerResmi::setResim(const QByteArray &veri)
{
    // Equal bytes are skipped only if they gave a picture; bytes that failed to decode are tried
    // again.
    if (veri == m_veri && !m_pixmap.isNull())
        return;
    m_veri = veri;
    m_pixmap = QPixmap();
    if (!veri.isEmpty())
        m_pixmap.loadFromData(veri);
    olcekle();
}

void BannerResmi::olcekle()
{
    if (m_pixmap.isNull()) {
        clear();
        return;
    }
    setPixmap(m_pixmap.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void BannerResmi::resizeEvent(QResizeEvent *e)
{
    QLabel::resizeEvent(e);
    olcekle();
}

void BannerResmi::mouseDoubleClickEvent(QMouseEvent *e)
{
    e->accept();
    emit ciftTiklandi();
}

} // namespace bx::ui
