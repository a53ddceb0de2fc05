// A whole order on the real main window: sign in, search, add two stocks
// through the line editor, unmark one, send with a shipping type.
#include "signin/appcontext.h"
#include "catalogue/arama.h"
#include "catalogue/katalogayar.h"
#include "db/query.h"
#include "settings/companysettings.h"
#include "settings/properties.h"
#include "signin/datalistemodul.h"
#include "signin/programuser.h"
#include "tests/support/ui/ekransurucu.h"
#include "tests/support/ui/terminal.h"
#include "tests/support/testdb.h"
#include "tests/support/yalitim.h"
#include "ui/common/baserehberform.h"
#include "ui/common/grid.h"
#include "ui/signin/frmgirisekrani.h"
#include "ui/app/frmlistemain.h"
#include "ui/basket/frmsevkbilgi.h"
#include "ui/basket/frmsiparisekle.h"
#include "ui/common/frmuyari.h"
#include "ui/basket/sepetmodulu.h"
#include "ui/basket/sepetsayfasi.h"
#include "ui/common/widgetdialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

using namespace bx::catalogue;
using namespace bx::test;
using namespace bx::ui;

namespace {

using bx::test::Terminal;
using Surucu = bx::test::EkranSurucu;

// Searches the customer lookup with no condition and takes the first row.
void ilkCariyiSec(Surucu &s, QString *secilen)
{
    // The zero timer puts the search and the choice off until control is back in an event loop, so
    // they do not run inside this callback. Since secilen is filled only then, the caller's string
    // must still be alive when the timer fires. Passing f as context drops the call if the form is
    // destroyed first.
    s.ekle<TBaseRehberForm>([secilen](TBaseRehberForm *f) {
        QTimer::singleShot(0, f, [f, secilen] {
            f->btnBulClick();
            f->choose();
            *secilen = f->result();
        });
    });
}

// The search page's screen side, as far as the search needs one.
struct AramaEkrani : IAramaView {
    void kriterleriGoster() override {}
    // The callbacks that return nothing stay empty because the test reads its results straight
    // from TAramaSayfasi. The ones with a return value give fixed answers: the search page is
    // open, the product panel is not.
    bool aramaSayfasiAcik() const override { return true; }
    void aramaSayfasinaGec() override {}
    void stokListesiSekmesineGec() override {}
    void hizliAramayaOdaklan() override {}
    void sonucListesineOdaklan() override {}
    void bulEtkin(bool) override {}
    void sonucDegisti() override {}
    void gorunumDegisti(bool) override {}
    QTime aktifSure() const override { return QTime(0, 0); }
    bool urunBilgiPaneliAcik() const override { return false; }
    void urunBilgiMetniGoster(const QString &) override {}
};

} // namespace

using bx::test::sayi;

// Runs the same order path once for each data row, every time with a new Terminal and a new screen
// driver.
class TestE2eSiparis : public QObject {
    Q_OBJECT
    bx::test::Yalitim m_ayarlar;

private slots:

    void siparisGider_data()
    {
        QTest::addColumn<QString>("kod");
        // tip goes to the Terminal constructor and also decides whether a customer has to be
        // picked in the lookup: with 1 it must be, with 0 it comes from the sign-in.
        QTest::addColumn<int>("tip");
        QTest::newRow("müşteri 120.01.0001") << QStringLiteral("120.01.0001") << 0;
        QTest::newRow("plasiyer P01") << QStringLiteral("P01") << 1;
    }
    void siparisGider()
    {
        QFETCH(QString, kod);
        QFETCH(int, tip);
        Terminal t(tip);
        Surucu s;
        // The driver gets the sign-in codes, and below the lookup step, before the window is
        // opened and started. The customer code can be read from the user only after baslat has
        // returned.
        s.giris(kod, QStringLiteral("1234"));
        QString secilen;
        if (tip == 1)
            ilkCariyiSec(s, &secilen);
        TfrmListeMain &ana = t.pencereAc();
        QVERIFY(ana.baslat());
        const QString cari = t.user.CariKodu;
        // The basket clean-up and the basket counts below filter by this code, so an empty one
        // would make them look at the wrong rows.
        QVERIFY(!cari.isEmpty());
        if (tip == 1)
            QCOMPARE(cari, secilen);
        bx::db::Connection &c = t.data->dbSirket;
        // A clean start: the demo basket of this customer is emptied first.
        bx::db::Query sil(c, QStringLiteral("DELETE FROM tb_sepet WHERE cari_kodu=:C"));
        sil.setParam(QStringLiteral("C"), cari);
        sil.exec();
        // The demo data may already hold orders, so the test later checks the difference: with 12
        // orders here it expects 13 after sending.
        const int siparisOnce = int(sayi(c, QStringLiteral("SELECT COUNT(*) FROM tb_siparis")));

        // Search through the search logic; the product list hands Enter to the basket.
        AramaEkrani ekran;
        // The search runs on the stand-alone screen but gets the basket module of the open window,
        // so its lines land in the basket page shown later. ekran is declared first and so
        // outlives arama, which receives it by reference.
        TAramaSayfasi arama(c, t.user, katalogAyar(*t.props), t.dialogs, ekran, &t.pencere().sepetModulu());
        arama.kriter().Hizli = QStringLiteral("a");
        arama.actBul();
        QVERIFY(arama.sonucAcik());
        QStringList eklenen;
        // Rows skipped for lack of a price do not count. If the results run out before two stocks
        // are added, the size check after the loop fails.
        for (int r = 0; r < arama.satirSayisi() && eklenen.size() < 2; ++r) {
            // A row is skipped when both its list price and SATIS1 are zero or less. A list price
            // of 0 with SATIS1 at 12.5 is accepted; the query runs only when the list price gives
            // nothing.
            if (bx::db::asFloat(arama.deger(r, QStringLiteral("Liste_fiat"))) <= 0
                && sayi(c, QStringLiteral("SELECT SATIS1 FROM TB_STOKSABIT WHERE STOK_KODU='%1'")
                               .arg(arama.deger(r, QStringLiteral("stok_kodu"))))
                       <= 0)
                continue;
            const QString stok = arama.deger(r, QStringLiteral("stok_kodu"));
            s.ekle<TfrmSiparisEkle>([](TfrmSiparisEkle *f) {
                // Orders twice the minimum quantity, treating a minimum below 1 as 1: a minimum of
                // 0 gives 2, a minimum of 6 gives 12.
                f->edtMiktar->setText(QString::number(qMax(1, f->logic().stok().MinSiparis) * 2));
                QTimer::singleShot(0, f->btnEkle, &QPushButton::click);
            });
            arama.satiraGit(r);
            QVERIFY(arama.enterTusu());
            // Keeps events running until the editor step has been used up, so that the step for
            // the next stock is not added on top of it.
            QTRY_VERIFY(s.adimlar.isEmpty());
            eklenen << stok;
        }
        QCOMPARE(eklenen.size(), 2);
        QCOMPARE(int(sayi(c, QStringLiteral("SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu='%1'").arg(cari))), 2);

        // The basket page: unmark the second line, send with a shipping type.
        ana.sayfaGoster(AnaSayfa::Sepet);
        SepetSayfasi *sayfa = t.pencere().sepetModulu().sepetSayfasi();
        QCOMPARE(sayfa->grid->model()->rowCount(), 2);
        // The order of lines in the basket is not assumed: the second stock is looked up by its
        // code, and -1 means it was not found.
        int kalan = -1;
        for (int r = 0; r < 2; ++r)
            if (sayfa->logic().deger(r, QStringLiteral("stok_kodu")).toString() == eklenen[1])
                kalan = r;
        QVERIFY(kalan >= 0);
        auto *m = sayfa->grid->model();
        const int onay = m->modelColumn(QStringLiteral("sp_onay"));
        // kalan counts rows of the page's logic, so modelRow turns it into a row of the grid's
        // model before the index is built.
        const QModelIndex kutu = m->index(m->modelRow(kalan), onay);
        sayfa->grid->view()->setCurrentIndex(kutu);
        QVERIFY(m->setData(kutu, Qt::Unchecked, Qt::CheckStateRole));
        // Moves one column to the right in the same row, so the check box is no longer the current
        // cell when the order is sent.
        sayfa->grid->view()->setCurrentIndex(m->index(m->modelRow(kalan), onay + 1));
        QString sevk;
        s.ekle<TfrmSevkBilgi>([&sevk](TfrmSevkBilgi *f) {
            // With two or more shipping types the second is taken; otherwise a text is typed in.
            // Either way sevk keeps what the form showed, and the check at the end also proves
            // that the form was opened.
            if (f->cmbSevkTipi->count() > 1)
                f->cmbSevkTipi->setCurrentIndex(1);
            else
                f->cmbSevkTipi->setEditText(QStringLiteral("KARGO"));
            sevk = f->cmbSevkTipi->currentText();
            QTimer::singleShot(0, f->btnTamam, &QPushButton::click);
        });
        // The next line reads the warnings at once, so the shipping form and the saving must both
        // be finished when click returns. That is why the form's step is added beforehand.
        sayfa->btnSiparisGonder->click();
        QVERIFY2(s.uyarilar.contains(QStringLiteral("Sipariş Başarıyla Kaydedildi")), qPrintable(s.uyarilar.join(QLatin1Char('|'))));
        QCOMPARE(int(sayi(c, QStringLiteral("SELECT COUNT(*) FROM tb_siparis"))), siparisOnce + 1);
        // The count has just shown exactly one new order, so the highest number is taken as its
        // number.
        const QString no = QString::number(qint64(sayi(c, QStringLiteral("SELECT MAX(siparis_no) FROM tb_siparis"))));
        // One detail line in total, and one for the first stock, together rule out that the
        // unmarked stock was sent.
        QCOMPARE(int(sayi(c, QStringLiteral("SELECT COUNT(*) FROM tb_siparisdetay WHERE siparis_no=%1").arg(no))), 1);
        QCOMPARE(int(sayi(c, QStringLiteral("SELECT COUNT(*) FROM tb_siparisdetay WHERE siparis_no=%1 AND stok_kodu='%2'")
                                 .arg(no, eklenen[0]))),
                 1);
        QCOMPARE(int(sayi(c, QStringLiteral("SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu='%1' AND stok_kodu='%2'")
                                 .arg(cari, eklenen[1]))),
                 1);
        // With the check before it, this shows that the sent line left the basket and the unmarked
        // one stayed.
        QCOMPARE(int(sayi(c, QStringLiteral("SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu='%1'").arg(cari))), 1);
        QCOMPARE(sayfa->grid->model()->rowCount(), 1);
        QVERIFY(!sevk.isEmpty());
        QVERIFY(t.hatalar.isEmpty());
        ana.sorusuzKapat();
    }
};

QTEST_MAIN(TestE2eSiparis)
#include "tst_e2e_siparis.moc"
