// The order windows on the offscreen platform, bound to their logic on a
// fresh demo database: what they show, what their buttons do, and a
// screenshot of each saved as a test artifact.
#include "orders/siparisbakiye.h"
#include "orders/siparisbirlestirme.h"
#include "orders/siparisdetay.h"
#include "orders/sipariskapatma.h"
#include "orders/siparisonay.h"
#include "../../orders/erpsiparis.h"
#include "ui/common/grid.h"
#include "ui/orders/bakiyeislemmasasisekmesi.h"
#include "ui/orders/frmhataaciklama.h"
#include "ui/orders/frmsiparisbakiyeislemleri.h"
#include "ui/orders/frmsiparisbakiyelistesi.h"
#include "ui/orders/frmsiparisdetay.h"
#include "ui/orders/frmsipariskapatma.h"
#include "ui/orders/frmsipariskilit.h"
#include "ui/orders/frmstokguncelleme.h"
#include "ui/orders/islemlersekmesi.h"
#include "ui/orders/musterisiparisbakiyelerisekmesi.h"
#include "ui/orders/siparisbakiyelerisekmesi.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

using namespace bx;
using namespace bx::test;
using namespace bx::orders;
using namespace bx::ui;

namespace {

// Grabs the widget to ad.png in the folder named by BEXORA_ARTIFACTS, or in the temp folder when
// that is unset. QVERIFY returns only from this helper: a failed save marks the test as failed,
// but the calling test runs on.
void resim(QWidget *w, const QString &ad)
{
    const QString klasor = qEnvironmentVariable("BEXORA_ARTIFACTS", QDir::tempPath());
    QDir().mkpath(klasor);
    // expandedTo takes the larger value in each direction, so a hint of 600 x 700 becomes 900 x
    // 700.
    w->resize(w->sizeHint().expandedTo(QSize(900, 500)));
    QVERIFY(w->grab().save(QDir(klasor).filePath(ad + QStringLiteral(".png"))));
}

// Each test builds its own, so rows changed in one test do not reach the next. The order placed
// here is what the balance and closing windows list: TSO-A with 5 ordered and 1 delivered at 100
// less 10 %, TSO-B with 4 ordered at 50.
struct PencereOrtami {
    SiparisOrtami o;
    QStringList hatalar;
    PencereOrtami()
    {
        o.user.PlasiyerKodu = QStringLiteral("P01");
        o.user.CariKodu = QStringLiteral("TSO01");
        o.user.CariPlasiyerKodu = QStringLiteral("P01");
        // The date is counted back from today, so the order is five days old on whatever day the
        // tests run.
        erpSiparisi(o, QStringLiteral("S95000000000001"), {{"TSO-A", 5, 1, 100, 10}, {"TSO-B", 4, 0, 50}},
                    QString(), QDate::currentDate().addDays(-5).toString(QStringLiteral("yyyy-MM-dd")));
    }
    // The handler keeps a pointer to this fixture and must not outlive it. The tests declare the
    // fixture first, so it is destroyed after the windows that hold the handler.
    std::function<void(const std::exception &)> hata()
    {
        return [this](const std::exception &e) { hatalar << QString::fromUtf8(e.what()); };
    }
};

} // namespace

class TestUiOrders : public QObject {
    Q_OBJECT

private slots:
    // Amounts are compared as text with a decimal comma, such as "500,00", so the locale has to be
    // set before the first window formats a number.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }

