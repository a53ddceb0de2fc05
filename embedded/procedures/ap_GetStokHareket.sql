-- Every movement of a stock item in one year's movement table (@YIL names the
-- table as TB_STOKTABLO gives it) and branch; for a representative the issues
-- are only those to the own customers. BAKIYE is the signed quantity.
CREATE PROCEDURE ap_GetStokHareket
    @STOKKODU     VARCHAR(35),
    @SUBEKODU     INT,
    @YIL          VARCHAR(60),
    @PLASIYERKODU VARCHAR(20)
AS
BEGIN
    SELECT h.STHAR_TARIH, h.FISNO, h.STHAR_HTUR, h.STHAR_NF, ROUND(h.STHAR_NF * (1 + h.STHAR_KDV / 100), 4) AS KDVLI,
           h.STHAR_DOVTIP, h.STHAR_DOVFIAT, h.DEPO_KODU,
           CASE WHEN h.STHAR_GCKOD = 'G' THEN h.STHAR_GCMIK ELSE 0 END AS CLC_GIRIS_MIK,
           CASE WHEN h.STHAR_GCKOD = 'C' THEN h.STHAR_GCMIK ELSE 0 END AS CLC_CIKIS_MIK,
           IFNULL(c.CARI_ISIM, h.STHAR_ACIKLAMA) AS ACIKLAMA, h.STHAR_GCKOD,
           CASE WHEN h.STHAR_GCKOD = 'G' THEN h.STHAR_GCMIK ELSE -h.STHAR_GCMIK END AS BAKIYE
    FROM bx_sthar_yillar h
    LEFT JOIN TB_CARISABIT c ON c.CARI_KOD = h.STHAR_CARIKOD
    WHERE h.SIRKET = @YIL AND h.STOK_KODU = @STOKKODU AND h.SUBE_KODU = @SUBEKODU
      AND (@PLASIYERKODU IS NULL OR h.STHAR_GCKOD = 'G' OR c.PLASIYER_KODU = @PLASIYERKODU)
    ORDER BY h.STHAR_TARIH, h.INCKEYNO;
END
