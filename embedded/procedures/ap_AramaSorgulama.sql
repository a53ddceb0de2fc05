-- Searches made by a representative's customers (NULL: every customer)
-- within the range, newest first.
CREATE PROCEDURE ap_AramaSorgulama
    @PLAKODU  VARCHAR(20),
    @BASTARIH DATETIME,
    @BITTARIH DATETIME
AS
BEGIN
    SELECT a.KULLID, c.CARI_ISIM AS cari_isim, a.ZAMANI, a.KISIT1, a.SONUC
    FROM TB_ARAMA a
    JOIN TB_CARISABIT c ON c.CARI_KOD = a.KULLID
    WHERE date(a.ZAMANI) BETWEEN date(@BASTARIH) AND date(@BITTARIH)
      AND (@PLAKODU IS NULL OR c.PLASIYER_KODU = @PLAKODU)
    ORDER BY a.ZAMANI DESC, a.INCKEYNO DESC;
END
