/*
 * Turns the criteria boxes into one call of a list procedure and hands the rows to the grid, in
 * pieces when the result is large. actBul() checks the right to search and the criteria, closes
 * the old result, opens the new one for a first screenful and puts a log entry on hold. dilimOku()
 * or tumunuOku() read on from there, and okumaBitti() writes the held entry once the row count is
 * final. The query, the grid's ListDef and deger() work on one shared row set, so sonucuKapat()
 * resets them together with the held entry.
 */
#include "catalogue/arama.h"
#include "db/sqltext.h"
#include "catalogue/stokbilgi.h"
#include "util/sysinfo.h"
#include "util/textutil.h"
#include "dialogs/dialogs.h"
#include "signin/programuser.h"

#include <QElapsedTimer>

namespace bx::catalogue {

namespace {

// A position outside the list, such as the -1 of an untouched box, gives an empty text, so callers
// need no range check of their own.
QString listeMetni(const QList<KodAciklama> &l, int i)
{
    return i >= 0 && i < l.size() ? l.at(i).Aciklama : QString();
}

QString listeDegeri(const QList<KodAciklama> &l, int i)
{
    return i >= 0 && i < l.size() ? l.at(i).Kod : QString();
}

// The blank first entry of the category lists.
KodAciklama bosGirdi() { return {QStringLiteral(" "), QString()}; }

} // namespace

// AramaKriter stores a position in this list, so the order matters: position 2 shows "Kritik" and
// sends "S2". Position 0 sends its code, a single space, while -1 sends an empty string.
const QList<KodAciklama> &stokDurumGirdileri()
{
    static const QList<KodAciklama> l = {
        {QStringLiteral(" "), QString()},
        {QStringLiteral("S1"), QStringLiteral("Var")},
        {QStringLiteral("S2"), QStringLiteral("Kritik")},
        {QStringLiteral("S3"), QStringLiteral("Tedarik Sürecinde")},
        {QStringLiteral("S4"), QStringLiteral("Sipariş İle")},
        {QStringLiteral("S5"), QStringLiteral("Yok")},
        {QStringLiteral("S6"), QStringLiteral("Arayınız")},
        {QStringLiteral("S7"), QStringLiteral("Mal Kabul Aşamasında")},
    };
    return l;
}

QString AramaKriter::anaKategoriMetni() const { return listeMetni(AnaKategoriler, AnaKategori); }
QString AramaKriter::altKategoriMetni() const { return listeMetni(AltKategoriler, AltKategori); }
QString AramaKriter::altGrup2Metni() const { return listeMetni(AltGruplar2, AltGrup2); }

// The names must match the placeholders in kListeParametreleri; a parameter added to one has to be
// added to the other.
void ListeParametre::bind(bx::db::Query &q) const
{
    q.setParam(QStringLiteral("METIN"), METIN);
    q.setParam(QStringLiteral("MARKA"), MARKA);
    q.setParam(QStringLiteral("CARIKOD"), CARIKOD);
    q.setParam(QStringLiteral("ANAGRUP"), ANAGRUP);
    q.setParam(QStringLiteral("ALTGRUP1"), ALTGRUP1);
    q.setParam(QStringLiteral("ALTGRUP2"), ALTGRUP2);
    q.setParam(QStringLiteral("ARACMARKA"), ARACMARKA);
    q.setParam(QStringLiteral("ARACMODEL"), ARACMODEL);
    q.setParam(QStringLiteral("MUADIL"), MUADIL);
    q.setParam(QStringLiteral("TAMAMLAYICI"), TAMAMLAYICI);
    q.setParam(QStringLiteral("STOKDURUM"), STOKDURUM);
    q.setParam(QStringLiteral("KMP"), KMP);
    q.setParam(QStringLiteral("YENI"), YENI);
    q.setParam(QStringLiteral("ISPLASIYER"), ISPLASIYER);
}

// A main category goes out as its code with a trailing %: code "12" becomes "12%". Positions 0 and
// -1 send an empty string instead, since a bare "%" would be a different request.
ListeParametre listeParametreleri(const AramaKriter &k, const signin::TProgramUser &user, const QString &companyBr)
{
    ListeParametre p;
    p.METIN = k.Hizli;
    p.MARKA = k.Tedarikci;
    p.CARIKOD = user.CariKodu;
    // The blank first entry sends nothing.
    p.ANAGRUP = k.AnaKategori > 0 && k.AnaKategori < k.AnaKategoriler.size() ? listeDegeri(k.AnaKategoriler, k.AnaKategori) + u'%'
                                                                             : QString();
    // No test for a blank entry here: once anaKategoriDegisti() has refilled the list, position 0
    // is a real subcategory.
    p.ALTGRUP1 = listeDegeri(k.AltKategoriler, k.AltKategori);
    p.ALTGRUP2 = listeDegeri(k.AltGruplar2, k.AltGrup2);
    p.ARACMARKA = k.AracMarka;
    p.ARACMODEL = k.AracModel;
    p.MUADIL = k.Muadil;
    p.TAMAMLAYICI = k.Tamamlayici;
    p.STOKDURUM = listeDegeri(stokDurumGirdileri(), k.StokDurumu);
    p.KMP = k.Kampanya;
    p.YENI = k.Yeni;
    p.ISPLASIYER = user.Plasiyermi == QLatin1String("E");

    // This edition reuses the two subgroup parameters as flags. A ticked Yedek or a filled group
    // code replaces the chosen subgroup with "E"; the text of the group code itself is not sent.
    if (companyBr == QLatin1String("yortis")) {
        if (k.Yedek) p.ALTGRUP1 = QStringLiteral("E");
        if (!k.GrupKodu.isEmpty()) p.ALTGRUP2 = QStringLiteral("E");
    }
    // These editions send the part code and group code in the category parameters. The assignment
    // is unconditional, so an empty box also replaces a chosen category.
    if (companyBr == QLatin1String("Salvik") || companyBr == QLatin1String("bressa")) {
        p.ANAGRUP = k.OrjinalKodu;
        p.ALTGRUP1 = k.GrupKodu;
    }
    return p;
}

// Categories are judged by their shown text, so their blank entry does not count as a criterion.
// Stock status is judged by position, so there 0 is enough.
bool kriterDolu(const AramaKriter &k)
{
    return !k.Hizli.isEmpty() || !k.anaKategoriMetni().isEmpty() || !k.altKategoriMetni().isEmpty()
           || !k.altGrup2Metni().isEmpty() || !k.Tedarikci.isEmpty() || !k.AracModel.isEmpty() || !k.GrupKodu.isEmpty()
           || !k.OrjinalKodu.isEmpty() || !k.AracMarka.isEmpty() || !k.Muadil.isEmpty() || !k.Tamamlayici.isEmpty()
           || k.StokDurumu >= 0 || k.Kampanya || k.Yeni || k.Yedek;
}

// Builds label and value pairs, leaving out empty ones. A quick search for "abc" with the campaign
// box ticked gives "[Hızlı Arama]->{abc} [Kampanya]->{x} ".
QString kisitMetni(const AramaKriter &k)
{
    QString s;
    auto parca = [&s](const char *etiket, const QString &metin) {
        if (!metin.isEmpty()) s += QString::fromUtf8(etiket) + metin + QStringLiteral("} ");
    };
    parca("[Hızlı Arama]->{", k.Hizli);
    parca("[Araç Marka]->{", k.AracMarka);
    parca("[Araç Model]->{", k.AracModel);
    if (k.StokDurumu > 0) parca("[Stok Durumu]->{", listeMetni(stokDurumGirdileri(), k.StokDurumu));
    parca("[Tedarikçi]->{", k.Tedarikci);
    parca("[Ana Ürün Grubu]->{", k.anaKategoriMetni());
    parca("[Alt Ürün Grubu 1]->{", k.altKategoriMetni());
    parca("[Alt Ürün Grubu 2]->{", k.altGrup2Metni());
    if (k.Kampanya) s += QStringLiteral("[Kampanya]->{x} ");
    if (k.Yeni) s += QStringLiteral("[Yeni]->{x} ");
    parca("[Muadil]->{", k.Muadil);
    parca("[Orjinal Kodu]->{", k.OrjinalKodu);
    parca("[Grup Kodu]->{", k.GrupKodu);
    return s;
}

// Built from supplier, campaign, new and quick text alone. A search by vehicle brand only
// therefore gives an empty string, and actBul() then shows no message.
QString bulunamadiMesaji(const AramaKriter &k)
{
    QString m;
    if (!k.Tedarikci.isEmpty()) m = k.Tedarikci + QStringLiteral(" Markalı ");
    if (k.Kampanya) m += QStringLiteral(" Kampanyalı ");
    if (k.Yeni) m += QStringLiteral(" Yeni ");
    if (!k.Hizli.isEmpty()) m += QStringLiteral(" ") + k.Hizli + QStringLiteral(" aramalı ");
    if (!m.isEmpty()) m += QStringLiteral(" ürün bulunamadı.. ");
    return m;
}

// The connection, user, settings, dialogs and view are held by reference and must outlive the
// page. `islemler` may be null; the handlers test it before use.
TAramaSayfasi::TAramaSayfasi(bx::db::Connection &db, signin::TProgramUser &user, const KatalogAyar &ayar, dialogs::Dialogs &dialogs,
                             IAramaView &view, IKatalogIslemleri *islemler)
    : m_db(db), m_user(user), m_ayar(ayar), m_dialogs(dialogs), m_view(view), m_islemler(islemler), m_qry(db),
      m_grid(std::make_unique<SonucGrid>(db, user, ayar))
{
    // Holds position 0 for "nothing chosen", which listeParametreleri() relies on.
    m_k.AnaKategoriler = {bosGirdi()};
    m_k.AltKategoriler = {bosGirdi()};
}

void TAramaSayfasi::kriterListeleriniYukle()
{
    bx::db::Query q(m_db, QStringLiteral("EXEC ap_Marka"));
    q.open();
    // The leading empty string is the blank choice of the box.
    m_k.Tedarikciler = {QString()};
    for (q.first(); !q.eof(); q.next()) m_k.Tedarikciler << q.str(QStringLiteral("MARKA"));

    q.setSql(QStringLiteral("EXEC ap_AracMarka"));
    q.open();
    m_k.AracMarkalar = {QString()};
    for (q.first(); !q.eof(); q.next()) m_k.AracMarkalar << bx::db::asText(q.value(0));

    q.setSql(QStringLiteral("EXEC ap_AnaKategori"));
    q.open();
    // Appended rather than rebuilt, so the blank entry set by the constructor stays at position 0.
    for (q.first(); !q.eof(); q.next())
        m_k.AnaKategoriler << KodAciklama{bx::db::asText(q.value(0)), bx::db::asText(q.value(1))};
    m_view.kriterleriGoster();
}

void TAramaSayfasi::altGrup2Yukle()
{
    bx::db::Query q(m_db, QStringLiteral("EXEC ap_AltKategori2"));
    q.open();
    m_k.AltGruplar2.clear();
    // A position kept from the old list would point at a different entry in the new one.
    m_k.AltGrup2 = -1;
    for (q.first(); !q.eof(); q.next())
        m_k.AltGruplar2 << KodAciklama{bx::db::asText(q.value(0)), bx::db::asText(q.value(1))};
    m_view.kriterleriGoster();
}

// Also forgets the chosen model, which belongs to the previous brand. With an empty brand the
// model list stays empty and nothing is queried.
void TAramaSayfasi::aracMarkaDegisti(const QString &marka)
{
    m_k.AracMarka = marka;
    m_k.AracModeller.clear();
    m_k.AracModel.clear();
    if (!marka.isEmpty()) {
        bx::db::Query q(m_db, QStringLiteral("EXEC ap_AracModel :MARKA"));
        q.setParam(QStringLiteral("MARKA"), marka);
        q.open();
        for (q.first(); !q.eof(); q.next()) m_k.AracModeller << bx::db::asText(q.value(0));
    }
    m_view.kriterleriGoster();
}

void TAramaSayfasi::anaKategoriDegisti(int pozisyon)
{
    m_k.AnaKategori = pozisyon;
    const QString metin = m_k.anaKategoriMetni();
    if (metin.isEmpty()) {
        m_view.kriterleriGoster();
        return;
    }
    m_k.AltKategoriler.clear();
    m_k.AltKategori = -1;
    bx::db::Query q(m_db, QStringLiteral("EXEC ap_AltKategori :KOD"));
    // at() cannot go out of range here: a non-empty text has already shown that the position is in
    // the list.
    q.setParam(QStringLiteral("KOD"), QString(m_k.AnaKategoriler.at(pozisyon).Kod + u'%'));
    q.open();
    for (q.first(); !q.eof(); q.next())
        m_k.AltKategoriler << KodAciklama{bx::db::asText(q.value(0)), bx::db::asText(q.value(1))};
    m_view.kriterleriGoster();
}

void TAramaSayfasi::actBul()
{
    if (m_user.Plasiyermi == QLatin1String("H") && !m_user.Aramayapsin) {
        m_dialogs.uyari(QStringLiteral("Arama yapma yetkiniz bulunmamaktadır"), dialogs::UyariTip::Dikkat);
        return;
    }
    // Typed text reaches the statement and the search log as the box shows it.
    try {
        const QString hizli = bx::db::searchText(m_k.Hizli), tedarikci = bx::db::searchText(m_k.Tedarikci);
        if (hizli != m_k.Hizli || tedarikci != m_k.Tedarikci) {
            m_k.Hizli = hizli;
            m_k.Tedarikci = tedarikci;
            m_view.kriterleriGoster();
        }
    } catch (const bx::db::SearchTextError &e) {
        m_dialogs.uyari(e.message(), dialogs::UyariTip::Dikkat);
        return;
    }
    // Restarts the walk through the history, so the next oncekiArama() begins at slot 3, the
    // newest.
    m_pos = 0;
    m_view.bulEtkin(false);
    // A guard object, because the button must come back on the early return below and when the
    // query throws.
    struct BulGeriAc {
        IAramaView &v;
        ~BulGeriAc() { v.bulEtkin(true); }
    } geriAc{m_view};

    if (!m_view.aramaSayfasiAcik()) m_view.aramaSayfasinaGec();
    m_view.stokListesiSekmesineGec();

    const ListeParametre p = listeParametreleri(m_k, m_user, m_ayar.CompanyBr);
    // Tested before the old result is closed, so an empty search warns and leaves the present list
    // standing.
    if (!kriterDolu(m_k)) {
        m_dialogs.uyari(QStringLiteral("En az bir kriter seçmelisiniz..."), dialogs::UyariTip::Dikkat);
        return;
    }

    sonucuKapat();
    m_qry.setSql(QStringLiteral("EXEC ") + prosedurAdi() + kListeParametreleri);
    m_qry.clearParams();
    p.bind(m_qry);
    // Swapping the rows can make the screen report row moves. With this off, satirDegisti() does
    // not query product information for them; urunBilgiOku() runs once below instead.
    m_satirTakip = false;
    try {
        m_qry.openIncremental(ilkOkunacakSatir());
    } catch (...) {
        // On failure the grid must not keep rows of a half-opened query, and row tracking has to
        // be switched on again before the error goes on to the caller.
        m_qry.close();
        m_grid->liste().rows.reset();
        m_satirTakip = true;
        m_view.sonucDegisti();
        throw;
    }
    m_satir = 0;
    m_grid->liste().rows = m_qry.rows();
    m_view.sonucDegisti();
    m_satirTakip = true;
    urunBilgiOku();

    if (m_view.aramaSayfasiAcik()) {
        if (!m_qry.isEmpty()) {
            m_view.sonucListesineOdaklan();
        } else {
            const QString mesaj = bulunamadiMesaji(m_k);
            m_view.hizliAramayaOdaklan();
            if (!mesaj.isEmpty()) m_dialogs.uyari(mesaj, dialogs::UyariTip::Dikkat);
        }
    }
    // The criteria as searched: the boxes may change while the rest is read.
    m_kayit = BekleyenKayit{kisitMetni(m_k), m_view.aktifSure()};
    // A result that fitted into the first read is logged now. Otherwise the entry waits for
    // dilimOku() or tumunuOku().
    if (m_qry.allRead()) okumaBitti();
    // An equivalents search takes no history slot, so "<" afterwards still leads to the last
    // recorded search.
    if (m_k.Muadil.isEmpty()) gecmiseEkle();
}

// Examples: 40 visible rows read 40, 250 read 100, and 0 (unknown) reads 100.
int TAramaSayfasi::ilkOkunacakSatir() const
{
    const int ekran = m_view.ekrandakiSatir();
    return ekran > 0 ? qMin(ekran, kIlkSatir) : kIlkSatir;
}

void TAramaSayfasi::eskiSonucuBirak() { m_birakilacak.reset(); }

// The time is checked after each batch of 256 rows, so a call with rows left reads at least one
// batch and can overrun `ms` by part of one. Calling it with nothing left to read is harmless and
// returns false.
bool TAramaSayfasi::dilimOku(int ms)
{
    eskiSonucuBirak();
    QElapsedTimer t;
    t.start();
    while (okumaSuruyor()) {
        m_qry.fetchMore(256);
        if (t.elapsed() >= ms) break;
    }
    if (!okumaSuruyor()) okumaBitti();
    return okumaSuruyor();
}

void TAramaSayfasi::tumunuOku()
{
    eskiSonucuBirak();
    if (!okumaSuruyor()) return;
    m_qry.readAll();
    okumaBitti();
}

int TAramaSayfasi::satirSayisi() const
{
    // Counting is reading: whoever asks (the picture viewer's last row) gets the whole result.
    const_cast<TAramaSayfasi *>(this)->tumunuOku();
    return m_qry.rowCount();
}

// May be called repeatedly for one result. The held entry is taken out before the insert, so a
// search is logged at most once, even if the insert throws.
void TAramaSayfasi::okumaBitti()
{
    if (!m_kayit || !m_qry.isOpen()) return;
    const BekleyenKayit k = *m_kayit;
    m_kayit.reset();
    aramaKaydi(k, m_qry.rowCount());
}

void TAramaSayfasi::aramaKaydi(const BekleyenKayit &k, int sonuc)
{
    bx::db::Query q(m_db);
    q.setLines({QStringLiteral("INSERT INTO TB_ARAMA(KULLID,TERMINALNO,KISIT1,SONUC,AKTIFSURE)"),
                QStringLiteral("VALUES(:KULLID,:TERMINALNO,:KISIT1,:SONUC,:AKTIFSURE)")});
    // A salesperson's search is logged under their own code, not under the customer they are
    // working for.
    q.setParam(QStringLiteral("KULLID"), m_user.isPlasiyer() ? m_user.PlasiyerKodu : m_user.CariKodu);
    q.setParam(QStringLiteral("TERMINALNO"), m_user.TerninalNo);
    q.setParam(QStringLiteral("KISIT1"), k.kisit);
    q.setParam(QStringLiteral("SONUC"), sonuc);
    q.setParam(QStringLiteral("AKTIFSURE"), util::timeToMinutes(k.aktifSure));
    q.exec();
}

void TAramaSayfasi::gecmiseEkle()
{
    // Slot 0 is the oldest and drops out: A, B, C, D followed by E becomes B, C, D, E.
    for (int i = 0; i < 3; ++i) m_gecmis[i] = m_gecmis[i + 1];
    TArama &a = m_gecmis[3];
    a.Hizli = m_k.Hizli;
    a.Kmp = m_k.Kampanya;
    a.Yeni = m_k.Yeni;
    a.StokDurumu = m_k.StokDurumu;
    a.Tedarikci = m_k.Tedarikci;
    a.AracMarka = m_k.AracMarka;
    a.AracModel = m_k.AracModel;
    a.OrjinalKodu = m_k.OrjinalKodu;
    a.GrupKodu = m_k.GrupKodu;
}

// Fills the boxes without searching. Repeated calls visit slots 3, 2, 1, 0 and then 3 again. A
// slot not yet used holds defaults and so empties the boxes it covers; categories are not recorded
// and stay as they are.
void TAramaSayfasi::oncekiArama()
{
    m_pos = m_pos == 0 ? 3 : m_pos - 1;
    const TArama a = m_gecmis[m_pos];
    m_k.Hizli = a.Hizli;
    m_k.Kampanya = a.Kmp;
    m_k.Yeni = a.Yeni;
    m_k.Tedarikci = a.Tedarikci;
    // Setting the brand refills the model list, as choosing it does.
    if (a.AracMarka != m_k.AracMarka) aracMarkaDegisti(a.AracMarka);
    // Must follow the brand, because aracMarkaDegisti() clears the model.
    m_k.AracModel = a.AracModel;
    m_k.StokDurumu = a.StokDurumu;
    m_k.GrupKodu = a.GrupKodu;
    m_k.OrjinalKodu = a.OrjinalKodu;
    m_view.kriterleriGoster();
}

// Has to run before a new statement is set on m_qry, while rows() still gives the old result.
void TAramaSayfasi::sonucuKapat()
{
    // Freeing a few hundred thousand rows takes longer than showing the next
    // search's first screenful: the result is kept until that is on screen.
    m_birakilacak = m_qry.rows();
    // A search given up before its rows were all read leaves no log line: its count is unknown.
    m_kayit.reset();
    m_qry.close();
    m_grid->liste().rows.reset();
    m_satir = 0;
    m_view.sonucDegisti();
}

// Lists that depend on a choice (subcategories, models) are emptied with it; the lists loaded from
// the database as a whole stay for the next search.
void TAramaSayfasi::actTemizle(bool sayfayaGec)
{
    m_k.Hizli.clear();
    m_k.Muadil.clear();
    m_k.Tamamlayici.clear();
    m_k.Tedarikci.clear();
    m_k.AracMarka.clear();
    m_k.GrupKodu.clear();
    m_k.OrjinalKodu.clear();
    m_k.Kampanya = m_k.Yeni = m_k.Yedek = false;
    m_k.AracModel.clear();
    m_k.AnaKategori = -1;
    m_k.StokDurumu = -1;
    m_k.AltGrup2 = -1;
    m_k.AltKategoriler.clear();
    m_k.AltKategori = -1;
    m_k.AracModeller.clear();
    sonucuKapat();
    m_view.kriterleriGoster();
    if (sayfayaGec) m_view.aramaSayfasinaGec();
    m_pos = 0;
}

void TAramaSayfasi::gorunumDegistir()
{
    // Checked before the switch, since actBul() would refuse an empty search and leave the view
    // changed with no rows to match.
    if (!kriterDolu(m_k)) {
        m_dialogs.uyari(QStringLiteral("En az bir kriter seçmelisiniz..."), dialogs::UyariTip::Dikkat);
        return;
    }
    // Must change before actBul(), which picks the procedure through prosedurAdi(): ap_ListeNew
    // for the catalogue, ap_Liste for the list.
    m_katalog = !m_katalog;
    m_grid->katalogGorunum(m_katalog);
    m_view.gorunumDegisti(m_katalog);
    actBul();
}

// The other criteria stay in force. The guard clears the code even if the search throws; the log
// text was already taken inside actBul(), so a later read still logs it.
void TAramaSayfasi::muadilAra(const QString &muadilKod)
{
    m_k.Muadil = muadilKod;
    struct Unut {
        QString &s;
        ~Unut() { s.clear(); }
    } unut{m_k.Muadil};
    actBul();
}

void TAramaSayfasi::firsatUrunleri()
{
    // Cleared first, so that no earlier criterion narrows the offer list.
    actTemizle();
    m_k.GrupKodu = QStringLiteral("E");
    struct Unut {
        QString &s;
        ~Unut() { s.clear(); }
    } unut{m_k.GrupKodu};
    actBul();
}

void TAramaSayfasi::tamamlayiciAra(const QString &uyeListesi)
{
    m_k.Tamamlayici = uyeListesi;
    struct Unut {
        QString &s;
        ~Unut() { s.clear(); }
    } unut{m_k.Tamamlayici};
    actBul();
}

// The customer code is a parameter of the list call, so rows fetched for the previous customer
// cannot stay on screen.
void TAramaSayfasi::cariDegisti()
{
    if (kriterDolu(m_k)) actBul();
    else sonucuKapat();
}

// Out-of-range rows are clamped: with 500 rows, 600 goes to 499 and -5 to 0. Finding the last row
// reads the whole result.
void TAramaSayfasi::satiraGit(int satir)
{
    if (m_qry.isEmpty()) return;
    satirDegisti(qBound(0, satir, satirSayisi() - 1));
}

void TAramaSayfasi::satirDegisti(int satir)
{
    if (satir == m_satir) return;
    m_satir = satir;
    m_qry.setRecNo(satir);
    if (m_satirTakip) urunBilgiOku();
}

void TAramaSayfasi::urunBilgiPaneliDegisti(bool gorunur)
{
    if (gorunur) urunBilgiOku();
}

// Skipped while the panel is closed, to save a query per row move; urunBilgiPaneliDegisti()
// catches up when it opens. A product without a record blanks the panel.
void TAramaSayfasi::urunBilgiOku()
{
    if (!m_view.urunBilgiPaneliAcik() || !m_qry.isOpen() || m_qry.isEmpty()) return;
    bx::db::Query q(m_db, QStringLiteral("select BILGI from TBLSTOKBIL WHERE STOK_KODU=:STOKKODU"));
    q.setParam(QStringLiteral("STOKKODU"), util::foldLookAlike(deger(m_satir, QStringLiteral("STOK_KODU"))));
    q.open();
    m_view.urunBilgiMetniGoster(q.isEmpty() ? QString() : q.str(QStringLiteral("BILGI")));
}

// Looks only at rows already read and never fetches. A missing result, an unread row or an unknown
// column gives an empty string.
QString TAramaSayfasi::deger(int satir, const QString &alan) const
{
    const db::RowSetPtr r = m_qry.rows();
    if (!r || satir < 0 || satir >= r->rowCount()) return {};
    const int k = r->indexOf(alan);
    return k < 0 ? QString() : bx::db::asText(r->at(satir, k));
}

bool TAramaSayfasi::enterTusu()
{
    if (!m_qry.isOpen() || m_qry.isEmpty()) return false;
    if (m_islemler) m_islemler->SepeteEkle(deger(m_satir, QStringLiteral("stok_kodu")), QStringLiteral("liste"));
    return true;
}

void TAramaSayfasi::ciftTiklama(int satir, const QString &alan)
{
    // Uses the query's own count, because satirSayisi() would first read the whole result.
    if (!m_qry.isOpen() || satir < 0 || satir >= m_qry.rowCount()) return;
    satirDegisti(satir);
    const QString kod = deger(satir, QStringLiteral("stok_kodu"));
    const QString a = alan.toUpper();
    // A double-click on a picture cell never falls through to the basket, even when the row has no
    // picture.
    if (a == QLatin1String("IMG") || a == QLatin1String("STOK_IMG")) {
        if (deger(satir, QStringLiteral("IMG")) == QLatin1String("1") && m_islemler)
            m_islemler->resimGoster(kod, deger(satir, QStringLiteral("stok_adi")), true);
        return;
    }
    if (a == QLatin1String("MUADIL")) {
        if (!(bx::db::asFloat(deger(satir, QStringLiteral("muadil"))) > 0)) return;
        const QString muadilKod = deger(satir, QStringLiteral("muadil_kod"));
        if (m_ayar.MuadilUygulama) {
            if (m_islemler) m_islemler->muadilPenceresi(kod, muadilKod);
        } else {
            // Replaces the current result, so the codes needed were copied out of the row
            // beforehand.
            muadilAra(muadilKod);
        }
        return;
    }
    if (a == QLatin1String("TAMAMLAYICI")) {
        if (bx::db::asInt(deger(satir, QStringLiteral("tamamlayici"))) == 1 && m_islemler) m_islemler->tamamlayiciPenceresi(kod);
        return;
    }
    if (m_islemler) m_islemler->SepeteEkle(kod, QStringLiteral("liste"));
}

} // namespace bx::catalogue
