// Demo data: invoices, delivery notes, movements.
#include "embedded/demo/generator.h"

namespace bx::embedded::demo {

// Gives each customer a trading history: invoices and delivery notes with their lines, ledger
// entries, e-documents, points and payments, and then adds goods received from suppliers.
// Customers, stock items, rates and brand groups must already be in memory, because they are
// indexed here without a check, while an empty ERP order list is tolerated. Line amounts are
// summed first and the header is written from the sums. Invoices alone raise the debt that the
// later payments reduce.
void Generator::invoices()
{
    Ins f(db, "INSERT INTO TBLFATUIRS(SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, TIPI, KDV_DAHILMI, KOD1, KOD2, ACIKLAMA,"
              " KAYITTARIHI, KOSULKODU, PLA_KODU, FATKALEM_ADEDI, BRUTTUTAR, SAT_ISKT, GEN_ISK1T, GEN_ISK1O, ODEMEGUNU, ODEMETARIHI,"
              " KDV, GENELTOPLAM) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    Ins s(db, "INSERT INTO TBLSTHAR(STOK_KODU, FISNO, SIRA, STHAR_GCMIK, STHAR_GCMIK2, STHAR_GCKOD, STHAR_TARIH, STHAR_FTIRSIP, STHAR_BGTIP,"
              " STHAR_HTUR, STHAR_ACIKLAMA, STHAR_CARIKOD, IRSALIYE_NO, IRSALIYE_TARIH, SUBE_KODU, DEPO_KODU, STHAR_NF, STHAR_BF, STHAR_KDV,"
              " STHAR_SATISK, STHAR_SATISK2, STRA_SATISK3, STRA_SATISK4, LISTE_FIAT, STHAR_ODEGUN, STHAR_SIPNUM, STRA_SIPKONT,"
              " PLASIYER_KODU, EKALAN, VADE_TARIHI) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    Ins ek(db, "INSERT OR IGNORE INTO TBLFATUEK(SUBE_KODU, FKOD, FATIRSNO, CKOD, ACIK1, ACIK2, ACIK3, ACIK4) VALUES(?,?,?,?,?,?,?,?)");
    Ins ch(db, "INSERT INTO tblcahar(CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, ACIKLAMA, HAREKET_TURU, BORC, ALACAK, PLASIYER_KODU)"
               " VALUES(?,?,?,?,?,?,?,?,?)");
    Ins eb(db, "INSERT INTO TB_EBELGE(BELGE_NO, CARI_KOD, UUID, TIP) VALUES(?,?,?,?)");
    Ins pu(db, "INSERT INTO TB_PUAN(CARI_KOD, TARIH, BELGE_NO, ACIKLAMA, PUAN) VALUES(?,?,?,?,?)");
    // Declared outside the customer loop so that delivery note numbers run on from one customer to
    // the next; reset inside it, the numbers would repeat.
    int irsCounter = 0;
    for (int ci = 0; ci < custs.size(); ++ci) {
        const Customer &c = custs[ci];
        // The first customer has a fixed twelve documents, so one account is well filled whatever
        // the random numbers give.
        const int docs = ci == 0 ? 12 : rng.range(2, 14);
        double debt = 0;
        for (int k = 0; k < docs; ++k) {
            const QDate d = today.addDays(-rng.range(1, 450));
            const bool invoice = rng.chance(0.8);
            // The same code goes into the header, the lines and TBLFATUEK, and together with the
            // number it ties the three together.
            const QString ftirsip = invoice ? QStringLiteral("1") : QStringLiteral("3");
            const QString no = invoice ? docNo('F', ++invCounter) : docNo('I', ++irsCounter);
            const int lines = rng.range(1, 6);
            double brut = 0, net = 0, kdv = 0, qtySum = 0;
            // Drawn once per document, so its lines all name the same ERP order. The emptiness
            // check must come first because the list is indexed.
            const QString sip = erpOrderList.isEmpty() ? QString() : erpOrderList[rng.below(int(erpOrderList.size()))].no;
            for (int l = 0; l < lines; ++l) {
                const Stock &st = stocks[randomStock()];
                const double qty = double(rng.range(1, 10));
                // The key must be built exactly as in prices(), condition code, bar, group. An
                // unknown key yields an empty vector, and the r[0] below would then read outside
                // it.
                const QVector<double> r = rates.value(c.kosul + u'|' + grupOf.value(st.marka));
                // The first four rates apply one after the other, not as a sum: 100 with 10, 5, 0
                // and 0 gives 100 * 0.9 * 0.95 = 85.50, not 85.
                const double nf = money(st.price * (1 - r[0] / 100) * (1 - r[1] / 100) * (1 - r[2] / 100) * (1 - r[3] / 100));
                brut += qty * st.price;
                net += qty * nf;
                // VAT is taken on the discounted amount. Two pieces at 100, net 85.50 and 20 %
                // VAT, give gross 200, net 171 and VAT 34.20, hence a header with discount 29 and
                // total 205.20.
                kdv += qty * nf * st.vat / 100;
                qtySum += qty;
                // The ERP keeps the first rate as a fraction of 100000.
                s.row({st.code, no, l + 1, qty, qty, "C", dateText(d), ftirsip, invoice ? "F" : "I", "H", c.code, c.code,
                       invoice ? QString() : no, invoice ? QString() : dateText(d), 0, 1, nf, st.price, st.vat,
                       r[0] / 100000.0, r[1], r[2], r[3], st.price, 60, sip, l + 1, c.pls, QString(), dateText(d.addDays(60))});
            }
            f.row({0, ftirsip, no, c.code, dateText(d), 2, "H", c.pls, Null(), invoice ? QStringLiteral("Satış faturası") : QStringLiteral("Sevk irsaliyesi"),
                   dateTimeText(d, 17 * 3600), c.kosul, c.pls, qtySum, money(brut), money(brut - net), 0.0, 0.0, 60,
                   dateText(d.addDays(60)), money(kdv), money(net + kdv)});
            ek.row({0, ftirsip, no, c.code, QString::number(rng.range(1, 6)), "ANLAŞMALI KARGO", "BVAR", "ANLAŞMALI KARGO"});
            if (invoice) {
                ch.row({c.code, dateText(d), dateText(d.addDays(60)), no, QStringLiteral("Satış Faturası"), "B", money(net + kdv), 0.0, c.pls});
                // Adds the same rounded figure that was posted to the ledger, so debt follows the
                // BORC column to the cent.
                debt += money(net + kdv);
                if (rng.chance(0.7))
                    eb.row({no, c.code, rng.pattern(QStringLiteral("########-####-4###-####-############")),
                            rng.chance(0.7) ? "EFATURA" : "EARSIV"});
                if (rng.chance(0.4)) pu.row({c.code, dateText(d), no, QStringLiteral("Fatura puanı"), money((net + kdv) / 100)});
            }
        }
        // Payments against part of the debt.
        const int pays = rng.range(1, 5);
        // A payment takes between 10 and 40 % of what is still open, so the debt shrinks without
        // turning negative: 1000 paid at 40 % leaves 600, then 360. Customers with delivery notes
        // alone have no debt and skip the loop.
        for (int k = 0; k < pays && debt > 0; ++k) {
            const QDate d = today.addDays(-rng.range(1, 300));
            const double amount = money(debt * rng.real(0.1, 0.4));
            const bool cash = rng.chance(0.6);
            ch.row({c.code, dateText(d), dateText(d), QStringLiteral("T%1").arg(rng.digits(7)),
                    cash ? QStringLiteral("Nakit Tahsilat") : QStringLiteral("Çek Girişi"), cash ? "D" : "E", 0.0, amount, c.pls});
            debt -= amount;
        }
        if (rng.chance(0.05)) ch.row({c.code, dateText(today.addDays(-rng.range(10, 90))), Null(), QStringLiteral("IA%1").arg(rng.digits(6)),
                                      QStringLiteral("İade Faturası"), "C", 0.0, money(rng.real(100, 2000)), c.pls});
    }
    // Goods received from the suppliers: entry movements.
    const int entries = std::clamp(items / 20, 20, 20000);
    // One entry per twenty items, held between 20 and 20000: 1000 items give 50 entries, 100 items
    // still give 20.
    for (int k = 0; k < entries; ++k) {
        const Stock &st = stocks[randomStock()];
        const QDate d = today.addDays(-rng.range(0, 200));
        const QString no = docNo('G', k + 1);
        // Entries differ from sales by the direction "G" instead of "C", carry the brand in place
        // of a customer code, and are valued at 60 % of the list price.
        s.row({st.code, no, 1, double(rng.range(10, 300)), 0.0, "G", dateText(d), "2", "F", "H", st.marka, st.marka, QString(), QString(),
               0, 1, money(st.price * 0.6), money(st.price * 0.6), st.vat, 0.0, 0.0, 0.0, 0.0, st.price, 90, QString(), 1, QString(),
               QString(), dateText(d.addDays(90))});
    }
}

} // namespace bx::embedded::demo
