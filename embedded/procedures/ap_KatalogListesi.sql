-- The distributor's online catalogues.
CREATE PROCEDURE ap_KatalogListesi
AS
BEGIN
    SELECT katalogisim, katalogadres FROM TB_KATALOG ORDER BY INCKEYNO;
END
