// The external catalogue page ("Repxpert") in the embedded browser, against a
// catalogue site on loopback: loaded on its first showing only, and again by
// "Sayfayı Yenile".
#include "db/query.h"
#include "tests/support/ui/ekransurucu.h"
#include "tests/support/ui/terminal.h"
#include "tests/support/yalitim.h"
#include "ui/messaging/katalogsekmesi.h"
#include "ui/messaging/mesajmodulu.h"

#include <QAction>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebEngineView>
#include <QtTest>

using namespace bx::ui;

namespace {

// Answers every request with the catalogue's page and keeps the request paths.
class KatalogSitesi : public QObject {
public:
    // Request targets in order of arrival, one entry for each request whose headers are complete.
    QStringList yollar;
    QTcpServer sunucu;

    KatalogSitesi()
    {
        connect(&sunucu, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal can stand for several waiting sockets, so the loop runs
            // until nextPendingConnection() returns null.
            while (QTcpSocket *s = sunucu.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    // A request may arrive in pieces, so bytes gather per socket until the blank
                    // line that ends the headers. take() then removes the entry, which keeps a
                    // socket that is later deleted from staying behind as a key.
                    m_gelen[s] += s->readAll();
                    if (!m_gelen[s].contains("\r\n\r\n"))
                        return;
                    const QByteArray istek = m_gelen.take(s);
                    // The request line "GET /katalog HTTP/1.1" splits into three parts, and the
                    // second, "/katalog", is what gets stored.
                    const QList<QByteArray> ilk = istek.left(istek.indexOf("\r\n")).split(' ');
                    if (ilk.size() >= 2)
                        yollar << QString::fromLatin1(ilk[1]);
                    const QByteArray govde = "<html><head><title>Katalog</title></head>"
                                             "<body><h1>Yedek Par&ccedil;a Katalo&#287;u</h1></body></html>";
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: "
                             + QByteArray::number(govde.size()) + "\r\n\r\n" + govde);
                    // disconnectFromHost() still sends what is waiting to be written before it
                    // closes, so the answer is not cut short.
                    s->disconnectFromHost();
                });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
        // No port is given, so the system picks a free one; the test reads it back with
        // serverPort().
        sunucu.listen(QHostAddress::LocalHost);
    }
    // Pages only, not the browser's icon requests.
    int sayfaIstekleri() const { return int(yollar.count(QStringLiteral("/katalog"))); }

private:
    QHash<QTcpSocket *, QByteArray> m_gelen;
};

} // namespace

class TestUiKatalogSayfasi : public QObject {
    Q_OBJECT
    bx::test::Yalitim m_yalitim;

private slots:
    // Counts loads from two sides: page requests reaching the site, and loadFinished signals of
    // the view.
    void birKezYuklenir()
    {
        KatalogSitesi site;
        QVERIFY(site.sunucu.isListening());
        bx::test::Terminal t(0);
        {
            // The port is known only at run time, so the address is written into the settings
            // table here, before the main window is opened.
            auto c = t.tdb.connect(QStringLiteral("bak"));
            bx::db::Query q(*c, QStringLiteral("UPDATE tb_ayarlar SET teccat_adres = :A"));
            q.setParam(QStringLiteral("A"), QStringLiteral("http://127.0.0.1:%1/katalog").arg(site.sunucu.serverPort()));
            q.exec();
        }
        bx::test::EkranSurucu s;
        s.giris(QStringLiteral("120.01.0001"), QStringLiteral("1234"));
        TfrmListeMain &ana = t.pencereAc();
        QVERIFY(ana.baslat());
        QAction *katalog = ana.sayfaDugmesi(AnaSayfa::Katalog);
        QVERIFY(katalog->isVisible());
        QCOMPARE(katalog->text(), QStringLiteral("Repxpert"));
        KatalogSekmesi *sayfa = t.pencere().mesajModulu().katalogSekmesi();
        QVERIFY(!sayfa->tarayici());   // nothing is made before the page is shown

        katalog->trigger();
        QVERIFY(sayfa->tarayici());
        // The view exists only after the trigger, so the spy is attached here, ahead of the wait
        // that runs the event loop.
        QSignalSpy yuklendi(sayfa->tarayici(), &QWebEngineView::loadFinished);
        QTRY_COMPARE_WITH_TIMEOUT(yuklendi.size(), 1, 20000);
        QVERIFY(yuklendi.first().first().toBool());
        QCOMPARE(site.sayfaIstekleri(), 1);
        QTRY_COMPARE(sayfa->tarayici()->title(), QStringLiteral("Katalog"));
        // Gives the view time to paint before the window's area of the screen is captured.
        QTest::qWait(300);
        if (QScreen *ekran = ana.screen())
            QVERIFY(ekran->grabWindow(0, ana.x(), ana.y(), ana.width(), ana.height())
                        .save(QDir(qEnvironmentVariable("BEXORA_ARTIFACTS", QDir::tempPath())).filePath(QStringLiteral("mesaj_katalog.png"))));

        // Leaving and coming back keeps the page.
        ana.sayfaDugmesi(AnaSayfa::Arama)->trigger();
        katalog->trigger();
        // A load that must not happen gives nothing to wait for, so a fixed half second leaves it
        // time to show up in the counts.
        QTest::qWait(500);
        QCOMPARE(site.sayfaIstekleri(), 1);
        QCOMPARE(yuklendi.size(), 1);
        QCOMPARE(sayfa->yuklemeSayisi(), 1);

        // "Sayfayı Yenile" loads it again.
        QTest::mouseClick(sayfa->btnTeccatRefresh, Qt::LeftButton);
        // The spy keeps counting from the first load, so the second load makes the total 2.
        QTRY_COMPARE_WITH_TIMEOUT(yuklendi.size(), 2, 20000);
        QCOMPARE(site.sayfaIstekleri(), 2);
        QVERIFY2(t.hatalar.isEmpty(), qPrintable(t.hatalar.join(u'|')));
        ana.sorusuzKapat();
    }
};

QTEST_MAIN(TestUiKatalogSayfasi)
#include "tst_ui_katalogsayfasi.moc"
