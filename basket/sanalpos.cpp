/*
 * Sends a customer to the payment page and shows the receipts that come back. A payment starts as
 * a request stored on the server, whose number is then built into the page address and opened in
 * the default or the embedded browser. It begins either with an order that must be paid first or
 * with the payment tab being shown; the flag m_servisEdildi keeps the first from also setting off
 * the second. Receipts are loaded as a row set that the later calls for a single receipt read
 * from.
 */
#include "basket/sanalpos.h"
#include "db/query.h"
#include "db/values.h"
#include "dialogs/dialogs.h"
#include "signin/programuser.h"
#include "basket/log.h"
#include "util/exceptiontext.h"

namespace bx::basket {

OdemeKarari odemeyeYonlendir(db::Connection &c, const QString &cariKodu, double tutar, bool nakliye)
{
    db::Query q(c, QStringLiteral("EXEC ap_OdemeyeYonlendir :CARIKOD,:TUTAR,:NAKLIYE"));
    q.setParam(QStringLiteral("CARIKOD"), metin(cariKodu));
    q.setParam(QStringLiteral("TUTAR"), tutar);
    q.setParam(QStringLiteral("NAKLIYE"), nakliye);
    q.open();
    OdemeKarari k;
    // No row from the procedure means the default decision: no payment in advance, amount 0.
    if (q.isEmpty())
        return k;
    k.odemeOnce = db::asBool(q.value(0));
    // The amount counts only together with a yes in the first column. A result with a single
    // column gives 0 instead of reading past its end.
    k.tutar = k.odemeOnce && q.columns().size() > 1 ? db::asFloat(q.value(1)) : 0;
    return k;
}

int odemeIstekKaydet(db::Connection &c, const OdemeIstegi &i)
{
    db::ProcCall p(c, QStringLiteral("ap_OdemeIstekKaydet"));
    p.in(QStringLiteral("@CARIKOD"), metin(i.CARIKOD))
        .in(QStringLiteral("@PLASIYERMI"), metin(i.PLASIYERMI))
        .in(QStringLiteral("@PLASIYERKODU"), metin(i.PLASIYERKODU))
        .in(QStringLiteral("@TERMINALNO"), i.TERMINALNO)
        .in(QStringLiteral("@TUMU"), i.TUMU)
        .in(QStringLiteral("@SIPARISNOT"), metin(i.SIPARISNOT))
        .in(QStringLiteral("@SEVKTIPI"), metin(i.SEVKTIPI))
        .in(QStringLiteral("@SEVKFIRMA"), metin(i.SEVKFIRMA))
        .in(QStringLiteral("@GONDERENID"), metin(i.GONDERENID))
        .in(QStringLiteral("@NAKLIYE"), i.NAKLIYE)
        .in(QStringLiteral("@SUBEKODU"), metin(i.SUBEKODU))
        .in(QStringLiteral("@DEPOKODU"), metin(i.DEPOKODU))
        .in(QStringLiteral("@TUTAR"), i.TUTAR)
        .out(QStringLiteral("@ODEMENO"), 0);
    p.exec();
    // The number exists only after exec; until then the output parameter holds the 0 it was
    // declared with.
    return int(db::asInt(p.output(QStringLiteral("@ODEMENO"))));
}

// No order stands behind this request, so the amount, the freight and the shipping fields keep
// their defaults of 0 and empty.
OdemeIstegi direkPosIstegi(const signin::TProgramUser &user)
{
    OdemeIstegi i;
    i.CARIKOD = user.CariKodu;
    i.PLASIYERMI = user.Plasiyermi;
    i.TERMINALNO = user.TerninalNo;
    i.TUMU = false;
    i.SIPARISNOT = QStringLiteral("DIREK POS");
    i.GONDERENID = user.kayitId();
    return i;
}

SanalPos::SanalPos(db::Connection &c, dialogs::Dialogs &dialogs, const signin::TProgramUser &user, SepetAyarlari &ayar)
    : m_c(c), m_dialogs(dialogs), m_user(user), m_ayar(ayar)
{
}

QString SanalPos::odemeAdresi(int odemeNo) const
{
    // The parts are joined as they are, so SanalPosUrl has to end with its own slash. Payment 42
    // gives an address ending in "SiparisOnNo=42".
    return m_ayar.SanalPosUrl + QStringLiteral("Home/IndexNewLite?SiparisOnNo=") + QString::number(odemeNo);
}

void SanalPos::adresAc(const QString &url, bool ikinci)
{
    // Only web addresses reach a browser, the embedded one included.
    if (!dialogs::isWebAddress(url)) {
        m_dialogs.uyari(QStringLiteral("Geçersiz web adresi: ") + url, dialogs::UyariTip::Dikkat);
        return;
    }
    // Without a view there is no embedded browser, and the call ends without a message.
    if (ikinci) {
        if (m_view) m_view->tarayici2deAc(url);
    } else if (m_view) {
        m_view->tarayicidaAc(url);
    }
}

void SanalPos::odemeSayfasiAc(int odemeNo)
{
    const QString url = odemeAdresi(odemeNo);
    if (m_ayar.PosExternal) {
        m_dialogs.openUrl(url);
        return;
    }
    adresAc(url, false);
}

int SanalPos::odemeyeDevret(const OdemeIstegi &istek)
{
    // Moving to the tab makes the view call islemSekmesiGosterildi, which would record a second,
    // "DIREK POS" request beside the one of this order. The mark has to be set before the switch
    // to stop that.
    m_servisEdildi = true;
    if (m_view)
        m_view->islemSekmesineGec();
    // Switching may not show the tab anew (it may already be the current
    // one); the mark must not outlive the hand-over either way.
    m_servisEdildi = false;
    // The request comes before the message and the page because both depend on it: if recording
    // throws, the user is not told of a payment that has no number.
    const int no = odemeIstekKaydet(m_c, istek);
    m_dialogs.uyari(QStringLiteral("Ödeme için Sanal pos'a yönlendiriliyorsunuz."), dialogs::UyariTip::Olumlu);
    odemeSayfasiAc(no);
    return no;
}

void SanalPos::islemSekmesiGosterildi()
{
    // The mark is used up by one showing, so the next time the tab is shown a direct payment
    // starts again.
    if (m_servisEdildi) {
        m_servisEdildi = false;
        return;
    }
    // Each unmarked showing, a refresh of the page included, records a new request and so opens
    // the page with a new number.
    const int no = odemeIstekKaydet(m_c, direkPosIstegi(m_user));
    odemeSayfasiAc(no);
}

bool SanalPos::ikinciSistemKontrol()
{
    db::Query q(m_c, QStringLiteral("select * from tb_snlps_DigerOdemeSistemleri where ISAKTIF = 1 AND SISTEM_ADI = 'LORVANTEX'"));
    q.open();
    // An active row switches the second system on and its URL replaces the one in the shared
    // settings. Without a row the settings keep the address they had.
    m_ikinciAktif = !q.isEmpty();
    if (m_ikinciAktif)
        m_ayar.SanalPOsUrl2 = q.str(QStringLiteral("URL"));
    // The view is told in both cases, so the tab also disappears when the system is not active.
    if (m_view)
        m_view->ikinciSekmeGorunur(m_ikinciAktif);
    return m_ikinciAktif;
}

QString SanalPos::ikinciSistemAdresi() const
{
    // The address is put together at the moment of the call, so it follows a change of the working
    // customer. Amount 0 and order number 0 are fixed: no order is handed over here.
    return m_ayar.SanalPOsUrl2 + QStringLiteral("sanalpos3?Tutar=0&SabitTutar=false&KullId=") + m_user.kayitId()
           + QStringLiteral("&CariKod=") + m_user.CariKodu + QStringLiteral("&SiparisNo=0");
}

void SanalPos::ikinciSekmeGosterildi()
{
    // A failure here goes to the log and not to the user, who merely changed tabs. An address that
    // is not a web address is passed over without a message.
    try {
        const QString url = ikinciSistemAdresi();
        if (dialogs::isWebAddress(url) && m_view)
            m_view->tarayici2deAc(url);
    } catch (...) {
        qCWarning(lc) << "second payment page not opened:" << util::exceptionText();
    }
}

db::RowSetPtr SanalPos::makbuzlar()
{
    db::Query q(m_c, QStringLiteral("EXEC ap_BankaMakbuz :KOD"));
    q.setParam(QStringLiteral("KOD"), metin(m_user.CariKodu));
    q.open();
    // Callers get an empty set rather than null when the procedure returns no rows.
    m_makbuzlar = q.rows() ? q.rows() : std::make_shared<db::RowSet>();
    // With 5 receipts the focus is row 4; with none it becomes -1, which makbuz answers with an
    // empty receipt.
    m_makbuzOdak = m_makbuzlar->rowCount() - 1;
    return m_makbuzlar;
}

dialogs::ListDef SanalPos::makbuzListDef()
{
    dialogs::ListDef d;
    d.name = QStringLiteral("PosMakbuzlari");
    auto col = [](const char *field, const QString &caption, QString format = {}) {
        dialogs::ListColumn c;
        c.field = QString::fromLatin1(field);
        c.caption = caption;
        c.format = std::move(format);
        return c;
    };
    d.columns << col("ISLEMTARIHI", QStringLiteral("İşlem Tarihi")) << col("BANKAADI", QStringLiteral("Banka Adı"))
              << col("TAKSITSAYISI", QStringLiteral("Taksit Sayısı")) << col("KARTUZERINDEKIISIM", QStringLiteral("Kart Sahibi"))
              << col("ONAYKODU", QStringLiteral("Provizyon No")) << col("ISLEMNO", QStringLiteral("İşlem No"))
              << col("KOMISYONLUTUTAR", QStringLiteral("Tutar"), QStringLiteral(",0.00;-,0.00"));
    // This aligns whichever column stands last, so the amount must stay at the end of the list.
    d.columns.last().align = dialogs::Align::Right;
    return d;
}

MakbuzBilgisi SanalPos::makbuz(int row) const
{
    MakbuzBilgisi m;
    // A call before makbuzlar or with a row out of range yields a receipt with empty texts and no
    // fields.
    if (!m_makbuzlar || row < 0 || row >= m_makbuzlar->rowCount())
        return m;
    // A column that the procedure did not return reads as a null value, so one missing field does
    // not cost the whole receipt.
    auto v = [&](const char *field) {
        const int col = m_makbuzlar->indexOf(QString::fromLatin1(field));
        return col < 0 ? QVariant() : m_makbuzlar->at(row, col);
    };
    const QDateTime tarih = db::asDateTime(v("ISLEMTARIHI"));
    const QString tutar = tutarBicim(db::asFloat(v("TUTAR")));
    m.baslik = QStringLiteral("Kredi Kartı Makbuzu");
    m.firma = m_ayar.Company;
    // A date that cannot be converted is printed as the text the server sent.
    m.alanlar = {
        {QStringLiteral("TARİH:"), tarih.isValid() ? tarih.toString(QStringLiteral("dd.MM.yyyy HH:mm")) : db::asText(v("ISLEMTARIHI"))},
        {QStringLiteral("İŞLEM NO:"), db::asText(v("ISLEMNO"))},
        {QStringLiteral("CARİ KOD:"), db::asText(v("CARI_KOD"))},
        {QStringLiteral("CARİ ÜNVAN:"), db::asText(v("CARI_ISIM"))},
        {QStringLiteral("K.KART SAHİBİ:"), db::asText(v("KARTUZERINDEKIISIM"))},
        {QStringLiteral("K.KART NO:"), db::asText(v("KARTNO"))},
        {QStringLiteral("TUTAR :"), tutar + QStringLiteral(" TL")},
        {QStringLiteral("PROVİZYON NO:"), db::asText(v("ONAYKODU"))},
    };
    m.cumle = QStringLiteral("Bu işlem ile ") + tutar + QStringLiteral(" TL lik tutar ") + db::asText(v("TAKSITSAYISI"))
              + QStringLiteral(" Taksit ile ilgili cari tarafından ") + db::asText(v("IPADRES"))
              + QStringLiteral(" Ip Adresinden Bağlanılarak ödenmiştir. ") + m_ayar.Company
              + QStringLiteral("'deki hesabına alacak olarak kaydedilmiştir.");
    m.altBilgi = m_ayar.FirmaAdres + QStringLiteral("  ") + m_ayar.FirmaTelefon;
    return m;
}

// Called again and again by a timer, so an error counts as no message and the next tick simply
// tries once more. The first two columns form the popup's text, the third is the amount.
bool SanalPos::posMesajKontrol()
{
    try {
        db::Query q(m_c, QStringLiteral("EXEC ap_PosMessage"));
        q.open();
        if (q.isEmpty())
            return false;
        q.first();
        const QString mesaj = db::asText(q.value(0)) + u' ' + db::asText(q.value(1));
        const QString adet = tutarBicim(db::asFloat(q.value(2))) + QStringLiteral(" TL Ödeme");
        m_dialogs.playAlert();
        m_dialogs.popup(mesaj, adet);
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace bx::basket
