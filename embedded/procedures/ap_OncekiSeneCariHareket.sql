-- Last year's statement of a customer: the balance carried into that year,
-- then its movements with the running balance.
CREATE PROCEDURE ap_OncekiSeneCariHareket
    @CARIKOD VARCHAR(35)
AS
BEGIN
    DECLARE @BAS VARCHAR(10) = date(bx_getdate(), 'start of year', '-1 year');
    DECLARE @BIT VARCHAR(10) = strftime('%Y-01-01', bx_getdate());
    DECLARE @DEVIR FLOAT = (SELECT IFNULL(ROUND(SUM(BORC - ALACAK), 2), 0) FROM tblcahar
                            WHERE CARI_KOD = @CARIKOD AND TARIH < @BAS);
    IF NOT EXISTS (SELECT 1 FROM tblcahar WHERE CARI_KOD = @CARIKOD AND TARIH >= @BAS AND TARIH < @BIT) BEGIN
        SELECT NULL AS TARIH, NULL AS BELGE_NO, NULL AS ACIKLAMA, NULL AS VADE_TARIHI, NULL AS BORC, NULL AS ALACAK,
               NULL AS BAKIYE WHERE 0;
        RETURN;
    END
    SELECT h.TARIH, h.BELGE_NO, h.ACIKLAMA, h.VADE_TARIHI, h.BORC, h.ALACAK,
           ROUND(SUM(h.BORC - h.ALACAK) OVER (ORDER BY h.SIRA, h.TARIH, h.INCKEYNO ROWS UNBOUNDED PRECEDING), 2) AS BAKIYE
    FROM (SELECT 0 AS SIRA, 0 AS INCKEYNO, @BAS AS TARIH, 'DEVİR' AS BELGE_NO, 'Önceki yıldan devir' AS ACIKLAMA,
                 NULL AS VADE_TARIHI, MAX(@DEVIR, 0) AS BORC, MAX(-@DEVIR, 0) AS ALACAK
          WHERE @DEVIR <> 0
          UNION ALL
          SELECT 1, INCKEYNO, TARIH, BELGE_NO, ACIKLAMA, VADE_TARIHI, BORC, ALACAK
          FROM tblcahar WHERE CARI_KOD = @CARIKOD AND TARIH >= @BAS AND TARIH < @BIT) h
    ORDER BY h.SIRA, h.TARIH, h.INCKEYNO;
END
