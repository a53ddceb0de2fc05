CREATE PROCEDURE bxtest_Ozet
    @KOD    VARCHAR(20),
    @CARPAN INT = 2,
    @TOPLAM FLOAT OUTPUT,
    @ADET   INT OUTPUT
AS
BEGIN
    SET @ADET = (SELECT COUNT(*) FROM bxt_satir WHERE kod = @KOD);
    IF @ADET = 0 BEGIN
        SET @TOPLAM = 0;
        RETURN;
    END ELSE IF @ADET > 100 BEGIN
        RAISERROR('çok fazla satır', 16, 1);
    END ELSE BEGIN
        SET @TOPLAM = (SELECT SUM(tutar) * @CARPAN FROM bxt_satir WHERE kod = @KOD);
    END
    SELECT kod, tutar, ad FROM bxt_satir WHERE kod = @KOD ORDER BY id;
    SELECT 'ikinci sonuç' AS yok;
END
