// The account screens on the real main window: the customer's finance page
// behind the account password, the statement, an invoice opened from it and
// the printout's preview; the representative's region aging, analyses and the
// visit form; the stock movement windows from the search list; the
// sales-support lists. Every new screen is saved as a picture.
#include "accounts/hesaportak.h"
#include "db/values.h"
#include "tests/support/ui/ekransurucu.h"
#include "tests/support/ui/terminal.h"
#include "tests/support/yalitim.h"
#include "ui/accounts/carimarkasatissekmesi.h"
#include "ui/accounts/finanssayfasi.h"
#include "ui/accounts/frmcaristokhareket.h"
#include "ui/accounts/frmfaturadetay.h"
#include "ui/accounts/frmhesapsifre.h"
#include "ui/accounts/frmstokhareketdetay.h"
#include "ui/accounts/frmtahsilat.h"
#include "ui/accounts/hesapmodulu.h"
#include "ui/accounts/plasiyersayfasi.h"
#include "ui/accounts/satisdesteksekmeleri.h"
#include "ui/app/frmlistemain.h"
#include "ui/app/programwindow.h"
#include "ui/catalogue/katalogaramasayfasi.h"
#include "ui/common/baserehberform.h"
#include "ui/common/grid.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using bx::test::EkranSurucu;
using bx::test::sayi;
using namespace bx::ui;

namespace {

// Saves under the given name, so two pictures of one name overwrite each other. A failed QVERIFY
// leaves only this helper: the test is marked as failed, but the caller goes on.
void resim(QWidget *w, const QString &ad)
{
    const QString klasor = qEnvironmentVariable("BEXORA_ARTIFACTS", QDir::tempPath()) + QStringLiteral("/accounts");
    QDir().mkpath(klasor);
    QVERIFY(w->grab().save(QDir(klasor).filePath(ad + QStringLiteral(".png"))));
}

// The first row of the list whose column holds the value.
int satirBul(const bx::db::RowSetPtr &rows, const QString &field, const QString &value)
{
    // The null check sits in the loop condition, so a missing row set ends at once and gives -1,
    // like a value that is not found.
    for (int r = 0; rows && r < rows->rowCount(); ++r)
        if (bx::db::asText(bx::accounts::hucre(*rows, r, field)) == value) return r;
    return -1;
}

// Takes a row of the row set, not of the screen: modelRow turns it into the row shown, and a
// column is found by its field name.
void ciftTikla(Grid *g, int kaynakSatir, const QString &field)
{
    ListModel *m = g->model();
    const QModelIndex i = m->index(m->modelRow(kaynakSatir), m->modelColumn(field));
    // A cell outside the visible part has no usable place to click, so it is scrolled in before
    // its rectangle is read.
    g->view()->scrollTo(i);
    // A press first: the view opens what a double click lands on only where the press was.
    const QPoint p = g->view()->visualRect(i).center();
    QTest::mouseClick(g->view()->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(g->view()->viewport(), Qt::LeftButton, {}, p);
}

// Queues the choice of a working customer, which follows a representative's sign-in. The search
// button has to fill the list before row 0 can be made current.
void cariSec(EkranSurucu &s)
{
    s.ekle<TBaseRehberForm>([](TBaseRehberForm *f) {
        QTest::mouseClick(f->btnBul(), Qt::LeftButton);
        f->grid()->setCurrentRow(0);
        QTest::mouseClick(f->btnTamam(), Qt::LeftButton);
    });
}

} // namespace

// Each slot is one whole session: it prepares its own database copy, queues the sign-in, opens the
// window, and only then calls baslat(), whose modal screens are answered by the driver. Captured
// errors don't stop a session, so each slot ends by checking that hatalar is empty. The driver is
// declared after the terminal and therefore goes first.
class TestHesapEkran : public QObject {
    Q_OBJECT
    bx::test::Yalitim m_ayarlar;

private slots:

