-- Empties the basket of a customer: every line (@TUMU = 1) or the caller's own.
CREATE PROCEDURE ap_SepetDelete
    @CARIKOD      VARCHAR(35),
    @PLASIYERMI   VARCHAR(1),
    @PLASIYERKODU VARCHAR(35),
    @TERMINALNO   INT,
    @TUMU         BIT
AS
BEGIN
    DELETE FROM tb_sepet
    WHERE cari_kodu = @CARIKOD
      AND (@TUMU = 1 OR (plasiyermi = @PLASIYERMI AND plasiyer_kodu = @PLASIYERKODU AND terminal_no = @TERMINALNO));
END
