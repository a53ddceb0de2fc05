-- Premiums of a representative (NULL: every representative) within the range:
-- 1 % of the net (tax-free) total of each sales invoice ("Satis Prim") and
-- 0,5 % of each collection ("Tahsilat Prim") of the representative's customers.
CREATE PROCEDURE ap_PlasiyerPrim
    @PLASIYERKODU VARCHAR(20),
    @BASLAMA      DATETIME,
    @BITIS        DATETIME
AS
BEGIN
    SELECT p.TIPI, p.BELGE_NO, p.TARIH, p.CARI_KOD, c.CARI_ISIM, p.ACIKLAMA, p.TUTAR, p.PRIM
    FROM (SELECT 'Satis Prim' AS TIPI, f.FATIRS_NO AS BELGE_NO, f.TARIH AS TARIH, f.CARI_KODU AS CARI_KOD,
                 f.ACIKLAMA AS ACIKLAMA, ROUND(f.GENELTOPLAM - f.KDV, 2) AS TUTAR,
                 ROUND((f.GENELTOPLAM - f.KDV) * 0.01, 2) AS PRIM, f.PLA_KODU AS PLS
          FROM TBLFATUIRS f
          WHERE f.FTIRSIP = '1' AND date(f.TARIH) BETWEEN date(@BASLAMA) AND date(@BITIS)
          UNION ALL
          SELECT 'Tahsilat Prim', h.BELGE_NO, h.TARIH, h.CARI_KOD, h.ACIKLAMA, h.ALACAK, ROUND(h.ALACAK * 0.005, 2),
                 h.PLASIYER_KODU
          FROM tblcahar h
          WHERE h.ALACAK > 0 AND h.HAREKET_TURU IN ('D', 'E') AND date(h.TARIH) BETWEEN date(@BASLAMA) AND date(@BITIS)) p
    JOIN TB_CARISABIT c ON c.CARI_KOD = p.CARI_KOD
    WHERE @PLASIYERKODU IS NULL OR p.PLS = @PLASIYERKODU
    ORDER BY p.TARIH, p.TIPI, p.BELGE_NO;
END