    void musteriFinans()
    {
        // Kind 0 provisions a customer's terminal.
        bx::test::Terminal t(0);
        {
            // The company asks for the account password; the points tab is on.
            auto c = t.tdb.connect(QStringLiteral("hazirlik"));
            // Written before the window is opened, on a connection that the closing brace drops
            // again.
            bx::db::Query(*c, QStringLiteral("UPDATE tb_ayarlar SET HDOKUM_ISPASSWORD = 1, PUAN_AKTIF = 1")).exec();
        }
        EkranSurucu s;
        // Must be queued before baslat(), because the sign-in screen runs its own event loop and
        // control doesn't come back here until it is answered.
        s.giris(QStringLiteral("120.01.0001"), QStringLiteral("1234"));
        TfrmListeMain &ana = t.pencereAc();
        QVERIFY(ana.baslat());
        HesapModulu &hm = t.pencere().hesapModulu();
        FinansSayfasi &f = hm.finans();
        // The page behind the button must be the very object the module hands out, or the checks
        // below would look at a page nobody sees.
        QCOMPARE(ana.sayfa(AnaSayfa::Finans), static_cast<QWidget *>(&f));

        // "Finans": the password, a wrong one first.
        int sorulan = 0;
        // One step covers both attempts, since the screen stays open after the wrong one. The
        // driver runs steps outside its timer handler, so it can still close the warning raised in
        // the middle of this step.
        s.ekle<TfrmHesapSifre>([&sorulan](TfrmHesapSifre *d) {
            ++sorulan;
            resim(d, QStringLiteral("hesap_sifre"));
            QCOMPARE(d->edtKullanici->text(), QStringLiteral("120.01.0001"));
            d->edtSifre->setText(QStringLiteral("9999"));
            d->btnTamam->click();
            // A refused password must leave the screen standing for another try.
            QVERIFY(d->isVisible());
            d->edtSifre->setText(QStringLiteral("1234"));
            d->btnTamam->click();
        });
        ana.sayfaDugmesi(AnaSayfa::Finans)->trigger();
        // The list is empty once the step has been handed its screen, which is before the step has
        // finished; the count in the next check shows that it really ran.
        QTRY_VERIFY(s.adimlar.isEmpty());
        QCOMPARE(sorulan, 1);
        QVERIFY(s.uyarilar.contains(bx::accounts::CariHesap::kSifreYanlis));
        QVERIFY(hm.cariHesap().kilitAcik());
        QCOMPARE(ana.aktifSayfa(), AnaSayfa::Finans);
        // Visible because PUAN_AKTIF was set to 1 above.
        QVERIFY(f.sekmeler->isTabVisible(f.sekmeIndeksi(bx::accounts::FinansSekme::Puanlar)));

        // The statement.
        QTest::mouseClick(f.btnCariHesap, Qt::LeftButton);
        const bx::db::RowSetPtr rows = f.hareketler->rows();
        QVERIFY(rows && rows->rowCount() > 5);
        QCOMPARE(f.lblBakiye->text(), QStringLiteral("Borç Bakiye"));
        QVERIFY(f.edtBorcToplami->text() != QStringLiteral("0,00"));
        resim(&ana, QStringLiteral("finans_cari_hareket"));

        // An invoice of it, opened with a double click: its lines.
        const int fatura = satirBul(rows, QStringLiteral("HAREKET_TURU"), QStringLiteral("B"));
        // Stops here on -1, before that index is used to read the document number and to click.
        QVERIFY(fatura >= 0);
        const QString no = bx::db::asText(bx::accounts::hucre(*rows, fatura, QStringLiteral("BELGE_NO")));
        // Stays -1 if the step never ran or the window had no row set, so the check for more than
        // 0 catches both cases as well as an empty invoice.
        int satirSayisi = -1;
        QString numara;
        s.ekle<TfrmFaturaDetay>([&](TfrmFaturaDetay *d) {
            satirSayisi = d->satirlar->rows() ? d->satirlar->rows()->rowCount() : -1;
            // value() gives a null pointer for an unknown key, so the window must have a field
            // under exactly this caption.
            numara = d->alanlar.value(QStringLiteral("Numara"))->text();
            resim(d, QStringLiteral("fatura_detay"));
            d->sayfalar->setCurrentIndex(1);
            resim(d, QStringLiteral("fatura_detay_toplam"));
            d->btnTamam->click();
        });
        ciftTikla(f.hareketler->grid(), fatura, QStringLiteral("ACIKLAMA"));
        // If the window failed to open because of an exception, the captured text is printed with
        // the failure.
        QTRY_VERIFY2(s.adimlar.isEmpty(), qPrintable(t.hatalar.join(QLatin1Char('|'))));
        QCOMPARE(numara, no);
        QVERIFY(satirSayisi > 0);

        // The printed statement in its preview.
        int sayfa = 0;
        s.ekle<QPrintPreviewDialog>([&sayfa](QPrintPreviewDialog *d) {
            auto *w = d->findChild<QPrintPreviewWidget *>();
            // A preview without its widget counts as 0 pages and fails the check below.
            sayfa = w ? w->pageCount() : 0;
            resim(d, QStringLiteral("rapor_onizleme"));
            // Closes the preview without printing.
            d->reject();
        });
        QTest::mouseClick(f.btnCariPrint, Qt::LeftButton);
        QTRY_VERIFY(s.adimlar.isEmpty());
        QVERIFY(sayfa >= 1);

        // The other tabs.
        f.sekmeSec(bx::accounts::FinansSekme::BeklemedekiEvrak);
        // This tab and the points tab are filled by their button.
        QTest::mouseClick(f.btnEvrakGetir, Qt::LeftButton);
        QVERIFY(f.evraklar->rows()->rowCount() > 0);
        resim(&f, QStringLiteral("finans_bekleyen_evrak"));
        // This tab and the bank tab fill as soon as they become current: no button is pressed
        // before their rows are checked.
        f.sekmeler->setCurrentIndex(f.sekmeIndeksi(bx::accounts::FinansSekme::BABS));
        QVERIFY(f.babs->rows() && f.babs->rows()->rowCount() > 0);
        resim(&f, QStringLiteral("finans_babs"));
        f.sekmeler->setCurrentIndex(f.sekmeIndeksi(bx::accounts::FinansSekme::BankaHesaplari));
        QVERIFY(f.bankalar->rows() && f.bankalar->rows()->rowCount() > 0);
        resim(&f, QStringLiteral("finans_banka"));
        f.sekmeSec(bx::accounts::FinansSekme::Puanlar);
        QTest::mouseClick(f.btnPuan, Qt::LeftButton);
        QVERIFY(f.puanlar->rows()->rowCount() > 0);
        resim(&f, QStringLiteral("finans_puan"));

        // Leaving the page and coming back asks again.
        ana.sayfaGoster(AnaSayfa::Arama);
        s.ekle<TfrmHesapSifre>([&sorulan](TfrmHesapSifre *d) {
            ++sorulan;
            d->edtSifre->setText(QStringLiteral("1234"));
            d->btnTamam->click();
        });
        ana.sayfaDugmesi(AnaSayfa::Finans)->trigger();
        QTRY_VERIFY(s.adimlar.isEmpty());
        QCOMPARE(sorulan, 2);

        // The customer's brand sales on the stock page.
        CariMarkaSatisSekmesi &m = hm.markaSatis();
        QTest::mouseClick(m.btnCalistir, Qt::LeftButton);
        QVERIFY(m.rows()->rowCount() > 0);
        // The item list is expected to be filled by the same run, without a row being clicked.
        QVERIFY(m.kalemler->rows() && m.kalemler->rows()->rowCount() > 0);
        ana.sayfaGoster(AnaSayfa::Stok);
        resim(&m, QStringLiteral("stok_marka_satis"));
        QVERIFY(t.hatalar.isEmpty());
        ana.sorusuzKapat();
    }

