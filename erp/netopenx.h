#pragma once
// The ERP's programming interface as the program uses it: a kernel opens a
// company; the company creates documents (customer orders, delivery notes),
// runs queries and prints. Every write into the ERP goes through here. The
// simulated ERP (simuleerp.h) implements it over the company database; a COM
// implementation of the real library can stand beside it.
//
// Every operation reports failure by throwing ErpHatasi (or another bx::Error).
#include "util/error.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <array>
#include <memory>

namespace bx::dialogs {
class Dialogs;
}

namespace bx::erp {

class ErpHatasi : public util::Error {
public:
    explicit ErpHatasi(QString message) : util::Error(std::move(message), QStringLiteral("ENetOpenXError")) {}
};

// Document kinds of the library.
enum class BelgeTipi : int {
    SevkIrsaliyesi = 2,
    MusteriSiparisi = 7
};

// The operations, one name each (the simulated ERP injects failures by them).
enum class Islem {
    Kernel,       // creating the kernel
    Sirket,       // opening the company
    BelgeOlustur, // create document
    YeniNumara,   // next number of a serial
    Baslik,       // the document's header
    KosulFiyat,   // condition pricing on or off
    KalemEkle,    // new line
    Kalem,        // line by index
    Kaydet,       // save
    SorguAc,      // query: SELECT
    SorguYaz,     // query: UPDATE
    Yazdir,       // print
};
QString islemAdi(Islem islem);

// Header of a document. Which of these the library stores where is its business.
struct BelgeBaslik {
    QString BelgeNo; // empty: the library numbers it on saving
    QString CariKod;
    // Dates: the document date and the further date fields.
    QDate Tarih;
    QDate FiiliTarih;
    QDate SiparisTarihi;
    QDate TeslimTarihi;
    QDate OdemeTarihi;
    QDateTime KayitTarihi;
    QDateTime DuzeltmeTarihi;
    QDateTime SevkTarihi;
    QString Aciklama;             // ACIKLAMA
    std::array<QString, 14> Acik; // ACIK1 .. ACIK14 (Acik[0] is ACIK1)
    QString PlasiyerKodu;
    QString ProjeKodu;
    double NakliyeTutari = 0; // shipping amount
    QString EkBayrak;         // an edition's further header flag
    int IlkAnahtar = 1;       // the document's first switch (0: plain document)
    int OdemeGunu = -1;       // the further header number; -1: not set
};

// A document line (IFatKalem): what the library computed when the line was
// added, and what the caller sets.
struct IFatKalem {
    QString StokKodu;
    double Miktar = 0;
    int DepoKodu = 1;
    double BrutFiyat = 0;
    double NetFiyat = 0; // 0: the library computes it from the gross price and the discounts
    double ListeFiyati = 0;
    double DovizFiyati = 0;
    double KdvOrani = 0;
    std::array<double, 6> Isk{}; // discounts 1..6, percent
    QString Aciklama;            // line note
    QDate VadeTarihi;
    int VadeGun = 0;
    QString SiparisNo;   // source order number (delivery notes)
    int SiparisKont = 0; // source order line check number
    QString ProjeKodu;
    QString OlcuBirimi;
};

class IBelge {
public:
    virtual ~IBelge() = default;
    virtual BelgeTipi tip() const = 0;
    // Next number of the serial (one character) as the library would give it.
    virtual QString YeniNumara(const QString &seri) = 0;
    virtual BelgeBaslik &Baslik() = 0;
    // Condition pricing: apply the customer's condition code, or switch it off.
    virtual void KosulUygula() = 0;
    virtual void KosulKapat() = 0;
    virtual IFatKalem &KalemEkle(const QString &stokKodu) = 0;
    // Line i (from 0) as the library computed it; the second accessor when
    // condition pricing applies.
    virtual IFatKalem &Kalem(int i) = 0;
    virtual IFatKalem &KosulluKalem(int i) = 0;
    virtual int KalemAdedi() const = 0;
    // Writes the document; afterwards the header holds its number.
    virtual void Kaydet() = 0;
};

// A query on the company database: SELECT texts to read, UPDATE texts to run.
class ISorgu {
public:
    virtual ~ISorgu() = default;
    // Runs a SELECT; true when it returned a row (the cursor stands on the first).
    virtual bool Ac(const QString &select) = 0;
    virtual bool Eof() const = 0;
    virtual void Sonraki() = 0;
    // A field of the current row by name; a missing field raises an error.
    virtual QVariant Alan(const QString &ad) const = 0;
    // Runs an UPDATE (or another statement without rows).
    virtual void Calistir(const QString &sql) = 0;
};

class ISirket {
public:
    virtual ~ISirket() = default;
    virtual std::unique_ptr<IBelge> BelgeOlustur(BelgeTipi tip) = 0;
    virtual std::unique_ptr<ISorgu> Sorgu() = 0;
    // Prints a saved document (kind, number, customer code).
    virtual void Yazdir(BelgeTipi tip, const QString &belgeNo, const QString &cariKod) = 0;
};

// How a company is opened.
struct SirketGirisi {
    int vtTuru = 0;      // database kind
    QString sirket;      // company database
    QString vtKullanici; // database user
    QString vtSifre;
    QString kullanici; // ERP user and password
    QString sifre;
    int sube = 0; // branch
};

class IKernel {
public:
    virtual ~IKernel() = default;
    virtual std::unique_ptr<ISirket> SirketAc(const SirketGirisi &giris) = 0;
    // Asks the library to let go of its resources (called when the kernel closes).
    virtual void KutuphaneyiBirak() = 0;
};

// The library's kernel class: creates kernels.
class CoKernel {
public:
    virtual ~CoKernel() = default;
    virtual std::unique_ptr<IKernel> Create() = 0;
};

// The main window's wrappers around the library: they open per operation and
// tell the user when opening fails.
class NetOpenX {
public:
    // `kutuphane` may be null when no ERP library is installed: creating a
    // kernel then fails with its message.
    NetOpenX(CoKernel *kutuphane, dialogs::Dialogs &dialogs);

