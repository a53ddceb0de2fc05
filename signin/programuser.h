#pragma once
// Who is signed in, and for which customer account the program works.
#include <QString>
#include <QStringList>

namespace bx::signin {

class TProgramUser {
public:
    int KullaniciTipi = 0; // 0 customer, representative: kind from the server, 2 sales support
    QString KullaniciKodu;
    QString CariKodu; // working customer
    QString PlasiyerKodu;
    QString Plasiyermi = QStringLiteral("H");
    QString CariPlasiyerKodu;
    QString Durumu; // "B" invoice operations locked, "C" all locked
    int TerninalNo = 0;
    bool CepIsk = false;
    bool CepIskKisit = false;
    bool SiparisGecebilme = false;
    bool Aramayapsin = false;
    bool KargoLimitAktif = false;
    bool SiparisMessage = false;
    bool PosMessage = false;
    QStringList PlasiyerCariKisit;
    QString TicarisetUser;
    QString TicarisetPassword;
    QString Cariisim;
    QString CariAdres;
    QString CariIl;
    QString CariIlce;
    QString CariTel;
    QString AyniCari;
    bool bYedek = false;
    bool IsOzelFiyat = false;
    QString IadeYetki;
    QString KosulKodu; // condition code of the working customer

    bool isPlasiyer() const { return Plasiyermi == QLatin1String("E"); }
    // Who recorded a write: the customer code for a customer, the representative code otherwise.
    QString kayitId() const { return isPlasiyer() ? PlasiyerKodu : KullaniciKodu; }
};

} // namespace bx::signin
