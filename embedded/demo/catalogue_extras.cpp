/*
 * Adjusts a finished catalogue through SQL so that its extra pages have something to show. Codes
 * are read from the database in a fixed order, and a generator of its own picks quantities and
 * items, so equal seed, date and data give equal rows. Followed items get their arrivals first,
 * then further items are received under the same running slip number. The closing updates for
 * prices and idle stock choose their rows by the last digits of the stock code and use no random
 * number.
 */
#include "embedded/demo/catalogue_extras.h"
#include "db/rowset.h"

#include <QDate>
#include <QStringList>

#include <random>

namespace bx::embedded::demo {

namespace {

// The ISO form is also what SQLite's date() expects in the closing updates.
QString gun(const QDate &d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }

// Returns the first column of each row; without a row set the list is empty. Callers index the
// list by position, so their SQL needs an ORDER BY to be repeatable.
QStringList kodlar(db::SqlExecutor &ex, const QString &sql, const QVariantList &degerler = {})
{
    QStringList out;
    const db::RowSetPtr r = ex.runSqlite(sql, degerler);
    for (int i = 0; r && i < r->rowCount(); ++i) out << r->at(i, 0).toString();
    return out;
}

} // namespace

void katalogEkleri(db::SqlExecutor &ex, const DemoOptions &o)
{
    const QDate bugun = o.today.isValid() ? o.today : QDate::currentDate();
    std::mt19937_64 rng(quint64(o.seed) * 0x2545F4914F6CDD1DULL + 13);
    // A number from 0 to n - 1. For n of 1 or less it returns 0 without drawing, which avoids a
    // modulo by zero.
    auto asagi = [&rng](int n) { return n <= 1 ? 0 : int(rng() % quint64(n)); };

    const QStringList cariler = kodlar(ex, QStringLiteral("SELECT CARI_KOD FROM TB_CARISABIT ORDER BY CARI_KOD LIMIT 6"));
    // Ends the whole function, so without customers the price and idle stock updates do not run
    // either.
    if (cariler.isEmpty()) return;
    // Items out of stock or on their way, with a list price: what a dealer follows.
    const QStringList yok = kodlar(ex, QStringLiteral(
                                           "SELECT s.STOK_KODU FROM TB_STOKSABIT s JOIN TB_STOKBAKIYE b ON b.STOK_KODU = s.STOK_KODU"
                                           " WHERE b.STOK_DURUM IN ('5YOK', '3YOL') AND s.SATIS1 > 0 ORDER BY s.STOK_KODU"));

    // The first customer follows six of them; four arrive today (an entry
    // movement, a balance, the state "1VAR" or "2KRT"), two stay away.
    const QString ekle = QStringLiteral(
        "INSERT INTO tb_stoktakiplistesi(CARI_KODU, STOK_KODU, MIKTAR, onay, KAYIT_ZAMANI)"
        " SELECT ?1, ?2, ?3, 0, ?4 WHERE NOT EXISTS"
        " (SELECT 1 FROM tb_stoktakiplistesi WHERE CARI_KODU = ?1 AND STOK_KODU = ?2)");
    int fis = 0;
    for (int i = 0; i < 6 && i < yok.size(); ++i) {
        // Steps by three to spread the picks: with 20 items they are 0, 3, 6, 9, 12 and 15. The
        // modulo keeps a short list in range, where picks can recur; the NOT EXISTS in the insert
        // then keeps a single follow row for each customer and item.
        const QString &kod = yok.at(i * 3 % yok.size());
        // Between 3 and 8 days back, so each item was followed before today's arrival.
        const QString zaman = gun(bugun.addDays(-3 - i)) + QStringLiteral(" 10:00:00");
        ex.runSqlite(ekle, {cariler.first(), kod, double(2 + i), zaman});
        // Another customer follows the same item.
        if (cariler.size() > 2 && i % 2 == 0) ex.runSqlite(ekle, {cariler.at(2), kod, 1.0, zaman});
        if (i >= 4) continue;
        const double gelen = double(20 + asagi(80));
        // The fourth item shows the critical state: its movement carries the full quantity, but
        // its balance is set to 1.
        const bool kritik = i == 3;
        // Brand and prices come from the item's own row: with a list price of 100 the entry is
        // booked at 60. The slip number is "GK" and 13 digits, starting at GK0000000000001.
        ex.runSqlite(QStringLiteral(
                         "INSERT INTO TBLSTHAR(STOK_KODU, FISNO, SIRA, STHAR_GCMIK, STHAR_GCKOD, STHAR_TARIH, STHAR_FTIRSIP, STHAR_BGTIP,"
                         " STHAR_HTUR, STHAR_ACIKLAMA, STHAR_CARIKOD, STHAR_NF, STHAR_BF, LISTE_FIAT)"
                         " SELECT STOK_KODU, ?, 1, ?, 'G', ?, '2', 'F', 'H', MARKA, MARKA, SATIS1 * 0.6, SATIS1 * 0.6, SATIS1"
                         " FROM TB_STOKSABIT WHERE STOK_KODU = ?"),
                     {QStringLiteral("GK%1").arg(++fis, 13, 10, QChar(u'0')), gelen, gun(bugun), kod});
        // The received quantity is bound twice, once as the new balance and once to be added to
        // the entries so far.
        ex.runSqlite(QStringLiteral(
                         "UPDATE TB_STOKBAKIYE SET STOK_BAKIYE = CASE WHEN ? THEN 1 ELSE ? END, STOK_DURUM = ?, SON_GIRIS = ?,"
                         " GIRIS_MIK = GIRIS_MIK + ? WHERE STOK_KODU = ?"),
                     {kritik ? 1 : 0, gelen, kritik ? QStringLiteral("2KRT") : QStringLiteral("1VAR"), gun(bugun), gelen, kod});
    }

    // A few more goods received today, beside the followed ones.
    const QStringList var = kodlar(ex, QStringLiteral(
                                           "SELECT s.STOK_KODU FROM TB_STOKSABIT s JOIN TB_STOKBAKIYE b ON b.STOK_KODU = s.STOK_KODU"
                                           " WHERE b.STOK_DURUM = '1VAR' AND s.SATIS1 > 0 ORDER BY s.STOK_KODU"));
    // The list was read after the updates above, so it can include items that have just arrived,
    // and one item may be drawn more than once. The empty check comes first because at() needs an
    // element.
    for (int i = 0; i < 5 && !var.isEmpty(); ++i) {
        const QString &kod = var.at(asagi(int(var.size())));
        ex.runSqlite(QStringLiteral(
                         "INSERT INTO TBLSTHAR(STOK_KODU, FISNO, SIRA, STHAR_GCMIK, STHAR_GCKOD, STHAR_TARIH, STHAR_FTIRSIP, STHAR_BGTIP,"
                         " STHAR_HTUR, STHAR_ACIKLAMA, STHAR_CARIKOD, STHAR_NF, STHAR_BF, LISTE_FIAT)"
                         " SELECT STOK_KODU, ?, 1, ?, 'G', ?, '2', 'F', 'H', MARKA, MARKA, SATIS1 * 0.6, SATIS1 * 0.6, SATIS1"
                         " FROM TB_STOKSABIT WHERE STOK_KODU = ?"),
                     {QStringLiteral("GK%1").arg(++fis, 13, 10, QChar(u'0')), double(10 + asagi(50)), gun(bugun), kod});
        // Moves only the date of the last entry, so the item's state and balance stay as they
        // were.
        ex.runSqlite(QStringLiteral("UPDATE TB_STOKBAKIYE SET SON_GIRIS = ? WHERE STOK_KODU = ?"), {gun(bugun), kod});
    }

    // Price changes of the last days: one item in twenty, up 3 to 12 percent.
    ex.runSqlite(QStringLiteral(
                     "UPDATE TB_STOKSABIT SET ONCEKI_FIAT = ROUND(SATIS1 / (1.03 + (CAST(substr(STOK_KODU, -2) AS INTEGER) % 10) / 100.0), 2),"
                     " FIYAT_TARIHI = date(?, '-' || (CAST(substr(STOK_KODU, -2) AS INTEGER) % 8) || ' days')"
                     " WHERE SATIS1 > 0 AND CAST(substr(STOK_KODU, -3) AS INTEGER) % 20 = 7"),
                 {gun(bugun)});

    // Idle stock: one item in eight has not gone out for two months to a year.
    ex.runSqlite(QStringLiteral(
                     "UPDATE TB_STOKBAKIYE SET SON_CIKIS = date(?, '-' || (60 + CAST(substr(STOK_KODU, -3) AS INTEGER) % 300) || ' days')"
                     " WHERE STOK_BAKIYE > 0 AND CAST(substr(STOK_KODU, -3) AS INTEGER) % 8 = 3"),
                 {gun(bugun)});
}

} // namespace bx::embedded::demo
