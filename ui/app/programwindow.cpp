#include "ui/app/programwindow.h"

#include "accounts/export.h"
#include "accounts/vade.h"
#include "app/program.h"
#include "errors/hata.h"
#include "errors/mailsend.h"
#include "settings/properties.h"
#include "signin/datalistemodul.h"
#include "signin/programuser.h"
#include "ui/accounts/frmvadehesap.h"
#include "ui/accounts/hesapmodulu.h"
#include "ui/app/anasayfalar.h"
#include "ui/app/frmlistemain.h"
#include "ui/basket/sepetmodulu.h"
#include "ui/catalogue/katalogaramasayfasi.h"
#include "ui/catalogue/katalogekleri.h"
#include "ui/catalogue/kataloglarsayfasi.h"
#include "ui/catalogue/katalogsekmeleri.h"
#include "ui/catalogue/surumprofilihedefi.h"
#include "ui/basket/sepetsayfasi.h"
#include "ui/common/frmhata.h"
#include "ui/common/yerlesim.h"
#include "ui/common/uygulama.h"
#include "ui/common/widgetdialogs.h"
#include "ui/orders/siparismodulu.h"
#include "ui/messaging/mesajmodulu.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

namespace bx::ui {

ProgramWindow::ProgramWindow(app::Program &program) : m_program(program)
{
    m_ana = std::make_unique<TfrmListeMain>(program.context(), program.guncelleme());
    if (auto *wd = dynamic_cast<WidgetDialogs *>(&program.dialogs())) {
        wd->setWindow(m_ana.get());
        // "Excel'e Aktar" of the lookup dialogs.
        wd->setExporter([wd](const dialogs::ListDef &liste) { accounts::SaveToExcel(liste, *wd); });
        TfrmListeMain *ana = m_ana.get();
        // A click on a pending-order popup opens the approval desk.
        wd->setPopupClickHandler([ana] {
            ana->sayfaGoster(AnaSayfa::SatisDestek);
            QMetaObject::invokeMethod(ana->sayfa(AnaSayfa::SatisDestek), "altSayfaGoster", Q_ARG(QString, kSiparisOnay));
            ana->oneGetir();
        });
    }
    sayfalariKur();
    // The remembered layout, now that the lists it keeps exist.
    m_ana->yerlesim().geriYukle();
    hataYakalamayiKur();
}

ProgramWindow::~ProgramWindow()
{
    // The window goes while the error capture can still take what its closing raises.
    m_ana.reset();
    m_program.context().hataYakala = nullptr;
    if (Uygulama *u = Uygulama::instance())
        u->setYakalayici({});
}

bool ProgramWindow::baslat()
{
    return m_ana->baslat();
}

// Each subsystem puts its pages and menu entries into the window here, in
// the order of the toolbar.
void ProgramWindow::sayfalariKur()
{
    TfrmListeMain &ana = *m_ana;
    signin::AppContext &ctx = m_program.context();

    // Catalogue: the search page (and the OEM price page it owns).
    m_arama = new KatalogAramaSayfasi(ctx, ana);
    ana.sayfaKoy(AnaSayfa::Arama, m_arama);
    ana.sayfaGoster(AnaSayfa::Arama);
    ana.yerlesim().listeEkle(QStringLiteral("grdArama"), m_arama->grdArama);

    // Basket: basket, ordering and payment; the add-to-basket entry of every product list.
    m_sepet = new SepetModulu(ana, ctx, m_program.stok());
    // Double click / Enter on a search row opens the basket line editor.
    m_arama->setSepetIslemleri(m_sepet);

    // Orders: the orders page, the sales-support desk, the representatives' balances and the
    // search list's balance windows.
    m_siparis = new SiparisModulu(ana, ctx);
    QObject::connect(m_arama, &KatalogAramaSayfasi::stokBazindaSiparisBakiyesi, m_siparis, &SiparisModulu::stokBazindaBakiye);
    QObject::connect(m_arama, &KatalogAramaSayfasi::cariBazindaSiparisBakiyesi, m_siparis, &SiparisModulu::cariBazindaBakiye);
    m_siparis->setAramaBakiyeGorunur([arama = m_arama] {
        const dialogs::ListColumn *b = arama->arama().liste().column(QStringLiteral("stok_bakiye"));
        return b && b->visible;
    });

    // Catalogue extras: equivalents (from the result list and the basket's "M"),
    // complementary groups and the follow list.
    auto *ekler = new KatalogEkleri(ctx, ana, *m_arama);
    QObject::connect(m_sepet->sepetSayfasi(), &SepetSayfasi::muadilIstendi, ekler, &KatalogEkleri::muadilGoster);
    QObject::connect(ekler, &KatalogEkleri::sepetDegisti, m_sepet, [this, &ana] {
        if (ana.aktifSayfa() == AnaSayfa::Sepet) m_sepet->sepetSayfasi()->sayfaAcildi();
    });

    // "Kataloglar": the online catalogues, read when the page is first shown.
    auto *kataloglar = new KataloglarSayfasi(ctx.data->dbSirket, *ctx.dialogs);
    kataloglar->hataYakala = [&ctx](const std::exception &e) { ctx.hata(e); };
    ana.sayfaKoy(AnaSayfa::Kataloglar, kataloglar);
    QObject::connect(&ana, &AnaPencere::sayfaDegisti, kataloglar, [kataloglar](AnaSayfa s) {
        if (s == AnaSayfa::Kataloglar) kataloglar->yukle();
    });

    // Edition profile, run after the column configuration so that its column changes win;
    // the search and basket lists take its column changes at every rebuild of their columns.
    auto profil = std::make_shared<SurumProfiliHedefi>(ana, *m_arama);
    SepetSayfasi *sepetSayfasi = m_sepet->sepetSayfasi();
    profil->digerOge = [sepetSayfasi](catalogue::ProfilOgesi oge, bool gorunur) {
        QWidget *w = oge == catalogue::ProfilOgesi::SepetTumunuSil   ? static_cast<QWidget *>(sepetSayfasi->btnTumSepetiSil)
                     : oge == catalogue::ProfilOgesi::SepetTumunuSec ? static_cast<QWidget *>(sepetSayfasi->chkTumunuSec)
                                                                     : nullptr;
        if (w) w->setVisible(gorunur);
        return w != nullptr;
    };
    ana.logic().hooks.surumProfili = [&ctx, profil] {
        catalogue::surumProfiliUygula(ctx.properties->CompanyBr(), *ctx.user, *profil);
    };
    sepetSayfasi->setKolonDuzeltici([&ctx](dialogs::ListDef &l) {
        catalogue::surumProfiliKolonlari(ctx.properties->CompanyBr(), *ctx.user, catalogue::ProfilListesi::Sepet, l);
    });
    m_arama->setKolonDuzeltici([&ctx](dialogs::ListDef &l) {
        catalogue::surumProfiliKolonlari(ctx.properties->CompanyBr(), *ctx.user, catalogue::ProfilListesi::Arama, l);
    });

    // Accounts: finance, representative, sales-support and brand-sales lists, after the
    // basket's maturity warning; the search list's movement entries.
    m_hesap = new HesapModulu(ana, ctx);
    QObject::connect(m_arama, &KatalogAramaSayfasi::cariBazdaStokHareket, m_hesap, &HesapModulu::cariStokHareketAc);
    QObject::connect(m_arama, &KatalogAramaSayfasi::stokHareket, m_hesap, &HesapModulu::stokHareketAc);

    // Accounts: "Ortalama Vade Hesabı".
    QObject::connect(&ana, &AnaPencere::ortalamaVadeIstendi, &ana, [&ana] {
        accounts::VadeHesaplayici hesap;
        TfrmVadeHesap frm(hesap, &ana);
        frm.exec();
    });

    // Messaging: server messages, banners, ticker, requests, returns, the
    // external catalogue and the small tools. A banner's search runs on the
    // search page: its texts in the quick-search and brand boxes, "Bul", and
    // both boxes cleared again.
    m_mesaj = new MesajModulu(ana, ctx);
    KatalogAramaSayfasi *arama = m_arama;
    m_mesaj->setAramaYap([arama, &ana](const QString &metin, const QString &marka) {
        catalogue::AramaKriter &k = arama->arama().kriter();
        k.Hizli = metin;
        k.Tedarikci = marka;
        arama->kriterleriGoster();
        ana.sayfaGoster(AnaSayfa::Arama);
        arama->bul();
        k.Hizli.clear();
        k.Tedarikci.clear();
        arama->kriterleriGoster();
    });

    // Catalogue extras on the other pages: the product lists, the follow lists and the
    // upkeep windows of sales support, after the pages that hold their tabs.
    auto *sekmeler = new KatalogSekmeleri(ctx, ana, *m_sepet);
    profil->digerOge = [sekmeler, diger = profil->digerOge](catalogue::ProfilOgesi oge, bool gorunur) {
        if (oge != catalogue::ProfilOgesi::BugunGirenSekmesi) return diger(oge, gorunur);
        sekmeler->setBugunGirenGorunur(gorunur);
        return true;
    };
}

void ProgramWindow::hataYakalamayiKur()
{
    signin::AppContext &ctx = m_program.context();
    TfrmListeMain *ana = m_ana.get();
    errors::ErrorCapture::Hooks kancalar;
    kancalar.closeWaitPopup = [&ctx] {
        if (auto *wd = dynamic_cast<WidgetDialogs *>(ctx.dialogs))
            while (wd->waitDepth() > 0)
                wd->endWait();
    };
    kancalar.connectionCheck = [&ctx] { ctx.data->BaglantiKontrol(); };
    kancalar.exitProgram = [ana] { ana->logic().oturumuKapat(); };
    kancalar.activeWindow = [ana] {
        // The caption the user sees on the window in front.
        QWidget *w = QApplication::activeModalWidget();
        if (!w)
            w = QApplication::activeWindow();
        if (!w)
            w = ana;
        return w->windowTitle();
    };
    kancalar.sender = [] { return Uygulama::olayKaynagi(); };
    kancalar.context = [&ctx] {
        return errors::ReportContext{ctx.properties->Company, ctx.user->CariKodu, ctx.user->Cariisim};
    };
    m_hataEkrani = std::make_unique<HataEkrani>();
    m_hataYakalama = std::make_unique<errors::ErrorCapture>(*ctx.dialogs, *m_hataEkrani, errors::mailSettings(*ctx.properties), kancalar);
    ctx.hataYakala = [this](const std::exception &e) { m_hataYakalama->handle(e); };
    // What no handler caught reaches the same capture, through whichever one the context holds.
    if (Uygulama *u = Uygulama::instance())
        u->setYakalayici([&ctx](const std::exception &e, const QString &) { ctx.hata(e); });
}

} // namespace bx::ui
