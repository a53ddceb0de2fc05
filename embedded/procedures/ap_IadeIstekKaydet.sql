-- Registers a return request for the returns web site and hands back its
-- number; 0 (nothing registered) for a user without a returns role or an
-- unknown customer.
CREATE PROCEDURE ap_IadeIstekKaydet
    @CARIKOD    VARCHAR(35),
    @ROLE       VARCHAR(35),
    @KULLID     VARCHAR(35),
    @KULLISIM   VARCHAR(100),
    @PLASIYERMI BIT,
    @IADENO     INT OUTPUT
AS
BEGIN
    SET @IADENO = 0;
    IF IFNULL(@ROLE, '') = '' OR NOT EXISTS (SELECT 1 FROM TB_CARISABIT WHERE CARI_KOD = @CARIKOD) BEGIN
        RETURN;
    END
    INSERT INTO TB_IADEISTEK (CARI_KOD, ROLE, KULLID, KULLISIM, PLASIYERMI, KAYIT_ZAMANI)
    VALUES (@CARIKOD, @ROLE, IFNULL(@KULLID, ''), IFNULL(@KULLISIM, ''), IFNULL(@PLASIYERMI, 0), bx_getdate());
    SET @IADENO = (SELECT last_insert_rowid());
END
