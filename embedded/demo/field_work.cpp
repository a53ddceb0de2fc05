// Demo data: follow list, search log, visits, collections, balance decisions.
#include "embedded/demo/generator.h"

#include "bexora_version.h"

namespace bx::embedded::demo {

// Fills the follow list, the search log, visits with their collections, decisions on open order
// lines and the list of online users. Customers and items come from custs and stocks, and row
// counts grow with customerCount within limits. It has to run after erpOrders(), because the
// decisions are based on open lines read back from the database through a view.
void Generator::fieldWork()
{
    Ins tk(db, "INSERT INTO tb_stoktakiplistesi(CARI_KODU, STOK_KODU, MIKTAR, onay, KAYIT_ZAMANI) VALUES(?,?,?,?,?)");
    // Remembers customer and item pairs so that nobody follows an item twice. Customer codes have
    // one length, so the joined text cannot be ambiguous. Skipped pairs are not redrawn, and the
    // list may end up shorter than the loop count.
    QSet<QString> seen;
    for (int k = 0; k < std::clamp(customerCount / 2, 10, 3000); ++k) {
        const int ci = rng.below(int(custs.size()));
        // Customer 0 is left out here so that its only entry is the out-of-stock item added below.
        if (ci == 0) continue;
        const Stock &s = stocks[randomStock()];
        if (seen.contains(custs[ci].code + s.code)) continue;
        seen.insert(custs[ci].code + s.code);
        tk.row({custs[ci].code, s.code, double(rng.range(1, 20)), 0, dateTimeText(today.addDays(-rng.below(30)), 12 * 3600)});
    }
    // The first demo customer follows one item that is out of stock.
    for (const Stock &s : stocks) {
        // Takes the first item with this status; if there is none, customer 0 follows nothing.
        if (s.status == QStringLiteral("5YOK")) {
            tk.row({custs[0].code, s.code, 5.0, 0, dateTimeText(today.addDays(-7), 12 * 3600)});
            break;
        }
    }
    Ins ar(db, "INSERT INTO TB_ARAMA(KULLID, TERMINALNO, KISIT1, SONUC, AKTIFSURE, ZAMANI) VALUES(?,?,?,?,?,?)");
    const QVector<const char *> words = {"BALATA", "FİLTRE", "AMORTİSÖR", "TRİGER", "DEBRİYAJ", "BUJİ", "RADYATÖR"};
    for (int k = 0; k < std::clamp(customerCount, 20, 2000); ++k) {
        const Customer &c = custs[rng.below(int(custs.size()))];
        const QString w = QString::fromUtf8(words[rng.below(int(words.size()))]);
        ar.row({c.code, 1, QStringLiteral("[Hızlı Arama]->{%1} ").arg(w), rng.range(0, 80), double(rng.range(1, 240)),
                stamp(30, 8, 19)});
    }
    Ins zi(db, "INSERT OR IGNORE INTO TB_ZIYARET(cari_kod, tarih, giristarih, cikistarih, notlar, KAYDEDEN) VALUES(?,?,?,?,?,?)");
    Ins ta(db, "INSERT INTO TB_TAHSILATLISTESI(TL_CARIKOD, TL_TARIH, TL_TAHSILATSEKLI, TL_VADE, TL_MIKTAR, TL_NOT, TL_KAYDEDEN)"
               " VALUES(?,?,?,?,?,?,?)");
    const QVector<const char *> methods = {"Nakit", "Çek", "Senet", "Kredi Kartı", "Havale"};
    for (int k = 0; k < std::clamp(customerCount / 2, 10, 2000); ++k) {
        const Customer &c = custs[rng.below(int(custs.size()))];
        const QDate d = today.addDays(-rng.below(45));
        // Arrival is between 9:00 and 16:00 and the stay lasts 15 to 90 minutes, so departure is
        // 17:30 at the latest. It must stay before midnight, as dateTimeText() would wrap the time
        // without moving the date.
        const int in = rng.range(9 * 3600, 16 * 3600);
        zi.row({c.code, dateText(d), dateTimeText(d, in), dateTimeText(d, in + rng.range(900, 5400)),
                rng.chance(0.5) ? QStringLiteral("Sipariş görüşmesi yapıldı.") : QStringLiteral("Tahsilat için uğranıldı."), c.pls});
        if (rng.chance(0.6)) {
            // The index decides the due date: positions 1 and 2, cheque and note, fall due 30 to
            // 90 days later, the others on the day itself. Reordering methods would break this.
            const int mi = rng.below(int(methods.size()));
            ta.row({c.code, dateText(d), methods[mi], dateText(mi == 1 || mi == 2 ? d.addDays(rng.range(30, 90)) : d),
                    money(rng.real(500, 20000)), QString(), c.pls});
        }
    }
    // A few open decisions on open order lines.
    Ins bi(db, "INSERT INTO tb_siparisbakiyeislem(cari_kod, islem_tarih, stok_kodu, siparis_no, kalan_miktar, islem, durum, ACIKLAMA,"
               " KAYITID, TERMINALNO) VALUES(?,?,?,?,?,?,?,?,?,?)");
    sqlite3_stmt *q = nullptr;
    // Type 6 keeps purchase orders out. The fixed sort order matters because a random draw is made
    // per row; another order would pick other lines. If preparing fails, q stays null and the loop
    // is skipped.
    sqlite3_prepare_v2(db, "SELECT STHAR_ACIKLAMA, STOK_KODU, FISNO, KALANMIK, PLASIYER_KODU FROM vw_acik_siparis_satir"
                           " WHERE SUBE_KODU = 0 AND STHAR_FTIRSIP = '6' ORDER BY INCKEYNO",
                       -1, &q, nullptr);
    int n = 0;
    const int want = std::clamp(customerCount / 4, 5, 500);
    while (q && sqlite3_step(q) == SQLITE_ROW && n < want) {
        auto txt = [&](int col) { return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(q, col))); };
        // Customer 0 is passed over before any draw, so its open orders carry no decision. About
        // one in five of the other lines is taken, until want is reached.
        if (txt(0) == custs[0].code || !rng.chance(0.2)) continue;
        const bool ship = rng.chance(0.5);
        bi.row({txt(0), dateText(today.addDays(-rng.below(5))), txt(1), txt(2), sqlite3_column_double(q, 3), ship ? "SEVK" : "IPTAL", "A",
                ship ? QStringLiteral("Stok geldiğinde gönderilsin.") : QStringLiteral("Müşteri vazgeçti."), txt(4), 1});
        ++n;
    }
    sqlite3_finalize(q);

    Ins on(db, "INSERT INTO TB_ONLINE(KULLID, ISPLASIYER, UIP, UTERM, UVERSIYON, SORGU_SAYISI, AKTIF_SURE, UTIME, SONISLEM) VALUES(?,?,?,?,?,?,?,?,?)");
    for (int k = 0; k < std::min(5, int(custs.size())); ++k) {
        // With eight or more customers this lists indexes 3 to 7, past the special accounts 0 to
        // 2. In a shorter list it falls back to k itself.
        const Customer &c = custs[3 + k < custs.size() ? 3 + k : k];
        const QString t = dateTimeText(today, rng.range(8 * 3600, 10 * 3600));
        on.row({c.code, 0, QStringLiteral("10.0.%1.%2").arg(rng.range(0, 255)).arg(rng.range(1, 254)), 1, QStringLiteral(BEXORA_VERSION_TEXT),
                rng.range(1, 60), double(rng.range(5, 180)), t, t});
    }
}

} // namespace bx::embedded::demo
