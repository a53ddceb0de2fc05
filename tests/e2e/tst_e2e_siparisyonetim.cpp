// An order's whole road on the real main windows of two terminals sharing one
// database: the demo customer sends an order from the basket page; the
// sales-support user finds it on the desk, opens it, gives accounting
// approval, transfers it into the ERP and turns it into a delivery note; the
// customer then finds it under "Onaylanmış Siparişler" with its ERP number.
#include "basket/sepet.h"
#include "db/query.h"
#include "erp/simuleerp.h"
#include "orders/siparisonay.h"
#include "signin/programuser.h"
#include "tests/support/testdb.h"
#include "tests/support/ui/ekransurucu.h"
#include "tests/support/ui/terminal.h"
#include "tests/support/yalitim.h"
#include "ui/app/frmlistemain.h"
#include "ui/basket/frmsevkbilgi.h"
#include "ui/basket/sepetmodulu.h"
#include "ui/basket/sepetsayfasi.h"
#include "ui/common/baserehberform.h"
#include "ui/common/grid.h"
#include "ui/orders/frmsiparisbirlestirme.h"
#include "ui/orders/frmsiparisdetay.h"
#include "ui/orders/sekmelisayfa.h"
#include "ui/orders/siparismodulu.h"
#include "ui/orders/siparisonaysayfasi.h"
#include "ui/orders/siparissayfasi.h"
#include "ui/orders/siparistakipsekmesi.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace bx::ui;
using bx::test::sayi;
using bx::test::Terminal;
using Surucu = bx::test::EkranSurucu;

namespace {

// Saves a picture of the widget in the folder named by the environment variable, or in the
// temporary folder if it is not set. The result of saving is not checked, so pictures have no say
// in whether the test passes.
void resimKaydet(QWidget *w, const QString &ad)
{
    const QString klasor = qEnvironmentVariable("BEXORA_ARTIFACTS", QDir::tempPath());
    QDir().mkpath(klasor);
    w->grab().save(QDir(klasor).filePath(ad + QStringLiteral(".png")));
}

// Returns the first column of the first row as text, or an empty string when there is no row.
// Callers join several columns with || to check them in one comparison; in SQL a null among them
// makes the whole joined value null.
QString metin(bx::db::Connection &c, const QString &sql)
{
    bx::db::Query q(c, sql);
    q.open();
    return q.isEmpty() ? QString() : bx::db::asText(q.value(0));
}

} // namespace

