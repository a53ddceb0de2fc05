/*
 * Provides a message dialog with a copy button and a yes/no question, which share the helpers for
 * text and centring. Their static calls build the dialog on the stack, settle its size, centre it
 * and then block until it is closed. The order matters, because centring uses the size the dialog
 * has at that moment.
 */
#include "ui/common/frmuyari.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace bx::ui {

void centreOnScreen(QWidget *w)
{
    QScreen *s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect area = s->availableGeometry();
    // Until a window has been shown its frame size is that of the widget alone. A 360 x 257 dialog
    // on an area centred at (959, 519) goes to (779, 391).
    const QSize frame = w->frameGeometry().size();
    w->move(area.center() - QPoint(frame.width() / 2, frame.height() / 2));
}

namespace {

// The default branch serves kind 1; the constructor has already turned values outside 0 to 2 into
// 1.
QStyle::StandardPixmap iconFor(int kind)
{
    switch (kind) {
    case 0: return QStyle::SP_DialogApplyButton;
    case 2: return QStyle::SP_MessageBoxCritical;
    default: return QStyle::SP_MessageBoxWarning;
    }
}

QLabel *wrappedText(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text shows characters such as "<" as they are; a label would otherwise detect and
    // render rich text by itself.
    l->setTextFormat(Qt::PlainText);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

} // namespace

// A kind of -1 or 5 becomes 1, so kind() reports the corrected value, not the one passed in. The
// message is kept for the copy button.
TfrmUyari::TfrmUyari(const QString &message, int kind, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_message(message), m_kind(kind < 0 || kind > 2 ? 1 : kind)
{
    setObjectName(QStringLiteral("frmUyari"));
    setWindowTitle(m_kind == 0 ? QStringLiteral("Bilgi") : QStringLiteral("Uyarı"));
    // The fixed size also holds against the adjustSize call in showMessage.
    setFixedSize(360, 257);

    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("imgIcon"));
    m_icon->setPixmap(style()->standardIcon(iconFor(m_kind)).pixmap(48, 48));
    m_icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_icon->setAccessibleName(QStringLiteral("Simge %1").arg(m_kind));

    // Long texts scroll inside the fixed client area instead of being cut off.
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // The label follows the viewport's width, so the text wraps there and grows downwards.
    scroll->setWidgetResizable(true);
    QLabel *text = wrappedText(message, scroll);
    text->setObjectName(QStringLiteral("lblMesaj"));
    scroll->setWidget(text);

    m_btnKopyala = new QToolButton(this);
    m_btnKopyala->setObjectName(QStringLiteral("btnKopyala"));
    m_btnKopyala->setText(QStringLiteral("Kopyala"));
    m_btnKopyala->setToolTip(QStringLiteral("Mesajı panoya kopyala"));
    m_btnKopyala->setAccessibleName(QStringLiteral("Kopyala"));
    // Clicking it leaves the focus on "Tamam", so the keyboard still closes the dialog after
    // copying.
    m_btnKopyala->setFocusPolicy(Qt::NoFocus);
    // Copies the whole message, whatever part of it is selected with the mouse.
    connect(m_btnKopyala, &QToolButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(m_message); });

    m_btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    m_btnTamam->setObjectName(QStringLiteral("btnTamam"));
    m_btnTamam->setDefault(true);
    connect(m_btnTamam, &QPushButton::clicked, this, &QDialog::accept);

    auto *top = new QHBoxLayout;
    top->addWidget(m_icon, 0, Qt::AlignTop);
    top->addWidget(scroll, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_btnKopyala);
    bottom->addStretch(1);
    bottom->addWidget(m_btnTamam);
    bottom->addStretch(1);
    auto *lay = new QVBoxLayout(this);
    lay->addLayout(top, 1);
    lay->addLayout(bottom);
    m_btnTamam->setFocus();
}

// Returns only after the dialog is closed and gives no answer, so a caller can't tell "Tamam" from
// the close box.
void TfrmUyari::showMessage(const QString &message, int kind, QWidget *parent)
{
    TfrmUyari dlg(message, kind, parent);
    dlg.adjustSize();
    centreOnScreen(&dlg);
    dlg.exec();
}

TfrmSorgu::TfrmSorgu(const QString &question, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmSorgu"));
    setWindowTitle(QStringLiteral("Onay"));
    // Only the width has a lower limit: there is no scroll area here, and the dialog grows with
    // the question.
    setMinimumWidth(360);

    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("imgSoru"));
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(48, 48));
    QLabel *text = wrappedText(question, this);
    text->setObjectName(QStringLiteral("lblSoru"));

    m_btnEvet = new QPushButton(QStringLiteral("Evet"), this);
    m_btnEvet->setObjectName(QStringLiteral("btnEvet"));
    // Enter confirms straight away. "Hayır" keeps the auto-default of dialog buttons, so moving
    // the focus to it makes Enter answer no.
    m_btnEvet->setDefault(true);
    m_btnHayir = new QPushButton(QStringLiteral("Hayır"), this);
    m_btnHayir->setObjectName(QStringLiteral("btnHayir"));
    connect(m_btnEvet, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_btnHayir, &QPushButton::clicked, this, &QDialog::reject);

    auto *top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addWidget(text, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(m_btnEvet);
    bottom->addWidget(m_btnHayir);
    bottom->addStretch(1);
    auto *lay = new QVBoxLayout(this);
    lay->addLayout(top, 1);
    lay->addLayout(bottom);
    m_btnEvet->setFocus();
}

bool TfrmSorgu::ask(const QString &question, QWidget *parent)
{
    TfrmSorgu dlg(question, parent);
    // Unlike in showMessage this does change the size: the height depends on how the question
    // wraps and must be known before centring.
    dlg.adjustSize();
    centreOnScreen(&dlg);
    // Escape and the close box reject, so only "Evet" gives true.
    return dlg.exec() == QDialog::Accepted;
}

} // namespace bx::ui
