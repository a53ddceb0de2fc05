-- Items received between two dates (entry movements), with the quantity that
-- came in and today's state and list price.
CREATE PROCEDURE ap_BUGUNGIREN
    @CARIKOD VARCHAR(35),
    @ILK     DATETIME,
    @SON     DATETIME
AS
BEGIN
    -- Dates are compared as text so that the movement date's index serves the range.
    DECLARE @BAS TEXT = substr(@ILK, 1, 10);
    DECLARE @BIT TEXT = date(substr(@SON, 1, 10), '+1 day');
    SELECT l.IMG, l.stok_kodu, l.stok_adi, l.URETICI_KODU AS uretici_kodu, g.STHAR_GCMIK, l.stok_durum,
           l.MARKA AS marka, l.arac_marka, l.LISTE_FIAT
    FROM (
        SELECT h.STOK_KODU, SUM(h.STHAR_GCMIK) AS STHAR_GCMIK
        FROM TBLSTHAR h
        WHERE h.STHAR_GCKOD = 'G' AND h.STHAR_HTUR = 'H'
          AND h.STHAR_TARIH >= @BAS AND h.STHAR_TARIH < @BIT
        GROUP BY h.STOK_KODU
    ) g
    JOIN vw_liste l ON l.stok_kodu = g.STOK_KODU
    ORDER BY l.stok_kodu;
END
