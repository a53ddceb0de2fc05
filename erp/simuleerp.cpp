/*
 * Simulates an ERP on one company file: a kernel opens a company, the company creates documents
 * and queries, and a saved document becomes rows in the order or delivery tables. The objects
 * handed out share one Durum, so call counters, planned failures, executed statements and printed
 * files can be read back from SimuleErp. SirketAc opens a new connection per company, which its
 * documents and queries then share. Each counted operation calls Durum::adim before its own work,
 * so a planned failure leaves the database untouched. A document gathers header and lines in
 * memory until Kaydet checks and writes them; Yazdir later reads the saved rows back for the PDF.
 */
#include "erp/simuleerp.h"
#include "db/connection.h"
#include "db/query.h"
#include "db/values.h"
#include "embedded/engine.h"
#include "report/report.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace bx::erp {

// Held by shared_ptr from SimuleErp and from the kernels, companies, documents and queries made
// through it, so it lives as long as the last of them.
struct SimuleErp::Durum {
    QString dosya;
    // Calls per operation, keyed by the int value of Islem. A call that then fails is counted too.
    QHash<int, int> sayac;
    QHash<int, QList<int>> hatalar; // call numbers that fail, per operation
    QStringList sorgular;
    QString cikti;
    QStringList ciktilar;
    QChar seri = u'A';

    // Counts the call first and then looks for the new count among the planned numbers. removeOne
    // both tests and consumes the entry: with 3 planned and the counter at 2, the next call throws
    // and the one after it passes. Counters only grow, so a number that has gone by cannot match
    // again.
    void adim(Islem i)
    {
        const int n = ++sayac[int(i)];
        auto it = hatalar.find(int(i));
        if (it != hatalar.end() && it->removeOne(n))
            throw ErpHatasi(QStringLiteral("Simüle edilen hata: %1").arg(islemAdi(i)));
    }
};

namespace {

using Durum = SimuleErp::Durum;
using ConnPtr = std::shared_ptr<db::Connection>;

// Year-first text sorts and compares in date order inside SQLite. An invalid date gives an empty
// string, which orNull turns into NULL where the column should stay empty.
QString dateText(const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString(); }
QString dateTimeText(const QDateTime &t)
{
    return t.isValid() ? t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}
// An invalid QVariant is bound as SQL NULL, so optional texts are stored as missing rather than as
// empty strings.
QVariant orNull(const QString &s) { return s.isEmpty() ? QVariant() : QVariant(s); }
// Rounds to two decimals, halves away from zero: 10.126 becomes 1012.6, then 1013, then 10.13.
double kurus(double v) { return std::round(v * 100.0) / 100.0; }

// The ERP keeps the first discount as a fraction of 100000.
constexpr double kIsk1Bolen = 100000.0;

// Here and in basliktablosu, whatever is not a customer order counts as a delivery note. Callers
// must therefore pass only the two kinds that BelgeOlustur accepts.
QString ftirsip(BelgeTipi t) { return t == BelgeTipi::MusteriSiparisi ? QStringLiteral("6") : QStringLiteral("3"); }
QString basliktablosu(BelgeTipi t)
{
    return t == BelgeTipi::MusteriSiparisi ? QStringLiteral("TBLSIPAMAS") : QStringLiteral("TBLFATUIRS");
}

db::RowSetPtr sql(db::Connection &c, const QString &text, const QVariantList &values = {})
{
    return c.runSqlite(text, values);
}

// Returns the first column of the first row, or an invalid QVariant when there is no row. With
// SELECT 1, isValid() on the result is therefore an existence test.
QVariant tek(db::Connection &c, const QString &text, const QVariantList &values = {})
{
    db::RowSetPtr r = sql(c, text, values);
    return r && r->rowCount() > 0 ? r->at(0, 0) : QVariant();
}

// Takes the highest counter used for this branch, kind and serial and adds one: after 41, the
// result is the serial, twelve zeros and 42. Nothing is reserved, so until a document is saved
// under that number a second call returns the same one.
QString sonrakiNumara(db::Connection &c, BelgeTipi tip, int sube, QChar seri)
{
    // CAST reads leading digits and ignores the rest, so the GLOB test keeps numbers with letters
    // after the serial out of the maximum. The length test does the same for numbers in another
    // format. The table name goes in through arg because SQL cannot bind a table name as a
    // parameter.
    const QVariant son = tek(c,
                             QStringLiteral("SELECT MAX(CAST(SUBSTR(FATIRS_NO, 2) AS INTEGER)) FROM %1 WHERE SUBE_KODU = ? AND FTIRSIP = ? "
                                            "AND SUBSTR(FATIRS_NO, 1, 1) = ? AND LENGTH(FATIRS_NO) = 15 "
                                            "AND SUBSTR(FATIRS_NO, 2) NOT GLOB '*[^0-9]*'")
                                 .arg(basliktablosu(tip)),
                             {sube, ftirsip(tip), QString(seri)});
    const qint64 n = db::asInt(son) + 1;
    return QString(seri) + QStringLiteral("%1").arg(n, 14, 10, QChar(u'0'));
}

// Walks forward through one result at a time: Ac opens it, Eof and Sonraki drive the loop, and
// Alan reads from the current row.
class SimuleSorgu : public ISorgu {
public:
    SimuleSorgu(std::shared_ptr<Durum> d, ConnPtr c) : d(std::move(d)), c(std::move(c)) {}

