-- Turns the marked basket lines of a customer (every line with @TUMU = 1, or
-- the caller's own) into an order: numbers it, writes the header and the lines
-- with gross prices, the three general discounts and six line discounts, tax
-- and totals, and takes the sent lines out of the basket. One transaction:
-- all of it or nothing.
-- Line discounts: isk1-isk4 are rates 4-7 of the price condition, isk5 the
-- extra discount; a special price is the gross price with no discounts.
CREATE PROCEDURE ap_SiparisKaydetDepo
    @CARIKOD      VARCHAR(35),
    @PLASIYERMI   VARCHAR(1),
    @PLASIYERKODU VARCHAR(35),
    @TERMINALNO   INT,
    @TUMU         BIT,
    @SIPARISNOT   VARCHAR(280),
    @SEVKTIPI     VARCHAR(35),
    @SEVKFIRMA    VARCHAR(100),
    @GONDERENID   VARCHAR(35),
    @NAKLIYE      BIT,
    @SUBEKODU     VARCHAR(5),
    @DEPOKODU     INT
AS
BEGIN
    DECLARE @ADET INT = (SELECT COUNT(*) FROM vw_sepet_satir x
        WHERE x.cari_kodu = @CARIKOD AND x.sp_onay = 1
          AND (@TUMU = 1 OR (x.plasiyermi = @PLASIYERMI AND x.plasiyer_kodu = @PLASIYERKODU AND x.terminal_no = @TERMINALNO)));
    IF @ADET = 0 BEGIN
        RAISERROR('Sepette işaretli satır yok.', 16, 1);
    END

    INSERT INTO tb_siparis (cari_kodu, kayit_carikodu, tarih, plasiyermi, plasiyer_kodu, terminal_no, GONDERENID,
                            siparis_not, SEVKTIPI, SEVKFIRMA, ISNAKLIYE, SUBE_KODU, DEPO_KODU, vade,
                            genel_isk1o, genel_isk2o, genel_isk3o)
    SELECT @CARIKOD, @CARIKOD, bx_getdate(), @PLASIYERMI, @PLASIYERKODU, @TERMINALNO, @GONDERENID,
           IFNULL(@SIPARISNOT, ''), IFNULL(@SEVKTIPI, ''), IFNULL(@SEVKFIRMA, ''), @NAKLIYE,
           CAST(IFNULL(NULLIF(@SUBEKODU, ''), '0') AS INTEGER), @DEPOKODU, IFNULL(c.VADE_GUNU, 0),
           0, 0, 0
    FROM (SELECT @CARIKOD AS KOD) o
    LEFT JOIN TB_CARISABIT c ON c.CARI_KOD = o.KOD;
    DECLARE @NO INT = (SELECT MAX(siparis_no) FROM tb_siparis);

    INSERT INTO tb_siparisdetay (siparis_no, cari_kodu, SIRA, stok_kodu, sp_not, miktar, brutfiyat,
                                 genel_isk1, genel_isk2, genel_isk3, isk1, isk2, isk3, isk4, isk5, isk6,
                                 cep_isk, OZELFIYAT, netfiyat, nettoplam, kdv_orani, DEPO_KODU, KAYIT_ID, GONDEREN_ID)
    SELECT @NO, x.cari_kodu, ROW_NUMBER() OVER (ORDER BY x.inckeyno), x.stok_kodu, x.sp_not, x.miktar,
           CASE WHEN x.OZELFIYAT > 0 THEN x.OZELFIYAT ELSE x.LISTE_FIAT END,
           CASE WHEN x.OZELFIYAT > 0 THEN 0 ELSE x.ORAN1 END,
           CASE WHEN x.OZELFIYAT > 0 THEN 0 ELSE x.ORAN2 END,
           CASE WHEN x.OZELFIYAT > 0 THEN 0 ELSE x.ORAN3 END,
           CASE WHEN x.OZELFIYAT > 0 THEN 0 ELSE x.ORAN4 END,
           CASE WHEN x.OZELFIYAT > 0 THEN 0 ELSE x.ORAN5 END,
           CASE WHEN x.OZELFIYAT > 0 THEN 0 ELSE x.ORAN6 END,
           CASE WHEN x.OZELFIYAT > 0 THEN 0 ELSE x.ORAN7 END,
           CASE WHEN x.OZELFIYAT > 0 THEN 0 ELSE x.cep_isk END,
           0,
           x.cep_isk, x.OZELFIYAT, x.NETMALIYET, x.miktar * x.NETMALIYET, x.KDV_ORANI, @DEPOKODU,
           x.kayit_id, @GONDERENID
    FROM vw_sepet_satir x
    WHERE x.cari_kodu = @CARIKOD AND x.sp_onay = 1
      AND (@TUMU = 1 OR (x.plasiyermi = @PLASIYERMI AND x.plasiyer_kodu = @PLASIYERKODU AND x.terminal_no = @TERMINALNO))
    ORDER BY x.inckeyno;

    UPDATE tb_siparis SET
        brut_toplam = (SELECT IFNULL(SUM(d.miktar * d.brutfiyat), 0) FROM tb_siparisdetay d WHERE d.siparis_no = @NO),
        iskonto = (SELECT IFNULL(SUM(d.miktar * d.brutfiyat * (1
                       - (1 - d.genel_isk1 / 100.0) * (1 - d.genel_isk2 / 100.0) * (1 - d.genel_isk3 / 100.0)
                       * (1 - d.isk1 / 100.0) * (1 - d.isk2 / 100.0) * (1 - d.isk3 / 100.0)
                       * (1 - d.isk4 / 100.0) * (1 - d.isk5 / 100.0) * (1 - d.isk6 / 100.0))), 0)
                   FROM tb_siparisdetay d WHERE d.siparis_no = @NO),
        kdv = (SELECT IFNULL(SUM(d.nettoplam * d.kdv_orani / 100.0), 0) FROM tb_siparisdetay d WHERE d.siparis_no = @NO),
        genel_isk1t = (SELECT IFNULL(SUM(d.miktar * d.brutfiyat
                           * (1 - d.isk1 / 100.0) * (1 - d.isk2 / 100.0) * (1 - d.isk3 / 100.0)
                           * (1 - d.isk4 / 100.0) * (1 - d.isk5 / 100.0) * (1 - d.isk6 / 100.0)
                           * d.genel_isk1 / 100.0), 0) FROM tb_siparisdetay d WHERE d.siparis_no = @NO),
        genel_isk2t = (SELECT IFNULL(SUM(d.miktar * d.brutfiyat
                           * (1 - d.isk1 / 100.0) * (1 - d.isk2 / 100.0) * (1 - d.isk3 / 100.0)
                           * (1 - d.isk4 / 100.0) * (1 - d.isk5 / 100.0) * (1 - d.isk6 / 100.0)
                           * (1 - d.genel_isk1 / 100.0) * d.genel_isk2 / 100.0), 0) FROM tb_siparisdetay d WHERE d.siparis_no = @NO),
        genel_isk3t = (SELECT IFNULL(SUM(d.miktar * d.brutfiyat
                           * (1 - d.isk1 / 100.0) * (1 - d.isk2 / 100.0) * (1 - d.isk3 / 100.0)
                           * (1 - d.isk4 / 100.0) * (1 - d.isk5 / 100.0) * (1 - d.isk6 / 100.0)
                           * (1 - d.genel_isk1 / 100.0) * (1 - d.genel_isk2 / 100.0) * d.genel_isk3 / 100.0), 0)
                       FROM tb_siparisdetay d WHERE d.siparis_no = @NO)
    WHERE siparis_no = @NO;
    UPDATE tb_siparis SET genel_toplam = brut_toplam - iskonto + kdv WHERE siparis_no = @NO;
    -- The header's general rates are those its lines were priced with (the
    -- first line's), not the rates of the condition's empty discount group.
    UPDATE tb_siparis SET
        genel_isk1o = IFNULL((SELECT d.genel_isk1 FROM tb_siparisdetay d WHERE d.siparis_no = @NO ORDER BY d.SIRA LIMIT 1), 0),
        genel_isk2o = IFNULL((SELECT d.genel_isk2 FROM tb_siparisdetay d WHERE d.siparis_no = @NO ORDER BY d.SIRA LIMIT 1), 0),
        genel_isk3o = IFNULL((SELECT d.genel_isk3 FROM tb_siparisdetay d WHERE d.siparis_no = @NO ORDER BY d.SIRA LIMIT 1), 0)
    WHERE siparis_no = @NO;

    DELETE FROM tb_sepet
    WHERE inckeyno IN (SELECT x.inckeyno FROM vw_sepet_satir x
        WHERE x.cari_kodu = @CARIKOD AND x.sp_onay = 1
          AND (@TUMU = 1 OR (x.plasiyermi = @PLASIYERMI AND x.plasiyer_kodu = @PLASIYERKODU AND x.terminal_no = @TERMINALNO)));

    SELECT @NO AS SIPARIS_NO;
END
