// The word lists the demo data draws names, places and parts from.
#include "embedded/demo/generator.h"

namespace bx::embedded::demo {

// The list is built on the first call and shared afterwards, so the reference stays valid until
// static objects are destroyed at exit. Each row gives a two-digit code, a name, a three-letter
// prefix, a low and a high price, then three sub-group names and five to ten part names.
const QVector<Category> &categories()
{
    // Codes rise from row to row, and no code or prefix occurs twice; keep both rules when adding
    // a row. The low price is above zero and below the high one in each row, so a ratio such as
    // 4500 / 150 = 30 is defined.
    static const QVector<Category> c = {
        {"10", "FREN SİSTEMİ", "FRN", 150, 4500, {"BALATA", "DİSK VE KAMPANA", "HİDROLİK"}, {"FREN BALATASI", "FREN DİSKİ", "FREN KAMPANASI", "FREN MERKEZİ", "FREN HORTUMU", "FREN PABUCU", "EL FREN TELİ", "ABS SENSÖRÜ"}},
        {"20", "MOTOR PARÇALARI", "MTR", 80, 9000, {"TRİGER", "CONTA", "SEGMAN VE PİSTON"}, {"TRİGER SETİ", "TRİGER KAYIŞI", "V KAYIŞI", "SİLİNDİR KAPAK CONTASI", "CONTA TAKIMI", "PİSTON SEGMAN TAKIMI", "EKSANTRİK KASNAĞI", "MOTOR TAKOZU", "YAĞ POMPASI", "SUPAP TAKIMI"}},
        {"30", "FİLTRELER", "FLT", 60, 900, {"YAĞ FİLTRESİ", "HAVA FİLTRESİ", "YAKIT VE POLEN"}, {"YAĞ FİLTRESİ", "HAVA FİLTRESİ", "POLEN FİLTRESİ", "YAKIT FİLTRESİ", "MAZOT FİLTRESİ", "ŞANZIMAN FİLTRESİ"}},
        {"40", "SÜSPANSİYON VE DİREKSİYON", "SSP", 120, 6500, {"AMORTİSÖR", "ROT VE ROTİL", "SALINCAK"}, {"AMORTİSÖR", "AMORTİSÖR TAKOZU", "ROTİL", "ROT BAŞI", "ROT MİLİ", "SALINCAK", "Z ROT", "HELEZON YAY", "DİREKSİYON KUTUSU", "AKS KÖRÜĞÜ"}},
        {"50", "ELEKTRİK VE ATEŞLEME", "ELK", 40, 7500, {"ATEŞLEME", "ŞARJ VE MARŞ", "AYDINLATMA"}, {"BUJİ", "ATEŞLEME BOBİNİ", "ŞARJ DİNAMOSU", "MARŞ MOTORU", "FAR AMPULÜ", "STOP LAMBASI", "SİLECEK MOTORU", "CAM KRİKOSU", "OKSİJEN SENSÖRÜ"}},
        {"60", "DEBRİYAJ VE ŞANZIMAN", "DBR", 200, 12000, {"DEBRİYAJ", "ŞANZIMAN", "AKS"}, {"DEBRİYAJ SETİ", "DEBRİYAJ BASKISI", "DEBRİYAJ DİSKİ", "DEBRİYAJ RULMANI", "VOLAN", "ŞANZIMAN TAKOZU", "AKS MİLİ", "PORYA RULMANI", "VİTES TELİ"}},
        {"70", "SOĞUTMA VE KLİMA", "SGT", 90, 5500, {"RADYATÖR", "SU POMPASI", "KLİMA"}, {"SU POMPASI", "TERMOSTAT", "RADYATÖR", "RADYATÖR HORTUMU", "FAN MOTORU", "KLİMA KOMPRESÖRÜ", "KALORİFER RADYATÖRÜ", "GENLEŞME KABI"}},
        {"80", "EGZOZ SİSTEMİ", "EGZ", 150, 8000, {"SUSTURUCU", "KATALİTİK", "BAĞLANTI"}, {"EGZOZ SUSTURUCU", "KATALİTİK KONVERTÖR", "EGZOZ CONTASI", "EGZOZ KELEPÇESİ", "EGZOZ ASKI LASTİĞİ"}},
        {"90", "KAPORTA VE AKSESUAR", "KPR", 30, 3500, {"AYNA", "KAPI", "TAMPON"}, {"YAN AYNA", "KAPI KOLU", "TAMPON BRAKETİ", "SİLECEK SÜPÜRGESİ", "PASPAS TAKIMI", "KAPUT AMORTİSÖRÜ", "SİS FARI"}},
        {"95", "YAĞLAR VE KİMYASALLAR", "YAG", 45, 1600, {"MOTOR YAĞI", "ŞANZIMAN YAĞI", "ANTİFRİZ"}, {"MOTOR YAĞI 10W40", "MOTOR YAĞI 5W30", "ŞANZIMAN YAĞI", "ANTİFRİZ", "FREN HİDROLİĞİ", "CAM SUYU"}},
    };
    return c;
}

// Repetition is how this list carries weights. With an even draw over the index each slot has 1
// chance in 16, so the last four slots, which hold the same text, come up together in a quarter of
// the draws.
const QVector<const char *> &qualifiers()
{
    static const QVector<const char *> q = {"ÖN", "ARKA", "SAĞ", "SOL", "ÖN SAĞ", "ÖN SOL", "ARKA SAĞ", "ARKA SOL", "ÜST", "ALT", "TAKIM", "KOMPLE", "", "", "", ""};
    return q;
}

// Each make carries its own models. Draw the make first and the model from the same row; two
// independent draws from flat lists could pair a model with the wrong make.
const QVector<VehicleMake> &vehicles()
{
    // The model lists hold five, four or three names, so an index must be bounded by the row's own
    // size: index 4 exists for the first four makes and is out of range for the other six.
    static const QVector<VehicleMake> v = {
        {"RENAULT", {"CLIO", "MEGANE", "FLUENCE", "KANGOO", "SYMBOL"}},
        {"FIAT", {"DOBLO", "LINEA", "EGEA", "PUNTO", "FIORINO"}},
        {"FORD", {"FOCUS", "FIESTA", "TRANSIT", "CONNECT", "MONDEO"}},
        {"VOLKSWAGEN", {"GOLF", "PASSAT", "POLO", "CADDY", "TRANSPORTER"}},
        {"OPEL", {"ASTRA", "CORSA", "VECTRA", "INSIGNIA"}},
        {"TOYOTA", {"COROLLA", "YARIS", "HILUX", "AURIS"}},
        {"HYUNDAI", {"ACCENT", "I20", "TUCSON", "GETZ"}},
        {"PEUGEOT", {"206", "301", "PARTNER", "3008"}},
        {"CITROEN", {"C3", "C4", "BERLINGO", "C-ELYSEE"}},
        {"DACIA", {"DUSTER", "SANDERO", "LOGAN"}},
    };
    return v;
}

// A row ties a supplier's name to a group letter from A to D and to a two-letter code.
const QVector<Supplier> &suppliers()
{
    // Names and codes are distinct, so either can serve as a key; a repeated name would make two
    // rows look like one supplier.
    static const QVector<Supplier> s = {
        {"FRENSAN", "A", "FS"},
        {"KARDEMİR OTO", "A", "KD"},
        {"ÖZTEK", "B", "OZ"},
        {"MOTORSAN", "B", "MS"},
        {"ELSAN", "C", "EL"},
        {"DÜZGÜN PARÇA", "C", "DZ"},
        {"TEKNOROT", "A", "TR"},
        {"ŞAMPİYON", "B", "SP"},
        {"YILMAZ KAUÇUK", "D", "YK"},
        {"ANADOLU FİLTRE", "A", "AF"},
        {"EGE RULMAN", "C", "ER"},
        {"MARMARA AMORTİSÖR", "B", "MA"},
        {"TOROS DEBRİYAJ", "A", "TD"},
        {"KUZEY ELEKTRİK", "C", "KE"},
        {"GÜNEY RADYATÖR", "D", "GR"},
        {"BOĞAZİÇİ EGZOZ", "D", "BE"},
        {"ATLAS", "A", "AT"},
        {"ORİON", "B", "OR"},
        {"PERGE", "C", "PG"},
        {"LİKYA", "D", "LK"},
    };
    return s;
}

// Stored in Turkish capitals. Lower-casing them needs Turkish rules: "AYDIN" becomes "aydın",
// where the usual mapping would give "aydin".
const QVector<const char *> &surnames()
{
    static const QVector<const char *> s = {"ÖZTÜRK", "ŞAHİN", "ÇELİK", "YILDIZ", "GÜNEŞ", "AYDIN", "KOÇ", "ERDOĞAN", "DOĞAN", "ÖZKAN",
                                            "ARSLAN", "KILIÇ", "ÇAKIR", "AKSOY", "KARA", "YILMAZ", "KAYA", "DEMİR", "ŞİMŞEK", "POLAT",
                                            "ÖZDEMİR", "AKGÜL", "TUNÇ", "GÜLER", "ÇİFTÇİ", "BAŞARAN", "ERGÜN", "SÖNMEZ", "UÇAR", "ÜNAL"};
    return s;
}

// Six entries, which with the four company forms and thirty surnames allow 6 * 4 * 30 = 720
// different business names.
const QVector<const char *> &businessWords()
{
    static const QVector<const char *> s = {"OTO YEDEK PARÇA", "OTOMOTİV", "OTO SANAYİ", "MOTORLU ARAÇLAR", "OTO ELEKTRİK", "YEDEK PARÇA TİCARET"};
    return s;
}

const QVector<const char *> &companyForms()
{
    static const QVector<const char *> s = {"LTD. ŞTİ.", "A.Ş.", "TİC. LTD. ŞTİ.", "SAN. VE TİC. A.Ş."};
    return s;
}

// Province, district and telephone area code are kept in one row because they depend on each
// other. İstanbul has two rows, with 216 and 212, so the province alone does not settle the code.
const QVector<Place> &places()
{
    static const QVector<Place> p = {
        {"İSTANBUL", "KADIKÖY", "216"},
        {"İSTANBUL", "BAĞCILAR", "212"},
        {"ANKARA", "ÇANKAYA", "312"},
        {"ANKARA", "YENİMAHALLE", "312"},
        {"İZMİR", "BORNOVA", "232"},
        {"BURSA", "NİLÜFER", "224"},
        {"KONYA", "SELÇUKLU", "332"},
        {"ADANA", "SEYHAN", "322"},
        {"ANTALYA", "MURATPAŞA", "242"},
        {"GAZİANTEP", "ŞAHİNBEY", "342"},
        {"KAYSERİ", "MELİKGAZİ", "352"},
        {"ESKİŞEHİR", "TEPEBAŞI", "222"},
        {"SAMSUN", "İLKADIM", "362"},
        {"TRABZON", "ORTAHİSAR", "462"},
        {"DİYARBAKIR", "BAĞLAR", "412"},
        {"MERSİN", "YENİŞEHİR", "324"},
        {"SAKARYA", "ADAPAZARI", "264"},
        {"DENİZLİ", "PAMUKKALE", "258"},
        {"MANİSA", "YUNUSEMRE", "236"},
        {"KOCAELİ", "İZMİT", "262"},
    };
    return p;
}

// Street texts carry no house number, and unlike the place names they are in mixed case.
const QVector<const char *> &streets()
{
    static const QVector<const char *> s = {"Oto Sanayi Sitesi", "Atatürk Cad.", "Cumhuriyet Mah. Sanayi Sok.", "Küçük Sanayi Sitesi",
                                            "İstiklal Cad.", "Yeni Sanayi Bölgesi", "Gazi Bulvarı", "Fevzi Çakmak Cad."};
    return s;
}

// Mixed case, while surnames() is all capitals; a caller that joins the two has to convert one
// side.
const QVector<const char *> &firstNames()
{
    static const QVector<const char *> s = {"Ahmet", "Mehmet", "Ayşe", "Fatma", "Mustafa", "Emine", "Hüseyin", "Şule", "İbrahim", "Özlem",
                                            "Çağlar", "Gökhan", "Burak", "Selin", "Ümit", "Serkan", "Derya", "Tuğba", "Onur", "Hakan"};
    return s;
}

} // namespace bx::embedded::demo
