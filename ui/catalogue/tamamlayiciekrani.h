#pragma once
// "Tamamlayıcı Ürün": the complementary groups that hold a stock; a double
// click searches for the chosen group's members. Binds catalogue::TamamlayiciPenceresi.
#include "catalogue/tamamlayicipenceresi.h"

#include <QDialog>
#include <memory>

namespace bx::ui {

class Grid;

class TamamlayiciEkrani : public QDialog, public catalogue::ITamamlayiciView {
    Q_OBJECT
public:
    TamamlayiciEkrani(db::Connection &db, catalogue::TAramaSayfasi &arama, QWidget *parent = nullptr);
    ~TamamlayiciEkrani() override;

    catalogue::TamamlayiciPenceresi &pencere() { return *m_pencere; }
    void yukle(const QString &stokKodu);
    Grid *grdGruplar;
    // The search a double click starts runs through this (the page's waiting indicator and error capture).
    std::function<void(const std::function<void()> &)> islemYap;

    // the logic's view
    void kapat() override;

private:
    std::unique_ptr<catalogue::TamamlayiciPenceresi> m_pencere;
};

} // namespace bx::ui
