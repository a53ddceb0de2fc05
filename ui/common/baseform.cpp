/*
 * Frames a record dialog: a body panel above four buttons that act on one dialogs::RecordSource. A
 * click goes through run(), which calls the record, shows a util::Error as a message and refreshes
 * the buttons; the record's stateChanged callback refreshes them too. Until setRecord() supplies a
 * record, clicks have no effect. An application-wide event filter turns Enter in the input fields
 * into a move to the next one.
 */
#include "ui/common/baseform.h"
#include "db/dberror.h"
#include "ui/common/frmuyari.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QAbstractItemView>
#include <QVBoxLayout>

namespace bx::ui {

TBaseForm::TBaseForm(QWidget *parent) : QDialog(parent)
{
    // Closing deletes the form, so it must be created with new and not used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    m_body = new QWidget(this);
    m_body->setObjectName(QStringLiteral("pnlGovde"));

    auto makeButton = [this](const QString &text, const char *name) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        // Dialog buttons are auto-default otherwise, and Enter could then press one of them.
        b->setAutoDefault(false);
        return b;
    };
    m_btnEkle = makeButton(QStringLiteral("Kayıt Ekle"), "btnEkle");
    m_btnKaydet = makeButton(QStringLiteral("Kaydet"), "btnKaydet");
    m_btnSil = makeButton(QStringLiteral("Kayıt Sil"), "btnSil");
    m_btnVazgec = makeButton(QStringLiteral("Vazgeç"), "btnVazgec");
    connect(m_btnEkle, &QPushButton::clicked, this, [this] { run([](dialogs::RecordSource &r) { r.append(); }); });
    connect(m_btnKaydet, &QPushButton::clicked, this, [this] { run([](dialogs::RecordSource &r) { r.post(); }); });
    connect(m_btnSil, &QPushButton::clicked, this, [this] {
        run([](dialogs::RecordSource &r) { if (r.hasRecord()) r.remove(); });
    });
    connect(m_btnVazgec, &QPushButton::clicked, this, [this] { run([](dialogs::RecordSource &r) { r.cancel(); }); });

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_btnEkle);
    buttons->addWidget(m_btnKaydet);
    buttons->addWidget(m_btnSil);
    buttons->addWidget(m_btnVazgec);
    buttons->addStretch(1);
    auto *lay = new QVBoxLayout(this);
    lay->addWidget(m_body, 1);
    lay->addLayout(buttons);

    // Installed on the application, the filter sees events of every window, so eventFilter() has
    // to narrow them down to this form.
    qApp->installEventFilter(this);
    updateButtons();
}

void TBaseForm::setRecord(dialogs::RecordSource *record)
{
    // The previous record must stop calling back into this form. Passing null detaches without a
    // replacement; the form does not own the record.
    if (m_record) m_record->stateChanged = nullptr;
    m_record = record;
    if (m_record) m_record->stateChanged = [this] { updateButtons(); };
    updateButtons();
}

void TBaseForm::updateButtons()
{
    const dialogs::RecordButtons b = m_record ? dialogs::recordButtons(m_record->state(), m_record->hasRecord())
                                              : dialogs::RecordButtons{};
    m_btnEkle->setEnabled(b.ekle);
    m_btnKaydet->setEnabled(b.kaydet);
    m_btnSil->setEnabled(b.sil);
    m_btnVazgec->setEnabled(b.vazgec);
}

// Only util::Error is turned into a message; other exceptions pass through and skip the button
// refresh. After a reported error the buttons are still refreshed, since the record's state may
// have changed before it failed.
template <class F> void TBaseForm::run(F f)
{
    if (!m_record) return;
    try {
        f(*m_record);
    } catch (const util::Error &e) {
        recordError(e.message());
    }
    updateButtons();
}

void TBaseForm::recordError(const QString &message)
{
    TfrmUyari::showMessage(QStringLiteral("Hata : ") + message, 1, this);
}

void TBaseForm::keyPressEvent(QKeyEvent *e)
{
    // Enter never closes a record screen.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Accepting without calling QDialog keeps the base class from clicking a default button.
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool TBaseForm::eventFilter(QObject *o, QEvent *e)
{
    // Also guards the cast below, which is valid for widgets only.
    if (e->type() != QEvent::KeyPress || !o->isWidgetType()) return false;
    auto *w = static_cast<QWidget *>(o);
    if (w->window() != this) return false;
    auto *k = static_cast<QKeyEvent *>(e);
    // Enter on the numeric keypad carries KeypadModifier, so that bit is masked out and the key
    // counts as plain Enter. Shift+Enter leaves a bit set and is not turned into a focus move.
    if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) || (k->modifiers() & ~Qt::KeypadModifier))
        return false;
    // Buttons, lists and multi-line boxes keep their own Enter.
    if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QAbstractItemView *>(w)
        || qobject_cast<QTextEdit *>(w) || qobject_cast<QPlainTextEdit *>(w))
        return false;
    focusNextChild();
    // Consumes the key, so the field itself never receives this Enter.
    return true;
}

} // namespace bx::ui
