-- What the simulated ERP and the order administration need beyond the base
-- tables.

-- The ERP's stock card as the ERP reads it when a line is added.
CREATE VIEW TBLSTSABIT AS
SELECT s.STOK_KODU AS STOK_KODU, s.STOK_ADI AS STOK_ADI, s.URETICI_KODU AS URETICI_KODU,
       s.GRUP_KODU AS GRUP_KODU, s.MARKA AS MARKA, s.OLCU_BR1 AS OLCU_BR1, s.SATIS1 AS SATIS_FIAT1,
       s.KDV_ORANI AS KDV_ORANI, IFNULL(m.ISK_GRUP, '') AS ISK_GRUP
FROM TB_STOKSABIT s
LEFT JOIN TB_MARKA m ON m.MARKA = s.MARKA;

-- Payment days of the ERP customer card, used by condition pricing.
ALTER TABLE TBLCASABIT ADD COLUMN VADEGUNU INTEGER NOT NULL DEFAULT 0;

-- Order header fields the transfer fills: shipping amount and an edition's flag.
ALTER TABLE TBLSIPAMAS ADD COLUMN NAKLIYE_TUTARI REAL NOT NULL DEFAULT 0;
ALTER TABLE TBLSIPAMAS ADD COLUMN C_YEDEK1 TEXT;

-- Line fields: the stock card's list price and the project code.
ALTER TABLE TBLSIPATRA ADD COLUMN LISTE_FIAT REAL NOT NULL DEFAULT 0;
ALTER TABLE TBLSIPATRA ADD COLUMN PROJE_KODU TEXT;
ALTER TABLE TBLSTHAR ADD COLUMN PROJE_KODU TEXT;

-- A transfer first looks for an ERP order that carries the web order's number.
CREATE INDEX ix_sipamas_aciklama ON TBLSIPAMAS(ACIKLAMA, FTIRSIP);
-- Delivery notes look up their lines by document and customer.
CREATE INDEX ix_sthar_fis_cari ON TBLSTHAR(FISNO, STHAR_CARIKOD);
CREATE INDEX ix_fatuirs_no ON TBLFATUIRS(FATIRS_NO, CARI_KODU);
CREATE INDEX ix_bakiyeislem_durum ON tb_siparisbakiyeislem(durum, islem);
CREATE INDEX ix_siparis_bekleyen ON tb_siparis(onaylanmis, tarih);

-- An order line's net price and amount follow its quantity and discounts
-- when a line is corrected.
CREATE TRIGGER tb_siparisdetay_net AFTER UPDATE OF miktar, brutfiyat, isk1, isk2, isk3, isk4, isk5, isk6,
    genel_isk1, genel_isk2, genel_isk3 ON tb_siparisdetay
BEGIN
    UPDATE tb_siparisdetay SET
        netfiyat = NEW.brutfiyat * (1 - NEW.genel_isk1 / 100.0) * (1 - NEW.genel_isk2 / 100.0) * (1 - NEW.genel_isk3 / 100.0)
                   * (1 - NEW.isk1 / 100.0) * (1 - NEW.isk2 / 100.0) * (1 - NEW.isk3 / 100.0)
                   * (1 - NEW.isk4 / 100.0) * (1 - NEW.isk5 / 100.0) * (1 - NEW.isk6 / 100.0),
        nettoplam = NEW.miktar * NEW.brutfiyat * (1 - NEW.genel_isk1 / 100.0) * (1 - NEW.genel_isk2 / 100.0)
                   * (1 - NEW.genel_isk3 / 100.0) * (1 - NEW.isk1 / 100.0) * (1 - NEW.isk2 / 100.0) * (1 - NEW.isk3 / 100.0)
                   * (1 - NEW.isk4 / 100.0) * (1 - NEW.isk5 / 100.0) * (1 - NEW.isk6 / 100.0)
    WHERE inckeyno = NEW.inckeyno;
END;
