-- Customers of a representative (NULL: every customer) signed in today, from
-- the rows their sign-ins left, with the time since the sign-in. @COMPANY is
-- the edition asking; one ordering database serves one edition here.
CREATE PROCEDURE ap_OnlineMusteri
    @PLASIYERKODU VARCHAR(20),
    @COMPANY      VARCHAR(30)
AS
BEGIN
    DECLARE @SIMDI VARCHAR(19) = substr(bx_getdate(), 1, 19);
    SELECT o.KULLID AS cari_kod, c.CARI_ISIM AS cari_isim, o.UIP, o.UTERM, o.UVERSIYON, o.SORGU_SAYISI, o.AKTIF_SURE,
           o.UTIME,
           printf('%02d:%02d', CAST((julianday(@SIMDI) - julianday(o.UTIME)) * 24 AS INTEGER),
                  CAST((julianday(@SIMDI) - julianday(o.UTIME)) * 1440 AS INTEGER) % 60) AS PERIOD
    FROM TB_ONLINE o
    JOIN TB_CARISABIT c ON c.CARI_KOD = o.KULLID
    WHERE o.ISPLASIYER = 0 AND date(o.UTIME) = date(@SIMDI)
      AND (@PLASIYERKODU IS NULL OR c.PLASIYER_KODU = @PLASIYERKODU)
    ORDER BY o.UTIME DESC;
END
