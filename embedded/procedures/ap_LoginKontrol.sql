-- Sign-in check of a customer (per terminal) or a representative.
-- SONUC: 0 valid, 2 the account has no password for this terminal, 4 the
-- account or terminal is switched off, 7 unknown code or wrong password. No
-- row at all: the customer has no such terminal set up.
-- The account's details come back only with SONUC 0, so a wrong password
-- learns nothing about the account.
CREATE PROCEDURE ap_LoginKontrol
    @GIRISKODU  VARCHAR(35),
    @PASS       VARCHAR(32),
    @TERMINALNO INT,
    @ISPLASIYER BIT,
    @ISKONTROL  BIT = 0
AS
BEGIN
    DECLARE @SONUC INT = 0;
    DECLARE @SIFRE VARCHAR(32) = '';
    IF @ISPLASIYER = 1 BEGIN
        IF NOT EXISTS (SELECT 1 FROM tb_plasiyer WHERE plasiyer_giris_kodu = @GIRISKODU) BEGIN
            SET @SONUC = 7;
        END ELSE BEGIN
            SET @SIFRE = (SELECT IFNULL(sifre, '') FROM tb_plasiyer WHERE plasiyer_giris_kodu = @GIRISKODU);
            IF (SELECT IFNULL(AKTIF, 'E') FROM tb_plasiyer WHERE plasiyer_giris_kodu = @GIRISKODU) <> 'E' BEGIN
                SET @SONUC = 4;
            END ELSE IF @SIFRE = '' BEGIN
                SET @SONUC = 2;
            END ELSE IF @SIFRE <> IFNULL(@PASS, '') BEGIN
                SET @SONUC = 7;
            END
        END
        IF @SONUC = 0 AND @ISKONTROL = 0 BEGIN
            INSERT INTO TB_ONLINE(KULLID, ISPLASIYER, UTERM, UTIME, SONISLEM)
            VALUES(@GIRISKODU, 1, 1, bx_getdate(), bx_getdate());
        END
        SELECT @SONUC AS SONUC,
               '' AS CARIDURUM,
               CASE WHEN @SONUC = 0 THEN p.PLASIYER_KODU ELSE '' END AS PLSKODU,
               0 AS IS_KARGOLIMIT,
               CASE WHEN @SONUC = 0 THEN p.BYEDEK ELSE 0 END AS BYEDEK,
               CASE WHEN @SONUC = 0 THEN p.IADEYETKI ELSE '' END AS IADEYETKI,
               CASE WHEN @SONUC = 0 THEN p.NETSISADI ELSE '' END AS NETSISADI,
               CASE WHEN @SONUC = 0 THEN p.NETSISFIFRE ELSE '' END AS NETSISFIFRE,
               CASE WHEN @SONUC = 0 THEN p.KULLANICITIPI ELSE 0 END AS KULLANICITIPI,
               CASE WHEN @SONUC = 0 THEN p.PLSKISIT ELSE '' END AS PLSKISIT,
               CASE WHEN @SONUC = 0 THEN p.ISK_ISACTIVE ELSE 0 END AS ISK_ISACTIVE,
               CASE WHEN @SONUC = 0 THEN p.ISKKISIT_ISACTIVE ELSE 0 END AS ISKKISIT_ISACTIVE,
               CASE WHEN @SONUC = 0 THEN p.SIPARIS_MESSAGE ELSE 0 END AS SIPARIS_MESSAGE,
               CASE WHEN @SONUC = 0 THEN p.POS_MESSAGE ELSE 0 END AS POS_MESSAGE,
               CASE WHEN @SONUC = 0 THEN p.ISOZELFIYAT ELSE 0 END AS ISOZELFIYAT
        FROM (SELECT 1 AS X) x
        LEFT JOIN tb_plasiyer p ON p.plasiyer_giris_kodu = @GIRISKODU;
        RETURN;
    END

    IF NOT EXISTS (SELECT 1 FROM TB_CARISABIT WHERE CARI_KOD = @GIRISKODU) BEGIN
        SET @SONUC = 7;
    END ELSE BEGIN
        -- A terminal that was never set up for the account: no answer row.
        IF NOT EXISTS (SELECT 1 FROM TB_TERMINAL WHERE CARI_KOD = @GIRISKODU AND TERMINAL_NO = @TERMINALNO)
           OR @TERMINALNO < 1 OR @TERMINALNO > 12 BEGIN
            RETURN;
        END
        SET @SIFRE = (SELECT IFNULL(CASE @TERMINALNO WHEN 1 THEN sifre1 WHEN 2 THEN sifre2 WHEN 3 THEN sifre3 WHEN 4 THEN sifre4
                                         WHEN 5 THEN sifre5 WHEN 6 THEN sifre6 WHEN 7 THEN sifre7 WHEN 8 THEN sifre8
                                         WHEN 9 THEN sifre9 WHEN 10 THEN sifre10 WHEN 11 THEN sifre11 WHEN 12 THEN sifre12 END, '')
                      FROM TB_CARISABIT WHERE CARI_KOD = @GIRISKODU);
        IF (SELECT IFNULL(AKTIF, 'E') FROM TB_TERMINAL WHERE CARI_KOD = @GIRISKODU AND TERMINAL_NO = @TERMINALNO) <> 'E' BEGIN
            SET @SONUC = 4;
        END ELSE IF @SIFRE = '' BEGIN
            SET @SONUC = 2;
        END ELSE IF @SIFRE <> IFNULL(@PASS, '') BEGIN
            SET @SONUC = 7;
        END
    END
    IF @SONUC = 0 AND @ISKONTROL = 0 BEGIN
        UPDATE TB_TERMINAL SET SON_GIRIS = bx_getdate(), GIRIS_SAYISI = GIRIS_SAYISI + 1
        WHERE CARI_KOD = @GIRISKODU AND TERMINAL_NO = @TERMINALNO;
        INSERT INTO TB_ONLINE(KULLID, ISPLASIYER, UTERM, UTIME, SONISLEM)
        VALUES(@GIRISKODU, 0, @TERMINALNO, bx_getdate(), bx_getdate());
    END
    SELECT @SONUC AS SONUC,
           CASE WHEN @SONUC = 0 THEN c.CARI_DURUMU ELSE '' END AS CARIDURUM,
           CASE WHEN @SONUC = 0 THEN c.PLASIYER_KODU ELSE '' END AS PLSKODU,
           CASE WHEN @SONUC = 0 THEN c.IS_KARGOLIMIT ELSE 0 END AS IS_KARGOLIMIT,
           CASE WHEN @SONUC = 0 THEN c.BYEDEK ELSE 0 END AS BYEDEK,
           CASE WHEN @SONUC = 0 THEN c.IADEYETKI ELSE '' END AS IADEYETKI,
           '' AS NETSISADI, '' AS NETSISFIFRE, 0 AS KULLANICITIPI, '' AS PLSKISIT,
           0 AS ISK_ISACTIVE, 0 AS ISKKISIT_ISACTIVE, 0 AS SIPARIS_MESSAGE, 0 AS POS_MESSAGE, 0 AS ISOZELFIYAT
    FROM (SELECT 1 AS X) x
    LEFT JOIN TB_CARISABIT c ON c.CARI_KOD = @GIRISKODU;
END
