#pragma once
// One ready-made product list as a tab: its date range or day count, "Getir"
// (or "Yenile"), and the list, whose rows go into the basket by Enter or a
// double click and whose pictures open in the viewer. Binds
// catalogue::UrunListesi.
#include "catalogue/sonucgrid.h"
#include "catalogue/urunlistesi.h"
#include "ui/catalogue/katalogpencereler.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QDateEdit;
class QPushButton;
class QSpinBox;

namespace bx::signin {
struct AppContext;
}

namespace bx::ui {

class Grid;
class KatalogResimPenceresi;

class UrunListesiSekmesi : public QWidget, public catalogue::IUrunListesiView, private catalogue::ISonucListesi {
    Q_OBJECT
public:
    UrunListesiSekmesi(catalogue::UrunListesiTuru tur, signin::AppContext &ctx, std::function<bool()> girisYapildi,
                       QWidget *parent = nullptr);
    ~UrunListesiSekmesi() override;

    catalogue::UrunListesi &liste() { return *m_liste; }
    QString baslik() const;

    // Today's arrivals: "from" and "to"; price changed and idle stock: the day count.
    QDateEdit *edtIlk = nullptr, *edtSon = nullptr;
    QSpinBox *edtGun = nullptr;
    QPushButton *btnGetir = nullptr;
    Grid *grid = nullptr;

    // The add-to-basket entry of the product lists.
    std::function<void(const QString &stokKodu)> sepeteEkleIslem;
    std::function<void(const std::exception &)> hataYakala;

    // "Getir" / "Yenile": the list with what the boxes show now.
    void getir();
    // "Excel'e Aktar" in the list's menu (only lists that have one take it).
    void setExcelGorunur(bool gorunur);
    // The arrivals' "Bakiye" column.
    void setBakiyeGorunur(bool gorunur);
    // The "Araç" columns follow the company setting.
    void setAracGorunur(bool gorunur);
    KatalogResimPenceresi *resimPenceresi() const { return m_resim; }

    // catalogue::IUrunListesiView
    void sepeteEkle(const QString &stokKodu) override;
    void resimGoster(const QString &stokKodu, const QString &stokAdi, bool listeBagli) override;

private:
    signin::AppContext &m_ctx;
    std::unique_ptr<catalogue::UrunListesi> m_liste;
    QPointer<KatalogResimPenceresi> m_resim;

    void guvenli(const std::function<void()> &is);
    void kolonGorunur(const QString &alan, bool gorunur);

    // catalogue::ISonucListesi: the picture viewer walks the list as shown.
    int satir() const override;
    int satirSayisi() const override;
    void satiraGit(int satir) override;
    QString deger(int satir, const QString &alan) const override;
};

} // namespace bx::ui
