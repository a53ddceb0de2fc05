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
#include "ui/app/anasayfalar.h"
#include "ui/app/frmlistemain.h"
#include "ui/basket/sepetmodulu.h"
#include "ui/catalogue/katalogaramasayfasi.h"
#include "ui/common/frmhata.h"
#include "ui/common/yerlesim.h"
#include "ui/common/uygulama.h"
#include "ui/common/widgetdialogs.h"

#include <QApplication>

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
            if (auto *bos = qobject_cast<BosSayfa *>(ana->sayfa(AnaSayfa::SatisDestek)))
                bos->altSayfaGoster(kSiparisOnay);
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

    // Entries whose windows come with their own features: shown, disabled until then.
    ana.eylem(QStringLiteral("Takip Listesi Denetle"))->setEnabled(false);
    ana.eylem(QStringLiteral("Müşteri Bilgileri"))->setEnabled(false);

    // Accounts: "Ortalama Vade Hesabı".
    QObject::connect(&ana, &AnaPencere::ortalamaVadeIstendi, &ana, [&ana] {
        accounts::VadeHesaplayici hesap;
        TfrmVadeHesap frm(hesap, &ana);
        frm.exec();
    });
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
