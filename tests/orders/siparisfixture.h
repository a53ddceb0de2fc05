/*
 * Builds a self-contained ordering environment for each test: constructing SiparisOrtami creates
 * the database, opens a connection, inserts the customer and stocks, then sets up the user and the
 * ERP objects. Tests add web orders with siparis(), run the code they check against the shared
 * connection, user and settings, and read results back with sayi() and metin(). The ERP side gets
 * the path of the same database, so rows written on either side meet in one place.
 */
#pragma once
// A fresh copy of the demo database with a customer, stocks of known prices
// and web orders written directly, a sales-support user, and the simulated
// ERP over the same file, so that every total and every ERP row can be
// worked out by hand.
//   customer TSO01 (condition TSOK), representative P01
//   TSO-A list 100 VAT 18 cost 95, TSO-B list 50 VAT 20 cost 35, TSO-C list 80 VAT 20
#include "db/query.h"
#include "db/values.h"
#include "erp/netopenx.h"
#include "erp/simuleerp.h"
#include "orders/siparisayar.h"
#include "signin/programuser.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/testdb.h"

#include <QDir>
#include <QtTest>
#include <memory>

namespace bx::test {

// One web order line. Every argument has a default because the metatype declaration at the end of
// the file needs a default constructor.
struct SiparisSatiri {
    SiparisSatiri(QString stok_ = {}, double miktar_ = 1, double fiyat_ = 0, double kdv_ = 18, std::array<double, 6> isk_ = {},
                  QString not__ = {})
        : stok(std::move(stok_)), miktar(miktar_), fiyat(fiyat_), kdv(kdv_), isk(isk_), not_(std::move(not__))
    {
    }
    QString stok;
    double miktar = 1;
    double fiyat = 0;
    double kdv = 18;
    std::array<double, 6> isk{};
    QString not_;
    // Not a constructor argument, so a test sets it afterwards. Zero counts as a given price,
    // which allows a free line; only a negative value asks for the calculation.
    double netfiyat = -1;          // -1: from price and discounts
};

// Member order matters: the initialisers run from top to bottom, so db must exist before connect()
// and path() are called on it, and erp and dlg before netopenx takes them. Destruction runs in
// reverse, closing the connection before the database object goes.
struct SiparisOrtami {
    TestDatabase db;
    std::unique_ptr<db::Connection> c = db.connect();
    ScriptedDialogs dlg;
    signin::TProgramUser user;
    orders::SiparisAyarlari ayar;
    erp::SimuleErp erp{db.path()};
    erp::NetOpenX netopenx{&erp, dlg};

    // The SQL in this file spells the customer code out, so changing this constant alone would
    // leave the inserted rows under the old code.
    static constexpr const char *kCari = "TSO01";

    SiparisOrtami()
    {
        calistir("INSERT INTO TB_KOSUL(KOSUL_KODU, ACIKLAMA) VALUES('TSOK', 'Test')");
        // These condition rates are not applied by siparis(), which takes discounts only from each
        // line's isk values.
        calistir("INSERT INTO TB_KOSULISKONTO(KOSUL_KODU, ISK_GRUP, ORAN1, ORAN2, ORAN3, ORAN4, ORAN5, ORAN6, ORAN7) "
                 "VALUES('TSOK', '', 7, 3, 0, 0, 0, 0, 0)");
        // The customer is stored twice, here and in TBLCASABIT below. Name, condition,
        // representative, city and the 45-day term agree in both, so a change to one belongs in
        // the other.
        calistir("INSERT INTO TB_CARISABIT(CARI_KOD, CARI_ISIM, KOSUL_KODU, PLASIYER_KODU, VADE_GUNU, IL, ILCE) "
                 "VALUES('TSO01', 'TEST SİPARİŞ OTOMOTİV', 'TSOK', 'P01', 45, 'ANKARA', 'ÇANKAYA')");
        calistir("INSERT INTO TBLCASABIT(CARI_KOD, CARI_ISIM, CARI_ADRES, CARI_IL, CARI_ILCE, CARI_TEL, PLASIYER_KODU, KOSULKODU, VADEGUNU) "
                 "VALUES('TSO01', 'TEST SİPARİŞ OTOMOTİV', 'Deneme Cad. No:1', 'ANKARA', 'ÇANKAYA', '0 312 000 00 00', 'P01', 'TSOK', 45)");
        // The last argument is the balance: 40, 3 and 0 give tests a well-stocked, a scarce and an
        // exhausted item.
        stok("TSO-A", "Fren Balatası", 100, 18, 95, 40);
        stok("TSO-B", "Yağ Filtresi", 50, 20, 35, 3);
        stok("TSO-C", "Silecek", 80, 20, 60, 0);
        destek();
        ayar.SeriNo = QStringLiteral("A");
        // Output of the simulated ERP goes below the test database's own folder, which keeps it
        // apart from that of other fixtures.
        erp.setCiktiKlasoru(QDir(db.dir()).filePath(QStringLiteral("cikti")));
        netopenx.setSirketBilgileri(QStringLiteral("DEMO2026"), QStringLiteral("DESTEK"), QString());
    }

