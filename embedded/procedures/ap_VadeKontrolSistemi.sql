-- Overdue debt of a customer: debts due more than @VADE days ago, less
-- everything the customer has paid; never below zero.
CREATE PROCEDURE ap_VadeKontrolSistemi
    @CARIKOD VARCHAR(35),
    @VADE    INT
AS
BEGIN
    SELECT MAX(0, IFNULL((SELECT SUM(h.BORC) FROM tblcahar h
                          WHERE h.CARI_KOD = @CARIKOD
                            AND date(IFNULL(h.VADE_TARIHI, h.TARIH)) < date(bx_getdate(), '-' || @VADE || ' days')), 0)
                - IFNULL((SELECT SUM(h.ALACAK) FROM tblcahar h WHERE h.CARI_KOD = @CARIKOD), 0)) AS S1;
END
