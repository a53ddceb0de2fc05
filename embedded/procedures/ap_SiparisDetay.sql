-- Lines of the web orders ap_Siparis lists for the same customer and state.
CREATE PROCEDURE ap_SiparisDetay
    @CARIKOD VARCHAR(35),
    @ONAY    VARCHAR(1)
AS
BEGIN
    SELECT d.siparis_no AS siparis_no, d.stok_kodu AS stok_kodu, IFNULL(st.STOK_ADI, '') AS stok_adi,
           st.URETICI_KODU AS URETICI_KODU, d.KAYIT_ID AS KAYIT_ID, d.GONDEREN_ID AS GONDEREN_ID, d.miktar AS miktar,
           d.netfiyat AS net_fiat, d.nettoplam AS nettutar, ROUND(d.nettoplam * (1 + d.kdv_orani / 100.0), 2) AS kdvnettutar
    FROM tb_siparisdetay d
    JOIN tb_siparis s ON s.siparis_no = d.siparis_no
    LEFT JOIN TB_STOKSABIT st ON st.STOK_KODU = d.stok_kodu
    WHERE s.cari_kodu = @CARIKOD
      AND ((@ONAY = 'E' AND s.onaylanmis = 'E') OR (@ONAY <> 'E' AND s.onaylanmis IN ('H', 'X')))
    ORDER BY d.siparis_no DESC, d.SIRA;
END
