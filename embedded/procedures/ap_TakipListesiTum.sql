-- Every customer's follow entries, or those of one representative's customers.
CREATE PROCEDURE ap_TakipListesiTum
    @PLASIYERKODU VARCHAR(35)
AS
BEGIN
    SELECT t.INCKEYNO, c.CARI_KOD AS cari_kod, c.CARI_ISIM AS cari_isim, t.STOK_KODU AS stok_kodu,
           l.stok_adi, l.URETICI_KODU, c.PLASIYER_KODU, t.KAYIT_ZAMANI, l.MARKA AS marka,
           l.stok_bakiye AS STOK_BAKIYE, l.LISTE_FIAT, t.MIKTAR AS miktar
    FROM tb_stoktakiplistesi t
    JOIN TB_CARISABIT c ON c.CARI_KOD = t.CARI_KODU
    JOIN vw_liste l ON l.stok_kodu = t.STOK_KODU
    WHERE IFNULL(@PLASIYERKODU, '') = '' OR c.PLASIYER_KODU = @PLASIYERKODU
    ORDER BY t.KAYIT_ZAMANI DESC, t.INCKEYNO DESC;
END
