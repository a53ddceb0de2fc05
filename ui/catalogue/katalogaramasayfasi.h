#pragma once
// The search page of the main window: criteria panel, result grid with its
// legend bar and product information panel, and the "OEM Numaraları" page
// (OemNumaralariSayfasi).
// Everything it decides is in TAramaSayfasi; this class shows it.
#include "catalogue/arama.h"
#include "catalogue/surumprofili.h"
#include "catalogue/kolonayar.h"
#include "catalogue/urunbilgi.h"
#include "ui/catalogue/katalogpencereler.h"
#include "ui/common/anapencere.h"

#include <QPointer>
#include <QHash>
#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTimer;

namespace bx::ui {

class Grid;
class OemNumaralariSayfasi;

// The column rights the main window holds for the signed-in user.
catalogue::KolonYetkileri kolonYetkileri(const AnaPencere &ana);

class KatalogAramaSayfasi : public QWidget, public catalogue::IAramaView, private catalogue::IKatalogIslemleri {
    Q_OBJECT
public:
    KatalogAramaSayfasi(signin::AppContext &ctx, AnaPencere &ana);
    ~KatalogAramaSayfasi() override;

    catalogue::TAramaSayfasi &arama() { return *m_arama; }
    catalogue::KolonAyar &kolonAyar() { return *m_kolonAyar; }
    const catalogue::KatalogAyar &ayar() const { return m_ayar; }
    // The basket fills the add-to-basket entry.
    void setSepetIslemleri(catalogue::IKatalogIslemleri *islemler) { m_sepet = islemler; }
    // The equivalents and complementary windows.
    void setEkIslemler(catalogue::IKatalogIslemleri *islemler) { m_ekler = islemler; }
    // Runs a piece of work behind the waiting indicator, errors to the error capture.
    void islemYap(const std::function<void()> &is);
    // Other lists (basket, order balances) follow the column configuration.
    void kolonUygulayiciEkle(catalogue::KolonAyar::Uygulayici u);
    // Last word on the result list's columns, after the user's column flags (the edition profile).
    void setKolonDuzeltici(std::function<void(dialogs::ListDef &)> f);

    // After sign-in: settings, criteria lists, column configuration.
    void oturumAcildi();
    void kolonAyarlariniUygula();

    // Actions of the page (buttons, keys, menu).
    void bul();
    void temizle();
    void urunBilgiPaneliDegistir(); // F12
    void hizliAramayaGit();         // Ctrl+F
    void resimGosterKisayol();      // Ctrl+R
    void tedarikciListesiAc();
    void alanAyarlariAc();
    void oemSayfasiGoster();
    // Requests of the basket: a stock's pictures, and the equivalents search shown here.
    void stokResmiGoster(const QString &stokKodu, const QString &stokAdi);
    void muadilleriGoster(const QString &muadilKod);
    KatalogResimPenceresi *resimPenceresi() const { return m_resim; }
    KatalogOemFiyatSayfasi *oemFiyatSayfasi() const { return m_oemFiyat; }

    // Widgets, reachable by tests and by the edition profiles.
    QComboBox *cmbAracMarka, *cmbAracModel, *cmbStokDurumu, *cmbTedarikci, *cmbAnaKategori, *cmbAltKategori,
        *cmbAltGrup2;
    QLineEdit *edtHizli;
    QCheckBox *chkKampanya, *chkYeni;
    // Criteria only some editions show.
    QLineEdit *edtOrjinalKodu, *edtGrupKodu;
    QCheckBox *chkYedek;
    QPushButton *btnFirsat;
    // A criterion's box and its caption (null when it has none), for the edition profiles.
    QWidget *kriterKutusu(catalogue::ProfilOgesi oge) const;
    QLabel *kriterEtiketi(catalogue::ProfilOgesi oge) const;
    QLabel *lblTedarikci;
    QPushButton *btnBul, *btnTemizle, *btnOnceki, *btnGorunum;
    QTabWidget *sonucSekmeleri;
    Grid *grdArama;
    QWidget *lejant;
    QGroupBox *pnlUrunBilgi;
    QPlainTextEdit *memUrunBilgi;
    OemNumaralariSayfasi *oemSayfasi;

    // IAramaView
    void kriterleriGoster() override;
    bool aramaSayfasiAcik() const override;
    void aramaSayfasinaGec() override;
    void stokListesiSekmesineGec() override;
    void hizliAramayaOdaklan() override;
    void sonucListesineOdaklan() override;
    void bulEtkin(bool etkin) override;
    void sonucDegisti() override;
    void gorunumDegisti(bool katalog) override;
    QTime aktifSure() const override;
    bool urunBilgiPaneliAcik() const override;
    void urunBilgiMetniGoster(const QString &metin) override;
    int ekrandakiSatir() const override;

signals:
    // Entries whose screens belong to other features.
    void takipListesineEkle(const QString &stokKodu, const QString &stokAdi);
    void cariBazdaStokHareket(const QString &stokKodu);
    void stokHareket(const QString &stokKodu);
    void stokBazindaSiparisBakiyesi(const QString &stokKodu);
    void cariBazindaSiparisBakiyesi();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    class Liste;
    signin::AppContext &m_ctx;
    AnaPencere &m_ana;
    catalogue::KatalogAyar m_ayar;
    std::unique_ptr<catalogue::TAramaSayfasi> m_arama;
    std::unique_ptr<catalogue::KolonAyar> m_kolonAyar;
    std::unique_ptr<Liste> m_liste;
    QList<catalogue::KolonAyar::Uygulayici> m_uygulayicilar;
    catalogue::IKatalogIslemleri *m_sepet = nullptr;
    catalogue::IKatalogIslemleri *m_ekler = nullptr;
    QPointer<KatalogResimPenceresi> m_resim;
    KatalogOemFiyatSayfasi *m_oemFiyat = nullptr;
    std::function<void(dialogs::ListDef &)> m_kolonDuzeltici;
    QHash<int, QLabel *> m_kriterEtiket; // by catalogue::ProfilOgesi
    QList<QLabel *> m_panelEtiket, m_panelDeger; // list price, 7 discounts, net, net with tax
    bool m_gosteriliyor = false;                 // boxes being filled from the logic
    QTimer *m_okuma = nullptr;                   // reads the rest of a large result
    static constexpr int kOkumaDilimiMs = 8;

    void kriterPaneliKur(QWidget *panel);
    void sonucAlaniKur(QWidget *alan);
    void lejantKur();
    void kur(); // logic objects for the current settings
    void anaPencereBaglantilari();
    void panelDegerleri();
    void baglamMenusu(QMenu &menu, int satir);

    // IKatalogIslemleri: what the result list asks of the other pages.
    void SepeteEkle(const QString &stokKodu, const QString &gonderimYeri) override;
    void muadilPenceresi(const QString &stokKodu, const QString &muadilKod) override;
    void tamamlayiciPenceresi(const QString &stokKodu) override;
    void resimGoster(const QString &stokKodu, const QString &stokAdi, bool listeBagli) override;
};

} // namespace bx::ui
