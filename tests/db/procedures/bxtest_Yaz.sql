CREATE PROCEDURE bxtest_Yaz
    @KOD VARCHAR(20),
    @TUTAR FLOAT,
    @HATA BIT
AS
BEGIN
    DECLARE @I INT = 0;
    WHILE @I < 3 BEGIN
        INSERT INTO bxt_satir(kod, tutar, ad) VALUES(@KOD, @TUTAR, 'döngü');
        SET @I = @I + 1;
    END
    IF @HATA = 1 BEGIN
        RAISERROR('Yazma hatası: ' || @KOD, 16, 1);
    END
    SELECT COUNT(*) AS ADET FROM bxt_satir WHERE kod = @KOD;
END
