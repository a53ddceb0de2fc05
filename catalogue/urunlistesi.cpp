/*
 * Runs one of five product lists, each backed by its own stored procedure, and turns keys and
 * double clicks on its rows into requests to the view. The kind is fixed at construction and
 * decides the columns, the parameters and the actions allowed. Columns exist from the start, but
 * rows arrive only with getir(); until then the row count is 0 and no row action reaches the view.
 * The critical stock list is a plain report: it takes no parameters and offers neither basket nor
 * picture.
 */
#include "catalogue/urunlistesi.h"
#include "catalogue/listekolonu.h"
#include "db/query.h"
#include "dialogs/dialogs.h"
#include "signin/programuser.h"

namespace bx::catalogue {

UrunListesi::UrunListesi(UrunListesiTuru tur, db::Connection &db, const signin::TProgramUser &user, dialogs::Dialogs &dialogs,
                         IUrunListesiView &view, bool aracMarka, std::function<bool()> girisYapildi)
    : ilk(QDate::currentDate()), son(QDate::currentDate()), m_tur(tur), m_db(db), m_user(user), m_dialogs(dialogs),
      m_view(view), m_girisYapildi(std::move(girisYapildi))
{
    // The kinds whose procedure takes no :DAY parameter keep 0, which getir() never sends.
    gun = tur == UrunListesiTuru::FiyatiDegisen ? 10 : tur == UrunListesiTuru::HareketsizStok ? 30
                                                                                              : 0;
    kur(aracMarka);
}

// Appends to the column list without clearing it, so it may run only once per object; a second
// call would double the columns. It relies on m_tur being set already. The columns that several
// kinds share are built once up front and copied into each list that wants them.
void UrunListesi::kur(bool aracMarka)
{
    QList<dialogs::ListColumn> &c = m_liste.columns;
    const dialogs::ListColumn stokKodu = kolon(QStringLiteral("stok_kodu"), QStringLiteral("Stok Kodu"), 110);
    const dialogs::ListColumn urunAdi = kolon(QStringLiteral("stok_adi"), QStringLiteral("Ürün Adı"), 250);
    const dialogs::ListColumn uretici = kolon(QStringLiteral("URETICI_KODU"), QStringLiteral("Üretici Kodu"), 110);
    const dialogs::ListColumn durum = durumKolonu(QStringLiteral("stok_durum"), QStringLiteral("Stok Durum"));
    const dialogs::ListColumn marka = kolon(QStringLiteral("marka"), QStringLiteral("Marka"), 100);
    dialogs::ListColumn arac = kolon(QStringLiteral("arac_marka"), QStringLiteral("Araç"), 90);
    // The column is added even when the setting is off and only hidden, so the order of the
    // columns does not depend on the setting.
    arac.visible = aracMarka;
    const dialogs::ListColumn fiyat = kolon(QStringLiteral("LISTE_FIAT"), QStringLiteral("Liste Fiyatı "), 80, kTutarBicimi, dialogs::Align::Right);
    switch (m_tur) {
    case UrunListesiTuru::BugunGiren: {
        m_liste.name = QStringLiteral("Bugün Giren Ürünler");
        dialogs::ListColumn bakiye = kolon(QStringLiteral("STHAR_GCMIK"), QStringLiteral("Bakiye"), 60, kAdetBicimi, dialogs::Align::Right);
        // Hidden whatever the settings say, yet still part of the list definition.
        bakiye.visible = false;
        c << resimKolonu() << stokKodu << urunAdi << kolon(QStringLiteral("uretici_kodu"), QStringLiteral("Üretici Kodu"), 110)
          << bakiye << durum << marka << arac << fiyat;
        break;
    }
    case UrunListesiTuru::CokSatan:
        m_liste.name = QStringLiteral("En Çok Satan Ürünler");
        c << resimKolonu() << stokKodu << urunAdi << uretici << durum << marka << arac << fiyat;
        break;
    case UrunListesiTuru::FiyatiDegisen:
        m_liste.name = QStringLiteral("Fiyatı Değişen Ürünler");
        // The previous price stands directly before the current list price, so a row shows the
        // change side by side.
        c << resimKolonu() << stokKodu << urunAdi << uretici << durum << marka << arac
          << kolon(QStringLiteral("FIAT1"), QStringLiteral("Önceki Fiyat"), 80, kTutarBicimi, dialogs::Align::Right) << fiyat;
        break;
    case UrunListesiTuru::HareketsizStok:
        m_liste.name = QStringLiteral("Hareketsiz Stok");
        c << resimKolonu() << stokKodu << urunAdi << uretici
          << kolon(QStringLiteral("stok_bakiye"), QStringLiteral("Stok Bakiye"), 70, kAdetBicimi, dialogs::Align::Right) << marka
          << arac << fiyat;
        break;
    case UrunListesiTuru::KritikStok: {
        m_liste.name = QStringLiteral("Kritik Stok Raporu");
        // The captions hold Turkish letters and are therefore read as UTF-8; the field names are
        // plain ASCII, for which Latin-1 is enough. Quantities and amounts differ in number format
        // and width, hence the two helpers.
        auto adet = [](const char *alan, const char *baslik) {
            return kolon(QLatin1String(alan), QString::fromUtf8(baslik), 70, kAdetBicimi, dialogs::Align::Right);
        };
        auto para = [](const char *alan, const char *baslik) {
            return kolon(QLatin1String(alan), QString::fromUtf8(baslik), 80, kTutarBicimi, dialogs::Align::Right);
        };
        // No picture column here, and the name column has its own caption, so the shared one is
        // not used.
        c << stokKodu << kolon(QStringLiteral("stok_adi"), QStringLiteral("Stok Adı"), 250) << uretici << marka
          << kolon(QStringLiteral("KOD_2"), QStringLiteral("Kod 2"), 70) << kolon(QStringLiteral("KOD_3"), QStringLiteral("Kod 3"), 70)
          << adet("GIRIS_MIK", "Giriş Mik.") << adet("CIKIS_MIK", "Çıkış Mik.") << adet("STOK_BAKIYE", "Stok Bakiye")
          << adet("asgari_stok", "Asgari Miktar") << adet("AZAMI_STOK", "Azami Miktar")
          << adet("STOK_MUSSIPMIK", "Müşteri Sipariş") << adet("stok_satsipmik", "Satıcı Sipariş")
          << para("SATIS_FIAT1", "Liste Fiyatı") << para("SATIS_FIAT2", "Kampanya Fiyat")
          << para("ALIS_FIAT1", "Alış Fiyatı 1") << para("ALIS_FIAT2", "Alış Fiyatı 2");
        break;
    }
    }
}

// Each case first settles whether the query may run and then binds the parameters its procedure
// names. The early returns leave the rows shown so far untouched; only a query that is really sent
// replaces them.
void UrunListesi::getir()
{
    db::Query q(m_db);
    switch (m_tur) {
    case UrunListesiTuru::BugunGiren:
        // daysTo gives the difference between the dates: 1 March to 11 March is 10 and passes, 1
        // March to 12 March is 11 and is refused with the warning.
        if (ilk.daysTo(son) > 10) {
            m_dialogs.uyari(QStringLiteral("En Fazla 10 Gün aralık sorgulayabilirsiniz..."), int(dialogs::UyariTip::Dikkat));
            return;
        }
        q.setSql(QStringLiteral("EXEC ap_BUGUNGIREN :CARIKOD,:ILK,:SON"));
        q.setParam(QStringLiteral("CARIKOD"), m_user.CariKodu);
        q.setParam(QStringLiteral("ILK"), ilk);
        q.setParam(QStringLiteral("SON"), son);
        break;
    case UrunListesiTuru::CokSatan:
        // An empty function means that no sign-in check was supplied, and the query runs. A user
        // who is not signed in gets no message.
        if (m_girisYapildi && !m_girisYapildi()) return;
        q.setSql(QStringLiteral("EXEC ap_CokSatan :CARIKOD"));
        q.setParam(QStringLiteral("CARIKOD"), m_user.CariKodu);
        break;
    case UrunListesiTuru::FiyatiDegisen:
        q.setSql(QStringLiteral("EXEC ap_FiyatiDegisen :CARIKOD,:DAY"));
        q.setParam(QStringLiteral("CARIKOD"), m_user.CariKodu);
        q.setParam(QStringLiteral("DAY"), gun);
        break;
    case UrunListesiTuru::HareketsizStok:
        if (m_girisYapildi && !m_girisYapildi()) return;
        q.setSql(QStringLiteral("EXEC ap_HareketsizStok :CARIKOD,:DAY"));
        q.setParam(QStringLiteral("CARIKOD"), m_user.CariKodu);
        q.setParam(QStringLiteral("DAY"), gun);
        break;
    case UrunListesiTuru::KritikStok:
        q.setSql(QStringLiteral("EXEC ap_KritikStok"));
        break;
    }
    // Dropped before the query opens: if it throws, the list counts as closed instead of showing
    // old rows under new dates or day counts.
    m_liste.rows.reset();
    q.open();
    m_liste.rows = q.rows();
}

QString UrunListesi::deger(int satir, const QString &alan) const
{
    // This check also covers a closed list, whose row count is 0, so m_liste.rows is not null in
    // the lines below.
    if (!satirVar(satir)) return {};
    const int k = m_liste.rows->indexOf(alan);
    // A field the result lacks reads as empty text, so callers cannot tell it from an empty value.
    return k < 0 ? QString() : db::asText(m_liste.rows->at(satir, k));
}

bool UrunListesi::enterTusu(int satir)
{
    // False hands the key back to the caller, since rows of this report cannot go into the basket.
    if (m_tur == UrunListesiTuru::KritikStok) return false;
    // Enter is the list's key even on an empty list: nothing else should take it.
    if (satirVar(satir)) m_view.sepeteEkle(deger(satir, QStringLiteral("stok_kodu")));
    return true;
}

void UrunListesi::ciftTiklama(int satir, const QString &alan)
{
    if (m_tur == UrunListesiTuru::KritikStok || !satirVar(satir)) return;
    if (alan.compare(QLatin1String("IMG"), Qt::CaseInsensitive) == 0) {
        // Only the text "1" marks a row with a picture. On any other value a double click in this
        // column does nothing; it does not fall through to the basket.
        if (deger(satir, QStringLiteral("IMG")) != QLatin1String("1")) return;
        // Only these two kinds ask for a viewer that can walk the list; from the others it opens
        // for the single product.
        const bool bagli = m_tur == UrunListesiTuru::BugunGiren || m_tur == UrunListesiTuru::CokSatan;
        m_view.resimGoster(deger(satir, QStringLiteral("stok_kodu")), deger(satir, QStringLiteral("stok_adi")), bagli);
        return;
    }
    m_view.sepeteEkle(deger(satir, QStringLiteral("stok_kodu")));
}

bool UrunListesi::excelVar() const
{
    // Price changes and critical stock are the two kinds without the export entry.
    return m_tur == UrunListesiTuru::BugunGiren || m_tur == UrunListesiTuru::CokSatan
           || m_tur == UrunListesiTuru::HareketsizStok;
}

} // namespace bx::catalogue
