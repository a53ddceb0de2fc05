-- Banners are read by place at every rotation.
CREATE INDEX ix_banner_yer ON TB_BANNER(YER, AKTIF, INCKEYNO);
-- Periodic messages are looked up by viewer and terminal at every round.
CREATE INDEX ix_reklamdetay_izleyici ON tb_reklamdetay(musteri_id, terminal_no, reklam_id);
