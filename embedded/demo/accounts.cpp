/*
 * Writes the account history of one customer, the first by code, straight through the SQLite C
 * interface. HesapDemo picks the customer and up to 40 items, then writes documents, ledger rows,
 * collections and visits, and last copies the previous year's movements into the archive table.
 * The steps share the random generator, the chosen customer and a running document number, so
 * their order decides the numbers and amounts that come out. Satir carries both the inserts and
 * the queries, and its failures on preparing or writing, like those of calistir, leave as
 * db::DbError.
 */
#include "embedded/demo/accounts.h"

#include "db/dberror.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>

#include <sqlite3.h>

#include <cmath>
#include <initializer_list>
#include <random>

namespace bx::embedded {

namespace {

// One prepared statement, bound and stepped per row.
class Satir {
public:
    // If preparing fails, hata throws out of the constructor and the destructor does not run;
    // SQLite has then left the statement null, so nothing leaks.
    Satir(sqlite3 *db, const char *sql) : m_db(db)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &m_st, nullptr) != SQLITE_OK) hata();
    }
    ~Satir() { sqlite3_finalize(m_st); }
    Satir(const Satir &) = delete;
    Satir &operator=(const Satir &) = delete;

    // Binds the values to the placeholders by position, runs the insert and readies the statement
    // for the next row. The list must follow the column order of the SQL; a value left out would
    // go in as NULL, since the bindings are cleared after each row.
    void yaz(std::initializer_list<QVariant> values)
    {
        int n = 0;
        for (const QVariant &v : values) {
            ++n;
            // True for an empty QVariant, not for an empty QString, which goes in as empty text.
            // That is why callers write QVariant() where a column is to be NULL.
            if (v.isNull()) {
                sqlite3_bind_null(m_st, n);
            } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) {
                sqlite3_bind_int64(m_st, n, v.toLongLong());
            } else if (v.typeId() == QMetaType::Double) {
                sqlite3_bind_double(m_st, n, v.toDouble());
            } else {
                // Types other than the integers and the double above end up here as text. The
                // buffer dies with this block, before the step, hence SQLITE_TRANSIENT, which
                // makes SQLite take its own copy.
                const QByteArray t = v.toString().toUtf8();
                sqlite3_bind_text(m_st, n, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            }
        }
        if (sqlite3_step(m_st) != SQLITE_DONE) hata();
        sqlite3_reset(m_st);
        sqlite3_clear_bindings(m_st);
    }
    // Steps a query: false after the last row.
    bool oku() { return sqlite3_step(m_st) == SQLITE_ROW; }
    // A NULL column gives an empty string. The text is copied, so it outlives the next step.
    QString metin(int col) const { return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_st, col))); }
    double sayi(int col) const { return sqlite3_column_double(m_st, col); }

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_st = nullptr;

    // Must run right after the failed call, as SQLite keeps only the latest error of the
    // connection.
    [[noreturn]] void hata()
    {
        throw db::DbError(QStringLiteral("Demo verisi yazılamadı: %1").arg(QString::fromUtf8(sqlite3_errmsg(m_db))));
    }
};

void calistir(sqlite3 *db, const QString &sql)
{
    char *err = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        // The message belongs to SQLite and is copied before it is freed, as the throw leaves the
        // function.
        const QString msg = QString::fromUtf8(err ? err : "?");
        sqlite3_free(err);
        throw db::DbError(QStringLiteral("Demo verisi yazılamadı: ") + msg);
    }
}

// Rounds to two decimals, halves away from zero: 85.504 becomes 85.5.
double kurus(double v) { return std::round(v * 100.0) / 100.0; }
// ISO form, so that comparing the stored texts compares the dates; yillar relies on it.
QString gun(const QDate &d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }

struct Stok {
    QString kod;
    double fiyat;
    double kdv;
};

class HesapDemo {
public:
    // The seed is mixed with a constant, which gives this class a number sequence of its own. The
    // same seed and date over the same tables repeat the same rows; without a valid date the
    // current day is used and the result moves with it.
    HesapDemo(sqlite3 *db, const DemoOptions &o)
        : m_db(db), m_rng(quint64(o.seed) ^ 0x6A09E667F3BCC908ULL), m_bugun(o.today.isValid() ? o.today : QDate::currentDate())
    {
    }

    // Documents need a customer and at least one item, since belge draws from m_stoklar. yillar
    // runs in any case, and last, so that it also copies the documents just written for the
    // previous year.
    void calis()
    {
        if (musteri()) {
            stoklar();
            if (!m_stoklar.isEmpty()) {
                belgeler();
                tahsilatlar();
            }
        }
        yillar();
    }

private:
    sqlite3 *m_db;
    std::mt19937_64 m_rng;
    QDate m_bugun;
    QString m_cari, m_pls, m_isim;
    QVector<Stok> m_stoklar;
    int m_no = 0;

