// Demo data: price conditions and suppliers.
#include "embedded/demo/generator.h"

namespace bx::embedded::demo {

// Creates the price conditions with a row of discount rates per brand group, then the brands with
// their groups. The rates also stay in memory under condition and group, and grupOf leads from a
// brand to its group. Invoices and web orders price their lines through both maps, so this must
// run before them.
void Generator::prices()
{
    Ins k(db, "INSERT INTO TB_KOSUL(KOSUL_KODU, ACIKLAMA) VALUES(?,?)");
    Ins ki(db, "INSERT INTO TB_KOSULISKONTO(KOSUL_KODU, ISK_GRUP, ORAN1, ORAN2, ORAN3, ORAN4, ORAN5, ORAN6, ORAN7) VALUES(?,?,?,?,?,?,?,?,?)");
    const QVector<const char *> names = {"BAYİ", "BÜYÜK BAYİ", "SERVİS", "FİLO", "PERAKENDE", "İHRACAT"};
    const QVector<double> base = {10, 15, 5, 20, 0, 0, 25};
    for (int i = 0; i < names.size(); ++i) {
        const QString code = QStringLiteral("K%1").arg(i + 1, 2, 10, QChar(u'0'));
        k.row({code, QString::fromUtf8(names[i])});
        for (const char *g : {"", "A", "B", "C", "D"}) {
            QVector<double> r(7, 0.0);
            r[0] = base[i];
            r[1] = (rng.chance(0.6) ? 5.0 * rng.range(0, 2) : 0.0);
            r[2] = (rng.chance(0.3) ? 2.5 * rng.range(1, 2) : 0.0);
            // The fourth rate needs a named group: *g is zero for the empty one, which therefore
            // keeps 0 here.
            r[3] = (*g && rng.chance(0.5) ? double(rng.range(1, 10)) : 0.0);
            r[5] = (rng.chance(0.2) ? 1.5 : 0.0);
            r[6] = (rng.chance(0.15) ? 2.0 : 0.0);
            // Readers index this vector directly, so each combination needs its entry, even with
            // rates of 0.
            rates.insert(code + u'|' + QString::fromUtf8(g), r);
            ki.row({code, g, r[0], r[1], r[2], r[3], r[4], r[5], r[6]});
        }
    }
    Ins m(db, "INSERT INTO TB_MARKA(MARKA, ACIKLAMA, ISK_GRUP) VALUES(?,?,?)");
    for (const Supplier &s : suppliers()) {
        m.row({s.name, QStringLiteral("%1 ürünleri").arg(QString::fromUtf8(s.name)), s.iskGrup});
        grupOf.insert(QString::fromUtf8(s.name), QString::fromUtf8(s.iskGrup));
    }
}

} // namespace bx::embedded::demo
