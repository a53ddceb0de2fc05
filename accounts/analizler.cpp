/*
 * Fetches the report data for the representative, sales-support and brand-sales screens and
 * describes the grids that show it. A query method binds its parameters by name, runs a procedure
 * and hands back the row set; the list builders name the fields of such sets as columns, so field
 * names on both sides must stay in step. The order analysis and the customer's brand sales are
 * kept in members, so they can be read again without a new query, and the Excel export works on
 * the kept orders. The double-click methods turn one row of a result into the data needed to open
 * an invoice.
 */
#include "accounts/analizler.h"

#include "accounts/export.h"
#include "accounts/hesaportak.h"
#include "db/query.h"
#include "db/values.h"
#include "dialogs/dialogs.h"
#include "signin/programuser.h"

namespace bx::accounts {

namespace {

// Dates are bound as midnight of the day, for the end of a range as well: 31 January goes out as
// 31 January 00:00. Counting the rest of that last day is therefore up to the procedure.
QDateTime gunBasi(const QDate &d)
{
    return QDateTime(d, QTime(0, 0));
}

// Takes the query by reference so that the caller can still ask it isEmpty() after the rows are
// taken. The result is returned or stored while the query itself is a local of the caller, so the
// rows are used after that query is gone.
db::RowSetPtr ac(db::Query &q)
{
    q.open();
    return q.rows();
}

} // namespace

// The connection, the dialogs and the user are held as references and must outlive this object.
// The user is read anew at each query, so a change to it shows in the next call. An empty
// girisYapildi is allowed and counts as signed in, see girisli().
Analizler::Analizler(db::Connection &c, dialogs::Dialogs &dialogs, const signin::TProgramUser &user, std::function<bool()> girisYapildi,
                     QString companyBr)
    : m_c(c), m_dialogs(dialogs), m_user(user), m_girisYapildi(std::move(girisYapildi)), m_companyBr(std::move(companyBr))
{
}

// Works in two steps, orders first and then their lines, and stores both in m_siparis. The
// returned reference points to that member, so the next call changes what an earlier caller sees.
const SiparisAnalizi &Analizler::siparisAnaliz(const QDate &bas, const QDate &bit)
{
    db::Query q(m_c, QStringLiteral("EXEC ap_SiparisAnaliz :PLASIYERKODU,:BASLANGIC,:BITIS"));
    q.setParam(QStringLiteral("PLASIYERKODU"), plasiyerFiltresi(m_user));
    q.setParam(QStringLiteral("BASLANGIC"), gunBasi(bas));
    q.setParam(QStringLiteral("BITIS"), gunBasi(bit));
    m_siparis.siparisler = ac(q);
    // Leaves before satirlar is assigned, so the lines of the previous call stay in place.
    // cariMarkaSatis differs here, as it clears its items first.
    if (q.isEmpty()) return m_siparis;
    // The detail procedure gets the same filter and the same two dates as the first one. Change
    // them together, or the lines no longer belong to the orders shown.
    db::Query d(m_c, QStringLiteral("EXEC ap_SiparisAnalizDetay :PLASIYERKODU,:BASLANGIC,:BITIS"));
    d.setParam(QStringLiteral("PLASIYERKODU"), plasiyerFiltresi(m_user));
    d.setParam(QStringLiteral("BASLANGIC"), gunBasi(bas));
    d.setParam(QStringLiteral("BITIS"), gunBasi(bit));
    m_siparis.satirlar = ac(d);
    return m_siparis;
}

// Exports what the last siparisAnaliz call stored and runs no query of its own. False has three
// causes: nothing loaded for that level, no file name chosen, or a failed write. A message appears
// only for the failed write.
bool Analizler::siparisAnaliziAktar(bool satirSeviyesi)
{
    const db::RowSetPtr rows = satirSeviyesi ? m_siparis.satirlar : m_siparis.siparisler;
    if (!rows) return false;
    const QString dosya = m_dialogs.saveFileName(QStringLiteral("Excel'e Aktar"), QStringLiteral("Excel  (*.xls)"));
    if (dosya.isEmpty()) return false;
    QString hata;
    bool ok;
    {
        // The inner block ends the wait scope before the warning below can open, which is why ok
        // and hata are declared outside it.
        dialogs::WaitScope bekle(m_dialogs);
        ok = ExportViewToExcel(*rows, dosya, &hata);
    }
    if (!ok) uyar(m_dialogs, QStringLiteral("Excel dosyası yazılamadı.\n") + hata, dialogs::UyariTip::Dikkat);
    return ok;
}

// Without a sign-in the result is a null pointer and the database is not touched. Callers must
// tell that apart from a row set without rows. The start parameter is called BASLAMA here but
// BASLANGIC in siparisAnaliz; the name in setParam has to match the one in the command text.
db::RowSetPtr Analizler::sanalPosRaporu(const QDate &bas, const QDate &bit)
{
    if (!girisli()) return {};
    db::Query q(m_c, QStringLiteral("EXEC ap_SanalPOSOdeme :PLASIYERKODU,:BASLAMA,:BITIS"));
    q.setParam(QStringLiteral("PLASIYERKODU"), plasiyerFiltresi(m_user));
    q.setParam(QStringLiteral("BASLAMA"), gunBasi(bas));
    q.setParam(QStringLiteral("BITIS"), gunBasi(bit));
    return ac(q);
}

// Runs the same procedure as tumPlasiyerPrim, but takes the representative code from the signed-in
// user instead of an argument. A change to the parameters of ap_PlasiyerPrim has to be made in
// both methods.
db::RowSetPtr Analizler::plasiyerPrim(const QDate &bas, const QDate &bit)
{
    if (!girisli()) return {};
    db::Query q(m_c, QStringLiteral("EXEC ap_PlasiyerPrim :PLASIYERKODU,:BASLAMA,:BITIS"));
    q.setParam(QStringLiteral("PLASIYERKODU"), plasiyerFiltresi(m_user));
    q.setParam(QStringLiteral("BASLAMA"), gunBasi(bas));
    q.setParam(QStringLiteral("BITIS"), gunBasi(bit));
    return ac(q);
}

// The months are passed on as given, with no check of their range or order. The wait scope lasts
// until the method returns and so covers the whole query.
db::RowSetPtr Analizler::plsMarkaAnaliz(int basAy, int bitAy)
{
    dialogs::WaitScope bekle(m_dialogs);
    db::Query q(m_c, QStringLiteral("EXEC ap_PlsMarkaAnaliz :PLASIYERKODU,:STARTMONTH,:ENDMONTH"));
    q.setParam(QStringLiteral("PLASIYERKODU"), plasiyerFiltresi(m_user));
    q.setParam(QStringLiteral("STARTMONTH"), basAy);
    q.setParam(QStringLiteral("ENDMONTH"), bitAy);
    return ac(q);
}

db::RowSetPtr Analizler::aramaSorgulama(const QDate &bas, const QDate &bit)
{
    // T-SQL accepts a procedure call without EXEC only as the first statement of a batch, so
    // nothing may be put in front of this text unless EXEC is added.
    db::Query q(m_c, QStringLiteral("ap_AramaSorgulama :PLAKODU,:BASTARIH,:BITTARIH"));
    q.setParam(QStringLiteral("PLAKODU"), plasiyerFiltresi(m_user));
    q.setParam(QStringLiteral("BASTARIH"), gunBasi(bas));
    q.setParam(QStringLiteral("BITTARIH"), gunBasi(bit));
    return ac(q);
}

// Takes no date range; besides the representative filter it passes the edition key given to the
// constructor.
db::RowSetPtr Analizler::onlineMusteri()
{
    db::Query q(m_c, QStringLiteral("EXEC ap_OnlineMusteri :PLASIYERKODU,:COMPANY"));
    q.setParam(QStringLiteral("PLASIYERKODU"), plasiyerFiltresi(m_user));
    q.setParam(QStringLiteral("COMPANY"), m_companyBr);
    return ac(q);
}

// The rows carry the FATIRS_NO, CARI_KODU, TARIH and CARI_ISIM fields that irsaliyeCiftTiklama
// reads, so the set can be handed to it with the clicked row number.
db::RowSetPtr Analizler::bekleyenIrsaliyeler()
{
    if (!girisli()) return {};
    db::Query q(m_c, QStringLiteral("EXEC ap_PlsIrsaliye :PLASIYERKODU"));
    q.setParam(QStringLiteral("PLASIYERKODU"), plasiyerFiltresi(m_user));
    return ac(q);
}

// The procedure takes no parameters, so no representative code is sent. As in the other guarded
// reports, a missing sign-in gives a null pointer.
db::RowSetPtr Analizler::sevkeHazir()
{
    if (!girisli()) return {};
    db::Query q(m_c, QStringLiteral("EXEC ap_SevkeHazirStok"));
    return ac(q);
}

// Counterpart of sevkeHazir with the same guard and no parameters; its rows have their own column
// set in sevkEdilemeyenListDef.
db::RowSetPtr Analizler::sevkEdilemeyen()
{
    if (!girisli()) return {};
    db::Query q(m_c, QStringLiteral("EXEC ap_SevkEdilemeyenStok"));
    return ac(q);
}

// Grouping gives each code once, however many customers share it, and the ISNULL test drops
// customers whose code is null or empty. That matters because tumPlasiyerPrim and
// standartMarkaAnaliz treat an empty code as no choice.
QStringList Analizler::plasiyerListesi()
{
    db::Query q(m_c, QStringLiteral("SELECT PLASIYER_KODU,PLASIYER_KODU AS PLS1 FROM TB_CARISABIT WHERE ISNULL(PLASIYER_KODU,'') <> ''"
                                    " GROUP BY (PLASIYER_KODU) ORDER BY (PLASIYER_KODU)"));
    q.open();
    QStringList out;
    for (q.first(); !q.eof(); q.next()) out << q.str(QStringLiteral("PLASIYER_KODU"));
    return out;
}

// The code comes from the caller, not from m_user. An empty one returns a null pointer before any
// query is built, so the procedure never sees a blank representative from here.
db::RowSetPtr Analizler::tumPlasiyerPrim(const QString &plasiyer, const QDate &bas, const QDate &bit)
{
    if (!girisli() || plasiyer.isEmpty()) return {};
    db::Query q(m_c, QStringLiteral("EXEC ap_PlasiyerPrim :PLASIYERKODU,:BASLAMA,:BITIS"));
    q.setParam(QStringLiteral("PLASIYERKODU"), plasiyer);
    q.setParam(QStringLiteral("BASLAMA"), gunBasi(bas));
    q.setParam(QStringLiteral("BITIS"), gunBasi(bit));
    return ac(q);
}

// Same procedure as plsMarkaAnaliz, with the code chosen by the caller. The two command texts and
// parameter names have to change together.
db::RowSetPtr Analizler::standartMarkaAnaliz(const QString &plasiyer, int basAy, int bitAy)
{
    if (plasiyer.isEmpty()) return {};
    db::Query q(m_c, QStringLiteral("EXEC ap_PlsMarkaAnaliz :PLASIYERKODU,:STARTMONTH,:ENDMONTH"));
    q.setParam(QStringLiteral("PLASIYERKODU"), plasiyer);
    q.setParam(QStringLiteral("STARTMONTH"), basAy);
    q.setParam(QStringLiteral("ENDMONTH"), bitAy);
    return ac(q);
}

// Loads the brands of the customer in m_user.CariKodu and then, if there are any, their items. The
// returned reference points to m_marka, which the next call overwrites and cariMarkaKapat empties.
const MarkaSatislari &Analizler::cariMarkaSatis(int basAy, int bitAy)
{
    dialogs::WaitScope bekle(m_dialogs);
    db::Query q(m_c, QStringLiteral("EXEC ap_CariMarkaAnaliz :CARIKOD,:STARTMONTH,:ENDMONTH"));
    q.setParam(QStringLiteral("CARIKOD"), m_user.CariKodu);
    q.setParam(QStringLiteral("STARTMONTH"), basAy);
    q.setParam(QStringLiteral("ENDMONTH"), bitAy);
    m_marka.markalar = ac(q);
    // Must come before the early return: otherwise a period without sales would show an empty
    // brand list next to the items of the previous period.
    m_marka.kalemler.reset();
    if (q.isEmpty()) return m_marka;
    db::Query d(m_c, QStringLiteral("EXEC ap_CariMarkaAnalizDetay :CARIKOD,:STARTMONTH,:ENDMONTH"));
    d.setParam(QStringLiteral("CARIKOD"), m_user.CariKodu);
    d.setParam(QStringLiteral("STARTMONTH"), basAy);
    d.setParam(QStringLiteral("ENDMONTH"), bitAy);
    m_marka.kalemler = ac(d);
    return m_marka;
}

// Gives nothing for a null set, a row outside it (with 5 rows the valid numbers are 0 to 4) or a
// row that is not a sales commission. The type text is compared exactly, including case and the
// plain S, so a changed spelling in the procedure would stop the double click from opening
// anything.
std::optional<FaturaAcilis> Analizler::primCiftTiklama(const db::RowSetPtr &rows, int row) const
{
    if (!rows || row < 0 || row >= rows->rowCount()) return std::nullopt;
    if (db::asText(hucre(*rows, row, QStringLiteral("TIPI"))) != QLatin1String("Satis Prim")) return std::nullopt;
    FaturaAcilis a;
    a.FaturaNo = db::asText(hucre(*rows, row, QStringLiteral("BELGE_NO")));
    a.CariKodu = db::asText(hucre(*rows, row, QStringLiteral("CARI_KOD")));
    a.fTarih = db::asDateTime(hucre(*rows, row, QStringLiteral("TARIH")));
    a.cariIsim = db::asText(hucre(*rows, row, QStringLiteral("CARI_ISIM")));
    return a;
}

// Has the same range check as primCiftTiklama but no test of the row type, so any row of the set
// yields a result. The field names differ too: the customer code is CARI_KODU here and CARI_KOD
// there.
std::optional<FaturaAcilis> Analizler::irsaliyeCiftTiklama(const db::RowSetPtr &rows, int row) const
{
    if (!rows || row < 0 || row >= rows->rowCount()) return std::nullopt;
    FaturaAcilis a;
    a.FaturaNo = db::asText(hucre(*rows, row, QStringLiteral("FATIRS_NO")));
    a.CariKodu = db::asText(hucre(*rows, row, QStringLiteral("CARI_KODU")));
    a.fTarih = db::asDateTime(hucre(*rows, row, QStringLiteral("TARIH")));
    a.cariIsim = db::asText(hucre(*rows, row, QStringLiteral("CARI_ISIM")));
    return a;
}

// --- lists -------------------------------------------------------------------

dialogs::ListDef Analizler::siparisListDef()
{
    dialogs::ListDef d;
    d.name = QStringLiteral("SiparisAnaliz");
    // The first text of a column is the field in the result of ap_SiparisAnaliz, the second the
    // caption. In the date format nn stands for the minutes, because mm is already the month.
    d.columns << kolon(QStringLiteral("KOD1"), QStringLiteral("Bölge"), 60)
              << kolon(QStringLiteral("siparis_no"), QStringLiteral("Siparis No"), 70, {}, dialogs::Align::Right)
              << kolon(QStringLiteral("PLSKODU"), QStringLiteral("Cari Plasiyer Kodu"), 70)
              << kolon(QStringLiteral("cari_kod"), QStringLiteral("Cari Kod"), 90)
              << kolon(QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"), 200)
              << kolon(QStringLiteral("tarih"), QStringLiteral("Tarih"), 120, QStringLiteral("dd.mm.yyyy hh:nn"))
              << kolon(QStringLiteral("SEVKTIPI"), QStringLiteral("Sevk Tipi"), 70)
              << kolon(QStringLiteral("SEVKFIRMA"), QStringLiteral("Sevk Firma"), 120)
              << kolon(QStringLiteral("entegre_no"), QStringLiteral("Entegre No"), 110)
              << kolon(QStringLiteral("onaylanmis"), QStringLiteral("Onaylanmışmı?"), 60, {}, dialogs::Align::Center)
              << kolon(QStringLiteral("plasiyermi"), QStringLiteral("Plasiyermi?"), 60, {}, dialogs::Align::Center)
              << kolon(QStringLiteral("plasiyer_kodu"), QStringLiteral("Plasiyer Kodu"), 70)
              << tutarKolonu(QStringLiteral("genel_toplam"), QStringLiteral("Genel Toplam"))
              << kolon(QStringLiteral("siparis_not"), QStringLiteral("Mesaj"), 160)
              << kolon(QStringLiteral("siparis_yanit"), QStringLiteral("Yanıt"), 160);
    altToplam(d, QStringLiteral("genel_toplam"));
    // An order number cannot be summed in a useful way, so this footer counts the rows instead.
    altToplam(d, QStringLiteral("siparis_no"), QString(), dialogs::FooterKind::Count);
    return d;
}

// The columns are added in three parts so that the six numbered discount columns can come from a
// loop and still stand between the stock status and the person who entered the line. This list has
// no footer.
dialogs::ListDef Analizler::siparisSatirListDef()
{
    dialogs::ListDef d;
    d.name = QStringLiteral("SiparisAnalizDetay");
    d.columns << kolon(QStringLiteral("stok_kodu"), QStringLiteral("Stok Kodu"), 100)
              << kolon(QStringLiteral("stok_adi"), QStringLiteral("Stok Adı"), 200)
              << kolon(QStringLiteral("CARI_KODU"), QStringLiteral("Cari Kodu"), 90)
              << kolon(QStringLiteral("miktar"), QStringLiteral("Miktar"), 60, {}, dialogs::Align::Right)
              << kolon(QStringLiteral("STOK_DURUM"), QStringLiteral("Stok Durumu"), 70);
    // Runs from 1 because the field names do: i = 1 gives field ISK1 with caption "İsk 1", and i =
    // 6 ends with ISK6.
    for (int i = 1; i <= 6; ++i)
        d.columns << tutarKolonu(QStringLiteral("ISK%1").arg(i), QStringLiteral("İsk %1").arg(i), 50);
    d.columns << kolon(QStringLiteral("KAYIT_ID"), QStringLiteral("Kaydeden"), 80)
              << kolon(QStringLiteral("GONDEREN_ID"), QStringLiteral("Gönderen"), 80)
              << tutarKolonu(QStringLiteral("net_fiat"), QStringLiteral("Net Fiyat"), 80)
              << tutarKolonu(QStringLiteral("nettutar"), QStringLiteral("Net Tutar"), 90)
              << tutarKolonu(QStringLiteral("kdvnettutar"), QStringLiteral("Kdv Dahil Net Tutar "), 110);
    return d;
}

// Describes the rows of sanalPosRaporu, with one footer that totals the payment amounts.
dialogs::ListDef Analizler::sanalPosListDef()
{
    dialogs::ListDef d;
    d.name = QStringLiteral("SanalPosRaporu");
    d.columns << kolon(QStringLiteral("cari_kod"), QStringLiteral("Cari Kod"), 100)
              << kolon(QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"), 300)
              << kolon(QStringLiteral("PLASIYER_KODU"), QStringLiteral("Plasiyer"), 100)
              << kolon(QStringLiteral("ISLEMTARIHI"), QStringLiteral("Tarih"), 140, QStringLiteral("dd.mm.yyyy hh:nn"))
              << kolon(QStringLiteral("BANKAADI"), QStringLiteral("Banka"), 120)
              << kolon(QStringLiteral("TAKSITSAYISI"), QStringLiteral("Taksit"), 40, {}, dialogs::Align::Right)
              << kolon(QStringLiteral("KARTUZERINDEKIISIM"), QStringLiteral("Kart Sahibi"), 100)
              << kolon(QStringLiteral("IS3D"), QStringLiteral("3D"), 40, {}, dialogs::Align::Center)
              << tutarKolonu(QStringLiteral("TUTAR"), QStringLiteral("Tutar"), 80);
    altToplam(d, QStringLiteral("TUTAR"));
    return d;
}

// TIPI, BELGE_NO, TARIH, CARI_KOD and CARI_ISIM are also read by primCiftTiklama. Renaming one of
// them in the procedure means changing both places.
dialogs::ListDef Analizler::primListDef()
{
    dialogs::ListDef d;
    d.name = QStringLiteral("PlasiyerPrim");
    d.columns << kolon(QStringLiteral("TIPI"), QStringLiteral("Tipi"), 100)
              << kolon(QStringLiteral("BELGE_NO"), QStringLiteral("Belge No"), 100)
              << tarihKolonu(QStringLiteral("TARIH"), QStringLiteral("Tarih"), 100)
              << kolon(QStringLiteral("CARI_KOD"), QStringLiteral("Cari Kod"), 100)
              << kolon(QStringLiteral("CARI_ISIM"), QStringLiteral("Cari İsim"), 250)
              << kolon(QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama"), 150)
              << tutarKolonu(QStringLiteral("TUTAR"), QStringLiteral("Tutar"), 100)
              << tutarKolonu(QStringLiteral("PRIM"), QStringLiteral("Prim"), 100);
    altToplam(d, QStringLiteral("TUTAR"));
    altToplam(d, QStringLiteral("PRIM"));
    return d;
}

// Relies on two fields only, marka and satis_tutari, and totals the sales over the brands.
dialogs::ListDef Analizler::markaListDef()
{
    dialogs::ListDef d;
    d.name = QStringLiteral("MarkaAnaliz");
    d.columns << kolon(QStringLiteral("marka"), QStringLiteral("MARKA"), 200)
              << tutarKolonu(QStringLiteral("satis_tutari"), QStringLiteral("SATIŞ TUTARI"), 120);
    altToplam(d, QStringLiteral("satis_tutari"));
    return d;
}

// The brand is not among the columns, although the items are matched to their brand on MARKA. The
// row set still has to contain that field.
dialogs::ListDef Analizler::cariMarkaKalemListDef()
{
    dialogs::ListDef d;
    d.name = QStringLiteral("CariMarkaKalemleri");
    d.columns << kolon(QStringLiteral("STOK_KODU"), QStringLiteral("Stok Kodu"), 110)
              << kolon(QStringLiteral("STOK_ADI"), QStringLiteral("Stok Adı"), 260)
              << kolon(QStringLiteral("MIKTAR"), QStringLiteral("Toplam Miktar"), 90, {}, dialogs::Align::Right);
    return d;
}

// The customer code is read from KULLID, and the footer on it counts the searches. The time is
// shown with seconds, unlike the date columns of the order and payment lists.
dialogs::ListDef Analizler::aramaListDef()
{
    dialogs::ListDef d;
    d.name = QStringLiteral("AramaSorgulama");
    d.columns << kolon(QStringLiteral("KULLID"), QStringLiteral("Cari Kodu"), 90)
              << kolon(QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"), 220)
              << kolon(QStringLiteral("ZAMANI"), QStringLiteral("Arama Zamanı"), 130, QStringLiteral("dd.mm.yyyy hh:nn:ss"))
              << kolon(QStringLiteral("KISIT1"), QStringLiteral("Arama Kısıtı"), 260)
              << kolon(QStringLiteral("SONUC"), QStringLiteral("Sonuç"), 60, {}, dialogs::Align::Right);
    altToplam(d, QStringLiteral("KULLID"), QString(), dialogs::FooterKind::Count);
    return d;
}

dialogs::ListDef Analizler::onlineListDef()
{
    dialogs::ListDef d;
    d.name = QStringLiteral("OnlineMusteri");
    d.columns << kolon(QStringLiteral("cari_kod"), QStringLiteral("Cari Kodu"), 90)
              << kolon(QStringLiteral("cari_isim"), QStringLiteral("Cari Adı"), 220)
              << kolon(QStringLiteral("UIP"), QStringLiteral("İp Adresi"), 100)
              << kolon(QStringLiteral("UTERM"), QStringLiteral("Terminal"), 60, {}, dialogs::Align::Right)
              << kolon(QStringLiteral("UVERSIYON"), QStringLiteral("Versiyon"), 70)
              << kolon(QStringLiteral("SORGU_SAYISI"), QStringLiteral("Sorgu Adedi"), 70, {}, dialogs::Align::Right)
              << kolon(QStringLiteral("AKTIF_SURE"), QStringLiteral("Aktif Sure (dk)"), 80, {}, dialogs::Align::Right)
              << kolon(QStringLiteral("UTIME"), QStringLiteral("Bağlantı Başlangıcı"), 130, QStringLiteral("dd.mm.yyyy hh:nn"))
              << kolon(QStringLiteral("PERIOD"), QStringLiteral("Süre"), 60);
    // Counts rows, so the footer under the customer code shows how many connections are listed.
    altToplam(d, QStringLiteral("cari_kod"), QString(), dialogs::FooterKind::Count);
    return d;
}

// The document number, date, customer code and customer name columns use the same fields as
// irsaliyeCiftTiklama. The footers give the total amount and the number of documents.
dialogs::ListDef Analizler::irsaliyeListDef()
{
    dialogs::ListDef d;
    d.name = QStringLiteral("BekleyenIrsaliyeler");
    d.columns << tarihKolonu(QStringLiteral("TARIH"), QStringLiteral("Tarih"), 100)
              << kolon(QStringLiteral("FATIRS_NO"), QStringLiteral("Belge No"), 100)
              << kolon(QStringLiteral("ACIK4"), QStringLiteral("Sevk Tipi"), 200)
              << kolon(QStringLiteral("CARI_KODU"), QStringLiteral("Cari Kod"), 140)
              << kolon(QStringLiteral("CARI_ISIM"), QStringLiteral("Cari İsim"), 300)
              << kolon(QStringLiteral("ACIKLAMA"), QStringLiteral("Sevk No"), 60)
              << kolon(QStringLiteral("FATKALEM_ADEDI"), QStringLiteral("Kalem Adedi"), 50, {}, dialogs::Align::Right)
              << tutarKolonu(QStringLiteral("GENELTOPLAM"), QStringLiteral("Genel toplam"), 120);
    altToplam(d, QStringLiteral("GENELTOPLAM"));
    altToplam(d, QStringLiteral("FATIRS_NO"), QString(), dialogs::FooterKind::Count);
    return d;
}

namespace {

// The columns both shipping lists open with, up to "Kod 3".
dialogs::ListDef sevkListesi(const QString &name)
{
    dialogs::ListDef d;
    d.name = name;
    // A column added here appears in both shipping lists, ahead of the columns that each of them
    // appends. Both procedures must then return the field.
    d.columns << kolon(QStringLiteral("kod1"), QStringLiteral("Bölge"), 60)
              << kolon(QStringLiteral("PLASIYER_KODU"), QStringLiteral("Plasiyer Kodu"), 70)
              << kolon(QStringLiteral("CARI_KOD"), QStringLiteral("Cari Kod"), 90)
              << kolon(QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"), 200)
              << kolon(QStringLiteral("fisno"), QStringLiteral("Siparis No"), 110)
              << tarihKolonu(QStringLiteral("tarih"), QStringLiteral("Tarih"))
              << kolon(QStringLiteral("stok_kodu"), QStringLiteral("Stok Kodu"), 100)
              << kolon(QStringLiteral("stok_adi"), QStringLiteral("Stok Adı"), 200)
              << kolon(QStringLiteral("URETICI_KODU"), QStringLiteral("Üretici Kodu"), 100)
              << kolon(QStringLiteral("MARKA"), QStringLiteral("Marka"), 80)
              << kolon(QStringLiteral("GRUP_KODU"), QStringLiteral("Grup Kodu"), 60)
              << kolon(QStringLiteral("KOD_1"), QStringLiteral("Kod 1"), 60)
              << kolon(QStringLiteral("KOD_2"), QStringLiteral("Kod 2"), 60)
              << kolon(QStringLiteral("KOD_3"), QStringLiteral("Kod 3"), 60);
    return d;
}

// Keeps the quantity columns of both shipping lists alike: right-aligned whole numbers of the same
// width. The footers have their own format, so a change here does not reach the totals.
dialogs::ListColumn miktarKolonu(const QString &field, const QString &caption)
{
    return kolon(field, caption, 70, kTamsayiBicimi, dialogs::Align::Right);
}

} // namespace

// Extends the shared columns with status, balance and quantities. The caller's columns always
// follow the shared ones, because sevkListesi has filled d already.
dialogs::ListDef Analizler::sevkeHazirListDef()
{
    dialogs::ListDef d = sevkListesi(QStringLiteral("SevkeHazir"));
    d.columns << kolon(QStringLiteral("durumu"), QStringLiteral("Durumu"), 60)
              << miktarKolonu(QStringLiteral("BAKIYE"), QStringLiteral("Bakiye"))
              << miktarKolonu(QStringLiteral("miktar"), QStringLiteral("Sipariş Miktarı"))
              << miktarKolonu(QStringLiteral("TESLIMMIK"), QStringLiteral("Sevk Edilen"))
              << miktarKolonu(QStringLiteral("KALANMIK"), QStringLiteral("Kalan Miktar"))
              << tutarKolonu(QStringLiteral("kalantutar"), QStringLiteral("Kalan Tutar"));
    // The quantities are totalled without decimals and the amount below with two; the closing 0 in
    // the format makes an empty total appear as 0. BAKIYE is shown but gets no total. The names
    // must equal the field names of the columns above.
    for (const char *f : {"miktar", "TESLIMMIK", "KALANMIK"}) altToplam(d, QString::fromLatin1(f), QStringLiteral("###,##0"));
    altToplam(d, QStringLiteral("kalantutar"), QStringLiteral("###,##0.00"));
    return d;
}

// Has no status or balance column, but adds the quantity on order from the supplier,
// stok_satsipmik.
dialogs::ListDef Analizler::sevkEdilemeyenListDef()
{
    dialogs::ListDef d = sevkListesi(QStringLiteral("SevkEdilemeyen"));
    d.columns << miktarKolonu(QStringLiteral("miktar"), QStringLiteral("Sipariş Miktarı"))
              << miktarKolonu(QStringLiteral("TESLIMMIK"), QStringLiteral("Sevk Edilen"))
              << miktarKolonu(QStringLiteral("KALANMIK"), QStringLiteral("Kalan Miktar"))
              << miktarKolonu(QStringLiteral("stok_satsipmik"), QStringLiteral("Satıcı Siparişi"))
              << tutarKolonu(QStringLiteral("kalantutar"), QStringLiteral("Kalan Sip. Tutarı"));
    // Here stok_satsipmik is totalled along with the three quantities that sevkeHazirListDef also
    // sums.
    for (const char *f : {"miktar", "TESLIMMIK", "KALANMIK", "stok_satsipmik"})
        altToplam(d, QString::fromLatin1(f), QStringLiteral("###,##0"));
    altToplam(d, QStringLiteral("kalantutar"), QStringLiteral("###,##0.00"));
    return d;
}

} // namespace bx::accounts
