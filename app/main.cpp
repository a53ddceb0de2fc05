// Program entry: one copy per desktop, the embedded demo database on first
// use, then the program's window, which runs the sign-in.
#include "app/program.h"
#include "app/singleinstance.h"
#include "signin/guncellemekontrol.h"
#include "ui/app/frmlistemain.h"
#include "ui/app/programwindow.h"
#include "ui/common/uygulama.h"
#include "ui/common/widgetdialogs.h"

#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <cstdio>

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

} // namespace

int main(int argc, char **argv)
{
    if (!ekranVar()) {
        std::fprintf(stderr, "Bexora bir ekran bulamadı: DISPLAY tanımlı değil.\n"
                             "Bir masaüstü oturumunda çalıştırın ya da QT_QPA_PLATFORM=offscreen verin.\n");
        return 2;
    }
    bx::ui::Uygulama app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Bexora"));
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));

    bx::ui::WidgetDialogs dialogs;
    // An installed update starts once this copy has let go of everything.
    QString yeniSurum;
    const int sonuc = [&] {
        bx::app::SingleInstance tekKopya(QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
        if (!tekKopya.birincil()) {
            dialogs.uyari(QStringLiteral("Program zaten çalışıyor"), int(bx::dialogs::UyariTip::Dikkat));
            return 1;
        }

        bx::app::Program program(dialogs);
        if (!program.demoVeritabaniHazirla())
            return 1;

        bx::ui::ProgramWindow pencere(program);
        bx::ui::TfrmListeMain &ana = pencere.pencere();
        QObject::connect(&tekKopya, &bx::app::SingleInstance::oneGetir, &ana, &bx::ui::TfrmListeMain::oneGetir);

        int kod = 0;
        if (pencere.baslat()) {
            if (qEnvironmentVariable("BEXORA_OLCUM") == QLatin1String("1"))
                ana.sorusuzKapat(); // measured start: the window is ready, nothing more to do
            else
                kod = app.exec();
        }
        yeniSurum = program.guncelleme().baslatilacakProgram();
        return kod;
    }();
    if (!yeniSurum.isEmpty())
        QProcess::startDetached(yeniSurum, {});
    return sonuc;
}
