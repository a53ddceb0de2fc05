-- Open balance operations (decisions to ship or cancel) for the sales-support
-- desk, oldest first.
CREATE PROCEDURE ap_SiparisBakiyeIslemleri
AS
BEGIN
    SELECT b.inc_key_no AS inc_key_no, b.cari_kod AS cari_kod, IFNULL(c.CARI_ISIM, '') AS cari_isim,
           b.islem_tarih AS islem_tarih, b.stok_kodu AS stok_kodu, IFNULL(s.STOK_ADI, '') AS stok_adi,
           b.siparis_no AS siparis_no, b.kalan_miktar AS kalan_miktar, b.islem AS islem, b.ACIKLAMA AS ACIKLAMA,
           b.KAYITID AS KAYITID
    FROM tb_siparisbakiyeislem b
    LEFT JOIN TB_CARISABIT c ON c.CARI_KOD = b.cari_kod
    LEFT JOIN TB_STOKSABIT s ON s.STOK_KODU = b.stok_kodu
    WHERE b.durum = 'A'
    ORDER BY b.islem_tarih, b.inc_key_no;
END
