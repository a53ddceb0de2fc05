/*
 * Connects the search page, the main window and the basket to the windows opened from the
 * catalogue. A request from the page or a hook builds a window on the stack and runs it modally,
 * so whatever is lent to it by reference lasts as long as it is open. Basket lines are written
 * here and announced with sepetDegisti.
 */
#include "ui/catalogue/katalogekleri.h"

#include "basket/sepet.h"
#include "signin/appcontext.h"
#include "signin/datalistemodul.h"
#include "signin/programuser.h"
#include "ui/catalogue/katalogaramasayfasi.h"
#include "ui/catalogue/muadilekrani.h"
#include "ui/catalogue/takipekleekrani.h"
#include "ui/catalogue/takipgelenlerekrani.h"
#include "ui/catalogue/tamamlayiciekrani.h"
#include "ui/common/anapencere.h"

namespace bx::ui {

KatalogEkleri::KatalogEkleri(signin::AppContext &ctx, AnaPencere &ana, KatalogAramaSayfasi &arama)
    : QObject(&ana), m_ctx(ctx), m_ana(ana), m_arama(arama)
{
    arama.setEkIslemler(this);
    connect(&arama, &KatalogAramaSayfasi::takipListesineEkle, this, &KatalogEkleri::takipListesineEkle);
    // The hook captures this object and ignores the result of the check. The main window is the
    // QObject parent, which ties the two lifetimes together.
    ana.logic().hooks.takipListesi = [this] { takipListesiDenetle(); };
}

void KatalogEkleri::muadilPenceresi(const QString &, const QString &muadilKod)
{
    // The window repeats the columns as the search list shows them.
    catalogue::MuadilAyar ayar;
    ayar.muadilId = muadilKod;
    const dialogs::ListDef &liste = m_arama.arama().liste();
    // Gives null for a field the search list lacks, and the setting then keeps its default from
    // MuadilAyar.
    auto kolon = [&liste](const char *alan) {
        const int i = liste.indexOf(QLatin1String(alan));
        return i < 0 ? nullptr : &liste.columns[i];
    };
    const char *const durum[3] = {"stok_durum", "stok_durum1", "stok_durum2"};
    const char *const bakiye[3] = {"stok_bakiye", "stok_bakiye1", "stok_bakiye2"};
    // Index i pairs the fields with the settings: for i = 1, stok_durum1 fills durum[1] and
    // stok_bakiye1 fills bakiye[1]. An empty caption leaves the default heading.
    for (int i = 0; i < 3; ++i) {
        if (const dialogs::ListColumn *d = kolon(durum[i])) ayar.durum[i] = d->visible;
        if (const dialogs::ListColumn *b = kolon(bakiye[i])) {
            ayar.bakiye[i] = b->visible;
            if (!b->caption.isEmpty()) ayar.bakiyeBaslik[i] = b->caption;
        }
    }
    if (const dialogs::ListColumn *k = kolon("br2_payda")) ayar.koliAdet = k->visible;
    ayar.stokHareket = m_ana.gorunur(app::AnaEleman::MnuStokHareket);

    // The settings are captured by reference, so islemYap has to run the job before it returns.
    m_arama.islemYap([&] {
        MuadilEkrani frm(m_ctx.data->dbSirket, *m_ctx.user, *m_ctx.dialogs, *this, ayar, &m_ana);
        frm.yukle();
        frm.exec();
    });
}

void KatalogEkleri::tamamlayiciPenceresi(const QString &stokKodu)
{
    m_arama.islemYap([&] {
        TamamlayiciEkrani frm(m_ctx.data->dbSirket, m_arama.arama(), &m_ana);
        frm.islemYap = [this](const std::function<void()> &is) { m_arama.islemYap(is); };
        frm.yukle(stokKodu);
        frm.exec();
    });
}

void KatalogEkleri::sepeteSatirEkle(const QString &stokKodu, double miktar)
{
    basket::SepetSatiri s;
    s.stokKodu = stokKodu;
    s.miktar = miktar;
    basket::qrySepetInsert(m_ctx.data->dbSirket, *m_ctx.user, s);
    // Reached only if the insert did not throw, so listeners hear of lines that were really
    // written.
    emit sepetDegisti();
}

void KatalogEkleri::takipListesineEkle(const QString &stokKodu, const QString &stokAdi)
{
    TakipEkleEkrani frm(m_ctx.data->dbSirket, *m_ctx.user, *m_ctx.dialogs, stokKodu, stokAdi, &m_ana);
    frm.hataYakala = [this](const std::exception &e) { m_ctx.hata(e); };
    frm.exec();
}

bool KatalogEkleri::takipListesiDenetle()
{
    // A new check object is made for each run, so nothing inside it carries over; the timer
    // belongs to the main window's logic.
    catalogue::TakipListesiDenetimi denetim(m_ctx.data->dbSirket, *m_ctx.user, *m_ctx.dialogs, *this,
                                            m_ana.logic().tmrTakipListesi, *this);
    return denetim.denetle();
}

void KatalogEkleri::gelenleriGoster(catalogue::TakipGelenler &gelenler)
{
    TakipGelenlerEkrani frm(gelenler, &m_ana);
    frm.hataYakala = [this](const std::exception &e) { m_ctx.hata(e); };
    frm.exec();
}

} // namespace bx::ui
