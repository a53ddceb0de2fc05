/*
 * Builds the widgets of the strip under the toolbar and the labels in the status bar, and offers
 * small setters to fill them. The currency and representative boxes start hidden and appear only
 * through their setters. Other code also reaches the strip's labels directly through the public
 * pointers, while the status labels are reached by panel number alone.
 */
#include "ui/app/anaparcalar.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace bx::ui {

UstSerit::UstSerit(QWidget *parent) : QWidget(parent)
{
    auto *kutu = new QHBoxLayout(this);
    kutu->setContentsMargins(4, 2, 4, 2);

    musteriIsimCubugu = new QLabel(this);
    musteriIsimCubugu->setObjectName(QStringLiteral("musteriIsimCubugu"));
    musteriIsimCubugu->setAccessibleName(QStringLiteral("Müşteri"));
    musteriIsimCubugu->setMinimumHeight(28);
    // The name takes the spare width, which keeps the boxes after it at the right edge.
    kutu->addWidget(musteriIsimCubugu, 1);

    dovizPaneli = new QWidget(this);
    dovizPaneli->setObjectName(QStringLiteral("dovizPaneli"));
    auto *dk = new QVBoxLayout(dovizPaneli);
    dk->setContentsMargins(0, 0, 0, 0);
    lblEuro = new QLabel(dovizPaneli);
    lblEuro->setObjectName(QStringLiteral("lblEuro"));
    lblDolar = new QLabel(dovizPaneli);
    lblDolar->setObjectName(QStringLiteral("lblDolar"));
    dk->addWidget(lblEuro);
    dk->addWidget(lblDolar);
    // Hidden until setDoviz shows it; the layout leaves no gap for a hidden box.
    dovizPaneli->hide();
    kutu->addWidget(dovizPaneli);

    plasiyerKutusu = new QGroupBox(QStringLiteral("Plasiyer"), this);
    plasiyerKutusu->setObjectName(QStringLiteral("plasiyerKutusu"));
    auto *pk = new QVBoxLayout(plasiyerKutusu);
    pk->setContentsMargins(6, 2, 6, 2);
    lblPlsAd = new QLabel(plasiyerKutusu);
    lblPlsCep = new QLabel(plasiyerKutusu);
    lblPlsEmail = new QLabel(plasiyerKutusu);
    // Selectable with the mouse, so name, phone and e-mail can be copied.
    for (QLabel *l : {lblPlsAd, lblPlsCep, lblPlsEmail}) {
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        pk->addWidget(l);
    }
    btnSohbet = new QToolButton(plasiyerKutusu);
    btnSohbet->setObjectName(QStringLiteral("cxImage2"));
    btnSohbet->setText(QStringLiteral("WhatsApp"));
    btnSohbet->setAccessibleName(QStringLiteral("WhatsApp"));
    btnSohbet->setToolTip(QStringLiteral("Plasiyerinize mesaj gönderin"));
    pk->addWidget(btnSohbet);
    plasiyerKutusu->hide();
    kutu->addWidget(plasiyerKutusu);

    aktifSure = new QLabel(QStringLiteral("00:00:00"), this);
    aktifSure->setObjectName(QStringLiteral("aktifSure"));
    aktifSure->setAccessibleName(QStringLiteral("Aktif Süre"));
    kutu->addWidget(aktifSure);
}

// The texts are written even when the panel is hidden, so it never reappears with old rates. A
// rate of "35,20" shows as "EURO : 35,20".
void UstSerit::setDoviz(bool gorunur, const QString &euro, const QString &dolar)
{
    lblEuro->setText(QStringLiteral("EURO : ") + euro);
    lblDolar->setText(QStringLiteral("USD : ") + dolar);
    dovizPaneli->setVisible(gorunur);
}

// Fills the labels before the box is shown; the phone label is also what the main window reads
// when the chat button is clicked.
void UstSerit::setPlasiyer(bool gorunur, const QString &ad, const QString &cepTel, const QString &email)
{
    lblPlsAd->setText(ad);
    lblPlsCep->setText(cepTel);
    lblPlsEmail->setText(email);
    plasiyerKutusu->setVisible(gorunur);
}

// The status bar is the parent of this object and of the labels, so they go with it and need no
// delete.
DurumPanelleri::DurumPanelleri(QStatusBar *bar) : QObject(bar)
{
    for (int i = 0; i < kPanelSayisi; ++i) {
        m_paneller[i] = new QLabel(bar);
        m_paneller[i]->setObjectName(QStringLiteral("durumPaneli%1").arg(i));
        m_paneller[i]->setFrameShape(QFrame::StyledPanel);
        // Only the last panel stretches: with six panels, number 5 gets factor 1 and numbers 0 to
        // 4 get 0 and keep the width of their text.
        bar->addWidget(m_paneller[i], i == kPanelSayisi - 1 ? 1 : 0);
    }
}

void DurumPanelleri::setMetin(int panel, const QString &metin)
{
    // Valid numbers are 0 to 5; a text for any other panel is dropped.
    if (panel >= 0 && panel < kPanelSayisi)
        m_paneller[panel]->setText(metin);
}

QString DurumPanelleri::metin(int panel) const
{
    // A number out of range gives the same empty string as a panel without text.
    return panel >= 0 && panel < kPanelSayisi ? m_paneller[panel]->text() : QString();
}

} // namespace bx::ui