// One long test in three parts, because each part needs what the one before left in the shared
// database.
class TestE2eSiparisYonetim : public QObject {
    Q_OBJECT
    bx::test::Yalitim m_ayarlar;

private slots:
    void siparisinYolu()
    {
        // -- the customer sends an order ---------------------------------------
        Terminal musteri(0);
        // The order number outlives the block because both later parts look for the order by it.
        // The first terminal stays outside the block too, since its database path is handed to the
        // other two.
        qint64 no = 0;
        QString cari;
        {
            Surucu s;
            s.giris(QStringLiteral("120.01.0001"), QStringLiteral("1234"));
            TfrmListeMain &ana = musteri.pencereAc();
            QVERIFY(ana.baslat());
            cari = musteri.user.CariKodu;
            bx::db::Connection &c = musteri.data->dbSirket;
            bx::db::Query sil(c, QStringLiteral("DELETE FROM tb_sepet WHERE cari_kodu=:C"));
            sil.setParam(QStringLiteral("C"), cari);
            sil.exec();
            // Takes two stocks priced above 60 with at least 20 on hand, so ten of each are
            // covered twice over and each line is worth more than 600 at SATIS1. Sorting by code
            // keeps the choice the same on every run with the same data.
            bx::db::Query st(c, QStringLiteral("SELECT s.STOK_KODU FROM TB_STOKSABIT s JOIN TB_STOKBAKIYE b ON b.STOK_KODU = s.STOK_KODU "
                                               "WHERE s.SATIS1 > 60 AND b.STOK_BAKIYE >= 20 ORDER BY s.STOK_KODU DESC LIMIT 2"));
            st.open();
            QCOMPARE(st.rowCount(), 2);
            for (st.first(); !st.eof(); st.next()) {
                bx::basket::SepetSatiri satir;
                satir.stokKodu = st.str(QStringLiteral("STOK_KODU"));
                satir.miktar = 10;
                // The lines go in through the basket's own insert function instead of the search
                // and line editor screens, under the signed-in user.
                bx::basket::qrySepetInsert(c, musteri.user, satir);
            }
            // The page is shown after the inserts, and the grid must then hold both lines.
            ana.sayfaGoster(AnaSayfa::Sepet);
            SepetSayfasi *sepet = musteri.pencere().sepetModulu().sepetSayfasi();
            QCOMPARE(sepet->grid->model()->rowCount(), 2);
            s.ekle<TfrmSevkBilgi>([](TfrmSevkBilgi *f) {
                f->cmbSevkTipi->setCurrentIndex(1);
                QTimer::singleShot(0, f->btnTamam, &QPushButton::click);
            });
            sepet->btnSiparisGonder->click();
            QVERIFY2(s.uyarilar.contains(QStringLiteral("Sipariş Başarıyla Kaydedildi")), qPrintable(s.uyarilar.join(u'|')));
            no = qint64(sayi(c, QStringLiteral("SELECT MAX(siparis_no) FROM tb_siparis")));
            // Both approval flags of a new order must read H, which joined gives HH. The desk part
            // later turns each of them into E.
            QCOMPARE(metin(c, QStringLiteral("SELECT onaylanmis || muhasebe_onay FROM tb_siparis WHERE siparis_no = %1").arg(no)),
                     QStringLiteral("HH"));
            // The customer finds it among the orders waiting for approval.
            ana.sayfaGoster(AnaSayfa::Siparis);
            SiparisSayfasi *sayfa = musteri.pencere().siparisModulu().siparisSayfasi();
            QVERIFY(sayfa->altSayfaGoster(QStringLiteral("Onaylanmamış Siparişler")));
            Grid *g = sayfa->onaylanmamis->grdSiparis;
            // The column is found by its field name, so the test does not depend on the order of
            // the grid's columns.
            const int noKolon = g->model()->modelColumn(QStringLiteral("siparis_no"));
            bool bekliyor = false;
            // Each row is joined to the result with "or", so rows after the match cannot clear it
            // again.
            for (int r = 0; r < g->model()->rowCount(); ++r)
                bekliyor = bekliyor || g->model()->index(r, noKolon).data().toString() == QString::number(no);
            QVERIFY(bekliyor);
            resimKaydet(&ana, QStringLiteral("onaylanmamis_siparisler"));
            QVERIFY(musteri.hatalar.isEmpty());
            // The customer's window is closed before the second terminal starts its own.
            ana.sorusuzKapat();
        }

        // -- sales support: desk, approval, transfer, delivery note --------------
        Terminal destek(1);
        // Must come before the window is opened and started: it points the second terminal at the
        // first one's database file, and without it the order would not be there to find.
        destek.props->writeEmbeddedPath(musteri.tdb.path());
        Surucu s;
        s.giris(QStringLiteral("D01"), QStringLiteral("1234"));
        // A sales-support user picks a customer to work for, as a representative does.
        s.ekle<TBaseRehberForm>([](TBaseRehberForm *f) {
            // Put off by a zero timer so that the search and choice run from the event loop and
            // not inside the callback.
            QTimer::singleShot(0, f, [f] {
                f->btnBulClick();
                f->choose();
            });
        });
        TfrmListeMain &ana = destek.pencereAc();
        QVERIFY(ana.baslat());
        // The terminal was built with 1 while the signed-in user has type 2, so the two numbers
        // must not be used for one another.
        QCOMPARE(destek.user.KullaniciTipi, 2);
        // The approval timer must be running for this user. The test does not wait for it to fire
        // but calls its hook directly further down.
        QVERIFY(ana.logic().tmrSiparisOnay.isActive());
        SiparisModulu *mod = &destek.pencere().siparisModulu();
        bx::db::Connection &c = destek.data->dbSirket;
        ana.sayfaGoster(AnaSayfa::SatisDestek);
        QVERIFY(mod->satisDestekSayfasi()->altSayfaGoster(QStringLiteral("Sipariş Onay")));
        SiparisOnaySayfasi *masa = mod->onaySayfasi();
        // The timer's work: the order is on the desk.
        ana.logic().hooks.siparisOnay();
        // Looks the order up by number, as other orders may be on the desk too; -1 stays if it is
        // missing.
        int satir = -1;
        for (int r = 0; r < masa->logic().satirSayisi(); ++r)
            if (masa->logic().deger(r, QStringLiteral("siparis_no")).toLongLong() == no) satir = r;
        QVERIFY(satir >= 0);
        QCOMPARE(bx::db::asText(masa->logic().deger(satir, QStringLiteral("ISLEM_DURUMU"))), QStringLiteral("Beklemede"));
        resimKaydet(&ana, QStringLiteral("siparis_onay_masasi"));

        // Opened from the desk: accounting approval closes the window.
        s.ekle<TfrmSiparisDetay>([no](TfrmSiparisDetay *f) {
            // A failed check in here returns from the lambda alone, so the approval button is then
            // not pressed and the checks after the click fail as well.
            QCOMPARE(f->edtSiparisNo->text(), QString::number(no));
            QCOMPARE(f->grid->model()->rowCount(), 2);
            QVERIFY(f->btnMuhasebeOnay->isVisible());
            resimKaydet(f, QStringLiteral("siparis_detay"));
            f->btnMuhasebeOnay->click();
        });
        // The button carries no row of its own, so the order's row is made current before it is
        // clicked.
        masa->grid->setCurrentRow(satir);
        masa->btnSiparisAc->click();
        QVERIFY(s.adimlar.isEmpty());
        // The questions are joined first so that a part of one is enough to match. The warnings
        // elsewhere are searched as a list, which needs the whole message.
        QVERIFY2(s.sorular.join(u'|').contains(QStringLiteral("Muhasebe problemi")), qPrintable(s.sorular.join(u'|')));
        // Flag and approver are read together: E followed by the user code D01 gives ED01.
        QCOMPARE(metin(c, QStringLiteral("SELECT muhasebe_onay || onaylayan FROM tb_siparis WHERE siparis_no = %1").arg(no)),
                 QStringLiteral("ED01"));

        // Opened again: the transfer, printed, and the delivery note at once.
        QString irsaliyeSatirlari;
        // This step and the next are both added before the order is opened, because the transfer
        // button in this window leads on to the second window. The reply is typed before the
        // transfer and is later expected in siparis_yanit.
        s.ekle<TfrmSiparisDetay>([](TfrmSiparisDetay *f) {
            f->memCevap->setPlainText(QStringLiteral("Yarın kargoda."));
            f->btnNetsiseAktar->click();
        });
        s.ekle<TfrmSiparisBirlestirme>([&irsaliyeSatirlari](TfrmSiparisBirlestirme *f) {
            irsaliyeSatirlari = QString::number(f->grid->model()->rowCount());
            resimKaydet(f, QStringLiteral("siparis_birlestirme"));
            // All lines are selected before the delivery note is made from them. The window is
            // closed only after that click has returned.
            f->grid->view()->selectAll();
            f->btnIrsaliyeOlustur->click();
            f->reject();
        });
        // The row is searched again instead of reusing satir, since the list may have changed
        // after the approval.
        for (int r = 0; r < masa->logic().satirSayisi(); ++r)
            if (masa->logic().deger(r, QStringLiteral("siparis_no")).toLongLong() == no) masa->grid->setCurrentRow(r);
        masa->btnSiparisAc->click();
        QVERIFY(s.adimlar.isEmpty());
        QVERIFY2(s.uyarilar.contains(QStringLiteral("Sipariş hatasız bir şekilde Netsis'e aktarıldı...")), qPrintable(s.uyarilar.join(u'|')));
        QVERIFY2(s.uyarilar.contains(QStringLiteral("Sipariş hatasız bir şekilde irsaliyeye çevrildi...")), qPrintable(s.uyarilar.join(u'|')));
        // An empty string converts to 0, so this also fails when the merging window never opened.
        QVERIFY(irsaliyeSatirlari.toInt() >= 2);
        const QString entegre = metin(c, QStringLiteral("SELECT entegre_no FROM tb_siparis WHERE siparis_no = %1").arg(no));
        QCOMPARE(entegre.size(), 15);
        // The four columns in a row: approved E, transferred E, transferring user D01, then the
        // reply text typed in the detail window.
        QCOMPARE(metin(c, QStringLiteral("SELECT onaylanmis || entegre || aktaran || siparis_yanit FROM tb_siparis WHERE siparis_no = %1").arg(no)),
                 QStringLiteral("EED01Yarın kargoda."));
        // The ERP order header carries the program's own order number in ACIKLAMA, which ties the
        // two records together.
        QCOMPARE(metin(c, QStringLiteral("SELECT ACIKLAMA FROM TBLSIPAMAS WHERE FTIRSIP = '6' AND FATIRS_NO = '%1'").arg(entegre)),
                 QString::number(no));
        // The order's lines were delivered by the note.
        QCOMPARE(int(sayi(c, QStringLiteral("SELECT COUNT(*) FROM TBLSIPATRA WHERE FISNO = '%1' AND FIRMA_DOVTUT = STHAR_GCMIK").arg(entegre))), 2);
        // The note's lines refer back to the ERP order number, one for each of the two order
        // lines.
        QVERIFY(int(sayi(c, QStringLiteral("SELECT COUNT(*) FROM TBLSTHAR WHERE STHAR_FTIRSIP = '3' AND STHAR_SIPNUM = '%1'").arg(entegre))) == 2);
        // Printed through the ERP: the order and the note.
        QVERIFY(mod->simuleErp());
        QCOMPARE(mod->simuleErp()->ciktilar().size(), 2);
        // A file that does not exist also has size 0 here, so this checks that each output is
        // there and holds something.
        for (const QString &f : mod->simuleErp()->ciktilar()) QVERIFY(QFileInfo(f).size() > 0);
        // Off the desk now.
        masa->btnYenileClick();
        // Every row left after the refresh must belong to another order; an empty desk passes as
        // well.
        for (int r = 0; r < masa->logic().satirSayisi(); ++r)
            QVERIFY(masa->logic().deger(r, QStringLiteral("siparis_no")).toLongLong() != no);
        QVERIFY2(destek.hatalar.isEmpty(), qPrintable(destek.hatalar.join(u'|')));
        ana.sorusuzKapat();

        // -- the customer follows the order ----------------------------------
        Terminal tekrar(0);
        // The third terminal reads the same file, so it sees what the sales-support user changed.
        // The path is again set before the window opens.
        tekrar.props->writeEmbeddedPath(musteri.tdb.path());
        Surucu s2;
        s2.giris(QStringLiteral("120.01.0001"), QStringLiteral("1234"));
        TfrmListeMain &ana2 = tekrar.pencereAc();
        QVERIFY(ana2.baslat());
        ana2.sayfaGoster(AnaSayfa::Siparis);
        SiparisSayfasi *sayfa = tekrar.pencere().siparisModulu().siparisSayfasi();
        QVERIFY(sayfa->altSayfaGoster(QStringLiteral("Onaylanmış Siparişler")));
        Grid *g = sayfa->onaylanmis->grdSiparis;
        int bulunan = -1;
        const int noKolon = g->model()->modelColumn(QStringLiteral("siparis_no"));
        const int entegreKolon = g->model()->modelColumn(QStringLiteral("entegre_no"));
        for (int r = 0; r < g->model()->rowCount(); ++r)
            if (g->model()->index(r, noKolon).data().toString() == QString::number(no)) bulunan = r;
        QVERIFY(bulunan >= 0);
        // The customer must see the same ERP number that was read from the order after the
        // transfer.
        QCOMPARE(g->model()->index(bulunan, entegreKolon).data().toString(), entegre);
        resimKaydet(&ana2, QStringLiteral("onaylanmis_siparisler"));
        QVERIFY(tekrar.hatalar.isEmpty());
        ana2.sorusuzKapat();
    }
};

QTEST_MAIN(TestE2eSiparisYonetim)
#include "tst_e2e_siparisyonetim.moc"
