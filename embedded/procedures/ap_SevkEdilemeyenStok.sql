-- Open customer-order lines the main depot cannot ship for want of stock,
-- with what is on order from the suppliers.
CREATE PROCEDURE ap_SevkEdilemeyenStok
AS
BEGIN
    SELECT c.BOLGE_KODU AS kod1, c.PLASIYER_KODU, a.STHAR_ACIKLAMA AS CARI_KOD, c.CARI_ISIM AS cari_isim, a.FISNO AS fisno,
           a.STHAR_TARIH AS tarih, a.STOK_KODU AS stok_kodu, s.STOK_ADI AS stok_adi, s.URETICI_KODU, s.MARKA, s.GRUP_KODU,
           s.KOD_1, s.KOD_2, s.KOD_3, a.STHAR_GCMIK AS miktar, a.FIRMA_DOVTUT AS TESLIMMIK, a.KALANMIK,
           IFNULL(b.STOK_SATSIPMIK, 0) AS stok_satsipmik, ROUND(a.KALANMIK * a.STHAR_NF, 2) AS kalantutar
    FROM vw_acik_siparis_satir a
    JOIN TB_CARISABIT c ON c.CARI_KOD = a.STHAR_ACIKLAMA
    JOIN TB_STOKSABIT s ON s.STOK_KODU = a.STOK_KODU
    LEFT JOIN TB_STOKBAKIYE b ON b.STOK_KODU = a.STOK_KODU
    WHERE a.STHAR_FTIRSIP = '6' AND a.SUBE_KODU = 0 AND IFNULL(b.STOK_BAKIYE, 0) < a.KALANMIK
    ORDER BY c.BOLGE_KODU, c.PLASIYER_KODU, a.STHAR_ACIKLAMA, a.FISNO, a.STRA_SIPKONT;
END
