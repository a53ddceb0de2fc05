/*
 * Runs the stock search page: the criteria boxes and the grid are views of a TAramaSayfasi, which
 * decides what is found and answers through the IAramaView methods further down. kur builds that
 * search object with its column settings and runs again when oturumAcildi reads new settings,
 * while the window connections are made once and look up the current object when they fire. A
 * large result comes in slices: sonucDegisti starts a timer that lets the search read on and the
 * grid take in the new rows. The grid points into the search object's list, so it must let go of
 * it before that object is replaced or destroyed. Operations run through islemYap, which reports
 * exceptions to the application context.
 */
#include "ui/catalogue/katalogaramasayfasi.h"

#include "accounts/export.h"
#include "signin/appcontext.h"
#include "catalogue/stokbilgi.h"
#include "db/values.h"
#include "messaging/kisayollar.h"
#include "dialogs/dialogs.h"
#include "settings/companysettings.h"
#include "settings/properties.h"
#include "signin/datalistemodul.h"
#include "signin/programuser.h"
#include "ui/catalogue/oemnumaralarisayfasi.h"
#include "ui/common/grid.h"
#include "ui/common/kisayollar.h"
#include "ui/catalogue/katalogpencereler.h"
#include "util/formats.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>
#include <QTabWidget>
#include <QVBoxLayout>

