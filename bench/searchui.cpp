// bexora-bench search-ui: the whole main window, built as `main` builds it
// (app::Program and ui::ProgramWindow) on the offscreen platform, signed in as
// the demo dealer, on the search page. Per search text: from setting the
// quick-search text and pressing "Bul" to
//   first  - the grid's viewport painted with a screenful of rows (or with
//            every row, when fewer fill it);
//   all    - every row of the result read and the window painted after.
// Rows may arrive at once or in slices from the event loop: the figure only
// watches what the window shows (the grid's rows, its viewport's paints and
// the page's row count), so it holds for either.
// Baselines, each replayed raw in the same round as the window's search: the
// statements the search ran, the result stopped after the screenful (first)
// and read whole (all).
#include "app/program.h"
#include "benchcommon.h"
#include "catalogue/arama.h"
#include "db/connection.h"
#include "db/query.h"
#include "embedded/engine.h"
#include "replay.h"
#include "settings/properties.h"
#include "signin/appcontext.h"
#include "signin/datalistemodul.h"
#include "ui/app/frmlistemain.h"
#include "ui/app/programwindow.h"
#include "ui/catalogue/katalogaramasayfasi.h"
#include "ui/common/grid.h"
#include "ui/common/listmodel.h"
#include "ui/common/widgetdialogs.h"
#include "ui/signin/frmgirisekrani.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTimer>
#include <cstdio>
#include <sqlite3.h>
#include <functional>
#include <memory>
#include <stdexcept>

using namespace bx::ui;

namespace bench {

namespace {

constexpr qint64 kSureNs = 120LL * 1000 * 1000 * 1000; // one search may not take longer

// Watches the paints of the grid's viewport for two states of the grid: the
// state a paint shows is the state when it starts. A frame is done when the
// window's update request that painted it returns (the window's paint and its
// flush to the screen), not when the event loop next returns: by then an idle
// slice of reading may have run as well.
class BoyaGozcusu : public QObject {
public:
    BoyaGozcusu(QWidget &viewport, const QElapsedTimer &saat) : m_viewport(viewport), m_pencere(*viewport.window()), m_saat(saat)
    {
        m_viewport.installEventFilter(this);
        m_pencere.installEventFilter(this);
    }
    ~BoyaGozcusu() override
    {
        m_viewport.removeEventFilter(this);
        m_pencere.removeEventFilter(this);
    }

    void bekle(std::function<bool()> ilk, std::function<bool()> tum)
    {
        m_ilk = std::move(ilk);
        m_tum = std::move(tum);
        ilkBoyandi = tumBoyandi = false;
        ilkBitti = tumBitti = -1;
    }
    bool ilkBoyandi = false, tumBoyandi = false;
    // When the frames were done (the figure's clock); -1 when a paint came
    // outside an update request of the window.
    qint64 ilkBitti = -1, tumBitti = -1;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == &m_pencere && e->type() == QEvent::UpdateRequest && !m_istekte) {
            m_istekte = true;
            const bool ilkOnce = ilkBoyandi, tumOnce = tumBoyandi;
            static_cast<QObject &>(m_pencere).event(e); // QWidget::event is protected; this is the same call
            m_istekte = false;
            if (!ilkOnce && ilkBoyandi) ilkBitti = m_saat.nsecsElapsed();
            if (!tumOnce && tumBoyandi) tumBitti = m_saat.nsecsElapsed();
            return true;
        }
        if (o == &m_viewport && e->type() == QEvent::Paint) {
            if (!ilkBoyandi && m_ilk && m_ilk())
                ilkBoyandi = true;
            if (!tumBoyandi && m_tum && m_tum())
                tumBoyandi = true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    QWidget &m_viewport;
    QWidget &m_pencere;
    const QElapsedTimer &m_saat;
    bool m_istekte = false;
    std::function<bool()> m_ilk, m_tum;
};

// Rows of the result read so far: the query's own, not the page's row
// count, which may have to read the rest of the result to answer.
int okunan(KatalogAramaSayfasi &s) { return s.arama().qryListe().rowCount(); }

void olayIsle(const QElapsedTimer &saat, qint64 baslangic, const char *ne)
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (saat.nsecsElapsed() - baslangic > kSureNs)
        throw std::runtime_error(std::string("the window did not reach ") + ne + " in time");
}

// The rows the list procedure returns for the page's criteria, read whole
// through a connection of the figure's own.
int tamSatirSayisi(const QString &path, KatalogAramaSayfasi &s, const bx::signin::TProgramUser &user)
{
    bx::db::Connection c(QStringLiteral("bench-say"));
    c.openEmbedded(path, bx::embedded::engine());
    bx::db::Query q(c, QStringLiteral("EXEC ") + s.arama().prosedurAdi() + bx::catalogue::kListeParametreleri);
    bx::catalogue::listeParametreleri(s.arama().kriter(), user, s.ayar().CompanyBr).bind(q);
    q.open();
    return q.rowCount();
}

} // namespace

