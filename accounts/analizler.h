#pragma once
// The read-only analyses of the representative area ("Plasiyer"), the
// sales-support area ("Satış Destek") and the customers' brand sales ("Stok"):
// one stored procedure each, shown with fixed columns and footer totals.
#include "accounts/faturadetay.h"
#include "embedded/rowset.h"
#include "util/listdef.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class TProgramUser;
namespace bx { class Dialogs; }
namespace bx::db { class Connection; }

namespace bx::accounts {

// An order analysis: the orders and their lines (matched on siparis_no).
struct SiparisAnalizi {
    RowSetPtr siparisler;
    RowSetPtr satirlar;
};

// The customers' brand sales: brands and their items (matched on MARKA).
struct MarkaSatislari {
    RowSetPtr markalar;
    RowSetPtr kalemler;
};

class Analizler {
public:
    // `girisYapildi` tells whether a user is signed in; `companyBr` is the edition key.
    Analizler(db::Connection &c, Dialogs &dialogs, const TProgramUser &user, std::function<bool()> girisYapildi,
              QString companyBr);

    // --- "Plasiyer" -------------------------------------------------------
    // "Plasiyer Sipariş Analiz": when no order comes back the lines keep their content.
    const SiparisAnalizi &siparisAnaliz(const QDate &bas, const QDate &bit);
    const SiparisAnalizi &siparisAnalizi() const { return m_siparis; }
    // Export of the level that has the focus: every data column, ".xls". False when cancelled.
    bool siparisAnaliziAktar(bool satirSeviyesi);
    RowSetPtr sanalPosRaporu(const QDate &bas, const QDate &bit);
    RowSetPtr plasiyerPrim(const QDate &bas, const QDate &bit);
    RowSetPtr plsMarkaAnaliz(int basAy, int bitAy);
    RowSetPtr aramaSorgulama(const QDate &bas, const QDate &bit);
    RowSetPtr onlineMusteri();
    RowSetPtr bekleyenIrsaliyeler();

    // --- "Satış Destek" ---------------------------------------------------
    RowSetPtr sevkeHazir();
    RowSetPtr sevkEdilemeyen();
    // The representatives of the pick list (value and text both the code).
    QStringList plasiyerListesi();
    // Nothing unless a representative is chosen.
    RowSetPtr tumPlasiyerPrim(const QString &plasiyer, const QDate &bas, const QDate &bit);
    RowSetPtr standartMarkaAnaliz(const QString &plasiyer, int basAy, int bitAy);

    // --- "Stok" ------------------------------------------------------------
    // "Marka Satış Analizi" of the working customer; items only when brands came back.
    const MarkaSatislari &cariMarkaSatis(int basAy, int bitAy);
    const MarkaSatislari &cariMarkaSatislari() const { return m_marka; }
    void cariMarkaKapat() { m_marka = {}; }

    // Double clicks: the invoice detail to open, if any.
    std::optional<FaturaAcilis> primCiftTiklama(const RowSetPtr &rows, int row) const;
    std::optional<FaturaAcilis> irsaliyeCiftTiklama(const RowSetPtr &rows, int row) const;

    static ListDef siparisListDef();
    static ListDef siparisSatirListDef();
    static ListDef sanalPosListDef();
    static ListDef primListDef();
    static ListDef markaListDef();
    static ListDef cariMarkaKalemListDef();
    static ListDef aramaListDef();
    static ListDef onlineListDef();
    static ListDef irsaliyeListDef();
    static ListDef sevkeHazirListDef();
    static ListDef sevkEdilemeyenListDef();

private:
    db::Connection &m_c;
    Dialogs &m_dialogs;
    const TProgramUser &m_user;
    std::function<bool()> m_girisYapildi;
    QString m_companyBr;
    SiparisAnalizi m_siparis;
    MarkaSatislari m_marka;

    bool girisli() const { return !m_girisYapildi || m_girisYapildi(); }
};

} // namespace bx::accounts
