-- Basket, orders, balance operations and online payments.

CREATE TABLE tb_sepet (
    inckeyno      INTEGER PRIMARY KEY AUTOINCREMENT,
    cari_kodu     TEXT NOT NULL,
    stok_kodu     TEXT NOT NULL,
    miktar        REAL NOT NULL DEFAULT 0,
    plasiyermi    TEXT NOT NULL DEFAULT 'H',
    plasiyer_kodu TEXT NOT NULL DEFAULT '',
    terminal_no   INTEGER NOT NULL DEFAULT 0,
    cep_isk       REAL NOT NULL DEFAULT 0,
    kayit_id      TEXT,
    sp_not        TEXT NOT NULL DEFAULT '',
    OZELFIYAT     REAL NOT NULL DEFAULT 0,
    sp_onay       INTEGER NOT NULL DEFAULT 1,
    kayit_zamani  TEXT NOT NULL DEFAULT (datetime('now', 'localtime'))
);
CREATE INDEX ix_sepet_cari ON tb_sepet(cari_kodu, stok_kodu);

-- Orders. onaylanmis: "H" pending, "E" transferred, "X" transfer failed,
-- "S" deleted; muhasebe_onay "H"/"E"; kilitli "E"/"H".
CREATE TABLE tb_siparis (
    siparis_no      INTEGER PRIMARY KEY AUTOINCREMENT,
    cari_kodu       TEXT NOT NULL,
    kayit_carikodu  TEXT NOT NULL,
    tarih           TEXT NOT NULL DEFAULT (datetime('now', 'localtime')),
    plasiyermi      TEXT NOT NULL DEFAULT 'H',
    plasiyer_kodu   TEXT NOT NULL DEFAULT '',
    terminal_no     INTEGER NOT NULL DEFAULT 0,
    GONDERENID      TEXT,
    siparis_not     TEXT NOT NULL DEFAULT '',
    SEVKTIPI        TEXT NOT NULL DEFAULT '',
    SEVKFIRMA       TEXT NOT NULL DEFAULT '',
    ISNAKLIYE       INTEGER NOT NULL DEFAULT 0,
    NAKLIYE_TUTAR   REAL NOT NULL DEFAULT 0,
    SUBE_KODU       INTEGER NOT NULL DEFAULT 0,
    DEPO_KODU       INTEGER NOT NULL DEFAULT 0,
    CARICARPAN      REAL NOT NULL DEFAULT 1,
    vade            INTEGER NOT NULL DEFAULT 0,
    brut_toplam     REAL NOT NULL DEFAULT 0,
    iskonto         REAL NOT NULL DEFAULT 0,
    kdv             REAL NOT NULL DEFAULT 0,
    genel_toplam    REAL NOT NULL DEFAULT 0,
    genel_isk1o REAL NOT NULL DEFAULT 0, genel_isk2o REAL NOT NULL DEFAULT 0, genel_isk3o REAL NOT NULL DEFAULT 0,
    genel_isk1t REAL NOT NULL DEFAULT 0, genel_isk2t REAL NOT NULL DEFAULT 0, genel_isk3t REAL NOT NULL DEFAULT 0,
    onaylanmis      TEXT NOT NULL DEFAULT 'H',
    muhasebe_onay   TEXT NOT NULL DEFAULT 'H',
    onaylayan       TEXT,
    onay_tarih      TEXT,
    kilitli         TEXT NOT NULL DEFAULT 'H',
    kilit_sifre     TEXT NOT NULL DEFAULT '',
    kilit_aciklama  TEXT NOT NULL DEFAULT '',
    kilit_kullanici TEXT,
    HATAACK         TEXT,
    entegre         TEXT NOT NULL DEFAULT 'H',
    entegre_no      TEXT,
    aktaran         TEXT,
    siparis_yanit   TEXT
);
CREATE INDEX ix_siparis_cari ON tb_siparis(cari_kodu, onaylanmis);
CREATE INDEX ix_siparis_durum ON tb_siparis(onaylanmis, kilitli);

CREATE TABLE tb_siparisdetay (
    inckeyno    INTEGER PRIMARY KEY AUTOINCREMENT,
    siparis_no  INTEGER NOT NULL,
    cari_kodu   TEXT NOT NULL,
    SIRA        INTEGER NOT NULL DEFAULT 0,
    stok_kodu   TEXT NOT NULL,
    sp_not      TEXT NOT NULL DEFAULT '',
    miktar      REAL NOT NULL DEFAULT 0,
    brutfiyat   REAL NOT NULL DEFAULT 0,
    genel_isk1 REAL NOT NULL DEFAULT 0, genel_isk2 REAL NOT NULL DEFAULT 0, genel_isk3 REAL NOT NULL DEFAULT 0,
    isk1 REAL NOT NULL DEFAULT 0, isk2 REAL NOT NULL DEFAULT 0, isk3 REAL NOT NULL DEFAULT 0,
    isk4 REAL NOT NULL DEFAULT 0, isk5 REAL NOT NULL DEFAULT 0, isk6 REAL NOT NULL DEFAULT 0,
    cep_isk     REAL NOT NULL DEFAULT 0,
    OZELFIYAT   REAL NOT NULL DEFAULT 0,
    netfiyat    REAL NOT NULL DEFAULT 0,
    nettoplam   REAL NOT NULL DEFAULT 0,
    kdv_orani   REAL NOT NULL DEFAULT 0,
    DEPO_KODU   INTEGER NOT NULL DEFAULT 0,
    KAYIT_ID    TEXT,
    GONDEREN_ID TEXT
);
CREATE INDEX ix_siparisdetay_no ON tb_siparisdetay(siparis_no);

