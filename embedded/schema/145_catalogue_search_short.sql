-- Words of one or two letters in the quick search. The trigram index cannot
-- take them as they are, but a two-letter word found in a text begins one of
-- the text's trigrams, except at its very end: the index's own term list gives
-- those trigrams, and the last two letters of every text have an index here.
CREATE VIRTUAL TABLE bx_stokara_sozluk USING fts5vocab(bx_stokara, 'row');
CREATE INDEX bx_stokara_metin_son ON bx_stokara_metin(substr(METIN, -2));