namespace bx::ui {

namespace {

// The selection is a position, not a code. With 3 entries, 2 selects the last one, while 3 or a
// negative number selects none.
void kodListesi(QComboBox *c, const QList<catalogue::KodAciklama> &l, int secili)
{
    c->clear();
    for (const catalogue::KodAciklama &k : l) c->addItem(k.Aciklama, k.Kod);
    c->setCurrentIndex(secili < l.size() ? secili : -1);
}

void metinListesi(QComboBox *c, const QStringList &l, const QString &secili)
{
    c->clear();
    c->addItems(l);
    // An empty choice selects the blank entry if the list has one and otherwise nothing. A text
    // that isn't in the list gives -1 from findText, which clears the selection too.
    c->setCurrentIndex(secili.isEmpty() && !l.contains(QString()) ? -1 : c->findText(secili, Qt::MatchExactly));
}

} // namespace

// The result list as the picture viewer and the OEM page walk it: rows in
// the order the grid shows them, moves go through the grid.
class KatalogAramaSayfasi::Liste : public catalogue::ISonucListesi {
public:
    explicit Liste(KatalogAramaSayfasi &s) : m_s(s) {}
    int satir() const override
    {
        // With no current cell the row is -1; then the logic's row, turned into its place in the
        // view, is used, or 0 if it has none there.
        const int r = m_s.grdArama->view()->currentIndex().row();
        return r >= 0 ? r : qMax(0, m_s.grdArama->model()->modelRow(m_s.m_arama->satir()));
    }
    int satirSayisi() const override { return m_s.m_arama->satirSayisi(); }
    // Moves to a row counted in view order. The number is clamped first, so -1 leads to row 0 and
    // a number past the end to the last row. The model hands out rows in portions: if it has 100
    // and row 120 is asked for, fetchMore runs until that row exists. The grid is then given the
    // matching source row.
    void satiraGit(int satir) override
    {
        if (satirSayisi() == 0) return;
        ListModel *m = m_s.grdArama->model();
        satir = qBound(0, satir, satirSayisi() - 1);
        while (satir >= m->rowCount() && m->canFetchMore({})) m->fetchMore({});
        m_s.grdArama->setCurrentRow(m->sourceRow(satir));
    }
    QString deger(int satir, const QString &alan) const override
    {
        // The row given is a place in the view; the logic counts in the order of its own list, so
        // after sorting the two differ.
        return m_s.m_arama->deger(m_s.grdArama->model()->sourceRow(satir), alan);
    }

private:
    KatalogAramaSayfasi &m_s;
};

// The rights of three columns are read from the visibility of the matching main window elements;
// the answer is a snapshot and has to be taken again when one of them changes.
catalogue::KolonYetkileri kolonYetkileri(const AnaPencere &ana)
{
    catalogue::KolonYetkileri y;
    y.resim = ana.gorunur(app::AnaEleman::ColResim);
    y.muadil = ana.gorunur(app::AnaEleman::ColMuadil);
    y.miktar = ana.gorunur(app::AnaEleman::ColMiktar);
    return y;
}

// The panels come first because kur writes into their labels and boxes, and the connections come
// last because their handlers use the search object that kur makes. The page starts without a
// parent.
KatalogAramaSayfasi::KatalogAramaSayfasi(signin::AppContext &ctx, AnaPencere &ana)
    : QWidget(nullptr), m_ctx(ctx), m_ana(ana), m_ayar(catalogue::katalogAyar(*ctx.properties))
{
    setObjectName(QStringLiteral("Arama"));
    setAccessibleName(QStringLiteral("Arama"));

    auto *kutu = new QVBoxLayout(this);
    kutu->setContentsMargins(4, 4, 4, 4);
    auto *kriterler = new QWidget(this);
    kriterler->setObjectName(QStringLiteral("kriterPaneli"));
    kriterPaneliKur(kriterler);
    kutu->addWidget(kriterler);
    auto *sonuc = new QWidget(this);
    sonucAlaniKur(sonuc);
    kutu->addWidget(sonuc, 1);

    kur();
    anaPencereBaglantilari();
    setFocusProxy(edtHizli);
}

KatalogAramaSayfasi::~KatalogAramaSayfasi()
{
    // The search object is a member and goes before the child widgets do, so the grid must drop
    // its list here.
    grdArama->setList(nullptr);
}

void KatalogAramaSayfasi::sonucAlaniKur(QWidget *alan)
{
    auto *kutu = new QVBoxLayout(alan);
    kutu->setContentsMargins(0, 0, 0, 0);
    sonucSekmeleri = new QTabWidget(alan);
    sonucSekmeleri->setObjectName(QStringLiteral("sonucSekmeleri"));
    kutu->addWidget(sonucSekmeleri);

    // "Stok Listesi": grid, legend bar, product information panel.
    auto *liste = new QWidget(sonucSekmeleri);
    liste->setObjectName(QStringLiteral("Stok Listesi"));
    auto *lk = new QVBoxLayout(liste);
    lk->setContentsMargins(0, 0, 0, 0);
    lk->setSpacing(2);
    grdArama = new Grid(liste);
    grdArama->setObjectName(QStringLiteral("grdArama"));
    grdArama->view()->setAccessibleName(QStringLiteral("Stok Listesi"));
    lk->addWidget(grdArama, 1);
    lejant = new QWidget(liste);
    lejant->setObjectName(QStringLiteral("lejant"));
    new QHBoxLayout(lejant);
    lejant->layout()->setContentsMargins(4, 0, 4, 0);
    lk->addWidget(lejant);

    pnlUrunBilgi = new QGroupBox(QStringLiteral("Ürün Bilgileri (F12)"), liste);
    pnlUrunBilgi->setObjectName(QStringLiteral("pnlUrunBilgi"));
    pnlUrunBilgi->setAccessibleName(QStringLiteral("Ürün Bilgileri (F12)"));
    auto *pk = new QHBoxLayout(pnlUrunBilgi);
    auto *degerler = new QGridLayout;
    // Ten label and value pairs in two blocks of five rows. Pair 7 lands in row 2, with its label
    // in column 2 and its value in column 3.
    for (int i = 0; i < 10; ++i) {
        auto *e = new QLabel(pnlUrunBilgi);
        auto *d = new QLabel(pnlUrunBilgi);
        d->setObjectName(QStringLiteral("panelDeger%1").arg(i));
        d->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        d->setMinimumWidth(80);
        degerler->addWidget(e, i % 5, (i / 5) * 2);
        degerler->addWidget(d, i % 5, (i / 5) * 2 + 1);
        m_panelEtiket << e;
        m_panelDeger << d;
    }
    // Labels 1 to 7 get their discount captions in kur. The positions must match the field table
    // in panelDegerleri.
    m_panelEtiket[0]->setText(QStringLiteral("Liste Fiyatı"));
    m_panelEtiket[8]->setText(QStringLiteral("Net Maliyet"));
    m_panelEtiket[9]->setText(QStringLiteral("Kdvli Net Maliyet"));
    pk->addLayout(degerler);
    memUrunBilgi = new QPlainTextEdit(pnlUrunBilgi);
    memUrunBilgi->setObjectName(QStringLiteral("memUrunBilgi"));
    memUrunBilgi->setAccessibleName(QStringLiteral("Ürün Bilgileri"));
    memUrunBilgi->setReadOnly(true);
    // The standard menu of a text box offers copying, so it is switched off; keys pass through
    // eventFilter, which can swallow them.
    memUrunBilgi->setContextMenuPolicy(Qt::NoContextMenu);
    memUrunBilgi->installEventFilter(this);
    pk->addWidget(memUrunBilgi, 1);
    pnlUrunBilgi->setMaximumHeight(170);
    pnlUrunBilgi->hide();
    lk->addWidget(pnlUrunBilgi);
    sonucSekmeleri->addTab(liste, QStringLiteral("Stok Listesi"));

    oemSayfasi = new OemNumaralariSayfasi(m_ctx.data->dbSirket, sonucSekmeleri);
    connect(oemSayfasi, &OemNumaralariSayfasi::enterBasildi, this, [this] { islemYap([this] { m_arama->enterTusu(); }); });
    sonucSekmeleri->addTab(oemSayfasi, QStringLiteral("OEM Numaraları"));
    connect(sonucSekmeleri, &QTabWidget::currentChanged, this, [this](int i) {
        // Tab 1 is the OEM page, by the order of the addTab calls; its content is loaded when the
        // tab is opened and not with each search.
        if (i == 1) oemSayfasiGoster();
    });

    TableView *v = grdArama->view();
    v->viewport()->installEventFilter(this);
    // Both ways onto a row go through the logic: Enter, and a double click by column.
    connect(v, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &i) {
        if (!i.isValid()) return;
        const dialogs::ListColumn *c = grdArama->model()->column(i.column());
        // The clicked row is a place in the view and is turned into a list row before the logic
        // sees it. The field name is copied into the lambda, so it doesn't depend on the column
        // object while the operation runs; an unknown column gives an empty name.
        const int satir = grdArama->model()->sourceRow(i.row());
        islemYap([this, satir, f = c ? c->field : QString()] { m_arama->ciftTiklama(satir, f); });
    });
    connect(v, &TableView::enterPressed, this, [this] { islemYap([this] { m_arama->enterTusu(); }); });
    // A negative row means no current row. The logic isn't told then, but the panel is still
    // refreshed.
    connect(grdArama, &Grid::currentRowChanged, this, [this](int satir) {
        if (satir >= 0) islemYap([this, satir] { m_arama->satirDegisti(satir); });
        panelDegerleri();
    });
    grdArama->setContextMenuHook([this](QMenu &m, int satir) { baglamMenusu(m, satir); });

