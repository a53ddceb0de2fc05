#pragma once
// The sales-support desk "Sipariş Onay": waiting orders refreshed every
// minute with a sound and a desktop popup, opening an order, locking it with
// a password, putting a failed transfer back to pending; and the customer's
// two order lists on the "Sipariş" page.
#include "db/rowset.h"
#include "dialogs/listdef.h"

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

class SiparisKilit;
class HataAciklama;

class ISiparisOnayView {
public:
    virtual ~ISiparisOnayView() = default;
    // True while the main window shows the sales-support area on its
    // "Sipariş Onay" tab and the program is the active application.
    virtual bool onayOnde() const = 0;
    // The order detail window, modal (without the background dimmer).
    virtual void detayAc(qint64 siparisNo) = 0;
    // The lock dialog, modal; it calls SiparisKilit::tamam itself.
    virtual void kilitAc(SiparisKilit &kilit) = 0;
    // "Hata Açıklama Ekranı", modal.
    virtual void hataAciklamaAc(HataAciklama &hata) = 0;
    // The list was loaded again (focus odak()).
    virtual void yuklendi() = 0;
};

class SiparisOnay {
public:
    SiparisOnay(db::Connection &c, dialogs::Dialogs &dialogs, const signin::TProgramUser &user);
    void setView(ISiparisOnayView *v) { m_view = v; }

    // Check boxes, all checked at start.
    bool ses = true;
    bool mesaj = true;
    bool kilitlilerGelmesin = true;

    // Timer tick and "Yenile": loads the list; errors are ignored (false).
    bool yenile();
    db::RowSetPtr satirlar() const { return m_satirlar; }
    int satirSayisi() const { return m_satirlar ? m_satirlar->rowCount() : 0; }
    QVariant deger(int row, const QString &field) const;
    int odak() const { return m_odak; }
    void setOdak(int row) { m_odak = row; }

    // "Sipariş Aç" (and a double-click), "Kilitle / Aç", "Hata  Göster".
    void siparisAc();
    void kilitleAc();
    void hataGoster();

    // "İşlem Durumu" text of ONAYLANMIS.
    static QString islemDurumu(const QString &onaylanmis);
    static dialogs::ListDef listDef();

private:
    db::Connection &m_c;
    dialogs::Dialogs &m_dialogs;
    const signin::TProgramUser &m_user;
    ISiparisOnayView *m_view = nullptr;
    db::RowSetPtr m_satirlar;
    int m_odak = 0;

    void yuklendiktenSonra();
    static db::RowSetPtr durumMetniEkle(const db::RowSetPtr &rows);
};

// The lock dialog. The password rests as the same MD5 digest as every other
// password of the system; an order locked by an older client with the plain
// password still opens with that password.
class SiparisKilit {
public:
    enum class Sonuc {
        AcikKal,
        Kapat
    };
    static constexpr int kSebepUzunluk = 150;

    SiparisKilit(db::Connection &c, dialogs::Dialogs &dialogs, const signin::TProgramUser &user, qint64 siparisNo, const QString &kilitli,
                 const QString &kilitSifre, const QString &kilitAciklama);

    qint64 siparisNo() const { return m_siparisNo; }
    QString baslik() const; // "Sipariş Kilitle" / "Sipariş Kilit Aç"
    QString sifre;
    QString sebep; // pre-filled with KILIT_ACIKLAMA
    // "Tamam": AcikKal keeps the dialog open (with sifreOdak() the password
    // field takes the focus).
    Sonuc tamam();
    bool sifreOdak() const { return m_sifreOdak; }

    // The stored form of a password, and whether an entered one opens a lock.
    static QString sifreOzeti(const QString &sifre);
    static bool sifreUyar(const QString &kayitli, const QString &girilen);

private:
    db::Connection &m_c;
    dialogs::Dialogs &m_dialogs;
    const signin::TProgramUser &m_user;
    qint64 m_siparisNo;
    QString m_kilitli;
    QString m_kilitSifre;
    bool m_sifreOdak = false;
};

// "Hata Açıklama Ekranı": the failed transfer's text; "Tekrar Dene" puts the
// order back to pending.
class HataAciklama {
public:
    HataAciklama(db::Connection &c, qint64 siparisNo, QString metin) : m_c(c), m_siparisNo(siparisNo), m_metin(std::move(metin)) {}
    QString metin() const { return m_metin; }
    void tekrarDene();
    bool tekrarDenendi() const { return m_tekrar; }

private:
    db::Connection &m_c;
    qint64 m_siparisNo;
    QString m_metin;
    bool m_tekrar = false;
};

// The customer's order lists: "Onaylanmamış Siparişler" (onay "H") and
// "Onaylanmış Siparişler" (onay "E"), with their lines.
class SiparisTakip {
public:
    SiparisTakip(db::Connection &c, const signin::TProgramUser &user, bool onaylanmis);
    bool onaylanmis() const { return m_onay; }
    // Showing the tab: orders, and their lines when there are orders.
    void yukle();
    db::RowSetPtr siparisler() const { return m_siparisler; }
    db::RowSetPtr kalemler() const { return m_kalemler; }
    int siparisSayisi() const { return m_siparisler ? m_siparisler->rowCount() : 0; }
    QVariant deger(int row, const QString &field) const;
    // Rows of the line list that belong to an order.
    QList<int> kalemSatirlari(const QVariant &siparisNo) const;
    int odak = 0;

    dialogs::ListDef siparisListesi() const;
    dialogs::ListDef kalemListesi() const;

private:
    db::Connection &m_c;
    const signin::TProgramUser &m_user;
    bool m_onay;
    db::RowSetPtr m_siparisler;
    db::RowSetPtr m_kalemler;
};

} // namespace bx::orders
