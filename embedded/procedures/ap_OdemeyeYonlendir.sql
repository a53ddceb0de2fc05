-- Whether an order must be paid online before it is written, and the amount.
CREATE PROCEDURE ap_OdemeyeYonlendir
    @CARIKOD VARCHAR(35),
    @TUTAR   FLOAT,
    @NAKLIYE BIT
AS
BEGIN
    IF EXISTS (SELECT 1 FROM tb_odemeyonlendirme WHERE CARI_KOD = @CARIKOD AND ONCE_ODEME = 1) BEGIN
        SELECT 1 AS ODEME,
               @TUTAR + CASE WHEN @NAKLIYE = 1 THEN (SELECT NAKLIYE_TUTAR FROM tb_odemeyonlendirme WHERE CARI_KOD = @CARIKOD) ELSE 0 END AS TUTAR;
        RETURN;
    END
    SELECT 0 AS ODEME, 0 AS TUTAR;
END