    // Company values: the company database (`AktarimSirketi`) and the
    // signed-in user's ERP user name and password.
    void setSirketBilgileri(const QString &aktarimSirketi, const QString &kullanici, const QString &sifre);

    // The kernel, or null after the message "NetopenX ayarları bulunamıyor..."
    // (the operation then ends silently).
    std::unique_ptr<IKernel> KernelCreate();
    // The company of a branch. On failure the message "Netsis Hata : " is
    // shown and an unopened company comes back, whose every call fails.
    std::unique_ptr<ISirket> SirketCreate(IKernel &kernel, int subeKodu);
    void SirketClose(std::unique_ptr<ISirket> &sirket);
    void KernelClose(std::unique_ptr<IKernel> &kernel);

    bool kurulu() const { return m_kutuphane != nullptr; }

private:
    CoKernel *m_kutuphane;
    dialogs::Dialogs &m_dialogs;
    QString m_sirket;
    QString m_kullanici;
    QString m_sifre;
};

// An open kernel and company for one operation, closed at its end on success
// and failure alike.
class ErpOturumu {
public:
    explicit ErpOturumu(NetOpenX &n) : m_n(n) {}
    ~ErpOturumu() { kapat(); }
    ErpOturumu(const ErpOturumu &) = delete;
    ErpOturumu &operator=(const ErpOturumu &) = delete;

    // False when the kernel could not be created (its message was shown).
    bool ac(int subeKodu);
    ISirket &sirket() { return *m_sirket; }
    void kapat();

private:
    NetOpenX &m_n;
    std::unique_ptr<IKernel> m_kernel;
    std::unique_ptr<ISirket> m_sirket;
};

} // namespace bx::erp
