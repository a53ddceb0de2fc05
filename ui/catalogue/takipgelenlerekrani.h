#pragma once
// "Takip Listesi Gelenler": the followed stocks that came in; the ticked ones
// go into the basket. Binds catalogue::TakipGelenler.
#include "catalogue/takipgelenler.h"

#include <QDialog>

class QPushButton;

namespace bx::ui {

class Grid;

class TakipGelenlerEkrani : public QDialog {
    Q_OBJECT
public:
    TakipGelenlerEkrani(catalogue::TakipGelenler &gelenler, QWidget *parent = nullptr);

    catalogue::TakipGelenler &gelenler() { return m_gelenler; }
    Grid *grdGelenler;
    QPushButton *btnSepeteEkle, *btnVazgec;
    std::function<void(const std::exception &)> hataYakala;

private:
    catalogue::TakipGelenler &m_gelenler;
    void sepeteEkle();
};

} // namespace bx::ui
