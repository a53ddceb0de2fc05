/*
 * Keeps a list of due dates with amounts and works out their amount-weighted average maturity;
 * separately, it warns of a customer's overdue debt. New rows and recalculations pass through
 * hesapla, which carries two running sums from row to row and copies the latest results into the
 * shown values. goster has to run first, because it sets the base date the days are counted from.
 * VadeKontrol shares none of this state.
 */
#include "accounts/vade.h"
#include "db/query.h"
#include "dialogs/dialogs.h"
#include "settings/properties.h"
#include "util/formats.h"
#include "util/takvim.h"

#include <cmath>

namespace bx::accounts {

qint64 roundHalfEven(double value)
{
    // diff is never negative, even below zero: -2.5 gives f = -3 and diff = 0.5, and as -3 is odd
    // the result is -2.
    const double f = std::floor(value);
    const double diff = value - f;
    // Sums of amounts carry binary noise; a difference this small is a half.
    if (std::fabs(diff - 0.5) < 1e-9)
        return qint64(std::fmod(f, 2.0) == 0 ? f : f + 1);
    return qint64(std::floor(value + 0.5));
}

VadeHesaplayici::VadeHesaplayici(std::function<QDate()> today) : m_today(std::move(today)) {}

void VadeHesaplayici::goster()
{
    const QDate t = m_today();
    bazTarihi = t;
    vadeTarihi = QDateTime(t, QTime(0, 0));
    tutar = 0;
    m_n = 0;
    m_satirlar.clear();
    m_T = 0;
    m_W = 0;
    m_toplamGoster = 0;
    m_gunGoster = 0;
    m_vadeGoster = t;
    bazTarihiEtkin = true;
    m_yenidenBazla = false;
    yenile();
}

int VadeHesaplayici::gunSayisi(const QDateTime &vade) const
{
    return util::gunFarki(QDateTime(bazTarihi, QTime(0, 0)), vade);
}

// Rows must come in list order, since each one stores the totals up to itself. With 100 due in 10
// days and then 300 due in 30, m_W is 10000 and m_T 400, so the second row gets 25 days.
void VadeHesaplayici::hesapla(VadeSatiri &s)
{
    m_T += s.VD_TUTAR;
    s.VD_TOPLAM = m_T;
    m_W += double(gunSayisi(s.VD_VADE)) * s.VD_TUTAR;
    // A row list whose amounts cancel out has no average.
    s.VD_GUN = m_T != 0 ? int(roundHalfEven(m_W / m_T)) : 0;
    s.VD_ORTVADE = bazTarihi.addDays(s.VD_GUN);
    m_toplamGoster = m_T;
    m_gunGoster = s.VD_GUN;
    m_vadeGoster = s.VD_ORTVADE;
}

void VadeHesaplayici::tutarCikis()
{
    if (tutar > 0) {
        VadeSatiri s;
        // A deleted row's number is not given out again; only goster restarts the count.
        s.INC_KEYNO = ++m_n;
        s.VD_VADE = vadeTarihi;
        s.VD_TUTAR = tutar;
        hesapla(s);
        m_satirlar.append(s);
    }
    // The rows are counted from this base date, so its box stays disabled until bazTarihDegistir,
    // temizle or goster enables it.
    bazTarihiEtkin = false;
    vadeTarihi = QDateTime(m_today(), QTime(0, 0));
    tutar = 0;
    yenile();
    odakla(IVadeHesapView::Alan::VadeTarihi);
}

void VadeHesaplayici::yenidenHesapla()
{
    // hesapla adds to the sums, so a full pass has to start from zero.
    m_T = 0;
    m_W = 0;
    for (VadeSatiri &s : m_satirlar)
        hesapla(s);
    if (m_satirlar.isEmpty()) {
        // Nothing left to take values from: show what "Temizle" shows.
        m_toplamGoster = 0;
        m_gunGoster = 0;
        m_vadeGoster = m_today();
    }
}

void VadeHesaplayici::satirSil(int index)
{
    if (index < 0 || index >= m_satirlar.size())
        return;
    m_satirlar.removeAt(index);
    yenidenHesapla();
    yenile();
}

void VadeHesaplayici::bazTarihDegistir()
{
    m_yenidenBazla = true;
    bazTarihiEtkin = true;
    yenile();
    odakla(IVadeHesapView::Alan::BazTarihi);
}

void VadeHesaplayici::bazTarihiCikis()
{
    // Without a preceding bazTarihDegistir, leaving the box recalculates nothing.
    if (!m_yenidenBazla)
        return;
    odakla(IVadeHesapView::Alan::VadeTarihi);
    m_yenidenBazla = false;
    bazTarihiEtkin = false;
    yenidenHesapla();
    yenile();
}

void VadeHesaplayici::temizle()
{
    m_satirlar.clear();
    m_T = 0;
    m_W = 0;
    const QDate t = m_today();
    vadeTarihi = QDateTime(t, QTime(0, 0));
    tutar = 0;
    m_toplamGoster = 0;
    m_gunGoster = 0;
    m_vadeGoster = t;
    bazTarihiEtkin = true;
    yenile();
    odakla(IVadeHesapView::Alan::BazTarihi);
}

VadeAyarlari vadeAyarlari(const settings::TProperties &p)
{
    return {p.Vade_UyariSistemi, p.Vade_AltLimit, p.Vade_GecmisGun, p.Vade_Mesaj};
}

bool VadeKontrol(db::Connection &c, dialogs::Dialogs &dialogs, const VadeAyarlari &ayar, const QString &cariKodu)
{
    if (!ayar.Vade_UyariSistemi)
        return false;
    db::Query q(c, QStringLiteral("EXEC ap_VadeKontrolSistemi :CARIKOD,:VADE"));
    q.setParam(QStringLiteral("CARIKOD"), cariKodu);
    q.setParam(QStringLiteral("VADE"), ayar.Vade_GecmisGun);
    q.open();
    if (q.isEmpty())
        return false;
    const double s1 = q.toFloat(QStringLiteral("S1"));
    // An amount equal to the limit gives no warning.
    if (!(s1 > ayar.Vade_AltLimit))
        return false;
    dialogs.uyari(QStringLiteral("Vadesi Geçmiş Ödenmeyen Borç Tutarınız ") + util::formatFloat(QStringLiteral("###,##0.00"), s1) + QStringLiteral(" TL Dir.")
                      + ayar.Vade_Mesaj,
                  1);
    return true;
}

} // namespace bx::accounts
