// Program entry: one copy per desktop, the embedded demo database on first
// use, then the main window, which runs the sign-in.
#include "app/appcontext.h"
#include "app/singleinstance.h"
#include "embedded/demodata.h"
#include "errors/hata.h"
#include "errors/mailsend.h"
#include "settings/properties.h"
#include "signin/datalistemodul.h"
#include "signin/programuser.h"
#include "ui/frmhata.h"
#include "ui/frmlistemain.h"
#include "ui/widgetdialogs.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLocale>
#include <QThread>
#include <cstdio>
#include <exception>

namespace {

bool ekranVar()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
           || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

// The demo database is made in the background so that the waiting popup stays alive.
bool demoVeritabaniHazirla(TProperties &p, bx::Dialogs &d)
{
    if (!p.GetHostName().isEmpty())
        return true;
    const QString yol = p.embeddedDbPath();
    if (QFileInfo(yol).size() > 0)
        return true;
    QDir().mkpath(QFileInfo(yol).absolutePath());
    bx::WaitScope bekle(d, QStringLiteral("Demo veritabanı hazırlanıyor..."));
    QString hata;
    QEventLoop dongu;
    QThread *is = QThread::create([&] {
        try {
            bx::embedded::createDemoDatabase(yol, bx::embedded::DemoOptions{});
        } catch (const std::exception &e) {
            hata = QString::fromUtf8(e.what());
        }
    });
    QObject::connect(is, &QThread::finished, &dongu, &QEventLoop::quit);
    is->start();
    dongu.exec();
    is->wait();
    delete is;
    if (!hata.isEmpty()) {
        d.uyari(QStringLiteral("Demo veritabanı oluşturulamadı: ") + hata, int(bx::UyariTip::Uyari));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (!ekranVar()) {
        std::fprintf(stderr, "Bexora bir ekran bulamadı: DISPLAY tanımlı değil.\n"
                             "Bir masaüstü oturumunda çalıştırın ya da QT_QPA_PLATFORM=offscreen verin.\n");
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Bexora"));
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));

    bx::WidgetDialogs dialogs;
    bx::SingleInstance tekKopya(QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
    if (!tekKopya.birincil()) {
        dialogs.uyari(QStringLiteral("Program zaten çalışıyor"), int(bx::UyariTip::Dikkat));
        return 1;
    }

    AppObjects nesneler(dialogs);
    AppContext &ctx = nesneler.context();
    if (!demoVeritabaniHazirla(nesneler.properties(), dialogs))
        return 1;

    TfrmListeMain ana(ctx);
    dialogs.setWindow(&ana);
    dialogs.setPopupClickHandler([&ana] {
        ana.sayfaGoster(AnaSayfa::SatisDestek);
        QMetaObject::invokeMethod(ana.sayfa(AnaSayfa::SatisDestek), "altSayfaGoster", Q_ARG(QString, kSiparisOnay));
        ana.oneGetir();
    });
    QObject::connect(&tekKopya, &bx::SingleInstance::oneGetir, &ana, &TfrmListeMain::oneGetir);

    TfrmHataView hataGorunumu;
    bx::ErrorCapture::Hooks kancalar;
    kancalar.closeWaitPopup = [&dialogs] {
        while (dialogs.waitDepth() > 0)
            dialogs.endWait();
    };
    kancalar.connectionCheck = [&ctx] { ctx.data->BaglantiKontrol(); };
    kancalar.exitProgram = [&ana] { ana.logic().oturumuKapat(); };
    kancalar.activeWindow = [] {
        QWidget *w = QApplication::activeWindow();
        return w ? QString::fromLatin1(w->metaObject()->className()) : QString();
    };
    kancalar.context = [&ctx] {
        return bx::ReportContext{ctx.properties->Company, ctx.user->CariKodu, ctx.user->Cariisim};
    };
    bx::ErrorCapture hataYakalama(dialogs, hataGorunumu, bx::mailSettings(*ctx.properties), kancalar);
    ctx.hataYakala = [&hataYakalama](const std::exception &e) { hataYakalama.handle(e); };

    if (!ana.baslat())
        return 0;
    if (qEnvironmentVariable("BEXORA_OLCUM") == QLatin1String("1")) {
        // Measured start: the window is ready, nothing more to do.
        ana.sorusuzKapat();
        return 0;
    }
    return app.exec();
}
