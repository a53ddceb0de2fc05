-- Quick search of the price list: one pre-folded text per stock item (code,
-- name, manufacturer code, original code and OEM numbers, folded by
-- af_EngChange, codes once more without separators) under an FTS5 trigram
-- index, so that any part of a word is found without scanning the list.

-- The text a stock item is found by.
CREATE VIEW bx_stokara_kaynak AS
SELECT s.STOK_KODU AS STOK_KODU,
       af_EngChange(
           s.STOK_KODU || ' ' || IFNULL(s.STOK_ADI, '') || ' ' || IFNULL(s.URETICI_KODU, '') || ' '
           || IFNULL(s.ORJINAL_KOD, '') || ' '
           || IFNULL((SELECT group_concat(o.OEM_NO, ' ') FROM TB_STOKOEM o WHERE o.STOK_KODU = s.STOK_KODU), '')
           || ' |' || replace(replace(replace(replace(s.STOK_KODU, ' ', ''), '-', ''), '.', ''), '/', '') || '|' || replace(replace(replace(replace(IFNULL(s.URETICI_KODU, ''), ' ', ''), '-', ''), '.', ''), '/', '')
           || '|' || replace(replace(replace(replace(IFNULL(s.ORJINAL_KOD, ''), ' ', ''), '-', ''), '.', ''), '/', '') || '|'
           || IFNULL((SELECT group_concat(replace(replace(replace(replace(o.OEM_NO, ' ', ''), '-', ''), '.', ''), '/', ''), '|') FROM TB_STOKOEM o WHERE o.STOK_KODU = s.STOK_KODU), ''),
           '') AS METIN
FROM TB_STOKSABIT s;

CREATE TABLE bx_stokara_metin (
    ID        INTEGER PRIMARY KEY,
    STOK_KODU TEXT NOT NULL UNIQUE,
    METIN     TEXT NOT NULL
);

CREATE VIRTUAL TABLE bx_stokara USING fts5(METIN, content='bx_stokara_metin', content_rowid='ID', tokenize='trigram');

-- Switch for bulk loads: while DURUM is 0 the triggers below do nothing and
-- the index is rebuilt in one pass afterwards.
CREATE TABLE bx_stokara_durum (DURUM INTEGER NOT NULL);
INSERT INTO bx_stokara_durum(DURUM) VALUES(1);

CREATE TRIGGER bx_stokara_metin_ai AFTER INSERT ON bx_stokara_metin
WHEN (SELECT DURUM FROM bx_stokara_durum) = 1 BEGIN
    INSERT INTO bx_stokara(rowid, METIN) VALUES (new.ID, new.METIN);
END;
CREATE TRIGGER bx_stokara_metin_ad AFTER DELETE ON bx_stokara_metin
WHEN (SELECT DURUM FROM bx_stokara_durum) = 1 BEGIN
    INSERT INTO bx_stokara(bx_stokara, rowid, METIN) VALUES ('delete', old.ID, old.METIN);
END;
CREATE TRIGGER bx_stokara_metin_au AFTER UPDATE ON bx_stokara_metin
WHEN (SELECT DURUM FROM bx_stokara_durum) = 1 BEGIN
    INSERT INTO bx_stokara(bx_stokara, rowid, METIN) VALUES ('delete', old.ID, old.METIN);
    INSERT INTO bx_stokara(rowid, METIN) VALUES (new.ID, new.METIN);
END;

CREATE TRIGGER bx_stoksabit_ara_ai AFTER INSERT ON TB_STOKSABIT
WHEN (SELECT DURUM FROM bx_stokara_durum) = 1 BEGIN
    INSERT INTO bx_stokara_metin(STOK_KODU, METIN)
    SELECT STOK_KODU, METIN FROM bx_stokara_kaynak WHERE STOK_KODU = new.STOK_KODU
    ON CONFLICT(STOK_KODU) DO UPDATE SET METIN = excluded.METIN;
END;
CREATE TRIGGER bx_stoksabit_ara_au AFTER UPDATE OF STOK_KODU, STOK_ADI, URETICI_KODU, ORJINAL_KOD ON TB_STOKSABIT
WHEN (SELECT DURUM FROM bx_stokara_durum) = 1 BEGIN
    DELETE FROM bx_stokara_metin WHERE STOK_KODU = old.STOK_KODU AND old.STOK_KODU <> new.STOK_KODU;
    INSERT INTO bx_stokara_metin(STOK_KODU, METIN)
    SELECT STOK_KODU, METIN FROM bx_stokara_kaynak WHERE STOK_KODU = new.STOK_KODU
    ON CONFLICT(STOK_KODU) DO UPDATE SET METIN = excluded.METIN;
END;
CREATE TRIGGER bx_stoksabit_ara_ad AFTER DELETE ON TB_STOKSABIT
WHEN (SELECT DURUM FROM bx_stokara_durum) = 1 BEGIN
    DELETE FROM bx_stokara_metin WHERE STOK_KODU = old.STOK_KODU;
END;

CREATE TRIGGER bx_stokoem_ara_ai AFTER INSERT ON TB_STOKOEM
WHEN (SELECT DURUM FROM bx_stokara_durum) = 1 BEGIN
    UPDATE bx_stokara_metin SET METIN = (SELECT METIN FROM bx_stokara_kaynak WHERE STOK_KODU = new.STOK_KODU)
    WHERE STOK_KODU = new.STOK_KODU;
END;
CREATE TRIGGER bx_stokoem_ara_ad AFTER DELETE ON TB_STOKOEM
WHEN (SELECT DURUM FROM bx_stokara_durum) = 1 BEGIN
    UPDATE bx_stokara_metin SET METIN = (SELECT METIN FROM bx_stokara_kaynak WHERE STOK_KODU = old.STOK_KODU)
    WHERE STOK_KODU = old.STOK_KODU;
END;
CREATE TRIGGER bx_stokoem_ara_au AFTER UPDATE ON TB_STOKOEM
WHEN (SELECT DURUM FROM bx_stokara_durum) = 1 BEGIN
    UPDATE bx_stokara_metin SET METIN = (SELECT METIN FROM bx_stokara_kaynak WHERE STOK_KODU = old.STOK_KODU)
    WHERE STOK_KODU = old.STOK_KODU;
    UPDATE bx_stokara_metin SET METIN = (SELECT METIN FROM bx_stokara_kaynak WHERE STOK_KODU = new.STOK_KODU)
    WHERE STOK_KODU = new.STOK_KODU;
END;

-- Rows already in place when this step runs.
INSERT INTO bx_stokara_metin(STOK_KODU, METIN) SELECT STOK_KODU, METIN FROM bx_stokara_kaynak;

-- Purchase marks look up one customer's sales of one stock.
CREATE INDEX IF NOT EXISTS ix_bx_sthar_cari ON TBLSTHAR(STHAR_CARIKOD, STOK_KODU, STHAR_GCKOD);
