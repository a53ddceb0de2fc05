#pragma once
// Order balances: the open, undelivered part of ERP customer-order lines.
// Customers and representatives list the working customer's balances;
// representatives decide per line to ship ("SEVK") or cancel ("IPTAL"); the
// sales-support desk closes the decisions through delivery notes, closings
// or by hand. A balance can go back into the basket, and a transferred web
// order can be ordered again as a whole.
#include "db/rowset.h"
#include "dialogs/listdef.h"

#include <QDate>
#include <QList>
#include <QString>

namespace bx::signin {
class TProgramUser;
}
namespace bx::dialogs {
class Dialogs;
}
namespace bx::db {
class Connection;
}

namespace bx::orders {

// One balance operation as the main window inserts it.
struct BakiyeIslem {
    QString cariKod;
    QDate islemTarih;
    QString stokKodu;
    QString siparisNo; // the ERP order number FISNO
    double kalanMiktar = 0;
    QString islem; // "IPTAL" / "SEVK"
    QString durum = QStringLiteral("A");
    QString aciklama; // up to 200 characters
    QString kayitId;
    int terminalNo = 0;
};
void bakiyeIslemEkle(db::Connection &c, const BakiyeIslem &b);

// The customer's order balances ("EXEC ap_MSiparisBak :CARKODS,:ILKTARIH,:SONTARIH").
db::RowSetPtr siparisBakiyeleriYukle(db::Connection &c, const QString &cariKod, const QDate &ilk, const QDate &son);

// Tab "Sipariş Bakiyeleri" of the orders page.
class SiparisBakiyeleri {
public:
    SiparisBakiyeleri(db::Connection &c, dialogs::Dialogs &dialogs, const signin::TProgramUser &user);

    QDate baslangic;
    QDate bitis;
    // Start-up defaults of the report pages' ranges.
    void varsayilanTarihler(const QDate &bugun);

    // "Getir": only while a user is signed in (a working customer is set).
    void getir();
    db::RowSetPtr satirlar() const { return m_satirlar; }
    int satirSayisi() const { return m_satirlar ? m_satirlar->rowCount() : 0; }
    QVariant deger(int row, const QString &field) const;
    int odak = 0;

    // "Sipariş İşlemleri" is offered to representatives.
    bool islemlerGorunur() const;
    // "Sepet'e ekle (Sipariş İptal Kaydı da oluşturur)" for the focused row:
    // true when the line went into the basket.
    bool sepeteEkle();

    static dialogs::ListDef listDef();

private:
    db::Connection &m_c;
    dialogs::Dialogs &m_dialogs;
    const signin::TProgramUser &m_user;
    db::RowSetPtr m_satirlar;
};

// Decision window "Sipariş Bakiye İşlemleri": one row per loaded balance.
class BakiyeIslemKarar {
public:
    struct Satir {
        QDate tarih;
        QString siparisNo, stokKodu, stokAdi, ureticiKodu, marka, durum;
        double bakiye = 0, kalanMiktar = 0, netTutar = 0;
        QString islem;    // "" (none), "IPTAL", "SEVK"
        QString aciklama; // up to 200
    };
    static constexpr int kAciklamaUzunluk = 200;

    BakiyeIslemKarar(db::Connection &c, dialogs::Dialogs &dialogs, const signin::TProgramUser &user);

    // Copies the loaded balances (the rows of ap_MSiparisBak).
    void yukle(const db::RowSet &bakiyeler);
    QList<Satir> &satirlar() { return m_satirlar; }
    void setIslem(int row, const QString &islem);
    void setAciklama(int row, const QString &aciklama);
    // Sum of the net amounts of rows chosen "SEVK".
    double seciliTutar() const;
    QString etiket() const; // "Seçilenlerin Tutarı : 0.00"
    // Shown only when the search grid shows its balance column.
    bool bakiyeGorunur = false;

    // "Kaydet": true when saved (the window closes).
    bool kaydet();
    // The choices of the "İşlem" column.
    static QString islemMetni(const QString &islem);

private:
    db::Connection &m_c;
    dialogs::Dialogs &m_dialogs;
    const signin::TProgramUser &m_user;
    QList<Satir> m_satirlar;
};

// Sales-support tab "Sipariş Bakiye İşlemleri": open decisions.
class IBakiyeIslemMasasiView {
public:
    virtual ~IBakiyeIslemMasasiView() = default;
    // Delivery note for a customer, its balance-operation box checked, loaded; modal.
    virtual void irsaliyeAc(const QString &cariKod) = 0;
    // Closing by order or customer, box checked, customer filled, loaded; modal.
    virtual void kapatmaAc(const QString &cariKod) = 0;
};

class BakiyeIslemMasasi {
public:
    BakiyeIslemMasasi(db::Connection &c, dialogs::Dialogs &dialogs, const signin::TProgramUser &user);
    void setView(IBakiyeIslemMasasiView *v) { m_view = v; }

    void yenile();
    db::RowSetPtr satirlar() const { return m_satirlar; }
    int satirSayisi() const { return m_satirlar ? m_satirlar->rowCount() : 0; }
    QVariant deger(int row, const QString &field) const;
    // "İşlemleri Kapat": closes every listed operation.
    void islemleriKapat();
    // Double-click on an operation.
    void ciftTikla(int row);

    static dialogs::ListDef listDef();

private:
    db::Connection &m_c;
    dialogs::Dialogs &m_dialogs;
    const signin::TProgramUser &m_user;
    IBakiyeIslemMasasiView *m_view = nullptr;
    db::RowSetPtr m_satirlar;
};

// Representative tab "Müşteri Sipariş Bakiyeleri".
db::RowSetPtr plsSiparisBakiye(db::Connection &c, const signin::TProgramUser &user);
dialogs::ListDef plsSiparisBakiyeListesi();

// Search-list windows: balances of one stock across customers, and of the
// working customer over all dates.
db::RowSetPtr stokMusteriSiparis(db::Connection &c, const QString &stokKodu);
dialogs::ListDef stokMusteriSiparisListesi();
db::RowSetPtr cariBazindaBakiye(db::Connection &c, const signin::TProgramUser &user);
dialogs::ListDef cariBazindaBakiyeListesi();

// "Sipariş içeriğini sepete ekle" for a transferred web order: true when done.
bool siparisToSepet(db::Connection &c, dialogs::Dialogs &dialogs, const signin::TProgramUser &user, const QVariant &siparisNo, bool listeDolu);

} // namespace bx::orders
