/*
 * Loads the working customer from VW_CARI into the shared user object, then passes it on to the
 * main window and to the registered pages. The customer code comes from a lookup dialog in
 * baslangicCariSecimi and ackCariSecim, and both hand only a non-empty code to MusteriYukle. The
 * panel and list loaders query dbSirket and give what they find to the view. All of this needs
 * dbSirket to be open; only ackCariSecim reopens it first, through BaglantiKontrol.
 */
#include "signin/calisancari.h"

#include "signin/appcontext.h"
#include "db/query.h"
#include "db/sqltext.h"
#include "dialogs/dialogs.h"
#include "dialogs/rehber.h"
#include "settings/properties.h"
#include "signin/datalistemodul.h"
#include "signin/programuser.h"
#include "util/formats.h"

namespace bx::signin {

using bx::db::Query;

CalisanCari::CalisanCari(AppContext &ctx, ICalisanCariView &view) : m_ctx(ctx), m_view(view) {}

// A code without a row is still taken as the working customer: CariKodu is set, the texts become
// empty and KargoLimitAktif false, so these fields keep nothing of the previous customer. The user
// object is filled before the pages are told.
void CalisanCari::MusteriYukle(const QString &cariKodu, int)
{
    TProgramUser &u = *m_ctx.user;
    db::Query q(m_ctx.data->dbSirket, QStringLiteral("select * from VW_CARI"));
    q.addLine(QStringLiteral(" where cari_kod=:cari_kod"));
    q.setParam(QStringLiteral("cari_kod"), cariKodu);
    q.open();
    u.CariKodu = cariKodu;
    const bool var = !q.isEmpty();
    auto s = [&](const char *c) { return var ? q.str(QLatin1String(c)) : QString(); };
    u.Cariisim = s("cari_isim");
    u.CariAdres = s("adres1");
    u.CariIl = s("il");
    u.CariIlce = s("ilce");
    u.CariTel = s("tel1");
    u.Durumu = s("cari_durumu");
    u.AyniCari = s("AYNICARI");
    u.KargoLimitAktif = var && q.toBool(QStringLiteral("IS_KARGOLIMIT"));
    u.KosulKodu = s("kosul_kodu");

    m_view.setMusteriAdi(u.Cariisim);
    m_view.setDurumPaneli(0, QStringLiteral("Cari Kodu : ") + cariKodu);
    m_view.setDurumPaneli(1, QStringLiteral("Müşteri Ünvanı : ") + u.Cariisim);
    m_view.setDurumPaneli(2, QStringLiteral("Terminal No: ") + QString::number(u.TerninalNo));
    m_view.setDurumPaneli(3, QStringLiteral("K1 : ") + u.KosulKodu);
    m_view.setDurumPaneli(4, QStringLiteral("Tel: ") + u.CariTel);
    // In place: the page the user sees stays the page, and only a search page
    // that is shown searches again (and writes its search log row).
    for (ICariSayfasi *s : QList<ICariSayfasi *>(m_sayfalar)) {
        // The loop walks a copy of the list, so a page may add or remove itself during its
        // callback without upsetting the iteration.
        if (s->sayfaAcik())
            s->cariDegisti();
        else
            s->cariDegistiArkada();
    }
}

void CalisanCari::sayfaEkle(ICariSayfasi *sayfa)
{
    // Null is ignored, and a page already listed is not added again, so one change notifies it
    // once.
    if (sayfa && !m_sayfalar.contains(sayfa))
        m_sayfalar.append(sayfa);
}

// The list holds plain pointers: a page must be taken out before it is destroyed, or the next
// MusteriYukle would call a dead object.
void CalisanCari::sayfaCikar(ICariSayfasi *sayfa)
{
    m_sayfalar.removeAll(sayfa);
}

QString CalisanCari::cariRehber()
{
    QString sonuc;
    dialogs::TRehber(m_ctx.data->dbSirket, *m_ctx.dialogs).RehberCreate(dialogs::rbCari, true, sonuc, m_ctx.user->PlasiyerCariKisit);
    return sonuc;
}

QString CalisanCari::bagliCariRehber()
{
    QString sonuc;
    // The code is placed in the SQL as text, hence the quoting. The test for <> '' matters when
    // the working customer has no AYNICARI: the two conditions then exclude each other and the
    // lookup is empty, instead of listing all customers without one.
    const QStringList kosul{QStringLiteral("AND AYNICARI <> '' AND AYNICARI =") + bx::db::quoted(m_ctx.user->AyniCari)};
    dialogs::TRehber(m_ctx.data->dbSirket, *m_ctx.dialogs).RehberCreate(dialogs::rbMusteri, true, sonuc, kosul);
    return sonuc;
}

void CalisanCari::kilitMesaji()
{
    const QString &d = m_ctx.user->Durumu;
    if (d == QLatin1String("B"))
        m_ctx.dialogs->uyari(QStringLiteral("Müşteri Fatura işlemlerine kilitli"), int(dialogs::UyariTip::Dikkat));
    else if (d == QLatin1String("C"))
        m_ctx.dialogs->uyari(QStringLiteral("Müşteri Tüm işlemlere Kilitli"), int(dialogs::UyariTip::Dikkat));
}

bool CalisanCari::baslangicCariSecimi()
{
    const QString kod = cariRehber();
    if (kod.isEmpty())
        return false;
    MusteriYukle(kod, 1);
    return true;
}

void CalisanCari::ackCariSecim()
{
    m_view.aramayiTemizle();
    if (!m_ctx.data->BaglantiKontrol())
        return;
    const TProgramUser &u = *m_ctx.user;
    if (u.isPlasiyer()) {
        const QString kod = cariRehber();
        if (!kod.isEmpty())
            MusteriYukle(kod, 1);
        // These three steps also run after an empty pick, and then concern the customer that was
        // already loaded.
        m_view.cariHareketTemizle();
        kilitMesaji();
        m_view.vadeUyarisi();
    } else if (m_ctx.properties->CokluCari) {
        const QString kod = bagliCariRehber();
        if (!kod.isEmpty())
            MusteriYukle(kod, 1);
    }
}

void CalisanCari::PlasiyerPaneliYukle()
{
    db::Query q(m_ctx.data->dbSirket, QStringLiteral("SELECT * FROM TB_PLSKAYIT WHERE KOD=:KOD"));
    q.setParam(QStringLiteral("KOD"), m_ctx.user->CariPlasiyerKodu);
    q.open();
    if (q.isEmpty()) {
        m_view.setPlasiyerKutusu(false, {}, {}, {});
        return;
    }
    m_view.setPlasiyerKutusu(true, q.str(QStringLiteral("ACIKLAMA")), q.str(QStringLiteral("CEPTEL")), q.str(QStringLiteral("EMAIL")));
}

double CalisanCari::DovizKuru(int dovizId)
{
    db::Query q(m_ctx.data->dbSirket, QStringLiteral("SELECT DOVIZ_DEGER FROM TB_DOVIZ WHERE DOVIZ_ID = :DOVIZ_ID"));
    q.setParam(QStringLiteral("DOVIZ_ID"), dovizId);
    q.open();
    return q.isEmpty() ? 0.0 : q.toFloat(QStringLiteral("DOVIZ_DEGER"));
}

void CalisanCari::DovizPaneliYukle()
{
    const settings::TProperties &p = *m_ctx.properties;
    if (!p.DovizVisible) {
        m_view.setDovizPaneli(false, {}, {});
        return;
    }
    const QString bicim = QStringLiteral("##.0000");
    m_view.setDovizPaneli(true, util::formatFloat(bicim, DovizKuru(p.EuroID)), util::formatFloat(bicim, DovizKuru(p.DolarID)));
}

// Without rows the view is not called and keeps the list it had.
void CalisanCari::PlasiyerListesiYukle()
{
    db::Query q(m_ctx.data->dbSirket,
                QStringLiteral("SELECT PLASIYER_KODU,PLASIYER_KODU AS PLS1 FROM TB_CARISABIT WHERE ISNULL(PLASIYER_KODU,'') <> '' "
                               "GROUP BY (PLASIYER_KODU) ORDER BY (PLASIYER_KODU)"));
    q.open();
    if (q.isEmpty())
        return;
    QStringList kodlar;
    for (q.first(); !q.eof(); q.next())
        kodlar << q.str(QStringLiteral("PLASIYER_KODU"));
    m_view.setPlasiyerListesi(kodlar);
}

QList<SevkiyatYeri> sevkiyatYerleriOku(db::Connection &c, bool isCokluSube)
{
    db::Query q(c, isCokluSube ? QStringLiteral("SELECT SUBE_KODU,DEPO_KODU,SUBE_ADI FROM TB_SUBELER")
                               : QStringLiteral("SELECT SUBE_KODU,DEPO_KODU,SUBE_ADI FROM TB_AYARLAR"));
    q.open();
    QList<SevkiyatYeri> yerler;
    for (q.first(); !q.eof(); q.next()) {
        SevkiyatYeri y;
        y.baslik = q.str(QStringLiteral("SUBE_ADI"));
        // Branch 1 with depot 12 gives the value "112" and the tag 12; subeKodu then takes the "1"
        // back from the front.
        y.deger = q.str(QStringLiteral("SUBE_KODU")) + q.str(QStringLiteral("DEPO_KODU"));
        y.etiket = int(q.toInt(QStringLiteral("DEPO_KODU")));
        yerler << y;
    }
    return yerler;
}

// The list is read and kept in either case; cokluSube selects the table and whether the view shows
// the choice.
void CalisanCari::SevkiyatYerleriYukle()
{
    const bool cokluSube = m_ctx.properties->IsCokluSube;
    m_sevk = sevkiyatYerleriOku(m_ctx.data->dbSirket, cokluSube);
    m_view.setSevkiyatYerleri(m_sevk, cokluSube);
}

} // namespace bx::signin