    // The rest of a large result is read in short slices whenever the window
    // is idle, so keys and paints are handled between them.
    m_okuma = new QTimer(this);
    // An interval of 0 fires as soon as the event queue is empty, so reading gives way to input
    // and painting.
    m_okuma->setInterval(0);
    connect(m_okuma, &QTimer::timeout, this, [this] {
        // Stays false when reading throws, so a failed read stops the timer rather than being
        // repeated at each tick. The rows that did arrive are shown in both cases.
        bool suruyor = false;
        try {
            suruyor = m_arama && m_arama->dilimOku(kOkumaDilimiMs);
        } catch (const std::exception &e) {
            m_ctx.hata(e);
        }
        grdArama->rowsArrived();
        if (!suruyor) m_okuma->stop();
    });
}

// Replaces the search object and what is built on it, then fills the page from the new one. The
// constructor calls it, and oturumAcildi does so again with new settings.
void KatalogAramaSayfasi::kur()
{
    bx::db::Connection &db = m_ctx.data->dbSirket;
    // The grid and the column settings were both set up on the old search's list, so they go
    // before the search object does.
    grdArama->setList(nullptr);
    m_kolonAyar.reset();
    // The search follows the working customer; the one it replaces stops following it.
    if (m_arama) m_ana.logic().cari().sayfaCikar(m_arama.get());
    m_arama = std::make_unique<catalogue::TAramaSayfasi>(db, *m_ctx.user, m_ayar, *m_ctx.dialogs, *this,
                                                         static_cast<catalogue::IKatalogIslemleri *>(this));
    m_ana.logic().cari().sayfaEkle(m_arama.get());
    m_kolonAyar = std::make_unique<catalogue::KolonAyar>(db, *m_ctx.user, m_ayar, m_arama->liste());
    // The column settings object is new each time, so the appliers collected so far are registered
    // with it again.
    for (const catalogue::KolonAyar::Uygulayici &u : m_uygulayicilar) m_kolonAyar->uygulayiciEkle(u);
    m_liste = std::make_unique<Liste>(*this);
    grdArama->setList(&m_arama->liste());
    // The first callback is true once no reading is under way, and also when there is no search
    // object; the second reads the remaining rows in one go.
    grdArama->model()->setPending([this] { return !m_arama || !m_arama->okumaSuruyor(); },
                                  [this] { islemYap([this] { m_arama->tumunuOku(); }); });
    // Label 0 is the list price, hence the shift by one. Without a caption in the settings, i = 2
    // writes "İsk 3" into label 3.
    for (int i = 0; i < 7; ++i) {
        const QString b = m_ayar.iskKolon(i);
        m_panelEtiket[i + 1]->setText(b.isEmpty() ? QStringLiteral("İsk %1").arg(i + 1) : b);
    }
    lejantKur();
    // The new search object brings its own criteria, so the boxes are brought into line with them.
    kriterleriGoster();
}