    // Both ends are included: aralik(2, 12) gives 11 possible values. hi must not be below lo;
    // with hi = lo - 1 the modulo would divide by zero.
    int aralik(int lo, int hi) { return lo + int(m_rng() % quint64(hi - lo + 1)); }

    // The previous year's movements get a table of their own, named in TB_STOKTABLO.
    void yillar()
    {
        const int onceki = m_bugun.year() - 1;
        Satir yil(m_db, "INSERT OR IGNORE INTO TB_STOKTABLO(YIL, SIRKET) VALUES(?,?)");
        yil.yaz({onceki, QStringLiteral("TBLSTHAR_ARSIV")});
        // Copies the rows and leaves the originals in TBLSTHAR. The span includes its start and
        // excludes its end: for a day in 2026 it runs from 2025-01-01 up to but not including
        // 2026-01-01.
        calistir(m_db, QStringLiteral("INSERT INTO TBLSTHAR_ARSIV SELECT INCKEYNO, STOK_KODU, FISNO, SIRA, STHAR_GCMIK, STHAR_GCMIK2,"
                                      " STHAR_GCKOD, STHAR_TARIH, STHAR_FTIRSIP, STHAR_BGTIP, STHAR_HTUR, STHAR_ACIKLAMA,"
                                      " STHAR_CARIKOD, IRSALIYE_NO, IRSALIYE_TARIH, SUBE_KODU, DEPO_KODU, STHAR_NF, STHAR_BF,"
                                      " STHAR_KDV, STHAR_SATISK, STHAR_SATISK2, STRA_SATISK3, STRA_SATISK4, STRA_SATISK5,"
                                      " STRA_SATISK6, STHAR_MALFISK, STHAR_DOVTIP, STHAR_DOVFIAT, LISTE_FIAT, STHAR_ODEGUN,"
                                      " STHAR_SIPNUM, STHAR_SIP_TURU, STRA_SIPKONT, PLASIYER_KODU, EKALAN, VADE_TARIHI"
                                      " FROM TBLSTHAR WHERE STHAR_TARIH >= '%1-01-01' AND STHAR_TARIH < '%2-01-01'")
                           .arg(onceki)
                           .arg(onceki + 1));
    }

    bool musteri()
    {
        // Ordered, so the choice does not depend on how the rows are stored. A missing
        // representative becomes empty text.
        Satir q(m_db, "SELECT CARI_KOD, IFNULL(PLASIYER_KODU, ''), CARI_ISIM FROM TB_CARISABIT ORDER BY CARI_KOD LIMIT 1");
        if (!q.oku()) return false;
        m_cari = q.metin(0);
        m_pls = q.metin(1);
        m_isim = q.metin(2);
        return true;
    }

    void stoklar()
    {
        // The price floor keeps documents short: with at least 2 pieces at 50 or more, a line adds
        // at least 85.50 to the net total.
        Satir q(m_db, "SELECT STOK_KODU, SATIS1, KDV_ORANI FROM TB_STOKSABIT WHERE SATIS1 >= 50 ORDER BY STOK_KODU LIMIT 40");
        while (q.oku()) m_stoklar.append({q.metin(0), q.sayi(1), q.sayi(2)});
    }

    // The series letter and 14 digits, 15 characters in all, such as H00000000000001. The counter
    // runs on across all series, so no two documents of a run share a number.
    QString belgeNo(QChar seri) { return QStringLiteral("%1%2").arg(seri).arg(++m_no, 14, 10, QChar(u'0')); }

