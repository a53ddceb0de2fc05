-- A reminder: the periodic message this viewer acknowledged at this terminal
-- longest ago, once its last showing is a day old.
CREATE PROCEDURE ap_GetMessage2
    @PLAKODU    VARCHAR(35),
    @CARIKOD    VARCHAR(35),
    @TERMINALNO INT
AS
BEGIN
    DECLARE @HEDEF VARCHAR(1) = (CASE WHEN IFNULL(@PLAKODU, '') <> '' THEN 'P' ELSE 'C' END);
    DECLARE @KIM VARCHAR(35) = (CASE WHEN IFNULL(@PLAKODU, '') <> '' THEN @PLAKODU ELSE IFNULL(@CARIKOD, '') END);
    DECLARE @BUGUN VARCHAR(10) = (date(bx_getdate()));
    DECLARE @ESIK VARCHAR(19) = (datetime(bx_getdate(), '-1 day'));
    SELECT m.TIP, m.ACIKLAMA, m.INCKEYNO, m.RESIM
    FROM TB_MESAJ m
    JOIN (SELECT reklam_id, MAX(GOSTERIM_ZAMANI) AS SON
          FROM tb_reklamdetay
          WHERE terminal_no = @TERMINALNO AND musteri_id = @KIM
          GROUP BY reklam_id) d ON d.reklam_id = m.INCKEYNO
    WHERE m.AKTIF = 1 AND m.YERI IN ('P', '')
      AND m.HEDEF IN ('', @HEDEF) AND m.KOD IN ('', @KIM)
      AND IFNULL(m.BASLANGIC, '0001-01-01') <= @BUGUN AND IFNULL(m.BITIS, '9999-12-31') >= @BUGUN
      AND d.SON <= @ESIK
    ORDER BY d.SON, m.INCKEYNO
    LIMIT 1;
END
