#pragma once
// The basket as the catalogue's windows write into it: one new line for the
// working customer through the basket's own insert statement, filled from the
// user record, without looking for a line of the same stock. The basket
// implements it; the catalogue cannot see the basket's code.
#include <QString>

namespace bx::catalogue {

class ISepeteSatirEkle {
public:
    virtual ~ISepeteSatirEkle() = default;
    virtual void sepeteSatirEkle(const QString &stokKodu, double miktar) = 0;
};

} // namespace bx::catalogue