    // Opens an order, edits its first line in the second window and checks that the order window
    // shows the new total.
    void siparisDetayVeStokGuncelleme()
    {
        PencereOrtami t;
        t.o.ayar.SiparisDegisim = true;
        const qint64 no = t.o.siparis({{"TSO-A", 10, 100, 18, {10, 0, 0, 0, 0, 0}}, {"TSO-B", 2, 50, 20, {0, 0, 0, 5, 0, 0}}}, 5);
        SiparisDetay d(*t.o.c, t.o.dlg, t.o.user, t.o.ayar, t.o.netopenx);
        TfrmSiparisDetay frm(d);
        frm.setHataYakala(t.hata());
        QVERIFY(frm.siparisAc(no));
        QCOMPARE(frm.edtCariIsim->text(), QStringLiteral("TEST SİPARİŞ OTOMOTİV"));
        QCOMPARE(frm.grid->model()->rowCount(), 2);
        QVERIFY(!frm.btnYaslandirma->isEnabled());
        QCOMPARE(frm.btnYaslandirma->toolTip(), QStringLiteral("Borç Yaşlandırma Listesi"));
        QCOMPARE(frm.edtSeri->text(), QStringLiteral("A"));
        resim(&frm, QStringLiteral("siparis_detay_pencere"));

        // "Stok Güncelleme" from the line: quantity 4, the totals follow.
        StokGuncelleme g(*t.o.c, t.o.dlg, t.o.ayar, *d.kalemler(), 0);
        // The second window edits the line at index 0 of the set held by d, which is TSO-A; d must
        // therefore stay alive and loaded while g is in use.
        TfrmStokGuncelleme sg(g);
        QCOMPARE(sg.edtStokKodu->text(), QStringLiteral("TSO-A"));
        QCOMPARE(sg.edtKoliAdedi->text(), QStringLiteral("6"));
        resim(&sg, QStringLiteral("stok_guncelleme"));
        sg.edtMiktar->setValue(4);
        // The handler is called directly and the dialog is never run, so its outcome is read from
        // result() afterwards.
        sg.btnGuncelleClick();
        QCOMPARE(sg.result(), int(QDialog::Accepted));
        // The order matters: first the lines, then the totals worked out from them, then the
        // window that shows both. The gross total is 4 x 100 + 2 x 50 = 500; the 10 and the 5 in
        // the lines' brace lists leave no mark on it.
        d.kalemleriYukle();
        d.toplamHesapla();
        frm.yuklendi();
        QCOMPARE(frm.edtBrutTutar->text(), QStringLiteral("500,00"));
        QVERIFY(t.hatalar.isEmpty());
    }

    // Locks an order with a password, then sends a failed order back from the error window.
    void kilitVeHataEkrani()
    {
        PencereOrtami t;
        const qint64 no = t.o.siparis({{"TSO-A", 1, 100}});
        SiparisKilit k(*t.o.c, t.o.dlg, t.o.user, no, QStringLiteral("H"), QString(), QStringLiteral("önceki sebep"));
        TfrmSiparisKilit frm(k);
        QCOMPARE(frm.windowTitle(), QStringLiteral("Sipariş Kilitle"));
        QCOMPARE(frm.edtSebep->text(), QStringLiteral("önceki sebep"));
        QCOMPARE(frm.edtSifre->echoMode(), QLineEdit::Password);
        resim(&frm, QStringLiteral("siparis_kilit"));
        frm.btnTamamClick();                          // empty password: stays open
        // Rejected is also the result a dialog starts with, so this only shows that nothing
        // accepted it. The empty message list below shows that an empty password is turned down
        // without a warning.
        QCOMPARE(frm.result(), int(QDialog::Rejected));
        QVERIFY(t.o.dlg.texts().isEmpty());
        frm.edtSifre->setText(QStringLiteral("1234"));
        frm.btnTamamClick();
        QCOMPARE(frm.result(), int(QDialog::Accepted));
        QCOMPARE(t.o.dlg.lastUyari(), QStringLiteral("Sipariş İşleme Kilitlenmiştir.."));

        // Set by hand to a value other than 'H', so that the 'H' read at the end can only come
        // from the retry button.
        t.o.calistir(QStringLiteral("UPDATE tb_siparis SET onaylanmis = 'X' WHERE siparis_no = %1").arg(no));
        HataAciklama h(*t.o.c, no, QStringLiteral("Netsis Uyari Mesajı: Stok kartı bulunamadı: TSO-Z"));
        TfrmHataAciklama he(h);
        QCOMPARE(he.memHata->toPlainText(), QStringLiteral("Netsis Uyari Mesajı: Stok kartı bulunamadı: TSO-Z"));
        resim(&he, QStringLiteral("hata_aciklama"));
        // A real click on the button, which also covers its connection to the handler; the other
        // windows here have their handlers called directly.
        he.btnTekrarDene->click();
        QCOMPARE(t.o.metin(QStringLiteral("SELECT onaylanmis FROM tb_siparis WHERE siparis_no = %1").arg(no)), QStringLiteral("H"));
    }

