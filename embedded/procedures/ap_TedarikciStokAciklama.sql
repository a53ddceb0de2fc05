-- Factory-stock note of one stock; representatives also see when goods last came in.
CREATE PROCEDURE ap_TedarikciStokAciklama
    @STOKKODU   VARCHAR(35),
    @PLASIYERMI BIT
AS
BEGIN
    SELECT CASE WHEN @PLASIYERMI = 1 AND IFNULL(b.SON_GIRIS, '') <> ''
                THEN 'Tedarikçi stoğunda mevcut. Son giriş: '
                     || substr(b.SON_GIRIS, 9, 2) || '.' || substr(b.SON_GIRIS, 6, 2) || '.' || substr(b.SON_GIRIS, 1, 4)
                ELSE 'Tedarikçi stoğunda mevcut.' END AS ACIKLAMA
      FROM TB_STOKBAKIYE b
     WHERE b.STOK_KODU = @STOKKODU AND b.TSTOKDURUM = '1';
END
