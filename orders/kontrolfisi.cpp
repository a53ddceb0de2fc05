/*
 * Reads one delivery note from the ERP and turns it into a printable sheet. yukle must run first:
 * it stores the header row, the stock rows, the joined order numbers and the date of the last
 * order, and stops with a message when the header query finds nothing. rapor then works from those
 * members alone and runs no query. Values reach the layout by name: rapor fills a value map from
 * the header and a table from the stock rows, and the bracketed names in the band texts refer to
 * them.
 */
#include "orders/kontrolfisi.h"
#include "db/query.h"
#include "db/values.h"
#include "dialogs/dialogs.h"
#include "util/formats.h"

namespace bx::orders {

KontrolFisi::KontrolFisi(db::Connection &netsis, dialogs::Dialogs &dialogs, QString yazdiran)
    : m_c(netsis), m_dialogs(dialogs), m_yazdiran(std::move(yazdiran))
{
}

// Looks at the first header row only. Before a load, after a failed one and for a column the query
// does not select, the answer is an invalid QVariant, so rapor can ask for fields without testing
// first.
QVariant KontrolFisi::baslik(const QString &field) const
{
    if (!m_baslik || m_baslik->rowCount() == 0) return {};
    const int col = m_baslik->indexOf(field);
    return col < 0 ? QVariant() : m_baslik->at(0, col);
}

bool KontrolFisi::yukle(const QString &fatirsNo, const QString &cariKod)
{
    db::Query h(m_c);
    h.addLine(QStringLiteral("SELECT     dbo.TBLFATUIRS.FATIRS_NO, dbo.TBLFATUIRS.CARI_KODU, dbo.TBLFATUIRS.TARIH, dbo.TBLFATUIRS.KDV, "));
    h.addLine(QStringLiteral("dbo.TBLFATUIRS.GENELTOPLAM, dbo.TBLCASABIT.CARI_ISIM, "));
    // In T-SQL a NULL on either side of + makes the whole text NULL; ISNULL keeps the half that is
    // there. A customer with no district in province X reads " / X".
    h.addLine(QStringLiteral("ISNULL(dbo.TBLCASABIT.CARI_ILCE, '') + ' / ' + ISNULL(dbo.TBLCASABIT.CARI_IL, '') AS CARI_ILILCE, "));
    h.addLine(QStringLiteral("dbo.TBLCASABIT.CARI_ADRES, dbo.TBLCASABIT.CARI_TEL, dbo.TBLCASABIT.PLASIYER_KODU, "));
    h.addLine(QStringLiteral("dbo.TBLFATUEK.ACIK4, dbo.TBLFATUEK.ACIK8, dbo.TBLFATUEK.ACIK9, dbo.TBLFATUEK.ACIK10"));
    h.addLine(QStringLiteral("FROM dbo.TBLFATUIRS INNER JOIN dbo.TBLCASABIT ON dbo.TBLFATUIRS.CARI_KODU = dbo.TBLCASABIT.CARI_KOD"));
    // An outer join, so a note without a row of extra texts still loads, with ACIK fields that are
    // null. The FKOD test belongs in the ON clause: moved to WHERE it would drop those notes. The
    // customer join above is an inner one, so a note whose customer has no card counts as not
    // found.
    h.addLine(QStringLiteral("LEFT OUTER JOIN dbo.TBLFATUEK ON dbo.TBLFATUEK.FATIRSNO = dbo.TBLFATUIRS.FATIRS_NO "
                             "AND dbo.TBLFATUEK.CKOD = dbo.TBLFATUIRS.CARI_KODU AND dbo.TBLFATUEK.FKOD = '3'"));
    h.addLine(QStringLiteral("WHERE (dbo.TBLFATUIRS.FTIRSIP = '3') AND FATIRS_NO=:FATIRS_NO AND CARI_KODU=:CARI_KODU"));
    h.setParam(QStringLiteral("FATIRS_NO"), fatirsNo);
    h.setParam(QStringLiteral("CARI_KODU"), cariKod);
    h.open();
    if (h.isEmpty()) {
        // Drops the rows of a note loaded earlier, so that baslik and satirlar do not go on
        // answering for it after this failure.
        m_baslik.reset();
        m_satirlar.reset();
        m_dialogs.uyari(QStringLiteral("Sipariş bulunamadı tekrar kontrol ediniz..."), int(dialogs::UyariTip::Dikkat));
        return false;
    }
    m_baslik = h.rows();

    db::Query s(m_c);
    s.addLine(QStringLiteral("SELECT dbo.TBLSTHAR.STOK_KODU, dbo.Zelmar_VW_STOKSABIT.URETICI_KODU, dbo.Zelmar_VW_STOKSABIT.STOK_ADI, "));
    s.addLine(QStringLiteral("dbo.Zelmar_VW_STOKSABIT.GRUP_KODU AS MARKA, dbo.TBLSTHAR.STHAR_GCMIK, dbo.Zelmar_VW_STOKSABIT.KULL1S AS RAF_KODU, "));
    // The line's quantity is added back to the DEPO1 figure: 7 there and a line of 3 give a BAKIYE
    // of 10. A stock without a balance row keeps its line through the outer join, with a null
    // BAKIYE.
    s.addLine(QStringLiteral("dbo.TBLSTHAR.EKALAN AS SATIRNOT, dbo.Zelmar_VW_STOKBAKIYE.DEPO1+STHAR_GCMIK AS BAKIYE"));
    s.addLine(QStringLiteral("FROM dbo.TBLSTHAR INNER JOIN dbo.Zelmar_VW_STOKSABIT ON dbo.TBLSTHAR.STOK_KODU = dbo.Zelmar_VW_STOKSABIT.STOK_KODU"));
    s.addLine(QStringLiteral("LEFT OUTER JOIN dbo.Zelmar_VW_STOKBAKIYE ON dbo.TBLSTHAR.STOK_KODU = dbo.Zelmar_VW_STOKBAKIYE.STOK_KODU"));
    s.addLine(QStringLiteral("WHERE (dbo.TBLSTHAR.STHAR_HTUR = 'H') AND (STHAR_GCKOD='C') AND  FISNO=:FISNO AND STHAR_CARIKOD=:STHAR_CARIKOD"));
    // Sorted by rack, then by stock; rapor keeps this order, so goods of one rack stand together
    // on the sheet.
    s.addLine(QStringLiteral("ORDER BY RAF_KODU, dbo.TBLSTHAR.STOK_KODU"));
    s.setParam(QStringLiteral("FISNO"), fatirsNo);
    s.setParam(QStringLiteral("STHAR_CARIKOD"), cariKod);
    s.open();
    // After a successful load satirlar() is never null, only empty at worst.
    m_satirlar = s.rows() ? s.rows() : std::make_shared<db::RowSet>();

    // GROUP BY folds the lines of one order into one number, and ORDER BY makes the last row read
    // the highest number. NOLOCK reads without waiting for writers and may see rows not yet
    // committed.
    db::Query n(m_c, QStringLiteral("SELECT STHAR_SIPNUM FROM TBLSTHAR WITH(NOLOCK) WHERE STHAR_FTIRSIP='3'  AND  FISNO=:FISNO "
                                    "AND STHAR_CARIKOD=:STHAR_CARIKOD GROUP BY STHAR_SIPNUM ORDER BY STHAR_SIPNUM"));
    n.setParam(QStringLiteral("FISNO"), fatirsNo);
    n.setParam(QStringLiteral("STHAR_CARIKOD"), cariKod);
    n.open();
    m_siparisler.clear();
    QString son;
    for (n.first(); !n.eof(); n.next()) {
        son = n.str(QStringLiteral("STHAR_SIPNUM"));
        // Each number brings its own leading space: A1 and A2 give " A1 A2". The caption in rapor
        // therefore has no space after its colon.
        m_siparisler += QLatin1Char(' ') + son;
    }
    m_siparisTarihi.clear();
    // son holds the last number of the loop, so with several orders the sheet shows the date of
    // that one only. When there is no number the date stays empty.
    if (!son.isEmpty()) {
        db::Query t(m_c, QStringLiteral("SELECT TARIH FROM TBLSIPAMAS WHERE FATIRS_NO LIKE :ENTEGRENO"));
        t.setParam(QStringLiteral("ENTEGRENO"), son);
        t.open();
        if (!t.isEmpty()) m_siparisTarihi = util::formatDate(t.toDateTime(QStringLiteral("TARIH")).date());
    }
    return true;
}

// Called before a load it still returns the complete layout, with no data lines. The value map
// takes texts, while the table cells keep the values as they were read.
report::Report KontrolFisi::rapor(const QDateTime &basimZamani) const
{
    using report::BandKind;
    report::Report r;
    r.title = QStringLiteral("Sipariş Kontrol Fişi ") + db::asText(baslik(QStringLiteral("FATIRS_NO")));
    auto rows = std::make_shared<report::TableRows>(
        QStringList{QStringLiteral("STOK_KODU"), QStringLiteral("URETICI_KODU"), QStringLiteral("STOK_ADI"), QStringLiteral("MARKA"),
                    QStringLiteral("STHAR_GCMIK"), QStringLiteral("RAF_KODU"), QStringLiteral("SATIRNOT"), QStringLiteral("BAKIYE")});
    // Cells are appended by position, so the names in the inner loop must stand in the same order
    // as the column list above. Each is found in the query result by name; a missing column leaves
    // an empty cell and does not shift the others.
    for (int i = 0; m_satirlar && i < m_satirlar->rowCount(); ++i) {
        QVariantList row;
        for (const char *f : {"STOK_KODU", "URETICI_KODU", "STOK_ADI", "MARKA", "STHAR_GCMIK", "RAF_KODU", "SATIRNOT", "BAKIYE"}) {
            const int col = m_satirlar->indexOf(QString::fromLatin1(f));
            row << (col < 0 ? QVariant() : m_satirlar->at(i, col));
        }
        rows->append(row);
    }
    r.rows = rows;
    auto deger = [&](const char *f) { return db::asText(baslik(QString::fromLatin1(f))); };
    r.values.insert(QStringLiteral("CariIsim"), deger("CARI_ISIM"));
    r.values.insert(QStringLiteral("CariAdres"), deger("CARI_ADRES"));
    r.values.insert(QStringLiteral("CariIlIlce"), deger("CARI_ILILCE"));
    r.values.insert(QStringLiteral("CariTel"), deger("CARI_TEL"));
    r.values.insert(QStringLiteral("CariKodu"), deger("CARI_KODU"));
    r.values.insert(QStringLiteral("Tarih"), util::formatDate(db::asDateTime(baslik(QStringLiteral("TARIH"))).date()));
    r.values.insert(QStringLiteral("IrsaliyeNo"), deger("FATIRS_NO"));
    // The pattern is not in Qt's notation: here nn stands for the minutes and mm for the month.
    r.values.insert(QStringLiteral("BasimZamani"), util::formatDateTime(QStringLiteral("dd.mm.yyyy hh:nn"), basimZamani));
    r.values.insert(QStringLiteral("Plasiyer"), deger("PLASIYER_KODU"));
    r.values.insert(QStringLiteral("SiparisNumaralari"), m_siparisler);
    r.values.insert(QStringLiteral("SiparisTarihi"), m_siparisTarihi);
    r.values.insert(QStringLiteral("Yazdiran"), m_yazdiran);
    r.values.insert(QStringLiteral("Acik4"), deger("ACIK4"));
    r.values.insert(QStringLiteral("Acik8"), deger("ACIK8"));
    r.values.insert(QStringLiteral("Acik9"), deger("ACIK9"));
    r.values.insert(QStringLiteral("Acik10"), deger("ACIK10"));

    // Positions are x, y, width and height inside the band. The left block is 120 wide and the
    // right one starts at 125 and ends at 190. The lowest items end at 59 of the band's 62, and
    // the notes item is the one allowed to grow.
    report::Band &t = r.add(BandKind::ReportTitle, 62);
    report::Item &baslikYazi = t.text(0, 0, 190, 9, QStringLiteral("S İ P A R İ Ş  K O N T R O L  F İ Ş İ"), Qt::AlignCenter);
    baslikYazi.pt = 14;
    baslikYazi.bold = true;
    t.rule(0, 10, 190, 0.4);
    t.text(0, 12, 120, 6, QStringLiteral("[CariIsim]")).bold = true;
    t.text(0, 18, 120, 10, QStringLiteral("[CariAdres]")).wrap = true;
    t.text(0, 28, 120, 5, QStringLiteral("[CariIlIlce]"));
    t.text(0, 33, 120, 5, QStringLiteral("Tel: [CariTel]"));
    t.text(125, 12, 65, 5, QStringLiteral("Tarih      : [Tarih]"));
    t.text(125, 17, 65, 5, QStringLiteral("Cari Kodu  : [CariKodu]"));
    t.text(125, 22, 65, 5, QStringLiteral("İrsaliye No: [IrsaliyeNo]"));
    t.text(125, 27, 65, 5, QStringLiteral("Basım      : [BasimZamani]"));
    t.text(125, 32, 65, 5, QStringLiteral("Yazdıran   : [Yazdiran]"));
    t.text(0, 39, 120, 5, QStringLiteral("PLASİYER   :  [Plasiyer]"));
    report::Item &sip = t.text(0, 44, 190, 5, QStringLiteral("SİPARİŞLER :[SiparisNumaralari]  ([SiparisTarihi])"));
    sip.wrap = true;
    t.text(0, 49, 190, 5, QStringLiteral("[Acik4]"));
    t.text(0, 54, 20, 5, QStringLiteral("NOTLAR:")).bold = true;
    report::Item &notlar = t.text(20, 54, 170, 5, QStringLiteral("[Acik8] [Acik9] [Acik10]"));
    notlar.wrap = true;
    notlar.grow = true;

    report::Band &k = r.add(BandKind::ColumnHeader, 7);
    // x and w must match the items of the Data band below, or captions and values drift apart.
    // Quantity ends at 48 and the name starts at 50; that gap of 2 keeps a right-aligned number
    // off the left-aligned text after it, as between balance (172) and rack (174).
    const struct {
        double x, w;
        const char *baslik;
        Qt::Alignment a;
    } kolonlar[] = {
        {0, 34, "Stok Kodu", Qt::AlignLeft}, {34, 14, "Miktar", Qt::AlignRight}, {50, 58, "Stok Adı", Qt::AlignLeft}, {108, 24, "Marka", Qt::AlignLeft}, {132, 24, "Not", Qt::AlignLeft}, {156, 16, "Bakiye", Qt::AlignRight}, {174, 16, "Raf", Qt::AlignLeft}};
    for (const auto &c : kolonlar) {
        report::Item &i = k.text(c.x, 0.5, c.w, 6, QString::fromUtf8(c.baslik), c.a | Qt::AlignVCenter);
        i.bold = true;
        i.edges = report::BottomEdge;
    }
    report::Band &d = r.add(BandKind::Data, 6);
    d.text(0, 0, 34, 6, QStringLiteral("[STOK_KODU]"));
    d.text(34, 0, 14, 6, QStringLiteral("[STHAR_GCMIK]"), Qt::AlignRight | Qt::AlignVCenter).format = QStringLiteral("0");
    d.text(50, 0, 58, 6, QStringLiteral("[STOK_ADI]"));
    d.text(108, 0, 24, 6, QStringLiteral("[MARKA]"));
    d.text(132, 0, 24, 6, QStringLiteral("[SATIRNOT]"));
    d.text(156, 0, 16, 6, QStringLiteral("[BAKIYE]"), Qt::AlignRight | Qt::AlignVCenter).format = QStringLiteral("0");
    d.text(174, 0, 16, 6, QStringLiteral("[RAF_KODU]"));
    report::Band &s = r.add(BandKind::Summary, 8);
    s.rule(0, 0.5, 190);
    s.text(0, 1.5, 100, 6, QStringLiteral("Kalem: [COUNT]"));
    // 100 + 72 puts the right edge at 172, in line with that of the balance column.
    s.text(100, 1.5, 72, 6, QStringLiteral("Toplam Miktar: [SUM(STHAR_GCMIK)]"), Qt::AlignRight | Qt::AlignVCenter).format = QStringLiteral("0");
    report::Band &f = r.add(BandKind::PageFooter, 7);
    f.text(0, 1, 190, 6, QStringLiteral("Sayfa [Page#] / [TotalPages#]"), Qt::AlignRight | Qt::AlignVCenter);
    return r;
}

} // namespace bx::orders
