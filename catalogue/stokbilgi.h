#pragma once
// The shared stock-information object: one stock's prices, states and
// quantities for the working customer.
#include "db/connection.h"

#include <QString>

namespace bx::signin {
class TProgramUser;
} // namespace bx::signin

namespace bx::catalogue {

class TStokBilgi {
public:
    QString StokKodu;
    QString StokAdi;
    double ListeFiat = 0;
    double NetFiat = 0;
    double KdvliNetFiyat = 0;
    QString StokDurum, StokDurum1, StokDurum2;
    int FabrikaDurum = 0;
    int MinSiparis = 0;
    bool Yeni = false;
    int Image = 0;
    int KoliAdedi = 0;
    QString Birim;
    double SiparisMiktar = 0;
    double CepIsk = 0;
    int IskontoKisit = 0;
    int KayitNumarasi = 0;
    QString GonderimYeri;
    QString SatirNot;
    double OzelFiyat = 0;

    TStokBilgi(bx::db::Connection &db, const signin::TProgramUser &user) : m_db(&db), m_user(&user) {}

    // Loads StokKodu's prices for the working customer. Returns false when the
    // stock has no price row; the loaded fields are then cleared, so a caller
    // never sees the previous stock's prices (a list price of 0 is refused).
    bool BilgiGetir();

private:
    bx::db::Connection *m_db;
    const signin::TProgramUser *m_user;
};

} // namespace bx::catalogue
