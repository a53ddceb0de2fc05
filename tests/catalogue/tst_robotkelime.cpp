// Search word substitutions: the record screen's states, the folding on save,
// looking a word up, and the list procedure reading what was saved.
#include "catalogue/arama.h"
#include "catalogue/robotkelime.h"
#include "ekfixture.h"
#include "tests/support/katalogverisi.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/testdb.h"

#include <QtTest>

using namespace bx;
using namespace bx::catalogue;
using namespace bx::dialogs;
using namespace bx::signin;
using namespace bx::test;
using bx::test::fixture::tamSayi;

namespace {

class RobotView : public IRobotKelimeView {
public:
    int gosterildi = 0, odak = 0, liste = 0;
    void alanlariGoster() override { ++gosterildi; }
    void dogruKelimeyeOdaklan() override { ++odak; }
    void listeYenilendi() override { ++liste; }
};

struct Ortam : fixture::EkOrtam {
    RobotView view;
    RobotKelime robot{*db, dialogs, view};
    int durumDegisti = 0;
    Ortam()
    {
        robot.stateChanged = [this] { ++durumDegisti; };
        robot.goster();
    }
    int kayit(const QString &d) const { return tamSayi(*db, "SELECT COUNT(*) FROM tb_robot WHERE d_kelime = ?", {d}); }
    RecordButtons dugmeler() const { return recordButtons(robot.state(), robot.hasRecord()); }
};

} // namespace

class TstRobotKelime : public QObject {
    Q_OBJECT
private slots:
    void katla_data();
    void katla();
    void yeniKayit();
    void bosYanlisKelime();
    void mevcutKelime();
    void duzeltVeSil();
    void vazgec();
    void aramaKullanir();
};

void TstRobotKelime::katla_data()
{
    // clang-format off
    QTest::addColumn<QString>("girdi");
    QTest::addColumn<QString>("beklenen");
    QTest::newRow("hepsi") << "İĞŞıÇÖÜ" << "IGSICOU";
    QTest::newRow("BUJİ") << "BUJİ" << "BUJI";
    QTest::newRow("karışık") << "AMORTİSÖR, DEBRİYAJ ŞAFT" << "AMORTISOR, DEBRIYAJ SAFT";
    QTest::newRow("boş") << "" << "";
    // clang-format on
}

void TstRobotKelime::katla()
{
    QFETCH(QString, girdi);
    QFETCH(QString, beklenen);
    QCOMPARE(robotKatla(girdi), beklenen);
}

void TstRobotKelime::yeniKayit()
{
    Ortam o;
    // On showing: the list, and a new entry under way.
    QCOMPARE(o.robot.state(), RecordState::Insert);
    QCOMPARE(o.dugmeler(), (RecordButtons{false, true, false, true}));
    QVERIFY(o.robot.satirSayisi() > 0);
    o.robot.setDogruKelime("BUJİ");
    o.robot.dogruKelimeBirakildi();
    QCOMPARE(o.robot.state(), RecordState::Insert);
    o.robot.setYanlisKelimeler("BUJI");
    o.robot.post();
    // Both words stored folded, with a plain I.
    const db::RowSetPtr r = o.db->runSqlite("SELECT d_kelime, y_kelime FROM tb_robot ORDER BY inckeyno DESC LIMIT 1", {});
    QCOMPARE(r->at(0, 0).toString(), QString("BUJI"));
    QCOMPARE(r->at(0, 1).toString(), QString("BUJI"));
    // After the save: the box empty and focused, the list read again, no entry in edit.
    QVERIFY(o.robot.dogruKelime().isEmpty());
    QVERIFY(o.robot.yanlisKelimeler().isEmpty());
    QCOMPARE(o.robot.state(), RecordState::Browse);
    QVERIFY(!o.robot.hasRecord());
    QCOMPARE(o.dugmeler(), (RecordButtons{true, false, false, false}));
    QVERIFY(fixture::sutun(o.robot.liste().rows, "d_kelime").contains("BUJI"));
    QCOMPARE(o.view.liste, 2);
    QVERIFY(o.view.odak >= 1);
    QVERIFY(o.durumDegisti > 0);
    QVERIFY(o.dialogs.shown.isEmpty());

    // "Kayıt Ekle" starts another.
    o.robot.append();
    QCOMPARE(o.robot.state(), RecordState::Insert);
}

void TstRobotKelime::bosYanlisKelime()
{
    Ortam o;
    const int once = tamSayi(*o.db, "SELECT COUNT(*) FROM tb_robot");
    o.robot.setDogruKelime("FILTRE");
    o.robot.dogruKelimeBirakildi();
    o.robot.post();
    QCOMPARE(tamSayi(*o.db, "SELECT COUNT(*) FROM tb_robot"), once);
    QVERIFY(o.dialogs.shown.isEmpty());
    // The entry stays in edit with its word.
    QCOMPARE(o.robot.state(), RecordState::Insert);
    QCOMPARE(o.robot.dogruKelime(), QString("FILTRE"));
    // No correct word: nothing either.
    o.robot.setDogruKelime("");
    o.robot.setYanlisKelimeler("FLTR");
    o.robot.post();
    QCOMPARE(tamSayi(*o.db, "SELECT COUNT(*) FROM tb_robot"), once);
}

