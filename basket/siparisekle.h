#pragma once
// The basket line editor (TfrmSiparisEkle): opening rules, the quantity
// proposal, price and extra discount following each other, the closing checks
// and the write of the line. The window binds to the public fields and calls
// the handlers; nothing here knows a widget.
#include "basket/sepetortak.h"
#include "catalogue/stokbilgi.h"

#include <QString>

namespace bx::db {
class Connection;
} // namespace bx::db

namespace bx::dialogs {
class Dialogs;
struct ListDef;
} // namespace bx::dialogs

namespace bx::signin {
class TProgramUser;
} // namespace bx::signin

namespace bx::basket {

// What the editor copies from the search grid: which price and status columns
// the user sees there, and their captions.
struct AramaGridBilgisi {
    bool listeFiyatGorunur = true;
    bool netFiyatGorunur = true;
    bool kdvliNetFiyatGorunur = true;
    bool depo1DurumGorunur = false;
    bool depo1BakiyeGorunur = false;
    bool depo2DurumGorunur = false;
    bool depo2BakiyeGorunur = false;
    bool fabrikaGorunur = true;
    QString durumBaslik = QStringLiteral("Stok Durumu");
    QString durum1Baslik = QStringLiteral("Depo 1");
    QString durum2Baslik = QStringLiteral("Depo 2");
    QString fabrikaBaslik = QStringLiteral("Fabrika Stok");
};

// Read from the search grid's column list; a column the list lacks counts as
// hidden and keeps the default caption.
AramaGridBilgisi aramaGridBilgisi(const dialogs::ListDef &arama);

class ISiparisEkleView {
public:
    virtual ~ISiparisEkleView() = default;
    // Focus the quantity box with its text selected.
    virtual void miktarOdakla() = 0;
    // The fields changed (after opening, after a field followed another).
    virtual void yenile() = 0;
    // The line was written or the editor was cancelled: close the window.
    virtual void kapat() = 0;
    // The picture window for the stock (a click on the picture panel).
    virtual void resimGoster(const QString &stokKodu, const QString &stokAdi) {}
};

// Description of a stock-status code in the editor; empty for unknown codes.
QString durumAciklama(const QString &kod);

// Open-order hints of the stock-status tooltips: purchase orders and customer orders.
QString SatinalmaSiparisBilgisi(db::Connection &c, const QString &stokKodu);
QString MusteriSiparisBilgisi(db::Connection &c, const signin::TProgramUser &user, const QString &stokKodu);

class SiparisEkle {
public:
    SiparisEkle(db::Connection &c, dialogs::Dialogs &dialogs, const signin::TProgramUser &user, const SepetAyarlari &ayar,
                catalogue::TStokBilgi &stok, AramaGridBilgisi arama = {});

    void setView(ISiparisEkleView *view) { m_view = view; }

    // Opening, in order: visibility, the basket look-up, the fields, the proposal.
    void ac();
    // True once opened: a window shown for an opened editor only shows it
    // (a second opening would run the look-up and its note again).
    bool acildi() const { return m_acildi; }
    // Leaving the extra-discount box / the price box.
    void cepIskCikis();
    void fiyatCikis();
    // "Sepete Ekle" / "Sepeti Güncelle": true when the line was written. A
    // database error (another writer holding the file past the busy timeout
    // among them) is shown and leaves the editor open as it was.
    bool sepeteEkle();
    static inline const QString kMesajMesgul = QStringLiteral(
        "Veritabanı şu anda başka bir işlem tarafından kullanılıyor. Satır sepete yazılmadı; biraz sonra tekrar deneyiniz.");
    // "İptal" or the close key: nothing is written.
    void iptal();
    // A click on the picture panel.
    void resimTikla();

    // Case proposal for quantity q with k pieces per case.
    static bool koliOnerisi(double q, int k);

    // Editable fields.
    double miktar = 0;
    double cepIsk = 0;
    double fiyat = 0;
    double ozelFiyat = 0;
    QString satirNot; // at most 35 characters are written
    static constexpr int kNotUzunluk = 35;

    // Shown fields.
    QString baslik = QStringLiteral("Sepete Ürün Ekleme");
    QString butonMetni = QStringLiteral("Sepete Ekle");
    QString stokKoduEtiket = QStringLiteral("Stok Kodu  :");
    QString durumBaslik, durum1Baslik, durum2Baslik, fabrikaBaslik;
    QString durum, durum1, durum2, fabrika; // descriptions

    bool listeFiyatGorunur = true;
    bool netFiyatGorunur = true;
    bool kdvliNetFiyatGorunur = true;
    bool depo1Gorunur = false;
    bool depo2Gorunur = false;
    bool fabrikaGorunur = false;
    bool puanGorunur = false;
    bool puanDegerGorunur = false;
    bool notGorunur = false;
    bool ozelFiyatGorunur = false;
    bool koliGorunur = false;
    bool resimGorunur = false;
    bool cepIskGorunur = false; // discount, price and their labels
    bool durumKirmizi = false;  // main depot "5YOK"
    bool miktarKirmizi = false; // an existing line is being changed
    bool butonEtkin = true;

    bool kapandi() const { return m_kapandi; }
    const catalogue::TStokBilgi &stok() const { return m_stok; }

private:
    bool m_acildi = false;
    db::Connection &m_c;
    dialogs::Dialogs &m_dialogs;
    const signin::TProgramUser &m_user;
    const SepetAyarlari &m_ayar;
    catalogue::TStokBilgi &m_stok;
    AramaGridBilgisi m_arama;
    ISiparisEkleView *m_view = nullptr;
    bool m_kapandi = false;

    bool kontrolEtVeYaz();
    void odakla()
    {
        if (m_view) m_view->miktarOdakla();
    }
};

} // namespace bx::basket
