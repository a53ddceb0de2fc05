#pragma once
// The window "Takip Listesine Ekle": one stock and the quantity wanted,
// followed for the working customer until it comes in.
#include <QString>

class TProgramUser;
namespace bx { class Dialogs; }
namespace bx::db { class Connection; }

namespace bx::catalogue {

class TTakipListesineEkle {
public:
    TTakipListesineEkle(db::Connection &db, const TProgramUser &user, Dialogs &dialogs, QString stokKodu,
                        QString stokAdi);

    const QString &stokKodu() const { return m_stokKodu; }
    const QString &stokAdi() const { return m_stokAdi; }
    double miktar = 0;   // "Miktar"

    // "Takibe Ekle": true when an entry was written. The window closes either way.
    bool takibeEkle();

private:
    db::Connection &m_db;
    const TProgramUser &m_user;
    Dialogs &m_dialogs;
    QString m_stokKodu;
    QString m_stokAdi;
};

} // namespace bx::catalogue
