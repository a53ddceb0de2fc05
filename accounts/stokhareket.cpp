/*
 * Loads the movement rows of one stock item for two windows and describes their grids. In both,
 * goster() runs hazirla(), which resets the shared state and reads the year list and the previous
 * code, and then sorgula(), which replaces m_satirlar. The customer window builds its own SELECT
 * over the chosen year's table, while the other window hands the table name to a stored procedure.
 * Choosing a year or switching the code changes only m_secili or m_kodSecimi and calls sorgula()
 * again, so the rows always match the choice in force when it last ran.
 */
#include "accounts/stokhareket.h"

#include "accounts/hesaportak.h"
#include "db/query.h"
#include "db/sqltext.h"
#include "db/values.h"
#include "dialogs/dialogs.h"
#include "signin/programuser.h"
#include "util/formats.h"

namespace bx::accounts {

// The connection, dialogs and user are held as references, so they must outlive the window object.
StokHareketTemeli::StokHareketTemeli(db::Connection &c, dialogs::Dialogs &dialogs, const signin::TProgramUser &user)
    : m_c(c), m_dialogs(dialogs), m_user(user)
{
}

// The fallback name is not added to m_yillar. With an empty year list the customer window
// therefore gets "TBLSTHAR" here and then sees hareketTablosu() refuse it, while TumStokHareket
// passes it on to its procedure.
QString StokHareketTemeli::seciliTablo() const
{
    if (m_secili < 0 || m_secili >= m_yillar.size()) return QStringLiteral("TBLSTHAR");
    return m_yillar[m_secili].sirket;
}

// Prepares the state for a new item but does not query its movements; the caller must run
// sorgula() afterwards. Until then satirlar() is null.
void StokHareketTemeli::hazirla(const QString &stokKodu, const QString &stokAdi)
{
    m_stokKodu = stokKodu;
    m_stokAdi = stokAdi;
    m_kodSecimi = true;
    m_satirlar.reset();
    m_yillar.clear();
    m_secili = -1;
    // Descending order puts the highest YIL at index 0, which is the entry selected at the end of
    // this method.
    db::Query y(m_c, QStringLiteral("SELECT SIRKET,YIL FROM TB_STOKTABLO ORDER BY YIL DESC"));
    y.open();
    for (y.first(); !y.eof(); y.next()) m_yillar.append({y.str(QStringLiteral("YIL")), y.str(QStringLiteral("SIRKET"))});
    // No row leaves the previous code empty, and oncekiKoduIleSorgula() then refuses to switch.
    db::Query o(m_c, QStringLiteral("SELECT ONCEKI_KOD FROM TB_STOKSABIT WHERE STOK_KODU = :STKODU"));
    o.setParam(QStringLiteral("STKODU"), stokKodu);
    o.open();
    m_oncekiKod = o.isEmpty() ? QString() : o.str(QStringLiteral("ONCEKI_KOD"));
    if (!m_yillar.isEmpty()) m_secili = 0;
}

// An index outside the list is ignored and keeps both the selection and the rows. Choosing the
// year already selected still reruns the query, which works as a refresh.
void StokHareketTemeli::yilSec(int index)
{
    if (index < 0 || index >= m_yillar.size()) return;
    m_secili = index;
    sorgula();
}

// Works as a toggle: the first call after hazirla() queries the previous code, the second goes
// back to the current one. The result tells the caller whether a query was run.
bool StokHareketTemeli::oncekiKoduIleSorgula()
{
    if (m_oncekiKod.isEmpty()) return false;
    m_kodSecimi = !m_kodSecimi;
    sorgula();
    return true;
}

// A table name cannot be bound as a parameter, so it has to be proved before it becomes part of
// the SQL text. The comparison is exact, including case, and an empty year list refuses every
// name.
QString hareketTablosu(const QList<HareketYili> &yillar, const QString &ad)
{
    if (!db::isIdentifier(ad)) return {};
    for (const HareketYili &y : yillar)
        if (y.sirket == ad) return ad;
    return {};
}

// --- "Cari Bazda Stok Hareket" ----------------------------------------------

CariStokHareket::CariStokHareket(db::Connection &c, dialogs::Dialogs &dialogs, const signin::TProgramUser &user, QString companyBr)
    : StokHareketTemeli(c, dialogs, user), m_companyBr(std::move(companyBr))
{
}

// Read from the user object at each call, whereas cariKutusu is a copy taken when goster() runs.
QString CariStokHareket::cariIsim() const
{
    return m_user.Cariisim;
}

// cariKutusu must be set before sorgula(), which binds it as the customer code.
void CariStokHareket::goster(const QString &stokKodu, const QString &stokAdi)
{
    cariKutusu = m_user.CariKodu;
    hazirla(stokKodu, stokAdi);
    sorgula();
}

// Joins tablo into the text unchanged, so pass only a non-empty result of hareketTablosu(). The
// quantity is split by direction: 5 units with STHAR_GCKOD 'C' give CLC_GIRIS_MIK 0 and
// CLC_CIKIS_MIK 5. INCKEYNO comes last in the sort to give movements of the same day a fixed
// order.
QString CariStokHareket::sorguMetni(const QString &tablo)
{
    return QStringLiteral("SELECT INCKEYNO,STOK_KODU,FISNO,STHAR_GCMIK,STHAR_GCKOD,STHAR_TARIH,IRSALIYE_NO,IRSALIYE_TARIH,"
                          "SUBE_KODU,STHAR_NF,STHAR_BF,STHAR_ACIKLAMA,STHAR_SATISK,STHAR_MALFISK,STHAR_KDV,STRA_SATISK5,"
                          "STHAR_FTIRSIP,STHAR_DOVFIAT,STHAR_DOVTIP,STHAR_SATISK2,LISTE_FIAT,STHAR_HTUR,STHAR_ODEGUN,"
                          "STRA_SATISK3,STRA_SATISK4,STHAR_BGTIP,STHAR_SIPNUM,STHAR_CARIKOD,STHAR_SIP_TURU,STRA_SATISK6,"
                          "PLASIYER_KODU,"
                          "(STHAR_NF * (1+STHAR_KDV/100)) AS KDVLI,"
                          "CASE WHEN STHAR_GCKOD = 'G' THEN STHAR_GCMIK ELSE 0 END CLC_GIRIS_MIK,"
                          "CASE WHEN STHAR_GCKOD = 'C' THEN STHAR_GCMIK ELSE 0 END CLC_CIKIS_MIK")
           + QStringLiteral(" FROM ") + tablo
           + QStringLiteral(" WHERE (((STOK_KODU LIKE :STOKKOD) AND (STHAR_HTUR <> 'N')))")
           + QStringLiteral(" AND STHAR_CARIKOD LIKE :CARIKOD ORDER BY  STOK_KODU ASC , STHAR_TARIH ASC , INCKEYNO ASC");
}

// Queries the chosen table for the active code and customer, then copies the result into a wider
// row set that also holds STHAR_SATISK1, a column the SELECT does not deliver.
void CariStokHareket::sorgula()
{
    const QString tablo = hareketTablosu(m_yillar, seciliTablo());
    if (tablo.isEmpty()) {
        // Without this reset the rows of the earlier choice would stay in satirlar() after the
        // warning.
        m_satirlar.reset();
        uyar(m_dialogs, QStringLiteral("Geçersiz hareket tablosu: ") + seciliTablo(), dialogs::UyariTip::Dikkat);
        return;
    }
    db::Query q(m_c, sorguMetni(tablo));
    q.setParam(QStringLiteral("STOKKOD"), sorguKodu());
    q.setParam(QStringLiteral("CARIKOD"), cariKutusu);
    q.open();
    // The ERP keeps the first sales discount as a fraction of 100000.
    db::RowSetPtr rows = q.rows();
    QStringList cols = rows->columns();
    // The new column goes last because each row below gets its extra value by append(); names and
    // values line up only in that order.
    cols << QStringLiteral("STHAR_SATISK1");
    auto out = std::make_shared<db::RowSet>(cols);
    const int isk = rows->indexOf(QStringLiteral("STHAR_SATISK"));
    for (int r = 0; r < rows->rowCount(); ++r) {
        QVector<QVariant> row = rows->row(r);
        // A stored 0.0001 becomes 10 here. detay() shows this value as the first discount, and the
        // raw STHAR_SATISK stays in the row untouched.
        row.append(db::asFloat(rows->at(r, isk)) * 100000.0);
        out->appendRow(std::move(row));
    }
    m_satirlar = out;
}

// Static, so the layout can be built without a window; the caller passes the flag, for which
// fiyatKolonlariGorunur() gives the value.
dialogs::ListDef CariStokHareket::listDef(bool fiyatKolonlari)
{
    dialogs::ListDef d;
    d.name = QStringLiteral("CariStokHareket");
    d.columns << tarihKolonu(QStringLiteral("STHAR_TARIH"), QStringLiteral("Tarih"))
              << kolon(QStringLiteral("FISNO"), QStringLiteral("Belge No"), 110)
              << kolon(QStringLiteral("STHAR_HTUR"), QStringLiteral("Tip"), 40)
              << tutarKolonu(QStringLiteral("STHAR_NF"), QStringLiteral("Fiyat"), 80)
              << tutarKolonu(QStringLiteral("KDVLI"), QStringLiteral("Kdv'li Fiyat"), 80)
              << kolon(QStringLiteral("STHAR_DOVTIP"), QStringLiteral("Döviz Tipi"), 60)
              << tutarKolonu(QStringLiteral("STHAR_DOVFIAT"), QStringLiteral("Döviz Fiyat"), 80)
              << kolon(QStringLiteral("SUBE_KODU"), QStringLiteral("Şube Kodu"), 60)
              << kolon(QStringLiteral("CLC_GIRIS_MIK"), QStringLiteral("Giriş Miktarı"), 80, {}, dialogs::Align::Right)
              << kolon(QStringLiteral("CLC_CIKIS_MIK"), QStringLiteral("Çıkış Miktarı"), 80, {}, dialogs::Align::Right);
    // The columns are hidden rather than left out, so the layout keeps the same set of columns in
    // either case. These names must match entries added above, since the result of column() is
    // used without a null check. The net price STHAR_NF is not affected.
    for (const char *f : {"KDVLI", "STHAR_DOVTIP", "STHAR_DOVFIAT"}) d.column(QString::fromLatin1(f))->visible = fiyatKolonlari;
    return d;
}

// The row number refers to the current m_satirlar. After another sorgula() the same number may
// stand for a different movement, so take it afresh from the grid.
QList<QPair<QString, QString>> CariStokHareket::detay(int row) const
{
    QList<QPair<QString, QString>> out;
    if (!m_satirlar || row < 0 || row >= m_satirlar->rowCount()) return out;
    const db::RowSet &r = *m_satirlar;
    auto v = [&](const char *f) { return hucre(r, row, QString::fromLatin1(f)); };
    auto tutar = [&](const char *f) { return util::formatFloat(kTutarBicimi, db::asFloat(v(f))); };
    auto metin = [&](const char *f) { return db::asText(v(f)); };
    // The KDV rate has its own format without decimals, while prices and discounts share
    // kTutarBicimi. STHAR_SATISK1 exists only because sorgula() added it; the other fields come
    // straight from the SELECT.
    out << qMakePair(QStringLiteral("Net Fiyat"), tutar("STHAR_NF"))
        << qMakePair(QStringLiteral("Brüt Fiyat"), tutar("STHAR_BF"))
        << qMakePair(QStringLiteral("KDV Oranı"), util::formatFloat(QStringLiteral(",0;-,0"), db::asFloat(v("STHAR_KDV"))))
        << qMakePair(QStringLiteral("Plasiyer Kodu"), metin("PLASIYER_KODU"))
        << qMakePair(QStringLiteral("Har.Açıklama"), metin("STHAR_ACIKLAMA"))
        << qMakePair(QStringLiteral("Har.Tipi"), metin("STHAR_HTUR"))
        << qMakePair(QStringLiteral("Fiş No"), metin("FISNO"))
        << qMakePair(QStringLiteral("İrsaliye No"), metin("IRSALIYE_NO"))
        << qMakePair(QStringLiteral("İrsaliye Tarihi"), util::formatDate(tarihOku(v("IRSALIYE_TARIH"))))
        << qMakePair(QStringLiteral("Sat. İsk.1 "), tutar("STHAR_SATISK1"))
        << qMakePair(QStringLiteral("Sat. İsk.2"), tutar("STHAR_SATISK2"))
        << qMakePair(QStringLiteral("Sat. İsk.3"), tutar("STRA_SATISK3"))
        << qMakePair(QStringLiteral("Sat. İsk.4"), tutar("STRA_SATISK4"))
        << qMakePair(QStringLiteral("Sat. İsk.5"), tutar("STRA_SATISK5"))
        << qMakePair(QStringLiteral("Sat. İsk.6"), tutar("STRA_SATISK6"))
        << qMakePair(QStringLiteral("Mal Fazlası İsk."), tutar("STHAR_MALFISK"))
        << qMakePair(QStringLiteral("Ödeme Günü"), metin("STHAR_ODEGUN"));
    return out;
}

// --- "Stok Hareket" ---------------------------------------------------------

TumStokHareket::TumStokHareket(db::Connection &c, dialogs::Dialogs &dialogs, const signin::TProgramUser &user)
    : StokHareketTemeli(c, dialogs, user)
{
}

// Unlike the customer window this one sets no customer, so the rows are limited only by what
// sorgula() passes to the procedure.
void TumStokHareket::goster(const QString &stokKodu, const QString &stokAdi)
{
    hazirla(stokKodu, stokAdi);
    sorgula();
}

// Takes the procedure's rows as they come, with no added column. plasiyerFiltresi() derives the
// representative argument from the signed-in user.
void TumStokHareket::sorgula()
{
    db::Query q(m_c, QStringLiteral("EXEC ap_GetStokHareket :STOKKODU,:SUBEKODU,:YIL,:PLASIYERKODU"));
    q.setParam(QStringLiteral("STOKKODU"), sorguKodu());
    q.setParam(QStringLiteral("SUBEKODU"), 0);
    // The parameter is called YIL but receives the table name from seciliTablo(), not the year
    // text shown in the list. It is bound as a value and not joined into the statement, so
    // hareketTablosu() is not involved.
    q.setParam(QStringLiteral("YIL"), seciliTablo());
    q.setParam(QStringLiteral("PLASIYERKODU"), plasiyerFiltresi(m_user));
    q.open();
    m_satirlar = q.rows();
}

dialogs::ListDef TumStokHareket::listDef()
{
    dialogs::ListDef d;
    d.name = QStringLiteral("StokHareket");
    d.columns << tarihKolonu(QStringLiteral("STHAR_TARIH"), QStringLiteral("Tarih"))
              << kolon(QStringLiteral("FISNO"), QStringLiteral("Fiş No"), 110)
              << kolon(QStringLiteral("STHAR_HTUR"), QStringLiteral("Tipi"), 40)
              << kolon(QStringLiteral("STHAR_NF"), QStringLiteral("Fiyat"), 90, QStringLiteral(",0.0000;-,0.0000"), dialogs::Align::Right)
              << tutarKolonu(QStringLiteral("KDVLI"), QStringLiteral("Kdv'li Fiyat"), 90)
              << kolon(QStringLiteral("STHAR_DOVTIP"), QStringLiteral("Doviz Tipi"), 60)
              << tutarKolonu(QStringLiteral("STHAR_DOVFIAT"), QStringLiteral("Döviz Fiyat"), 80)
              << kolon(QStringLiteral("DEPO_KODU"), QStringLiteral("Depo Kodu"), 60)
              << kolon(QStringLiteral("CLC_GIRIS_MIK"), QStringLiteral("Giriş Miktarı"), 80, {}, dialogs::Align::Right)
              << kolon(QStringLiteral("CLC_CIKIS_MIK"), QStringLiteral("Çıkış Miktarı"), 80, {}, dialogs::Align::Right)
              << kolon(QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama"), 220)
              << kolon(QStringLiteral("STHAR_GCKOD"), QStringLiteral("STHAR_GCKOD"), 30)
              << kolon(QStringLiteral("BAKIYE"), QStringLiteral("Bakiye"), 60, {}, dialogs::Align::Right);
    // Hidden only from the grid: the row colouring below reads STHAR_GCKOD from the row set, so
    // the query must still deliver it.
    d.column(QStringLiteral("STHAR_GCKOD"))->visible = false;
    altToplam(d, QStringLiteral("CLC_GIRIS_MIK"), kAltBicim);
    altToplam(d, QStringLiteral("CLC_CIKIS_MIK"), kAltBicim);
    // "G" gives the reddish background and any other value, an empty one included, the greenish
    // one. The lambda captures nothing, so it stays valid after this function has returned.
    d.rowStyle = [](const db::RowSet &rows, int row) {
        dialogs::CellStyle s;
        s.background = db::asText(hucre(rows, row, QStringLiteral("STHAR_GCKOD"))) == QLatin1String("G") ? QColor(255, 191, 191)
                                                                                                         : QColor(193, 255, 193);
        return s;
    };
    return d;
}

} // namespace bx::accounts
