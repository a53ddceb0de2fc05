#pragma once
// The working customer and the small lists that depend on the signed-in
// user: loading a customer, the customer choice, the representative contact
// panel, currency rates, the representative list and the shipping places.
#include <QList>
#include <QString>
#include <QStringList>

namespace bx::signin {

struct AppContext;

// One choice of "Sevkiyat Yeri": the value is the branch code text followed by
// the depot code text, the tag the depot code.
struct SevkiyatYeriSecenegi {
    QString baslik;
    QString deger;
    int etiket = 0;
    bool operator==(const SevkiyatYeriSecenegi &o) const = default;
};

// What the main window shows of the working customer.
class ICalisanCariView {
public:
    virtual ~ICalisanCariView() = default;
    virtual void setMusteriAdi(const QString &unvan) = 0;             // customer name bar
    virtual void setDurumPaneli(int panel, const QString &metin) = 0; // status bar panels 0..5
    // Basket page active: reload the basket; a search criterion filled: search
    // again; otherwise clear the search list.
    virtual void calismaSayfasiniYenile() = 0;
    virtual void aramayiTemizle() = 0;     // search list and criteria
    virtual void cariHareketTemizle() = 0; // account movements and totals
    virtual void vadeUyarisi() {}          // maturity warning check
    virtual void setPlasiyerKutusu(bool gorunur, const QString &ad, const QString &cepTel, const QString &email) = 0;
    virtual void setDovizPaneli(bool gorunur, const QString &euro, const QString &dolar) = 0;
    virtual void setPlasiyerListesi(const QStringList &kodlar) = 0; // representative report pick lists
    virtual void setSevkiyatYerleri(const QList<SevkiyatYeriSecenegi> &yerler, bool gorunur) = 0;
};

class CalisanCari {
public:
    CalisanCari(AppContext &ctx, ICalisanCariView &view);

    // Loads the working customer (the terminal number is accepted and not used).
    void MusteriYukle(const QString &cariKodu, int terminalNo);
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
    const QList<SevkiyatYeriSecenegi> &sevkiyatYerleri() const { return m_sevk; }

    // The lookups of the customer choice; the key or empty.
    QString cariRehber();
    QString bagliCariRehber();

private:
    AppContext &m_ctx;
    ICalisanCariView &m_view;
    QList<SevkiyatYeriSecenegi> m_sevk;
};

} // namespace bx::signin
