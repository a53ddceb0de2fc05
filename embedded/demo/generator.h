#pragma once
// The demo data generator, shared by its subjects: the random source, the row
// writer, the word lists and the generator whose state the subjects fill and
// read. Each subject is one file, embedded/demo/<subject>.cpp, holding its
// entry (a Generator member named after the file); Generator::run() calls
// them in order.
#include "db/dberror.h"
#include "embedded/demodata.h"
#include "util/turkish.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringBuilder>
#include <QVector>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace bx::embedded::demo {

// ---------------------------------------------------------------------------
// Randomness: mt19937_64 is specified bit for bit; the distributions are ours,
// so the same seed gives the same data on every platform and library.
class Rng {
public:
    explicit Rng(quint64 seed) : g(seed) {}
    quint64 next() { return g(); }
    int below(int n) { return n <= 1 ? 0 : int(g() % quint64(n)); }
    int range(int lo, int hi) { return lo + below(hi - lo + 1); } // inclusive
    double unit() { return double(g() >> 11) * (1.0 / 9007199254740992.0); }
    double real(double lo, double hi) { return lo + unit() * (hi - lo); }
    bool chance(double p) { return unit() < p; }
    template <typename T> const T &pick(const QVector<T> &v) { return v[below(int(v.size()))]; }
    QString digits(int n)
    {
        QString s;
        for (int i = 0; i < n; ++i) s += QChar(u'0' + below(10));
        return s;
    }
    // Every '#' of the pattern becomes a random digit, left to right.
    QString pattern(const QString &p)
    {
        QString s = p;
        for (QChar &ch : s)
            if (ch == u'#') ch = QChar(u'0' + below(10));
        return s;
    }

private:
    std::mt19937_64 g;
};

inline double money(double v) { return std::round(v * 100.0) / 100.0; }

// ---------------------------------------------------------------------------
// Statement helper on the raw handle: prepared once, bound and stepped per row.
// Values come as a braced list, which C++ evaluates left to right, so the
// random draws inside a row happen in the same order with every compiler.
struct Null {};

struct Value {
    enum Kind {
        N,
        I,
        D,
        T,
        B
    } kind = N;
    qint64 i = 0;
    double d = 0;
    QByteArray bytes;
    Value(Null) {}
    Value(int v) : kind(I), i(v) {}
    Value(qint64 v) : kind(I), i(v) {}
    Value(double v) : kind(D), d(v) {}
    Value(const char *v) : kind(T), bytes(v) {}
    Value(const QString &v) : kind(v.isNull() ? N : T), bytes(v.toUtf8()) {}
    Value(const QByteArray &v) : kind(B), bytes(v) {}
    template <typename A, typename B> Value(const QStringBuilder<A, B> &v) : Value(QString(v)) {}
};

class Ins {
public:
    Ins(sqlite3 *db, const char *sql) : db(db)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) fail(sql);
    }
    ~Ins() { sqlite3_finalize(st); }
    Ins(const Ins &) = delete;
    Ins &operator=(const Ins &) = delete;

    void row(std::initializer_list<Value> values)
    {
        int n = 0;
        for (const Value &v : values) {
            ++n;
            switch (v.kind) {
            case Value::N: sqlite3_bind_null(st, n); break;
            case Value::I: sqlite3_bind_int64(st, n, v.i); break;
            case Value::D: sqlite3_bind_double(st, n, v.d); break;
            case Value::T: sqlite3_bind_text(st, n, v.bytes.constData(), int(v.bytes.size()), SQLITE_TRANSIENT); break;
            case Value::B: sqlite3_bind_blob(st, n, v.bytes.constData(), int(v.bytes.size()), SQLITE_TRANSIENT); break;
            }
        }
        if (sqlite3_step(st) != SQLITE_DONE) fail(sqlite3_sql(st));
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
    }
    qint64 lastId() const { return sqlite3_last_insert_rowid(db); }

private:
    sqlite3 *db;
    sqlite3_stmt *st = nullptr;

    [[noreturn]] void fail(const char *sql)
    {
        throw db::DbError(QStringLiteral("Demo verisi yazılamadı: %1 (%2)")
                              .arg(QString::fromUtf8(sqlite3_errmsg(db)), QString::fromUtf8(sql).left(80)));
    }
};

void exec(sqlite3 *db, const char *sql);

inline QString dateText(const QDate &d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }
QString dateTimeText(const QDate &d, int secondsOfDay);

