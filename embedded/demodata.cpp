/*
 * Fills an SQLite database with made-up shop data, from settings and stock to orders, invoices and
 * messages. createDemoDatabase() starts a new file and calls generateDemoData(), which runs
 * Generator and the further demo steps in one transaction and rolls back if something throws.
 * Generator's methods share one Rng and hand data on through member lists, so their order in run()
 * matters: rates before stock, representatives before customers, ERP orders before web orders and
 * invoices. Rows are written through Ins, which throws on a failed insert. Adding, removing or
 * moving a random draw shifts the values drawn after it.
 */
#include "embedded/demodata.h"
#include "embedded/demo/orders.h"
#include "embedded/demo/catalogue_extras.h"
#include "embedded/demo/accounts.h"
#include "embedded/engine.h"
#include "embedded/aramadizini.h"
#include "db/connection.h"
#include "db/dberror.h"
#include "util/turkish.h"

#include "bexora_version.h"

#include <QBuffer>
#include <QStringBuilder>
#include <QColor>
#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QVector>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

namespace bx::embedded {

// Maps each UTF-16 unit to one byte and returns the MD5 of those bytes as 32 upper-case hex
// digits. The byte mapping is part of the result: "Ş" goes in as the single byte DE, while its
// UTF-8 form would give another digest.
QString passwordDigest(const QString &password)
{
    // Windows-1254: Latin-1 with the six Turkish letters in place of Ð ð Ý ý Þ þ.
    QByteArray bytes;
    bytes.reserve(password.size());
    for (QChar ch : password) {
        const char16_t u = ch.unicode();
        switch (u) {
        case 0x011E: bytes.append(char(0xD0)); break; // Ğ
        case 0x011F: bytes.append(char(0xF0)); break; // ğ
        case 0x0130: bytes.append(char(0xDD)); break; // İ
        case 0x0131: bytes.append(char(0xFD)); break; // ı
        case 0x015E: bytes.append(char(0xDE)); break; // Ş
        case 0x015F: bytes.append(char(0xFE)); break; // ş
        // These six Latin-1 letters have lost their codes to the Turkish ones. Without these cases
        // the default branch would let Ð through as D0, and it would hash the same as Ğ.
        case 0x00D0:
        case 0x00F0:
        case 0x00DD:
        case 0x00FD:
        case 0x00DE:
        case 0x00FE:
            bytes.append('?');
            break;
        default:
            // Up to 0xFF the unit is its own byte; above that no byte exists and '?' stands in. A
            // character outside the basic plane arrives as two units and so gives two question
            // marks.
            bytes.append(u < 0x100 ? char(u) : '?');
        }
    }
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper());
}

namespace {

// ---------------------------------------------------------------------------
// Randomness: mt19937_64 is specified bit for bit; the distributions are ours,
// so the same seed gives the same data on every platform and library.
class Rng {
public:
    // The whole output stream follows from this one number, so two objects with the same seed
    // return the same values as long as they are asked in the same order.
    explicit Rng(quint64 seed) : g(seed) {}
    quint64 next() { return g(); }
    // Gives 0 to n-1. For n of 1 or less it returns 0 without touching the engine, so a list that
    // shrinks to one entry also shifts the draws that follow.
    int below(int n) { return n <= 1 ? 0 : int(g() % quint64(n)); }
    int range(int lo, int hi) { return lo + below(hi - lo + 1); } // inclusive
    // Keeps the top 53 bits, as many as a double holds exactly, and scales by 2^-53. The result is
    // at least 0 and strictly below 1, which below-the-limit users such as real() and chance()
    // rely on.
    double unit() { return double(g() >> 11) * (1.0 / 9007199254740992.0); }
    // Half open: lo can occur, and hi is excluded apart from rounding.
    double real(double lo, double hi) { return lo + unit() * (hi - lo); }
    // Takes one draw whatever p is. Because unit() stays below 1, p = 1 is always true and p = 0
    // never is.
    bool chance(double p) { return unit() < p; }
    // The list must not be empty: below(0) answers 0, and index 0 would then be out of range. The
    // returned reference lives only as long as v.
    template <typename T> const T &pick(const QVector<T> &v) { return v[below(int(v.size()))]; }
    // Uses n draws, and leading zeros are kept because the result is text.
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
        // Characters other than '#' stay and cost no draw, so "0 53# ### ## ##" takes eight draws
        // and keeps its prefix and blanks.
        for (QChar &ch : s)
            if (ch == u'#') ch = QChar(u'0' + below(10));
        return s;
    }

private:
    std::mt19937_64 g;
};

// Rounds to two decimals, halves away from zero: 821.5838 becomes 821.58. Sums are mostly built
// from unrounded products and rounded once when written.
double money(double v) { return std::round(v * 100.0) / 100.0; }

// ---------------------------------------------------------------------------
// Statement helper on the raw handle: prepared once, bound and stepped per row.
// Values come as a braced list, which C++ evaluates left to right, so the
// random draws inside a row happen in the same order with every compiler.
struct Null {};

// One value to bind, tagged with its SQL type. The implicit constructors are what allow a row to
// be written as a plain braced list of numbers, texts and pictures.
struct Value {
    enum Kind {
        N,
        I,
        D,
        T,
        B
    } kind = N;
    // Only the member that belongs to kind is meaningful; bytes serves both text, held as UTF-8,
    // and blobs.
    qint64 i = 0;
    double d = 0;
    QByteArray bytes;
    Value(Null) {}
    Value(int v) : kind(I), i(v) {}
    Value(qint64 v) : kind(I), i(v) {}
    Value(double v) : kind(D), d(v) {}
    Value(const char *v) : kind(T), bytes(v) {}
    // A null QString is stored as SQL NULL, while an empty but non-null one is stored as empty
    // text. Callers use this difference: QString() means no value, QStringLiteral("") means an
    // empty one.
    Value(const QString &v) : kind(v.isNull() ? N : T), bytes(v.toUtf8()) {}
    Value(const QByteArray &v) : kind(B), bytes(v) {}
    // With Qt's string builder a "+" may yield a builder object instead of a QString. This
    // overload turns it into a QString first, so the same null rule applies.
    template <typename A, typename B> Value(const QStringBuilder<A, B> &v) : Value(QString(v)) {}
};

// Owns one prepared statement for its lifetime. Copying is disabled because two objects would
// finalize the same statement. Instances are locals of the Generator methods, so their statements
// are gone before the transaction is committed or rolled back.
class Ins {
public:
    Ins(sqlite3 *db, const char *sql) : db(db)
    {
        // If preparing fails, fail() throws out of the constructor and the destructor does not
        // run. Nothing leaks, since SQLite leaves st null in that case.
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) fail(sql);
    }
    // Finalizing a null statement is a harmless no-op in SQLite.
    ~Ins() { sqlite3_finalize(st); }
    Ins(const Ins &) = delete;
    Ins &operator=(const Ins &) = delete;

    // Binds the values by position, runs the insert and makes the statement ready for the next
    // row. The order of the list therefore has to match the column list in the SQL text.
    void row(std::initializer_list<Value> values)
    {
        int n = 0;
        for (const Value &v : values) {
            // SQLite numbers parameters from 1, so the counter goes up before the first bind.
            ++n;
            switch (v.kind) {
            case Value::N: sqlite3_bind_null(st, n); break;
            case Value::I: sqlite3_bind_int64(st, n, v.i); break;
            case Value::D: sqlite3_bind_double(st, n, v.d); break;
            // SQLITE_TRANSIENT makes SQLite take its own copy, so the statement does not depend on
            // the buffers of the temporary list. The size is passed explicitly, so no terminator
            // is searched for.
            case Value::T: sqlite3_bind_text(st, n, v.bytes.constData(), int(v.bytes.size()), SQLITE_TRANSIENT); break;
            case Value::B: sqlite3_bind_blob(st, n, v.bytes.constData(), int(v.bytes.size()), SQLITE_TRANSIENT); break;
            }
        }
        // An INSERT without result rows ends in SQLITE_DONE. Another code, such as a constraint
        // failure, becomes an exception, which ends in the rollback in generateDemoData().
        if (sqlite3_step(st) != SQLITE_DONE) fail(sqlite3_sql(st));
        // The reset has to come before the next bind, because SQLite refuses to bind on a
        // statement that is still active. Clearing then sets the parameters to NULL, so no value
        // carries over from one row to the next.
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
    }
    // The id belongs to the connection, not to this statement. Read it before another Ins on the
    // same handle inserts a row, or it names that row instead.
    qint64 lastId() const { return sqlite3_last_insert_rowid(db); }

private:
    sqlite3 *db;
    sqlite3_stmt *st = nullptr;

    // Declared noreturn since it always throws. The message joins SQLite's error text with the
    // first 80 characters of the statement, enough to recognise the table.
    [[noreturn]] void fail(const char *sql)
    {
        throw db::DbError(QStringLiteral("Demo verisi yazılamadı: %1 (%2)")
                              .arg(QString::fromUtf8(sqlite3_errmsg(db)), QString::fromUtf8(sql).left(80)));
    }
};

void exec(sqlite3 *db, const char *sql)
{
    char *err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        // The text is copied before it is freed, as SQLite allocated it and sqlite3_free() must
        // release it. SQLite can fail without setting a text, hence the "?" fallback.
        const QString msg = QString::fromUtf8(err ? err : "?");
        sqlite3_free(err);
        throw db::DbError(QStringLiteral("Demo verisi yazılamadı: ") + msg);
    }
}

// Year first with fixed widths, so comparing the texts orders them by date.
QString dateText(const QDate &d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }
// secondsOfDay counts from midnight: 61200 gives 17:00:00. It should stay below 86400, because
// addSecs() wraps round to 00:00:00 without moving the date.
QString dateTimeText(const QDate &d, int secondsOfDay)
{
    return d.toString(QStringLiteral("yyyy-MM-dd")) + u' ' + QTime(0, 0).addSecs(secondsOfDay).toString(QStringLiteral("HH:mm:ss"));
}

// ---------------------------------------------------------------------------
// Word lists.

struct Category {
    // Two digits; catalogue() appends two more for each level below, so "10" leads to "1001" and
    // "100101".
    const char *code;
    const char *name;
    const char *prefix; // stock code prefix
    // Both limits must be above zero: prices are spread by the power of priceHi / priceLo.
    double priceLo, priceHi;
    // Stored as a level of their own and also used as a group name of the item.
    QVector<const char *> subs;  // sub-category names
    // The first part of an item's name, and the key by which equivalent items are grouped.
    QVector<const char *> parts; // part names
};

// Read by catalogue() twice, first to write the category tree and then to draw one row per item.
// Returning one shared list means that the group codes of an item refer to rows of that tree.
const QVector<Category> &categories()
{
    // Position counts as well as content: catalogue() gives the unit LİTRE to index 9, the last
    // row. Insert a row before it and that test would hit another category.
    static const QVector<Category> c = {
        {"10", "FREN SİSTEMİ", "FRN", 150, 4500, {"BALATA", "DİSK VE KAMPANA", "HİDROLİK"}, {"FREN BALATASI", "FREN DİSKİ", "FREN KAMPANASI", "FREN MERKEZİ", "FREN HORTUMU", "FREN PABUCU", "EL FREN TELİ", "ABS SENSÖRÜ"}},
        {"20", "MOTOR PARÇALARI", "MTR", 80, 9000, {"TRİGER", "CONTA", "SEGMAN VE PİSTON"}, {"TRİGER SETİ", "TRİGER KAYIŞI", "V KAYIŞI", "SİLİNDİR KAPAK CONTASI", "CONTA TAKIMI", "PİSTON SEGMAN TAKIMI", "EKSANTRİK KASNAĞI", "MOTOR TAKOZU", "YAĞ POMPASI", "SUPAP TAKIMI"}},
        {"30", "FİLTRELER", "FLT", 60, 900, {"YAĞ FİLTRESİ", "HAVA FİLTRESİ", "YAKIT VE POLEN"}, {"YAĞ FİLTRESİ", "HAVA FİLTRESİ", "POLEN FİLTRESİ", "YAKIT FİLTRESİ", "MAZOT FİLTRESİ", "ŞANZIMAN FİLTRESİ"}},
        {"40", "SÜSPANSİYON VE DİREKSİYON", "SSP", 120, 6500, {"AMORTİSÖR", "ROT VE ROTİL", "SALINCAK"}, {"AMORTİSÖR", "AMORTİSÖR TAKOZU", "ROTİL", "ROT BAŞI", "ROT MİLİ", "SALINCAK", "Z ROT", "HELEZON YAY", "DİREKSİYON KUTUSU", "AKS KÖRÜĞÜ"}},
        {"50", "ELEKTRİK VE ATEŞLEME", "ELK", 40, 7500, {"ATEŞLEME", "ŞARJ VE MARŞ", "AYDINLATMA"}, {"BUJİ", "ATEŞLEME BOBİNİ", "ŞARJ DİNAMOSU", "MARŞ MOTORU", "FAR AMPULÜ", "STOP LAMBASI", "SİLECEK MOTORU", "CAM KRİKOSU", "OKSİJEN SENSÖRÜ"}},
        {"60", "DEBRİYAJ VE ŞANZIMAN", "DBR", 200, 12000, {"DEBRİYAJ", "ŞANZIMAN", "AKS"}, {"DEBRİYAJ SETİ", "DEBRİYAJ BASKISI", "DEBRİYAJ DİSKİ", "DEBRİYAJ RULMANI", "VOLAN", "ŞANZIMAN TAKOZU", "AKS MİLİ", "PORYA RULMANI", "VİTES TELİ"}},
        {"70", "SOĞUTMA VE KLİMA", "SGT", 90, 5500, {"RADYATÖR", "SU POMPASI", "KLİMA"}, {"SU POMPASI", "TERMOSTAT", "RADYATÖR", "RADYATÖR HORTUMU", "FAN MOTORU", "KLİMA KOMPRESÖRÜ", "KALORİFER RADYATÖRÜ", "GENLEŞME KABI"}},
        {"80", "EGZOZ SİSTEMİ", "EGZ", 150, 8000, {"SUSTURUCU", "KATALİTİK", "BAĞLANTI"}, {"EGZOZ SUSTURUCU", "KATALİTİK KONVERTÖR", "EGZOZ CONTASI", "EGZOZ KELEPÇESİ", "EGZOZ ASKI LASTİĞİ"}},
        {"90", "KAPORTA VE AKSESUAR", "KPR", 30, 3500, {"AYNA", "KAPI", "TAMPON"}, {"YAN AYNA", "KAPI KOLU", "TAMPON BRAKETİ", "SİLECEK SÜPÜRGESİ", "PASPAS TAKIMI", "KAPUT AMORTİSÖRÜ", "SİS FARI"}},
        {"95", "YAĞLAR VE KİMYASALLAR", "YAG", 45, 1600, {"MOTOR YAĞI", "ŞANZIMAN YAĞI", "ANTİFRİZ"}, {"MOTOR YAĞI 10W40", "MOTOR YAĞI 5W30", "ŞANZIMAN YAĞI", "ANTİFRİZ", "FREN HİDROLİĞİ", "CAM SUYU"}},
    };
    return c;
}

