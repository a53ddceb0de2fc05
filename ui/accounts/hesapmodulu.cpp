/*
 * Builds the accounting logic objects and the pages that show them, and places those pages in the
 * main window. The pages do not know the main window: they get callbacks (Baglantilar) that lead
 * back here to switch pages, open a modal window or report an error. The main window's signals and
 * hooks run the other way and are turned into calls on the pages and the logic. The logic belongs
 * to this module, while the pages are plain pointers placed in the main window's widgets. Each
 * window opener creates its own short-lived logic object, which lasts as long as the modal window.
 */
#include "ui/accounts/hesapmodulu.h"

#include "signin/appcontext.h"
#include "db/query.h"
#include "settings/properties.h"
#include "signin/datalistemodul.h"
#include "signin/programuser.h"
#include "ui/accounts/carimarkasatissekmesi.h"
#include "ui/accounts/finanssayfasi.h"
#include "ui/accounts/frmcaristokhareket.h"
#include "ui/accounts/frmfaturadetay.h"
#include "ui/accounts/frmtahsilat.h"
#include "ui/accounts/plasiyersayfasi.h"
#include "ui/accounts/satisdesteksekmeleri.h"
#include "ui/common/anapencere.h"
#include "ui/common/sayfasekmeleri.h"
#include "ui/common/raporonizleme.h"
#include "ui/common/webpencere.h"

#include <QAction>
#include <QTabWidget>
#include <QVBoxLayout>

