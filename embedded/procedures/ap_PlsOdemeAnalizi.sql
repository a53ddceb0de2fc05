-- Collections by payment method and returns, each as a percentage of the
-- sales of a representative's customers (NULL: every customer) in the
-- months @BAS to @BIT of the current year.
CREATE PROCEDURE ap_PlsOdemeAnalizi
    @PLASIYERKODU VARCHAR(20),
    @BAS          INT,
    @BIT          INT
AS
BEGIN
    DECLARE @YIL VARCHAR(4) = strftime('%Y', bx_getdate());
    DECLARE @ILK VARCHAR(10) = @YIL || '-' || substr('0' || @BAS, -2) || '-01';
    DECLARE @SON VARCHAR(10) = date(@YIL || '-' || substr('0' || @BIT, -2) || '-01', '+1 month');
    DECLARE @SATIS FLOAT = (SELECT IFNULL(SUM(h.BORC), 0) FROM tblcahar h JOIN TB_CARISABIT c ON c.CARI_KOD = h.CARI_KOD
                            WHERE h.HAREKET_TURU = 'B' AND h.TARIH >= @ILK AND h.TARIH < @SON
                              AND (@PLASIYERKODU IS NULL OR c.PLASIYER_KODU = @PLASIYERKODU));
    DECLARE @IADE FLOAT = (SELECT IFNULL(SUM(h.ALACAK), 0) FROM tblcahar h JOIN TB_CARISABIT c ON c.CARI_KOD = h.CARI_KOD
                           WHERE h.HAREKET_TURU = 'C' AND h.TARIH >= @ILK AND h.TARIH < @SON
                             AND (@PLASIYERKODU IS NULL OR c.PLASIYER_KODU = @PLASIYERKODU));
    SELECT k.ISLEM AS ISLEM,
           CASE WHEN @SATIS > 0 THEN ROUND(100.0 * IFNULL(k.TUTAR, 0) / @SATIS, 2) ELSE 0 END AS MIKTAR
    FROM (SELECT 1 AS SIRA, 'IADEYUZDE' AS ISLEM, @IADE AS TUTAR
          UNION ALL
          SELECT m.SIRA, m.ISLEM, (SELECT SUM(t.TL_MIKTAR) FROM TB_TAHSILATLISTESI t
                                   JOIN TB_CARISABIT c ON c.CARI_KOD = t.TL_CARIKOD
                                   WHERE t.TL_TAHSILATSEKLI IN (m.SEKIL1, m.SEKIL2, m.SEKIL3)
                                     AND t.TL_TARIH >= @ILK AND t.TL_TARIH < @SON
                                     AND (@PLASIYERKODU IS NULL OR c.PLASIYER_KODU = @PLASIYERKODU))
          FROM (SELECT 2 AS SIRA, 'CEKODEMEYUZDE' AS ISLEM, 'Çek' AS SEKIL1, 'Çek' AS SEKIL2, 'Çek' AS SEKIL3
                UNION ALL SELECT 3, 'SENETODEMEYUZDE', 'Senet', 'Senet', 'Senet'
                UNION ALL SELECT 4, 'NAKITODEMEYUZDE', 'Nakit', 'Nakit', 'Nakit'
                UNION ALL SELECT 5, 'HAVALEODEMEYUZDE', 'Havale', 'Virman', 'Havale'
                UNION ALL SELECT 6, 'KKARTIODEMEYUZDE', 'K.Kartı', 'Taksitli K.Kartı', 'Kredi Kartı') m) k
    ORDER BY k.SIRA;
END