// Runs once, from the constructor. Making these connections in kur would double them at each
// rebuild. The handlers reach the search through m_arama when they run, so they follow a replaced
// object.
void KatalogAramaSayfasi::anaPencereBaglantilari()
{
    // "Stok Hareket" starts hidden; an edition that offers it shows it.
    m_ana.setGorunur(app::AnaEleman::MnuStokHareket, false);
    app::ListeMainHooks &h = m_ana.logic().hooks;
    h.aramaListeleri = [this] { oturumAcildi(); };
    h.kolonAyarlari = [this] { kolonAyarlariniUygula(); };
    // A customer choice clears the search where it is: the page the user works on stays in front.
    connect(&m_ana, &AnaPencere::aramaTemizlensin, this, [this] { islemYap([this] { m_arama->actTemizle(aramaSayfasiAcik()); }); });
    // The customer code is passed as a function, so the page reads the code current at that moment
    // and not the one from start-up.
    m_oemFiyat = new KatalogOemFiyatSayfasi(m_ctx.data->dbSirket, *m_ctx.dialogs, [this] { return m_ctx.user->CariKodu; });
    m_ana.sayfaKoy(AnaSayfa::OemFiyatlar, m_oemFiyat);
    connect(&m_ana, &AnaPencere::sayfaDegisti, this, [this](AnaSayfa s) {
        if (s == AnaSayfa::Arama) {
            hizliAramayaOdaklan();
        } else if (s == AnaSayfa::OemFiyatlar) {
            // Cleared before the call, so that Yok afterwards means this visit chose nothing,
            // whatever an earlier visit had left.
            m_oemFiyat->secim = KatalogOemFiyatSayfasi::Secim::Yok;
            catalogue::oemFiyatlar(m_ayar, *m_ctx.dialogs, *m_oemFiyat);
            // A refused address leaves no page to show.
            if (m_oemFiyat->secim == KatalogOemFiyatSayfasi::Secim::Yok) aramaSayfasinaGec();
        }
    });
    connect(&m_ana, &AnaPencere::elemanDegisti, this, [this](app::AnaEleman e) {
        // Losing the right closes the open panel; getting it back doesn't open it, which stays
        // with urunBilgiPaneliDegistir.
        if (e == app::AnaEleman::UrunBilgileri && !m_ana.gorunur(e)) {
            pnlUrunBilgi->hide();
        } else if (e == app::AnaEleman::ColResim || e == app::AnaEleman::ColMuadil || e == app::AnaEleman::ColMiktar) {
            if (!m_kolonAyar) return;
            // Rights first and the corrector after them, as in kolonAyarlariniUygula, so that the
            // corrector has the last word before the grid is drawn again.
            m_kolonAyar->setYetkiler(kolonYetkileri(m_ana));
            if (m_kolonDuzeltici) m_kolonDuzeltici(m_arama->liste());
            grdArama->reload();
        } else if (e == app::AnaEleman::MnuExcelArama) {
            if (m_ana.gorunur(e))
                grdArama->setExportHandler([this](const dialogs::ListDef &l) { accounts::SaveToExcel(l, *m_ctx.dialogs); });
            else
                grdArama->setExportHandler({});
        }
    });
    // The keys belong to the main window and therefore also work while another page is in front; a
    // handler that needs this page checks that itself. With the page as context, the connections
    // end with it.
    auto kisayol = [this](const QKeySequence &k, auto &&is) {
        auto *s = new QShortcut(k, &m_ana);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, is);
    };
    using messaging::KisayolId;
    using messaging::kisayolTusu;
    kisayol(kisayolTusu(KisayolId::Temizle), [this] { temizle(); });
    kisayol(kisayolTusu(KisayolId::IskontoEkrani), [this] { urunBilgiPaneliDegistir(); });
    kisayol(kisayolTusu(KisayolId::HizliArama), [this] { hizliAramayaGit(); });
    kisayol(kisayolTusu(KisayolId::Resim), [this] { resimGosterKisayol(); });
    kisayol(kisayolTusu(KisayolId::MuadilStoklar), [this] {
        // A key isn't disabled the way a menu entry is, so the row, the open result, the page in
        // front and the right to the menu entry are tested here.
        const int satir = grdArama->currentRow();
        if (satir >= 0 && m_arama->sonucAcik() && aramaSayfasiAcik() && m_ana.gorunur(app::AnaEleman::MnuMuadil))
            islemYap([this, satir] { m_arama->ciftTiklama(satir, QStringLiteral("muadil")); });
    });
}

void KatalogAramaSayfasi::kolonUygulayiciEkle(catalogue::KolonAyar::Uygulayici u)
{
    // Stored for later rebuilds and given to the present settings object. The copy has to come
    // before the move, which may leave u empty.
    m_uygulayicilar << u;
    m_kolonAyar->uygulayiciEkle(std::move(u));
}

// Both the search and the column settings are built with m_ayar, so new settings need a full
// rebuild. The criteria lists are loaded after it, as they belong to the new search object.
// Without company settings WebOem counts as false.
void KatalogAramaSayfasi::oturumAcildi()
{
    m_ayar = catalogue::katalogAyar(*m_ctx.properties, m_ctx.ayar ? m_ctx.ayar->WebOem : false);
    kur();
    m_arama->kriterListeleriniYukle();
}

void KatalogAramaSayfasi::setKolonDuzeltici(std::function<void(dialogs::ListDef &)> f)
{
    m_kolonDuzeltici = std::move(f);
    if (m_kolonDuzeltici) m_kolonDuzeltici(m_arama->liste());
    grdArama->reload();
}

// Rights, then the user's column values, then the corrector, then the redraw: a later step works
// on the result of the earlier one. The discount pairs of the panel follow, shifted by one because
// pair 0 is the list price.
void KatalogAramaSayfasi::kolonAyarlariniUygula()
{
    m_kolonAyar->setYetkiler(kolonYetkileri(m_ana));
    m_kolonAyar->GetGridValues();
    if (m_kolonDuzeltici) m_kolonDuzeltici(m_arama->liste());
    grdArama->reload();
    const catalogue::UrunBilgiPanelGorunum p = m_kolonAyar->panel();
    for (int i = 0; i < 7; ++i) {
        m_panelEtiket[i + 1]->setVisible(p.iskonto[i]);
        m_panelDeger[i + 1]->setVisible(p.iskonto[i]);
    }
}

