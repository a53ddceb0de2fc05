#pragma once
// The ready-made product lists: today's arrivals, best sellers, price
// changed, idle stock and critical stock. Each is one procedure with at most
// a date range or a day count; rows go into the basket as from the search.
#include "dialogs/listdef.h"

#include <QDate>
#include <QString>
#include <functional>

namespace bx::signin {
class TProgramUser;
} // namespace bx::signin
namespace bx::dialogs {
class Dialogs;
} // namespace bx::dialogs
namespace bx::db {
class Connection;
}

namespace bx::catalogue {

enum class UrunListesiTuru {
    BugunGiren,
    CokSatan,
    FiyatiDegisen,
    HareketsizStok,
    KritikStok
};

// What a product list asks of its page.
class IUrunListesiView {
public:
    virtual ~IUrunListesiView() = default;
    // The add-to-basket entry with the origin "liste".
    virtual void sepeteEkle(const QString &stokKodu) = 0;
    // The picture viewer; with the list attached "Geri" and "İleri" walk it.
    virtual void resimGoster(const QString &stokKodu, const QString &stokAdi, bool listeBagli) = 0;
};

class UrunListesi {
public:
    // `aracMarka`: the company setting that shows the "Araç" column.
    // `girisYapildi`: best sellers and idle stock run only for a signed-in user.
    UrunListesi(UrunListesiTuru tur, db::Connection &db, const signin::TProgramUser &user, dialogs::Dialogs &dialogs,
                IUrunListesiView &view, bool aracMarka, std::function<bool()> girisYapildi);

    UrunListesiTuru tur() const { return m_tur; }
    // Today's arrivals: "from" and "to", today at start.
    QDate ilk, son;
    // Price changed and idle stock: the day count (10 and 30 at start).
    int gun = 0;

    // "Getir" / "Yenile": the list's statement with the parameters shown now.
    void getir();

    dialogs::ListDef &liste() { return m_liste; }
    bool acik() const { return bool(m_liste.rows); }
    int satirSayisi() const { return m_liste.rows ? m_liste.rows->rowCount() : 0; }
    QString deger(int satir, const QString &alan) const;

    // Enter on a row; true when the key was used.
    bool enterTusu(int satir);
    void ciftTiklama(int satir, const QString &alan);
    // Whether the list has an "Excel'e Aktar" entry.
    bool excelVar() const;

private:
    UrunListesiTuru m_tur;
    db::Connection &m_db;
    const signin::TProgramUser &m_user;
    dialogs::Dialogs &m_dialogs;
    IUrunListesiView &m_view;
    std::function<bool()> m_girisYapildi;
    dialogs::ListDef m_liste;

    void kur(bool aracMarka);
    bool satirVar(int satir) const { return satir >= 0 && satir < satirSayisi(); }
};

} // namespace bx::catalogue
