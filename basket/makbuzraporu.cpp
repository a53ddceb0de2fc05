/*
 * Builds a report out of one filled MakbuzBilgisi. Its single texts are stored as named values
 * that the bands quote in square brackets, while its label and value pairs become the rows behind
 * the data band. Positions and heights are in millimetres, laid out against one common width.
 */
#include "basket/makbuzraporu.h"

namespace bx::basket {

report::Report makbuzRaporu(const MakbuzBilgisi &m)
{
    using report::BandKind;
    report::Report r;
    r.title = m.baslik;
    r.pageLayout = QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    r.values.insert(QStringLiteral("Baslik"), m.baslik);
    r.values.insert(QStringLiteral("Firma"), m.firma);
    r.values.insert(QStringLiteral("Cumle"), m.cumle);
    r.values.insert(QStringLiteral("AltBilgi"), m.altBilgi);
    // The labelled fields are the rows.
    auto alanlar = std::make_shared<report::TableRows>(QStringList{QStringLiteral("ETIKET"), QStringLiteral("DEGER")});
    // The order label, value must match the column list above, because the data band picks the
    // cells by the names ETIKET and DEGER.
    for (const auto &[etiket, deger] : m.alanlar) alanlar->append({etiket, deger});
    r.rows = alanlar;
    const double w = 190; // A5 landscape less two 10 mm margins

    report::Band &t = r.add(BandKind::ReportTitle, 25);
    report::Item &baslik = t.text(0, 0, w, 10, QStringLiteral("[Baslik]"), Qt::AlignCenter);
    baslik.pt = 16;
    baslik.bold = true;
    report::Item &firma = t.text(0, 10, w, 7, QStringLiteral("[Firma]"), Qt::AlignCenter);
    firma.pt = 11;
    firma.bold = true;
    // The company line ends at 10 + 7 = 17, so the rule at 19 leaves 6 of the band's 25 before the
    // first row.
    t.rule(0, 19, w);

    report::Band &d = r.add(BandKind::Data, 6.5);
    report::Item &etiket = d.text(0, 0, 40, 6.5, QStringLiteral("[ETIKET]"));
    etiket.pt = 10;
    etiket.bold = true;
    // The value starts where the label's 40 ends and takes the remaining 190 - 40 = 150.
    d.text(40, 0, w - 40, 6.5, QStringLiteral("[DEGER]")).pt = 10;

    report::Band &s = r.add(BandKind::Summary, 14);
    report::Item &cumle = s.text(0, 3, w, 10, QStringLiteral("[Cumle]"), Qt::AlignLeft | Qt::AlignTop);
    cumle.pt = 10;
    // The sentence has no fixed length, as company, instalment and address texts are put into it.
    cumle.grow = true;

    report::Band &f = r.add(BandKind::PageFooter, 16);
    f.rule(0, 0, w, 0.2);
    report::Item &alt = f.text(0, 1, w, 9, QStringLiteral("[AltBilgi]"), Qt::AlignLeft | Qt::AlignTop);
    alt.pt = 8;
    alt.wrap = true;
    // The page line fills the band exactly: 11 + 5 = 16.
    f.text(0, 11, w, 5, QStringLiteral("Sayfa [Page#] / [TotalPages#]"), Qt::AlignRight | Qt::AlignVCenter).pt = 8;
    return r;
}

} // namespace bx::basket
