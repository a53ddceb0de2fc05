/*
 * Adds a small set of hand-made orders to the first customer, so that the order desk has an
 * example of each situation: waiting, approved, locked, failed and transferred. The entry function
 * at the end builds a writer object and runs it once. The writer loads sixteen sellable items,
 * writes the web orders, mirrors the transferred one in the ERP tables, and finally records
 * decisions on older open balances. The base data must exist, and without enough items or a
 * customer no orders are written.
 */
#include "embedded/demo/orders.h"
#include "db/connection.h"
#include "db/values.h"
#include "embedded/demodata.h"

#include <QString>
#include <QVector>
#include <cmath>

namespace bx::embedded {

namespace {

struct Stok {
    QString kod;
    double fiyat = 0;
    double kdv = 0;
};

// One order line: an item, a quantity and a single discount in percent. The item is held by value,
// so a line does not depend on the list it came from.
struct Kalem {
    Stok stok;
    double miktar = 0;
    double isk1 = 0;
    // Net unit price, left unrounded: 80 with 12.5 % gives 70. The order lines store it as it is,
    // while the header totals are rounded.
    double net() const { return stok.fiyat * (1 - isk1 / 100); }
};

// Rounds to two decimals, halves away from zero, and is applied to finished totals rather than to
// each line, so rounding errors do not add up.
double kurus(double v) { return std::round(v * 100.0) / 100.0; }
QString tarih(const QDate &d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }
// Pads hour and minute to two digits, so hour 9 and minute 15 end in "09:15:00". Without the
// padding, stored times would not sort correctly as text.
QString zaman(const QDate &d, int saat, int dakika)
{
    return QStringLiteral("%1 %2:%3:00").arg(tarih(d)).arg(saat, 2, 10, QChar(u'0')).arg(dakika, 2, 10, QChar(u'0'));
}

// Keeps the connection, the reference day and the loaded items together while the orders are
// written. It is meant for a single run, since calistir() appends to the item list without
// clearing it.
class Yazici {
public:
    Yazici(db::Connection &c, QDate bugun) : c(c), bugun(bugun) {}

    // The order of the steps matters: the cards are adjusted first and regardless of what follows,
    // the items are loaded before kalem() indexes them, and the ERP order needs the web order's
    // number.
    void calistir()
    {
        kartlar();
        db::RowSetPtr s = c.runSqlite(QStringLiteral(
                                          "SELECT s.STOK_KODU, s.SATIS1, s.KDV_ORANI FROM TB_STOKSABIT s JOIN TB_STOKBAKIYE b ON b.STOK_KODU = s.STOK_KODU "
                                          "WHERE s.SATIS1 > 0 AND b.STOK_BAKIYE >= 5 ORDER BY s.STOK_KODU LIMIT 16"),
                                      {});
        // A null result is treated like an empty one; the count check below then ends the run.
        for (int i = 0; s && i < s->rowCount(); ++i)
            stoklar.append({db::asText(s->at(i, 0)), db::asFloat(s->at(i, 1)), db::asFloat(s->at(i, 2))});
        // The lines below use fixed indexes up to 12, so a short list would be read past its end.
        // Stopping here also avoids a half-filled desk.
        if (stoklar.size() < 16) return;
        const QString cari = ilkMusteri();
        if (cari.isEmpty()) return;
        // May be empty for a customer without a representative; the order below that passes it is
        // then written as the customer's own.
        const QString pls = db::asText(tek(QStringLiteral("SELECT PLASIYER_KODU FROM TB_CARISABIT WHERE CARI_KOD = ?"), {cari}));

        // The desk: one order in each state.
        siparis(cari, QString(), bugun, 9, QStringLiteral("H"), QStringLiteral("H"), {}, {},
                QStringLiteral("Lütfen öğleden önce teslim ediniz."), {kalem(0, 4, 10), kalem(1, 2, 0), kalem(2, 6, 5)});
        // Entered by the representative and already approved by accounting, but not yet
        // transferred: state "H" with approval "E".
        siparis(cari, pls, bugun, 10, QStringLiteral("H"), QStringLiteral("E"), {}, {},
                QStringLiteral("Plasiyer siparişi, bakiyeler ayrı sevk edilsin."),
                {kalem(3, 10, 0), kalem(4, 1, 12.5), kalem(5, 3, 0), kalem(6, 8, 5)});
        // The locked example: the seventh argument "E" makes siparis() fill in the lock password,
        // the reason and the locking user.
        siparis(cari, QString(), bugun.addDays(-1), 16, QStringLiteral("H"), QStringLiteral("H"), QStringLiteral("E"),
                QStringLiteral("Cari ile ödeme görüşülüyor"), QString(), {kalem(7, 2, 0), kalem(8, 5, 0)});
        // The failed example. The error text names the item at index 9, the one item on this
        // order, so message and line agree.
        siparis(cari, QString(), bugun.addDays(-2), 11, QStringLiteral("X"), QStringLiteral("E"), {}, {}, QString(),
                {kalem(9, 3, 0)}, QStringLiteral("Netsis Uyari Mesajı: Stok kartı bulunamadı: ") + stoklar[9].kod);
        // A transferred order with its ERP order, whose lines are still open.
        const qint64 no = siparis(cari, QString(), bugun.addDays(-3), 14, QStringLiteral("E"), QStringLiteral("E"), {}, {},
                                  QStringLiteral("Depodan teslim alınacak."), {kalem(10, 6, 10), kalem(11, 4, 0), kalem(12, 2, 0)});
        // Repeats the lines of the web order, so both records show the same items and quantities.
        // The date is one day after the order, which makes the ERP entry time equal to the
        // approval time set by siparis(), 10:05 on that day.
        erpSiparisi(cari, pls, no, bugun.addDays(-2), {kalem(10, 6, 10), kalem(11, 4, 0), kalem(12, 2, 0)});
        bakiyeKararlari(cari, pls);
    }

private:
    db::Connection &c;
    QDate bugun;
    QVector<Stok> stoklar;

