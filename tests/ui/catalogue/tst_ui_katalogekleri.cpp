// The equivalents and follow-list windows through the program as it starts:
// the demo customer signs in on a copied embedded database, a double click on
// "MUADİL" brings the equivalents window whose row reaches the basket, the
// basket's "M" opens the same window, and the hourly follow-list check
// announces a followed item that came in.
#include "db/query.h"
#include "db/values.h"
#include "signin/programuser.h"
#include "tests/support/testdb.h"
#include "tests/support/ui/ekransurucu.h"
#include "tests/support/ui/terminal.h"
#include "tests/support/yalitim.h"
#include "ui/app/frmlistemain.h"
#include "ui/catalogue/katalogaramasayfasi.h"
#include "ui/catalogue/muadilekrani.h"
#include "ui/catalogue/takipekleekrani.h"
#include "ui/catalogue/takipgelenlerekrani.h"
#include "ui/common/grid.h"

#include <QAction>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

using namespace bx::ui;

namespace {

// The one customer the whole file works with. It is used for the sign-in and bound in the basket
// and follow-list queries, so the counts cover only this customer's rows.
const QString kCari = QStringLiteral("120.01.0001");

// QVERIFY returns from this helper alone. A failed save marks the test as failed, but the caller
// carries on with its next statement.
void ekranGoruntusu(QWidget *w, const QString &ad)
{
    const QString klasor = qEnvironmentVariable("BEXORA_ARTIFACTS", QDir::tempPath());
    QDir().mkpath(klasor);
    QVERIFY(w->grab().save(QDir(klasor).filePath(ad + QStringLiteral(".png"))));
}

// Member order matters: db connects through t.tdb, so t has to be declared first. On destruction
// the body closes the main window while s, db and t still exist, and the members then go in
// reverse order.
struct Oturum {
    bx::test::Terminal t{0};
    std::unique_ptr<bx::db::Connection> db = t.tdb.connect(QStringLiteral("test"));
    bx::test::EkranSurucu s;
    TfrmListeMain *ana = nullptr;
    KatalogAramaSayfasi *sayfa = nullptr;

    // ayriEkran: the company setting that opens equivalents in their own window.
    bool ac(bool ayriEkran)
    {
        // The setting is written before the main window is created and started, so the program
        // starts with the requested value already in the database.
        db->runSqlite(QStringLiteral("UPDATE tb_ayarlar SET MUADIL_AYRIEKRAN = ?"), {ayriEkran ? 1 : 0});
        s.giris(kCari, QStringLiteral("1234"));
        ana = &t.pencereAc();
        if (!ana->baslat()) return false;
        ana->activateWindow();
        // A window that does not become active within the wait makes ac() return false with sayfa
        // still null, so callers must check the result before using sayfa.
        if (!QTest::qWaitForWindowActive(ana)) return false;
        sayfa = qobject_cast<KatalogAramaSayfasi *>(ana->sayfa(AnaSayfa::Arama));
        return sayfa != nullptr;
    }
    ~Oturum()
    {
        // ana stays null when ac() was not called, and then there is nothing to close.
        if (ana) ana->sorusuzKapat();
    }

    // Returns the first cell of the first row as an int. No result, no rows and an SQL NULL, such
    // as MAX over no rows, all give 0.
    int sayi(const QString &sql, const QVariantList &d = {})
    {
        const bx::db::RowSetPtr r = db->runSqlite(sql, d);
        return r && r->rowCount() ? r->at(0, 0).toInt() : 0;
    }
    // Runs a quick search by setting the text and calling bul() directly, without key events. The
    // main window is then activated again, because the tests go on to send it mouse input or open
    // windows from it.
    void ara(const QString &yazi)
    {
        sayfa->edtHizli->setText(yazi);
        sayfa->bul();
        ana->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ana));
    }
};

} // namespace

