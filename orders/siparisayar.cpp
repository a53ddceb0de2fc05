/*
 * Gathers the settings the order screens need from two settings objects into one plain struct, and
 * formats amounts.
 */
#include "orders/siparisayar.h"
#include "settings/companysettings.h"
#include "settings/properties.h"
#include "util/formats.h"

namespace bx::orders {

SiparisAyarlari siparisAyarlari(const settings::TProperties &p, const settings::TAyar &a)
{
    // The fields are copies: a later change in p or a does not reach a struct already handed out.
    // Nothing is checked or corrected on the way.
    SiparisAyarlari s;
    s.SeriNo = a.SeriNo;
    s.SeriOtomatik = a.SeriOtomatik;
    s.MuhasebeOnay = a.MuhasebeOnay;
    s.Yaslandirma = a.Yaslandirma;
    s.IsPrintCheck = p.IsPrintCheck;
    s.IsPlasiyerChange = p.IsPlasiyerChange;
    s.SiparisDegisim = p.SiparisDegisim;
    s.SiparisIskontoDegistiremesin = p.SiparisIskontoDegistiremesin;
    s.IsIrsaliye = p.IsIrsaliye;
    s.ProjeAktif = p.ProjeAktif;
    s.ProjeKodu = p.ProjeKodu;
    s.IsCokluSube = p.IsCokluSube;
    s.IrsaliyeOzelBasim = p.IrsaliyeOzelBasim;
    s.FCompanyBr = p.FCompanyBr;
    return s;
}

QString tutar00(double v) { return util::formatFloat(QStringLiteral("0.00"), v); }

} // namespace bx::orders
