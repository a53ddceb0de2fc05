/*
 * Wires the order logic to the main window. The constructor creates the logic objects, builds
 * three pages over them, and connects tab openings, page changes and main-window hooks to the
 * loading of data, which for the pages waits until a user has signed in. The remaining methods
 * open modal windows: each builds a logic object and its form on the stack and runs the form until
 * it closes. Those that transfer to the ERP first refresh the settings and share one lazily
 * created adapter from erp(). Most failures end in hata().
 */
#include "ui/orders/siparismodulu.h"
#include "signin/appcontext.h"
#include "db/values.h"
#include "db/connection.h"
#include "erp/simuleerp.h"
#include "orders/kontrolfisi.h"
#include "orders/siparisbirlestirme.h"
#include "orders/siparisdetay.h"
#include "orders/sipariskapatma.h"
#include "settings/companysettings.h"
#include "settings/properties.h"
#include "signin/datalistemodul.h"
#include "signin/programuser.h"
#include "ui/common/popups.h"
#include "ui/common/anapencere.h"
#include "ui/orders/bakiyeislemmasasisekmesi.h"
#include "ui/orders/frmsiparisbakiyeislemleri.h"
#include "ui/orders/frmsiparisbakiyelistesi.h"
#include "ui/orders/frmsiparisbirlestirme.h"
#include "ui/orders/frmsiparisdetay.h"
#include "ui/orders/frmsipariskapatma.h"
#include "ui/orders/islemlersekmesi.h"
#include "ui/orders/musterisiparisbakiyelerisekmesi.h"
#include "ui/orders/sekmelisayfa.h"
#include "ui/orders/siparisbakiyelerisekmesi.h"
#include "ui/orders/siparisonaysayfasi.h"
#include "ui/orders/siparissayfasi.h"
#include "ui/orders/siparistakipsekmesi.h"
#include "ui/common/grid.h"
#include "accounts/export.h"
#include "catalogue/katalogayar.h"
#include "catalogue/sonucgrid.h"

#include <QDateEdit>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace bx::ui {

using namespace orders;

// Passes the requests of the balance desk on to the module. The delivery-note window is opened
// with bakiyeIslemleri set to true, which sets this path apart from the order detail window, where
// it stays false.
struct SiparisModulu::MasaView : IBakiyeIslemMasasiView {
    SiparisModulu &m;
    explicit MasaView(SiparisModulu &mod) : m(mod) {}
    void irsaliyeAc(const QString &cariKod) override { m.irsaliyeAc(cariKod, true); }
    void kapatmaAc(const QString &cariKod) override { m.kapatmaAc(cariKod); }
};

