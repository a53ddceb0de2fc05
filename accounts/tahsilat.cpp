/*
 * Runs the collection form of one customer and day and supplies the representatives' two lists.
 * ac() loads the stored visit or starts a new one, resets the inputs and loads the collections.
 * kaydet() and kayitSil() write to the database at once and reload the list, whereas the visit
 * stays in memory until kapat(), where m_ziyaretYeni and m_ziyaretDegisti choose between insert,
 * update and nothing. TahsilatListesi keeps no results: each call runs a stored procedure and
 * returns its rows.
 */
#include "accounts/tahsilat.h"

#include "accounts/hesaportak.h"
#include "accounts/vade.h"
#include "db/query.h"
#include "db/values.h"
#include "dialogs/dialogs.h"
#include "signin/programuser.h"
#include "util/formats.h"

namespace bx::accounts {

// Keep the order: tahsilatSekliSecildi() tests positions 1 and 2, and girdileriSifirla() takes the
// first entry as the default. The chosen text itself, not its position, is stored with the
// collection.
const QStringList &tahsilatSekilleri()
{
    static const QStringList s{QStringLiteral("Nakit"), QStringLiteral("Çek"), QStringLiteral("Senet"), QStringLiteral("Havale"),
                               QStringLiteral("K.Kartı"), QStringLiteral("Taksitli K.Kartı"), QStringLiteral("Virman")};
    return s;
}

// Positions start at 0 while btnTahsilatAnaliziClick() takes months from 1, so "Mart" is entry 2
// here and month 3 there.
const QStringList &aylar()
{
    static const QStringList a{QStringLiteral("Ocak"), QStringLiteral("Şubat"), QStringLiteral("Mart"), QStringLiteral("Nisan"),
                               QStringLiteral("Mayıs"), QStringLiteral("Haziran"), QStringLiteral("Temmuz"), QStringLiteral("Ağustos"),
                               QStringLiteral("Eylül"), QStringLiteral("Ekim"), QStringLiteral("Kasım"), QStringLiteral("Aralık")};
    return a;
}

// The clock function must not be empty, since calling an empty std::function throws. Passing one
// that returns a fixed moment makes every date in the form predictable.
TahsilatFormu::TahsilatFormu(db::Connection &c, dialogs::Dialogs &dialogs, const signin::TProgramUser &user, std::function<QDateTime()> simdi)
    : m_c(c), m_dialogs(dialogs), m_user(user), m_simdi(std::move(simdi))
{
}

// Can be called again for another customer on the same object, because it replaces the visit, the
// inputs and the list.
void TahsilatFormu::ac(const QString &cariKodu, const QString &cariAdi, const QDate &tarih)
{
    m_cariKodu = cariKodu;
    m_cariAdi = cariAdi;
    m_tarih = tarih;
    // listeYukle() fills these texts only when it finds rows, so without clearing them a customer
    // with no collections would show the previous customer's totals.
    m_ortalamaVade.clear();
    m_toplam.clear();
    m_belgeAdedi.clear();

    db::Query z(m_c, QStringLiteral("SELECT * FROM TB_ZIYARET where cari_kod=:cari_kod and tarih=:tarih"));
    z.setParam(QStringLiteral("cari_kod"), cariKodu);
    z.setParam(QStringLiteral("tarih"), tarih);
    z.open();
    m_ziyaretDegisti = false;
    if (z.isEmpty()) {
        // The clock is read once so that the visit's date, entry and exit all come from the same
        // moment, even around midnight.
        const QDateTime simdi = m_simdi();
        m_ziyaretYeni = true;
        m_ziyaretTarihi = simdi.date();
        m_giris = simdi;
        m_cikis = simdi;
        m_notlar.clear();
    } else {
        m_ziyaretYeni = false;
        m_ziyaretTarihi = tarihOku(z.value(QStringLiteral("tarih")));
        m_giris = z.toDateTime(QStringLiteral("giristarih"));
        m_cikis = z.toDateTime(QStringLiteral("cikistarih"));
        m_notlar = z.str(QStringLiteral("notlar"));
    }
    girdileriSifirla();
    listeYukle();
}

// Brings the inputs back to their defaults, both on opening and after a successful save, and puts
// the focus on the method for the next entry.
void TahsilatFormu::girdileriSifirla()
{
    tahsilatSekli = tahsilatSekilleri().first();
    // Setting the text alone is not enough: this call also sets the lock and the due date. The
    // default "Nakit" is at position 0, so the date becomes today and is locked.
    tahsilatSekliSecildi(tahsilatSekli);
    miktar = 0;
    notu.clear();
    odakla(TahsilatFormuView::Alan::TahsilatSekli);
}

// "Havale" at position 3 sets the due date to today and locks it. "Çek" at position 1 only unlocks
// it and keeps the date already there as a starting value.
void TahsilatFormu::tahsilatSekliSecildi(const QString &metin)
{
    tahsilatSekli = metin;
    const int i = int(tahsilatSekilleri().indexOf(metin));
    // A typed method that is not in the list leaves the due date free.
    if (i == 1 || i == 2 || i < 0) {
        m_vadeKilitli = false;
    } else {
        m_vadeKilitli = true;
        vade = bugun();
    }
    yenile();
}

bool TahsilatFormu::kaydet()
{
    // Zero is also the value girdileriSifirla() leaves behind, so pressing save again without a
    // new entry inserts nothing.
    if (miktar == 0) {
        odakla(TahsilatFormuView::Alan::Miktar);
        return false;
    }
    db::Query q(m_c);
    q.setLines({QStringLiteral("INSERT INTO TB_TAHSILATLISTESI(TL_CARIKOD,TL_TARIH,TL_TAHSILATSEKLI,TL_VADE,TL_MIKTAR,TL_NOT,TL_KAYDEDEN)"),
                QStringLiteral("VALUES(:CARIKOD,:TARIH,:TAHSILATSEKLI,:VADE,:MIKTAR,:NOT,:KAYDEDEN)")});
    q.setParam(QStringLiteral("CARIKOD"), m_cariKodu);
    q.setParam(QStringLiteral("TARIH"), bugun());
    q.setParam(QStringLiteral("TAHSILATSEKLI"), tahsilatSekli);
    q.setParam(QStringLiteral("VADE"), vade);
    q.setParam(QStringLiteral("MIKTAR"), miktar);
    q.setParam(QStringLiteral("NOT"), notu);
    q.setParam(QStringLiteral("KAYDEDEN"), m_user.PlasiyerKodu);
    q.exec();
    // Reset only after the insert, because the parameters above are taken from these same inputs.
    girdileriSifirla();
    listeYukle();
    return true;
}

// A row number outside the list, or a "no" to the question, deletes nothing, but the list is still
// reloaded.
void TahsilatFormu::kayitSil(int row)
{
    if (m_liste && m_liste->rowCount() > 0 && row >= 0 && row < m_liste->rowCount()) {
        if (m_dialogs.sorgu(kSilSorusu)) {
            db::Query q(m_c, QStringLiteral("delete from tb_tahsilatlistesi where tl_inckeyno=:inckeyno"));
            // The record is found by the key in the loaded row, so the row number must refer to
            // the current m_liste.
            q.setParam(QStringLiteral("inckeyno"), hucre(*m_liste, row, QStringLiteral("TL_INCKEYNO")));
            q.exec();
        }
    }
    listeYukle();
}

// Reloads the collections and works out the average due date weighted by amount. With 100 due in
// 10 days and 200 due in 40 days, T is 300 and W is 1000 + 8000 = 9000, so the average lies 30
// days from today.
void TahsilatFormu::listeYukle()
{
    db::Query q(m_c, QStringLiteral("SELECT * FROM TB_TAHSILATLISTESI WHERE TL_CARIKOD=:CARIKOD AND TL_TARIH=:TARIH"));
    q.setParam(QStringLiteral("CARIKOD"), m_cariKodu);
    q.setParam(QStringLiteral("TARIH"), m_tarih);
    q.open();
    m_liste = q.rows();
    if (!q.isEmpty()) {
        // Held in a local so that the day differences and the final date count from the same day;
        // bugun() asks the clock at each call.
        const QDate bugun = this->bugun();
        double T = 0, W = 0;
        for (q.first(); !q.eof(); q.next()) {
            const double m = q.toFloat(QStringLiteral("TL_MIKTAR"));
            const QDate v = tarihOku(q.value(QStringLiteral("TL_VADE")));
            // A missing due date counts as today: the amount still enters T and pulls the average
            // towards today. Dates already past give negative days.
            const qint64 d = v.isValid() ? bugun.daysTo(v) : 0;
            T += m;
            W += double(d) * m;
        }
        m_belgeAdedi = QString::number(q.rowCount());
        m_toplam = util::formatFloat({}, T);
        // With no amount the average has nothing to weigh; the due date stays today.
        const qint64 gun = T != 0 ? roundHalfEven(W / T) : 0;
        m_ortalamaVade = util::formatDate(bugun.addDays(gun));
    }
    yenile();
}

// Only a different value marks the visit as changed, so a view that writes back the same time
// causes no update in kapat(). Returning to the old value does not clear the mark.
void TahsilatFormu::setCikisTarihi(const QDateTime &t)
{
    if (t != m_cikis) m_ziyaretDegisti = true;
    m_cikis = t;
}

void TahsilatFormu::setZiyaretNotlari(const QString &notlar)
{
    if (notlar != m_notlar) m_ziyaretDegisti = true;
    m_notlar = notlar;
}

// A new visit is stored without a question when the list has a collection, otherwise only if the
// user agrees. A stored visit is updated only after a change. Before ac() has run both flags are
// false and nothing is written.
void TahsilatFormu::kapat()
{
    if (m_ziyaretYeni && m_liste) {
        // The order matters: the question appears only when the list is empty. A refusal leaves
        // m_ziyaretYeni true, so another kapat() asks again.
        const bool kaydet = m_liste->rowCount() > 0 || m_dialogs.sorgu(kZiyaretSorusu);
        if (kaydet) {
            db::Query q(m_c, QStringLiteral("INSERT INTO TB_ZIYARET(cari_kod,tarih,giristarih,cikistarih,notlar)"
                                            " VALUES(:cari_kod,:tarih,:giristarih,:cikistarih,:notlar)"));
            q.setParam(QStringLiteral("cari_kod"), m_cariKodu);
            q.setParam(QStringLiteral("tarih"), m_ziyaretTarihi);
            q.setParam(QStringLiteral("giristarih"), m_giris);
            q.setParam(QStringLiteral("cikistarih"), m_cikis);
            q.setParam(QStringLiteral("notlar"), m_notlar);
            q.exec();
            // From here on the visit counts as stored, so a second kapat() updates it after a
            // change instead of inserting it twice.
            m_ziyaretYeni = false;
            m_ziyaretDegisti = false;
        }
    } else if (!m_ziyaretYeni && m_ziyaretDegisti) {
        // Only the exit time and the notes are written, the two values that have setters; the
        // customer and visit date serve as the key.
        db::Query q(m_c, QStringLiteral("UPDATE TB_ZIYARET SET cikistarih=:cikistarih,notlar=:notlar"
                                        " WHERE cari_kod=:cari_kod AND tarih=:tarih"));
        q.setParam(QStringLiteral("cikistarih"), m_cikis);
        q.setParam(QStringLiteral("notlar"), m_notlar);
        q.setParam(QStringLiteral("cari_kod"), m_cariKodu);
        q.setParam(QStringLiteral("tarih"), m_ziyaretTarihi);
        q.exec();
        m_ziyaretDegisti = false;
    }
}

// TL_INCKEYNO has no column here, yet kayitSil() needs it; it reaches the rows through the SELECT
// * in listeYukle().
dialogs::ListDef TahsilatFormu::listeDef()
{
    dialogs::ListDef d;
    d.name = QStringLiteral("Tahsilatlar");
    d.columns << kolon(QStringLiteral("TL_TAHSILATSEKLI"), QStringLiteral("Tahsilat Şekli"), 120)
              << tarihKolonu(QStringLiteral("TL_VADE"), QStringLiteral("Vadesi"))
              << tutarKolonu(QStringLiteral("TL_MIKTAR"), QStringLiteral("Tahsilat Miktari"), 110)
              << kolon(QStringLiteral("TL_NOT"), QStringLiteral("Notlar"), 200);
    return d;
}

// Both days are sent as date-times at 00:00, so no time of day reaches the procedure.
db::RowSetPtr TahsilatListesi::btnTahsilatGetirClick(const QDate &bas, const QDate &bit)
{
    db::Query q(m_c, QStringLiteral("EXEC ap_ZiyaretListesi :PLSKODU,:BAS,:BIT"));
    q.setParam(QStringLiteral("PLSKODU"), plasiyerFiltresi(m_user));
    q.setParam(QStringLiteral("BAS"), QDateTime(bas, QTime(0, 0)));
    q.setParam(QStringLiteral("BIT"), QDateTime(bit, QTime(0, 0)));
    q.open();
    return q.rows();
}

// Turns an operation code into its display text, "IADEYUZDE" into "İADE" for example. A code not
// in the table comes back unchanged, so a new one still shows up in the list.
QString TahsilatListesi::islemMetni(const QString &islem)
{
    static const QHash<QString, QString> m{
        {QStringLiteral("IADEYUZDE"), QStringLiteral("İADE")},
        {QStringLiteral("CEKODEMEYUZDE"), QStringLiteral("ÇEK TAHSİLATI")},
        {QStringLiteral("SENETODEMEYUZDE"), QStringLiteral("SENET TAHSİLATI")},
        {QStringLiteral("NAKITODEMEYUZDE"), QStringLiteral("NAKİT TAHSİLAT")},
        {QStringLiteral("HAVALEODEMEYUZDE"), QStringLiteral("HAVALE TAHSİLATI")},
        {QStringLiteral("KKARTIODEMEYUZDE"), QStringLiteral("K.KARTI TAHSİLATI")},
    };
    return m.value(islem, islem);
}

// The ISLEM texts are replaced inside the returned rows, so callers can no longer compare them
// with the procedure's codes.
db::RowSetPtr TahsilatListesi::btnTahsilatAnaliziClick(int bas, int bit)
{
    db::Query q(m_c, QStringLiteral("EXEC ap_PlsOdemeAnalizi :PLASIYERKODU,:BAS,:BIT"));
    q.setParam(QStringLiteral("PLASIYERKODU"), plasiyerFiltresi(m_user));
    q.setParam(QStringLiteral("BAS"), bas);
    q.setParam(QStringLiteral("BIT"), bit);
    q.open();
    db::RowSetPtr rows = q.rows();
    const int c = rows->indexOf(QStringLiteral("ISLEM"));
    // The index is negative when the result has no ISLEM column; the rows are then returned as
    // they came.
    if (c >= 0)
        for (int r = 0; r < rows->rowCount(); ++r) rows->setValue(r, c, islemMetni(db::asText(rows->at(r, c))));
    return rows;
}

dialogs::ListDef TahsilatListesi::listeDef()
{
    dialogs::ListDef d;
    d.name = QStringLiteral("TahsilatListesi");
    d.columns << kolon(QStringLiteral("PLASIYER_KODU"), QStringLiteral("Plasiyer Kodu"), 80)
              << tarihKolonu(QStringLiteral("TARIH"), QStringLiteral("Tarih"))
              << kolon(QStringLiteral("CARI_KOD"), QStringLiteral("Cari Kod"), 90)
              << kolon(QStringLiteral("CARI_ISIM"), QStringLiteral("Cari İsim"), 240)
              << kolon(QStringLiteral("IL"), QStringLiteral("İl"), 90)
              << kolon(QStringLiteral("ILCE"), QStringLiteral("İlçe"), 90)
              << tutarKolonu(QStringLiteral("TAHSILAT"), QStringLiteral("Tahsilat Miktarı"), 110);
    altToplam(d, QStringLiteral("TAHSILAT"), kAltBicim);
    // This footer counts instead of adding up, since the column holds codes and not amounts.
    altToplam(d, QStringLiteral("PLASIYER_KODU"), QString(), dialogs::FooterKind::Count);
    return d;
}

// ISLEM is expected to hold the text already translated by btnTahsilatAnaliziClick(); the layout
// itself converts nothing.
dialogs::ListDef TahsilatListesi::analizDef()
{
    dialogs::ListDef d;
    d.name = QStringLiteral("TahsilatAnalizi");
    d.columns << kolon(QStringLiteral("ISLEM"), QStringLiteral("Tahsilat ve İadenin Toplam satışa Oranı"), 260)
              << tutarKolonu(QStringLiteral("MIKTAR"), QStringLiteral("Yüzde"), 100);
    return d;
}

} // namespace bx::accounts
