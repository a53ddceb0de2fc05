-- The electronic document of an invoice number: its kind and identifier.
CREATE PROCEDURE ap_eBelgeBilgi
    @BELGENO VARCHAR(30)
AS
BEGIN
    SELECT TIP, UUID FROM TB_EBELGE WHERE BELGE_NO = @BELGENO;
END
