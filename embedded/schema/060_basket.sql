-- Customers who pay online before their order is written, and what shipping
-- adds to the amount when the shipping-cost limit applies.
CREATE TABLE tb_odemeyonlendirme (
    CARI_KOD      TEXT PRIMARY KEY,
    ONCE_ODEME    INTEGER NOT NULL DEFAULT 1,
    NAKLIYE_TUTAR REAL NOT NULL DEFAULT 0
);
