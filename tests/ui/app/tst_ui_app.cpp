// The sign-in, start-up and main-window screens on real widgets over a copied
// embedded database: each kind of user signs in as at a terminal.
#include "signin/appcontext.h"
#include "app/singleinstance.h"
#include "settings/companysettings.h"
#include "settings/properties.h"
#include "signin/datalistemodul.h"
#include "signin/programuser.h"
#include "tests/support/testdb.h"
#include "tests/support/yalitim.h"
#include "ui/common/baserehberform.h"
#include "ui/common/grid.h"
#include "ui/common/listmodel.h"
#include "ui/catalogue/katalogaramasayfasi.h"
#include "ui/app/programwindow.h"
#include "ui/signin/frmgirisekrani.h"
#include "ui/app/frmlistemain.h"
#include "ui/signin/frmportkontrol.h"
#include "ui/signin/frmuserpasswordchange.h"
#include "ui/common/frmuyari.h"
#include "signin/girissifrekasasi.h"
#include "ui/app/anaparcalar.h"
#include "ui/app/gorunum.h"
#include "ui/common/widgetdialogs.h"
#include "ui/common/yerlesim.h"
#include "util/inifile.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>
#include "tests/support/ui/ekransurucu.h"
#include "tests/support/ui/terminal.h"
#include <functional>

using namespace bx::app;
using namespace bx::settings;
using namespace bx::signin;
using namespace bx::test;
using namespace bx::ui;
using namespace bx::util;

namespace {

using bx::test::Terminal;
using Surucu = bx::test::EkranSurucu;

// Types into the sign-in screen and presses "Giriş" once it is free.
void girisYap(Surucu &s, const QString &kod, const QString &sifre)
{
    // The step is queued before baslat() is called, because the sign-in screen opens inside that
    // call; queued steps are taken in order, so a test that expects several screens queues them in
    // the order they appear.
    s.ekle<TfrmGirisEkrani>([kod, sifre](TfrmGirisEkrani *f) {
        f->edtKullaniciKodu->setText(kod);
        f->edtSifre->setText(sifre);
        // The click is posted rather than made here, so it runs from the event loop after this
        // step has returned. With the button as context object, the click is dropped if the screen
        // is destroyed first.
        QTimer::singleShot(0, f->btnGiris, &QPushButton::click);
    });
}

// Searches the customer lookup with no condition and takes the first row.
void ilkCariyiSec(Surucu &s, QString *secilen)
{
    // The pointer is written only when the lookup runs, so the caller's string must outlive the
    // baslat() call that opens it. An empty string afterwards means no customer was chosen.
    s.ekle<TBaseRehberForm>([secilen](TBaseRehberForm *f) {
        QTimer::singleShot(0, f, [f, secilen] {
            // The search has to come first: it fills the list from which choose() takes a row, and
            // result() is read only after that choice.
            f->btnBulClick();
            f->choose();
            *secilen = f->result();
        });
    });
}

// QVERIFY returns only from this helper, so after a failed save the calling test carries on with
// its next line, although it is already marked as failed. An unusable folder shows up here as a
// failed save, since the result of mkpath is not looked at.
void ekranGoruntusu(QWidget &w, const QString &ad)
{
    const QString klasor = qEnvironmentVariable("BEXORA_ARTIFACTS", QDir::tempPath());
    QDir().mkpath(klasor);
    QVERIFY(w.grab().save(QDir(klasor).filePath(ad + QStringLiteral(".png"))));
}

} // namespace

// Each slot that needs a program builds its own Terminal and, where screens must be answered, its
// own Surucu, so sign-ins do not carry over between tests. The settings folder in m_ayarlar is a
// member and therefore outlives every slot.
class TestUiApp : public QObject {
    Q_OBJECT
    bx::test::Yalitim m_ayarlar;

private slots:

