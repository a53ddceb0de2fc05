// The program as `make run` builds it (app::Program + ui::ProgramWindow on
// the program's own application object): what reaches the user only through
// that wiring. Start-up order balances, column flags on the basket, "Excel'e
// Aktar" of a lookup, a damaged setting at sign-in, a port that is not a
// number in "Port Kontrol", and an error nobody caught.
#include "app/onbellektemizleyici.h"
#include "db/query.h"
#include "settings/properties.h"
#include "tests/support/testdb.h"
#include "tests/support/ui/ekransurucu.h"
#include "tests/support/ui/terminal.h"
#include "tests/support/ui/uygulamatesti.h"
#include "tests/support/yalitim.h"
#include "ui/app/anasayfalar.h"
#include "ui/app/frmlistemain.h"
#include "ui/basket/sepetmodulu.h"
#include "ui/basket/sepetsayfasi.h"
#include "ui/common/baserehberform.h"
#include "ui/common/frmhata.h"
#include "ui/common/grid.h"
#include "ui/signin/frmgirisekrani.h"
#include "util/error.h"
#include "util/inifile.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <malloc.h>

using namespace bx::ui;
using bx::test::ilkMetin;

namespace {

const QString kIlk = QStringLiteral("120.01.0001");

void calistir(bx::db::Connection &c, const QString &sql)
{
    bx::db::Query q(c, sql);
    q.exec();
}

// The first sheet of a written workbook, one array per row (cells as [type, value, format]).
QJsonArray sayfaOku(const QString &yol)
{
    const QString betik = qEnvironmentVariable("BEXORA_SOURCE_DIR") + QStringLiteral("/tests/accounts/readsheet.py");
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {betik, QStringLiteral("xlsx"), yol});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        qWarning() << p.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object().value(QStringLiteral("rows")).toArray();
}

} // namespace

class TestUiBaglanti : public QObject {
    Q_OBJECT
    bx::test::Yalitim m_ayarlar;

private slots:
    // With the company's order-balance switch on, a customer with open order
    // lines this year starts on "Sipariş Bakiyeleri"; with it off, on the search.
    void siparisBakiyeleriBaslangicta_data()
    {
        QTest::addColumn<int>("anahtar");
        QTest::addColumn<bool>("bakiyeSayfasi");
        QTest::newRow("açık") << 1 << true;
        QTest::newRow("kapalı") << 0 << false;
    }
    void siparisBakiyeleriBaslangicta()
    {
        QFETCH(int, anahtar);
        QFETCH(bool, bakiyeSayfasi);
        bx::test::Terminal t(0);
        {
            auto c = t.tdb.connect(QStringLiteral("hazirlik"));
            calistir(*c, QStringLiteral("UPDATE TB_AYARLAR SET ISSIPARISBAKIYE=%1").arg(anahtar));
            // The customer's open order lines lie within this year.
            QVERIFY(!ilkMetin(*c, QStringLiteral("SELECT FISNO FROM vw_acik_siparis_satir WHERE STHAR_ACIKLAMA=:C AND STHAR_FTIRSIP='6'"
                                                 " AND SUBE_KODU=0 AND date(STHAR_TARIH) >= date('now','start of year')"),
                              kIlk)
                         .isEmpty());
        }
        bx::test::EkranSurucu s;
        s.giris(kIlk, QStringLiteral("1234"));
        TfrmListeMain &ana = t.pencereAc();
        QVERIFY(ana.baslat());
        QCOMPARE(ana.aktifSayfa(), bakiyeSayfasi ? AnaSayfa::Siparis : AnaSayfa::Arama);
        if (bakiyeSayfasi) {
            // The orders subsystem's own page, as the program places it.
            QWidget *sayfa = ana.sayfa(AnaSayfa::Siparis);
            QVERIFY(!qobject_cast<BosSayfa *>(sayfa));
            QString alt;
            QVERIFY(QMetaObject::invokeMethod(sayfa, "aktifAltSayfa", Q_RETURN_ARG(QString, alt)));
            QCOMPARE(alt, kSiparisBakiyeleri);
        }
        QVERIFY2(t.hatalar.isEmpty(), qPrintable(t.hatalar.join(u'|')));
        ana.sorusuzKapat();
    }

