/*
 * Fills the ERP-side tables through the fixture's open connection, so a test can set up an order,
 * its open quantities and the stock behind it before running the code it checks. An order becomes
 * one header row, one row per line and one row of extra header fields, tied together by the order
 * number. The balance helpers work on rows keyed by stock code and order number, so the codes
 * passed to them must match those of the order and of the fixture's stocks.
 */
#pragma once
// ERP customer orders written straight into the order tables, with open
// quantities and stock balances chosen by the test.
#include "siparisfixture.h"

namespace bx::test {

// One order line; the stock code alone is enough. What remains open is miktar minus teslim: 10
// ordered with 4 delivered leaves 6. The implicit constructor lets tests list lines in plain
// braces.
struct ErpSatir {
    ErpSatir(QString stok_, double miktar_ = 0, double teslim_ = 0, double fiyat_ = 100, double isk1_ = 0)
        : stok(std::move(stok_)), miktar(miktar_), teslim(teslim_), fiyat(fiyat_), isk1(isk1_)
    {
    }
    QString stok;
    double miktar = 0;       // ordered
    double teslim = 0;       // delivered so far
    double fiyat = 100;
    double isk1 = 0;
};

// An ERP order of TSO01 with the web order number in its description.
inline void erpSiparisi(SiparisOrtami &o, const QString &fis, const QList<ErpSatir> &satirlar, const QString &webNo = QString(),
                        const QString &tarih = QStringLiteral("2026-03-01"), const QString &cari = QStringLiteral("TSO01"))
{
    db::Query h(*o.c, QStringLiteral("INSERT INTO TBLSIPAMAS(SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, TIPI, ACIKLAMA) "
                                     "VALUES(0, '6', :F, :C, :T, 2, :A)"));
    h.setParam(QStringLiteral("F"), fis);
    h.setParam(QStringLiteral("C"), cari);
    h.setParam(QStringLiteral("T"), tarih);
    // A null webNo is stored as SQL NULL, meaning no web order number, while an empty but non-null
    // string is stored as text.
    h.setParam(QStringLiteral("A"), webNo.isNull() ? QVariant() : QVariant(webNo));
    h.exec();
    // Lines are numbered from 1 in list order; the number goes to STRA_SIPKONT and also into the
    // line note, so the second line carries "not 2".
    int sira = 0;
    for (const ErpSatir &s : satirlar) {
        db::Query q(*o.c, QStringLiteral(
            "INSERT INTO TBLSIPATRA(SUBE_KODU, STOK_KODU, FISNO, STHAR_FTIRSIP, STHAR_GCKOD, STHAR_HTUR, STHAR_TARIH, STHAR_TESTAR, "
            "STHAR_ACIKLAMA, STHAR_CARIKOD, STHAR_GCMIK, STHAR_GCMIK2, FIRMA_DOVTUT, STHAR_NF, STHAR_BF, STHAR_KDV, STHAR_SATISK, "
            "STRA_SIPKONT, DEPO_KODU, EKALAN1, VADE_TARIHI, STHAR_ODEGUN) "
            "VALUES(0, :S, :F, '6', 'C', 'H', :T, :T, :C, :C, :M, :M, :D, :NF, :BF, 18, :I, :K, 1, :E, '2026-05-01', 60)"));
        q.setParam(QStringLiteral("S"), s.stok);
        q.setParam(QStringLiteral("F"), fis);
        q.setParam(QStringLiteral("T"), tarih);
        q.setParam(QStringLiteral("C"), cari);
        q.setParam(QStringLiteral("M"), s.miktar);
        q.setParam(QStringLiteral("D"), s.teslim);
        // Net price after the single line discount, with the gross price kept beside it: fiyat 200
        // and isk1 10 give 180 in STHAR_NF and 200 in STHAR_BF.
        q.setParam(QStringLiteral("NF"), s.fiyat * (1 - s.isk1 / 100));
        q.setParam(QStringLiteral("BF"), s.fiyat);
        q.setParam(QStringLiteral("I"), s.isk1 / 100000);
        q.setParam(QStringLiteral("K"), ++sira);
        q.setParam(QStringLiteral("E"), QStringLiteral("not %1").arg(sira));
        q.exec();
    }
    db::Query e(*o.c, QStringLiteral("INSERT INTO TBLFATUEK(SUBE_KODU, FKOD, FATIRSNO, CKOD, ACIK3, ACIK4, ACIK8) "
                                     "VALUES(0, '6', :F, :C, 'BVAR', 'KARGO', 'Sipariş notu')"));
    e.setParam(QStringLiteral("F"), fis);
    e.setParam(QStringLiteral("C"), cari);
    e.exec();
}

// Changes an existing balance row only; a stock without one is left as it is and no row is added.
// Stocks made with the fixture's stok() have theirs.
inline void stokBakiye(SiparisOrtami &o, const QString &stok, double bakiye)
{
    db::Query q(*o.c, QStringLiteral("UPDATE TB_STOKBAKIYE SET STOK_BAKIYE = :B WHERE STOK_KODU = :S"));
    q.setParam(QStringLiteral("B"), bakiye);
    q.setParam(QStringLiteral("S"), stok);
    q.exec();
}

// Records an operation for TSO01 whatever customer the order has, and returns its key. The key is
// read back as the highest in the table, so it belongs to this row only while keys grow and
// nothing else inserts in between.
inline qint64 bakiyeIslemi(SiparisOrtami &o, const QString &fis, const QString &stok, const QString &islem, double kalan)
{
    db::Query q(*o.c, QStringLiteral("INSERT INTO tb_siparisbakiyeislem(cari_kod, islem_tarih, stok_kodu, siparis_no, kalan_miktar, "
                                     "islem, durum, ACIKLAMA, KAYITID, TERMINALNO) VALUES('TSO01', '2026-03-02', :S, :F, :K, :I, 'A', "
                                     "'test', 'P01', 1)"));
    q.setParam(QStringLiteral("S"), stok);
    q.setParam(QStringLiteral("F"), fis);
    q.setParam(QStringLiteral("K"), kalan);
    q.setParam(QStringLiteral("I"), islem);
    q.exec();
    return qint64(o.sayi("SELECT MAX(inc_key_no) FROM tb_siparisbakiyeislem"));
}

} // namespace bx::test