    void musteriGirer()
    {
        Terminal t(0);
        Surucu s;
        girisYap(s, QStringLiteral("120.01.0001"), QStringLiteral("1234"));
        TfrmListeMain &ana = t.pencereAc();
        QVERIFY(ana.baslat());
        QVERIFY(ana.isVisible());
        QCOMPARE(ana.durumPaneli(0), QStringLiteral("Cari Kodu : 120.01.0001"));
        QVERIFY(ana.durumPaneli(1).startsWith(QStringLiteral("Müşteri Ünvanı : ")));
        QCOMPARE(ana.durumPaneli(2), QStringLiteral("Terminal No: 1"));
        QVERIFY(!ana.musteriAdi().isEmpty());
        // A customer sees neither the representative nor the sales-support pages.
        QVERIFY(!ana.sayfaDugmesi(AnaSayfa::Plasiyer)->isVisible());
        QVERIFY(!ana.sayfaDugmesi(AnaSayfa::SatisDestek)->isVisible());
        QVERIFY(ana.sayfaDugmesi(AnaSayfa::Arama)->isVisible());
        QVERIFY(t.hatalar.isEmpty());
        // The accepted code is kept in the settings file; the wrong-password test checks that the
        // same key stays empty after a refusal.
        QCOMPARE(bx::util::iniRead(t.props->settingsFile(), QStringLiteral("Giris"), QStringLiteral("bayi_kodu")),
                 QStringLiteral("120.01.0001"));
        ekranGoruntusu(ana, QStringLiteral("ana_musteri"));

        // Closing asks, and "Hayır" keeps the window.
        s.sorguCevabi = false;
        // The close is refused by the prepared answer, so the question must be seen to have been
        // asked before visibility is checked; otherwise a window that had not yet reacted would
        // pass as well.
        ana.close();
        QTRY_COMPARE(s.sorular.size(), 1);
        QVERIFY(ana.isVisible());
        s.sorguCevabi = true;
        ana.close();
        QTRY_VERIFY(!ana.isVisible());
        QCOMPARE(s.sorular.last(), QStringLiteral("Programdan çıkılacak eminmisiniz?."));
    }

    // The wrong password must lead back to the same screen with the code kept and the password
    // field ready for typing. Only "Vazgeç" on that second showing ends baslat(), with false.
    void yanlisSifreEkraniAcikTutar()
    {
        Terminal t(0);
        Surucu s;
        girisYap(s, QStringLiteral("120.01.0001"), QStringLiteral("yanlis"));
        QString kalanKod;
        bool sifreOdakta = false;
        // This second step for the same screen type is used when the screen comes back after the
        // warning. It copies values out instead of checking them, because a failed QVERIFY in a
        // lambda would leave only the lambda.
        s.ekle<TfrmGirisEkrani>([&](TfrmGirisEkrani *f) {
            kalanKod = f->edtKullaniciKodu->text();
            // hasFocus() is true only in the active window, which a test run without a window
            // manager may not have; focusWidget() still names the field that would get the keys.
            sifreOdakta = f->edtSifre->hasFocus() || f->focusWidget() == f->edtSifre;
            QTimer::singleShot(0, f->btnVazgec, &QPushButton::click);
        });
        TfrmListeMain &ana = t.pencereAc();
        QVERIFY(!ana.baslat());
        QCOMPARE(s.uyarilar, QStringList{QStringLiteral("Şifreniz yanlış tekrar deneyiniz...")});
        QCOMPARE(kalanKod, QStringLiteral("120.01.0001"));
        QVERIFY(sifreOdakta);
        // An empty queue proves that the sign-in screen was shown twice, since each showing takes
        // one step.
        QVERIFY(s.adimlar.isEmpty());
        QVERIFY(!ana.isVisible());
        // Nothing of a failed sign-in is remembered as the last good code.
        QVERIFY(bx::util::iniRead(t.props->settingsFile(), QStringLiteral("Giris"), QStringLiteral("bayi_kodu")).isEmpty());
        ekranGoruntusu(ana, QStringLiteral("ana_yanlis_sifre"));
    }

