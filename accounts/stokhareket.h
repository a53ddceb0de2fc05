#pragma once
// The two stock movement windows of one item: "Cari Bazda Stok Hareket" (the
// item's movements with the working customer, read from a year's movement
// table) and "Stok Hareket" (every movement of the item, entries and issues
// coloured). Both can use the item's previous code and pick the year.
#include "db/rowset.h"
#include "dialogs/listdef.h"

#include <QList>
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

namespace bx::accounts {

struct HareketYili {
    QString yil;    // shown
    QString sirket; // the movement table of that year
};

// What both windows share: the year list, the previous code and the code switch.
class StokHareketTemeli {
public:
    StokHareketTemeli(db::Connection &c, dialogs::Dialogs &dialogs, const signin::TProgramUser &user);
    virtual ~StokHareketTemeli() = default;

    QString stokKodu() const { return m_stokKodu; }
    QString stokAdi() const { return m_stokAdi; }
    const QList<HareketYili> &yillar() const { return m_yillar; }
    int seciliYil() const { return m_secili; }
    // The chosen year's table ("TBLSTHAR" before the list is filled).
    QString seciliTablo() const;
    QString oncekiKod() const { return m_oncekiKod; }
    // True while the current code is queried, false for the previous code.
    bool kodSecimi() const { return m_kodSecimi; }
    QString sorguKodu() const { return m_kodSecimi ? m_stokKodu : m_oncekiKod; }

    // Choosing a year reruns the query.
    void yilSec(int index);
    // "Önceki kodu ile sorgula": flips the code switch and reruns; nothing without a previous code.
    bool oncekiKoduIleSorgula();

    db::RowSetPtr satirlar() const { return m_satirlar; }
    virtual void sorgula() = 0;

protected:
    db::Connection &m_c;
    dialogs::Dialogs &m_dialogs;
    const signin::TProgramUser &m_user;
    QString m_stokKodu, m_stokAdi;
    QList<HareketYili> m_yillar;
    int m_secili = -1;
    QString m_oncekiKod;
    bool m_kodSecimi = true;
    db::RowSetPtr m_satirlar;

    // Year list, previous code, first year selected.
    void hazirla(const QString &stokKodu, const QString &stokAdi);
};

// A year's table name, checked before it is spliced into a statement: it must be
// one of the names TB_STOKTABLO gives and a plain identifier. Empty when refused.
QString hareketTablosu(const QList<HareketYili> &yillar, const QString &ad);

// "Cari Bazda Stok Hareket".
class CariStokHareket : public StokHareketTemeli {
public:
    CariStokHareket(db::Connection &c, dialogs::Dialogs &dialogs, const signin::TProgramUser &user, QString companyBr);
    void goster(const QString &stokKodu, const QString &stokAdi);
    // The customer box: the working customer is its only choice.
    QString cariKutusu;
    QString cariIsim() const;
    void sorgula() override;
    // The statement for a table name that passed the check.
    static QString sorguMetni(const QString &tablo);
    // The three price columns hidden in one edition.
    bool fiyatKolonlariGorunur() const { return m_companyBr != QLatin1String("Xandel"); }
    static dialogs::ListDef listDef(bool fiyatKolonlari = true);
    // The detail of a movement ("Stok Hareket Detay"): (caption, text) pairs; empty for no row.
    QList<QPair<QString, QString>> detay(int row) const;

private:
    QString m_companyBr;
};

// "Stok Hareket".
class TumStokHareket : public StokHareketTemeli {
public:
    TumStokHareket(db::Connection &c, dialogs::Dialogs &dialogs, const signin::TProgramUser &user);
    void goster(const QString &stokKodu, const QString &stokAdi);
    void sorgula() override;
    static dialogs::ListDef listDef();
};

} // namespace bx::accounts
