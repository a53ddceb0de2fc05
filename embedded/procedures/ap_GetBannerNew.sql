-- The pictures of one top banner ('L' left, 'R' right) in their order; the
-- right one also names a stock and its maker's code.
CREATE PROCEDURE ap_GetBannerNew
    @YER VARCHAR(1)
AS
BEGIN
    IF @YER = 'R' BEGIN
        SELECT INCKEYNO, RESIM, ARAMATEXT, MARKA, LINK, ISLINK, STOKKODU, URETICIKODU
        FROM TB_BANNER
        WHERE YER = 'R' AND AKTIF = 1
        ORDER BY INCKEYNO;
        RETURN;
    END
    SELECT INCKEYNO, RESIM, ARAMATEXT, MARKA, LINK, ISLINK
    FROM TB_BANNER
    WHERE YER = 'L' AND @YER = 'L' AND AKTIF = 1
    ORDER BY INCKEYNO;
END
