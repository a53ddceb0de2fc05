-- The lines of the orders that ap_SiparisAnaliz lists for the same inputs.
CREATE PROCEDURE ap_SiparisAnalizDetay
    @PLASIYERKODU VARCHAR(20),
    @BASLANGIC    DATETIME,
    @BITIS        DATETIME
AS
BEGIN
    SELECT d.siparis_no, d.stok_kodu, st.STOK_ADI AS stok_adi, d.cari_kodu AS CARI_KODU, d.miktar,
           CASE WHEN st.STOK_KODU IS NOT NULL THEN IFNULL(b.STOK_DURUM, '5YOK') END AS STOK_DURUM,
           d.isk1 AS ISK1, d.isk2 AS ISK2, d.isk3 AS ISK3, d.isk4 AS ISK4, d.isk5 AS ISK5, d.isk6 AS ISK6,
           d.KAYIT_ID, d.GONDEREN_ID, d.netfiyat AS net_fiat, d.nettoplam AS nettutar,
           ROUND(d.nettoplam * (1 + d.kdv_orani / 100), 2) AS kdvnettutar
    FROM tb_siparis s
    JOIN TB_CARISABIT c ON c.CARI_KOD = s.cari_kodu
    JOIN tb_siparisdetay d ON d.siparis_no = s.siparis_no
    -- Straight from the tables: the list view would be built whole for an outer join.
    LEFT JOIN TB_STOKSABIT st ON st.STOK_KODU = d.stok_kodu
    LEFT JOIN TB_STOKBAKIYE b ON b.STOK_KODU = st.STOK_KODU
    WHERE date(s.tarih) BETWEEN date(@BASLANGIC) AND date(@BITIS) AND s.onaylanmis <> 'S'
      AND (@PLASIYERKODU IS NULL OR c.PLASIYER_KODU = @PLASIYERKODU)
    ORDER BY s.siparis_no DESC, d.SIRA;
END
