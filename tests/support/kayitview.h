/*
 * Stands in for the window by storing the last value passed to each setter and counting the calls
 * that carry no value. A test hands it to the logic, lets that run, and then reads the public
 * fields. Nothing is drawn and nothing waits for input: a modal screen is played by a function
 * that the test must assign before the logic opens it. What the logic can read back through the
 * view is the visibility it set itself.
 */
#pragma once
// A main window for tests: records what the logic shows and runs the modal
// screens through scripts.
#include "app/listemain.h"

#include <QMap>
#include <functional>

namespace bx::test {

class KayitView : public app::IListeMainView {
public:
    // These maps hold just the elements that were set, and the last call wins. Read them with
    // value() or contains(): operator[] on a missing key adds it as false, after which gorunur
    // would answer false instead of true.
    QMap<app::AnaEleman, bool> gorunurluk;
    QMap<app::AnaEleman, bool> etkinlik;
    QMap<app::AnaEleman, QString> metinler;
    QMap<int, QString> paneller;
    QString musteriAdi, baslik;
    int aramaTemizleme = 0, hareketTemizleme = 0, vadeUyarilari = 0;
    bool plsKutusu = false;
    QStringList plsKutu;
    bool dovizGorunur = false;
    QString euro, dolar;
    QStringList plsListesi;
    QList<signin::SevkiyatYeri> sevkYerleri;
    bool sevkGorunur = false;
    int kapatma = 0, sepetSayfasi = 0, bakiyeSayfasi = 0, ses = 0, yerlesim = 0;
    bool karartma = false;
    QImage pos;
    // Counted apart from the picture, so that a call passing a null image differs from no call at
    // all.
    int posCagri = 0;
    QStringList iskonto;
    int stokAdet = 0;
    QStringList stokBasliklari;
    QString aktifSure;

    // What the user does on the modal screens.
    std::function<void(signin::GirisEkrani &)> girisSenaryosu;
    std::function<void(signin::SifreDegistir &)> sifreSenaryosu;

    void setMusteriAdi(const QString &u) override { musteriAdi = u; }
    void setDurumPaneli(int p, const QString &m) override { paneller[p] = m; }
    void aramayiTemizle() override { ++aramaTemizleme; }
    void cariHareketTemizle() override { ++hareketTemizleme; }
    void vadeUyarisi() override { ++vadeUyarilari; }
    void setPlasiyerKutusu(bool g, const QString &a, const QString &c, const QString &e) override
    {
        // The texts are kept even when g is false, so a test can check both the flag and what was
        // passed with it.
        plsKutusu = g;
        plsKutu = QStringList{a, c, e};
    }
    void setDovizPaneli(bool g, const QString &e, const QString &d) override
    {
        dovizGorunur = g;
        euro = e;
        dolar = d;
    }
    void setPlasiyerListesi(const QStringList &k) override { plsListesi = k; }
    void setSevkiyatYerleri(const QList<signin::SevkiyatYeri> &y, bool g) override
    {
        sevkYerleri = y;
        sevkGorunur = g;
    }
    void girisEkraniAc(signin::GirisEkrani &g) override
    {
        // The script works on the caller's own screen object and finishes before this returns, as
        // a modal dialog would. With no script set, the screen comes back untouched.
        if (girisSenaryosu) girisSenaryosu(g);
    }
    void sifreDegistirAc(signin::SifreDegistir &s) override
    {
        if (sifreSenaryosu) sifreSenaryosu(s);
    }
    // Closing is just counted; the view stays usable and the caller carries on.
    void kapat() override { ++kapatma; }
    void setBaslik(const QString &b) override { baslik = b; }
    void setGorunur(app::AnaEleman e, bool g) override { gorunurluk[e] = g; }
    // An element that was never set counts as visible: after setGorunur(x, false), x gives false
    // and the rest still give true.
    bool gorunur(app::AnaEleman e) const override { return gorunurluk.value(e, true); }
    void setEtkin(app::AnaEleman e, bool g) override { etkinlik[e] = g; }
    void setMetin(app::AnaEleman e, const QString &m) override { metinler[e] = m; }
    void setIskontoBasliklari(const QStringList &y) override { iskonto = y; }
    void setStokDurumBasliklari(int a, const QStringList &b) override
    {
        // The number is stored as passed, not taken from the length of the list, so a test can
        // compare the two.
        stokAdet = a;
        stokBasliklari = b;
    }
    void setPosResmi(const QImage &r) override
    {
        pos = r;
        ++posCagri;
    }
    void sepetSayfasiniGoster() override { ++sepetSayfasi; }
    void siparisBakiyeleriniGoster() override { ++bakiyeSayfasi; }
    void setEkranKarartma(bool a) override { karartma = a; }
    void uyariSesiYukle() override { ++ses; }
    void setAktifSure(const QString &s) override { aktifSure = s; }
    void yerlesimKaydet() override { ++yerlesim; }
};

} // namespace bx::test