// Runs an operation and reports a std::exception to the context rather than letting it out of a Qt
// slot. The caller continues after a failure, so code behind the call must cope with an operation
// that stopped halfway.
void KatalogAramaSayfasi::islemYap(const std::function<void()> &is)
{
    try {
        is();
    } catch (const std::exception &e) {
        m_ctx.hata(e);
    }
}

void KatalogAramaSayfasi::bul()
{
    islemYap([this] { m_arama->actBul(); });
}

void KatalogAramaSayfasi::temizle()
{
    islemYap([this] { m_arama->actTemizle(); });
}

void KatalogAramaSayfasi::urunBilgiPaneliDegistir()
{
    // The key works in the whole window, so the right to the panel is tested here.
    if (!m_ana.gorunur(app::AnaEleman::UrunBilgileri)) return;
    // isHidden tells the panel's own state. isVisible would also be false while another page
    // covers this one, and the switch would then go the wrong way.
    pnlUrunBilgi->setVisible(pnlUrunBilgi->isHidden());
    // Comes after the panel is shown, because panelDegerleri leaves a hidden panel alone.
    panelDegerleri();
    islemYap([this] { m_arama->urunBilgiPaneliDegisti(!pnlUrunBilgi->isHidden()); });
}

void KatalogAramaSayfasi::hizliAramayaGit()
{
    aramaSayfasinaGec();
}

void KatalogAramaSayfasi::resimGosterKisayol()
{
    // The key can arrive without a result or with another page in front, and there is then no row
    // to take the picture from.
    if (!m_arama->sonucAcik() || m_arama->sonucBos() || !aramaSayfasiAcik()) return;
    const int s = m_arama->satir();
    // A row whose IMG field is not "1" opens no window.
    if (m_arama->deger(s, QStringLiteral("IMG")) != QLatin1String("1")) return;
    resimGoster(m_arama->deger(s, QStringLiteral("stok_kodu")), m_arama->deger(s, QStringLiteral("stok_adi")), false);
}

void KatalogAramaSayfasi::stokResmiGoster(const QString &stokKodu, const QString &stokAdi)
{
    // The basket's stock is not a row of our list: nothing to walk.
    resimGoster(stokKodu, stokAdi, false);
}

void KatalogAramaSayfasi::muadilleriGoster(const QString &muadilKod)
{
    // Criteria left from an earlier search would narrow the equivalents.
    islemYap([this, muadilKod] {
        m_arama->actTemizle();
        m_arama->muadilAra(muadilKod);
    });
    // Stands outside islemYap, so the search page comes to the front even if the search for
    // equivalents fails.
    aramaSayfasinaGec();
}

void KatalogAramaSayfasi::tedarikciListesiAc()
{
    KatalogTedarikciPenceresi frm(m_ctx.data->dbSirket, *m_arama, this);
    frm.exec();
    // The supplier window works on the search object itself, so the criteria may have changed
    // however it was closed; the boxes are refreshed before kapandi is called.
    kriterleriGoster();
    islemYap([this] { catalogue::TedarikciListesi(m_ctx.data->dbSirket).kapandi(*m_arama); });
}

void KatalogAramaSayfasi::alanAyarlariAc()
{
    KatalogKolonAyarPenceresi frm(m_ctx.data->dbSirket, *m_ctx.user, m_ayar, this);
    // Columns are applied again only after the window was accepted; a cancelled one leaves the
    // grid as it is.
    if (frm.exec() == QDialog::Accepted) islemYap([this] { kolonAyarlariniUygula(); });
}

void KatalogAramaSayfasi::oemSayfasiGoster()
{
    // The OEM page gets the same row list as the picture window, so moving there also moves the
    // grid. The refresh below runs even if loading fails.
    islemYap([this] { oemSayfasi->yukle(m_liste.get(), m_arama->sonucAcik()); });
    oemSayfasi->yenile();
}

// Fills the panel from the logic's current row. It must be called again after the panel is shown,
// since a hidden panel is skipped.
void KatalogAramaSayfasi::panelDegerleri()
{
    if (pnlUrunBilgi->isHidden()) return;
    // The order matches the panel labels: list price at 0, the seven discounts at 1 to 7, the two
    // costs at 8 and 9. A change here needs the same change in sonucAlaniKur.
    static const char *const alanlar[] = {"LISTE_FIAT", "ORAN1", "ORAN2", "ORAN3", "ORAN4",
                                          "ORAN5", "ORAN6", "ORAN7", "netmaliyet", "KDVNETMALIYET"};
    const bool dolu = m_arama->sonucAcik() && !m_arama->sonucBos();
    for (int i = 0; i < 10; ++i) {
        const QString v = dolu ? m_arama->deger(m_arama->satir(), QLatin1String(alanlar[i])) : QString();
        // An empty value leaves the label blank, so a missing price doesn't look like a price of
        // zero.
        m_panelDeger[i]->setText(v.isEmpty() ? QString()
                                             : util::formatFloat(QStringLiteral(",0.00;-,0.00"), bx::db::asFloat(v)));
    }
    // With a result open the text is left alone, as it comes through urunBilgiMetniGoster.
    if (!dolu) memUrunBilgi->clear();
}

