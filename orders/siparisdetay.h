#pragma once
// The order detail window "Sipariş Detay" without its widgets: header, lines,
// totals with six line and three general discounts, the customer's balance
// and profit grade, line change ("Stok Güncelleme") and delete, accounting
// approval, order delete, and the box "Netsis Bilgi Ekranı" whose button
// starts the transfer (netsisaktarim.h).
#include "db/rowset.h"
#include "orders/siparisayar.h"
#include "dialogs/listdef.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <array>

namespace bx::signin {
class TProgramUser;
}
namespace bx::dialogs {
class Dialogs;
}
namespace bx::db {
class Connection;
}
namespace bx::erp {
class NetOpenX;
}

namespace bx::orders {

class StokGuncelleme;

class ISiparisDetayView {
public:
    virtual ~ISiparisDetayView() = default;
    // Header, lines, totals, balance or grade changed: show them again.
    virtual void yuklendi() = 0;
    virtual void kapat() = 0;
    // The aging report of the customer (accounting approval with the setting on).
    virtual void yaslandirmaGoster(const QString &cariKod) = 0;
    // "Stok Güncelleme", modal; the dialog writes the line itself.
    virtual void stokGuncellemeAc(StokGuncelleme &g) = 0;
    // Focus on the Netsis number field.
    virtual void numaraOdakla() = 0;
    // The delivery-note window for the customer, loaded, modal.
    virtual void irsaliyeAc(const QString &cariKod) = 0;
};

// The totals written into the header, kept for tests and the view.
struct SiparisToplam {
    double brut = 0;
    double iskonto = 0;
    double kdv = 0;
    double satirIskonto = 0;
    double genelToplam = 0;
    double genelIsk1t = 0, genelIsk2t = 0, genelIsk3t = 0;
};

class SiparisDetay {
public:
    SiparisDetay(db::Connection &c, dialogs::Dialogs &dialogs, const signin::TProgramUser &user, const SiparisAyarlari &ayar,
                 erp::NetOpenX &erp);

    void setView(ISiparisDetayView *v) { m_view = v; }
    ISiparisDetayView *view() const { return m_view; }

    // Opening for an order number. False when the header or lines could not be
    // loaded (the message was shown).
    bool ac(qint64 siparisNo);
    qint64 siparisNo() const { return m_siparisNo; }

    // Header row and lines as loaded.
    QVariant baslik(const QString &field) const;
    QString baslikMetin(const QString &field) const;
    bool baslikVar() const { return m_baslik && m_baslik->rowCount() > 0; }
    db::RowSetPtr kalemler() const { return m_kalemler; }
    int kalemSayisi() const { return m_kalemler ? m_kalemler->rowCount() : 0; }
    QVariant kalem(int row, const QString &field) const;
    // "Sevkiyat Tipi": "N" normal, "A" urgent.
    QString sevkiyatTipiMetni() const;

    // Finance box.
    double borc() const { return m_borc; }
    double alacak() const { return m_alacak; }
    double bakiye() const { return m_bakiyeTutar; }
    QString puan() const { return m_puan; }

    // Netsis box: number (empty or 15 characters), date, serial, "Basım",
    // representative (with IsPlasiyerChange), reply "Cevap" (280).
    QString netsisNo;
    QDate tarih;
    QString seri;
    bool basim = false;
    QString plasiyerKodu;
    QString cevap;
    static constexpr int kNetsisNoUzunluk = 15;
    static constexpr int kCevapUzunluk = 280;
    db::RowSetPtr plasiyerler() const { return m_plasiyerler; }

    bool siparisSilGorunur() const;
    bool muhasebeOnayGorunur() const { return m_ayar.MuhasebeOnay; }
    bool plasiyerGorunur() const { return m_ayar.IsPlasiyerChange; }

    // Recomputes the totals from the lines and writes them into the header.
    void toplamHesapla();
    const SiparisToplam &toplam() const { return m_toplam; }
    void bakiyeYukle();
    void puanHesapla();
    // Margin in percent -> "A".."H".
    static QString puanHarfi(double marj);

    // Double-click on a line (only with SiparisDegisim).
    void satirDegistir(int row);
    // "Satir Sil".
    void satirSil(int row);
    // "Muhasebe Onay".
    void muhasebeOnay();
    // "Siparişi Sil".
    void siparisiSil();

    // Lines drawn red: isk4 above 0.
    static bool kirmiziSatir(const db::RowSet &rows, int row);
    // The lines grid and the representative choice.
    static dialogs::ListDef kalemListesi();
    static dialogs::ListDef plasiyerListesi();

    db::Connection &connection() const { return m_c; }
    dialogs::Dialogs &dialogs() const { return m_dialogs; }
    const signin::TProgramUser &user() const { return m_user; }
    const SiparisAyarlari &ayar() const { return m_ayar; }
    erp::NetOpenX &erp() const { return m_erp; }
    void kalemleriYukle();
    void baslikYukle();

private:
    db::Connection &m_c;
    dialogs::Dialogs &m_dialogs;
    const signin::TProgramUser &m_user;
    const SiparisAyarlari &m_ayar;
    erp::NetOpenX &m_erp;
    ISiparisDetayView *m_view = nullptr;

    qint64 m_siparisNo = 0;
    db::RowSetPtr m_baslik;
    db::RowSetPtr m_kalemler;
    db::RowSetPtr m_plasiyerler;
    SiparisToplam m_toplam;
    double m_borc = 0, m_alacak = 0, m_bakiyeTutar = 0;
    QString m_puan;

    void yuklendi()
    {
        if (m_view) m_view->yuklendi();
    }
};

// "Stok Güncelleme": quantity and the six discounts of one line.
class StokGuncelleme {
public:
    StokGuncelleme(db::Connection &c, dialogs::Dialogs &dialogs, const SiparisAyarlari &ayar, const db::RowSet &kalemler, int row);

    // Read-only.
    QString stokKodu, urunAdi;
    double brutFiyat = 0, stokBakiye = 0, koliAdedi = 0;
    // Editable.
    double miktar = 0;
    std::array<double, 6> isk{};
    // All discount fields disabled.
    bool iskontoKapali() const { return m_ayar.SiparisIskontoDegistiremesin; }

    // "Güncelle": true when written (the dialog closes).
    bool guncelle();
    bool guncellendi() const { return m_guncellendi; }

private:
    db::Connection &m_c;
    dialogs::Dialogs &m_dialogs;
    const SiparisAyarlari &m_ayar;
    qint64 m_key = 0;
    bool m_guncellendi = false;
};

} // namespace bx::orders
