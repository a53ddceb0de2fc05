/*
 * Closes open ERP order lines by setting their status to K in two tables, without creating a
 * document. The lines are found by brand in the Marka window, otherwise by order number or
 * customer. The usual path is a field setter, the field's exit check, stoklariGetir, setSecim and
 * then siparisleriKapat, which works on the selected row numbers of m_satirlar. Those numbers only
 * mean something for the loaded lines, so a changed filter field closes the lines first. Reading
 * uses m_c, while the two status updates go through an ERP session opened just for them.
 */
#include "orders/sipariskapatma.h"
#include "orders/listeortak.h"
#include "db/query.h"
#include "db/sqltext.h"
#include "db/values.h"
#include "dialogs/dialogs.h"
#include "erp/netopenx.h"
#include "orders/acikkalem.h"
#include "dialogs/rehber.h"
#include "orders/siparisbirlestirme.h"
#include "signin/programuser.h"
#include "util/textutil.h"

namespace bx::orders {

SiparisKapatma::SiparisKapatma(Pencere pencere, db::Connection &c, dialogs::Dialogs &dialogs, const signin::TProgramUser &user,
                               const SiparisAyarlari &ayar, erp::NetOpenX &erp)
    : m_pencere(pencere), m_c(c), m_dialogs(dialogs), m_user(user), m_ayar(ayar), m_erp(erp)
{
}

void SiparisKapatma::ac()
{
    m_subeler = subeKodlariYukle(m_c, m_ayar.IsCokluSube);
    // The first branch is preselected; -1 stands for no branch, and subeKodu() then gives 0.
    m_sube = m_subeler.isEmpty() ? -1 : 0;
    yenile();
}

void SiparisKapatma::cariIleAc(const QString &cariKod)
{
    ac();
    // The flag has to be set before stoklariGetir, which picks the query by it. An unknown
    // customer stops here, with the focus back on the field and no lines loaded.
    bakiyeIslemleri = true;
    setCariKodu(cariKod);
    if (cariKoduCikis()) stoklariGetir();
}

int SiparisKapatma::subeKodu() const
{
    // Text that is not a number also gives 0, as toInt does on failure.
    return m_sube >= 0 && m_sube < m_subeler.size() ? m_subeler[m_sube].toInt() : 0;
}

void SiparisKapatma::setSiparisNo(const QString &v)
{
    // Setting the same value again keeps the loaded lines and the selection work done on them.
    if (v == m_siparisNo) return;
    m_siparisNo = v;
    satirlariKapat();
    yenile();
}

void SiparisKapatma::setCariKodu(const QString &v)
{
    if (v == m_cariKodu) return;
    m_cariKodu = v;
    satirlariKapat();
    yenile();
}

void SiparisKapatma::setMarka(const QString &v)
{
    if (v == m_marka) return;
    m_marka = v;
    satirlariKapat();
    yenile();
}

// An empty field may be left freely. A number that is found also fills in the customer and moves
// the focus there; an unknown one sends the focus back.
bool SiparisKapatma::siparisNoCikis()
{
    if (m_siparisNo.isEmpty()) return true;
    db::Query q(m_c, QStringLiteral("SELECT CARI_KODU FROM TBLSIPAMAS WHERE FATIRS_NO LIKE :BELGENO AND FTIRSIP='6'"));
    q.setParam(QStringLiteral("BELGENO"), m_siparisNo);
    q.open();
    if (q.isEmpty()) {
        odakla(ISiparisKapatmaView::Alan::SiparisNo);
        return false;
    }
    // Assigned directly and not through setCariKodu, so filling in the customer of the order does
    // not itself close the lines.
    m_cariKodu = q.str(QStringLiteral("CARI_KODU"));
    odakla(ISiparisKapatmaView::Alan::CariKodu);
    yenile();
    return true;
}

// Only checks that the customer exists; an empty code passes, and stoklariGetir is the one that
// insists on a value when it needs it.
bool SiparisKapatma::cariKoduCikis()
{
    if (m_cariKodu.isEmpty()) return true;
    db::Query q(m_c, QStringLiteral("SELECT CARI_KOD,PLASIYER_KODU FROM TB_CARISABIT WHERE CARI_KOD =:CARI_KOD"));
    q.setParam(QStringLiteral("CARI_KOD"), m_cariKodu);
    q.open();
    if (q.isEmpty()) {
        odakla(ISiparisKapatmaView::Alan::CariKodu);
        return false;
    }
    return true;
}

// The brand is looked up in its folded form, while m_marka keeps the text as entered.
bool SiparisKapatma::markaCikis()
{
    if (m_marka.isEmpty()) return true;
    db::Query q(m_c, QStringLiteral("SELECT MARKA FROM VW_MARKA WHERE MARKA =:MARKA "));
    q.setParam(QStringLiteral("MARKA"), util::foldLookAlike(m_marka));
    q.open();
    if (q.isEmpty()) {
        odakla(ISiparisKapatmaView::Alan::Marka);
        return false;
    }
    return true;
}

void SiparisKapatma::siparisNoSec()
{
    const QString no = dialogs::TRehber(m_c, m_dialogs).RehberCreate(dialogs::rbMusteriSiparis);
    if (no.isEmpty()) return;
    setSiparisNo(no);
    // A picked number takes the same path as a typed one, so the customer is filled in here too.
    siparisNoCikis();
}

void SiparisKapatma::cariKoduSec()
{
    const QString kod = dialogs::TRehber(m_c, m_dialogs).RehberCreate(dialogs::rbCari);
    if (kod.isEmpty()) return;
    setCariKodu(kod);
    // setCariKodu returns early when the same code is picked again, so this call makes sure the
    // view is refreshed in that case as well.
    yenile();
}

void SiparisKapatma::markaSec()
{
    const QString marka = dialogs::TRehber(m_c, m_dialogs).RehberCreate(dialogs::rbMarka);
    if (marka.isEmpty()) return;
    setMarka(marka);
    yenile();
}

// The filter is chosen in order of precedence: the Marka window uses only the brand; elsewhere an
// order number wins over the customer, so with both filled in the customer is not used.
// bakiyeIslemleri matters only when the search goes by customer. If the needed field is empty, the
// method returns before it closes anything and the present lines stay.
void SiparisKapatma::stoklariGetir()
{
    AcikKalemTuru tur;
    if (m_pencere == Pencere::Marka) {
        if (m_marka.isEmpty()) {
            odakla(ISiparisKapatmaView::Alan::Marka);
            return;
        }
        tur = AcikKalemTuru::KapatmaMarka;
    } else if (!m_siparisNo.isEmpty()) {
        tur = AcikKalemTuru::KapatmaSiparis;
    } else {
        if (m_cariKodu.isEmpty()) {
            odakla(ISiparisKapatmaView::Alan::CariKodu);
            return;
        }
        tur = bakiyeIslemleri ? AcikKalemTuru::KapatmaBakiyeIslem : AcikKalemTuru::KapatmaCari;
    }
    satirlariKapat();
    db::Query q(m_c);
    q.setLines(acikKalemSorgusu(tur));
    // Parameter names have to match the text from acikKalemSorgusu, and the brand query spells the
    // branch SUBEKODU where the others use SUBE_KODU.
    switch (tur) {
    case AcikKalemTuru::KapatmaMarka:
        q.setParam(QStringLiteral("MKOD"), m_marka);
        q.setParam(QStringLiteral("SUBEKODU"), subeKodu());
        break;
    case AcikKalemTuru::KapatmaSiparis:
        q.setParam(QStringLiteral("SUBE_KODU"), subeKodu());
        q.setParam(QStringLiteral("FISNO"), m_siparisNo);
        break;
    // Covers both customer searches, with and without balance operations. They take the same
    // customer twice, under two names.
    default:
        q.setParam(QStringLiteral("SUBE_KODU"), subeKodu());
        q.setParam(QStringLiteral("CKOD1"), m_cariKodu);
        q.setParam(QStringLiteral("CKOD2"), m_cariKodu);
        break;
    }
    q.open();
    // An empty row set means a search that found nothing, a null pointer that no search was made.
    // siparisleriKapat treats the two differently.
    m_satirlar = q.rows() ? q.rows() : std::make_shared<db::RowSet>();
    yenile();
}

QVariant SiparisKapatma::deger(int row, const QString &field) const
{
    if (!m_satirlar || row < 0 || row >= m_satirlar->rowCount()) return {};
    const int col = m_satirlar->indexOf(field);
    return col < 0 ? QVariant() : m_satirlar->at(row, col);
}

void SiparisKapatma::setSecim(const QList<int> &rows)
{
    m_secim.clear();
    // Keeps the order of selection and drops rows outside the lines and repeats: with 5 lines, {3,
    // 7, 3, 0} becomes {3, 0}. A repeat would otherwise run the updates for that line twice.
    for (int r : rows)
        if (r >= 0 && r < satirSayisi() && !m_secim.contains(r)) m_secim << r;
    yenile();
}

// The values are quoted into the text because the ERP query object is given a finished statement.
// All four go into one arg() call, which replaces them in a single pass; chained calls would also
// replace a %1 that happens to stand inside a value.
QString SiparisKapatma::sipatraKapat(const QString &fisNo, const QString &stokKodu, const QString &sipKont, const QString &cariKod)
{
    return QStringLiteral("UPDATE SIPATRA SET STHAR_HTUR = 'K',YEDEK17 = GETDATE() WHERE FISNO = %1 AND STOK_KODU = %2 "
                          "AND STRA_SIPKONT = %3AND STHAR_ACIKLAMA = %4 AND STHAR_GCKOD = 'C'")
        .arg(db::quoted(fisNo), db::quoted(stokKodu), db::quoted(sipKont), db::quoted(cariKod));
}

// Finds the rows through the order number in STHAR_SIPNUM, so no customer is needed. If no row
// refers to the order line, the UPDATE simply changes nothing.
QString SiparisKapatma::stharKapat(const QString &fisNo, const QString &stokKodu, const QString &sipKont)
{
    return QStringLiteral("UPDATE STHAR SET STHAR_SIP_TURU = 'K' WHERE STHAR_SIPNUM = %1 AND STOK_KODU = %2 "
                          "AND STRA_SIPKONT = %3AND STHAR_GCKOD = 'C'")
        .arg(db::quoted(fisNo), db::quoted(stokKodu), db::quoted(sipKont));
}

bool SiparisKapatma::siparisleriKapat()
{
    const bool marka = m_pencere == Pencere::Marka;
    // Lines were searched and none found, so the focus goes to the search field without a message.
    // If no search was made, m_satirlar is null and the selection check below answers instead.
    if (m_satirlar && m_satirlar->rowCount() == 0) {
        odakla(marka ? ISiparisKapatmaView::Alan::Marka : ISiparisKapatmaView::Alan::SiparisNo);
        return false;
    }
    if (m_secim.isEmpty()) {
        m_dialogs.uyari(marka ? QStringLiteral("Kapatılacak satırları seçmelisiniz...")
                              : QStringLiteral("İrsaliye'ye çevirilecek satırları seçmelisiniz..."),
                        dialogs::UyariTip::Dikkat);
        return false;
    }
    if (!m_dialogs.sorgu(QStringLiteral("Siparişler Kapatılacak. Eminmisiniz"))) return false;

    // The column is checked as well as the flag, because the flag can change after the lines were
    // loaded and these may then carry no operation number.
    const bool islemKapat = !marka && bakiyeIslemleri && m_satirlar->indexOf(QStringLiteral("INC_KEY_NO")) >= 0;
    erp::ErpOturumu oturum(m_erp);
    std::unique_ptr<erp::ISorgu> sorgu;
    try {
        if (!oturum.ac(subeKodu())) return false;
        sorgu = oturum.sirket().Sorgu();
        for (int r : m_secim) {
            const QString fis = db::asText(deger(r, QStringLiteral("FISNO")));
            const QString stok = db::asText(deger(r, QStringLiteral("STOK_KODU")));
            const QString kont = db::asText(deger(r, QStringLiteral("STRA_SIPKONT")));
            const QString cari = db::asText(deger(r, QStringLiteral("STHAR_ACIKLAMA")));
            sorgu->Calistir(sipatraKapat(fis, stok, kont, cari));
            sorgu->Calistir(stharKapat(fis, stok, kont));
            // The balance operation is closed on m_c under the user's representative code, not
            // through the ERP session.
            if (islemKapat) bakiyeIslemKapat(m_c, m_user.PlasiyerKodu, db::asInt(deger(r, QStringLiteral("INC_KEY_NO"))));
        }
        m_dialogs.uyari(QStringLiteral("Siparişler Kapatıldı"), dialogs::UyariTip::Olumlu);
        if (marka) {
            // Only the fields of the window in use are cleared, so that the closed lines are not
            // searched again by accident.
            m_marka.clear();
        } else {
            m_siparisNo.clear();
            m_cariKodu.clear();
            bakiyeIslemleri = false;
        }
        satirlariKapat();
        yenile();
    } catch (const std::exception &e) {
        const QString metin_ = hataMetni(e);
        // The query object comes from the company of this session, so it is released before the
        // session closes, here and on the normal path below.
        sorgu.reset();
        oturum.kapat();
        throw util::Error(QStringLiteral("Netsis Uyari Mesajı: %1").arg(metin_));
    }
    sorgu.reset();
    oturum.kapat();
    return true;
}

// The names are columns of the loaded row set. siparisleriKapat reads its keys from that row set
// and not from the grid, so hiding or moving a column does not change what is closed. INCKEYNO and
// INC_KEY_NO are two different columns; the second is the operation number passed to
// bakiyeIslemKapat.
dialogs::ListDef SiparisKapatma::listDef()
{
    dialogs::ListDef d;
    d.name = QStringLiteral("SiparisKapatma");
    d.columns << kolon(QStringLiteral("STHAR_TARIH"), QStringLiteral("Belge Tarihi"), QStringLiteral("dd.mm.yyyy"), 80)
              << kolon(QStringLiteral("FISNO"), QStringLiteral("Belge No"), {}, 135)
              << kolon(QStringLiteral("SIPDURUM"), QStringLiteral("Sipariş Türü"), {}, 70)
              << kolon(QStringLiteral("STRA_SIPKONT"), QStringLiteral("KN"), {}, 35, dialogs::Align::Right)
              << kolon(QStringLiteral("STHAR_TESTAR"), QStringLiteral("Teslim Tarihi"), QStringLiteral("dd.mm.yyyy"), 80)
              << kolon(QStringLiteral("STOK_KODU"), QStringLiteral("Stok Kodu"), {}, 110)
              << kolon(QStringLiteral("STOK_ADI"), QStringLiteral("Stok Adı"), {}, 200)
              << kolon(QStringLiteral("STHAR_GCMIK"), QStringLiteral("Miktar"), {}, 60, dialogs::Align::Right)
              << kolon(QStringLiteral("TESLIMMIK"), QStringLiteral("Teslim Miktar"), {}, 70, dialogs::Align::Right)
              << kolon(QStringLiteral("KALANMIK"), QStringLiteral("Kalan Miktar"), {}, 70, dialogs::Align::Right)
              << kolon(QStringLiteral("STHAR_BF"), QStringLiteral("Brüt Fiyat"), QStringLiteral(",0.00;-,0.00"), 80, dialogs::Align::Right)
              << kolon(QStringLiteral("INCKEYNO"), QStringLiteral("Sıra"), {}, 50, dialogs::Align::Right)
              << kolon(QStringLiteral("STHAR_NF"), QStringLiteral("Net Fiyat"), QStringLiteral(",0.00;-,0.00"), 80, dialogs::Align::Right, false)
              << kolon(QStringLiteral("DEPO_KODU"), QStringLiteral("Depo"), {}, 40, dialogs::Align::Right, false)
              << kolon(QStringLiteral("INC_KEY_NO"), QStringLiteral("İşlem No"), {}, 50, dialogs::Align::Right, false)
              << kolon(QStringLiteral("STHAR_ACIKLAMA"), QStringLiteral("Cari Kod"), {}, 90, dialogs::Align::Left, false);
    return d;
}

} // namespace bx::orders