    // Replaces the result of an earlier Ac on the same object. True means there is at least one
    // row to read.
    bool Ac(const QString &select) override
    {
        d->adim(Islem::SorguAc);
        q = std::make_unique<db::Query>(*c, select);
        q->open();
        return !q->isEmpty();
    }
    // A query that was never opened counts as finished, so a loop on !Eof() simply does not run.
    bool Eof() const override { return !q || q->eof(); }
    void Sonraki() override
    {
        if (q) q->next();
    }
    // Reading before Ac or past the last row throws, naming the field, instead of handing back an
    // empty value that could pass for real data.
    QVariant Alan(const QString &ad) const override
    {
        if (!q || q->eof()) throw ErpHatasi(QStringLiteral("Sorguda kayıt yok: ") + ad);
        return q->value(ad);
    }
    void Calistir(const QString &text) override
    {
        d->adim(Islem::SorguYaz);
        // Recorded before it runs: a statement the database rejects still appears in the list,
        // while one stopped by a planned failure does not.
        d->sorgular << text;
        // Runs on a temporary query of its own, so a result opened with Ac stays in place and a
        // loop over it can call Calistir.
        db::Query(*c, text).exec();
    }

private:
    std::shared_ptr<Durum> d;
    ConnPtr c;
    std::unique_ptr<db::Query> q;
};

// One document in memory. Callers fill the header, add lines and set their quantities, optionally
// apply the customer's condition, then call Kaydet. The condition works from the header's customer
// and date, so those must be set before KosulluKalem is called.
class SimuleBelge : public IBelge {
public:
    SimuleBelge(std::shared_ptr<Durum> d, ConnPtr c, int sube, BelgeTipi tip)
        : d(std::move(d)), c(std::move(c)), m_sube(sube), m_tip(tip)
    {
    }

    BelgeTipi tip() const override { return m_tip; }

    // Only returns the number; the caller has to put it into BelgeNo. The serial is raised to
    // upper case, so "b" continues the B series.
    QString YeniNumara(const QString &seri) override
    {
        d->adim(Islem::YeniNumara);
        if (seri.size() != 1 || !seri.at(0).isLetterOrNumber())
            throw ErpHatasi(QStringLiteral("Seri tek harf ya da rakam olmalıdır: '%1'").arg(seri));
        return sonrakiNumara(*c, m_tip, m_sube, seri.at(0).toUpper());
    }

    // Hands out the header itself, not a copy, so Kaydet sees later changes made through the
    // reference. Each access counts as a call for failure planning.
    BelgeBaslik &Baslik() override
    {
        d->adim(Islem::Baslik);
        return m_baslik;
    }

    // Only switches the mode. Line discounts change when KosulluKalem is called, and Kaydet stores
    // the customer's condition code if the mode is still on by then.
    void KosulUygula() override
    {
        d->adim(Islem::KosulFiyat);
        m_kosul = 1;
    }
    // Stops further calculation and keeps the condition code out of the saved rows. Discounts
    // already placed on lines stay there.
    void KosulKapat() override
    {
        d->adim(Islem::KosulFiyat);
        m_kosul = -1;
    }

    // The stock must have a card, which supplies the list price, VAT rate and unit. The gross
    // price starts equal to the list price and may be changed through the returned line. Kaydet
    // later requires a quantity above zero.
    IFatKalem &KalemEkle(const QString &stokKodu) override
    {
        d->adim(Islem::KalemEkle);
        db::RowSetPtr r = sql(*c, QStringLiteral("SELECT SATIS_FIAT1, KDV_ORANI, OLCU_BR1 FROM TBLSTSABIT WHERE STOK_KODU = ?"),
                              {stokKodu});
        if (!r || r->rowCount() == 0) throw ErpHatasi(QStringLiteral("Stok kartı bulunamadı: ") + stokKodu);
        IFatKalem k;
        k.StokKodu = stokKodu;
        k.ListeFiyati = db::asFloat(r->at(0, 0));
        k.BrutFiyat = k.ListeFiyati;
        k.KdvOrani = db::asFloat(r->at(0, 1));
        k.OlcuBirimi = db::asText(r->at(0, 2));
        m_kalemler.push_back(std::make_unique<IFatKalem>(k));
        return *m_kalemler.back();
    }

    IFatKalem &Kalem(int i) override
    {
        d->adim(Islem::Kalem);
        return kalemAt(i);
    }

    // Recalculates on each call while the condition is on, overwriting the line's six discounts,
    // payment days and due date. Manual changes to these must come after the last call. With the
    // condition off it behaves like Kalem.
    IFatKalem &KosulluKalem(int i) override
    {
        d->adim(Islem::Kalem);
        IFatKalem &k = kalemAt(i);
        if (m_kosul == 1) kosulHesapla(k);
        return k;
    }

