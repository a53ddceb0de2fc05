#pragma once
// The invoice detail window ("Fatura Detay") without its widgets: one invoice
// or delivery note of the ERP with its extra header, lines and totals, its
// printout, its electronic document and the cargo tracking page.
#include "accounts/hesaportak.h"
#include "db/rowset.h"
#include "dialogs/listdef.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace bx::dialogs {
class Dialogs;
}
namespace bx::db {
class Connection;
}
namespace bx::report {
class Previewer;
}

namespace bx::accounts {

// What the opener gives the window.
struct FaturaAcilis {
    QString FaturaNo;
    QString CariKodu;
    QDateTime fTarih;
    QString cariIsim; // shown unchanged in "Cari İsim"
};

// Line filter of a document kind: movement direction and document type.
struct SatirSecimi {
    QString GCKOD;
    QString BGTIP;
};
// "1" to "4"; any other kind gives empty texts.
SatirSecimi satirSecimi(const QString &FTIRSIP);
// Header field TIPI as shown: 1 "Kapalı" ... 5 "Zayi İade".
QString faturaTipiMetni(int tipi);

class FaturaDetayView {
public:
    virtual ~FaturaDetayView() = default;
    // The "e-Belge" and "Kargom Nerede" windows, modal, on the address given.
    virtual void eBelgeAc(const QString &url) = 0;
    virtual void kargoTakipAc(const QString &url) = 0;
};

class FaturaDetay {
public:
    FaturaDetay(db::Connection &c, dialogs::Dialogs &dialogs, report::Previewer &onizleme, HesapAdresleri adresler,
                QString companyBr);
    void setView(FaturaDetayView *view) { m_view = view; }

    // Showing the window: false when the document was not found (the window stays empty).
    bool goster(const FaturaAcilis &acilis);

    const FaturaAcilis &acilis() const { return m_acilis; }
    bool bulundu() const { return m_baslik && m_baslik->rowCount() > 0; }
    // A header column of the document (also CARI_ISIM, ADRES1, IL, ILCE, EBELGEMI, ARATOPLAM).
    QVariant baslik(const QString &field) const;
    db::RowSetPtr satirlar() const { return m_satirlar; }
    db::RowSetPtr ekBaslik() const { return m_ek; }
    QVariant ek(const QString &field) const;
    SatirSecimi secim() const { return m_secim; }
    QString tipi() const;
    bool kdvDahil() const;
    // The bottom line and the "Ara Toplam" box.
    QString topMik() const;
    QString toplamTutar() const;
    QString genelToplam() const;
    double araToplam() const;

    bool eBelgeGorunur() const;
    bool kargoGorunur() const { return m_companyBr == QLatin1String("Fosket"); }

    // "Basım Yap": the invoice in the print preview.
    void basimYap();
    // "E-Belge Getir": only for sales invoices ("1").
    void eBelgeGetir();
    // "Kargom Nerede": the carrier's page for the last six characters of the number.
    void kargomNerede();
    static QString kargoAdresi(const HesapAdresleri &a, const QString &belgeNo);
    // "Kopyala": the text of the focused cell.
    void kopyala(const QString &hucreMetni);

    static dialogs::ListDef satirListDef();

private:
    db::Connection &m_c;
    dialogs::Dialogs &m_dialogs;
    report::Previewer &m_onizleme;
    HesapAdresleri m_adresler;
    QString m_companyBr;
    FaturaDetayView *m_view = nullptr;
    FaturaAcilis m_acilis;
    db::RowSetPtr m_baslik;
    db::RowSetPtr m_satirlar;
    db::RowSetPtr m_ek;
    SatirSecimi m_secim;

    void adresAc(const QString &url, bool kargo);
};

} // namespace bx::accounts