void TstRobotKelime::mevcutKelime()
{
    Ortam o;
    // The fixture's entry opens instead of a second one.
    o.robot.setDogruKelime("ZQXBALATA");
    o.robot.dogruKelimeBirakildi();
    QCOMPARE(o.robot.state(), RecordState::Browse);
    QVERIFY(o.robot.hasRecord());
    QCOMPARE(o.robot.yanlisKelimeler(), QString("ZQXBALETA, ZQXBLT"));
    o.robot.setYanlisKelimeler("ZQXBALETA, ZQXBLT, ZQXBALTA");
    QCOMPARE(o.robot.state(), RecordState::Edit);
    o.robot.setDogruKelime("ZQXBALATA");
    o.robot.post();
    QCOMPARE(o.kayit("ZQXBALATA"), 1);
    QCOMPARE(fixture::deger(*o.db, "SELECT y_kelime FROM tb_robot WHERE d_kelime = 'ZQXBALATA'").toString(),
             QString("ZQXBALETA, ZQXBLT, ZQXBALTA"));

    // A word typed with Turkish letters is looked up as typed: the folded entry is not found.
    o.db->runSqlite("INSERT INTO tb_robot(d_kelime, y_kelime) VALUES('SILECEK', 'SILICEK')", {});
    o.robot.setDogruKelime("SİLECEK");
    o.robot.dogruKelimeBirakildi();
    QCOMPARE(o.robot.state(), RecordState::Insert);
    QVERIFY(!o.robot.hasRecord());
    // Leaving the box empty does nothing.
    o.robot.setDogruKelime("");
    o.robot.dogruKelimeBirakildi();
    QCOMPARE(o.robot.state(), RecordState::Insert);
}

void TstRobotKelime::duzeltVeSil()
{
    Ortam o;
    const int satir = fixture::sutun(o.robot.liste().rows, "d_kelime").indexOf("ZQXBALATA");
    QVERIFY(satir >= 0);
    o.robot.ciftTiklama(satir);
    QCOMPARE(o.robot.dogruKelime(), QString("ZQXBALATA"));
    QCOMPARE(o.robot.yanlisKelimeler(), QString("ZQXBALETA, ZQXBLT"));
    QCOMPARE(o.dugmeler(), (RecordButtons{true, false, true, false}));
    o.dialogs.answers << false << true;
    o.robot.remove();
    QCOMPARE(o.kayit("ZQXBALATA"), 1);
    o.robot.remove();
    QCOMPARE(o.kayit("ZQXBALATA"), 0);
    QCOMPARE(o.dialogs.texts("sorgu"), (QStringList{"Kayıt Silinecek eminmisiniz", "Kayıt Silinecek eminmisiniz"}));
    QVERIFY(!o.robot.hasRecord());
    QVERIFY(o.robot.dogruKelime().isEmpty());
    // Nothing to delete: nothing asked.
    o.robot.remove();
    QCOMPARE(o.dialogs.texts("sorgu").size(), 2);
}

void TstRobotKelime::vazgec()
{
    Ortam o;
    o.robot.ciftTiklama(fixture::sutun(o.robot.liste().rows, "d_kelime").indexOf("ZQXBALATA"));
    o.robot.setYanlisKelimeler("DEĞİŞTİ");
    o.robot.setDogruKelime("BAŞKA");
    o.robot.cancel();
    // The entry that remains: its own word and spellings again.
    QCOMPARE(o.robot.state(), RecordState::Browse);
    QCOMPARE(o.robot.dogruKelime(), QString("ZQXBALATA"));
    QCOMPARE(o.robot.yanlisKelimeler(), QString("ZQXBALETA, ZQXBLT"));
    QCOMPARE(fixture::deger(*o.db, "SELECT y_kelime FROM tb_robot WHERE d_kelime = 'ZQXBALATA'").toString(),
             QString("ZQXBALETA, ZQXBLT"));
    // Cancelling a new entry leaves none, and an empty box.
    o.robot.append();
    o.robot.setDogruKelime("YENİ");
    o.robot.cancel();
    QVERIFY(!o.robot.hasRecord());
    QVERIFY(o.robot.dogruKelime().isEmpty());
    // A failed save keeps the entry in edit.
    o.robot.append();
    o.robot.setDogruKelime("HATALI");
    o.robot.setYanlisKelimeler("HTL");
    o.db->runSqlite("CREATE TRIGGER bx_test_robot BEFORE INSERT ON tb_robot BEGIN SELECT RAISE(ABORT, 'yazılamadı'); END", {});
    QVERIFY_THROWS_EXCEPTION(std::exception, o.robot.post());
    QCOMPARE(o.robot.state(), RecordState::Insert);
    QCOMPARE(o.robot.dogruKelime(), QString("HATALI"));
}

void TstRobotKelime::aramaKullanir()
{
    Ortam o;
    o.db->runSqlite("INSERT INTO TB_STOKSABIT(STOK_KODU, STOK_ADI, MARKA, SATIS1) VALUES('BXR1', 'ZQRAMORTISOR ON', 'BXMARKA', 10)", {});
    TProgramUser u = fixture::musteri();
    KatalogAyar ayar;
    fixture::SessizAramaView v;
    TAramaSayfasi arama(*o.db, u, ayar, o.dialogs, v);
    arama.kriter().Hizli = "ZQRAMORTIZOR";
    arama.actBul();
    QCOMPARE(fixture::kodlar(arama.qryListe()), QStringList{});
    // Saved in the window with Turkish letters, the substitution turns the misspelling into the word.
    o.robot.setDogruKelime("ZQRAMORTİSÖR");
    o.robot.dogruKelimeBirakildi();
    o.robot.setYanlisKelimeler("ZQRAMARTİSÖR ZQRAMORTIZOR");
    o.robot.post();
    o.dialogs.clear();
    arama.actBul();
    QCOMPARE(fixture::kodlar(arama.qryListe()), QStringList{"BXR1"});
    arama.kriter().Hizli = "ZQRAMARTISOR";
    arama.actBul();
    QCOMPARE(fixture::kodlar(arama.qryListe()), QStringList{"BXR1"});
}

QTEST_GUILESS_MAIN(TstRobotKelime)
#include "tst_robotkelime.moc"
