// The product lists, the follow lists and the upkeep windows as the program
// puts them in the main window: reached from its pages as a user reaches
// them, on a copied embedded database.
#include "db/query.h"
#include "db/values.h"
#include "tests/support/ui/ekransurucu.h"
#include "tests/support/ui/modal.h"
#include "tests/support/ui/terminal.h"
#include "tests/support/yalitim.h"
#include "ui/app/frmlistemain.h"
#include "ui/basket/frmsiparisekle.h"
#include "ui/catalogue/katalogbakimekranlari.h"
#include "ui/catalogue/takiplistesisekmeleri.h"
#include "ui/catalogue/urunlistesisekmesi.h"
#include "ui/common/baserehberform.h"
#include "ui/common/grid.h"

#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

using namespace bx::ui;

namespace {

const QString kCari = QStringLiteral("120.01.0001");

void ekranGoruntusu(QWidget *w, const QString &ad)
{
    const QString klasor = qEnvironmentVariable("BEXORA_ARTIFACTS", QDir::tempPath());
    QDir().mkpath(klasor);
    QVERIFY(w->grab().save(QDir(klasor).filePath(ad + QStringLiteral(".png"))));
}

struct Oturum {
    bx::test::Terminal t;
    std::unique_ptr<bx::db::Connection> db = t.tdb.connect(QStringLiteral("test"));
    bx::test::EkranSurucu s;
    TfrmListeMain *ana = nullptr;

    // kod: the demo customer, a representative ("P01") or sales support ("D01"),
    // who picks the first customer of the lookup.
    Oturum(const QString &kod, const QString &anahtar = QStringLiteral("Dravik")) : t(kod == kCari ? 0 : 1)
    {
        t.props->FCompanyBr = anahtar;
        s.giris(kod, QStringLiteral("1234"));
        if (kod != kCari)
            s.ekle<TBaseRehberForm>([](TBaseRehberForm *f) {
                QTest::mouseClick(f->btnBul(), Qt::LeftButton);
                f->grid()->setCurrentRow(0);
                QTest::mouseClick(f->btnTamam(), Qt::LeftButton);
            });
    }
    bool ac()
    {
        ana = &t.pencereAc();
        if (!ana->baslat()) return false;
        ana->activateWindow();
        const bool aktif = QTest::qWaitForWindowActive(ana);
        // What the start-up showed is not the lists' business.
        s.uyarilar.clear();
        s.sorular.clear();
        return aktif;
    }
    ~Oturum()
    {
        if (ana) ana->sorusuzKapat();
    }
    int sayi(const QString &sql, const QVariantList &d = {})
    {
        const bx::db::RowSetPtr r = db->runSqlite(sql, d);
        return r && r->rowCount() ? r->at(0, 0).toInt() : 0;
    }
    // The tab with this caption on a page, brought to the front as a click on it would.
    template <class T> T *sekme(AnaSayfa sayfa, const QString &baslik)
    {
        ana->sayfaGoster(sayfa);
        auto *t = ana->sayfa(sayfa)->findChild<QTabWidget *>();
        if (!t) return nullptr;
        for (int i = 0; i < t->count(); ++i)
            if (t->tabText(i) == baslik) {
                if (!t->isTabVisible(i)) return nullptr;
                t->setCurrentIndex(i);
                return qobject_cast<T *>(t->widget(i));
            }
        return nullptr;
    }
    bool sekmeGorunur(AnaSayfa sayfa, const QString &baslik)
    {
        auto *t = ana->sayfa(sayfa)->findChild<QTabWidget *>();
        for (int i = 0; t && i < t->count(); ++i)
            if (t->tabText(i) == baslik) return t->isTabVisible(i);
        return false;
    }
    void tikla(QPushButton *b)
    {
        QTest::mouseClick(b, Qt::LeftButton);
    }
};

int satirBul(Grid *g, const QString &alan, const QString &deger)
{
    for (int i = 0; i < g->model()->totalRows(); ++i) {
        const int s = g->model()->sourceRow(i);
        g->setCurrentRow(s);
        if (g->currentValue(alan).toString() == deger) return s;
    }
    return -1;
}

} // namespace

