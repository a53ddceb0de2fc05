/*
 * Runs the aging procedures on the server and passes their rows on to a printed report, an
 * on-screen list or a region list. The two customer procedures return rows together with output
 * parameters, which fill the report values or the header block. The on-screen rows and the region
 * rows are kept as members, so the getters and kirmiziMi work on whatever the last run left there.
 * The list definitions at the end are static and tie the column names of those rows to captions,
 * footers and row colours.
 */
#include "accounts/yaslandirma.h"

#include "accounts/hesaportak.h"
#include "accounts/raporlar.h"
#include "db/query.h"
#include "db/values.h"
#include "dialogs/dialogs.h"
#include "report/report.h"
#include "signin/programuser.h"
#include "util/formats.h"

namespace bx::accounts {

namespace {

// Declares the customer outputs that both aging procedures share. It has to be called before open,
// and it returns the same call object so that it can be chained.
db::ProcCall &cariCikislari(db::ProcCall &p)
{
    return p.out(QStringLiteral("@CARIISIM"), QString())
        .out(QStringLiteral("@CARIADRES"), QString())
        .out(QStringLiteral("@CARIL"), QString())
        .out(QStringLiteral("@CARIILCE"), QString())
        .out(QStringLiteral("@CARITEL"), QString())
        .out(QStringLiteral("@CARIKOSULKOD"), QString());
}

// Reads an output parameter as text; the name has to be one declared with out before the call was
// opened.
QString metin(const db::ProcCall &p, const char *ad)
{
    return db::asText(p.output(QString::fromLatin1(ad)));
}

} // namespace

Yaslandirma::Yaslandirma(db::Connection &c, dialogs::Dialogs &dialogs, report::Previewer &onizleme, const signin::TProgramUser &user,
                         QString firmaUnvan)
    : m_c(c), m_dialogs(dialogs), m_onizleme(onizleme), m_user(user), m_firmaUnvan(std::move(firmaUnvan))
{
}

bool Yaslandirma::YaslandirmaRaporu(const QString &cariKod)
{
    db::ProcCall p(m_c, QStringLiteral("ap_GetYaslandirma"));
    p.setTimeout(90);
    p.in(QStringLiteral("@CARIKOD"), cariKod).out(QStringLiteral("@GECIKMEGUN"), 0).out(QStringLiteral("@ODEMEVADE"), QVariant());
    cariCikislari(p);
    p.open();
    int gecikme = 0;
    QDate odeme;
    if (!p.isEmpty()) {
        // The cursor stays on the last row from here on, so TOPLAM further down is the last row's
        // figure, not the first's.
        p.last();
        // A value that cannot be converted is reported but does not stop the report. The delay is
        // read first, so it survives when only the payment date fails; the date then stays a null
        // QDate.
        try {
            gecikme = int(db::asInt(p.output(QStringLiteral("@GECIKMEGUN"))));
            odeme = tarihOku(p.output(QStringLiteral("@ODEMEVADE")));
        } catch (const std::exception &e) {
            uyar(m_dialogs, QStringLiteral("Hata : ") + QString::fromUtf8(e.what()), dialogs::UyariTip::Dikkat);
        }
    }
    // No rows means no debt: the user is told and the previewer is not opened.
    if (p.isEmpty()) {
        uyar(m_dialogs, kBorcYok, dialogs::UyariTip::Olumlu);
        return false;
    }
    RaporDegerleri v;
    v.insert(QStringLiteral("CariKod"), cariKod);
    v.insert(QStringLiteral("CariIsim"), metin(p, "@CARIISIM"));
    v.insert(QStringLiteral("CariAdres"), metin(p, "@CARIADRES"));
    v.insert(QStringLiteral("CariIL"), metin(p, "@CARIL"));
    v.insert(QStringLiteral("CariILCE"), metin(p, "@CARIILCE"));
    v.insert(QStringLiteral("CariTEL"), metin(p, "@CARITEL"));
    v.insert(QStringLiteral("FirmaUnvan"), m_firmaUnvan);
    // The condition code is filled in only for a representative; for other users the report gets
    // an empty text.
    v.insert(QStringLiteral("KOSUL"), m_user.isPlasiyer() ? metin(p, "@CARIKOSULKOD") : QString());
    v.insert(QStringLiteral("CariGun"), QString::number(gecikme));
    v.insert(QStringLiteral("BorcToplami"), p.toFloat(QStringLiteral("TOPLAM")));
    v.insert(QStringLiteral("OdemeTarihi"), util::formatDate(odeme));
    m_onizleme.preview(yaslandirmaRaporu(p.rows(), v));
    return true;
}

bool Yaslandirma::YaslandirmaRaporu2(const QString &cariKod)
{
    db::ProcCall p(m_c, QStringLiteral("ap_GetYaslandirmaRNK"));
    p.setTimeout(90);
    p.in(QStringLiteral("@CARIKOD"), cariKod).out(QStringLiteral("@GECIKMEGUN"), 0).out(QStringLiteral("@ODEMEVADE"), QVariant());
    cariCikislari(p);
    for (const char *k : {"@KULL2S", "@KULL3S", "@KULL4S", "@KULL6S", "@KULL8S"}) p.out(QString::fromLatin1(k), QString());
    p.out(QStringLiteral("@KULL8N"), 0.0);
    p.open();
    // Stored before the empty check, so a customer without open items replaces the previous
    // customer's rows instead of leaving them on screen.
    m_ekran = p.rows();
    if (p.isEmpty()) return false;
    p.first();
    // The first row alone decides the return value. It is read outside the try block, so an error
    // here reaches the caller, while a header error below is only shown and leaves the result as
    // it is.
    const bool kirmizi = p.toBool(QStringLiteral("KirmiziMi"));
    try {
        // Filled in a local and assigned at the very end, so a conversion that fails halfway
        // cannot leave a header mixed from two customers.
        YaslandirmaBasligi b;
        b.kod = cariKod;
        b.unvan = metin(p, "@CARIISIM");
        b.adres = metin(p, "@CARIADRES");
        b.il = metin(p, "@CARIL");
        b.ilce = metin(p, "@CARIILCE");
        b.telefon = metin(p, "@CARITEL");
        b.mko = metin(p, "@KULL6S");
        b.ops = metin(p, "@KULL2S");
        b.scl = metin(p, "@KULL3S");
        b.notlar = metin(p, "@KULL4S");
        b.gecikmeGunu = metin(p, "@GECIKMEGUN");
        b.kabulGecikme = metin(p, "@ODEMEVADE");
        b.vadeKontrolMetin = metin(p, "@KULL8S");
        b.vadeKontrolTutar = db::asFloat(p.output(QStringLiteral("@KULL8N")));
        m_baslik = b;
    } catch (const std::exception &e) {
        uyar(m_dialogs, QStringLiteral("Hata : ") + QString::fromUtf8(e.what()), dialogs::UyariTip::Dikkat);
    }
    return kirmizi;
}

bool Yaslandirma::kirmiziMi(int row) const
{
    // Before the first YaslandirmaRaporu2 there are no rows, and the answer is a silent false; a
    // missing column or a row out of range is reported to the user.
    if (!m_ekran) return false;
    const int c = m_ekran->indexOf(QStringLiteral("KirmiziMi"));
    if (c < 0 || row < 0 || row >= m_ekran->rowCount()) {
        uyar(m_dialogs, QStringLiteral("hata ") + QStringLiteral("KirmiziMi okunamadı"), dialogs::UyariTip::Dikkat);
        return false;
    }
    return db::asBool(m_ekran->at(row, c));
}

bool Yaslandirma::girisKontrolu(bool ozelYaslandirma, const QString &cariKod)
{
    if (!ozelYaslandirma) return false;
    // The tab becomes visible whatever the aging finds. The jump to it waits for
    // YaslandirmaRaporu2, which has loaded the rows and the header by then.
    if (m_view) m_view->yaslandirmaSekmesiGorunur(true);
    if (!YaslandirmaRaporu2(cariKod)) return false;
    if (m_view) m_view->yaslandirmaSekmesineGec();
    return true;
}

db::RowSetPtr Yaslandirma::btnYaslandirmaYenileClick(bool girisYapildi)
{
    // Without a sign-in no query is sent, and the caller gets the list loaded last, which is null
    // if there was none.
    if (!girisYapildi) return m_bolge;
    db::Query q(m_c, QStringLiteral("EXEC ap_BolgeYaslandirmaListesi :PLASIYERKODU"));
    q.setParam(QStringLiteral("PLASIYERKODU"), plasiyerFiltresi(m_user));
    q.open();
    m_bolge = q.rows();
    return m_bolge;
}

dialogs::ListDef Yaslandirma::ekranListDef()
{
    dialogs::ListDef d;
    d.name = QStringLiteral("Yaslandirma");
    d.columns << kolon(QStringLiteral("tarih"), QStringLiteral("Tarih"), 80, kTarihBicimi, dialogs::Align::Left)
              << kolon(QStringLiteral("fisno"), QStringLiteral("Fiş No"), 120)
              << kolon(QStringLiteral("aciklama"), QStringLiteral("Açıklama"), 400)
              << kolon(QStringLiteral("vade"), QStringLiteral("Vade Tarihi"), 80, kTarihBicimi)
              << tutarKolonu(QStringLiteral("tutar"), QStringLiteral("Tutar"), 120)
              << kolon(QStringLiteral("gun"), QStringLiteral("Gün"), 60, {}, dialogs::Align::Right)
              << kolon(QStringLiteral("TOPLAM"), QStringLiteral("Bakiye"), 120, kTutarBicimi, dialogs::Align::Right)
              << kolon(QStringLiteral("ORTALAMA"), QStringLiteral("Ortalama"), 60, kTutarBicimi, dialogs::Align::Right)
              << kolon(QStringLiteral("KirmiziMi"), QStringLiteral("KirmiziMi"));
    // Addresses KirmiziMi by position, so that column has to stay the last one added. It is hidden
    // because the row style below shows its value as a background colour.
    d.columns.last().visible = false;
    altToplam(d, QStringLiteral("tutar"), kAltBicim);
    d.rowStyle = [](const db::RowSet &rows, int row) {
        dialogs::CellStyle s;
        if (db::asBool(hucre(rows, row, QStringLiteral("KirmiziMi")))) s.background = QColor(255, 119, 119);
        return s;
    };
    return d;
}

// The order matters: entry 0 is the caption of S1 and entry 5 that of S6. bolgeListDef reads all
// six by index, so the list must not get shorter.
QStringList Yaslandirma::varsayilanBantBasliklari()
{
    return {QStringLiteral("[-60..0]"), QStringLiteral("[1..15]"), QStringLiteral("[16..30]"),
            QStringLiteral("[31..45]"), QStringLiteral("[46..90]"), QStringLiteral("[91..360]")};
}

dialogs::ListDef Yaslandirma::bolgeListDef(const QStringList &bantBasliklari)
{
    dialogs::ListDef d;
    d.name = QStringLiteral("BolgeYaslandirma");
    d.columns << kolon(QStringLiteral("KOD_ACIKLAMA"), QStringLiteral("Bölge"), 120)
              << kolon(QStringLiteral("PLASIYER_KODU"), QStringLiteral("Plasiyer Kodu"), 70)
              << kolon(QStringLiteral("IL"), QStringLiteral("İl"), 90)
              << kolon(QStringLiteral("ILCE"), QStringLiteral("İlçe"), 90)
              << kolon(QStringLiteral("CARI_KOD"), QStringLiteral("Cari Kod"), 90)
              << kolon(QStringLiteral("CARI_ISIM"), QStringLiteral("Cari İsim"), 220)
              << kolon(QStringLiteral("KOSUL_KODU"), QStringLiteral("Koşul Kodu"), 70)
              << kolon(QStringLiteral("VADE"), QStringLiteral("Vade"), 50, kTamsayiBicimi, dialogs::Align::Right)
              << tutarKolonu(QStringLiteral("BAKIYE"), QStringLiteral("Bakiye"))
              << kolon(QStringLiteral("KILIT"), QStringLiteral("Kilit"), 40);
    const QStringList defaults = varsayilanBantBasliklari();
    // Captions fall back one by one. With two given, S1 and S2 take them and S3 gets the default
    // "[16..30]"; entries after the sixth are ignored.
    for (int i = 0; i < 6; ++i)
        d.columns << tutarKolonu(QStringLiteral("S%1").arg(i + 1), i < bantBasliklari.size() ? bantBasliklari[i] : defaults[i], 90);
    const QString bicim = QStringLiteral("###,###,##0.00");
    altToplam(d, QStringLiteral("BAKIYE"), bicim);
    // The footers are attached by column name, so these names have to match the S1 to S6 built in
    // the loop above.
    for (int i = 1; i <= 6; ++i) altToplam(d, QStringLiteral("S%1").arg(i), bicim);
    return d;
}

} // namespace bx::accounts
