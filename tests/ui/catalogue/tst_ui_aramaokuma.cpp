// A large search result in the whole program: the first rows are shown at
// once and the rest arrive while the window stays live; scrolled to its end
// the grid holds every row of the result read whole, the footer counts them
// all, a key typed meanwhile is handled before the read ends, and a new search
// drops the rest of the old one.
#include "catalogue/arama.h"
#include "db/query.h"
#include "signin/programuser.h"
#include "tests/support/testdb.h"
#include "tests/support/ui/ekransurucu.h"
#include "tests/support/ui/terminal.h"
#include "tests/support/yalitim.h"
#include "ui/catalogue/katalogaramasayfasi.h"
#include "ui/common/grid.h"
#include "util/formats.h"

#include <QCollator>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QtTest>

using namespace bx;
using namespace bx::ui;

namespace {

// Enough items that a one-letter word finds several thousand rows.
constexpr int kKalem = 4000;

struct Surucu : test::EkranSurucu {
    Surucu() { giris(QStringLiteral("120.01.0001"), QStringLiteral("1234")); }
};

struct Oturum {
    test::Terminal t{0, QString(), kKalem};
    Surucu s;
    TfrmListeMain &ana = t.pencereAc();
    KatalogAramaSayfasi *sayfa = nullptr;

    bool ac()
    {
        if (!ana.baslat()) return false;
        ana.activateWindow();
        if (!QTest::qWaitForWindowActive(&ana)) return false;
        sayfa = qobject_cast<KatalogAramaSayfasi *>(ana.sayfa(AnaSayfa::Arama));
        return sayfa != nullptr;
    }
    ~Oturum() { ana.sorusuzKapat(); }

    // Types the words and presses Enter; returns at once, the rest of the rows still coming.
    void ara(const QString &yazi)
    {
        sayfa->edtHizli->clear();
        sayfa->edtHizli->setFocus();
        QTest::keyClicks(sayfa->edtHizli, yazi);
        QTest::keyClick(sayfa->edtHizli, Qt::Key_Return);
    }
    // The same search read whole, straight from the list procedure.
    db::RowSetPtr butun()
    {
        catalogue::TAramaSayfasi &a = sayfa->arama();
        db::Query q(t.data->dbSirket, QStringLiteral("EXEC ") + a.prosedurAdi() + catalogue::kListeParametreleri);
        catalogue::listeParametreleri(a.kriter(), t.user, sayfa->ayar().CompanyBr).bind(q);
        q.open();
        return q.rows();
    }
    ListModel &model() { return *sayfa->grdArama->model(); }
    QString kod(int modelSatir) { return sayfa->arama().deger(model().sourceRow(modelSatir), QStringLiteral("stok_kodu")); }
    bool okuyor() { return sayfa->arama().okumaSuruyor(); }
};

// Whether the rest of the result was still being read when a key reached the box.
struct TusGozcusu : QObject {
    Oturum &o;
    int tus = 0;
    bool okurken = false;
    int okunmus = -1;
    explicit TusGozcusu(Oturum &o) : o(o) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_B) {
            ++tus;
            okurken = o.okuyor();
            okunmus = o.sayfa->arama().qryListe().rowCount();
        }
        return false;
    }
};

} // namespace

class TestUiAramaOkuma : public QObject {
    Q_OBJECT
    test::Yalitim m_ayarlar;

private slots:
    void initTestCase() { test::templateDatabase(kKalem); }

    void sonunaKadarKaydirinca()
    {
        Oturum o;
        QVERIFY(o.ac());
        KatalogAramaSayfasi &p = *o.sayfa;
        // Footers on two columns: a count and a sum.
        dialogs::ListDef &l = p.arama().liste();
        l.column(QStringLiteral("stok_kodu"))->footer = dialogs::FooterKind::Count;
        l.column(QStringLiteral("LISTE_FIAT"))->footer = dialogs::FooterKind::Sum;
        o.ara(QStringLiteral("a"));
        QVERIFY(o.t.hatalar.isEmpty());
        QVERIFY(o.okuyor());
        const db::RowSetPtr butun = o.butun();
        const int n = butun->rowCount();
        QVERIFY2(n > 2000, qPrintable(QString::number(n)));
        const int kodSutun = o.model().modelColumn(QStringLiteral("stok_kodu"));
        const int fiyatSutun = o.model().modelColumn(QStringLiteral("LISTE_FIAT"));
        QVERIFY(kodSutun >= 0 && fiyatSutun >= 0);
        QVERIFY(p.grdArama->footerShown());
        // The first screenful is there; no count or sum of a part of the rows.
        QVERIFY(o.okuyor());
        // What the grid shows was read first, and no more than that before the paint.
        QVERIFY(p.ekrandakiSatir() > 0);
        QVERIFY(o.model().rowCount() >= p.ekrandakiSatir());
        QCOMPARE(p.arama().qryListe().rowCount(), qMin(p.ekrandakiSatir(), catalogue::TAramaSayfasi::kIlkSatir));
        QVERIFY(p.arama().qryListe().rowCount() < n);
        QCOMPARE(p.grdArama->footerText(kodSutun), QString());
        QCOMPARE(p.grdArama->footerText(fiyatSutun), QString());

        QElapsedTimer t;
        t.start();
        while (o.model().rowCount() < n && t.elapsed() < 30000) {
            p.grdArama->view()->scrollToBottom();
            QTest::qWait(2);
        }
        QCOMPARE(o.model().rowCount(), n);
        QVERIFY(!o.okuyor());
        const int kod = butun->indexOf(QStringLiteral("stok_kodu")), fiyat = butun->indexOf(QStringLiteral("LISTE_FIAT"));
        double toplam = 0;
        for (int r = 0; r < n; ++r) {
            if (o.kod(r) != db::asText(butun->at(r, kod))) QFAIL(qPrintable(QStringLiteral("row %1").arg(r)));
            toplam += db::asFloat(butun->at(r, fiyat));
        }
        QCOMPARE(p.grdArama->footerText(kodSutun), QString::number(n));
        QCOMPARE(p.grdArama->footerText(fiyatSutun), util::formatFloat(l.column(QStringLiteral("LISTE_FIAT"))->format, toplam));
        QVERIFY(o.t.hatalar.isEmpty());
    }