class TestUiUrunListeleri : public QObject {
    Q_OBJECT
    bx::test::Yalitim m_ayarlar;

private slots:
    // "Dravik" hides today's arrivals from customers only; elsewhere every user has the tab,
    // and only representatives see its "Bakiye".
    void bugunGirenSekmesi_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<bool>("gorunur");
        QTest::addColumn<bool>("bakiye");
        // clang-format off
        QTest::newRow("Dravik müşteri") << kCari << "Dravik" << false << false;
        QTest::newRow("Dravik plasiyer") << "P01" << "Dravik" << true << true;
        QTest::newRow("Nimbrel müşteri") << kCari << "Nimbrel" << true << false;
        // clang-format on
    }
    void bugunGirenSekmesi()
    {
        QFETCH(QString, kod);
        QFETCH(QString, anahtar);
        QFETCH(bool, gorunur);
        QFETCH(bool, bakiye);
        Oturum o(kod, anahtar);
        QVERIFY(o.ac());
        QCOMPARE(o.sekmeGorunur(AnaSayfa::Stok, QStringLiteral("Bugün Giren Ürünler")), gorunur);
        QVERIFY(o.sekmeGorunur(AnaSayfa::Stok, QStringLiteral("En Çok Satan Ürünler")));
        auto *s = o.ana->sayfa(AnaSayfa::Stok)->findChild<UrunListesiSekmesi *>(QStringLiteral("Bugün Giren Ürünler"));
        QVERIFY(s);
        QCOMPARE(s->grid->model()->modelColumn(QStringLiteral("STHAR_GCMIK")) >= 0, bakiye);
        QCOMPARE(s->grid->hasExportHandler(), kod != kCari);
    }

    // Arrivals of a range up to ten days are read; a wider range is refused and the list
    // keeps its rows; a double click takes the row into the basket's line editor.
    void bugunGirenGetirVeSepete()
    {
        Oturum o(kCari, QStringLiteral("Nimbrel"));
        // One known arrival today, whatever day the demo data was made.
        const QString bugun = QDate::currentDate().toString(Qt::ISODate);
        const bx::db::RowSetPtr r = o.db->runSqlite(
            QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT WHERE SATIS1 > 0 ORDER BY STOK_KODU LIMIT 1"), {});
        QVERIFY(r && r->rowCount() == 1);
        const QString kod = r->at(0, 0).toString();
        o.db->runSqlite(QStringLiteral("INSERT INTO TBLSTHAR(STOK_KODU, FISNO, SIRA, STHAR_GCMIK, STHAR_GCKOD, STHAR_TARIH,"
                                       " STHAR_HTUR) VALUES(?, 'GKTEST', 1, 12, 'G', ?, 'H')"),
                        {kod, bugun});
        QVERIFY(o.ac());
        auto *s = o.sekme<UrunListesiSekmesi>(AnaSayfa::Stok, QStringLiteral("Bugün Giren Ürünler"));
        QVERIFY(s);
        QCOMPARE(s->edtIlk->date(), QDate::currentDate());
        QCOMPARE(s->edtSon->date(), QDate::currentDate());
        o.tikla(s->btnGetir);
        QVERIFY(s->grid->model()->totalRows() > 0);
        const int satir = satirBul(s->grid, QStringLiteral("stok_kodu"), kod);
        QVERIFY(satir >= 0);
        ekranGoruntusu(o.ana, QStringLiteral("bugun_giren_urunler"));

        // 1 to 11 March is read, to 12 March refused with the message.
        s->edtIlk->setDate(QDate(2026, 3, 1));
        s->edtSon->setDate(QDate(2026, 3, 11));
        o.tikla(s->btnGetir);
        QVERIFY(o.s.uyarilar.isEmpty());
        o.tikla(s->btnGetir); // the same rows again, to hold against the refusal below
        const int onceki = s->grid->model()->totalRows();
        s->edtSon->setDate(QDate(2026, 3, 12));
        o.tikla(s->btnGetir);
        QTRY_COMPARE(o.s.uyarilar, QStringList{QStringLiteral("En Fazla 10 Gün aralık sorgulayabilirsiniz...")});
        QCOMPARE(s->grid->model()->totalRows(), onceki);

        // Back to today; a double click on the name opens the line editor for the row.
        s->edtIlk->setDate(QDate::currentDate());
        s->edtSon->setDate(QDate::currentDate());
        o.tikla(s->btnGetir);
        const int sr = satirBul(s->grid, QStringLiteral("stok_kodu"), kod);
        QVERIFY(sr >= 0);
        QString baslik;
        bx::test::whenModal<TfrmSiparisEkle>([&](TfrmSiparisEkle *f) {
            baslik = f->lblBaslik->text();
            f->reject();
        });
        ListModel *m = s->grid->model();
        const QModelIndex hucre = m->index(m->modelRow(sr), m->modelColumn(QStringLiteral("stok_adi")));
        s->grid->view()->scrollTo(hucre);
        const QPoint nokta = s->grid->view()->visualRect(hucre).center();
        QTest::mouseClick(s->grid->view()->viewport(), Qt::LeftButton, {}, nokta);
        QTest::mouseDClick(s->grid->view()->viewport(), Qt::LeftButton, {}, nokta);
        QTRY_COMPARE(baslik, QStringLiteral("Sepete Ürün Ekleme"));
        QVERIFY(o.t.hatalar.isEmpty());
    }

    // The representative's price-changed list reads the day count only when "Getir" is pressed.
    void fiyatiDegisenGunSayisi()
    {
        Oturum o(QStringLiteral("P01"));
        QVERIFY(o.ac());
        auto *s = o.sekme<UrunListesiSekmesi>(AnaSayfa::Plasiyer, QStringLiteral("Fiyatı Değişen Ürünler"));
        QVERIFY(s);
        QCOMPARE(s->edtGun->value(), 10);
        o.tikla(s->btnGetir);
        const int on = s->grid->model()->totalRows();
        QVERIFY(on > 0);
        ekranGoruntusu(o.ana, QStringLiteral("fiyati_degisen_urunler"));
        s->edtGun->setValue(0);
        QCOMPARE(s->grid->model()->totalRows(), on);
        o.tikla(s->btnGetir);
        QVERIFY(s->grid->model()->totalRows() < on);

        // Idle stock and the follow-list control sit beside it.
        auto *h = o.sekme<UrunListesiSekmesi>(AnaSayfa::Plasiyer, QStringLiteral("Hareketsiz Stok"));
        QVERIFY(h);
        QCOMPARE(h->edtGun->value(), 30);
        o.tikla(h->btnGetir);
        QVERIFY(h->grid->model()->totalRows() > 0);
        QVERIFY(h->grid->hasExportHandler());
        auto *k = o.sekme<TakipListesiKontrolSekmesi>(AnaSayfa::Plasiyer, QStringLiteral("Takip Listesi Kontrol"));
        QVERIFY(k);
        o.tikla(k->btnYenile);
        QVERIFY(k->grid->model()->totalRows() > 0);
        ekranGoruntusu(o.ana, QStringLiteral("takip_listesi_kontrol"));
        QVERIFY(o.t.hatalar.isEmpty());
    }

    // Sales support: the critical-stock report and the three upkeep windows of "İşlemler".
    void satisDestekKritikStok()
    {
        Oturum o(QStringLiteral("D01"));
        QVERIFY(o.ac());
        auto *s = o.sekme<UrunListesiSekmesi>(AnaSayfa::SatisDestek, QStringLiteral("Kritik Stok Raporu"));
        QVERIFY(s);
        QCOMPARE(s->btnGetir->text(), QStringLiteral("Yenile"));
        o.tikla(s->btnGetir);
        QVERIFY(s->grid->model()->totalRows() > 0);
        ekranGoruntusu(o.ana, QStringLiteral("kritik_stok_raporu"));
        QVERIFY(o.t.hatalar.isEmpty());
    }

    // Two stocks of different groups become one new group; "no" to the question changes nothing.
    void muadilTanimlama()
    {
        Oturum o(QStringLiteral("D01"));
        const bx::db::RowSetPtr r = o.db->runSqlite(QStringLiteral(
            "SELECT MIN(STOK_KODU) FROM TB_STOKSABIT WHERE MUADILID <> 0 GROUP BY MUADILID ORDER BY MUADILID LIMIT 2"), {});
        QVERIFY(r && r->rowCount() == 2);
        const QString a = r->at(0, 0).toString(), b = r->at(1, 0).toString();
        QVERIFY(o.ac());
        o.sekme<QWidget>(AnaSayfa::SatisDestek, QStringLiteral("İşlemler"));
        QList<QPushButton *> dugmeler = o.ana->sayfa(AnaSayfa::SatisDestek)->findChildren<QPushButton *>();
        QPushButton *ac = nullptr;
        for (QPushButton *d : dugmeler)
            if (d->text() == QStringLiteral("Muadil Ürün Tanımlama")) ac = d;
        QVERIFY(ac && ac->isVisible());
        auto muadil = [&o](const QString &kod) {
            return o.sayi(QStringLiteral("SELECT MUADILID FROM TB_STOKSABIT WHERE STOK_KODU = ?"), {kod});
        };
        const int eskiA = muadil(a), eskiB = muadil(b);
        QVERIFY(eskiA != eskiB);
        bool bitti = false;
        // The window opens on the stocks that belong to a group, both of them among those.
        auto sec = [a, b](MuadilTanimlamaEkrani *f) {
            const int sa = satirBul(f->grid, QStringLiteral("STOK_KODU"), a);
            const int sb = satirBul(f->grid, QStringLiteral("STOK_KODU"), b);
            if (sa < 0 || sb < 0) return false;
            QItemSelectionModel *sm = f->grid->view()->selectionModel();
            sm->clearSelection();
            for (int s : {sa, sb})
                sm->select(f->grid->model()->index(f->grid->model()->modelRow(s), 0),
                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
            return f->secilenler().size() == 2;
        };
        // "No" first: nothing changes.
        o.s.sorguCevabi = false;
        o.s.ekle<MuadilTanimlamaEkrani>([&](MuadilTanimlamaEkrani *f) {
            if (!sec(f)) return f->reject();
            f->btnMuadilYap->click();
            f->reject();
            bitti = true;
        });
        o.tikla(ac);
        QTRY_VERIFY(bitti);
        QCOMPARE(muadil(a), eskiA);
        QCOMPARE(muadil(b), eskiB);

        bitti = false;
        o.s.sorguCevabi = true;
        o.s.ekle<MuadilTanimlamaEkrani>([&](MuadilTanimlamaEkrani *f) {
            if (!sec(f)) return f->reject();
            ekranGoruntusu(f, QStringLiteral("muadil_stok_tanimlama"));
            f->btnMuadilYap->click();
            f->btnKapat->click();
            bitti = true;
        });
        o.tikla(ac);
        QTRY_VERIFY(bitti);
        QVERIFY(muadil(a) != 0);
        QCOMPARE(muadil(a), muadil(b));
        QVERIFY(muadil(a) != eskiA && muadil(a) != eskiB);
        QVERIFY(o.s.uyarilar.contains(QStringLiteral("Seçilen stoklar muadil yapıldı..")));
        QVERIFY(o.t.hatalar.isEmpty());
    }
    // Groups and members: a member needs a saved group, a code that names no stock is
    // refused without a word, a nameless group is not saved.
    void tamamlayiciTanimlama()
    {
        Oturum o(QStringLiteral("D01"));
        o.db->runSqlite(QStringLiteral("DELETE FROM tb_tamamlayici_urundetay"), {});
        o.db->runSqlite(QStringLiteral("DELETE FROM tb_tamamlayici_urun"), {});
        const bx::db::RowSetPtr r =
            o.db->runSqlite(QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT ORDER BY STOK_KODU LIMIT 1"), {});
        QVERIFY(r && r->rowCount() == 1);
        const QString kod = r->at(0, 0).toString();
        QVERIFY(o.ac());
        o.sekme<QWidget>(AnaSayfa::SatisDestek, QStringLiteral("İşlemler"));
        QPushButton *ac = nullptr;
        for (QPushButton *d : o.ana->sayfa(AnaSayfa::SatisDestek)->findChildren<QPushButton *>())
            if (d->text() == QStringLiteral("Tamamlayıcı Ürün Tanımlama")) ac = d;
        QVERIFY(ac);
        bool bitti = false;
        int uyeSayisi = -1;
        o.s.ekle<TamamlayiciTanimlamaEkrani>([&](TamamlayiciTanimlamaEkrani *f) {
            // No group yet: no member.
            f->btnYeniUye->click();
            // A nameless group is not saved; a named one is.
            f->btnYeniGrup->click();
            f->btnGrupKaydet->click();
            f->btnYeniGrup->click();
            f->edtGrupAdi->setText(QStringLiteral("FREN SETİ"));
            f->btnGrupKaydet->click();
            // A code of no stock, then a real one.
            f->btnYeniUye->click();
            f->edtStokKodu->setText(QStringLiteral("YOK-BOYLE-STOK"));
            f->btnUyeKaydet->click();
            f->btnYeniUye->click();
            f->edtStokKodu->setText(kod);
            f->btnUyeKaydet->click();
            uyeSayisi = f->grdUyeler->model()->totalRows();
            ekranGoruntusu(f, QStringLiteral("tamamlayici_grup_stok_tanimlama"));
            f->btnKapat->click();
            bitti = true;
        });
        o.tikla(ac);
        QTRY_VERIFY(bitti);
        QCOMPARE(o.s.uyarilar, QStringList{QStringLiteral("Tamamlayıcı Grubunu tanımlamalısınız...")});

        QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM tb_tamamlayici_urun")), 1);
        QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM tb_tamamlayici_urun WHERE aciklama = ?"), {QStringLiteral("FREN SETİ")}), 1);
        QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM tb_tamamlayici_urundetay")), 1);
        QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM tb_tamamlayici_urundetay d JOIN tb_tamamlayici_urun u"
                                       " ON u.tamamlayici_id = d.tamamlayici_id WHERE d.stok_kodu = ?"),
                        {kod}),
                 1);
        QCOMPARE(uyeSayisi, 1);
        QVERIFY(o.t.hatalar.isEmpty());
    }

    // BUJİ / BUJI are stored folded in both columns; an empty wrong-spellings box saves nothing.
    void robotKelime()
    {
        Oturum o(QStringLiteral("D01"));
        QVERIFY(o.ac());
        o.sekme<QWidget>(AnaSayfa::SatisDestek, QStringLiteral("İşlemler"));
        QPushButton *ac = nullptr;
        for (QPushButton *d : o.ana->sayfa(AnaSayfa::SatisDestek)->findChildren<QPushButton *>())
            if (d->text() == QStringLiteral("Robot Kelime Kayıtları")) ac = d;
        QVERIFY(ac);
        const int once = o.sayi(QStringLiteral("SELECT COUNT(*) FROM tb_robot"));
        bool bitti = false;
        int listede = 0;
        o.s.ekle<RobotKelimeEkrani>([&](RobotKelimeEkrani *f) {
            // Nothing in the wrong spellings: "Kaydet" does nothing.
            f->edtDogru->setFocus();
            f->edtDogru->setText(QStringLiteral("FAR"));
            f->edtYanlis->setFocus();
            f->btnKaydet()->click();
            // BUJİ with the dotted capital, BUJI as the wrong spelling.
            f->edtDogru->setFocus();
            f->edtDogru->setText(QStringLiteral("BUJİ"));
            f->edtYanlis->setFocus();
            QTest::keyClicks(f->edtYanlis, QStringLiteral("BUJI"));
            f->btnKaydet()->click();
            listede = f->grid->model()->totalRows();
            ekranGoruntusu(f, QStringLiteral("robot_kelime_kayitlari"));
            f->close();
            bitti = true;
        });
        o.tikla(ac);
        QTRY_VERIFY(bitti);
        QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM tb_robot")), once + 1);
        QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM tb_robot WHERE d_kelime = 'BUJI' AND y_kelime = 'BUJI'")), 1);
        QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM tb_robot WHERE d_kelime = 'FAR'")), 0);
        QCOMPARE(listede, once + 1);
        QVERIFY(o.s.uyarilar.isEmpty());
        QVERIFY(o.t.hatalar.isEmpty());
    }

    // The customer's own follow list on the orders page: "Satır Sil" asks, "no" keeps the
    // entry, "yes" deletes it.
    void takipEdilecekStokListesi()
    {
        Oturum o(kCari);
        QVERIFY(o.ac());
        const int kayit = o.sayi(QStringLiteral("SELECT COUNT(*) FROM tb_stoktakiplistesi WHERE CARI_KODU = ?"), {kCari});
        QVERIFY(kayit > 1);
        auto *s = o.sekme<TakipListesiSekmesi>(AnaSayfa::Siparis, QStringLiteral("Takip Edilecek Stok Listesi"));
        QVERIFY(s);
        QTRY_COMPARE(s->grid->model()->totalRows(), kayit);
        ekranGoruntusu(o.ana, QStringLiteral("takip_edilecek_stok_listesi"));
        s->grid->setCurrentRow(0);
        auto sil = [s] {
            QMenu menu;
            s->grid->fillContextMenu(menu, 0);
            QAction *a = menu.findChild<QAction *>(QStringLiteral("Satır Sil"));
            QVERIFY(a && a->isEnabled());
            a->trigger();
        };
        o.s.sorguCevabi = false;
        sil();
        QCOMPARE(o.s.sorular.size(), 1);
        QCOMPARE(s->grid->model()->totalRows(), kayit);
        o.s.sorguCevabi = true;
        sil();
        QCOMPARE(o.s.sorular.size(), 2);
        QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM tb_stoktakiplistesi WHERE CARI_KODU = ?"), {kCari}), kayit - 1);
        QCOMPARE(s->grid->model()->totalRows(), kayit - 1);
        QVERIFY(o.t.hatalar.isEmpty());
    }
};

QTEST_MAIN(TestUiUrunListeleri)
#include "tst_ui_urunlisteleri.moc"
