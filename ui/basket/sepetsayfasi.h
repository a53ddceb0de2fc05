#pragma once
// The basket page: the basket grid with the approval box edited in place,
// the view choice, approve-all, the order note, the totals, the sending and
// emptying buttons and the shipping place; everything it decides is in Sepet.
#include "basket/sepet.h"
#include "basket/siparisgonder.h"
#include "dialogs/listdef.h"

#include "catalogue/katalogayar.h"

#include <QWidget>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace bx::ui {

class Grid;

class SepetSayfasi : public QWidget, public bx::basket::ISepetView {
    Q_OBJECT
public:
    SepetSayfasi(bx::basket::Sepet &sepet, bx::basket::SiparisGonder &gonder, QWidget *parent = nullptr);
    ~SepetSayfasi() override;

    // Columns from the catalogue settings (icons, hints, discount captions).
    void setKatalogAyar(const catalogue::KatalogAyar &katalog);
    void setIskontoBasliklari(const QStringList &yedi);
    void setSevkiyatYeriGorunur(bool gorunur);
    // The user's column rights and the "Özel Fiyat" switch; kept across column rebuilds.
    void setKolonYetkileri(const catalogue::KolonYetkileri &y, bool ozelFiyat);
    // The user's column flags, as the column configuration read them; kept likewise.
    void setKolonBayraklari(const catalogue::KolonBayraklari &b);
    const dialogs::ListDef &liste() const { return m_liste; }
    // Last word on the columns at every rebuild (the edition profile).
    void setKolonDuzeltici(std::function<void(dialogs::ListDef &)> f);
    // Reloads the shipping places from the logic into the choice.
    void sevkiyatYerleriniGoster();
    // The page was shown: load the basket.
    void sayfaAcildi();
    // Where failures that no operation catches go (the program's error capture).
    void setHataYakala(std::function<void(const std::exception &)> f) { m_hata = std::move(f); }

    Grid *grid = nullptr;
    QRadioButton *rbKullaniciSepeti = nullptr;
    QRadioButton *rbTumSepet = nullptr;
    QCheckBox *chkTumunuSec = nullptr;
    QPlainTextEdit *memNotlar = nullptr;
    QGroupBox *grpAltToplamlar = nullptr;
    QLineEdit *edtBrutTutar = nullptr;
    QLineEdit *edtIskonto = nullptr;
    QLineEdit *edtAraToplam = nullptr;
    QLineEdit *edtKDV = nullptr;
    QLineEdit *edtGenelToplam = nullptr;
    QPushButton *btnSiparisGonder = nullptr;
    QPushButton *btnTumSepetiSil = nullptr;
    QComboBox *cmbSevkiyatYeri = nullptr;

    bx::basket::Sepet &logic() { return m_sepet; }
    bx::basket::SiparisGonder::Sonuc sonGonderim() const { return m_sonuc; }
    void siparisGonder();

    // ISepetView
    void sepetYuklendi() override;
    void siparisEkleGoster(bx::basket::SiparisEkle &editor) override;
    void muadilGoster(const QString &muadilKod) override;
    void resimGoster(const QString &stokKodu, const QString &stokAdi) override;
    bool sayfaAcik() const override;

signals:
    // Windows that belong to the catalogue screens.
    void muadilIstendi(const QString &muadilKod);
    void resimIstendi(const QString &stokKodu, const QString &stokAdi);

private:
    bx::basket::Sepet &m_sepet;
    bx::basket::SiparisGonder &m_gonder;
    dialogs::ListDef m_liste;
    QStringList m_iskonto;
    catalogue::KolonYetkileri m_yetki;
    std::optional<catalogue::KolonBayraklari> m_bayrak;
    catalogue::KatalogAyar m_katalog;
    bool m_ozelFiyat = false;
    bx::basket::SiparisGonder::Sonuc m_sonuc = bx::basket::SiparisGonder::Sonuc::Durdu;
    bool m_yukleniyor = false;
    std::function<void(const std::exception &)> m_hata;
    std::function<void(dialogs::ListDef &)> m_kolonDuzeltici;

    void kolonlariKur(dialogs::ListDef liste);
    void menuKur(QMenu &menu, int row);
    void ekrandanAl();
    void guvenli(const std::function<void()> &is);
};

} // namespace bx::ui
