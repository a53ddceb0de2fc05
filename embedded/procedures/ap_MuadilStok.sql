-- The equivalents of one equivalence group, priced for the customer: every
-- stock carrying the group's id (the asking stock included). A customer does
-- not see items without a list price, as in the search.
CREATE PROCEDURE ap_MuadilStok
    @CARIKOD    VARCHAR(35),
    @MUADILID   VARCHAR(20),
    @ISPLASIYER BIT
AS
BEGIN
    DECLARE @ID INT = CAST(trim(IFNULL(@MUADILID, '')) AS INTEGER);
    SELECT y.*, y.NETMALIYET * (1 + y.KDV_ORANI / 100) AS KDVNETMALIYET
    FROM (
        SELECT CASE WHEN EXISTS (SELECT 1 FROM TBLEVRAK e WHERE e.KOD = s.STOK_KODU) THEN 1 ELSE 0 END AS IMG,
               s.STOK_KODU, s.STOK_ADI, s.MARKA, s.URETICI_KODU,
               s.BR1_PAYDA AS br1_payda, s.BR2_PAYDA AS br2_payda,
               v.STOK_DURUM, v.STOK_DURUM1, v.STOK_DURUM2, v.TSTOKDURUM,
               IFNULL(b.STOK_BAKIYE, 0) AS STOK_BAKIYE, IFNULL(b.STOK_BAKIYE1, 0) AS STOK_BAKIYE1,
               IFNULL(b.STOK_BAKIYE2, 0) AS STOK_BAKIYE2,
               v.LISTE_FIAT * (1 - v.ORAN1 / 100) * (1 - v.ORAN2 / 100) * (1 - v.ORAN3 / 100) * (1 - v.ORAN4 / 100)
                   * (1 - v.ORAN5 / 100) * (1 - v.ORAN6 / 100) * (1 - v.ORAN7 / 100) AS NETMALIYET,
               v.KDV_ORANI
        FROM TB_STOKSABIT s
        JOIN VW_SATIS v ON v.CARI_KOD = @CARIKOD AND v.STOK_KODU = s.STOK_KODU
        LEFT JOIN TB_STOKBAKIYE b ON b.STOK_KODU = s.STOK_KODU
        WHERE @ID <> 0 AND s.MUADILID = @ID
          AND (@ISPLASIYER = 1 OR s.SATIS1 > 0)
    ) y
    ORDER BY y.STOK_KODU;
END
