/*
 * Does the basket's number work and copies the company settings into one plain struct. round2
 * settles amounts on the hundredth, while genelSayi and tutarBicim only turn a number into text
 * and leave its value alone. None of these functions keeps state.
 */
#include "basket/sepetortak.h"
#include "settings/properties.h"
#include "util/formats.h"

#include <cmath>

namespace bx::basket {

double round2(double value)
{
    const double scaled = value * 100.0;
    const double f = std::floor(scaled);
    const double diff = scaled - f;
    // Prices typed with two decimals are not exact in binary: 0.125 * 100 may
    // come out a hair off 12.5, which is still a half.
    if (std::fabs(diff - 0.5) < 1e-7) {
        // The half goes to whichever neighbour is even: 2.675 scales to about 267.5, 267 is odd,
        // so the result is 2.68. Negative values follow the same rule, since floor gives -13 for
        // -12.5 and the step up gives -0.12.
        const double even = std::fmod(f, 2.0) == 0 ? f : f + 1;
        return even / 100.0;
    }
    return std::floor(scaled + 0.5) / 100.0;
}

QString genelSayi(double value) { return util::formatFloat(QString(), value); }

QString tutarBicim(double value) { return util::formatFloat(QStringLiteral("###,##0.00"), value); }

SepetAyarlari sepetAyarlari(const settings::TProperties &p, bool siparisUyarisi)
{
    SepetAyarlari a;
    a.SiparisUyarisi = siparisUyarisi;
    a.MinSiparisGelsin = p.MinSiparisGelsin;
    a.KalemNot = p.KalemNot;
    a.PuanUygulamasi = p.PuanUygulamasi;
    a.PuanDeger = p.PuanDeger;
    // The seven columns are separate members of the settings object, so pointers let the loop copy
    // them in order.
    const QString *kolon[7] = {&p.IskKolon1, &p.IskKolon2, &p.IskKolon3, &p.IskKolon4, &p.IskKolon5, &p.IskKolon6, &p.IskKolon7};
    for (int i = 0; i < 7; ++i)
        a.IskKolon[i] = *kolon[i];
    a.SiparisLimitAktif = p.SiparisLimitAktif;
    a.SiparisLimitTutar = p.SiparisLimitTutar;
    a.SiparisLimitMesaj = p.SiparisLimitMesaj;
    a.KargoLimitTutar = p.KargoLimitTutar;
    a.KargoLimitMesaj = p.KargoLimitMesaj;
    a.IsCokluSube = p.IsCokluSube;
    a.FaturaKilit = p.FaturaKilit;
    a.FaturaMesaj = p.FaturaMesaj;
    a.TumKilit = p.TumKilit;
    a.TumMesaj = p.TumMesaj;
    a.BakiyeTakibi = p.BakiyeTakibi;
    a.FCompanyBr = p.FCompanyBr;
    a.SanalPosUrl = p.SanalPosUrl;
    a.SanalPOsUrl2 = p.SanalPOsUrl2;
    a.PosExternal = p.PosExternal;
    a.SanalPos = p.SanalPos;
    // FirmaUnvan wins as the title; Company is used only when it is empty.
    a.Company = p.FirmaUnvan.isEmpty() ? p.Company : p.FirmaUnvan;
    return a;
}

} // namespace bx::basket
