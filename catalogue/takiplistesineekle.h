#pragma once
// The window "Takip Listesine Ekle": one stock and the quantity wanted,
// followed for the working customer until it comes in.
#include <QString>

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

class TakipListesineEkle {
public:
    TakipListesineEkle(db::Connection &db, const signin::TProgramUser &user, dialogs::Dialogs &dialogs, QString stokKodu,
                       QString stokAdi);

    const QString &stokKodu() const { return m_stokKodu; }
    const QString &stokAdi() const { return m_stokAdi; }
    double miktar = 0; // "Miktar"

    // "Takibe Ekle": true when an entry was written. The window closes either way.
    bool takibeEkle();

private:
    db::Connection &m_db;
    const signin::TProgramUser &m_user;
    dialogs::Dialogs &m_dialogs;
    QString m_stokKodu;
    QString m_stokAdi;
};

} // namespace bx::catalogue