// ---------------------------------------------------------------------------
// Word lists.

struct Category {
    const char *code;
    const char *name;
    const char *prefix; // stock code prefix
    double priceLo, priceHi;
    QVector<const char *> subs;  // sub-category names
    QVector<const char *> parts; // part names
};

const QVector<Category> &categories();
const QVector<const char *> &qualifiers();

struct VehicleMake {
    const char *make;
    QVector<const char *> models;
};

const QVector<VehicleMake> &vehicles();

struct Supplier {
    const char *name;
    const char *iskGrup;
    const char *codePrefix;
};

const QVector<Supplier> &suppliers();

const QVector<const char *> &surnames();
const QVector<const char *> &businessWords();
const QVector<const char *> &companyForms();

struct Place {
    const char *il;
    const char *ilce;
    const char *area;
};

const QVector<Place> &places();
const QVector<const char *> &streets();
const QVector<const char *> &firstNames();

// English-free ASCII for e-mail addresses.
QString asciiFold(const QString &s);

// Small pictures: a pool of JPEGs and PNGs reused by the items, drawn with
// shapes only (no fonts needed).
QByteArray encodeImage(const QImage &img, const char *format);
QImage drawPicture(Rng &rng, int w, int h);

struct Picture {
    QString ext; // file name extension
    QByteArray bytes;
};

struct Stock {
    QString code;
    QString name;
    double price = 0;
    double vat = 20;
    int category = 0;
    QString marka;
    double balance = 0;
    QString status;
};

struct Customer {
    QString code;
    QString name;
    QString kosul;
    QString pls;
    QString il, ilce, adres, tel;
};

class Generator {
public:
    Generator(sqlite3 *db, const DemoOptions &o)
        : db(db), opt(o), rng(quint64(o.seed) * 0x9E3779B97F4A7C15ULL + 0x2545F4914F6CDD1DULL),
          today(o.today.isValid() ? o.today : QDate::currentDate())
    {
        items = std::max(1, o.items);
        customerCount = std::clamp(items / 40, 24, 5000);
        repCount = std::clamp(customerCount / 25, 3, 40);
    }

    void run()
    {
        companySettings();
        prices();
        stock();
        representatives();
        customers();
        baskets();
        erpOrders();
        sentOrders();
        invoices();
        finance();
        messages();
        fieldWork();
    }

private:
    sqlite3 *db;
    DemoOptions opt;
    Rng rng;
    QDate today;
    int items = 0;
    int customerCount = 0;
    int repCount = 0;
    QVector<Stock> stocks;
    QVector<Customer> custs;
    QVector<QString> reps;                 // representative codes P01 ...
    QHash<QString, QString> grupOf;        // supplier -> discount group
    QHash<QString, QVector<double>> rates; // condition|group -> seven rates
    int fisCounter = 0;
    int invCounter = 0;

    const Customer &customer(int i) const { return custs[i]; }
    int randomStock() { return rng.below(int(stocks.size())); }

    // A random moment of the last `days` days between the two hours.
    QString stamp(int days, int fromHour, int toHour)
    {
        const QDate d = today.addDays(-rng.below(days));
        return dateTimeText(d, rng.range(fromHour * 3600, toHour * 3600));
    }

    QString holder()
    {
        const QString first = util::trUpper(QString::fromUtf8(firstNames()[rng.below(int(firstNames().size()))]));
        return first + u' ' + QString::fromUtf8(surnames()[rng.below(int(surnames().size()))]);
    }

    QString docNo(char serial, int n) const { return QStringLiteral("%1%2").arg(QChar(serial)).arg(n, 14, 10, QChar(u'0')); }

    double netPrice(const Customer &c, const Stock &s) const
    {
        const QVector<double> r = rates.value(c.kosul + u'|' + grupOf.value(s.marka));
        double net = s.price;
        for (double x : r) net *= (1 - x / 100);
        return net;
    }

    struct ErpOrder {
        QString no;
        int cust;
        QDate date;
    };
    QVector<ErpOrder> erpOrderList;

    // The subjects, one file each in embedded/demo/, in the order run() calls them.
    void companySettings();
    void prices();
    void stock();
    void representatives();
    void customers();
    void baskets();
    void erpOrders();
    void sentOrders();
    void invoices();
    void finance();
    void messages();
    void fieldWork();
    QString s_supplierCode(int o) const;
};

} // namespace bx::embedded::demo