    // One document with its lines; returns the total with tax.
    double belge(const QString &ftirsip, const QString &no, const QDate &tarih, double enAz, const QString &aciklama)
    {
        // Types 2 and 4 bring goods in and are booked with "G", 1 and 3 take them out with "C"; 1
        // and 2 are invoices, 3 and 4 delivery notes.
        const bool giris = ftirsip == QLatin1String("2") || ftirsip == QLatin1String("4");
        const bool fatura = ftirsip == QLatin1String("1") || ftirsip == QLatin1String("2");
        Satir s(m_db, "INSERT INTO TBLSTHAR(STOK_KODU, FISNO, SIRA, STHAR_GCMIK, STHAR_GCMIK2, STHAR_GCKOD, STHAR_TARIH, STHAR_FTIRSIP,"
                      " STHAR_BGTIP, STHAR_HTUR, STHAR_ACIKLAMA, STHAR_CARIKOD, IRSALIYE_NO, IRSALIYE_TARIH, SUBE_KODU, DEPO_KODU,"
                      " STHAR_NF, STHAR_BF, STHAR_KDV, STHAR_SATISK, STHAR_SATISK2, LISTE_FIAT, STHAR_ODEGUN, PLASIYER_KODU,"
                      " VADE_TARIHI) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        double brut = 0, net = 0, kdv = 0, adet = 0;
        int sira = 0;
        // Lines until the net total reaches the least amount asked for.
        while (sira < 3 || net < enAz) {
            // Drawn with replacement, so an item may stand on several lines of one document.
            const Stok &st = m_stoklar[aralik(0, int(m_stoklar.size()) - 1)];
            const double miktar = double(aralik(2, 12));
            // 10 % first line discount, kept by the ERP as a fraction of 100000; 5 % second.
            const double nf = kurus(st.fiyat * 0.90 * 0.95);
            brut += miktar * st.fiyat;
            net += miktar * nf;
            kdv += miktar * nf * st.kdv / 100;
            adet += miktar;
            // An invoice leaves the two delivery note columns NULL, while a delivery note repeats
            // its own number and date there.
            s.yaz({st.kod, no, ++sira, miktar, miktar, giris ? QStringLiteral("G") : QStringLiteral("C"), gun(tarih), ftirsip,
                   fatura ? QStringLiteral("F") : QStringLiteral("I"), QStringLiteral("H"), m_cari, m_cari,
                   fatura ? QVariant() : QVariant(no), fatura ? QVariant() : QVariant(gun(tarih)), 0, 1, nf, st.fiyat, st.kdv,
                   10.0 / 100000.0, 5.0, st.fiyat, 60, m_pls, gun(tarih.addDays(60))});
            // Ends the document at 41 lines even if the amount is not reached. With an amount of 0
            // the loop stops after three.
            if (sira > 40) break;
        }
        // The header is written after the lines because it carries their sums. The discount is the
        // gross less the net total, and the tax is added to the net.
        Satir f(m_db, "INSERT INTO TBLFATUIRS(SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, TIPI, KDV_DAHILMI, KOD1, ACIKLAMA,"
                      " KAYITTARIHI, KOSULKODU, PLA_KODU, FATKALEM_ADEDI, BRUTTUTAR, SAT_ISKT, GEN_ISK1T, GEN_ISK1O, ODEMEGUNU,"
                      " ODEMETARIHI, KDV, GENELTOPLAM) VALUES(0,?,?,?,?,2,'H',?,?,?,'K01',?,?,?,?,0,0,60,?,?,?)");
        f.yaz({ftirsip, no, m_cari, gun(tarih), m_pls, aciklama, QString(gun(tarih) + QStringLiteral(" 17:00:00")), m_pls, adet,
               kurus(brut), kurus(brut - net), gun(tarih.addDays(60)), kurus(kdv), kurus(net + kdv)});
        Satir e(m_db, "INSERT OR IGNORE INTO TBLFATUEK(SUBE_KODU, FKOD, FATIRSNO, CKOD, ACIK1, ACIK2, ACIK3, ACIK4)"
                      " VALUES(0,?,?,?,?,'ANLAŞMALI KARGO','BVAR','ANLAŞMALI KARGO')");
        e.yaz({ftirsip, no, m_cari, QString::number(aralik(1, 6))});
        // Rounded as in the header, so the ledger entry made from it equals the invoice total.
        return kurus(net + kdv);
    }

    void belgeler()
    {
        Satir ch(m_db, "INSERT INTO tblcahar(CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, ACIKLAMA, HAREKET_TURU, BORC, ALACAK, PLASIYER_KODU)"
                       " VALUES(?,?,?,?,?,?,?,?,?)");
        Satir eb(m_db, "INSERT OR IGNORE INTO TB_EBELGE(BELGE_NO, CARI_KOD, UUID, TIP) VALUES(?,?,?,?)");
        Satir pu(m_db, "INSERT INTO TB_PUAN(CARI_KOD, TARIH, BELGE_NO, ACIKLAMA, PUAN) VALUES(?,?,?,?,?)");
        // A sales invoice each month of the last thirteen, most of them paid in part twenty days later.
        for (int m = 12; m >= 0; --m) {
            const QDate ay = m_bugun.addMonths(-m);
            // The day falls with m: the 15th twelve months ago, the 3rd this month. A day still to
            // come is drawn back to today.
            QDate d(ay.year(), ay.month(), qMin(3 + m, ay.daysInMonth()));
            if (d > m_bugun) d = m_bugun;
            const QString no = belgeNo(u'H');
            const double toplam = belge(QStringLiteral("1"), no, d, 6000, QStringLiteral("Satış faturası"));
            ch.yaz({m_cari, gun(d), gun(d.addDays(60)), no, QStringLiteral("Satış Faturası"), QStringLiteral("B"), toplam, 0.0, m_pls});
            eb.yaz({no, m_cari, QStringLiteral("%1-4a1b-4c2d-8e3f-%2").arg(m_no, 8, 16, QChar(u'0')).arg(quint64(m_rng() % 1000000000000ULL), 12, 10, QChar(u'0')),
                    m % 3 == 0 ? QStringLiteral("EARSIV") : QStringLiteral("EFATURA")});
            // One point for each 100 of the total, tax included: 7254.30 gives 72.54.
            pu.yaz({m_cari, gun(d), no, QStringLiteral("Fatura puanı"), kurus(toplam / 100)});
            const QDate odeme = d.addDays(20);
            // Invoices with m = 9, 5 and 1 stay unpaid, and so do those less than twenty days old.
            // The others are paid to 80 %, which leaves an open balance.
            if (odeme <= m_bugun && m % 4 != 1) {
                const bool cek = m % 3 == 0;
                ch.yaz({m_cari, gun(odeme), gun(odeme), QStringLiteral("T%1").arg(m_no, 7, 10, QChar(u'0')),
                        cek ? QStringLiteral("Çek Girişi") : QStringLiteral("Nakit Tahsilat"), cek ? QStringLiteral("E") : QStringLiteral("D"),
                        0.0, kurus(toplam * 0.8), m_pls});
            }
        }
        // A return, a purchase from the customer, and delivery notes both ways.
        const QDate iade = m_bugun.addDays(-25);
        // Has no due date and no document behind it. Its number borrows m_no without raising it:
        // after thirteen invoices it is IA000013.
        ch.yaz({m_cari, gun(iade), QVariant(), QStringLiteral("IA%1").arg(m_no, 6, 10, QChar(u'0')), QStringLiteral("İade Faturası"),
                QStringLiteral("C"), 0.0, 450.0, m_pls});
        const QDate alis = m_bugun.addDays(-40);
        const QString alisNo = belgeNo(u'A');
        const double alisToplam = belge(QStringLiteral("2"), alisNo, alis, 5500, QStringLiteral("Alış faturası"));
        ch.yaz({m_cari, gun(alis), gun(alis.addDays(30)), alisNo, QStringLiteral("Alış Faturası"), QStringLiteral("C"), 0.0, alisToplam, m_pls});
        // Delivery notes get three lines each and no ledger row, so they do not change the
        // balance.
        belge(QStringLiteral("3"), belgeNo(u'R'), m_bugun.addDays(-2), 0, QStringLiteral("Sevk irsaliyesi"));
        belge(QStringLiteral("4"), belgeNo(u'P'), m_bugun.addDays(-6), 0, QStringLiteral("Alış irsaliyesi"));
    }

    // Collections of every method and the visits they were made on.
    void tahsilatlar()
    {
        Satir ta(m_db, "INSERT INTO TB_TAHSILATLISTESI(TL_CARIKOD, TL_TARIH, TL_TAHSILATSEKLI, TL_VADE, TL_MIKTAR, TL_NOT, TL_KAYDEDEN)"
                       " VALUES(?,?,?,?,?,?,?)");
        Satir zi(m_db, "INSERT OR IGNORE INTO TB_ZIYARET(cari_kod, tarih, giristarih, cikistarih, notlar, KAYDEDEN) VALUES(?,?,?,?,?,?)");
        const QStringList sekiller{QStringLiteral("Nakit"), QStringLiteral("Çek"), QStringLiteral("Senet"), QStringLiteral("Havale"),
                                   QStringLiteral("K.Kartı")};
        for (int i = 0; i < sekiller.size(); ++i) {
            // 3, 9, 15, 21 and 27 days ago, with amounts from 1000 to 5000. Only "Çek" and "Senet"
            // fall due later, after 45 and 60 days.
            const QDate d = m_bugun.addDays(-(3 + 6 * i));
            const bool vadeli = i == 1 || i == 2;
            ta.yaz({m_cari, gun(d), sekiller[i], gun(vadeli ? d.addDays(30 + 15 * i) : d), double(1000 * (i + 1)),
                    vadeli ? QStringLiteral("Portföye alındı") : QString(), m_pls});
            zi.yaz({m_cari, gun(d), QString(gun(d) + QStringLiteral(" 10:15:00")), QString(gun(d) + QStringLiteral(" 11:00:00")),
                    QStringLiteral("Tahsilat için uğranıldı."), m_pls});
        }
    }
};

} // namespace

void hesapDemoVerisi(sqlite3 *db, const DemoOptions &options)
{
    // Opens no transaction of its own; an exception passes to the caller with the rows so far
    // still pending in the caller's.
    HesapDemo(db, options).calis();
}

} // namespace bx::embedded
