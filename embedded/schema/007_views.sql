-- Views the program and the procedures read.

CREATE VIEW VW_CARI AS
SELECT c.CARI_KOD AS cari_kod, c.CARI_ISIM AS cari_isim, c.ADRES1 AS adres1, c.ADRES2 AS adres2,
       c.IL AS il, c.ILCE AS ilce, c.TEL1 AS tel1, c.TEL2 AS tel2, c.EMAIL AS EMAIL,
       c.CARI_DURUMU AS cari_durumu, c.AYNICARI AS AYNICARI, c.IS_KARGOLIMIT AS IS_KARGOLIMIT,
       c.KOSUL_KODU AS kosul_kodu, c.PLASIYER_KODU AS PLASIYER_KODU, c.BOLGE_KODU AS BOLGE_KODU,
       c.VERGI_DAIRESI AS vergi_dairesi, c.VERGI_NO AS vergi_no
FROM TB_CARISABIT c;

CREATE VIEW VW_CARIBAKIYE AS
SELECT c.CARI_KOD AS cari_kod, c.CARI_ISIM AS cari_isim, c.TEL1 AS tel1, c.IL AS il, c.ILCE AS ilce,
       ROUND(IFNULL((SELECT SUM(h.BORC) - SUM(h.ALACAK) FROM tblcahar h WHERE h.CARI_KOD = c.CARI_KOD), 0), 2) AS BAKIYE_R,
       c.PLASIYER_KODU AS PLASIYER_KODU, c.KOSUL_KODU AS Kosul_Kodu, c.AYNICARI AS AYNICARI,
       c.CARI_DURUMU AS cari_durumu
FROM TB_CARISABIT c;

CREATE VIEW vw_liste AS
SELECT s.STOK_KODU AS stok_kodu, s.STOK_ADI AS stok_adi, s.URETICI_KODU AS URETICI_KODU,
       s.ORJINAL_KOD AS ORJINAL_KOD, s.MARKA AS MARKA, s.GRUP_KODU AS grup_kodu,
       s.KOD_1 AS kod_1, s.KOD_2 AS kod_2, s.KOD_3 AS kod_3, s.KOD_4 AS kod_4, s.KOD_5 AS kod_5,
       s.KULL1S AS KULL1S, s.MUADILID AS MUADIL_GRUP, s.ANA_GRUP AS ANA_GRUP, s.ALT_GRUP1 AS ALT_GRUP1,
       s.ALT_GRUP2 AS ALT_GRUP2, s.ARAC_MARKA AS arac_marka, s.OLCU_BR1 AS olcu_br1,
       s.BR1_PAYDA AS br1_payda, s.BR2_PAYDA AS br2_payda, s.SATIS1 AS LISTE_FIAT, s.SATIS2 AS SATIS2,
       s.KDV_ORANI AS KDV_ORANI, s.RAF_KODU AS raf_kodu, s.KAMPANYA AS KAMPANYA, s.YENI AS YENI,
       IFNULL(b.STOK_BAKIYE, 0) AS stok_bakiye, IFNULL(b.STOK_BAKIYE1, 0) AS stok_bakiye1,
       IFNULL(b.STOK_BAKIYE2, 0) AS stok_bakiye2,
       IFNULL(b.STOK_DURUM, '5YOK') AS stok_durum, IFNULL(b.STOK_DURUM1, '5YOK') AS stok_durum1,
       IFNULL(b.STOK_DURUM2, '5YOK') AS stok_durum2, IFNULL(b.TSTOKDURUM, '0') AS TSTOKDURUM,
       IFNULL(b.GIRIS_MIK, 0) AS GIRIS_MIK, IFNULL(b.CIKIS_MIK, 0) AS CIKIS_MIK,
       CASE WHEN EXISTS (SELECT 1 FROM TBLEVRAK e WHERE e.KOD = s.STOK_KODU) THEN '1' ELSE '0' END AS IMG
FROM TB_STOKSABIT s
LEFT JOIN TB_STOKBAKIYE b ON b.STOK_KODU = s.STOK_KODU;