class TestUiKatalogEkleri : public QObject {
    Q_OBJECT
    bx::test::Yalitim m_ayarlar;

private slots:
    void muadilCiftTiklamaSepete()
    {
        Oturum o;
        QVERIFY(o.ac(true));
        // A stock of a group whose members the customer can see.
        const bx::db::RowSetPtr r = o.db->runSqlite(QStringLiteral(
            "SELECT s.STOK_KODU, s.MUADILID FROM TB_STOKSABIT s WHERE s.MUADILID <> 0 AND s.SATIS1 > 0"
            " AND (SELECT COUNT(*) FROM TB_STOKSABIT m WHERE m.MUADILID = s.MUADILID) > 1 ORDER BY s.STOK_KODU LIMIT 1"), {});
        QVERIFY(r && r->rowCount() == 1);
        const QString kod = r->at(0, 0).toString();
        o.ara(kod);
        Grid *g = o.sayfa->grdArama;
        ListModel *m = g->model();
        // satir is a row of the grid's model, while arama().deger() wants the source row, hence
        // the sourceRow() call. The loop stops at the first match, and -1 means the stock was not
        // listed.
        int satir = -1;
        for (int i = 0; i < m->totalRows() && satir < 0; ++i)
            if (o.sayfa->arama().deger(m->sourceRow(i), QStringLiteral("stok_kodu")) == kod) satir = i;
        QVERIFY(satir >= 0);
        QVERIFY(bx::db::asFloat(o.sayfa->arama().deger(m->sourceRow(satir), QStringLiteral("muadil"))) > 0);

        // The demo database may already hold basket rows, so the later check compares against this
        // count plus one instead of a fixed number.
        const int once = o.sayi(QStringLiteral("SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu = ?"), {kCari});
        QString eklenen;
        double eklenenMiktar = 0;
        int gorulenSatir = 0;
        // The handler is registered before the double click that opens the window. It captures
        // locals by reference and reports through them, so the checks after the click can read
        // what it saw.
        o.s.ekle<MuadilEkrani>([&](MuadilEkrani *frm) {
            gorulenSatir = frm->pencere().satirSayisi();
            ekranGoruntusu(frm, QStringLiteral("muadil_penceresi"));
            // Quantity 0: the focus goes to the box and the window stays.
            frm->ekleDugmesi(0)->click();
            // If the click at quantity 0 had closed the window, returning here leaves eklenen
            // empty and the wait for it after the double click fails.
            if (!frm->isVisible()) return;
            // The pack size is rounded up and is at least 1, and twice that is ordered. A
            // br1_payda of 2.5 gives 3 and a quantity of 6; a value of 0 gives 1 and a quantity of
            // 2.
            const double min = std::max(1.0, std::ceil(bx::db::asFloat(frm->pencere().deger(0, QStringLiteral("br1_payda")))));
            eklenen = frm->pencere().deger(0, QStringLiteral("STOK_KODU"));
            eklenenMiktar = 2 * min;
            frm->miktarKutusu(0)->setValue(int(eklenenMiktar));
            frm->ekleDugmesi(0)->click();
        });
        // The index takes the model row, not the source row. Scrolling comes before visualRect(),
        // since the click position is in viewport coordinates and the cell has to be on screen to
        // be hit.
        const QModelIndex hucre = m->index(satir, m->modelColumn(QStringLiteral("muadil")));
        g->view()->scrollTo(hucre);
        const QPoint nokta = g->view()->visualRect(hucre).center();
        QTest::mouseClick(g->view()->viewport(), Qt::LeftButton, {}, nokta);
        QTest::mouseDClick(g->view()->viewport(), Qt::LeftButton, {}, nokta);
        QTRY_VERIFY(!eklenen.isEmpty());
        QVERIFY(gorulenSatir > 1);
        QTRY_COMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu = ?"), {kCari}), once + 1);
        // The count has just shown one new row; this ties it to the stock and quantity chosen in
        // the window.
        QCOMPARE(o.sayi(QStringLiteral("SELECT MAX(miktar) FROM tb_sepet WHERE cari_kodu = ? AND stok_kodu = ?"),
                        {kCari, eklenen}),
                 int(eklenenMiktar));
        QVERIFY(o.t.hatalar.isEmpty());

        // The basket's "M" opens the window too, whatever the setting.
        bool acildi = false;
        o.s.ekle<MuadilEkrani>([&](MuadilEkrani *frm) {
            acildi = frm->pencere().satirSayisi() > 0;
            frm->reject();
        });
        o.ana->sayfaGoster(AnaSayfa::Sepet);
        auto *sepet = o.ana->sayfa(AnaSayfa::Sepet);
        QVERIFY(sepet);
        // The call goes by name through the meta-object, so this test needs no basket page header.
        // A renamed method still compiles and shows up only at run time, when acildi stays false.
        QMetaObject::invokeMethod(sepet, "muadilIstendi", Q_ARG(QString, o.sayfa->arama().deger(m->sourceRow(satir),
                                                                                           QStringLiteral("muadil_kod"))));
        QTRY_VERIFY(acildi);
    }

