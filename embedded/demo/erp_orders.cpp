// Demo data: customer and purchase orders in the ERP.
#include "embedded/demo/generator.h"

namespace bx::embedded::demo {

// Writes customer orders of type 6 and then purchase orders of type 7, with lines in TBLSIPATRA
// and headers in TBLSIPAMAS. Lines go first because a customer order's header needs their sums.
// Customer orders also get a row in TBLFATUEK and an entry in erpOrderList. The stocks, customers
// and discount rates must be loaded beforehand, since lines pick random items and price them
// through netPrice().
void Generator::erpOrders()
{
    Ins m(db, "INSERT INTO TBLSIPAMAS(SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, TIPI, KOD1, KOD2, ACIKLAMA, UPDATE_KODU, BRUTTUTAR,"
              " KDV, GENELTOPLAM, PLA_KODU, KAYITTARIHI, ODEMETARIHI) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    Ins t(db, "INSERT INTO TBLSIPATRA(SUBE_KODU, STOK_KODU, FISNO, STHAR_FTIRSIP, STHAR_GCKOD, STHAR_HTUR, STHAR_TARIH, STHAR_TESTAR,"
              " STHAR_ACIKLAMA, STHAR_CARIKOD, STHAR_GCMIK, STHAR_GCMIK2, FIRMA_DOVTUT, STHAR_MALFISK, FIRMA_DOVMAL, KKMALF, L_YEDEK9,"
              " C_YEDEK6, STHAR_NF, STHAR_BF, STHAR_KDV, STHAR_SATISK, STHAR_SATISK2, STRA_SATISK3, STRA_SATISK4, STRA_SIPKONT, DEPO_KODU,"
              " EKALAN1, VADE_TARIHI, STHAR_ODEGUN, KOSULKODU, PLASIYER_KODU) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    // OR IGNORE drops a row that would break a uniqueness rule, where the other two statements
    // would throw.
    Ins ek(db, "INSERT OR IGNORE INTO TBLFATUEK(SUBE_KODU, FKOD, FATIRSNO, CKOD, ACIK1, ACIK2, ACIK3, ACIK4, ACIK8) VALUES(?,?,?,?,?,?,?,?,?)");
    const int orders = std::clamp(customerCount * 2, 40, 12000);
    for (int o = 0; o < orders; ++o) {
        // The first demo customer always has open orders.
        const int ci = o < 3 ? 0 : rng.below(int(custs.size()));
        const Customer &c = custs[ci];
        // The counter is a member and is raised before use, so numbers carry on across calls.
        // Number 7 reads S00000000000007.
        const QString no = docNo('S', ++fisCounter);
        const QDate d = today.addDays(-rng.below(120));
        const int lines = rng.range(1, 6);
        double brut = 0, kdv = 0;
        const bool closedOrder = o >= 3 && rng.chance(0.25);
        for (int l = 0; l < lines; ++l) {
            const Stock &s = stocks[randomStock()];
            const double qty = double(rng.range(1, 12));
            // Delivered so far: nothing, part of it, or all of it.
            double delivered = 0;
            // A closed order delivers all its lines in full. In other orders about 30% of lines
            // are full, 28% (0.4 of the remaining 70%) draw a quantity from 0 to qty - 1, and the
            // rest stay at nothing. With qty 1 that draw can only be 0.
            if (closedOrder || rng.chance(0.3)) delivered = qty;
            else if (rng.chance(0.4)) delivered = double(rng.range(0, int(qty) - 1));
            if (o < 3) delivered = 0;
            // Rates apply one after another, not added up: a price of 100 with rates 40 and 10
            // gives 100 * 0.6 * 0.9 = 54.
            const double net = money(netPrice(c, s));
            brut += qty * s.price;
            kdv += qty * net * s.vat / 100;
            const bool cancelled = o >= 3 && rng.chance(0.03);
            // The customer code also goes into STHAR_ACIKLAMA, and fieldWork() reads that column
            // back as the customer. The delivered quantity is kept in FIRMA_DOVTUT. The 60 days
            // and the due date must change together.
            t.row({0, s.code, no, "6", "C", cancelled ? "K" : "H", dateText(d), dateText(d.addDays(rng.range(1, 15))), c.code, c.code,
                   qty, qty, delivered, 0.0, 0.0, 0.0, 0, rng.chance(0.02) ? QStringLiteral("P") : QString(), net, s.price, s.vat,
                   0.0, 0.0, 0.0, 0.0, l + 1, 1, Null(), dateText(d.addDays(60)), 60, c.kosul, c.pls});
        }
        m.row({0, "6", no, c.code, dateText(d), 2, c.pls, Null(), Null(), Null(), money(brut), money(kdv), money(brut + kdv), c.pls,
               dateTimeText(d, rng.range(8 * 3600, 18 * 3600)), dateText(d.addDays(60))});
        ek.row({0, "6", no, c.code, QString::number(rng.range(1, 5)), "ANLAŞMALI KARGO", "BVAR", "ANLAŞMALI KARGO",
                rng.chance(0.3) ? QStringLiteral("Öğleden önce teslim") : QString()});
        // Keeps the index into custs rather than the code, so custs must not be reordered
        // afterwards.
        erpOrderList.append({no, ci, d});
    }
    // Purchase orders from the suppliers (open quantities on the way in).
    const int purchases = std::clamp(items / 50, 10, 4000);
    for (int o = 0; o < purchases; ++o) {
        // Purchase orders count from 1 under their own letter, so they cannot clash with the S
        // numbers and leave fisCounter alone.
        const QString no = docNo('T', o + 1);
        const QDate d = today.addDays(-rng.below(60));
        const int lines = rng.range(1, 8);
        for (int l = 0; l < lines; ++l) {
            const Stock &s = stocks[randomStock()];
            const double qty = double(rng.range(10, 200));
            // Half the lines have nothing received and half have the rounded-down half: of 15
            // ordered, 7 are in and 8 open. No purchase line is ever complete.
            t.row({0, s.code, no, "7", "G", "H", dateText(d), dateText(d.addDays(20)), s.marka, s.marka, qty, qty,
                   rng.chance(0.5) ? 0.0 : double(int(qty / 2)), 0.0, 0.0, 0.0, 0, QString(), money(s.price * 0.6), money(s.price * 0.6),
                   s.vat, 0.0, 0.0, 0.0, 0.0, l + 1, 1, Null(), dateText(d.addDays(90)), 90, Null(), Null()});
        }
        m.row({0, "7", no, s_supplierCode(o), dateText(d), 2, Null(), Null(), Null(), Null(), 0.0, 0.0, 0.0, Null(), dateText(d), Null()});
    }
}
// Wraps around the supplier list, so any non-negative order number finds a supplier.
QString Generator::s_supplierCode(int o) const { return QString::fromUtf8(suppliers()[o % suppliers().size()].name); }

} // namespace bx::embedded::demo
