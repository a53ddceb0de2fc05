-- Items whose list price changed in the last @DAY days, with the price before.
CREATE PROCEDURE ap_FiyatiDegisen
    @CARIKOD VARCHAR(35),
    @DAY     INT
AS
BEGIN
    DECLARE @BAS TEXT = date(bx_getdate(), '-' || IFNULL(@DAY, 0) || ' days');
    SELECT l.IMG, l.stok_kodu, l.stok_adi, l.URETICI_KODU, l.stok_durum, l.MARKA AS marka, l.arac_marka,
           s.ONCEKI_FIAT AS FIAT1, l.LISTE_FIAT, s.FIYAT_TARIHI
    FROM TB_STOKSABIT s
    JOIN vw_liste l ON l.stok_kodu = s.STOK_KODU
    WHERE IFNULL(s.FIYAT_TARIHI, '') <> '' AND s.FIYAT_TARIHI >= @BAS
    ORDER BY s.FIYAT_TARIHI DESC, l.stok_kodu;
END
