/*
 * Runs the line editor that adds a stock to the basket or changes its existing line. ac() looks
 * the stock up in the basket and fills the display fields from the shared stock object, the user's
 * rights and the search grid's columns. cepIskCikis and fiyatCikis then keep discount and price in
 * step as either is edited. sepeteEkle guards against double writing and reports database errors,
 * while kontrolEtVeYaz checks the quantity and discount and does the write. The stock object must
 * stay on the same stock from ac() until the write, because its code, limits and line key are read
 * again then.
 */
#include "basket/siparisekle.h"
#include "basket/sepet.h"
#include "catalogue/sonucgrid.h"
#include "db/query.h"
#include "db/values.h"
#include "dialogs/dialogs.h"
#include "signin/programuser.h"
#include "dialogs/listdef.h"

#include <cmath>

namespace bx::basket {

// Codes are matched exactly, and an unknown one gives a null string, so the status shows blank.
QString durumAciklama(const QString &kod)
{
    if (kod == QLatin1String("1VAR")) return QStringLiteral("Var");
    if (kod == QLatin1String("2KRT")) return QStringLiteral("Kritik");
    if (kod == QLatin1String("3YOL")) return QStringLiteral("Tedarik Sürecinde");
    if (kod == QLatin1String("3ARA")) return QStringLiteral("Arayınız..");
    if (kod == QLatin1String("4SU")) return QStringLiteral("Sipariş İle");
    if (kod == QLatin1String("5YOK")) return QStringLiteral("Yok");
    return {};
}

// The catalogue's status hints read the same open order lines; one statement serves both.
QString SatinalmaSiparisBilgisi(db::Connection &c, const QString &stokKodu)
{
    return catalogue::satinAlmaSiparisMetni(c, stokKodu);
}

QString MusteriSiparisBilgisi(db::Connection &c, const signin::TProgramUser &user, const QString &stokKodu)
{
    return catalogue::musteriSiparisMetni(c, user, stokKodu);
}

AramaGridBilgisi aramaGridBilgisi(const dialogs::ListDef &arama)
{
    AramaGridBilgisi b;
    // A column missing from the grid counts as hidden.
    auto gorunur = [&arama](const char *alan) {
        const int i = arama.indexOf(QLatin1String(alan));
        return i >= 0 && arama.columns.at(i).visible;
    };
    // A missing column leaves the caption at its default.
    auto baslik = [&arama](const char *alan, QString &hedef) {
        const int i = arama.indexOf(QLatin1String(alan));
        if (i >= 0) hedef = arama.columns.at(i).caption;
    };
    b.listeFiyatGorunur = gorunur("LISTE_FIAT");
    b.netFiyatGorunur = gorunur("netmaliyet");
    b.kdvliNetFiyatGorunur = gorunur("KDVNETMALIYET");
    b.depo1DurumGorunur = gorunur("stok_durum1");
    b.depo1BakiyeGorunur = gorunur("stok_bakiye1");
    b.depo2DurumGorunur = gorunur("stok_durum2");
    b.depo2BakiyeGorunur = gorunur("stok_bakiye2");
    b.fabrikaGorunur = gorunur("TSTOKDURUM");
    baslik("stok_durum", b.durumBaslik);
    baslik("stok_durum1", b.durum1Baslik);
    baslik("stok_durum2", b.durum2Baslik);
    baslik("TSTOKDURUM", b.fabrikaBaslik);
    return b;
}

SiparisEkle::SiparisEkle(db::Connection &c, dialogs::Dialogs &dialogs, const signin::TProgramUser &user, const SepetAyarlari &ayar,
                         catalogue::TStokBilgi &stok, AramaGridBilgisi arama)
    : m_c(c), m_dialogs(dialogs), m_user(user), m_ayar(ayar), m_stok(stok), m_arama(std::move(arama))
{
}

void SiparisEkle::ac()
{
    listeFiyatGorunur = m_arama.listeFiyatGorunur;
    netFiyatGorunur = m_arama.netFiyatGorunur;
    kdvliNetFiyatGorunur = m_arama.kdvliNetFiyatGorunur;
    depo1Gorunur = m_arama.depo1DurumGorunur || m_arama.depo1BakiyeGorunur;
    depo2Gorunur = m_arama.depo2DurumGorunur || m_arama.depo2BakiyeGorunur;
    durumBaslik = m_arama.durumBaslik;
    durum1Baslik = m_arama.durum1Baslik;
    durum2Baslik = m_arama.durum2Baslik;

    // The factory status is shown only for stocks whose value is 1, even if the grid shows that
    // column. The text is still set for 0, and any other value leaves it blank.
    if (m_stok.FabrikaDurum != 1) {
        fabrikaGorunur = false;
    } else {
        fabrikaBaslik = m_arama.fabrikaBaslik;
        fabrikaGorunur = m_arama.fabrikaGorunur;
    }
    fabrika = m_stok.FabrikaDurum == 1 ? QStringLiteral("Var") : m_stok.FabrikaDurum == 0 ? QStringLiteral("Yok")
                                                                                          : QString();
    durum = durumAciklama(m_stok.StokDurum);
    durum1 = durumAciklama(m_stok.StokDurum1);
    durum2 = durumAciklama(m_stok.StokDurum2);

    puanGorunur = m_ayar.PuanUygulamasi;
    puanDegerGorunur = m_ayar.PuanDeger;
    notGorunur = m_user.isPlasiyer() || m_ayar.KalemNot;
    ozelFiyatGorunur = m_user.IsOzelFiyat;

    // Must run before the fields below are read: it sets Yeni and loads the existing line's
    // discount, note, special price and quantity into m_stok.
    SepetKotrol(m_c, m_dialogs, m_stok, m_user.CariKodu);

    cepIsk = m_stok.CepIsk;
    satirNot = m_stok.SatirNot;
    ozelFiyat = m_stok.OzelFiyat;
    koliGorunur = m_stok.KoliAdedi > 1;
    resimGorunur = m_stok.Image == 1;

    // Starting quantity for a new line; an existing line replaces it below with the quantity
    // already ordered. Left at 0, it is refused by kontrolEtVeYaz until the user types one.
    miktar = m_ayar.MinSiparisGelsin ? m_stok.MinSiparis : 0;
    durumKirmizi = m_stok.StokDurum == QLatin1String("5YOK");

    if (!m_stok.Yeni) {
        baslik = QStringLiteral("Siparişi Güncelle");
        butonMetni = QStringLiteral("Sepeti Güncelle");
        miktarKirmizi = true;
        miktar = m_stok.SiparisMiktar;
    } else {
        baslik = QStringLiteral("Sepete Ürün Ekleme");
        butonMetni = QStringLiteral("Sepete Ekle");
        miktarKirmizi = false;
    }

    // The discount field needs all three: a limit above zero on the stock, a representative, and
    // the user's own discount right. The limit is then shown in brackets in the stock code label.
    cepIskGorunur = m_stok.IskontoKisit > 0 && m_user.isPlasiyer() && m_user.CepIsk;
    if (cepIskGorunur)
        stokKoduEtiket = QStringLiteral("Stok Kodu  : (") + QString::number(m_stok.IskontoKisit) + u')';

    // Uses the discount loaded above, so an existing line opens at its discounted price: a net
    // price of 80 with 10 percent gives 72.
    fiyat = round2(m_stok.NetFiat * (100 - cepIsk) / 100);
    m_acildi = true;

    if (m_view) {
        m_view->yenile();
        m_view->miktarOdakla();
    }
}

void SiparisEkle::cepIskCikis()
{
    fiyat = round2((100 - cepIsk) * m_stok.NetFiat / 100);
    if (m_view) m_view->yenile();
}

// The reverse of cepIskCikis: a typed price of 70 against a net price of 80 gives a discount of
// 12.5. The price itself is kept as typed.
void SiparisEkle::fiyatCikis()
{
    // Without a net price there is nothing to measure the price against.
    if (m_stok.NetFiat != 0)
        cepIsk = round2(100 - fiyat * 100 / m_stok.NetFiat);
    if (m_view) m_view->yenile();
}

// Decides whether to offer filling up the carton: the quantity must not already make whole cartons
// and must reach at least half of one. With a carton of 12, 7 gets the offer, 5 is too few, and 24
// is already whole. The test for k below 2 also keeps the remainder from dividing by zero.
bool SiparisEkle::koliOnerisi(double q, int k)
{
    if (k < 2 || q == k)
        return false;
    const qint64 tavan = qint64(std::ceil(q));
    return tavan % k != 0 && q / k >= 0.5;
}

bool SiparisEkle::sepeteEkle()
{
    // A second press while the line is being written, or after it was
    // written, must not write it again.
    if (!butonEtkin || m_kapandi)
        return false;
    // Disabled before any question or warning can open, and enabled again on every way out,
    // including exceptions.
    butonEtkin = false;
    if (m_view) m_view->yenile();
    bool yazildi = false;
    try {
        yazildi = kontrolEtVeYaz();
    } catch (const db::DbError &e) {
        // The line stays in the editor as typed, so the user can simply try again.
        butonEtkin = true;
        if (m_view) m_view->yenile();
        m_dialogs.uyari(e.busy() ? kMesajMesgul : QStringLiteral("Satır sepete yazılamadı: ") + e.message(), 1);
        odakla();
        return false;
    } catch (...) {
        butonEtkin = true;
        if (m_view) m_view->yenile();
        throw;
    }
    butonEtkin = true;
    if (yazildi) {
        // Set before the view closes, so a press arriving meanwhile is refused by the check at the
        // top. ac() does not clear it.
        m_kapandi = true;
        if (m_view) m_view->kapat();
    } else if (m_view) {
        m_view->yenile();
    }
    return yazildi;
}

// Returns false when a check refuses the line, which leaves the editor open with nothing written.
// Database errors pass through to sepeteEkle.
bool SiparisEkle::kontrolEtVeYaz()
{
    const double q = miktar;
    const int k = m_stok.KoliAdedi;
    const bool oneri = koliOnerisi(q, k);

    if (q <= 0) {
        odakla();
        return false;
    }
    // A minimum of 0 would divide by zero; it means no minimum.
    const qint64 minimum = qMax<qint64>(1, qint64(std::ceil(double(m_stok.MinSiparis))));
    // With a minimum of 5, 10 passes while 7 leaves a remainder of 2 and is refused. A fraction is
    // judged by the next whole number, as in koliOnerisi.
    if (qint64(std::ceil(q)) % minimum > 0) {
        odakla();
        m_dialogs.uyari(QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda"), 1);
        return false;
    }
    // The limit binds only users flagged with CepIskKisit; a discount equal to it is still
    // accepted.
    if (m_user.CepIskKisit && cepIsk > m_stok.IskontoKisit) {
        m_dialogs.uyari(QStringLiteral("En Fazla Yapabileceğiniz iskonto ") + QString::number(m_stok.IskontoKisit)
                            + QStringLiteral(" dır."),
                        1);
        return false;
    }

    double yazilacak = q;
    if (oneri
        && m_dialogs.sorgu(QStringLiteral("Ürünün Kolisi ") + QString::number(k) + u' ' + m_stok.Birim
                           + QStringLiteral(" Koliye tamamlamak istermisiniz..")))
        yazilacak = std::ceil(q / k) * k;

    SepetSatiri s;
    s.stokKodu = m_stok.StokKodu;
    s.miktar = yazilacak;
    s.cepIsk = cepIsk;
    s.spNot = satirNot.left(kNotUzunluk);
    s.ozelFiyat = ozelFiyat;
    // Another window's long write makes this one wait up to the busy timeout.
    dialogs::WaitScope bekle(m_dialogs, QStringLiteral("Sepete yazılıyor..."));
    // Yeni and KayitNumarasi come from the look-up in ac(), so the choice between a new line and
    // an update reflects the basket as it was when the editor opened.
    if (m_stok.Yeni)
        qrySepetInsert(m_c, m_user, s);
    else
        qrySepetUpdate(m_c, m_user, s, m_stok.KayitNumarasi);
    return true;
}

void SiparisEkle::resimTikla()
{
    if (resimGorunur && m_view)
        m_view->resimGoster(m_stok.StokKodu, m_stok.StokAdi);
}

void SiparisEkle::iptal()
{
    // Marks the editor finished, so a later sepeteEkle returns false without writing.
    m_kapandi = true;
    if (m_view) m_view->kapat();
}

} // namespace bx::basket