// The logic objects must exist before the tabs, which take references to them. The module is a
// child of the main window and is deleted with it at the latest.
SiparisModulu::SiparisModulu(AnaPencere &ana, signin::AppContext &ctx) : QObject(&ana), m_ana(ana), m_ctx(ctx)
{
    db::Connection &c = ctx.data->dbSirket;
    dialogs::Dialogs &dlg = *ctx.dialogs;
    signin::TProgramUser &u = *ctx.user;
    auto hataYakala = [this](const std::exception &e) { hata(e); };

    m_onay = std::make_unique<SiparisOnay>(c, dlg, u);
    m_onaysiz = std::make_unique<SiparisTakip>(c, u, false);
    m_onayli = std::make_unique<SiparisTakip>(c, u, true);
    m_bakiyeler = std::make_unique<SiparisBakiyeleri>(c, dlg, u);
    m_masa = std::make_unique<BakiyeIslemMasasi>(c, dlg, u);
    m_masaView = std::make_unique<MasaView>(*this);
    m_masa->setView(m_masaView.get());

    // "Sipariş": the customer's orders and the order balances.
    auto *onaysiz = new SiparisTakipSekmesi(*m_onaysiz);
    auto *onayli = new SiparisTakipSekmesi(*m_onayli);
    auto *bakiye = new SiparisBakiyeleriSekmesi(*m_bakiyeler);
    for (SiparisTakipSekmesi *s : {onaysiz, onayli}) s->setHataYakala(hataYakala);
    // Only the tab over m_onayli gets a basket function; the tab over m_onaysiz is left without
    // one.
    onayli->setSepeteEkle([this](const QVariant &no, bool dolu) {
        siparisToSepet(m_ctx.data->dbSirket, *m_ctx.dialogs, *m_ctx.user, no, dolu);
    });
    bakiye->setHataYakala(hataYakala);
    bakiye->setIslemler([this](const db::RowSet &r) { kararlarAc(r); });
    bakiye->setExcel([this](const dialogs::ListDef &l) {
        try {
            accounts::SaveToExcel(l, *m_ctx.dialogs);
        } catch (const std::exception &e) {
            hata(e);
        }
    });
    m_siparisSayfa = new SiparisSayfasi(onaysiz, onayli, bakiye);
    ana.sayfaKoy(AnaSayfa::Siparis, m_siparisSayfa);

    // "Satış Destek": the desk and the order operations.
    m_onaySayfa = new SiparisOnaySayfasi(*m_onay);
    m_onaySayfa->setHataYakala(hataYakala);
    // Replaces the page's own fallback, a plain isVisible(), with the stricter test in onayOnde().
    m_onaySayfa->setOnayOnde([this] { return onayOnde(); });
    m_onaySayfa->setDetayAc([this](qint64 no) { siparisDetayAc(no); });
    auto *masa = new BakiyeIslemMasasiSekmesi(*m_masa);
    masa->setHataYakala(hataYakala);
    m_islemler = new IslemlerSekmesi(masa);
    // Lambdas are needed here because the signals carry no arguments and Qt does not apply the
    // default arguments of a member function. The calls arrive with an empty customer code and so
    // open the windows without a customer.
    connect(m_islemler, &IslemlerSekmesi::irsaliyeIstendi, this, [this] { irsaliyeAc(); });
    connect(m_islemler, &IslemlerSekmesi::kapatmaIstendi, this, [this] { kapatmaAc(); });
    connect(m_islemler, &IslemlerSekmesi::markaKapatmaIstendi, this, &SiparisModulu::markaKapatmaAc);
    m_satisDestek = new SekmeliSayfa(QStringLiteral("Satış Destek"));
    m_satisDestek->sekmeEkle(m_onaySayfa, QStringLiteral("Sipariş Onay"));
    m_satisDestek->sekmeEkle(m_islemler, QStringLiteral("İşlemler"));
    ana.sayfaKoy(AnaSayfa::SatisDestek, m_satisDestek);
    connect(m_satisDestek, &SekmeliSayfa::sekmeAcildi, this, [this, masa](QWidget *w) {
        // The page can be shown before anyone has signed in; loading waits until then.
        if (!m_ana.logic().girisYapildi()) return;
        if (w == m_onaySayfa) m_onay->yenile();
        if (w == m_islemler) masa->btnYenileClick();
    });

    // "Sipariş İşlemleri" of the representatives.
    m_plsBakiye = new MusteriSiparisBakiyeleriSekmesi([this] { return plsSiparisBakiye(m_ctx.data->dbSirket, *m_ctx.user); });
    m_plsBakiye->setHataYakala(hataYakala);
    m_siparisIslemleri = new SekmeliSayfa(QStringLiteral("Sipariş İşlemleri"));
    m_siparisIslemleri->sekmeEkle(m_plsBakiye, QStringLiteral("Müşteri Sipariş Bakiyeleri"));
    ana.sayfaKoy(AnaSayfa::SiparisIslemleri, m_siparisIslemleri);
    connect(m_siparisIslemleri, &SekmeliSayfa::sekmeAcildi, this, [this](QWidget *w) {
        if (w == m_plsBakiye && m_ana.logic().girisYapildi()) m_plsBakiye->btnYenileClick();
    });

    connect(&ana, &AnaPencere::sayfaDegisti, this, [this](AnaSayfa s) {
        if (s == AnaSayfa::Siparis && m_ana.logic().girisYapildi()) {
            // The default range goes into the logic object first and then into the date boxes.
            // Both are needed, because btnGetirClick copies the boxes back into the logic object
            // and would otherwise restore the old range.
            m_bakiyeler->varsayilanTarihler(QDate::currentDate());
            m_siparisSayfa->bakiyeler->edtBaslangic->setDate(m_bakiyeler->baslangic);
            m_siparisSayfa->bakiyeler->edtBitis->setDate(m_bakiyeler->bitis);
            m_siparisSayfa->sayfaAcildi();
        }
    });

    app::ListeMainHooks &h = ana.logic().hooks;
    h.siparisOnay = [this] { m_onay->yenile(); };
    // Returns true when the fetch leaves at least one row. An exception from getir() goes to the
    // caller of the hook.
    h.siparisBakiyeleri = [this] {
        m_bakiyeler->getir();
        return m_bakiyeler->satirSayisi() > 0;
    };

    // Status icons and the open-order hint of the balance list.
    bakiye->setDurumKolonu([this](dialogs::ListColumn &c) {
        // The keys are matched against the values of the STOK_DURUM column; each gets the icon the
        // catalogue uses for the same code.
        for (const char *k : {"1VAR", "2KRT", "3YOL", "3ARA", "3MAL", "4SU", "5YOK"})
            c.iconMap.insert(QString::fromLatin1(k), catalogue::stokDurumIkon(QString::fromLatin1(k)));
        // Column positions are looked up in the row set at each call, so the hint does not depend
        // on column order. A missing column gives an empty hint, and so does a failed lookup,
        // which is not reported through hata().
        c.hint = [this](const db::RowSet &rows, int row) {
            const int d = rows.indexOf(QStringLiteral("STOK_DURUM"));
            const int s = rows.indexOf(QStringLiteral("stok_kodu"));
            if (d < 0 || s < 0) return QString();
            try {
                return catalogue::stokDurumIpucu(m_ctx.data->dbSirket, *m_ctx.user, catalogue::katalogAyar(*m_ctx.properties, false),
                                                 db::asText(rows.at(row, d)), db::asText(rows.at(row, s)));
            } catch (const std::exception &) {
                return QString();
            }
        };
    });
}

