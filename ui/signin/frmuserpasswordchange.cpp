/*
 * Asks for the old password and twice for the new one, and leaves the decision to SifreDegistir.
 * btnTamamClick passes the three texts to tamam and either accepts the dialog or puts the focus on
 * the field the logic names. Cancelling goes through the overridden reject, which asks
 * kapatilabilir first, so the logic also decides whether the dialog may be left without a change.
 */
#include "ui/signin/frmuserpasswordchange.h"

#include "signin/sifredegistir.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace bx::ui {

TfrmUserPasswordChange::TfrmUserPasswordChange(signin::SifreDegistir &sifre, QWidget *parent) : QDialog(parent), m_sifre(sifre)
{
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setWindowTitle(QStringLiteral("Şifre Değiştirme"));
    setModal(true);

    auto alan = [this](const QString &ad) {
        auto *e = new QLineEdit(this);
        e->setObjectName(ad);
        e->setAccessibleName(ad);
        // All three are secrets: none is shown as typed.
        e->setEchoMode(QLineEdit::Password);
        // The filter makes Return step through the fields; in creation order the third one leads
        // on to Tamam, where Return then presses the button.
        e->installEventFilter(this);
        return e;
    };
    edtEskiSifre = alan(QStringLiteral("Eski Şifre"));
    edtYeniSifre = alan(QStringLiteral("Yeni Şifre"));
    edtSifreTekrari = alan(QStringLiteral("Şifre Tekrarı"));
    btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setAccessibleName(QStringLiteral("Tamam"));
    btnTamam->setDefault(true);
    btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    btnIptal->setAccessibleName(QStringLiteral("İptal"));

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Eski Şifre"), edtEskiSifre);
    form->addRow(QStringLiteral("Yeni Şifre"), edtYeniSifre);
    form->addRow(QStringLiteral("Şifre Tekrarı"), edtSifreTekrari);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(btnTamam);
    dugmeler->addWidget(btnIptal);
    auto *kutu = new QVBoxLayout(this);
    kutu->addLayout(form);
    kutu->addLayout(dugmeler);
    setMinimumWidth(320);

    connect(btnTamam, &QPushButton::clicked, this, &TfrmUserPasswordChange::btnTamamClick);
    connect(btnIptal, &QPushButton::clicked, this, &TfrmUserPasswordChange::reject);
    edtEskiSifre->setFocus();
    if (const QScreen *s = screen())
        move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

bool TfrmUserPasswordChange::Zorunlu() const
{
    return m_sifre.Zorunlu;
}

void TfrmUserPasswordChange::btnTamamClick()
{
    const signin::SifreDegistir::Sonuc s = m_sifre.tamam(edtEskiSifre->text(), edtYeniSifre->text(), edtSifreTekrari->text());
    if (s.degisti) {
        // accept does not pass through reject, so a forced change can close here once it has
        // succeeded.
        accept();
        return;
    }
    // A value other than the two named ones puts the focus on the old password.
    QLineEdit *odak = s.odak == signin::SifreDegistir::YeniSifre      ? edtYeniSifre
                      : s.odak == signin::SifreDegistir::SifreTekrari ? edtSifreTekrari
                                                                      : edtEskiSifre;
    odak->setFocus();
    odak->selectAll();
}

void TfrmUserPasswordChange::reject()
{
    // QDialog sends Escape and the close box through reject and ignores the close event if the
    // dialog is still visible afterwards, so doing nothing here keeps it open.
    if (m_sifre.kapatilabilir())
        QDialog::reject();
}

bool TfrmUserPasswordChange::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

} // namespace bx::ui
