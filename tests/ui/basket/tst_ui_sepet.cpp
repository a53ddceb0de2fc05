// The basket page, the line editor, the order failure path and the card
// receipt on real widgets over a copied embedded database.
#include "basket/sanalpos.h"
#include "basket/sepet.h"
#include "basket/siparisgonder.h"
#include "db/query.h"
#include "tests/support/sepetortami.h"
#include "tests/support/ui/modal.h"
#include "ui/common/grid.h"
#include "ui/basket/frmsevkbilgi.h"
#include "ui/basket/frmsiparisekle.h"
#include "ui/basket/posmakbuz.h"
#include "ui/basket/sepetsayfasi.h"
#include "util/formats.h"

#include <QLabel>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace bx::test;
using namespace bx::ui;
using namespace bx::util;

using namespace bx::basket;
using bx::test::SepetOrtami;

namespace {

// Fixture that every basket test builds afresh. Member order matters: C++ constructs in
// declaration order, and sepet takes references from o, gonder takes sepet and pos, and sayfa
// takes sepet and gonder, so moving one above what it uses would hand over an object not yet
// built.
struct Sayfa {
    SepetOrtami o;
    SepetAyarlari ayar;
    Sepet sepet{*o.c, o.dlg, o.user, ayar, *o.stok};
    SanalPos pos{*o.c, o.dlg, o.user, ayar};
    SiparisGonder gonder{sepet, pos};
    SevkBilgiGosterici sevk{nullptr};
    SepetSayfasi sayfa{sepet, gonder};

    Sayfa()
    {
        // The branch row has to exist before sevkiyatYerleriOku runs on the next line, and the
        // page shows the shipping places only after the basket has been given them.
        o.calistir("INSERT INTO TB_SUBELER(SUBE_KODU, DEPO_KODU, SUBE_ADI, SIRA) VALUES(0, 5, 'TEST DEPO', 9)");
        sepet.setSevkiyatYerleri(bx::signin::sevkiyatYerleriOku(*o.c, true));
        sayfa.sevkiyatYerleriniGoster();
        gonder.setSevkBilgiView(&sevk);
        // An empty callback, so a send loads no customer through it.
        gonder.setMusteriYukle([](const QString &, int) {});
        sayfa.resize(1200, 600);
        sayfa.show();
    }
    // Counts orders of TST001 only. Callers compare it with a count taken earlier rather than with
    // a fixed number, so orders already in the copied database do no harm.
    int siparisler() { return int(o.sayi("SELECT COUNT(*) FROM tb_siparis WHERE cari_kodu = 'TST001'")); }
};

// Picks the first usable shipping type (row 1 when there is a list) and confirms.
void sevkSec()
{
    // Call this before the click that opens the form: the handler must be waiting by then, as the
    // tests check the outcome as soon as the click returns. Each send needs its own call.
    bx::test::whenModal<TfrmSevkBilgi>([](TfrmSevkBilgi *f) {
        // With two or more entries index 1 is taken; with none or one the text is typed instead,
        // which works only while the combo box is editable.
        if (f->cmbSevkTipi->count() > 1)
            f->cmbSevkTipi->setCurrentIndex(1);
        else
            f->cmbSevkTipi->setEditText(QStringLiteral("KARGO"));
        f->btnTamam->click();
    });
}

} // namespace

