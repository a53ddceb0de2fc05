// Quick-text search end to end: criteria -> list procedure -> rows ready in
// the grid's model, against the same statements replayed through the raw
// sqlite3 API (captured from the engine while the search ran).
#include "embedded/engine.h"
#include "benchcommon.h"
#include "catalogue/arama.h"
#include "catalogue/katalogayar.h"
#include "db/connection.h"
#include "dialogs/dialogs.h"
#include "signin/programuser.h"
#include "ui/common/listmodel.h"
#include "replay.h"

#include <QElapsedTimer>
#include <QHash>
#include <QTime>
#include <sqlite3.h>
#include <memory>
#include <stdexcept>

using namespace bx::catalogue;
using namespace bx::signin;
using namespace bx::ui;

namespace bench {

namespace {

// The search page without a screen: the model is what a grid would show.
class ModelView : public IAramaView {
public:
    bx::ui::ListModel model;
    TAramaSayfasi *page = nullptr;
    void kriterleriGoster() override {}
    bool aramaSayfasiAcik() const override { return true; }
    void aramaSayfasinaGec() override {}
    void stokListesiSekmesineGec() override {}
    void hizliAramayaOdaklan() override {}
    void sonucListesineOdaklan() override {}
    void bulEtkin(bool) override {}
    void sonucDegisti() override
    {
        model.setList(&page->liste());
        // What the first screenful needs: every cell of the first rows formatted.
        const int rows = qMin(model.rowCount(), 40);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < model.columnCount(); ++c) {
                const QModelIndex i = model.index(r, c);
                (void)model.data(i, Qt::DisplayRole);
                (void)model.data(i, Qt::DecorationRole);
                (void)model.data(i, Qt::BackgroundRole);
            }
    }
    void gorunumDegisti(bool) override {}
    QTime aktifSure() const override { return QTime(0, 5); }
    bool urunBilgiPaneliAcik() const override { return false; }
    void urunBilgiMetniGoster(const QString &) override {}
};

} // namespace

int search(const Options &o)
{
    const QString path = demoDatabase(o);
    const int items = itemsOf(o, path);
    bx::db::Connection c(QStringLiteral("bench"));
    c.openEmbedded(path, bx::embedded::engine());
    auto *h = static_cast<sqlite3 *>(c.sqliteHandle());
    if (!h)
        throw std::runtime_error("the search bench needs the SQLite driver");

    TProgramUser user;
    user.KullaniciTipi = 0;
    user.Plasiyermi = QStringLiteral("H");
    user.KullaniciKodu = user.CariKodu = QStringLiteral("120.01.0001");
    user.TerninalNo = 1;
    user.Aramayapsin = true;
    KatalogAyar ayar;
    SessizDialogs dialogs;
    ModelView view;
    TAramaSayfasi page(c, user, ayar, dialogs, view);
    view.page = &page;

    const QStringList texts = searchWords(o);
    QHash<QString, QStringList> captured;
    {
        StatementCapture cap(h);
        for (const QString &t : texts) {
            page.kriter().Hizli = t;
            cap.statements.clear();
            cap.on = true;
            page.actBul();
            page.tumunuOku();
            cap.on = false;
            if (cap.statements.isEmpty())
                throw std::runtime_error("no statement was captured for " + t.toStdString());
            captured.insert(t, cap.statements);
        }
    }

    // Each word measured against its replay in the same round, so that the
    // load of the machine falls on both alike. On a connection of its own the
    // replay's log line empties the search's page cache and the search's the
    // replay's; --shared-replay runs both on the search's connection.
    const std::unique_ptr<RawReplay> rawp = o.sharedReplay ? std::make_unique<RawReplay>(h) : std::make_unique<RawReplay>(path);
    RawReplay &raw = *rawp;
    QHash<QString, QList<double>> ours, first, base;
    QHash<QString, int> rows;
    QList<double> allOurs, allBase;
    for (int run = 0; run < o.runs; ++run) {
        for (const QString &t : texts) {
            page.kriter().Hizli = t;
            QElapsedTimer timer;
            timer.start();
            page.actBul();
            const double f = double(timer.nsecsElapsed()) / 1e6;
            // The rest of a large result, read as the page reads it between key presses.
            page.tumunuOku();
            const double m = double(timer.nsecsElapsed()) / 1e6;
            rows[t] = page.satirSayisi();
            first[t] << f;

            timer.restart();
            raw.run(captured.value(t));
            const double b = double(timer.nsecsElapsed()) / 1e6;
            ours[t] << m;
            base[t] << b;
            allOurs << m;
            allBase << b;
        }
    }
    if (!dialogs.gosterilen.isEmpty())
        throw std::runtime_error("the search showed a message: " + dialogs.gosterilen.first().toStdString());
    for (const QString &t : texts) {
        const double m = median(ours.value(t)), b = median(base.value(t));
        print(QStringLiteral("search-word"),
              {QStringLiteral("items=%1").arg(items), QStringLiteral("word=\"%1\"").arg(t),
               QStringLiteral("rows=%1").arg(rows.value(t)), QStringLiteral("first_ms=%1").arg(median(first.value(t)), 0, 'f', 2),
               QStringLiteral("median_ms=%1").arg(m, 0, 'f', 2),
               QStringLiteral("baseline_ms=%1").arg(b, 0, 'f', 2), QStringLiteral("ratio=%1").arg(m / b, 0, 'f', 2)});
    }
    const double m = median(allOurs), b = median(allBase);
    print(QStringLiteral("search"),
          {QStringLiteral("items=%1").arg(items), QStringLiteral("searches=%1").arg(allOurs.size()),
           QStringLiteral("words=%1").arg(texts.size()), QStringLiteral("median_ms=%1").arg(m, 0, 'f', 2),
           QStringLiteral("baseline_ms=%1").arg(b, 0, 'f', 2), QStringLiteral("ratio=%1").arg(m / b, 0, 'f', 2)});
    return 0;
}

} // namespace bench
