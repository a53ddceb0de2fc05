-- A customer's web orders: @ONAY = 'H' those not yet transferred (pending or
-- failed), 'E' those transferred; newest first.
CREATE PROCEDURE ap_Siparis
    @CARIKOD VARCHAR(35),
    @ONAY    VARCHAR(1)
AS
BEGIN
    SELECT s.siparis_no AS siparis_no, s.tarih AS tarih, s.genel_toplam AS genel_toplam, s.siparis_not AS siparis_not,
           s.entegre_no AS entegre_no, s.onaylayan AS onaylayan, s.aktaran AS AKTARAN, s.onay_tarih AS onay_tarih,
           s.siparis_yanit AS siparis_yanit
    FROM tb_siparis s
    WHERE s.cari_kodu = @CARIKOD
      AND ((@ONAY = 'E' AND s.onaylanmis = 'E') OR (@ONAY <> 'E' AND s.onaylanmis IN ('H', 'X')))
    ORDER BY s.tarih DESC, s.siparis_no DESC;
END
