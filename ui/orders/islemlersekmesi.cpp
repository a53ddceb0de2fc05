#include "ui/orders/islemlersekmesi.h"
#include "ui/orders/bakiyeislemmasasisekmesi.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TIslemlerSekmesi::TIslemlerSekmesi(TBakiyeIslemMasasiSekmesi *m, QWidget *parent) : QWidget(parent), masa(m)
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
    masa->setParent(grup);
    gk->addWidget(masa);
    kutu->addWidget(grup, 1);
    connect(btnSiparisBirlestirme, &QPushButton::clicked, this, &TIslemlerSekmesi::irsaliyeIstendi);
    connect(btnSiparisKapatma, &QPushButton::clicked, this, &TIslemlerSekmesi::kapatmaIstendi);
    connect(btnMarkaKapatma, &QPushButton::clicked, this, &TIslemlerSekmesi::markaKapatmaIstendi);
}