// Code and name are read when the menu opens and copied into the actions, so an action works on
// the row that was clicked. Entries that need a row are disabled without one, while a missing
// right hides the entry.
void KatalogAramaSayfasi::baglamMenusu(QMenu &menu, int satir)
{
    const bool var = satir >= 0 && m_arama->sonucAcik();
    const QString kod = var ? m_arama->deger(satir, QStringLiteral("stok_kodu")) : QString();
    const QString ad = var ? m_arama->deger(satir, QStringLiteral("stok_adi")) : QString();
    auto ekle = [&](const QString &baslik, const QKeySequence &k, auto &&is) {
        QAction *a = menu.addAction(baslik);
        a->setObjectName(baslik);
        a->setShortcut(k);
        connect(a, &QAction::triggered, this, is);
        return a;
    };
    ekle(QStringLiteral("Takip Listesine Ekle"), {}, [this, kod, ad] { if (!kod.isEmpty()) emit takipListesineEkle(kod, ad); })
        ->setEnabled(var);
    ekle(QStringLiteral("Alan Ayarları"), {}, [this] { alanAyarlariAc(); });
    ekle(QStringLiteral("Resim Göster"), messaging::kisayolTusu(messaging::KisayolId::Resim), [this] { resimGosterKisayol(); })
        ->setEnabled(var);
    QAction *muadil = ekle(QStringLiteral("Muadillerini Göster"), messaging::kisayolTusu(messaging::KisayolId::MuadilStoklar), [this, satir] {
        islemYap([this, satir] { m_arama->ciftTiklama(satir, QStringLiteral("muadil")); });
    });
    muadil->setEnabled(var);
    muadil->setVisible(m_ana.gorunur(app::AnaEleman::MnuMuadil));
    ekle(QStringLiteral("Tamamlayıcı Ürünleri Göster"), {}, [this, satir] {
        islemYap([this, satir] { m_arama->ciftTiklama(satir, QStringLiteral("tamamlayici")); });
    })->setVisible(false);
    ekle(QStringLiteral("Cari Bazda Stok Hareket"), kisayolTusu(Kisayol::CariBazdaStokHareket),
         [this, kod] { if (!kod.isEmpty()) emit cariBazdaStokHareket(kod); })
        ->setEnabled(var);
    ekle(QStringLiteral("Stok Hareket"), kisayolTusu(Kisayol::StokHareket),
         [this, kod] { if (!kod.isEmpty()) emit stokHareket(kod); })
        ->setVisible(m_ana.gorunur(app::AnaEleman::MnuStokHareket));
    ekle(QStringLiteral("Stok Bazında Sipariş Bakiyelerini Göster"), {},
         [this, kod] { if (!kod.isEmpty()) emit stokBazindaSiparisBakiyesi(kod); })
        ->setVisible(m_ana.gorunur(app::AnaEleman::MnuStokBazindaBakiye));
    ekle(QStringLiteral("Cari Bazında Sipariş Bakiyelerini Göster"), {}, [this] { emit cariBazindaSiparisBakiyesi(); })
        ->setVisible(m_ana.gorunur(app::AnaEleman::MnuCariBazindaBakiye));
    ekle(QStringLiteral("Stok Kodu Kopyala"), kisayolTusu(Kisayol::Kopyala), [this] {
        // The copied field comes from the current cell, so the entry works for the cell the user
        // is in despite its caption; without a column nothing is copied.
        const QModelIndex i = grdArama->view()->currentIndex();
        const dialogs::ListColumn *c = i.isValid() ? grdArama->model()->column(i.column()) : nullptr;
        if (c) catalogue::hucreKopyala(m_arama->liste(), grdArama->currentRow(), c->field, *m_ctx.dialogs);
    })->setEnabled(var);
}

