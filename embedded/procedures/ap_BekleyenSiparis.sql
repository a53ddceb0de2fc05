-- Orders waiting on the sales-support desk: pending ones and those whose
-- transfer failed, oldest first. @KILIT = 'H' leaves locked orders out.
CREATE PROCEDURE ap_BekleyenSiparis
    @KILIT VARCHAR(1) = NULL
AS
BEGIN
    SELECT s.siparis_no AS siparis_no,
           CASE WHEN s.kilitli = 'E' THEN IFNULL(s.kilit_aciklama, '') || ' (' || IFNULL(s.kilit_kullanici, '') || ')'
                ELSE '' END AS KILIT_SEBEP,
           IFNULL(sb.SUBE_ADI, IFNULL(a.SUBE_ADI, '')) AS SUBEADI, s.tarih AS tarih, s.SEVKTIPI AS SEVKTIPI,
           s.SEVKFIRMA AS SEVKFIRMA, s.kilitli AS kilitli, s.cari_kodu AS cari_kodu, IFNULL(c.KOSUL_KODU, '') AS KOSUL_KODU,
           CASE WHEN s.plasiyer_kodu <> '' THEN s.plasiyer_kodu ELSE IFNULL(c.PLASIYER_KODU, '') END AS PLASIYER_KODU,
           s.muhasebe_onay AS muhasebe_onay, IFNULL(c.CARI_ISIM, '') AS cari_isim, s.genel_toplam AS genel_toplam,
           s.siparis_not AS siparis_not, s.onaylanmis AS ONAYLANMIS, s.kilit_sifre AS kilit_sifre,
           s.kilit_aciklama AS KILIT_ACIKLAMA, IFNULL(s.HATAACK, '') AS HATAACK
    FROM tb_siparis s
    LEFT JOIN TB_CARISABIT c ON c.CARI_KOD = s.cari_kodu
    LEFT JOIN TB_SUBELER sb ON sb.SUBE_KODU = s.SUBE_KODU AND sb.DEPO_KODU = s.DEPO_KODU
    LEFT JOIN (SELECT SUBE_ADI FROM tb_ayarlar LIMIT 1) a ON 1 = 1
    WHERE s.onaylanmis IN ('H', 'X')
      AND (@KILIT IS NULL OR @KILIT <> 'H' OR s.kilitli <> 'E')
    ORDER BY s.tarih, s.siparis_no;
END
