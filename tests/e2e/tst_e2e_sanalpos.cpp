// The hand-over of an order that must be paid first: one payment request, and
// the embedded browser on the payment site (a web server on loopback here).
// Addresses that are not web addresses never reach the browser.
#include "basket/sanalpos.h"
#include "basket/sepet.h"
#include "basket/siparisgonder.h"
#include "tests/support/sepetortami.h"
#include "tests/support/ui/ekransurucu.h"
#include "tests/support/ui/terminal.h"
#include "tests/support/yalitim.h"
#include "ui/common/grid.h"
#include "ui/app/frmlistemain.h"
#include "ui/basket/sepetmodulu.h"
#include "ui/basket/frmsevkbilgi.h"
#include "ui/basket/sanalpossayfasi.h"
#include "ui/basket/sepetsayfasi.h"

#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

using namespace bx::ui;

using namespace bx::basket;

namespace {

// Answers every request with a small page and keeps the request paths.
class OdemeSitesi : public QObject {
public:
    // Paths with their query strings, in order of arrival. The tests read this list to learn
    // whether the browser really came.
    QStringList yollar;
    QTcpServer sunucu;

    OdemeSitesi()
    {
        connect(&sunucu, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal can stand for several waiting connections, so they are
            // taken until none is left.
            while (QTcpSocket *s = sunucu.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    // A request may arrive in pieces, so the bytes are gathered per socket until
                    // the blank line that ends the headers. After "GET /Ho" alone nothing is
                    // answered yet.
                    m_gelen[s] += s->readAll();
                    if (!m_gelen[s].contains("\r\n\r\n"))
                        return;
                    // take() also drops the entry, so no bytes stay behind under a socket that is
                    // about to be deleted.
                    const QByteArray istek = m_gelen.take(s);
                    // The request line "GET /x HTTP/1.1" splits into three parts and the second is
                    // the path. A line without one is still answered but not recorded.
                    const QList<QByteArray> ilk = istek.left(istek.indexOf("\r\n")).split(' ');
                    if (ilk.size() >= 2)
                        yollar << QString::fromLatin1(ilk[1]);
                    const QByteArray govde = "<html><head><title>Odeme</title></head><body>Kart bilgileri</body></html>";
                    // The length is computed from the body, so the page text can be changed
                    // freely. Its title, though, is what the tests wait for.
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: "
                             + QByteArray::number(govde.size()) + "\r\n\r\n" + govde);
                    // Bytes still waiting are sent before the socket closes, and the disconnected
                    // signal then deletes it.
                    s->disconnectFromHost();
                });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    // Port 0 lets the system choose a free port, so adres() is meaningful only after this has
    // succeeded.
    bool baslat() { return sunucu.listen(QHostAddress::LocalHost, 0); }
    // The closing slash matters: the page's path is appended to this address as it is.
    QString adres() const { return QStringLiteral("http://127.0.0.1:%1/").arg(sunucu.serverPort()); }

private:
    QHash<QTcpSocket *, QByteArray> m_gelen;
};

// The basket, the hand-over and both pages wired together without the main window. Members are
// built in the order they are declared and later ones are given earlier ones, so the order must
// stay. ayar may still be changed after construction, which the test uses to set the payment
// address.
struct Ortam {
    bx::test::SepetOrtami o;
    SepetAyarlari ayar;
    Sepet sepet{*o.c, o.dlg, o.user, ayar, *o.stok};
    SanalPos pos{*o.c, o.dlg, o.user, ayar};
    SiparisGonder gonder{sepet, pos};
    SevkBilgiGosterici sevk{nullptr};
    SepetSayfasi sayfa{sepet, gonder};
    SanalPosSayfasi posSayfa{pos, o.dlg};

    Ortam()
    {
        // The branch must be in the table before the shipping places are read from it a few lines
        // below.
        o.calistir("INSERT INTO TB_SUBELER(SUBE_KODU, DEPO_KODU, SUBE_ADI, SIRA) VALUES(0, 5, 'TEST DEPO', 9)");
        // ONCE_ODEME 1 is what makes this customer's order go to payment instead of being saved.
        o.calistir("INSERT INTO tb_odemeyonlendirme(CARI_KOD, ONCE_ODEME, NAKLIYE_TUTAR) VALUES('TST001', 1, 0)");
        sepet.setSevkiyatYerleri(bx::signin::sevkiyatYerleriOku(*o.c, true));
        // The places must have been handed to the basket first, as the page shows what it finds
        // there.
        sayfa.sevkiyatYerleriniGoster();
        gonder.setSevkBilgiView(&sevk);
        gonder.setMusteriYukle([](const QString &, int) {});
        posSayfa.resize(1000, 700);
        posSayfa.show();
    }
    int odemeIstekleri() { return int(o.sayi("SELECT COUNT(*) FROM TB_ODEMEISTEK WHERE CARI_KOD='TST001'")); }
};

} // namespace

