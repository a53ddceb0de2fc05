-- Puts the lines of a transferred web order back into its customer's basket,
-- in the caller's name, with their quantities, extra discounts, notes and
-- special prices. Stocks no longer sold (missing or without a price) stay out.
CREATE PROCEDURE ap_SiparisToSepet
    @SIPNO        INT,
    @PLASIYERMI   VARCHAR(1),
    @PLASIYERKODU VARCHAR(35),
    @TERMINALNO   INT,
    @KAYITID      VARCHAR(35)
AS
BEGIN
    IF NOT EXISTS (SELECT 1 FROM tb_siparis WHERE siparis_no = @SIPNO) BEGIN
        RAISERROR('Sipariş bulunamadı.', 16, 1);
    END
    INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, cep_isk, kayit_id, sp_not, OZELFIYAT)
    SELECT s.cari_kodu, d.stok_kodu, d.miktar, IFNULL(@PLASIYERMI, 'H'), IFNULL(@PLASIYERKODU, ''), IFNULL(@TERMINALNO, 0),
           d.cep_isk, @KAYITID, d.sp_not, d.OZELFIYAT
    FROM tb_siparisdetay d
    JOIN tb_siparis s ON s.siparis_no = d.siparis_no
    JOIN TB_STOKSABIT st ON st.STOK_KODU = d.stok_kodu
    WHERE d.siparis_no = @SIPNO AND st.SATIS1 > 0
    ORDER BY d.SIRA, d.inckeyno;
END
