/*
 * Shows a small modal window with a mark painted in code, the version text and one closing button.
 * The mark is painted anew for each window, so no image file has to be found at run time.
 */
#include "ui/messaging/frmhakkinda.h"

#include "messaging/dislinkler.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace bx::ui {

namespace {

// The maker's mark, drawn: no picture of another product is shipped.
QPixmap logo()
{
    QPixmap p(220, 80);
    // A new pixmap has undefined content, so it is cleared before anything is painted on it.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(QColor(0xb0, 0x10, 0x20));
    g.setPen(Qt::NoPen);
    g.drawRoundedRect(QRectF(4, 8, 64, 64), 12, 12);
    g.setPen(Qt::white);
    QFont f = g.font();
    f.setBold(true);
    f.setPixelSize(40);
    g.setFont(f);
    // The same rectangle as the red square centres the letter in it. The square ends at x = 68 and
    // the name starts at 78, which leaves a gap of 10.
    g.drawText(QRectF(4, 8, 64, 64), Qt::AlignCenter, QStringLiteral("Z"));
    g.setPen(QColor(0x30, 0x30, 0x30));
    f.setPixelSize(22);
    g.setFont(f);
    g.drawText(QRectF(78, 8, 140, 64), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Zelmar\nYazılım"));
    return p;
}

} // namespace

TfrmHakkinda::TfrmHakkinda(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmHakkinda"));
    setWindowTitle(messaging::kHakkindaBaslik);
    setModal(true);
    auto *resim = new QLabel(this);
    resim->setPixmap(logo());
    resim->setAlignment(Qt::AlignCenter);
    lblSurum = new QLabel(messaging::hakkindaSurum(), this);
    lblSurum->setObjectName(QStringLiteral("lblSurum"));
    lblSurum->setAlignment(Qt::AlignCenter);
    auto *tamam = new QPushButton(QStringLiteral("Tamam"), this);
    tamam->setAccessibleName(QStringLiteral("Tamam"));
    tamam->setDefault(true);
    connect(tamam, &QPushButton::clicked, this, &QDialog::accept);
    auto *kutu = new QVBoxLayout(this);
    kutu->addWidget(resim);
    kutu->addWidget(lblSurum);
    kutu->addWidget(tamam, 0, Qt::AlignCenter);
    // The layout must be filled before its hint is read. Each side takes the larger value: a hint
    // of 320 by 150 gives 320 by 180.
    setFixedSize(sizeHint().expandedTo(QSize(300, 180)));
}

} // namespace bx::ui