-- Lines of web orders not yet delivered.
CREATE TABLE tb_siparis_temp (
    inckeyno   INTEGER PRIMARY KEY AUTOINCREMENT,
    siparis_no INTEGER NOT NULL,
    cari_kodu  TEXT,
    stok_kodu  TEXT NOT NULL,
    miktar     REAL NOT NULL DEFAULT 0
);
CREATE INDEX ix_siparistemp ON tb_siparis_temp(siparis_no, stok_kodu);

-- Decisions on open order lines: islem "IPTAL"/"SEVK", durum "A" open / "K" closed.
CREATE TABLE tb_siparisbakiyeislem (
    inc_key_no        INTEGER PRIMARY KEY AUTOINCREMENT,
    cari_kod          TEXT NOT NULL,
    islem_tarih       TEXT NOT NULL,
    stok_kodu         TEXT NOT NULL,
    siparis_no        TEXT NOT NULL,
    kalan_miktar      REAL NOT NULL DEFAULT 0,
    islem             TEXT NOT NULL,
    durum             TEXT NOT NULL DEFAULT 'A',
    ACIKLAMA          TEXT,
    KAYITID           TEXT,
    TERMINALNO        INTEGER,
    kapatan_kullanici TEXT,
    kapatma_tarihi    TEXT
);
CREATE INDEX ix_bakiyeislem_cari ON tb_siparisbakiyeislem(cari_kod, durum);

-- Shipping types offered when an order is sent.
CREATE TABLE TB_SEVKTIPI (
    SEVK_TIPI     TEXT PRIMARY KEY,
    SEVK_ACIKLAMA TEXT,
    SIRA          INTEGER NOT NULL DEFAULT 0,
    PLASIYER      INTEGER NOT NULL DEFAULT 0    -- 1: offered to representatives only
);

-- Payment requests (the payment number is the key).
CREATE TABLE TB_ODEMEISTEK (
    ODEMENO       INTEGER PRIMARY KEY AUTOINCREMENT,
    CARI_KOD      TEXT NOT NULL,
    PLASIYERMI    TEXT,
    PLASIYER_KODU TEXT,
    TERMINAL_NO   INTEGER,
    TUMU          INTEGER NOT NULL DEFAULT 0,
    SIPARIS_NOT   TEXT,
    SEVKTIPI      TEXT,
    SEVKFIRMA     TEXT,
    GONDERENID    TEXT,
    NAKLIYE       REAL NOT NULL DEFAULT 0,
    SUBE_KODU     TEXT,
    DEPO_KODU     TEXT,
    TUTAR         REAL NOT NULL DEFAULT 0,
    KAYIT_ZAMANI  TEXT NOT NULL DEFAULT (datetime('now', 'localtime')),
    DURUM         TEXT NOT NULL DEFAULT 'A'
);

-- Card payments made on the payment site.
CREATE TABLE TB_SANALPOS (
    ISLEMNO            INTEGER PRIMARY KEY AUTOINCREMENT,
    ODEMENO            INTEGER,
    CARI_KOD           TEXT NOT NULL,
    PLASIYER_KODU      TEXT,
    ISLEMTARIHI        TEXT NOT NULL,
    BANKAADI           TEXT,
    TAKSITSAYISI       INTEGER NOT NULL DEFAULT 1,
    KARTUZERINDEKIISIM TEXT,
    KARTNO             TEXT,            -- masked
    ONAYKODU           TEXT,
    IPADRES            TEXT,
    TUTAR              REAL NOT NULL DEFAULT 0,
    KOMISYONLUTUTAR    REAL NOT NULL DEFAULT 0,
    IS3D               TEXT NOT NULL DEFAULT 'E',
    BILDIRILDI         INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ix_sanalpos_cari ON TB_SANALPOS(CARI_KOD);

CREATE TABLE tb_snlps_DigerOdemeSistemleri (
    INCKEYNO   INTEGER PRIMARY KEY AUTOINCREMENT,
    SISTEM_ADI TEXT NOT NULL,
    URL        TEXT,
    ISAKTIF    INTEGER NOT NULL DEFAULT 0
);

-- Return requests.
CREATE TABLE TB_IADEISTEK (
    IADENO       INTEGER PRIMARY KEY AUTOINCREMENT,
    CARI_KOD     TEXT NOT NULL,
    ROLE         TEXT,
    KULLID       TEXT,
    KULLISIM     TEXT,
    PLASIYERMI   INTEGER NOT NULL DEFAULT 0,
    KAYIT_ZAMANI TEXT NOT NULL DEFAULT (datetime('now', 'localtime'))
);
