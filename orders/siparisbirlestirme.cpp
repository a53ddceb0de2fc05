/*
 * Turns open lines of a customer's ERP orders into one delivery note. An order number or a
 * customer code is set and checked by the Cikis methods, stoklariGetir loads the matching lines,
 * setSecim marks rows, and irsaliyeOlustur writes the marked ones through an ERP session before
 * tidying up the ordering database. The loaded rows, the marked row indexes and the header notes
 * belong together, so changing either key drops them all. The lines come from the ERP database or,
 * for balance operations, from the ordering database.
 */
#include "orders/siparisbirlestirme.h"
#include "orders/listeortak.h"
#include "db/query.h"
#include "db/values.h"
#include "dialogs/dialogs.h"
#include "erp/netopenx.h"
#include "orders/acikkalem.h"
#include "dialogs/rehber.h"
#include "signin/programuser.h"
#include "orders/log.h"
#include "util/exceptiontext.h"

#include <QDateTime>

namespace bx::orders {

namespace {

// Asks the ERP for the branch's switch through the open company session. A NULL counts as 'H', and
// so does anything but "E"; when Ac returns false the switch is taken as off.
bool kosulAnahtari(erp::ISirket &s, int sube)
{
    std::unique_ptr<erp::ISorgu> q = s.Sorgu();
    if (!q->Ac(QStringLiteral("SELECT ISNULL(C_YEDEK16,'H') as C_YEDEK16 FROM TBLSFATUPRM WHERE SUBE_KODU =")
               + QString::number(sube)))
        return false;
    return db::asText(q->Alan(QStringLiteral("C_YEDEK16"))) == QLatin1String("E");
}

} // namespace

// With several branches the GROUP BY yields each code once; otherwise the code comes from the
// settings table. ac() preselects the first entry of the result.
QStringList subeKodlariYukle(db::Connection &c, bool isCokluSube)
{
    db::Query q(c, isCokluSube ? QStringLiteral("SELECT SUBE_KODU FROM TB_SUBELER GROUP BY SUBE_KODU")
                               : QStringLiteral("SELECT SUBE_KODU FROM TB_AYARLAR"));
    q.open();
    QStringList out;
    for (q.first(); !q.eof(); q.next()) out << q.str(QStringLiteral("SUBE_KODU"));
    return out;
}

// The ERP database arrives as a function, so no connection is asked for until stoklariGetir needs
// ERP lines.
SiparisBirlestirme::SiparisBirlestirme(db::Connection &siparis, std::function<db::Connection *()> netsis, dialogs::Dialogs &dialogs,
                                       const signin::TProgramUser &user, const SiparisAyarlari &ayar, erp::NetOpenX &erp)
    : m_siparis(siparis), m_netsisBaglan(std::move(netsis)), m_dialogs(dialogs), m_user(user), m_ayar(ayar), m_erp(erp)
{
}

// Sets the branch, date, series and print defaults. The order number, customer code and loaded
// rows are left as they are.
void SiparisBirlestirme::ac()
{
    m_subeler = subeKodlariYukle(m_siparis, m_ayar.IsCokluSube);
    // -1 means that no branch is selected; subeKodu() turns it into 0.
    m_sube = m_subeler.isEmpty() ? -1 : 0;
    tarih = QDate::currentDate();
    // Only the first character is used as the series: "ABC" gives "A", and an empty setting stays
    // empty.
    seri = m_ayar.SeriNo.left(1);
    basim = m_ayar.IsPrintCheck;
    yenile();
}

// The order of steps matters: setCariKodu drops rows of another customer, and bakiyeIslemleri must
// be set before stoklariGetir, which picks its query by it. An unknown customer stops here with
// nothing loaded.
void SiparisBirlestirme::cariIleAc(const QString &cariKod, bool bakiye)
{
    ac();
    setCariKodu(cariKod);
    bakiyeIslemleri = bakiye;
    if (cariKoduCikis()) stoklariGetir();
}

// Gives 0 when nothing is selected, when the index is out of range, or when the code is not a
// number.
int SiparisBirlestirme::subeKodu() const
{
    return m_sube >= 0 && m_sube < m_subeler.size() ? m_subeler[m_sube].toInt() : 0;
}

// Clears everything derived from the loaded rows in one go. The selection holds row indexes, so
// keeping it would mark unrelated rows of the next load, and kept header notes would end up on
// another order's delivery note.
void SiparisBirlestirme::satirlariKapat()
{
    m_satirlar.reset();
    m_satirBaglanti = nullptr;
    m_secim.clear();
    m_aciklamaVar = false;
    m_acik = {};
}

void SiparisBirlestirme::setSiparisNo(const QString &v)
{
    // Setting the same number again keeps the loaded rows and the selection.
    if (v == m_siparisNo) return;
    m_siparisNo = v;
    satirlariKapat();
    yenile();
}

void SiparisBirlestirme::setCariKodu(const QString &v)
{
    if (v == m_cariKodu) return;
    m_cariKodu = v;
    // The new code counts as unknown until cariKoduCikis has found it.
    m_cariVar = false;
    satirlariKapat();
    yenile();
}

// An empty number is accepted, because lines can also be loaded by customer. A number that is not
// found puts the focus back on the field and returns false; a found one fills in the customer.
bool SiparisBirlestirme::siparisNoCikis()
{
    if (m_siparisNo.isEmpty()) return true;
    db::Query q(m_siparis, QStringLiteral("SELECT CARI_KODU FROM TBLSIPAMAS WHERE FATIRS_NO LIKE :BELGENO AND FTIRSIP='6'"));
    q.setParam(QStringLiteral("BELGENO"), m_siparisNo);
    q.open();
    if (q.isEmpty()) {
        odakla(ISiparisBirlestirmeView::Alan::SiparisNo);
        return false;
    }
    // Assigned directly instead of through setCariKodu, so rows already loaded for this order
    // stay. cariKoduCikis then reads the customer's condition flag and representative.
    m_cariKodu = q.str(QStringLiteral("CARI_KODU"));
    cariKoduCikis();
    odakla(ISiparisBirlestirmeView::Alan::CariKodu);
    yenile();
    return true;
}

// True does not prove that the customer exists: an empty code passes too. Only m_cariVar tells,
// and m_iskosul and m_cariPlasiyer keep their earlier values when the lookup fails.
bool SiparisBirlestirme::cariKoduCikis()
{
    m_cariVar = false;
    if (m_cariKodu.isEmpty()) return true;
    // ISKOSUL is 0 for a NULL or empty KOSUL_KODU and 1 otherwise.
    db::Query q(m_siparis, QStringLiteral("SELECT CAST((CASE WHEN ISNULL(TB_CARISABIT.KOSUL_KODU,'') = '' THEN 0 ELSE 1 END) AS BIT) "
                                          "AS ISKOSUL,CARI_KOD,PLASIYER_KODU FROM TB_CARISABIT WHERE CARI_KOD =:CARI_KOD"));
    q.setParam(QStringLiteral("CARI_KOD"), m_cariKodu);
    q.open();
    if (q.isEmpty()) {
        odakla(ISiparisBirlestirmeView::Alan::CariKodu);
        return false;
    }
    m_cariVar = true;
    m_iskosul = q.toBool(QStringLiteral("ISKOSUL"));
    m_cariPlasiyer = q.str(QStringLiteral("PLASIYER_KODU"));
    return true;
}

// An empty result from the lookup window changes nothing. Otherwise the setter drops old rows
// first, and siparisNoCikis then fills the customer.
void SiparisBirlestirme::siparisNoSec()
{
    const QString no = dialogs::TRehber(m_siparis, m_dialogs).RehberCreate(dialogs::rbMusteriSiparis);
    if (no.isEmpty()) return;
    setSiparisNo(no);
    siparisNoCikis();
}

void SiparisBirlestirme::cariKoduSec()
{
    const QString kod = dialogs::TRehber(m_siparis, m_dialogs).RehberCreate(dialogs::rbCari);
    if (kod.isEmpty()) return;
    setCariKodu(kod);
    cariKoduCikis();
    yenile();
}

// The order number wins over the customer code when both are filled; bakiyeIslemleri counts only
// without an order number.
void SiparisBirlestirme::stoklariGetir()
{
    AcikKalemTuru tur;
    if (!m_siparisNo.isEmpty()) {
        tur = AcikKalemTuru::IrsaliyeSiparis;
    } else {
        if (m_cariKodu.isEmpty()) {
            odakla(ISiparisBirlestirmeView::Alan::CariKodu);
            return;
        }
        tur = bakiyeIslemleri ? AcikKalemTuru::IrsaliyeBakiyeIslem : AcikKalemTuru::IrsaliyeCari;
    }
    // Balance operations are read from the ordering database, the other two kinds from the ERP
    // database. If no ERP connection is available, the method returns before closing the rows, so
    // the previous list stays.
    db::Connection *c = &m_siparis;
    if (tur != AcikKalemTuru::IrsaliyeBakiyeIslem) {
        c = m_netsisBaglan ? m_netsisBaglan() : nullptr;
        if (!c) return;
    }
    satirlariKapat();
    db::Query q(*c);
    q.setLines(acikKalemSorgusu(tur));
    q.setParam(QStringLiteral("SUBE_KODU"), subeKodu());
    if (tur == AcikKalemTuru::IrsaliyeSiparis) {
        q.setParam(QStringLiteral("FISNO"), m_siparisNo);
    } else {
        // The query takes the customer code under two parameter names; both get the same value.
        q.setParam(QStringLiteral("CKOD1"), m_cariKodu);
        q.setParam(QStringLiteral("CKOD2"), m_cariKodu);
    }
    q.open();
    // After a load the pointer is never null. An empty set means "loaded, nothing found", which
    // irsaliyeOlustur tells apart from "not loaded".
    m_satirlar = q.rows() ? q.rows() : std::make_shared<db::RowSet>();
    m_satirBaglanti = c;
    if (m_satirlar->rowCount() > 0) aciklamalariYukle();
    yenile();
}

// Reads the header notes of the order in the first row only, on the connection the rows came from,
// so it needs at least one row and m_satirBaglanti set. ACIK1 goes to index 0 and ACIK14 to index
// 13.
void SiparisBirlestirme::aciklamalariYukle()
{
    db::Query q(*m_satirBaglanti, QStringLiteral("SELECT ACIK1,ACIK2,ACIK3,ACIK4,ACIK5,ACIK6,ACIK7,ACIK8,ACIK9,ACIK10,ACIK11,ACIK12,ACIK13,ACIK14 "
                                                 "FROM TBLFATUEK WHERE FATIRSNO=:FATIRSNO AND CKOD=:CKOD AND FKOD = '6'"));
    q.setParam(QStringLiteral("FATIRSNO"), db::asText(deger(0, QStringLiteral("FATIRS_NO"))));
    q.setParam(QStringLiteral("CKOD"), db::asText(deger(0, QStringLiteral("CARI_KODU"))));
    q.open();
    m_aciklamaVar = !q.isEmpty();
    for (int i = 0; i < 14 && m_aciklamaVar; ++i) m_acik[size_t(i)] = q.str(QStringLiteral("ACIK%1").arg(i + 1));
}

// Returns an invalid QVariant for no rows, a bad row or an absent column, so callers can ask for
// fields that only some of the queries deliver.
QVariant SiparisBirlestirme::deger(int row, const QString &field) const
{
    if (!m_satirlar || row < 0 || row >= m_satirlar->rowCount()) return {};
    const int col = m_satirlar->indexOf(field);
    return col < 0 ? QVariant() : m_satirlar->at(row, col);
}

// Drops duplicates and rows out of range but keeps the given order. With 4 rows, {2, 2, 7, 0}
// becomes {2, 0}. A duplicate would otherwise put the same line on the note twice.
void SiparisBirlestirme::setSecim(const QList<int> &rows)
{
    m_secim.clear();
    for (int r : rows)
        if (r >= 0 && r < satirSayisi() && !m_secim.contains(r)) m_secim << r;
    yenile();
}

double SiparisBirlestirme::secimTutari() const
{
    double t = 0;
    for (int r : m_secim) t += db::asFloat(deger(r, QStringLiteral("NETTUTAR")));
    return t;
}

QString SiparisBirlestirme::secimEtiketi() const { return QStringLiteral("Seçilenlerin Tutarı : ") + tutar00(secimTutari()); }

// Used after success and failure alike. The branch, series, print option and bakiyeIslemleri
// survive for the next note.
void SiparisBirlestirme::temizle()
{
    m_siparisNo.clear();
    m_cariKodu.clear();
    m_cariVar = false;
    irsaliyeNo.clear();
    tarih = QDate::currentDate();
    satirlariKapat();
    odakla(ISiparisBirlestirmeView::Alan::CariKodu);
    yenile();
}

// Failed checks return false and leave the entries in place. An exception from the ERP work or the
// follow-up clears the form, keeps the note number and is thrown on as util::Error.
bool SiparisBirlestirme::irsaliyeOlustur()
{
    using Alan = ISiparisBirlestirmeView::Alan;
    // Catches only a loaded but empty list. When nothing is loaded, the empty selection is
    // reported further down.
    if (m_satirlar && m_satirlar->rowCount() == 0) {
        odakla(Alan::SiparisNo);
        return false;
    }
    if (m_cariKodu.isEmpty()) {
        odakla(Alan::CariKodu);
        return false;
    }
    if (!irsaliyeNo.isEmpty() && irsaliyeNo.size() != 15) {
        odakla(Alan::IrsaliyeNo);
        return false;
    }
    if (m_secim.isEmpty()) {
        m_dialogs.uyari(QStringLiteral("İrsaliye'ye çevirilecek satırları seçmelisiniz..."), dialogs::UyariTip::Dikkat);
        return false;
    }
    // Negative quantities are left out so that they cannot cancel positive ones: 5 and -5 give 5,
    // and the note goes ahead with the first line.
    double teslim = 0;
    for (int r : m_secim) {
        const double k = db::asFloat(deger(r, QStringLiteral("KESILECEKMIK")));
        if (k > 0) teslim += k;
    }
    if (!(teslim > 0)) {
        m_dialogs.uyari(QStringLiteral("Teslim edilecek stok bulunamadı......"), dialogs::UyariTip::Dikkat);
        return false;
    }
    if (!m_dialogs.sorgu(QStringLiteral("Sipariş irsaliyeleştirilecek. Eminmisiniz"))) return false;
    // Reads m_iskosul and m_cariPlasiyer, which the header below depends on.
    if (!m_cariVar) cariKoduCikis();

    // Judged by the columns of the loaded rows, since bakiyeIslemleri can change without a reload.
    const bool bakiyeVaryanti = m_satirlar && m_satirlar->indexOf(QStringLiteral("INC_KEY_NO")) >= 0;
    const int sube = subeKodu();
    // Declared before belge, so that on any exit the document is destroyed before its session.
    erp::ErpOturumu oturum(m_erp);
    std::unique_ptr<erp::IBelge> belge;
    // Lives outside the try block so that the handler can read the number. It points into belge
    // and is invalid once belge is reset.
    erp::BelgeBaslik *ust = nullptr;
    // Ordering-side work of each written line: the web order's pending copy
    // and the balance operation. It runs after the ERP has saved the note,
    // in one transaction, because an embedded file has one writer at a time.
    struct Sonra {
        QString webSiparis;
        QString stokKodu;
        qint64 incKeyNo = 0;
    };
    QList<Sonra> sonra;
    try {
        if (!oturum.ac(sube)) return false;
        erp::ISirket &sirket = oturum.sirket();
        belge = sirket.BelgeOlustur(erp::BelgeTipi::SevkIrsaliyesi);
        // A number is drawn only if the field is empty and automatic numbering is on. It goes into
        // the field at once, so it is still known if a later step fails.
        if (irsaliyeNo.isEmpty() && m_ayar.SeriOtomatik) {
            try {
                irsaliyeNo = belge->YeniNumara(seri);
            } catch (const std::exception &e) {
                throw util::Error(QStringLiteral("Fatura Kaydedilemedi. Hata mesaji: %1").arg(hataMetni(e)));
            }
            yenile();
        }
        // Conditions need both the branch switch and a condition code on the customer.
        const bool kosullu = kosulAnahtari(sirket, sube) && m_iskosul;
        ust = &belge->Baslik();
        ust->IlkAnahtar = 0;
        ust->BelgeNo = irsaliyeNo;
        ust->CariKod = m_cariKodu;
        ust->Tarih = ust->FiiliTarih = ust->TeslimTarihi = tarih;
        const QDateTime simdi = QDateTime::currentDateTime();
        ust->KayitTarihi = ust->DuzeltmeTarihi = ust->SevkTarihi = simdi;
        ust->OdemeGunu = 0;
        if (m_aciklamaVar) ust->Acik = m_acik;
        if (kosullu) {
            belge->KosulUygula();
        } else {
            belge->KosulKapat();
            ust->PlasiyerKodu = m_cariPlasiyer;
        }
        if (m_ayar.ProjeAktif) ust->ProjeKodu = m_ayar.ProjeKodu;

        // Selected rows without a positive quantity are skipped; the sum check above ensures that
        // at least one line is written.
        for (int r : m_secim) {
            const double miktar = db::asFloat(deger(r, QStringLiteral("KESILECEKMIK")));
            if (!(miktar > 0)) continue;
            auto v = [&](const char *f) { return deger(r, QString::fromLatin1(f)); };
            erp::IFatKalem &k = belge->KalemEkle(db::asText(v("STOK_KODU")));
            k.Miktar = miktar;
            k.BrutFiyat = db::asFloat(v("STHAR_BF"));
            k.SiparisNo = db::asText(v("FISNO"));
            k.SiparisKont = int(db::asInt(v("STRA_SIPKONT")));
            // Remembered for the work after saving. An incKeyNo of 0 means there is no balance
            // operation to close.
            sonra.append({db::asText(v("ACIKLAMA")), db::asText(v("STOK_KODU")), bakiyeVaryanti ? db::asInt(v("INC_KEY_NO")) : 0});
            k.Isk = {db::asFloat(v("STHAR_SATISK1")), db::asFloat(v("STHAR_SATISK2")), db::asFloat(v("STRA_SATISK3")),
                     db::asFloat(v("STRA_SATISK4")), db::asFloat(v("STRA_SATISK5")), db::asFloat(v("STRA_SATISK6"))};
            k.NetFiyat = db::asFloat(v("STHAR_NF"));
            k.DepoKodu = int(db::asInt(v("DEPO_KODU")));
            k.Aciklama = db::asText(v("EKALAN1"));
            k.VadeTarihi = db::asDateTime(v("VADE_TARIHI")).date();
            k.VadeGun = int(db::asInt(v("STHAR_ODEGUN")));
            if (m_ayar.ProjeAktif) k.ProjeKodu = m_ayar.ProjeKodu;
        }
        belge->Kaydet();
        // Read back from the header after saving, so that the printout uses the number the
        // document carries.
        m_sonIrsaliye = belge->Baslik().BelgeNo;

        // The note is already saved in the ERP here; this transaction covers the ordering database
        // alone.
        db::Transaction tx(m_siparis);
        for (const Sonra &s : sonra) {
            try {
                db::Query q(m_siparis, QStringLiteral("delete from tb_siparis_temp where siparis_no=:siparis_no and stok_kodu=:stok_kodu"));
                q.setParam(QStringLiteral("siparis_no"), metin(s.webSiparis));
                q.setParam(QStringLiteral("stok_kodu"), metin(s.stokKodu));
                q.exec();
            } catch (const std::exception &e) {
                // The pending copy is a convenience of the web side; the note stands without it.
                qCWarning(lc) << "pending copy not removed:" << e.what();
            }
            // Outside the inner try on purpose of effect: a failure here reaches the outer handler
            // and undoes the whole transaction, while a failed delete is only logged.
            if (bakiyeVaryanti && s.incKeyNo > 0) bakiyeIslemKapat(m_siparis, m_user.PlasiyerKodu, s.incKeyNo);
        }
        tx.commit();
    } catch (const std::exception &e) {
        const QString metin_ = hataMetni(e);
        // tx has already gone out of scope when the handler runs, so a rollback is tried only if a
        // transaction is still open. Its own failure is logged, so the first error is the one
        // reported.
        if (m_siparis.inTransaction()) {
            try {
                m_siparis.rollback();
            } catch (...) {
                qCWarning(lc) << "delivery note not rolled back:" << util::exceptionText();
            }
        }
        // Must be copied before belge.reset() frees the header and temizle() empties the field. If
        // the failure came before the header was fetched, the field's value is used.
        const QString no = ust ? ust->BelgeNo : irsaliyeNo;
        belge.reset();
        oturum.kapat();
        temizle();
        irsaliyeNo = no;
        yenile();
        throw util::Error(QStringLiteral("Netsis Uyari Mesajı: %1").arg(metin_));
    }
    m_dialogs.uyari(QStringLiteral("Sipariş hatasız bir şekilde irsaliyeye çevrildi..."), dialogs::UyariTip::Olumlu);
    const QString cari = m_cariKodu;
    // Prints while the session is still open and before temizle() clears the customer. A printing
    // error only warns, because the note is already saved, and the method still returns true.
    if (basim) {
        try {
            if (m_ayar.IrsaliyeOzelBasim) {
                if (m_view) m_view->kontrolFisiYazdir(m_sonIrsaliye, cari);
            } else {
                oturum.sirket().Yazdir(erp::BelgeTipi::SevkIrsaliyesi, m_sonIrsaliye, cari);
            }
        } catch (const std::exception &e) {
            m_dialogs.uyari(QStringLiteral("Irsaliye Basılamadı. Hata mesaji: %1").arg(hataMetni(e)), dialogs::UyariTip::Dikkat);
        }
    }
    temizle();
    belge.reset();
    oturum.kapat();
    return true;
}

// The field names are result columns of the line queries; irsaliyeOlustur reads many of the same
// ones through deger, so a renamed column has to change in both places.
dialogs::ListDef SiparisBirlestirme::listDef()
{
    const QString para = QStringLiteral(",0.00;-,0.00");
    dialogs::ListDef d;
    d.name = QStringLiteral("SiparisBirlestirme");
    d.columns << kolon(QStringLiteral("STHAR_TARIH"), QStringLiteral("Belge Tarihi"), QStringLiteral("dd.mm.yyyy"), 80)
              << kolon(QStringLiteral("FISNO"), QStringLiteral("Belge No"), {}, 135)
              << kolon(QStringLiteral("STRA_SIPKONT"), QStringLiteral("KN"), {}, 35, dialogs::Align::Right)
              << kolon(QStringLiteral("STHAR_TESTAR"), QStringLiteral("Teslim Tarihi"), QStringLiteral("dd.mm.yyyy"), 80)
              << kolon(QStringLiteral("STOK_KODU"), QStringLiteral("Stok Kodu"), {}, 110)
              << kolon(QStringLiteral("STOK_ADI"), QStringLiteral("Stok Adı"), {}, 200)
              << kolon(QStringLiteral("STHAR_GCMIK"), QStringLiteral("Miktar"), {}, 60, dialogs::Align::Right)
              << kolon(QStringLiteral("TESLIMMIK"), QStringLiteral("Teslim Miktar"), {}, 70, dialogs::Align::Right)
              << kolon(QStringLiteral("KALANMIK"), QStringLiteral("Kalan Miktar"), {}, 70, dialogs::Align::Right)
              << kolon(QStringLiteral("BAKIYE"), QStringLiteral("Stok Bakiye"), {}, 70, dialogs::Align::Right)
              << kolon(QStringLiteral("KESILECEKMIK"), QStringLiteral("Kesilecek Miktar"), {}, 80, dialogs::Align::Right)
              << kolon(QStringLiteral("STHAR_BF"), QStringLiteral("Brüt Fiyat"), para, 80, dialogs::Align::Right)
              << kolon(QStringLiteral("INCKEYNO"), QStringLiteral("Sıra"), {}, 50, dialogs::Align::Right)
              << kolon(QStringLiteral("STHAR_CARIKOD"), QStringLiteral("Tes.Cari Kodu"), {}, 90)
              << kolon(QStringLiteral("KOSULKODU"), QStringLiteral("Koşul Kodu"), {}, 70)
              << kolon(QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama"), {}, 90);
    d.columns << kolon(QStringLiteral("STHAR_SATISK1"), QStringLiteral("İsk 1"), para, 50, dialogs::Align::Right)
              << kolon(QStringLiteral("STHAR_SATISK2"), QStringLiteral("İsk 2"), para, 50, dialogs::Align::Right);
    // Discounts 3 to 6 have the prefix STRA_ where 1 and 2 have STHAR_, so the loop starts at 3: i
    // = 3 gives STRA_SATISK3 with the title "İsk 3".
    for (int i = 3; i <= 6; ++i)
        d.columns << kolon(QStringLiteral("STRA_SATISK%1").arg(i), QStringLiteral("İsk %1").arg(i), para, 50, dialogs::Align::Right);
    d.columns << kolon(QStringLiteral("EKALAN1"), QStringLiteral("Ek Alan1"), {}, 80)
              << kolon(QStringLiteral("VADE_TARIHI"), QStringLiteral("Vade Tarih"), QStringLiteral("dd.mm.yyyy"), 80)
              << kolon(QStringLiteral("STHAR_ODEGUN"), QStringLiteral("Vade Gün"), {}, 55, dialogs::Align::Right)
              << kolon(QStringLiteral("STHAR_NF"), QStringLiteral("Net Fiyat"), para, 80, dialogs::Align::Right, false)
              << kolon(QStringLiteral("DEPO_KODU"), QStringLiteral("Depo"), {}, 40, dialogs::Align::Right, false)
              << kolon(QStringLiteral("INC_KEY_NO"), QStringLiteral("İşlem No"), {}, 50, dialogs::Align::Right, false)
              << kolon(QStringLiteral("NETTUTAR"), QStringLiteral("Net Tutar"), para, 80, dialogs::Align::Right, false);
    return d;
}

} // namespace bx::orders
