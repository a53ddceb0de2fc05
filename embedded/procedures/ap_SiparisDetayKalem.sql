-- Lines of one web order for the order detail window, with the stock's name,
-- brand, maker code, rack, case quantity and main-depot balance.
CREATE PROCEDURE ap_SiparisDetayKalem
    @siparis_no INT
AS
BEGIN
    SELECT d.inckeyno AS inckeyno, d.SIRA AS SIRA, d.stok_kodu AS stok_kodu, IFNULL(s.STOK_ADI, '') AS stok_adi,
           d.sp_not AS sp_not, s.MARKA AS marka, s.URETICI_KODU AS URETICI_KODU, s.RAF_KODU AS RAF_KODU,
           d.brutfiyat AS brutfiyat, d.miktar AS miktar,
           d.genel_isk1 AS genel_isk1, d.genel_isk2 AS genel_isk2, d.genel_isk3 AS genel_isk3,
           d.isk1 AS isk1, d.isk2 AS isk2, d.isk3 AS isk3, d.isk4 AS isk4, d.isk5 AS isk5, d.isk6 AS isk6,
           d.netfiyat AS netfiyat, d.nettoplam AS nettoplam, IFNULL(b.STOK_BAKIYE, 0) AS stok_bakiye,
           IFNULL(s.BR2_PAYDA, 1) AS br1_payda, d.kdv_orani AS KDV_ORANI, d.DEPO_KODU AS DEPO_KODU
    FROM tb_siparisdetay d
    LEFT JOIN TB_STOKSABIT s ON s.STOK_KODU = d.stok_kodu
    LEFT JOIN TB_STOKBAKIYE b ON b.STOK_KODU = d.stok_kodu
    WHERE d.siparis_no = @siparis_no
    ORDER BY d.SIRA, d.inckeyno;
END