    // The user's column flags govern the basket list as they govern the search list.
    void sepetKolonBayraklari()
    {
        bx::test::Terminal t(0);
        const struct {
            const char *bayrak;
            QStringList alanlar;
        } gizli[] = {{"kl_liste_fiyati", {"Liste_fiat"}},
                     {"kl_net_maliyet", {"NETMALIYET"}},
                     {"kl_kdv_dahil_net_maliyet", {"KDVNETMALIYET", "KDVLINETTOPLAM"}},
                     {"kl_birim", {"olcu_br1"}},
                     {"kl_isk4", {"ORAN4"}},
                     {"kl_isk5", {"ORAN5"}},
                     {"kl_ureticikodu", {"uretici_kodu"}},
                     {"kl_stok_durumu", {"stok_durum"}}};
        {
            auto c = t.tdb.connect(QStringLiteral("hazirlik"));
            for (const auto &g : gizli)
                calistir(*c, QStringLiteral("UPDATE tb_carisabit SET %1=2 WHERE cari_kod='%2'").arg(QLatin1String(g.bayrak), kIlk));
        }
        bx::test::EkranSurucu s;
        s.giris(kIlk, QStringLiteral("1234"));
        TfrmListeMain &ana = t.pencereAc();
        QVERIFY(ana.baslat());
        ana.sayfaGoster(AnaSayfa::Sepet);
        const bx::dialogs::ListDef &liste = t.pencere().sepetModulu().sepetSayfasi()->liste();
        for (const auto &g : gizli)
            for (const QString &alan : g.alanlar) {
                const int k = liste.indexOf(alan);
                QVERIFY2(k >= 0, qPrintable(alan));
                QVERIFY2(!liste.columns.at(k).visible, qPrintable(alan));
            }
        // The flags left on still show their columns.
        for (const char *alan : {"stok_kodu", "STOK_ADI", "ORAN1"}) {
            const int k = liste.indexOf(QLatin1String(alan));
            QVERIFY2(k >= 0 && liste.columns.at(k).visible, alan);
        }
        QVERIFY2(t.hatalar.isEmpty(), qPrintable(t.hatalar.join(u'|')));
        ana.sorusuzKapat();
    }