SiparisModulu::~SiparisModulu()
{
    // Members are destroyed in reverse order of declaration, so m_masaView goes before m_masa.
    // Without this line the desk logic would hold a dangling view pointer while it is being
    // destroyed.
    m_masa->setView(nullptr);
}

void SiparisModulu::hata(const std::exception &e) { m_ctx.hata(e); }

// Rebuilds m_ayar from the current properties, so a window opened after a settings change works
// with the new values. The empty settings object stands in while the context has none.
void SiparisModulu::ayarlariYenile()
{
    static const settings::TAyar bos;
    m_ayar = siparisAyarlari(*m_ctx.properties, m_ctx.ayar ? *m_ctx.ayar : bos);
}

// Creates the object at the first call that finds an open embedded database with a path, and
// returns that same object afterwards. Until then the result is null and nothing is remembered, so
// a later call tries again.
erp::SimuleErp *SiparisModulu::simuleErp()
{
    db::Connection &c = m_ctx.data->dbSirket;
    // The simulated ERP works on the embedded company tables; an installation
    // on SQL Server needs the ERP's own library, which this build does not have.
    if (!m_erp && c.isOpen() && c.dialect() == db::Dialect::Embedded && !c.embeddedPath().isEmpty())
        m_erp = std::make_unique<erp::SimuleErp>(c.embeddedPath());
    return m_erp.get();
}

// The adapter is created once and keeps the simuleErp() pointer of that moment, which may be null.
// Company and user data are set again at each call, so they follow the current context.
erp::NetOpenX &SiparisModulu::erp()
{
    if (!m_netopenx) m_netopenx = std::make_unique<erp::NetOpenX>(simuleErp(), *m_ctx.dialogs);
    m_netopenx->setSirketBilgileri(m_ctx.properties->AktarimSirketi, m_ctx.user->TicarisetUser, m_ctx.user->TicarisetPassword);
    return *m_netopenx;
}

// True only if the "Satış Destek" page is active, its approval tab is in front and the program
// itself is active.
bool SiparisModulu::onayOnde() const
{
    return m_ana.aktifSayfa() == AnaSayfa::SatisDestek && m_satisDestek->aktifSekme() == m_onaySayfa
           && m_ana.logic().programAktif();
}

// Reuses an open connection and otherwise tries to connect. Null means that no connection could be
// made, and callers must check for it.
db::Connection *SiparisModulu::netsisBaglantisi()
{
    signin::TDataListeModul &d = *m_ctx.data;
    if (d.dbNetsis.isOpen() || d.NetsisBaglan()) return &d.dbNetsis;
    return nullptr;
}

// The form is declared after the logic object it refers to, so it is destroyed first. If
// siparisAc() returns false, no window is shown.
void SiparisModulu::siparisDetayAc(qint64 siparisNo)
{
    ayarlariYenile();
    SiparisDetay logic(m_ctx.data->dbSirket, *m_ctx.dialogs, *m_ctx.user, m_ayar, erp());
    TfrmSiparisDetay frm(logic, &m_ana);
    frm.setHataYakala([this](const std::exception &e) { hata(e); });
    frm.setIrsaliye([this](const QString &cari) { irsaliyeAc(cari); });
    if (!frm.siparisAc(siparisNo)) return;
    // Opened from the desk: without the background cover.
    Dimmer *k = m_ana.findChild<Dimmer *>();
    // The cover is lifted only while the modal window runs, and only if the main window has one.
    if (k) k->suspend();
    frm.exec();
    if (k) k->resume();
}

// An empty customer code leads to ac(), where bakiyeIslemleri plays no part. The button on the
// "İşlemler" tab takes that path; the balance desk arrives at cariIleAc(code, true) and the order
// detail window at cariIleAc(code, false).
void SiparisModulu::irsaliyeAc(const QString &cariKod, bool bakiyeIslemleri)
{
    ayarlariYenile();
    try {
        // The connection is passed as a function, so it is not opened here but when the logic
        // object calls for it.
        SiparisBirlestirme logic(
            m_ctx.data->dbSirket, [this] { return netsisBaglantisi(); }, *m_ctx.dialogs, *m_ctx.user, m_ayar,
            erp());
        TfrmSiparisBirlestirme frm(logic, &m_ana);
        frm.setHataYakala([this](const std::exception &e) { hata(e); });
        frm.setKontrolFisi([this](const QString &no, const QString &cari) { kontrolFisiYazdir(no, cari); });
        if (cariKod.isEmpty())
            logic.ac();
        else
            logic.cariIleAc(cariKod, bakiyeIslemleri);
        frm.exec();
    } catch (const std::exception &e) {
        hata(e);
    }
}

