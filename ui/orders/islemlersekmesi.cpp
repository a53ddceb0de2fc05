/*
 * Places three order buttons above a group box that holds the balance desk. The tab opens no
 * window itself: each click is passed on as a signal, and whoever connects to it decides what to
 * open.
 */
#include "ui/orders/islemlersekmesi.h"
#include "ui/orders/bakiyeislemmasasisekmesi.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace bx::ui {

IslemlerSekmesi::IslemlerSekmesi(BakiyeIslemMasasiSekmesi *m, QWidget *parent) : QWidget(parent), masa(m)
{
    setObjectName(QStringLiteral("İşlemler"));
    auto *kutu = new QVBoxLayout(this);
    auto *dugmeler = new QHBoxLayout;
    btnSiparisBirlestirme = new QPushButton(QStringLiteral("Sipariş Birleştirme"), this);
    btnSiparisKapatma = new QPushButton(QStringLiteral("Sipariş Kapatma"), this);
    btnMarkaKapatma = new QPushButton(QStringLiteral("Marka Bazında Sipariş Kapatma"), this);
    for (QPushButton *b : {btnSiparisBirlestirme, btnSiparisKapatma, btnMarkaKapatma}) {
        b->setAccessibleName(b->text());
        dugmeler->addWidget(b);
    }
    dugmeler->addStretch();
    kutu->addLayout(dugmeler);
    auto *grup = new QGroupBox(QStringLiteral("Sipariş Bakiye İşlemleri"), this);
    auto *gk = new QVBoxLayout(grup);
    // The desk is created by the caller. From here on it belongs to the group box and is deleted
    // together with this tab.
    masa->setParent(grup);
    gk->addWidget(masa);
    kutu->addWidget(grup, 1);
    // The merge button is the one that asks for the delivery-note window, despite the different
    // wording of caption and signal.
    connect(btnSiparisBirlestirme, &QPushButton::clicked, this, &IslemlerSekmesi::irsaliyeIstendi);
    connect(btnSiparisKapatma, &QPushButton::clicked, this, &IslemlerSekmesi::kapatmaIstendi);
    connect(btnMarkaKapatma, &QPushButton::clicked, this, &IslemlerSekmesi::markaKapatmaIstendi);
}

} // namespace bx::ui
