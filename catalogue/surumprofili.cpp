/*
 * Holds a table of named profiles, each an ordered list of conditional changes to captions,
 * visibility, columns and styles, and applies the one whose name matches a key. Small builder
 * functions make the changes, profilleriKur gathers them once, and surumProfili finds a profile by
 * name. The apply functions walk its changes from first to last, drop those whose condition the
 * user fails, and pass the rest to a list definition or to the target's callbacks. Later changes
 * overwrite earlier ones, so the order inside a profile is part of its meaning. An unknown key
 * changes nothing.
 */
#include "catalogue/surumprofili.h"
#include "signin/programuser.h"

#include <QColor>
#include <QStringList>

namespace bx::catalogue {

namespace {

using D = ProfilDegisikligi;
using K = ProfilKosulu;
using O = ProfilOgesi;
using L = ProfilListesi;
using T = DegisiklikTuru;

// Leaves liste and alan at their defaults, since the change concerns a screen element. Without
// `deger` the value stays an invalid QVariant, which profilDegeri reports as true.
D oge(T tur, O o, K k = K::Herkes, const QVariant &deger = {})
{
    D d;
    d.tur = tur;
    d.kosul = k;
    d.oge = o;
    d.deger = deger;
    return d;
}
D goster(O o, K k = K::Herkes) { return oge(T::Goster, o, k); }
D gizle(O o, K k = K::Herkes) { return oge(T::Gizle, o, k); }
// Captions hold Turkish letters such as Ş and İ, so they must be decoded as UTF-8; a Latin-1
// conversion would turn each byte into a character of its own.
D etiket(O o, const char *metin, K k = K::Herkes) { return oge(T::Etiket, o, k, QString::fromUtf8(metin)); }
D gorunum() { return goster(O::GorunumDugmesi); }
// The condition has no default here, so each profile has to say who gets the movement entry.
D hareket(K k) { return goster(O::StokHareketMenusu, k); }
// "movement entry for kind 2, otherwise Excel entry hidden"
QList<D> hareketYoksaExcelYok() { return {hareket(K::Tip2), gizle(O::AramaExcel, K::Tip2Degil)}; }

D kolon(T tur, L l, const char *alan, K k = K::Herkes, const QVariant &deger = {})
{
    D d;
    d.tur = tur;
    d.kosul = k;
    d.liste = l;
    // Latin-1 is enough because the field names in the table are plain ASCII, unlike the captions.
    d.alan = QLatin1String(alan);
    d.deger = deger;
    return d;
}
D kGoster(L l, const char *alan, K k = K::Herkes) { return kolon(T::Goster, l, alan, k); }
D kGizle(L l, const char *alan, K k = K::Herkes) { return kolon(T::Gizle, l, alan, k); }
D kBaslik(L l, const char *alan, const char *baslik, K k = K::Herkes)
{
    return kolon(T::Etiket, l, alan, k, QString::fromUtf8(baslik));
}
D kAlan(L l, const char *alan, const char *yeni, K k = K::Herkes) { return kolon(T::Alan, l, alan, k, QLatin1String(yeni)); }
// The type of `konum` picks the meaning: a number is how many visible columns stand before this
// one, a text is the field of the column it is put in front of.
D kKonum(L l, const char *alan, const QVariant &konum) { return kolon(T::Konum, l, alan, K::Herkes, konum); }
// Names neither an element nor a column; surumProfiliUygula hands such a change to
// gorunumDegisikligi with its kind and value.
D stil(T tur, const QVariant &deger = {}, K k = K::Herkes)
{
    D d;
    d.tur = tur;
    d.kosul = k;
    d.deger = deger;
    return d;
}

// The criteria boxes that hold categories.
QList<D> kategorilerGizli()
{
    return {gizle(O::KriterAnaKategori), gizle(O::KriterAltKategori), gizle(O::KriterAltGrup2)};
}
// Balance columns shown where the status columns were (result and basket lists).
QList<D> durumYerineBakiye(K k)
{
    // The swap carries one condition throughout, so a user gets all of it or none. Only the first
    // balance column is shown; a profile that wants the second and third adds them itself, as
    // "Hesmar" does for the result list.
    return {kGizle(L::Arama, "stok_durum", k), kGizle(L::Arama, "stok_durum1", k), kGizle(L::Arama, "stok_durum2", k),
            kGoster(L::Arama, "stok_bakiye", k), kGizle(L::Sepet, "stok_durum", k), kGoster(L::Sepet, "STOK_BAKIYE", k)};
}
// Supplier captions: the criterion, the result list's and the basket's columns.
QList<D> tedarikciBasligi(const char *baslik)
{
    // One text goes to all three places, which keeps the criterion and both lists under the same
    // name.
    return {etiket(O::KriterTedarikci, baslik), kBaslik(L::Arama, "Marka", baslik), kBaslik(L::Sepet, "marka", baslik)};
}
QStringList alanlar(std::initializer_list<const char *> l)
{
    // A QStringList fits into a single QVariant, so a whole set of columns can travel as the value
    // of one change.
    QStringList out;
    for (const char *a : l) out << QLatin1String(a);
    return out;
}

QList<SurumProfili> profilleriKur()
{
    QList<SurumProfili> p;
    // Lookup stops at the first match, so a second profile with the same name would never be
    // reached.
    auto profil = [&p](const char *ad, QList<D> d) { p.append({QString::fromUtf8(ad), std::move(d)}); };

    // For bYedek users the columns stay where they are and read other fields: the name column
    // shows ORJINAL_KOD, and the columns with KDV show the net amounts without it.
    profil("Nimbrel", {gorunum(), hareket(K::Tip2), kAlan(L::Arama, "stok_adi", "ORJINAL_KOD", K::BYedek),
                       kAlan(L::Sepet, "STOK_ADI", "ORJINAL_KOD", K::BYedek),
                       kolon(T::Bicim, L::Arama, "netmaliyet", K::BYedek, QStringLiteral(",0.00 €;-,0.00 €")),
                       kAlan(L::Arama, "KDVNETMALIYET", "netmaliyet", K::BYedek),
                       kAlan(L::Sepet, "KDVNETMALIYET", "NETMALIYET", K::BYedek),
                       kAlan(L::Sepet, "KDVLINETTOPLAM", "NETTOPLAM", K::BYedek), gizle(O::SepetExcel, K::BYedek)});
    profil("Korvex", {hareket(K::Tip2), kGoster(L::Arama, "br2_payda"), etiket(O::KriterAltGrup2, "Motor"),
                      gizle(O::KriterAltGrup2), goster(O::KriterGrupKodu), oge(T::Duzenlenemez, O::KriterGrupKodu),
                      goster(O::KriterYedek), kGoster(L::Arama, "ACIKLAMA"), kBaslik(L::Arama, "ACIKLAMA", ""),
                      kolon(T::Genislik, L::Arama, "ACIKLAMA", K::Herkes, 30), kolon(T::Ortala, L::Arama, "ACIKLAMA"),
                      kolon(T::Kalin, L::Arama, "ACIKLAMA"), gorunum()});
    // The status and balance columns share the captions MERKEZ and ŞUBE, so the heading reads the
    // same whichever of the two is visible.
    profil("Miltera", {hareket(K::Tip2), kBaslik(L::Arama, "stok_durum", "MERKEZ"), kBaslik(L::Arama, "stok_durum1", "ŞUBE"),
                       kBaslik(L::Arama, "stok_bakiye", "MERKEZ"), kBaslik(L::Arama, "stok_bakiye1", "ŞUBE"),
                       kGoster(L::Arama, "stok_durum1"), kBaslik(L::Arama, "raf_kodu", "M.Raf Kodu"),
                       kGoster(L::Arama, "ACIKLAMA"), kBaslik(L::Arama, "ACIKLAMA", "Ş.Raf Kodu"),
                       kGoster(L::Arama, "stok_bakiye1", K::Plasiyer)});
    profil("Dunvale", {hareket(K::Tip2), kKonum(L::Arama, "IMG", 11), gorunum()});
    profil("pelvor", {hareket(K::Tip2)});
    {
        QList<D> d = {hareket(K::Tip2)};
        d << kategorilerGizli();
        // ACIKLAMA1 is made visible before it is moved, and the position 4 counts the columns
        // visible at that moment, including ACIKLAMA if it stands ahead. Showing or hiding other
        // columns after the move could change how many precede it.
        d << stil(T::YaziBoyu, 10)
          << stil(T::BuyukIkon, alanlar({"stok_durum", "stok_durum1", "stok_durum2", "KAMPANYA", "muadil", "tamamlayici"}))
          << kGoster(L::Arama, "ACIKLAMA") << kBaslik(L::Arama, "ACIKLAMA", "TEDARİKÇİ NO") << kGoster(L::Arama, "ACIKLAMA1")
          << kBaslik(L::Arama, "ACIKLAMA1", "ÖLÇÜ (MM)") << kKonum(L::Arama, "ACIKLAMA1", 4)
          << stil(T::YaslandirmaBasliklari) << gizle(O::YaslandirmaDugmesi, K::Musteri);
        profil("Brastin", d);
    }
    profil("Quorel", {hareket(K::Tip2), kKonum(L::Arama, "uretici_kodu", 2), kBaslik(L::Arama, "uretici_kodu", "OEM NO"),
                      kGoster(L::Arama, "ACIKLAMA"), kBaslik(L::Arama, "ACIKLAMA", "MOTOR HACMİ"), gorunum()});
    {
        QList<D> d = {kBaslik(L::Arama, "netmaliyet", "KDVSİZ MALİYET"), kBaslik(L::Arama, "KDVNETMALIYET", "NET MALİYET"),
                      hareket(K::Tip2), gizle(O::KriterAltKategori), gizle(O::KriterAltGrup2), gorunum(),
                      kGoster(L::Arama, "stok_durum"), kGoster(L::Arama, "stok_durum1"), kGoster(L::Sepet, "stok_durum"),
                      kGoster(L::Sepet, "stok_durum1")};
        // These must follow the unconditional changes above. A user of kind 2 first gets
        // stok_durum shown and then hidden, ending with the balances; for others this block is
        // skipped and the status columns stay. In the reverse order both groups would end up
        // visible for kind 2.
        d << kGizle(L::Arama, "stok_durum", K::Tip2) << kGizle(L::Arama, "stok_durum1", K::Tip2)
          << kGoster(L::Arama, "stok_bakiye", K::Tip2) << kGoster(L::Arama, "stok_bakiye1", K::Tip2)
          << kGizle(L::Sepet, "stok_durum", K::Tip2) << kGizle(L::Sepet, "stok_durum1", K::Tip2)
          << kGoster(L::Sepet, "STOK_BAKIYE", K::Tip2) << kGoster(L::Sepet, "STOK_BAKIYE1", K::Tip2);
        profil("velmik", d);
    }
    // Both lists switch to the same field, so a product carries the same code in the result list
    // and in the basket.
    profil("Trenlow", {hareket(K::Tip2), kAlan(L::Arama, "stok_kodu", "KULL1S"), kAlan(L::Sepet, "stok_kodu", "KULL1S")});
    {
        QList<D> d = kategorilerGizli();
        d << goster(O::KriterOrjinalKodu) << etiket(O::KriterOrjinalKodu, "Orjinal Kodu") << goster(O::KriterGrupKodu)
          << etiket(O::KriterGrupKodu, "Grup Kodu") << gorunum();
        profil("Salvik", d);
    }
    profil("Ronesk", {gorunum(), kBaslik(L::Arama, "KDVNETMALIYET", "Net Maliyet"),
                      kGoster(L::Arama, "stok_bakiye1", K::Plasiyer), kGoster(L::Sepet, "STOK_BAKIYE1", K::Plasiyer),
                      hareket(K::Tip2)});
    {
        QList<D> d = {gorunum()};
        // From here on captions and fields part ways: arac_marka is headed "Ebat", ACIKLAMA
        // "Marka" and the supplier "Ürün". Code must go on addressing columns by field, since the
        // heading no longer tells which data is behind it.
        d << tedarikciBasligi("Ürün");
        d << kBaslik(L::Arama, "arac_marka", "Ebat") << kGoster(L::Arama, "ACIKLAMA") << kBaslik(L::Arama, "ACIKLAMA", "Marka")
          << kGoster(L::Arama, "ACIKLAMA1") << kBaslik(L::Arama, "ACIKLAMA1", "Tipi")
          << etiket(O::KriterAracMarka, "Bijon aralığı") << etiket(O::KriterAnaKategori, "İnç") << gizle(O::KriterAracModel)
          << gizle(O::KriterAltKategori) << gizle(O::KriterAltGrup2) << kAlan(L::Arama, "LISTE_FIAT", "LISTE_FIATKDV")
          << kGizle(L::Sepet, "stok_durum") << kGizle(L::Sepet, "NETTOPLAM")
          << kGoster(L::Arama, "stok_bakiye1", K::Plasiyer) << kGoster(L::Arama, "stok_bakiye2", K::Plasiyer)
          << kGoster(L::Sepet, "STOK_BAKIYE1", K::Plasiyer) << kGoster(L::Sepet, "STOK_BAKIYE2", K::Plasiyer)
          << goster(O::AramaExcel, K::Plasiyer);
        profil("fendra", d);
    }
    profil("Galvio", {gorunum(), hareket(K::Tip2)});
    {
        QList<D> d = {gorunum(), gizle(O::SepetTumunuSil), kGoster(L::Arama, "stok_durum"), kGoster(L::Arama, "stok_durum1"),
                      kGoster(L::Arama, "stok_durum2")};
        // Works as an override of the status columns shown above: a Plasiyer loses all three in
        // the result list and sees three balances instead, while other users keep the status
        // columns.
        d << durumYerineBakiye(K::Plasiyer) << kGizle(L::Arama, "stok_durum1", K::Plasiyer)
          << kGizle(L::Arama, "stok_durum2", K::Plasiyer) << kGoster(L::Arama, "stok_bakiye1", K::Plasiyer)
          << kGoster(L::Arama, "stok_bakiye2", K::Plasiyer) << stil(T::YaslandirmaBasliklari);
        profil("Hesmar", d);
    }
    profil("Jorvane", {gorunum(), hareket(K::Plasiyer)});
    {
        QList<D> d = {gorunum(), gizle(O::ListeFiyatIpucu)};
        // Tip2 and Tip2Degil are opposites, so exactly one of the pair applies to a user: either
        // the movement entry is shown or the Excel entry is hidden.
        d << hareketYoksaExcelYok() << kGoster(L::Arama, "ACIKLAMA") << kBaslik(L::Arama, "ACIKLAMA", "Detay")
          << stil(T::YaslandirmaBasliklari);
        profil("lumtar", d);
    }
    {
        QList<D> d = {gorunum(), kGoster(L::Arama, "ACIKLAMA"), kBaslik(L::Arama, "ACIKLAMA", "Araç Model"),
                      kKonum(L::Arama, "ACIKLAMA", 10)};
        d << hareketYoksaExcelYok();
        profil("Mervix", d);
    }
    {
        QList<D> d = {gizle(O::ListeFiyatIpucu)};
        d << hareketYoksaExcelYok() << kGoster(L::Arama, "stok_bakiye1", K::Plasiyer) << kGoster(L::Arama, "ACIKLAMA")
          << kBaslik(L::Arama, "ACIKLAMA", "Detay");
        profil("Nalvor", d);
    }
    {
        QList<D> d = {gorunum(), gizle(O::ListeFiyatIpucu)};
        d << hareketYoksaExcelYok() << kGoster(L::Arama, "ACIKLAMA") << kBaslik(L::Arama, "ACIKLAMA", "Detay")
          << stil(T::DagiticiAdi);
        profil("orvest", d);
    }
    {
        QList<D> d = {gorunum()};
        d << hareketYoksaExcelYok();
        profil("Pexlin", d);
    }
    {
        QList<D> d = {hareket(K::Tip2)};
        d << durumYerineBakiye(K::Plasiyer) << tedarikciBasligi("Marka") << gorunum();
        profil("Quilmo", d);
    }
    profil("rastova", {hareket(K::Tip2)});
    {
        QList<D> d = {hareket(K::Tip2)};
        // The text value puts ACIKLAMA directly before the LISTE_FIAT column, wherever that column
        // stands by then, instead of at a counted position.
        d << tedarikciBasligi("Marka") << gorunum() << kGoster(L::Arama, "br2_payda") << kGoster(L::Arama, "ACIKLAMA")
          << kBaslik(L::Arama, "ACIKLAMA", "Kdv") << kKonum(L::Arama, "ACIKLAMA", QStringLiteral("LISTE_FIAT"))
          << etiket(O::OemSayfasi, "Detaylı Bilgi") << etiket(O::OemBilgiKolonu, "Bilgi")
          << etiket(O::KriterAltGrup2, "Ürün Özellik");
        profil("sorbel", d);
    }
    profil("tulvane", {hareket(K::Tip2), gorunum()});
    profil("Vantro", {hareket(K::Tip2), gorunum()});
    // The heading text travels as the value of a style change, so a caller can also fetch it
    // through profilDegeri.
    profil("wexlor", {stil(T::ArayinizBasligi, QStringLiteral("2 Güne Tedarik")), gorunum(), gizle(O::ListeFiyatIpucu),
                      gizle(O::SepetTumunuSil), kKonum(L::Arama, "arac_marka", 2),
                      kBaslik(L::Arama, "arac_marka", "Orjinal Kodu"), hareket(K::Plasiyer),
                      kGoster(L::Arama, "stok_bakiye2", K::Plasiyer), kGoster(L::Sepet, "STOK_BAKIYE2", K::Plasiyer),
                      stil(T::DepoBasliklari, {}, K::Plasiyer)});
    profil("Xandel", {gizle(O::KriterAnaKategori), gizle(O::KriterAltKategori), gizle(O::KriterAltGrup2),
                      gizle(O::KriterAracMarka), gizle(O::KriterAracModel), gizle(O::KriterStokDurumu),
                      goster(O::SiparisIslemleriDugmesi), gizle(O::SepetTumunuSil), goster(O::SepetExcel), gorunum(),
                      stil(T::YaslandirmaBasliklari), hareket(K::Plasiyer)});
    // KriterOrjinalKodu is relabelled "Dip", shown and made read-only; these are three separate
    // changes because each one reaches the target through its own callback.
    profil("yortis", {gizle(O::SepetTumunuSil), gizle(O::YaslandirmaDugmesi), gizle(O::KriterAracMarka),
                      gizle(O::KriterAracModel), gizle(O::KriterAltKategori), gizle(O::KriterAltGrup2),
                      gizle(O::KriterStokDurumu), etiket(O::KriterTedarikci, "Marka"),
                      etiket(O::KriterAnaKategori, "Ürün Grubu"), etiket(O::KriterKampanya, "Kmp"),
                      etiket(O::KriterYedek, "Var"), etiket(O::KriterOrjinalKodu, "Dip"), goster(O::KriterOrjinalKodu),
                      oge(T::Duzenlenemez, O::KriterOrjinalKodu), goster(O::KriterYedek), goster(O::FirsatUrunleri),
                      gorunum(), hareket(K::Plasiyer)});
    profil("zembra", {gizle(O::KriterAltGrup2), gorunum(), hareket(K::Plasiyer), goster(O::AramaExcel, K::Plasiyer)});
    profil("Alkemo", {etiket(O::KriterAracMarka, "Traktör Marka"), etiket(O::KriterAracModel, "Traktör Model"),
                      etiket(O::KriterAnaKategori, "Ana Aksamlar"), etiket(O::KriterAltKategori, "Ana Aksam Alt Grubu"),
                      etiket(O::KriterAltGrup2, "Aksamlar"), stil(T::AltGrup2Doldur),
                      kAlan(L::Arama, "LISTE_FIAT", "SATIS1"), gorunum()});
    {
        QList<D> d = kategorilerGizli();
        d << gizle(O::KriterAracMarka) << gizle(O::KriterAracModel) << gizle(O::KriterStokDurumu)
          << goster(O::KriterOrjinalKodu) << etiket(O::KriterOrjinalKodu, "Orjinal Kodu") << goster(O::KriterGrupKodu)
          << etiket(O::KriterGrupKodu, "Ürün Adı") << gizle(O::LejantKritik) << gizle(O::LejantArayiniz)
          << gizle(O::LejantTedarik) << gizle(O::LejantSiparis) << stil(T::KoyuCizgi)
          << kGoster(L::Arama, "GIRISMIK", K::Plasiyer) << kGoster(L::Arama, "CIKISMIK", K::Plasiyer)
          << gizle(O::SepetTumunuSil) << stil(T::PlasiyerSekmeSirasi) << stil(T::YaslandirmaBasliklari);
        profil("bressa", d);
    }
    profil("Corvane", {stil(T::KalinYazi)});
    {
        QList<D> d = {gizle(O::SepetTumunuSil), gizle(O::KriterKampanya), gizle(O::KriterYeni)};
        d << kategorilerGizli() << gorunum() << gizle(O::BugunGirenSekmesi, K::Musteri);
        profil("Dravik", d);
    }
    // The colour is stored as a QVariant and handed on unchanged to ogeRengi, so the target has to
    // unpack a QColor.
    profil("Elvorn", {gizle(O::SepetTumunuSil), gizle(O::SepetTumunuSec), oge(T::Renk, O::BulDugmesi, K::Herkes, QColor(255, 255, 140)),
                      gorunum()});
    profil("Fosket", {gorunum()});
    // KolonTakip copies the visibility that stok_bakiye has at this moment and sets up no lasting
    // link. A change to stok_bakiye added to this profile must therefore come before these lines.
    profil("Gorvix", {kolon(T::KolonTakip, L::Arama, "stok_bakiye1", K::Herkes, QStringLiteral("stok_bakiye")),
                      kolon(T::KolonTakip, L::Arama, "stok_bakiye2", K::Herkes, QStringLiteral("stok_bakiye")),
                      kolon(T::KolonTakip, L::Sepet, "STOK_BAKIYE1", K::Herkes, QStringLiteral("STOK_BAKIYE")),
                      kolon(T::KolonTakip, L::Sepet, "STOK_BAKIYE2", K::Herkes, QStringLiteral("STOK_BAKIYE")),
                      goster(O::MuafakatnameMenusu), kGoster(L::Arama, "br2_payda"), gorunum()});
    // The customer changes and the Plasiyer changes never meet for one user, because the two
    // conditions exclude each other.
    profil("Halvane", {oge(T::Etkisiz, O::UrunBilgiPaneli, K::Musteri), gizle(O::OemSayfasi, K::Musteri),
                       kGoster(L::Arama, "arac_marka", K::Plasiyer), kBaslik(L::Arama, "arac_marka", "KOD1", K::Plasiyer)});
    profil("Istrel", {kGoster(L::Arama, "stok_bakiye", K::Plasiyer), kGoster(L::Arama, "stok_bakiye1", K::Plasiyer),
                      kGoster(L::Arama, "stok_bakiye2", K::Plasiyer), stil(T::DepoBasliklari, {}, K::Plasiyer)});
    profil("Jembar", {stil(T::KalinYazi), gorunum(), hareket(K::Plasiyer)});
    profil("Kolvex", {stil(T::BuyukIkon, alanlar({"stok_durum", "stok_durum1", "stok_durum2", "KAMPANYA", "muadil",
                                                  "tamamlayici", "ISLEM"})),
                      stil(T::KalinYazi), gorunum(), hareket(K::Plasiyer)});
    return p;
}

} // namespace

const QList<SurumProfili> &surumProfilleri()
{
    // Built on the first call and kept until the program ends, so the pointers that surumProfili
    // returns into it stay valid.
    static const QList<SurumProfili> p = profilleriKur();
    return p;
}

// Compares names exactly, including case: "Nimbrel" is found, "nimbrel" is not. A null result
// means no profile, and the callers here treat it as nothing to change.
const SurumProfili *surumProfili(const QString &anahtar)
{
    for (const SurumProfili &p : surumProfilleri())
        if (p.ad == anahtar) return &p;
    return nullptr;
}

// Tip2 looks at the user kind and Plasiyer at isPlasiyer(), two separate tests, so a profile that
// uses both must not assume that they agree.
bool kosulSaglanir(ProfilKosulu kosul, const signin::TProgramUser &user)
{
    switch (kosul) {
    case K::Herkes: return true;
    case K::Tip2: return user.KullaniciTipi == 2;
    case K::Tip2Degil: return user.KullaniciTipi != 2;
    case K::Plasiyer: return user.isPlasiyer();
    case K::Musteri: return !user.isPlasiyer();
    case K::BYedek: return user.bYedek;
    }
    // Reached only for a value outside the enumerators above; a new condition without its own case
    // keeps its changes from being applied.
    return false;
}

// Returns the value of the first change of this kind that is not a column change, whereas applying
// a profile lets the last one win. The element is not compared, so `tur` alone selects. Without a
// user only unconditional changes count: KalinYazi for "Corvane" gives true, since it has no
// value, while DepoBasliklari for "Istrel" gives an invalid result because it is limited to
// Plasiyer.
QVariant profilDegeri(const QString &anahtar, DegisiklikTuru tur, const signin::TProgramUser *user)
{
    const SurumProfili *p = surumProfili(anahtar);
    if (!p) return {};
    for (const D &d : p->degisiklikler)
        if (d.tur == tur && !d.kolonDegisikligi() && (user ? kosulSaglanir(d.kosul, *user) : d.kosul == K::Herkes))
            return d.deger.isValid() ? d.deger : QVariant(true);
    return {};
}

// Takes no user, so it reports unconditional hiding alone: KriterAltGrup2 in "Korvex" gives true,
// but SepetExcel in "Nimbrel" gives false because it is hidden only for bYedek. A later Goster for
// the same element is not weighed against it.
bool profilGizler(const QString &anahtar, ProfilOgesi o)
{
    const SurumProfili *p = surumProfili(anahtar);
    if (!p) return false;
    for (const D &d : p->degisiklikler)
        if (d.tur == T::Gizle && d.oge == o && d.kosul == K::Herkes) return true;
    return false;
}

namespace {

// Moves a column so that `onunde` visible columns stand before it.
void kolonuTasi(dialogs::ListDef &l, int i, int onunde)
{
    // Taken out first so that the column does not count itself and the insert position refers to
    // the shortened list.
    dialogs::ListColumn c = l.columns.takeAt(i);
    int yer = 0;
    // Hidden columns are stepped over without counting. With A, C and D visible, B hidden and
    // `onunde` 2, the loop stops after C at index 3, and the column lands between C and D. 0 puts
    // it at the front; a number above the visible count puts it at the end.
    for (int gorunen = 0; yer < l.columns.size() && gorunen < onunde; ++yer)
        if (l.columns[yer].visible) ++gorunen;
    l.columns.insert(yer, c);
}

} // namespace

void kolonDegisikligiUygula(const ProfilDegisikligi &d, dialogs::ListDef &l)
{
    const int i = l.indexOf(d.alan);
    // Lists differ in their columns, so a change for a column that is not found is skipped.
    if (i < 0) return;
    // Refers into l.columns, which takeAt below rearranges; the Konum branch therefore works with
    // the index and must not use `c` after the removal.
    dialogs::ListColumn &c = l.columns[i];
    switch (d.tur) {
    case T::Goster: c.visible = true; break;
    case T::Gizle: c.visible = false; break;
    case T::Etiket: c.caption = d.deger.toString(); break;
    case T::Alan: c.field = d.deger.toString(); break;
    case T::Bicim: c.format = d.deger.toString(); break;
    case T::Genislik: c.width = d.deger.toInt(); break;
    case T::Ortala: c.align = dialogs::Align::Center; break;
    case T::Kalin: {
        // The earlier style function is copied into the new one, so colours that depend on the row
        // survive and bold is added on top. Without an earlier function the start is a default
        // CellStyle.
        const auto onceki = c.style;
        c.style = [onceki](const db::RowSet &r, int satir) {
            dialogs::CellStyle s = onceki ? onceki(r, satir) : dialogs::CellStyle{};
            s.bold = true;
            return s;
        };
        break;
    }
    case T::KolonTakip: {
        const int ana = l.indexOf(d.deger.toString());
        // If the column to follow is absent, the visibility stays as it was.
        if (ana >= 0) c.visible = l.columns[ana].visible;
        break;
    }
    case T::Konum:
        if (d.deger.typeId() == QMetaType::QString) {
            const int hedef = l.indexOf(d.deger.toString());
            // A column cannot be placed before itself: once taken out, it would no longer be there
            // for the second lookup.
            if (hedef < 0 || hedef == i) break;
            dialogs::ListColumn tasinan = l.columns.takeAt(i);
            // The target is looked up again because the removal may have shifted it. Moving column
            // 2 before column 5 leaves the target at 4, and inserting at 4 puts the column right
            // in front of it.
            l.columns.insert(l.indexOf(d.deger.toString()), tasinan);
        } else {
            kolonuTasi(l, i, d.deger.toInt());
        }
        break;
    // Kinds that have no meaning for a single column, such as YaziBoyu, are ignored.
    default: break;
    }
}

// Applies the column changes to one list without an ISurumProfiliHedefi, for a caller that holds
// just the definition. Nothing is notified, so refreshing a view already built from it is up to
// the caller.
void surumProfiliKolonlari(const QString &anahtar, const signin::TProgramUser &user, ProfilListesi hangisi, dialogs::ListDef &liste)
{
    const SurumProfili *p = surumProfili(anahtar);
    if (!p) return;
    for (const D &d : p->degisiklikler)
        if (d.liste == hangisi && kosulSaglanir(d.kosul, user)) kolonDegisikligiUygula(d, liste);
}

// Sends every change that fits the user to the target in table order. Column changes edit the
// target's list definitions in place, while element and style changes go through its callbacks.
void surumProfiliUygula(const QString &anahtar, const signin::TProgramUser &user, ISurumProfiliHedefi &hedef)
{
    const SurumProfili *p = surumProfili(anahtar);
    if (!p) return;
    bool listeler = false;
    for (const D &d : p->degisiklikler) {
        if (!kosulSaglanir(d.kosul, user)) continue;
        if (d.kolonDegisikligi()) {
            // A target may return null for a list it does not have; the change is then dropped and
            // does not count towards the final notice.
            if (dialogs::ListDef *l = hedef.profilListesi(d.liste)) {
                kolonDegisikligiUygula(d, *l);
                listeler = true;
            }
            continue;
        }
        if (d.oge == O::Yok) {
            hedef.gorunumDegisikligi(d.tur, d.deger);
            continue;
        }
        switch (d.tur) {
        case T::Goster: hedef.ogeGorunur(d.oge, true); break;
        case T::Gizle: hedef.ogeGorunur(d.oge, false); break;
        case T::Etiket: hedef.ogeEtiketi(d.oge, d.deger.toString()); break;
        case T::Duzenlenemez: hedef.ogeDuzenlenebilir(d.oge, false); break;
        case T::Etkisiz: hedef.ogeEtkin(d.oge, false); break;
        case T::Renk: hedef.ogeRengi(d.oge, d.deger); break;
        // Kinds without a callback of their own still reach the target, though without the element
        // they name.
        default: hedef.gorunumDegisikligi(d.tur, d.deger); break;
        }
    }
    // Sent once, after the last change, so the target can rebuild its lists from the finished
    // columns and not from a half-applied profile.
    if (listeler) hedef.listelerDegisti();
}

} // namespace bx::catalogue