    // Returns the first column of the first row, or an invalid QVariant if there is no result or
    // no row, so callers need no check of their own before converting.
    QVariant tek(const QString &sql, const QVariantList &v = {})
    {
        db::RowSetPtr r = c.runSqlite(sql, v);
        return r && r->rowCount() ? r->at(0, 0) : QVariant();
    }

    // The index is not checked here; it relies on the count test in calistir().
    Kalem kalem(int i, double miktar, double isk1) { return {stoklar[i], miktar, isk1}; }

    QString ilkMusteri() { return db::asText(tek(QStringLiteral("SELECT MIN(CARI_KOD) FROM TB_CARISABIT"))); }

    void kartlar()
    {
        // Payment days of the ERP cards follow the ordering database's customers.
        c.runSqlite(QStringLiteral("UPDATE TBLCASABIT SET VADEGUNU = IFNULL((SELECT t.VADE_GUNU FROM TB_CARISABIT t "
                                   "WHERE t.CARI_KOD = TBLCASABIT.CARI_KOD), 0)"),
                    {});
        // The embedded company tables live in this file: no separate server.
        c.runSqlite(QStringLiteral("UPDATE tb_ayarlar SET VTSUNUCU_ADRES = ''"), {});
    }

    // Writes one web order with its lines and returns its number. Most state columns follow from a
    // few arguments: durum "E" also sets approval time, transfer flag, transferring user and
    // reply, and a filled pls makes it a representative's order.
    qint64 siparis(const QString &cari, const QString &pls, const QDate &gun, int saat, const QString &durum,
                   const QString &muhasebe, const QString &kilitli, const QString &kilitSebep, const QString &not_,
                   const QVector<Kalem> &kalemler, const QString &hata = {})
    {
        double brut = 0, isk = 0, kdv = 0;
        // Totals come first because the header is inserted before the lines. Four pieces at 100
        // with 10 % discount and 20 % VAT give gross 400, discount 40 and VAT 72, so the header
        // total is 432.
        for (const Kalem &k : kalemler) {
            brut += k.miktar * k.stok.fiyat;
            isk += k.miktar * (k.stok.fiyat - k.net());
            kdv += k.miktar * k.net() * k.stok.kdv / 100;
        }
        const bool plasiyer = !pls.isEmpty();
        const bool kilit = kilitli == QLatin1String("E");
        const bool aktarildi = durum == QLatin1String("E");
        // Columns that do not apply to the state, such as the approver, approval time or error
        // text, get NULL through an invalid QVariant instead of an empty string.
        c.runSqlite(QStringLiteral(
                        "INSERT INTO tb_siparis(cari_kodu, kayit_carikodu, tarih, plasiyermi, plasiyer_kodu, terminal_no, GONDERENID, siparis_not,"
                        " SEVKTIPI, SEVKFIRMA, SUBE_KODU, DEPO_KODU, vade, brut_toplam, iskonto, kdv, genel_toplam, onaylanmis, muhasebe_onay,"
                        " onaylayan, onay_tarih, kilitli, kilit_sifre, kilit_aciklama, kilit_kullanici, HATAACK, entegre, aktaran, siparis_yanit)"
                        " VALUES(?,?,?,?,?,1,?,?,'BVAR','ANLAŞMALI KARGO',0,1,60,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                    {cari, cari, zaman(gun, saat, 15), plasiyer ? QStringLiteral("E") : QStringLiteral("H"), pls,
                     plasiyer ? pls : cari, not_, kurus(brut), kurus(isk), kurus(kdv), kurus(brut - isk + kdv), durum, muhasebe,
                     muhasebe == QLatin1String("E") ? QVariant(QStringLiteral("D01")) : QVariant(),
                     aktarildi ? QVariant(zaman(gun.addDays(1), 10, 5)) : QVariant(), kilit ? QStringLiteral("E") : QStringLiteral("H"),
                     // Lock passwords rest as digests; the demo lock opens with 1234.
                     kilit ? passwordDigest(QStringLiteral("1234")) : QString(), kilitSebep,
                     kilit ? QVariant(QStringLiteral("D01")) : QVariant(), hata.isEmpty() ? QVariant() : QVariant(hata),
                     aktarildi ? QStringLiteral("E") : QStringLiteral("H"), aktarildi ? QVariant(QStringLiteral("D01")) : QVariant(),
                     aktarildi ? QVariant(QStringLiteral("Siparişiniz hazırlanıyor.")) : QVariant()});
        // Reads back the number the insert has just given. This holds as long as numbers grow and
        // no other order is inserted in between, so keep it directly after the header.
        const qint64 no = db::asInt(tek(QStringLiteral("SELECT MAX(siparis_no) FROM tb_siparis")));
        int sira = 0;
        // The position is counted up inside the value list, so lines are numbered from 1 in the
        // order of the argument.
        for (const Kalem &k : kalemler) {
            c.runSqlite(QStringLiteral(
                            "INSERT INTO tb_siparisdetay(siparis_no, cari_kodu, SIRA, stok_kodu, sp_not, miktar, brutfiyat, isk1, netfiyat,"
                            " nettoplam, kdv_orani, DEPO_KODU, KAYIT_ID, GONDEREN_ID) VALUES(?,?,?,?,'',?,?,?,?,?,?,1,?,?)"),
                        {no, cari, ++sira, k.stok.kod, k.miktar, k.stok.fiyat, k.isk1, k.net(), k.net() * k.miktar, k.stok.kdv,
                         plasiyer ? pls : cari, plasiyer ? pls : cari});
        }
        return no;
    }

