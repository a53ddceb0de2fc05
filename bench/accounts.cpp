// The account pages' heavy moments on the embedded demo database: the
// statement of a customer with 10,000 movements (list and printout) and the
// region aging of 2,000 customers. The baseline is SQLite's own time for the
// same statements of the procedures, run raw on the same connection.
#include "accounts/carihesap.h"
#include "accounts/yaslandirma.h"
#include "benchcommon.h"
#include "embedded/engine.h"
#include "db/connection.h"
#include "db/query.h"
#include "report/report.h"
#include "signin/programuser.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <sqlite3.h>
#include <random>
#include <stdexcept>

namespace bench {

namespace {

constexpr int kHareket = 10000;
constexpr int kCariSayisi = 2000;
const QString kCari = QStringLiteral("BENCH.00001");
// The 2,000 aging customers belong to this code and the statement customer to PB0, which keeps
// that one out of the count checked at the end.
const QString kPlasiyer = QStringLiteral("PB1");

// The printout rendered into memory, as the preview would paint it.
class PdfOnizleme : public bx::report::Previewer {
public:
    // Pages of the latest printout; print() fills it through the pointer, and the result line
    // reads it after the runs.
    int sayfa = 0;
    void preview(const bx::report::Report &r) override
    {
        QBuffer buf;
        buf.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buf);
        pdf.setResolution(300);
        pdf.setPageLayout(r.pageLayout);
        // A failed painting ends the benchmark, so a broken printout cannot pass for a fast one.
        if (!r.print(pdf, &sayfa)) throw std::runtime_error("the statement could not be painted");
    }
};

// The statements of a procedure's body run straight on SQLite: each DECLARE or
// SET is evaluated as a SELECT of its expression, everything else stepped to
// the end reading every column, variables bound by name.
class HamProsedur {
public:
    // Cuts the body out of the procedure text and prepares its statements once, so calistir()
    // measures binding and stepping but not parsing. The split is purely textual: a semicolon
    // inside a string literal would break a statement in two.
    HamProsedur(sqlite3 *db, const QString &ad) : m_db(db)
    {
        QFile f(QStringLiteral(":/procedures/%1.sql").arg(ad));
        if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("procedure not found");
        QString text = QString::fromUtf8(f.readAll());
        // Comments go first, because a semicolon or the word END inside one would mislead the cuts
        // below.
        text.remove(QRegularExpression(QStringLiteral("--[^\n]*")));
        const int as = int(text.indexOf(QRegularExpression(QStringLiteral("\\bAS\\s+BEGIN\\b"))));
        text = text.mid(as);
        text = text.mid(text.indexOf(QStringLiteral("BEGIN")) + 5);
        // The last END closes the body; earlier ones may belong to a CASE expression.
        text = text.left(text.lastIndexOf(QStringLiteral("END")));
        // Group 1 or 2 holds the variable and group 3 the expression, which may span lines. "SET
        // @X = 1 + 2" becomes "SELECT 1 + 2" with degisken X. A type takes at most one number in
        // brackets, so DECIMAL(18,2) would not match.
        static const QRegularExpression atama(
            QStringLiteral("^(?:DECLARE\\s+@(\\w+)\\s+\\w+(?:\\s*\\(\\s*\\d+\\s*\\))?|SET\\s+@(\\w+))\\s*=\\s*(.*)$"),
            QRegularExpression::DotMatchesEverythingOption);
        for (QString s : text.split(u';')) {
            s = s.trimmed();
            if (s.isEmpty()) continue;
            Adim a;
            const auto m = atama.match(s);
            if (m.hasMatch()) {
                a.degisken = (m.captured(1).isEmpty() ? m.captured(2) : m.captured(1)).toUpper();
                s = QStringLiteral("SELECT ") + m.captured(3);
            }
            const QByteArray sql = s.toUtf8();
            if (sqlite3_prepare_v2(db, sql.constData(), -1, &a.st, nullptr) != SQLITE_OK)
                throw std::runtime_error(sqlite3_errmsg(db));
            m_adimlar.append(a);
        }
    }
    // In accounts() these objects are declared after the connection, so their statements are
    // finalized before it is destroyed.
    ~HamProsedur()
    {
        for (Adim &a : m_adimlar) sqlite3_finalize(a.st);
    }
    // Runs the body with the given parameters; the number of rows the last statement gave.
    int calistir(QHash<QString, QVariant> degerler)
    {
        int satir = 0;
        for (Adim &a : m_adimlar) {
            for (int i = 1; i <= sqlite3_bind_parameter_count(a.st); ++i) {
                // SQLite reports the name with its prefix, so "@CariKod" is looked up as CARIKOD.
                // Keys must therefore be upper case; a name without a value is bound as NULL.
                const QString ad = QString::fromUtf8(sqlite3_bind_parameter_name(a.st, i)).mid(1).toUpper();
                const QVariant v = degerler.value(ad);
                if (v.isNull()) sqlite3_bind_null(a.st, i);
                else if (v.typeId() == QMetaType::Double) sqlite3_bind_double(a.st, i, v.toDouble());
                else if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int) sqlite3_bind_int64(a.st, i, v.toLongLong());
                else {
                    const QByteArray t = v.toString().toUtf8();
                    // SQLITE_TRANSIENT makes SQLite copy the text, since t is gone at the end of
                    // this block, before the statement is stepped.
                    sqlite3_bind_text(a.st, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
                }
            }
            // Starts at zero for each statement, which is why the returned count belongs to the
            // last one.
            satir = 0;
            while (sqlite3_step(a.st) == SQLITE_ROW) {
                ++satir;
                if (!a.degisken.isEmpty()) {
                    // The value keeps its SQLite type, so a later statement binds a number as a
                    // number; as text it could compare differently.
                    switch (sqlite3_column_type(a.st, 0)) {
                    case SQLITE_INTEGER: degerler.insert(a.degisken, qint64(sqlite3_column_int64(a.st, 0))); break;
                    case SQLITE_FLOAT: degerler.insert(a.degisken, sqlite3_column_double(a.st, 0)); break;
                    case SQLITE_NULL: degerler.insert(a.degisken, QVariant()); break;
                    default: degerler.insert(a.degisken, QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(a.st, 0))));
                    }
                } else {
                    // The values are thrown away; reading them makes SQLite deliver each column,
                    // as a real reader would need.
                    for (int c = 0; c < sqlite3_column_count(a.st); ++c) (void)sqlite3_column_text(a.st, c);
                }
            }
            // A reset alone keeps the old bindings, so both calls are needed for a clean start of
            // the next run.
            sqlite3_reset(a.st);
            sqlite3_clear_bindings(a.st);
        }
        return satir;
    }

