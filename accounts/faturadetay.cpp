/*
 * Loads one invoice or delivery note from the ERP into memory and serves the window from that
 * copy. goster has to run first: it reads the header, takes the document kind and branch from it,
 * and uses both to fetch the lines and the extra header texts. The getters and the printout then
 * work on the stored row sets, and the e-document lookup starts from the stored header. Both kinds
 * of web page go through adresAc, which checks the address before the attached view opens a
 * window.
 */
#include "accounts/faturadetay.h"

#include "accounts/raporlar.h"
#include "db/query.h"
#include "db/values.h"
#include "dialogs/dialogs.h"
#include "report/report.h"
#include "util/formats.h"

#include <QUrl>

namespace bx::accounts {

// The two letters vary independently: "1" and "3" take C, "2" and "4" take G, while "1" and "2"
// take F and "3" and "4" take I. So "3" gives C with I.
SatirSecimi satirSecimi(const QString &FTIRSIP)
{
    if (FTIRSIP == QLatin1String("1")) return {QStringLiteral("C"), QStringLiteral("F")};
    if (FTIRSIP == QLatin1String("2")) return {QStringLiteral("G"), QStringLiteral("F")};
    if (FTIRSIP == QLatin1String("3")) return {QStringLiteral("C"), QStringLiteral("I")};
    if (FTIRSIP == QLatin1String("4")) return {QStringLiteral("G"), QStringLiteral("I")};
    return {};
}

QString faturaTipiMetni(int tipi)
{
    switch (tipi) {
    case 1: return QStringLiteral("Kapalı");
    case 2: return QStringLiteral("Açık");
    case 3: return QStringLiteral("Muhtelif");
    case 4: return QStringLiteral("İade");
    case 5: return QStringLiteral("Zayi İade");
    default: return {};
    }
}

// The connection, the dialogs and the previewer are kept as references, so they must outlive this
// object. The view is not passed here; it has to be attached with setView before a web page can
// open.
FaturaDetay::FaturaDetay(db::Connection &c, dialogs::Dialogs &dialogs, report::Previewer &onizleme, HesapAdresleri adresler,
                         QString companyBr)
    : m_c(c), m_dialogs(dialogs), m_onizleme(onizleme), m_adresler(std::move(adresler)), m_companyBr(std::move(companyBr))
{
}

bool FaturaDetay::goster(const FaturaAcilis &acilis)
{
    // The opener's data is kept even when the document is not found, because kargomNerede falls
    // back on its number. Everything else is emptied before the first query, so a failed lookup
    // cannot leave the previous document on display.
    m_acilis = acilis;
    m_baslik.reset();
    m_satirlar.reset();
    m_ek.reset();
    m_secim = {};

    // The join is an inner one, so a document whose customer has no TB_CARISABIT row counts as not
    // found. The customer columns stand before TBLFATUIRS.*, which matters to basimYap, where the
    // first of two equal column names wins.
    db::Query h(m_c);
    h.setLines({QStringLiteral("SELECT TB_CARISABIT.CARI_KOD,TB_CARISABIT.CARI_ISIM,TB_CARISABIT.ADRES1,TB_CARISABIT.IL,"
                               "dbo.af_EBelge(FATIRS_NO,TB_CARISABIT.CARI_KOD) as EBELGEMI,"),
                QStringLiteral("TB_CARISABIT.ILCE,dbo.TBLFATUIRS.GENELTOPLAM - dbo.TBLFATUIRS.KDV AS ARATOPLAM,TBLFATUIRS.* "
                               "FROM TBLFATUIRS,TB_CARISABIT "),
                QStringLiteral("WHERE TB_CARISABIT.CARI_KOD =  TBLFATUIRS.CARI_KODU"),
                QStringLiteral("AND FATIRS_NO=:NO AND CARI_KODU=:KOD"),
                QStringLiteral("AND TARIH =:TARIH")});
    h.setParam(QStringLiteral("NO"), acilis.FaturaNo);
    h.setParam(QStringLiteral("KOD"), acilis.CariKodu);
    // Document dates are days; the date alone matches them on both engines.
    h.setParam(QStringLiteral("TARIH"), acilis.fTarih.date());
    h.open();
    if (h.isEmpty()) return false;
    m_baslik = h.rows();

    // Kind and branch come from the header that was found, not from the opener; they tie the next
    // two queries to the same document.
    const QString ftirsip = h.str(QStringLiteral("FTIRSIP"));
    const int sube = int(h.toInt(QStringLiteral("SUBE_KODU")));
    // For a kind outside "1" to "4" both filter values are empty; the line query still runs with
    // them and goster still returns true.
    m_secim = satirSecimi(ftirsip);

    // STHAR_ACIKLAMA is compared with the customer code, which keeps out another customer's lines
    // under the same number. The join drops a line whose stock code VW_LISTE does not hold.
    // BRUT_TUTAR is worked out here per line for the printout: 3 pieces at an STHAR_BF of 10 give
    // 30.
    db::Query s(m_c);
    s.setLines({QStringLiteral("SELECT TBLSTHAR.STOK_KODU,VW_LISTE.STOK_ADI,VW_LISTE.URETICI_KODU,TBLSTHAR.STHAR_GCMIK,"
                               "TBLSTHAR.STHAR_BF,TBLSTHAR.STHAR_NF,TBLSTHAR.STHAR_SATISK,TBLSTHAR.STHAR_SATISK2,"
                               "TBLSTHAR.STRA_SATISK3,TBLSTHAR.STRA_SATISK4,TBLSTHAR.STRA_SATISK5,TBLSTHAR.STRA_SATISK6,"
                               "TBLSTHAR.STHAR_GCMIK * TBLSTHAR.STHAR_BF AS BRUT_TUTAR,"
                               "TBLSTHAR.STHAR_GCMIK * TBLSTHAR.STHAR_NF AS NETTUTAR"),
                QStringLiteral("FROM VW_LISTE,TBLSTHAR WITH (NOLOCK) "),
                QStringLiteral("WHERE TBLSTHAR.STHAR_FTIRSIP =:FTIRSIP"),
                QStringLiteral("AND TBLSTHAR.STHAR_GCKOD = :GCKOD"),
                QStringLiteral("AND TBLSTHAR.STHAR_BGTIP = :BGTIP"),
                QStringLiteral("AND TBLSTHAR.FISNO = :FATIRS_NO"),
                QStringLiteral("AND TBLSTHAR.SUBE_KODU = :SUBEKODU"),
                QStringLiteral("AND TBLSTHAR.STHAR_ACIKLAMA=:CARIKOD"),
                QStringLiteral("AND VW_LISTE.STOK_KODU = TBLSTHAR.STOK_KODU"),
                QStringLiteral("ORDER BY TBLSTHAR.SIRA ")});
    s.setParam(QStringLiteral("FTIRSIP"), ftirsip);
    s.setParam(QStringLiteral("GCKOD"), m_secim.GCKOD);
    s.setParam(QStringLiteral("BGTIP"), m_secim.BGTIP);
    s.setParam(QStringLiteral("FATIRS_NO"), acilis.FaturaNo);
    s.setParam(QStringLiteral("SUBEKODU"), sube);
    s.setParam(QStringLiteral("CARIKOD"), acilis.CariKodu);
    s.open();
    // The ERP keeps the first line discount as a fraction of 100000.
    db::RowSetPtr lines = s.rows();
    // ISK1 must be the last name because its value is appended last to each row below.
    QStringList cols = lines->columns();
    cols << QStringLiteral("ISK1");
    auto withIsk = std::make_shared<db::RowSet>(cols);
    const int satisk = lines->indexOf(QStringLiteral("STHAR_SATISK"));
    for (int r = 0; r < lines->rowCount(); ++r) {
        QVector<QVariant> row = lines->row(r);
        // A stored 0.00015 becomes 15, the figure shown as the first discount in the list and on
        // the printout. STHAR_SATISK itself stays in the row unchanged.
        row.append(db::asFloat(lines->at(r, satisk)) * 100000.0);
        withIsk->appendRow(std::move(row));
    }
    m_satirlar = withIsk;

    // The extra header is optional: without a TBLFATUEK row the set is empty, ek gives invalid
    // values and the document still counts as found.
    db::Query e(m_c);
    e.setLines({QStringLiteral("SELECT  ACIK1,ACIK2,ACIK3,ACIK4  FROM TBLFATUEK"), QStringLiteral("WHERE"),
                QStringLiteral("SUBE_KODU=:SUBE_KODU AND"), QStringLiteral("FKOD=:FKOD AND"),
                QStringLiteral("FATIRSNO=:FATIRSNO AND"), QStringLiteral("CKOD=:CKOD")});
    e.setParam(QStringLiteral("SUBE_KODU"), sube);
    e.setParam(QStringLiteral("FKOD"), ftirsip);
    e.setParam(QStringLiteral("FATIRSNO"), acilis.FaturaNo);
    e.setParam(QStringLiteral("CKOD"), acilis.CariKodu);
    e.open();
    m_ek = e.rows();
    return true;
}

// Reads row 0 through hucre, so a misspelt column name gives an invalid value just as an unloaded
// document does, with no error.
QVariant FaturaDetay::baslik(const QString &field) const
{
    return m_baslik ? hucre(*m_baslik, 0, field) : QVariant();
}

QVariant FaturaDetay::ek(const QString &field) const
{
    return m_ek ? hucre(*m_ek, 0, field) : QVariant();
}

QString FaturaDetay::tipi() const
{
    return faturaTipiMetni(int(db::asInt(baslik(QStringLiteral("TIPI")))));
}

bool FaturaDetay::kdvDahil() const
{
    return db::asText(baslik(QStringLiteral("KDV_DAHILMI"))) == QLatin1String("E");
}

// Taken from the header field, not added up from the loaded lines. The bulundu test makes the text
// empty, rather than a zero, when no document is loaded.
QString FaturaDetay::topMik() const
{
    return bulundu() ? util::formatFloat({}, db::asFloat(baslik(QStringLiteral("FATKALEM_ADEDI")))) : QString();
}

QString FaturaDetay::toplamTutar() const
{
    return bulundu() ? util::formatFloat({}, db::asFloat(baslik(QStringLiteral("BRUTTUTAR")))) : QString();
}

QString FaturaDetay::genelToplam() const
{
    return bulundu() ? util::formatFloat({}, db::asFloat(baslik(QStringLiteral("GENELTOPLAM")))) : QString();
}

// A GENELTOPLAM of 118 with a KDV of 18 gives 100, the same subtraction the header query makes for
// its ARATOPLAM column.
double FaturaDetay::araToplam() const
{
    return db::asFloat(baslik(QStringLiteral("GENELTOPLAM"))) - db::asFloat(baslik(QStringLiteral("KDV")));
}

// EBELGEMI is the result of dbo.af_EBelge in the header query, so this answers from the moment of
// loading and does not ask the database again.
bool FaturaDetay::eBelgeGorunur() const
{
    return db::asFloat(baslik(QStringLiteral("EBELGEMI"))) > 0;
}

void FaturaDetay::basimYap()
{
    if (!bulundu()) return;
    RaporDegerleri v;
    const db::RowSet &h = *m_baslik;
    // The customer columns and TBLFATUIRS.* may share names. Keeping the first one leaves the
    // value that baslik's customer columns were selected for.
    for (int c = 0; c < h.columnCount(); ++c)
        if (!v.contains(h.columns()[c])) v.insert(h.columns()[c], h.at(0, c));
    // These two go in after the copied columns: faturaRaporu refers to both by exactly these
    // names, and YaziIle, the grand total in words, is not a column of the query.
    v.insert(QStringLiteral("ARATOPLAM"), araToplam());
    v.insert(QStringLiteral("YaziIle"), report::yalnizYazi(db::asFloat(baslik(QStringLiteral("GENELTOPLAM")))));
    m_onizleme.preview(faturaRaporu(m_satirlar, v));
}

void FaturaDetay::adresAc(const QString &url, bool kargo)
{
    // The address is checked before the view is, so the user is warned about a bad one even while
    // no view is attached. With a good address and no view, nothing happens.
    if (!dialogs::isWebAddress(url)) {
        uyar(m_dialogs, QStringLiteral("Geçersiz web adresi: ") + url, dialogs::UyariTip::Dikkat);
        return;
    }
    if (!m_view) return;
    if (kargo) m_view->kargoTakipAc(url);
    else m_view->eBelgeAc(url);
}

void FaturaDetay::eBelgeGetir()
{
    // Documents of another kind, and a window with no document, end here without a message; so
    // does a number for which the procedure returns no row.
    if (!bulundu() || db::asText(baslik(QStringLiteral("FTIRSIP"))) != QLatin1String("1")) return;
    db::Query q(m_c, QStringLiteral("EXEC ap_eBelgeBilgi :BELGENO"));
    q.setParam(QStringLiteral("BELGENO"), db::asText(baslik(QStringLiteral("FATIRS_NO"))));
    q.open();
    if (q.isEmpty()) return;
    adresAc(eBelgeAdresi(m_adresler, q.str(QStringLiteral("UUID")), q.str(QStringLiteral("TIP"))), false);
}

QString FaturaDetay::kargoAdresi(const HesapAdresleri &a, const QString &belgeNo)
{
    // Trailing slashes are cut because the path added below begins with one. Only the last six
    // characters of the number are sent: "ABC000123456" gives "123456", and a shorter number goes
    // whole. Percent-encoding keeps characters such as "&" or a space from splitting the query
    // string.
    QString base = a.kargo;
    while (base.endsWith(u'/')) base.chop(1);
    return base + QStringLiteral("/iactive/mngkargo_gonderitakip.asp?txtSiparisNo=")
           + QString::fromLatin1(QUrl::toPercentEncoding(belgeNo.right(6))) + QStringLiteral("&musterino=")
           + QString::fromLatin1(QUrl::toPercentEncoding(a.kargoMusteriNo));
}

void FaturaDetay::kargomNerede()
{
    // A document that was not found can still be tracked, using the number the opener gave.
    const QString no = bulundu() ? db::asText(baslik(QStringLiteral("FATIRS_NO"))) : m_acilis.FaturaNo;
    adresAc(kargoAdresi(m_adresler, no), true);
}

void FaturaDetay::kopyala(const QString &hucreMetni)
{
    m_dialogs.setClipboard(hucreMetni);
}

dialogs::ListDef FaturaDetay::satirListDef()
{
    // The field names must match the columns of the line set built in goster. The first discount
    // therefore uses the computed ISK1, while the others use their database columns as they are.
    dialogs::ListDef d;
    d.name = QStringLiteral("FaturaSatirlari");
    d.columns << kolon(QStringLiteral("STOK_KODU"), QStringLiteral("Stok Kodu"), 110)
              << kolon(QStringLiteral("STOK_ADI"), QStringLiteral("Stok Adı"), 220)
              << kolon(QStringLiteral("URETICI_KODU"), QStringLiteral("Üretici Kodu"), 110)
              << kolon(QStringLiteral("STHAR_GCMIK"), QStringLiteral("Miktar"), 60, {}, dialogs::Align::Right)
              << tutarKolonu(QStringLiteral("STHAR_BF"), QStringLiteral("Brüt Fiyat"), 80)
              << tutarKolonu(QStringLiteral("STHAR_NF"), QStringLiteral("Net Fiyat"), 80)
              << tutarKolonu(QStringLiteral("ISK1"), QStringLiteral("1.İsk."), 55)
              << tutarKolonu(QStringLiteral("STHAR_SATISK2"), QStringLiteral("2.İsk."), 55)
              << tutarKolonu(QStringLiteral("STRA_SATISK3"), QStringLiteral("3.İsk."), 55)
              << tutarKolonu(QStringLiteral("STRA_SATISK4"), QStringLiteral("İsk 4"), 55)
              << tutarKolonu(QStringLiteral("STRA_SATISK5"), QStringLiteral("İsk 5"), 55)
              << tutarKolonu(QStringLiteral("STRA_SATISK6"), QStringLiteral("İsk 6"), 55)
              << tutarKolonu(QStringLiteral("NETTUTAR"), QStringLiteral("Net Tutar"), 90);
    return d;
}

} // namespace bx::accounts