    // One window class serves several ways of choosing what to close. The customer form and the
    // brand form run one after the other on the same database, so the second sees what the first
    // has closed.
    void kapatmaPencereleri()
    {
        PencereOrtami t;
        SiparisKapatma k(SiparisKapatma::Pencere::SiparisCari, *t.o.c, t.o.dlg, t.o.user, t.o.ayar, t.o.netopenx);
        TfrmSiparisKapatma frm(k);
        frm.setHataYakala(t.hata());
        k.ac();
        frm.edtCariKodu->setText(QStringLiteral("TSO01"));
        // setText() emits neither textEdited nor editingFinished, the signals of a user's typing,
        // so the code is handed to the logic as well.
        k.setCariKodu(QStringLiteral("TSO01"));
        frm.btnStoklariGetirClick();
        QCOMPARE(frm.grid->model()->rowCount(), 2);
        resim(&frm, QStringLiteral("siparis_kapatma"));
        frm.grid->view()->selectRow(0);
        QCOMPARE(k.secim(), QList<int>{0});
        // The answer has to be waiting before the click, because the confirmation is asked inside
        // the handler.
        t.o.dlg.answers.enqueue(true);
        frm.btnSiparisleriKapatClick();
        QCOMPARE(t.o.dlg.lastUyari(), QStringLiteral("Siparişler Kapatıldı"));
        // Only row 0 was selected, yet the grid ends up empty along with the customer code: the
        // form is cleared after closing. The zero therefore does not mean that both lines were
        // closed.
        QCOMPARE(frm.grid->model()->rowCount(), 0);
        QVERIFY(frm.edtCariKodu->text().isEmpty());

        SiparisKapatma m(SiparisKapatma::Pencere::Marka, *t.o.c, t.o.dlg, t.o.user, t.o.ayar, t.o.netopenx);
        TfrmSiparisKapatma mf(m);
        m.ac();
        QVERIFY(mf.edtMarka);
        // Which input fields exist depends on the Pencere value. The field of another form stays a
        // null pointer, so code that works with all forms must test it before use.
        QVERIFY(!mf.edtCariKodu);
        m.setMarka(QStringLiteral("TSOMARKA"));
        mf.btnStoklariGetirClick();
        QCOMPARE(mf.grid->model()->rowCount(), 1);
        resim(&mf, QStringLiteral("siparis_kapatma_marka"));
        QVERIFY(t.hatalar.isEmpty());
    }

