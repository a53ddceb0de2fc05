#pragma once
// Aging: the printed aging report of one customer, the on-screen aging of the
// working customer with the items come due in red, and the representatives'
// region aging list.
#include "db/rowset.h"
#include "dialogs/listdef.h"

#include <QString>
#include <QStringList>

namespace bx::signin {
class TProgramUser;
}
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

// The header block of the on-screen aging.
struct YaslandirmaBasligi {
    QString kod, unvan, adres, il, ilce, telefon;
    QString mko, ops, scl, notlar; // "MKÖ:", "OPS:", "SCL:", "NOT:"
    QString gecikmeGunu;           // "Toplam Gecikme Günü"
    QString kabulGecikme;          // "Kabuledilebilir Gecikme Günü :"
    QString vadeKontrolMetin;      // "Vade Kontrol  :" text box
    double vadeKontrolTutar = 0;   // and its amount box
};

// What the main window does when the aging asks for it.
class YaslandirmaView {
public:
    virtual ~YaslandirmaView() = default;
    virtual void yaslandirmaSekmesiGorunur(bool gorunur) = 0;
    // Finance page, aging tab selected, "Finans" shown pressed.
    virtual void yaslandirmaSekmesineGec() = 0;
};

class Yaslandirma {
public:
    Yaslandirma(db::Connection &c, dialogs::Dialogs &dialogs, report::Previewer &onizleme, const signin::TProgramUser &user,
                QString firmaUnvan);
    void setView(YaslandirmaView *view) { m_view = view; }

    // The printed aging of a customer; false when it has no open item (told).
    bool YaslandirmaRaporu(const QString &cariKod);

    // The on-screen aging; true when the first item has come due.
    bool YaslandirmaRaporu2(const QString &cariKod);
    db::RowSetPtr ekranSatirlari() const { return m_ekran; }
    const YaslandirmaBasligi &baslik() const { return m_baslik; }
    // The red mark of an on-screen row ("hata " and the text when it cannot be read).
    bool kirmiziMi(int row) const;

    // After sign-in and after a customer is chosen: with `ozelYaslandirma` on,
    // shows the tab and jumps to it when the first item has come due. True when it jumped.
    bool girisKontrolu(bool ozelYaslandirma, const QString &cariKod);

    // "Yenile" of the region list; nothing while nobody is signed in.
    db::RowSetPtr btnYaslandirmaYenileClick(bool girisYapildi);
    db::RowSetPtr bolgeSatirlari() const { return m_bolge; }

    static dialogs::ListDef ekranListDef();
    // Band captions S1 to S6; an edition profile may give its own.
    static QStringList varsayilanBantBasliklari();
    static dialogs::ListDef bolgeListDef(const QStringList &bantBasliklari = varsayilanBantBasliklari());

    static inline const QString kBorcYok = QStringLiteral("Müşterinin borcu bulunmamaktadır.");
    static inline const QString kKirmiziAciklama =
        QStringLiteral("VADESİ GELEN FATURALARINIZ BİLGİNİZE SUNULMAK ÜZERE KIRMIZI İLE RENKLENDİRİLMİŞTİR.");

private:
    db::Connection &m_c;
    dialogs::Dialogs &m_dialogs;
    report::Previewer &m_onizleme;
    const signin::TProgramUser &m_user;
    QString m_firmaUnvan;
    YaslandirmaView *m_view = nullptr;
    db::RowSetPtr m_ekran;
    db::RowSetPtr m_bolge;
    YaslandirmaBasligi m_baslik;
};

} // namespace bx::accounts