-- Prices per customer and stock: list price, the seven rates of the
-- customer's condition for the stock's discount group, and the tax rate.
CREATE VIEW VW_SATIS AS
SELECT c.CARI_KOD AS CARI_KOD, s.STOK_KODU AS STOK_KODU, s.STOK_ADI AS STOK_ADI, s.MARKA AS MARKA,
       s.SATIS1 AS LISTE_FIAT,
       IFNULL(k.ORAN1, 0.0) AS ORAN1, IFNULL(k.ORAN2, 0.0) AS ORAN2, IFNULL(k.ORAN3, 0.0) AS ORAN3,
       IFNULL(k.ORAN4, 0.0) AS ORAN4,
       CASE WHEN s.KAMPANYA = 2 THEN s.KAMPANYA_ORAN ELSE IFNULL(k.ORAN5, 0.0) END AS ORAN5,
       IFNULL(k.ORAN6, 0.0) AS ORAN6, IFNULL(k.ORAN7, 0.0) AS ORAN7,
       s.KDV_ORANI AS KDV_ORANI, s.KAMPANYA AS KAMPANYA,
       IFNULL(b.STOK_DURUM, '5YOK') AS STOK_DURUM, IFNULL(b.STOK_DURUM1, '5YOK') AS STOK_DURUM1,
       IFNULL(b.STOK_DURUM2, '5YOK') AS STOK_DURUM2, IFNULL(b.TSTOKDURUM, '0') AS TSTOKDURUM,
       s.BR1_PAYDA AS BR1_PAYDA, s.OLCU_BR1 AS OLCU_BR1, s.BR2_PAYDA AS BR2_PAYDA,
       CASE WHEN EXISTS (SELECT 1 FROM TBLEVRAK e WHERE e.KOD = s.STOK_KODU) THEN 1 ELSE 0 END AS IMG
FROM TB_CARISABIT c
CROSS JOIN TB_STOKSABIT s
LEFT JOIN TB_MARKA m ON m.MARKA = s.MARKA
LEFT JOIN TB_KOSULISKONTO k ON k.KOSUL_KODU = c.KOSUL_KODU AND k.ISK_GRUP = IFNULL(m.ISK_GRUP, '')
LEFT JOIN TB_STOKBAKIYE b ON b.STOK_KODU = s.STOK_KODU;

-- Basket lines with their prices: NETMALIYET is the unit price after the
-- seven rates and the extra discount, or the special price when one is set.
CREATE VIEW vw_sepet_satir AS
SELECT x.*, ROUND(x.miktar * x.NETMALIYET, 2) AS NETTOPLAM,
       ROUND(x.miktar * x.NETMALIYET * (1 + x.KDV_ORANI / 100), 2) AS KDVLINETTOPLAM
FROM (
    SELECT t.inckeyno, t.cari_kodu, t.stok_kodu, t.miktar, t.plasiyermi, t.plasiyer_kodu, t.terminal_no,
           t.cep_isk, t.kayit_id, t.sp_not, t.OZELFIYAT, t.sp_onay, t.kayit_zamani,
           v.LISTE_FIAT, v.ORAN1, v.ORAN2, v.ORAN3, v.ORAN4, v.ORAN5, v.ORAN6, v.ORAN7, v.KDV_ORANI,
           CASE WHEN t.OZELFIYAT > 0 THEN t.OZELFIYAT
                ELSE v.LISTE_FIAT * (1 - v.ORAN1 / 100) * (1 - v.ORAN2 / 100) * (1 - v.ORAN3 / 100)
                     * (1 - v.ORAN4 / 100) * (1 - v.ORAN5 / 100) * (1 - v.ORAN6 / 100) * (1 - v.ORAN7 / 100)
                     * (1 - t.cep_isk / 100) END AS NETMALIYET
    FROM tb_sepet t
    JOIN VW_SATIS v ON v.CARI_KOD = t.cari_kodu AND v.STOK_KODU = t.stok_kodu
) x;

CREATE VIEW vw_pls_aciksepet AS
SELECT p.cari_kodu AS cari_kodu, c.CARI_ISIM AS cari_isim, c.ILCE AS ilce, c.IL AS il,
       c.PLASIYER_KODU AS PLASIYER_KODU, COUNT(*) AS KALEMADET, ROUND(SUM(p.NETTOPLAM), 2) AS TUTAR,
       MAX(p.kayit_zamani) AS KAYITTARIH
FROM vw_sepet_satir p
JOIN TB_CARISABIT c ON c.CARI_KOD = p.cari_kodu
GROUP BY p.cari_kodu, c.CARI_ISIM, c.ILCE, c.IL, c.PLASIYER_KODU;

