-- Product lists read movements by kind and date (arrivals, best sellers) and
-- items by the date of their last price change.
CREATE INDEX IF NOT EXISTS ix_bx_sthar_gckod_tarih ON TBLSTHAR(STHAR_GCKOD, STHAR_TARIH);
CREATE INDEX IF NOT EXISTS ix_bx_stoksabit_fiyattarihi ON TB_STOKSABIT(FIYAT_TARIHI);
