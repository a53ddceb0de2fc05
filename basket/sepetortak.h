#pragma once
// What the basket, the line editor, the sending and the payment page share:
// the company settings they read and the number rules they apply.
#include <QString>
#include <QList>

namespace bx::settings {
class TProperties;
} // namespace bx::settings

namespace bx::basket {

// Company settings read by the basket pages (filled from TProperties / TAyar
// after sign-in; the names are those of the settings objects).
struct SepetAyarlari {
    // basket and line editor
    bool SiparisUyarisi = false;
    bool MinSiparisGelsin = false;
    bool KalemNot = false;
    bool PuanUygulamasi = false;
    bool PuanDeger = false;
    QString IskKolon[7];
    // sending
    bool SiparisLimitAktif = false;
    double SiparisLimitTutar = 0;
    QString SiparisLimitMesaj;
    double KargoLimitTutar = 0;
    QString KargoLimitMesaj;
    bool IsCokluSube = false;
    bool FaturaKilit = false;
    QString FaturaMesaj;
    bool TumKilit = false;
    QString TumMesaj;
    bool BakiyeTakibi = false;
    QString FCompanyBr;
    // online payment
    QString SanalPosUrl;
    QString SanalPOsUrl2;
    bool PosExternal = false;
    bool SanalPos = false;
    QString Company;    // the distributor's title (receipt)
    QString FirmaAdres; // installation data for the receipt foot
    QString FirmaTelefon;
};

// The basket's settings from the settings object; SiparisUyarisi lives in TAyar.
SepetAyarlari sepetAyarlari(const settings::TProperties &p, bool siparisUyarisi);

// Text parameters go as text even when empty: a null string would reach the
// server as NULL, which the basket and order columns do not take.
inline QString metin(const QString &s) { return s.isNull() ? QStringLiteral("") : s; }

// Nearest hundredth, halves to the even hundredth (0.125 -> 0.12, 0.135 -> 0.14).
double round2(double value);

// A number as the general format writes it: no thousands separators, decimal
// comma, no trailing zeros (5 -> "5", 2.5 -> "2,5").
QString genelSayi(double value);

// "###,##0.00": 1234.5 -> "1.234,50".
QString tutarBicim(double value);

} // namespace bx::basket
