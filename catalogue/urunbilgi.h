#pragma once
// Learning more about one product: pictures and their viewer, OEM numbers,
// the OEM price page, the supplier list, copying a cell and the protected
// product information text.
#include "catalogue/katalogayar.h"
#include "catalogue/sonucgrid.h"
#include "db/connection.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace bx::dialogs {
class Dialogs;
struct ListDef;
} // namespace bx::dialogs

namespace bx::catalogue {

class TAramaSayfasi;

// One picture record of a stock.
struct StokResim {
    QString uzanti; // upper-cased last three characters of the file name
    QByteArray bilgi;
};

QList<StokResim> stokResimleri(bx::db::Connection &db, const QString &stokKodu);
// "BMP", "JPG" and "PNG" are decoded; any other extension gives an empty
// picture. Bytes that do not decode raise an error.
QImage resimCoz(const QString &uzanti, const QByteArray &bilgi);
// A stream that cannot be read gives an empty picture, never an error.
QImage pngYukle(const QByteArray &veri);

// The picture viewer "Stok Resim".
class StokResimGezgin {
public:
    // With a list attached, "Geri" and "İleri" walk it; without one they do nothing.
    StokResimGezgin(bx::db::Connection &db, const QString &stokKodu, const QString &stokAdi,
                    ISonucListesi *liste = nullptr);

    QString stokKodu() const { return m_kod; }
    QString stokAdi() const { return m_ad; }
    const QList<QImage> &sayfalar() const { return m_sayfalar; }
    QStringList sayfaBasliklari() const;
    int aktifSayfa() const { return m_sayfalar.isEmpty() ? -1 : 0; }
    bool listeBagli() const { return m_liste != nullptr; }
    bool sigdir() const { return m_sigdir; }

    // Builds the pages; a picture that does not decode raises an error and
    // the pages built before it stay.
    void yukle();
    void resimTiklandi() { m_sigdir = !m_sigdir; }
    void geri() { git(-1); }
    void ileri() { git(+1); }

private:
    bx::db::Connection &m_db;
    QString m_kod, m_ad;
    ISonucListesi *m_liste;
    QList<QImage> m_sayfalar;
    bool m_sigdir = true;

    void git(int adim);
};

// The "OEM Numaraları" page.
class OemSayfasi {
public:
    explicit OemSayfasi(bx::db::Connection &db) : m_db(db) {}
    QString stokKoduBaslik = QStringLiteral("Stok Kodu");
    QString stokAdiBaslik = QStringLiteral("Stok Adı");
    QStringList numaralar; // the list "Oem Numaraları"
    QString metin;         // the text box (the first row's BILGI)

    // On showing: the focused row of an open, non-empty result, else nothing.
    void goster(const ISonucListesi *liste, bool sonucAcik);

private:
    bx::db::Connection &m_db;
};

// What "Oem Fiyatlar" switches to.
class IOemFiyatView {
public:
    virtual ~IOemFiyatView() = default;
    virtual void oemWebSayfasi(const QString &adres) = 0;
    virtual void oemFiyatSayfasi() = 0;
};
void oemFiyatlar(const KatalogAyar &ayar, dialogs::Dialogs &dialogs, IOemFiyatView &view);

// One line of the local OEM price page: a stock carrying the OEM number,
// priced for the working customer.
struct OemFiyat {
    QString oemNo, stokKodu, stokAdi;
    double listeFiat = 0, netFiat = 0;
};
// OEM numbers starting with `oemNo` (spaces around it ignored, every sign
// matching itself); an empty number lists nothing rather than the whole
// catalogue. An over-long number throws db::SearchTextError.
QList<OemFiyat> oemFiyatAra(bx::db::Connection &db, const QString &oemNo, const QString &cariKod);

// The supplier list "Tedarikçi Listesi".
class TedarikciListesi {
public:
    explicit TedarikciListesi(bx::db::Connection &db) : m_db(db) {}
    QStringList markalar;
    void yukle();
    // Qt key code released -> first supplier starting with that character (case-sensitive), -1 none.
    int tusBirakildi(int tus) const;
    // A card clicked: the supplier goes into the criterion box and the list closes.
    void kartTiklandi(int sira, TAramaSayfasi &arama);
    // After the list closed (by a card or "İptal"): search when a supplier is set.
    void kapandi(TAramaSayfasi &arama);

private:
    bx::db::Connection &m_db;
};

// "Stok Kodu Kopyala": the focused cell's value as text.
void hucreKopyala(const dialogs::ListDef &liste, int satir, const QString &alan, dialogs::Dialogs &dialogs);

// The product information text cannot be copied out.
namespace urunBilgiKoruma {
// Every key release empties the clipboard.
void tusBirakildi(dialogs::Dialogs &dialogs);
// True when the key press must be swallowed (Ctrl+C, either case).
bool tusYutulur(int tus, Qt::KeyboardModifiers mod);
} // namespace urunBilgiKoruma

} // namespace bx::catalogue
