#pragma once
// Sales-support tab "İşlemler": the delivery-note and closing windows, and
// the desk of balance operations.
#include <QWidget>

class QPushButton;
class TBakiyeIslemMasasiSekmesi;

class TIslemlerSekmesi : public QWidget {
    Q_OBJECT
public:
    explicit TIslemlerSekmesi(TBakiyeIslemMasasiSekmesi *masa, QWidget *parent = nullptr);

    QPushButton *btnSiparisBirlestirme = nullptr;
    QPushButton *btnSiparisKapatma = nullptr;
    QPushButton *btnMarkaKapatma = nullptr;
    TBakiyeIslemMasasiSekmesi *masa = nullptr;

signals:
    void irsaliyeIstendi();
    void kapatmaIstendi();
    void markaKapatmaIstendi();
};
