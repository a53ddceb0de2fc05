/*
 * Holds one order in memory as a header row and a set of lines, and writes line edits, totals,
 * approval and deletion back to the database. ac() has to run first, because it sets the order
 * number that the header, line, grade and total queries filter on. Both row sets are replaced
 * whole on a reload and not edited in place. After a line edit or delete the lines are read again,
 * toplamHesapla sums them in the database, stores the sums in the header and reloads it, and the
 * view is told to redraw. StokGuncelleme works on a copy of one line and leaves the totals to
 * satirDegistir.
 */
#include "orders/siparisdetay.h"
#include "orders/listeortak.h"
#include "db/query.h"
#include "db/sqltext.h"
#include "db/values.h"
#include "dialogs/dialogs.h"
#include "signin/programuser.h"
#include "util/formats.h"

#include <cmath>

namespace bx::orders {

namespace {

// The inner join means an order whose customer has no card in tb_carisabit gives no header row,
// and baslikVar() is then false. Both tables have a plasiyer_kodu, so the card's one gets the
// alias kart_plasiyer_kodu. satir_isk is what remains of the total discount once the three general
// amounts are taken off.
const QString kBaslikSql = QStringLiteral(
    "SELECT CAST((CASE WHEN ISNULL(c.KOSUL_KODU,'') <> '' THEN 1 ELSE 0 END) AS BIT) AS ISKOSUL,\n"
    "s.siparis_no, s.cari_kodu, c.cari_isim, s.tarih, s.plasiyermi, s.plasiyer_kodu, s.muhasebe_onay,\n"
    "c.kosul_kodu, s.ISNAKLIYE, c.plasiyer_kodu AS kart_plasiyer_kodu, s.siparis_not, s.brut_toplam, s.iskonto,\n"
    "s.CARICARPAN, s.SUBE_KODU, s.DEPO_KODU, s.NAKLIYE_TUTAR,\n"
    "(s.iskonto - s.genel_isk1t - s.genel_isk2t - s.genel_isk3t) AS satir_isk,\n"
    "(s.brut_toplam - s.iskonto) AS aratoplam, s.kdv, s.genel_toplam, s.vade,\n"
    "s.genel_isk1t, s.genel_isk2t, s.genel_isk3t, s.genel_isk1o, s.genel_isk2o, s.genel_isk3o,\n"
    "s.kayit_carikodu, s.SEVKTIPI, s.SEVKFIRMA\n"
    "FROM tb_siparis s\n"
    "JOIN tb_carisabit c ON s.cari_kodu = c.cari_kod\n"
    "WHERE s.siparis_no = :siparis_no");

} // namespace

SiparisDetay::SiparisDetay(db::Connection &c, dialogs::Dialogs &dialogs, const signin::TProgramUser &user, const SiparisAyarlari &ayar,
                           erp::NetOpenX &erp)
    : m_c(c), m_dialogs(dialogs), m_user(user), m_ayar(ayar), m_erp(erp)
{
}

// An unloaded header and an unknown field both give an invalid QVariant, so callers can ask for a
// field without checking first.
QVariant SiparisDetay::baslik(const QString &field) const
{
    if (!baslikVar()) return {};
    const int col = m_baslik->indexOf(field);
    return col < 0 ? QVariant() : m_baslik->at(0, col);
}

QString SiparisDetay::baslikMetin(const QString &field) const { return db::asText(baslik(field)); }

// The row is checked against the current lines, since a reload can leave fewer of them than the
// view last showed.
QVariant SiparisDetay::kalem(int row, const QString &field) const
{
    if (!m_kalemler || row < 0 || row >= m_kalemler->rowCount()) return {};
    const int col = m_kalemler->indexOf(field);
    return col < 0 ? QVariant() : m_kalemler->at(row, col);
}

// A code other than N or A is returned as it stands, so a new type still shows something.
QString SiparisDetay::sevkiyatTipiMetni() const
{
    const QString t = baslikMetin(QStringLiteral("SEVKTIPI"));
    if (t == QLatin1String("N")) return QStringLiteral("NORMAL SEVKİYAT");
    if (t == QLatin1String("A")) return QStringLiteral("ACİL SEVKİYAT");
    return t;
}

// One configured company does without order deletion. siparisiSil asks this again, so the rule
// does not depend on the button being hidden.
bool SiparisDetay::siparisSilGorunur() const { return m_ayar.FCompanyBr != QLatin1String("Xandel"); }

// Called again at the end of toplamHesapla, so that m_baslik carries the totals just written.
void SiparisDetay::baslikYukle()
{
    db::Query q(m_c, kBaslikSql);
    q.setParam(QStringLiteral("siparis_no"), m_siparisNo);
    q.open();
    m_baslik = q.rows();
}

void SiparisDetay::kalemleriYukle()
{
    db::Query q(m_c, QStringLiteral("EXEC ap_SiparisDetayKalem :siparis_no"));
    q.setParam(QStringLiteral("siparis_no"), m_siparisNo);
    q.open();
    // A null result becomes an empty row set, so after a load m_kalemler is never null and only
    // the row count matters.
    m_kalemler = q.rows() ? q.rows() : std::make_shared<db::RowSet>();
}

// Clears what the previous order left behind before loading, because the same object can be opened
// for one order after another. Balance and grade are skipped for an order without lines and then
// stay at zero and blank.
bool SiparisDetay::ac(qint64 siparisNo)
{
    m_siparisNo = siparisNo;
    tarih = QDate::currentDate();
    basim = m_ayar.IsPrintCheck;
    seri = m_ayar.SeriNo.left(1);
    netsisNo.clear();
    cevap.clear();
    m_baslik.reset();
    m_kalemler.reset();
    m_puan.clear();
    m_borc = m_alacak = m_bakiyeTutar = 0;
    try {
        baslikYukle();
        kalemleriYukle();
        if (kalemSayisi() > 0) {
            bakiyeYukle();
            puanHesapla();
        }
    } catch (const std::exception &e) {
        // A failure in the balance or grade query also drops a header and lines that did load, so
        // the window shows either the full order or none. The view is still told to redraw.
        m_baslik.reset();
        m_kalemler.reset();
        m_dialogs.uyari(QStringLiteral("Sipariş Açılamadı : ") + hataMetni(e), dialogs::UyariTip::Dikkat);
        yuklendi();
        return false;
    }
    if (m_ayar.IsPlasiyerChange) {
        db::Query q(m_c, QStringLiteral("EXEC ap_GetPlasiyer"));
        q.open();
        m_plasiyerler = q.rows();
        // The choice starts at the representative on the customer's card, not at the one stored in
        // the order.
        plasiyerKodu = baslikMetin(QStringLiteral("kart_plasiyer_kodu"));
    }
    yuklendi();
    return true;
}

void SiparisDetay::bakiyeYukle()
{
    db::Query q(m_c);
    // SUM without GROUP BY returns one row even when the account has no movements, and its sums
    // are then NULL. NULL > 0 is not true, so the CASE gives 0 there, as it does for a negative
    // sum.
    q.addLine(QStringLiteral("SELECT case when sum(borc)>0 then sum(borc) else 0 end TBORC "));
    q.addLine(QStringLiteral(",case when sum(alacak)>0 then sum(alacak) else 0 end TALACAK "));
    q.addLine(QStringLiteral(" from tblcahar where cari_kod=:cari_kod"));
    // The balance belongs to the account in kayit_carikodu, which is a separate header field from
    // the cari_kodu used for the line totals.
    q.setParam(QStringLiteral("cari_kod"), metin(baslikMetin(QStringLiteral("kayit_carikodu"))));
    q.open();
    m_borc = m_alacak = 0;
    if (!q.isEmpty()) {
        m_borc = q.toFloat(QStringLiteral("TBORC"));
        m_alacak = q.toFloat(QStringLiteral("TALACAK"));
    }
    // The balance is kept without its sign: debit 1500 and credit 2000 give 500. Which side is
    // larger has to be read from m_borc and m_alacak.
    m_bakiyeTutar = std::fabs(m_borc - m_alacak);
}

// Each upper bound belongs to its own grade: 30 is B, anything above it is A, and a margin of zero
// or a loss is H.
QString SiparisDetay::puanHarfi(double marj)
{
    // Margins come out of a division; bounds such as 5 and 30 must hold exactly.
    const double m = std::round(marj * 1e9) / 1e9;
    if (m <= 0) return QStringLiteral("H");
    if (m <= 5) return QStringLiteral("G");
    if (m <= 10) return QStringLiteral("F");
    if (m <= 15) return QStringLiteral("E");
    if (m <= 20) return QStringLiteral("D");
    if (m <= 25) return QStringLiteral("C");
    if (m <= 30) return QStringLiteral("B");
    return QStringLiteral("A");
}

void SiparisDetay::puanHesapla()
{
    db::Query q(m_c);
    // Lines whose stock code is not in tb_stoksabit fall out of both sums, so sales and purchase
    // amounts cover the same lines.
    q.addLine(QStringLiteral("select sum(netfiyat*miktar) nettoplam,sum(alis_fiat1*miktar) as alistoplam from tb_siparisdetay,tb_stoksabit where siparis_no=:siparis_no "));
    q.addLine(QStringLiteral(" and tb_siparisdetay.stok_kodu=tb_stoksabit.stok_kodu"));
    q.setParam(QStringLiteral("siparis_no"), m_siparisNo);
    q.open();
    // Cleared before the early returns, so that an old grade cannot outlive a change of the lines.
    m_puan.clear();
    if (q.isEmpty()) return;
    const double net = q.toFloat(QStringLiteral("nettoplam"));
    const double alis = q.toFloat(QStringLiteral("alistoplam"));
    // Without a net amount the margin has no meaning: no grade.
    if (net == 0) return;
    // The margin is a share of the sales amount, not of the cost: net 1000 and purchase 750 give
    // 25, which is C.
    m_puan = puanHarfi((net - alis) * 100 / net);
}

// Sums in the database, not over m_kalemler, so line changes must be written before the call.
// Without a header there are no general discount rates and nothing is written.
void SiparisDetay::toplamHesapla()
{
    if (!baslikVar()) return;
    // The three general discounts compound, so their order does not matter here. Rates of 10, 5
    // and 0 leave 0.9 * 0.95 * 1 = 0.855 of the price, not 0.85.
    const double g = (1 - baslik(QStringLiteral("genel_isk1o")).toDouble() / 100)
                     * (1 - baslik(QStringLiteral("genel_isk2o")).toDouble() / 100)
                     * (1 - baslik(QStringLiteral("genel_isk3o")).toDouble() / 100);
    // The factor goes into the statement as text, with a decimal point.
    const QString gs = util::formatFloat(QString(), g).replace(u',', u'.');
    // The six line discounts differ per row, so they stay an SQL expression that the server works
    // out for each line, while the general factor is one constant for the whole order.
    const QString l = QStringLiteral("(1-isk1/100)*(1-isk2/100)*(1-isk3/100)*(1-isk4/100)*(1-isk5/100)*(1-isk6/100)");
    db::Query q(m_c);
    q.addLine(QStringLiteral("SELECT SUM(brutfiyat*miktar) AS Bruttutar,"));
    // iskonto holds line and general discounts together, satiriskonto the line part alone. With
    // gross 1000, a 20 % line discount and the factor 0.855, iskonto is 1000 * (1 - 0.684) = 316
    // and satiriskonto is 200.
    q.addLine(QStringLiteral("SUM(miktar*brutfiyat*(1-%1*%2)) AS iskonto,").arg(gs, l));
    q.addLine(QStringLiteral("SUM(miktar*brutfiyat*%1*%2*(kdv_orani/100)) AS kdv,").arg(gs, l));
    q.addLine(QStringLiteral("SUM(miktar*brutfiyat*(1-%1)) AS satiriskonto").arg(l));
    q.addLine(QStringLiteral("FROM tb_siparisdetay"));
    q.addLine(QStringLiteral("WHERE cari_kodu=:cari_kodu and siparis_no=:siparis_no"));
    q.setParam(QStringLiteral("cari_kodu"), metin(baslikMetin(QStringLiteral("cari_kodu"))));
    q.setParam(QStringLiteral("siparis_no"), m_siparisNo);
    q.open();
    SiparisToplam t;
    if (!q.isEmpty()) {
        t.brut = q.toFloat(QStringLiteral("Bruttutar"));
        t.iskonto = q.toFloat(QStringLiteral("iskonto"));
        t.kdv = q.toFloat(QStringLiteral("kdv"));
        t.satirIskonto = q.toFloat(QStringLiteral("satiriskonto"));
    }
    // Tax was summed on the discounted amount. In the same example 20 % tax on 684 is 136.8, so
    // the total is 1000 - 316 + 136.8 = 820.8.
    t.genelToplam = t.brut - t.iskonto + t.kdv;
    // The general discounts are split into amounts in sequence, each taken from what the one
    // before left. From n = 800, 10 % is 80 and 5 % of the remaining 720 is 36; 80 + 36 + 200
    // gives the 316 of iskonto again.
    const double n = t.brut - t.satirIskonto;
    t.genelIsk1t = baslik(QStringLiteral("genel_isk1o")).toDouble() / 100 * n;
    t.genelIsk2t = baslik(QStringLiteral("genel_isk2o")).toDouble() / 100 * (n - t.genelIsk1t);
    t.genelIsk3t = baslik(QStringLiteral("genel_isk3o")).toDouble() / 100 * (n - t.genelIsk1t - t.genelIsk2t);

    db::Query u(m_c);
    u.addLine(QStringLiteral("update tb_siparis set brut_toplam=:brut_toplam,kdv=:kdv,genel_toplam=:genel_toplam,iskonto=:iskonto,"));
    u.addLine(QStringLiteral("genel_isk1t=:genel_isk1t,genel_isk2t=:genel_isk2t,genel_isk3t=:genel_isk3t"));
    u.addLine(QStringLiteral("where siparis_no=:siparis_no"));
    u.setParam(QStringLiteral("brut_toplam"), t.brut);
    u.setParam(QStringLiteral("kdv"), t.kdv);
    u.setParam(QStringLiteral("genel_toplam"), t.genelToplam);
    u.setParam(QStringLiteral("iskonto"), t.iskonto);
    u.setParam(QStringLiteral("genel_isk1t"), t.genelIsk1t);
    u.setParam(QStringLiteral("genel_isk2t"), t.genelIsk2t);
    u.setParam(QStringLiteral("genel_isk3t"), t.genelIsk3t);
    u.setParam(QStringLiteral("siparis_no"), m_siparisNo);
    u.exec();
    m_toplam = t;
    // The header in memory still has the old totals at this point, and the view reads them from
    // there.
    baslikYukle();
}

void SiparisDetay::satirDegistir(int row)
{
    if (!m_ayar.SiparisDegisim || row < 0 || row >= kalemSayisi()) return;
    // The editor copies the values of the row while it is built and keeps no reference to the row
    // set, so reloading m_kalemler later does not touch it. It lives on the stack, so the view
    // must not keep it after stokGuncellemeAc returns.
    StokGuncelleme g(m_c, m_dialogs, m_ayar, *m_kalemler, row);
    if (m_view) m_view->stokGuncellemeAc(g);
    // Runs whether or not the dialog wrote anything, so changes made elsewhere in the meantime
    // show up too.
    kalemleriYukle();
    toplamHesapla();
    puanHesapla();
    yuklendi();
}

void SiparisDetay::satirSil(int row)
{
    if (row < 0 || row >= kalemSayisi()) return;
    if (m_dialogs.sorgu(QStringLiteral("Satır silinecek eminmisiniz..."))) {
        // The line is deleted by its inckeyno and not by stock code, so another line of the same
        // stock is left alone.
        db::Query q(m_c, QStringLiteral("DELETE FROM tb_siparisdetay where inckeyno=:inckeyno"));
        q.setParam(QStringLiteral("inckeyno"), kalem(row, QStringLiteral("inckeyno")));
        q.exec();
        kalemleriYukle();
        toplamHesapla();
    }
    // Also runs after a refusal, which only refreshes the grade and the display.
    puanHesapla();
    yuklendi();
}

void SiparisDetay::muhasebeOnay()
{
    // Only an order still at H can be approved, so a second call on an order loaded as E does
    // nothing.
    if (!baslikVar() || baslikMetin(QStringLiteral("muhasebe_onay")) != QLatin1String("H")) return;
    // The aging report comes before the question, so the user has seen it when answering.
    if (m_ayar.Yaslandirma && m_view) m_view->yaslandirmaGoster(baslikMetin(QStringLiteral("cari_kodu")));
    if (!m_dialogs.sorgu(QStringLiteral("Sipariş Carinin Muhasebe problemi yoksa onaylanacak eminmisiniz...")))
        return;
    db::Query q(m_c, QStringLiteral("update tb_siparis set muhasebe_onay='E',onaylayan=:onaylayan where siparis_no=:siparis_no"));
    q.setParam(QStringLiteral("onaylayan"), metin(m_user.KullaniciKodu));
    q.setParam(QStringLiteral("siparis_no"), m_siparisNo);
    q.exec();
    if (m_view) m_view->kapat();
}

void SiparisDetay::siparisiSil()
{
    if (!siparisSilGorunur()) return;
    if (!m_dialogs.sorgu(QStringLiteral("Sipariş Silinecek Eminmisiniz"))) return;
    // The row is not removed: the order gets status S with the user and the server's time, and its
    // lines stay in tb_siparisdetay.
    db::Query q(m_c, QStringLiteral("update tb_siparis set onaylanmis='S',ONAYLAYAN =:ONAYLAYAN,ONAY_TARIH =GETDATE() where siparis_no=:siparis_no"));
    q.setParam(QStringLiteral("ONAYLAYAN"), metin(m_user.KullaniciKodu));
    q.setParam(QStringLiteral("siparis_no"), m_siparisNo);
    q.exec();
    if (m_view) m_view->kapat();
}

// Without an isk4 column no row is red, so the check works on any row set.
bool SiparisDetay::kirmiziSatir(const db::RowSet &rows, int row)
{
    const int col = rows.indexOf(QStringLiteral("isk4"));
    return col >= 0 && row >= 0 && row < rows.rowCount() && db::asFloat(rows.at(row, col)) > 0;
}

dialogs::ListDef SiparisDetay::kalemListesi()
{
    const QString para = QStringLiteral(",0.00;-,0.00");
    const QString oran = QStringLiteral(",0.00;-,0.00");
    dialogs::ListDef d;
    d.name = QStringLiteral("SiparisDetayKalem");
    d.columns << kolon(QStringLiteral("SIRA"), QStringLiteral("Sira"), {}, 40, dialogs::Align::Right)
              << kolon(QStringLiteral("stok_kodu"), QStringLiteral("Stok Kodu"), {}, 110)
              << kolon(QStringLiteral("stok_adi"), QStringLiteral("Ürün Adı"), {}, 200)
              << kolon(QStringLiteral("sp_not"), QStringLiteral("Not"), {}, 100)
              << kolon(QStringLiteral("marka"), QStringLiteral("Marka"), {}, 90)
              << kolon(QStringLiteral("URETICI_KODU"), QStringLiteral("Üretici Kodu"), {}, 100)
              << kolon(QStringLiteral("RAF_KODU"), QStringLiteral("Raf Kodu"), {}, 70)
              << kolon(QStringLiteral("brutfiyat"), QStringLiteral("Brüt Fiyatı"), para, 80, dialogs::Align::Right)
              << kolon(QStringLiteral("miktar"), QStringLiteral("Miktar"), QStringLiteral("0"), 55, dialogs::Align::Right)
              << kolon(QStringLiteral("genel_isk1"), QStringLiteral("Genel 1 %"), oran, 60, dialogs::Align::Right)
              << kolon(QStringLiteral("genel_isk2"), QStringLiteral("Genel 2 %"), oran, 60, dialogs::Align::Right)
              << kolon(QStringLiteral("genel_isk3"), QStringLiteral("Genel 3 %"), oran, 60, dialogs::Align::Right);
    // The numbered names isk1 to isk6 match the fields that the StokGuncelleme constructor reads
    // from the same lines.
    for (int i = 1; i <= 6; ++i)
        d.columns << kolon(QStringLiteral("isk%1").arg(i), QStringLiteral("İsk%1 %").arg(i), oran, 55, dialogs::Align::Right);
    d.columns << kolon(QStringLiteral("netfiyat"), QStringLiteral("Net Fiyat"), QStringLiteral(",0.000;-,0.000"), 80, dialogs::Align::Right)
              << kolon(QStringLiteral("nettoplam"), QStringLiteral("Net Toplam"), para, 90, dialogs::Align::Right)
              << kolon(QStringLiteral("stok_bakiye"), QStringLiteral("Stok Bakiye"), {}, 70, dialogs::Align::Right);
    // The lambda captures nothing and gets the row set on each call, so the list definition can
    // outlive this object and any reload.
    d.rowStyle = [](const db::RowSet &rows, int row) {
        dialogs::CellStyle s;
        if (kirmiziSatir(rows, row)) {
            s.background = QColor(255, 205, 205);
            s.foreground = QColor(160, 0, 0);
        }
        return s;
    };
    return d;
}

dialogs::ListDef SiparisDetay::plasiyerListesi()
{
    dialogs::ListDef d;
    d.name = QStringLiteral("Plasiyer");
    d.columns << kolon(QStringLiteral("PLASIYER_KODU"), QStringLiteral("Plasiyer Kodu"), {}, 90)
              << kolon(QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama"), {}, 180);
    return d;
}

// ---------------------------------------------------------------------------

StokGuncelleme::StokGuncelleme(db::Connection &c, dialogs::Dialogs &dialogs, const SiparisAyarlari &ayar, const db::RowSet &kalemler, int row)
    : m_c(c), m_dialogs(dialogs), m_ayar(ayar)
{
    // A missing column yields an empty value instead of an error. The row itself is not checked
    // here; satirDegistir does that before it builds the object.
    auto v = [&](const char *f) {
        const int col = kalemler.indexOf(QString::fromLatin1(f));
        return col < 0 ? QVariant() : kalemler.at(row, col);
    };
    stokKodu = db::asText(v("stok_kodu"));
    urunAdi = db::asText(v("stok_adi"));
    brutFiyat = db::asFloat(v("brutfiyat"));
    stokBakiye = db::asFloat(v("stok_bakiye"));
    koliAdedi = db::asFloat(v("br1_payda"));
    miktar = db::asFloat(v("miktar"));
    const char *iskler[] = {"isk1", "isk2", "isk3", "isk4", "isk5", "isk6"};
    for (int i = 0; i < 6; ++i) isk[size_t(i)] = db::asFloat(v(iskler[i]));
    // The key fixes which line guncelle writes, whatever happens to the row order after this.
    m_key = db::asInt(v("inckeyno"));
}

bool StokGuncelleme::guncelle()
{
    // A line needs a quantity, and a discount is a share of the price.
    bool gecerli = miktar > 0;
    // Once false, the result stays false for the remaining discounts. The limits 0 and 100
    // themselves are allowed, and a NaN fails the comparisons.
    for (double x : isk) gecerli = gecerli && x >= 0 && x <= 100;
    if (!gecerli) {
        m_dialogs.uyari(QStringLiteral("Miktar sıfırdan büyük, iskontolar 0 ile 100 arasında olmalıdır."), dialogs::UyariTip::Dikkat);
        return false;
    }
    // Joins a transaction the caller has open, else runs in its own.
    db::Transaction tx(m_c);
    try {
        db::Query q(m_c);
        q.addLine(QStringLiteral("update  tb_siparisdetay set"));
        q.addLine(QStringLiteral("miktar=:miktar,"));
        for (int i = 1; i <= 6; ++i)
            q.addLine(i < 6 ? QStringLiteral("ISK%1 =:ISK%1,").arg(i) : QStringLiteral("ISK%1 =:ISK%1").arg(i));
        q.addLine(QStringLiteral("where inckeyno =:inckeyno"));
        q.setParam(QStringLiteral("miktar"), miktar);
        for (int i = 1; i <= 6; ++i) q.setParam(QStringLiteral("ISK%1").arg(i), isk[size_t(i - 1)]);
        q.setParam(QStringLiteral("inckeyno"), m_key);
        q.exec();
        tx.commit();
    } catch (const std::exception &) {
        m_c.rollback();
        m_dialogs.uyari(QStringLiteral("İşlem Tamamlanamadı.."), dialogs::UyariTip::Dikkat);
        // The edited values stay in the fields and guncellendi() is not set by this attempt, so
        // the user can try again.
        return false;
    }
    m_guncellendi = true;
    return true;
}

} // namespace bx::orders