    // Decodes the literal as UTF-8 explicitly, since the statements contain Turkish letters such
    // as those in 'ÇANKAYA'.
    void calistir(const char *sql) { db::Query(*c, QString::fromUtf8(sql)).exec(); }
    void calistir(const QString &sql) { db::Query(*c, sql).exec(); }

    // Adds a stock card and its balance row together; stokBakiye() relies on the second one being
    // there. Brand, units and shelf are the same for every stock.
    void stok(const char *kod, const char *ad, double fiyat, double kdv, double alis, double bakiye)
    {
        db::Query q(*c, QStringLiteral("INSERT INTO TB_STOKSABIT(STOK_KODU, STOK_ADI, MARKA, SATIS1, KDV_ORANI, ALIS_FIAT1, BR1_PAYDA, "
                                       "BR2_PAYDA, OLCU_BR1, RAF_KODU, URETICI_KODU) VALUES(:K, :A, 'TSOMARKA', :F, :V, :L, 1, 6, 'ADET', 'R1', :U)"));
        q.setParam(QStringLiteral("K"), QString::fromUtf8(kod));
        q.setParam(QStringLiteral("A"), QString::fromUtf8(ad));
        q.setParam(QStringLiteral("F"), fiyat);
        q.setParam(QStringLiteral("V"), kdv);
        q.setParam(QStringLiteral("L"), alis);
        // The outer QString forces a plain string, because with Qt's string builder enabled the +
        // yields a proxy type instead.
        q.setParam(QStringLiteral("U"), QString(QStringLiteral("U-") + QString::fromUtf8(kod)));
        q.exec();
        // STOK_DURUM is fixed text and does not follow bakiye: TSO-C has a balance of 0 and still
        // gets '1VAR'.
        db::Query b(*c, QStringLiteral("INSERT INTO TB_STOKBAKIYE(STOK_KODU, STOK_BAKIYE, STOK_DURUM) VALUES(:K, :B, '1VAR')"));
        b.setParam(QStringLiteral("K"), QString::fromUtf8(kod));
        b.setParam(QStringLiteral("B"), bakiye);
        b.exec();
    }

    // The sales-support user D01.
    void destek()
    {
        // Starting from a fresh object drops whatever a test changed earlier, so destek() can be
        // called again to return to this user.
        user = signin::TProgramUser();
        user.KullaniciTipi = 2;
        user.KullaniciKodu = QStringLiteral("D01");
        user.Plasiyermi = QStringLiteral("E");
        user.PlasiyerKodu = QString();
        user.TerninalNo = 1;
        user.TicarisetUser = QStringLiteral("DESTEK");
    }

