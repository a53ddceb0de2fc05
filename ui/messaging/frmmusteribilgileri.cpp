/*
 * Lists name and value pairs one under the other in a modal window, with a button to close it.
 * What is shown and in which order is up to the caller; an empty list leaves just the button.
 */
#include "ui/messaging/frmmusteribilgileri.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace bx::ui {

TfrmMusteriBilgileri::TfrmMusteriBilgileri(const QList<QPair<QString, QString>> &bilgiler, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMusteriBilgileri"));
    setWindowTitle(QStringLiteral("Müşteri Bilgileri"));
    setModal(true);
    auto *kutu = new QVBoxLayout(this);
    for (const auto &b : bilgiler) {
        auto *baslik = new QLabel(b.first, this);
        QFont f = baslik->font();
        f.setBold(true);
        baslik->setFont(f);
        baslik->setAlignment(Qt::AlignCenter);
        auto *deger = new QLabel(b.second, this);
        // The pair's name doubles as the value label's object name, so names should differ if a
        // value is to be looked up by name.
        deger->setObjectName(b.first);
        deger->setAccessibleName(b.first);
        deger->setAlignment(Qt::AlignCenter);
        deger->setWordWrap(true);
        // Lets the user select a value with the mouse and copy it.
        deger->setTextInteractionFlags(Qt::TextSelectableByMouse);
        kutu->addWidget(baslik);
        kutu->addWidget(deger);
        kutu->addSpacing(6);
        // The labels keep the order of bilgiler, so degerler[i] shows the value of pair i.
        degerler << deger;
    }
    auto *tamam = new QPushButton(QStringLiteral("Tamam"), this);
    tamam->setAccessibleName(QStringLiteral("Tamam"));
    tamam->setDefault(true);
    connect(tamam, &QPushButton::clicked, this, &QDialog::accept);
    kutu->addWidget(tamam, 0, Qt::AlignCenter);
    setMinimumWidth(380);
    // The window takes its final size here, because the centring below reads width and height.
    adjustSize();
    if (const QScreen *s = parent ? parent->screen() : QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

} // namespace bx::ui
