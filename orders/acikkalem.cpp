/*
 * Builds the SQL that lists order lines still open, for delivery notes or for closing, and marks a
 * balance task as closed. One function serves every kind: the kind decides the stock source, the
 * columns, the extra joins, the parameters and the sorting, while the core conditions are common.
 * The INC_KEY_NO column of the balance task kinds identifies the row that bakiyeIslemKapat()
 * updates.
 */
#include "orders/acikkalem.h"
#include "db/query.h"
#include "orders/siparisayar.h"

namespace bx::orders {

QStringList acikKalemSorgusu(AcikKalemTuru tur)
{
    const bool irsaliye = tur == AcikKalemTuru::IrsaliyeSiparis || tur == AcikKalemTuru::IrsaliyeCari
                          || tur == AcikKalemTuru::IrsaliyeBakiyeIslem;
    // These kinds also read TB_SIPARISBAKIYEISLEM. IrsaliyeBakiyeIslem is in both groups: it has
    // the delivery note columns but takes its stock from VW_LISTE.
    const bool bakiyeIslem = tur == AcikKalemTuru::IrsaliyeBakiyeIslem || tur == AcikKalemTuru::KapatmaBakiyeIslem;
    // The ERP's own stock view on the ERP connection; the ordering database's
    // stock list everywhere else.
    const bool netsisStok = tur == AcikKalemTuru::IrsaliyeSiparis || tur == AcikKalemTuru::IrsaliyeCari;
    const QString stok = netsisStok ? QStringLiteral("Zelmar_VW_STOKSABIT") : QStringLiteral("VW_LISTE");

    // KESILECEKMIK is the remaining quantity, capped by the stock. With 100 ordered and 30
    // delivered, 70 remain: a stock of 50 gives 50, a stock of 80 gives 70. KALANMIK below stays
    // 70 in both cases.
    QString kolonlar = QStringLiteral(
                           "SELECT TBLSIPATRA.*,(STHAR_SATISK*100000) AS STHAR_SATISK1,TBLSIPAMAS.TIPI,TBLSIPAMAS.KOD2,TBLSIPAMAS.ACIKLAMA,")
                       + stok + QStringLiteral(".STOK_ADI,FIRMA_DOVTUT AS TESLIMMIK, CASE WHEN (STHAR_GCMIK-FIRMA_DOVTUT)> STOK_BAKIYE THEN STOK_BAKIYE "
                                               "ELSE (STHAR_GCMIK-FIRMA_DOVTUT) END AS KESILECEKMIK,");
    if (irsaliye)
        kolonlar += QStringLiteral("TBLSIPAMAS.FATIRS_NO,TBLSIPAMAS.CARI_KODU,(STHAR_GCMIK-FIRMA_DOVTUT) AS KALANMIK,"
                                   "((STHAR_GCMIK-FIRMA_DOVTUT) * STHAR_NF) AS NETTUTAR,STOK_BAKIYE AS BAKIYE");
    else
        kolonlar += QStringLiteral("(STHAR_GCMIK-FIRMA_DOVTUT) AS KALANMIK,STOK_BAKIYE AS BAKIYE,"
                                   "(CASE WHEN STHAR_HTUR='K' THEN 'Kapalı' WHEN STHAR_HTUR='H' THEN 'Açık' END) AS SIPDURUM");
    if (bakiyeIslem) kolonlar += QStringLiteral(",TB_SIPARISBAKIYEISLEM.INC_KEY_NO");

    QStringList s;
    s << kolonlar;
    s << QStringLiteral("FROM TBLSIPATRA,TBLSIPAMAS,") + stok + (bakiyeIslem ? QStringLiteral(",TB_SIPARISBAKIYEISLEM") : QString());
    // The branch parameter is :SUBEKODU for KapatmaMarka and :SUBE_KODU for the other kinds, so
    // the caller must bind the name that belongs to the kind.
    if (tur == AcikKalemTuru::KapatmaMarka)
        s << QStringLiteral("WHERE (MARKA =:MKOD)") << QStringLiteral("AND (TBLSIPATRA.SUBE_KODU =:SUBEKODU)")
          << QStringLiteral("AND (TBLSIPATRA.SUBE_KODU = 0)");
    else
        s << QStringLiteral("WHERE (TBLSIPATRA.SUBE_KODU =:SUBE_KODU)");
    // A line counts as open when its quantity or its free goods are not fully delivered. L_YEDEK9
    // = -1 switches the comparison to STHAR_GCMIK2 and KKMALF. In the usual case 100 ordered and
    // 100 delivered still passes if STHAR_MALFISK is 5 and FIRMA_DOVMAL is 0.
    s << QStringLiteral("AND (STHAR_HTUR = 'H')")
      << QStringLiteral("AND (ISNULL(TBLSIPAMAS.UPDATE_KODU ,  '' )  <> 'Y')")
      << QStringLiteral("AND ((TBLSIPAMAS.TIPI <> 1) AND (TBLSIPAMAS.TIPI <> 3))")
      << QStringLiteral("AND (STHAR_GCKOD='C')")
      << QStringLiteral("AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <> FIRMA_DOVMAL))")
      << QStringLiteral("AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1)))")
      << QStringLiteral("AND (TBLSIPATRA.FISNO = TBLSIPAMAS.FATIRS_NO) AND (TBLSIPATRA.STHAR_FTIRSIP = TBLSIPAMAS.FTIRSIP) "
                        "AND (TBLSIPATRA.STHAR_ACIKLAMA = TBLSIPAMAS.CARI_KODU)")
      << QStringLiteral("AND ( ISNULL(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P')")
      << QStringLiteral("AND (TBLSIPATRA.STOK_KODU = ") + stok + QStringLiteral(".STOK_KODU)");
    switch (tur) {
    case AcikKalemTuru::IrsaliyeSiparis:
    case AcikKalemTuru::KapatmaSiparis:
        s << QStringLiteral("AND (TBLSIPATRA.FISNO=:FISNO)");
        break;
    case AcikKalemTuru::IrsaliyeCari:
    case AcikKalemTuru::KapatmaCari:
    case AcikKalemTuru::IrsaliyeBakiyeIslem:
    case AcikKalemTuru::KapatmaBakiyeIslem:
        // The customer is tested on both the order header and the line, through two parameters, so
        // :CKOD1 and :CKOD2 both need a value.
        s << QStringLiteral("AND (TBLSIPAMAS.CARI_KODU = :CKOD1)") << QStringLiteral("AND (STHAR_CARIKOD= :CKOD2)");
        break;
    // Its brand condition already stands in the WHERE line.
    case AcikKalemTuru::KapatmaMarka:
        break;
    }
    if (bakiyeIslem) {
        // The comma joins have no ON clause; without these three equalities every task would be
        // paired with every order line.
        s << QStringLiteral("AND (TB_SIPARISBAKIYEISLEM.CARI_KOD = TBLSIPAMAS.CARI_KODU) AND (TB_SIPARISBAKIYEISLEM.STOK_KODU = TBLSIPATRA.STOK_KODU) "
                            "AND (TB_SIPARISBAKIYEISLEM.SIPARIS_NO = TBLSIPATRA.FISNO)");
        s << (tur == AcikKalemTuru::IrsaliyeBakiyeIslem ? QStringLiteral("AND (DURUM = 'A') AND (ISLEM = 'SEVK')")
                                                        : QStringLiteral("AND (DURUM = 'A') AND (ISLEM = 'IPTAL')"));
    }
    // Delivery notes list the newest lines first; the closing kinds keep each order's lines
    // together in line order.
    s << (irsaliye ? QStringLiteral("ORDER BY TBLSIPATRA.STHAR_TARIH DESC,TBLSIPATRA.INCKEYNO DESC")
                   : QStringLiteral("ORDER BY TBLSIPATRA.FISNO,TBLSIPATRA.STRA_SIPKONT"));
    return s;
}

// Sets the status to 'K', so the task drops out of the balance task lists above, which ask for
// 'A'. The closing time comes from the database server's clock. The number of changed rows is not
// looked at, so an unknown key changes nothing and goes unreported here.
void bakiyeIslemKapat(db::Connection &c, const QString &kapatan, qint64 incKeyNo)
{
    db::Query q(c);
    q.addLine(QStringLiteral("UPDATE tb_siparisbakiyeislem"));
    q.addLine(QStringLiteral("SET durum ='K'"));
    q.addLine(QStringLiteral(",kapatan_kullanici = :kapatan_kullanici"));
    q.addLine(QStringLiteral(",kapatma_tarihi    = GETDATE()"));
    q.addLine(QStringLiteral(" WHERE inc_key_no=:inc_key_no"));
    q.setParam(QStringLiteral("kapatan_kullanici"), metin(kapatan));
    q.setParam(QStringLiteral("inc_key_no"), incKeyNo);
    q.exec();
}

} // namespace bx::orders
