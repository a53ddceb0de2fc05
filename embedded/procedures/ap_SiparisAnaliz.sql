-- Web orders of a representative's customers (NULL: every customer) dated
-- within the range, newest first; deleted orders are left out.
CREATE PROCEDURE ap_SiparisAnaliz
    @PLASIYERKODU VARCHAR(20),
    @BASLANGIC    DATETIME,
    @BITIS        DATETIME
AS
BEGIN
    SELECT c.BOLGE_KODU AS KOD1, s.siparis_no, c.PLASIYER_KODU AS PLSKODU, s.cari_kodu AS cari_kod, c.CARI_ISIM AS cari_isim,
           s.tarih, s.SEVKTIPI, s.SEVKFIRMA, s.entegre_no, s.onaylanmis, s.plasiyermi, s.plasiyer_kodu, s.genel_toplam,
           s.siparis_not, s.siparis_yanit
    FROM tb_siparis s
    JOIN TB_CARISABIT c ON c.CARI_KOD = s.cari_kodu
    WHERE date(s.tarih) BETWEEN date(@BASLANGIC) AND date(@BITIS) AND s.onaylanmis <> 'S'
      AND (@PLASIYERKODU IS NULL OR c.PLASIYER_KODU = @PLASIYERKODU)
    ORDER BY s.tarih DESC, s.siparis_no DESC;
END
