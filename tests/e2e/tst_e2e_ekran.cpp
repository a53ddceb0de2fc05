// A whole order through the main window's own widgets, keys and buttons:
// sign in, quick search, Enter on two rows, the line editor, the basket page,
// one line unmarked, "Sipariş Gönder" and the shipping dialog.
#include "catalogue/arama.h"
#include "tests/support/ui/ekransurucu.h"
#include "tests/support/ui/terminal.h"
#include "tests/support/yalitim.h"
#include "ui/common/baserehberform.h"
#include "ui/common/grid.h"
#include "ui/app/frmlistemain.h"
#include "ui/basket/frmsevkbilgi.h"
#include "ui/basket/frmsiparisekle.h"
#include "ui/catalogue/katalogaramasayfasi.h"
#include "ui/basket/sepetmodulu.h"
#include "ui/basket/sepetsayfasi.h"

#include <QAction>
#include <QComboBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace bx::test;
using namespace bx::ui;

using bx::test::EkranSurucu;
using bx::test::sayi;

// Each dialog is answered by a step queued on EkranSurucu with ekle() before the key or click that
// opens it. An empty s.adimlar afterwards shows that the dialog really came up. Database counts
// taken before the run are compared with those after it, so orders already in the demo data do no
// harm.
class TestE2eEkran : public QObject {
    Q_OBJECT
    bx::test::Yalitim m_ayarlar;

private slots:

