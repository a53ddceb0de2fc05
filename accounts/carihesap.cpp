/*
 * Runs the logic behind the finance page: which tabs show, when the account password is asked, and
 * which stored procedure feeds each list or printed statement. One CariHesap object holds the
 * loaded movements, their totals and the unlock mark; what the user sees goes through the
 * FinansView, the dialogs or the report previewer. btnCariHesapClick has to load the movements
 * before a double click on them can do anything, and musteriDegisti drops them again. The other
 * queries keep nothing and hand their rows straight to the caller. The static list definitions at
 * the end describe the grid columns for those rows.
 */
#include "accounts/carihesap.h"

#include "accounts/raporlar.h"
#include "db/query.h"
#include "db/values.h"
#include "dialogs/dialogs.h"
#include "report/report.h"
#include "settings/properties.h"
#include "signin/programuser.h"
#include "util/textutil.h"

#include <cmath>

namespace bx::accounts {

QString finansSekmeBasligi(FinansSekme s)
{
    switch (s) {
    case FinansSekme::CariHareket: return QStringLiteral("Cari Hareket");
    case FinansSekme::Yaslandirma: return QStringLiteral("Yaşlandırma Hesaplama");
    case FinansSekme::BeklemedekiEvrak: return QStringLiteral("Beklemedeki Evrak Listesi");
    case FinansSekme::BABS: return QStringLiteral("BA / BS");
    case FinansSekme::BankaHesaplari: return QStringLiteral("Banka Hesapları");
    case FinansSekme::Puanlar: return QStringLiteral("Kazanılan Puanlar");
    }
    // Reached only by a value outside the enumeration; the title is then empty.
    return {};
}

// Copies the fields one by one, so a page already built keeps these values when the properties
// change later; the copy inside CariHesap is reached through ayar().
FinansAyarlari finansAyarlari(const settings::TProperties &p)
{
    FinansAyarlari a;
    a.OzelYaslandirma = p.OzelYaslandirma;
    a.PuanUygulamasi = p.PuanUygulamasi;
    a.IsHesapPassword = p.IsHesapPassword;
    a.FirmaUnvan = p.FirmaUnvan;
    a.adresler = hesapAdresleri(p);
    return a;
}

// The connection, dialogs, previewer and user are kept as references and must outlive this object.
// Since m_user is not copied, each call works with the customer it holds at that moment. The view
// stays null until setView, so methods that use it test it first.
CariHesap::CariHesap(db::Connection &c, dialogs::Dialogs &dialogs, report::Previewer &onizleme, const signin::TProgramUser &user,
                     FinansAyarlari ayar)
    : m_c(c), m_dialogs(dialogs), m_onizleme(onizleme), m_user(user), m_ayar(std::move(ayar))
{
}

// The order of insertion is the order of the tabs. With both settings off four tabs remain;
// Yaslandirma, when on, comes second and Puanlar comes last.
QList<FinansSekme> CariHesap::gorunurSekmeler() const
{
    QList<FinansSekme> s{FinansSekme::CariHareket};
    if (m_ayar.OzelYaslandirma) s << FinansSekme::Yaslandirma;
    s << FinansSekme::BeklemedekiEvrak << FinansSekme::BABS << FinansSekme::BankaHesaplari;
    if (m_ayar.PuanUygulamasi) s << FinansSekme::Puanlar;
    return s;
}

FinansSekme CariHesap::btnFinansClick(bool cariHareketGorunur)
{
    // Locks again on every entry, so an unlock from an earlier visit does not carry over to this
    // one.
    m_kilitAcik = false;
    return cariHareketGorunur ? FinansSekme::CariHareket : FinansSekme::BankaHesaplari;
}

// Lets the tab open without asking for a representative, when the password setting is off, or when
// this visit is already unlocked. Otherwise the view's dialog decides, and its success is
// remembered in m_kilitAcik until btnFinansClick or tabFinansHide clears it. Without a view nobody
// can be asked, so the answer is false.
bool CariHesap::tabCariHareketShow()
{
    if (m_user.isPlasiyer() || !m_ayar.IsHesapPassword || m_kilitAcik) return true;
    if (m_view && m_view->hesapSifresiSor(*this)) {
        m_kilitAcik = true;
        return true;
    }
    if (m_view) m_view->aramaSayfasinaDon();
    return false;
}

QString CariHesap::sifreKullaniciAdi() const
{
    return m_user.KullaniciKodu;
}

// Called back from the password dialog that tabCariHareketShow opened. It only reports the
// outcome; the unlock mark is set by tabCariHareketShow once the dialog returns true.
CariHesap::SifreSonuc CariHesap::sifreDene(const QString &sifre)
{
    db::Query q(m_c, QStringLiteral("SELECT sifre1,sifre2,sifre3,sifre4,sifre5,sifre6,sifre7,sifre8,sifre9,sifre10,sifre11,sifre12 from"
                                    " tb_carisabit WHERE tb_carisabit.cari_kod=:cari_kod"));
    q.setParam(QStringLiteral("cari_kod"), m_user.KullaniciKodu);
    q.open();
    // No row for this user code is a result of its own and shows no message here, unlike a wrong
    // password.
    if (q.isEmpty()) return SifreSonuc::KayitYok;
    // A terminal without a password column of its own has no password that could match.
    const QString kolon = QStringLiteral("sifre%1").arg(m_user.TerninalNo);
    const QString kayitli = q.hasField(kolon) ? q.str(kolon) : QString();
    // The column holds the MD5 text of the password, compared character by character, so upper and
    // lower case must agree with what util::md5Hex produces. An empty column is refused before the
    // comparison.
    if (kayitli.isEmpty() || kayitli != util::md5Hex(sifre)) {
        uyar(m_dialogs, kSifreYanlis, dialogs::UyariTip::Dikkat);
        return SifreSonuc::Yanlis;
    }
    return SifreSonuc::Dogru;
}

// Loads the movements of the current customer and works out the totals shown with them. The rows
// come from the procedure's result set, the debit and credit totals from its output parameters.
void CariHesap::btnCariHesapClick()
{
    dialogs::WaitScope bekle(m_dialogs);
    // Released before the query, so if the call throws, the old rows are not left standing as if
    // they were the new answer.
    m_hareketler.reset();
    db::ProcCall p(m_c, QStringLiteral("ap_CariHareket"));
    p.setTimeout(90);
    p.in(QStringLiteral("@CARIKOD"), m_user.CariKodu).out(QStringLiteral("@TBORC"), 0.0).out(QStringLiteral("@TALACAK"), 0.0);
    p.open();
    m_hareketler = p.rows();
    // No movements means zero totals, and the output parameters are not read. The balance heading
    // keeps its former text.
    if (p.isEmpty()) {
        m_borc = m_alacak = m_bakiye = 0;
        return;
    }
    p.last();
    try {
        m_borc = db::asFloat(p.output(QStringLiteral("@TBORC")));
        m_alacak = db::asFloat(p.output(QStringLiteral("@TALACAK")));
        // Cents decide: a difference left by adding up binary fractions is no debt.
        const double d = std::round((m_borc - m_alacak) * 100.0) / 100.0;
        // The balance is kept without a sign and the heading tells its side. Debit 250 and credit
        // 100 give 150 under "Borç Bakiye"; debit 100 and credit 250 give d = -150, shown as 150
        // under "Alacak Bakiye". A zero balance falls into the second branch.
        if (d > 0) {
            m_bakiye = d;
            m_bakiyeBasligi = QStringLiteral("Borç Bakiye");
        } else {
            // Negating a zero gives -0.0, which could be shown with a minus sign; adding 0.0 turns
            // it into plain zero.
            m_bakiye = -d + 0.0;
            m_bakiyeBasligi = QStringLiteral("Alacak Bakiye");
        }
    } catch (const std::exception &e) {
        // A failure while reading the totals ends in a message and goes no further; the rows
        // already taken stay in m_hareketler.
        uyar(m_dialogs, QStringLiteral("Hata : ") + QString::fromUtf8(e.what()), dialogs::UyariTip::Dikkat);
    }
}

// Runs no query. Until btnCariHesapClick is called again, m_hareketler is null and double clicks
// are ignored.
void CariHesap::musteriDegisti()
{
    m_hareketler.reset();
    m_borc = m_alacak = m_bakiye = 0;
}

bool CariHesap::btnCariPrintClick()
{
    return CariHesapYazdir(m_user.CariKodu);
}

// Runs its own procedure for the given code instead of using m_hareketler, so it works for a
// customer other than the selected one and leaves the page's list and totals alone. Name and
// address come from output parameters for the same reason: m_user describes only the selected
// customer.
bool CariHesap::CariHesapYazdir(const QString &cariKod)
{
    db::ProcCall p(m_c, QStringLiteral("ap_CariHareketDokumu"));
    p.setTimeout(90);
    p.in(QStringLiteral("@CARIKOD"), cariKod)
        .out(QStringLiteral("@TBORC"), 0.0)
        .out(QStringLiteral("@TALACAK"), 0.0)
        .out(QStringLiteral("@CARIISIM"), QString())
        .out(QStringLiteral("@CARIADRES"), QString())
        .out(QStringLiteral("@CARIL"), QString())
        .out(QStringLiteral("@CARIILCE"), QString())
        .out(QStringLiteral("@CARITEL"), QString());
    p.open();
    // Without movements nothing is previewed and no message appears here; the caller learns it
    // from the false.
    if (p.isEmpty()) return false;
    const double borc = db::asFloat(p.output(QStringLiteral("@TBORC")));
    const double alacak = db::asFloat(p.output(QStringLiteral("@TALACAK")));
    RaporDegerleri v;
    v.insert(QStringLiteral("FirmaUnvan"), m_ayar.FirmaUnvan);
    v.insert(QStringLiteral("CariKod"), cariKod);
    v.insert(QStringLiteral("CariIsim"), db::asText(p.output(QStringLiteral("@CARIISIM"))));
    v.insert(QStringLiteral("CariAdres"), db::asText(p.output(QStringLiteral("@CARIADRES"))));
    v.insert(QStringLiteral("CariIL"), db::asText(p.output(QStringLiteral("@CARIL"))));
    v.insert(QStringLiteral("CariILCE"), db::asText(p.output(QStringLiteral("@CARIILCE"))));
    v.insert(QStringLiteral("CariTEL"), db::asText(p.output(QStringLiteral("@CARITEL"))));
    v.insert(QStringLiteral("ToplamBorc"), borc);
    v.insert(QStringLiteral("ToplamAlacak"), alacak);
    // Signed here, unlike m_bakiye on the page: debit 100 and credit 250 print as -150.
    v.insert(QStringLiteral("Bakiye"), borc - alacak);
    m_onizleme.preview(ekstreRaporu(p.rows(), v));
    return true;
}

// Last year's statement needs two procedures, one for the movements and one for the totals. The
// heading data comes from m_user, since this statement is made only for the selected customer.
bool CariHesap::btnOncekiSeneClick()
{
    db::Query q(m_c, QStringLiteral("EXEC ap_OncekiSeneCariHareket :CARIKOD"));
    q.setParam(QStringLiteral("CARIKOD"), m_user.CariKodu);
    q.open();
    if (q.isEmpty()) {
        uyar(m_dialogs, kOncekiSeneYok, dialogs::UyariTip::Olumlu);
        return false;
    }
    // Stay zero when the totals procedure returns no row; the statement is still shown.
    double b = 0, a = 0;
    {
        db::Query t(m_c, QStringLiteral("EXEC ap_OncekiSeneCariToplam :CARIKOD"));
        t.setParam(QStringLiteral("CARIKOD"), m_user.CariKodu);
        t.open();
        if (!t.isEmpty()) {
            // Read by position: the first column is the debit total, the second the credit total.
            // A change of column order in the procedure would swap them.
            b = db::asFloat(t.value(0));
            a = db::asFloat(t.value(1));
        }
    }
    RaporDegerleri v;
    v.insert(QStringLiteral("FirmaUnvan"), m_ayar.FirmaUnvan);
    v.insert(QStringLiteral("CariKod"), m_user.CariKodu);
    v.insert(QStringLiteral("CariIsim"), m_user.Cariisim);
    v.insert(QStringLiteral("CariAdres"), m_user.CariAdres);
    v.insert(QStringLiteral("CariIL"), m_user.CariIl);
    v.insert(QStringLiteral("CariILCE"), m_user.CariIlce);
    v.insert(QStringLiteral("CariTEL"), m_user.CariTel);
    v.insert(QStringLiteral("ToplamBorc"), b);
    v.insert(QStringLiteral("ToplamAlacak"), a);
    v.insert(QStringLiteral("Bakiye"), b - a);
    m_onizleme.preview(ekstreRaporu(q.rows(), v));
    return true;
}

// Opens the electronic document or the invoice behind a movement. The row must lie inside the
// loaded list; clicks without a list, a valid row or a view do nothing.
void CariHesap::grdCarihareketViewCellDblClick(int row, int column)
{
    if (!m_hareketler || row < 0 || row >= m_hareketler->rowCount() || !m_view) return;
    const db::RowSet &r = *m_hareketler;
    // Position 8 is EBELGE in hareketListDef, counted from 0 with hidden columns included. A
    // column added before it there must be matched by a new number here.
    if (column == 8) {
        // Only a cell reading "Getir" has a document to open; other clicks in this column end here
        // and do not fall through to the invoice.
        if (db::asText(hucre(r, row, QStringLiteral("EBELGE"))) != QLatin1String("Getir")) return;
        const QString url = eBelgeAdresi(m_ayar.adresler, db::asText(hucre(r, row, QStringLiteral("UUID"))),
                                         db::asText(hucre(r, row, QStringLiteral("TIP"))));
        // The address is put together from settings and row data, so it is checked before the view
        // is asked to open it.
        if (!dialogs::isWebAddress(url)) {
            uyar(m_dialogs, QStringLiteral("Geçersiz web adresi: ") + url, dialogs::UyariTip::Dikkat);
            return;
        }
        m_view->eBelgeAc(url);
        return;
    }
    const QString tur = db::asText(hucre(r, row, QStringLiteral("HAREKET_TURU")));
    // Only movements of type B or C open the invoice detail; other types are ignored without a
    // message.
    if (tur != QLatin1String("B") && tur != QLatin1String("C")) return;
    FaturaAcilis a;
    a.FaturaNo = db::asText(hucre(r, row, QStringLiteral("BELGE_NO")));
    a.CariKodu = m_user.CariKodu;
    a.fTarih = db::asDateTime(hucre(r, row, QStringLiteral("TARIH")));
    a.cariIsim = m_view->musteriIsimCubugu();
    m_view->faturaDetayAc(a);
}

// Common path of the simple lists: runs one statement and returns its rows. cariVar must be false
// when the statement has no :CARIKOD placeholder, as there is then nothing to bind.
db::RowSetPtr CariHesap::calistir(const QString &sql, const QVariant &cariKod, bool cariVar)
{
    db::Query q(m_c, sql);
    if (cariVar) q.setParam(QStringLiteral("CARIKOD"), cariKod);
    q.open();
    return q.rows();
}

db::RowSetPtr CariHesap::btnEvrakGetirClick()
{
    return calistir(QStringLiteral("EXEC ap_CekSenet :CARIKOD"), m_user.CariKodu);
}

db::RowSetPtr CariHesap::tabBABSShow()
{
    return calistir(QStringLiteral("EXEC ap_BABS :CARIKOD"), m_user.CariKodu);
}

db::RowSetPtr CariHesap::btnBABSClick()
{
    // Same procedure as tabBABSShow, but with an empty variant in place of a customer code, which
    // is how the list for every customer is requested.
    return calistir(QStringLiteral("EXEC ap_BABS :CARIKOD"), QVariant());
}

db::RowSetPtr CariHesap::tabBankaHesaplariShow()
{
    // The bank accounts do not depend on a customer, so no parameter is bound.
    return calistir(QStringLiteral("EXEC ap_BankaBilgileri"), {}, false);
}

db::RowSetPtr CariHesap::BtnPuanClick()
{
    return calistir(QStringLiteral("EXEC ap_Puan :CARIKOD"), m_user.CariKodu);
}

// The order of these columns is relied on elsewhere: the hidden ones are picked by index below,
// and grdCarihareketViewCellDblClick knows the EBELGE column by its position.
dialogs::ListDef CariHesap::hareketListDef()
{
    dialogs::ListDef d;
    d.name = QStringLiteral("CariHareket");
    d.columns << tarihKolonu(QStringLiteral("TARIH"), QStringLiteral("Tarih"))
              << kolon(QStringLiteral("BELGE_NO"), QStringLiteral("Belge No"), 130)
              << kolon(QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama"), 200)
              << kolon(QStringLiteral("PLASIYER_KODU"), QStringLiteral("Plasiyer Kodu"), 80)
              << tarihKolonu(QStringLiteral("VADE_TARIHI"), QStringLiteral("Vade Tarihi"))
              << tutarKolonu(QStringLiteral("BORC"), QStringLiteral("Borç"))
              << tutarKolonu(QStringLiteral("ALACAK"), QStringLiteral("Alacak"))
              << tutarKolonu(QStringLiteral("BAKIYE"), QStringLiteral("Bakiye"))
              << kolon(QStringLiteral("EBELGE"), QStringLiteral("E-Belge"), 60, {}, dialogs::Align::Center)
              << kolon(QStringLiteral("UUID"), QStringLiteral("UUID"))
              << kolon(QStringLiteral("TIP"), QStringLiteral("TIP"));
    // Indexes 9 and 10 are UUID and TIP. Hiding them affects the display only, as the double click
    // reads both fields from the row set by name.
    d.columns[9].visible = false;
    d.columns[10].visible = false;
    return d;
}

dialogs::ListDef CariHesap::cekSenetListDef()
{
    dialogs::ListDef d;
    d.name = QStringLiteral("CekSenet");
    d.columns << kolon(QStringLiteral("EVRAK_TIPI"), QStringLiteral("Evrak Tipi"), 70)
              << kolon(QStringLiteral("EVRAKNO"), QStringLiteral("Evrak No"), 90)
              << tarihKolonu(QStringLiteral("VADETARIH"), QStringLiteral("Vade Tarihi"))
              << kolon(QStringLiteral("ASIL_BORCLU"), QStringLiteral("Asıl Borçlu"), 200)
              << tutarKolonu(QStringLiteral("TUTAR"), QStringLiteral("Tutar"))
              << kolon(QStringLiteral("EVRAK_BILGI"), QStringLiteral("Bankası / Düzenlendiği Yer"), 180)
              << tarihKolonu(QStringLiteral("CIRO_TARIH"), QStringLiteral("Ciro Tarihi"))
              << kolon(QStringLiteral("CIRO_ISIM"), QStringLiteral("Ciro Edilen"), 140)
              << kolon(QStringLiteral("SERINO"), QStringLiteral("Seri No"), 80);
    // Indexes 6 and 7 are CIRO_TARIH and CIRO_ISIM; inserting a column before them would hide the
    // wrong ones.
    d.columns[6].visible = false;
    d.columns[7].visible = false;
    altToplam(d, QStringLiteral("TUTAR"), QStringLiteral("###,##0.00"));
    return d;
}

// Serves the rows of both tabBABSShow and btnBABSClick, which run the same procedure. The customer
// code and name columns tell the rows apart when the list covers every customer.
dialogs::ListDef CariHesap::babsListDef()
{
    dialogs::ListDef d;
    d.name = QStringLiteral("BABS");
    d.columns << kolon(QStringLiteral("CARI_KODU"), QStringLiteral("Cari Kodu"), 90)
              << kolon(QStringLiteral("CARI_ISIM"), QStringLiteral("Cari İsim"), 220)
              << kolon(QStringLiteral("vergi_dairesi"), QStringLiteral("Veri Dairesi"), 120)
              << kolon(QStringLiteral("vergi_no"), QStringLiteral("Vergi No"), 90)
              << kolon(QStringLiteral("AY"), QStringLiteral("Ay"), 60)
              << kolon(QStringLiteral("BELGE_ADEDI"), QStringLiteral("Belge Adedi"), 70, {}, dialogs::Align::Right)
              << kolon(QStringLiteral("TIP"), QStringLiteral("Tip"), 40)
              << tutarKolonu(QStringLiteral("NETTOPLAM"), QStringLiteral("Toplam"));
    return d;
}

dialogs::ListDef CariHesap::bankaListDef()
{
    dialogs::ListDef d;
    d.name = QStringLiteral("BankaHesaplari");
    d.columns << kolon(QStringLiteral("banka_adi"), QStringLiteral("Banka Adı"), 160)
              << kolon(QStringLiteral("subesi"), QStringLiteral("Şubesi"), 140)
              << kolon(QStringLiteral("hesap_no"), QStringLiteral("Hesap No"), 100)
              << kolon(QStringLiteral("iban_no"), QStringLiteral("IBAN No"), 240)
              << kolon(QStringLiteral("aciklama"), QStringLiteral("Açıklama"), 160);
    return d;
}

dialogs::ListDef CariHesap::puanListDef()
{
    dialogs::ListDef d;
    d.name = QStringLiteral("Puanlar");
    d.columns << tarihKolonu(QStringLiteral("TARIH"), QStringLiteral("Tarih"))
              << kolon(QStringLiteral("BELGE_NO"), QStringLiteral("Belge No"), 120)
              << kolon(QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama"), 220)
              << tutarKolonu(QStringLiteral("PUAN"), QStringLiteral("Puan"));
    altToplam(d, QStringLiteral("PUAN"), QStringLiteral("###,##0.00"));
    return d;
}

} // namespace bx::accounts
