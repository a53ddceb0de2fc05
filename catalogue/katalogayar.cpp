/*
 * Copies the company settings into one KatalogAyar and then adds the values that depend on the
 * edition, an override address and Delphi colours.
 */
#include "catalogue/katalogayar.h"
#include "catalogue/surumprofili.h"
#include "settings/properties.h"

namespace bx::catalogue {

KatalogAyar katalogAyar(const settings::TProperties &p, bool webOem, const QString &oemFiyatAdresi)
{
    KatalogAyar a;
    // Set first, because both profile lookups below use it as their key.
    a.CompanyBr = p.CompanyBr();
    a.PuanUygulamasi = p.PuanUygulamasi;
    a.PuanDeger = p.PuanDeger;
    a.MuadilVarYok = p.MuadilVarYok;
    a.MuadilUygulama = p.MuadilUygulama;
    a.WebOem = webOem;
    a.StokDurum = p.StokDurum;
    // Zero based: index 0 holds IskKolon1.
    a.IskKolon = {p.IskKolon1, p.IskKolon2, p.IskKolon3, p.IskKolon4, p.IskKolon5, p.IskKolon6, p.IskKolon7};
    a.StokDurumCaption = p.StokDurumCaption;
    a.StokDurumCaption1 = p.StokDurumCaption1;
    a.StokDurumCaption2 = p.StokDurumCaption2;
    // Editions that rename the "ask us" status or drop the list-price hint.
    if (const QVariant arayiniz = profilDegeri(a.CompanyBr, DegisiklikTuru::ArayinizBasligi); arayiniz.isValid())
        a.ArayinizCaption = arayiniz.toString();
    a.ListeFiyatIpucu = !profilGizler(a.CompanyBr, ProfilOgesi::ListeFiyatIpucu);
    a.OemFiyatAdresi = oemFiyatAdresi.isEmpty() ? p.oemFiyatAdresi() : oemFiyatAdresi;
    a.GridKmpColor = KatalogAyar::fromDelphi(quint32(p.FP_GridKmpColor));
    // The low byte is red: 14069663 is hex D6AF9F and gives red 159, green 175, blue 214.
    a.GridCostColumn = KatalogAyar::fromDelphi(quint32(p.FP_GridCostCoulmn));
    return a;
}

} // namespace bx::catalogue