    int KalemAdedi() const override { return int(m_kalemler.size()); }

    // Header and line checks come first and need no transaction. Choosing the number, testing it
    // for duplicates and writing all rows happen inside one, so a throw on the way skips the
    // commit.
    void Kaydet() override
    {
        d->adim(Islem::Kaydet);
        if (m_kalemler.empty()) throw ErpHatasi(QStringLiteral("Belgede kalem yok."));
        if (m_baslik.CariKod.isEmpty()) throw ErpHatasi(QStringLiteral("Belgenin cari kodu boş."));
        if (!tek(*c, QStringLiteral("SELECT 1 FROM TBLCASABIT WHERE CARI_KOD = ?"), {m_baslik.CariKod}).isValid())
            throw ErpHatasi(QStringLiteral("Cari kart bulunamadı: ") + m_baslik.CariKod);
        // Written as a negated comparison so that NaN is refused along with zero and negative
        // quantities.
        for (const auto &k : m_kalemler)
            if (!(k->Miktar > 0)) throw ErpHatasi(QStringLiteral("Kalem miktarı sıfır olamaz: ") + k->StokKodu);

        // The whole document or nothing, on the ERP's own connection.
        db::Transaction tx(*c);
        // A number given by the caller is trimmed and kept; an empty one is replaced by the next
        // number of the default serial. Both must then have 15 characters, the length
        // sonrakiNumara searches for.
        QString no = m_baslik.BelgeNo.trimmed();
        if (no.isEmpty()) no = sonrakiNumara(*c, m_tip, m_sube, d->seri);
        if (no.size() != 15) throw ErpHatasi(QStringLiteral("Belge numarası 15 karakter olmalıdır: ") + no);
        // Numbers are unique per branch and kind, whoever the customer is. An order and a delivery
        // note may carry the same number.
        if (tek(*c, QStringLiteral("SELECT 1 FROM %1 WHERE SUBE_KODU = ? AND FTIRSIP = ? AND FATIRS_NO = ?").arg(basliktablosu(m_tip)),
                {m_sube, ftirsip(m_tip), no})
                .isValid())
            throw ErpHatasi(QStringLiteral("Bu numarayla kayıtlı bir belge var: ") + no);
        if (m_tip == BelgeTipi::MusteriSiparisi)
            siparisYaz(no);
        else
            irsaliyeYaz(no);
        tx.commit();
        // Set only after the commit. If saving fails, a blank number stays blank and the next
        // attempt picks a fresh one.
        m_baslik.BelgeNo = no;
    }

private:
    std::shared_ptr<Durum> d;
    ConnPtr c;
    int m_sube;
    BelgeTipi m_tip;
    BelgeBaslik m_baslik;
    // 0 until a condition call is made, 1 after KosulUygula, -1 after KosulKapat. The code tests
    // only for 1, so 0 and -1 act alike.
    int m_kosul = 0;
    // Lines are held by pointer because callers keep references to them. When the vector grows
    // only the pointers move, so a reference from KalemEkle stays valid for the life of the
    // document.
    std::vector<std::unique_ptr<IFatKalem>> m_kalemler;

    // Index is zero-based. It does not count a call itself, so Kalem and KosulluKalem each count
    // exactly one.
    IFatKalem &kalemAt(int i)
    {
        if (i < 0 || i >= int(m_kalemler.size())) throw ErpHatasi(QStringLiteral("Kalem bulunamadı: %1").arg(i));
        return *m_kalemler[size_t(i)];
    }

    QString kosulKodu()
    {
        return db::asText(tek(*c, QStringLiteral("SELECT KOSULKODU FROM TBLCASABIT WHERE CARI_KOD = ?"), {m_baslik.CariKod}));
    }

    // The customer's condition: the discounts of the stock's discount group
    // and the card's payment days.
    void kosulHesapla(IFatKalem &k)
    {
        // The LEFT JOINs keep the customer's row even if the stock or its discount group has no
        // match. The discounts then come back as 0 and replace those on the line, while the
        // payment days still apply. Only a missing customer card gives no row, and then the line
        // is left as it was.
        db::RowSetPtr r = sql(*c, QStringLiteral("SELECT IFNULL(i.ORAN1, 0), IFNULL(i.ORAN2, 0), IFNULL(i.ORAN3, 0), IFNULL(i.ORAN4, 0), IFNULL(i.ORAN5, 0), "
                                                 "IFNULL(i.ORAN6, 0), IFNULL(c.VADEGUNU, 0) FROM TBLCASABIT c "
                                                 "LEFT JOIN TBLSTSABIT s ON s.STOK_KODU = ? "
                                                 "LEFT JOIN TB_KOSULISKONTO i ON i.KOSUL_KODU = c.KOSULKODU AND i.ISK_GRUP = IFNULL(s.ISK_GRUP, '') "
                                                 "WHERE c.CARI_KOD = ?"),
                              {k.StokKodu, m_baslik.CariKod});
        if (!r || r->rowCount() == 0) return;
        // Columns 0 to 5 are the six discount percentages in the order of Isk; column 6 holds the
        // payment days.
        for (int i = 0; i < 6; ++i) k.Isk[size_t(i)] = db::asFloat(r->at(0, i));
        k.VadeGun = int(db::asInt(r->at(0, 6)));
        // The due date counts from the document date, or from today if that is not set: 1 March
        // with 30 days gives 31 March. Changing the header date later does not move it until
        // KosulluKalem runs again.
        const QDate tarih = m_baslik.Tarih.isValid() ? m_baslik.Tarih : QDate::currentDate();
        k.VadeTarihi = tarih.addDays(k.VadeGun);
    }

