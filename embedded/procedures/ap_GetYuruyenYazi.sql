-- The ticker's texts for a customer (@CARIKOD) or a representative (@PLAKODU).
CREATE PROCEDURE ap_GetYuruyenYazi
    @PLAKODU VARCHAR(35),
    @CARIKOD VARCHAR(35)
AS
BEGIN
    DECLARE @HEDEF VARCHAR(1) = (CASE WHEN IFNULL(@PLAKODU, '') <> '' THEN 'P' ELSE 'C' END);
    SELECT yazi, sure
    FROM TB_YURUYENYAZI
    WHERE AKTIF = 1 AND HEDEF IN ('', @HEDEF)
    ORDER BY INCKEYNO;
END
