// Demo data: web orders (ordering database).
#include "embedded/demo/generator.h"

namespace bx::embedded::demo {

// Generates web orders in the states waiting, transferred, failed and deleted. The lines of an
// order are priced in memory first, because the header needs their totals; the header is then
// inserted, and its new number goes into the detail rows. Customers, items, rates and brand groups
// must be loaded beforehand. A transferred order may also name an ERP order and leave some lines
// in tb_siparis_temp.
void Generator::sentOrders()
{
    Ins h(db, "INSERT INTO tb_siparis(cari_kodu, kayit_carikodu, tarih, plasiyermi, plasiyer_kodu, terminal_no, GONDERENID, siparis_not,"
              " SEVKTIPI, SEVKFIRMA, ISNAKLIYE, NAKLIYE_TUTAR, SUBE_KODU, DEPO_KODU, CARICARPAN, vade, brut_toplam, iskonto, kdv,"
              " genel_toplam, genel_isk1o, genel_isk1t, onaylanmis, muhasebe_onay, onaylayan, onay_tarih, kilitli, kilit_sifre,"
              " kilit_aciklama, kilit_kullanici, HATAACK, entegre, entegre_no, aktaran, siparis_yanit)"
              " VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    Ins d(db, "INSERT INTO tb_siparisdetay(siparis_no, cari_kodu, SIRA, stok_kodu, sp_not, miktar, brutfiyat, genel_isk1, isk1, isk2,"
              " isk3, isk4, isk5, isk6, netfiyat, nettoplam, kdv_orani, DEPO_KODU, KAYIT_ID, GONDEREN_ID) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    Ins tmp(db, "INSERT INTO tb_siparis_temp(siparis_no, cari_kodu, stok_kodu, miktar) VALUES(?,?,?,?)");
    // Two orders per customer, held between 30 and 10000: ten customers still give 30.
    const int orders = std::clamp(customerCount * 2, 30, 10000);
    for (int o = 0; o < orders; ++o) {
        // The first two orders belong to the first customer and, by the tests below, are waiting
        // and unlocked, so that account has orders to work with.
        const int ci = o < 2 ? 0 : rng.below(int(custs.size()));
        const Customer &c = custs[ci];
        const bool byRep = rng.chance(0.4);
        // States: most transferred, some waiting, a few failed or deleted.
        QString state = QStringLiteral("E");
        const double r = rng.unit();
        // One draw decides the state by rising limits: below 0.15 waiting, up to 0.18 "X", up to
        // 0.21 "S", and the remaining 79 % stay transferred. The tests must stay in this order.
        if (o < 2 || r < 0.15) state = QStringLiteral("H");
        else if (r < 0.18) state = QStringLiteral("X");
        else if (r < 0.21) state = QStringLiteral("S");
        // Waiting orders are recent. The others are at least a day old, so their approval on the
        // following day does not lie in the future.
        const QDate date = state == QStringLiteral("H") ? today.addDays(-rng.below(3)) : today.addDays(-rng.range(1, 150));
        const QString when = dateTimeText(date, rng.range(8 * 3600, 19 * 3600));
        const int lines = rng.range(1, 8);
        struct L {
            QString code;
            double qty, price, net, vat;
            QVector<double> r;
        };
        QVector<L> ls;
        double brut = 0, isk = 0, kdv = 0;
        const double g1 = rng.chance(0.2) ? 2.0 : 0.0;
        for (int l = 0; l < lines; ++l) {
            const Stock &s = stocks[randomStock()];
            // Items without a price are left out, so an order can have fewer lines than drawn, or
            // none, in which case it is dropped before a header is written.
            if (s.price <= 0) continue;
            L x{s.code, double(rng.range(1, 10)), s.price, 0, s.vat, rates.value(c.kosul + u'|' + grupOf.value(s.marka))};
            double f = 1;
            // Six rates multiply, where invoices() uses four. Rates of 10, 5 and 1.5 give 0.9 *
            // 0.95 * 0.985 = 0.842175, so 100 becomes 84.22.
            for (int k = 0; k < 6; ++k) f *= 1 - x.r[k] / 100;
            x.net = money(x.price * f);
            brut += x.qty * x.price;
            // The general discount g1 comes on top in the totals but not in the line's net price.
            // With the factor 0.842175 and g1 = 2, one piece at 100 adds about 17.47 to the
            // discount.
            isk += x.qty * x.price * (1 - (1 - g1 / 100) * f);
            kdv += x.qty * x.price * (1 - g1 / 100) * f * x.vat / 100;
            ls.append(x);
        }
        if (ls.isEmpty()) continue;
        // A lock makes sense on a waiting order alone. The first two stay open, and the
        // short-circuit saves the random draw for the rest.
        const bool locked = state == QStringLiteral("H") && o >= 2 && rng.chance(0.1);
        const bool approved = state != QStringLiteral("H") || rng.chance(0.3);
        QString entegre;
        if (state == QStringLiteral("E") && !erpOrderList.isEmpty()) entegre = erpOrderList[rng.below(int(erpOrderList.size()))].no;
        // Used as sender in the header and as both user columns of the lines, so they name the
        // same person.
        const QString sender = byRep ? c.pls : c.code;
        h.row({c.code, c.code, when, byRep ? "E" : "H", byRep ? c.pls : QStringLiteral(""), 1, sender,
               rng.chance(0.4) ? QStringLiteral("Lütfen eksiksiz gönderiniz.") : QStringLiteral(""),
               rng.chance(0.5) ? "BVAR" : "BYOK", "ANLAŞMALI KARGO", int(rng.chance(0.1)), 0.0, 0, 1, 1.0, 60,
               money(brut), money(isk), money(kdv), money(brut - isk + kdv), g1, money(g1 / 100 * (brut - (brut - isk))), state,
               approved ? "E" : "H", approved ? QStringLiteral("D01") : QString(),
               state == QStringLiteral("H") ? QString() : dateTimeText(date.addDays(1), 10 * 3600),
               locked ? "E" : "H", QStringLiteral(""), locked ? QStringLiteral("Müşteri ile görüşülecek") : QStringLiteral(""),
               locked ? QStringLiteral("D01") : QString(),
               state == QStringLiteral("X") ? QStringLiteral("Stok kartı bulunamadı") : QString(),
               state == QStringLiteral("E") ? "E" : "H", entegre,
               state == QStringLiteral("E") ? QStringLiteral("D01") : QString(),
               state == QStringLiteral("E") ? QStringLiteral("Siparişiniz hazırlanıyor.") : QString()});
        // Must be read before the next header is inserted, since the detail rows depend on it.
        const qint64 sipNo = h.lastId();
        // Numbered over the kept lines, so skipped items leave no gaps.
        for (int l = 0; l < ls.size(); ++l) {
            const L &x = ls[l];
            d.row({sipNo, c.code, l + 1, x.code, QStringLiteral(""), x.qty, x.price, g1, x.r[0], x.r[1], x.r[2], x.r[3], x.r[4], x.r[5],
                   x.net, money(x.net * x.qty), x.vat, 1, sender, sender});
            if (state == QStringLiteral("E") && rng.chance(0.3)) tmp.row({sipNo, c.code, x.code, x.qty});
        }
    }
}

} // namespace bx::embedded::demo