    // Builds the ERP side of a transferred web order: lines, header and extra texts, tied by the
    // document number fis, and finally the link back to the web order.
    void erpSiparisi(const QString &cari, const QString &pls, qint64 webNo, const QDate &gun, const QVector<Kalem> &kalemler)
    {
        // bakiyeKararlari() leaves this number out by the same literal, so change both together.
        const QString fis = QStringLiteral("A00000000000001");
        double brut = 0, net = 0, kdv = 0;
        int sira = 0;
        for (const Kalem &k : kalemler) {
            brut += k.miktar * k.stok.fiyat;
            net += k.miktar * k.net();
            kdv += k.miktar * k.net() * k.stok.kdv / 100;
            // The discount is divided by 100000 as in the generated invoices, so 10 % is stored as
            // 0.0001. GCMIK and GCMIK2 both receive the ordered quantity.
            c.runSqlite(QStringLiteral(
                            "INSERT INTO TBLSIPATRA(SUBE_KODU, STOK_KODU, FISNO, STHAR_FTIRSIP, STHAR_GCKOD, STHAR_HTUR, STHAR_TARIH, STHAR_TESTAR,"
                            " STHAR_ACIKLAMA, STHAR_CARIKOD, STHAR_GCMIK, STHAR_GCMIK2, FIRMA_DOVTUT, STHAR_NF, STHAR_BF, STHAR_KDV, STHAR_SATISK,"
                            " STRA_SIPKONT, DEPO_KODU, VADE_TARIHI, STHAR_ODEGUN, PLASIYER_KODU, LISTE_FIAT)"
                            " VALUES(0,?,?,'6','C','H',?,?,?,?,?,?,0,?,?,?,?,?,1,?,60,?,?)"),
                        {k.stok.kod, fis, tarih(gun), tarih(gun.addDays(5)), cari, cari, k.miktar, k.miktar, k.net(), k.stok.fiyat,
                         k.stok.kdv, k.isk1 / 100000.0, ++sira, tarih(gun.addDays(60)), pls, k.stok.fiyat});
            c.runSqlite(QStringLiteral("INSERT INTO tb_siparis_temp(siparis_no, cari_kodu, stok_kodu, miktar) VALUES(?,?,?,?)"),
                        {webNo, cari, k.stok.kod, k.miktar});
        }
        // The header carries the web order number as text in ACIKLAMA. The total is net plus VAT,
        // computed from the same lines as in siparis(), so both orders show the same sum.
        c.runSqlite(QStringLiteral(
                        "INSERT INTO TBLSIPAMAS(SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, TIPI, KOD1, ACIKLAMA, BRUTTUTAR, KDV, GENELTOPLAM,"
                        " PLA_KODU, KAYITTARIHI, ODEMETARIHI) VALUES(0,'6',?,?,?,2,?,?,?,?,?,?,?,?)"),
                    {fis, cari, tarih(gun), pls, QString::number(webNo), kurus(brut), kurus(kdv), kurus(net + kdv), pls,
                     zaman(gun, 10, 5), tarih(gun.addDays(60))});
        // REPLACE overwrites a conflicting row for this document instead of failing on it.
        c.runSqlite(QStringLiteral("INSERT OR REPLACE INTO TBLFATUEK(SUBE_KODU, FKOD, FATIRSNO, CKOD, ACIK3, ACIK4, ACIK8, ACIK11)"
                                   " VALUES(0,'6',?,?,'BVAR','ANLAŞMALI KARGO',?,?)"),
                    {fis, cari, QStringLiteral("Depodan teslim alınacak."), cari});
        // siparis() leaves entegre_no unset, so the web order learns its ERP number here.
        c.runSqlite(QStringLiteral("UPDATE tb_siparis SET entegre_no = ? WHERE siparis_no = ?"), {fis, webNo});
    }

