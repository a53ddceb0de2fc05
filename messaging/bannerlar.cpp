/*
 * Keeps the three banner areas moving: the timer methods and the arrows step the lists, and goster
 * passes the resulting picture to the view. The lists fetch their rows themselves, at the first
 * tick and again after a set number of ticks. A failed fetch is swallowed in Bannerlar::tik, so
 * the picture at hand is shown again and a later tick retries. A double click acts on the item
 * current at that moment, as a search or as a web address.
 */
#include "messaging/bannerlar.h"

#include "db/query.h"
#include "dialogs/dialogs.h"
#include "settings/companysettings.h"
#include "messaging/zamanlayiciduraklat.h"

#include <algorithm>

namespace bx::messaging {

const QString Bannerlar::kIpucu = QStringLiteral("Detaylar için çift tıklayınız..");

BannerListesi::BannerListesi(QString sorgu, bool azalan) : m_sorgu(std::move(sorgu)), m_azalan(azalan) {}

const BannerOgesi *BannerListesi::gecerli() const
{
    if (m_liste.isEmpty())
        return nullptr;
    return &m_liste[m_konum];
}

// The new rows are complete and sorted before m_liste is replaced; filling m_liste directly would
// leave half a list after an error.
void BannerListesi::yukle(db::Connection &db)
{
    db::Query q(db, m_sorgu);
    q.open();
    QList<BannerOgesi> yeni;
    yeni.reserve(q.rowCount());
    for (q.first(); !q.eof(); q.next()) {
        BannerOgesi b;
        b.INCKEYNO = int(q.toInt(QStringLiteral("INCKEYNO")));
        b.RESIM = q.bytes(QStringLiteral("RESIM"));
        b.ARAMATEXT = q.str(QStringLiteral("ARAMATEXT"));
        b.MARKA = q.str(QStringLiteral("MARKA"));
        b.LINK = q.str(QStringLiteral("LINK"));
        b.ISLINK = q.str(QStringLiteral("ISLINK"));
        yeni.append(std::move(b));
    }
    q.close();
    std::stable_sort(yeni.begin(), yeni.end(), [this](const BannerOgesi &a, const BannerOgesi &b) {
        return m_azalan ? a.INCKEYNO > b.INCKEYNO : a.INCKEYNO < b.INCKEYNO;
    });
    m_liste = std::move(yeni);
    m_yuklu = true;
    ++m_yuklemeler;
    // The old position may lie past the end of a shorter new list, so it goes back to 0.
    ilk();
}

void BannerListesi::ilk()
{
    m_konum = 0;
    m_sonda = m_liste.isEmpty();
}

void BannerListesi::sonraki()
{
    if (m_konum + 1 < m_liste.size())
        ++m_konum;
    else
        m_sonda = true;
}

void BannerListesi::ileri()
{
    if (m_sonda)
        ilk();
    else
        sonraki();
}

void BannerListesi::geri()
{
    if (m_konum > 0)
        --m_konum;
    // Clears the end mark as well: from the last of three items with the mark set, position 2
    // becomes 1, and the next step forward goes to 2 rather than to the first item.
    m_sonda = m_liste.isEmpty();
}

void BannerListesi::tik(db::Connection &db, int tekrar)
{
    if (!m_yuklu) {
        yukle(db);
        m_sayac = 1;
        return;
    }
    ileri();
    ++m_sayac;
    // The count is 1 after a first load through this method and at least 2 when compared here, so
    // a tekrar of 1 or less brings no reload.
    if (m_sayac == tekrar) {
        // Counted from 1 again even when the reload fails, or a single failed
        // reload would end the reloads for good.
        m_sayac = 1;
        yukle(db);
    }
}

// No query runs here; a list loads at its first tick. The footer alone passes true, so its highest
// INCKEYNO comes first.
Bannerlar::Bannerlar(db::Connection &db, const settings::TAyar &ayar, dialogs::Dialogs &dialogs, IBannerView &view)
    : m_db(db), m_ayar(ayar), m_dialogs(dialogs), m_view(view),
      m_sol(QStringLiteral("EXEC ap_GetBannerNew 'L'"), false),
      m_sag(QStringLiteral("EXEC ap_GetBannerNew 'R'"), false),
      m_alt(QStringLiteral("EXEC ap_GetFooter"), true)
{
}

BannerListesi &Bannerlar::liste(BannerAlani alan)
{
    switch (alan) {
    case BannerAlani::Sol: return m_sol;
    case BannerAlani::Sag: return m_sag;
    case BannerAlani::Alt: break;
    }
    return m_alt;
}

void Bannerlar::goster(BannerAlani alan)
{
    const BannerOgesi *b = liste(alan).gecerli();
    m_view.bannerGoster(alan, b ? b->RESIM : QByteArray(), kIpucu);
}

void Bannerlar::tik(BannerAlani alan)
{
    try {
        liste(alan).tik(m_db, m_ayar.BannerTekrar);
    } catch (...) {
        // A server that does not answer now may answer at the next tick.
    }
    goster(alan);
}

void Bannerlar::tmrBannerTimer()
{
    tik(BannerAlani::Sol);
    tik(BannerAlani::Sag);
}

void Bannerlar::tmrFooterTimer()
{
    tik(BannerAlani::Alt);
}

void Bannerlar::resimCiftTiklama(BannerAlani alan, QTimer *zamanlayici)
{
    ZamanlayiciDuraklat dur(zamanlayici);
    const BannerOgesi *g = liste(alan).gecerli();
    if (!g)
        return;
    const BannerOgesi b = *g;
    // The codes are matched exactly, so "a" does nothing, and neither does an "A" whose two texts
    // are both empty.
    if (b.ISLINK == QLatin1String("A") && (!b.ARAMATEXT.isEmpty() || !b.MARKA.isEmpty())) {
        if (aramaYap)
            aramaYap(b.ARAMATEXT, b.MARKA);
    } else if (b.ISLINK == QLatin1String("W") && !b.LINK.isEmpty()) {
        m_dialogs.openUrl(b.LINK.left(299));
    }
}

void Bannerlar::btnNextClick()
{
    if (!m_sol.yuklu() || !m_sag.yuklu())
        return;
    m_sol.ileri();
    m_sag.ileri();
    goster(BannerAlani::Sol);
    goster(BannerAlani::Sag);
}

void Bannerlar::btnPriorClick()
{
    if (!m_sol.yuklu() || !m_sag.yuklu())
        return;
    m_sol.geri();
    m_sag.geri();
    goster(BannerAlani::Sol);
    goster(BannerAlani::Sag);
}

void Bannerlar::btnFooterNextClick()
{
    if (!m_alt.yuklu())
        return;
    m_alt.ileri();
    goster(BannerAlani::Alt);
}

void Bannerlar::btnFooterPriorClick()
{
    if (!m_alt.yuklu())
        return;
    m_alt.geri();
    goster(BannerAlani::Alt);
}

void Bannerlar::actFooterExecute()
{
    // While the footer is inactive the command changes nothing, even if the banner is showing.
    if (m_ayar.FooterIsActive)
        m_view.setAltBannerGorunur(!m_view.altBannerGorunur());
}

} // namespace bx::messaging
