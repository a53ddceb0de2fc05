// The order pages and the search list's balance entries as the program
// window puts them in place: a representative reaches the balance windows
// from the search list's menu, a customer does not see those entries, and
// the start-up's "show the balances" lands on the orders page's balance tab.
#include "signin/programuser.h"
#include "tests/support/ui/ekransurucu.h"
#include "tests/support/ui/terminal.h"
#include "tests/support/yalitim.h"
#include "ui/app/frmlistemain.h"
#include "ui/catalogue/katalogaramasayfasi.h"
#include "ui/common/baserehberform.h"
#include "ui/common/grid.h"
#include "ui/orders/frmsiparisbakiyelistesi.h"
#include "ui/orders/sekmelisayfa.h"
#include "ui/orders/siparissayfasi.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

using namespace bx::ui;
using Surucu = bx::test::EkranSurucu;

// Both data rows take the same path, from signing in to closing the main window. They differ in
// whether a customer has to be picked at the start and in whether the two balance entries are
// visible.
class TestUiSiparisPencere : public QObject {
    Q_OBJECT
    bx::test::Yalitim m_ayarlar;

private slots:
    void aramaListesindenBakiyeler_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<int>("tip");
        QTest::addColumn<bool>("gorunur");
        QTest::newRow("plasiyer") << QStringLiteral("P01") << 1 << true;
        QTest::newRow("müşteri") << QStringLiteral("120.01.0001") << 0 << false;
    }
    void aramaListesindenBakiyeler()
    {
        QFETCH(QString, kod);
        QFETCH(int, tip);
        QFETCH(bool, gorunur);
        bx::test::Terminal t(tip);
        Surucu s;
        s.giris(kod, QStringLiteral("1234"));
        // A representative is asked to pick a customer while the program starts, so the step is
        // queued before the window is opened. A customer signs in without that form.
        if (tip == 1)
            s.ekle<TBaseRehberForm>([](TBaseRehberForm *f) {
                // The zero timer puts the search and the choice off until the form's event loop
                // runs. With f as its context, the call is dropped if the form is gone by then.
                QTimer::singleShot(0, f, [f] {
                    f->btnBulClick();
                    f->choose();
                });
            });
        TfrmListeMain &ana = t.pencereAc();
        QVERIFY(ana.baslat());
        // An empty list means that the expected form did appear and was dealt with.
        QTRY_VERIFY(s.adimlar.isEmpty());

        // The orders subsystem's pages stand in place of the placeholders.
        auto *siparis = qobject_cast<SiparisSayfasi *>(ana.sayfa(AnaSayfa::Siparis));
        QVERIFY(siparis);
        QVERIFY(qobject_cast<SekmeliSayfa *>(ana.sayfa(AnaSayfa::SiparisIslemleri)));
        QVERIFY(qobject_cast<SekmeliSayfa *>(ana.sayfa(AnaSayfa::SatisDestek)));
        ana.siparisBakiyeleriniGoster();
        QCOMPARE(ana.aktifSayfa(), AnaSayfa::Siparis);
        QCOMPARE(siparis->aktifAltSayfa(), QStringLiteral("Sipariş Bakiyeleri"));

        ana.sayfaGoster(AnaSayfa::Arama);
        auto *arama = qobject_cast<KatalogAramaSayfasi *>(ana.sayfa(AnaSayfa::Arama));
        QVERIFY(arama);
        arama->edtHizli->setText(QStringLiteral("a"));
        arama->edtHizli->setFocus();
        QTest::keyClick(arama->edtHizli, Qt::Key_Return);
        QTRY_VERIFY(arama->grdArama->model()->rowCount() > 0);
        // With no current row the grid reports a negative number; the menu is then filled for the
        // first row.
        const int satir = arama->grdArama->currentRow() < 0 ? 0 : arama->grdArama->currentRow();

        const QStringList girisler{QStringLiteral("Stok Bazında Sipariş Bakiyelerini Göster"),
                                   QStringLiteral("Cari Bazında Sipariş Bakiyelerini Göster")};
        // Paired with girisler by index: entry i must open the window with title i.
        const QStringList basliklar{QStringLiteral("Müşteri Sipariş Bakiyeleri"),
                                    QStringLiteral("Müşteri bazında sipariş bakiyeleri")};
        for (int i = 0; i < girisler.size(); ++i) {
            QMenu menu;
            arama->grdArama->fillContextMenu(menu, satir);
            // Entries are found by object name, which is the same as their text. For a customer
            // the action is still in the menu but hidden, so visibility is compared and a null
            // pointer counts as a failure.
            QAction *a = menu.findChild<QAction *>(girisler[i]);
            QVERIFY(a);
            QCOMPARE(a->isVisible(), gorunur);
            if (!gorunur) continue;
            QString baslik;
            int kolon = -1;
            // Queued before trigger(), since the window may hold up the caller until it is closed.
            // Title and column count are copied out while it is open; the wait below keeps these
            // locals alive until the step has run.
            s.ekle<TfrmSiparisBakiyeListesi>([&baslik, &kolon](TfrmSiparisBakiyeListesi *f) {
                baslik = f->windowTitle();
                kolon = f->grid->model()->columnCount();
                f->accept();
            });
            a->trigger();
            QTRY_VERIFY(s.adimlar.isEmpty());
            QCOMPARE(baslik, basliklar[i]);
            QVERIFY(kolon > 0);
        }
        QVERIFY2(t.hatalar.isEmpty(), qPrintable(t.hatalar.join(u'|')));
        ana.sorusuzKapat();
    }
};

QTEST_MAIN(TestUiSiparisPencere)
#include "tst_ui_siparispencere.moc"