private:
    struct Adim {
        sqlite3_stmt *st = nullptr;
        QString degisken;
    };
    sqlite3 *m_db;
    QList<Adim> m_adimlar;
};

void yaz(bx::db::Connection &c, const QString &sql, const QVariantList &values)
{
    // values[0] is bound to :P1, values[1] to :P2 and so on, so the list must follow the numbering
    // in the SQL.
    bx::db::Query q(c, sql);
    for (int i = 0; i < values.size(); ++i) q.setParam(QStringLiteral("P%1").arg(i + 1), values[i]);
    q.exec();
}

// A customer whose year has 10,000 movements, and 2,000 customers of one
// representative with a dozen each.
void veriHazirla(bx::db::Connection &c)
{
    // The fixed seed repeats the same amounts and day offsets on each run, though the dates
    // themselves move with today.
    std::mt19937_64 rng(20261213);
    // Both ends are included: aralik(0, 90) has 91 possible results.
    auto aralik = [&](int lo, int hi) { return lo + int(rng() % quint64(hi - lo + 1)); };
    const QDate bugun = QDate::currentDate();
    const QDate yilBasi(bugun.year(), 1, 1);
    const int gunler = qMax(1, int(yilBasi.daysTo(bugun)));
    // One transaction around the tens of thousands of inserts avoids a separate commit for each.
    bx::db::Transaction tx(c);
    const QString cari = QStringLiteral("INSERT INTO TB_CARISABIT(CARI_KOD, CARI_ISIM, IL, ILCE, PLASIYER_KODU, BOLGE_ACIKLAMA, KOSUL_KODU,"
                                        " VADE_GUNU) VALUES(:P1, :P2, 'İSTANBUL', 'KARTAL', :P3, :P4, 'K01', 60)");
    const QString hareket = QStringLiteral("INSERT INTO tblcahar(CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, ACIKLAMA, HAREKET_TURU, BORC, ALACAK)"
                                           " VALUES(:P1, :P2, :P3, :P4, :P5, :P6, :P7, :P8)");
    yaz(c, cari, {kCari, QStringLiteral("ONBİN HAREKETLİ BAYİ"), QStringLiteral("PB0"), QStringLiteral("MARMARA BÖLGESİ")});
    for (int i = 0; i < kHareket; ++i) {
        // Spreads the movements evenly in rising date order: with 200 days, i = 5000 falls on day
        // 100 and the last one on day 199, the day before today.
        const QDate d = yilBasi.addDays(i * gunler / kHareket);
        // Every fourth movement is a payment, which makes 2,500 payments and 7,500 invoices.
        const bool odeme = i % 4 == 3;
        const QString no = QStringLiteral("%1%2").arg(odeme ? u'T' : u'F').arg(i, 9, 10, QChar(u'0'));
        yaz(c, hareket, {kCari, d.toString(Qt::ISODate), d.addDays(60).toString(Qt::ISODate), no, odeme ? QStringLiteral("Nakit Tahsilat") : QStringLiteral("Satış Faturası"), odeme ? QStringLiteral("D") : QStringLiteral("B"), odeme ? 0.0 : double(aralik(100, 5000)), odeme ? double(aralik(100, 9000)) : 0.0});
        // Of every twelve movements, three get a document row: 0, 6 and 9. Number 3 is also
        // divisible by three but is a payment.
        if (!odeme && i % 3 == 0)
            yaz(c, QStringLiteral("INSERT INTO TB_EBELGE(BELGE_NO, CARI_KOD, UUID, TIP) VALUES(:P1, :P2, :P3, 'EFATURA')"),
                {no, kCari, QStringLiteral("U-%1").arg(i)});
    }
    for (int k = 0; k < kCariSayisi; ++k) {
        const QString kod = QStringLiteral("B.%1").arg(k, 5, 10, QChar(u'0'));
        yaz(c, cari, {kod, QStringLiteral("BÖLGE BAYİ %1").arg(k), kPlasiyer, QStringLiteral("BÖLGE %1").arg(k % 7)});
        for (int j = 0; j < 12; ++j) {
            // Up to 400 days back with up to 90 days until due, so the data can hold both overdue
            // and not yet due movements.
            const QDate d = bugun.addDays(-aralik(0, 400));
            const bool odeme = j % 3 == 2;
            yaz(c, hareket, {kod, d.toString(Qt::ISODate), d.addDays(aralik(0, 90)).toString(Qt::ISODate), QStringLiteral("B%1-%2").arg(k).arg(j), QStringLiteral("Hareket"), odeme ? QStringLiteral("D") : QStringLiteral("B"), odeme ? 0.0 : double(aralik(100, 8000)), odeme ? double(aralik(100, 6000)) : 0.0});
        }
    }
    tx.commit();
}

