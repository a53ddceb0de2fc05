#pragma once
// The main window: toolbar of page buttons, the work area of pages, the
// small toolbars, the strip with the customer name, currency panel,
// representative box and activity clock, and the status bar. Everything it
// decides is in ListeMain; this class shows what the logic asks for.
#include "app/listemain.h"
#include "ui/app/anasayfalar.h"
#include "ui/common/anapencere.h"

#include <QHash>
#include <QMap>
#include <QImage>
#include <QList>
#include <QPointer>
#include <memory>

class QAction;
class QActionGroup;
class QFrame;
class QLabel;
class QStackedWidget;
class QToolBar;

namespace bx::ui {

class Dimmer;
class DurumPanelleri;
class UstSerit;
class Yerlesim;

class TfrmListeMain : public AnaPencere {
    Q_OBJECT
public:
    // guncelleme: the update check of the program.
    TfrmListeMain(signin::AppContext &ctx, signin::GuncellemeKontrol &guncelleme, QWidget *parent = nullptr);
    ~TfrmListeMain() override;

    // Sign-in and the rest of the start; shows the window. False when the program ends.
    bool baslat();

    app::ListeMain &logic() override { return *m_logic; }
    Yerlesim &yerlesim() { return *m_yerlesim; }
    Dimmer *karartma() const { return m_karartma; }

    // AnaPencere
    void sayfaKoy(AnaSayfa s, QWidget *sayfa) override;
    QWidget *sayfa(AnaSayfa s) const override;
    void sayfaGoster(AnaSayfa s) override;
    AnaSayfa aktifSayfa() const override;
    QAction *sayfaDugmesi(AnaSayfa s) const override { return m_sayfaDugmeleri.value(int(s)); }
    void alanKoy(AnaAlan a, QWidget *w) override;
    QStringList iskontoBasliklari() const override { return m_iskonto; }
    QStringList plasiyerListesi() const override { return m_plsListesi; }
    QList<signin::SevkiyatYeri> sevkiyatYerleri() const override { return m_sevk; }
    bool sevkiyatYeriGorunur() const override { return m_sevkGorunur; }
    QString aktifSureMetni() const override;

    QAction *eylem(const QString &baslik) const;
    QString durumPaneli(int panel) const;
    QString musteriAdi() const override;
    bool uyariSesiYuklendi() const { return m_uyariSesi; }
    UstSerit *ustSerit() const { return m_ust; }

    // Closes without questions (a lost connection, the error capture's "Çıkış").
    void sorusuzKapat();
    // A second start of the program: restore and raise.
    void oneGetir();

    // IListeMainView
    void girisEkraniAc(signin::GirisEkrani &giris) override;
    void sifreDegistirAc(signin::SifreDegistir &sifre) override;
    void kapat() override;
    void setBaslik(const QString &baslik) override;
    void setGorunur(app::AnaEleman e, bool gorunur) override;
    bool gorunur(app::AnaEleman e) const override;
    void setEtkin(app::AnaEleman e, bool etkin) override;
    void setMetin(app::AnaEleman e, const QString &metin) override;
    void setIskontoBasliklari(const QStringList &yedi) override;
    void setStokDurumBasliklari(int adet, const QStringList &basliklar) override;
    void setPosResmi(const QImage &resim) override;
    void sepetSayfasiniGoster() override;
    void siparisBakiyeleriniGoster() override;
    void setEkranKarartma(bool acik) override;
    void uyariSesiYukle() override;
    void setAktifSure(const QString &hhnnss) override;
    void yerlesimKaydet() override;
    // ICalisanCariView
    void setMusteriAdi(const QString &unvan) override;
    void setDurumPaneli(int panel, const QString &metin) override;
    void aramayiTemizle() override;
    void cariHareketTemizle() override;
    void vadeUyarisi() override;
    void setPlasiyerKutusu(bool gorunur, const QString &ad, const QString &cepTel, const QString &email) override;
    void setDovizPaneli(bool gorunur, const QString &euro, const QString &dolar) override;
    void setPlasiyerListesi(const QStringList &kodlar) override;
    void setSevkiyatYerleri(const QList<signin::SevkiyatYeri> &yerler, bool gorunur) override;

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

    signin::AppContext &m_ctx;
    std::unique_ptr<app::ListeMain> m_logic;
    std::unique_ptr<Yerlesim> m_yerlesim;
    QFrame *m_anaCubuk = nullptr;
    QActionGroup *m_sayfaGrubu = nullptr;
    QStackedWidget *m_sayfalar = nullptr;
    QHash<int, QAction *> m_sayfaDugmeleri;
    QHash<int, QWidget *> m_sayfaWidget;
    QMap<app::AnaEleman, Eleman> m_elemanlar;
    UstSerit *m_ust = nullptr;
    DurumPanelleri *m_durum = nullptr;
    QLabel *m_yuruyenYazi = nullptr;
    QLabel *m_altBanner = nullptr;
    Dimmer *m_karartma = nullptr;
    QStringList m_iskonto;
    int m_stokAdet = 1;
    QStringList m_stokBasliklari;
    QImage m_posResmi;
    QStringList m_plsListesi;
    QList<signin::SevkiyatYeri> m_sevk;
    bool m_sevkGorunur = false;
    bool m_uyariSesi = false;
    bool m_sorusuz = false;
    bool m_kapandi = false;

    void araclariKur();
    // Size and place so that the whole window, status bar included, is on its screen.
    void ekranaSigdir();
    void kucukAraclariKur();
    Eleman &eleman(app::AnaEleman e) { return m_elemanlar[e]; }
};

} // namespace bx::ui
