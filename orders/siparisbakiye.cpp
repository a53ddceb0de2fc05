/*
 * Shows what is still undelivered of customer orders and records what is to happen with it. The
 * lists come from stored procedures, and the loaders return an empty set instead of null. Two
 * paths end in bakiyeIslemEkle: sepeteEkle moves one remainder into the basket, and
 * BakiyeIslemKarar collects a choice per row until kaydet writes them. BakiyeIslemMasasi works on
 * recorded operations, opening the window that fits one or closing them all. The list definitions
 * name their fields as the procedures return them, because cells are looked up by name.
 */
#include "orders/siparisbakiye.h"
#include "orders/listeortak.h"
#include "basket/sepet.h"
#include "db/query.h"
#include "db/values.h"
#include "dialogs/dialogs.h"
#include "orders/acikkalem.h"
#include "orders/siparisayar.h"
#include "signin/programuser.h"
#include "util/formats.h"

namespace bx::orders {

namespace {

// Two sections, the second for negative amounts, both with two decimals.
const QString kPara = QStringLiteral(",0.00;-,0.00");

} // namespace

// Writes a single row and opens no transaction of its own; a caller that needs the row to stand or
// fall with other writes has to open one, as sepeteEkle does. Texts go through metin, so an unset
// field is stored as empty text and not as NULL.
void bakiyeIslemEkle(db::Connection &c, const BakiyeIslem &b)
{
    db::Query q(c);
    q.addLine(QStringLiteral("INSERT INTO tb_siparisbakiyeislem"));
    q.addLine(QStringLiteral("(cari_kod,islem_tarih,stok_kodu,siparis_no,kalan_miktar,islem,durum,ACIKLAMA,KAYITID,TERMINALNO)"));
    q.addLine(QStringLiteral("VALUES"));
    q.addLine(QStringLiteral("(:cari_kod,:islem_tarih,:stok_kodu,:siparis_no,:kalan_miktar,:islem,:durum,:ACIKLAMA,:KAYITID,:TERMINALNO)"));
    q.setParam(QStringLiteral("cari_kod"), metin(b.cariKod));
    q.setParam(QStringLiteral("islem_tarih"), b.islemTarih);
    q.setParam(QStringLiteral("stok_kodu"), metin(b.stokKodu));
    q.setParam(QStringLiteral("siparis_no"), metin(b.siparisNo));
    q.setParam(QStringLiteral("kalan_miktar"), b.kalanMiktar);
    q.setParam(QStringLiteral("islem"), metin(b.islem));
    q.setParam(QStringLiteral("durum"), metin(b.durum));
    // Cut here as well as in setAciklama, because other callers hand over their text uncut.
    q.setParam(QStringLiteral("ACIKLAMA"), metin(b.aciklama.left(BakiyeIslemKarar::kAciklamaUzunluk)));
    q.setParam(QStringLiteral("KAYITID"), metin(b.kayitId));
    q.setParam(QStringLiteral("TERMINALNO"), b.terminalNo);
    q.exec();
}

// Both limits are sent as midnight of their day, so the procedure gets no time of day. The result
// is never null, which lets callers count rows without a test.
db::RowSetPtr siparisBakiyeleriYukle(db::Connection &c, const QString &cariKod, const QDate &ilk, const QDate &son)
{
    db::Query q(c, QStringLiteral("EXEC ap_MSiparisBak :CARKODS,:ILKTARIH,:SONTARIH"));
    q.setParam(QStringLiteral("CARKODS"), metin(cariKod));
    q.setParam(QStringLiteral("ILKTARIH"), QDateTime(ilk, QTime(0, 0)));
    q.setParam(QStringLiteral("SONTARIH"), QDateTime(son, QTime(0, 0)));
    q.open();
    return q.rows() ? q.rows() : std::make_shared<db::RowSet>();
}

// ---------------------------------------------------------------------------

SiparisBakiyeleri::SiparisBakiyeleri(db::Connection &c, dialogs::Dialogs &dialogs, const signin::TProgramUser &user)
    : m_c(c), m_dialogs(dialogs), m_user(user)
{
    // Only the period is set here; the list stays unloaded until getir is called.
    varsayilanTarihler(QDate::currentDate());
}

// With a bugun in 2020 the period starts on 1 January 2019 and ends on bugun itself. The day is a
// parameter, so the rule does not depend on the clock.
void SiparisBakiyeleri::varsayilanTarihler(const QDate &bugun)
{
    // Open balances go back a long way: from the start of last year.
    baslangic = QDate(bugun.year() - 1, 1, 1);
    bitis = bugun;
}

void SiparisBakiyeleri::getir()
{
    // Without a customer there is nothing to ask for, and the rows and focus stay as they are.
    if (m_user.CariKodu.isEmpty()) return;
    m_satirlar = siparisBakiyeleriYukle(m_c, m_user.CariKodu, baslangic, bitis);
    // Keeps the focus on an existing row after a reload: focus 9 with 4 rows left becomes 3. For
    // an empty list the inner qMax turns the upper limit from -1 into 0, since qBound needs a
    // range that is not reversed.
    odak = qBound(0, odak, qMax(0, satirSayisi() - 1));
}

QVariant SiparisBakiyeleri::deger(int row, const QString &field) const { return hucre(m_satirlar, row, field); }

bool SiparisBakiyeleri::islemlerGorunur() const { return m_user.isPlasiyer(); }

bool SiparisBakiyeleri::sepeteEkle()
{
    if (!m_dialogs.sorgu(QStringLiteral("Sipariş bakiyesi sepete eklenecek onaylıyormusunuz"))) return false;
    if (satirSayisi() == 0) return false;
    // The focus is limited again in case it no longer fits the list. The row count was tested just
    // before, so the upper limit cannot be negative.
    const int r = qBound(0, odak, satirSayisi() - 1);
    const QString stok = db::asText(deger(r, QStringLiteral("stok_kodu")));
    const double kalan = db::asFloat(deger(r, QStringLiteral("KALANMIK")));
    // The cancelling operation and the basket line go in together.
    db::Transaction tx(m_c);
    BakiyeIslem b;
    b.cariKod = m_user.CariKodu;
    b.islemTarih = QDate::currentDate();
    b.stokKodu = stok;
    b.siparisNo = db::asText(deger(r, QStringLiteral("FISNO")));
    b.kalanMiktar = kalan;
    // The remainder is cancelled in the old order because the same quantity goes into the basket.
    // Left open, it would stand in both places.
    b.islem = QStringLiteral("IPTAL");
    b.aciklama = QStringLiteral("Sepete eklendi.");
    b.durum = QStringLiteral("A");
    b.kayitId = m_user.kayitId();
    b.terminalNo = m_user.TerninalNo;
    bakiyeIslemEkle(m_c, b);
    basket::SepetSatiri s;
    s.stokKodu = stok;
    s.miktar = kalan;
    s.cepIsk = 0;
    s.spNot = QStringLiteral("Sipariş Bakiyeden");
    s.ozelFiyat = 0;
    basket::qrySepetInsert(m_c, m_user, s);
    // Reached only when both inserts went through; an exception from either skips it. The success
    // message waits until after the commit for the same reason.
    tx.commit();
    m_dialogs.uyari(QStringLiteral("Sipariş Bakiyesi ") + stok + QStringLiteral(" Kodlu stok ") + util::formatFloat(QString(), kalan)
                        + QStringLiteral(" adet olarak eklendi"),
                    dialogs::UyariTip::Olumlu);
    return true;
}

// STOK_BAKIYE is defined but hidden: the list shows the state text in STOK_DURUM, and the figure
// stays available as a column.
dialogs::ListDef SiparisBakiyeleri::listDef()
{
    dialogs::ListDef d;
    d.name = QStringLiteral("SiparisBakiyeleri");
    d.columns << kolon(QStringLiteral("FISNO"), QStringLiteral("Sipariş No"), {}, 120)
              << kolon(QStringLiteral("sthar_tarih"), QStringLiteral("Tarihi"), QStringLiteral("dd.mm.yyyy"), 80)
              << kolon(QStringLiteral("stok_kodu"), QStringLiteral("Stok Kodu"), {}, 110)
              << kolon(QStringLiteral("stok_Adi"), QStringLiteral("Stok Adı"), {}, 200)
              << kolon(QStringLiteral("URETICI_KODU"), QStringLiteral("Üretici Kodu"), {}, 100)
              << kolon(QStringLiteral("MARKA"), QStringLiteral("Marka"), {}, 90)
              << kolon(QStringLiteral("STOK_DURUM"), QStringLiteral("Stok Durumu"), {}, 70, dialogs::Align::Center)
              << kolon(QStringLiteral("STOK_BAKIYE"), QStringLiteral("Bakiye"), {}, 60, dialogs::Align::Right, false)
              << kolon(QStringLiteral("STHAR_GCMIK"), QStringLiteral("Sipariş Miktarı"), {}, 80, dialogs::Align::Right)
              << kolon(QStringLiteral("TESLIMMIK"), QStringLiteral("Gönderilen Miktar"), {}, 80, dialogs::Align::Right)
              << kolon(QStringLiteral("KALANMIK"), QStringLiteral("Kalan Miktar"), {}, 80, dialogs::Align::Right);
    return d;
}

// ---------------------------------------------------------------------------

BakiyeIslemKarar::BakiyeIslemKarar(db::Connection &c, dialogs::Dialogs &dialogs, const signin::TProgramUser &user)
    : m_c(c), m_dialogs(dialogs), m_user(user)
{
}

// Copies the rows into Satir records, because each needs room for the user's choice and note
// beside the loaded values. A new load therefore discards the choices made so far. The field names
// are those SiparisBakiyeleri shows, with NETTUTAR in addition for the total. A column missing
// from b is read as an invalid QVariant, not as an error.
void BakiyeIslemKarar::yukle(const db::RowSet &b)
{
    m_satirlar.clear();
    auto v = [&](int r, const char *f) {
        const int col = b.indexOf(QString::fromLatin1(f));
        return col < 0 ? QVariant() : b.at(r, col);
    };
    for (int r = 0; r < b.rowCount(); ++r) {
        Satir s;
        s.tarih = db::asDateTime(v(r, "sthar_tarih")).date();
        s.siparisNo = db::asText(v(r, "FISNO"));
        s.stokKodu = db::asText(v(r, "stok_kodu"));
        s.stokAdi = db::asText(v(r, "stok_Adi"));
        s.ureticiKodu = db::asText(v(r, "URETICI_KODU"));
        s.marka = db::asText(v(r, "MARKA"));
        s.durum = db::asText(v(r, "STOK_DURUM"));
        s.bakiye = db::asFloat(v(r, "STOK_BAKIYE"));
        s.kalanMiktar = db::asFloat(v(r, "KALANMIK"));
        s.netTutar = db::asFloat(v(r, "NETTUTAR"));
        m_satirlar << s;
    }
}

// Any text other than the two codes clears the choice, which is how a row is taken out again. A
// row outside the list is ignored.
void BakiyeIslemKarar::setIslem(int row, const QString &islem)
{
    if (row < 0 || row >= m_satirlar.size()) return;
    m_satirlar[row].islem = (islem == QLatin1String("IPTAL") || islem == QLatin1String("SEVK")) ? islem : QString();
}

void BakiyeIslemKarar::setAciklama(int row, const QString &aciklama)
{
    if (row < 0 || row >= m_satirlar.size()) return;
    // Cut on entry, so the row already holds the text that will be stored and nothing gets lost
    // unseen on saving.
    m_satirlar[row].aciklama = aciklama.left(kAciklamaUzunluk);
}

// Counts only what is to be shipped: rows of 100 SEVK, 50 IPTAL and 30 SEVK give 130. Cancelled
// and undecided rows add nothing.
double BakiyeIslemKarar::seciliTutar() const
{
    double t = 0;
    for (const Satir &s : m_satirlar)
        if (s.islem == QLatin1String("SEVK")) t += s.netTutar;
    return t;
}

QString BakiyeIslemKarar::etiket() const { return QStringLiteral("Seçilenlerin Tutarı : ") + tutar00(seciliTutar()); }

// Turns the stored codes into the words on the screen; the codes themselves must stay as they are,
// since setIslem, seciliTutar and ciftTikla compare against them. Any other value gives an empty
// text.
QString BakiyeIslemKarar::islemMetni(const QString &islem)
{
    if (islem == QLatin1String("IPTAL")) return QStringLiteral("İptal Et");
    if (islem == QLatin1String("SEVK")) return QStringLiteral("Sevk Et");
    return QString();
}

bool BakiyeIslemKarar::kaydet()
{
    // The loop ends at the first row with a choice. That row serves twice: it proves that
    // something was chosen, and its note is the one tested below.
    int ilk = -1;
    for (int i = 0; i < m_satirlar.size() && ilk < 0; ++i)
        if (!m_satirlar[i].islem.isEmpty()) ilk = i;
    if (ilk < 0) {
        m_dialogs.uyari(QStringLiteral("En az bir sipariş için işlem seçmelisiniz..."), dialogs::UyariTip::Dikkat);
        return false;
    }
    // Trimmed for the test only, so a note of nothing but blanks is refused while a valid one is
    // stored as typed.
    if (m_satirlar[ilk].aciklama.trimmed().isEmpty()) {
        m_dialogs.uyari(QStringLiteral("Açıklama kısmını doldurmalısınız..."), dialogs::UyariTip::Dikkat);
        return false;
    }
    if (!m_dialogs.sorgu(QStringLiteral("Sipariş Bakiye İşlemleri kaydedilecek eminmisiniz?."))) return false;
    for (const Satir &s : m_satirlar) {
        // Rows without a choice leave no record. The others are written with their own code, note
        // and remaining quantity, all under the current customer and today's date.
        if (s.islem.isEmpty()) continue;
        BakiyeIslem b;
        b.cariKod = m_user.CariKodu;
        b.islemTarih = QDate::currentDate();
        b.stokKodu = s.stokKodu;
        b.siparisNo = s.siparisNo;
        b.kalanMiktar = s.kalanMiktar;
        b.islem = s.islem;
        b.aciklama = s.aciklama;
        b.kayitId = m_user.kayitId();
        b.terminalNo = m_user.TerninalNo;
        b.durum = QStringLiteral("A");
        bakiyeIslemEkle(m_c, b);
    }
    return true;
}

// ---------------------------------------------------------------------------

BakiyeIslemMasasi::BakiyeIslemMasasi(db::Connection &c, dialogs::Dialogs &dialogs, const signin::TProgramUser &user)
    : m_c(c), m_dialogs(dialogs), m_user(user)
{
}

// Replaces the whole set, so a row number kept from before may point to another operation or past
// the end.
void BakiyeIslemMasasi::yenile()
{
    db::Query q(m_c, QStringLiteral("EXEC ap_SiparisBakiyeIslemleri"));
    q.open();
    m_satirlar = q.rows() ? q.rows() : std::make_shared<db::RowSet>();
}

QVariant BakiyeIslemMasasi::deger(int row, const QString &field) const { return hucre(m_satirlar, row, field); }

// Closes every operation in the loaded list, whatever its code and wherever the focus is. It goes
// by the rows as last loaded, so an operation recorded since then stays open and appears with the
// reload at the end.
void BakiyeIslemMasasi::islemleriKapat()
{
    if (satirSayisi() == 0) return;
    if (!m_dialogs.sorgu(QStringLiteral("Sipariş Bakiye İşlemleri Kapatılacak Eminmisiniz.."))) return;
    for (int r = 0; r < satirSayisi(); ++r)
        bakiyeIslemKapat(m_c, m_user.PlasiyerKodu, db::asInt(deger(r, QStringLiteral("inc_key_no"))));
    m_dialogs.uyari(QStringLiteral("İşlemler tamamlandı.."), dialogs::UyariTip::Olumlu);
    yenile();
}

// SEVK leads to the delivery-note window and IPTAL to the closing window, both for the customer of
// the row. A row with any other code does nothing, not even a reload.
void BakiyeIslemMasasi::ciftTikla(int row)
{
    if (row < 0 || row >= satirSayisi()) return;
    const QString islem = db::asText(deger(row, QStringLiteral("islem")));
    const QString cari = db::asText(deger(row, QStringLiteral("cari_kod")));
    if (islem == QLatin1String("SEVK")) {
        if (m_view) m_view->irsaliyeAc(cari);
    } else if (islem == QLatin1String("IPTAL")) {
        if (m_view) m_view->kapatmaAc(cari);
    } else {
        return;
    }
    // Either window may have dealt with operations of this customer, so the list is read again
    // once the call returns.
    yenile();
}

// inc_key_no has no column here, yet islemleriKapat reads it from the same rows; the procedure has
// to go on returning it.
dialogs::ListDef BakiyeIslemMasasi::listDef()
{
    dialogs::ListDef d;
    d.name = QStringLiteral("BakiyeIslemMasasi");
    d.columns << kolon(QStringLiteral("cari_kod"), QStringLiteral("Cari Kod"), {}, 90)
              << kolon(QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"), {}, 200)
              << kolon(QStringLiteral("islem_tarih"), QStringLiteral("Tarih"), QStringLiteral("dd.mm.yyyy"), 80)
              << kolon(QStringLiteral("stok_kodu"), QStringLiteral("Stok Kodu"), {}, 110)
              << kolon(QStringLiteral("stok_adi"), QStringLiteral("Stok Adı"), {}, 200)
              << kolon(QStringLiteral("siparis_no"), QStringLiteral("Sipariş No"), {}, 120)
              << kolon(QStringLiteral("kalan_miktar"), QStringLiteral("Kalan Miktar"), {}, 80, dialogs::Align::Right)
              << kolon(QStringLiteral("islem"), QStringLiteral("İşlem"), {}, 60)
              << kolon(QStringLiteral("ACIKLAMA"), QStringLiteral("Not"), {}, 200);
    return d;
}

// ---------------------------------------------------------------------------

db::RowSetPtr plsSiparisBakiye(db::Connection &c, const signin::TProgramUser &user)
{
    db::Query q(c, QStringLiteral("EXEC ap_PlsSiparisBakiye :PLASIYERKODU,:SUBEKODU"));
    // An empty representative code is sent as NULL, not as empty text as metin would do it. The
    // branch parameter is NULL in every call.
    q.setParam(QStringLiteral("PLASIYERKODU"), user.CariPlasiyerKodu.isEmpty() ? QVariant() : QVariant(user.CariPlasiyerKodu));
    q.setParam(QStringLiteral("SUBEKODU"), QVariant());
    q.open();
    return q.rows() ? q.rows() : std::make_shared<db::RowSet>();
}

dialogs::ListDef plsSiparisBakiyeListesi()
{
    const QString adet = QStringLiteral(",0.;-,0.");
    dialogs::ListDef d;
    d.name = QStringLiteral("PlsSiparisBakiye");
    d.columns << kolon(QStringLiteral("PLASIYER_KODU"), QStringLiteral("Plasiyer Kodu"), {}, 80)
              << kolon(QStringLiteral("CARI_ISIM"), QStringLiteral("Cari İsim"), {}, 200)
              << kolon(QStringLiteral("IL"), QStringLiteral("İl"), {}, 80)
              << kolon(QStringLiteral("ILCE"), QStringLiteral("İlçe"), {}, 80)
              << kolon(QStringLiteral("FISNO"), QStringLiteral("Siparis No"), {}, 120)
              << kolon(QStringLiteral("TARIH"), QStringLiteral("Tarih"), QStringLiteral("dd.mm.yyyy"), 80)
              << kolon(QStringLiteral("STOK_KODU"), QStringLiteral("Stok Kodu"), {}, 110)
              << kolon(QStringLiteral("STOK_ADI"), QStringLiteral("Stok Adı"), {}, 200)
              << kolon(QStringLiteral("URETICI_KODU"), QStringLiteral("Üretici Kodu"), {}, 100)
              << kolon(QStringLiteral("MARKA"), QStringLiteral("Marka"), {}, 90);
    // The four quantity columns differ only in field and caption. The first entry spells out
    // std::pair so that the list has a type and the others can do with braces. Captions are read
    // as UTF-8 for their Turkish letters. Cells and footer share one format, so a sum looks like
    // the figures above it.
    for (auto [f, c] : {std::pair{"STOK_BAKIYE", "Stok Bakiye"}, {"SIPARIS_MIKTARI", "Sipariş Miktarı"}, {"SEVK_EDILEN", "Sevk Edilen"}, {"KALAN_MIKTAR", "Kalan Miktar"}}) {
        dialogs::ListColumn k = kolon(QString::fromLatin1(f), QString::fromUtf8(c), adet, 80, dialogs::Align::Right);
        k.footer = dialogs::FooterKind::Sum;
        k.footerFormat = adet;
        d.columns << k;
    }
    // Built apart from the loop because it is an amount: it needs two decimals and a wider column,
    // but is summed in the footer in the same way.
    dialogs::ListColumn t = kolon(QStringLiteral("kalantutar"), QStringLiteral("Kalan Tutar"), kPara, 90, dialogs::Align::Right);
    t.footer = dialogs::FooterKind::Sum;
    t.footerFormat = kPara;
    d.columns << t;
    return d;
}

// Lists the orders for one stock rather than for one customer. The branch goes as 0 here, whereas
// plsSiparisBakiye sends NULL.
db::RowSetPtr stokMusteriSiparis(db::Connection &c, const QString &stokKodu)
{
    db::Query q(c, QStringLiteral("EXEC ap_StokMusteriSiparis :STOKKODU,:SUBEKODU"));
    q.setParam(QStringLiteral("STOKKODU"), metin(stokKodu));
    q.setParam(QStringLiteral("SUBEKODU"), 0);
    q.open();
    return q.rows() ? q.rows() : std::make_shared<db::RowSet>();
}

// The quantities have neither a number format nor a footer sum, unlike those in
// plsSiparisBakiyeListesi.
dialogs::ListDef stokMusteriSiparisListesi()
{
    dialogs::ListDef d;
    d.name = QStringLiteral("StokMusteriSiparis");
    d.columns << kolon(QStringLiteral("TARIH"), QStringLiteral("Tarih"), QStringLiteral("dd.mm.yyyy"), 80)
              << kolon(QStringLiteral("FISNO"), QStringLiteral("Fiş No"), {}, 120)
              << kolon(QStringLiteral("STOK_KODU"), QStringLiteral("Stok Kodu"), {}, 110)
              << kolon(QStringLiteral("CARI_ISIM"), QStringLiteral("Cari İsim"), {}, 220)
              << kolon(QStringLiteral("SIPARIS_MIKTARI"), QStringLiteral("Sipariş Miktarı"), {}, 80, dialogs::Align::Right)
              << kolon(QStringLiteral("TESLIM_MIKTARI"), QStringLiteral("Teslim Miktarı"), {}, 80, dialogs::Align::Right)
              << kolon(QStringLiteral("KALAN_MIKTAR"), QStringLiteral("Kalan Miktar"), {}, 80, dialogs::Align::Right);
    return d;
}

// Uses the same procedure as SiparisBakiyeleri, with limits so far apart that they act as no
// period at all. The dates chosen in that list have no influence here.
db::RowSetPtr cariBazindaBakiye(db::Connection &c, const signin::TProgramUser &user)
{
    return siparisBakiyeleriYukle(c, user.CariKodu, QDate(1900, 1, 1), QDate(2050, 12, 31));
}

// A shorter choice of the columns in SiparisBakiyeleri::listDef. The field names agree because
// both lists are filled by siparisBakiyeleriYukle.
dialogs::ListDef cariBazindaBakiyeListesi()
{
    dialogs::ListDef d;
    d.name = QStringLiteral("CariBazindaBakiye");
    d.columns << kolon(QStringLiteral("sthar_tarih"), QStringLiteral("Tarihi"), QStringLiteral("dd.mm.yyyy"), 80)
              << kolon(QStringLiteral("stok_kodu"), QStringLiteral("Stok Kodu"), {}, 110)
              << kolon(QStringLiteral("stok_Adi"), QStringLiteral("Stok Adı"), {}, 220)
              << kolon(QStringLiteral("STHAR_GCMIK"), QStringLiteral("Sipariş Miktarı"), {}, 80, dialogs::Align::Right)
              << kolon(QStringLiteral("TESLIMMIK"), QStringLiteral("Gönderilen Miktar"), {}, 80, dialogs::Align::Right)
              << kolon(QStringLiteral("KALANMIK"), QStringLiteral("Kalan Miktar"), {}, 80, dialogs::Align::Right);
    return d;
}

// Hands the copying of the lines to a single procedure call, so no line passes through the
// program. False means that the user declined or that listeDolu said there was nothing to copy; in
// both cases the basket is untouched. An exception from the call leaves before the success
// message.
bool siparisToSepet(db::Connection &c, dialogs::Dialogs &dialogs, const signin::TProgramUser &user, const QVariant &siparisNo, bool listeDolu)
{
    if (!dialogs.sorgu(QStringLiteral("Siparişin içeriğini sepete tekrar eklensin mi?"))) return false;
    if (!listeDolu) return false;
    db::Query q(c, QStringLiteral("EXEC ap_SiparisToSepet :SIPNO,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:KAYITID"));
    q.setParam(QStringLiteral("SIPNO"), siparisNo);
    q.setParam(QStringLiteral("PLASIYERMI"), metin(user.Plasiyermi));
    q.setParam(QStringLiteral("PLASIYERKODU"), metin(user.PlasiyerKodu));
    q.setParam(QStringLiteral("TERMINALNO"), user.TerninalNo);
    q.setParam(QStringLiteral("KAYITID"), metin(user.kayitId()));
    q.exec();
    dialogs.uyari(QStringLiteral("Siparişin tüm kalemleri sepete eklendi"), dialogs::UyariTip::Olumlu);
    return true;
}

} // namespace bx::orders
