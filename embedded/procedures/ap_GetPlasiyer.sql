-- Active representatives, for the order detail's representative choice.
CREATE PROCEDURE ap_GetPlasiyer
AS
BEGIN
    SELECT PLASIYER_KODU, IFNULL(ACIKLAMA, '') AS ACIKLAMA
    FROM tb_plasiyer
    WHERE IFNULL(PLASIYER_KODU, '') <> '' AND AKTIF = 'E'
    ORDER BY PLASIYER_KODU;
END