class TestUiSepet : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }

    void sayfaToplamlariOnayiIzler()
    {
        Sayfa s;
        s.o.satir(QStringLiteral("TST-A"), 2);
        s.o.satir(QStringLiteral("TST-B"), 4);
        // The rows were added behind the page's back, so it has to be opened after them for the
        // grid to show both.
        s.sayfa.sayfaAcildi();
        QCOMPARE(s.sayfa.grid->model()->rowCount(), 2);
        const QString once = s.sayfa.edtGenelToplam->text();
        // Guards the comparisons around it: with a zero total, the later check that the text
        // changed would prove nothing.
        QVERIFY(s.sepet.toplamlar().GenelToplam > 0);
        QCOMPARE(once, bx::util::formatFloat(QStringLiteral(",0.00;-,0.00"), s.sepet.toplamlar().GenelToplam));
        // Accessible names equal the captions.
        QCOMPARE(s.sayfa.edtGenelToplam->accessibleName(), QStringLiteral("Genel Toplam"));
        QCOMPARE(s.sayfa.btnSiparisGonder->text(), QStringLiteral("Sipariş Gönder"));

        // Unticking the first line's box and leaving the cell lowers the total at once.
        auto *m = s.sayfa.grid->model();
        const int onay = m->modelColumn(QStringLiteral("sp_onay"));
        QVERIFY(onay >= 0);
        const QModelIndex kutu = m->index(0, onay);
        // The cell is made current before the change so that moving to the next column on the same
        // row counts as leaving it, which is what ends the edit.
        s.sayfa.grid->view()->setCurrentIndex(kutu);
        QVERIFY(m->setData(kutu, Qt::Unchecked, Qt::CheckStateRole));
        s.sayfa.grid->view()->setCurrentIndex(m->index(0, onay + 1));
        QVERIFY(!s.sepet.duzenleniyor());
        // The second line is still approved, so the total falls but does not reach zero.
        QVERIFY(s.sepet.toplamlar().GenelToplam > 0);
        QVERIFY(s.sayfa.edtGenelToplam->text() != once);
        // Read from the table, not the model, to show the tick was saved: 0 for the first line
        // plus 1 for the second gives 1.
        QCOMPARE(int(s.o.sayi("SELECT SUM(sp_onay) FROM tb_sepet WHERE cari_kodu='TST001'")), 1);

        // "Tümünü Seç" unticked empties every approval and renames itself.
        s.sayfa.chkTumunuSec->click();
        QCOMPARE(s.sayfa.chkTumunuSec->text(), QStringLiteral("Tümünü Boşalt"));
        QCOMPARE(s.sayfa.edtGenelToplam->text(), QStringLiteral("0,00"));
    }

    void satirEditoru_data()
    {
        QTest::addColumn<int>("tus");
        QTest::addColumn<QString>("miktar");
        // Expected number of basket rows; zero also tells the test to skip reading the stored
        // quantity.
        QTest::addColumn<int>("satirlar");
        QTest::newRow("Enter yazar") << int(Qt::Key_Return) << QStringLiteral("3") << 1;
        QTest::newRow("Escape yazmaz") << int(Qt::Key_Escape) << QStringLiteral("3") << 0;
        QTest::newRow("sıfır miktar açık kalır") << int(Qt::Key_Return) << QStringLiteral("0") << 0;
    }
    void satirEditoru()
    {
        QFETCH(int, tus);
        QFETCH(QString, miktar);
        QFETCH(int, satirlar);
        Sayfa s;
        // The flags start at the values that fail the checks below, so the test cannot pass if the
        // handler never runs.
        bool cercevesiz = false, kirmizi = true;
        QString baslik;
        bool acikKaldi = false;
        // The handler only records what it sees and the checks follow SepeteEkle, because a
        // failing QVERIFY inside a lambda returns from the lambda alone.
        bx::test::whenModal<TfrmSiparisEkle>([&](TfrmSiparisEkle *f) {
            cercevesiz = f->windowFlags().testFlag(Qt::FramelessWindowHint);
            baslik = f->lblBaslik->text();
            kirmizi = !f->edtMiktar->styleSheet().isEmpty();
            f->edtMiktar->setText(miktar);
            QTest::keyClick(f->edtMiktar, Qt::Key(tus));
            acikKaldi = f->isVisible();
            // An editor still open after the key must be closed here, otherwise the modal call
            // would not return.
            if (acikKaldi)
                f->reject();
        });
        s.sepet.SepeteEkle(QStringLiteral("TST-A"), QStringLiteral("liste"));
        QVERIFY(cercevesiz);
        QCOMPARE(baslik, QStringLiteral("Sepete Ürün Ekleme"));
        QVERIFY(!kirmizi);
        QCOMPARE(s.o.sepetAdedi(), satirlar);
        // Only Return with "0" leaves the editor open; Return with "3" and Escape with "3" both
        // close it.
        QCOMPARE(acikKaldi, miktar == QLatin1String("0") && tus == Qt::Key_Return);
        if (satirlar)
            QCOMPARE(s.o.sayi("SELECT miktar FROM tb_sepet WHERE cari_kodu='TST001'"), 3.0);
    }

    // Another program holds the write lock past the busy timeout: the editor
    // says so and stays as typed, and the same press writes once it is free.
    void satirEditoruMesgulVeritabani()
    {
        Sayfa s;
        // Kept short so the first press gives up while the other process still holds the lock.
        s.o.c->setBusyTimeout(300);
        QProcess tutan;
        // BEGIN IMMEDIATE takes SQLite's write lock at once, without waiting for a write. The
        // script then blocks on its standard input until that is closed, and flushes its word
        // because piped output is otherwise buffered.
        tutan.start(QStringLiteral("python3"),
                    {QStringLiteral("-c"),
                     QStringLiteral("import sqlite3, sys\n"
                                    "c = sqlite3.connect(sys.argv[1], isolation_level=None)\n"
                                    "c.execute('BEGIN IMMEDIATE')\n"
                                    "print('tutuyor', flush=True)\n"
                                    "sys.stdin.read()\n"),
                     s.o.db.path()});
        // The word is printed after the lock is taken, so waiting for it ensures the editor meets
        // a locked database.
        QVERIFY(tutan.waitForReadyRead(10000));
        QCOMPARE(tutan.readAllStandardOutput().trimmed(), QByteArray("tutuyor"));
        bool acikKaldi = false, butonEtkin = false;
        QString miktar;
        int mesajlar = 0;
        bx::test::whenModal<TfrmSiparisEkle>([&](TfrmSiparisEkle *f) {
            f->edtMiktar->setText(QStringLiteral("3"));
            f->btnEkle->click();
            // State is captured between the two presses, before the lock is released.
            acikKaldi = f->isVisible();
            butonEtkin = f->btnEkle->isEnabled();
            miktar = f->edtMiktar->text();
            mesajlar = int(s.o.dlg.texts().count(SiparisEkle::kMesajMesgul));
            // End of input lets the script exit, and its open transaction goes with it. Waiting
            // for the exit ensures the second press finds the lock free.
            tutan.closeWriteChannel();
            QVERIFY(tutan.waitForFinished(10000));
            f->btnEkle->click();
        });
        s.sepet.SepeteEkle(QStringLiteral("TST-A"), QStringLiteral("liste"));
        QVERIFY(acikKaldi);
        QVERIFY(butonEtkin);
        QCOMPARE(miktar, QStringLiteral("3"));
        QCOMPARE(mesajlar, 1);
        QVERIFY(s.o.dlg.maxWaitDepth >= 1);
        // Back at zero, so every wait indication that was started has also been ended, including
        // the one of the failed press.
        QCOMPARE(s.o.dlg.waitDepth, 0);
        QCOMPARE(s.o.sepetAdedi(), 1);
        QCOMPARE(s.o.sayi("SELECT miktar FROM tb_sepet WHERE cari_kodu='TST001'"), 3.0);
    }

    void mevcutSatirGuncellenir()
    {
        Sayfa s;
        s.o.satir(QStringLiteral("TST-B"), 4);
        s.sayfa.sayfaAcildi();
        QString buton, miktar;
        bool kirmizi = false;
        bx::test::whenModal<TfrmSiparisEkle>([&](TfrmSiparisEkle *f) {
            buton = f->btnEkle->text();
            miktar = f->edtMiktar->text();
            kirmizi = f->edtMiktar->styleSheet().contains(QStringLiteral("red"));
            f->edtMiktar->setText(QStringLiteral("7"));
            f->btnEkle->click();
        });
        s.sayfa.grid->view()->setFocus();
        // Return on the grid opens the editor for the focused line, here the only one.
        QTest::keyClick(s.sayfa.grid->view(), Qt::Key_Return);
        QCOMPARE(buton, QStringLiteral("Sepeti Güncelle"));
        QCOMPARE(miktar, QStringLiteral("4"));
        QVERIFY(kirmizi);
        // Still one row: the quantity went from 4 to 7 in place, with no second line added.
        QCOMPARE(s.o.sepetAdedi(), 1);
        QCOMPARE(s.o.sayi("SELECT miktar FROM tb_sepet WHERE cari_kodu='TST001'"), 7.0);
    }

    void kayitHatasiHicbirSeyiDegistirmez()
    {
        Sayfa s;
        s.o.satir(QStringLiteral("TST-A"), 2);
        s.o.satir(QStringLiteral("TST-B"), 1);
        s.sayfa.sayfaAcildi();
        // RAISE(ABORT) undoes just the failing statement and leaves the transaction open, so an
        // order header already written would survive unless the send rolls it back. The order
        // count below checks that.
        s.o.calistir("CREATE TRIGGER bozuk BEFORE INSERT ON tb_siparisdetay BEGIN SELECT RAISE(ABORT, 'disk dolu'); END");
        const int siparis = s.siparisler();
        const int detay = int(s.o.sayi("SELECT COUNT(*) FROM tb_siparisdetay"));
        sevkSec();
        s.sayfa.btnSiparisGonder->click();
        QCOMPARE(int(s.sayfa.sonGonderim()), int(SiparisGonder::Sonuc::Kaydedilemedi));
        QCOMPARE(s.o.dlg.lastUyari(), QStringLiteral("Sipariş Kaydedilemedi"));
        QCOMPARE(s.siparisler(), siparis);
        QCOMPARE(int(s.o.sayi("SELECT COUNT(*) FROM tb_siparisdetay")), detay);
        // The basket must keep both lines, since the second send relies on them.
        QCOMPARE(s.o.sepetAdedi(), 2);

        // Once the fault is gone the same basket goes through.
        s.o.calistir("DROP TRIGGER bozuk");
        sevkSec();
        s.sayfa.btnSiparisGonder->click();
        QCOMPARE(int(s.sayfa.sonGonderim()), int(SiparisGonder::Sonuc::Kaydedildi));
        QCOMPARE(s.siparisler(), siparis + 1);
    }

    void makbuzPdfOkunur()
    {
        MakbuzBilgisi m;
        m.baslik = QStringLiteral("Kredi Kartı Makbuzu");
        m.firma = QStringLiteral("DEMO OTOMOTİV A.Ş.");
        m.alanlar = {{QStringLiteral("TARİH :"), QStringLiteral("12.03.2026")},
                     {QStringLiteral("İŞLEM NO :"), QStringLiteral("778899")},
                     {QStringLiteral("CARİ KOD :"), QStringLiteral("120.01.0001")},
                     {QStringLiteral("TUTAR  :"), QStringLiteral("1.234,50 TL")},
                     {QStringLiteral("PROVİZYON NO :"), QStringLiteral("A1B2C3")}};
        m.cumle = QStringLiteral("Bu işlem ile 1.234,50 TL lik tutar 3 Taksit ile ilgili cari tarafından ödenmiştir.");
        m.altBilgi = QStringLiteral("Sanayi Cad. No: 1 İstanbul  Tel: 0212 000 00 00");
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("makbuz.pdf"));
        QVERIFY(bx::ui::makbuzPdf(m, pdf));
        QProcess p;
        // The -layout option keeps captions and values placed as on the page, and the final dash
        // sends the text to standard output.
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(20000));
        const QString metin = QString::fromUtf8(p.readAllStandardOutput());
        // "Sayfa 1 / 1" is not among the fields filled above: makbuzPdf adds it, and it shows that
        // the receipt fits one page.
        for (const QString &beklenen : {QStringLiteral("Kredi Kartı Makbuzu"), QStringLiteral("DEMO OTOMOTİV A.Ş."),
                                        QStringLiteral("İŞLEM NO :"), QStringLiteral("778899"), QStringLiteral("1.234,50 TL"),
                                        QStringLiteral("PROVİZYON NO :"), QStringLiteral("A1B2C3"), QStringLiteral("Sayfa 1 / 1")})
            QVERIFY2(metin.contains(beklenen), qPrintable(beklenen + QStringLiteral(" yok:\n") + metin));
    }
};

// The moc include after this line is needed because the Q_OBJECT class is defined in a source
// file, not a header.
QTEST_MAIN(TestUiSepet)
#include "tst_ui_sepet.moc"
