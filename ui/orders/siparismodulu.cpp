#include "ui/orders/siparismodulu.h"
#include "app/appcontext.h"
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
#include "ui/bxpopups.h"
#include "ui/frmlistemain.h"
#include "ui/katalogarama.h"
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
#include "ui/bxgrid.h"
#include "accounts/export.h"
#include "catalogue/katalogayar.h"
#include "catalogue/arama.h"
#include "catalogue/sonucgrid.h"

#include <QDateEdit>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

using namespace bx::orders;

struct TSiparisModulu::MasaView : BakiyeIslemMasasiView {
    TSiparisModulu &m;
    explicit MasaView(TSiparisModulu &mod) : m(mod) {}
    void irsaliyeAc(const QString &cariKod) override { m.irsaliyeAc(cariKod, true); }
    void kapatmaAc(const QString &cariKod) override { m.kapatmaAc(cariKod); }
};

TSiparisModulu::TSiparisModulu(TfrmListeMain &ana, AppContext &ctx) : QObject(&ana), m_ana(ana), m_ctx(ctx)
{
    bx::db::Connection &c = ctx.data->dbSirket;
    bx::Dialogs &dlg = *ctx.dialogs;
    TProgramUser &u = *ctx.user;
    auto hataYakala = [this](const std::exception &e) { hata(e); };

    m_onay = std::make_unique<SiparisOnay>(c, dlg, u);
    m_onaysiz = std::make_unique<SiparisTakip>(c, u, false);
    m_onayli = std::make_unique<SiparisTakip>(c, u, true);
    m_bakiyeler = std::make_unique<SiparisBakiyeleri>(c, dlg, u);
    m_masa = std::make_unique<BakiyeIslemMasasi>(c, dlg, u);
    m_masaView = std::make_unique<MasaView>(*this);
    m_masa->setView(m_masaView.get());

    // "Sipariş": the customer's orders and the order balances.
    auto *onaysiz = new TSiparisTakipSekmesi(*m_onaysiz);
    auto *onayli = new TSiparisTakipSekmesi(*m_onayli);
    auto *bakiye = new TSiparisBakiyeleriSekmesi(*m_bakiyeler);
    for (TSiparisTakipSekmesi *s : {onaysiz, onayli}) s->setHataYakala(hataYakala);
    onayli->setSepeteEkle([this](const QVariant &no, bool dolu) {
        siparisToSepet(m_ctx.data->dbSirket, *m_ctx.dialogs, *m_ctx.user, no, dolu);
    });
    bakiye->setHataYakala(hataYakala);
    bakiye->setIslemler([this](const bx::RowSet &r) { kararlarAc(r); });
    bakiye->setExcel([this](const bx::ListDef &l) {
        try {
            SaveToExcel(l, *m_ctx.dialogs);
        } catch (const std::exception &e) {
            hata(e);
        }
    });
    m_siparisSayfa = new TSiparisSayfasi(onaysiz, onayli, bakiye);
    ana.sayfaKoy(AnaSayfa::Siparis, m_siparisSayfa);

    // "Satış Destek": the desk and the order operations.
    m_onaySayfa = new TSiparisOnaySayfasi(*m_onay);
    m_onaySayfa->setHataYakala(hataYakala);
    m_onaySayfa->setOnayOnde([this] { return onayOnde(); });
    m_onaySayfa->setDetayAc([this](qint64 no) { siparisDetayAc(no); });
    auto *masa = new TBakiyeIslemMasasiSekmesi(*m_masa);
    masa->setHataYakala(hataYakala);
    m_islemler = new TIslemlerSekmesi(masa);
    connect(m_islemler, &TIslemlerSekmesi::irsaliyeIstendi, this, [this] { irsaliyeAc(); });
    connect(m_islemler, &TIslemlerSekmesi::kapatmaIstendi, this, [this] { kapatmaAc(); });
    connect(m_islemler, &TIslemlerSekmesi::markaKapatmaIstendi, this, &TSiparisModulu::markaKapatmaAc);
    m_satisDestek = new TSekmeliSayfa(QStringLiteral("Satış Destek"));
    m_satisDestek->sekmeEkle(m_onaySayfa, QStringLiteral("Sipariş Onay"));
    m_satisDestek->sekmeEkle(m_islemler, QStringLiteral("İşlemler"));
    ana.sayfaKoy(AnaSayfa::SatisDestek, m_satisDestek);
    connect(m_satisDestek, &TSekmeliSayfa::sekmeAcildi, this, [this, masa](QWidget *w) {
        if (!m_ana.logic().girisYapildi()) return;
        if (w == m_onaySayfa) m_onay->yenile();
        if (w == m_islemler) masa->btnYenileClick();
    });

    // "Sipariş İşlemleri" of the representatives.
    m_plsBakiye = new TMusteriSiparisBakiyeleriSekmesi([this] { return plsSiparisBakiye(m_ctx.data->dbSirket, *m_ctx.user); });
    m_plsBakiye->setHataYakala(hataYakala);
    m_siparisIslemleri = new TSekmeliSayfa(QStringLiteral("Sipariş İşlemleri"));
    m_siparisIslemleri->sekmeEkle(m_plsBakiye, QStringLiteral("Müşteri Sipariş Bakiyeleri"));
    ana.sayfaKoy(AnaSayfa::SiparisIslemleri, m_siparisIslemleri);
    connect(m_siparisIslemleri, &TSekmeliSayfa::sekmeAcildi, this, [this](QWidget *w) {
        if (w == m_plsBakiye && m_ana.logic().girisYapildi()) m_plsBakiye->btnYenileClick();
    });

    connect(&ana, &TfrmListeMain::sayfaDegisti, this, [this](AnaSayfa s) {
        if (s == AnaSayfa::Siparis && m_ana.logic().girisYapildi()) {
            m_bakiyeler->varsayilanTarihler(QDate::currentDate());
            m_siparisSayfa->bakiyeler->edtBaslangic->setDate(m_bakiyeler->baslangic);
            m_siparisSayfa->bakiyeler->edtBitis->setDate(m_bakiyeler->bitis);
            m_siparisSayfa->sayfaAcildi();
        }
    });

    ListeMainHooks &h = ana.logic().hooks;
    h.siparisOnay = [this] { m_onay->yenile(); };
    h.siparisBakiyeleri = [this] {
        m_bakiyeler->getir();
        return m_bakiyeler->satirSayisi() > 0;
    };

    // The search list's balance windows.
    if (auto *arama = qobject_cast<TKatalogAramaSayfasi *>(ana.sayfa(AnaSayfa::Arama))) {
        connect(arama, &TKatalogAramaSayfasi::stokBazindaSiparisBakiyesi, this, &TSiparisModulu::stokBazindaBakiye);
        connect(arama, &TKatalogAramaSayfasi::cariBazindaSiparisBakiyesi, this, &TSiparisModulu::cariBazindaBakiye);
    }
    // Status icons and the open-order hint of the balance list.
    bakiye->setDurumKolonu([this](bx::ListColumn &c) {
        for (const char *k : {"1VAR", "2KRT", "3YOL", "3ARA", "3MAL", "4SU", "5YOK"})
            c.iconMap.insert(QString::fromLatin1(k), katalog::stokDurumIkon(QString::fromLatin1(k)));
        c.hint = [this](const bx::RowSet &rows, int row) {
            const int d = rows.indexOf(QStringLiteral("STOK_DURUM"));
            const int s = rows.indexOf(QStringLiteral("stok_kodu"));
            if (d < 0 || s < 0) return QString();
            try {
                return katalog::stokDurumIpucu(m_ctx.data->dbSirket, *m_ctx.user, katalogAyar(*m_ctx.properties, false),
                                               bx::db::asText(rows.at(row, d)), bx::db::asText(rows.at(row, s)));
            } catch (const std::exception &) {
                return QString();
            }
        };
    });
}