// The first test takes the hand-over through sign-in and the real main window. The second uses the
// smaller Ortam and repeats it with addresses that must be refused. Both check that exactly one
// payment request is recorded and that neither orders nor basket change.
class TestE2eSanalPos : public QObject {
    Q_OBJECT
    bx::test::Yalitim m_ayarlar;

private slots:

    // The address comes from the company settings row read at sign-in.
    void anaPenceredenOdemeSitesine()
    {
        // Started before anything else, because its port is part of the address written into the
        // settings row.
        OdemeSitesi site;
        QVERIFY(site.baslat());
        bx::test::Terminal t(0);
        const QString cari = QStringLiteral("120.01.0001");
        QStringList stoklar;
        {
            // All preparation is done before baslat(), which reads the settings at sign-in. The
            // block ends this connection before the main window starts.
            auto c = t.tdb.connect(QStringLiteral("hazirlik"));
            bx::db::Query a(*c, QStringLiteral("UPDATE tb_ayarlar SET SANALPOS_WEB_ADRESYENI=:U, SANALPOS_EXTERNAL=0"));
            a.setParam(QStringLiteral("U"), site.adres());
            a.exec();
            bx::db::Query y(*c, QStringLiteral("INSERT INTO tb_odemeyonlendirme(CARI_KOD, ONCE_ODEME, NAKLIYE_TUTAR) VALUES(:C, 1, 0)"));
            y.setParam(QStringLiteral("C"), cari);
            y.exec();
            bx::db::Query sil(*c, QStringLiteral("DELETE FROM tb_sepet WHERE cari_kodu=:C"));
            sil.setParam(QStringLiteral("C"), cari);
            sil.exec();
            bx::db::Query st(*c, QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT WHERE SATIS1 > 0 ORDER BY STOK_KODU LIMIT 2"));
            st.open();
            for (; !st.eof(); st.next())
                stoklar << st.str(QStringLiteral("STOK_KODU"));
            QCOMPARE(stoklar.size(), 2);
            for (const QString &stok : std::as_const(stoklar)) {
                // The lines go straight into the table, already marked with sp_onay 1, so the
                // basket page has two lines to send without going through the search.
                bx::db::Query q(*c, QStringLiteral("INSERT INTO tb_sepet(cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, "
                                                   "terminal_no, cep_isk, kayit_id, sp_not, OZELFIYAT, sp_onay) "
                                                   "VALUES(:C, :S, 2, 'H', '', 1, 0, :K, '', 0, 1)"));
                q.setParam(QStringLiteral("K"), cari);
                q.setParam(QStringLiteral("C"), cari);
                q.setParam(QStringLiteral("S"), stok);
                q.exec();
            }
        }
        bx::test::EkranSurucu s;
        s.giris(cari, QStringLiteral("1234"));
        TfrmListeMain &ana = t.pencereAc();
        QVERIFY(ana.baslat());
        QCOMPARE(t.user.CariKodu, cari);
        bx::db::Connection &c = t.data->dbSirket;
        // Queries the table anew on each call, so the same lambda serves before the click, after
        // it and once the page has loaded.
        const auto istekler = [&] { return int(bx::test::sayi(c, QStringLiteral("SELECT COUNT(*) FROM TB_ODEMEISTEK WHERE CARI_KOD=:C"), cari)); };
        const int istekOnce = istekler();
        const int siparisOnce = int(bx::test::sayi(c, QStringLiteral("SELECT COUNT(*) FROM tb_siparis")));

        ana.sayfaDugmesi(AnaSayfa::Sepet)->trigger();
        SepetSayfasi *sayfa = t.pencere().sepetModulu().sepetSayfasi();
        QCOMPARE(sayfa->grid->model()->rowCount(), 2);
        QTest::mouseClick(sayfa->btnSiparisGonder, Qt::LeftButton);
        QVERIFY2(s.uyarilar.contains(QStringLiteral("Ödeme için Sanal pos'a yönlendiriliyorsunuz.")), qPrintable(s.uyarilar.join(QLatin1Char('|'))));
        QCOMPARE(istekler(), istekOnce + 1);
        // One request was just added, so the highest number is the one belonging to this click.
        const int no = int(bx::test::sayi(c, QStringLiteral("SELECT MAX(ODEMENO) FROM TB_ODEMEISTEK")));
        SanalPosSayfasi *pos = t.pencere().sepetModulu().sanalPosSayfasi();
        QCOMPARE(ana.sayfa(AnaSayfa::SanalPos), static_cast<QWidget *>(pos));
        QTRY_VERIFY(pos->isVisible());
        // The address is the site, the fixed path and the request number. Request 7 ends in
        // "Home/IndexNewLite?SiparisOnNo=7".
        QCOMPARE(pos->sonAdres(), site.adres() + QStringLiteral("Home/IndexNewLite?SiparisOnNo=") + QString::number(no));
        // sonAdres() tells only what the page asked for; this shows that the browser fetched it.
        // The site lives in this same thread, so the wait has to keep the event loop running,
        // which QTRY does. The long limit leaves time for the browser engine to start.
        QTRY_VERIFY_WITH_TIMEOUT(site.yollar.contains(QStringLiteral("/Home/IndexNewLite?SiparisOnNo=%1").arg(no)), 30000);
        QVERIFY(pos->tarayici());
        // The title comes from the site's answer, so the page was received and loaded, not just
        // requested.
        QTRY_COMPARE_WITH_TIMEOUT(pos->tarayici()->title(), QStringLiteral("Odeme"), 30000);
        // Nothing has been paid, so no order may exist and both lines must still be in the basket.
        QCOMPARE(int(bx::test::sayi(c, QStringLiteral("SELECT COUNT(*) FROM tb_siparis"))), siparisOnce);
        QCOMPARE(int(bx::test::sayi(c, QStringLiteral("SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu=:C"), cari)), 2);
        QCOMPARE(istekler(), istekOnce + 1);
        QVERIFY2(t.hatalar.isEmpty(), qPrintable(t.hatalar.join(QLatin1Char('|'))));
        ana.sorusuzKapat();
    }

    void odemeyeDevredilir_data()
    {
        QTest::addColumn<QString>("adres"); // empty: the loopback site
        // The loopback address is not known while the rows are built, as the port is chosen later,
        // so an empty string stands for it.
        QTest::newRow("http") << QString();
        // The closing slash lets the page's path be joined on as with a real site.
        QTest::newRow("dosya") << QStringLiteral("file:///etc/");
        // The two slashes at the end turn the joined path into a script comment, so the whole text
        // would still be a valid script.
        QTest::newRow("javascript") << QStringLiteral("javascript:alert(1)//");
    }
    void odemeyeDevredilir()
    {
        QFETCH(QString, adres);
        OdemeSitesi site;
        QVERIFY(site.baslat());
        Ortam e;
        e.ayar.SanalPosUrl = adres.isEmpty() ? site.adres() : adres;
        e.o.satir(QStringLiteral("TST-A"), 2);
        e.o.satir(QStringLiteral("TST-B"), 1);
        // Called after the rows are in the table, so that the page opens on a basket that already
        // has its lines.
        e.sayfa.sayfaAcildi();
        const int siparisler = int(e.o.sayi("SELECT COUNT(*) FROM tb_siparis"));

        QTest::mouseClick(e.sayfa.btnSiparisGonder, Qt::LeftButton);
        QCOMPARE(int(e.sayfa.sonGonderim()), int(SiparisGonder::Sonuc::OdemeyeYonlendirildi));
        // The request is recorded in every row of the test, also when the address is refused
        // afterwards.
        QCOMPARE(e.odemeIstekleri(), 1);
        const int no = int(e.o.sayi("SELECT MAX(ODEMENO) FROM TB_ODEMEISTEK"));
        // Payment comes first: nothing is ordered yet and the basket stays as it was.
        QCOMPARE(int(e.o.sayi("SELECT COUNT(*) FROM tb_siparis")), siparisler);
        QCOMPARE(e.o.sepetAdedi(), 2);
        QCOMPARE(e.posSayfa.sekmeler->currentIndex(), 1);
        const QString hedef = e.ayar.SanalPosUrl + QStringLiteral("Home/IndexNewLite?SiparisOnNo=") + QString::number(no);
        // This message comes in all cases. A refused address adds a second one that quotes the
        // full target.
        QStringList beklenen{QStringLiteral("Ödeme için Sanal pos'a yönlendiriliyorsunuz.")};

        if (adres.isEmpty()) {
            QCOMPARE(e.o.dlg.texts(), beklenen);
            QCOMPARE(e.posSayfa.sonAdres(), hedef);
            QWebEngineView *t = e.posSayfa.tarayici();
            QVERIFY(t);
            QTRY_VERIFY_WITH_TIMEOUT(site.yollar.contains(QStringLiteral("/Home/IndexNewLite?SiparisOnNo=%1").arg(no)), 30000);
            QTRY_COMPARE_WITH_TIMEOUT(t->title(), QStringLiteral("Odeme"), 30000);
            QCOMPARE(t->url().toString(), hedef);
        } else {
            beklenen << QStringLiteral("Geçersiz web adresi: ") + hedef;
            QCOMPARE(e.o.dlg.texts(), beklenen);
            QVERIFY(e.posSayfa.sonAdres().isEmpty());
            // A refused address must not even create the browser widget.
            QVERIFY(!e.posSayfa.tarayici());
        }
        // The tab switch of the hand-over must not record a second request later on.
        QTest::qWait(200);
        QCOMPARE(e.odemeIstekleri(), 1);
        // Asked after the wait above, so a late visit to the site would be noticed too.
        if (!adres.isEmpty())
            QVERIFY(site.yollar.isEmpty());
    }
};

QTEST_MAIN(TestE2eSanalPos)
#include "tst_e2e_sanalpos.moc"