    void plasiyerCariSecer_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("satisDestek");
        QTest::newRow("plasiyer P01") << QStringLiteral("P01") << false;
        QTest::newRow("satış destek D01") << QStringLiteral("D01") << true;
    }
    // Both rows go through the same path: sign in, then pick a customer in the lookup that
    // follows. The second column then decides three results together: the sales-support page, the
    // Excel search menu entry and the loaded warning sound.
    void plasiyerCariSecer()
    {
        QFETCH(QString, kod);
        QFETCH(bool, satisDestek);
        Terminal t(1);
        Surucu s;
        QString secilen;
        girisYap(s, kod, QStringLiteral("1234"));
        ilkCariyiSec(s, &secilen);
        TfrmListeMain &ana = t.pencereAc();
        QVERIFY(ana.baslat());
        QVERIFY(!secilen.isEmpty());
        QCOMPARE(ana.durumPaneli(0), QStringLiteral("Cari Kodu : ") + secilen);
        QCOMPARE(t.user.Plasiyermi, QStringLiteral("E"));
        QVERIFY(ana.sayfaDugmesi(AnaSayfa::Plasiyer)->isVisible());
        QVERIFY(ana.sayfaDugmesi(AnaSayfa::SiparisIslemleri)->isVisible());
        QVERIFY(ana.eylem(QStringLiteral("Müşteri Bilgileri"))->isVisible());
        QCOMPARE(ana.sayfaDugmesi(AnaSayfa::SatisDestek)->isVisible(), satisDestek);
        QCOMPARE(ana.gorunur(AnaEleman::MnuExcelArama), satisDestek);
        QCOMPARE(ana.uyariSesiYuklendi(), satisDestek);
        QVERIFY(t.hatalar.isEmpty());
        ekranGoruntusu(ana, satisDestek ? QStringLiteral("ana_satis_destek") : QStringLiteral("ana_plasiyer"));
        ana.sorusuzKapat();
    }

    // A representative without a customer cannot go on: cancelling the lookup makes baslat()
    // return false. The empty queue shows that the lookup really opened and that the sign-in
    // itself was not what failed.
    void plasiyerCariSecmezseProgramBiter()
    {
        Terminal t(1);
        Surucu s;
        girisYap(s, QStringLiteral("P01"), QStringLiteral("1234"));
        s.ekle<TBaseRehberForm>([](TBaseRehberForm *f) { QTimer::singleShot(0, f->btnIptal(), &QPushButton::click); });
        TfrmListeMain &ana = t.pencereAc();
        QVERIFY(!ana.baslat());
        QVERIFY(s.adimlar.isEmpty());
        QVERIFY(!ana.isVisible());
    }

    void ilkSifreDegistirilmeden_girilmez()
    {
        Terminal t(0);
        Surucu s;
        girisYap(s, QStringLiteral("120.01.0002"), QStringLiteral("sifre"));
        // "İptal" in the forced form is refused and the screen stays.
        s.ekle<TfrmUserPasswordChange>([](TfrmUserPasswordChange *f) { QTimer::singleShot(0, f->btnIptal, &QPushButton::click); });
        // Two steps for one form type are needed: the first is spent on the refused "İptal", and
        // this one completes the change. If the refusal closed the form, this step would be left
        // over and the check for an empty queue would fail.
        s.ekle<TfrmUserPasswordChange>([](TfrmUserPasswordChange *f) {
            f->edtEskiSifre->setText(QStringLiteral("sifre"));
            f->edtYeniSifre->setText(QStringLiteral("Yeni.4321"));
            f->edtSifreTekrari->setText(QStringLiteral("Yeni.4321"));
            QTimer::singleShot(0, f->btnTamam, &QPushButton::click);
        });
        TfrmListeMain &ana = t.pencereAc();
        QVERIFY(ana.baslat());
        QVERIFY(s.adimlar.isEmpty());
        // Only the first two warnings are compared, in order: the refusal, then the success.
        // Further messages later in the start do not fail the test.
        QCOMPARE(s.uyarilar.mid(0, 2), (QStringList{QStringLiteral("İlk şifreyi kesinlikle değiştirmeniz gerekiyor..."),
                                                    QStringLiteral("Şifreniz başarıyla değiştirildi....")}));
        QCOMPARE(ana.durumPaneli(0), QStringLiteral("Cari Kodu : 120.01.0002"));
        // The new password signs in from now on.
        QCOMPARE(t.data->KullaniciGirisTest(QStringLiteral("120.01.0002"), QStringLiteral("Yeni.4321"),
                                            TDataListeModul::GirisMusteri, true),
                 int(TDataListeModul::GirisGecerli));
        ekranGoruntusu(ana, QStringLiteral("ana_ilk_sifre"));
        ana.sorusuzKapat();
    }

    void hatirlananSifreSifreli()
    {
        Terminal t(0);
        Surucu s;
        // girisYap() is not used here because the "remember" box has to be ticked before the
        // sign-in button is pressed.
        s.ekle<TfrmGirisEkrani>([](TfrmGirisEkrani *f) {
            f->edtKullaniciKodu->setText(QStringLiteral("120.01.0001"));
            f->edtSifre->setText(QStringLiteral("1234"));
            f->chkSifremiHatirla->setChecked(true);
            QTimer::singleShot(0, f->btnGiris, &QPushButton::click);
        });
        {
            TfrmListeMain &ana = t.pencereAc();
            QVERIFY(ana.baslat());
            ana.sorusuzKapat();
        }
        const QString saklanan = bx::util::iniRead(t.props->settingsFile(), QStringLiteral("Giris"), QStringLiteral("Pass"));
        QVERIFY(!saklanan.isEmpty());
        QVERIFY(!saklanan.contains(QStringLiteral("1234")));
        // The property hands out the stored, enciphered text, not the password; only
        // GirisSifreKasasi turns it back.
        QCOMPARE(t.props->rememberedPasswordText(), saklanan);
        GirisSifreKasasi kasa;
        // The mask keeps just the two read bits that matter: a key file with mode 0600 leaves
        // nothing, while 0644 would leave both and fail.
        QCOMPARE(QFile(kasa.anahtarDosyasi()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                 QFileDevice::Permissions{});
        // Another user's key opens nothing.
        QTemporaryDir baska;
        QVERIFY(GirisSifreKasasi(baska.path()).coz(saklanan).isEmpty());

        // The next start fills the password back in.
        QString dolu;
        bool hatirla = false;
        // The fields are read before anything is typed, so what they hold can only come from the
        // stored settings. Cancelling then ends this start without a sign-in, which is why
        // baslat() is expected to return false.
        s.ekle<TfrmGirisEkrani>([&](TfrmGirisEkrani *f) {
            dolu = f->edtSifre->text();
            hatirla = f->chkSifremiHatirla->isChecked();
            QTimer::singleShot(0, f->btnVazgec, &QPushButton::click);
        });
        TfrmListeMain &ana = t.pencereAc();
        QVERIFY(!ana.baslat());
        QCOMPARE(dolu, QStringLiteral("1234"));
        QVERIFY(hatirla);
    }

    void portKontrol()
    {
        Terminal t(0);
        QTcpServer servis;
        // No port is given, so the system picks a free one and the test does not collide with a
        // service already running.
        QVERIFY(servis.listen(QHostAddress::LocalHost));
        QTcpServer kapali;
        QVERIFY(kapali.listen(QHostAddress::LocalHost));
        const int kapaliPort = kapali.serverPort();
        // Listening and then closing yields a port number that was just free and now has no
        // listener, which gives the "closed" case without a fixed number.
        kapali.close();
        t.data->setServisAdresi(QStringLiteral("127.0.0.1"), servis.serverPort());
        t.data->setErisimPort(kapaliPort);
        if (t.data->erisimHost().isEmpty())
            QSKIP("the database host is empty for the embedded database");
        TfrmPortKontrol f(t.ctx);
        QSignalSpy bitti(&f, &TfrmPortKontrol::sonuclandi);
        // wait() counts only signals that arrive after it starts, so the form has to report its
        // result from the event loop and not from its constructor.
        QVERIFY(bitti.wait(5000));
        QCOMPARE(f.zelmarPort(), TfrmPortKontrol::Acik);
        QCOMPARE(f.sqlPort(), TfrmPortKontrol::Kapali);
    }

    // The list starts at row 10 and one notch is 120 units, so -120 gives 11, 120 gives 9 and -240
    // gives 12. Exactly one row per notch is expected; with the common toolkit setting of three
    // lines, -120 would end at 13.
    void tekerImlecinAltindakiListeyi_data()
    {
        QTest::addColumn<int>("aci");
        QTest::addColumn<int>("beklenen");
        QTest::newRow("kullanıcıya doğru: aşağı") << -120 << 11;
        QTest::newRow("uzağa: yukarı") << 120 << 9;
        QTest::newRow("iki adım") << -240 << 12;
    }
    void tekerImlecinAltindakiListeyi()
    {
        QFETCH(int, aci);
        QFETCH(int, beklenen);
        Terminal t(0);
        TfrmListeMain &ana = t.pencereAc();
        auto *liste = new QTableView;
        auto *model = new QStandardItemModel(300, 2, liste);
        liste->setModel(model);
        liste->verticalScrollBar()->setSingleStep(1);
        ana.sayfaKoy(AnaSayfa::Arama, liste);
        // The focus is put on a field outside the list, so the list must scroll because the
        // pointer is over it and not because it has the focus.
        auto *odak = new QLineEdit(ana.ustSerit());
        ana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ana));
        odak->setFocus();
        // The value is set only once the window is exposed: before the layout the scroll range may
        // still be empty, and the bar would clamp 10 to 0.
        liste->verticalScrollBar()->setValue(10);
        const QPoint yer = liste->viewport()->rect().center();
        QWheelEvent teker(yer, liste->viewport()->mapToGlobal(yer), QPoint(), QPoint(0, aci), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // sendEvent delivers at once, so the event can live on the stack and the scroll bar can be
        // read on the next line.
        QApplication::sendEvent(liste->viewport(), &teker);
        QCOMPARE(liste->verticalScrollBar()->value(), beklenen);
        QVERIFY(teker.isAccepted());
        ana.sorusuzKapat();
    }

    // The numbers hold blue in the high byte and red in the low one. For example 159 is 0x00009F,
    // so red is 9f and the name is #9f0000; 15397364 is 0xEAF1F4, which reversed gives #f4f1ea.
    void gorunumRenkleri_data()
    {
        QTest::addColumn<int>("windows");
        QTest::addColumn<QString>("renk");
        QTest::newRow("FP_FormColor") << 15397364 << QStringLiteral("#f4f1ea");
        QTest::newRow("FP_TopBarColorStart") << 159 << QStringLiteral("#9f0000");
        QTest::newRow("FP_GridNextColor") << 15522515 << QStringLiteral("#d3daec");
    }
    void gorunumRenkleri()
    {
        QFETCH(int, windows);
        QFETCH(QString, renk);
        QCOMPARE(bx::ui::windowsRengi(windows).name(), renk);
        TProperties p(m_ayarlar.path());
        const QString stil = bx::ui::gorunumStili(p);
        QVERIFY(stil.contains(renk));
        QWidget w;
        w.setStyleSheet(stil);
        // The view is a child of w and declared after it, so it is destroyed first and w does not
        // delete it a second time.
        QTableView v(&w);
        // Neither widget is ever shown, so the style sheet reaches their palettes only through
        // this explicit polishing; the parent goes first because it carries the sheet.
        w.ensurePolished();
        v.ensurePolished();
        QCOMPARE(v.palette().color(QPalette::AlternateBase).name(), bx::ui::windowsRengi(p.FP_GridNextColor).name());
    }

    // The search list's column widths and the switches survive a restart of
    // the program: stored on closing, restored once the pages exist.
    void yerlesimHatirlanir()
    {
        Terminal t(0);
        QString alan;
        int genislik = 0;
        {
            Surucu s;
            girisYap(s, QStringLiteral("120.01.0001"), QStringLiteral("1234"));
            TfrmListeMain &ana = t.pencereAc();
            QVERIFY(ana.baslat());
            Grid *liste = t.pencere().aramaSayfasi().grdArama;
            QVERIFY(liste->model()->columnCount() > 2);
            alan = liste->model()->headerData(2, Qt::Horizontal, ListModel::FieldRole).toString();
            // The width is moved by 37 pixels from whatever it was, so a list that merely came up
            // with its default width cannot pass.
            genislik = liste->view()->columnWidth(2) + 37;
            liste->view()->horizontalHeader()->resizeSection(2, genislik);
            ana.sorusuzKapat();
        }
        Surucu s;
        girisYap(s, QStringLiteral("120.01.0001"), QStringLiteral("1234"));
        TfrmListeMain &ana = t.pencereAc();
        Grid *liste = t.pencere().aramaSayfasi().grdArama;
        // The stored width is already known before the sign-in, under the field name in lower
        // case. The view itself is checked only after baslat().
        QCOMPARE(liste->columnWidths().value(alan.toLower()), genislik);
        QVERIFY(ana.baslat());
        int kolon = -1;
        // The column is looked up again by its field name, since its position after a restart need
        // not be 2.
        for (int c = 0; c < liste->model()->columnCount(); ++c)
            if (liste->model()->headerData(c, Qt::Horizontal, ListModel::FieldRole).toString() == alan) kolon = c;
        QVERIFY(kolon >= 0);
        QCOMPARE(liste->view()->columnWidth(kolon), genislik);
        ana.sorusuzKapat();
    }

    void tekKopya()
    {
        const QString anahtar = m_ayarlar.filePath(QStringLiteral("bexora"));
        bx::app::SingleInstance ilk(anahtar);
        QVERIFY(ilk.birincil());
        QSignalSpy one(&ilk, &bx::app::SingleInstance::oneGetir);
        {
            // The second instance lives only in this block. Its attempt alone must make the first
            // one emit oneGetir, even though it is gone by the time the signal is checked.
            bx::app::SingleInstance ikinci(anahtar);
            QVERIFY(!ikinci.birincil());
        }
        // The signal may already have arrived, and wait() would miss it because it sees only new
        // ones; hence the count is tested first.
        QVERIFY(one.count() == 1 || one.wait(2000));
        // Another executable is another program.
        bx::app::SingleInstance baska(anahtar + QStringLiteral("2"));
        QVERIFY(baska.birincil());
    }

    // Destroying the first instance must release the key at once, or the program could not be
    // started again after closing. The key differs from the one in tekKopya(), so the two tests
    // cannot affect each other.
    void tekKopyaKapaninca()
    {
        const QString anahtar = m_ayarlar.filePath(QStringLiteral("bexora-b"));
        {
            bx::app::SingleInstance ilk(anahtar);
            QVERIFY(ilk.birincil());
        }
        bx::app::SingleInstance sonraki(anahtar);
        QVERIFY(sonraki.birincil());
    }
};

// Supplies main() with the application object that the widgets need, and runs the private slots in
// the order they are declared.
QTEST_MAIN(TestUiApp)
#include "tst_ui_app.moc"