CREATE VIEW vw_musteri_aciksepet AS
SELECT p.cari_kodu AS cari_kodu, c.CARI_ISIM AS cari_isim, c.ILCE AS ilce, c.IL AS il,
       c.PLASIYER_KODU AS PLASIYER_KODU, MAX(p.kayit_zamani) AS KAYITTARIH, COUNT(*) AS KALEMADET,
       ROUND(SUM(p.NETTOPLAM), 2) AS TUTAR, c.AYNICARI AS AYNICARI
FROM vw_sepet_satir p
JOIN TB_CARISABIT c ON c.CARI_KOD = p.cari_kodu
GROUP BY p.cari_kodu, c.CARI_ISIM, c.ILCE, c.IL, c.PLASIYER_KODU, c.AYNICARI;

-- Open lines of customer orders in the ERP (the one rule of an open line),
-- with the open quantity.
CREATE VIEW vw_acik_siparis_satir AS
SELECT t.*, t.STHAR_GCMIK - t.FIRMA_DOVTUT AS KALANMIK
FROM TBLSIPATRA t
WHERE t.STHAR_HTUR = 'H' AND t.STHAR_GCKOD = 'C'
  AND ((((t.STHAR_GCMIK > t.FIRMA_DOVTUT) OR (t.STHAR_MALFISK <> t.FIRMA_DOVMAL)) AND (t.L_YEDEK9 <> -1))
       OR (((t.STHAR_GCMIK2 <> t.FIRMA_DOVTUT) OR (t.KKMALF <> t.FIRMA_DOVMAL)) AND (t.L_YEDEK9 = -1)))
  AND IFNULL(t.C_YEDEK6, '') <> 'P';

CREATE VIEW VW_SIPARIS_TESLIM AS
SELECT m.FATIRS_NO AS sipno, m.CARI_KODU AS cari_kod, c.CARI_ISIM AS cari_isim, m.TARIH AS Tarih,
       m.SUBE_KODU AS SUBE_KODU
FROM TBLSIPAMAS m
LEFT JOIN TB_CARISABIT c ON c.CARI_KOD = m.CARI_KODU
WHERE m.FTIRSIP = '6' AND IFNULL(m.UPDATE_KODU, '') <> 'Y'
  AND EXISTS (SELECT 1 FROM vw_acik_siparis_satir a WHERE a.FISNO = m.FATIRS_NO AND a.STHAR_ACIKLAMA = m.CARI_KODU);

CREATE VIEW VW_MUSTERI_SIPARIS AS
SELECT m.FATIRS_NO AS FATIRS_NO, m.CARI_KODU AS CARI_KOD, c.CARI_ISIM AS CARI_ISIM, m.TARIH AS TARIH,
       m.SUBE_KODU AS SUBE_KODU, c.PLASIYER_KODU AS PLASIYER_KODU
FROM TBLSIPAMAS m
LEFT JOIN TB_CARISABIT c ON c.CARI_KOD = m.CARI_KODU
WHERE m.FTIRSIP = '6' AND IFNULL(m.UPDATE_KODU, '') <> 'Y';

CREATE VIEW VW_MARKA AS
SELECT MARKA FROM TB_MARKA;

CREATE VIEW vw_tamamlayici_grupstok AS
SELECT d.stok_kodu AS stok_kodu, u.tamamlayici_id AS tamamlayici_id, u.aciklama AS aciklama
FROM tb_tamamlayici_urundetay d
JOIN tb_tamamlayici_urun u ON u.tamamlayici_id = d.tamamlayici_id;

-- The ERP-side stock views (depot 1 is the main depot).
CREATE VIEW Zelmar_VW_STOKSABIT AS
SELECT s.STOK_KODU AS STOK_KODU, s.STOK_ADI AS STOK_ADI, s.URETICI_KODU AS URETICI_KODU,
       s.GRUP_KODU AS GRUP_KODU, s.KULL1S AS KULL1S, s.OLCU_BR1 AS OLCU_BR1,
       IFNULL(b.STOK_BAKIYE, 0) AS STOK_BAKIYE
FROM TB_STOKSABIT s
LEFT JOIN TB_STOKBAKIYE b ON b.STOK_KODU = s.STOK_KODU;

CREATE VIEW Zelmar_VW_STOKBAKIYE AS
SELECT b.STOK_KODU AS STOK_KODU, b.STOK_BAKIYE AS DEPO1, b.STOK_BAKIYE1 AS DEPO2, b.STOK_BAKIYE2 AS DEPO3,
       b.STOK_BAKIYE + b.STOK_BAKIYE1 + b.STOK_BAKIYE2 AS BAKIYE
FROM TB_STOKBAKIYE b;