    // A web order written as the ordering procedure writes one.
    qint64 siparis(const QList<SiparisSatiri> &satirlar, double g1 = 0, double g2 = 0, double g3 = 0,
                   const QString &not_ = QString(), const QString &plasiyermi = QStringLiteral("H"),
                   const QString &plsKodu = QString(), bool nakliye = false, double nakliyeTutar = 0,
                   const QString &muhasebe = QStringLiteral("E"))
    {
        db::Query h(*c, QStringLiteral("INSERT INTO tb_siparis(cari_kodu, kayit_carikodu, plasiyermi, plasiyer_kodu, siparis_not, SEVKTIPI, "
                                       "SEVKFIRMA, ISNAKLIYE, NAKLIYE_TUTAR, genel_isk1o, genel_isk2o, genel_isk3o, muhasebe_onay, CARICARPAN) "
                                       "VALUES('TSO01', 'TSO01', :PM, :PK, :N, 'BVAR', 'ANLAŞMALI KARGO', :IN, :NT, :G1, :G2, :G3, :MO, 1.5)"));
        h.setParam(QStringLiteral("PM"), plasiyermi);
        // Null strings are turned into empty ones here and for the notes, so these columns receive
        // empty text and not SQL NULL.
        h.setParam(QStringLiteral("PK"), plsKodu.isNull() ? QStringLiteral("") : plsKodu);
        h.setParam(QStringLiteral("N"), not_.isNull() ? QStringLiteral("") : not_);
        h.setParam(QStringLiteral("IN"), nakliye ? 1 : 0);
        h.setParam(QStringLiteral("NT"), nakliyeTutar);
        h.setParam(QStringLiteral("G1"), g1);
        h.setParam(QStringLiteral("G2"), g2);
        h.setParam(QStringLiteral("G3"), g3);
        h.setParam(QStringLiteral("MO"), muhasebe);
        h.exec();
        // The order number is assigned by the database and read back as the highest one, which
        // holds as long as no other order is inserted between the two statements.
        const qint64 no = qint64(sayi("SELECT MAX(siparis_no) FROM tb_siparis"));
        int sira = 0;
        for (const SiparisSatiri &s : satirlar) {
            double net = s.fiyat;
            // Discounts are chained, not added: price 100 with 10 and 5 gives 100 × 0.90 × 0.95 =
            // 85.5, not 85. Unused slots are 0 and multiply by 1.
            for (double x : s.isk) net *= 1 - x / 100;
            if (s.netfiyat >= 0) net = s.netfiyat;
            db::Query d(*c, QStringLiteral("INSERT INTO tb_siparisdetay(siparis_no, cari_kodu, SIRA, stok_kodu, sp_not, miktar, brutfiyat, "
                                           "isk1, isk2, isk3, isk4, isk5, isk6, netfiyat, nettoplam, kdv_orani, DEPO_KODU, KAYIT_ID, GONDEREN_ID) "
                                           "VALUES(:NO, 'TSO01', :S, :K, :SN, :M, :F, :I1, :I2, :I3, :I4, :I5, :I6, :NF, :NT, :V, 1, 'TSO01', 'TSO01')"));
            d.setParam(QStringLiteral("NO"), no);
            d.setParam(QStringLiteral("S"), ++sira);
            d.setParam(QStringLiteral("K"), s.stok);
            d.setParam(QStringLiteral("SN"), s.not_.isNull() ? QStringLiteral("") : s.not_);
            d.setParam(QStringLiteral("M"), s.miktar);
            d.setParam(QStringLiteral("F"), s.fiyat);
            for (int i = 0; i < 6; ++i) d.setParam(QStringLiteral("I%1").arg(i + 1), s.isk[size_t(i)]);
            d.setParam(QStringLiteral("NF"), net);
            // The line total is unrounded and leaves out VAT and the order-level discounts g1 to
            // g3: net 85.5 times 3 is stored as 256.5.
            d.setParam(QStringLiteral("NT"), net * s.miktar);
            d.setParam(QStringLiteral("V"), s.kdv);
            d.exec();
        }
        return no;
    }

    // Returns the first column of the first row. No row gives 0, so a test that must tell a
    // missing row from a stored zero should count rows.
    double sayi(const QString &sql)
    {
        db::Query q(*c, sql);
        q.open();
        return q.isEmpty() ? 0 : db::asFloat(q.value(0));
    }
    double sayi(const char *sql) { return sayi(QString::fromUtf8(sql)); }
    // Text counterpart of sayi(); without a row it returns a null QString, which compares equal to
    // an empty one.
    QString metin(const QString &sql)
    {
        db::Query q(*c, sql);
        q.open();
        return q.isEmpty() ? QString() : db::asText(q.value(0));
    }
    QString metin(const char *sql) { return metin(QString::fromUtf8(sql)); }
};

} // namespace bx::test

// Qt requires this at global scope and after the complete type; it lets a line travel in a
// QVariant, as in the data columns of Qt Test.
Q_DECLARE_METATYPE(bx::test::SiparisSatiri)
