-- The search texts in code order, so that the list can take the index's
-- matches in its own row order instead of collecting and sorting them first.
-- SIRALI says the order holds: a full rebuild sets it, a text added or moved
-- out of order clears it until the next rebuild (the list then sorts again).
ALTER TABLE bx_stokara_durum ADD COLUMN SIRALI INTEGER NOT NULL DEFAULT 0;

CREATE TRIGGER bx_stokara_metin_sira_ai AFTER INSERT ON bx_stokara_metin
WHEN (SELECT SIRALI FROM bx_stokara_durum) = 1
 AND (EXISTS (SELECT 1 FROM bx_stokara_metin o WHERE o.STOK_KODU > new.STOK_KODU AND o.ID < new.ID)
      OR EXISTS (SELECT 1 FROM bx_stokara_metin o WHERE o.ID > new.ID AND o.STOK_KODU < new.STOK_KODU)) BEGIN
    UPDATE bx_stokara_durum SET SIRALI = 0;
END;
CREATE TRIGGER bx_stokara_metin_sira_au AFTER UPDATE OF ID, STOK_KODU ON bx_stokara_metin
WHEN (SELECT SIRALI FROM bx_stokara_durum) = 1 AND (old.ID <> new.ID OR old.STOK_KODU <> new.STOK_KODU) BEGIN
    UPDATE bx_stokara_durum SET SIRALI = 0;
END;

-- Texts already in place are renumbered in code order once.
UPDATE bx_stokara_durum SET DURUM = 0;
CREATE TEMP TABLE bx_stokara_sira AS SELECT STOK_KODU, METIN FROM bx_stokara_metin;
DELETE FROM bx_stokara_metin;
INSERT INTO bx_stokara_metin(STOK_KODU, METIN) SELECT STOK_KODU, METIN FROM temp.bx_stokara_sira ORDER BY STOK_KODU;
DROP TABLE temp.bx_stokara_sira;
INSERT INTO bx_stokara(bx_stokara) VALUES('rebuild');
UPDATE bx_stokara_durum SET DURUM = 1, SIRALI = 1;
