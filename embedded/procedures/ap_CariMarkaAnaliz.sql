-- A customer's purchases by brand in the months @STARTMONTH to @ENDMONTH of
-- the current year, from the lines of the sales invoices.
CREATE PROCEDURE ap_CariMarkaAnaliz
    @CARIKOD    VARCHAR(35),
    @STARTMONTH INT,
    @ENDMONTH   INT
AS
BEGIN
    DECLARE @YIL VARCHAR(4) = strftime('%Y', bx_getdate());
    DECLARE @ILK VARCHAR(10) = @YIL || '-' || substr('0' || @STARTMONTH, -2) || '-01';
    DECLARE @SON VARCHAR(10) = date(@YIL || '-' || substr('0' || @ENDMONTH, -2) || '-01', '+1 month');
    SELECT IFNULL(s.MARKA, '') AS MARKA, ROUND(SUM(h.STHAR_GCMIK * h.STHAR_NF), 2) AS satis_tutari
    FROM TBLSTHAR h
    LEFT JOIN TB_STOKSABIT s ON s.STOK_KODU = h.STOK_KODU
    WHERE h.STHAR_CARIKOD = @CARIKOD AND h.STHAR_FTIRSIP = '1' AND h.STHAR_GCKOD = 'C'
      AND h.STHAR_TARIH >= @ILK AND h.STHAR_TARIH < @SON
    GROUP BY IFNULL(s.MARKA, '')
    ORDER BY satis_tutari DESC;
END