    // A positive net price on the line wins over the discounts. Otherwise the six percentages
    // apply one after another and are not summed: 100 with 10 and 5 gives 90, then 85.5, not 85.
    static double netFiyat(const IFatKalem &k)
    {
        if (k.NetFiyat > 0) return k.NetFiyat;
        double f = k.BrutFiyat;
        for (double x : k.Isk) f *= 1 - x / 100;
        return f;
    }

    struct Toplam {
        double brut = 0, net = 0, kdv = 0, miktar = 0;
    };
    // Adds unrounded line values and rounds only the sums. Three lines of net 0.334 give 1.002 and
    // so 1.00, where rounding each line first would give 0.99. VAT uses the line's own rate on its
    // net value: 85.5 times 2 at 20 percent adds 34.2.
    Toplam toplam() const
    {
        Toplam t;
        for (const auto &k : m_kalemler) {
            const double nf = netFiyat(*k);
            t.brut += k->BrutFiyat * k->Miktar;
            t.net += nf * k->Miktar;
            t.kdv += nf * k->Miktar * k->KdvOrani / 100;
            t.miktar += k->Miktar;
        }
        t.brut = kurus(t.brut);
        t.net = kurus(t.net);
        t.kdv = kurus(t.kdv);
        return t;
    }

    QDate tarih() const { return m_baslik.Tarih.isValid() ? m_baslik.Tarih : QDate::currentDate(); }

