// bexora-bench: whole-figure benchmarks. Each figure is one line
//   BENCH <name> <key>=<value> ... median_ms=<m> [baseline_ms=<b> ratio=<r>]
// where the baseline, when there is one, is measured in the same run.
#include "benchcommon.h"

#include "app/program.h"

#include <QApplication>
#include <QCoreApplication>
#include <memory>
#include <QStringList>
#include <cstdio>

namespace bench {
int startup(const Options &o);
int startupBaseline(int argc, char **argv);
int search(const Options &o);
int searchUi(const Options &o);
QByteArray searchUiPlatform();
int basket(const Options &o);
int orders(const Options &o);
int catalogueExtras(const Options &o);
int accounts(const Options &o);
} // namespace bench

int main(int argc, char **argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "startup-baseline")
        return bench::startupBaseline(argc, argv);
    // The search figures end in the grid's model or the whole window, which need a GUI application.
    const bool gui = argc > 1
                     && (QByteArray(argv[1]) == "search" || QByteArray(argv[1]) == "search-ui"
                         || QByteArray(argv[1]) == "accounts");
    if (gui && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray(argv[1]) == "search-ui" ? bench::searchUiPlatform() : QByteArray("offscreen"));
    std::unique_ptr<QCoreApplication> appPtr(gui ? new QApplication(argc, argv) : new QCoreApplication(argc, argv));
    QCoreApplication &app = *appPtr;
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr,
                     "usage: bexora-bench <generate|lookup|search|search-ui|startup|basket|orders|catalogue-extras|accounts|messaging|all> [--items N] [--runs R] [--path FILE] [--words \"w1,w2,...\"] [--shared-replay]\n");
        return 2;
    }
    const QString what = args.takeFirst();
    bench::Options o = bench::parseOptions(args);
    // The figures run the program's code as the program runs it, its allocator's settings included.
    bx::app::serbestBellegiSakla();
    try {
        if (what == QLatin1String("generate"))
            return bench::generate(o);
        if (what == QLatin1String("lookup"))
            return bench::lookup(o);
        if (what == QLatin1String("search"))
            return bench::search(o);
        if (what == QLatin1String("search-ui"))
            return bench::searchUi(o);
        if (what == QLatin1String("startup"))
            return bench::startup(o);
        if (what == QLatin1String("basket"))
            return bench::basket(o);
        if (what == QLatin1String("orders"))
            return bench::orders(o);
        if (what == QLatin1String("catalogue-extras"))
            return bench::catalogueExtras(o);
        if (what == QLatin1String("accounts"))
            return bench::accounts(o);
        if (what == QLatin1String("messaging"))
            return bench::messaging(o);
        if (what == QLatin1String("all")) {
            int rc = bench::generate(o);
            rc |= bench::lookup(o);
            rc |= bench::search(o);
            return rc;
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bexora-bench: %s\n", e.what());
        return 1;
    }
    std::fprintf(stderr, "bexora-bench: unknown benchmark '%s'\n", qPrintable(what));
    return 2;
}
