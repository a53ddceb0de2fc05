/*
 * Builds lookup searches from a set of definitions and hands them to the dialog. RehberCreate
 * takes the definition of a kind, copies its columns into m_list and gives the dialog a callback;
 * that callback turns the typed texts into a statement through searchLines, runs it and stores the
 * rows in m_list. search runs the same statement without a dialog and leaves m_list alone. Texts
 * belong to columns by position, so the column order of a definition is also the order of its
 * search texts.
 */
#include "dialogs/rehber.h"
#include "db/query.h"
#include "db/sqltext.h"
#include "util/textutil.h"

namespace bx::dialogs {

namespace {

ListColumn col(const QString &field, const QString &caption, int width)
{
    ListColumn c;
    c.field = field;
    c.caption = caption;
    c.width = width;
    return c;
}

// Amounts, counts and dates are shown the Turkish way; the search still
// compares the stored values.
ListColumn amount(const QString &field, const QString &caption, int width)
{
    ListColumn c = col(field, caption, width);
    c.format = QStringLiteral(",0.00;-,0.00");
    c.align = Align::Right;
    return c;
}

ListColumn count(const QString &field, const QString &caption, int width)
{
    ListColumn c = col(field, caption, width);
    c.align = Align::Right;
    return c;
}

ListColumn date(const QString &field, const QString &caption, int width, const QString &format = QStringLiteral("dd.mm.yyyy"))
{
    ListColumn c = col(field, caption, width);
    c.format = format;
    return c;
}

QList<ListColumn> stokColumns()
{
    return {col(QStringLiteral("stok_kodu"), QStringLiteral("Stok Kodu"), 80),
            col(QStringLiteral("stok_adi"), QStringLiteral("Stok Adı"), 200),
            col(QStringLiteral("grup_kodu"), QStringLiteral("Grup Kodu"), 80),
            col(QStringLiteral("kod_1"), QStringLiteral("Kod 1"), 80),
            col(QStringLiteral("kod_2"), QStringLiteral("Kod 2"), 80)};
}

// widths must hold seven entries, one per column in the order below, since each is read by its
// index.
QList<ListColumn> plsAcikSepetColumns(const QList<int> &widths)
{
    return {col(QStringLiteral("cari_kodu"), QStringLiteral("Cari Kod"), widths[0]),
            col(QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"), widths[1]),
            col(QStringLiteral("ilce"), QStringLiteral("ilçe"), widths[2]),
            col(QStringLiteral("il"), QStringLiteral("İl"), widths[3]),
            col(QStringLiteral("PLASIYER_KODU"), QStringLiteral("Pls Kodu"), widths[4]),
            count(QStringLiteral("KALEMADET"), QStringLiteral("Adedi"), widths[5]),
            amount(QStringLiteral("TUTAR"), QStringLiteral("Tutarı"), widths[6])};
}

} // namespace

TRehber::TRehber(bx::db::Connection &db, Dialogs &dialogs) : m_db(db), m_dialogs(dialogs) {}

// The enum value is the index into the table, so the names must stand in the order of
// TRehberListType; a new kind needs its name at the same position.
QString TRehber::kindName(TRehberListType kind)
{
    static const char *const names[] = {"rbCari", "rbStok", "rbPlsAcikSepet", "rbTumAcikSepet",
                                        "rbMusteriAcikSepet", "rbBekleyenSip", "rbMusteriSiparis",
                                        "rbMuadil", "rbTamamlayici", "rbMusteri", "rbMarka"};
    return QString::fromLatin1(names[kind]);
}

// Fills a fresh definition for the kind. Three ties must hold when one is changed: source ends in
// a where clause that can be extended, as searchLines appends conditions to it; keyField is among
// the columns, as nothing else is selected; and sort, when set, goes behind ORDER BY as it stands.
RehberTanim TRehber::definition(TRehberListType kind)
{
    RehberTanim d;
    d.kindName = kindName(kind);
    switch (kind) {
    case rbCari:
        d.caption = QStringLiteral("Cari Rehber");
        d.source = QStringLiteral("VW_CARIBAKIYE where 1=1");
        d.keyField = QStringLiteral("cari_kod");
        d.columns = {col(QStringLiteral("cari_kod"), QStringLiteral("Cari Kodu"), 80),
                     col(QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"), 200),
                     col(QStringLiteral("tel1"), QStringLiteral("Telefon"), 80),
                     col(QStringLiteral("il"), QStringLiteral("İl"), 80),
                     col(QStringLiteral("ilce"), QStringLiteral("İlçe"), 80),
                     amount(QStringLiteral("BAKIYE_R"), QStringLiteral("Bakiye"), 100),
                     col(QStringLiteral("PLASIYER_KODU"), QStringLiteral("Pls Kodu"), 40),
                     col(QStringLiteral("Kosul_Kodu"), QStringLiteral("Koşul Kodu"), 80)};
        d.sort = QStringLiteral("cari_kod");
        d.focusField = QStringLiteral("cari_isim");
        d.width = 950;
        break;
    case rbStok:
        d.caption = QStringLiteral("Stok Rehber");
        d.source = QStringLiteral("vw_liste where 1=1");
        d.keyField = QStringLiteral("stok_kodu");
        d.columns = stokColumns();
        d.sort = QStringLiteral("stok_kodu");
        d.width = 800;
        break;
    case rbPlsAcikSepet:
        d.caption = QStringLiteral("Plasiyer Açık Sepet Rehberi");
        d.source = QStringLiteral("vw_pls_aciksepet where 1=1");
        d.keyField = QStringLiteral("cari_kodu");
        d.columns = plsAcikSepetColumns({100, 400, 100, 100, 40, 40, 60});
        d.sort = QStringLiteral("cari_kodu");
        d.width = 1100;
        break;
    // Reads the same view as rbPlsAcikSepet and differs in caption and widths; neither definition
    // filters the rows, so any narrowing has to come in through restrictions.
    case rbTumAcikSepet:
        d.caption = QStringLiteral("Tüm Plasiyer Açık Sepet Rehberi");
        d.source = QStringLiteral("vw_pls_aciksepet where 1=1");
        d.keyField = QStringLiteral("cari_kodu");
        d.columns = plsAcikSepetColumns({80, 300, 100, 100, 40, 40, 60});
        d.sort = QStringLiteral("cari_kodu");
        d.width = 950;
        break;
    case rbMusteriAcikSepet:
        d.caption = QStringLiteral("Tüm Açık Sepet Rehberi");
        d.source = QStringLiteral("vw_musteri_aciksepet where 1=1");
        d.keyField = QStringLiteral("cari_kodu");
        d.columns = {col(QStringLiteral("cari_kodu"), QStringLiteral("Cari Kod"), 80),
                     col(QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"), 300),
                     col(QStringLiteral("ilce"), QStringLiteral("ilçe"), 100),
                     col(QStringLiteral("il"), QStringLiteral("İl"), 100),
                     col(QStringLiteral("PLASIYER_KODU"), QStringLiteral("Pls Kodu"), 40),
                     date(QStringLiteral("KAYITTARIH"), QStringLiteral("Son Ekleme"), 80, QStringLiteral("dd.mm.yyyy hh:nn")),
                     count(QStringLiteral("KALEMADET"), QStringLiteral("Adedi"), 40),
                     amount(QStringLiteral("TUTAR"), QStringLiteral("Tutarı"), 70)};
        d.sort = QStringLiteral("cari_kodu");
        d.width = 1100;
        break;
    case rbBekleyenSip:
        d.caption = QStringLiteral("Bekleyen Sipariş Rehberi");
        d.source = QStringLiteral("VW_SIPARIS_TESLIM where 1=1");
        d.keyField = QStringLiteral("sipno");
        d.columns = {col(QStringLiteral("sipno"), QStringLiteral("Sipariş No"), 120),
                     col(QStringLiteral("cari_kod"), QStringLiteral("Cari Kodu"), 100),
                     col(QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"), 220),
                     date(QStringLiteral("Tarih"), QStringLiteral("Tarih"), 100)};
        d.sort = QStringLiteral("TARIH DESC");
        // Names no column exactly, so no search field takes the focus here.
        d.focusField = QStringLiteral("tarih");
        d.width = 700;
        break;
    case rbMusteriSiparis:
        d.caption = QStringLiteral("Müşteri Sipariş Rehberi");
        d.source = QStringLiteral("VW_MUSTERI_SIPARIS where 1=1");
        d.keyField = QStringLiteral("FATIRS_NO");
        d.columns = {col(QStringLiteral("FATIRS_NO"), QStringLiteral("Sipariş No"), 120),
                     col(QStringLiteral("CARI_KOD"), QStringLiteral("Cari Kodu"), 100),
                     col(QStringLiteral("CARI_ISIM"), QStringLiteral("Cari İsim"), 220),
                     date(QStringLiteral("TARIH"), QStringLiteral("Tarih"), 100)};
        d.sort = QStringLiteral("TARIH DESC");
        d.focusField = QStringLiteral("TARIH");
        d.width = 700;
        break;
    case rbMuadil:
        d.caption = QStringLiteral("Muadil Rehberi");
        d.source = QStringLiteral("vw_liste where 1=1");
        d.keyField = QStringLiteral("MUADIL_GRUP");
        d.columns = stokColumns();
        // The stock columns lack the key, so it is appended; without it the select would not
        // return MUADIL_GRUP and the chosen row would have no key to give back.
        d.columns << col(QStringLiteral("MUADIL_GRUP"), QStringLiteral("Muadil Grup"), 80);
        d.sort = QStringLiteral("MUADIL_GRUP");
        d.focusField = QStringLiteral("stok_adi");
        d.width = 800;
        break;
    case rbTamamlayici:
        d.caption = QStringLiteral("Tamamlayıcı Rehberi");
        d.source = QStringLiteral("TB_TAMAMLAYICI_URUN WHERE 1=1");
        d.keyField = QStringLiteral("TAMAMLAYICI_ID");
        d.columns = {col(QStringLiteral("TAMAMLAYICI_ID"), QStringLiteral("Tamamlayıcı ID"), 100),
                     col(QStringLiteral("ACIKLAMA"), QStringLiteral("Tamamlayıcı Grubu"), 300)};
        d.sort = QStringLiteral("TAMAMLAYICI_ID");
        d.focusField = QStringLiteral("ACIKLAMA");
        d.width = 500;
        break;
    case rbMusteri:
        d.caption = QStringLiteral("Cari Rehber");
        d.source = QStringLiteral("VW_CARI where 1=1");
        d.keyField = QStringLiteral("cari_kod");
        d.columns = {col(QStringLiteral("cari_kod"), QStringLiteral("Cari Kodu"), 80),
                     col(QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"), 200),
                     col(QStringLiteral("KOSUL_KODU"), QStringLiteral("Koşul Kodu"), 80)};
        d.sort = QStringLiteral("cari_kod");
        d.focusField = QStringLiteral("cari_isim");
        d.width = 580;
        break;
    // No sort is set here, so searchLines adds no ORDER BY and the rows come in whatever order the
    // database yields them.
    case rbMarka:
        d.caption = QStringLiteral("Marka Rehberi");
        d.source = QStringLiteral("VW_MARKA where 1=1");
        d.keyField = QStringLiteral("MARKA");
        d.columns = {col(QStringLiteral("MARKA"), QStringLiteral("MARKA"), 300)};
        d.focusField = QStringLiteral("MARKA");
        d.width = 700;
        break;
    }
    // rbStok, for one, sets no focus field and so gets stok_kodu. first() needs a definition with
    // at least one column.
    if (d.focusField.isEmpty() && kind != rbMarka)
        d.focusField = d.columns.first().field; // "first field"
    return d;
}

// Writes the select, one condition line per filled text, then the restrictions and last the sort,
// since ORDER BY has to close the statement. An over-long text throws SearchTextError from here,
// before the statement is run.
QStringList TRehber::searchLines(const RehberTanim &def, const QStringList &texts,
                                 const QStringList &restrictions)
{
    QStringList fields;
    for (const ListColumn &c : def.columns)
        fields << c.field;
    bx::db::SqlBuilder sql(QStringLiteral("select ") + fields.join(u',') + QStringLiteral(" from ") + def.source);
    // Ends with the shorter of the two lists, so missing texts add no condition and surplus ones
    // are ignored.
    for (int i = 0; i < def.columns.size() && i < texts.size(); ++i) {
        const QString text = bx::db::searchText(texts[i]);
        // Tested after cleaning: a text made up of removed control characters adds no condition,
        // while a single blank does, since searchText keeps blanks.
        if (text.isEmpty())
            continue;
        // What the user typed is looked for as typed: '%', '_' and '[' match themselves.
        const QString pattern = bx::db::quoted(u'%' + bx::db::likeLiteral(util::foldLookAlike(text)) + u'%');
        // Column and pattern both pass through dbo.af_EngChange, so they are compared in the same
        // form. The escape clause must stay with the pattern; without it SQL Server takes the
        // backslash as an ordinary character.
        sql.line(QStringLiteral(" and dbo.af_EngChange(") + def.columns[i].field
                 + QStringLiteral(",'') LIKE dbo.af_EngChange(") + pattern + QStringLiteral(",'')") + bx::db::kLikeEscapeClause);
    }
    // The fragments go in unchanged, joined by blanks on one line, so a value inside them must
    // already be quoted by the caller.
    if (!restrictions.isEmpty())
        sql.line(restrictions.join(u' '));
    if (!def.sort.isEmpty())
        sql.line(QStringLiteral(" ORDER BY ") + def.sort);
    return sql.lines();
}

db::RowSetPtr TRehber::search(TRehberListType kind, const QStringList &texts,
                              const QStringList &restrictions) const
{
    bx::db::Query q(m_db);
    q.setLines(searchLines(definition(kind), texts, restrictions));
    q.open();
    return q.rows();
}

QString TRehber::RehberCreate(TRehberListType kind, bool mandatory, const QStringList &restrictions)
{
    Q_UNUSED(mandatory);
    const RehberTanim def = definition(kind);
    // A fresh ListDef drops the rows of the previous lookup, so the new columns do not meet old
    // rows.
    m_list = ListDef();
    m_list.name = def.kindName;
    m_list.columns = def.columns;

    LookupRequest request;
    request.caption = def.caption;
    request.kind = def.kindName;
    request.list = &m_list;
    request.keyField = def.keyField;
    request.focusField = def.focusField;
    request.width = def.width;
    // The callback stays usable while this TRehber lives (tests run recorded requests).
    bx::db::Connection *db = &m_db;
    ListDef *list = &m_list;
    // def and restrictions are captured by value, because the local and the caller's list may be
    // gone when the callback runs after RehberCreate has returned; the connection and the list are
    // captured as pointers and must still exist then.
    request.search = [db, def, restrictions, list](const QStringList &texts) {
        bx::db::Query q(*db);
        q.setLines(searchLines(def, texts, restrictions));
        q.open();
        // Reached once the query has opened; if searchLines or open throws, the list keeps the
        // rows it had before.
        list->rows = q.rows();
        return q.rows();
    };
    return m_dialogs.rehber(request);
}

} // namespace bx::dialogs
