#pragma once
// "Takip Listesine Ekle": a stock and the quantity wanted go onto the working
// customer's follow list. Binds catalogue::TakipListesineEkle.
#include "catalogue/takiplistesineekle.h"

#include <QDialog>

class QDoubleSpinBox;
class QLineEdit;
class QPushButton;

namespace bx::ui {

class TakipEkleEkrani : public QDialog {
    Q_OBJECT
public:
    TakipEkleEkrani(db::Connection &db, const signin::TProgramUser &user, dialogs::Dialogs &dialogs, const QString &stokKodu,
                    const QString &stokAdi, QWidget *parent = nullptr);

    catalogue::TakipListesineEkle &ekle() { return m_ekle; }
    QLineEdit *edtStokKodu, *edtStokAdi;
    QDoubleSpinBox *edtMiktar;
    QPushButton *btnTakibeEkle, *btnIptal;
    // Errors of "Takibe Ekle" go here; the window closes either way.
    std::function<void(const std::exception &)> hataYakala;

private:
    catalogue::TakipListesineEkle m_ekle;
    void takibeEkle();
};

} // namespace bx::ui
