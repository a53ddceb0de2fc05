#pragma once
// Edition profiles: one program for many distributors. The installation's
// brand key (the settings object's CompanyBr, compared exactly) chooses a
// profile, a fixed list of changes to the main window; one routine applies it.
// A key that names no profile changes nothing.
#include "dialogs/listdef.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace bx::signin {
class TProgramUser;
} // namespace bx::signin

namespace bx::catalogue {

// Whom a change applies to.
enum class ProfilKosulu {
    Herkes,
    Tip2,      // user kind 2 (sales support)
    Tip2Degil, // anyone else
    Plasiyer,  // representatives (Plasiyermi "E")
    Musteri,   // customers
    BYedek,    // users whose bYedek is on
};

// The parts of the window a profile shows, hides, renames or colours.
enum class ProfilOgesi {
    Yok,
    GorunumDugmesi,          // catalogue/list view toggle; the quick-search box becomes 400 wide
    StokHareketMenusu,       // result list "Stok Hareket"
    AramaExcel,              // result list "Excel'e Aktar"
    SepetExcel,              // basket "Excel'e Aktar"
    SepetTumunuSil,          // basket "Tüm Sepeti Sil"
    SepetTumunuSec,          // basket "Tümünü Seç"
    ListeFiyatIpucu,         // the list-price hint
    BugunGirenSekmesi,       // stock page "Bugün Giren Ürünler"
    YaslandirmaDugmesi,      // "Yaşlandırma Hesapla"
    OemSayfasi,              // result area "OEM Numaraları"
    OemBilgiKolonu,          // its column "Oem Numaraları"
    UrunBilgiPaneli,         // "Ürün Bilgileri (F12)"
    SiparisIslemleriDugmesi, // "Sipariş İşlemleri"
    MuafakatnameMenusu,      // "Muafakatname"
    FirsatUrunleri,          // "FIRSAT ÜRÜNLERİNİ GETİR"
    BulDugmesi,              // "Bul"
    // Criteria panel: each box with its label.
    KriterAracMarka,
    KriterAracModel,
    KriterStokDurumu,
    KriterTedarikci,
    KriterAnaKategori,
    KriterAltKategori,
    KriterAltGrup2,
    KriterKampanya,
    KriterYeni,
    KriterOrjinalKodu,
    KriterGrupKodu,
    KriterYedek,
    // Legend bar entries.
    LejantKritik,
    LejantArayiniz,
    LejantTedarik,
    LejantSiparis,
};

// The lists whose columns a profile changes.
enum class ProfilListesi {
    Yok,
    Arama,
    Sepet
};

enum class DegisiklikTuru {
    Goster, // an element or a column is shown
    Gizle,
    Etiket,       // its caption (deger: text)
    Duzenlenemez, // a box shown but not editable
    Etkisiz,      // an element disabled
    Renk,         // an element's colour (deger: QColor)
    Konum,        // a column's position among the visible ones (deger: int), or just before a field (deger: text)
    Alan,         // a column reads another result column (deger: text)
    Bicim,        // a column's display format (deger: text)
    Genislik,     // a column's width (deger: int)
    Ortala,       // a column centred
    Kalin,        // a column in bold
    KolonTakip,   // a column shown exactly when another is (deger: the other's field)
    // Whole-window looks, handed to the window as they are.
    YaziBoyu,              // row font size (deger: int)
    KalinYazi,             // bold row, selection and campaign fonts
    BuyukIkon,             // larger icons in the columns listed (deger: QStringList of fields)
    KoyuCizgi,             // dark grid lines
    AltGrup2Doldur,        // "Alt Ürün Grubu 2" filled from ap_AltKategori2
    ArayinizBasligi,       // the "Arayınız.." status text in the legend, the "3ARA" hint and the criterion (deger: text)
    YaslandirmaBasliklari, // the aging report's alternate captions
    PlasiyerSekmeSirasi,   // the representative page's tabs in the profile's order
    DagiticiAdi,           // window caption and status text carry the distributor's name
    DepoBasliklari,        // balance captions naming the distributor's depots
};

struct ProfilDegisikligi {
    DegisiklikTuru tur = DegisiklikTuru::Goster;
    ProfilKosulu kosul = ProfilKosulu::Herkes;
    ProfilOgesi oge = ProfilOgesi::Yok;       // element changes
    ProfilListesi liste = ProfilListesi::Yok; // column changes: the list and the column's field
    QString alan;
    QVariant deger;

    bool kolonDegisikligi() const { return liste != ProfilListesi::Yok; }
};

struct SurumProfili {
    QString ad;
    QList<ProfilDegisikligi> degisiklikler;
};

// Every profile, in the order they are tested.
const QList<SurumProfili> &surumProfilleri();
// The profile of a key; null when none has that exact name.
const SurumProfili *surumProfili(const QString &anahtar);
bool kosulSaglanir(ProfilKosulu kosul, const signin::TProgramUser &user);
// The value of the first change of that kind that applies (invalid when none).
QVariant profilDegeri(const QString &anahtar, DegisiklikTuru tur, const signin::TProgramUser *user = nullptr);
// True when the profile hides the element for everyone.
bool profilGizler(const QString &anahtar, ProfilOgesi oge);

// The window as a profile changes it.
class ISurumProfiliHedefi {
public:
    virtual ~ISurumProfiliHedefi() = default;
    // The list whose columns change; null when the window has none.
    virtual dialogs::ListDef *profilListesi(ProfilListesi liste) = 0;
    virtual void ogeGorunur(ProfilOgesi oge, bool gorunur) = 0;
    virtual void ogeEtkin(ProfilOgesi oge, bool etkin) = 0;
    virtual void ogeDuzenlenebilir(ProfilOgesi oge, bool duzenlenebilir) = 0;
    virtual void ogeEtiketi(ProfilOgesi oge, const QString &etiket) = 0;
    virtual void ogeRengi(ProfilOgesi oge, const QVariant &renk) = 0;
    // Whole-window looks (YaziBoyu, KalinYazi, BuyukIkon, ...).
    virtual void gorunumDegisikligi(DegisiklikTuru tur, const QVariant &deger) = 0;
    // The lists were changed: show them again.
    virtual void listelerDegisti() = 0;
};

// Applies the key's profile for the signed-in user: every change whose
// condition holds, in the profile's order. Nothing for an unknown key.
void surumProfiliUygula(const QString &anahtar, const signin::TProgramUser &user, ISurumProfiliHedefi &hedef);
// Only the column changes of one list: run again after each column
// configuration, so that the profile keeps overriding the user's flags.
void surumProfiliKolonlari(const QString &anahtar, const signin::TProgramUser &user, ProfilListesi hangisi, dialogs::ListDef &liste);
// One column change on a list.
void kolonDegisikligiUygula(const ProfilDegisikligi &d, dialogs::ListDef &liste);

} // namespace bx::catalogue