    // The same scenario runs for both sign-in kinds. tip goes into Terminal, and with tip 1 a
    // customer must also be picked from a list before the main window is ready.
    void siparisEkrandanGider_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<int>("tip");
        QTest::newRow("müşteri") << QStringLiteral("120.01.0001") << 0;
        QTest::newRow("plasiyer") << QStringLiteral("P01") << 1;
    }
    void siparisEkrandanGider()
    {
        QFETCH(QString, kod);
        QFETCH(int, tip);
        bx::test::Terminal t(tip);
        EkranSurucu s;
        s.giris(kod, QStringLiteral("1234"));
        QString secilen;
        // Queued ahead of baslat(), because the customer list opens during start-up. The code
        // picked here must turn up as t.user.CariKodu below.
        if (tip == 1)
            s.ekle<TBaseRehberForm>([&secilen](TBaseRehberForm *f) {
                QTest::mouseClick(f->btnBul(), Qt::LeftButton);
                // A failing QVERIFY returns from this lambda only; the test function itself runs
                // on.
                QVERIFY(f->grid()->model()->rowCount() > 0);
                f->grid()->setCurrentRow(0);
                QTest::mouseClick(f->btnTamam(), Qt::LeftButton);
                secilen = f->result();
            });
        TfrmListeMain &ana = t.pencereAc();
        QVERIFY(ana.baslat());
        // Read after baslat(), since signing in and picking the customer are what fill it.
        const QString cari = t.user.CariKodu;
        QVERIFY(!cari.isEmpty());
        if (tip == 1)
            QCOMPARE(cari, secilen);
        bx::db::Connection &c = t.data->dbSirket;
        // The demo basket of this customer is emptied so only this run's lines count.
        bx::db::Query sil(c, QStringLiteral("DELETE FROM tb_sepet WHERE cari_kodu=:C"));
        sil.setParam(QStringLiteral("C"), cari);
        sil.exec();
        const int siparisOnce = int(sayi(c, QStringLiteral("SELECT COUNT(*) FROM tb_siparis WHERE cari_kodu=:C"), cari));
        // MAX over an empty table is NULL, so COALESCE turns it into 0 and "siparis_no > 0" then
        // still finds the first order.
        const int enBuyukOnce = int(sayi(c, QStringLiteral("SELECT COALESCE(MAX(siparis_no), 0) FROM tb_siparis")));

        // Key presses and focus checks need an active window, so the test waits for the activation
        // before typing.
        ana.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&ana));
        auto *arama = qobject_cast<KatalogAramaSayfasi *>(ana.sayfa(AnaSayfa::Arama));
        QVERIFY(arama);
        arama->edtHizli->setFocus();
        QTest::keyClicks(arama->edtHizli, QStringLiteral("fren"));
        QTest::keyClick(arama->edtHizli, Qt::Key_Return);
        // The search's waiting popup takes the activation on the offscreen platform.
        ana.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&ana));
        QAbstractItemView *liste = arama->grdArama->view();
        // Return must have moved the focus from the search box to the result list, as the arrow
        // keys below are sent to that list.
        QCOMPARE(ana.focusWidget(), liste);
        bx::ui::ListModel *m = arama->grdArama->model();
        QVERIFY(m->rowCount() > 1);

        // Two priced rows, reached with the arrow keys; Enter opens the line editor.
        QStringList eklenen;
        // r counts rows as the grid shows them, while deger() wants the row of the search result,
        // hence sourceRow(). The loop ends at two added lines or when the rows run out.
        for (int r = 0; r < m->rowCount() && eklenen.size() < 2; ++r) {
            const int kaynak = m->sourceRow(r);
            const QString stok = arama->arama().deger(kaynak, QStringLiteral("stok_kodu"));
            // A row is skipped only when neither price is above zero. With Liste_fiat 0 and SATIS1
            // 12 it is still used.
            if (bx::db::asFloat(arama->arama().deger(kaynak, QStringLiteral("Liste_fiat"))) <= 0
                && sayi(c, QStringLiteral("SELECT SATIS1 FROM TB_STOKSABIT WHERE STOK_KODU=:C"), stok) <= 0)
                continue;
            // One Down per row, which also walks over skipped rows: from row 0 to r = 3 takes
            // three presses. While nothing is current row() is -1, so even row 0 takes a press.
            while (liste->currentIndex().row() < r)
                QTest::keyClick(liste, Qt::Key_Down);
            QCOMPARE(liste->currentIndex().row(), r);
            QString baslik;
            // The step has to be waiting before Return is pressed, because the line editor opens
            // in answer to that key.
            s.ekle<TfrmSiparisEkle>([&baslik](TfrmSiparisEkle *f) {
                baslik = f->lblBaslik->text();
                // Twice the minimum order, with a minimum below 1 counted as 1: MinSiparis 0 gives
                // 2 and MinSiparis 5 gives 10.
                const int miktar = qMax(1, f->logic().stok().MinSiparis) * 2;
                f->edtMiktar->setFocus();
                // The typed digits must replace the quantity already in the field. Without the
                // selection a 2 typed behind a 1 could read as 12.
                f->edtMiktar->selectAll();
                QTest::keyClicks(f->edtMiktar, QString::number(miktar));
                QTest::keyClick(f->edtMiktar, Qt::Key_Return);
            });
            QTest::keyClick(liste, Qt::Key_Return);
            QTRY_VERIFY(s.adimlar.isEmpty());
            QCOMPARE(baslik, QStringLiteral("Sepete Ürün Ekleme"));
            eklenen << stok;
            // Checked after each Return, so the basket must hold one row after the first and two
            // after the second. A line stored twice or not at all shows up at once.
            QCOMPARE(int(sayi(c, QStringLiteral("SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu=:C"), cari)), eklenen.size());
        }
        QCOMPARE(eklenen.size(), 2);

        // The basket page from its toolbar button; the second line's box is unticked with Space.
        QAction *sepetDugmesi = ana.sayfaDugmesi(AnaSayfa::Sepet);
        QVERIFY(sepetDugmesi);
        sepetDugmesi->trigger();
        SepetSayfasi *sayfa = t.pencere().sepetModulu().sepetSayfasi();
        QCOMPARE(ana.sayfa(AnaSayfa::Sepet), static_cast<QWidget *>(sayfa));
        QTRY_VERIFY(sayfa->isVisible());
        auto *sm = sayfa->grid->model();
        QCOMPARE(sm->rowCount(), 2);
        // The grid may list the lines in another order than they were added, so the second one is
        // looked up by its stock code. modelRow() turns the basket's row into the grid's row, and
        // -1 means it was not found.
        int kalan = -1;
        for (int r = 0; r < 2; ++r)
            if (sayfa->logic().deger(r, QStringLiteral("stok_kodu")).toString() == eklenen[1])
                kalan = sm->modelRow(r);
        QVERIFY(kalan >= 0);
        const int onay = sm->modelColumn(QStringLiteral("sp_onay"));
        QVERIFY(onay >= 0);
        const QString toplamOnce = sayfa->edtGenelToplam->text();
        QAbstractItemView *sepetListe = sayfa->grid->view();
        sepetListe->setFocus();
        // Space acts on the current cell, so the sp_onay cell of that line must be current before
        // the key is sent.
        sepetListe->setCurrentIndex(sm->index(kalan, onay));
        QTest::keyClick(sepetListe, Qt::Key_Space);
        QCOMPARE(sm->index(kalan, onay).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QTest::keyClick(sepetListe, Qt::Key_Right);
        // Taking a line out of the order must change the grand total, not just the tick.
        QVERIFY(sayfa->edtGenelToplam->text() != toplamOnce);

        // The picture goes to BEXORA_ARTIFACTS, or to the temp folder when that is not set. save()
        // creates no folders, hence mkpath(), and the name carries the sign-in kind so the second
        // run does not overwrite the first.
        const QString klasor = qEnvironmentVariable("BEXORA_ARTIFACTS", QDir::tempPath());
        QDir().mkpath(klasor);
        QVERIFY(sayfa->grab().save(QDir(klasor).filePath(QStringLiteral("e2e_sepet_%1.png").arg(tip == 0 ? "musteri" : "plasiyer"))));

        QString sevk;
        s.ekle<TfrmSevkBilgi>([&sevk](TfrmSevkBilgi *f) {
            // With two or more shipping types the second is taken, otherwise one is typed in.
            // Either way sevk ends up non-empty, which later proves that this step ran.
            if (f->cmbSevkTipi->count() > 1)
                f->cmbSevkTipi->setCurrentIndex(1);
            else
                f->cmbSevkTipi->setEditText(QStringLiteral("KARGO"));
            sevk = f->cmbSevkTipi->currentText();
            QTest::mouseClick(f->btnTamam, Qt::LeftButton);
        });
        QCOMPARE(sayfa->btnSiparisGonder->text(), QStringLiteral("Sipariş Gönder"));
        QTest::mouseClick(sayfa->btnSiparisGonder, Qt::LeftButton);
        QTRY_VERIFY(s.adimlar.isEmpty());
        QVERIFY(!sevk.isEmpty());
        QVERIFY2(s.uyarilar.contains(QStringLiteral("Sipariş Başarıyla Kaydedildi")), qPrintable(s.uyarilar.join(QLatin1Char('|'))));

        // One new order carrying only the marked line; the other line stays in the basket.
        QCOMPARE(int(sayi(c, QStringLiteral("SELECT COUNT(*) FROM tb_siparis WHERE cari_kodu=:C"), cari)), siparisOnce + 1);
        // Counts over all customers, so an order written for somebody else would fail here even if
        // this customer's own count is right.
        QCOMPARE(int(sayi(c, QStringLiteral("SELECT COUNT(*) FROM tb_siparis WHERE siparis_no > %1").arg(enBuyukOnce))), 1);
        const QString no = QString::number(qint64(sayi(c, QStringLiteral("SELECT MAX(siparis_no) FROM tb_siparis"))));
        // First the number of lines, then the stock code: together they show that the marked line
        // is there and nothing else.
        QCOMPARE(int(sayi(c, QStringLiteral("SELECT COUNT(*) FROM tb_siparisdetay WHERE siparis_no=%1").arg(no))), 1);
        QCOMPARE(int(sayi(c, QStringLiteral("SELECT COUNT(*) FROM tb_siparisdetay WHERE siparis_no=%1 AND stok_kodu=:C").arg(no), eklenen[0])), 1);
        QCOMPARE(int(sayi(c, QStringLiteral("SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu=:C"), cari)), 1);
        bx::db::Query kalanSatir(c, QStringLiteral("SELECT stok_kodu, sp_onay FROM tb_sepet WHERE cari_kodu=:C"));
        kalanSatir.setParam(QStringLiteral("C"), cari);
        kalanSatir.open();
        QCOMPARE(kalanSatir.str(QStringLiteral("stok_kodu")), eklenen[1]);
        // The untick must have reached the database, not just the grid.
        QCOMPARE(kalanSatir.toInt(QStringLiteral("sp_onay")), 0);
        QCOMPARE(sm->rowCount(), 1);
        QVERIFY2(t.hatalar.isEmpty(), qPrintable(t.hatalar.join(QLatin1Char('|'))));
        ana.sorusuzKapat();
    }
};

QTEST_MAIN(TestE2eEkran)
#include "tst_e2e_ekran.moc"
