-- Sales by brand of a representative's customers (NULL: every customer) in
-- the months @STARTMONTH to @ENDMONTH of the current year, from the lines of
-- the sales invoices.
CREATE PROCEDURE ap_PlsMarkaAnaliz
    @PLASIYERKODU VARCHAR(20),
    @STARTMONTH   INT,
    @ENDMONTH     INT
AS
BEGIN
    DECLARE @YIL VARCHAR(4) = strftime('%Y', bx_getdate());
    DECLARE @ILK VARCHAR(10) = @YIL || '-' || substr('0' || @STARTMONTH, -2) || '-01';
    DECLARE @SON VARCHAR(10) = date(@YIL || '-' || substr('0' || @ENDMONTH, -2) || '-01', '+1 month');
    SELECT IFNULL(s.MARKA, '') AS marka, ROUND(SUM(h.STHAR_GCMIK * h.STHAR_NF), 2) AS satis_tutari
    FROM TBLSTHAR h
    JOIN TB_CARISABIT c ON c.CARI_KOD = h.STHAR_CARIKOD
    LEFT JOIN TB_STOKSABIT s ON s.STOK_KODU = h.STOK_KODU
    WHERE h.STHAR_FTIRSIP = '1' AND h.STHAR_GCKOD = 'C' AND h.STHAR_TARIH >= @ILK AND h.STHAR_TARIH < @SON
      AND (@PLASIYERKODU IS NULL OR c.PLASIYER_KODU = @PLASIYERKODU)
    GROUP BY IFNULL(s.MARKA, '')
    ORDER BY satis_tutari DESC;
END