    // "Excel'e Aktar" in the context menu of a lookup (a representative's
    // customer pick) writes what the lookup shows, captions first, to the
    // file chosen in the program's own save dialog.
    void rehberExceleAktarir()
    {
        bx::test::Terminal t(1);
        QString pls;
        {
            auto c = t.tdb.connect(QStringLiteral("hazirlik"));
            pls = ilkMetin(*c, QStringLiteral("SELECT PLASIYER_KODU FROM TB_CARISABIT WHERE CARI_KOD=:C"), kIlk);
        }
        QVERIFY(!pls.isEmpty());
        QTemporaryDir klasor;
        const QString dosya = klasor.filePath(QStringLiteral("cariler"));
        QStringList basliklar, ilkSatir;
        QStringList menu;
        bool diyalogSoruldu = false;
        bx::test::EkranSurucu s;
        s.giris(pls, QStringLiteral("1234"));
        s.ekle<TBaseRehberForm>([&](TBaseRehberForm *f) {
            f->searchField(QStringLiteral("cari_kod"))->setText(kIlk);
            f->btnBulClick();
            const QAbstractItemModel *m = f->grid()->model();
            for (int k = 0; k < m->columnCount(); ++k)
                if (!f->grid()->view()->isColumnHidden(k)) basliklar << m->headerData(k, Qt::Horizontal).toString();
            for (int r = 0; r < m->rowCount(); ++r)
                for (int k = 0; k < m->columnCount(); ++k)
                    if (!f->grid()->view()->isColumnHidden(k)) ilkSatir << m->index(r, k).data().toString();
            // What a right click on the row offers.
            QMenu sag;
            f->grid()->fillContextMenu(sag, 0);
            QAction *aktar = nullptr;
            for (QAction *a : sag.actions()) {
                menu << a->text();
                if (a->text() == QLatin1String("Excel'e Aktar")) aktar = a;
            }
            if (aktar) aktar->trigger();
            f->choose();
        });
        // The save dialog the program opens: a file name typed, Enter pressed.
        s.ekle<QFileDialog>([&](QFileDialog *d) {
            diyalogSoruldu = true;
            // A dialog the keys do not close is a failure here, not a hung test.
            QTimer::singleShot(5000, d, [d] { if (d->isVisible()) d->reject(); });
            auto *ad = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(ad);
            ad->setText(dosya);
            QTest::keyClick(ad, Qt::Key_Return);
        });
        TfrmListeMain &ana = t.pencereAc();
        QVERIFY(ana.baslat());
        QVERIFY2(s.adimlar.isEmpty(), qPrintable(QString::number(s.adimlar.size())));
        QVERIFY2(menu.contains(QStringLiteral("Excel'e Aktar")), qPrintable(menu.join(u'|')));
        QVERIFY(diyalogSoruldu);
        for (const QString &u : std::as_const(s.uyarilar)) QVERIFY2(!u.contains(QStringLiteral("Excel")), qPrintable(u));
        QVERIFY(!basliklar.isEmpty());
        QVERIFY(ilkSatir.contains(kIlk));
        const QJsonArray satirlar = sayfaOku(dosya + QStringLiteral(".xlsx"));
        QCOMPARE(satirlar.size(), 2); // the captions and the one customer shown
        QStringList okunan;
        for (const QJsonValue &h : satirlar.at(0).toArray()) okunan << h.toArray().at(1).toString();
        QCOMPARE(okunan, basliklar);
        QString satir;
        for (const QJsonValue &h : satirlar.at(1).toArray()) satir += h.toArray().at(1).toVariant().toString() + u'|';
        QVERIFY2(satir.contains(kIlk), qPrintable(satir));
        QVERIFY2(t.hatalar.isEmpty(), qPrintable(t.hatalar.join(u'|')));
        ana.sorusuzKapat();
    }

    // A Host that is there but cannot be deciphered stops the sign-in with its
    // name and the settings file; no database is opened or created.
    void hasarliHostGirisiDurdurur()
    {
        bx::test::Terminal t(0);
        QTemporaryDir bos;
        const QString yeniVt = bos.filePath(QStringLiteral("olmamali.db"));
        QVERIFY(t.props->writeEmbeddedPath(yeniVt));
        QVERIFY(bx::util::iniWrite(t.props->settingsFile(), QStringLiteral("Connect"), QStringLiteral("Host"), QStringLiteral("bozuk!")));
        QVERIFY(t.program.demoVeritabaniHazirla());
        QVERIFY(!QFileInfo::exists(yeniVt));

        bx::test::EkranSurucu s;
        s.giris(kIlk, QStringLiteral("1234"));
        bool ekranAcik = false, resimVar = false;
        s.ekle<TfrmGirisEkrani>([&](TfrmGirisEkrani *f) {
            ekranAcik = f->isVisible();
            // The built-in picture of the screen is linked into the program.
            resimVar = !f->imgResim->pixmap().isNull();
            f->btnVazgec->click();
        });
        TfrmListeMain &ana = t.pencereAc();
        QVERIFY(!ana.baslat());
        QVERIFY(ekranAcik);
        QVERIFY(resimVar);
        QCOMPARE(s.uyarilar.size(), 1);
        QVERIFY2(s.uyarilar.first().contains(QStringLiteral("[Connect] Host")), qPrintable(s.uyarilar.first()));
        QVERIFY2(s.uyarilar.first().contains(t.props->settingsFile()), qPrintable(s.uyarilar.first()));
        QVERIFY(!t.data->dbSirket.isOpen());
        QVERIFY(!QFileInfo::exists(yeniVt));
        QVERIFY(t.hatalar.isEmpty());
    }

