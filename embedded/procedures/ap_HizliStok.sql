-- Stocks for the equivalents maintenance: every word of the text (folded)
-- found in the item's search text, the brand, and the equivalence id, each
-- only when given. With nothing given it lists the items that already belong
-- to a group, so the window opens on the groups instead of the whole list.
CREATE PROCEDURE ap_HizliStok
    @METIN    VARCHAR(200),
    @MARKA    VARCHAR(50),
    @MUADILID VARCHAR(20)
AS
BEGIN
    DECLARE @KELIMELER TEXT = (
        WITH RECURSIVE parca(kelime, kalan) AS (
            SELECT '', trim(af_EngChange(IFNULL(@METIN, ''), '')) || ' '
            UNION ALL
            SELECT substr(kalan, 1, instr(kalan, ' ') - 1), ltrim(substr(kalan, instr(kalan, ' ') + 1))
            FROM parca WHERE kalan <> ''
        )
        SELECT json_group_array(kelime) FROM parca WHERE kelime <> '');
    -- Words of three letters or more find their items through the trigram index.
    DECLARE @FTS TEXT = (SELECT group_concat('"' || replace(value, '"', '""') || '"', ' ')
                         FROM json_each(@KELIMELER) WHERE length(value) >= 3);
    DECLARE @MARKA2 TEXT = trim(IFNULL(@MARKA, ''));
    DECLARE @ID TEXT = trim(IFNULL(@MUADILID, ''));
    DECLARE @BOS INT = CASE WHEN @KELIMELER = '[]' AND @MARKA2 = '' AND @ID = '' THEN 1 ELSE 0 END;

    WITH aday(STOK_KODU) AS (
        SELECT t.STOK_KODU FROM bx_stokara f JOIN bx_stokara_metin t ON t.ID = f.rowid
         WHERE @FTS IS NOT NULL AND bx_stokara MATCH @FTS
        UNION ALL
        SELECT STOK_KODU FROM TB_STOKSABIT WHERE @FTS IS NULL AND @ID <> '' AND MUADILID = CAST(@ID AS INTEGER)
        UNION ALL
        SELECT STOK_KODU FROM TB_STOKSABIT WHERE @FTS IS NULL AND @ID = '' AND @BOS = 1 AND MUADILID > 0
        UNION ALL
        SELECT STOK_KODU FROM TB_STOKSABIT WHERE @FTS IS NULL AND @ID = '' AND @BOS = 0
    )
    SELECT CASE WHEN EXISTS (SELECT 1 FROM TBLEVRAK e WHERE e.KOD = s.STOK_KODU) THEN 1 ELSE 0 END AS IMG,
           s.STOK_KODU, s.STOK_ADI, s.URETICI_KODU, IFNULL(b.STOK_BAKIYE, 0) AS STOK_BAKIYE, s.SATIS1,
           s.MUADILID AS MUADIL_KOD, s.MARKA, s.GRUP_KODU, s.KOD_1, s.KOD_2, s.KOD_3, s.KOD_4, s.KOD_5,
           s.KULL1S, s.KULL2S, s.KULL3S, s.KULL4S, s.KULL5S, s.KULL6S, s.KULL7S, s.KULL8S
    FROM aday a
    CROSS JOIN TB_STOKSABIT s ON s.STOK_KODU = a.STOK_KODU
    LEFT JOIN TB_STOKBAKIYE b ON b.STOK_KODU = s.STOK_KODU
    LEFT JOIN bx_stokara_metin t ON t.STOK_KODU = s.STOK_KODU
    WHERE (@MARKA2 = '' OR s.MARKA = @MARKA2)
      AND (@ID = '' OR CAST(s.MUADILID AS TEXT) = @ID)
      AND NOT EXISTS (SELECT 1 FROM json_each(@KELIMELER) j
                       WHERE instr(IFNULL(t.METIN, af_EngChange(s.STOK_KODU || ' ' || s.STOK_ADI, '')), j.value) = 0)
    ORDER BY CASE WHEN @BOS = 1 THEN s.MUADILID ELSE 0 END, s.STOK_KODU;
END
