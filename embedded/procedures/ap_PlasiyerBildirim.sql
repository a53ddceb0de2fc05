-- The representatives' notifications, newest first.
CREATE PROCEDURE ap_PlasiyerBildirim
AS
BEGIN
    SELECT INCKEYNO, BASLIK, ACIKLAMA, TARIH
    FROM TB_PLSBILDIRIM
    ORDER BY TARIH DESC, INCKEYNO DESC;
END