    // Follows the open quantities from the balance tab to the decision window and on to the desk
    // of operations, then opens the read-only lists over the same data.
    void bakiyeSekmeleriVeKararlar()
    {
        PencereOrtami t;
        SiparisBakiyeleri b(*t.o.c, t.o.dlg, t.o.user);
        SiparisBakiyeleriSekmesi sekme(b);
        sekme.setHataYakala(t.hata());
        QStringList kararlar;
        // Stands in the place where the decision window would open: it only notes how many rows
        // the tab passes on.
        sekme.setIslemler([&](const db::RowSet &r) { kararlar << QString::number(r.rowCount()); });
        sekme.btnGetirClick();
        QCOMPARE(sekme.grid->model()->rowCount(), 2);
        QVERIFY(sekme.btnSiparisIslemleri->isVisibleTo(&sekme));
        sekme.btnSiparisIslemleriClick();
        QCOMPARE(kararlar, QStringList{QStringLiteral("2")});
        resim(&sekme, QStringLiteral("siparis_bakiyeleri"));

        BakiyeIslemKarar k(*t.o.c, t.o.dlg, t.o.user);
        // Works on the rows fetched by btnGetirClick() above; without that call there would be no
        // row set to dereference.
        k.yukle(*b.satirlar());
        TfrmSiparisBakiyeIslemleri frm(k);
        QCOMPARE(frm.tablo->rowCount(), 2);
        QVERIFY(frm.tablo->isColumnHidden(7));
        // The order of the rows is not assumed. With exactly two of them, TSO-A is in row 1 if it
        // is not in row 0.
        const int a = k.satirlar()[0].stokKodu == QLatin1String("TSO-A") ? 0 : 1;
        // Only this row gets an operation. The label sums the chosen rows alone: TSO-B would have
        // added 4 x 50 = 200.
        frm.setIslem(a, 2);
        // TSO-A: 4 open at 90.
        QCOMPARE(frm.lblSecim->text(), QStringLiteral("Seçilenlerin Tutarı : 360,00"));
        frm.setAciklama(a, QStringLiteral("gönderilsin"));
        resim(&frm, QStringLiteral("siparis_bakiye_islemleri"));
        t.o.dlg.answers.enqueue(true);
        frm.btnKaydetClick();
        QCOMPARE(frm.result(), int(QDialog::Accepted));
        // Choice 2 is stored as 'SEVK', and the row left without a choice adds no second one.
        QCOMPARE(int(t.o.sayi("SELECT COUNT(*) FROM tb_siparisbakiyeislem WHERE cari_kod = 'TSO01' AND islem = 'SEVK'")), 1);

        // The desk of operations.
        BakiyeIslemMasasi masa(*t.o.c, t.o.dlg, t.o.user);
        auto *ms = new BakiyeIslemMasasiSekmesi(masa);
        IslemlerSekmesi islemler(ms);
        ms->btnYenileClick();
        // The decision saved above has to be on the desk; a lower bound is enough to show it.
        QVERIFY(ms->grid->model()->rowCount() >= 1);
        resim(&islemler, QStringLiteral("satis_destek_islemler"));

        // The page is given a query instead of rows and is filled by btnYenileClick(). The lambda
        // refers to t, which must outlive the page.
        MusteriSiparisBakiyeleriSekmesi pls([&] { return plsSiparisBakiye(*t.o.c, t.o.user); });
        pls.btnYenileClick();
        QVERIFY(pls.grid->model()->rowCount() >= 2);
        QVERIFY(pls.grid->footerShown());
        resim(&pls, QStringLiteral("musteri_siparis_bakiyeleri"));

        dialogs::ListDef l = stokMusteriSiparisListesi();
        // The rows go into the definition before the window is built from it. The single row
        // expected is the TSO-B line of the fixture's order.
        l.rows = stokMusteriSiparis(*t.o.c, QStringLiteral("TSO-B"));
        TfrmSiparisBakiyeListesi liste(QStringLiteral("Müşteri Sipariş Bakiyeleri"), l);
        QCOMPARE(liste.grid->model()->rowCount(), 1);
        resim(&liste, QStringLiteral("stok_bazinda_siparis_bakiyeleri"));
        dialogs::ListDef cl = cariBazindaBakiyeListesi();
        cl.rows = cariBazindaBakiye(*t.o.c, t.o.user);
        TfrmSiparisBakiyeListesi cariListe(QStringLiteral("Müşteri bazında sipariş bakiyeleri"), cl);
        QCOMPARE(cariListe.grid->model()->rowCount(), 2);
        resim(&cariListe, QStringLiteral("cari_bazinda_siparis_bakiyeleri"));
        QVERIFY(t.hatalar.isEmpty());
    }
};

QTEST_MAIN(TestUiOrders)
#include "tst_ui_orders.moc"
