#pragma once
// Company settings read by the order administration, and the helpers its
// screens share.
#include <QString>

namespace bx::settings {
class TProperties;
}
namespace bx::settings {
class TAyar;
}

namespace bx::orders {

struct SiparisAyarlari {
    // settings::TAyar
    QString SeriNo;
    bool SeriOtomatik = false;
    bool MuhasebeOnay = false;
    bool Yaslandirma = false;
    // settings::TProperties
    bool IsPrintCheck = false;
    bool IsPlasiyerChange = false;
    bool SiparisDegisim = false;
    bool SiparisIskontoDegistiremesin = false;
    bool IsIrsaliye = false;
    bool ProjeAktif = false;
    QString ProjeKodu;
    bool IsCokluSube = false;
    bool IrsaliyeOzelBasim = false;
    QString FCompanyBr;
};

SiparisAyarlari siparisAyarlari(const settings::TProperties &p, const settings::TAyar &a);

// Text parameters go as text even when empty (a null string reaches the server as NULL).
inline QString metin(const QString &s) { return s.isNull() ? QStringLiteral("") : s; }

// "0.00" with a decimal comma, as the selection totals show it.
QString tutar00(double v);

} // namespace bx::orders