    void yaslandirmaGiriste()
    {
        bx::test::Terminal t(0);
        // Set on the live properties before the window is opened, so that the start already sees
        // it.
        t.props->OzelYaslandirma = true;
        {
            // The order balances would open the orders page last of all.
            auto c = t.tdb.connect(QStringLiteral("hazirlik"));
            bx::db::Query(*c, QStringLiteral("UPDATE tb_ayarlar SET ISSIPARISBAKIYE = 0")).exec();
        }
        EkranSurucu s;
        s.giris(QStringLiteral("120.01.0001"), QStringLiteral("1234"));
        TfrmListeMain &ana = t.pencereAc();
        QVERIFY(ana.baslat());
        // The customer has items come due: the start ends on the aging tab, after the overdue warning.
        FinansSayfasi &f = t.pencere().hesapModulu().finans();
        QCOMPARE(ana.aktifSayfa(), AnaSayfa::Finans);
        QVERIFY(ana.sayfaDugmesi(AnaSayfa::Finans)->isChecked());
        const int yas = f.sekmeIndeksi(bx::accounts::FinansSekme::Yaslandirma);
        QVERIFY(f.sekmeler->isTabVisible(yas));
        QCOMPARE(f.sekmeler->currentIndex(), yas);
        QVERIFY(f.yaslandirma->rows()->rowCount() > 0);
        QCOMPARE(f.yaslandirmaBasligi.value(QStringLiteral("Kod:"))->text(), QStringLiteral("120.01.0001"));
        // Checked before value() is used, so a missing caption fails as a comparison instead of a
        // null pointer.
        QVERIFY(f.yaslandirmaBasligi.contains(QStringLiteral("İl / İlçe 2")));
        QCOMPARE(f.yaslandirmaBasligi.value(QStringLiteral("İl / İlçe 2"))->text(), t.user.CariIlce);
        // Only the beginning is compared, because the amount follows it.
        QVERIFY(s.uyarilar.first().startsWith(QStringLiteral("Vadesi Geçmiş Ödenmeyen Borç Tutarınız ")));
        const bx::dialogs::ListDef &d = f.yaslandirma->liste();
        // The style is asked of the list definition itself, so the colour is checked without
        // reading pixels.
        QCOMPARE(d.rowStyle(*f.yaslandirma->rows(), 0).background, QColor(255, 119, 119));
        resim(&ana, QStringLiteral("finans_yaslandirma"));
        QVERIFY(t.hatalar.isEmpty());
        ana.sorusuzKapat();
    }

