/*
 * Shows the shortcut texts from tusBilgisi in read-only boxes inside a modal window. The plasiyer
 * flag is used twice: it goes to tusBilgisi, which returns the texts and the width, and it decides
 * whether a second box is built.
 */
#include "ui/messaging/frmtusbilgisi.h"

#include "messaging/kisayollar.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace bx::ui {

namespace {

QPlainTextEdit *liste(const QString &ad, const QString &metin, QWidget *sahip)
{
    auto *m = new QPlainTextEdit(metin, sahip);
    m->setObjectName(ad);
    m->setAccessibleName(ad);
    m->setReadOnly(true);
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab stops sit just past the width of a sample key text, so what follows a tab lines up in a
    // column. If the sample measures 60 pixels, the stops are 68 apart.
    m->setTabStopDistance(m->fontMetrics().horizontalAdvance(QStringLiteral("Ctrl + 1 ")) + 8);
    return m;
}

} // namespace

TfrmTusBilgisi::TfrmTusBilgisi(bool plasiyer, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTusBilgisi"));
    setWindowTitle(QStringLiteral("Tuş Bilgisi"));
    setModal(true);
    const messaging::TusBilgisi t = messaging::tusBilgisi(plasiyer);
    auto *grup = new QGroupBox(QStringLiteral("Kısa Yollar"), this);
    auto *yan = new QHBoxLayout(grup);
    memMusteri = liste(QStringLiteral("Müşteri Kısa Yolları"), t.musteri, grup);
    yan->addWidget(memMusteri);
    if (plasiyer) {
        memPlasiyer = liste(QStringLiteral("Plasiyer Kısa Yolları"), t.plasiyer, grup);
        yan->addWidget(memPlasiyer);
    }
    auto *tamam = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // The button closes the window through its Ok role, so changing its label does not affect the
    // accepted signal.
    tamam->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Tamam"));
    connect(tamam, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto *kutu = new QVBoxLayout(this);
    kutu->addWidget(grup, 1);
    kutu->addWidget(tamam);
    setFixedWidth(t.genislik);
    resize(t.genislik, 400);
}

} // namespace bx::ui
