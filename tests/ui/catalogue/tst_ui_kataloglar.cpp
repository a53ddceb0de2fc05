// The "Kataloglar" page through the program as it starts: the toolbar button
// shows the page and reads the list once, a double click opens a web address
// in the embedded browser, and an address that is not http or https is
// refused with a message.
#include "db/query.h"
#include "tests/support/testdb.h"
#include "tests/support/ui/ekransurucu.h"
#include "tests/support/ui/terminal.h"
#include "tests/support/yalitim.h"
#include "ui/app/frmlistemain.h"
#include "ui/catalogue/kataloglarsayfasi.h"
#include "ui/common/grid.h"

#include <QAction>
#include <QDir>
#include <QWebEngineView>
#include <QtTest>

using namespace bx::ui;

class TestUiKataloglar : public QObject {
    Q_OBJECT
    bx::test::Yalitim m_ayarlar;

private slots:
    void kataloglarSayfasi()
    {
        bx::test::Terminal t(0);
        std::unique_ptr<bx::db::Connection> db = t.tdb.connect(QStringLiteral("test"));
        db->runSqlite(QStringLiteral("DELETE FROM TB_KATALOG"), {});
        db->runSqlite(QStringLiteral("INSERT INTO TB_KATALOG(katalogisim, katalogadres) VALUES"
                                     " ('Yerel Katalog', 'http://127.0.0.1:9/katalog'), ('Dosya', 'file:///etc/passwd')"),
                      {});
        bx::test::EkranSurucu s;
        s.giris(QStringLiteral("120.01.0001"), QStringLiteral("1234"));
        TfrmListeMain &ana = t.pencereAc();
        QVERIFY(ana.baslat());
        auto *sayfa = qobject_cast<KataloglarSayfasi *>(ana.sayfa(AnaSayfa::Kataloglar));
        QVERIFY(sayfa);
        QVERIFY(!sayfa->liste().yuklendi());
        ana.sayfaDugmesi(AnaSayfa::Kataloglar)->trigger();
        QCOMPARE(ana.aktifSayfa(), AnaSayfa::Kataloglar);
        QCOMPARE(sayfa->liste().satirSayisi(), 2);
        // Loaded once: a catalogue added later shows only in the next run.
        db->runSqlite(QStringLiteral("INSERT INTO TB_KATALOG(katalogisim, katalogadres) VALUES ('Yeni', 'https://ornek')"), {});
        ana.sayfaGoster(AnaSayfa::Arama);
        ana.sayfaDugmesi(AnaSayfa::Kataloglar)->trigger();
        QCOMPARE(sayfa->liste().satirSayisi(), 2);

        // A file address is refused; nothing is opened.
        const int uyariOnce = s.uyarilar.size();
        emit sayfa->grdKataloglar->rowChosen(1);
        QTRY_COMPARE(s.uyarilar.size(), uyariOnce + 1);
        QVERIFY(s.uyarilar.last().contains(QStringLiteral("file:///etc/passwd")));
        QVERIFY(!sayfa->tarayici());

        emit sayfa->grdKataloglar->rowChosen(0);
        QVERIFY(sayfa->tarayici());
        QCOMPARE(sayfa->tarayici()->url(), QUrl(QStringLiteral("http://127.0.0.1:9/katalog")));
        QVERIFY(t.hatalar.isEmpty());
        const QString klasor = qEnvironmentVariable("BEXORA_ARTIFACTS", QDir::tempPath());
        QDir().mkpath(klasor);
        sayfa->grdKataloglar->setCurrentRow(0);
        QVERIFY(sayfa->grab().save(QDir(klasor).filePath(QStringLiteral("kataloglar_sayfasi.png"))));
        ana.sorusuzKapat();
    }
};

QTEST_MAIN(TestUiKataloglar)
#include "tst_ui_kataloglar.moc"