    void plasiyerEkranlari()
    {
        bx::test::Terminal t(1);
        EkranSurucu s;
        s.giris(QStringLiteral("P01"), QStringLiteral("1234"));
        // Steps are taken in order, so the customer choice has to be queued after the sign-in.
        cariSec(s);
        TfrmListeMain &ana = t.pencereAc();
        QVERIFY(ana.baslat());
        QVERIFY(ana.sayfaDugmesi(AnaSayfa::Plasiyer)->isVisible());
        ana.sayfaDugmesi(AnaSayfa::Plasiyer)->trigger();
        PlasiyerSayfasi &p = t.pencere().hesapModulu().plasiyer();
        QCOMPARE(ana.sayfa(AnaSayfa::Plasiyer), static_cast<QWidget *>(&p));

        // The region aging of the representative's customers.
        QTest::mouseClick(p.bolge->btnCalistir, Qt::LeftButton);
        const bx::db::RowSetPtr bolge = p.bolge->rows();
        QVERIFY(bolge && bolge->rowCount() > 0);
        // A single row of another representative would mean that the list isn't limited to the one
        // signed in.
        for (int r = 0; r < bolge->rowCount(); ++r)
            QCOMPARE(bx::db::asText(bx::accounts::hucre(*bolge, r, QStringLiteral("PLASIYER_KODU"))), QStringLiteral("P01"));
        // The footer is looked up by its place in the grid, so the field name is turned into a
        // column first.
        QVERIFY(!p.bolge->grid()->footerText(p.bolge->grid()->model()->modelColumn(QStringLiteral("S1"))).isEmpty());
        resim(&ana, QStringLiteral("plasiyer_bolge_yaslandirma"));

        // Every analysis tab on its own inputs.
        for (AnalizSekmesi *a : {p.tahsilatListesi, p.tahsilatAnalizi, p.siparisAnaliz, p.sanalPos, p.prim, p.marka, p.arama, p.online,
                                 p.irsaliye}) {
            p.sekmeler->setCurrentWidget(a);
            // Tabs without a date range have no start field. The others get the last 150 days, to
            // take in enough of the demo movements.
            if (a->edtBaslangic) a->setTarihler(QDate::currentDate().addDays(-150), QDate::currentDate());
            QTest::mouseClick(a->btnCalistir, Qt::LeftButton);
            // Only a row set is asked for, and it may be empty; the order analysis is held to real
            // rows after the loop.
            QVERIFY2(a->rows(), qPrintable(a->accessibleName()));
            resim(&p, QStringLiteral("plasiyer_") + a->liste().name);
        }
        QVERIFY(p.siparisAnaliz->rows()->rowCount() > 0);
        QVERIFY(p.siparisSatirlari->rows() && p.siparisSatirlari->rows()->rowCount() > 0);

        // The visit and collection form of the working customer.
        const QString cari = t.user.CariKodu;
        s.ekle<TfrmTahsilat>([](TfrmTahsilat *d) {
            QCOMPARE(d->cmbTahsilatSekli->currentText(), QStringLiteral("Nakit"));
            // Cash, the form's starting choice, has no due date to enter.
            QVERIFY(!d->edtVade->isEnabled());
            // Turkish notation: the dot groups thousands and the comma starts the decimals, so
            // 1250.5 must reach the table.
            d->edtMiktar->setText(QStringLiteral("1.250,50"));
            d->btnKaydet->click();
            QCOMPARE(d->liste->rows()->rowCount(), 1);
            resim(d, QStringLiteral("ziyaret_tahsilat"));
            d->btnTamam->click();
        });
        // The loop above ended on another tab, so the collection list is brought to the front
        // before its button is pressed.
        p.sekmeler->setCurrentWidget(p.tahsilatListesi);
        QTest::mouseClick(p.btnTahsilatKayit, Qt::LeftButton);
        QTRY_VERIFY(s.adimlar.isEmpty());
        bx::db::Connection &c = t.data->dbSirket;
        // Narrowed to this customer, this representative and today, so the sum is exactly the one
        // collection entered above.
        QCOMPARE(sayi(c, QStringLiteral("SELECT SUM(TL_MIKTAR) FROM TB_TAHSILATLISTESI WHERE TL_CARIKOD=:C AND TL_KAYDEDEN='P01'"
                                        " AND date(TL_TARIH)=date('now','localtime')"),
                      cari),
                 1250.5);
        // The visit was kept without a question, a collection having been made.
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM TB_ZIYARET WHERE cari_kod=:C AND tarih=date('now','localtime')"), cari), 1.0);
        QVERIFY(s.sorular.isEmpty());
        QVERIFY(t.hatalar.isEmpty());
        ana.sorusuzKapat();
    }

