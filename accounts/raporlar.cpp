/*
 * Builds the layouts of three printed reports: customer statement, aging report and invoice. Each
 * builder makes a Report, attaches the rows and single values through doldur, then adds its bands
 * from top to bottom. Items hold names in brackets, such as "[TARIH]", which have to match a
 * column of the row set or a key of the values. Positions and sizes are in millimetres, and the
 * small helpers at the top give the items a common look.
 */
#include "accounts/raporlar.h"

namespace bx::accounts {

using report::Band;
using report::BandKind;
using report::Item;
using report::Report;
using report::ValueKind;

namespace {

const QString kTutar = QStringLiteral(",0.00;-,0.00");
constexpr Qt::Alignment kSag = Qt::AlignRight | Qt::AlignVCenter;
constexpr double kGenislik = 190; // A4 portrait less two 10 mm margins

// Returns the item by reference, as the helpers below do, so a caller can go on adjusting the font
// or format of the item just placed.
Item &tarih(Band &b, double x, double w, const QString &alan)
{
    Item &it = b.text(x, 0, w, b.heightMm, QStringLiteral("[%1]").arg(alan));
    it.kind = ValueKind::Date;
    it.pt = 8;
    return it;
}

// The item reaches from y to the bottom of the band: in an 8 mm band with y = 1 it is 7 mm high.
// In a tall band the caller has to shorten it, because the text is centred vertically.
Item &tutar(Band &b, double x, double w, const QString &alan, double y = 0)
{
    Item &it = b.text(x, y, w, b.heightMm - y, QStringLiteral("[%1]").arg(alan), kSag);
    it.format = kTutar;
    it.kind = ValueKind::Number;
    it.pt = 8;
    return it;
}

// A height of 0 means the rest of the band below y. Unlike tutar and tarih, the text is taken as
// given, so a field name needs its own brackets.
Item &metin(Band &b, double x, double w, const QString &text, double y = 0, double h = 0, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter)
{
    Item &it = b.text(x, y, w, h > 0 ? h : b.heightMm - y, text, a);
    it.pt = 8;
    return it;
}

Item &baslik(Band &b, double x, double w, const QString &text, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter)
{
    Item &it = metin(b, x, w, text, 0, 0, a);
    it.bold = true;
    return it;
}

// The customer block both the statement and the aging report open with.
Band &cariBasligi(Report &r, double yukseklik)
{
    // The five rows start at 11 mm and take 5 mm each, so the block ends at 36 mm. The height
    // passed in must be at least that, plus whatever the caller adds below.
    Band &t = r.add(BandKind::ReportTitle, yukseklik);
    Item &firma = t.text(0, 0, kGenislik, 8, QStringLiteral("[FirmaUnvan]"), Qt::AlignCenter);
    firma.bold = true;
    firma.pt = 12;
    const struct {
        const char *etiket;
        const char *deger;
    } satirlar[] = {
        {"Kod        :", "[CariKod]"},
        {"Sayın     :", "[CariIsim]"},
        {"Adres    :", "[CariAdres]"},
        {"", "[CariILCE] / [CariIL]"},
        {"Tel  :", "[CariTEL]"},
    };
    double y = 11;
    for (const auto &s : satirlar) {
        // The labels sit in the first 22 mm and the values take the remaining 168, so changing one
        // width means changing the other.
        metin(t, 0, 22, QString::fromUtf8(s.etiket), y, 5).pt = 9;
        metin(t, 22, kGenislik - 22, QString::fromUtf8(s.deger), y, 5).pt = 9;
        y += 5;
    }
    return t;
}

void sayfaAltligi(Report &r, const QString &sol = {})
{
    // The 7 mm band is filled exactly: the text starts at 1 mm and is 6 mm high, under a rule at
    // 0.5 mm.
    Band &f = r.add(BandKind::PageFooter, 7);
    if (!sol.isEmpty()) metin(f, 0, 60, sol, 1, 6);
    metin(f, kGenislik - 60, 60, QStringLiteral("Sayfa [Page#] / [TotalPages#]"), 1, 6, kSag);
    f.rule(0, 0.5, kGenislik, 0.2);
}

void doldur(Report &r, db::RowSetPtr rows, const RaporDegerleri &degerler)
{
    // The row set is shared with the report, not copied, while the single values are copied.
    r.rows = std::make_shared<RowSetRows>(std::move(rows));
    r.values = degerler;
}

} // namespace

QVariant RowSetRows::value(int row, const QString &field) const
{
    // A missing row set, a row out of range and an unknown column all give an invalid value, so a
    // wrong field name in a layout raises no error here.
    if (!m_rows || row < 0 || row >= m_rows->rowCount()) return {};
    const int c = m_rows->indexOf(field);
    return c < 0 ? QVariant() : m_rows->at(row, c);
}

Report ekstreRaporu(db::RowSetPtr rows, const RaporDegerleri &degerler)
{
    Report r;
    r.title = QStringLiteral("Cari Hesap Ekstresi");
    doldur(r, std::move(rows), degerler);
    cariBasligi(r, 40);

    // The seven widths add up to the 190 mm of the page. The data band below repeats the same
    // positions, so a column has to be moved in both.
    Band &h = r.add(BandKind::ColumnHeader, 7);
    baslik(h, 0, 20, QStringLiteral("Tarih"));
    baslik(h, 20, 30, QStringLiteral("Fiş No"));
    baslik(h, 50, 55, QStringLiteral("Açıklama"));
    baslik(h, 105, 20, QStringLiteral("Vade Tarihi"));
    baslik(h, 125, 21, QStringLiteral("Borç"), kSag);
    baslik(h, 146, 21, QStringLiteral("Alacak"), kSag);
    baslik(h, 167, 23, QStringLiteral("Bakiye"), kSag);
    h.rule(0, 6.5, kGenislik);

    Band &d = r.add(BandKind::Data, 5);
    tarih(d, 0, 20, QStringLiteral("TARIH"));
    metin(d, 20, 30, QStringLiteral("[BELGE_NO]"));
    metin(d, 50, 55, QStringLiteral("[ACIKLAMA]"));
    tarih(d, 105, 20, QStringLiteral("VADE_TARIHI"));
    tutar(d, 125, 21, QStringLiteral("BORC"));
    tutar(d, 146, 21, QStringLiteral("ALACAK"));
    tutar(d, 167, 23, QStringLiteral("BAKIYE"));

    Band &s = r.add(BandKind::Summary, 8);
    // The rule runs from 125 to 190 mm, over the three amount columns. The totals below it stand
    // at the same positions as those columns and are not added up here; they come from the values.
    s.rule(125, 0.5, 65);
    tutar(s, 125, 21, QStringLiteral("ToplamBorc"), 1).bold = true;
    tutar(s, 146, 21, QStringLiteral("ToplamAlacak"), 1).bold = true;
    tutar(s, 167, 23, QStringLiteral("Bakiye"), 1).bold = true;
    sayfaAltligi(r);
    return r;
}

Report yaslandirmaRaporu(db::RowSetPtr rows, const RaporDegerleri &degerler)
{
    Report r;
    r.title = QStringLiteral("Yaşlandırma Raporu");
    doldur(r, std::move(rows), degerler);
    // The 46 mm leave room for the condition line, which runs from 37 to 42 mm under the customer
    // rows ending at 36.
    Band &t = cariBasligi(r, 46);
    metin(t, 0, 22, QStringLiteral("Koşul :"), 37, 5).pt = 9;
    metin(t, 22, 60, QStringLiteral("[KOSUL]"), 37, 5).pt = 9;

    Band &h = r.add(BandKind::ColumnHeader, 7);
    baslik(h, 0, 20, QStringLiteral("Tarih"));
    baslik(h, 20, 30, QStringLiteral("Fiş No"));
    baslik(h, 50, 60, QStringLiteral("Açıklama"));
    baslik(h, 110, 20, QStringLiteral("Vade Tarihi"));
    baslik(h, 130, 22, QStringLiteral("Tutar"), kSag);
    baslik(h, 152, 14, QStringLiteral("Gün"), kSag);
    baslik(h, 166, 24, QStringLiteral("Tutar"), kSag);
    h.rule(0, 6.5, kGenislik);

    Band &d = r.add(BandKind::Data, 5);
    tarih(d, 0, 20, QStringLiteral("TARIH"));
    metin(d, 20, 30, QStringLiteral("[FISNO]"));
    metin(d, 50, 60, QStringLiteral("[ACIKLAMA]"));
    tarih(d, 110, 20, QStringLiteral("VADE"));
    tutar(d, 130, 22, QStringLiteral("TUTAR"));
    // Days are whole numbers, so this item sets its own format instead of going through tutar,
    // which would print two decimals.
    Item &gun = metin(d, 152, 14, QStringLiteral("[GUN]"), 0, 0, kSag);
    gun.kind = ValueKind::Number;
    gun.format = QStringLiteral("0");
    tutar(d, 166, 24, QStringLiteral("TOPLAM"));

    Band &s = r.add(BandKind::Summary, 22);
    // Starts at 130 mm and is 36 mm long, so it covers the first amount and the days column but
    // not the last amount.
    s.rule(130, 0.5, 36);
    Item &borc = tutar(s, 130, 22, QStringLiteral("BorcToplami"), 1);
    borc.bold = true;
    // tutar made the item 21 mm high in this 22 mm band, which would centre the sum far below the
    // rule. At 5 mm it lines up with the day figure beside it.
    borc.mm.setHeight(5);
    Item &cariGun = metin(s, 152, 14, QStringLiteral("[CariGun]"), 1, 5, kSag);
    cariGun.bold = true;
    metin(s, 0, 70, QStringLiteral("Toplam Gecikme Günü               :"), 9, 5).pt = 9;
    metin(s, 70, 40, QStringLiteral("[CariGun]"), 9, 5).pt = 9;
    metin(s, 0, 70, QStringLiteral("Kabul Edilebilir Ödeme Tarihi    :"), 15, 5).pt = 9;
    metin(s, 70, 40, QStringLiteral("[OdemeTarihi]"), 15, 5).pt = 9;
    sayfaAltligi(r);
    return r;
}

Report faturaRaporu(db::RowSetPtr rows, const RaporDegerleri &degerler)
{
    Report r;
    r.title = QStringLiteral("Fatura");
    doldur(r, std::move(rows), degerler);

    // The names in this band are header columns of the document, which basimYap copies into the
    // values. The four rows step by 5.5 mm, the last one ending at 21.5 mm of the 32.
    Band &p = r.add(BandKind::PageHeader, 32);
    const char *sol[] = {"[CARI_KOD]", "[CARI_ISIM]", "[ADRES1]", "[ILCE] / [IL]"};
    double y = 0;
    for (const char *s : sol) {
        metin(p, 0, 120, QString::fromUtf8(s), y, 5).pt = 9;
        y += 5.5;
    }
    metin(p, 130, 60, QStringLiteral("[FATIRS_NO]"), 0, 5, kSag).pt = 9;
    Item &ft = metin(p, 130, 60, QStringLiteral("[TARIH]"), 5.5, 5, kSag);
    ft.kind = ValueKind::Date;
    ft.pt = 9;

    // Positions here and in the data band must stay equal; the last column ends at 166 + 24 = 190
    // mm. ISK1 and BRUT_TUTAR do not exist as table columns: goster computes them, the one in code
    // and the other in its query.
    Band &h = r.add(BandKind::ColumnHeader, 7);
    baslik(h, 0, 28, QStringLiteral("Stok Kodu"));
    baslik(h, 28, 52, QStringLiteral("Stok Adı"));
    baslik(h, 80, 14, QStringLiteral("Miktar"), kSag);
    baslik(h, 94, 13, QStringLiteral("1.İsk."), kSag);
    baslik(h, 107, 13, QStringLiteral("2.İsk."), kSag);
    baslik(h, 120, 13, QStringLiteral("3.İsk."), kSag);
    baslik(h, 133, 13, QStringLiteral("İsk 4"), kSag);
    baslik(h, 146, 20, QStringLiteral("Brüt Fiyat"), kSag);
    baslik(h, 166, 24, QStringLiteral("Brüt Tutar"), kSag);
    h.rule(0, 6.5, kGenislik);

    Band &d = r.add(BandKind::Data, 5);
    metin(d, 0, 28, QStringLiteral("[STOK_KODU]"));
    metin(d, 28, 52, QStringLiteral("[STOK_ADI]"));
    Item &miktar = metin(d, 80, 14, QStringLiteral("[STHAR_GCMIK]"), 0, 0, kSag);
    // Marked as a number but without the amount format, so a quantity is not put into the
    // two-decimal pattern.
    miktar.kind = ValueKind::Number;
    tutar(d, 94, 13, QStringLiteral("ISK1"));
    tutar(d, 107, 13, QStringLiteral("STHAR_SATISK2"));
    tutar(d, 120, 13, QStringLiteral("STRA_SATISK3"));
    tutar(d, 133, 13, QStringLiteral("STRA_SATISK4"));
    tutar(d, 146, 20, QStringLiteral("STHAR_BF"));
    tutar(d, 166, 24, QStringLiteral("BRUT_TUTAR"));

    Band &s = r.add(BandKind::Summary, 52);
    s.rule(0, 1, kGenislik);
    // The amount in words can be long, so it wraps within 100 by 14 mm and starts at the top. Its
    // width keeps it clear of the totals, which begin at 110 mm.
    Item &yazi = metin(s, 0, 100, QStringLiteral("[YaziIle]"), 3, 14);
    yazi.wrap = true;
    yazi.pt = 9;
    yazi.align = Qt::AlignLeft | Qt::AlignTop;
    // oran names the field with the discount rate; a null pointer means that the row prints no
    // rate.
    const struct {
        const char *etiket;
        const char *oran;
        const char *deger;
    } toplamlar[] = {
        {"BRÜT TOPLAM", nullptr, "BRUTTUTAR"},
        {"SATIR İSKONTO", nullptr, "SAT_ISKT"},
        {"İSKONTO", "GEN_ISK1O", "GEN_ISK1T"},
        {"İSKONTO", "GEN_ISK2O", "GEN_ISK2T"},
        {"İSKONTO", "GEN_ISK3O", "GEN_ISK3T"},
        {"ARA TOPLAM", nullptr, "ARATOPLAM"},
        {"K.D.V.   %18", nullptr, "KDV"},
        {"GENEL TOPLAM", nullptr, "GENELTOPLAM"},
    };
    // Eight rows of 6 mm starting at 3 put the last one at 45 mm, ending at 50.5 in the 52 mm
    // band. A ninth row would need a taller band.
    y = 3;
    for (const auto &t : toplamlar) {
        metin(s, 110, 32, QString::fromUtf8(t.etiket), y, 5.5).pt = 9;
        metin(s, 142, 3, QStringLiteral(":"), y, 5.5).pt = 9;
        if (t.oran) {
            // arg replaces only "%1"; the first percent sign is followed by a bracket and stays.
            // GEN_ISK1O therefore becomes "%[GEN_ISK1O]", which prints the sign before the rate.
            Item &o = metin(s, 145, 15, QStringLiteral("%[%1]").arg(QLatin1String(t.oran)), y, 5.5, kSag);
            o.format = kTutar;
            o.kind = ValueKind::Number;
            o.pt = 9;
        }
        Item &v = metin(s, 160, 30, QStringLiteral("[%1]").arg(QLatin1String(t.deger)), y, 5.5, kSag);
        v.format = kTutar;
        v.kind = ValueKind::Number;
        v.pt = 9;
        // The comparison is on the text, through QLatin1String, because comparing the two char
        // pointers would compare addresses.
        v.bold = QLatin1String(t.deger) == QLatin1String("GENELTOPLAM");
        y += 6;
    }
    sayfaAltligi(r, QStringLiteral("P09-FROI"));
    return r;
}

} // namespace bx::accounts
