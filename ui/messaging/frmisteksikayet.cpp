/*
 * Takes a free text from the user and hands it to the IstekSikayet object, whose answer decides
 * whether the window closes. The event filter on the text box keeps Enter from reaching it. The
 * window keeps only a reference to that object, which must therefore outlive it.
 */
#include "ui/messaging/frmisteksikayet.h"

#include "messaging/isteksikayet.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace bx::ui {

TfrmIstekSikayet::TfrmIstekSikayet(messaging::IstekSikayet &istek, std::function<void(const std::exception &)> hata,
                                   QWidget *parent)
    : QDialog(parent), m_istek(istek), m_hata(std::move(hata))
{
    setObjectName(QStringLiteral("frmIstekSikayet"));
    setWindowTitle(messaging::IstekSikayet::kBaslik);
    setModal(true);
    auto *aciklama = new QLabel(messaging::IstekSikayet::kAciklama, this);
    memMesaj = new QPlainTextEdit(this);
    memMesaj->setObjectName(QStringLiteral("memMesaj"));
    memMesaj->setAccessibleName(QStringLiteral("Mesaj"));
    memMesaj->installEventFilter(this);
    btnGonder = new QPushButton(QStringLiteral("Gönder"), this);
    btnGonder->setAccessibleName(QStringLiteral("Gönder"));
    btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    btnIptal->setAccessibleName(QStringLiteral("İptal"));
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(btnGonder);
    dugmeler->addWidget(btnIptal);
    auto *kutu = new QVBoxLayout(this);
    kutu->addWidget(aciklama);
    kutu->addWidget(memMesaj, 1);
    kutu->addLayout(dugmeler);
    resize(460, 260);
    connect(btnGonder, &QPushButton::clicked, this, &TfrmIstekSikayet::btnGonderClick);
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
    // The user can type at once, without clicking into the text first.
    memMesaj->setFocus();
    if (const QScreen *s = parent ? parent->screen() : QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

// Three outcomes: true closes the window as accepted, false leaves it open, and an exception goes
// to m_hata and also leaves it open. In the last two cases the typed text is still there for
// another try.
void TfrmIstekSikayet::btnGonderClick()
{
    try {
        if (m_istek.btnGonderClick(memMesaj->toPlainText()))
            accept();
    } catch (const std::exception &e) {
        if (m_hata)
            m_hata(e);
    }
}

bool TfrmIstekSikayet::eventFilter(QObject *o, QEvent *e)
{
    // Enter is ignored in the text: the message has no typed line breaks.
    if (o == memMesaj && e->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(e);
        // Returning true swallows the key, both the main Return and the one on the number pad.
        // Pasted text does not come as key presses, so line breaks in it pass this filter.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            return true;
    }
    return QDialog::eventFilter(o, e);
}

} // namespace bx::ui
