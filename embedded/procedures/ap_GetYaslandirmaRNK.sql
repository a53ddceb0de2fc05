-- The on-screen aging of a customer: the open items by due date, each marked
-- red once it has come due, with the running balance and the running
-- weighted average of days past due; the header values go out.
CREATE PROCEDURE ap_GetYaslandirmaRNK
    @CARIKOD      VARCHAR(35),
    @GECIKMEGUN   INT OUTPUT,
    @ODEMEVADE    DATETIME OUTPUT,
    @CARIISIM     VARCHAR(100) OUTPUT,
    @CARIADRES    VARCHAR(100) OUTPUT,
    @CARIL        VARCHAR(30) OUTPUT,
    @CARIILCE     VARCHAR(30) OUTPUT,
    @CARITEL      VARCHAR(30) OUTPUT,
    @CARIKOSULKOD VARCHAR(12) OUTPUT,
    @KULL2S       VARCHAR(50) OUTPUT,
    @KULL3S       VARCHAR(50) OUTPUT,
    @KULL4S       VARCHAR(50) OUTPUT,
    @KULL6S       VARCHAR(50) OUTPUT,
    @KULL8S       VARCHAR(50) OUTPUT,
    @KULL8N       FLOAT OUTPUT
AS
BEGIN
    DECLARE @BUGUN VARCHAR(10) = date(bx_getdate());
    SET @CARIISIM = (SELECT substr(CARI_ISIM, 1, 100) FROM TB_CARISABIT WHERE CARI_KOD = @CARIKOD);
    SET @CARIADRES = (SELECT substr(trim(IFNULL(ADRES1, '') || ' ' || IFNULL(ADRES2, '')), 1, 100) FROM TB_CARISABIT WHERE CARI_KOD = @CARIKOD);
    SET @CARIL = (SELECT substr(IL, 1, 30) FROM TB_CARISABIT WHERE CARI_KOD = @CARIKOD);
    SET @CARIILCE = (SELECT substr(ILCE, 1, 30) FROM TB_CARISABIT WHERE CARI_KOD = @CARIKOD);
    SET @CARITEL = (SELECT substr(TEL1, 1, 30) FROM TB_CARISABIT WHERE CARI_KOD = @CARIKOD);
    SET @CARIKOSULKOD = (SELECT substr(KOSUL_KODU, 1, 12) FROM TB_CARISABIT WHERE CARI_KOD = @CARIKOD);
    -- Terms code, representative, region and lock state of the customer; the
    -- overdue amount beside the agreed payment days.
    SET @KULL6S = (SELECT IFNULL(k.ACIKLAMA, c.KOSUL_KODU) FROM TB_CARISABIT c LEFT JOIN TB_KOSUL k ON k.KOSUL_KODU = c.KOSUL_KODU
                   WHERE c.CARI_KOD = @CARIKOD);
    SET @KULL2S = (SELECT PLASIYER_KODU FROM TB_CARISABIT WHERE CARI_KOD = @CARIKOD);
    SET @KULL3S = (SELECT BOLGE_ACIKLAMA FROM TB_CARISABIT WHERE CARI_KOD = @CARIKOD);
    SET @KULL4S = (SELECT CASE CARI_DURUMU WHEN 'B' THEN 'FATURA KİLİTLİ' WHEN 'C' THEN 'TÜM İŞLEMLER KİLİTLİ' ELSE '' END
                   FROM TB_CARISABIT WHERE CARI_KOD = @CARIKOD);
    SET @KULL8S = (SELECT VADE_GUNU || ' GÜN' FROM TB_CARISABIT WHERE CARI_KOD = @CARIKOD);
    SET @KULL8N = (SELECT IFNULL(ROUND(SUM(ACIK), 2), 0) FROM bx_acik_kalemler WHERE CARI_KOD = @CARIKOD AND VADE <= @BUGUN);
    SET @GECIKMEGUN = (SELECT IFNULL(ROUND(SUM(ACIK * (julianday(@BUGUN) - julianday(VADE))) / SUM(ACIK)), 0)
                       FROM bx_acik_kalemler WHERE CARI_KOD = @CARIKOD);
    SET @ODEMEVADE = date(@BUGUN, (-@GECIKMEGUN) || ' days') || ' 00:00:00';
    SELECT TARIH AS tarih, BELGE_NO AS fisno, ACIKLAMA AS aciklama, VADE AS vade, ROUND(ACIK, 2) AS tutar,
           julianday(@BUGUN) - julianday(VADE) AS gun,
           ROUND(SUM(ACIK) OVER w, 2) AS TOPLAM,
           ROUND(SUM(ACIK * (julianday(@BUGUN) - julianday(VADE))) OVER w / SUM(ACIK) OVER w, 2) AS ORTALAMA,
           CASE WHEN VADE <= @BUGUN THEN 1 ELSE 0 END AS KirmiziMi
    FROM bx_acik_kalemler
    WHERE CARI_KOD = @CARIKOD
    WINDOW w AS (ORDER BY VADE, INCKEYNO ROWS UNBOUNDED PRECEDING)
    ORDER BY VADE, INCKEYNO;
END
