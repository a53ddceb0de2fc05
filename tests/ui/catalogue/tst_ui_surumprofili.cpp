// Edition profiles as the program applies them after sign-in: the search
// page's criteria, buttons and columns, the basket's buttons and the menu
// entries, per company-brand key and user kind.
#include "catalogue/arama.h"
#include "catalogue/surumprofili.h"
#include "settings/properties.h"
#include "signin/programuser.h"
#include "tests/support/ui/ekransurucu.h"
#include "tests/support/ui/terminal.h"
#include "tests/support/yalitim.h"
#include "ui/app/frmlistemain.h"
#include "ui/basket/sepetsayfasi.h"
#include "ui/catalogue/katalogaramasayfasi.h"
#include "ui/common/baserehberform.h"
#include "ui/common/grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace bx::ui;

namespace {

// The constructor prepares the brand key and the sign-in, and ac() starts the program, so a test
// builds the object first and then checks ac() before using the page pointers.
struct Oturum {
    bx::test::Terminal t;
    bx::test::EkranSurucu s;
    TfrmListeMain *ana = nullptr;
    KatalogAramaSayfasi *sayfa = nullptr;
    SepetSayfasi *sepet = nullptr;

    // kind 0: the demo customer; 1: a representative, who picks the first customer.
    Oturum(const QString &anahtar, int tip) : t(tip)
    {
        // The key is set before the main window exists, because the profile is applied during the
        // start that ac() performs.
        t.props->FCompanyBr = anahtar;
        s.giris(tip == 0 ? QStringLiteral("120.01.0001") : QStringLiteral("P01"), QStringLiteral("1234"));
        // Only a representative is asked for a customer. The handler is registered ahead of the
        // start, then searches, takes the first row and confirms.
        if (tip == 1)
            s.ekle<TBaseRehberForm>([](TBaseRehberForm *f) {
                QTest::mouseClick(f->btnBul(), Qt::LeftButton);
                f->grid()->setCurrentRow(0);
                QTest::mouseClick(f->btnTamam(), Qt::LeftButton);
            });
    }
    bool ac()
    {
        ana = &t.pencereAc();
        if (!ana->baslat()) return false;
        sayfa = qobject_cast<KatalogAramaSayfasi *>(ana->sayfa(AnaSayfa::Arama));
        sepet = qobject_cast<SepetSayfasi *>(ana->sayfa(AnaSayfa::Sepet));
        // Both casts must succeed; a page of another type makes ac() return false instead of
        // leaving a null pointer for the tests to use.
        return sayfa && sepet;
    }
    ~Oturum()
    {
        if (ana) ana->sorusuzKapat();
    }
    bool kolonGorunur(const QString &alan) const
    {
        // A column the list does not have counts as not visible, so a true result means that it
        // both exists and is shown.
        const bx::dialogs::ListColumn *c = sayfa->arama().liste().column(alan);
        return c && c->visible;
    }
};

void ekranGoruntusu(QWidget *w, const QString &ad)
{
    const QString klasor = qEnvironmentVariable("BEXORA_ARTIFACTS", QDir::tempPath());
    QDir().mkpath(klasor);
    QVERIFY(w->grab().save(QDir(klasor).filePath(ad + QStringLiteral(".png"))));
}

} // namespace