namespace bx::ui {

// The order matters: the preview comes first because CariHesap and Yaslandirma take a reference to
// it, and the logic objects come before the pages that refer to them. The members are declared in
// the same order, so they are destroyed in reverse and the preview goes after its users.
HesapModulu::HesapModulu(AnaPencere &ana, signin::AppContext &ctx) : QObject(&ana), m_ana(ana), m_ctx(ctx)
{
    db::Connection &c = ctx.data->dbSirket;
    dialogs::Dialogs &dialogs = *ctx.dialogs;
    const signin::TProgramUser &user = *ctx.user;
    m_onizleme = std::make_unique<RaporOnizleme>(&ana, dialogs);
    m_hesap = std::make_unique<accounts::CariHesap>(c, dialogs, *m_onizleme, user, accounts::finansAyarlari(*ctx.properties));
    m_yas = std::make_unique<accounts::Yaslandirma>(c, dialogs, *m_onizleme, user, ctx.properties->FirmaUnvan);
    m_tahsilat = std::make_unique<accounts::TahsilatListesi>(c, user);
    m_analiz = std::make_unique<accounts::Analizler>(
        c, dialogs, user, [this] { return m_ana.logic().girisYapildi(); },
        ctx.properties->CompanyBr());

    m_finans = new FinansSayfasi(*m_hesap, *m_yas, user, dialogs);
    FinansSayfasi::Baglantilar fb;
    fb.aramayaDon = [this] { m_ana.sayfaGoster(AnaSayfa::Arama); };
    // Unlike the page button below, this switches to the page without calling finansAc(), so the
    // page is not opened anew.
    fb.finansaGec = [this] {
        m_ana.sayfaGoster(AnaSayfa::Finans);
        m_finanstaydi = true;
    };
    fb.musteriIsimCubugu = [this] { return m_ana.musteriAdi(); };
    fb.faturaDetay = [this](const accounts::FaturaAcilis &a) { faturaDetayAc(a); };
    fb.eBelge = [this](const QString &u) { eBelgeAc(u); };
    fb.hata = hata();
    m_finans->setBaglantilar(fb);
    m_hesap->setView(m_finans);
    m_yas->setView(m_finans);
    ana.sayfaKoy(AnaSayfa::Finans, m_finans);

    m_plasiyer = new PlasiyerSayfasi(*m_yas, *m_hesap, *m_tahsilat, *m_analiz, user, dialogs);
    PlasiyerSayfasi::Baglantilar pb;
    pb.girisYapildi = [this] { return m_ana.logic().girisYapildi(); };
    pb.tahsilatFormu = [this](const QString &k, const QString &i, const QDate &t) { tahsilatFormuAc(k, i, t); };
    pb.faturaDetay = [this](const accounts::FaturaAcilis &a) { faturaDetayAc(a); };
    pb.hata = hata();
    m_plasiyer->setBaglantilar(pb);
    ana.sayfaKoy(AnaSayfa::Plasiyer, m_plasiyer);

    m_satisDestek = new SatisDestekSekmeleri(*m_analiz, *m_hesap, dialogs, sayfaSekmeleri(ana, AnaSayfa::SatisDestek));
    SatisDestekSekmeleri::Baglantilar sb;
    sb.faturaDetay = [this](const accounts::FaturaAcilis &a) { faturaDetayAc(a); };
    sb.hata = hata();
    m_satisDestek->setBaglantilar(sb);

    QTabWidget *stok = sayfaSekmeleri(ana, AnaSayfa::Stok);
    m_marka = new CariMarkaSatisSekmesi(*m_analiz, dialogs, stok);
    m_marka->setHataYakala(hata());
    stok->addTab(m_marka, CariMarkaSatisSekmesi::kBaslik);

    // "Finans" opens the page anew; leaving it locks the movements again.
    if (QAction *f = ana.sayfaDugmesi(AnaSayfa::Finans))
        connect(f, &QAction::triggered, this, [this] {
            m_finanstaydi = true;
            m_finans->finansAc();
        });
    // m_finanstaydi remembers whether the previous page was Finans, as the signal names only the
    // new one. Going from Finans to Arama finds it true, calls finansKapandi() and clears it;
    // going on from Arama to Stok then does nothing.
    connect(&ana, &AnaPencere::sayfaDegisti, this, [this](AnaSayfa s) {
        if (m_finanstaydi && s != AnaSayfa::Finans) m_finans->finansKapandi();
        m_finanstaydi = s == AnaSayfa::Finans;
    });
    connect(&ana, &AnaPencere::cariHareketTemizlensin, this, [this] { m_finans->musteriDegisti(); });
    connect(&ana, &AnaPencere::elemanDegisti, this, [this] { elemanlariUygula(); });
    // The signal only reports later changes, so the present visibility is applied once by hand.
    elemanlariUygula();

    // The on-screen aging after the overdue warning: at start and when a customer is chosen.
    app::ListeMainHooks &h = ana.logic().hooks;
    // The hook may already have a handler. It is kept and called first, since a plain assignment
    // would silently drop it; raporTarihleri below is chained in the same way.
    auto vade = h.vadeUyarisi;
    h.vadeUyarisi = [this, vade] {
        if (vade) vade();
        m_yas->girisKontrolu(m_ctx.properties->OzelYaslandirma, m_ctx.user->CariKodu);
    };
    auto raporTarihleri = h.raporTarihleri;
    h.raporTarihleri = [this, raporTarihleri] {
        if (raporTarihleri) raporTarihleri();
        // The settings are replaced before the page is told of the change, so that it finds the
        // new ones in m_hesap.
        m_hesap->ayar() = accounts::finansAyarlari(*m_ctx.properties);
        m_finans->ayarlarDegisti();
        m_satisDestek->plasiyerleriYukle();
    };
    // This handler runs from a Qt signal, where an exception must not escape, hence guvenli(). The
    // hook above has no such wrapper and passes errors on to whoever called it.
    connect(&ana, &AnaPencere::vadeUyarisiIstendi, this, [this] {
        guvenli(hata(), [this] { m_yas->girisKontrolu(m_ctx.properties->OzelYaslandirma, m_ctx.user->CariKodu); });
    });
}

// The logic objects are still alive here and are destroyed after this body; until then they must
// not call back into the finance page.
HesapModulu::~HesapModulu()
{
    m_hesap->setView(nullptr);
    m_yas->setView(nullptr);
}

// The returned handler captures this module, so it must not be called after the module is gone.
HataYakala HesapModulu::hata()
{
    return [this](const std::exception &e) { m_ctx.hata(e); };
}

void HesapModulu::elemanlariUygula()
{
    m_finans->setCariHareketGorunur(m_ana.gorunur(app::AnaEleman::TabCariHareket));
    m_finans->setBeklemeEvrakGorunur(m_ana.gorunur(app::AnaEleman::TabBeklemeEvrak));
    m_finans->setYaslandirmaDugmesiGorunur(m_ana.gorunur(app::AnaEleman::BtnYaslandirma));
    m_finans->setCiroKolonlari(m_ana.gorunur(app::AnaEleman::ColCiroTarihi), m_ana.gorunur(app::AnaEleman::ColCiroEdilen));
    // QTabWidget keeps its pages in an inner stacked widget, so the tab widget is the grandparent
    // of the page. If the page sits elsewhere, the cast gives null and the tab is left as it is.
    if (auto *t = qobject_cast<QTabWidget *>(m_marka->parentWidget() ? m_marka->parentWidget()->parentWidget() : nullptr))
        t->setTabVisible(t->indexOf(m_marka), m_ana.gorunur(app::AnaEleman::TabMarkaSatis));
}

// The data is loaded before the window exists, so a failure in goster() is reported and no window
// appears. The window is declared after the logic it refers to and is therefore destroyed first.
void HesapModulu::faturaDetayAc(const accounts::FaturaAcilis &acilis)
{
    guvenli(hata(), [&] {
        accounts::FaturaDetay logic(m_ctx.data->dbSirket, *m_ctx.dialogs, *m_onizleme, accounts::hesapAdresleri(*m_ctx.properties),
                                    m_ctx.properties->CompanyBr());
        logic.goster(acilis);
        TfrmFaturaDetay f(logic, *m_ctx.dialogs, &m_ana);
        f.setHataYakala(hata());
        f.exec();
    });
}

void HesapModulu::eBelgeAc(const QString &url)
{
    WebPencere w(QStringLiteral("e-Belge"), QUrl(url), &m_ana);
    w.exec();
}

void HesapModulu::tahsilatFormuAc(const QString &kod, const QString &isim, const QDate &tarih)
{
    guvenli(hata(), [&] {
        accounts::TahsilatFormu logic(m_ctx.data->dbSirket, *m_ctx.dialogs, *m_ctx.user);
        // ac() must come before the window, whose constructor displays the values at once and
        // expects an opened form.
        logic.ac(kod, isim, tarih);
        TfrmTahsilat f(
            logic, *m_ctx.dialogs, [this](const QString &k) { m_yas->YaslandirmaRaporu(k); }, &m_ana);
        f.setHataYakala(hata());
        f.exec();
    });
}

// Gives an empty string when the stock code is not found. Query errors are not caught here; both
// callers run it inside guvenli().
QString HesapModulu::stokAdi(const QString &stokKodu)
{
    db::Query q(m_ctx.data->dbSirket, QStringLiteral("SELECT STOK_ADI FROM TB_STOKSABIT WHERE STOK_KODU = :KOD"));
    q.setParam(QStringLiteral("KOD"), stokKodu);
    q.open();
    return q.isEmpty() ? QString() : q.str(QStringLiteral("STOK_ADI"));
}

void HesapModulu::cariStokHareketAc(const QString &stokKodu)
{
    guvenli(hata(), [&] {
        accounts::CariStokHareket logic(m_ctx.data->dbSirket, *m_ctx.dialogs, *m_ctx.user, m_ctx.properties->CompanyBr());
        logic.goster(stokKodu, stokAdi(stokKodu));
        // The same object is passed twice: as the general logic and as the customer-specific part.
        // stokHareketAc() passes null for the second.
        TfrmCariStokHareket f(logic, &logic, *m_ctx.dialogs, &m_ana);
        f.setHataYakala(hata());
        f.exec();
    });
}

void HesapModulu::stokHareketAc(const QString &stokKodu)
{
    guvenli(hata(), [&] {
        accounts::TumStokHareket logic(m_ctx.data->dbSirket, *m_ctx.dialogs, *m_ctx.user);
        logic.goster(stokKodu, stokAdi(stokKodu));
        TfrmCariStokHareket f(logic, nullptr, *m_ctx.dialogs, &m_ana);
        f.setHataYakala(hata());
        f.exec();
    });
}

// Builds the whole set of callbacks again, not just the new one. A callback added to sb in the
// constructor has to be added here too, or it is missing once this has run.
void HesapModulu::setIrsaliyeyeAktar(std::function<void(const QString &)> f)
{
    SatisDestekSekmeleri::Baglantilar sb;
    sb.faturaDetay = [this](const accounts::FaturaAcilis &a) { faturaDetayAc(a); };
    sb.irsaliyeyeAktar = std::move(f);
    sb.hata = hata();
    m_satisDestek->setBaglantilar(sb);
}

} // namespace bx::ui
