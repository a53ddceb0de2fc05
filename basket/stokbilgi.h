#pragma once
// What the basket needs of the shared stock-information object: the fields
// its loader fills and the basket look-up that the line editor runs.
#include <QString>
#include <functional>

class TProgramUser;
namespace bx { class Dialogs; }
namespace bx::db { class Connection; }

namespace bx::basket {

struct SepetStokBilgisi {
    QString StokKodu;
    QString StokAdi;
    double ListeFiat = 0;
    double NetFiat = 0;
    double KdvliNetFiyat = 0;
    QString StokDurum;
    QString StokDurum1;
    QString StokDurum2;
    int FabrikaDurum = 0;
    int MinSiparis = 0;
    bool Yeni = true;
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
};

// Loads prices, states, minimum and case quantities of `StokKodu` for the
// working customer (the stock-information object's BilgiGetir).
using BilgiGetirFn = std::function<void(SepetStokBilgisi &stok, const QString &cariKodu)>;

// The basket look-up run when the line editor opens: fills Yeni and the
// existing line's values, and from a product list tells who already added
// the stock.
void SepetKotrol(db::Connection &c, Dialogs &dialogs, SepetStokBilgisi &stok, const QString &cariKodu);

} // namespace bx::basket
