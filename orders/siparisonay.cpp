/*
 * Runs the sales-support desk's waiting-order list, its lock and failed-transfer dialogs, and the
 * customer's own order lists. SiparisOnay loads rows through a stored procedure, adds a state
 * text, and then announces or redraws the list. Its actions read the focused row, hand a
 * short-lived dialog object to the view, and reload once the view returns. The dialog objects
 * write straight to tb_siparis, so the desk sees their effect only through that reload.
 * SiparisTakip is separate: it loads orders and lines for the signed-in customer and matches them
 * in memory.
 */
#include "orders/siparisonay.h"
#include "orders/listeortak.h"
#include "db/query.h"
#include "db/values.h"
#include "dialogs/dialogs.h"
#include "orders/siparisayar.h"
#include "signin/programuser.h"
#include "util/textutil.h"
#include "orders/log.h"

#include <QRegularExpression>

namespace bx::orders {

namespace {

// Reads from the row set it is given, not from a desk's member, so the captureless hint in listDef
// can use it. A column that is absent gives empty text.
QString metinHucre(const db::RowSet &rows, int row, const QString &field)
{
    const int col = rows.indexOf(field);
    return col < 0 ? QString() : db::asText(rows.at(row, col));
}

// Shared by the money columns of all three lists below, so amounts look the same on the desk and
// on the customer's page.
const QString kPara = QStringLiteral(",0.00;-,0.00");

} // namespace

// The list with the state's text beside the state code ("İşlem Durumu").
db::RowSetPtr SiparisOnay::durumMetniEkle(const db::RowSetPtr &rows)
{
    // A query without a result becomes an empty row set without columns, so satirlar() is not null
    // after a successful load.
    if (!rows) return std::make_shared<db::RowSet>();
    QStringList cols = rows->columns();
    // The new column goes last because each row's text is appended at its end; the two must stay
    // in step.
    cols << QStringLiteral("ISLEM_DURUMU");
    auto out = std::make_shared<db::RowSet>(cols);
    // If ONAYLANMIS is absent the index is -1, and the loop then passes empty text, which
    // islemDurumu returns unchanged.
    const int durum = rows->indexOf(QStringLiteral("ONAYLANMIS"));
    for (int r = 0; r < rows->rowCount(); ++r) {
        QVector<QVariant> row = rows->row(r);
        row.append(islemDurumu(durum < 0 ? QString() : db::asText(row[durum])));
        out->appendRow(std::move(row));
    }
    return out;
}

SiparisOnay::SiparisOnay(db::Connection &c, dialogs::Dialogs &dialogs, const signin::TProgramUser &user)
    : m_c(c), m_dialogs(dialogs), m_user(user)
{
}

// m_satirlar is replaced only after the query has opened and the text column is built. A failed
// load therefore leaves the previous list and focus in place, and the view is not told.
bool SiparisOnay::yenile()
{
    try {
        db::Query q(m_c, QStringLiteral("EXEC ap_BekleyenSiparis :KILIT"));
        // With the box checked the parameter is "H", the value kilitli has on an unlocked order;
        // with it cleared a null is sent.
        q.setParam(QStringLiteral("KILIT"), kilitlilerGelmesin ? QVariant(QStringLiteral("H")) : QVariant());
        q.open();
        m_satirlar = durumMetniEkle(q.rows());
    } catch (const std::exception &e) {
        // The next tick tries again.
        qCWarning(lc) << "ap_BekleyenSiparis:" << e.what();
        return false;
    }
    // Kept outside the try block, so an exception from the view or the popup is not taken for a
    // failed load.
    yuklendiktenSonra();
    return true;
}

void SiparisOnay::yuklendiktenSonra()
{
    // The list may have shrunk since the last load: focus 7 with 3 rows left becomes 2. The inner
    // qMax keeps the upper bound at 0 for an empty list, where it would otherwise be -1, below the
    // lower bound.
    m_odak = qBound(0, m_odak, qMax(0, satirSayisi() - 1));
    // While the user is looking at the desk, the focus stays where it was and there is neither
    // sound nor popup.
    if (m_view && m_view->onayOnde()) {
        m_view->yuklendi();
        return;
    }
    if (satirSayisi() > 0) {
        // In the background the focus jumps to the last row, which is also the one whose customer
        // the popup names; its second text is the row count. Nothing is compared with the previous
        // list, so the alert repeats at each load while orders wait.
        m_odak = satirSayisi() - 1;
        if (ses) m_dialogs.playAlert();
        if (mesaj)
            m_dialogs.popup(db::asText(deger(m_odak, QStringLiteral("cari_kodu"))) + QLatin1Char(' ')
                                + db::asText(deger(m_odak, QStringLiteral("cari_isim"))),
                            QString::number(satirSayisi()));
    }
    if (m_view) m_view->yuklendi();
}

QVariant SiparisOnay::deger(int row, const QString &field) const { return hucre(m_satirlar, row, field); }

void SiparisOnay::siparisAc()
{
    if (satirSayisi() == 0) return;
    // Only an exact "H" lets the order open; an empty or unknown value counts as locked. The value
    // comes from the loaded list, not from a new query.
    if (db::asText(deger(m_odak, QStringLiteral("kilitli"))) != QLatin1String("H")) {
        m_dialogs.uyari(QStringLiteral("Sipariş Kilitlenmiş işlem yapamazsınız..."), dialogs::UyariTip::Dikkat);
        return;
    }
    if (m_view) m_view->detayAc(db::asInt(deger(m_odak, QStringLiteral("siparis_no"))));
    // detayAc is modal, so this reload runs after the detail window has closed and picks up what
    // was changed there.
    yenile();
}

void SiparisOnay::kilitleAc()
{
    if (satirSayisi() == 0) return;
    // The dialog object lives on the stack and takes the focused row's values as last loaded. The
    // view gets a reference and must not keep it after kilitAc returns.
    SiparisKilit k(m_c, m_dialogs, m_user, db::asInt(deger(m_odak, QStringLiteral("siparis_no"))),
                   db::asText(deger(m_odak, QStringLiteral("kilitli"))), db::asText(deger(m_odak, QStringLiteral("kilit_sifre"))),
                   db::asText(deger(m_odak, QStringLiteral("KILIT_ACIKLAMA"))));
    if (m_view) m_view->kilitAc(k);
    yenile();
}

void SiparisOnay::hataGoster()
{
    // Only a failed transfer ("X") has an error to show; other states return without a message.
    if (satirSayisi() == 0 || db::asText(deger(m_odak, QStringLiteral("ONAYLANMIS"))) != QLatin1String("X")) return;
    HataAciklama h(m_c, db::asInt(deger(m_odak, QStringLiteral("siparis_no"))), db::asText(deger(m_odak, QStringLiteral("HATAACK"))));
    if (m_view) m_view->hataAciklamaAc(h);
    // The flag is set only by a completed tekrarDene, so just reading the error text costs no
    // reload.
    if (h.tekrarDenendi()) yenile();
}

// An unknown code is returned as it is, so it shows up in the list instead of a blank cell.
QString SiparisOnay::islemDurumu(const QString &onaylanmis)
{
    if (onaylanmis == QLatin1String("H")) return QStringLiteral("Beklemede");
    if (onaylanmis == QLatin1String("E")) return QStringLiteral("Aktarildi");
    if (onaylanmis == QLatin1String("X")) return QStringLiteral("Hata Aktarılamadı");
    return onaylanmis;
}

dialogs::ListDef SiparisOnay::listDef()
{
    dialogs::ListDef d;
    d.name = QStringLiteral("SiparisOnay");
    d.columns << kolon(QStringLiteral("siparis_no"), QStringLiteral("Sipariş No"), {}, 70, dialogs::Align::Right)
              << kolon(QStringLiteral("SUBEADI"), QStringLiteral("Sevkiyat Yeri"), {}, 110)
              << kolon(QStringLiteral("tarih"), QStringLiteral("Sipariş Tarihi"), QStringLiteral("dd.mm.yyyy hh:nn"), 110)
              << kolon(QStringLiteral("SEVKTIPI"), QStringLiteral("Bakiye Takip"), {}, 70)
              << kolon(QStringLiteral("SEVKFIRMA"), QStringLiteral("Sevk Firma"), {}, 120);
    dialogs::ListColumn kilit = kolon(QStringLiteral("kilitli"), QStringLiteral("Kilit"), {}, 40, dialogs::Align::Center);
    kilit.iconMap.insert(QStringLiteral("E"), QStringLiteral(":/siparis/kilit.png"));
    // Captures nothing and works on the row set passed in, so the definition does not depend on a
    // living SiparisOnay. An unlocked order gets an empty hint.
    kilit.hint = [](const db::RowSet &rows, int row) {
        return metinHucre(rows, row, QStringLiteral("kilitli")) != QLatin1String("H")
                   ? metinHucre(rows, row, QStringLiteral("KILIT_SEBEP"))
                   : QString();
    };
    // ISLEM_DURUMU is filled by durumMetniEkle, so the field name here must match the one added
    // there.
    d.columns << kilit
              << kolon(QStringLiteral("cari_kodu"), QStringLiteral("Cari Kodu"), {}, 90)
              << kolon(QStringLiteral("KOSUL_KODU"), QStringLiteral("Koşul Kodu"), {}, 60)
              << kolon(QStringLiteral("PLASIYER_KODU"), QStringLiteral("Plasiyer Kodu"), {}, 70)
              << kolon(QStringLiteral("muhasebe_onay"), QStringLiteral("Muhasebe Onay"), {}, 60, dialogs::Align::Center)
              << kolon(QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"), {}, 220)
              << kolon(QStringLiteral("genel_toplam"), QStringLiteral("Tutar"), kPara, 90, dialogs::Align::Right)
              << kolon(QStringLiteral("siparis_not"), QStringLiteral("Siparis Not"), {}, 160)
              << kolon(QStringLiteral("ISLEM_DURUMU"), QStringLiteral("İşlem Durumu"), {}, 110)
              << kolon(QStringLiteral("KILIT_SEBEP"), QStringLiteral("Kilit Sebebi"), {}, 100, dialogs::Align::Left, false);
    return d;
}

// ---------------------------------------------------------------------------

SiparisKilit::SiparisKilit(db::Connection &c, dialogs::Dialogs &dialogs, const signin::TProgramUser &user, qint64 siparisNo,
                           const QString &kilitli, const QString &kilitSifre, const QString &kilitAciklama)
    : sebep(kilitAciklama.left(kSebepUzunluk)), m_c(c), m_dialogs(dialogs), m_user(user), m_siparisNo(siparisNo),
      m_kilitli(kilitli), m_kilitSifre(kilitSifre)
{
}

QString SiparisKilit::baslik() const
{
    return m_kilitli == QLatin1String("H") ? QStringLiteral("Sipariş Kilitle") : QStringLiteral("Sipariş Kilit Aç");
}

// The upper case matters: sifreUyar compares case-sensitively, and its digest pattern accepts only
// A-F.
QString SiparisKilit::sifreOzeti(const QString &sifre) { return util::md5Hex(sifre).toUpper(); }

// The digest is tried first, then the plain text. With "1234" stored and "1234" typed the digest
// differs, but the stored text is not 32 hex digits, so the plain comparison opens the lock.
bool SiparisKilit::sifreUyar(const QString &kayitli, const QString &girilen)
{
    // An order without a stored password cannot be opened by any entry, and an empty entry opens
    // nothing.
    if (kayitli.isEmpty() || girilen.isEmpty()) return false;
    if (kayitli == sifreOzeti(girilen)) return true;
    // Locks written by older clients hold the password as typed. A stored
    // digest is never compared as typed text: knowing it must not open the lock.
    static const QRegularExpression ozet(QStringLiteral("^[0-9A-F]{32}$"));
    return !ozet.match(kayitli).hasMatch() && kayitli == girilen;
}

SiparisKilit::Sonuc SiparisKilit::tamam()
{
    // Cleared on every attempt, so that after an empty entry a later wrong password does not still
    // ask for the focus.
    m_sifreOdak = false;
    if (sifre.isEmpty()) {
        m_sifreOdak = true;
        return Sonuc::AcikKal;
    }
    // One button serves both directions: the state the dialog was opened with decides whether the
    // password is stored as a new lock or checked against the old one.
    if (m_kilitli != QLatin1String("E")) {
        db::Query q(m_c, QStringLiteral("update tb_siparis set kilitli='E',kilit_sifre=:sifre,kilit_aciklama=:aciklama,"
                                        "kilit_kullanici=:kullanici where siparis_no=:siparis_no"));
        q.setParam(QStringLiteral("sifre"), sifreOzeti(sifre));
        // The constructor already cuts the text, but sebep is a public field the dialog can change
        // afterwards, so the limit is applied again before writing.
        q.setParam(QStringLiteral("aciklama"), metin(sebep.left(kSebepUzunluk)));
        q.setParam(QStringLiteral("kullanici"), metin(m_user.KullaniciKodu));
        q.setParam(QStringLiteral("siparis_no"), m_siparisNo);
        q.exec();
        m_dialogs.uyari(QStringLiteral("Sipariş İşleme Kilitlenmiştir.."), dialogs::UyariTip::Olumlu);
        return Sonuc::Kapat;
    }
    if (!sifreUyar(m_kilitSifre, sifre)) {
        m_dialogs.uyari(QStringLiteral("Girdiğiniz şifre hatalı"), dialogs::UyariTip::Dikkat);
        return Sonuc::AcikKal;
    }
    // Unlocking blanks the password, so no old digest is left to match; kilit_aciklama and
    // kilit_kullanici stay in the row.
    db::Query q(m_c, QStringLiteral("update tb_siparis set kilitli='H',kilit_sifre='' where siparis_no=:siparis_no"));
    q.setParam(QStringLiteral("siparis_no"), m_siparisNo);
    q.exec();
    m_dialogs.uyari(QStringLiteral("Sipariş Kilidi Açılmıştır.."), dialogs::UyariTip::Olumlu);
    return Sonuc::Kapat;
}

void HataAciklama::tekrarDene()
{
    db::Query q(m_c, QStringLiteral("UPDATE TB_SIPARIS  SET ONAYLANMIS = 'H' WHERE SIPARIS_NO=:SIPARIS_NO"));
    q.setParam(QStringLiteral("SIPARIS_NO"), m_siparisNo);
    q.exec();
    // Set after exec, so if the update throws, tekrarDenendi() stays false and hataGoster does not
    // reload.
    m_tekrar = true;
}

// ---------------------------------------------------------------------------

SiparisTakip::SiparisTakip(db::Connection &c, const signin::TProgramUser &user, bool onaylanmis)
    : m_c(c), m_user(user), m_onay(onaylanmis)
{
}

void SiparisTakip::yukle()
{
    // Without a customer code nothing is queried and the lists keep their state; before a first
    // load they are null, which the counting and lookup methods accept.
    if (m_user.CariKodu.isEmpty()) return;
    const QString onay = m_onay ? QStringLiteral("E") : QStringLiteral("H");
    db::Query q(m_c, QStringLiteral("EXEC ap_Siparis :CARIKOD,:ONAY"));
    q.setParam(QStringLiteral("CARIKOD"), m_user.CariKodu);
    q.setParam(QStringLiteral("ONAY"), onay);
    q.open();
    m_siparisler = q.rows() ? q.rows() : std::make_shared<db::RowSet>();
    // Emptied before the second query, so lines of an earlier load cannot remain beside new orders
    // when there are no orders or the query fails.
    m_kalemler = std::make_shared<db::RowSet>();
    if (m_siparisler->rowCount() > 0) {
        db::Query d(m_c, QStringLiteral("EXEC ap_SiparisDetay :CARIKOD,:ONAY"));
        d.setParam(QStringLiteral("CARIKOD"), m_user.CariKodu);
        d.setParam(QStringLiteral("ONAY"), onay);
        d.open();
        if (d.rows()) m_kalemler = d.rows();
    }
    odak = qBound(0, odak, qMax(0, siparisSayisi() - 1));
}

QVariant SiparisTakip::deger(int row, const QString &field) const { return hucre(m_siparisler, row, field); }

// yukle fetches the lines with the same customer and state parameters as the orders, not per
// order, so they are picked out here. The result holds row indexes into kalemler() and is valid
// only until the next yukle.
QList<int> SiparisTakip::kalemSatirlari(const QVariant &siparisNo) const
{
    QList<int> out;
    if (!m_kalemler) return out;
    const int col = m_kalemler->indexOf(QStringLiteral("siparis_no"));
    if (col < 0) return out;
    const qint64 no = db::asInt(siparisNo);
    for (int r = 0; r < m_kalemler->rowCount(); ++r)
        if (db::asInt(m_kalemler->at(r, col)) == no) out << r;
    return out;
}

dialogs::ListDef SiparisTakip::siparisListesi() const
{
    dialogs::ListDef d;
    d.name = m_onay ? QStringLiteral("OnaylanmisSiparisler") : QStringLiteral("OnaylanmamisSiparisler");
    d.columns << kolon(QStringLiteral("siparis_no"), QStringLiteral("Siparis No"), {}, 70, dialogs::Align::Right)
              << kolon(QStringLiteral("tarih"), QStringLiteral("Tarih"), QStringLiteral("dd.mm.yyyy hh:nn"), 110);
    // Transfer and approval details appear only in the approved list; they are inserted here to
    // stand between date and total.
    if (m_onay)
        d.columns << kolon(QStringLiteral("entegre_no"), QStringLiteral("Entegre No"), {}, 120)
                  << kolon(QStringLiteral("onaylayan"), QStringLiteral("Onaylayan"), {}, 70)
                  << kolon(QStringLiteral("AKTARAN"), QStringLiteral("Aktaran"), {}, 70)
                  << kolon(QStringLiteral("onay_tarih"), QStringLiteral("Aktarım Tarihi"), QStringLiteral("dd.mm.yyyy hh:nn"), 110);
    d.columns << kolon(QStringLiteral("genel_toplam"), QStringLiteral("Genel Toplam"), kPara, 90, dialogs::Align::Right)
              << kolon(QStringLiteral("siparis_not"), QStringLiteral("Mesaj"), {}, 200);
    if (m_onay) d.columns << kolon(QStringLiteral("siparis_yanit"), QStringLiteral("Yanıt"), {}, 200);
    return d;
}

dialogs::ListDef SiparisTakip::kalemListesi() const
{
    dialogs::ListDef d;
    d.name = m_onay ? QStringLiteral("OnaylanmisSiparisKalem") : QStringLiteral("OnaylanmamisSiparisKalem");
    d.columns << kolon(QStringLiteral("stok_kodu"), QStringLiteral("Stok Kodu"), {}, 110)
              << kolon(QStringLiteral("stok_adi"), QStringLiteral("Stok Adı"), {}, 220)
              << kolon(QStringLiteral("URETICI_KODU"), QStringLiteral("Üretici Kodu"), {}, 100);
    if (m_onay)
        d.columns << kolon(QStringLiteral("KAYIT_ID"), QStringLiteral("Kaydeden"), {}, 80)
                  << kolon(QStringLiteral("GONDEREN_ID"), QStringLiteral("Gönderen"), {}, 80);
    d.columns << kolon(QStringLiteral("miktar"), QStringLiteral("Miktar"), {}, 60, dialogs::Align::Right)
              << kolon(QStringLiteral("net_fiat"), QStringLiteral("Net Fiyat"), kPara, 80, dialogs::Align::Right)
              << kolon(QStringLiteral("nettutar"), QStringLiteral("Net Tutar"), kPara, 90, dialogs::Align::Right)
              << kolon(QStringLiteral("kdvnettutar"), QStringLiteral("Kdv Dahil Net Tutar "), kPara, 110, dialogs::Align::Right);
    return d;
}

} // namespace bx::orders
