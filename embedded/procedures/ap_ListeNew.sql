-- The search result of the catalogue view: ap_Liste's rows, each with its first JPEG picture.
#define PROSEDUR ap_ListeNew
#define EK_KOLONLAR , (SELECT e.BILGI FROM TBLEVRAK e WHERE e.KOD = s.STOK_KODU AND upper(substr(e.DOSYAADI, -3)) = 'JPG' ORDER BY e.INCKEYNO LIMIT 1) AS STOK_IMG
#include liste.sqlinc