    void stokHareketPencereleri()
    {
        bx::test::Terminal t(0);
        EkranSurucu s;
        s.giris(QStringLiteral("120.01.0001"), QStringLiteral("1234"));
        TfrmListeMain &ana = t.pencereAc();
        QVERIFY(ana.baslat());
        // An item the customer bought: its code is searched.
        bx::db::Connection &c = t.data->dbSirket;
        // Taken from the movements themselves, so the windows opened below are sure to have
        // something to list.
        bx::db::Query q(c, QStringLiteral("SELECT STOK_KODU FROM TBLSTHAR WHERE STHAR_CARIKOD=:C AND STHAR_HTUR <> 'N' ORDER BY INCKEYNO LIMIT 1"));
        q.setParam(QStringLiteral("C"), t.user.CariKodu);
        q.open();
        const QString stok = q.str(QStringLiteral("STOK_KODU"));
        QVERIFY(!stok.isEmpty());
        auto *arama = qobject_cast<KatalogAramaSayfasi *>(ana.sayfa(AnaSayfa::Arama));
        QVERIFY(arama);
        arama->edtHizli->setText(stok);
        QTest::keyClick(arama->edtHizli, Qt::Key_Return);
        // The result may arrive through the event loop, so the rows are waited for.
        QTRY_VERIFY(arama->grdArama->model()->rowCount() > 0);
        arama->grdArama->setCurrentRow(0);

        int hareket = -1;
        // Return opens the detail window on top while this step is still running. The driver then
        // gives that window to the next step, and only after it closes does this one go on to
        // accept(). With no movements the detail step would stay queued and the wait below would
        // fail.
        s.ekle<TfrmCariStokHareket>([&](TfrmCariStokHareket *w) {
            hareket = w->liste->rows() ? w->liste->rows()->rowCount() : -1;
            resim(w, QStringLiteral("cari_stok_hareket"));
            if (hareket > 0) {
                w->liste->grid()->setCurrentRow(0);
                QTest::keyClick(w->liste->grid()->view(), Qt::Key_Return);
            }
            w->accept();
        });
        s.ekle<TfrmStokHareketDetay>([](TfrmStokHareketDetay *d) {
            resim(d, QStringLiteral("stok_hareket_detay"));
            d->accept();
        });
        QMenu menu;
        // The menu is filled but never shown, which avoids a popup that would wait for a click;
        // the entry is found by its text.
        arama->grdArama->fillContextMenu(menu, arama->grdArama->currentRow());
        QAction *giris = nullptr;
        for (QAction *a : menu.actions())
            if (a->text() == QStringLiteral("Cari Bazda Stok Hareket")) giris = a;
        QVERIFY(giris);
        QVERIFY(giris->isEnabled());
        giris->trigger();
        QTRY_VERIFY(s.adimlar.isEmpty());
        QVERIFY(hareket > 0);

        // The all-movements window through the same module.
        int tum = -1;
        s.ekle<TfrmCariStokHareket>([&tum](TfrmCariStokHareket *w) {
            tum = w->liste->rows() ? w->liste->rows()->rowCount() : -1;
            resim(w, QStringLiteral("stok_hareket"));
            w->accept();
        });
        // The page's signal is sent by hand in place of a menu choice; whatever is connected to it
        // must open the same window type.
        emit arama->stokHareket(stok);
        QTRY_VERIFY(s.adimlar.isEmpty());
        QVERIFY(tum > 0);
        QVERIFY(t.hatalar.isEmpty());
        ana.sorusuzKapat();
    }

