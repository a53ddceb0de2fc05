-- The basket of a customer: every line of the account (@TUMU = 1) or the
-- caller's own lines, with prices; the totals cover the marked lines only.
-- Per line: gross B (list price, or the special price), general factor G
-- (rates 1-3) and line factor L (rates 4-7 and the extra discount); a
-- special price is final, so G = L = 1 there. muadil: 0 no equivalents, 1 one
-- of them in stock, 2 none in stock.
CREATE PROCEDURE ap_Sepet
    @CARIKOD      VARCHAR(35),
    @PLASIYERMI   VARCHAR(1),
    @PLASIYERKODU VARCHAR(35),
    @TERMINALNO   INT,
    @TUMU         BIT,
    @BRUTTUTAR    FLOAT OUTPUT,
    @SATIRISK     FLOAT OUTPUT,
    @TOPLAMISK    FLOAT OUTPUT,
    @KDV          FLOAT OUTPUT
AS
BEGIN
    SET @BRUTTUTAR = (SELECT IFNULL(SUM(q * B), 0) FROM (
        SELECT x.miktar AS q, CASE WHEN x.OZELFIYAT > 0 THEN x.OZELFIYAT ELSE x.LISTE_FIAT END AS B
        FROM vw_sepet_satir x
        WHERE x.cari_kodu = @CARIKOD AND x.sp_onay = 1
          AND (@TUMU = 1 OR (x.plasiyermi = @PLASIYERMI AND x.plasiyer_kodu = @PLASIYERKODU AND x.terminal_no = @TERMINALNO))));
    SET @SATIRISK = (SELECT IFNULL(SUM(q * B * (1 - L)), 0) FROM (
        SELECT x.miktar AS q,
               CASE WHEN x.OZELFIYAT > 0 THEN x.OZELFIYAT ELSE x.LISTE_FIAT END AS B,
               CASE WHEN x.OZELFIYAT > 0 THEN 1.0
                    ELSE (1 - x.ORAN4 / 100.0) * (1 - x.ORAN5 / 100.0) * (1 - x.ORAN6 / 100.0) * (1 - x.ORAN7 / 100.0)
                         * (1 - x.cep_isk / 100.0) END AS L
        FROM vw_sepet_satir x
        WHERE x.cari_kodu = @CARIKOD AND x.sp_onay = 1
          AND (@TUMU = 1 OR (x.plasiyermi = @PLASIYERMI AND x.plasiyer_kodu = @PLASIYERKODU AND x.terminal_no = @TERMINALNO))));
    SET @TOPLAMISK = (SELECT IFNULL(SUM(q * B * (1 - G * L)), 0) FROM (
        SELECT x.miktar AS q,
               CASE WHEN x.OZELFIYAT > 0 THEN x.OZELFIYAT ELSE x.LISTE_FIAT END AS B,
               CASE WHEN x.OZELFIYAT > 0 THEN 1.0
                    ELSE (1 - x.ORAN1 / 100.0) * (1 - x.ORAN2 / 100.0) * (1 - x.ORAN3 / 100.0) END AS G,
               CASE WHEN x.OZELFIYAT > 0 THEN 1.0
                    ELSE (1 - x.ORAN4 / 100.0) * (1 - x.ORAN5 / 100.0) * (1 - x.ORAN6 / 100.0) * (1 - x.ORAN7 / 100.0)
                         * (1 - x.cep_isk / 100.0) END AS L
        FROM vw_sepet_satir x
        WHERE x.cari_kodu = @CARIKOD AND x.sp_onay = 1
          AND (@TUMU = 1 OR (x.plasiyermi = @PLASIYERMI AND x.plasiyer_kodu = @PLASIYERKODU AND x.terminal_no = @TERMINALNO))));
    SET @KDV = (SELECT IFNULL(SUM(x.miktar * x.NETMALIYET * x.KDV_ORANI / 100.0), 0)
        FROM vw_sepet_satir x
        WHERE x.cari_kodu = @CARIKOD AND x.sp_onay = 1
          AND (@TUMU = 1 OR (x.plasiyermi = @PLASIYERMI AND x.plasiyer_kodu = @PLASIYERKODU AND x.terminal_no = @TERMINALNO)));

    SELECT x.inckeyno AS INCKEYNO, x.sp_onay, x.stok_kodu, l.stok_adi AS STOK_ADI, l.IMG, x.sp_not,
           CASE WHEN x.plasiyermi = 'E'
                THEN IFNULL((SELECT p.ACIKLAMA FROM tb_plasiyer p WHERE p.PLASIYER_KODU = x.kayit_id LIMIT 1), x.kayit_id)
                ELSE IFNULL((SELECT c.CARI_ISIM FROM TB_CARISABIT c WHERE c.CARI_KOD = x.kayit_id), x.kayit_id) END AS sepet_kayit,
           l.URETICI_KODU AS uretici_kodu, x.kayit_zamani, l.MARKA AS marka,
           CASE WHEN l.MUADIL_GRUP <= 0
                  OR NOT EXISTS (SELECT 1 FROM TB_STOKSABIT m WHERE m.MUADILID = l.MUADIL_GRUP AND m.STOK_KODU <> x.stok_kodu) THEN 0
                WHEN EXISTS (SELECT 1 FROM TB_STOKSABIT m JOIN TB_STOKBAKIYE mb ON mb.STOK_KODU = m.STOK_KODU
                             WHERE m.MUADILID = l.MUADIL_GRUP AND m.STOK_KODU <> x.stok_kodu AND mb.STOK_BAKIYE > 0) THEN 1
                ELSE 2 END AS muadil,
           l.MUADIL_GRUP AS muadil_kod, x.miktar,
           l.stok_durum, l.stok_durum1, l.stok_durum2, l.TSTOKDURUM,
           l.stok_bakiye AS STOK_BAKIYE, l.stok_bakiye1 AS STOK_BAKIYE1, l.stok_bakiye2 AS STOK_BAKIYE2,
           l.olcu_br1, x.LISTE_FIAT AS Liste_fiat,
           x.ORAN1, x.ORAN2, x.ORAN3, x.ORAN4, x.ORAN5, x.ORAN6, x.ORAN7, x.cep_isk, x.OZELFIYAT,
           x.NETMALIYET, x.NETMALIYET * (1 + x.KDV_ORANI / 100.0) AS KDVNETMALIYET,
           x.NETTOPLAM, x.KDVLINETTOPLAM, l.raf_kodu, l.KAMPANYA, l.ORJINAL_KOD, l.KULL1S
    FROM vw_sepet_satir x
    JOIN vw_liste l ON l.stok_kodu = x.stok_kodu
    WHERE x.cari_kodu = @CARIKOD
      AND (@TUMU = 1 OR (x.plasiyermi = @PLASIYERMI AND x.plasiyer_kodu = @PLASIYERKODU AND x.terminal_no = @TERMINALNO))
    ORDER BY x.inckeyno;
END
