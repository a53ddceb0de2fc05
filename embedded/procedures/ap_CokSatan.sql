-- The hundred items sold most in the last 90 days, by quantity. A customer
-- does not see items without a list price.
CREATE PROCEDURE ap_CokSatan
    @CARIKOD VARCHAR(35)
AS
BEGIN
    DECLARE @BAS TEXT = date(bx_getdate(), '-90 days');
    SELECT l.IMG, l.stok_kodu, l.stok_adi, l.URETICI_KODU, l.stok_durum, l.MARKA AS marka, l.arac_marka,
           l.LISTE_FIAT, c.SATILAN
    FROM (
        SELECT h.STOK_KODU, SUM(h.STHAR_GCMIK) AS SATILAN
        -- The date range is small beside the whole history: read it by the kind-and-date index.
        FROM TBLSTHAR h INDEXED BY ix_bx_sthar_gckod_tarih
        WHERE h.STHAR_GCKOD = 'C' AND h.STHAR_HTUR = 'H' AND h.STHAR_TARIH >= @BAS
        GROUP BY h.STOK_KODU
        ORDER BY SATILAN DESC, h.STOK_KODU
        LIMIT 100
    ) c
    JOIN vw_liste l ON l.stok_kodu = c.STOK_KODU
    WHERE l.LISTE_FIAT > 0
    ORDER BY c.SATILAN DESC, l.stok_kodu;
END
