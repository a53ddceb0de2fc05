-- The list procedure as it was before its keys-first rewrite, kept as the
-- reference its rows are compared with (same rows, same order, same values).
CREATE PROCEDURE ap_ListeOnceki
    @METIN       VARCHAR(200),
    @MARKA       VARCHAR(50),
    @CARIKOD     VARCHAR(35),
    @ANAGRUP     VARCHAR(50),
    @ALTGRUP1    VARCHAR(50),
    @ALTGRUP2    VARCHAR(50),
    @ARACMARKA   VARCHAR(50),
    @ARACMODEL   VARCHAR(50),
    @MUADIL      VARCHAR(20),
    @TAMAMLAYICI VARCHAR(8000),
    @STOKDURUM   VARCHAR(5),
    @KMP         BIT,
    @YENI        BIT,
    @ISPLASIYER  BIT
AS
BEGIN
    -- Words of the quick text, folded, each read through the word substitutions
    -- (wrong spellings in y_kelime separated by commas, semicolons or blanks).
    DECLARE @KELIMELER TEXT = (
        WITH RECURSIVE parca(kelime, kalan) AS (
            SELECT '', trim(af_EngChange(IFNULL(@METIN, ''), '')) || ' '
            UNION ALL
            SELECT substr(kalan, 1, instr(kalan, ' ') - 1), ltrim(substr(kalan, instr(kalan, ' ') + 1))
            FROM parca WHERE kalan <> ''
        )
        SELECT json_group_array(IFNULL(
                   (SELECT af_EngChange(r.d_kelime, '') FROM tb_robot r
                     WHERE instr(',' || replace(replace(af_EngChange(r.y_kelime, ''), ' ', ','), ';', ',') || ',',
                                 ',' || parca.kelime || ',') > 0
                     ORDER BY r.inckeyno LIMIT 1),
                   parca.kelime))
        FROM parca WHERE parca.kelime <> '');
    -- Words of three letters or more go through the trigram index; shorter
    -- ones are looked up in the matching rows' texts.
    DECLARE @FTS TEXT = (SELECT group_concat('"' || replace(value, '"', '""') || '"', ' ')
                         FROM json_each(@KELIMELER) WHERE length(value) >= 3);
    DECLARE @KISA TEXT = (SELECT json_group_array(value) FROM json_each(IFNULL(@KELIMELER, '[]')) WHERE length(value) < 3);
    DECLARE @ILK TEXT = json_extract(@KISA, '$[0]');
    DECLARE @KOSUL TEXT = (SELECT KOSUL_KODU FROM TB_CARISABIT WHERE CARI_KOD = @CARIKOD);
    DECLARE @CARPAN FLOAT = (SELECT kl_carpan FROM TB_CARISABIT WHERE CARI_KOD = @CARIKOD);
    DECLARE @BUYIL TEXT = strftime('%Y', 'now', 'localtime');
    DECLARE @GECENYIL TEXT = CAST(CAST(strftime('%Y', 'now', 'localtime') AS INTEGER) - 1 AS TEXT);
    DECLARE @DURUMKODU TEXT = CASE trim(IFNULL(@STOKDURUM, ''))
        WHEN 'S1' THEN '1VAR' WHEN 'S2' THEN '2KRT' WHEN 'S3' THEN '3YOL' WHEN 'S4' THEN '4SU'
        WHEN 'S5' THEN '5YOK' WHEN 'S6' THEN '3ARA' WHEN 'S7' THEN '3MAL' ELSE NULL END;
    DECLARE @ANA TEXT = trim(IFNULL(@ANAGRUP, ''));
    DECLARE @ALT1 TEXT = trim(IFNULL(@ALTGRUP1, ''));
    DECLARE @ALT2 TEXT = trim(IFNULL(@ALTGRUP2, ''));
    DECLARE @MUADILID TEXT = trim(IFNULL(@MUADIL, ''));

    -- The candidates drive the query (CROSS JOIN keeps them the outer loop).
    WITH aday(STOK_KODU) AS (
        SELECT t.STOK_KODU FROM bx_stokara f JOIN bx_stokara_metin t ON t.ID = f.rowid
         WHERE @FTS IS NOT NULL AND bx_stokara MATCH @FTS
        UNION ALL
        SELECT STOK_KODU FROM TB_STOKSABIT
         WHERE @FTS IS NULL AND @MUADILID <> '' AND MUADILID = CAST(@MUADILID AS INTEGER)
        UNION ALL
        SELECT STOK_KODU FROM bx_stokara_metin
         WHERE @FTS IS NULL AND @MUADILID = '' AND @ILK IS NOT NULL AND instr(METIN, @ILK) > 0
        UNION ALL
        SELECT STOK_KODU FROM TB_STOKSABIT
         WHERE @FTS IS NULL AND @MUADILID = '' AND @KISA = '[]'
    ),
    -- What the customer bought this year and last year, read once.
    alim(STOK_KODU, BUYIL, GECENYIL) AS (
        SELECT STOK_KODU, MAX(substr(STHAR_TARIH, 1, 4) = @BUYIL), MAX(substr(STHAR_TARIH, 1, 4) = @GECENYIL)
          FROM TBLSTHAR
         WHERE STHAR_CARIKOD = @CARIKOD AND STHAR_GCKOD = 'C' AND STHAR_TARIH >= @GECENYIL
         GROUP BY STOK_KODU
    )
    SELECT y.*,
           y.netmaliyet * (1 + y.KDV_ORANI / 100) AS KDVNETMALIYET,
           y.netmaliyet * (1 + y.KDV_ORANI / 100) * (CASE WHEN @CARPAN > 0 THEN @CARPAN ELSE 1 END) AS sizin_fiat
    FROM (
        SELECT x.*, x.LISTE_FIAT * (1 - x.ORAN1 / 100) * (1 - x.ORAN2 / 100) * (1 - x.ORAN3 / 100) * (1 - x.ORAN4 / 100) * (1 - x.ORAN5 / 100) * (1 - x.ORAN6 / 100) * (1 - x.ORAN7 / 100) AS netmaliyet
        FROM (
            SELECT s.STOK_KODU AS stok_kodu, s.STOK_ADI AS stok_adi,
                   CASE WHEN EXISTS (SELECT 1 FROM TBLEVRAK e WHERE e.KOD = s.STOK_KODU) THEN '1' ELSE '0' END AS IMG,
                   CASE WHEN IFNULL(s.STOKNOT, '') <> '' THEN 1 ELSE 0 END AS STOKNOT,
                   s.URETICI_KODU AS uretici_kodu, s.MARKA AS Marka,
                   s.KOD_1 AS ACIKLAMA, s.KOD_2 AS ACIKLAMA1, s.KOD_3 AS ACIKLAMA2,
                   (CASE WHEN al.BUYIL = 1 THEN '1' ELSE '' END)
                   || (CASE WHEN al.GECENYIL = 1 THEN '2' ELSE '' END)
                   || (CASE WHEN EXISTS (SELECT 1 FROM tb_sepet p WHERE p.cari_kodu = @CARIKOD AND p.stok_kodu = s.STOK_KODU)
                            THEN '3' ELSE '' END) AS STOKICON,
                   s.ARAC_MARKA AS arac_marka,
                   CASE WHEN s.MUADILID = 0 THEN 0
                        WHEN EXISTS (SELECT 1 FROM TB_STOKSABIT e JOIN TB_STOKBAKIYE eb ON eb.STOK_KODU = e.STOK_KODU
                                      WHERE e.MUADILID = s.MUADILID AND e.STOK_KODU <> s.STOK_KODU AND eb.STOK_BAKIYE > 0) THEN 1
                        WHEN EXISTS (SELECT 1 FROM TB_STOKSABIT e WHERE e.MUADILID = s.MUADILID AND e.STOK_KODU <> s.STOK_KODU) THEN 2
                        ELSE 0 END AS muadil,
                   CASE WHEN s.MUADILID = 0 THEN '' ELSE CAST(s.MUADILID AS TEXT) END AS muadil_kod,
                   CASE WHEN EXISTS (SELECT 1 FROM tb_tamamlayici_urundetay d WHERE d.stok_kodu = s.STOK_KODU) THEN 1 ELSE 0 END AS tamamlayici,
                   CASE WHEN IFNULL(s.KMP_ACIKLAMA, '') <> '' THEN 1 ELSE 0 END AS KMP_ACIKLAMA,
                   s.OLCU_BR1 AS olcu_br1, s.BR1_PAYDA AS br1_payda, s.BR2_PAYDA AS br2_payda,
                   IFNULL(b.STOK_DURUM, '5YOK') AS stok_durum, IFNULL(b.STOK_DURUM1, '5YOK') AS stok_durum1,
                   IFNULL(b.STOK_DURUM2, '5YOK') AS stok_durum2, IFNULL(b.TSTOKDURUM, '0') AS TSTOKDURUM,
                   IFNULL(b.GIRIS_MIK, 0) AS GIRISMIK, IFNULL(b.CIKIS_MIK, 0) AS CIKISMIK,
                   IFNULL(b.STOK_BAKIYE, 0) AS stok_bakiye, IFNULL(b.STOK_BAKIYE1, 0) AS stok_bakiye1,
                   IFNULL(b.STOK_BAKIYE2, 0) AS stok_bakiye2,
                   s.KAMPANYA AS KAMPANYA, s.DOV_FIAT AS DOV_FIAT, IFNULL(d.DOVIZ_ADI, '') AS DOVIZ_ACIKLAMA,
                   s.SATIS1 AS LISTE_FIAT, s.STOKPUAN AS STOKPUAN, s.STOKPUANDEGER AS STOKPUANDEGER,
                   IFNULL(k.ORAN1, 0.0) AS ORAN1, IFNULL(k.ORAN2, 0.0) AS ORAN2, IFNULL(k.ORAN3, 0.0) AS ORAN3,
                   IFNULL(k.ORAN4, 0.0) AS ORAN4,
                   CASE WHEN s.KAMPANYA = 2 THEN s.KAMPANYA_ORAN ELSE IFNULL(k.ORAN5, 0.0) END AS ORAN5,
                   IFNULL(k.ORAN6, 0.0) AS ORAN6, IFNULL(k.ORAN7, 0.0) AS ORAN7,
                   s.ORJINAL_KOD AS ORJINAL_KOD, s.KULL1S AS KULL1S, s.SATIS1 AS SATIS1, s.SATIS1 * (1 + s.KDV_ORANI / 100) AS LISTE_FIATKDV,
                   s.KDV_ORANI AS KDV_ORANI, s.RAF_KODU AS raf_kodu
            FROM aday a
            CROSS JOIN TB_STOKSABIT s ON s.STOK_KODU = a.STOK_KODU
            LEFT JOIN TB_STOKBAKIYE b ON b.STOK_KODU = s.STOK_KODU
            LEFT JOIN TB_MARKA m ON m.MARKA = s.MARKA
            LEFT JOIN TB_KOSULISKONTO k ON k.KOSUL_KODU = @KOSUL AND k.ISK_GRUP = IFNULL(m.ISK_GRUP, '')
            LEFT JOIN TB_DOVIZ d ON d.DOVIZ_ID = s.DOVIZ_ID
            LEFT JOIN alim al ON al.STOK_KODU = s.STOK_KODU
            WHERE (@KISA = '[]'
                   OR NOT EXISTS (SELECT 1 FROM json_each(@KISA) j, bx_stokara_metin t
                                   WHERE t.STOK_KODU = s.STOK_KODU AND instr(t.METIN, j.value) = 0))
              AND (IFNULL(@MARKA, '') = '' OR s.MARKA = @MARKA)
              -- A main category arrives as its code and '%'; editions that send a
              -- part code instead find it at the start of the original or manufacturer code.
              AND (@ANA = ''
                   OR (instr(@ANA, '%') > 0 AND s.ANA_GRUP LIKE @ANA)
                   OR (instr(@ANA, '%') = 0 AND (instr(af_EngChange(IFNULL(s.ORJINAL_KOD, ''), ''), af_EngChange(@ANA, '')) = 1
                                                OR instr(af_EngChange(IFNULL(s.URETICI_KODU, ''), ''), af_EngChange(@ANA, '')) = 1)))
              AND (@ALT1 = '' OR s.ALT_GRUP1 = @ALT1 OR s.GRUP_KODU = @ALT1)
              AND (@ALT2 = '' OR s.ALT_GRUP2 = @ALT2)
              AND (IFNULL(@ARACMARKA, '') = '' OR s.ARAC_MARKA = @ARACMARKA
                   OR EXISTS (SELECT 1 FROM TB_STOKARAC ar WHERE ar.STOK_KODU = s.STOK_KODU AND ar.ARAC_MARKA = @ARACMARKA))
              AND (IFNULL(@ARACMODEL, '') = ''
                   OR EXISTS (SELECT 1 FROM TB_STOKARAC ar WHERE ar.STOK_KODU = s.STOK_KODU AND ar.ARAC_MODEL = @ARACMODEL
                                 AND (IFNULL(@ARACMARKA, '') = '' OR ar.ARAC_MARKA = @ARACMARKA)))
              AND (@MUADILID = '' OR (s.MUADILID <> 0 AND CAST(s.MUADILID AS TEXT) = @MUADILID))
              -- Members arrive as " ('A','B')": codes folded and quoted as SQL text.
              AND (IFNULL(@TAMAMLAYICI, '') = ''
                   OR instr(@TAMAMLAYICI, quote(replace(replace(replace(replace(replace(replace(s.STOK_KODU, 'Ş', 'þ'), 'ş', 'Þ'), 'İ', 'Ý'), 'ı', 'ý'), 'Ğ', 'Ð'), 'ğ', 'ð'))) > 0)
              AND (@DURUMKODU IS NULL OR IFNULL(b.STOK_DURUM, '5YOK') = @DURUMKODU)
              AND (@KMP = 0 OR s.KAMPANYA > 0)
              AND (@YENI = 0 OR s.YENI = 'E')
              -- Items without a list price cannot be ordered; only representatives see them.
              AND (@ISPLASIYER = 1 OR s.SATIS1 > 0)
        ) x
    ) y
    ORDER BY y.stok_kodu;
END
