#pragma once
// "Muadil": the equivalents of a stock, each row with its own quantity box and
// add button, bound to catalogue::MuadilPenceresi.
#include "catalogue/muadilpenceresi.h"

#include <QDialog>
#include <memory>

class QPushButton;
class QSpinBox;

namespace bx::ui {

class Grid;

class MuadilEkrani : public QDialog, public catalogue::IMuadilView {
    Q_OBJECT
public:
    MuadilEkrani(db::Connection &db, const signin::TProgramUser &user, dialogs::Dialogs &dialogs,
                 catalogue::ISepeteSatirEkle &sepet, catalogue::MuadilAyar ayar, QWidget *parent = nullptr);
    ~MuadilEkrani() override;

    catalogue::MuadilPenceresi &pencere() { return *m_pencere; }
    // Reads the rows; called before showing.
    void yukle();

    Grid *grdMuadil;
    QPushButton *btnKapat;
    QSpinBox *miktarKutusu(int satir) const;
    QPushButton *ekleDugmesi(int satir) const;

    // the logic's view
    void miktaraOdaklan(int satir) override;
    void kapat() override;

private:
    std::unique_ptr<catalogue::MuadilPenceresi> m_pencere;
    QList<QSpinBox *> m_miktar;
    QList<QPushButton *> m_ekle;

};

} // namespace bx::ui