    // Stores the header's free texts under branch, kind, number and customer. OR REPLACE lets the
    // new texts take the place of a row with the same unique key instead of failing the save.
    void ekAlanlar(const QString &no, const QString &fkod)
    {
        QVariantList v{m_sube, fkod, no, m_baslik.CariKod};
        // The statement has 18 placeholders: four for the values above and fourteen for these
        // texts. Acik must supply exactly fourteen entries, in column order.
        for (const QString &a : m_baslik.Acik) v << orNull(a);
        sql(*c, QStringLiteral("INSERT OR REPLACE INTO TBLFATUEK(SUBE_KODU, FKOD, FATIRSNO, CKOD, ACIK1, ACIK2, ACIK3, ACIK4, ACIK5, "
                               "ACIK6, ACIK7, ACIK8, ACIK9, ACIK10, ACIK11, ACIK12, ACIK13, ACIK14) "
                               "VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
            v);
    }

    // Writes header, lines and extra texts inside the transaction that Kaydet opened; it must not
    // be called without one.
    void siparisYaz(const QString &no)
    {
        const Toplam t = toplam();
        // The code is read from the customer card at saving time, and only while the condition is
        // on.
        const QString kosul = m_kosul == 1 ? kosulKodu() : QString();
        const QDate teslim = m_baslik.TeslimTarihi.isValid() ? m_baslik.TeslimTarihi : tarih();
        const QDateTime kayit = m_baslik.KayitTarihi.isValid() ? m_baslik.KayitTarihi : QDateTime::currentDateTime();
        // BRUTTUTAR is the sum before discounts, while GENELTOPLAM is net plus VAT: 171.00 and
        // 34.20 give 205.20. That sum is rounded again because adding two rounded doubles can
        // leave a tiny remainder.
        sql(*c, QStringLiteral("INSERT INTO TBLSIPAMAS(SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, TIPI, KOD1, ACIKLAMA, "
                               "BRUTTUTAR, KDV, GENELTOPLAM, PLA_KODU, PROJE_KODU, KAYITTARIHI, ODEMETARIHI, NAKLIYE_TUTARI, C_YEDEK1) "
                               "VALUES(?,?,?,?,?,2,?,?,?,?,?,?,?,?,?,?,?)"),
            {m_sube, ftirsip(m_tip), no, m_baslik.CariKod, dateText(tarih()), orNull(m_baslik.PlasiyerKodu),
             orNull(m_baslik.Aciklama), t.brut, t.kdv, kurus(t.net + t.kdv), orNull(m_baslik.PlasiyerKodu),
             orNull(m_baslik.ProjeKodu), dateTimeText(kayit), orNull(dateText(m_baslik.OdemeTarihi)), m_baslik.NakliyeTutari,
             orNull(m_baslik.EkBayrak)});
        int sira = 0;
        for (const auto &k : m_kalemler) {
            // Line numbers start at 1 and are stored in STRA_SIPKONT. A delivery note uses this
            // number to find the order line it fulfils.
            ++sira;
            // FIRMA_DOVTUT starts at 0 and is raised by delivery notes. STHAR_ACIKLAMA holds the
            // customer code, which later lookups match on; the line's own text goes to EKALAN1.
            // Only the first discount is scaled, so 10 percent is stored as 0.0001 while the other
            // five are stored as percentages.
            sql(*c, QStringLiteral("INSERT INTO TBLSIPATRA(SUBE_KODU, STOK_KODU, FISNO, STHAR_FTIRSIP, STHAR_GCKOD, STHAR_HTUR, STHAR_TARIH, STHAR_TESTAR, "
                                   "STHAR_ACIKLAMA, STHAR_CARIKOD, STHAR_GCMIK, STHAR_GCMIK2, FIRMA_DOVTUT, STHAR_NF, STHAR_BF, STHAR_KDV, STHAR_SATISK, "
                                   "STHAR_SATISK2, STRA_SATISK3, STRA_SATISK4, STRA_SATISK5, STRA_SATISK6, STHAR_DOVFIAT, STRA_SIPKONT, DEPO_KODU, "
                                   "EKALAN1, VADE_TARIHI, STHAR_ODEGUN, KOSULKODU, PLASIYER_KODU, LISTE_FIAT, PROJE_KODU) "
                                   "VALUES(?,?,?,'6','C','H',?,?,?,?,?,?,0,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                {m_sube, k->StokKodu, no, dateText(tarih()), dateText(teslim), m_baslik.CariKod, m_baslik.CariKod, k->Miktar,
                 k->Miktar, netFiyat(*k), k->BrutFiyat, k->KdvOrani, k->Isk[0] / kIsk1Bolen, k->Isk[1], k->Isk[2], k->Isk[3],
                 k->Isk[4], k->Isk[5], k->DovizFiyati, sira, k->DepoKodu, orNull(k->Aciklama), orNull(dateText(k->VadeTarihi)),
                 k->VadeGun, orNull(kosul), orNull(m_baslik.PlasiyerKodu), k->ListeFiyati, orNull(k->ProjeKodu)});
        }
        ekAlanlar(no, QStringLiteral("6"));
    }

    // Besides its own rows, a delivery note changes the order lines it refers to and the stock
    // balances. All of this shares Kaydet's transaction, so one bad line leaves none of it behind.
    void irsaliyeYaz(const QString &no)
    {
        const Toplam t = toplam();
        const QDateTime kayit = m_baslik.KayitTarihi.isValid() ? m_baslik.KayitTarihi : QDateTime::currentDateTime();
        const QString kosul = m_kosul == 1 ? kosulKodu() : QString();
        // SAT_ISKT is the whole discount in money, gross minus net: 200.00 and 171.00 give 29.00.
        // Negative payment days are stored as 0.
        sql(*c, QStringLiteral("INSERT INTO TBLFATUIRS(SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, TIPI, KDV_DAHILMI, KOD1, "
                               "ACIKLAMA, KAYITTARIHI, KOSULKODU, PLA_KODU, FATKALEM_ADEDI, BRUTTUTAR, SAT_ISKT, ODEMEGUNU, "
                               "ODEMETARIHI, KDV, GENELTOPLAM) VALUES(?,?,?,?,?,2,'H',?,?,?,?,?,?,?,?,?,?,?,?)"),
            {m_sube, ftirsip(m_tip), no, m_baslik.CariKod, dateText(tarih()), orNull(m_baslik.PlasiyerKodu),
             orNull(m_baslik.Aciklama), dateTimeText(kayit), orNull(kosul), orNull(m_baslik.PlasiyerKodu), t.miktar, t.brut,
             kurus(t.brut - t.net), qMax(0, m_baslik.OdemeGunu), orNull(dateText(m_baslik.OdemeTarihi)), t.kdv,
             kurus(t.net + t.kdv)});
        int sira = 0;
        for (const auto &k : m_kalemler) {
            ++sira;
            sql(*c, QStringLiteral("INSERT INTO TBLSTHAR(STOK_KODU, FISNO, SIRA, STHAR_GCMIK, STHAR_GCMIK2, STHAR_GCKOD, STHAR_TARIH, STHAR_FTIRSIP, "
                                   "STHAR_BGTIP, STHAR_HTUR, STHAR_ACIKLAMA, STHAR_CARIKOD, IRSALIYE_NO, IRSALIYE_TARIH, SUBE_KODU, DEPO_KODU, STHAR_NF, "
                                   "STHAR_BF, STHAR_KDV, STHAR_SATISK, STHAR_SATISK2, STRA_SATISK3, STRA_SATISK4, STRA_SATISK5, STRA_SATISK6, "
                                   "STHAR_DOVFIAT, LISTE_FIAT, STHAR_ODEGUN, STHAR_SIPNUM, STRA_SIPKONT, PLASIYER_KODU, EKALAN, VADE_TARIHI, PROJE_KODU) "
                                   "VALUES(?,?,?,?,?,'C',?,'3','I','H',?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                {k->StokKodu, no, sira, k->Miktar, k->Miktar, dateText(tarih()), m_baslik.CariKod, m_baslik.CariKod, no,
                 dateText(tarih()), m_sube, k->DepoKodu, netFiyat(*k), k->BrutFiyat, k->KdvOrani, k->Isk[0] / kIsk1Bolen,
                 k->Isk[1], k->Isk[2], k->Isk[3], k->Isk[4], k->Isk[5], k->DovizFiyati, k->ListeFiyati, k->VadeGun,
                 orNull(k->SiparisNo), k->SiparisKont, orNull(m_baslik.PlasiyerKodu), orNull(k->Aciklama),
                 orNull(dateText(k->VadeTarihi)), orNull(k->ProjeKodu)});
            // A line without an order number is a delivery without an order and leaves the order
            // tables alone.
            if (!k->SiparisNo.isEmpty()) {
                int n = 0;
                // Adds to what earlier notes delivered: 4 already there and 3 now make 7. The
                // order line must agree in number, line number, customer, branch and stock. LIMIT
                // 1 in the inner select keeps the update to a single row, and n receives how many
                // rows were changed.
                c->runSqlite(QStringLiteral("UPDATE TBLSIPATRA SET FIRMA_DOVTUT = FIRMA_DOVTUT + ? WHERE INCKEYNO = ("
                                            "SELECT INCKEYNO FROM TBLSIPATRA WHERE FISNO = ? AND STRA_SIPKONT = ? AND STHAR_FTIRSIP = '6' "
                                            "AND STHAR_ACIKLAMA = ? AND SUBE_KODU = ? AND STOK_KODU = ? LIMIT 1)"),
                             {k->Miktar, k->SiparisNo, k->SiparisKont, m_baslik.CariKod, m_sube, k->StokKodu}, &n);
                // No matching order line means the reference is wrong. The exception leaves before
                // the commit, so the header and lines written so far are not kept.
                if (n != 1)
                    throw ErpHatasi(QStringLiteral("Sipariş satırı bulunamadı: %1 / %2 / %3").arg(k->SiparisNo).arg(k->SiparisKont).arg(k->StokKodu));
            }
            // Goods leave the depot of the line.
            const QString depoKolonu = k->DepoKodu == 2   ? QStringLiteral("STOK_BAKIYE1")
                                       : k->DepoKodu == 3 ? QStringLiteral("STOK_BAKIYE2")
                                                          : QStringLiteral("STOK_BAKIYE");
            // Depots 2 and 3 have their own balance columns; other codes use STOK_BAKIYE.
            // CIKIS_MIK adds up what leaves from all depots together. If the stock has no balance
            // row, the update matches nothing and the save goes on.
            sql(*c, QStringLiteral("UPDATE TB_STOKBAKIYE SET %1 = %1 - ?, CIKIS_MIK = CIKIS_MIK + ?, SON_CIKIS = ? WHERE STOK_KODU = ?").arg(depoKolonu),
                {k->Miktar, k->Miktar, dateText(tarih()), k->StokKodu});
        }
        ekAlanlar(no, QStringLiteral("3"));
    }
};

// A saved document printed onto A4 pages.
void belgeYazdir(db::Connection &c, BelgeTipi tip, int sube, const QString &no, const QString &cari, const QString &dosya)
{
    const bool siparis = tip == BelgeTipi::MusteriSiparisi;
    // Reads the stored rows, not a document object, so unsaved changes do not appear. The customer
    // is part of the search: a number saved for someone else counts as not found. A missing
    // customer card only leaves the name blank.
    db::RowSetPtr h = sql(c, QStringLiteral("SELECT h.TARIH, h.GENELTOPLAM, h.KDV, h.BRUTTUTAR, IFNULL(k.CARI_ISIM, '') FROM %1 h "
                                            "LEFT JOIN TBLCASABIT k ON k.CARI_KOD = h.CARI_KODU "
                                            "WHERE h.SUBE_KODU = ? AND h.FTIRSIP = ? AND h.FATIRS_NO = ? AND h.CARI_KODU = ?")
                                 .arg(basliktablosu(tip)),
                          {sube, ftirsip(tip), no, cari});
    if (!h || h->rowCount() == 0) throw ErpHatasi(QStringLiteral("Yazdırılacak belge bulunamadı: ") + no);
    // Both branches return the same four columns and sort by the line number given when saving, so
    // the lines print in the order they were added.
    db::RowSetPtr l = siparis
                          ? sql(c, QStringLiteral("SELECT t.STOK_KODU, IFNULL(s.STOK_ADI, ''), t.STHAR_GCMIK, t.STHAR_NF FROM TBLSIPATRA t "
                                                  "LEFT JOIN TBLSTSABIT s ON s.STOK_KODU = t.STOK_KODU WHERE t.SUBE_KODU = ? AND t.FISNO = ? "
                                                  "AND t.STHAR_FTIRSIP = '6' AND t.STHAR_ACIKLAMA = ? ORDER BY t.STRA_SIPKONT"),
                                {sube, no, cari})
                          : sql(c, QStringLiteral("SELECT t.STOK_KODU, IFNULL(s.STOK_ADI, ''), t.STHAR_GCMIK, t.STHAR_NF FROM TBLSTHAR t "
                                                  "LEFT JOIN TBLSTSABIT s ON s.STOK_KODU = t.STOK_KODU WHERE t.SUBE_KODU = ? AND t.FISNO = ? "
                                                  "AND t.STHAR_FTIRSIP = '3' AND t.STHAR_ACIKLAMA = ? ORDER BY t.SIRA"),
                                {sube, no, cari});

    using report::BandKind;
    report::Report r;
    r.title = no;
    auto rows = std::make_shared<report::TableRows>(
        QStringList{QStringLiteral("STOK_KODU"), QStringLiteral("STOK_ADI"), QStringLiteral("MIKTAR"), QStringLiteral("FIYAT")});
    // Values follow the order of the column names above, which the data band refers to in square
    // brackets. A renamed column has to be changed in both places.
    for (int i = 0; l && i < l->rowCount(); ++i) rows->append({l->at(i, 0), l->at(i, 1), l->at(i, 2), l->at(i, 3)});
    r.rows = rows;
    r.values.insert(QStringLiteral("Baslik"), siparis ? QStringLiteral("MÜŞTERİ SİPARİŞİ") : QStringLiteral("SEVK İRSALİYESİ"));
    r.values.insert(QStringLiteral("BelgeNo"), no);
    r.values.insert(QStringLiteral("Tarih"), h->at(0, 0));
    r.values.insert(QStringLiteral("Cari"), QString(cari + QLatin1Char(' ') + db::asText(h->at(0, 4))));
    // The select lists total, VAT and gross as columns 1, 2 and 3, so the indexes run backwards
    // here.
    r.values.insert(QStringLiteral("Brut"), db::asFloat(h->at(0, 3)));
    r.values.insert(QStringLiteral("Kdv"), db::asFloat(h->at(0, 2)));
    r.values.insert(QStringLiteral("Genel"), db::asFloat(h->at(0, 1)));
    const QString para = QStringLiteral(",0.00;-,0.00");
    report::Band &t = r.add(BandKind::ReportTitle, 24);
    report::Item &baslik = t.text(0, 0, 190, 8, QStringLiteral("[Baslik]"));
    baslik.pt = 14;
    baslik.bold = true;
    t.text(0, 10, 95, 5, QStringLiteral("Belge No: [BelgeNo]"));
    t.text(95, 10, 95, 5, QStringLiteral("[Tarih]"), Qt::AlignRight | Qt::AlignVCenter).kind = report::ValueKind::Date;
    t.text(0, 16, 190, 5, QStringLiteral("Cari: [Cari]"));
    // The heading and data bands repeat the same offsets and widths, 45 + 95 + 20 + 30 = 190.
    // Change them together or the headings no longer stand over their columns.
    report::Band &k = r.add(BandKind::ColumnHeader, 7);
    k.text(0, 0.5, 45, 6, QStringLiteral("Stok Kodu")).edges = report::BottomEdge;
    k.text(45, 0.5, 95, 6, QStringLiteral("Stok Adı")).edges = report::BottomEdge;
    k.text(140, 0.5, 20, 6, QStringLiteral("Miktar"), Qt::AlignRight | Qt::AlignVCenter).edges = report::BottomEdge;
    k.text(160, 0.5, 30, 6, QStringLiteral("Net Fiyat"), Qt::AlignRight | Qt::AlignVCenter).edges = report::BottomEdge;
    report::Band &d = r.add(BandKind::Data, 5);
    d.text(0, 0, 45, 5, QStringLiteral("[STOK_KODU]"));
    d.text(45, 0, 95, 5, QStringLiteral("[STOK_ADI]"));
    d.text(140, 0, 20, 5, QStringLiteral("[MIKTAR]"), Qt::AlignRight | Qt::AlignVCenter).format = QStringLiteral("0");
    d.text(160, 0, 30, 5, QStringLiteral("[FIYAT]"), Qt::AlignRight | Qt::AlignVCenter).format = para;
    report::Band &s = r.add(BandKind::Summary, 8);
    s.rule(0, 0.5, 190);
    report::Item &toplam = s.text(0, 2, 190, 5, QStringLiteral("Brüt: [Brut]   KDV: [Kdv]   Genel Toplam: [Genel]"),
                                  Qt::AlignRight | Qt::AlignVCenter);
    toplam.format = para;
    report::Band &f = r.add(BandKind::PageFooter, 6);
    f.text(0, 0, 190, 6, QStringLiteral("Sayfa [Page#] / [TotalPages#]"), Qt::AlignRight | Qt::AlignVCenter);
    QString hata;
    if (!r.writePdf(dosya, &hata)) throw ErpHatasi(QStringLiteral("Yazdırılamadı: ") + hata);
}

// An open company. Its branch number comes from the login and applies to each document it creates
// or prints.
class SimuleSirket : public ISirket {
public:
    SimuleSirket(std::shared_ptr<Durum> d, ConnPtr c, int sube) : d(std::move(d)), c(std::move(c)), m_sube(sube) {}

