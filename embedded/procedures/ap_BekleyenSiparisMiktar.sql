-- Open order quantity of a stock for a customer: open lines of its orders in
-- the ERP and lines of its orders still waiting to be transferred.
CREATE PROCEDURE ap_BekleyenSiparisMiktar
    @STOKKODU VARCHAR(35),
    @CARIKODU VARCHAR(35)
AS
BEGIN
    SELECT IFNULL((SELECT SUM(a.KALANMIK) FROM vw_acik_siparis_satir a
                   WHERE a.STOK_KODU = @STOKKODU AND a.STHAR_ACIKLAMA = @CARIKODU AND a.SUBE_KODU = 0), 0)
         + IFNULL((SELECT SUM(d.miktar) FROM tb_siparisdetay d JOIN tb_siparis s ON s.siparis_no = d.siparis_no
                   WHERE d.stok_kodu = @STOKKODU AND s.cari_kodu = @CARIKODU AND s.onaylanmis IN ('H', 'X')), 0) AS MIKTAR;
END