TSiparisModulu::~TSiparisModulu()
{
    m_masa->setView(nullptr);
}

void TSiparisModulu::hata(const std::exception &e) { m_ctx.hata(e); }

void TSiparisModulu::ayarlariYenile()
{
    static const TAyar bos;
    m_ayar = siparisAyarlari(*m_ctx.properties, m_ctx.ayar ? *m_ctx.ayar : bos);
}

bx::erp::SimuleErp *TSiparisModulu::simuleErp()
{
    bx::db::Connection &c = m_ctx.data->dbSirket;
    // The simulated ERP works on the embedded company tables; an installation
    // on SQL Server needs the ERP's own library, which this build does not have.
    if (!m_erp && c.isOpen() && c.dialect() == bx::db::Dialect::Embedded && !c.embeddedPath().isEmpty())
        m_erp = std::make_unique<bx::erp::SimuleErp>(c.embeddedPath());
    return m_erp.get();
}

bx::erp::NetOpenX &TSiparisModulu::erp()
{
    if (!m_netopenx) m_netopenx = std::make_unique<bx::erp::NetOpenX>(simuleErp(), *m_ctx.dialogs);
    m_netopenx->setSirketBilgileri(m_ctx.properties->AktarimSirketi, m_ctx.user->TicarisetUser, m_ctx.user->TicarisetPassword);
    return *m_netopenx;
}

