// Demo data: open baskets.
#include "embedded/demo/generator.h"

namespace bx::embedded::demo {

// Starts at the fourth customer, so the first three have no open basket; about one in four of the
// others gets one to six lines.
void Generator::baskets()
{
    Ins b(db, "INSERT INTO tb_sepet(cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, cep_isk, kayit_id, sp_not,"
              " OZELFIYAT, sp_onay, kayit_zamani) VALUES(?,?,?,?,?,?,?,?,?,?,?,?)");
    for (int i = 3; i < custs.size(); ++i) {
        if (!rng.chance(0.25)) continue;
        const Customer &c = custs[i];
        const int n = rng.range(1, 6);
        for (int k = 0; k < n; ++k) {
            const Stock &s = stocks[randomStock()];
            const bool byRep = rng.chance(0.4);
            // Braced values are evaluated left to right, which fixes the order of the draws. The
            // extra discount is drawn only for a representative's line.
            b.row({c.code, s.code, double(rng.range(1, 10)), byRep ? "E" : "H", byRep ? c.pls : QStringLiteral(""), 1,
                   byRep && rng.chance(0.3) ? 2.0 : 0.0, byRep ? c.pls : c.code, rng.chance(0.2) ? QStringLiteral("Acil lazım") : QStringLiteral(""),
                   0.0, int(!rng.chance(0.1)), stamp(10, 8, 19)});
        }
    }
}

} // namespace bx::embedded::demo
