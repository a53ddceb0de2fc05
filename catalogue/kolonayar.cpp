/*
 * Turns the per-user column flags stored in the database into visible or hidden list columns, and
 * lets a settings window edit those flags. Reading gives a KolonBayraklari value; a map from flags
 * to list fields applies it to a list, after which the user's rights may hide more. KolonAyar
 * keeps the flags it read, so changed rights can be applied without another query.
 * KolonAyarPenceresi works on its own copy: goster loads it, isaretle changes it and kaydet writes
 * it, and a saved change reaches the list of KolonAyar once GetGridValues runs again.
 */
#include "catalogue/kolonayar.h"
#include "db/query.h"
#include "signin/programuser.h"

namespace bx::catalogue {

namespace {

QString isk(int i) { return QStringLiteral("kl_isk%1").arg(i); }

// The user's row: a representative's own, otherwise the working customer's.
void satirSorgusu(bx::db::Query &q, const signin::TProgramUser &user, const QString &bas)
{
    // Both branches bind the same parameter name, kodu, so callers only have to open the query.
    // The text added to bas starts with a space, so bas needs none at its end.
    if (user.Plasiyermi == QLatin1String("E")) {
        q.setSql(bas + QStringLiteral(" tb_plasiyer where plasiyer_giris_kodu=:kodu"));
        q.setParam(QStringLiteral("kodu"), user.KullaniciKodu);
    } else {
        q.setSql(bas + QStringLiteral(" tb_carisabit where cari_kod=:kodu"));
        q.setParam(QStringLiteral("kodu"), user.CariKodu);
    }
}

} // namespace

// kl_baslik and kl_carpan are left out because they are not flags; the reader fetches them
// separately. A flag not listed here is never read and so counts as hidden.
const QStringList &kolonBayrakAdlari()
{
    static const QStringList l = [] {
        QStringList a = {QStringLiteral("kl_resim"), QStringLiteral("kl_stok_kodu"), QStringLiteral("kl_stok_adi"),
                         QStringLiteral("kl_marka"), QStringLiteral("kl_arac"), QStringLiteral("kl_TedarikciDurum"),
                         QStringLiteral("kl_birim"), QStringLiteral("kl_min_siparisadet"), QStringLiteral("kl_stok_durumu"),
                         QStringLiteral("kl_bakiye"), QStringLiteral("kl_liste_fiyati"), QStringLiteral("kl_ureticikodu"),
                         QStringLiteral("kl_stoknot")};
        for (int i = 1; i <= 7; ++i) a << isk(i);
        a << QStringLiteral("kl_net_maliyet") << QStringLiteral("kl_kdv_dahil_net_maliyet") << QStringLiteral("kl_sizin_fiyatiniz")
          << QStringLiteral("kl_muadil") << QStringLiteral("kl_tamamlayici") << QStringLiteral("kl_kampanya_fiyati")
          << QStringLiteral("kl_rafkodu") << QStringLiteral("kl_kampanya") << QStringLiteral("kl_dovizfiat")
          << QStringLiteral("kl_doviztipi") << QStringLiteral("KL_KOLIADEDI");
        return a;
    }();
    return l;
}

KolonBayraklari kolonBayraklariOku(bx::db::Connection &db, const signin::TProgramUser &user)
{
    KolonBayraklari b;
    bx::db::Query q(db);
    satirSorgusu(q, user, QStringLiteral("select * from"));
    q.open();
    b.satirVar = !q.isEmpty();
    // Every name gets an entry, 0 when the row or the column is missing, which hides its fields.
    // Keys are lower-cased because KL_KOLIADEDI is written unlike the rest and flag() looks names
    // up in lower case.
    for (const QString &ad : kolonBayrakAdlari())
        b.deger.insert(ad.toLower(), b.satirVar && q.hasField(ad) ? int(q.toInt(ad)) : 0);
    if (b.satirVar) {
        if (q.hasField(QStringLiteral("kl_baslik"))) b.baslik = q.str(QStringLiteral("kl_baslik"));
        if (q.hasField(QStringLiteral("kl_carpan"))) b.carpan = q.toFloat(QStringLiteral("kl_carpan"));
    }
    return b;
}

// kl_stok_durumu has no entry among the pairs: its columns are named in durum, durum1 and durum2,
// because their visibility needs StokDurum as well. The point columns are separate too, as no flag
// governs them.
const KolonHaritasi &aramaListesiHaritasi()
{
    static const KolonHaritasi h = [] {
        KolonHaritasi m;
        auto e = [&m](const char *bayrak, QStringList alanlar) { m.bayrakAlanlari.append({QLatin1String(bayrak), alanlar}); };
        e("kl_resim", {QStringLiteral("IMG"), QStringLiteral("STOK_IMG")});
        e("kl_stok_kodu", {QStringLiteral("stok_kodu")});
        e("kl_stok_adi", {QStringLiteral("stok_adi")});
        e("kl_marka", {QStringLiteral("Marka")});
        e("kl_arac", {QStringLiteral("arac_marka")});
        e("kl_birim", {QStringLiteral("olcu_br1")});
        e("kl_min_siparisadet", {QStringLiteral("br1_payda")});
        e("KL_KOLIADEDI", {QStringLiteral("br2_payda")});
        e("kl_TedarikciDurum", {QStringLiteral("TSTOKDURUM")});
        e("kl_bakiye", {QStringLiteral("stok_bakiye")});
        e("kl_liste_fiyati", {QStringLiteral("LISTE_FIAT")});
        e("kl_kampanya_fiyati", {QStringLiteral("KAMPANYA_FIYATI")});
        for (int i = 1; i <= 7; ++i) m.bayrakAlanlari.append({isk(i), {QStringLiteral("ORAN%1").arg(i)}});
        e("kl_net_maliyet", {QStringLiteral("netmaliyet")});
        e("kl_kdv_dahil_net_maliyet", {QStringLiteral("KDVNETMALIYET")});
        e("kl_sizin_fiyatiniz", {QStringLiteral("sizin_fiat")});
        e("kl_muadil", {QStringLiteral("muadil")});
        e("kl_tamamlayici", {QStringLiteral("tamamlayici")});
        e("kl_ureticikodu", {QStringLiteral("uretici_kodu")});
        e("kl_rafkodu", {QStringLiteral("raf_kodu")});
        e("kl_kampanya", {QStringLiteral("KAMPANYA")});
        e("kl_stoknot", {QStringLiteral("STOKNOT")});
        e("kl_dovizfiat", {QStringLiteral("DOV_FIAT")});
        e("kl_doviztipi", {QStringLiteral("DOVIZ_ACIKLAMA")});
        m.durum = QStringLiteral("stok_durum");
        m.durum1 = QStringLiteral("stok_durum1");
        m.durum2 = QStringLiteral("stok_durum2");
        m.puan = QStringLiteral("STOKPUAN");
        m.puanDeger = QStringLiteral("STOKPUANDEGER");
        m.sizinFiyat = QStringLiteral("sizin_fiat");
        return m;
    }();
    return h;
}

void kolonBayraklariniUygula(dialogs::ListDef &liste, const KolonBayraklari &b, const KolonHaritasi &harita,
                             const KatalogAyar &ayar)
{
    // An empty field name or a column the list does not have is passed over, so lists with fewer
    // columns can use the same function.
    auto goster = [&liste](const QString &alan, bool g) {
        if (alan.isEmpty()) return;
        if (dialogs::ListColumn *c = liste.column(alan)) c->visible = g;
    };
    if (!harita.sizinFiyat.isEmpty())
        if (dialogs::ListColumn *c = liste.column(harita.sizinFiyat)) c->caption = b.baslik;
    for (const auto &[bayrak, alanlar] : harita.bayrakAlanlari)
        for (const QString &alan : alanlar) goster(alan, b.gorunur(bayrak));
    const bool durum = b.gorunur(QStringLiteral("kl_stok_durumu"));
    goster(harita.durum, durum);
    // StokDurum 1 shows the first status column, 2 adds the second and 3 the third; with the flag
    // off none is shown.
    goster(harita.durum1, durum && ayar.StokDurum > 1);
    goster(harita.durum2, durum && ayar.StokDurum == 3);
    // Point columns follow the company settings, whatever the flags say.
    goster(harita.puan, ayar.PuanUygulamasi);
    goster(harita.puanDeger, ayar.PuanDeger);
}

// Array index 0 stands for kl_isk1 and index 6 for kl_isk7. Discount 7 has its own entry but opens
// neither block: with only kl_isk7 set, both block values stay false.
UrunBilgiPanelGorunum urunBilgiPaneliGorunum(const KolonBayraklari &b)
{
    UrunBilgiPanelGorunum p;
    for (int i = 0; i < 7; ++i) p.iskonto[i] = b.gorunur(isk(i + 1));
    p.genelIskontoBloklari = p.iskonto[0] || p.iskonto[1] || p.iskonto[2];
    p.satirIskontoBloklari = p.iskonto[3] || p.iskonto[4] || p.iskonto[5];
    return p;
}

// Can only hide, never show, so it has to run after kolonBayraklariniUygula; in the reverse order
// the flags would bring a withheld column back.
void kolonYetkileriniUygula(dialogs::ListDef &liste, const KolonYetkileri &y, const YetkiKolonlari &k)
{
    auto gizle = [&liste](const QStringList &alanlar) {
        for (const QString &alan : alanlar)
            if (dialogs::ListColumn *c = liste.column(alan)) c->visible = false;
    };
    if (!y.resim) gizle(k.resim);
    if (!y.muadil) gizle(k.muadil);
    if (!y.miktar) gizle(k.miktar);
}

// The flags are stored before anything is applied. Registered callbacks run last and receive the
// flags alone; the rights are not passed to them.
void KolonAyar::GetGridValues()
{
    m_b = kolonBayraklariOku(m_db, m_user);
    m_okundu = true;
    kolonBayraklariniUygula(m_liste, m_b, aramaListesiHaritasi(), m_ayar);
    kolonYetkileriniUygula(m_liste, m_y);
    for (const Uygulayici &u : m_uygulayicilar) u(m_b);
}

void KolonAyar::setYetkiler(const KolonYetkileri &y)
{
    m_y = y;
    // Before the first read there are no flags to start from; the read applies both.
    if (!m_okundu) return;
    // The flags go first because they restore what an earlier right had hidden: if muadil is
    // granted again and kl_muadil is 1, this call shows the column and the next one leaves it.
    // Registered callbacks are not run here, since the flags have not changed.
    kolonBayraklariniUygula(m_liste, m_b, aramaListesiHaritasi(), m_ayar);
    kolonYetkileriniUygula(m_liste, m_y);
}

namespace {

// The discount rows have no caption here; the constructor turns the null into an empty string and
// goster fills in the company's own text. kl_TedarikciDurum is read by the lists but has no row,
// so the window neither shows nor saves it.
const QList<QPair<const char *, const char *>> &pencereSatirlari()
{
    static const QList<QPair<const char *, const char *>> l = {
        {"kl_resim", "Resim"},
        {"kl_stok_kodu", "Stok Kodu"},
        {"kl_stok_adi", "Ürün Adı"},
        {"kl_marka", "Marka"},
        {"kl_arac", "Araç"},
        {"kl_ureticikodu", "Üretici Kodu"},
        {"kl_muadil", "Muadil"},
        {"kl_stoknot", "Stok Not"},
        {"kl_tamamlayici", "Tamamlayıcı "},
        {"kl_birim", "Birim"},
        {"kl_min_siparisadet", "Min Sip. Adet"},
        {"KL_KOLIADEDI", "Koli Adet"},
        {"kl_stok_durumu", "Stok Durumu"},
        {"kl_bakiye", "Bakiye"},
        {"kl_kampanya", "Kampanya"},
        {"kl_liste_fiyati", "Liste Fiyatı"},
        {"kl_kampanya_fiyati", "Kampanya Fiyatı"},
        {"kl_dovizfiat", "Döviz Fiyatı"},
        {"kl_doviztipi", "Döviz Tipi"},
        {"kl_isk1", nullptr},
        {"kl_isk2", nullptr},
        {"kl_isk3", nullptr},
        {"kl_isk4", nullptr},
        {"kl_isk5", nullptr},
        {"kl_isk6", nullptr},
        {"kl_isk7", nullptr},
        {"kl_net_maliyet", "Net Maliyet"},
        {"kl_kdv_dahil_net_maliyet", "KDV Dahil Net Maliyet"},
        {"kl_sizin_fiyatiniz", "Sizin Fiyatınız"},
        {"kl_rafkodu", "Raf Kodu"},
    };
    return l;
}

// The columns one save writes, in the order of the statement.
const QStringList &yazilanKolonlar()
{
    static const QStringList l = [] {
        QStringList a = {QStringLiteral("kl_resim"), QStringLiteral("kl_stok_kodu"), QStringLiteral("kl_stok_adi"),
                         QStringLiteral("kl_marka"), QStringLiteral("kl_arac"), QStringLiteral("kl_birim"),
                         QStringLiteral("kl_min_siparisadet"), QStringLiteral("kl_stok_durumu"), QStringLiteral("kl_bakiye"),
                         QStringLiteral("kl_liste_fiyati"), QStringLiteral("kl_kampanya_fiyati")};
        for (int i = 1; i <= 7; ++i) a << isk(i);
        a << QStringLiteral("kl_ureticikodu") << QStringLiteral("kl_net_maliyet") << QStringLiteral("kl_kdv_dahil_net_maliyet")
          << QStringLiteral("kl_sizin_fiyatiniz") << QStringLiteral("kl_muadil") << QStringLiteral("kl_tamamlayici")
          << QStringLiteral("kl_rafkodu") << QStringLiteral("kl_kampanya") << QStringLiteral("kl_dovizfiat")
          << QStringLiteral("kl_doviztipi") << QStringLiteral("kl_stoknot") << QStringLiteral("KL_KOLIADEDI");
        return a;
    }();
    return l;
}

} // namespace

KolonAyarPenceresi::KolonAyarPenceresi(bx::db::Connection &db, const signin::TProgramUser &user, const KatalogAyar &ayar)
    : m_db(db), m_user(user), m_ayar(ayar)
{
    for (const auto &[bayrak, baslik] : pencereSatirlari())
        m_satirlar.append({QLatin1String(bayrak), baslik ? QString::fromUtf8(baslik) : QString(), 2});
}

// Case is ignored, and null means an unknown flag. The pointer refers into m_satirlar, so it must
// not be kept across changes to that list.
KolonAyarPenceresi::Satir *KolonAyarPenceresi::satir(const QString &bayrak)
{
    for (Satir &s : m_satirlar)
        if (s.bayrak.compare(bayrak, Qt::CaseInsensitive) == 0) return &s;
    return nullptr;
}

void KolonAyarPenceresi::isaretle(const QString &bayrak, bool isaretli)
{
    Satir *s = satir(bayrak);
    // A row with 2 is left alone, so a column withheld from the user cannot be ticked and keeps
    // its 2 when saved.
    if (s && s->gorunur()) s->deger = isaretli ? 1 : 0;
}

void KolonAyarPenceresi::goster()
{
    // Runs before the query, so the captions are set even when the user has no row. Flags count
    // from 1 and iskKolon from 0: kl_isk1 takes iskKolon(0).
    for (int i = 1; i <= 7; ++i)
        if (Satir *s = satir(isk(i))) s->baslik = m_ayar.iskKolon(i - 1);
    bx::db::Query q(m_db);
    satirSorgusu(q, m_user, QStringLiteral("select * from"));
    q.open();
    if (q.isEmpty()) return;
    baslikAdi = q.str(QStringLiteral("kl_baslik"));
    carpan = q.toFloat(QStringLiteral("kl_carpan"));
    for (Satir &s : m_satirlar) {
        const int v = q.hasField(s.bayrak) ? int(q.toInt(s.bayrak)) : 0;
        // Anything but 1 and 2 shows as an unticked row.
        s.deger = v == 2 ? 2 : (v == 1 ? 1 : 0);
    }
}

// Needs goster first: rows not loaded still hold 2, and a save would write that to every flag.
void KolonAyarPenceresi::kaydet()
{
    const bool plasiyer = m_user.Plasiyermi == QLatin1String("E");
    QStringList atama = {QStringLiteral("kl_baslik = :kl_baslik"), QStringLiteral("kl_carpan = :kl_carpan")};
    for (const QString &k : yazilanKolonlar()) atama << k + QStringLiteral(" = :") + k;
    bx::db::Query q(m_db);
    q.setLines({plasiyer ? QStringLiteral("UPDATE tb_plasiyer") : QStringLiteral("UPDATE tb_carisabit"),
                QStringLiteral(" SET ") + atama.join(QStringLiteral(", ")),
                plasiyer ? QStringLiteral(" WHERE plasiyer_giris_kodu=:kod") : QStringLiteral(" WHERE cari_kod=:kod")});
    q.setParam(QStringLiteral("kl_baslik"), baslikAdi);
    q.setParam(QStringLiteral("kl_carpan"), carpan);
    for (const QString &k : yazilanKolonlar()) {
        const Satir *s = const_cast<KolonAyarPenceresi *>(this)->satir(k);
        q.setParam(k, s ? s->deger : 0);
    }
    // The key has to pick the same row as satirSorgusu, otherwise goster would load one row and
    // kaydet would update another.
    q.setParam(QStringLiteral("kod"), plasiyer ? m_user.KullaniciKodu : m_user.CariKodu);
    q.exec();
}

} // namespace bx::catalogue