bool TSiparisModulu::onayOnde() const
{
    return m_ana.aktifSayfa() == AnaSayfa::SatisDestek && m_satisDestek->aktifSekme() == m_onaySayfa
           && m_ana.logic().programAktif();
}

bx::db::Connection *TSiparisModulu::netsisBaglantisi()
{
    TDataListeModul &d = *m_ctx.data;
    if (d.dbNetsis.isOpen() || d.NetsisBaglan()) return &d.dbNetsis;
    return nullptr;
}

void TSiparisModulu::siparisDetayAc(qint64 siparisNo)
{
    ayarlariYenile();
    SiparisDetay logic(m_ctx.data->dbSirket, *m_ctx.dialogs, *m_ctx.user, m_ayar, erp());
    TfrmSiparisDetay frm(logic, &m_ana);
    frm.setHataYakala([this](const std::exception &e) { hata(e); });
    frm.setIrsaliye([this](const QString &cari) { irsaliyeAc(cari); });
    if (!frm.siparisAc(siparisNo)) return;
    // Opened from the desk: without the background cover.
    bx::BxDimmer *k = m_ana.karartma();
    if (k) k->suspend();
    frm.exec();
    if (k) k->resume();
}

void TSiparisModulu::irsaliyeAc(const QString &cariKod, bool bakiyeIslemleri)
{
    ayarlariYenile();
    try {
        SiparisBirlestirme logic(m_ctx.data->dbSirket, [this] { return netsisBaglantisi(); }, *m_ctx.dialogs, *m_ctx.user, m_ayar,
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

void TSiparisModulu::kapatmaAc(const QString &cariKod)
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

void TSiparisModulu::markaKapatmaAc()
{
    ayarlariYenile();
    try {
        SiparisKapatma logic(SiparisKapatma::Pencere::Marka, m_ctx.data->dbSirket, *m_ctx.dialogs, *m_ctx.user, m_ayar, erp());
        TfrmSiparisKapatma frm(logic, &m_ana);
        frm.setHataYakala([this](const std::exception &e) { hata(e); });
        logic.ac();
        frm.exec();
    } catch (const std::exception &e) {
        hata(e);
    }
}

void TSiparisModulu::kararlarAc(const bx::RowSet &bakiyeler)
{
    BakiyeIslemKarar logic(m_ctx.data->dbSirket, *m_ctx.dialogs, *m_ctx.user);
    logic.yukle(bakiyeler);
    // "Bakiye" shows when the search list shows its balance column.
    if (auto *arama = qobject_cast<TKatalogAramaSayfasi *>(m_ana.sayfa(AnaSayfa::Arama)))
        if (const bx::ListColumn *b = arama->arama().liste().column(QStringLiteral("stok_bakiye"))) logic.bakiyeGorunur = b->visible;
    TfrmSiparisBakiyeIslemleri frm(logic, &m_ana);
    frm.setHataYakala([this](const std::exception &e) { hata(e); });
    frm.exec();
}

void TSiparisModulu::stokBazindaBakiye(const QString &stokKodu)
{
    try {
        bx::ListDef l = stokMusteriSiparisListesi();
        l.rows = stokMusteriSiparis(m_ctx.data->dbSirket, stokKodu);
        TfrmSiparisBakiyeListesi frm(QStringLiteral("Müşteri Sipariş Bakiyeleri"), l, &m_ana);
        frm.exec();
    } catch (const std::exception &e) {
        hata(e);
    }
}

void TSiparisModulu::cariBazindaBakiye()
{
    try {
        bx::ListDef l = cariBazindaBakiyeListesi();
        l.rows = bx::orders::cariBazindaBakiye(m_ctx.data->dbSirket, *m_ctx.user);
        TfrmSiparisBakiyeListesi frm(QStringLiteral("Müşteri bazında sipariş bakiyeleri"), l, &m_ana);
        frm.exec();
    } catch (const std::exception &e) {
        hata(e);
    }
}

void TSiparisModulu::kontrolFisiYazdir(const QString &irsaliyeNo, const QString &cariKod)
{
    bx::db::Connection *netsis = netsisBaglantisi();
    if (!netsis) return;
    KontrolFisi fis(*netsis, *m_ctx.dialogs, m_ctx.user->KullaniciKodu);
    if (!fis.yukle(irsaliyeNo, cariKod)) return;
    const bx::report::Report r = fis.rapor();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(r.pageLayout);
    printer.setDocName(r.title);
    QPrintPreviewDialog onizleme(&printer, &m_ana);
    onizleme.setWindowTitle(r.title);
    QObject::connect(&onizleme, &QPrintPreviewDialog::paintRequested, &onizleme, [&r](QPrinter *p) { r.print(*p); });
    onizleme.exec();
}
