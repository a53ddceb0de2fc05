-- OEM numbers of one stock. The code arrives with the Turkish letters in their
-- look-alike form; the folding is one to one, so it is turned back as well.
CREATE PROCEDURE ap_GetStokOEM
    @STOKKODU VARCHAR(35)
AS
BEGIN
    DECLARE @KOD TEXT = replace(replace(replace(replace(replace(replace(@STOKKODU,
        'þ', 'Ş'), 'Þ', 'ş'), 'Ý', 'İ'), 'ý', 'ı'), 'Ð', 'Ğ'), 'ð', 'ğ');
    SELECT OEM_NO AS BILGI FROM TB_STOKOEM WHERE STOK_KODU IN (@STOKKODU, @KOD) ORDER BY OEM_NO;
END
