-- Open balances of a customer's orders (lines not yet delivered) dated
-- within the range, newest first.
CREATE PROCEDURE ap_MSiparisBak
    @CARKODS  VARCHAR(35),
    @ILKTARIH DATETIME,
    @SONTARIH DATETIME
AS
BEGIN
    SELECT a.FISNO AS FISNO, a.STHAR_TARIH AS sthar_tarih, a.STOK_KODU AS stok_kodu, s.STOK_ADI AS stok_Adi,
           s.URETICI_KODU AS URETICI_KODU, s.MARKA AS MARKA,
           CASE WHEN s.STOK_KODU IS NOT NULL THEN IFNULL(b.STOK_DURUM, '5YOK') END AS STOK_DURUM,
           CASE WHEN s.STOK_KODU IS NOT NULL THEN IFNULL(b.STOK_BAKIYE, 0) END AS STOK_BAKIYE,
           a.STHAR_GCMIK AS STHAR_GCMIK, a.FIRMA_DOVTUT AS TESLIMMIK, a.KALANMIK AS KALANMIK,
           ROUND(a.KALANMIK * a.STHAR_NF, 2) AS NETTUTAR
    FROM vw_acik_siparis_satir a
    JOIN TBLSIPAMAS m ON m.FATIRS_NO = a.FISNO AND m.FTIRSIP = a.STHAR_FTIRSIP AND m.CARI_KODU = a.STHAR_ACIKLAMA
                     AND m.SUBE_KODU = a.SUBE_KODU
    -- The item and its balance straight from their tables: the list view, a
    -- join itself, would be built whole for an outer join (every item, to
    -- show a few lines). A line whose item is gone shows no item fields.
    LEFT JOIN TB_STOKSABIT s ON s.STOK_KODU = a.STOK_KODU
    LEFT JOIN TB_STOKBAKIYE b ON b.STOK_KODU = s.STOK_KODU
    WHERE a.STHAR_ACIKLAMA = @CARKODS AND a.STHAR_FTIRSIP = '6' AND a.SUBE_KODU = 0
      AND IFNULL(m.UPDATE_KODU, '') <> 'Y'
      AND date(a.STHAR_TARIH) BETWEEN IFNULL(date(@ILKTARIH), '0001-01-01') AND IFNULL(date(@SONTARIH), '9999-12-31')
    ORDER BY a.STHAR_TARIH DESC, a.FISNO, a.STRA_SIPKONT;
END
