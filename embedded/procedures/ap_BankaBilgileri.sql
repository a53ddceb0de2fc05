-- The distributor's bank accounts.
CREATE PROCEDURE ap_BankaBilgileri
AS
BEGIN
    SELECT banka_adi, subesi, hesap_no, iban_no, aciklama FROM TB_BANKAHESAP ORDER BY INCKEYNO;
END
