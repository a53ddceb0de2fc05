-- Catalogue: stock items, their balances, prices and discount conditions,
-- categories, vehicles, equivalents and complementary groups, follow list,
-- search log and word substitutions.

-- Suppliers / brands. ISK_GRUP chooses the discount rates of a condition.
CREATE TABLE TB_MARKA (
    MARKA    TEXT PRIMARY KEY,
    ACIKLAMA TEXT,
    ISK_GRUP TEXT NOT NULL DEFAULT ''
);

-- Categories in three levels; a sub-category's code starts with its parent's.
CREATE TABLE TB_KATEGORI (
    KATEGORI_KODU TEXT PRIMARY KEY,
    ACIKLAMA      TEXT NOT NULL,
    SEVIYE        INTEGER NOT NULL      -- 1 main, 2 sub, 3 sub 2
);

CREATE TABLE TB_ARACMODEL (
    ARAC_MARKA TEXT NOT NULL,
    ARAC_MODEL TEXT NOT NULL,
    PRIMARY KEY (ARAC_MARKA, ARAC_MODEL)
);

-- Stock items. Prices and rates are REAL so that "ORAN1 / 100" never divides
-- integers. MUADILID: equivalence group (0 none). KAMPANYA: 0 none, 1 net-price
-- campaign, 2 percentage campaign (KAMPANYA_ORAN replaces rate 5).
-- Stored in code order without a row number, as are the balances: the list
-- looks up every row it shows by its code, and this way a look-up is one search
-- of one tree, not the key's index and then the table.
CREATE TABLE TB_STOKSABIT (
    STOK_KODU      TEXT PRIMARY KEY,
    STOK_ADI       TEXT NOT NULL,
    URETICI_KODU   TEXT,
    ORJINAL_KOD    TEXT,
    MARKA          TEXT,
    GRUP_KODU      TEXT,
    KOD_1 TEXT, KOD_2 TEXT, KOD_3 TEXT, KOD_4 TEXT, KOD_5 TEXT,
    KULL1S TEXT, KULL2S TEXT, KULL3S TEXT, KULL4S TEXT, KULL5S TEXT, KULL6S TEXT, KULL7S TEXT, KULL8S TEXT,
    ANA_GRUP       TEXT,
    ALT_GRUP1      TEXT,
    ALT_GRUP2      TEXT,
    ARAC_MARKA     TEXT,
    OLCU_BR1       TEXT NOT NULL DEFAULT 'ADET',
    BR1_PAYDA      REAL NOT NULL DEFAULT 1,     -- minimum order quantity
    BR2_PAYDA      REAL NOT NULL DEFAULT 1,     -- pieces per case
    SATIS1         REAL NOT NULL DEFAULT 0,     -- list price
    SATIS2         REAL NOT NULL DEFAULT 0,     -- campaign price
    ALIS_FIAT1     REAL NOT NULL DEFAULT 0,
    ALIS_FIAT2     REAL NOT NULL DEFAULT 0,
    ONCEKI_FIAT    REAL NOT NULL DEFAULT 0,     -- list price before the last change
    FIYAT_TARIHI   TEXT,                        -- when the list price last changed
    KDV_ORANI      REAL NOT NULL DEFAULT 20,
    DOV_FIAT       REAL NOT NULL DEFAULT 0,
    DOVIZ_ID       INTEGER NOT NULL DEFAULT 0,
    ISKONTO_KISIT  INTEGER NOT NULL DEFAULT 0,  -- largest extra discount in percent
    KAMPANYA       INTEGER NOT NULL DEFAULT 0,
    KAMPANYA_ORAN  REAL NOT NULL DEFAULT 0,
    KMP_ACIKLAMA   TEXT,
    YENI           TEXT NOT NULL DEFAULT 'H',
    STOKNOT        TEXT,
    STOKPUAN       REAL NOT NULL DEFAULT 0,
    STOKPUANDEGER  REAL NOT NULL DEFAULT 0,
    MUADILID       INTEGER NOT NULL DEFAULT 0,
    ONCEKI_KOD     TEXT,
    RAF_KODU       TEXT,
    ASGARI_STOK    REAL NOT NULL DEFAULT 0,
    AZAMI_STOK     REAL NOT NULL DEFAULT 0,
    KAYIT_TARIHI   TEXT
) WITHOUT ROWID;
CREATE INDEX ix_stoksabit_marka ON TB_STOKSABIT(MARKA);
CREATE INDEX ix_stoksabit_uretici ON TB_STOKSABIT(URETICI_KODU);
CREATE INDEX ix_stoksabit_muadil ON TB_STOKSABIT(MUADILID);
CREATE INDEX ix_stoksabit_grup ON TB_STOKSABIT(ANA_GRUP, ALT_GRUP1);
CREATE INDEX ix_stoksabit_arac ON TB_STOKSABIT(ARAC_MARKA);

