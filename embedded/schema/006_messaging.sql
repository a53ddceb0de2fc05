-- Messages, banners, ticker, notifications, requests, collections and visits.

-- Pop-up messages. TIP "M" text, "R" picture; YERI "A" at start-up, "P"
-- periodic, "" both; HEDEF "C" customers, "P" representatives, "" everyone;
-- KOD narrows it to one customer or representative code.
CREATE TABLE TB_MESAJ (
    INCKEYNO  INTEGER PRIMARY KEY AUTOINCREMENT,
    TIP       TEXT NOT NULL DEFAULT 'M',
    ACIKLAMA  TEXT,
    RESIM     BLOB,
    YERI      TEXT NOT NULL DEFAULT '',
    HEDEF     TEXT NOT NULL DEFAULT '',
    KOD       TEXT NOT NULL DEFAULT '',
    BASLANGIC TEXT,
    BITIS     TEXT,
    AKTIF     INTEGER NOT NULL DEFAULT 1
);

-- Acknowledged messages.
CREATE TABLE tb_reklamdetay (
    INCKEYNO        INTEGER PRIMARY KEY AUTOINCREMENT,
    reklam_id       INTEGER NOT NULL,
    terminal_no     INTEGER,
    musteri_id      TEXT,
    GOSTERIM_ZAMANI TEXT DEFAULT (datetime('now', 'localtime'))
);
CREATE INDEX ix_reklamdetay ON tb_reklamdetay(reklam_id, terminal_no, musteri_id);

-- Banners: YER "L" left, "R" right, "F" footer. ISLINK "A" search, "W" web address.
CREATE TABLE TB_BANNER (
    INCKEYNO     INTEGER PRIMARY KEY AUTOINCREMENT,
    YER          TEXT NOT NULL,
    RESIM        BLOB,
    ARAMATEXT    TEXT,
    MARKA        TEXT,
    LINK         TEXT,
    ISLINK       TEXT,
    STOKKODU     TEXT,
    URETICIKODU  TEXT,
    AKTIF        INTEGER NOT NULL DEFAULT 1
);

CREATE TABLE TB_YURUYENYAZI (
    INCKEYNO INTEGER PRIMARY KEY AUTOINCREMENT,
    yazi     TEXT NOT NULL,
    sure     INTEGER NOT NULL DEFAULT 10,
    HEDEF    TEXT NOT NULL DEFAULT '',
    AKTIF    INTEGER NOT NULL DEFAULT 1
);

CREATE TABLE TB_PLSBILDIRIM (
    INCKEYNO INTEGER PRIMARY KEY AUTOINCREMENT,
    BASLIK   TEXT NOT NULL,
    ACIKLAMA TEXT,
    TARIH    TEXT NOT NULL DEFAULT (datetime('now', 'localtime'))
);

CREATE TABLE TB_ISTEKSIKAYET (
    INCKEYNO     INTEGER PRIMARY KEY AUTOINCREMENT,
    CARI_KOD     TEXT,
    KAYITID      TEXT,
    MESSAGE      TEXT,
    KAYIT_ZAMANI TEXT DEFAULT (datetime('now', 'localtime'))
);

CREATE TABLE TB_TAHSILATLISTESI (
    TL_INCKEYNO      INTEGER PRIMARY KEY AUTOINCREMENT,
    TL_CARIKOD       TEXT NOT NULL,
    TL_TARIH         TEXT NOT NULL,
    TL_TAHSILATSEKLI TEXT,
    TL_VADE          TEXT,
    TL_MIKTAR        REAL NOT NULL DEFAULT 0,
    TL_NOT           TEXT,
    TL_KAYDEDEN      TEXT
);
CREATE INDEX ix_tahsilat ON TB_TAHSILATLISTESI(TL_CARIKOD, TL_TARIH);

CREATE TABLE TB_ZIYARET (
    INCKEYNO   INTEGER PRIMARY KEY AUTOINCREMENT,
    cari_kod   TEXT NOT NULL,
    tarih      TEXT NOT NULL,
    giristarih TEXT,
    cikistarih TEXT,
    notlar     TEXT,
    KAYDEDEN   TEXT
);
CREATE UNIQUE INDEX ix_ziyaret ON TB_ZIYARET(cari_kod, tarih);
