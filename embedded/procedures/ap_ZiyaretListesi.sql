-- Visits and collections of a representative's customers (NULL: every
-- customer) between two dates: one row per customer and day, with the day's
-- collections.
CREATE PROCEDURE ap_ZiyaretListesi
    @PLSKODU VARCHAR(20),
    @BAS     DATETIME,
    @BIT     DATETIME
AS
BEGIN
    SELECT c.PLASIYER_KODU AS PLASIYER_KODU, g.TARIH AS TARIH, c.CARI_KOD AS CARI_KOD, c.CARI_ISIM AS CARI_ISIM,
           c.IL AS IL, c.ILCE AS ILCE,
           ROUND(IFNULL((SELECT SUM(t.TL_MIKTAR) FROM TB_TAHSILATLISTESI t
                         WHERE t.TL_CARIKOD = g.CARI_KOD AND date(t.TL_TARIH) = g.TARIH), 0), 2) AS TAHSILAT
    FROM (SELECT cari_kod AS CARI_KOD, date(tarih) AS TARIH FROM TB_ZIYARET
          WHERE date(tarih) BETWEEN date(@BAS) AND date(@BIT)
          UNION
          SELECT TL_CARIKOD, date(TL_TARIH) FROM TB_TAHSILATLISTESI
          WHERE date(TL_TARIH) BETWEEN date(@BAS) AND date(@BIT)) g
    JOIN TB_CARISABIT c ON c.CARI_KOD = g.CARI_KOD
    WHERE @PLSKODU IS NULL OR c.PLASIYER_KODU = @PLSKODU
    ORDER BY g.TARIH, c.CARI_KOD;
END
