#pragma once
// The main window: toolbar of page buttons, the work area of pages, the
// small toolbars, the strip with the customer name, currency panel,
// representative box and activity clock, and the status bar. Everything it
// decides is in ListeMain; this class shows what the logic asks for.
#include "app/listemain.h"
#include "ui/anasayfalar.h"

#include <QHash>
#include <QMap>
#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <memory>

class QAction;
class QActionGroup;
class QLabel;
class QStackedWidget;
class QToolBar;
class GuncellemeKontrol;
class TDurumPanelleri;
class TUstSerit;
class TYerlesim;
class TSepetModulu;
namespace bx { class BxDimmer; }
namespace bx::ui { class HesapModulu; }

class TfrmListeMain : public QMainWindow, public ListeMainView {
    Q_OBJECT
public:
    // guncelleme: the update check; null = none configured.
    explicit TfrmListeMain(AppContext &ctx, GuncellemeKontrol *guncelleme = nullptr, QWidget *parent = nullptr);
    ~TfrmListeMain() override;

    // Sign-in and the rest of the start; shows the window. False when the program ends.
    bool baslat();

    ListeMain &logic() { return *m_logic; }
    TYerlesim &yerlesim() { return *m_yerlesim; }
    bx::BxDimmer *karartma() const { return m_karartma; }

    // Pages: features put their page in place of the placeholder.
    void sayfaKoy(AnaSayfa s, QWidget *sayfa);
    QWidget *sayfa(AnaSayfa s) const;
    void sayfaGoster(AnaSayfa s);
    AnaSayfa aktifSayfa() const;
    QAction *sayfaDugmesi(AnaSayfa s) const { return m_sayfaDugmeleri.value(int(s)); }
    QAction *eylem(const QString &baslik) const;

    // What the logic handed over for the pages.
    QString durumPaneli(int panel) const;
    QString musteriAdi() const;
    QStringList iskontoBasliklari() const { return m_iskonto; }
    QStringList plasiyerListesi() const { return m_plsListesi; }
    QList<TSevkiyatYeri> sevkiyatYerleri() const { return m_sevk; }
    bool sevkiyatYeriGorunur() const { return m_sevkGorunur; }
    bool uyariSesiYuklendi() const { return m_uyariSesi; }
    TUstSerit *ustSerit() const { return m_ust; }
    // Basket, ordering and payment; also the add-to-basket entry of product lists.
    TSepetModulu *sepetModulu() const { return m_sepetModulu; }
    bx::ui::HesapModulu *hesapModulu() const { return m_hesapModulu; }

    // Closes without questions (a lost connection, the error capture's "Çıkış").
    void sorusuzKapat();
    // A second start of the program: restore and raise.
    void oneGetir();

    // ListeMainView
    void girisEkraniAc(TGirisEkrani &giris) override;
    void sifreDegistirAc(TSifreDegistir &sifre) override;
    void kapat() override;
    void setBaslik(const QString &baslik) override;
    void setGorunur(AnaEleman e, bool gorunur) override;
    bool gorunur(AnaEleman e) const override;
    void setEtkin(AnaEleman e, bool etkin) override;
    void setMetin(AnaEleman e, const QString &metin) override;
    void setIskontoBasliklari(const QStringList &yedi) override;
    void setStokDurumBasliklari(int adet, const QStringList &basliklar) override;
    void setPosResmi(const QImage &resim) override;
    void sepetSayfasiniGoster() override;
    void siparisBakiyeleriniGoster() override;
    void setEkranKarartma(bool acik) override;
    void uyariSesiYukle() override;
    void setAktifSure(const QString &hhnnss) override;
    void yerlesimKaydet() override;
    // CalisanCariView
    void setMusteriAdi(const QString &unvan) override;
    void setDurumPaneli(int panel, const QString &metin) override;
    void calismaSayfasiniYenile() override;
    void aramayiTemizle() override;
    void cariHareketTemizle() override;
    void vadeUyarisi() override;
    void setPlasiyerKutusu(bool gorunur, const QString &ad, const QString &cepTel, const QString &email) override;
    void setDovizPaneli(bool gorunur, const QString &euro, const QString &dolar) override;
    void setPlasiyerListesi(const QStringList &kodlar) override;
    void setSevkiyatYerleri(const QList<TSevkiyatYeri> &yerler, bool gorunur) override;

signals:
    // For the pages that hold these parts.
    void elemanDegisti(AnaEleman e);
    void calismaSayfasiYenilensin();
    void aramaTemizlensin();
    void cariHareketTemizlensin();
    void vadeUyarisiIstendi();
    void basliklarDegisti();
    void posResmiDegisti(const QImage &resim);
    void sevkiyatYerleriDegisti();
    void plasiyerListesiDegisti();
    void sayfaDegisti(AnaSayfa s);
    // Small toolbar entries whose screens belong to their features.
    void ortalamaVadeIstendi();
    void musteriBilgileriIstendi();
    void takipListesiIstendi();

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    struct Eleman {
        QPointer<QAction> eylem;
        QPointer<QWidget> widget;
        bool gorunur = true;
        bool etkin = true;
        QString metin;
    };

    AppContext &m_ctx;
    std::unique_ptr<GuncellemeKontrol> m_guncellemeYok;
    std::unique_ptr<ListeMain> m_logic;
    std::unique_ptr<TYerlesim> m_yerlesim;
    QToolBar *m_anaCubuk = nullptr;
    QActionGroup *m_sayfaGrubu = nullptr;
    QStackedWidget *m_sayfalar = nullptr;
    QHash<int, QAction *> m_sayfaDugmeleri;
    QHash<int, QWidget *> m_sayfaWidget;
    QMap<AnaEleman, Eleman> m_elemanlar;
    TUstSerit *m_ust = nullptr;
    TDurumPanelleri *m_durum = nullptr;
    QLabel *m_yuruyenYazi = nullptr;
    QLabel *m_altBanner = nullptr;
    bx::BxDimmer *m_karartma = nullptr;
    QStringList m_iskonto;
    int m_stokAdet = 1;
    QStringList m_stokBasliklari;
    QImage m_posResmi;
    QStringList m_plsListesi;
    QList<TSevkiyatYeri> m_sevk;
    bool m_sevkGorunur = false;
    bool m_uyariSesi = false;
    bool m_sorusuz = false;
    bool m_kapandi = false;
    TSepetModulu *m_sepetModulu = nullptr;
    bx::ui::HesapModulu *m_hesapModulu = nullptr;

    void araclariKur();
    void kucukAraclariKur();
    Eleman &eleman(AnaEleman e) { return m_elemanlar[e]; }
};
