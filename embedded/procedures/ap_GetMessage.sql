-- The message to show one viewer now. At start-up (@YERI 'A') the first
-- start-up message meant for the viewer; it is never acknowledged, so it comes
-- at every start while it runs. On the periodic round the first periodic
-- message that the viewer has not yet acknowledged at this terminal.
CREATE PROCEDURE ap_GetMessage
    @PLAKODU    VARCHAR(35),
    @CARIKOD    VARCHAR(35),
    @TERMINALNO INT,
    @YERI       VARCHAR(1)
AS
BEGIN
    DECLARE @HEDEF VARCHAR(1) = (CASE WHEN IFNULL(@PLAKODU, '') <> '' THEN 'P' ELSE 'C' END);
    DECLARE @KIM VARCHAR(35) = (CASE WHEN IFNULL(@PLAKODU, '') <> '' THEN @PLAKODU ELSE IFNULL(@CARIKOD, '') END);
    DECLARE @BUGUN VARCHAR(10) = (date(bx_getdate()));
    IF @YERI = 'A' BEGIN
        SELECT m.TIP, m.ACIKLAMA, m.INCKEYNO, m.RESIM
        FROM TB_MESAJ m
        WHERE m.AKTIF = 1 AND m.YERI IN ('A', '')
          AND m.HEDEF IN ('', @HEDEF) AND m.KOD IN ('', @KIM)
          AND IFNULL(m.BASLANGIC, '0001-01-01') <= @BUGUN AND IFNULL(m.BITIS, '9999-12-31') >= @BUGUN
        ORDER BY m.INCKEYNO
        LIMIT 1;
        RETURN;
    END
    SELECT m.TIP, m.ACIKLAMA, m.INCKEYNO, m.RESIM
    FROM TB_MESAJ m
    WHERE m.AKTIF = 1 AND m.YERI IN ('P', '')
      AND m.HEDEF IN ('', @HEDEF) AND m.KOD IN ('', @KIM)
      AND IFNULL(m.BASLANGIC, '0001-01-01') <= @BUGUN AND IFNULL(m.BITIS, '9999-12-31') >= @BUGUN
      AND NOT EXISTS (SELECT 1 FROM tb_reklamdetay d
                      WHERE d.reklam_id = m.INCKEYNO AND d.terminal_no = @TERMINALNO AND d.musteri_id = @KIM)
    ORDER BY m.INCKEYNO
    LIMIT 1;
END