    void satisDestek()
    {
        bx::test::Terminal t(1);
        EkranSurucu s;
        s.giris(QStringLiteral("D01"), QStringLiteral("1234"));
        cariSec(s);
        TfrmListeMain &ana = t.pencereAc();
        QVERIFY(ana.baslat());
        SatisDestekSekmeleri &d = t.pencere().hesapModulu().satisDestek();
        ana.sayfaGoster(AnaSayfa::SatisDestek);
        // These four run without any input and must each find rows in the demo data.
        for (AnalizSekmesi *a : {d.sevkeHazir, d.sevkEdilemeyen, d.babs, d.islemler}) {
            QTest::mouseClick(a->btnCalistir, Qt::LeftButton);
            QVERIFY2(a->rows() && a->rows()->rowCount() > 0, qPrintable(a->accessibleName()));
            resim(a, QStringLiteral("satis_destek_") + a->liste().name);
        }
        // Premiums and brand sales need a representative chosen.
        QTest::mouseClick(d.tumPrim->btnCalistir, Qt::LeftButton);
        // Without a representative, both a missing row set and an empty one count as no result.
        QVERIFY(!d.tumPrim->rows() || d.tumPrim->rows()->rowCount() == 0);
        QVERIFY(d.tumPrim->cmbPlasiyer->count() > 1);
        // Picks the entry by its text, so P01 must be in the list; the same button then has to
        // give rows.
        d.tumPrim->cmbPlasiyer->setCurrentText(QStringLiteral("P01"));
        d.tumPrim->setTarihler(QDate::currentDate().addDays(-150), QDate::currentDate());
        QTest::mouseClick(d.tumPrim->btnCalistir, Qt::LeftButton);
        QVERIFY(d.tumPrim->rows()->rowCount() > 0);
        resim(d.tumPrim, QStringLiteral("satis_destek_tum_prim"));
        QVERIFY(t.hatalar.isEmpty());
        ana.sorusuzKapat();
    }
};

// The class with Q_OBJECT lives in this source file, so its generated moc code has to be included
// below.
QTEST_MAIN(TestHesapEkran)
#include "tst_hesap_ekran.moc"