// Drawn by index for each item, so a text that fills several slots comes up more often. The entry
// "TAKIM" has a second effect: outside category index 9 it also becomes the item's unit of sale.
const QVector<const char *> &qualifiers()
{
    static const QVector<const char *> q = {"ÖN", "ARKA", "SAĞ", "SOL", "ÖN SAĞ", "ÖN SOL", "ARKA SAĞ", "ARKA SOL", "ÜST", "ALT", "TAKIM", "KOMPLE", "", "", "", ""};
    return q;
}

// Keeps models under their make, so that a drawn make and model belong together.
struct VehicleMake {
    const char *make;
    QVector<const char *> models;
};

// catalogue() writes each pair as a vehicle row, 43 in all, and then draws item vehicles from the
// same list, so an item's vehicle is found among those rows.
const QVector<VehicleMake> &vehicles()
{
    static const QVector<VehicleMake> v = {
        {"RENAULT", {"CLIO", "MEGANE", "FLUENCE", "KANGOO", "SYMBOL"}},
        {"FIAT", {"DOBLO", "LINEA", "EGEA", "PUNTO", "FIORINO"}},
        {"FORD", {"FOCUS", "FIESTA", "TRANSIT", "CONNECT", "MONDEO"}},
        {"VOLKSWAGEN", {"GOLF", "PASSAT", "POLO", "CADDY", "TRANSPORTER"}},
        {"OPEL", {"ASTRA", "CORSA", "VECTRA", "INSIGNIA"}},
        {"TOYOTA", {"COROLLA", "YARIS", "HILUX", "AURIS"}},
        {"HYUNDAI", {"ACCENT", "I20", "TUCSON", "GETZ"}},
        {"PEUGEOT", {"206", "301", "PARTNER", "3008"}},
        {"CITROEN", {"C3", "C4", "BERLINGO", "C-ELYSEE"}},
        {"DACIA", {"DUSTER", "SANDERO", "LOGAN"}},
    };
    return v;
}

// The name acts as the brand of an item and, in purchase rows, as the supplier's account code.
struct Supplier {
    const char *name;
    // One of A to D, the second half of the key under which discount rates are stored.
    const char *iskGrup;
    // Starts the manufacturer's number of an item, for example "FS" followed by seven random
    // digits in two groups.
    const char *codePrefix;
};

// Names must stay unique: conditions() uses them as keys of grupOf, where a second row of the same
// name would replace the group of the first.
const QVector<Supplier> &suppliers()
{
    // A group letter has to be one that conditions() writes rates for. With a new letter such as
    // "E", the lookup in webOrders() would return an empty vector, which is then indexed.
    static const QVector<Supplier> s = {
        {"FRENSAN", "A", "FS"},
        {"KARDEMİR OTO", "A", "KD"},
        {"ÖZTEK", "B", "OZ"},
        {"MOTORSAN", "B", "MS"},
        {"ELSAN", "C", "EL"},
        {"DÜZGÜN PARÇA", "C", "DZ"},
        {"TEKNOROT", "A", "TR"},
        {"ŞAMPİYON", "B", "SP"},
        {"YILMAZ KAUÇUK", "D", "YK"},
        {"ANADOLU FİLTRE", "A", "AF"},
        {"EGE RULMAN", "C", "ER"},
        {"MARMARA AMORTİSÖR", "B", "MA"},
        {"TOROS DEBRİYAJ", "A", "TD"},
        {"KUZEY ELEKTRİK", "C", "KE"},
        {"GÜNEY RADYATÖR", "D", "GR"},
        {"BOĞAZİÇİ EGZOZ", "D", "BE"},
        {"ATLAS", "A", "AT"},
        {"ORİON", "B", "OR"},
        {"PERGE", "C", "PG"},
        {"LİKYA", "D", "LK"},
    };
    return s;
}

// Used for customers, representatives and card holders. The capitals fit company names as they
// are; representatives() lower-cases all but the first letter.
const QVector<const char *> &surnames()
{
    static const QVector<const char *> s = {"ÖZTÜRK", "ŞAHİN", "ÇELİK", "YILDIZ", "GÜNEŞ", "AYDIN", "KOÇ", "ERDOĞAN", "DOĞAN", "ÖZKAN",
                                            "ARSLAN", "KILIÇ", "ÇAKIR", "AKSOY", "KARA", "YILMAZ", "KAYA", "DEMİR", "ŞİMŞEK", "POLAT",
                                            "ÖZDEMİR", "AKGÜL", "TUNÇ", "GÜLER", "ÇİFTÇİ", "BAŞARAN", "ERGÜN", "SÖNMEZ", "UÇAR", "ÜNAL"};
    return s;
}

// The middle part of a customer name, between surname and company form.
const QVector<const char *> &businessWords()
{
    static const QVector<const char *> s = {"OTO YEDEK PARÇA", "OTOMOTİV", "OTO SANAYİ", "MOTORLU ARAÇLAR", "OTO ELEKTRİK", "YEDEK PARÇA TİCARET"};
    return s;
}

// The last part of a customer name. The parts are drawn independently, so two customers can share
// a name and only the code tells them apart.
const QVector<const char *> &companyForms()
{
    static const QVector<const char *> s = {"LTD. ŞTİ.", "A.Ş.", "TİC. LTD. ŞTİ.", "SAN. VE TİC. A.Ş."};
    return s;
}

// Keeps the area code with its town, so address and telephone number of a customer agree.
struct Place {
    const char *il;
    const char *ilce;
    const char *area;
};

// customers() draws one row per customer, and finance() takes the first four for the branches of
// the bank accounts, so at least four rows are needed.
const QVector<Place> &places()
{
    static const QVector<Place> p = {
        {"İSTANBUL", "KADIKÖY", "216"},
        {"İSTANBUL", "BAĞCILAR", "212"},
        {"ANKARA", "ÇANKAYA", "312"},
        {"ANKARA", "YENİMAHALLE", "312"},
        {"İZMİR", "BORNOVA", "232"},
        {"BURSA", "NİLÜFER", "224"},
        {"KONYA", "SELÇUKLU", "332"},
        {"ADANA", "SEYHAN", "322"},
        {"ANTALYA", "MURATPAŞA", "242"},
        {"GAZİANTEP", "ŞAHİNBEY", "342"},
        {"KAYSERİ", "MELİKGAZİ", "352"},
        {"ESKİŞEHİR", "TEPEBAŞI", "222"},
        {"SAMSUN", "İLKADIM", "362"},
        {"TRABZON", "ORTAHİSAR", "462"},
        {"DİYARBAKIR", "BAĞLAR", "412"},
        {"MERSİN", "YENİŞEHİR", "324"},
        {"SAKARYA", "ADAPAZARI", "264"},
        {"DENİZLİ", "PAMUKKALE", "258"},
        {"MANİSA", "YUNUSEMRE", "236"},
        {"KOCAELİ", "İZMİT", "262"},
    };
    return p;
}

// customers() appends "No:" and a number from 1 to 180 to the drawn text.
const QVector<const char *> &streets()
{
    static const QVector<const char *> s = {"Oto Sanayi Sitesi", "Atatürk Cad.", "Cumhuriyet Mah. Sanayi Sok.", "Küçük Sanayi Sitesi",
                                            "İstiklal Cad.", "Yeni Sanayi Bölgesi", "Gazi Bulvarı", "Fevzi Çakmak Cad."};
    return s;
}

// Mixed case suits the representatives' names; holder() converts to capitals for card names.
const QVector<const char *> &firstNames()
{
    static const QVector<const char *> s = {"Ahmet", "Mehmet", "Ayşe", "Fatma", "Mustafa", "Emine", "Hüseyin", "Şule", "İbrahim", "Özlem",
                                            "Çağlar", "Gökhan", "Burak", "Selin", "Ümit", "Serkan", "Derya", "Tuğba", "Onur", "Hakan"};
    return s;
}

// English-free ASCII for e-mail addresses.
QString asciiFold(const QString &s)
{
    QString out;
    for (QChar ch : s) {
        switch (ch.unicode()) {
        case u'ç':
        case u'Ç': out += u'c'; break;
        case u'ğ':
        case u'Ğ': out += u'g'; break;
        // The letters are folded one by one, so "ÇİFTÇİ" becomes "ciftci". All four forms of i are
        // caught here, because lower-casing alone would leave the dotless one outside ASCII.
        case u'ı':
        case u'I':
        case u'İ':
        case u'i': out += u'i'; break;
        case u'ö':
        case u'Ö': out += u'o'; break;
        case u'ş':
        case u'Ş': out += u's'; break;
        case u'ü':
        case u'Ü': out += u'u'; break;
        // Other characters are only lower-cased, so a blank or an accent not listed above would
        // stay in the address.
        default: out += ch.toLower();
        }
    }
    return out;
}

// Small pictures: a pool of JPEGs and PNGs reused by the items, drawn with
// shapes only (no fonts needed).
QByteArray encodeImage(const QImage &img, const char *format)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    // An empty array tells the caller that the format cannot be written, for instance when Qt has
    // no JPEG writer; catalogue() then falls back to PNG. Quality 80 affects JPEG detail, while
    // PNG stays lossless.
    if (!img.save(&buf, format, 80)) return QByteArray();
    return bytes;
}

// Fills the picture with one colour and lays two to four overlapping shapes on it. The number of
// draws depends only on the random values and the size, not on the platform.
QImage drawPicture(Rng &rng, int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    // The background is paler and brighter (saturation 60 to 179, value 180 to 249) than the shape
    // colour below (120 to 239, 80 to 199), which keeps the shapes visible.
    const int h1 = rng.below(360), s1 = 60 + rng.below(120), v1 = 180 + rng.below(70);
    const int h2 = rng.below(360), s2 = 120 + rng.below(120), v2 = 80 + rng.below(120);
    const QColor a = QColor::fromHsv(h1, s1, v1);
    const QColor b = QColor::fromHsv(h2, s2, v2);
    img.fill(a);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(b.darker(150), 2));
    p.setBrush(b);
    const int shapes = 2 + rng.below(3);
    for (int i = 0; i < shapes; ++i) {
        // The braces fix the order of the four draws, which plain call parentheses would not. At
        // 96 pixels wide, x runs from 0 to 47 and the width from 24 to 71, so a shape may pass the
        // right edge and is clipped.
        const QRect r{rng.below(w / 2), rng.below(h / 2), w / 4 + rng.below(w / 2), h / 4 + rng.below(h / 2)};
        if (rng.chance(0.5)) p.drawEllipse(r);
        else p.drawRoundedRect(r, 4, 4);
        // Sets the brush for the next shape. The lighter tone is taken from b each time, so the
        // colours do not drift towards white.
        p.setBrush(b.lighter(120 + rng.below(60)));
    }
    // The painter has to let go of the image before it is returned, as an image must not go away
    // while a painter is active on it.
    p.end();
    return img;
}

struct Picture {
    // Written without a dot; catalogue() puts the dot in when it builds the file name.
    QString ext; // file name extension
    QByteArray bytes;
};

// ---------------------------------------------------------------------------

struct Stock {
    // Category prefix plus a six-digit running number, so it is unique in the whole stock.
    QString code;
    QString name;
    // List price before discounts. 0 means the item has no price, and webOrders() leaves such
    // items out.
    double price = 0;
    // VAT in percent.
    double vat = 20;
    int category = 0;
    // Supplier name, the key into grupOf.
    QString marka;
    // Quantity in the first depot.
    double balance = 0;
    // State code of the first depot; fieldWork() searches for "5YOK" here.
    QString status;
};

struct Customer {
    QString code;
    QString name;
    // Condition code from K01 to K06, the first half of the key into rates.
    QString kosul;
    // Code of the representative in charge, copied into the customer's orders and invoices.
    QString pls;
    QString il, ilce, adres, tel;
};