    std::unique_ptr<IBelge> BelgeOlustur(BelgeTipi tip) override
    {
        d->adim(Islem::BelgeOlustur);
        // Refused here because the table and kind helpers would treat an unknown type as a
        // delivery note.
        if (tip != BelgeTipi::MusteriSiparisi && tip != BelgeTipi::SevkIrsaliyesi)
            throw ErpHatasi(QStringLiteral("Desteklenmeyen belge tipi: %1").arg(int(tip)));
        return std::make_unique<SimuleBelge>(d, c, m_sube, tip);
    }

    // Creating a query is not counted; its Ac and Calistir calls are.
    std::unique_ptr<ISorgu> Sorgu() override { return std::make_unique<SimuleSorgu>(d, c); }

    void Yazdir(BelgeTipi tip, const QString &belgeNo, const QString &cariKod) override
    {
        d->adim(Islem::Yazdir);
        // mkpath also succeeds when the folder already exists, so it can run before each print.
        if (!QDir().mkpath(d->cikti)) throw ErpHatasi(QStringLiteral("Çıktı klasörü oluşturulamadı: ") + d->cikti);
        // The kind is part of the name because an order and a delivery note may share a number. An
        // order numbered "A/12" becomes siparis_A_12.pdf.
        QString ad = QStringLiteral("%1_%2.pdf").arg(tip == BelgeTipi::MusteriSiparisi ? QStringLiteral("siparis") : QStringLiteral("irsaliye"), belgeNo);
        // The number comes from the document; keep it a plain file name.
        for (QChar &ch : ad)
            if (!ch.isLetterOrNumber() && ch != u'.' && ch != u'_' && ch != u'-') ch = u'_';
        const QString dosya = QDir(d->cikti).filePath(ad);
        belgeYazdir(*c, tip, m_sube, belgeNo, cariKod, dosya);
        // Reached only when the PDF was written, so a failed print does not show up in the list.
        d->ciktilar << dosya;
    }

private:
    std::shared_ptr<Durum> d;
    ConnPtr c;
    int m_sube;
};

class SimuleKernel : public IKernel {
public:
    explicit SimuleKernel(std::shared_ptr<Durum> d) : d(std::move(d)) {}