bool KatalogAramaSayfasi::eventFilter(QObject *o, QEvent *e)
{
    if (o == memUrunBilgi) {
        if (e->type() == QEvent::KeyRelease) catalogue::urunBilgiKoruma::tusBirakildi(*m_ctx.dialogs);
        // Qt sends ShortcutOverride before it looks for a shortcut. Accepting it turns the key
        // into a plain key press, which comes through here again and is swallowed as well.
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride) {
            auto *k = static_cast<QKeyEvent *>(e);
            if (catalogue::urunBilgiKoruma::tusYutulur(k->key(), k->modifiers())) {
                e->accept();
                return true;
            }
        }
        // Returns before the Enter rule below, so Enter in the information text doesn't start a
        // search.
        return false;
    }
    // A label has no click signal, so the release of the mouse button serves as one.
    if (o == lblTedarikci && e->type() == QEvent::MouseButtonRelease) {
        tedarikciListesiAc();
        return true;
    }
    if (o == edtHizli && e->type() == QEvent::MouseButtonDblClick) {
        // The double click selects the whole search text; the line edit alone would select one
        // word.
        edtHizli->selectAll();
        return true;
    }
    // Outside the result list Enter searches, as a default button would.
    if (e->type() == QEvent::KeyPress && qobject_cast<QWidget *>(o) && o != grdArama->view()->viewport()) {
        auto *k = static_cast<QKeyEvent *>(e);
        // While the search button is disabled Enter starts nothing and goes on to the widget.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && btnBul->isEnabled()) {
            // With the list open Enter picks an entry, so the key is left to the box.
            if (auto *c = qobject_cast<QComboBox *>(o); c && c->view()->isVisible()) return false;
            bul();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

// ---- IAramaView ---------------------------------------------------------

void KatalogAramaSayfasi::kriterleriGoster()
{
    const catalogue::AramaKriter &k = m_arama->kriter();
    // Marks the time during which the boxes are filled from the criteria. The blockers below
    // silence the named widgets but not their children, such as the line edit inside cmbTedarikci.
    m_gosteriliyor = true;
    const QSignalBlocker b1(cmbAracMarka), b2(cmbAracModel), b3(cmbStokDurumu), b4(edtHizli), b5(cmbTedarikci),
        b6(cmbAnaKategori), b7(cmbAltKategori), b8(cmbAltGrup2), b9(chkKampanya), b10(chkYeni), b11(edtOrjinalKodu),
        b12(edtGrupKodu), b13(chkYedek);
    metinListesi(cmbAracMarka, k.AracMarkalar, k.AracMarka);
    metinListesi(cmbAracModel, k.AracModeller, k.AracModel);
    cmbStokDurumu->setCurrentIndex(k.StokDurumu);
    // Text is set only if it differs, so the cursor keeps its place when the criteria come back
    // while the user types.
    if (edtHizli->text() != k.Hizli) edtHizli->setText(k.Hizli);
    // The entries are compared first and the supplier box is refilled only when they changed,
    // since clearing it also drops its text and selection.
    if (QStringList mevcut = [this] {
            QStringList l;
            for (int i = 0; i < cmbTedarikci->count(); ++i) l << cmbTedarikci->itemText(i);
            return l;
        }();
        mevcut != k.Tedarikciler) {
        cmbTedarikci->clear();
        cmbTedarikci->addItems(k.Tedarikciler);
    }
    cmbTedarikci->setCurrentIndex(cmbTedarikci->findText(k.Tedarikci, Qt::MatchExactly));
    // Has to follow setCurrentIndex, which changes the edit text too. For a text that isn't in the
    // list the index becomes -1 and the text is then put back.
    cmbTedarikci->setEditText(k.Tedarikci);
    kodListesi(cmbAnaKategori, k.AnaKategoriler, k.AnaKategori);
    kodListesi(cmbAltKategori, k.AltKategoriler, k.AltKategori);
    kodListesi(cmbAltGrup2, k.AltGruplar2, k.AltGrup2);
    chkKampanya->setChecked(k.Kampanya);
    chkYeni->setChecked(k.Yeni);
    if (edtOrjinalKodu->text() != k.OrjinalKodu) edtOrjinalKodu->setText(k.OrjinalKodu);
    if (edtGrupKodu->text() != k.GrupKodu) edtGrupKodu->setText(k.GrupKodu);
    chkYedek->setChecked(k.Yedek);
    m_gosteriliyor = false;
}

QWidget *KatalogAramaSayfasi::kriterKutusu(catalogue::ProfilOgesi oge) const
{
    using O = catalogue::ProfilOgesi;
    switch (oge) {
    case O::KriterAracMarka: return cmbAracMarka;
    case O::KriterAracModel: return cmbAracModel;
    case O::KriterStokDurumu: return cmbStokDurumu;
    case O::KriterTedarikci: return cmbTedarikci;
    case O::KriterAnaKategori: return cmbAnaKategori;
    case O::KriterAltKategori: return cmbAltKategori;
    case O::KriterAltGrup2: return cmbAltGrup2;
    case O::KriterKampanya: return chkKampanya;
    case O::KriterYeni: return chkYeni;
    case O::KriterOrjinalKodu: return edtOrjinalKodu;
    case O::KriterGrupKodu: return edtGrupKodu;
    case O::KriterYedek: return chkYedek;
    case O::FirsatUrunleri: return btnFirsat;
    case O::BulDugmesi: return btnBul;
    // Elements without a widget on this page give null, so a caller must test the result.
    default: return nullptr;
    }
}

// Gives null for an element that has no label stored.
QLabel *KatalogAramaSayfasi::kriterEtiketi(catalogue::ProfilOgesi oge) const { return m_kriterEtiket.value(int(oge)); }

bool KatalogAramaSayfasi::aramaSayfasiAcik() const { return m_ana.aktifSayfa() == AnaSayfa::Arama; }

void KatalogAramaSayfasi::aramaSayfasinaGec()
{
    if (!aramaSayfasiAcik()) m_ana.sayfaGoster(AnaSayfa::Arama);
    if (QAction *a = m_ana.sayfaDugmesi(AnaSayfa::Arama)) a->setChecked(true);
    // A page change also sets the focus, through sayfaDegisti, but with the page already in front
    // no change is made, so it is set here as well.
    hizliAramayaOdaklan();
}

void KatalogAramaSayfasi::stokListesiSekmesineGec() { sonucSekmeleri->setCurrentIndex(0); }
void KatalogAramaSayfasi::hizliAramayaOdaklan() { edtHizli->setFocus(Qt::ShortcutFocusReason); }
void KatalogAramaSayfasi::sonucListesineOdaklan() { grdArama->view()->setFocus(Qt::OtherFocusReason); }
void KatalogAramaSayfasi::bulEtkin(bool etkin) { btnBul->setEnabled(etkin); }

void KatalogAramaSayfasi::sonucDegisti()
{
    // The grid is reloaded before the row is set, as the row number belongs to the new result.
    grdArama->reload();
    if (m_arama->sonucAcik() && !m_arama->sonucBos()) grdArama->setCurrentRow(m_arama->satir());
    panelDegerleri();
    // A small result may be complete already; then the timer is stopped, which also ends the
    // reading left over from an earlier result.
    if (m_arama->okumaSuruyor()) m_okuma->start();
    else m_okuma->stop();
    // The result replaced is freed after the window has shown the new one.
    QTimer::singleShot(0, this, [this] {
        if (m_arama) m_arama->eskiSonucuBirak();
    });
}

void KatalogAramaSayfasi::gorunumDegisti(bool katalog)
{
    btnGorunum->setText(m_arama->gorunumDugmesiMetni());
    // Pictures need taller rows than the small marks.
    grdArama->view()->verticalHeader()->setDefaultSectionSize(katalog ? 150 : fontMetrics().height() + 6);
}

QTime KatalogAramaSayfasi::aktifSure() const
{
    const QTime t = QTime::fromString(m_ana.aktifSureMetni(), QStringLiteral("hh:mm:ss"));
    // Text that doesn't read as hh:mm:ss counts as zero, so the logic gets a valid time.
    return t.isValid() ? t : QTime(0, 0);
}

bool KatalogAramaSayfasi::urunBilgiPaneliAcik() const { return !pnlUrunBilgi->isHidden(); }
void KatalogAramaSayfasi::urunBilgiMetniGoster(const QString &metin) { memUrunBilgi->setPlainText(metin); }

// Tells how many rows fill the screen. A viewport of 600 with rows of 24 gives 600 / 24 + 1 = 26,
// and with picture rows of 150 it gives 5.
int KatalogAramaSayfasi::ekrandakiSatir() const
{
    const TableView *v = grdArama->view();
    const int satir = v->verticalHeader()->defaultSectionSize();
    // Guards the division below against a row height of zero.
    if (satir <= 0) return 0;
    // A search run from another page comes before the grid is laid out: the
    // window's height is then an upper bound of what the grid will show.
    const int yukseklik = v->isVisible() && v->viewport()->height() >= satir ? v->viewport()->height() : window()->height();
    // The last row may show in part.
    return yukseklik / satir + 1;
}

// ---- IKatalogIslemleri --------------------------------------------------

void KatalogAramaSayfasi::SepeteEkle(const QString &stokKodu, const QString &gonderimYeri)
{
    // Requests are passed on to the basket; without one set they have no effect. The two window
    // requests below treat m_ekler the same way.
    if (m_sepet) m_sepet->SepeteEkle(stokKodu, gonderimYeri);
}

void KatalogAramaSayfasi::muadilPenceresi(const QString &stokKodu, const QString &muadilKod)
{
    if (m_ekler) m_ekler->muadilPenceresi(stokKodu, muadilKod);
}

void KatalogAramaSayfasi::tamamlayiciPenceresi(const QString &stokKodu)
{
    if (m_ekler) m_ekler->tamamlayiciPenceresi(stokKodu);
}

void KatalogAramaSayfasi::resimGoster(const QString &stokKodu, const QString &stokAdi, bool listeBagli)
{
    // The earlier picture window is closed first, so that one is open at a time.
    if (m_resim) m_resim->close();
    // Only a window bound to the list gets m_liste to step through; otherwise it shows the one
    // stock it was given.
    auto *frm = new KatalogResimPenceresi(m_ctx.data->dbSirket, stokKodu, stokAdi, listeBagli ? m_liste.get() : nullptr,
                                          this);
    // Set before yukle, so that a failure while loading already finds its handler. open returns at
    // once, which lets the picture load into a window that is already shown.
    frm->hataYakala = [this](const std::exception &e) { m_ctx.hata(e); };
    m_resim = frm;
    frm->open();
    frm->yukle();
}

} // namespace bx::ui
