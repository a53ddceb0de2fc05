-- Account movements of a customer in the current year, led by the balance
-- carried over from earlier years, with the running balance and the
-- electronic document of each invoice; the debit and credit totals go out.
CREATE PROCEDURE ap_CariHareket
    @CARIKOD VARCHAR(35),
    @TBORC   FLOAT OUTPUT,
    @TALACAK FLOAT OUTPUT
AS
BEGIN
    DECLARE @YILBASI VARCHAR(10) = strftime('%Y-01-01', bx_getdate());
    DECLARE @DEVIR FLOAT = (SELECT IFNULL(ROUND(SUM(BORC - ALACAK), 2), 0) FROM tblcahar
                            WHERE CARI_KOD = @CARIKOD AND TARIH < @YILBASI);
    SET @TBORC = MAX(@DEVIR, 0) + (SELECT IFNULL(SUM(BORC), 0) FROM tblcahar WHERE CARI_KOD = @CARIKOD AND TARIH >= @YILBASI);
    SET @TALACAK = MAX(-@DEVIR, 0) + (SELECT IFNULL(SUM(ALACAK), 0) FROM tblcahar WHERE CARI_KOD = @CARIKOD AND TARIH >= @YILBASI);
    SELECT h.TARIH, h.BELGE_NO, h.ACIKLAMA, h.PLASIYER_KODU, h.VADE_TARIHI, h.BORC, h.ALACAK,
           ROUND(SUM(h.BORC - h.ALACAK) OVER (ORDER BY h.SIRA, h.TARIH, h.INCKEYNO ROWS UNBOUNDED PRECEDING), 2) AS BAKIYE,
           CASE WHEN e.UUID IS NULL THEN '' ELSE 'Getir' END AS EBELGE, e.UUID AS UUID, e.TIP AS TIP,
           h.HAREKET_TURU
    FROM (SELECT 0 AS SIRA, 0 AS INCKEYNO, @YILBASI AS TARIH, 'DEVİR' AS BELGE_NO, 'Önceki yıldan devir' AS ACIKLAMA,
                 NULL AS PLASIYER_KODU, NULL AS VADE_TARIHI, MAX(@DEVIR, 0) AS BORC, MAX(-@DEVIR, 0) AS ALACAK,
                 '' AS HAREKET_TURU
          WHERE @DEVIR <> 0
          UNION ALL
          SELECT 1, INCKEYNO, TARIH, BELGE_NO, ACIKLAMA, PLASIYER_KODU, VADE_TARIHI, BORC, ALACAK, HAREKET_TURU
          FROM tblcahar WHERE CARI_KOD = @CARIKOD AND TARIH >= @YILBASI) h
    LEFT JOIN TB_EBELGE e ON e.BELGE_NO = h.BELGE_NO AND e.CARI_KOD = @CARIKOD
    ORDER BY h.SIRA, h.TARIH, h.INCKEYNO;
END
