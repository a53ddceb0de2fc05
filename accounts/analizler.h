#pragma once
// The read-only analyses of the representative area ("Plasiyer"), the
// sales-support area ("Satış Destek") and the customers' brand sales ("Stok"):
// one stored procedure each, shown with fixed columns and footer totals.
#include "accounts/faturadetay.h"
#include "db/rowset.h"
#include "dialogs/listdef.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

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

// An order analysis: the orders and their lines (matched on siparis_no).
struct SiparisAnalizi {
    db::RowSetPtr siparisler;
    db::RowSetPtr satirlar;
};

// The customers' brand sales: brands and their items (matched on MARKA).
struct MarkaSatislari {
    db::RowSetPtr markalar;
    db::RowSetPtr kalemler;
};

class Analizler {
public:
    // `girisYapildi` tells whether a user is signed in; `companyBr` is the edition key.
    Analizler(db::Connection &c, dialogs::Dialogs &dialogs, const signin::TProgramUser &user, std::function<bool()> girisYapildi,
              QString companyBr);

    // --- "Plasiyer" -------------------------------------------------------
    // "Plasiyer Sipariş Analiz": when no order comes back the lines keep their content.
    const SiparisAnalizi &siparisAnaliz(const QDate &bas, const QDate &bit);
    const SiparisAnalizi &siparisAnalizi() const { return m_siparis; }
    // Export of the level that has the focus: every data column, ".xls". False when cancelled.
    bool siparisAnaliziAktar(bool satirSeviyesi);
    db::RowSetPtr sanalPosRaporu(const QDate &bas, const QDate &bit);
    db::RowSetPtr plasiyerPrim(const QDate &bas, const QDate &bit);
    db::RowSetPtr plsMarkaAnaliz(int basAy, int bitAy);
    db::RowSetPtr aramaSorgulama(const QDate &bas, const QDate &bit);
    db::RowSetPtr onlineMusteri();
    db::RowSetPtr bekleyenIrsaliyeler();

    // --- "Satış Destek" ---------------------------------------------------
    db::RowSetPtr sevkeHazir();
    db::RowSetPtr sevkEdilemeyen();
    // The representatives of the pick list (value and text both the code).
    QStringList plasiyerListesi();
    // Nothing unless a representative is chosen.
    db::RowSetPtr tumPlasiyerPrim(const QString &plasiyer, const QDate &bas, const QDate &bit);
    db::RowSetPtr standartMarkaAnaliz(const QString &plasiyer, int basAy, int bitAy);

    // --- "Stok" ------------------------------------------------------------
    // "Marka Satış Analizi" of the working customer; items only when brands came back.
    const MarkaSatislari &cariMarkaSatis(int basAy, int bitAy);
    const MarkaSatislari &cariMarkaSatislari() const { return m_marka; }
    void cariMarkaKapat() { m_marka = {}; }

    // Double clicks: the invoice detail to open, if any.
    std::optional<FaturaAcilis> primCiftTiklama(const db::RowSetPtr &rows, int row) const;
    std::optional<FaturaAcilis> irsaliyeCiftTiklama(const db::RowSetPtr &rows, int row) const;

    static dialogs::ListDef siparisListDef();
    static dialogs::ListDef siparisSatirListDef();
    static dialogs::ListDef sanalPosListDef();
    static dialogs::ListDef primListDef();
    static dialogs::ListDef markaListDef();
    static dialogs::ListDef cariMarkaKalemListDef();
    static dialogs::ListDef aramaListDef();
    static dialogs::ListDef onlineListDef();
    static dialogs::ListDef irsaliyeListDef();
    static dialogs::ListDef sevkeHazirListDef();
    static dialogs::ListDef sevkEdilemeyenListDef();

private:
    db::Connection &m_c;
    dialogs::Dialogs &m_dialogs;
    const signin::TProgramUser &m_user;
    std::function<bool()> m_girisYapildi;
    QString m_companyBr;
    SiparisAnalizi m_siparis;
    MarkaSatislari m_marka;

    bool girisli() const { return !m_girisYapildi || m_girisYapildi(); }
};

} // namespace bx::accounts