    void takipListesineEkleVeSaatlikDenetim()
    {
        Oturum o;
        QVERIFY(o.ac(false));
        // An item out of stock that the customer does not follow yet.
        const bx::db::RowSetPtr r = o.db->runSqlite(QStringLiteral(
            "SELECT b.STOK_KODU FROM TB_STOKBAKIYE b JOIN TB_STOKSABIT s ON s.STOK_KODU = b.STOK_KODU"
            " WHERE b.STOK_DURUM = '5YOK' AND s.SATIS1 > 0 AND b.STOK_KODU NOT IN"
            " (SELECT STOK_KODU FROM tb_stoktakiplistesi WHERE CARI_KODU = ?) ORDER BY b.STOK_KODU LIMIT 1"),
            {kCari});
        QVERIFY(r && r->rowCount() == 1);
        const QString kod = r->at(0, 0).toString();
        o.ara(kod);
        Grid *g = o.sayfa->grdArama;
        QVERIFY(g->model()->totalRows() > 0);
        int satir = -1;
        for (int i = 0; i < g->model()->totalRows() && satir < 0; ++i)
            if (o.sayfa->arama().deger(g->model()->sourceRow(i), QStringLiteral("stok_kodu")) == kod) satir = i;
        QVERIFY(satir >= 0);
        // setCurrentRow() and fillContextMenu() both take source rows, so satir is converted for
        // each.
        g->setCurrentRow(g->model()->sourceRow(satir));

        // "Takip Listesine Ekle" from the result list's menu.
        o.s.ekle<TakipEkleEkrani>([&](TakipEkleEkrani *frm) {
            ekranGoruntusu(frm, QStringLiteral("takip_listesine_ekle"));
            // The 7 is a marker: the basket query near the end looks for exactly this quantity,
            // which shows that the followed amount is what gets ordered.
            frm->edtMiktar->setValue(7);
            frm->btnTakibeEkle->click();
        });
        {
            // The menu is filled but never shown. The action is found by its object name and
            // triggered directly, and the block destroys the menu before the database is checked.
            QMenu menu;
            g->fillContextMenu(menu, g->model()->sourceRow(satir));
            QAction *a = menu.findChild<QAction *>(QStringLiteral("Takip Listesine Ekle"));
            QVERIFY(a && a->isEnabled());
            a->trigger();
        }
        QTRY_COMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM tb_stoktakiplistesi WHERE CARI_KODU = ? AND STOK_KODU = ?"),
                            {kCari, kod}),
                     1);
        // While out of stock the check shows nothing and the timer runs on.
        o.db->runSqlite(QStringLiteral("DELETE FROM tb_stoktakiplistesi WHERE CARI_KODU = ? AND STOK_KODU <> ?"), {kCari, kod});
        QTimer &zaman = o.ana->logic().tmrTakipListesi;
        QVERIFY(zaman.isActive());
        QCOMPARE(zaman.interval(), 3600000);
        QVERIFY(o.ana->logic().hooks.takipListesi);
        // Runs the check directly instead of waiting an hour for the timer.
        o.ana->logic().hooks.takipListesi();
        QVERIFY(zaman.isActive());

        // The item comes in; the next hourly run announces it and its tick moves it into the basket.
        o.db->runSqlite(QStringLiteral("UPDATE TB_STOKBAKIYE SET STOK_DURUM = '1VAR', STOK_BAKIYE = 40 WHERE STOK_KODU = ?"), {kod});
        QStringList gelenler;
        o.s.ekle<TakipGelenlerEkrani>([&](TakipGelenlerEkrani *frm) {
            // start(1) below also sets the interval to 1 ms. Putting the hour back here keeps the
            // timer from firing again at once while the window is open, and the last interval
            // comparison expects this value.
            zaman.setInterval(3600000);
            for (int i = 0; i < frm->gelenler().satirSayisi(); ++i)
                gelenler << frm->gelenler().deger(i, QStringLiteral("stok_kodu"));
            ekranGoruntusu(frm, QStringLiteral("takip_listesi_gelenler"));
            // Nothing ticked: the message, and the window stays.
            frm->btnSepeteEkle->click();
            ListModel *m = frm->grdGelenler->model();
            // Sets the check state through the model, as a tick in the cell would. Row 0 is enough
            // because only one item is followed.
            m->setData(m->index(0, m->modelColumn(QStringLiteral("onay"))), Qt::Checked, Qt::CheckStateRole);
            frm->btnSepeteEkle->click();
        });
        // Brings the next tick forward to 1 ms, so the check runs through the timer itself this
        // time.
        zaman.start(1);
        QTRY_COMPARE(gelenler, QStringList{kod});
        QTRY_COMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu = ? AND stok_kodu = ? AND miktar = 7"),
                            {kCari, kod}),
                     1);
        QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM tb_stoktakiplistesi WHERE CARI_KODU = ?"), {kCari}), 0);
        QTRY_VERIFY(o.s.uyarilar.contains(QStringLiteral("Takip listesindeki ürünler sepete eklendi...")));
        QVERIFY(o.s.uyarilar.contains(QStringLiteral("Sepete ekleme istediğiniz satırları Onaylamalısınız...")));
        QTRY_VERIFY(zaman.isActive());
        QCOMPARE(zaman.interval(), 3600000);
        QVERIFY(o.t.hatalar.isEmpty());
    }
};

QTEST_MAIN(TestUiKatalogEkleri)
#include "tst_ui_katalogekleri.moc"
