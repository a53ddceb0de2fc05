-- The printed aging of a customer: the open items by due date with their
-- days past due and running total, the weighted average delay in days and
-- the date by which the open debt is due on average.
CREATE PROCEDURE ap_GetYaslandirma
    @CARIKOD      VARCHAR(35),
    @GECIKMEGUN   INT OUTPUT,
    @ODEMEVADE    DATE OUTPUT,
    @CARIISIM     VARCHAR(100) OUTPUT,
    @CARIADRES    VARCHAR(100) OUTPUT,
    @CARIL        VARCHAR(30) OUTPUT,
    @CARIILCE     VARCHAR(30) OUTPUT,
    @CARITEL      VARCHAR(30) OUTPUT,
    @CARIKOSULKOD VARCHAR(12) OUTPUT
AS
BEGIN
    DECLARE @BUGUN VARCHAR(10) = date(bx_getdate());
    SET @CARIISIM = (SELECT substr(CARI_ISIM, 1, 100) FROM TB_CARISABIT WHERE CARI_KOD = @CARIKOD);
    SET @CARIADRES = (SELECT substr(trim(IFNULL(ADRES1, '') || ' ' || IFNULL(ADRES2, '')), 1, 100) FROM TB_CARISABIT WHERE CARI_KOD = @CARIKOD);
    SET @CARIL = (SELECT substr(IL, 1, 30) FROM TB_CARISABIT WHERE CARI_KOD = @CARIKOD);
    SET @CARIILCE = (SELECT substr(ILCE, 1, 30) FROM TB_CARISABIT WHERE CARI_KOD = @CARIKOD);
    SET @CARITEL = (SELECT substr(TEL1, 1, 30) FROM TB_CARISABIT WHERE CARI_KOD = @CARIKOD);
    SET @CARIKOSULKOD = (SELECT substr(KOSUL_KODU, 1, 12) FROM TB_CARISABIT WHERE CARI_KOD = @CARIKOD);
    SET @GECIKMEGUN = (SELECT IFNULL(ROUND(SUM(ACIK * (julianday(@BUGUN) - julianday(VADE))) / SUM(ACIK)), 0)
                       FROM bx_acik_kalemler WHERE CARI_KOD = @CARIKOD);
    SET @ODEMEVADE = date(@BUGUN, (-@GECIKMEGUN) || ' days');
    SELECT BELGE_NO AS FISNO, substr(ACIKLAMA, 1, 80) AS ACIKLAMA, VADE, ROUND(ACIK, 2) AS TUTAR,
           ROUND(ACIK * (julianday(@BUGUN) - julianday(VADE)), 2) AS ADAT,
           julianday(@BUGUN) - julianday(VADE) AS GUN,
           ROUND(SUM(ACIK) OVER (ORDER BY VADE, INCKEYNO ROWS UNBOUNDED PRECEDING), 2) AS TOPLAM,
           TARIH
    FROM bx_acik_kalemler
    WHERE CARI_KOD = @CARIKOD
    ORDER BY VADE, INCKEYNO;
END
