/*
 * Places items from left to right at their size hints and wraps to a new row when the width runs
 * out. One routine, yerlestir(), serves both the real placement and the height-for-width query, so
 * the two cannot disagree. The layout owns its items until takeAt() hands them out.
 */
#include "ui/common/akislayout.h"

#include <QWidget>

namespace bx::ui {

AkisLayout::AkisLayout(QWidget *parent, int bosluk) : QLayout(parent), m_bosluk(bosluk) {}

AkisLayout::~AkisLayout()
{
    // takeAt(0) returns null once the list is empty, which ends the loop.
    while (QLayoutItem *i = takeAt(0))
        delete i;
}

void AkisLayout::addItem(QLayoutItem *item) { m_ogeler.append(item); }

QLayoutItem *AkisLayout::takeAt(int i)
{
    return i >= 0 && i < m_ogeler.size() ? m_ogeler.takeAt(i) : nullptr;
}

QSize AkisLayout::sizeHint() const
{
    // One row of everything, as wide as it wants to be.
    QSize s;
    for (const QLayoutItem *i : m_ogeler) {
        if (i->isEmpty()) continue;
        const QSize h = i->sizeHint();
        s.setWidth(s.width() + (s.width() > 0 ? m_bosluk : 0) + h.width());
        s.setHeight(qMax(s.height(), h.height()));
    }
    const QMargins m = contentsMargins();
    return s + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize AkisLayout::minimumSize() const
{
    // As narrow as the widest single item.
    QSize s;
    for (const QLayoutItem *i : m_ogeler)
        if (!i->isEmpty()) s = s.expandedTo(i->minimumSize());
    const QMargins m = contentsMargins();
    return s + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void AkisLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    yerlestir(rect, true);
}

// Returns the height needed for the given width, margins included; items are moved only when
// uygula is true.
int AkisLayout::yerlestir(const QRect &alan, bool uygula) const
{
    const QMargins m = contentsMargins();
    const QRect ic = alan.marginsRemoved(m);
    int x = ic.x();
    int y = ic.y();
    int satirYuksekligi = 0;
    for (QLayoutItem *i : m_ogeler) {
        if (i->isEmpty()) continue;
        const QSize h = i->sizeHint();
        // QRect::right() is the last pixel inside, hence the + 1. With width 100, gap 2 and items
        // 60 and 40 wide, the second would span 62 to 102 and wraps. The first test keeps an item
        // wider than the row from wrapping off an empty row.
        if (x > ic.x() && x + h.width() > ic.right() + 1) {
            x = ic.x();
            y += satirYuksekligi + m_bosluk;
            satirYuksekligi = 0;
        }
        if (uygula) i->setGeometry(QRect(QPoint(x, y), h));
        x += h.width() + m_bosluk;
        satirYuksekligi = qMax(satirYuksekligi, h.height());
    }
    // y started below the top margin, so that margin is already counted. Two rows 20 high with gap
    // 2 and no margins give 42.
    return y + satirYuksekligi - alan.y() + m.bottom();
}

} // namespace bx::ui
