/*
 * Builds the result grid of the catalogue search, and the texts, icons and colours that explain
 * its coded cells. kur() defines the columns once and gives each a hint function that leads back
 * to ipucu(), which picks the text by field name from the row in m_liste.rows. The free functions
 * turn one value into text or style; some of them query the database, so a hint can cost one or
 * more statements. The code lists for texts and icons are kept separately and have to be changed
 * together. katalogGorunum() switches the picture column between its two forms.
 */
#include "catalogue/sonucgrid.h"
#include "db/query.h"
#include "db/values.h"
#include "signin/programuser.h"
#include "util/formats.h"

#include <QLocale>

namespace bx::catalogue {

using db::RowSet;
using dialogs::CellStyle;
using dialogs::ListColumn;

namespace {

// Decimal comma and no thousands separator: 1234.5 is written as 1234,5.
QLocale turkce()
{
    QLocale l(QLocale::Turkish, QLocale::Turkey);
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l;
}

// The codes that have an icon. The same seven appear in stokDurumMetni() and in the icon maps of
// kur(), and a new code needs all three.
const char *const kStokDurumKodlari[] = {"1VAR", "2KRT", "3YOL", "3ARA", "3MAL", "4SU", "5YOK"};

} // namespace

QString kisaSayi(double v)
{
    // Shortest form that still gives the same number: 10 is shown as 10 and 12.5 as 12,5, without
    // padding zeros.
    return turkce().toString(v, 'f', QLocale::FloatingPointShortest);
}

QString tutarMetni(double v)
{
    return util::formatFloat(QStringLiteral("###,##0.00"), v);
}

// The text for 3ARA comes from the settings, the others are fixed. An unknown code gives an empty
// text.
QString stokDurumMetni(const QString &kod, const KatalogAyar &ayar)
{
    if (kod == QLatin1String("1VAR")) return QStringLiteral("Stok Var");
    if (kod == QLatin1String("2KRT")) return QStringLiteral("Stok Kritik Miktarda");
    if (kod == QLatin1String("3YOL")) return QStringLiteral("Stok Tedarik Sürecinde");
    if (kod == QLatin1String("3ARA")) return ayar.ArayinizCaption;
    if (kod == QLatin1String("3MAL")) return QStringLiteral("Mal Kabul Aşamasında.");
    if (kod == QLatin1String("4SU")) return QStringLiteral("Sipariş Üzerine Getirtilir.");
    if (kod == QLatin1String("5YOK")) return QStringLiteral("Stok Yok");
    return {};
}

QString stokDurumIkon(const QString &kod)
{
    // Unknown codes get no path, so no icon is asked for that does not belong to the list. 1VAR
    // gives the name stok_1var.
    for (const char *k : kStokDurumKodlari)
        if (kod == QLatin1String(k)) return QStringLiteral(":/icons/katalog/stok_") + kod.toLower();
    return {};
}

QString katalogIkon(const QString &ad) { return QStringLiteral(":/icons/katalog/") + ad; }

QString fabrikaStokIpucu(bx::db::Connection &db, const signin::TProgramUser &user, const QString &stokKodu)
{
    bx::db::Query q(db, QStringLiteral("EXEC ap_TedarikciStokAciklama :STOKKODU,:PLASIYERMI"));
    q.setParam(QStringLiteral("STOKKODU"), stokKodu);
    q.setParam(QStringLiteral("PLASIYERMI"), user.isPlasiyer());
    q.open();
    // Takes the first column of the first row whatever it is called, so the procedure is free to
    // name it; no row or no column gives an empty text.
    return q.isEmpty() || q.columns().isEmpty() ? QString() : q.str(q.columns().first());
}

// The digits are flags written side by side: 1 bought this year, 2 bought last year, 3 in the
// basket. They are matched in rising order, so 13 is known and 31 gives nothing.
QString stokIconMetni(const QString &kod)
{
    if (kod == QLatin1String("1")) return QStringLiteral("Bu sene almış");
    if (kod == QLatin1String("2")) return QStringLiteral("Geçen sene almış");
    if (kod == QLatin1String("3")) return QStringLiteral("Sepette var");
    if (kod == QLatin1String("12")) return QStringLiteral("Bu Sene ve geçen sene almış");
    if (kod == QLatin1String("13")) return QStringLiteral("Bu Sene almış ve sepette var");
    if (kod == QLatin1String("23")) return QStringLiteral("Geçen Sene almış ve sepette var");
    if (kod == QLatin1String("123")) return QStringLiteral("Bu Sene, geçen sene almış ve sepette var");
    return {};
}

namespace {

// Open order lines of Netsis for one stock; `gcKod` 'G' purchase, 'C' customer orders.
QStringList acikSiparisKosulu(const char *gcKod)
{
    // The caller supplies the SELECT up to WHERE and must bind STOKKODU. The GROUP BY matters for
    // the empty case: a stock without matching lines then returns no row, where a bare SUM would
    // return one row holding NULL, and both callers test for no row.
    return {
        QStringLiteral("(TBLSIPATRA.SUBE_KODU = 0)"),
        QStringLiteral("AND (STHAR_HTUR = 'H') AND (STHAR_GCKOD='%1')").arg(QLatin1String(gcKod)),
        QStringLiteral("AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <> FIRMA_DOVMAL))"),
        QStringLiteral("AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1)))"),
        QStringLiteral("AND ( ISNULL(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND STOK_KODU=:STOKKODU"),
        QStringLiteral("GROUP BY STOK_KODU"),
    };
}

QString tarihMetni(const QVariant &v)
{
    const QDateTime t = bx::db::asDateTime(v);
    // A value that is no date is shown as its plain text rather than dropped.
    if (!t.isValid()) return bx::db::asText(v);
    // Midnight is taken as a date without a time, so the hours are left out.
    return t.time() == QTime(0, 0) ? t.toString(QStringLiteral("dd.MM.yyyy")) : t.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

} // namespace

// One text for all matching purchase lines of the stock: the latest date and the summed
// difference. Lines of 10 less 4 and 5 less 0 give 11 Adet.
QString satinAlmaSiparisMetni(bx::db::Connection &db, const QString &stokKodu)
{
    bx::db::Query q(db);
    q.setLines(QStringList{QStringLiteral("SELECT MAX(STHAR_TARIH),SUM(STHAR_GCMIK-FIRMA_DOVTUT) FROM TBLSIPATRA WHERE")}
               + acikSiparisKosulu("G"));
    q.setParam(QStringLiteral("STOKKODU"), stokKodu);
    q.open();
    if (q.isEmpty()) return {};
    return QStringLiteral("Siparis Tarihi:") + tarihMetni(q.value(0)) + QLatin1Char(' ')
           + kisaSayi(bx::db::asFloat(q.value(1))) + QStringLiteral(" Adet");
}

QString musteriSiparisMetni(bx::db::Connection &db, const signin::TProgramUser &user, const QString &stokKodu)
{
    // Customer orders are shown to a salesperson alone; for others the query is not even run.
    if (!user.isPlasiyer()) return {};
    bx::db::Query q(db);
    q.setLines(QStringList{QStringLiteral("SELECT SUM(STHAR_GCMIK-FIRMA_DOVTUT) FROM TBLSIPATRA WHERE")} + acikSiparisKosulu("C"));
    q.setParam(QStringLiteral("STOKKODU"), stokKodu);
    q.open();
    if (q.isEmpty()) return {};
    return QStringLiteral("Müşteri Siparişi :") + kisaSayi(bx::db::asFloat(q.value(0))) + QStringLiteral(" Adet");
}

QString stokDurumIpucu(bx::db::Connection &db, const signin::TProgramUser &user, const KatalogAyar &ayar,
                       const QString &kod, const QString &stokKodu)
{
    // With H the hint is the plain meaning of the state code and needs no query.
    if (user.Plasiyermi == QLatin1String("H")) return stokDurumMetni(kod, ayar);
    // The other users get purchase orders and customer orders on two lines. Either part may be
    // empty, and the line break stays between them.
    return satinAlmaSiparisMetni(db, stokKodu) + QChar(13) + musteriSiparisMetni(db, user, stokKodu);
}

// Needs an array of seven rates. Rates of 10, 0 and 5 followed by zeros give %10+5, since rates
// that are not above 0 are passed over.
QString listeFiyatIpucu(const double oranlar[7], double netMaliyet, double kdvNetMaliyet)
{
    QString s = QStringLiteral("İskonto : %");
    // Tracks the first rate printed, not the first in the array, so 0, 10, 5 does not begin with a
    // plus sign.
    bool ilk = true;
    for (int i = 0; i < 7; ++i) {
        if (!(oranlar[i] > 0)) continue;
        if (!ilk) s += u'+';
        s += kisaSayi(oranlar[i]);
        ilk = false;
    }
    s += QChar(13);
    s += QChar(13);
    s += QStringLiteral("Net Fiyat : ") + tutarMetni(netMaliyet) + QStringLiteral(" TL") + QChar(13)
         + QStringLiteral("KDV'li Net Fiyat : ") + tutarMetni(kdvNetMaliyet) + QStringLiteral(" TL");
    return s;
}

QString muadilIpucu(int muadil, bool ayrintili)
{
    // Codes other than 1 and 2 mean no hint. Without the detailed setting both give the same text,
    // so the stock state of the equivalent is not told.
    if (muadil != 1 && muadil != 2) return {};
    if (!ayrintili) return QStringLiteral("Muadili var");
    return muadil == 1 ? QStringLiteral("Muadili var, stokta mevcut") : QStringLiteral("Muadili var, stokta mevcut değil");
}

// Green for a balance above 0, red for 0, negative, null or blank. Text that is no number gets the
// default style, so it does not look like an empty stock.
dialogs::CellStyle bakiyeStili(const QVariant &deger)
{
    dialogs::CellStyle yesil{QColor(121, 255, 121), QColor(Qt::black), false};
    dialogs::CellStyle kirmizi{QColor(255, 91, 91), QColor(Qt::white), false};
    if (bx::db::isNull(deger)) return kirmizi;
    bool ok = false;
    double v = 0;
    if (deger.typeId() == QMetaType::QString) {
        const QString t = deger.toString().trimmed();
        if (t.isEmpty()) return kirmizi;
        // A decimal point is tried first, then the Turkish form: 1.5 is read at once, while 1,5
        // fails here and is read by the second attempt. The colour depends on the sign alone.
        v = t.toDouble(&ok);
        if (!ok) v = QLocale(QLocale::Turkish, QLocale::Turkey).toDouble(t, &ok);
    } else {
        v = deger.toDouble(&ok);
    }
    if (!ok) return {};
    return v > 0 ? yesil : kirmizi;
}

SonucGrid::SonucGrid(bx::db::Connection &db, const signin::TProgramUser &user, const KatalogAyar &ayar)
    : m_db(db), m_user(user), m_ayar(ayar)
{
    // Comes after the members are set, because the columns take captions, icons and colours from
    // m_ayar.
    kur();
}

namespace {

dialogs::ListColumn kolon(const QString &alan, const QString &baslik, int genislik = 80, const QString &bicim = {},
                          dialogs::Align hiza = dialogs::Align::Left)
{
    dialogs::ListColumn c;
    c.field = alan;
    c.caption = baslik;
    c.width = genislik;
    c.format = bicim;
    c.align = hiza;
    // Columns start hidden and have to be switched on; within kur() that happens for STOKICON
    // alone.
    c.visible = false;
    return c;
}

QString ikon(const char *ad) { return katalogIkon(QLatin1String(ad)); }

// The default is read as UTF-8, so it may hold Turkish letters. A setting made of spaces is not
// empty and is used.
QString ayarVeya(const QString &ayar, const char *varsayilan)
{
    return ayar.isEmpty() ? QString::fromUtf8(varsayilan) : ayar;
}

} // namespace

// Starts from an empty ListDef, so calling it again would drop the rows and any layout applied
// since. Column order matters beyond looks: the hint of sizin_fiat reads the column to its left.
void SonucGrid::kur()
{
    using dialogs::Align;
    const QString adet = QStringLiteral(",0.;-,0.");
    const QString para = QStringLiteral(",0.00;-,0.00");
    const QString tl = QStringLiteral(",0.00 TL;-,0.00 TL");

    m_liste = dialogs::ListDef();
    m_liste.name = QStringLiteral("grdArama");
    QList<dialogs::ListColumn> &c = m_liste.columns;

    // katalogGorunum() finds this column again by its field name, IMG or STOK_IMG, and changes it
    // in place.
    dialogs::ListColumn resim = kolon(QStringLiteral("IMG"), QString(), 42, {}, dialogs::Align::Center);
    resim.iconMap.insert(QStringLiteral("1"), ikon("resim"));
    c << resim;
    c << kolon(QStringLiteral("stok_kodu"), QStringLiteral("STOK KODU"), 120);
    c << kolon(QStringLiteral("stok_adi"), QStringLiteral("ÜRÜN ADI"), 250);
    dialogs::ListColumn not_ = kolon(QStringLiteral("STOKNOT"), QStringLiteral("Not"), 30, {}, dialogs::Align::Center);
    not_.iconMap.insert(QStringLiteral("1"), ikon("not"));
    c << not_;
    c << kolon(QStringLiteral("uretici_kodu"), QStringLiteral("ORJİNAL KODU"), 120);
    c << kolon(QStringLiteral("Marka"), QStringLiteral("TEDARİKÇİ"), 100);
    c << kolon(QStringLiteral("ACIKLAMA"), QStringLiteral("AÇIKLAMA"), 120);
    c << kolon(QStringLiteral("ACIKLAMA1"), QString(), 100);
    c << kolon(QStringLiteral("ACIKLAMA2"), QString(), 100);
    dialogs::ListColumn alim = kolon(QStringLiteral("STOKICON"), QStringLiteral("Alım / Sepet"), 50, {}, dialogs::Align::Center);
    alim.visible = true;
    // The same seven codes that stokIconMetni() explains; one added here needs its text there.
    for (const char *k : {"1", "2", "3", "12", "13", "23", "123"})
        alim.iconMap.insert(QLatin1String(k), QStringLiteral(":/icons/katalog/alim_") + QLatin1String(k));
    c << alim;
    c << kolon(QStringLiteral("arac_marka"), QStringLiteral("ARAÇ"), 100);
    dialogs::ListColumn muadil = kolon(QStringLiteral("muadil"), QStringLiteral("MUADİL"), 50, {}, dialogs::Align::Center);
    muadil.headerHint = QStringLiteral("Muadillerin gelmesi için çif tıklayınız..");
    muadil.iconMap.insert(QStringLiteral("1"), ikon("muadil_var"));
    // Code 2 gets its own icon only with MuadilVarYok on, the same switch that makes muadilIpucu()
    // tell the two codes apart.
    muadil.iconMap.insert(QStringLiteral("2"), m_ayar.MuadilVarYok ? ikon("muadil_yok") : ikon("muadil_var"));
    c << muadil;
    dialogs::ListColumn tam = kolon(QStringLiteral("tamamlayici"), QStringLiteral("T"), 30, {}, dialogs::Align::Center);
    tam.headerHint = QStringLiteral("Tamamlayıcı Ürün");
    tam.iconMap.insert(QStringLiteral("1"), ikon("tamamlayici"));
    c << tam;
    dialogs::ListColumn kmpNot = kolon(QStringLiteral("KMP_ACIKLAMA"), QStringLiteral("KMP"), 30, {}, dialogs::Align::Center);
    kmpNot.iconMap.insert(QStringLiteral("1"), ikon("kampanya_not"));
    c << kmpNot;
    c << kolon(QStringLiteral("olcu_br1"), QStringLiteral("BİRİM"), 50, {}, dialogs::Align::Center);
    c << kolon(QStringLiteral("br1_payda"), QStringLiteral("MİN. SİP. ADET"), 70, adet, dialogs::Align::Right);
    c << kolon(QStringLiteral("br2_payda"), QStringLiteral("KOLİ ADET"), 70, adet, dialogs::Align::Right);
    // Each caption falls back on its own, so a shop that names only the second state still gets
    // the defaults for the others.
    const QString durumBaslik[3] = {ayarVeya(m_ayar.StokDurumCaption, "Stok "), ayarVeya(m_ayar.StokDurumCaption1, "2"),
                                    ayarVeya(m_ayar.StokDurumCaption2, "3")};
    const char *durumAlan[3] = {"stok_durum", "stok_durum1", "stok_durum2"};
    // The icon keys must stay within kStokDurumKodlari; for a code missing there stokDurumIkon()
    // returns an empty path.
    for (int i = 0; i < 3; ++i) {
        dialogs::ListColumn d = kolon(QLatin1String(durumAlan[i]), durumBaslik[i], 50, {}, dialogs::Align::Center);
        for (const char *k : {"1VAR", "2KRT", "3YOL", "3ARA", "3MAL", "4SU", "5YOK"})
            d.iconMap.insert(QLatin1String(k), stokDurumIkon(QLatin1String(k)));
        c << d;
    }
    dialogs::ListColumn fabrika = kolon(QStringLiteral("TSTOKDURUM"), QStringLiteral("Fabrika Stok"), 50, {}, dialogs::Align::Center);
    fabrika.iconMap.insert(QStringLiteral("1"), ikon("fabrika"));
    c << fabrika;
    c << kolon(QStringLiteral("GIRISMIK"), QStringLiteral("GİRİŞ"), 60, adet, dialogs::Align::Right);
    c << kolon(QStringLiteral("CIKISMIK"), QStringLiteral("ÇIKIŞ"), 60, adet, dialogs::Align::Right);
    // The same three settings as for the state columns, with other defaults: a caption that is set
    // names both the state and the balance of its depot.
    const QString bakiyeBaslik[3] = {ayarVeya(m_ayar.StokDurumCaption, "BAKIYE"), ayarVeya(m_ayar.StokDurumCaption1, "DEPO"),
                                     ayarVeya(m_ayar.StokDurumCaption2, "DEPO 3")};
    const char *bakiyeAlan[3] = {"stok_bakiye", "stok_bakiye1", "stok_bakiye2"};
    for (int i = 0; i < 3; ++i) {
        dialogs::ListColumn b = kolon(QLatin1String(bakiyeAlan[i]), bakiyeBaslik[i], 60, adet, dialogs::Align::Right);
        // Copied into the style function, which is called long after the local column is gone.
        const QString alan = b.field;
        b.style = [alan](const db::RowSet &r, int satir) -> dialogs::CellStyle {
            const int k = r.indexOf(alan);
            // A result without this balance column, or a row out of range, gets the default style
            // instead of a bad read.
            if (k < 0 || satir < 0 || satir >= r.rowCount()) return {};
            return bakiyeStili(r.at(satir, k));
        };
        c << b;
    }
    dialogs::ListColumn kmp = kolon(QStringLiteral("KAMPANYA"), QStringLiteral("KMP"), 30, {}, dialogs::Align::Center);
    kmp.iconMap.insert(QStringLiteral("1"), ikon("kampanya_net"));
    kmp.iconMap.insert(QStringLiteral("2"), ikon("kampanya_yuzde"));
    c << kmp;
    c << kolon(QStringLiteral("DOV_FIAT"), QStringLiteral("DÖVİZ FİYATI"), 80, para, dialogs::Align::Right);
    c << kolon(QStringLiteral("DOVIZ_ACIKLAMA"), QStringLiteral("DÖVİZ TİPİ"), 60);
    c << kolon(QStringLiteral("LISTE_FIAT"), QStringLiteral("LİSTE FİYATI"), 90, para, dialogs::Align::Right);
    // No result column feeds it: the column stays empty.
    c << kolon(QStringLiteral("KAMPANYA_FIYATI"), QStringLiteral("KAMPANYA FIYATI"), 90, para, dialogs::Align::Right);
    c << kolon(QStringLiteral("STOKPUAN"), QStringLiteral("Puan"), 50);
    c << kolon(QStringLiteral("STOKPUANDEGER"), QStringLiteral("Stok puan Değeri"), 60);
    // The field numbers run from 1 to 7 while iskKolon() is asked from 0 to 6. ipucu() builds the
    // same names for the discount hint.
    for (int i = 0; i < 7; ++i)
        c << kolon(QStringLiteral("ORAN%1").arg(i + 1), m_ayar.iskKolon(i), 40, adet, dialogs::Align::Right);
    c << kolon(QStringLiteral("netmaliyet"), QStringLiteral("NET MALİYET"), 100, tl, dialogs::Align::Right);
    dialogs::ListColumn kdvli = kolon(QStringLiteral("KDVNETMALIYET"), QStringLiteral("KDV DAHİL NET MALİYET"), 110, tl, dialogs::Align::Right);
    // Held as a copy in the style function, so a colour changed in the settings later does not
    // reach a grid already built.
    const QColor maliyet = m_ayar.GridCostColumn;
    kdvli.style = [maliyet](const db::RowSet &, int) { return dialogs::CellStyle{QColor(), maliyet, true}; };
    c << kdvli;
    c << kolon(QStringLiteral("sizin_fiat"), QStringLiteral("SATIŞ FİYATINIZ"), 100, tl, dialogs::Align::Right);
    c << kolon(QStringLiteral("raf_kodu"), QStringLiteral("Raf Kodu"), 70);

    // Runs after the last column is added, by reference, so that no column is left without a hint;
    // one appended below this loop would have none.
    for (dialogs::ListColumn &k : c) {
        const QString alan = k.field;
        // The function keeps this object's address, so the grid must not outlive it. The row set
        // it is handed is ignored: ipucu() reads m_liste.rows, which must be the set on screen.
        k.hint = [this, alan](const db::RowSet &, int satir) { return ipucu(satir, alan); };
    }

    // Colours the whole row when KAMPANYA is above 0. A missing column, a text that is no number
    // or a 0 leaves the row plain.
    const QColor kmpRenk = m_ayar.GridKmpColor;
    m_liste.rowStyle = [kmpRenk](const db::RowSet &r, int satir) -> dialogs::CellStyle {
        const int k = r.indexOf(QStringLiteral("KAMPANYA"));
        if (k < 0 || satir < 0 || satir >= r.rowCount()) return {};
        bool ok = false;
        const double v = r.at(satir, k).toDouble(&ok);
        if (!ok || !(v > 0)) return {};
        return dialogs::CellStyle{kmpRenk, QColor(), false};
    };
}

void SonucGrid::katalogGorunum(bool katalog)
{
    // The field is renamed by this very method, so the column is looked up under both names;
    // otherwise switching back would not find it. If the column is absent nothing happens.
    dialogs::ListColumn *c = m_liste.column(QStringLiteral("IMG"));
    if (!c) c = m_liste.column(QStringLiteral("STOK_IMG"));
    if (!c) return;
    c->field = katalog ? QStringLiteral("STOK_IMG") : QStringLiteral("IMG");
    c->image = katalog;
    c->width = katalog ? 200 : 42;
    // The hint from before still carries the old field name, so it is replaced along with the
    // field.
    const QString alan = c->field;
    c->hint = [this, alan](const db::RowSet &, int satir) { return ipucu(satir, alan); };
}

// An unknown field or row gives an empty text, the same as an empty cell, so callers cannot tell
// these apart.
QString SonucGrid::alanDegeri(const db::RowSet &r, int satir, const QString &alan) const
{
    const int k = r.indexOf(alan);
    if (k < 0 || satir < 0 || satir >= r.rowCount()) return {};
    return bx::db::asText(r.at(satir, k));
}

QString SonucGrid::ipucu(int satir, const QString &alan) const
{
    // The row is checked once here, which is why the helper reading raw values below checks the
    // column alone.
    if (!m_liste.rows || satir < 0 || satir >= m_liste.rows->rowCount()) return {};
    const db::RowSet &r = *m_liste.rows;
    auto deger = [&](const char *a) { return alanDegeri(r, satir, QLatin1String(a)); };
    auto ham = [&](const QString &a) {
        const int k = r.indexOf(a);
        return k < 0 ? QVariant() : r.at(satir, k);
    };
    auto sayi = [&](const char *a) { return bx::db::asFloat(ham(QLatin1String(a))); };
    // Field names come in mixed case, such as KAMPANYA and stok_durum, so the branches compare in
    // lower case and their literals must be lower case too.
    const QString a = alan.toLower();

    if (a == QLatin1String("stok_durum"))
        return stokDurumIpucu(m_db, m_user, m_ayar, deger("stok_durum"), deger("stok_kodu"));
    if (a == QLatin1String("stok_durum2")) return QStringLiteral("Temin süresi minumum 15 gündür");
    if (a == QLatin1String("tstokdurum")) {
        // Cells without the factory mark return before the procedure is called, which spares a
        // query.
        if (deger("TSTOKDURUM") != QLatin1String("1")) return {};
        return fabrikaStokIpucu(m_db, m_user, deger("stok_kodu"));
    }
    if (a == QLatin1String("stoknot")) {
        // Only a value of 1 marks a note, the one value that also has an icon, so other rows cost
        // no query.
        if (sayi("STOKNOT") != 1) return {};
        // A note that cannot be read leaves the cell without a hint.
        try {
            bx::db::Query q(m_db, QStringLiteral("EXEC ap_GetStokBilgi :STOKKODU"));
            q.setParam(QStringLiteral("STOKKODU"), deger("stok_kodu"));
            q.open();
            return q.isEmpty() || q.columns().isEmpty() ? QString() : q.str(q.columns().first());
        } catch (...) {
            return {};
        }
    }
    if (a == QLatin1String("kampanya")) {
        // The codes agree with the icons set in kur(): 1 is a net price and 2 a percentage.
        // Fractions are cut off, so 1.9 counts as 1.
        const int k = int(sayi("KAMPANYA"));
        if (k == 1) return QStringLiteral("Net Fiyat Kampanyası");
        if (k == 2) return QStringLiteral("Yüzde Kampanyası");
        return {};
    }
    if (a == QLatin1String("muadil")) return muadilIpucu(int(sayi("muadil")), m_ayar.MuadilVarYok);
    if (a == QLatin1String("tamamlayici")) return sayi("tamamlayici") > 0 ? QStringLiteral("Tamamlayıcısı var") : QString();
    if (a == QLatin1String("stokicon")) return stokIconMetni(deger("STOKICON"));
    if (a == QLatin1String("liste_fiat")) {
        // The discounts and net prices show up here only if the settings allow it; with the switch
        // off the cell has no hint.
        if (!m_ayar.ListeFiyatIpucu) return {};
        double oran[7];
        for (int i = 0; i < 7; ++i) oran[i] = bx::db::asFloat(ham(QStringLiteral("ORAN%1").arg(i + 1)));
        return listeFiyatIpucu(oran, sayi("netmaliyet"), sayi("KDVNETMALIYET"));
    }
    if (a == QLatin1String("sizin_fiat")) {
        // The column standing just before it, whatever the layout put there.
        const int i = m_liste.indexOf(QStringLiteral("sizin_fiat"));
        // Covers both a missing column and one standing first, which has no left neighbour. In the
        // order laid down by kur() the neighbour is KDVNETMALIYET.
        if (i <= 0) return {};
        return tutarMetni(bx::db::asFloat(ham(m_liste.columns.at(i - 1).field)));
    }
    // Fields without a branch, stok_durum1 among them, have no hint.
    return {};
}

} // namespace bx::catalogue
