-- Removes one basket line by its key.
CREATE PROCEDURE ap_SepetDeleteID
    @KEY INT
AS
BEGIN
    DELETE FROM tb_sepet WHERE inckeyno = @KEY;
END