// Works like irsaliyeAc: an empty code opens the window without a customer, any other code opens
// it for that customer.
void SiparisModulu::kapatmaAc(const QString &cariKod)
{
    ayarlariYenile();
    try {
        SiparisKapatma logic(SiparisKapatma::Pencere::SiparisCari, m_ctx.data->dbSirket, *m_ctx.dialogs, *m_ctx.user, m_ayar, erp());
        TfrmSiparisKapatma frm(logic, &m_ana);
        frm.setHataYakala([this](const std::exception &e) { hata(e); });
        if (cariKod.isEmpty())
            logic.ac();
        else
            logic.cariIleAc(cariKod);
        frm.exec();
    } catch (const std::exception &e) {
        hata(e);
    }
}

void SiparisModulu::markaKapatmaAc()
{
    ayarlariYenile();
    try {
        // The same logic class and form as in kapatmaAc, switched to brand mode by Pencere::Marka.
        // This mode is opened without a customer code.
        SiparisKapatma logic(SiparisKapatma::Pencere::Marka, m_ctx.data->dbSirket, *m_ctx.dialogs, *m_ctx.user, m_ayar, erp());
        TfrmSiparisKapatma frm(logic, &m_ana);
        frm.setHataYakala([this](const std::exception &e) { hata(e); });
        logic.ac();
        frm.exec();
    } catch (const std::exception &e) {
        hata(e);
    }
}

void SiparisModulu::kararlarAc(const db::RowSet &bakiyeler)
{
    BakiyeIslemKarar logic(m_ctx.data->dbSirket, *m_ctx.dialogs, *m_ctx.user);
    logic.yukle(bakiyeler);
    // While no function has been set through setAramaBakiyeGorunur, the balance counts as hidden.
    logic.bakiyeGorunur = m_aramaBakiye && m_aramaBakiye();
    TfrmSiparisBakiyeIslemleri frm(logic, &m_ana);
    frm.setHataYakala([this](const std::exception &e) { hata(e); });
    frm.exec();
}

void SiparisModulu::stokBazindaBakiye(const QString &stokKodu)
{
    try {
        dialogs::ListDef l = stokMusteriSiparisListesi();
        // The rows are loaded before the form is built, so a failing statement leads to hata() and
        // no window appears.
        l.rows = stokMusteriSiparis(m_ctx.data->dbSirket, stokKodu);
        TfrmSiparisBakiyeListesi frm(QStringLiteral("Müşteri Sipariş Bakiyeleri"), l, &m_ana);
        frm.exec();
    } catch (const std::exception &e) {
        hata(e);
    }
}

void SiparisModulu::cariBazindaBakiye()
{
    try {
        dialogs::ListDef l = cariBazindaBakiyeListesi();
        // The orders:: prefix is required: inside the class the plain name finds the member
        // function itself, which takes no arguments.
        l.rows = orders::cariBazindaBakiye(m_ctx.data->dbSirket, *m_ctx.user);
        TfrmSiparisBakiyeListesi frm(QStringLiteral("Müşteri bazında sipariş bakiyeleri"), l, &m_ana);
        frm.exec();
    } catch (const std::exception &e) {
        hata(e);
    }
}

// Returns without a preview when there is no ERP database connection or when yukle() returns
// false.
void SiparisModulu::kontrolFisiYazdir(const QString &irsaliyeNo, const QString &cariKod)
{
    db::Connection *netsis = netsisBaglantisi();
    if (!netsis) return;
    KontrolFisi fis(*netsis, *m_ctx.dialogs, m_ctx.user->KullaniciKodu);
    if (!fis.yukle(irsaliyeNo, cariKod)) return;
    const report::Report r = fis.rapor();
    QPrinter printer(QPrinter::HighResolution);
    // The layout is set before the preview is created, so the preview starts with the page size
    // and orientation of the report.
    printer.setPageLayout(r.pageLayout);
    printer.setDocName(r.title);
    QPrintPreviewDialog onizleme(&printer, &m_ana);
    onizleme.setWindowTitle(r.title);
    // The preview emits this signal whenever it needs the pages again. Capturing the report by
    // reference works because exec() blocks until the preview closes, while r is still alive.
    QObject::connect(&onizleme, &QPrintPreviewDialog::paintRequested, &onizleme, [&r](QPrinter *p) { r.print(*p); });
    onizleme.exec();
}

} // namespace bx::ui