    // A port that is not a number, then "Port Kontrol": the error window with
    // the screen it came from, and the sign-in screen still there to go on.
    void portKontrolBozukPort()
    {
        bx::test::Terminal t(0);
        t.hataEkrani = true;
        QVERIFY(bx::util::iniWrite(t.props->settingsFile(), QStringLiteral("Connect"), QStringLiteral("Port"),
                                   t.props->encipher(QStringLiteral("14x3"))));
        bx::test::EkranSurucu s;
        QString aciklama, gonderen;
        bool girisAcik = false;
        s.ekle<TfrmGirisEkrani>([](TfrmGirisEkrani *f) { f->lblPortKontrolClick(); });
        s.ekle<TfrmHata>([&](TfrmHata *f) {
            aciklama = f->findChild<QPlainTextEdit *>(QStringLiteral("Hata açıklaması"))->toPlainText();
            gonderen = f->findChild<QLineEdit *>(QStringLiteral("Hatayı Gönderen"))->text();
            for (QPushButton *b : f->findChildren<QPushButton *>())
                if (b->text() == QLatin1String("Devam")) b->click();
        });
        s.ekle<TfrmGirisEkrani>([&](TfrmGirisEkrani *f) {
            girisAcik = f->isVisible();
            f->btnVazgec->click();
        });
        TfrmListeMain &ana = t.pencereAc();
        QVERIFY(!ana.baslat());
        QVERIFY(s.adimlar.isEmpty());
        QVERIFY2(aciklama.contains(QStringLiteral("14x3")), qPrintable(aciklama));
        QVERIFY(!gonderen.isEmpty());
        QVERIFY(girisAcik);
    }

    // Memory the program frees stays in it for the next large result: given
    // back to the system, every page of the next one was faulted in again.
    void serbestBellekSaklanir()
    {
        bx::test::Terminal t(0);
        constexpr qsizetype kBlok = qsizetype(64) << 20;
        {
            QByteArray sonuc(kBlok, '\1');
            QCOMPARE(sonuc.size(), kBlok);
        }
        // Freed, the block is still the program's (whether it was new or reused).
        const size_t bos = mallinfo2().fordblks;
        QVERIFY2(bos >= size_t(kBlok), qPrintable(QStringLiteral("boş bellek %1").arg(bos)));
    }

    // The embedded browser's cache is emptied by a worker at start-up.
    void tarayiciOnbellegiBaslangictaTemizlenir()
    {
        const QString klasor = bx::app::tarayiciOnbellekKlasoru();
        QVERIFY(klasor.startsWith(m_ayarlar.path()));
        QVERIFY(QDir().mkpath(klasor + QStringLiteral("/Cache/Cache_Data")));
        QFile eski(klasor + QStringLiteral("/Cache/Cache_Data/f_000001"));
        QVERIFY(eski.open(QIODevice::WriteOnly));
        eski.write("eski sayfa");
        eski.close();
        bx::test::Terminal t(0);
        bx::test::EkranSurucu s;
        s.giris(kIlk, QStringLiteral("1234"));
        TfrmListeMain &ana = t.pencereAc();
        QVERIFY(ana.baslat());
        QTRY_VERIFY(QDir(klasor).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        QVERIFY(QFileInfo(klasor).isDir());
        ana.sorusuzKapat();
    }

    // An error that escapes a timer's handler reaches the error capture, and
    // the window goes on answering.
    void kacanHataYakalanir()
    {
        bx::test::Terminal t(0);
        bx::test::EkranSurucu s;
        s.giris(kIlk, QStringLiteral("1234"));
        TfrmListeMain &ana = t.pencereAc();
        QVERIFY(ana.baslat());
        QTimer::singleShot(0, &ana, [] { throw bx::util::Error(QStringLiteral("kaçan hata")); });
        QTRY_COMPARE(t.hatalar, QStringList{QStringLiteral("kaçan hata")});
        ana.sayfaGoster(AnaSayfa::Sepet);
        QCOMPARE(ana.aktifSayfa(), AnaSayfa::Sepet);
        QVERIFY(ana.isVisible());
        ana.sorusuzKapat();
    }
};

BX_UYGULAMA_TEST_MAIN(TestUiBaglanti)
#include "tst_ui_baglanti.moc"