    void okurkenTusIslenir()
    {
        Oturum o;
        QVERIFY(o.ac());
        KatalogAramaSayfasi &p = *o.sayfa;
        o.ara(QStringLiteral("a"));
        QVERIFY(o.okuyor());
        const int n = o.butun()->rowCount();
        TusGozcusu g(o);
        p.edtHizli->installEventFilter(&g);
        // The key goes through the event queue, as a typed one does.
        QCoreApplication::postEvent(p.edtHizli, new QKeyEvent(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b")));
        QCoreApplication::postEvent(p.edtHizli, new QKeyEvent(QEvent::KeyRelease, Qt::Key_B, Qt::NoModifier, QStringLiteral("b")));
        QTRY_COMPARE(g.tus, 1);
        QVERIFY(g.okurken);
        QVERIFY2(g.okunmus < n, qPrintable(QStringLiteral("%1 of %2").arg(g.okunmus).arg(n)));
        QVERIFY(p.edtHizli->text().endsWith(u'B', Qt::CaseInsensitive));
        // The rest still arrives.
        QTRY_VERIFY_WITH_TIMEOUT(!o.okuyor(), 30000);
        QCOMPARE(p.arama().qryListe().rowCount(), n);
        QVERIFY(o.t.hatalar.isEmpty());
    }

    void yeniAramaEskisiniKeser()
    {
        Oturum o;
        QVERIFY(o.ac());
        o.ara(QStringLiteral("a"));
        QVERIFY(o.okuyor());
        const int eski = o.butun()->rowCount();
        o.ara(QStringLiteral("fren balata"));
        const db::RowSetPtr yeni = o.butun();
        QVERIFY(yeni->rowCount() > 0 && yeni->rowCount() < eski);
        QTRY_VERIFY_WITH_TIMEOUT(!o.okuyor(), 30000);
        // Long enough for any slice of the old search to have come.
        QTest::qWait(100);
        QCOMPARE(o.model().totalRows(), yeni->rowCount());
        const int kod = yeni->indexOf(QStringLiteral("stok_kodu"));
        for (int r = 0; r < o.model().rowCount(); ++r) QCOMPARE(o.kod(r), db::asText(yeni->at(r, kod)));
        QVERIFY(o.t.hatalar.isEmpty());
    }

    void basliktanSiralamaHepsiniOkur()
    {
        Oturum o;
        QVERIFY(o.ac());
        KatalogAramaSayfasi &p = *o.sayfa;
        o.ara(QStringLiteral("a"));
        QVERIFY(o.okuyor());
        const db::RowSetPtr butun = o.butun();
        const int kodSutun = o.model().modelColumn(QStringLiteral("stok_kodu"));
        p.grdArama->view()->horizontalHeader()->setSortIndicator(kodSutun, Qt::DescendingOrder);
        QVERIFY(!o.okuyor());
        QCOMPARE(o.model().totalRows(), butun->rowCount());
        // The last code of the whole result comes first.
        QStringList kodlar;
        const int kod = butun->indexOf(QStringLiteral("stok_kodu"));
        for (int r = 0; r < butun->rowCount(); ++r) kodlar << db::asText(butun->at(r, kod));
        std::sort(kodlar.begin(), kodlar.end(), [](const QString &a, const QString &b) {
            return QCollator(QLocale(QLocale::Turkish, QLocale::Turkey)).compare(a, b) > 0;
        });
        QCOMPARE(o.kod(0), kodlar.first());
        QVERIFY(o.t.hatalar.isEmpty());
    }
};

QTEST_MAIN(TestUiAramaOkuma)
#include "tst_ui_aramaokuma.moc"