-- Balances and stock-status codes ("1VAR", "2KRT", "3YOL", "3ARA", "3MAL",
-- "4SU", "5YOK") of the main depot and of depots 1 and 2.
CREATE TABLE TB_STOKBAKIYE (
    STOK_KODU      TEXT PRIMARY KEY,
    STOK_BAKIYE    REAL NOT NULL DEFAULT 0,
    STOK_BAKIYE1   REAL NOT NULL DEFAULT 0,
    STOK_BAKIYE2   REAL NOT NULL DEFAULT 0,
    STOK_DURUM     TEXT NOT NULL DEFAULT '5YOK',
    STOK_DURUM1    TEXT NOT NULL DEFAULT '5YOK',
    STOK_DURUM2    TEXT NOT NULL DEFAULT '5YOK',
    TSTOKDURUM     TEXT NOT NULL DEFAULT '0',    -- factory stock "1"/"0"
    GIRIS_MIK      REAL NOT NULL DEFAULT 0,
    CIKIS_MIK      REAL NOT NULL DEFAULT 0,
    STOK_MUSSIPMIK REAL NOT NULL DEFAULT 0,
    STOK_SATSIPMIK REAL NOT NULL DEFAULT 0,
    SON_GIRIS      TEXT,
    SON_CIKIS      TEXT
) WITHOUT ROWID;

-- Vehicles a stock item fits.
CREATE TABLE TB_STOKARAC (
    STOK_KODU  TEXT NOT NULL,
    ARAC_MARKA TEXT NOT NULL,
    ARAC_MODEL TEXT NOT NULL,
    PRIMARY KEY (STOK_KODU, ARAC_MARKA, ARAC_MODEL)
);
CREATE INDEX ix_stokarac_model ON TB_STOKARAC(ARAC_MARKA, ARAC_MODEL);

-- OEM numbers of a stock item.
CREATE TABLE TB_STOKOEM (
    STOK_KODU TEXT NOT NULL,
    OEM_NO    TEXT NOT NULL,
    PRIMARY KEY (STOK_KODU, OEM_NO)
);
CREATE INDEX ix_stokoem_no ON TB_STOKOEM(OEM_NO);

-- Price conditions: seven discount rates per condition and discount group.
CREATE TABLE TB_KOSUL (
    KOSUL_KODU TEXT PRIMARY KEY,
    ACIKLAMA   TEXT
);
CREATE TABLE TB_KOSULISKONTO (
    KOSUL_KODU TEXT NOT NULL,
    ISK_GRUP   TEXT NOT NULL,
    ORAN1 REAL NOT NULL DEFAULT 0, ORAN2 REAL NOT NULL DEFAULT 0, ORAN3 REAL NOT NULL DEFAULT 0,
    ORAN4 REAL NOT NULL DEFAULT 0, ORAN5 REAL NOT NULL DEFAULT 0, ORAN6 REAL NOT NULL DEFAULT 0,
    ORAN7 REAL NOT NULL DEFAULT 0,
    PRIMARY KEY (KOSUL_KODU, ISK_GRUP)
);

-- Complementary groups.
CREATE TABLE tb_tamamlayici_urun (
    tamamlayici_id INTEGER PRIMARY KEY AUTOINCREMENT,
    aciklama       TEXT NOT NULL
);
CREATE TABLE tb_tamamlayici_urundetay (
    inckeyno       INTEGER PRIMARY KEY AUTOINCREMENT,
    tamamlayici_id INTEGER NOT NULL,
    stok_kodu      TEXT NOT NULL
);
CREATE INDEX ix_tamamlayicidetay_id ON tb_tamamlayici_urundetay(tamamlayici_id);
CREATE INDEX ix_tamamlayicidetay_stok ON tb_tamamlayici_urundetay(stok_kodu);

-- Follow list.
CREATE TABLE tb_stoktakiplistesi (
    INCKEYNO     INTEGER PRIMARY KEY AUTOINCREMENT,
    CARI_KODU    TEXT NOT NULL,
    STOK_KODU    TEXT NOT NULL,
    MIKTAR       REAL NOT NULL DEFAULT 0,
    onay         INTEGER NOT NULL DEFAULT 0,
    KAYIT_ZAMANI TEXT DEFAULT (datetime('now', 'localtime'))
);
CREATE INDEX ix_takip_cari ON tb_stoktakiplistesi(CARI_KODU, STOK_KODU);

-- Search log.
CREATE TABLE TB_ARAMA (
    INCKEYNO   INTEGER PRIMARY KEY AUTOINCREMENT,
    KULLID     TEXT,
    TERMINALNO INTEGER,
    KISIT1     TEXT,
    SONUC      INTEGER,
    AKTIFSURE  REAL,
    ZAMANI     TEXT DEFAULT (datetime('now', 'localtime'))
);
CREATE INDEX ix_arama_kull ON TB_ARAMA(KULLID, ZAMANI);

-- Search word substitutions (both words folded to plain upper case).
CREATE TABLE tb_robot (
    inckeyno INTEGER PRIMARY KEY AUTOINCREMENT,
    d_kelime TEXT NOT NULL,
    y_kelime TEXT NOT NULL
);
CREATE INDEX ix_robot_d ON tb_robot(d_kelime);

-- Yearly stock-movement tables (SIRKET names the table of that year).
CREATE TABLE TB_STOKTABLO (
    YIL    INTEGER PRIMARY KEY,
    SIRKET TEXT NOT NULL
);

-- Online catalogues.
CREATE TABLE TB_KATALOG (
    INCKEYNO     INTEGER PRIMARY KEY AUTOINCREMENT,
    katalogisim  TEXT NOT NULL,
    katalogadres TEXT NOT NULL
);
