// The search page on real widgets: the demo customer signs in on a copied
// embedded database, searches, and walks the results with the keys, the
// product panel and the picture viewer.
#include "signin/appcontext.h"
#include "db/query.h"
#include "settings/companysettings.h"
#include "settings/properties.h"
#include "signin/datalistemodul.h"
#include "signin/programuser.h"
#include "tests/support/testdb.h"
#include "tests/support/yalitim.h"
#include "tests/support/ui/modal.h"
#include "ui/common/grid.h"
#include "ui/signin/frmgirisekrani.h"
#include "ui/app/frmlistemain.h"
#include "ui/basket/frmsiparisekle.h"
#include "ui/common/frmuyari.h"
#include "ui/catalogue/katalogaramasayfasi.h"
#include "ui/catalogue/oemnumaralarisayfasi.h"
#include "ui/catalogue/katalogpencereler.h"
#include "ui/catalogue/muadilekrani.h"
#include "ui/basket/sepetmodulu.h"
#include "ui/basket/sepetsayfasi.h"
#include "ui/common/widgetdialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QClipboard>
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTreeWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include "tests/support/ui/ekransurucu.h"
#include "tests/support/ui/terminal.h"

using namespace bx::app;
using namespace bx::catalogue;
using namespace bx::dialogs;
using namespace bx::ui;

namespace {

struct Terminal : bx::test::Terminal {
    Terminal() : bx::test::Terminal(0) {}
};

// Signs in at the sign-in screen and closes warning dialogs, keeping their texts.
struct Surucu : bx::test::EkranSurucu {
    Surucu(const QString &kod, const QString &sifre) { giris(kod, sifre); }
};

// What the basket would receive.
struct SepetKaydi : IKatalogIslemleri {
    QStringList cagrilar;
    void SepeteEkle(const QString &stokKodu, const QString &gonderimYeri) override
    {
        cagrilar << stokKodu + u'|' + gonderimYeri;
    }
};

struct Oturum {
    Terminal t;
    Surucu s{QStringLiteral("120.01.0001"), QStringLiteral("1234")};
    TfrmListeMain &ana = t.pencereAc();
    SepetKaydi sepet;
    KatalogAramaSayfasi *sayfa = nullptr;

    bool ac()
    {
        if (!ana.baslat()) return false;
        ana.activateWindow();
        if (!QTest::qWaitForWindowActive(&ana)) return false;
        sayfa = qobject_cast<KatalogAramaSayfasi *>(ana.sayfa(AnaSayfa::Arama));
        if (sayfa) sayfa->setSepetIslemleri(&sepet);
        return sayfa != nullptr;
    }
    ~Oturum() { ana.sorusuzKapat(); }

    void ara(const QString &yazi)
    {
        sayfa->edtHizli->clear();
        sayfa->edtHizli->setFocus();
        QTest::keyClicks(sayfa->edtHizli, yazi);
        QTest::keyClick(sayfa->edtHizli, Qt::Key_Return);
        // The waiting popup of the search takes the activation on the offscreen platform.
        ana.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&ana));
    }
    int satirSayisi() const { return sayfa->grdArama->model()->totalRows(); }
    QString hucre(int modelSatir, const QString &alan) const
    {
        return sayfa->arama().deger(sayfa->grdArama->model()->sourceRow(modelSatir), alan);
    }
};

} // namespace

class TestUiKatalog : public QObject {
    Q_OBJECT
    bx::test::Yalitim m_ayarlar;

private slots:

    void aramaIkonlarPanelVeResim()
    {
        Oturum o;
        QVERIFY(o.ac());
        KatalogAramaSayfasi &p = *o.sayfa;
        // The criteria lists are filled after sign-in, each behind an empty first entry.
        QVERIFY(p.cmbTedarikci->count() > 1);
        QVERIFY(p.cmbAracMarka->count() > 1);
        QVERIFY(p.cmbTedarikci->itemText(0).isEmpty());
        QCOMPARE(p.cmbStokDurumu->count(), 8);
        QCOMPARE(p.cmbStokDurumu->itemText(7), QStringLiteral("Mal Kabul Aşamasında"));

        // Letters turn upper case (Turkish rules) as they are typed; Enter searches.
        o.ara(QStringLiteral("fren di"));
        QCOMPARE(p.edtHizli->text(), QStringLiteral("FREN Dİ"));
        o.ara(QStringLiteral("fren"));
        QVERIFY(o.satirSayisi() > 1);
        QCOMPARE(o.ana.focusWidget(), p.grdArama->view());
        QVERIFY(o.t.hatalar.isEmpty());

        // Every row carries its status icon; a known code never shows without one.
        bx::ui::ListModel *m = p.grdArama->model();
        const int durum = m->modelColumn(QStringLiteral("stok_durum"));
        QVERIFY(durum >= 0);
        int ikonlu = 0;
        for (int r = 0; r < m->rowCount(); ++r) {
            const QString kod = o.hucre(r, QStringLiteral("stok_durum"));
            const QIcon ikon = m->index(r, durum).data(Qt::DecorationRole).value<QIcon>();
            QCOMPARE(!ikon.isNull(), !bx::catalogue::stokDurumIkon(kod).isEmpty());
            if (!ikon.isNull()) {
                QVERIFY(!ikon.pixmap(16, 16).isNull());
                ++ikonlu;
            }
        }
        QVERIFY(ikonlu > 0);

        // F12 shows the product information panel with the focused row's prices, and hides it again.
        QVERIFY(p.pnlUrunBilgi->isHidden());
        QTest::keyClick(p.grdArama->view(), Qt::Key_F12);
        QVERIFY(!p.pnlUrunBilgi->isHidden());
        QCOMPARE(p.pnlUrunBilgi->title(), QStringLiteral("Ürün Bilgileri (F12)"));
        auto *liste = p.pnlUrunBilgi->findChild<QLabel *>(QStringLiteral("panelDeger0"));
        QVERIFY(liste);
        const double fiyat = o.hucre(p.grdArama->view()->currentIndex().row(), QStringLiteral("LISTE_FIAT")).toDouble();
        QCOMPARE(liste->text(), QLocale().toString(fiyat, 'f', 2));

        // A double click on the picture mark of a row with a picture opens the viewer with the list attached.
        const int resimSutun = m->modelColumn(QStringLiteral("IMG"));
        QVERIFY(resimSutun >= 0);
        int resimli = -1;
        for (int r = 0; r < m->rowCount() - 1 && resimli < 0; ++r)
            if (o.hucre(r, QStringLiteral("IMG")) == QLatin1String("1")) resimli = r;
        QVERIFY(resimli >= 0);
        const QModelIndex hucre = m->index(resimli, resimSutun);
        p.grdArama->view()->scrollTo(hucre);
        const QPoint nokta = p.grdArama->view()->visualRect(hucre).center();
        QTest::mouseClick(p.grdArama->view()->viewport(), Qt::LeftButton, {}, nokta);
        QTest::mouseDClick(p.grdArama->view()->viewport(), Qt::LeftButton, {}, nokta);
        KatalogResimPenceresi *r = p.resimPenceresi();
        QVERIFY(r);
        QCOMPARE(r->edtStokKodu->text(), o.hucre(resimli, QStringLiteral("stok_kodu")));
        QVERIFY(r->sayfalar->count() > 0);
        QCOMPARE(r->sayfalar->tabText(0), QStringLiteral("Resim 1"));
        QVERIFY(o.sepet.cagrilar.isEmpty());

        // "İleri" moves the grid's focused row and shows that row's stock.
        QTest::mouseClick(r->btnIleri, Qt::LeftButton);
        QCOMPARE(p.grdArama->view()->currentIndex().row(), resimli + 1);
        QCOMPARE(r->edtStokKodu->text(), o.hucre(resimli + 1, QStringLiteral("stok_kodu")));
        QCOMPARE(p.arama().satir(), m->sourceRow(resimli + 1));
        QTest::mouseClick(r->btnGeri, Qt::LeftButton);
        QCOMPARE(p.grdArama->view()->currentIndex().row(), resimli);
        QTest::mouseClick(r->btnTamam, Qt::LeftButton);
        QTRY_VERIFY(!p.resimPenceresi());

        // The product information text cannot be copied out of the panel.
        QGuiApplication::clipboard()->setText(QStringLiteral("önceki"));
        QTest::keyPress(p.memUrunBilgi, Qt::Key_C, Qt::ControlModifier);
        QTest::keyRelease(p.memUrunBilgi, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());

        // The catalogue view: pictures in place of the marks, the other procedure, and back.
        p.btnGorunum->show();
        QTest::mouseClick(p.btnGorunum, Qt::LeftButton);
        QCOMPARE(p.btnGorunum->text(), QStringLiteral("Liste Görünüm"));
        QCOMPARE(p.arama().prosedurAdi(), QStringLiteral("ap_ListeNew"));
        QVERIFY(o.satirSayisi() > 0);
        QVERIFY(m->modelColumn(QStringLiteral("STOK_IMG")) >= 0);
        QTest::mouseClick(p.btnGorunum, Qt::LeftButton);
        QCOMPARE(p.btnGorunum->text(), QStringLiteral("Katalog Görünüm"));
        QVERIFY(m->modelColumn(QStringLiteral("IMG")) >= 0);

        const QString klasor = qEnvironmentVariable("BEXORA_ARTIFACTS", QDir::tempPath());
        QDir().mkpath(klasor);
        QVERIFY(p.grab().save(QDir(klasor).filePath(QStringLiteral("katalog_arama.png"))));
        QVERIFY(o.ana.grab().save(QDir(klasor).filePath(QStringLiteral("katalog_ana.png"))));
        QVERIFY(o.t.hatalar.isEmpty());
    }

