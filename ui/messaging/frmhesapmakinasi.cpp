/*
 * Puts a keypad and a keyboard in front of one calculator object, which does the arithmetic. Both
 * inputs are turned into the same key names and meet in tus, which feeds m_hesap and then calls
 * goster to copy its state to the screen. The widgets hold no state of their own, so a change made
 * to m_hesap elsewhere would stay unseen until goster runs.
 */
#include "ui/messaging/frmhesapmakinasi.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace bx::ui {

TfrmHesapMakinasi::TfrmHesapMakinasi(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmHesapMakinasi"));
    setWindowTitle(messaging::HesapMakinasi::kBaslik);
    setModal(true);
    edtEkran = new QLineEdit(this);
    edtEkran->setObjectName(QStringLiteral("edtEkran"));
    edtEkran->setAccessibleName(QStringLiteral("Sonuç"));
    edtEkran->setReadOnly(true);
    edtEkran->setAlignment(Qt::AlignRight);
    // Neither the display nor the buttons take focus, so key presses reach the window's
    // keyPressEvent. A focused button would take the space bar as a click on itself.
    edtEkran->setFocusPolicy(Qt::NoFocus);
    QFont f = edtEkran->font();
    f.setPointSize(f.pointSize() + 6);
    edtEkran->setFont(f);
    lblHafiza = new QLabel(this);
    // The fixed width keeps the display from shifting when the "M" comes and goes.
    lblHafiza->setFixedWidth(18);

    // Key, row, column, row span, column span.
    const struct {
        const char *tus;
        int r, c, rs, cs;
    } tuslar[] = {
        {"MC", 0, 0, 1, 1},
        {"MR", 0, 1, 1, 1},
        {"MS", 0, 2, 1, 1},
        {"M+", 0, 3, 1, 1},
        {"M-", 0, 4, 1, 1},
        {"←", 1, 0, 1, 1},
        {"CE", 1, 1, 1, 1},
        {"C", 1, 2, 1, 1},
        {"±", 1, 3, 1, 1},
        {"√", 1, 4, 1, 1},
        {"7", 2, 0, 1, 1},
        {"8", 2, 1, 1, 1},
        {"9", 2, 2, 1, 1},
        {"/", 2, 3, 1, 1},
        {"%", 2, 4, 1, 1},
        {"4", 3, 0, 1, 1},
        {"5", 3, 1, 1, 1},
        {"6", 3, 2, 1, 1},
        {"*", 3, 3, 1, 1},
        {"1/x", 3, 4, 1, 1},
        {"1", 4, 0, 1, 1},
        {"2", 4, 1, 1, 1},
        {"3", 4, 2, 1, 1},
        {"-", 4, 3, 1, 1},
        {"=", 4, 4, 2, 1},
        {"0", 5, 0, 1, 2},
        {",", 5, 2, 1, 1},
        {"+", 5, 3, 1, 1},
    };
    // Spans must leave their cells free in the table: "=" fills rows 4 and 5 of column 4, and "0"
    // fills columns 0 and 1 of row 5, so "," starts at column 2.
    auto *izgara = new QGridLayout;
    izgara->setSpacing(4);
    for (const auto &t : tuslar) {
        const QString ad = QString::fromUtf8(t.tus);
        auto *b = new QPushButton(ad, this);
        b->setObjectName(QStringLiteral("btn") + ad);
        b->setAccessibleName(ad);
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumSize(44, 34);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        izgara->addWidget(b, t.r, t.c, t.rs, t.cs);
        // The name is captured by value, since ad ends with each pass of the loop. It is also the
        // key under which dugme finds the button.
        connect(b, &QPushButton::clicked, this, [this, ad] { tus(ad); });
        m_dugmeler.insert(ad, b);
    }
    auto *ust = new QHBoxLayout;
    ust->addWidget(lblHafiza);
    ust->addWidget(edtEkran, 1);
    auto *kutu = new QVBoxLayout(this);
    kutu->addLayout(ust);
    kutu->addLayout(izgara, 1);
    resize(300, 300);
    // Shows the calculator's starting value before any key is pressed.
    goster();
}

void TfrmHesapMakinasi::tus(const QString &t)
{
    m_hesap.tus(t);
    goster();
}

void TfrmHesapMakinasi::goster()
{
    edtEkran->setText(m_hesap.ekran());
    lblHafiza->setText(m_hesap.hafizaDolu() ? QStringLiteral("M") : QString());
}

void TfrmHesapMakinasi::keyPressEvent(QKeyEvent *e)
{
    QString t;
    // Names given here must match the button names in the table. Return and Enter are taken here
    // because QDialog would use them for its default button.
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Equal: t = QStringLiteral("="); break;
    case Qt::Key_Backspace: t = QStringLiteral("←"); break;
    case Qt::Key_Delete: t = QStringLiteral("CE"); break;
    case Qt::Key_Escape: t = QStringLiteral("C"); break;
    case Qt::Key_Comma:
    case Qt::Key_Period: t = QStringLiteral(","); break;
    case Qt::Key_Plus: t = QStringLiteral("+"); break;
    case Qt::Key_Minus: t = QStringLiteral("-"); break;
    case Qt::Key_Asterisk: t = QStringLiteral("*"); break;
    case Qt::Key_Slash: t = QStringLiteral("/"); break;
    case Qt::Key_Percent: t = QStringLiteral("%"); break;
    default:
        // Qt's digit codes run in sequence: Key_7 minus Key_0 is 7, which gives the character "7".
        if (e->key() >= Qt::Key_0 && e->key() <= Qt::Key_9)
            t = QString(QChar(u'0' + (e->key() - Qt::Key_0)));
    }
    if (t.isEmpty()) {
        QDialog::keyPressEvent(e);
        return;
    }
    // Escape clears; a second Escape on a clear display closes.
    if (t == QLatin1String("C") && m_hesap.ekran() == QLatin1String("0")) {
        // QDialog turns Escape into reject, which closes the window.
        QDialog::keyPressEvent(e);
        return;
    }
    tus(t);
}

} // namespace bx::ui
