/*
 * Shows one message as a borderless modal window and closes it on a mouse press anywhere inside.
 * The constructor takes everything it needs from the Bildirim, builds either the text or the
 * picture form, and then fixes size and place. Presses arrive by two routes, mousePressEvent for
 * the bare window and eventFilter for its labels, and both end in accept. BildirimPenceresi runs
 * the window and returns once it is closed.
 */
#include "ui/messaging/frmbildirim.h"
#include "ui/common/olcum.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>
#include <cstdio>

namespace bx::ui {

TfrmBildirim::TfrmBildirim(messaging::Bildirim &b, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBildirim"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(b.baslik());
    setAccessibleName(b.baslik());
    setModal(true);
    auto *kutu = new QVBoxLayout(this);
    kutu->setContentsMargins(0, 0, 0, 0);
    kutu->setSpacing(0);
    // Text wins when both forms are wanted. The members of the form not built stay null, so check
    // them before use.
    if (b.metinGoster()) {
        lblBaslik = new QLabel(b.mesajBasligi(), this);
        lblBaslik->setObjectName(QStringLiteral("lblBaslik"));
        lblBaslik->setAlignment(Qt::AlignCenter);
        lblBaslik->setStyleSheet(QStringLiteral("background:#c00000; color:white; font-weight:bold; padding:6px;"));
        lblBaslik->setVisible(!b.mesajBasligi().isEmpty());
        kutu->addWidget(lblBaslik);
        lblMesaj = new QLabel(b.mesaj().metin, this);
        lblMesaj->setObjectName(QStringLiteral("lblMesaj"));
        lblMesaj->setAccessibleName(QStringLiteral("Mesaj"));
        lblMesaj->setAlignment(Qt::AlignCenter);
        lblMesaj->setWordWrap(true);
        lblMesaj->setMargin(12);
        QFont f = lblMesaj->font();
        f.setPointSize(f.pointSize() + 2);
        lblMesaj->setFont(f);
        kutu->addWidget(lblMesaj, 1);
    } else if (b.resimGoster()) {
        imgResim = new QLabel(this);
        imgResim->setObjectName(QStringLiteral("imgResim"));
        imgResim->setAlignment(Qt::AlignCenter);
        if (!b.resim().isNull())
            imgResim->setPixmap(QPixmap::fromImage(b.resim()));
        kutu->addWidget(imgResim, 1);
    }
    // This must follow the creation of the labels, because findChildren sees only what exists by
    // now.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
    // The size comes before the move, which reads width and height. With a screen centre of (960,
    // 520), a 400 by 200 window goes to (760, 420).
    setFixedSize(b.boyut());
    if (const QScreen *s = parent ? parent->screen() : QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

void TfrmBildirim::mousePressEvent(QMouseEvent *e)
{
    e->accept();
    accept();
}

bool TfrmBildirim::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        accept();
        // The press ends here; passed on, it could reach mousePressEvent as well and accept twice.
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void BildirimPenceresi::bildirimGoster(messaging::Bildirim &bildirim)
{
    if (olcum::acik()) {
        // A timed start has nobody to close the message; the title goes to the log instead.
        std::fprintf(stderr, "BEXORA_OLCUM bildirim %s\n", qPrintable(bildirim.baslik()));
        return;
    }
    TfrmBildirim frm(bildirim, m_sahip);
    frm.exec();
}

} // namespace bx::ui
