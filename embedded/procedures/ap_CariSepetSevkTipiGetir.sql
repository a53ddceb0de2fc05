-- Shipping types offered to a customer (@TIP = 1: a representative sends,
-- who also sees the types kept for representatives), with the date of the
-- customer's last order sent that way.
CREATE PROCEDURE ap_CariSepetSevkTipiGetir
    @CARIKOD VARCHAR(35),
    @TIP     BIT
AS
BEGIN
    SELECT t.SEVK_TIPI, IFNULL(t.SEVK_ACIKLAMA, '') AS SEVK_ACIKLAMA,
           IFNULL((SELECT strftime('%d.%m.%Y', MAX(s.tarih)) FROM tb_siparis s
                   WHERE s.cari_kodu = @CARIKOD AND s.SEVKFIRMA = t.SEVK_TIPI), '') AS SEVK_DETAY
    FROM TB_SEVKTIPI t
    WHERE t.PLASIYER = 0 OR @TIP = 1
    ORDER BY t.SIRA, t.SEVK_TIPI;
END
