#pragma once
// The small windows around the result list: the picture viewer "Stok Resim",
// the supplier list "Tedarikçi Listesi" and the column window "Ayarlar".
#include "catalogue/kolonayar.h"
#include "catalogue/urunbilgi.h"

#include <QDialog>
#include <QHash>
#include <QPoint>
#include <functional>
#include <memory>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTreeWidget;
class QWebEngineView;

namespace bx::ui {

class KatalogResimPenceresi : public QDialog {
    Q_OBJECT
public:
    // liste: the result list the viewer walks; null leaves "Geri" and "İleri" disabled.
    KatalogResimPenceresi(bx::db::Connection &db, const QString &stokKodu, const QString &stokAdi,
                          catalogue::ISonucListesi *liste, QWidget *parent = nullptr);
    ~KatalogResimPenceresi() override;

    catalogue::StokResimGezgin &gezgin() { return *m_gezgin; }
    QLineEdit *edtStokKodu, *edtStokAdi;
    QTabWidget *sayfalar;
    QPushButton *btnGeri, *btnIleri, *btnTamam;

    void resimTikla(); // a click on the picture: stretched <-> natural size
    // Loads the first stock's pictures; a picture that does not decode goes to hataYakala.
    void yukle();
    std::function<void(const std::exception &)> hataYakala;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    std::unique_ptr<catalogue::StokResimGezgin> m_gezgin;
    QPoint m_tutma; // where the window was grabbed, relative to its corner
    void goster();
    void git(int adim);
};

class KatalogTedarikciPenceresi : public QDialog {
    Q_OBJECT
public:
    KatalogTedarikciPenceresi(bx::db::Connection &db, catalogue::TAramaSayfasi &arama, QWidget *parent = nullptr);
    ~KatalogTedarikciPenceresi() override;

    catalogue::TedarikciListesi &liste() { return m_liste; }
    QListWidget *kartlar;
    QPushButton *btnIptal;
    void kartSec(int sira);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    catalogue::TedarikciListesi m_liste;
    catalogue::TAramaSayfasi &m_arama;
};

class KatalogKolonAyarPenceresi : public QDialog {
    Q_OBJECT
public:
    KatalogKolonAyarPenceresi(bx::db::Connection &db, const signin::TProgramUser &user, const catalogue::KatalogAyar &ayar,
                              QWidget *parent = nullptr);
    ~KatalogKolonAyarPenceresi() override;

    catalogue::KolonAyarPenceresi &pencere() { return m_pencere; }
    QCheckBox *kutu(const QString &bayrak) const { return m_kutular.value(bayrak); }
    QLineEdit *edtBaslik;
    QDoubleSpinBox *edtCarpan;
    QPushButton *btnKaydet, *btnIptal;
    // "Kaydet": writes the row; the caller re-applies the configuration.
    void kaydet();

private:
    catalogue::KolonAyarPenceresi m_pencere;
    QHash<QString, QCheckBox *> m_kutular;
};

// "Oem Fiyatlar": the distributor's web page or the local price list by OEM number.
class KatalogOemFiyatSayfasi : public QWidget, public catalogue::IOemFiyatView {
    Q_OBJECT
public:
    KatalogOemFiyatSayfasi(bx::db::Connection &db, dialogs::Dialogs &dialogs, std::function<QString()> cariKod,
                           QWidget *parent = nullptr);

    // What the last "Oem Fiyatlar" showed; nothing when the address was refused.
    enum class Secim {
        Yok,
        Yerel,
        Web
    };
    Secim secim = Secim::Yok;
    QString webAdresi;

    QStackedWidget *yigin;
    QLineEdit *edtOemNo;
    QPushButton *btnBul;
    QTreeWidget *lstFiyat;
    QWebEngineView *tarayici() const { return m_tarayici; }

    void bul();
    void oemWebSayfasi(const QString &adres) override;
    void oemFiyatSayfasi() override;

private:
    bx::db::Connection &m_db;
    dialogs::Dialogs &m_dialogs;
    std::function<QString()> m_cariKod;
    QWidget *m_yerel;
    QWebEngineView *m_tarayici = nullptr; // made on first use: the browser is heavy
};

} // namespace bx::ui
