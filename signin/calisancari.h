#pragma once
// The working customer and the small lists that depend on the signed-in
// user: loading a customer, the customer choice, the representative contact
// panel, currency rates, the representative list and the shipping places.
#include <QList>
#include <QString>
#include <QStringList>

namespace bx::db {
class Connection;
} // namespace bx::db

namespace bx::signin {

struct AppContext;

// One choice of "Sevkiyat Yeri": the value is the branch code text followed by
// the depot code text, the tag the depot code. Sending takes the branch code
// from the value's first character and the depot code from the tag.
struct SevkiyatYeri {
    QString baslik;
    QString deger;
    int etiket = 0;
    QString subeKodu() const { return deger.left(1); }
    bool operator==(const SevkiyatYeri &o) const = default;
};
// The shipping places, in row order: the branches with more than one branch, else the company's own.
QList<SevkiyatYeri> sevkiyatYerleriOku(db::Connection &c, bool isCokluSube);

// A page that works for the working customer. When the customer changes, the
// page the user sees is refreshed for the new one in place; a page that is not
// shown drops what it held of the previous customer and loads when it is shown.
class ICariSayfasi {
public:
    virtual ~ICariSayfasi() = default;
    virtual bool sayfaAcik() const = 0;
    virtual void cariDegisti() = 0;
    virtual void cariDegistiArkada() = 0;
};

// What the main window shows of the working customer.
class ICalisanCariView {
public:
    virtual ~ICalisanCariView() = default;
    virtual void setMusteriAdi(const QString &unvan) = 0;             // customer name bar
    virtual void setDurumPaneli(int panel, const QString &metin) = 0; // status bar panels 0..5
    virtual void aramayiTemizle() = 0;     // search list and criteria
    virtual void cariHareketTemizle() = 0; // account movements and totals
    virtual void vadeUyarisi() {}          // maturity warning check
    virtual void setPlasiyerKutusu(bool gorunur, const QString &ad, const QString &cepTel, const QString &email) = 0;
    virtual void setDovizPaneli(bool gorunur, const QString &euro, const QString &dolar) = 0;
    virtual void setPlasiyerListesi(const QStringList &kodlar) = 0; // representative report pick lists
    virtual void setSevkiyatYerleri(const QList<SevkiyatYeri> &yerler, bool gorunur) = 0;
};

class CalisanCari {
public:
    CalisanCari(AppContext &ctx, ICalisanCariView &view);

    // Loads the working customer (the terminal number is accepted and not used)
    // and refreshes the pages that work for it.
    void MusteriYukle(const QString &cariKodu, int terminalNo);
    // The pages that follow the working customer (not owned).
    void sayfaEkle(ICariSayfasi *sayfa);
    void sayfaCikar(ICariSayfasi *sayfa);
    // The customer choice of the main window (ackCariSecim).
    void ackCariSecim();
    // The start-up pick of a representative: false when nothing was picked.
    bool baslangicCariSecimi();
    // "Müşteri Fatura işlemlerine kilitli" / "Müşteri Tüm işlemlere Kilitli" for the working customer.
    void kilitMesaji();

    void PlasiyerPaneliYukle();
    double DovizKuru(int dovizId);
    void DovizPaneliYukle();
    void PlasiyerListesiYukle();
    void SevkiyatYerleriYukle();
    const QList<SevkiyatYeri> &sevkiyatYerleri() const { return m_sevk; }

    // The lookups of the customer choice; the key or empty.
    QString cariRehber();
    QString bagliCariRehber();

private:
    AppContext &m_ctx;
    ICalisanCariView &m_view;
    QList<SevkiyatYeri> m_sevk;
    QList<ICariSayfasi *> m_sayfalar;
};

} // namespace bx::signin