// Holds what later steps need from earlier ones: drawn items, customers, codes and rates stay in
// memory, so rows in different tables refer to each other without reading the database back. One
// object is meant for one run().
class Generator {
public:
    // The multiplication wraps modulo 2^64 and, the factor being odd, maps different seeds to
    // different engine states. Without a valid date in the options the current day is used, so
    // repeating a data set needs both the same seed and the same date.
    Generator(sqlite3 *db, const DemoOptions &o)
        : db(db), opt(o), rng(quint64(o.seed) * 0x9E3779B97F4A7C15ULL + 0x2545F4914F6CDD1DULL),
          today(o.today.isValid() ? o.today : QDate::currentDate())
    {
        // At least one item is needed, because randomStock() would otherwise index an empty list.
        items = std::max(1, o.items);
        // One customer per 40 items: 10000 items give 250. The lower limit of 24 guarantees the
        // demo accounts at the start and the fixed positions that messaging() uses.
        customerCount = std::clamp(items / 40, 24, 5000);
        // One representative per 25 customers, so 250 give 10. The upper limit of 40 keeps the
        // codes at two digits and clear of P99.
        repCount = std::clamp(customerCount / 25, 3, 40);
    }

    // The order is fixed. Stock has to exist before baskets and orders draw from it, and
    // erpOrders() must fill erpOrderList before webOrders() and invoices() quote its numbers.
    // Swapping two independent steps still changes the data, since both draw from one rng.
    void run()
    {
        settings();
        conditions();
        catalogue();
        representatives();
        customers();
        baskets();
        erpOrders();
        webOrders();
        invoices();
        finance();
        messaging();
        fieldWork();
    }

private:
    // Borrowed from the caller's connection and not closed here.
    sqlite3 *db;
    DemoOptions opt;
    // Declared before today, as the constructor's initialiser list has them.
    Rng rng;
    QDate today;
    int items = 0;
    int customerCount = 0;
    int repCount = 0;
    QVector<Stock> stocks;
    QVector<Customer> custs;
    // Filled by representatives(); customers() takes a remainder by its size, so it must not be
    // empty by then.
    QVector<QString> reps;                 // representative codes P01 ...
    QHash<QString, QString> grupOf;        // supplier -> discount group
    QHash<QString, QVector<double>> rates; // condition|group -> seven rates
    // Running number of ERP customer orders; it goes up before use, so the first is 1.
    int fisCounter = 0;
    int invCounter = 0;

    // No range check of its own; the index must come from a position in custs.
    const Customer &customer(int i) const { return custs[i]; }
    // Index of a random item. Repeats are possible, so a caller that needs distinct items has to
    // filter them.
    int randomStock() { return rng.below(int(stocks.size())); }

    // A random moment of the last `days` days between the two hours.
    QString stamp(int days, int fromHour, int toHour)
    {
        // Today counts as one of the days: with days = 10 the result lies 0 to 9 days back. The
        // day is drawn in a statement of its own, before the time, which fixes the order of the
        // two draws.
        const QDate d = today.addDays(-rng.below(days));
        return dateTimeText(d, rng.range(fromHour * 3600, toHour * 3600));
    }

    QString holder()
    {
        // Turkish upper-casing turns the i of a first name into İ, matching the spelling of the
        // surnames.
        const QString first = util::trUpper(QString::fromUtf8(firstNames()[rng.below(int(firstNames().size()))]));
        return first + u' ' + QString::fromUtf8(surnames()[rng.below(int(surnames().size()))]);
    }

    // A letter plus the number padded to 14 digits, 15 characters in total: docNo('S', 1) is
    // "S00000000000001". Each kind of document uses another letter, so equal counters do not
    // collide.
    QString docNo(char serial, int n) const { return QStringLiteral("%1%2").arg(QChar(serial)).arg(n, 14, 10, QChar(u'0')); }

    // Applies the customer's discount rates for the item's group one after another. They compound
    // and are not added: 1000 with 10, 5 and 2 percent gives 1000 * 0.90 * 0.95 * 0.98 = 837.90.
    // The result is not rounded.
    double netPrice(const Customer &c, const Stock &s) const
    {
        // An unknown key yields an empty vector, and the loop then leaves the list price as it is.
        const QVector<double> r = rates.value(c.kosul + u'|' + grupOf.value(s.marka));
        double net = s.price;
        for (double x : r) net *= (1 - x / 100);
        return net;
    }