    // Company and user name must not be blank, but they do not choose the database: the file given
    // to SimuleErp is opened each time.
    std::unique_ptr<ISirket> SirketAc(const SirketGirisi &g) override
    {
        d->adim(Islem::Sirket);
        if (g.sirket.trimmed().isEmpty()) throw ErpHatasi(QStringLiteral("Şirket adı verilmemiş."));
        if (g.kullanici.trimmed().isEmpty()) throw ErpHatasi(QStringLiteral("Netsis kullanıcı adı verilmemiş."));
        auto c = std::make_shared<db::Connection>(QStringLiteral("netopenx"));
        c->openEmbedded(d->dosya, embedded::engine());
        return std::make_unique<SimuleSirket>(d, std::move(c), g.sube);
    }

    // No library is loaded by the simulation, so there is nothing to release.
    void KutuphaneyiBirak() override {}

private:
    std::shared_ptr<Durum> d;
};

} // namespace

SimuleErp::SimuleErp(QString sirketDosyasi) : d(std::make_shared<Durum>())
{
    d->dosya = std::move(sirketDosyasi);
    // Derived from dosya, which must be set first. The path is made absolute here, so a later
    // change of working directory does not move the output.
    d->cikti = QFileInfo(d->dosya).absoluteDir().filePath(QStringLiteral("netsis-ciktilari"));
}

SimuleErp::~SimuleErp() = default;

std::unique_ptr<IKernel> SimuleErp::Create()
{
    d->adim(Islem::Kernel);
    return std::make_unique<SimuleKernel>(d);
}

// Stores an absolute call number: after 4 calls, asking for the 2nd from now plans number 6. Zero
// and negative values mean the next call.
void SimuleErp::hataEkle(Islem islem, int kacinci)
{
    d->hatalar[int(islem)].append(d->sayac.value(int(islem)) + qMax(1, kacinci));
}

// Drops the planned failures but keeps the counters, so cagriSayisi goes on from where it was.
void SimuleErp::hatalariTemizle() { d->hatalar.clear(); }
int SimuleErp::cagriSayisi(Islem islem) const { return d->sayac.value(int(islem)); }
QStringList SimuleErp::calisanSorgular() const { return d->sorgular; }
void SimuleErp::sorgulariTemizle() { d->sorgular.clear(); }
void SimuleErp::setCiktiKlasoru(const QString &klasor) { d->cikti = klasor; }
QString SimuleErp::ciktiKlasoru() const { return d->cikti; }
QStringList SimuleErp::ciktilar() const { return d->ciktilar; }
// Also affects documents already open, because Kaydet reads the serial from the shared state when
// it needs a number.
void SimuleErp::setVarsayilanSeri(QChar seri) { d->seri = seri; }

} // namespace bx::erp