// Wall time in milliseconds; an exception from f passes through and gives no figure.
template <typename F> double sure(F &&f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e6;
}

void yazdir(const QString &ad, int satir, int runs, double ms, double taban)
{
    print(ad, {QStringLiteral("rows=%1").arg(satir), QStringLiteral("runs=%1").arg(runs), QStringLiteral("median_ms=%1").arg(ms, 0, 'f', 2),
               QStringLiteral("baseline_ms=%1").arg(taban, 0, 'f', 2),
               QStringLiteral("ratio=%1").arg(taban > 0 ? ms / taban : 0, 0, 'f', 2)});
}

} // namespace

int accounts(const Options &o)
{
    // A private copy: the figures add customers and movements.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("accounts.db"));
    if (!QFile::copy(demoDatabase(o), path)) throw std::runtime_error("cannot copy the demo database");
    // QFile::copy takes over the source's permissions, and a read-only copy could not receive the
    // new rows.
    QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    bx::db::Connection c(QStringLiteral("dbSirket"));
    c.openEmbedded(path, bx::embedded::engine());
    veriHazirla(c);
    // Runs after the filling, so the planner's statistics include the added rows, and before the
    // raw statements are prepared.
    c.runSqlite(QStringLiteral("ANALYZE"), {});
    // Borrowed from the connection, so it works on the same database and page cache and must not
    // be closed here.
    auto *raw = static_cast<sqlite3 *>(c.sqliteHandle());

    bx::signin::TProgramUser u;
    u.KullaniciKodu = kCari;
    u.CariKodu = kCari;
    u.Plasiyermi = QStringLiteral("H");
    u.TerninalNo = 1;
    SessizDialogs dlg;
    PdfOnizleme onizleme;
    bx::accounts::FinansAyarlari ayar;
    ayar.FirmaUnvan = QStringLiteral("BEXORA OTOMOTİV A.Ş.");
    bx::accounts::CariHesap hesap(c, dlg, onizleme, u, ayar);

    // The statement list: ap_CariHareket, its rows and totals.
    HamProsedur liste(raw, QStringLiteral("ap_CariHareket"));
    QList<double> ms, taban;
    int satir = 0;
    // Both sides are timed in turn within each round, so a slow spell of the machine tends to
    // touch both medians. The row count is read between the timings.
    for (int run = 0; run < o.runs; ++run) {
        ms << sure([&] { hesap.btnCariHesapClick(); });
        satir = hesap.hareketler()->rowCount();
        taban << sure([&] { liste.calistir({{QStringLiteral("CARIKOD"), kCari}}); });
    }
    if (satir < kHareket) throw std::runtime_error("the statement did not list every movement");
    yazdir(QStringLiteral("account_statement"), satir, o.runs, median(ms), median(taban));

    // The printed statement: ap_CariHareketDokumu, the layout and every page painted.
    HamProsedur dokum(raw, QStringLiteral("ap_CariHareketDokumu"));
    ms.clear();
    taban.clear();
    // Painting every page is slow, so at most three rounds are run: ten requested runs give three.
    const int baskiTurlari = qMin(o.runs, 3);
    for (int run = 0; run < baskiTurlari; ++run) {
        ms << sure([&] { hesap.CariHesapYazdir(kCari); });
        // Covers the procedure's statements only; the ratio therefore also contains the layout and
        // the painting.
        taban << sure([&] { dokum.calistir({{QStringLiteral("CARIKOD"), kCari}}); });
    }
    print(QStringLiteral("account_statement_print"),
          {QStringLiteral("rows=%1").arg(satir), QStringLiteral("pages=%1").arg(onizleme.sayfa), QStringLiteral("runs=%1").arg(baskiTurlari),
           QStringLiteral("median_ms=%1").arg(median(ms), 0, 'f', 2), QStringLiteral("baseline_ms=%1").arg(median(taban), 0, 'f', 2),
           QStringLiteral("ratio=%1").arg(median(taban) > 0 ? median(ms) / median(taban) : 0, 0, 'f', 2)});

    // The region aging of one representative's 2,000 customers.
    bx::signin::TProgramUser p;
    p.KullaniciKodu = kPlasiyer;
    p.PlasiyerKodu = kPlasiyer;
    p.CariPlasiyerKodu = kPlasiyer;
    p.Plasiyermi = QStringLiteral("E");
    bx::accounts::Yaslandirma yas(c, dlg, onizleme, p, ayar.FirmaUnvan);
    HamProsedur bolge(raw, QStringLiteral("ap_BolgeYaslandirmaListesi"));
    ms.clear();
    taban.clear();
    for (int run = 0; run < o.runs; ++run) {
        ms << sure([&] { yas.btnYaslandirmaYenileClick(true); });
        satir = yas.bolgeSatirlari()->rowCount();
        taban << sure([&] { bolge.calistir({{QStringLiteral("PLASIYERKODU"), kPlasiyer}}); });
    }
    // Exact, unlike the statement's check: a surplus row would mean that customers outside the
    // prepared set were aged too.
    if (satir != kCariSayisi) throw std::runtime_error("the region aging did not list every customer");
    yazdir(QStringLiteral("region_aging"), satir, o.runs, median(ms), median(taban));
    return 0;
}

} // namespace bench