    void enterVeOncekiArama()
    {
        Oturum o;
        QVERIFY(o.ac());
        KatalogAramaSayfasi &p = *o.sayfa;

        // Enter on a result row hands the row's stock to the basket, as "liste".
        o.ara(QStringLiteral("filtre"));
        QVERIFY(o.satirSayisi() > 0);
        QTest::keyClick(p.grdArama->view(), Qt::Key_Down);
        const int satir = p.grdArama->view()->currentIndex().row();
        QTest::keyClick(p.grdArama->view(), Qt::Key_Return);
        QCOMPARE(o.sepet.cagrilar, QStringList{o.hucre(satir, QStringLiteral("stok_kodu")) + QStringLiteral("|liste")});

        // Nothing found: the message, and the focus back in the quick-search box.
        // The overdue-debt warning of the sign-in is not this search's.
        o.s.uyarilar.clear();
        o.ara(QStringLiteral("zqx"));
        QTRY_COMPARE(o.s.uyarilar, QStringList{QStringLiteral(" ZQX aramalı  ürün bulunamadı.. ")});
        QCOMPARE(o.satirSayisi(), 0);
        QTRY_COMPARE(o.ana.focusWidget(), p.edtHizli);

        // Enter on the empty list does nothing.
        p.grdArama->view()->setFocus();
        QTest::keyClick(p.grdArama->view(), Qt::Key_Return);
        QCOMPARE(o.sepet.cagrilar.size(), 1);
        QCOMPARE(o.s.uyarilar.size(), 1);

        // "<" steps back through the searches without running them.
        QTest::mouseClick(p.btnOnceki, Qt::LeftButton);
        QCOMPARE(p.edtHizli->text(), QStringLiteral("ZQX"));
        QTest::mouseClick(p.btnOnceki, Qt::LeftButton);
        QCOMPARE(p.edtHizli->text(), QStringLiteral("FİLTRE"));
        QCOMPARE(o.satirSayisi(), 0);
        QTest::mouseClick(p.btnBul, Qt::LeftButton);
        QVERIFY(o.satirSayisi() > 0);
        // Beyond the first screenful the rows come from idle time.
        QTRY_VERIFY(!p.arama().okumaSuruyor());

        // Ctrl+R opens the viewer alone, with nothing to walk; on a row without a picture it does nothing.
        int resimli = -1;
        for (int r = 0; r < o.satirSayisi() && resimli < 0; ++r)
            if (o.hucre(r, QStringLiteral("IMG")) == QLatin1String("1")) resimli = r;
        QVERIFY(resimli >= 0);
        p.grdArama->view()->setCurrentIndex(p.grdArama->model()->index(resimli, 1));
        QTest::keyClick(p.grdArama->view(), Qt::Key_R, Qt::ControlModifier);
        QVERIFY(p.resimPenceresi());
        QCOMPARE(p.resimPenceresi()->edtStokKodu->text(), o.hucre(resimli, QStringLiteral("stok_kodu")));
        QVERIFY(!p.resimPenceresi()->btnIleri->isEnabled());
        p.resimPenceresi()->close();
        QTRY_VERIFY(!p.resimPenceresi());
        o.ana.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&o.ana));
        int resimsiz = -1;
        for (int r = 0; r < o.satirSayisi() && resimsiz < 0; ++r)
            if (o.hucre(r, QStringLiteral("IMG")) != QLatin1String("1")) resimsiz = r;
        QVERIFY(resimsiz >= 0);
        p.grdArama->view()->setCurrentIndex(p.grdArama->model()->index(resimsiz, 1));
        QTest::keyClick(p.grdArama->view(), Qt::Key_R, Qt::ControlModifier);
        QVERIFY(!p.resimPenceresi());

        // F3 clears the boxes and the list.
        QTest::keyClick(p.grdArama->view(), Qt::Key_F3);
        QVERIFY(p.edtHizli->text().isEmpty());
        QCOMPARE(o.satirSayisi(), 0);

        // Ctrl+F comes back to the quick-search box from another page.
        o.ana.sayfaGoster(AnaSayfa::Sepet);
        QTest::keyClick(&o.ana, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(o.ana.aktifSayfa(), AnaSayfa::Arama);
        QVERIFY(o.ana.sayfaDugmesi(AnaSayfa::Arama)->isChecked());
        QCOMPARE(o.ana.focusWidget(), p.edtHizli);
        QVERIFY(o.t.hatalar.isEmpty());
    }

    void tedarikciOemMenuVeAyarlar()
    {
        Oturum o;
        QVERIFY(o.ac());
        KatalogAramaSayfasi &p = *o.sayfa;

        // The supplier list: a released letter jumps to the first supplier with it; a card searches.
        QString secilen;
        int atlanan = -2;
        QTimer::singleShot(0, [&] {
            auto *w = qobject_cast<KatalogTedarikciPenceresi *>(QApplication::activeModalWidget());
            if (!w) return;
            const QStringList &m = w->liste().markalar;
            QCOMPARE(w->kartlar->count(), m.size());
            int ilkT = -1;
            for (int i = 0; i < m.size() && ilkT < 0; ++i)
                if (m.at(i).startsWith(u'T')) ilkT = i;
            QTest::keyClick(w->kartlar, Qt::Key_T);
            atlanan = w->kartlar->currentRow() == ilkT ? ilkT : -3;
            secilen = m.value(ilkT);
            w->kartSec(ilkT);
        });
        QTest::mouseClick(p.lblTedarikci, Qt::LeftButton);
        QVERIFY(atlanan >= 0);
        QVERIFY(!secilen.isEmpty());
        QCOMPARE(p.cmbTedarikci->currentText(), secilen);
        QVERIFY(o.satirSayisi() > 0);
        for (int r = 0; r < o.satirSayisi(); ++r) QCOMPARE(o.hucre(r, QStringLiteral("Marka")), secilen);

        // The OEM page shows the focused row and Enter there hands it to the basket.
        const QString kod = o.hucre(p.grdArama->view()->currentIndex().row(), QStringLiteral("stok_kodu"));
        p.sonucSekmeleri->setCurrentIndex(1);
        QCOMPARE(p.oemSayfasi->lblOemStokKodu->text(), kod);
        QTest::keyClick(p.oemSayfasi->lstOem, Qt::Key_Return);
        QCOMPARE(o.sepet.cagrilar, QStringList{kod + QStringLiteral("|liste")});
        p.sonucSekmeleri->setCurrentIndex(0);

        // The context menu, and copying the focused cell: the name column gives the name.
        QMenu menu;
        const int satir = p.grdArama->currentRow();
        p.grdArama->fillContextMenu(menu, satir);
        QStringList gorunen;
        for (QAction *a : menu.actions())
            if (a->isVisible() && !a->isSeparator()) gorunen << a->text();
        QCOMPARE(gorunen, (QStringList{QStringLiteral("Takip Listesine Ekle"), QStringLiteral("Alan Ayarları"),
                                       QStringLiteral("Resim Göster"), QStringLiteral("Muadillerini Göster"),
                                       QStringLiteral("Cari Bazda Stok Hareket"), QStringLiteral("Stok Kodu Kopyala")}));
        const int ad = p.grdArama->model()->modelColumn(QStringLiteral("stok_adi"));
        p.grdArama->view()->setCurrentIndex(p.grdArama->model()->index(p.grdArama->view()->currentIndex().row(), ad));
        menu.findChild<QAction *>(QStringLiteral("Stok Kodu Kopyala"))->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), p.arama().deger(satir, QStringLiteral("stok_adi")));

        // "Ayarlar": unticking a column and saving hides it at once.
        QVERIFY(p.grdArama->model()->modelColumn(QStringLiteral("stok_kodu")) >= 0);
        bool kaydedildi = false;
        QTimer::singleShot(0, [&] {
            auto *w = qobject_cast<KatalogKolonAyarPenceresi *>(QApplication::activeModalWidget());
            if (!w) return;
            QCheckBox *k = w->kutu(QStringLiteral("kl_stok_kodu"));
            if (!k || !k->isChecked()) return;
            QCOMPARE(k->text(), QStringLiteral("Stok Kodu"));
            k->setChecked(false);
            kaydedildi = true;
            QTest::mouseClick(w->btnKaydet, Qt::LeftButton);
        });
        menu.findChild<QAction *>(QStringLiteral("Alan Ayarları"))->trigger();
        QVERIFY(kaydedildi);
        QCOMPARE(p.grdArama->model()->modelColumn(QStringLiteral("stok_kodu")), -1);
        QVERIFY(o.t.hatalar.isEmpty());
    }

    void oemFiyatlarVeSepetBaglantilari()
    {
        Oturum o;
        QVERIFY(o.ac());
        KatalogAramaSayfasi &p = *o.sayfa;
        bx::db::Connection &db = o.t.data->dbSirket;
        auto ilk = [&db](const char *sql) {
            bx::db::Query q(db, QString::fromLatin1(sql));
            q.open();
            q.first();
            return q.eof() ? QStringList() : QStringList{q.str(QStringLiteral("A")), q.str(QStringLiteral("B"))};
        };

        // "Oem Fiyatlar" with the web page off: the local list, searched by OEM number.
        const QStringList oem = ilk("SELECT o.OEM_NO AS A, o.STOK_KODU AS B FROM TB_STOKOEM o "
                                    "JOIN TB_STOKSABIT s ON s.STOK_KODU = o.STOK_KODU WHERE s.SATIS1 > 0 ORDER BY o.OEM_NO");
        QCOMPARE(oem.size(), 2);
        o.ana.sayfaDugmesi(AnaSayfa::OemFiyatlar)->trigger();
        KatalogOemFiyatSayfasi *oemSayfa = p.oemFiyatSayfasi();
        QCOMPARE(o.ana.aktifSayfa(), AnaSayfa::OemFiyatlar);
        QCOMPARE(oemSayfa->secim, KatalogOemFiyatSayfasi::Secim::Yerel);
        QVERIFY(!oemSayfa->tarayici());
        oemSayfa->edtOemNo->setText(oem.at(0));
        QTest::mouseClick(oemSayfa->btnBul, Qt::LeftButton);
        QStringList kodlar;
        for (int i = 0; i < oemSayfa->lstFiyat->topLevelItemCount(); ++i) {
            QVERIFY(oemSayfa->lstFiyat->topLevelItem(i)->text(0).startsWith(oem.at(0)));
            kodlar << oemSayfa->lstFiyat->topLevelItem(i)->text(1);
        }
        QVERIFY(kodlar.contains(oem.at(1)));

        // Thirty thousand letters are refused with a message, before any
        // statement; the page keeps its list and goes on.
        o.s.uyarilar.clear();
        const int onceki = oemSayfa->lstFiyat->topLevelItemCount();
        oemSayfa->edtOemNo->setText(QString(30000, QChar(0x015E)));
        QTest::mouseClick(oemSayfa->btnBul, Qt::LeftButton);
        QTRY_COMPARE(o.s.uyarilar.size(), 1);
        QVERIFY2(o.s.uyarilar.first().startsWith(QStringLiteral("Aranan metin çok uzun")), qPrintable(o.s.uyarilar.first()));
        QCOMPARE(oemSayfa->lstFiyat->topLevelItemCount(), onceki);
        QVERIFY(o.t.hatalar.isEmpty());
        oemSayfa->edtOemNo->setText(oem.at(0));
        QTest::mouseClick(oemSayfa->btnBul, Qt::LeftButton);
        QCOMPARE(oemSayfa->lstFiyat->topLevelItemCount(), onceki);

        // The basket asks for equivalents: the equivalents window opens on the group, over the basket;
        // the search page is left alone (no search, criteria kept).
        auto *sepetSayfa = qobject_cast<SepetSayfasi *>(o.ana.sayfa(AnaSayfa::Sepet));
        QVERIFY(sepetSayfa);
        const QStringList muadil = ilk("SELECT CAST(MUADILID AS TEXT) AS A, STOK_KODU AS B FROM TB_STOKSABIT "
                                       "WHERE MUADILID <> 0 ORDER BY STOK_KODU");
        QCOMPARE(muadil.size(), 2);
        o.ana.sayfaGoster(AnaSayfa::Sepet);
        p.arama().kriter().Hizli = QStringLiteral("ZZZ-YOK-BOYLE");
        const int satirOnce = o.satirSayisi();
        QStringList bulunan;
        o.s.ekle<MuadilEkrani>([&bulunan](MuadilEkrani *frm) {
            for (int r = 0; r < frm->pencere().satirSayisi(); ++r)
                bulunan << frm->pencere().deger(r, QStringLiteral("STOK_KODU"));
            frm->reject();
        });
        emit sepetSayfa->muadilIstendi(muadil.at(0));
        QTRY_VERIFY(bulunan.contains(muadil.at(1)));
        QCOMPARE(o.ana.aktifSayfa(), AnaSayfa::Sepet);
        QCOMPARE(p.arama().kriter().Hizli, QStringLiteral("ZZZ-YOK-BOYLE"));
        QCOMPARE(o.satirSayisi(), satirOnce);
        p.arama().kriter().Hizli.clear();

        // The basket asks for a stock's pictures: the viewer opens on it, walking no list.
        emit sepetSayfa->resimIstendi(oem.at(1), QStringLiteral("Sepetteki Ürün"));
        QVERIFY(p.resimPenceresi());
        QCOMPARE(p.resimPenceresi()->gezgin().stokKodu(), oem.at(1));
        QCOMPARE(p.resimPenceresi()->edtStokAdi->text(), QStringLiteral("Sepetteki Ürün"));
        QVERIFY(!p.resimPenceresi()->gezgin().listeBagli());
        p.resimPenceresi()->close();

        // A withdrawn right hides the column in the search list and in the basket.
        QVERIFY(p.grdArama->model()->modelColumn(QStringLiteral("IMG")) >= 0);
        o.ana.setGorunur(AnaEleman::ColResim, false);
        QCOMPARE(p.grdArama->model()->modelColumn(QStringLiteral("IMG")), -1);
        auto sepetteResim = [sepetSayfa] {
            const bx::dialogs::ListDef &l = sepetSayfa->liste();
            return l.columns.at(l.indexOf(QStringLiteral("IMG"))).visible;
        };
        QVERIFY(!sepetteResim());
        o.ana.setGorunur(AnaEleman::ColResim, true);
        QVERIFY(p.grdArama->model()->modelColumn(QStringLiteral("IMG")) >= 0);
        QVERIFY(sepetteResim());

        // The line editor hides the price the search grid hides.
        p.arama().liste().column(QStringLiteral("LISTE_FIAT"))->visible = false;
        bool listeGorunur = true, netUyumlu = false;
        bx::test::whenModal<TfrmSiparisEkle>([&](TfrmSiparisEkle *f) {
            listeGorunur = f->edtListeFiyat->isVisibleTo(f);
            netUyumlu = f->edtNetFiyat->isVisibleTo(f) == p.arama().liste().column(QStringLiteral("netmaliyet"))->visible;
            f->reject();
        });
        o.t.pencere().sepetModulu().SepeteEkle(oem.at(1), QStringLiteral("liste"));
        QVERIFY(!listeGorunur);
        QVERIFY(netUyumlu);
        QVERIFY(o.t.hatalar.isEmpty());
    }

    void girdilerinErisimAdlari()
    {
        Oturum o;
        QVERIFY(o.ac());
        KatalogAramaSayfasi &p = *o.sayfa;
        const QList<QPair<QWidget *, QString>> girdiler = {
            {p.cmbAracMarka, QStringLiteral("Araç Marka")},
            {p.cmbAracModel, QStringLiteral("Araç Model")},
            {p.cmbStokDurumu, QStringLiteral("Stok Durumu")},
            {p.edtHizli, QStringLiteral("Hızlı Arama")},
            {p.cmbTedarikci, QStringLiteral("Tedarikçi")},
            {p.cmbAnaKategori, QStringLiteral("Ürün Ana Kategori")},
            {p.cmbAltKategori, QStringLiteral("Ürün Alt Kategori")},
            {p.cmbAltGrup2, QStringLiteral("Alt Ürün Grubu 2")},
            {p.chkKampanya, QStringLiteral("Kampanya")},
            {p.chkYeni, QStringLiteral("Yeni Ürün")},
            {p.btnBul, QStringLiteral("Bul")},
            {p.btnTemizle, QStringLiteral("Temizle")},
            {p.btnOnceki, QStringLiteral("<")},
        };
        for (const auto &g : girdiler) QCOMPARE(g.first->accessibleName(), g.second);
        QCOMPARE(p.btnOnceki->toolTip(), QStringLiteral("Önceki Aramalar"));
        QCOMPARE(p.sonucSekmeleri->tabText(0), QStringLiteral("Stok Listesi"));
        QCOMPARE(p.sonucSekmeleri->tabText(1), QStringLiteral("OEM Numaraları"));
    }
};

QTEST_MAIN(TestUiKatalog)
#include "tst_ui_katalog.moc"
