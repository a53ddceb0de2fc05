#pragma once
// Sales-support tab "İşlemler": the delivery-note and closing windows, and
// the desk of balance operations.
#include <QWidget>

class QPushButton;

namespace bx::ui {

class BakiyeIslemMasasiSekmesi;

class IslemlerSekmesi : public QWidget {
    Q_OBJECT
public:
    explicit IslemlerSekmesi(BakiyeIslemMasasiSekmesi *masa, QWidget *parent = nullptr);

    QPushButton *btnSiparisBirlestirme = nullptr;
    QPushButton *btnSiparisKapatma = nullptr;
    QPushButton *btnMarkaKapatma = nullptr;
    BakiyeIslemMasasiSekmesi *masa = nullptr;

signals:
    void irsaliyeIstendi();
    void kapatmaIstendi();
    void markaKapatmaIstendi();
};

} // namespace bx::ui
