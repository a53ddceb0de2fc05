-- BA/BS summary: per customer and month of the current year, the invoices
-- whose net total (without tax) reaches the reporting limit of 5.000 TL; sales
-- invoices count as "BS", purchase invoices as "BA". NULL: every customer.
CREATE PROCEDURE ap_BABS
    @CARIKOD VARCHAR(35)
AS
BEGIN
    DECLARE @YILBASI VARCHAR(10) = strftime('%Y-01-01', bx_getdate());
    SELECT f.CARI_KODU AS CARI_KODU, c.CARI_ISIM AS CARI_ISIM, c.VERGI_DAIRESI AS vergi_dairesi, c.VERGI_NO AS vergi_no,
           strftime('%Y/%m', f.TARIH) AS AY, COUNT(*) AS BELGE_ADEDI,
           CASE f.FTIRSIP WHEN '1' THEN 'BS' ELSE 'BA' END AS TIP,
           ROUND(SUM(f.GENELTOPLAM - f.KDV), 2) AS NETTOPLAM
    FROM TBLFATUIRS f
    JOIN TB_CARISABIT c ON c.CARI_KOD = f.CARI_KODU
    WHERE f.FTIRSIP IN ('1', '2') AND f.TARIH >= @YILBASI
      AND (@CARIKOD IS NULL OR f.CARI_KODU = @CARIKOD)
    GROUP BY f.CARI_KODU, c.CARI_ISIM, c.VERGI_DAIRESI, c.VERGI_NO, strftime('%Y/%m', f.TARIH), f.FTIRSIP
    HAVING SUM(f.GENELTOPLAM - f.KDV) >= 5000
    ORDER BY f.CARI_KODU, AY, TIP;
END
