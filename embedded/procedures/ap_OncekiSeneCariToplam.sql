-- Debit and credit totals of last year's statement (carried balance included).
CREATE PROCEDURE ap_OncekiSeneCariToplam
    @CARIKOD VARCHAR(35)
AS
BEGIN
    DECLARE @BAS VARCHAR(10) = date(bx_getdate(), 'start of year', '-1 year');
    DECLARE @BIT VARCHAR(10) = strftime('%Y-01-01', bx_getdate());
    DECLARE @DEVIR FLOAT = (SELECT IFNULL(ROUND(SUM(BORC - ALACAK), 2), 0) FROM tblcahar
                            WHERE CARI_KOD = @CARIKOD AND TARIH < @BAS);
    SELECT MAX(@DEVIR, 0) + IFNULL(SUM(BORC), 0) AS TBORC, MAX(-@DEVIR, 0) + IFNULL(SUM(ALACAK), 0) AS TALACAK
    FROM tblcahar WHERE CARI_KOD = @CARIKOD AND TARIH >= @BAS AND TARIH < @BIT;
END
