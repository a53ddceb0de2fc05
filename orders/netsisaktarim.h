#pragma once
// "Netsis'e Aktar": the open order of the detail window becomes a customer
// order in the ERP, is printed if asked, and the order row is marked as
// transferred.
//
// Exactly one ERP order per web order, whatever fails: the ERP saves on its
// own and no rollback of the ordering database can undo that, so before a
// document is created the ERP is asked for an order that already carries
// this order's number in its description; when there is one, only the order
// row is completed with its number.
#include <QString>
#include <array>

namespace bx::orders {

class SiparisDetay;

class NetsisAktarim {
public:
    enum class Sonuc {
        Durdu,     // refused or stopped; the window stays open
        Kapat,     // the window closes without a transfer
        Aktarildi, // transferred; the window closes
        KernelYok, // the ERP library could not be started (its message was shown)
    };

    explicit NetsisAktarim(SiparisDetay &detay) : m_d(detay) {}

    // Runs the transfer. A failure while writing into the ERP or marking the
    // order throws bx::Error "Netsis Uyari Mesajı: ..." after everything was
    // released and the ordering transaction rolled back.
    Sonuc calistir();

    // The ERP's stock code: up to the first "_K".
    static QString netsisStokKodu(const QString &stokKodu);
    // The order note in three description fields of 100 characters.
    static std::array<QString, 3> notParcalari(const QString &not_);
    // The ERP order already written for a web order, or empty.
    static QString mevcutSiparisSorgusu(qint64 siparisNo, const QString &cariKod);

private:
    SiparisDetay &m_d;
};

} // namespace bx::orders