QByteArray searchUiPlatform()
{
    // The offscreen platform's own screen is 800x600; the window is measured
    // on a common desktop's screen instead, whose screenful it then shows.
    static QTemporaryFile ayar(QDir::tempPath() + QStringLiteral("/bexora-bench-ekran-XXXXXX.json"));
    if (!ayar.isOpen() && !ayar.open())
        return "offscreen";
    ayar.write(R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": true,)"
               R"( "screens": [{"name": "bench", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
               R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    ayar.flush();
    return "offscreen:configfile=" + ayar.fileName().toUtf8();
}

int searchUi(const Options &o)
{
    const QString path = demoDatabase(o);
    const int items = itemsOf(o, path);

    // The program's own settings, remembered layout and caches stay in a folder of the figure.
    QTemporaryDir klasor;
    if (!klasor.isValid())
        throw std::runtime_error("cannot make a scratch folder");
    qputenv("XDG_CONFIG_HOME", klasor.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_CACHE_HOME", klasor.filePath(QStringLiteral("cache")).toUtf8());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, klasor.filePath(QStringLiteral("config")));
    // The sign-in screen signs the demo dealer in by itself, and a message goes to the log.
    qputenv("BEXORA_OLCUM", "1");
    qputenv("BEXORA_OLCUM_KOD", "120.01.0001");
    qputenv("BEXORA_OLCUM_SIFRE", "1234");

    WidgetDialogs dialogs;
    bx::app::Program program(dialogs, {klasor.path(), path});
    program.properties().writeTerminal(1, 0);
    // Nobody reads the start's notices: a modal window other than the
    // sign-in screen (which signs in by itself) is closed, and named on stderr.
    QTimer kapatici;
    kapatici.setInterval(50);
    QObject::connect(&kapatici, &QTimer::timeout, [] {
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (d && !qobject_cast<TfrmGirisEkrani *>(d) && d->isVisible()) {
            std::fprintf(stderr, "search-ui: closed %s \"%s\"\n", d->metaObject()->className(), qPrintable(d->windowTitle()));
            d->reject();
        }
    });
    kapatici.start();
    ProgramWindow pencere(program);
    QStringList hatalar;
    program.context().hataYakala = [&hatalar](const std::exception &e) { hatalar << QString::fromUtf8(e.what()); };
    if (!pencere.baslat())
        throw std::runtime_error("the program did not reach its main window");
    TfrmListeMain &ana = pencere.pencere();
    // A common desktop's window; the screenful below follows from it.
    ana.resize(1280, 900);
    KatalogAramaSayfasi &s = pencere.aramaSayfasi();
    s.aramaSayfasinaGec();
    QElapsedTimer saat;
    saat.start();
    for (qint64 t0 = saat.nsecsElapsed(); saat.nsecsElapsed() - t0 < 300LL * 1000 * 1000;)
        QCoreApplication::processEvents();
    if (!ana.isVisible() || !s.isVisible())
        throw std::runtime_error("the search page is not shown");

    auto *h = static_cast<sqlite3 *>(program.data().dbSirket.sqliteHandle());
    if (!h)
        throw std::runtime_error("the search-ui figure needs the SQLite driver");

    TableView *tablo = s.grdArama->view();
    BoyaGozcusu gozcu(*tablo->viewport(), saat);

    // Empties the grid through "Temizle" and waits until the empty grid is painted.
    auto temizle = [&] {
        s.btnTemizle->click();
        if (okunan(s) != 0)
            throw std::runtime_error("\"Temizle\" left rows in the grid");
        tablo->viewport()->update();
        gozcu.bekle([] { return true; }, {});
        const qint64 t0 = saat.nsecsElapsed();
        while (!gozcu.ilkBoyandi)
            olayIsle(saat, t0, "an empty grid");
    };
    // One search as the user makes it; the times of both marks in ns from the text set.
    struct Olcum {
        qint64 ilk = -1, tum = -1;
    };
    auto ara = [&](const QString &metin, int beklenen, int ekran) {
        temizle();
        const int ilkSatirlar = qMin(ekran, beklenen);
        gozcu.bekle([&] { return s.grdArama->model()->rowCount() >= ilkSatirlar; },
                    [&] { return okunan(s) >= beklenen; });
        const qint64 t0 = saat.nsecsElapsed();
        s.edtHizli->setText(metin);
        s.btnBul->click();
        Olcum m;
        bool guncellendi = false;
        while (m.ilk < 0 || m.tum < 0) {
            olayIsle(saat, t0, "the end of the result");
            const qint64 simdi = saat.nsecsElapsed();
            if (m.ilk < 0 && gozcu.ilkBoyandi)
                m.ilk = (gozcu.ilkBitti >= 0 ? gozcu.ilkBitti : simdi) - t0;
            if (m.tum < 0 && gozcu.tumBoyandi)
                m.tum = (gozcu.tumBitti >= 0 ? gozcu.tumBitti : simdi) - t0;
            // Rows that arrive out of sight need not repaint the grid; the
            // window shows the finished result with its next paint.
            if (m.tum < 0 && !guncellendi && okunan(s) >= beklenen) {
                tablo->viewport()->update();
                guncellendi = true;
            }
        }
        if (okunan(s) != beklenen)
            throw std::runtime_error("the window shows " + std::to_string(okunan(s)) + " rows for \"" + metin.toStdString()
                                     + "\", the procedure returns " + std::to_string(beklenen));
        return m;
    };

    // Rows that fill the viewport, a partly shown last row included.
    const int satirYuksekligi = qMax(1, tablo->verticalHeader()->defaultSectionSize());
    const int ekran = qMax(1, (tablo->viewport()->height() + satirYuksekligi - 1) / satirYuksekligi);

    // Up front, once per text: the rows read whole, the statements the search
    // runs (captured from the window's own connection) and a warm cache.
    const QStringList texts = searchWords(o);
    QHash<QString, int> beklenen;
    QHash<QString, QStringList> captured;
    for (const QString &t : texts) {
        temizle();
        s.edtHizli->setText(t);
        beklenen.insert(t, tamSatirSayisi(path, s, program.user()));
        StatementCapture cap(h);
        cap.on = true;
        (void)ara(t, beklenen.value(t), ekran);
        cap.on = false;
        if (cap.statements.isEmpty())
            throw std::runtime_error("no statement was captured for " + t.toStdString());
        captured.insert(t, cap.statements);
    }
    const std::unique_ptr<RawReplay> rawp = o.sharedReplay ? std::make_unique<RawReplay>(h) : std::make_unique<RawReplay>(path);
    RawReplay &raw = *rawp;
    for (const QString &t : texts)
        raw.run(captured.value(t)); // learns which statement is the result

    // Each text against its replays in the same round, so that the load of the
    // machine falls on all alike. A search writes its log line: each replay
    // follows one of the window's searches, as each search follows a replay,
    // so that every measure starts from a cache the other side has just made
    // stale; with --shared-replay both run on the window's connection, whose
    // cache then stays warm, as in the program.
    QHash<QString, QList<double>> ilk, tum, bazIlk, bazTum;
    auto pencereAramasi = [&](const QString &t) {
        const Olcum m = ara(t, beklenen.value(t), ekran);
        ilk[t] << double(m.ilk) / 1e6;
        tum[t] << double(m.tum) / 1e6;
    };
    for (int run = 0; run < o.runs; ++run) {
        for (const QString &t : texts) {
            QElapsedTimer r;
            pencereAramasi(t);
            r.start();
            raw.run(captured.value(t), qMin(ekran, beklenen.value(t)));
            bazIlk[t] << double(r.nsecsElapsed()) / 1e6;
            pencereAramasi(t);
            r.restart();
            raw.run(captured.value(t));
            bazTum[t] << double(r.nsecsElapsed()) / 1e6;
        }
    }
    if (!hatalar.isEmpty())
        throw std::runtime_error("the window reported an error: " + hatalar.first().toStdString());

    QList<double> hepsiIlk, hepsiTum, hepsiBazIlk, hepsiBazTum;
    for (const QString &t : texts) {
        const double mi = median(ilk.value(t)), mt = median(tum.value(t));
        const double bi = median(bazIlk.value(t)), bt = median(bazTum.value(t));
        hepsiIlk << mi;
        hepsiTum << mt;
        hepsiBazIlk << bi;
        hepsiBazTum << bt;
        print(QStringLiteral("search-ui-word"),
              {QStringLiteral("items=%1").arg(items), QStringLiteral("word=\"%1\"").arg(t),
               QStringLiteral("rows=%1").arg(beklenen.value(t)), QStringLiteral("screen_rows=%1").arg(ekran),
               QStringLiteral("first_ms=%1").arg(mi, 0, 'f', 2), QStringLiteral("first_baseline_ms=%1").arg(bi, 0, 'f', 2),
               QStringLiteral("first_ratio=%1").arg(mi / bi, 0, 'f', 2), QStringLiteral("all_ms=%1").arg(mt, 0, 'f', 2),
               QStringLiteral("all_baseline_ms=%1").arg(bt, 0, 'f', 2), QStringLiteral("all_ratio=%1").arg(mt / bt, 0, 'f', 2)});
    }
    const double mi = median(hepsiIlk), mt = median(hepsiTum), bi = median(hepsiBazIlk), bt = median(hepsiBazTum);
    // The summary: medians over the texts of each text's median.
    print(QStringLiteral("search-ui"),
          {QStringLiteral("items=%1").arg(items), QStringLiteral("searches=%1").arg(2 * o.runs * texts.size()),
           QStringLiteral("words=%1").arg(texts.size()), QStringLiteral("first_ms=%1").arg(mi, 0, 'f', 2),
           QStringLiteral("first_baseline_ms=%1").arg(bi, 0, 'f', 2), QStringLiteral("first_ratio=%1").arg(mi / bi, 0, 'f', 2),
           QStringLiteral("median_ms=%1").arg(mt, 0, 'f', 2), QStringLiteral("baseline_ms=%1").arg(bt, 0, 'f', 2),
           QStringLiteral("ratio=%1").arg(mt / bt, 0, 'f', 2)});
    ana.sorusuzKapat();
    return 0;
}

} // namespace bench