    // -- company settings, currencies, shipping places ----------------------
    void settings()
    {
        // One wide row with the company's settings. Binding goes by position, so a new column
        // needs its place in the name list, a further "?" and a value at the same position in the
        // row below.
        Ins ay(db, "INSERT INTO tb_ayarlar(teccat_adres, ISKATALOG, KATALOG_NAME, VTSUNUCU_ADRES, VTSUNUCU_USER, VTSUNUCU_PASSWORD,"
                   " vtsunucu_dbase, SERINO, VERSIYON, ISK1NAME, ISK2NAME, ISK3NAME, ISK4NAME, ISK5NAME, ISK6NAME, ISK7NAME, CEPISKNAME,"
                   " DOVIZ_ISVISIBLE, HDOKUM_ISPASSWORD, ISIRSALIYE, FATURA_KILIT, ISSEPETSORGU, ISPRINTCHECK, FATURA_MESAJ, TUM_KILIT,"
                   " TUM_MESAJ, PRG_BASLIK, ISMINSIPARIS, ISPLSCHANGE, IS_SIPARISLIMIT, IS_KARGOLIMIT, SIPARIS_LIMITMESAJ, KARGO_LIMITMESAJ,"
                   " SIPARIS_LIMITTUTAR, KARGO_LIMITTUTAR, IRSALIYE_OZELDIZAYN, ISSIPARISBAKIYE, WEBOEM, BANNER_SURE, BANNER_TEKRAR,"
                   " YAZI_TEKRAR, VADE_UYARI, VADE_ALTLIMIT, VADE_GECMISGUN, VADE_MESAJ, ISBAKIYETAKIBI, ISKALEMNOT, COKLUCARI, PROJE_KODU,"
                   " IS_PROJE, MUADILVARYOK, EKRAN_KARARTMA, MUADIL_AYRIEKRAN, PRG_BILGI, IS_COKLUSUBE, PUAN_AKTIF, PUAN_URUN,"
                   " SIPARIS_DEGISIM, SIPARIS_ISKONTODEGISTIREMESIN, SANALPOS_EXTERNAL, IADE_AKTIF, IADEURL, SANALPOS_ISACTIVE,"
                   " SANALPOS_WEB_ADRESYENI, SERIOTOGELSIN, MUHASEBEONAY, YASLANDIRMACIKSIN, MUSTERIISIM, YURUYENYAZI, POS_IMAGE,"
                   " ALTBANNER, FIYATSEKMESI, SIPARIS_UYARISI, USTBANNER, SUBE_KODU, DEPO_KODU, SUBE_ADI, MESAJBASLIK, YAZIHIZI)"
                   " VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,"
                   "?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        // Drawn before the row is put together, so the picture's random draws come first in the
        // stream.
        const QByteArray posImage = encodeImage(drawPicture(rng, 320, 120), "PNG");
        ay.row({QStringLiteral("https://katalog.ornek.com.tr/"), 1, QStringLiteral("Repxpert"),
                QStringLiteral("127.0.0.1"), QStringLiteral("netsis"), QString(), QStringLiteral("DEMO2026"),
                QStringLiteral("A"), QStringLiteral(BEXORA_VERSION_TEXT),
                QStringLiteral("İsk 1"), QStringLiteral("İsk 2"), QStringLiteral("İsk 3"), QStringLiteral("Bayi İsk"),
                QStringLiteral("Kmp %"), QStringLiteral("Ek İsk"), QStringLiteral("Ödeme İsk"), QStringLiteral("Cep İskonto"),
                1, 0, 1, 1, 1, 1,
                QStringLiteral("Fatura işlemleriniz kilitlidir. Lütfen muhasebe ile görüşünüz."), 1,
                QStringLiteral("Tüm işlemleriniz kilitlidir. Lütfen satıcınızı arayınız."),
                QStringLiteral("Bexora Sipariş Sistemi"), 1, 1, 1, 1,
                QStringLiteral("Minimum sipariş tutarı 500,00 TL'dir."),
                QStringLiteral("1.000,00 TL altındaki siparişlerde kargo ücreti alıcıya aittir. Devam etmek istiyor musunuz?"),
                500.0, 1000.0, 0, 1, 0, 8, 5,
                3, 1, 1000.0, 30, QStringLiteral(" Lütfen ödemenizi en kısa sürede yapınız."),
                1, 0, 1, QStringLiteral("B2B"),
                0, 1, 0, 0, QStringLiteral("Destek: 0 (850) 000 00 00"), 0, 1, 1,
                1, 0, 0, 1, QStringLiteral("https://iade.ornek.com.tr/"), 1,
                QStringLiteral("https://odeme.ornek.com.tr/"), QStringLiteral("E"), QStringLiteral("E"), QStringLiteral("H"),
                QStringLiteral("E"), QStringLiteral("E"), posImage,
                QStringLiteral("E"), QStringLiteral("E"), QStringLiteral("E"), QStringLiteral("E"), 0, 1,
                QStringLiteral("MERKEZ DEPO"), QStringLiteral("Duyuru"), 10});

        // The ids matter beyond this table: catalogue() marks foreign prices with id 2, the EUR
        // row, and converts at 38, inside the 37 to 39 range drawn here.
        Ins dv(db, "INSERT INTO TB_DOVIZ(DOVIZ_ID, DOVIZ_ADI, DOVIZ_DEGER, TARIH) VALUES(?,?,?,?)");
        dv.row({0, "TL", 1.0, dateText(today)});
        dv.row({1, "USD", money(rng.real(34, 36)), dateText(today)}); // the settings' DolarID
        dv.row({2, "EUR", money(rng.real(37, 39)), dateText(today)}); // the settings' EuroID
        dv.row({3, "GBP", money(rng.real(43, 45)), dateText(today)});

        // Three depots, matching the three balances and states that catalogue() writes for each
        // item.
        Ins sb(db, "INSERT INTO TB_SUBELER(SUBE_KODU, DEPO_KODU, SUBE_ADI, SIRA) VALUES(?,?,?,?)");
        sb.row({0, 1, "MERKEZ DEPO", 1});
        sb.row({0, 2, "ANKARA ŞUBE", 2});
        sb.row({0, 3, "İZMİR ŞUBE", 3});

        Ins prm(db, "INSERT INTO TBLSFATUPRM(SUBE_KODU, C_YEDEK16) VALUES(?,?)");
        prm.row({0, "H"});

        // Names the table that holds this year's stock movements, the one invoices() fills.
        Ins st(db, "INSERT INTO TB_STOKTABLO(YIL, SIRKET) VALUES(?,?)");
        st.row({today.year(), "TBLSTHAR"});

        // The texts are repeated as plain strings in orders and invoices ("ANLAŞMALI KARGO"), so
        // renaming a row here means changing them there too. Only the last row has the
        // representative flag set.
        Ins sv(db, "INSERT INTO TB_SEVKTIPI(SEVK_TIPI, SEVK_ACIKLAMA, SIRA, PLASIYER) VALUES(?,?,?,?)");
        sv.row({"SEÇİNİZ", "Sevk şeklini seçiniz", 0, 0});
        sv.row({"ANLAŞMALI KARGO", "Ücreti firmamızca ödenir", 1, 0});
        sv.row({"KENDİ ARACIMIZLA", "Dağıtım aracıyla teslim", 2, 0});
        sv.row({"MÜŞTERİ TESLİM ALACAK", "Depodan teslim", 3, 0});
        sv.row({"AMBAR", "Ambar ile gönderim", 4, 0});
        sv.row({"PLASİYER TESLİM", "Plasiyer teslim edecek", 5, 1});
    }

    // -- price conditions and suppliers -------------------------------------
    void conditions()
    {
        // Writes six conditions with five groups each, 30 rate rows, and keeps the same rates in
        // memory so that later prices agree with the stored table.
        Ins k(db, "INSERT INTO TB_KOSUL(KOSUL_KODU, ACIKLAMA) VALUES(?,?)");
        Ins ki(db, "INSERT INTO TB_KOSULISKONTO(KOSUL_KODU, ISK_GRUP, ORAN1, ORAN2, ORAN3, ORAN4, ORAN5, ORAN6, ORAN7) VALUES(?,?,?,?,?,?,?,?,?)");
        const QVector<const char *> names = {"BAYİ", "BÜYÜK BAYİ", "SERVİS", "FİLO", "PERAKENDE", "İHRACAT"};
        const QVector<double> base = {10, 15, 5, 20, 0, 0, 25};
        for (int i = 0; i < names.size(); ++i) {
            // Codes K01 to K06; customers() draws its codes from the same range, and a shorter
            // list here would leave customers without rates.
            const QString code = QStringLiteral("K%1").arg(i + 1, 2, 10, QChar(u'0'));
            k.row({code, QString::fromUtf8(names[i])});
            for (const char *g : {"", "A", "B", "C", "D"}) {
                // Seven rates, those not set below staying at zero. webOrders() reads six and
                // invoices() four by index, so the vector must keep its full length.
                QVector<double> r(7, 0.0);
                // The base discount depends on the condition alone; the further rates are drawn
                // anew for each group.
                r[0] = base[i];
                r[1] = (rng.chance(0.6) ? 5.0 * rng.range(0, 2) : 0.0);
                r[2] = (rng.chance(0.3) ? 2.5 * rng.range(1, 2) : 0.0);
                // This rate exists only for a named group. With an empty name the && stops before
                // chance(), so no draw is used up.
                r[3] = (*g && rng.chance(0.5) ? double(rng.range(1, 10)) : 0.0);
                r[5] = (rng.chance(0.2) ? 1.5 : 0.0);
                r[6] = (rng.chance(0.15) ? 2.0 : 0.0);
                // The "|" keeps both halves of the key apart; netPrice(), webOrders() and
                // invoices() build it the same way.
                rates.insert(code + u'|' + QString::fromUtf8(g), r);
                ki.row({code, g, r[0], r[1], r[2], r[3], r[4], r[5], r[6]});
            }
        }
        Ins m(db, "INSERT INTO TB_MARKA(MARKA, ACIKLAMA, ISK_GRUP) VALUES(?,?,?)");
        for (const Supplier &s : suppliers()) {
            m.row({s.name, QStringLiteral("%1 ürünleri").arg(QString::fromUtf8(s.name)), s.iskGrup});
            // Lets later steps go from an item's brand to its discount group without a query.
            grupOf.insert(QString::fromUtf8(s.name), QString::fromUtf8(s.iskGrup));
        }
    }

    // -- stock items and everything hanging on them --------------------------
    void catalogue()
    {
        Ins kat(db, "INSERT INTO TB_KATEGORI(KATEGORI_KODU, ACIKLAMA, SEVIYE) VALUES(?,?,?)");
        // Writes a three-level tree whose codes grow by two digits per level: "10", then "1001",
        // then "100101" and "100102". With three sub-groups per category that makes 10 + 30 + 60 =
        // 100 rows.
        for (const Category &c : categories()) {
            kat.row({c.code, c.name, 1});
            for (int s = 0; s < c.subs.size(); ++s) {
                const QString sub = QString::fromUtf8(c.code) + QStringLiteral("%1").arg(s + 1, 2, 10, QChar(u'0'));
                kat.row({sub, c.subs[s], 2});
                // Two leaves under each sub-group; the item loop draws 1 or 2 for its lowest
                // group, so this count and that range belong together.
                for (int t = 1; t <= 2; ++t)
                    kat.row({sub + QStringLiteral("%1").arg(t, 2, 10, QChar(u'0')),
                             QStringLiteral("%1 %2").arg(QString::fromUtf8(c.subs[s]), t == 1 ? QStringLiteral("STANDART") : QStringLiteral("AĞIR HİZMET")), 3});
            }
        }
        Ins arac(db, "INSERT INTO TB_ARACMODEL(ARAC_MARKA, ARAC_MODEL) VALUES(?,?)");
        for (const VehicleMake &v : vehicles())
            for (const char *m : v.models) arac.row({v.make, m});

        Ins ins(db, "INSERT INTO TB_STOKSABIT(STOK_KODU, STOK_ADI, URETICI_KODU, ORJINAL_KOD, MARKA, GRUP_KODU, KOD_1, KOD_2, KOD_3, KOD_4, KOD_5,"
                    " KULL1S, KULL2S, KULL3S, ANA_GRUP, ALT_GRUP1, ALT_GRUP2, ARAC_MARKA, OLCU_BR1, BR1_PAYDA, BR2_PAYDA, SATIS1, SATIS2,"
                    " ALIS_FIAT1, ALIS_FIAT2, ONCEKI_FIAT, FIYAT_TARIHI, KDV_ORANI, DOV_FIAT, DOVIZ_ID, ISKONTO_KISIT, KAMPANYA, KAMPANYA_ORAN,"
                    " KMP_ACIKLAMA, YENI, STOKNOT, STOKPUAN, STOKPUANDEGER, MUADILID, ONCEKI_KOD, RAF_KODU, ASGARI_STOK, AZAMI_STOK, KAYIT_TARIHI)"
                    " VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        Ins bak(db, "INSERT INTO TB_STOKBAKIYE(STOK_KODU, STOK_BAKIYE, STOK_BAKIYE1, STOK_BAKIYE2, STOK_DURUM, STOK_DURUM1, STOK_DURUM2,"
                    " TSTOKDURUM, GIRIS_MIK, CIKIS_MIK, STOK_MUSSIPMIK, STOK_SATSIPMIK, SON_GIRIS, SON_CIKIS) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        // OR IGNORE because the loop below may draw the same model twice for an item. A duplicate
        // is then dropped and the step still ends in SQLITE_DONE, so row() does not throw.
        Ins sa(db, "INSERT OR IGNORE INTO TB_STOKARAC(STOK_KODU, ARAC_MARKA, ARAC_MODEL) VALUES(?,?,?)");
        Ins oem(db, "INSERT OR IGNORE INTO TB_STOKOEM(STOK_KODU, OEM_NO) VALUES(?,?)");
        Ins bil(db, "INSERT INTO TBLSTOKBIL(STOK_KODU, BILGI) VALUES(?,?)");
        Ins evr(db, "INSERT INTO TBLEVRAK(KOD, DOSYAADI, BILGI, BELGETIPI) VALUES(?,?,?,?)");

        // A pool of pictures; most are JPEG, some PNG, a few with extensions the viewer does not show.
        QVector<Picture> pool;
        // Only sixteen pictures are made, twelve here and four below, and items share them, which
        // keeps drawing and encoding short even for a large stock.
        for (int i = 0; i < 12; ++i) {
            const QImage img = drawPicture(rng, 96, 72);
            QByteArray jpg = encodeImage(img, "JPG");
            // The picture is drawn once and only encoded again as PNG, so a missing JPEG writer
            // does not shift the random stream.
            if (jpg.isEmpty()) pool.append({QStringLiteral("png"), encodeImage(img, "PNG")});
            else pool.append({QStringLiteral("jpg"), jpg});
        }
        for (int i = 0; i < 4; ++i) pool.append({QStringLiteral("png"), encodeImage(drawPicture(rng, 96, 72), "PNG")});
        // Real picture bytes under another extension, which the item loop picks for about one
        // picture in a hundred.
        const Picture odd{QStringLiteral("jpeg"), pool.first().bytes};

        const QVector<Category> &cats = categories();
        const QVector<Supplier> &sups = suppliers();
        const QVector<VehicleMake> &vs = vehicles();
        QHash<QString, QPair<int, int>> openGroup; // part name -> (group id, members left)
        // Group ids start at 1 because an item's 0 means that it belongs to no group.
        int muadilNext = 1;
        stocks.reserve(items);
        for (int i = 0; i < items; ++i) {
            // Kept as an index, since the unit below depends on the category's position.
            const int ci = rng.below(int(cats.size()));
            const Category &c = cats[ci];
            const QString part = QString::fromUtf8(c.parts[rng.below(int(c.parts.size()))]);
            const QString qual = QString::fromUtf8(qualifiers()[rng.below(int(qualifiers().size()))]);
            const VehicleMake &v = vs[rng.below(int(vs.size()))];
            const QString model = QString::fromUtf8(v.models[rng.below(int(v.models.size()))]);
            const Supplier &sup = sups[rng.below(int(sups.size()))];
            Stock s;
            // The running number makes the code unique whatever the prefix: "FRN000001" may be
            // followed by "MTR000002". It grows beyond six digits once there are a million items.
            s.code = QStringLiteral("%1%2").arg(QString::fromUtf8(c.prefix)).arg(i + 1, 6, 10, QChar(u'0'));
            s.name = part;
            // An empty qualifier is skipped, otherwise the name would have two blanks in a row.
            if (!qual.isEmpty()) s.name += u' ' + qual;
            s.name += u' ' + QString::fromUtf8(v.make) + u' ' + model;
            s.category = ci;
            s.marka = QString::fromUtf8(sup.name);
            // Prices spread log-uniformly inside the category's range; a few items have none.
            s.price = rng.chance(0.004) ? 0.0 : money(c.priceLo * std::pow(c.priceHi / c.priceLo, rng.unit()));
            s.vat = rng.chance(0.1) ? 10.0 : 20.0;
            const int sub = rng.below(int(c.subs.size()));
            const QString anaGrup = QString::fromUtf8(c.code);
            // Built by the same rule as the category tree above, so both lower groups of an item
            // exist there.
            const QString alt1 = anaGrup + QStringLiteral("%1").arg(sub + 1, 2, 10, QChar(u'0'));
            const QString alt2 = alt1 + QStringLiteral("%1").arg(rng.range(1, 2), 2, 10, QChar(u'0'));
            const QString uretici = QString::fromUtf8(sup.codePrefix) + rng.pattern(QStringLiteral(" ### ####"));
            const QString orjinal = rng.pattern(QStringLiteral("## ### ###"));
            // Each nested draw halves what is left: 1 comes in 80 percent of cases, 2 in 10, and 5
            // and 10 in 5 each.
            const int minOrder = rng.chance(0.8) ? 1 : (rng.chance(0.5) ? 2 : (rng.chance(0.5) ? 5 : 10));
            // By the same scheme 1 comes in half of the cases, 10 in a quarter, and 20 and 50 in
            // an eighth each.
            const int caseQty = rng.chance(0.5) ? 1 : (rng.chance(0.5) ? 10 : (rng.chance(0.5) ? 20 : 50));
            // The category wins over the qualifier: an item of index 9 is sold in litres even when
            // "TAKIM" was drawn.
            const QString unit = ci == 9 ? QStringLiteral("LİTRE") : (qual == QStringLiteral("TAKIM") ? QStringLiteral("TAKIM") : QStringLiteral("ADET"));
            // Purchase cost is 50 to 80 percent of the list price, so an item without a price also
            // has no cost.
            const double alis = money(s.price * rng.real(0.5, 0.8));
            const bool priceChanged = rng.chance(0.05);
            // The earlier price is 2 to 15 percent below the present one, so a change is a rise
            // here. The date of the change stays NULL when there was none.
            const double oldPrice = priceChanged ? money(s.price * rng.real(0.85, 0.98)) : 0.0;
            const QString priceDate = priceChanged ? dateText(today.addDays(-rng.below(30))) : QString();
            const bool foreign = rng.chance(0.15);
            // Two kinds of campaign: kind 1 gives a fixed second price of 85 percent, kind 2 a
            // discount rate of 5, 10 or 15 percent. The second chance is drawn only if the first
            // fails, so kind 2 is marginally rarer.
            const int kampanya = rng.chance(0.03) ? 1 : (rng.chance(0.03) ? 2 : 0);
            const double kmpOran = kampanya == 2 ? double(rng.range(1, 3) * 5) : 0.0;
            const QString kmpText = kampanya ? QStringLiteral("Kampanya: %1 sonuna kadar geçerlidir.").arg(today.addDays(30).toString(QStringLiteral("dd.MM.yyyy"))) : QString();
            const QString yeni = rng.chance(0.05) ? QStringLiteral("E") : QStringLiteral("H");
            const QString note = rng.chance(0.05) ? QStringLiteral("Montaj öncesi %1 kontrol edilmelidir.").arg(util::trLower(part)) : QString();
            // Equivalents: items of the same part name fall into groups of two to five.
            int muadil = 0;
            if (rng.chance(0.3)) {
                auto it = openGroup.find(part);
                // Opens a group when the part has none or the last one is full. With a size of 3,
                // this item and the next two chosen with the same part name share the id, and a
                // fourth gets a new one. insert() replaces the old entry.
                if (it == openGroup.end() || it->second <= 0) it = openGroup.insert(part, qMakePair(muadilNext++, rng.range(2, 5)));
                muadil = it->first;
                // Counts this item. The last group of a part may stay short when the loop ends.
                --it->second;
            }
            const QString onceki = rng.chance(0.05) ? QStringLiteral("E-%1").arg(s.code) : QString();
            // Shelf position of letter, bay and level, from "A-01-01" to "H-40-06".
            const QString raf = QStringLiteral("%1-%2-%3").arg(QChar(u'A' + rng.below(8))).arg(rng.range(1, 40), 2, 10, QChar(u'0')).arg(rng.range(1, 6), 2, 10, QChar(u'0'));
            const double asgari = double(rng.range(2, 20));
            // The values follow the column list of the INSERT by position. Random draws sit inside
            // the list too, so moving a column also changes the order of the draws and with it the
            // data after this row.
            ins.row({s.code, s.name, uretici, orjinal, s.marka, QString::fromUtf8(c.prefix),
                     QString::fromUtf8(v.make), c.subs[sub], QStringLiteral("K%1").arg(rng.range(1, 9)), Null(), Null(),
                     raf, QString::fromUtf8(sup.codePrefix), Null(), anaGrup, alt1, alt2, QString::fromUtf8(v.make), unit,
                     double(minOrder), double(caseQty), s.price, kampanya == 1 ? money(s.price * 0.85) : 0.0,
                     alis, money(alis * 1.05), oldPrice, priceDate, s.vat,
                     foreign ? money(s.price / 38.0) : 0.0, foreign ? 2 : 0, 5 * rng.range(0, 3), kampanya, kmpOran,
                     kmpText, yeni, note, double(rng.range(0, 20)), double(rng.range(0, 5)), muadil, onceki, raf,
                     asgari, asgari * 10, dateText(today.addDays(-rng.below(900)))});

            // Balances and states of the three depots.
            auto depot = [&](double bal, double low) -> QString {
                // A balance above the minimum is in stock, one from just above zero up to the
                // minimum is short: with a minimum of 8, 9 gives "1VAR" and 8 gives "2KRT".
                if (bal > low) return QStringLiteral("1VAR");
                if (bal > 0) return QStringLiteral("2KRT");
                static const QVector<QString> none = {QStringLiteral("3YOL"), QStringLiteral("3ARA"), QStringLiteral("3MAL"),
                                                      QStringLiteral("4SU"), QStringLiteral("5YOK"), QStringLiteral("5YOK")};
                // An empty depot gets one of six entries. "5YOK" is listed twice and so takes a
                // third of these cases. Only this branch uses a draw.
                return none[rng.below(int(none.size()))];
            };
            // Zero with the given probability, otherwise 400 to the power of a random fraction,
            // cut to a whole number. That gives 1 to 399 with small stocks far more common: a
            // fraction of 0.5 gives 20.
            auto amount = [&](double pZero) { return rng.chance(pZero) ? 0.0 : double(int(std::pow(400.0, rng.unit()))); };
            s.balance = amount(0.2);
            s.status = depot(s.balance, asgari);
            const double b1 = amount(0.4), b2 = amount(0.6);
            // Receipts are set to the balance plus a surplus, and issues to that surplus, so
            // receipts minus issues equals the balance in the row.
            const double giris = s.balance + double(rng.range(0, 500));
            bak.row({s.code, s.balance, b1, b2, s.status, depot(b1, asgari), depot(b2, asgari),
                     rng.chance(0.2) ? "1" : "0", giris, giris - s.balance, double(rng.range(0, 10)), double(rng.range(0, 30)),
                     dateText(today.addDays(-rng.below(60))), dateText(today.addDays(-rng.below(30)))});

            // One to three vehicles. The first is the one in the item's name, so name and vehicle
            // list agree; the others are random models of the same make.
            const int nv = rng.range(1, 3);
            for (int k = 0; k < nv; ++k)
                sa.row({s.code, v.make, k == 0 ? model : QString::fromUtf8(v.models[rng.below(int(v.models.size()))])});
            // Half of the items get their original number as an OEM number, and some of those a
            // second, unrelated one.
            if (rng.chance(0.5)) {
                oem.row({s.code, orjinal});
                if (rng.chance(0.4)) oem.row({s.code, rng.pattern(QStringLiteral("## ### ###"))});
            }
            if (rng.chance(0.3))
                bil.row({s.code, QStringLiteral("%1\nÜretici: %2\nUyumlu araç: %3 %4\nGaranti süresi: %5 ay")
                                     .arg(s.name, s.marka, QString::fromUtf8(v.make), model)
                                     .arg(rng.chance(0.5) ? 12 : 24)});
            // About 8 percent of the items have a picture, and one in five of those has two.
            if (rng.chance(0.08)) {
                const int np = rng.chance(0.8) ? 1 : 2;
                for (int k = 0; k < np; ++k) {
                    const Picture &p = rng.chance(0.01) ? odd : pool[rng.below(int(pool.size()))];
                    // The file name is the item code, the picture's number from 1 and the
                    // extension, as in "FRN000001_1.jpg".
                    evr.row({s.code, QStringLiteral("%1_%2.%3").arg(s.code).arg(k + 1).arg(p.ext), p.bytes, "RESIM"});
                }
            }
            // Appended last, when all fields are filled; the position in this list is what
            // randomStock() returns later.
            stocks.append(s);
        }

        // Complementary groups of items bought together.
        Ins tu(db, "INSERT INTO tb_tamamlayici_urun(aciklama) VALUES(?)");
        Ins td(db, "INSERT INTO tb_tamamlayici_urundetay(tamamlayici_id, stok_kodu) VALUES(?,?)");
        const QVector<const char *> kits = {"FREN BAKIM SETİ", "TRİGER DEĞİŞİM SETİ", "PERİYODİK BAKIM SETİ", "DEBRİYAJ DEĞİŞİM SETİ",
                                            "SÜSPANSİYON YENİLEME SETİ", "SOĞUTMA BAKIM SETİ", "ATEŞLEME SETİ", "KIŞ BAKIM SETİ"};
        // One group per hundred items, within 5 and 2000.
        const int groups = std::clamp(items / 100, 5, 2000);
        for (int g = 0; g < groups; ++g) {
            // The eight names repeat with a rising number: group 0 is number 1 of the first name,
            // group 9 is number 2 of the second.
            tu.row({QStringLiteral("%1 %2").arg(QString::fromUtf8(kits[g % kits.size()])).arg(g / int(kits.size()) + 1)});
            // Has to be read here, before td inserts and changes the connection's last id.
            const qint64 id = tu.lastId();
            QSet<int> used;
            const int n = rng.range(2, 6);
            for (int k = 0; k < n; ++k) {
                const int si = randomStock();
                // A repeated item is skipped and not drawn again, so a group can end up smaller
                // than n, but it never lists an item twice.
                if (used.contains(si)) continue;
                used.insert(si);
                td.row({id, stocks[si].code});
            }
        }

        Ins kt(db, "INSERT INTO TB_KATALOG(katalogisim, katalogadres) VALUES(?,?)");
        kt.row({"Fren Sistemleri Kataloğu", "https://katalog.ornek.com.tr/fren"});
        kt.row({"Filtre Uygulama Kataloğu", "https://katalog.ornek.com.tr/filtre"});
        kt.row({"Süspansiyon Kataloğu", "https://katalog.ornek.com.tr/suspansiyon"});
        kt.row({"Elektrik ve Ateşleme Kataloğu", "https://katalog.ornek.com.tr/elektrik"});

        // Pairs a word with a comma-separated list of misspellings. The words are written mostly
        // without Turkish letters.
        Ins rb(db, "INSERT INTO tb_robot(d_kelime, y_kelime) VALUES(?,?)");
        rb.row({"BALATA", "BALATE,BALETA,BALTA"});
        rb.row({"AMORTISOR", "AMORTIZOR,AMARTISOR,AMORTSOR"});
        rb.row({"DEBRIYAJ", "DEBREYAJ,DEBRIYAS,DEBRAYAJ"});
        rb.row({"RULMAN", "RULMON,RULAMAN"});
        rb.row({"SILECEK", "SILICEK,SILEÇEK"});
        rb.row({"TERMOSTAT", "TERMOSTART,TERMOSTOT"});
        rb.row({"RADYATOR", "RADYETOR,RADIATOR"});
    }

    // -- representatives and sales support ----------------------------------
    void representatives()
    {
        Ins p(db, "INSERT INTO tb_plasiyer(plasiyer_giris_kodu, PLASIYER_KODU, ACIKLAMA, sifre, KULLANICITIPI, AKTIF, NETSISADI,"
                  " NETSISFIFRE, PLSKISIT, ISK_ISACTIVE, ISKKISIT_ISACTIVE, BYEDEK, SIPARIS_MESSAGE, POS_MESSAGE, ISOZELFIYAT, IADEYETKI,"
                  " CEPTEL, EMAIL) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        Ins pk(db, "INSERT INTO TB_PLSKAYIT(KOD, ACIKLAMA, CEPTEL, EMAIL) VALUES(?,?,?,?)");
        // Hashed once, since the demo accounts in this method share one password.
        const QString demoDigest = passwordDigest(QStringLiteral("1234"));
        for (int i = 0; i < repCount; ++i) {
            const QString code = QStringLiteral("P%1").arg(i + 1, 2, 10, QChar(u'0'));
            const QString first = QString::fromUtf8(firstNames()[rng.below(int(firstNames().size()))]);
            const QString last = QString::fromUtf8(surnames()[rng.below(int(surnames().size()))]);
            // Turkish casing: "ÇİFTÇİ" is "Çiftçi", not "i" with a combining dot.
            const QString name = first + u' ' + last.left(1) + util::trLower(last.mid(1));
            const QString tel = rng.pattern(QStringLiteral("0 53# ### ## ##"));
            // The name parts are folded to ASCII here only; the stored name keeps its Turkish
            // letters.
            const QString mail = asciiFold(first) + u'.' + asciiFold(last) + QStringLiteral("@ornek.com.tr");
            // Each representative sees only the own customers in the lookup.
            const QString kisit = QStringLiteral(" AND PLASIYER_KODU='%1'").arg(code);
            // The first representative has both optional rights switched on for certain, and its
            // row skips those two draws. The others get them at random.
            p.row({code, code, name, demoDigest, 1, "E", QStringLiteral("PLS%1").arg(i + 1), QString(), kisit,
                   1, i == 0 ? 1 : int(rng.chance(0.5)), 0, 0, 0, i == 0 ? 1 : int(rng.chance(0.3)), "PLASIYER", tel, mail});
            pk.row({code, name, tel, mail});
            // Only codes in this list are handed to customers; the two accounts below are left out
            // of it.
            reps.append(code);
        }
        // A support account of type 2. webOrders() names D01 as the one who approved, locked or
        // transferred an order.
        p.row({"D01", "", "Satış Destek", demoDigest, 2, "E", "DESTEK", QString(), "", 1, 0, 0, 1, 1, 1, "DESTEK",
               "0 850 000 00 01", "destek@ornek.com.tr"});
        // An account that is switched off. The code cannot meet a generated one, because repCount
        // stops at 40.
        p.row({"P99", "P99", "Ayrılan Plasiyer", demoDigest, 1, "H", "PLS99", QString(), " AND PLASIYER_KODU='P99'", 0, 0, 0, 0, 0, 0,
               "", Null(), Null()});
    }

    // -- customers, terminals, permissions -----------------------------------
    void customers()
    {
        Ins c(db, "INSERT INTO TB_CARISABIT(CARI_KOD, CARI_ISIM, ADRES1, ADRES2, IL, ILCE, TEL1, TEL2, EMAIL, VERGI_DAIRESI, VERGI_NO,"
                  " BOLGE_KODU, BOLGE_ACIKLAMA, KOSUL_KODU, PLASIYER_KODU, CARI_DURUMU, AYNICARI, IS_KARGOLIMIT, BYEDEK, IADEYETKI, VADE_GUNU,"
                  " KAYIT_TARIHI, sifre1, sifre2, sifre3, sifre4, kl_baslik, kl_stok_kodu, kl_bakiye, kl_sizin_fiyatiniz)"
                  " VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        Ins cs(db, "INSERT INTO TBLCASABIT(CARI_KOD, CARI_ISIM, CARI_ADRES, CARI_IL, CARI_ILCE, CARI_TEL, PLASIYER_KODU, VERGI_DAIRESI,"
                   " VERGI_NUMARASI, KOSULKODU) VALUES(?,?,?,?,?,?,?,?,?,?)");
        Ins t(db, "INSERT INTO TB_TERMINAL(CARI_KOD, TERMINAL_NO, ACIKLAMA, AKTIF) VALUES(?,?,?,?)");
        Ins y(db, "INSERT INTO TB_CARIYETKI(CARI_KOD, TERMINAL_NO, SIPARIS_GECME, ARAMA_YAPSIN, HAREKET_GORME, YASLANDIRMA_GORME,"
                  " POS_KULLANIM, BEKLEMEVRAK_GORME, ENCOKSATAN_GORME, REPXPERT_GORME, RESIM_GOSTER, MUADIL_GOSTER, MIKTAR_GOSTERME)"
                  " VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?)");
        const QString demo = passwordDigest(QStringLiteral("1234"));
        // This digest depends on the options; only the second demo customer gets it.
        const QString initial = passwordDigest(opt.initialPassword);
        const QString demo2 = passwordDigest(QStringLiteral("5678"));
        // Counts linked accounts so that two in a row share a group: counts 0 and 1 give G002, 2
        // and 3 give G003. An odd total leaves the last one alone in its group.
        int linkGroup = 0;
        for (int i = 0; i < customerCount; ++i) {
            Customer cu;
            // Four digits are enough because customerCount is capped at 5000.
            cu.code = QStringLiteral("120.01.%1").arg(i + 1, 4, 10, QChar(u'0'));
            const QString sn = QString::fromUtf8(surnames()[rng.below(int(surnames().size()))]);
            const QString business = QString::fromUtf8(businessWords()[rng.below(int(businessWords().size()))]);
            const QString form = QString::fromUtf8(companyForms()[rng.below(int(companyForms().size()))]);
            cu.name = QStringLiteral("%1 %2 %3").arg(sn, business, form);
            // Province, district and area code are taken from this one row, so they match.
            const Place &pl = places()[rng.below(int(places().size()))];
            cu.il = QString::fromUtf8(pl.il);
            cu.ilce = QString::fromUtf8(pl.ilce);
            cu.adres = QStringLiteral("%1 No:%2").arg(QString::fromUtf8(streets()[rng.below(int(streets().size()))])).arg(rng.range(1, 180));
            cu.tel = QStringLiteral("0 (%1) ").arg(QString::fromUtf8(pl.area)) + rng.pattern(QStringLiteral("### ## ##"));
            cu.kosul = QStringLiteral("K%1").arg(rng.range(1, 6), 2, 10, QChar(u'0'));
            // Dealt out in turn, so no representative is left without customers.
            cu.pls = reps[i % reps.size()];
            QString durum = QStringLiteral("");
            // The second chance applies only if the first fails: 5 percent get "B" and about 1.9
            // percent "C".
            if (rng.chance(0.05)) durum = QStringLiteral("B");
            else if (rng.chance(0.02)) durum = QStringLiteral("C");
            QString ayni = QStringLiteral("");
            if (i == 0 || i == 3) ayni = QStringLiteral("G001"); // the first demo customer has a linked account
            else if (i > 5 && rng.chance(0.1)) ayni = QStringLiteral("G%1").arg(2 + (linkGroup++) / 2, 3, 10, QChar(u'0'));
            // The demo accounts.
            QString s1 = demo, s2, s3, s4;
            // The first customer is the main demo account: a known condition, an open status and
            // further passwords. Its fourth password stays unset to go with terminal 4 below.
            if (i == 0) {
                cu.kosul = QStringLiteral("K01");
                durum = QStringLiteral("");
                s2 = demo2;
                s3 = demo;
            }
            // The second customer has only the initial password, and its status is cleared in case
            // a random one was set above.
            if (i == 1) {
                s1 = initial;
                durum = QStringLiteral("");
            }
            // The third customer always shows status "B".
            if (i == 2) durum = QStringLiteral("B");
            // Overrides the turn-based choice above, so the three demo accounts belong to the
            // first representative.
            if (i < 3) cu.pls = reps.first();
            // Passwords that are unset go in as NULL, not as empty text, so a slot without a
            // password can be told from one that has a digest.
            c.row({cu.code, cu.name, cu.adres, rng.chance(0.3) ? QStringLiteral("Kat:%1").arg(rng.range(1, 4)) : QString(), cu.il, cu.ilce,
                   cu.tel, rng.chance(0.4) ? QStringLiteral("0 (%1) ").arg(QString::fromUtf8(pl.area)) + rng.pattern(QStringLiteral("### ## ##")) : QString(),
                   asciiFold(sn) + QStringLiteral("@bayi%1.ornek.com.tr").arg(i + 1), QStringLiteral("%1 V.D.").arg(cu.ilce), rng.digits(10),
                   QStringLiteral("B%1").arg(rng.range(1, 6)), QStringLiteral("%1 BÖLGESİ").arg(cu.il), cu.kosul, cu.pls, durum, ayni,
                   i == 0 ? 1 : int(rng.chance(0.3)), int(rng.chance(0.1)), i == 0 ? QStringLiteral("BAYI") : QStringLiteral(""), 30 * rng.range(1, 3),
                   dateText(today.addDays(-rng.range(200, 3000))), s1, s2.isEmpty() ? QString() : s2, s3.isEmpty() ? QString() : s3,
                   s4.isEmpty() ? QString() : s4, i == 0 ? QStringLiteral("SATIŞ FİYATINIZ") : QString(), i == 2 ? 2 : 1, i == 2 ? 2 : 0, 0});
            cs.row({cu.code, cu.name, cu.adres, cu.il, cu.ilce, cu.tel, cu.pls, QStringLiteral("%1 V.D.").arg(cu.ilce), rng.digits(10), cu.kosul});
            // Each customer has terminal 1; later rows that name a terminal mostly use this
            // number.
            t.row({cu.code, 1, "Merkez", "E"});
            if (i == 0) {
                t.row({cu.code, 2, "Depo", "E"});
                t.row({cu.code, 3, "Eski kasa", "H"}); // switched off by the distributor
                t.row({cu.code, 4, "Yeni kasa", "E"}); // set up, no password yet
            } else if (rng.chance(0.15)) {
                t.row({cu.code, 2, "Şube", "E"});
            }
            if (i == 0) {
                // The two terminals of the main account have contrasting rights: nearly all on for
                // the first, ordering off for the second.
                y.row({cu.code, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0});
                y.row({cu.code, 2, 0, 1, 1, 0, 0, 1, 1, 0, 1, 1, 1});
            } else if (i != 1 && rng.chance(0.6)) {
                // Written as "not a small chance", so a right is on in most rows: 0.05 means 95
                // percent on. The second customer is left out and gets no row here.
                y.row({cu.code, 1, int(!rng.chance(0.05)), int(!rng.chance(0.05)), int(!rng.chance(0.1)), int(!rng.chance(0.2)),
                       int(!rng.chance(0.3)), 1, 1, int(!rng.chance(0.3)), 1, 1, int(rng.chance(0.2))});
            }
            // The list position has meaning from here on: 0 is the main demo customer, and the
            // methods below test for it.
            custs.append(cu);
        }
    }

    // -- open baskets ---------------------------------------------------------
    void baskets()
    {
        Ins b(db, "INSERT INTO tb_sepet(cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, cep_isk, kayit_id, sp_not,"
                  " OZELFIYAT, sp_onay, kayit_zamani) VALUES(?,?,?,?,?,?,?,?,?,?,?,?)");
        // Starts behind the three demo accounts, so their baskets are empty at first.
        for (int i = 3; i < custs.size(); ++i) {
            if (!rng.chance(0.25)) continue;
            const Customer &c = custs[i];
            const int n = rng.range(1, 6);
            for (int k = 0; k < n; ++k) {
                const Stock &s = stocks[randomStock()];
                // Decides who filled this line. A representative's line carries that code as its
                // writer and may have the extra 2 percent discount; a customer's line carries the
                // customer code and no discount.
                const bool byRep = rng.chance(0.4);
                b.row({c.code, s.code, double(rng.range(1, 10)), byRep ? "E" : "H", byRep ? c.pls : QStringLiteral(""), 1,
                       byRep && rng.chance(0.3) ? 2.0 : 0.0, byRep ? c.pls : c.code, rng.chance(0.2) ? QStringLiteral("Acil lazım") : QStringLiteral(""),
                       0.0, int(!rng.chance(0.1)), stamp(10, 8, 19)});
            }
        }
    }

    // -- customer and purchase orders in the ERP ------------------------------
    struct ErpOrder {
        // The only link between the systems: web orders and invoices quote this number.
        QString no;
        int cust;
        QDate date;
    };
    // Filled by erpOrders() with customer orders only, not with purchase orders.
    QVector<ErpOrder> erpOrderList;

    void erpOrders()
    {
        Ins m(db, "INSERT INTO TBLSIPAMAS(SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, TIPI, KOD1, KOD2, ACIKLAMA, UPDATE_KODU, BRUTTUTAR,"
                  " KDV, GENELTOPLAM, PLA_KODU, KAYITTARIHI, ODEMETARIHI) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        Ins t(db, "INSERT INTO TBLSIPATRA(SUBE_KODU, STOK_KODU, FISNO, STHAR_FTIRSIP, STHAR_GCKOD, STHAR_HTUR, STHAR_TARIH, STHAR_TESTAR,"
                  " STHAR_ACIKLAMA, STHAR_CARIKOD, STHAR_GCMIK, STHAR_GCMIK2, FIRMA_DOVTUT, STHAR_MALFISK, FIRMA_DOVMAL, KKMALF, L_YEDEK9,"
                  " C_YEDEK6, STHAR_NF, STHAR_BF, STHAR_KDV, STHAR_SATISK, STHAR_SATISK2, STRA_SATISK3, STRA_SATISK4, STRA_SIPKONT, DEPO_KODU,"
                  " EKALAN1, VADE_TARIHI, STHAR_ODEGUN, KOSULKODU, PLASIYER_KODU) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        Ins ek(db, "INSERT OR IGNORE INTO TBLFATUEK(SUBE_KODU, FKOD, FATIRSNO, CKOD, ACIK1, ACIK2, ACIK3, ACIK4, ACIK8) VALUES(?,?,?,?,?,?,?,?,?)");
        // Two orders per customer: 250 customers give 500.
        const int orders = std::clamp(customerCount * 2, 40, 12000);
        for (int o = 0; o < orders; ++o) {
            // The first demo customer always has open orders.
            const int ci = o < 3 ? 0 : rng.below(int(custs.size()));
            const Customer &c = custs[ci];
            const QString no = docNo('S', ++fisCounter);
            const QDate d = today.addDays(-rng.below(120));
            const int lines = rng.range(1, 6);
            double brut = 0, kdv = 0;
            // For the first three orders the && stops early, so they are never closed and use no
            // draw here.
            const bool closedOrder = o >= 3 && rng.chance(0.25);
            for (int l = 0; l < lines; ++l) {
                const Stock &s = stocks[randomStock()];
                const double qty = double(rng.range(1, 12));
                // Delivered so far: nothing, part of it, or all of it.
                double delivered = 0;
                // Full delivery comes from a closed order or a 30 percent chance per line.
                // Otherwise 40 percent get a part from 0 to one less than ordered, so such a line
                // is still open.
                if (closedOrder || rng.chance(0.3)) delivered = qty;
                else if (rng.chance(0.4)) delivered = double(rng.range(0, int(qty) - 1));
                // Resets the demo customer's orders after the draws were made, which keeps the
                // random stream the same for them as for other orders.
                if (o < 3) delivered = 0;
                // The unit price is rounded before it is multiplied, so the VAT below is based on
                // the price that is stored.
                const double net = money(netPrice(c, s));
                brut += qty * s.price;
                kdv += qty * net * s.vat / 100;
                // Set per line, so one order can hold both cancelled and live lines.
                const bool cancelled = o >= 3 && rng.chance(0.03);
                // The customer code goes into the text column as well as the account column;
                // fieldWork() later takes it from the text column. The line number l + 1 starts at
                // 1.
                t.row({0, s.code, no, "6", "C", cancelled ? "K" : "H", dateText(d), dateText(d.addDays(rng.range(1, 15))), c.code, c.code,
                       qty, qty, delivered, 0.0, 0.0, 0.0, 0, rng.chance(0.02) ? QStringLiteral("P") : QString(), net, s.price, s.vat,
                       0.0, 0.0, 0.0, 0.0, l + 1, 1, Null(), dateText(d.addDays(60)), 60, c.kosul, c.pls});
            }
            // Written after the lines, because its sums are only known then.
            m.row({0, "6", no, c.code, dateText(d), 2, c.pls, Null(), Null(), Null(), money(brut), money(kdv), money(brut + kdv), c.pls,
                   dateTimeText(d, rng.range(8 * 3600, 18 * 3600)), dateText(d.addDays(60))});
            ek.row({0, "6", no, c.code, QString::number(rng.range(1, 5)), "ANLAŞMALI KARGO", "BVAR", "ANLAŞMALI KARGO",
                    rng.chance(0.3) ? QStringLiteral("Öğleden önce teslim") : QString()});
            erpOrderList.append({no, ci, d});
        }
        // Purchase orders from the suppliers (open quantities on the way in).
        const int purchases = std::clamp(items / 50, 10, 4000);
        // Purchase orders share both tables with customer orders. The type "7" in place of "6" and
        // the direction "G" in place of "C" tell them apart, so a query on these tables must
        // filter by type.
        for (int o = 0; o < purchases; ++o) {
            const QString no = docNo('T', o + 1);
            const QDate d = today.addDays(-rng.below(60));
            const int lines = rng.range(1, 8);
            for (int l = 0; l < lines; ++l) {
                const Stock &s = stocks[randomStock()];
                const double qty = double(rng.range(10, 200));
                // Half of the lines have nothing delivered, the others half of the quantity cut to
                // a whole number: 25 ordered gives 12. No line is complete, so quantities on the
                // way remain.
                t.row({0, s.code, no, "7", "G", "H", dateText(d), dateText(d.addDays(20)), s.marka, s.marka, qty, qty,
                       rng.chance(0.5) ? 0.0 : double(int(qty / 2)), 0.0, 0.0, 0.0, 0, QString(), money(s.price * 0.6), money(s.price * 0.6),
                       s.vat, 0.0, 0.0, 0.0, 0.0, l + 1, 1, Null(), dateText(d.addDays(90)), 90, Null(), Null()});
            }
            m.row({0, "7", no, s_supplierCode(o), dateText(d), 2, Null(), Null(), Null(), Null(), 0.0, 0.0, 0.0, Null(), dateText(d), Null()});
        }
    }
    // Deals out the twenty suppliers in turn: orders 0 and 20 go to the same one.
    QString s_supplierCode(int o) const { return QString::fromUtf8(suppliers()[o % suppliers().size()].name); }

    // -- web orders (ordering database) --------------------------------------
    void webOrders()
    {
        Ins h(db, "INSERT INTO tb_siparis(cari_kodu, kayit_carikodu, tarih, plasiyermi, plasiyer_kodu, terminal_no, GONDERENID, siparis_not,"
                  " SEVKTIPI, SEVKFIRMA, ISNAKLIYE, NAKLIYE_TUTAR, SUBE_KODU, DEPO_KODU, CARICARPAN, vade, brut_toplam, iskonto, kdv,"
                  " genel_toplam, genel_isk1o, genel_isk1t, onaylanmis, muhasebe_onay, onaylayan, onay_tarih, kilitli, kilit_sifre,"
                  " kilit_aciklama, kilit_kullanici, HATAACK, entegre, entegre_no, aktaran, siparis_yanit)"
                  " VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        Ins d(db, "INSERT INTO tb_siparisdetay(siparis_no, cari_kodu, SIRA, stok_kodu, sp_not, miktar, brutfiyat, genel_isk1, isk1, isk2,"
                  " isk3, isk4, isk5, isk6, netfiyat, nettoplam, kdv_orani, DEPO_KODU, KAYIT_ID, GONDEREN_ID) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        Ins tmp(db, "INSERT INTO tb_siparis_temp(siparis_no, cari_kodu, stok_kodu, miktar) VALUES(?,?,?,?)");
        const int orders = std::clamp(customerCount * 2, 30, 10000);
        for (int o = 0; o < orders; ++o) {
            // The first two orders belong to the main demo customer.
            const int ci = o < 2 ? 0 : rng.below(int(custs.size()));
            const Customer &c = custs[ci];
            const bool byRep = rng.chance(0.4);
            // States: most transferred, some waiting, a few failed or deleted.
            QString state = QStringLiteral("E");
            // Drawn even for the first two orders, whose state is fixed, so they use the stream in
            // the same way.
            const double r = rng.unit();
            // Out of 100 orders about 15 wait as "H", 3 failed as "X", 3 are deleted as "S", and
            // the other 79 or so keep "E" for transferred. The first two always wait.
            if (o < 2 || r < 0.15) state = QStringLiteral("H");
            else if (r < 0.18) state = QStringLiteral("X");
            else if (r < 0.21) state = QStringLiteral("S");
            // Waiting orders are at most two days old, the others up to 150 days.
            const QDate date = state == QStringLiteral("H") ? today.addDays(-rng.below(3)) : today.addDays(-rng.range(1, 150));
            const QString when = dateTimeText(date, rng.range(8 * 3600, 19 * 3600));
            const int lines = rng.range(1, 8);
            // One line held back in memory. The header is inserted first and needs the totals of
            // all lines, while the detail rows need the number the header is given.
            struct L {
                QString code;
                double qty, price, net, vat;
                // Copy of the rate set, so the percentages stored per line are those used for its
                // price.
                QVector<double> r;
            };
            QVector<L> ls;
            double brut = 0, isk = 0, kdv = 0;
            // A discount on the whole order, applied on top of the line rates.
            const double g1 = rng.chance(0.2) ? 2.0 : 0.0;
            for (int l = 0; l < lines; ++l) {
                const Stock &s = stocks[randomStock()];
                // Items without a price cannot be ordered, so an order may have fewer lines than
                // drawn.
                if (s.price <= 0) continue;
                // The rate set must hold at least six entries, as the loop below reads them by
                // index. conditions() ensures this for each pairing of K01 to K06 with a supplier
                // group.
                L x{s.code, double(rng.range(1, 10)), s.price, 0, s.vat, rates.value(c.kosul + u'|' + grupOf.value(s.marka))};
                double f = 1;
                for (int k = 0; k < 6; ++k) f *= 1 - x.r[k] / 100;
                // Contains the line rates but not the general discount, which is stored in a
                // column of its own.
                x.net = money(x.price * f);
                brut += x.qty * x.price;
                // Discount of the line from both sources. With quantity 2, price 100, f = 0.9 and
                // g1 = 2 the gross is 200 and the discount 200 * (1 - 0.98 * 0.9) = 23.60. VAT at
                // 20 percent is then 35.28, and the order totals 200 - 23.60 + 35.28 = 211.68.
                isk += x.qty * x.price * (1 - (1 - g1 / 100) * f);
                kdv += x.qty * x.price * (1 - g1 / 100) * f * x.vat / 100;
                ls.append(x);
            }
            // Happens when all drawn items had no price; no header is written, so none is left
            // without lines.
            if (ls.isEmpty()) continue;
            // Only waiting orders can be locked, and the first two stay unlocked for the demo
            // customer.
            const bool locked = state == QStringLiteral("H") && o >= 2 && rng.chance(0.1);
            // An order that has left the waiting state counts as approved; of the waiting ones
            // about 30 percent are.
            const bool approved = state != QStringLiteral("H") || rng.chance(0.3);
            QString entegre;
            // Only transferred orders carry an ERP number. It must come from erpOrderList, which
            // is why erpOrders() runs earlier.
            if (state == QStringLiteral("E") && !erpOrderList.isEmpty()) entegre = erpOrderList[rng.below(int(erpOrderList.size()))].no;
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
            // Taken at once, since the inserts into the detail and temp tables below would change
            // it.
            const qint64 sipNo = h.lastId();
            for (int l = 0; l < ls.size(); ++l) {
                const L &x = ls[l];
                d.row({sipNo, c.code, l + 1, x.code, QStringLiteral(""), x.qty, x.price, g1, x.r[0], x.r[1], x.r[2], x.r[3], x.r[4], x.r[5],
                       x.net, money(x.net * x.qty), x.vat, 1, sender, sender});
                // A share of the transferred lines is also written to the temp table, under the
                // same order number.
                if (state == QStringLiteral("E") && rng.chance(0.3)) tmp.row({sipNo, c.code, x.code, x.qty});
            }
        }
    }

    // -- invoices, delivery notes, movements ----------------------------------
    void invoices()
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
        // Delivery notes are counted apart from invoices, so both series run without gaps.
        int irsCounter = 0;
        for (int ci = 0; ci < custs.size(); ++ci) {
            const Customer &c = custs[ci];
            // The main demo customer always has twelve documents, the others two to fourteen.
            const int docs = ci == 0 ? 12 : rng.range(2, 14);
            // What the customer still owes from the invoices below; the payments after the loop
            // are measured by it.
            double debt = 0;
            for (int k = 0; k < docs; ++k) {
                const QDate d = today.addDays(-rng.range(1, 450));
                // Four in five are invoices of type "1", the rest delivery notes of type "3". The
                // type is repeated in the line, header and extra rows and ties them together with
                // the number.
                const bool invoice = rng.chance(0.8);
                const QString ftirsip = invoice ? QStringLiteral("1") : QStringLiteral("3");
                const QString no = invoice ? docNo('F', ++invCounter) : docNo('I', ++irsCounter);
                const int lines = rng.range(1, 6);
                double brut = 0, net = 0, kdv = 0, qtySum = 0;
                const QString sip = erpOrderList.isEmpty() ? QString() : erpOrderList[rng.below(int(erpOrderList.size()))].no;
                for (int l = 0; l < lines; ++l) {
                    const Stock &st = stocks[randomStock()];
                    const double qty = double(rng.range(1, 10));
                    const QVector<double> r = rates.value(c.kosul + u'|' + grupOf.value(st.marka));
                    // Uses four rates, the four that the movement row has columns for, and rounds
                    // the unit price before totals are built from it.
                    const double nf = money(st.price * (1 - r[0] / 100) * (1 - r[1] / 100) * (1 - r[2] / 100) * (1 - r[3] / 100));
                    brut += qty * st.price;
                    net += qty * nf;
                    kdv += qty * nf * st.vat / 100;
                    qtySum += qty;
                    // The ERP keeps the first rate as a fraction of 100000.
                    s.row({st.code, no, l + 1, qty, qty, "C", dateText(d), ftirsip, invoice ? "F" : "I", "H", c.code, c.code,
                           invoice ? QString() : no, invoice ? QString() : dateText(d), 0, 1, nf, st.price, st.vat,
                           r[0] / 100000.0, r[1], r[2], r[3], st.price, 60, sip, l + 1, c.pls, QString(), dateText(d.addDays(60))});
                }
                // Discount is the list total minus the net total, and VAT is added to the net. Two
                // pieces at 100 with a net price of 90 and 20 percent VAT give 200 gross, 20
                // discount, 36 VAT and 216 in total.
                f.row({0, ftirsip, no, c.code, dateText(d), 2, "H", c.pls, Null(), invoice ? QStringLiteral("Satış faturası") : QStringLiteral("Sevk irsaliyesi"),
                       dateTimeText(d, 17 * 3600), c.kosul, c.pls, qtySum, money(brut), money(brut - net), 0.0, 0.0, 60,
                       dateText(d.addDays(60)), money(kdv), money(net + kdv)});
                ek.row({0, ftirsip, no, c.code, QString::number(rng.range(1, 6)), "ANLAŞMALI KARGO", "BVAR", "ANLAŞMALI KARGO"});
                // Only invoices create a debt, points and an electronic document; a delivery note
                // moves goods but leaves the account alone.
                if (invoice) {
                    ch.row({c.code, dateText(d), dateText(d.addDays(60)), no, QStringLiteral("Satış Faturası"), "B", money(net + kdv), 0.0, c.pls});
                    debt += money(net + kdv);
                    // The pattern holds a fixed 4 at the start of the third group, where a version
                    // 4 UUID has its version digit. The other places are filled with decimal
                    // digits.
                    if (rng.chance(0.7))
                        eb.row({no, c.code, rng.pattern(QStringLiteral("########-####-4###-####-############")),
                                rng.chance(0.7) ? "EFATURA" : "EARSIV"});
                    // One point per 100 of the invoice total, kept with two decimals.
                    if (rng.chance(0.4)) pu.row({c.code, dateText(d), no, QStringLiteral("Fatura puanı"), money((net + kdv) / 100)});
                }
            }
            // Payments against part of the debt.
            const int pays = rng.range(1, 5);
            // Each payment takes 10 to 40 percent of what is left, so the debt shrinks without
            // turning negative. Five payments of 40 percent on 1000 leave 1000 * 0.6^5 = 77.76.
            for (int k = 0; k < pays && debt > 0; ++k) {
                const QDate d = today.addDays(-rng.range(1, 300));
                const double amount = money(debt * rng.real(0.1, 0.4));
                const bool cash = rng.chance(0.6);
                // Payments go into the credit column with debit at zero, the reverse of an
                // invoice. The type is "D" for cash and "E" for a cheque.
                ch.row({c.code, dateText(d), dateText(d), QStringLiteral("T%1").arg(rng.digits(7)),
                        cash ? QStringLiteral("Nakit Tahsilat") : QStringLiteral("Çek Girişi"), cash ? "D" : "E", 0.0, amount, c.pls});
                debt -= amount;
            }
            // About one customer in twenty also has a returned-goods entry of type "C", likewise a
            // credit.
            if (rng.chance(0.05)) ch.row({c.code, dateText(today.addDays(-rng.range(10, 90))), Null(), QStringLiteral("IA%1").arg(rng.digits(6)),
                                          QStringLiteral("İade Faturası"), "C", 0.0, money(rng.real(100, 2000)), c.pls});
        }
        // Goods received from the suppliers: entry movements.
        const int entries = std::clamp(items / 20, 20, 20000);
        for (int k = 0; k < entries; ++k) {
            const Stock &st = stocks[randomStock()];
            const QDate d = today.addDays(-rng.range(0, 200));
            const QString no = docNo('G', k + 1);
            // Receipts share the movement table with sales; direction "G" and type "2" separate
            // them from "C" with "1" or "3". The price is 60 percent of the list price, as in the
            // purchase orders.
            s.row({st.code, no, 1, double(rng.range(10, 300)), 0.0, "G", dateText(d), "2", "F", "H", st.marka, st.marka, QString(), QString(),
                   0, 1, money(st.price * 0.6), money(st.price * 0.6), st.vat, 0.0, 0.0, 0.0, 0.0, st.price, 90, QString(), 1, QString(),
                   QString(), dateText(d.addDays(90))});
        }
    }

    // -- cheques, bank accounts, card payments --------------------------------
    void finance()
    {
        Ins ck(db, "INSERT INTO TB_CEKSENET(CARI_KOD, EVRAK_TIPI, EVRAKNO, VADETARIH, ASIL_BORCLU, TUTAR, EVRAK_BILGI, CIRO_TARIH, CIRO_ISIM, SERINO, DURUM)"
                   " VALUES(?,?,?,?,?,?,?,?,?,?,?)");
        const QVector<const char *> banks = {"Marmara Bankası", "Ege Bankası", "Karadeniz Bankası", "Toros Bankası"};
        for (int ci = 0; ci < custs.size(); ++ci) {
            // The main demo customer always has papers; for the others the chance is 30 percent.
            if (ci != 0 && !rng.chance(0.3)) continue;
            const Customer &c = custs[ci];
            const int n = rng.range(1, 4);
            for (int k = 0; k < n; ++k) {
                const bool cek = rng.chance(0.7);
                // Endorsement date and name are set together or are both NULL, as both depend on
                // this flag.
                const bool endorsed = rng.chance(0.3);
                // Due dates lie 5 to 120 days ahead, so the papers are still open on the demo
                // date.
                ck.row({c.code, cek ? "Çek" : "Senet", rng.digits(7), dateText(today.addDays(rng.range(5, 120))), c.name,
                        money(rng.real(1000, 25000)), cek ? QStringLiteral("%1 / %2").arg(QString::fromUtf8(banks[rng.below(int(banks.size()))]), c.il) : c.il,
                        endorsed ? dateText(today.addDays(-rng.range(1, 30))) : QString(),
                        endorsed ? QString::fromUtf8(suppliers()[rng.below(int(suppliers().size()))].name) : QString(),
                        QStringLiteral("%1%2").arg(QChar(u'A' + rng.below(6))).arg(rng.digits(6)), "B"});
            }
        }
        Ins bh(db, "INSERT INTO TB_BANKAHESAP(banka_adi, subesi, hesap_no, iban_no, aciklama) VALUES(?,?,?,?,?)");
        // The bank's position also picks the town of the branch, so there must be at least as many
        // places as banks.
        for (int k = 0; k < banks.size(); ++k)
            bh.row({banks[k], QStringLiteral("%1 Şubesi").arg(QString::fromUtf8(places()[k].ilce)), rng.digits(8),
                    rng.pattern(QStringLiteral("TR## 0000 #### #### #### #### ##")),
                    k == 0 ? QStringLiteral("TL hesabı") : QStringLiteral("TL / EUR hesabı")});

        Ins oi(db, "INSERT INTO TB_ODEMEISTEK(CARI_KOD, PLASIYERMI, PLASIYER_KODU, TERMINAL_NO, TUMU, SIPARIS_NOT, GONDERENID, NAKLIYE, TUTAR,"
                   " KAYIT_ZAMANI, DURUM) VALUES(?,?,?,?,?,?,?,?,?,?,?)");
        Ins sp(db, "INSERT INTO TB_SANALPOS(ODEMENO, CARI_KOD, PLASIYER_KODU, ISLEMTARIHI, BANKAADI, TAKSITSAYISI, KARTUZERINDEKIISIM, KARTNO,"
                   " ONAYKODU, IPADRES, TUTAR, KOMISYONLUTUTAR, IS3D, BILDIRILDI) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        const int payments = std::clamp(customerCount / 3, 8, 2000);
        for (int k = 0; k < payments; ++k) {
            // The first two payments go to the main demo customer.
            const int ci = k < 2 ? 0 : rng.below(int(custs.size()));
            const Customer &c = custs[ci];
            const QDate d = today.addDays(-rng.range(0, 90));
            const double amount = money(rng.real(250, 15000));
            const QString when = dateTimeText(d, rng.range(9 * 3600, 22 * 3600));
            // Each payment is written as a request and as a card transaction with the same amount
            // and time.
            oi.row({c.code, "H", QString(), 1, 0, "DIREK POS", c.code, 0.0, amount, when, "O"});
            // Six in ten are paid at once, the others in two to six instalments.
            const int taksit = rng.chance(0.6) ? 1 : rng.range(2, 6);
            // The request's id becomes the payment number. It is read while the list is built,
            // before this statement inserts its own row. The asterisks of the card number survive
            // because pattern() only replaces '#'. The amount with commission grows by 1.5 percent
            // for each instalment after the first: 1000 in three gives 1030.
            sp.row({oi.lastId(), c.code, c.pls, when, banks[rng.below(int(banks.size()))], taksit,
                    holder(),
                    rng.pattern(QStringLiteral("######********####")), rng.digits(6),
                    QStringLiteral("10.%1.%2.%3").arg(rng.range(0, 255)).arg(rng.range(0, 255)).arg(rng.range(1, 254)), amount,
                    money(amount * (1 + 0.015 * (taksit - 1))), rng.chance(0.9) ? "E" : "H", 1});
        }
        Ins dos(db, "INSERT INTO tb_snlps_DigerOdemeSistemleri(SISTEM_ADI, URL, ISAKTIF) VALUES(?,?,?)");
        dos.row({"LORVANTEX", "https://odeme2.ornek.com.tr/", 0});
    }

    // -- messages, banners, ticker ---------------------------------------------
    void messaging()
    {
        Ins m(db, "INSERT INTO TB_MESAJ(TIP, ACIKLAMA, RESIM, YERI, HEDEF, KOD, BASLANGIC, BITIS, AKTIF) VALUES(?,?,?,?,?,?,?,?,?)");
        // The period starts ten days before the demo date and ends sixty after it, so these
        // messages are current on that date.
        const QString from = dateText(today.addDays(-10)), to = dateText(today.addDays(60));
        m.row({"M", "Değerli bayimiz, yeni fiyat listemiz yürürlüğe girmiştir.", Null(), "A", "", "", from, to, 1});
        m.row({"M", "Fren sistemlerinde bu aya özel %10 ek iskonto!", Null(), "P", "C", "", from, to, 1});
        // A picture message has no text, and the text messages have no picture; the type is "R" or
        // "M" accordingly.
        m.row({"R", Null(), encodeImage(drawPicture(rng, 380, 200), "PNG"), "P", "", "", from, to, 1});
        m.row({"M", "Aylık satış hedefleri güncellendi, lütfen raporları kontrol ediniz.", Null(), "P", "P", "", from, to, 1});
        // Out of use twice over: its period ended long ago and it is marked inactive.
        m.row({"M", "Eski duyuru", Null(), "", "", "", dateText(today.addDays(-400)), dateText(today.addDays(-300)), 0});

        Ins b(db, "INSERT INTO TB_BANNER(YER, RESIM, ARAMATEXT, MARKA, LINK, ISLINK, STOKKODU, URETICIKODU, AKTIF) VALUES(?,?,?,?,?,?,?,?,?)");
        const QVector<const char *> words = {"BALATA", "FİLTRE", "AMORTİSÖR", "TRİGER", "DEBRİYAJ", "BUJİ"};
        // Three banners for each of three positions. The "F" position needs a wide strip of 450 by
        // 30, the other two take 172 by 75.
        for (const char *yer : {"L", "R", "F"}) {
            for (int k = 0; k < 3; ++k) {
                const QByteArray img = encodeImage(drawPicture(rng, yer[0] == 'F' ? 450 : 172, yer[0] == 'F' ? 30 : 75), "JPG");
                // The third banner of a position opens a web address, the first two start a
                // search; the second also narrows it to a brand.
                const bool search = k != 2;
                // Drawn for each banner although only position "R" stores the code, so the number
                // of draws does not depend on the position.
                const Stock &s = stocks[randomStock()];
                b.row({yer, img.isEmpty() ? encodeImage(drawPicture(rng, 172, 75), "PNG") : img,
                       search ? QString::fromUtf8(words[rng.below(int(words.size()))]) : QString(),
                       search && k == 1 ? QString::fromUtf8(suppliers()[rng.below(int(suppliers().size()))].name) : QString(),
                       search ? QString() : QStringLiteral("https://www.ornek.com.tr/kampanya"), search ? "A" : "W",
                       yer[0] == 'R' ? s.code : QString(), yer[0] == 'R' ? QStringLiteral("-") : QString(), 1});
            }
        }
        Ins y(db, "INSERT INTO TB_YURUYENYAZI(yazi, sure, HEDEF, AKTIF) VALUES(?,?,?,?)");
        y.row({"Siparişleriniz saat 16:00'ya kadar aynı gün kargoda!", 15, "", 1});
        y.row({"Yeni ürünlerimiz için 'Yeni Ürün' seçeneğini işaretleyiniz.", 12, "", 1});
        y.row({"Çek ve senet ödemeleriniz için muhasebe birimimizi arayınız.", 10, "C", 1});
        y.row({"Plasiyer toplantısı cuma günü saat 09:00'da.", 10, "P", 1});

        // Periodic messages already seen by a few customers.
        Ins rd(db, "INSERT INTO tb_reklamdetay(reklam_id, terminal_no, musteri_id, GOSTERIM_ZAMANI) VALUES(?,?,?,?)");
        // Covers customers 3 to 7, past the demo accounts, which therefore have no message marked
        // as seen.
        for (int k = 3; k < std::min(8, int(custs.size())); ++k) rd.row({2, 1, custs[k].code, stamp(5, 9, 18)});

        Ins pb(db, "INSERT INTO TB_PLSBILDIRIM(BASLIK, ACIKLAMA, TARIH) VALUES(?,?,?)");
        pb.row({"Fiyat güncellemesi", "Filtre grubunda fiyatlar %5 artırıldı.", dateTimeText(today.addDays(-2), 9 * 3600)});
        pb.row({"Yeni tedarikçi", "ŞAMPİYON ürünleri listeye eklendi.", dateTimeText(today.addDays(-5), 11 * 3600)});
        pb.row({"Kampanya", "Debriyaj setlerinde ay sonuna kadar ek iskonto.", dateTimeText(today.addDays(-1), 14 * 3600)});

        Ins is(db, "INSERT INTO TB_ISTEKSIKAYET(CARI_KOD, KAYITID, MESSAGE, KAYIT_ZAMANI) VALUES(?,?,?,?)");
        // The remainder keeps the index inside the list whatever its length. The second entry was
        // recorded by a representative, so its writer differs from its customer.
        is.row({custs[3 % custs.size()].code, custs[3 % custs.size()].code, "Kargo teslimatları gecikiyor.", dateTimeText(today.addDays(-3), 10 * 3600)});
        is.row({custs[4 % custs.size()].code, reps.first(), "Müşteri yeni katalog talep ediyor.", dateTimeText(today.addDays(-1), 15 * 3600)});
    }

    // -- follow list, search log, visits, collections, balance decisions ------
    void fieldWork()
    {
        Ins tk(db, "INSERT INTO tb_stoktakiplistesi(CARI_KODU, STOK_KODU, MIKTAR, onay, KAYIT_ZAMANI) VALUES(?,?,?,?,?)");
        // Holds customer code plus item code, so that a customer does not follow the same item
        // twice.
        QSet<QString> seen;
        for (int k = 0; k < std::clamp(customerCount / 2, 10, 3000); ++k) {
            const int ci = rng.below(int(custs.size()));
            // The main demo customer is left out here and gets one chosen entry below. Skipped
            // rounds are not repeated, so fewer rows than rounds may result.
            if (ci == 0) continue;
            const Stock &s = stocks[randomStock()];
            if (seen.contains(custs[ci].code + s.code)) continue;
            seen.insert(custs[ci].code + s.code);
            tk.row({custs[ci].code, s.code, double(rng.range(1, 20)), 0, dateTimeText(today.addDays(-rng.below(30)), 12 * 3600)});
        }
        // The first demo customer follows one item that is out of stock.
        for (const Stock &s : stocks) {
            // Takes the first item with this state and stops. If no item has it, the customer
            // follows none.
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
            // The search word is wrapped in the same text form in each row, followed by the number
            // of results and the active time.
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
            // Arrival is between 09:00 and 16:00 and a visit lasts 15 to 90 minutes, so the latest
            // departure is 17:30 and the time cannot wrap past midnight.
            const int in = rng.range(9 * 3600, 16 * 3600);
            zi.row({c.code, dateText(d), dateTimeText(d, in), dateTimeText(d, in + rng.range(900, 5400)),
                    rng.chance(0.5) ? QStringLiteral("Sipariş görüşmesi yapıldı.") : QStringLiteral("Tahsilat için uğranıldı."), c.pls});
            // Six in ten visits also lead to a collection on the same day.
            if (rng.chance(0.6)) {
                const int mi = rng.below(int(methods.size()));
                // Positions 1 and 2 of the methods list are cheque and note, which fall due 30 to
                // 90 days later; the others are due the same day. Reordering the list breaks this
                // test.
                ta.row({c.code, dateText(d), methods[mi], dateText(mi == 1 || mi == 2 ? d.addDays(rng.range(30, 90)) : d),
                        money(rng.real(500, 20000)), QString(), c.pls});
            }
        }
        // A few open decisions on open order lines.
        Ins bi(db, "INSERT INTO tb_siparisbakiyeislem(cari_kod, islem_tarih, stok_kodu, siparis_no, kalan_miktar, islem, durum, ACIKLAMA,"
                   " KAYITID, TERMINALNO) VALUES(?,?,?,?,?,?,?,?,?,?)");
        // Read back from a view over the order lines written by erpOrders(), since the quantity
        // still open is worked out there. The fixed sort order matters: the random choice below
        // depends on the order in which rows arrive.
        sqlite3_stmt *q = nullptr;
        sqlite3_prepare_v2(db, "SELECT STHAR_ACIKLAMA, STOK_KODU, FISNO, KALANMIK, PLASIYER_KODU FROM vw_acik_siparis_satir"
                               " WHERE SUBE_KODU = 0 AND STHAR_FTIRSIP = '6' ORDER BY INCKEYNO",
                           -1, &q, nullptr);
        int n = 0;
        // A quarter of the customer count, within 5 and 500. Fewer are written if the view runs
        // out of rows first.
        const int want = std::clamp(customerCount / 4, 5, 500);
        // If preparing failed, q is null and the loop does not start, so no decisions are written.
        while (q && sqlite3_step(q) == SQLITE_ROW && n < want) {
            // Copies the column into a QString at once, because SQLite's pointer is only valid
            // until the next step.
            auto txt = [&](int col) { return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(q, col))); };
            // Lines of the main demo customer are passed over without a draw; of the others about
            // one in five is taken.
            if (txt(0) == custs[0].code || !rng.chance(0.2)) continue;
            const bool ship = rng.chance(0.5);
            bi.row({txt(0), dateText(today.addDays(-rng.below(5))), txt(1), txt(2), sqlite3_column_double(q, 3), ship ? "SEVK" : "IPTAL", "A",
                    ship ? QStringLiteral("Stok geldiğinde gönderilsin.") : QStringLiteral("Müşteri vazgeçti."), txt(4), 1});
            // Counts only rows that were written, not those passed over.
            ++n;
        }
        sqlite3_finalize(q);

        Ins on(db, "INSERT INTO TB_ONLINE(KULLID, ISPLASIYER, UIP, UTERM, UVERSIYON, SORGU_SAYISI, AKTIF_SURE, UTIME, SONISLEM) VALUES(?,?,?,?,?,?,?,?,?)");
        for (int k = 0; k < std::min(5, int(custs.size())); ++k) {
            // Starts at customer 3 to keep the demo accounts out of the online list, and falls
            // back to the start of the list when there are too few customers.
            const Customer &c = custs[3 + k < custs.size() ? 3 + k : k];
            // One time serves as both login and last action.
            const QString t = dateTimeText(today, rng.range(8 * 3600, 10 * 3600));
            on.row({c.code, 0, QStringLiteral("10.0.%1.%2").arg(rng.range(0, 255)).arg(rng.range(1, 254)), 1, QStringLiteral(BEXORA_VERSION_TEXT),
                    rng.range(1, 60), double(rng.range(5, 180)), t, t});
        }
    }
};

} // namespace

// Expects the tables and views to exist already. Either the complete set is committed or none of
// it stays, and an exception reaches the caller after the rollback.
void generateDemoData(db::Connection &c, const DemoOptions &options)
{
    // Without an SQLite handle it stops here, before anything has been changed.
    auto *h = static_cast<sqlite3 *>(c.sqliteHandle());
    if (!h) throw db::DbError(QStringLiteral("Demo verisi yalnız SQLite sürücüsüyle üretilebilir"));
    // The whole set goes in as one transaction; a large page cache keeps the
    // index pages of the big tables in memory instead of spilling them.
    exec(h, "PRAGMA cache_size = -393216");
    // IMMEDIATE takes the write lock at the start, so a competing writer shows up here and not in
    // the middle of the load.
    exec(h, "BEGIN IMMEDIATE");
    try {
        // Row-by-row upkeep of the search index would dominate a bulk load.
        aramaDiziniDurdur(c);
        // A temporary object: its lists are freed before the further steps begin, and its
        // statements were already finalized at the end of each method.
        Generator(h, options).run();
        // The further demo steps come after the main data and inside the same transaction, so a
        // failure in one of them also undoes the rows of Generator.
        siparisDemoVerisi(c, options.today);
        demo::katalogEkleri(c, options);
        hesapDemoVerisi(h, options);
        // Comes after the last data step and before the commit, so rows and index become visible
        // together.
        aramaDiziniKur(c);
        exec(h, "COMMIT");
    } catch (...) {
        // Called directly and not through exec(), whose exception would replace the one being
        // handled. The cache size is put back here too, as the normal path below is not reached.
        sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_exec(h, "PRAGMA cache_size = -2000", nullptr, nullptr, nullptr);
        throw;
    }
    // A negative size counts in KiB: back from 384 MiB to about 2 MB, SQLite's usual default.
    exec(h, "PRAGMA cache_size = -2000");
    // Gathers table statistics for the query planner, which are only useful once the rows are in
    // place.
    exec(h, "ANALYZE");
}

// Replaces what is at the path, so an existing database there is lost. The connection is opened,
// filled and closed within this call.
void createDemoDatabase(const QString &path, const DemoOptions &options)
{
    // The side files have to go with the main file: a leftover write-ahead log belongs to the old
    // database and must not meet the new one.
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(path + suffix);
    db::Connection c(QStringLiteral("demo"));
    c.openEmbedded(path, engine(), true);
    generateDemoData(c, options);
    // Moves the contents of the write-ahead log into the main file and cuts the log to zero
    // length, so the data sits in the one file when the connection closes.
    c.runSqlite(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"), {});
    c.close();
}

} // namespace bx::embedded
