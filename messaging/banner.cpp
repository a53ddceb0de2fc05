/*
 * Rotates three lists of pictures and reacts to clicks on them. A timer tick steps a list, or
 * loads it when no load has succeeded yet, and goster then hands the current picture to the view
 * whether or not the database answered. The arrow methods take steps without touching the tick
 * counter, and do nothing until their lists are loaded. A list keeps its position together with an
 * end mark, and the stepping methods rely on the two agreeing.
 */
#include "messaging/banner.h"

#include "db/query.h"
#include "dialogs/dialogs.h"
#include "settings/companysettings.h"
#include "messaging/zamanlayici.h"

#include <algorithm>

namespace bx::messaging {

const QString TBannerlar::kIpucu = QStringLiteral("Detaylar için çift tıklayınız..");

TBannerListesi::TBannerListesi(QString sorgu, bool azalan) : m_sorgu(std::move(sorgu)), m_azalan(azalan) {}

// Relies on m_konum lying inside a non-empty list, which ilk restores after a load. The pointer is
// good until the list is replaced.
const BannerOgesi *TBannerListesi::gecerli() const
{
    if (m_liste.isEmpty())
        return nullptr;
    return &m_liste[m_konum];
}

void TBannerListesi::yukle(db::Connection &db)
{
    db::Query q(db, m_sorgu);
    q.open();
    // Rows gather in a separate list, so an exception on the way leaves the old items and position
    // in place.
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
    // Rows with equal INCKEYNO keep the order in which the server sent them.
    std::stable_sort(yeni.begin(), yeni.end(), [this](const BannerOgesi &a, const BannerOgesi &b) {
        return m_azalan ? a.INCKEYNO > b.INCKEYNO : a.INCKEYNO < b.INCKEYNO;
    });
    m_liste = std::move(yeni);
    m_yuklu = true;
    ++m_yuklemeler;
    ilk();
}

void TBannerListesi::ilk()
{
    m_konum = 0;
    m_sonda = m_liste.isEmpty();
}

void TBannerListesi::sonraki()
{
    // At the last item just the end mark is set, so three items show as 1, 2, 3, 3, 1.
    if (m_konum + 1 < m_liste.size())
        ++m_konum;
    else
        m_sonda = true;
}

void TBannerListesi::ileri()
{
    if (m_sonda)
        ilk();
    else
        sonraki();
}

void TBannerListesi::geri()
{
    if (m_konum > 0)
        --m_konum;
    m_sonda = m_liste.isEmpty();
}

void TBannerListesi::tik(db::Connection &db, int tekrar)
{
    if (!m_yuklu) {
        yukle(db);
        m_sayac = 1;
        return;
    }
    ileri();
    ++m_sayac;
    // With tekrar 3 the first tick loads and sets 1, the second gives 2, the third gives 3 and
    // reloads; from then on a reload comes every second tick.
    if (m_sayac == tekrar) {
        // Counted from 1 again even when the reload fails, or a single failed
        // reload would end the reloads for good.
        m_sayac = 1;
        yukle(db);
    }
}

TBannerlar::TBannerlar(db::Connection &db, const TAyar &ayar, Dialogs &dialogs, IBannerView &view)
    : m_db(db), m_ayar(ayar), m_dialogs(dialogs), m_view(view),
      m_sol(QStringLiteral("EXEC ap_GetBannerNew 'L'"), false),
      m_sag(QStringLiteral("EXEC ap_GetBannerNew 'R'"), false),
      m_alt(QStringLiteral("EXEC ap_GetFooter"), true)
{
}

TBannerListesi &TBannerlar::liste(BannerAlani alan)
{
    switch (alan) {
    case BannerAlani::Sol: return m_sol;
    case BannerAlani::Sag: return m_sag;
    case BannerAlani::Alt: break;
    }
    return m_alt;
}

void TBannerlar::goster(BannerAlani alan)
{
    const BannerOgesi *b = liste(alan).gecerli();
    m_view.bannerGoster(alan, b ? b->RESIM : QByteArray(), kIpucu);
}

void TBannerlar::tik(BannerAlani alan)
{
    try {
        liste(alan).tik(m_db, m_ayar.BannerTekrar);
    } catch (...) {
        // A server that does not answer now may answer at the next tick.
    }
    goster(alan);
}

void TBannerlar::tmrBannerTimer()
{
    // Errors are caught for each area by itself, so a failure on the left does not keep the right
    // from its tick.
    tik(BannerAlani::Sol);
    tik(BannerAlani::Sag);
}

void TBannerlar::tmrFooterTimer()
{
    tik(BannerAlani::Alt);
}

void TBannerlar::resimCiftTiklama(BannerAlani alan, QTimer *zamanlayici)
{
    ZamanlayiciDuraklat dur(zamanlayici);
    const BannerOgesi *g = liste(alan).gecerli();
    if (!g)
        return;
    // A copy, because a reload during the action would destroy the item that g points to.
    const BannerOgesi b = *g;
    if (b.ISLINK == QLatin1String("A") && (!b.ARAMATEXT.isEmpty() || !b.MARKA.isEmpty())) {
        if (aramaYap)
            aramaYap(b.ARAMATEXT, b.MARKA);
    } else if (b.ISLINK == QLatin1String("W") && !b.LINK.isEmpty()) {
        m_dialogs.openUrl(b.LINK.left(299));
    }
}

void TBannerlar::btnNextClick()
{
    // One unloaded side holds both back, so an arrow moves the two lists together.
    if (!m_sol.yuklu() || !m_sag.yuklu())
        return;
    m_sol.ileri();
    m_sag.ileri();
    goster(BannerAlani::Sol);
    goster(BannerAlani::Sag);
}

void TBannerlar::btnPriorClick()
{
    if (!m_sol.yuklu() || !m_sag.yuklu())
        return;
    m_sol.geri();
    m_sag.geri();
    goster(BannerAlani::Sol);
    goster(BannerAlani::Sag);
}

void TBannerlar::btnFooterNextClick()
{
    if (!m_alt.yuklu())
        return;
    m_alt.ileri();
    goster(BannerAlani::Alt);
}

void TBannerlar::btnFooterPriorClick()
{
    if (!m_alt.yuklu())
        return;
    m_alt.geri();
    goster(BannerAlani::Alt);
}

void TBannerlar::actFooterExecute()
{
    if (m_ayar.FooterIsActive)
        m_view.setAltBannerGorunur(!m_view.altBannerGorunur());
}

} // namespace bx::messaging
