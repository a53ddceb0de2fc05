-- The search result. ap_ListeNew is the same procedure with each item's picture.
#define PROSEDUR ap_Liste
#define EK_KOLONLAR
#include liste.sqlinc