    // Decisions on the customer's open balances: one to ship, one to cancel.
    void bakiyeKararlari(const QString &cari, const QString &pls)
    {
        // The best stocked open line comes first and therefore gets the shipping decision; the
        // next one is cancelled. INCKEYNO settles ties, so the choice is repeatable.
        db::RowSetPtr r = c.runSqlite(QStringLiteral(
                                          "SELECT a.FISNO, a.STOK_KODU, a.KALANMIK FROM vw_acik_siparis_satir a JOIN TB_STOKBAKIYE b ON b.STOK_KODU = a.STOK_KODU "
                                          "WHERE a.STHAR_ACIKLAMA = ? AND a.STHAR_FTIRSIP = '6' AND a.SUBE_KODU = 0 AND a.FISNO <> 'A00000000000001' "
                                          "ORDER BY b.STOK_BAKIYE DESC, a.INCKEYNO LIMIT 2"),
                                      {cari});
        const char *islemler[] = {"SEVK", "IPTAL"};
        const char *notlar[] = {"Müşteri bakiyenin gönderilmesini istiyor.", "Müşteri bakiyeyi iptal etti."};
        // The row index also picks action and note, so the two arrays must stay parallel. The
        // bound of 2 protects them even if the LIMIT is raised, and fewer open lines simply give
        // fewer decisions.
        for (int i = 0; r && i < r->rowCount() && i < 2; ++i)
            c.runSqlite(QStringLiteral("INSERT INTO tb_siparisbakiyeislem(cari_kod, islem_tarih, stok_kodu, siparis_no, kalan_miktar,"
                                       " islem, durum, ACIKLAMA, KAYITID, TERMINALNO) VALUES(?,?,?,?,?,?,'A',?,?,1)"),
                        {cari, tarih(bugun.addDays(-1)), r->at(i, 1), r->at(i, 0), r->at(i, 2), QString::fromLatin1(islemler[i]),
                         QString::fromUtf8(notlar[i]), pls});
    }
};

} // namespace

// An invalid date falls back to the current day. The writer is a temporary that exists just for
// this call, so the connection reference it holds cannot outlive c.
void siparisDemoVerisi(db::Connection &c, const QDate &bugun)
{
    Yazici(c, bugun.isValid() ? bugun : QDate::currentDate()).calistir();
}

} // namespace bx::embedded
