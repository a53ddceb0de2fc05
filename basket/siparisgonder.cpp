/*
 * Walks a marked basket through its checks to a saved order, and backs the shipping dialog asked
 * on the way. SiparisGonder reads the user, the settings and the totals from the shared Sepet,
 * stops at the first check that fails, and hands over to SanalPos when payment must come first.
 * Otherwise SevkBilgi loads the shipping types, the view shows it, and its accepted answers go
 * into the save procedure. ac() has to run before the dialog is shown, and tamam() sets the
 * approval that gonder() tests afterwards.
 */
#include "basket/siparisgonder.h"
#include "basket/sanalpos.h"
#include "basket/sepet.h"
#include "db/query.h"
#include "db/values.h"
#include "dialogs/dialogs.h"
#include "signin/programuser.h"

namespace bx::basket {

SevkBilgi::SevkBilgi(db::Connection &c, dialogs::Dialogs &dialogs, const signin::TProgramUser &user, const SepetAyarlari &ayar)
    : m_c(c), m_dialogs(dialogs), m_user(user), m_ayar(ayar)
{
}

QString SevkBilgi::deger(int row, const QString &field) const
{
    // A negative row is normal here: m_secili is -1 while the list is empty, and the result is
    // then an empty string.
    if (!m_tipler || row < 0 || row >= m_tipler->rowCount())
        return {};
    const int col = m_tipler->indexOf(field);
    return col < 0 ? QString() : db::asText(m_tipler->at(row, col));
}

void SevkBilgi::ac()
{
    db::Query q(m_c, QStringLiteral("EXEC ap_CariSepetSevkTipiGetir :CARIKOD,:TIP"));
    q.setParam(QStringLiteral("CARIKOD"), metin(m_user.CariKodu));
    q.setParam(QStringLiteral("TIP"), m_user.isPlasiyer());
    q.open();
    m_tipler = q.rows() ? q.rows() : std::make_shared<db::RowSet>();
    // Opening again drops an earlier approval, so a new "Tamam" is needed.
    m_onay = false;
    if (satirSayisi() == 0) {
        m_secili = -1;
        return;
    }
    // tamam() refuses row 0, so starting there forces a choice. The one company tested here starts
    // on row 1 when there are two or more rows, and "Tamam" then passes at once.
    const bool ikinci = m_ayar.FCompanyBr == QLatin1String("wexlor") && satirSayisi() > 1;
    setSecili(ikinci ? 1 : 0);
}

void SevkBilgi::setSecili(int row)
{
    // An invalid row leaves the previous choice and the two fields that follow it as they were.
    if (row < 0 || row >= satirSayisi())
        return;
    m_secili = row;
    m_sonSiparis = deger(row, QStringLiteral("SEVK_DETAY"));
    m_aciklama = deger(row, QStringLiteral("SEVK_ACIKLAMA"));
}

bool SevkBilgi::bakiyeTakibiGorunur() const { return m_ayar.BakiyeTakibi; }

bool SevkBilgi::tamam()
{
    // With three rows, row 0 gives the message while 1 and 2 pass; without rows, text made of
    // spaces counts as empty.
    const bool bos = serbestMetin() ? yazilanTip.trimmed().isEmpty() : m_secili <= 0;
    if (bos) {
        m_dialogs.uyari(QStringLiteral("Lüften Sevk Şeklini seçiniz..."), 1);
        return false;
    }
    m_onay = true;
    return true;
}

QString SevkBilgi::sevkTipi() const
{
    return serbestMetin() ? yazilanTip : deger(m_secili, QStringLiteral("SEVK_TIPI"));
}

QString SevkBilgi::bakiyeTakibi() const { return m_ayar.BakiyeTakibi ? bakiyeDeger(bakiyeSecim) : QString(); }

SiparisGonder::SiparisGonder(Sepet &sepet, SanalPos &pos) : m_sepet(sepet), m_pos(pos) {}

SiparisGonder::Sonuc SiparisGonder::actHemenSiparis()
{
    // A second press (double click, a key repeat) while one sending runs
    // would write the same order twice.
    if (m_calisiyor)
        return Sonuc::Mesgul;
    m_calisiyor = true;
    // The destructor clears the flag on every way out, exceptions included; left set, it would
    // answer each later press with Mesgul.
    struct Birak {
        bool &b;
        ~Birak() { b = false; }
    } birak{m_calisiyor};
    return gonder();
}

SiparisGonder::Sonuc SiparisGonder::gonder()
{
    signin::TProgramUser &user = m_sepet.user();
    dialogs::Dialogs &dialogs = m_sepet.dialogs();
    const SepetAyarlari &ayar = m_sepet.ayarlar();
    const auto dikkat = [&](const QString &text) { dialogs.uyari(text, 1); };

    // user is a reference, so the checks below see whatever this callback changes in the record.
    if (m_musteriYukle)
        m_musteriYukle(user.CariKodu, user.TerninalNo);
    bool kargo = false;

    if (!user.SiparisGecebilme) {
        dikkat(QStringLiteral("Terminal Yetkileri Kısıtlanmış Sipariş Gönderme Hakkınız bulunmamaktadır.."));
        return Sonuc::Durdu;
    }
    // A line unticked but not yet posted must count before the limits are
    // measured, or an order under the limits could pass them.
    if (m_sepet.duzenleniyor())
        m_sepet.onayPost();

    const double genelToplam = m_sepet.toplamlar().GenelToplam;
    if (!user.isPlasiyer() && ayar.SiparisLimitAktif && genelToplam < ayar.SiparisLimitTutar) {
        dikkat(ayar.SiparisLimitMesaj);
        return Sonuc::Durdu;
    }
    // Reaching the limit is enough: with a limit of 500, a total of 499.99 asks and 500 does not.
    // Going on after the question keeps kargo true, and the order carries it as NAKLIYE.
    if (user.KargoLimitAktif && genelToplam < ayar.KargoLimitTutar) {
        kargo = true;
        if (!dialogs.sorgu(ayar.KargoLimitMesaj))
            return Sonuc::Durdu;
    }
    const int yer = m_sepet.seciliSevkiyatYeri();
    if (yer < 0) {
        // Without a shipping place there is no branch and depot to send.
        dikkat(QStringLiteral("Sevkiyat yeri tanımlı değil. Sipariş gönderilemez."));
        return Sonuc::Durdu;
    }
    const SevkiyatYeri sevkYeri = m_sepet.sevkiyatYerleri().at(yer);
    if (ayar.IsCokluSube && !dialogs.sorgu(QStringLiteral("Sipariş ") + sevkYeri.baslik + QStringLiteral(" geçilecek eminmisiniz?")))
        return Sonuc::Durdu;
    if (m_sepet.duzenleniyor())
        m_sepet.onayPost();
    // Gives back no result, so it cannot stop the sending by a return value; the locks below do
    // that.
    if (m_vadeKontrol)
        m_vadeKontrol();
    if (ayar.FaturaKilit && user.Durumu == QLatin1String("B")) {
        dikkat(ayar.FaturaMesaj);
        return Sonuc::Durdu;
    }
    if (ayar.TumKilit && user.Durumu == QLatin1String("C")) {
        dikkat(ayar.TumMesaj);
        return Sonuc::Durdu;
    }
    // Measured again because the second onayPost() may have changed the lines; this figure, not
    // genelToplam, goes into the payment decision.
    const double toplam = m_sepet.toplamlar().GenelToplam;
    if (toplam == 0) {
        dikkat(QStringLiteral("Sipariş geçmek için en az bir tane stok işaretlemelisiniz..."));
        return Sonuc::Durdu;
    }

    const OdemeKarari karar = odemeyeYonlendir(m_sepet.connection(), user.CariKodu, toplam, kargo);
    if (karar.odemeOnce) {
        OdemeIstegi i;
        i.CARIKOD = user.CariKodu;
        i.PLASIYERMI = user.Plasiyermi;
        i.PLASIYERKODU = user.PlasiyerKodu;
        i.TERMINALNO = user.TerninalNo;
        i.TUMU = m_sepet.tumSepet();
        i.SIPARISNOT = m_sepet.notlar();
        i.GONDERENID = user.kayitId();
        i.NAKLIYE = kargo ? 1 : 0;
        i.SUBEKODU = sevkYeri.subeKodu();
        i.DEPOKODU = QString::number(sevkYeri.etiket);
        i.TUTAR = karar.tutar;
        m_pos.odemeyeDevret(i);
        return Sonuc::OdemeyeYonlendirildi;
    }

    if (m_sepet.satirSayisi() == 0)
        return Sonuc::Durdu;

    SevkBilgi sevk(m_sepet.connection(), dialogs, user, ayar);
    sevk.ac();
    // Tested left to right: no view, a refused dialog or a missing approval each end the sending
    // before the save procedure runs.
    if (!m_sevkView || !m_sevkView->goster(sevk) || !sevk.onaylandi())
        return Sonuc::Durdu;

    try {
        dialogs::WaitScope bekle(dialogs, QStringLiteral("Sipariş kaydediliyor, lütfen bekleyiniz..."));
        db::Query q(m_sepet.connection());
        q.setLines({QStringLiteral("EXEC ap_SiparisKaydetDepo :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU,:SIPARISNOT,"),
                    QStringLiteral(":SEVKTIPI,:SEVKFIRMA,:GONDERENID,:NAKLIYE,:SUBEKODU,:DEPOKODU")});
        q.setParam(QStringLiteral("CARIKOD"), metin(user.CariKodu));
        q.setParam(QStringLiteral("PLASIYERMI"), metin(user.Plasiyermi));
        q.setParam(QStringLiteral("PLASIYERKODU"), metin(user.PlasiyerKodu));
        q.setParam(QStringLiteral("TERMINALNO"), user.TerninalNo);
        q.setParam(QStringLiteral("TUMU"), m_sepet.tumSepet());
        q.setParam(QStringLiteral("SIPARISNOT"), metin(m_sepet.notlar()));
        // The names cross here: SEVKTIPI takes the BVAR/BYOK answer, while the chosen SEVK_TIPI
        // text goes out as SEVKFIRMA.
        q.setParam(QStringLiteral("SEVKTIPI"), metin(sevk.bakiyeTakibi()));
        q.setParam(QStringLiteral("SEVKFIRMA"), metin(sevk.sevkTipi()));
        q.setParam(QStringLiteral("GONDERENID"), metin(user.kayitId()));
        q.setParam(QStringLiteral("NAKLIYE"), kargo);
        q.setParam(QStringLiteral("SUBEKODU"), metin(sevkYeri.subeKodu()));
        q.setParam(QStringLiteral("DEPOKODU"), sevkYeri.etiket);
        q.exec();
    } catch (const std::exception &) {
        // bekle belongs to the try block and is already destroyed when this message appears. The
        // notes are not cleared, so they remain for another attempt.
        dikkat(QStringLiteral("Sipariş Kaydedilemedi"));
        return Sonuc::Kaydedilemedi;
    }
    dialogs.uyari(QStringLiteral("Sipariş Başarıyla Kaydedildi"), 0);
    m_sepet.setNotlar(QString());
    m_sepet.actSepetOpen();
    return Sonuc::Kaydedildi;
}

} // namespace bx::basket