class TestUiSurumProfili : public QObject {
    Q_OBJECT
    bx::test::Yalitim m_ayarlar;

private slots:
    // Each row is one start of the program with its own brand key and user kind. In the two int
    // columns 0 expects the element hidden, 1 expects it shown, and -1 skips the check.
    void profilUygulanir_data()
    {
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<int>("tip");
        QTest::addColumn<bool>("gorunum");     // catalogue/list view toggle
        QTest::addColumn<bool>("kategori");    // main category list
        QTest::addColumn<bool>("kampanya");    // campaign box
        QTest::addColumn<bool>("orjinalKodu"); // part-code box
        QTest::addColumn<int>("stokHareket");  // movement entry; -1: the user's rights decide
        QTest::addColumn<int>("tumSepetiSil"); // basket delete-all; -1: the basket decides
        // clang-format off
        QTest::newRow("Dravik müşteri") << "Dravik" << 0 << true << false << false << false << 0 << 0;
        // Same key as the row above but another user kind: the movement entry must be hidden for
        // the customer, while here -1 leaves it unchecked. Delete-all must be hidden for both.
        QTest::newRow("Dravik plasiyer") << "Dravik" << 1 << true << false << false << false << -1 << 0;
        QTest::newRow("Salvik") << "Salvik" << 0 << true << false << true << true << -1 << -1;
        QTest::newRow("Nimbrel") << "Nimbrel" << 0 << true << true << true << false << -1 << -1;
        QTest::newRow("Korvex") << "Korvex" << 0 << true << true << true << false << -1 << -1;
        // The only row that requires the movement entry to be visible.
        QTest::newRow("Jorvane plasiyer") << "Jorvane" << 1 << true << true << true << false << 1 << -1;
        // A key without a profile of its own: no view toggle and no part-code box, but the
        // category list and campaign box are shown. With gorunum false the width check is skipped
        // too.
        QTest::newRow("bilinmeyen anahtar") << "Bilinmeyen Dağıtıcı" << 0 << false << true << true << false << -1 << -1;
        // clang-format on
    }
    void profilUygulanir()
    {
        QFETCH(QString, anahtar);
        QFETCH(int, tip);
        QFETCH(bool, gorunum);
        QFETCH(bool, kategori);
        QFETCH(bool, kampanya);
        QFETCH(bool, orjinalKodu);
        QFETCH(int, stokHareket);
        QFETCH(int, tumSepetiSil);
        Oturum o(anahtar, tip);
        QVERIFY(o.ac());
        KatalogAramaSayfasi &p = *o.sayfa;
        // isHidden() tells whether the widget itself was hidden. isVisible() would also be false
        // whenever a parent is not on screen, whatever the profile says.
        QCOMPARE(!p.btnGorunum->isHidden(), gorunum);
        QCOMPARE(!p.cmbAnaKategori->isHidden(), kategori);
        QCOMPARE(!p.kriterEtiketi(bx::catalogue::ProfilOgesi::KriterAnaKategori)->isHidden(), kategori);
        QCOMPARE(!p.chkKampanya->isHidden(), kampanya);
        QCOMPARE(!p.edtOrjinalKodu->isHidden(), orjinalKodu);
        if (stokHareket >= 0) QCOMPARE(o.ana->gorunur(bx::app::AnaEleman::MnuStokHareket), stokHareket == 1);
        if (tumSepetiSil >= 0) QCOMPARE(!o.sepet->btnTumSepetiSil->isHidden(), tumSepetiSil == 1);
        // The view toggle widens the quick-search box.
        if (gorunum) QCOMPARE(p.edtHizli->width(), 400);
        QVERIFY(o.t.hatalar.isEmpty());
        // The file name holds only the key, so restricting this to customers keeps the two Dravik
        // rows from writing the same picture.
        if (tip == 0 && (anahtar == QLatin1String("Dravik") || anahtar == QLatin1String("Nimbrel")
                         || anahtar == QLatin1String("Korvex"))) {
            // Resized only after the checks, so the width comparison above sees the size the
            // program started with.
            o.ana->resize(1400, 800);
            ekranGoruntusu(&p, QStringLiteral("arama_profili_") + anahtar);
        }
    }

    // "Salvik": the part code typed into its box reaches the list procedure as ANAGRUP.
    void salvikParcaKoduAnagrup()
    {
        Oturum o(QStringLiteral("Salvik"), 0);
        QVERIFY(o.ac());
        KatalogAramaSayfasi &p = *o.sayfa;
        QCOMPARE(p.kriterEtiketi(bx::catalogue::ProfilOgesi::KriterOrjinalKodu)->text(), QStringLiteral("Orjinal Kodu"));
        QCOMPARE(p.kriterEtiketi(bx::catalogue::ProfilOgesi::KriterGrupKodu)->text(), QStringLiteral("Grup Kodu"));
        QVERIFY(!p.edtGrupKodu->isHidden());
        // Real key events are used, so the text has to travel from the boxes into kriter() the way
        // a user's typing does.
        QTest::keyClicks(p.edtOrjinalKodu, QStringLiteral("PG 714"));
        QTest::keyClicks(p.edtGrupKodu, QStringLiteral("G1"));
        // The parameters are built from the criteria before bul() runs, so they can be compared
        // without reading a result list. "PG 714" must arrive with its space, and the group code
        // goes to ALTGRUP1.
        const bx::catalogue::ListeParametre lp =
            bx::catalogue::listeParametreleri(p.arama().kriter(), o.t.user, o.t.props->CompanyBr());
        QCOMPARE(lp.ANAGRUP, QStringLiteral("PG 714"));
        QCOMPARE(lp.ALTGRUP1, QStringLiteral("G1"));
        p.bul();
        QVERIFY(o.t.hatalar.isEmpty());
    }

    // "Korvex": the package column, the renamed and hidden second subgroup, a read-only group code and the spare box.
    void korvexKriterVeKolonlar()
    {
        Oturum o(QStringLiteral("Korvex"), 0);
        QVERIFY(o.ac());
        KatalogAramaSayfasi &p = *o.sayfa;
        QVERIFY(o.kolonGorunur(QStringLiteral("br2_payda")));
        QVERIFY(o.kolonGorunur(QStringLiteral("ACIKLAMA")));
        // The column is visible but has an empty caption, so a missing heading is expected here.
        QCOMPARE(p.arama().liste().column(QStringLiteral("ACIKLAMA"))->caption, QString());
        QCOMPARE(p.kriterEtiketi(bx::catalogue::ProfilOgesi::KriterAltGrup2)->text(), QStringLiteral("Motor"));
        // The label gets its new text although its combo box is hidden, so the two are checked
        // separately.
        QVERIFY(p.cmbAltGrup2->isHidden());
        QVERIFY(!p.edtGrupKodu->isHidden());
        // The group code box stays on the page but takes no typing, unlike under "Salvik", where
        // the test types into it.
        QVERIFY(p.edtGrupKodu->isReadOnly());
        QVERIFY(!p.chkYedek->isHidden());
        QVERIFY(o.t.hatalar.isEmpty());
    }
};

QTEST_MAIN(TestUiSurumProfili)
#include "tst_ui_surumprofili.moc"
