-- Items in stock that have not gone out for @DAY days (or never).
CREATE PROCEDURE ap_HareketsizStok
    @CARIKOD VARCHAR(35),
    @DAY     INT
AS
BEGIN
    DECLARE @SINIR TEXT = date(bx_getdate(), '-' || IFNULL(@DAY, 0) || ' days');
    SELECT l.IMG, l.stok_kodu, l.stok_adi, l.URETICI_KODU, l.stok_bakiye, l.MARKA AS marka, l.arac_marka,
           l.LISTE_FIAT, b.SON_CIKIS
    FROM TB_STOKBAKIYE b
    JOIN vw_liste l ON l.stok_kodu = b.STOK_KODU
    WHERE b.STOK_BAKIYE > 0 AND (IFNULL(b.SON_CIKIS, '') = '' OR b.SON_CIKIS < @SINIR)
    ORDER BY IFNULL(b.SON_CIKIS, ''), l.stok_kodu;
END
