-- One customer's follow list with the items' current states.
CREATE PROCEDURE ap_TakipListesi
    @CARIKOD VARCHAR(35)
AS
BEGIN
    SELECT t.INCKEYNO, t.STOK_KODU AS stok_kodu, l.stok_adi AS stok_Adi, l.MARKA, l.URETICI_KODU,
           t.MIKTAR AS miktar, l.stok_durum, t.onay, t.KAYIT_ZAMANI
    FROM tb_stoktakiplistesi t
    JOIN vw_liste l ON l.stok_kodu = t.STOK_KODU
    WHERE t.CARI_KODU = @CARIKOD
    ORDER BY t.INCKEYNO;
END
