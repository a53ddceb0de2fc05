/*
 * Fills a database with a small, linked set of catalogue rows and supplies the users and the
 * reader that tests need to query it. katalogVerisi sends every insert through run on one
 * connection, and its rows refer to each other by code, so a code changed in one insert must
 * change in the others. The users from musteri and plasiyer carry the customer code BXC1 that it
 * inserts. kodlar then reduces a query result to stock codes for comparison. Nothing is deleted
 * before the inserts, so call katalogVerisi once per database.
 */
#pragma once
// A few known stock items beside the demo data, all carrying "ZQX" in their
// original code so that a search for it returns exactly them.
#include "catalogue/arama.h"
#include "db/query.h"
#include "signin/programuser.h"

#include <QBuffer>
#include <QImage>
#include <QStringList>

namespace bx::test {

namespace fixture {

// The values fill the ? placeholders of the statement in order.
inline void run(bx::db::Connection &c, const QString &sql, const QVariantList &values = {})
{
    c.runSqlite(sql, values);
}

inline QByteArray resim(const char *bicim)
{
    QImage img(8, 6, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so the fill makes the picture the same on each run.
    img.fill(Qt::red);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, bicim);
    return b;
}

inline void katalogVerisi(bx::db::Connection &c)
{
    // Customer BXC1 reaches its rates through two codes: its KOSUL_KODU BXK and the ISK_GRUP BXG
    // of BXMARKA meet in the row with 10 and 5. BXMARKA2 lies in BXG2, for which no rate is
    // inserted here.
    run(c, "INSERT INTO TB_CARISABIT(CARI_KOD, CARI_ISIM, KOSUL_KODU, kl_baslik) VALUES('BXC1', 'Test Cari', 'BXK', 'BENİM FİYATIM')");
    run(c, "INSERT INTO TB_MARKA(MARKA, ACIKLAMA, ISK_GRUP) VALUES('BXMARKA', '', 'BXG'), ('BXMARKA2', '', 'BXG2')");
    run(c, "INSERT INTO TB_KOSULISKONTO(KOSUL_KODU, ISK_GRUP, ORAN1, ORAN2) VALUES('BXK', 'BXG', 10, 5)");
    run(c, "INSERT INTO TB_ARACMODEL(ARAC_MARKA, ARAC_MODEL) VALUES('BXARAC', 'BXMODEL'), ('BXARAC', 'BXMODEL2')");
    const char *ins = "INSERT INTO TB_STOKSABIT(STOK_KODU, STOK_ADI, URETICI_KODU, ORJINAL_KOD, MARKA, ANA_GRUP, ALT_GRUP1, ALT_GRUP2,"
                      " ARAC_MARKA, SATIS1, KDV_ORANI, KAMPANYA, YENI, MUADILID, STOKNOT) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";
    // BXT001 and BXT002 share MUADILID 90001, while the other two have 0. The first name uses the
    // Turkish İ and the second the plain I.
    run(c, ins, {"BXT001", "YAĞ FİLTRESİ ÖZEL", "BXU 111 2222", "ZQX 11 001", "BXMARKA", "30", "3001", "300101", "BXARAC", 200.0, 20.0, 0, "H", 90001, "Montaj öncesi kontrol edilmelidir."});
    run(c, ins, {"BXT002", "HAVA FILTRESI", "BXU 333", "ZQX 11 002", "BXMARKA2", "40", "4001", "400101", "", 100.0, 20.0, 1, "E", 90001, QVariant()});
    run(c, ins, {"BXT003", "ZQXBALATA SETI", "", "ZQX 11 003", "BXMARKA2", "50", "5001", "500101", "", 50.0, 10.0, 0, "H", 0, QVariant()});
    // The zero price case.
    run(c, ins, {"BXT004", "ZQXSIFIR FIYAT", "", "ZQX 11 004", "BXMARKA", "50", "5001", "500101", "", 0.0, 20.0, 0, "H", 0, QVariant()});
    // BXT004 gets no balance row, so it also covers an item without one.
    run(c, "INSERT INTO TB_STOKBAKIYE(STOK_KODU, STOK_BAKIYE, STOK_DURUM, TSTOKDURUM, SON_GIRIS) VALUES"
           "('BXT001', 5, '1VAR', '1', '2026-11-02'), ('BXT002', 0, '5YOK', '0', NULL), ('BXT003', 1, '2KRT', '0', NULL)");
    run(c, "INSERT INTO TB_STOKARAC(STOK_KODU, ARAC_MARKA, ARAC_MODEL) VALUES('BXT001', 'BXARAC', 'BXMODEL')");
    run(c, "INSERT INTO TB_STOKOEM(STOK_KODU, OEM_NO) VALUES('BXT001', 'ZQX-98765')");
    // Neither spelling in y_kelime occurs in an item inserted here; only this row links them to
    // the ZQXBALATA in the name of BXT003.
    run(c, "INSERT INTO tb_robot(d_kelime, y_kelime) VALUES('ZQXBALATA', 'ZQXBALETA, ZQXBLT')");
    run(c, "INSERT INTO tb_tamamlayici_urun(aciklama) VALUES('BX grup')");
    // MAX picks the group inserted just above, so no other group may be added before both detail
    // rows are in.
    run(c, "INSERT INTO tb_tamamlayici_urundetay(tamamlayici_id, stok_kodu) SELECT MAX(tamamlayici_id), 'BXT001' FROM tb_tamamlayici_urun");
    run(c, "INSERT INTO tb_tamamlayici_urundetay(tamamlayici_id, stok_kodu) SELECT MAX(tamamlayici_id), 'BXT003' FROM tb_tamamlayici_urun");
    // The years follow the clock so that one movement falls in this year and one in the last: run
    // in 2026, they are dated 2026-01-15 and 2025-06-01.
    const QString buYil = QString::number(QDate::currentDate().year());
    const QString gecen = QString::number(QDate::currentDate().year() - 1);
    run(c, "INSERT INTO TBLSTHAR(STOK_KODU, FISNO, STHAR_GCKOD, STHAR_TARIH, STHAR_CARIKOD, STHAR_ACIKLAMA) VALUES"
           "('BXT001', 'BXF1', 'C', ?, 'BXC1', 'BXC1'), ('BXT002', 'BXF2', 'C', ?, 'BXC1', 'BXC1')",
        {QString(buYil + "-01-15"), QString(gecen + "-06-01")});
    run(c, "INSERT INTO tb_sepet(cari_kodu, stok_kodu, miktar) VALUES('BXC1', 'BXT001', 2)");
    run(c, "INSERT INTO TBLSTOKBIL(STOK_KODU, BILGI) VALUES('BXT001', 'Ürün bilgisi 1'), ('BXT002', 'Ürün bilgisi 2')");
    run(c, "INSERT INTO TBLEVRAK(KOD, DOSYAADI, BILGI) VALUES('BXT001', 'on.jpg', ?), ('BXT001', 'yan.png', ?), ('BXT001', 'x.jpeg', ?)",
        {resim("JPG"), resim("PNG"), resim("JPG")});
}

inline signin::TProgramUser musteri()
{
    signin::TProgramUser u;
    u.KullaniciTipi = 0;
    u.KullaniciKodu = QStringLiteral("BXC1");
    u.CariKodu = QStringLiteral("BXC1");
    u.Plasiyermi = QStringLiteral("H");
    u.Aramayapsin = true;
    u.TerninalNo = 7;
    return u;
}

inline signin::TProgramUser plasiyer()
{
    // Starts from the customer, so CariKodu and TerninalNo carry over and a change in musteri
    // shows here too.
    signin::TProgramUser u = musteri();
    u.KullaniciTipi = 1;
    u.KullaniciKodu = QStringLiteral("BXP1");
    u.PlasiyerKodu = QStringLiteral("P01");
    u.Plasiyermi = QStringLiteral("E");
    u.Aramayapsin = false;
    return u;
}

// Stock codes of a result, in order.
inline QStringList kodlar(const bx::db::Query &q)
{
    QStringList out;
    const db::RowSetPtr r = q.rows();
    // A missing row set and one without rows both give an empty list.
    if (!r) return out;
    // The column is looked up by name once, so the query must return one called stok_kodu.
    const int k = r->indexOf(QStringLiteral("stok_kodu"));
    for (int i = 0; i < r->rowCount(); ++i) out << r->at(i, k).toString();
    return out;
}

} // namespace fixture

} // namespace bx::test
