// Password change: the checks in order, the column of the terminal, the
// representative table, the forced form.
#include "db/query.h"
#include "signin/sifredegistir.h"
#include "tests/support/ortam.h"

#include <QtTest>

using namespace bx::db;
using namespace bx::signin;
using namespace bx::test;

using bx::db::Query;

namespace {
// Reads the twelve digests sifre1 to sifre12 of one customer, so list index n-1 belongs to
// terminal n. Comparing whole lists shows a write to a wrong column as well as a missing write.
QStringList sifreler(Ortam &o, const QString &cari)
{
    auto b = o.bak();
    Query q(*b, QStringLiteral("SELECT * FROM TB_CARISABIT WHERE CARI_KOD=:K"));
    q.setParam(QStringLiteral("K"), cari);
    q.open();
    QStringList s;
    for (int i = 1; i <= 12; ++i) s << q.str(QStringLiteral("sifre%1").arg(i));
    return s;
}
// A representative has one digest column instead of one per terminal, so a single string is enough
// to compare.
QString plsSifre(Ortam &o, const QString &kod)
{
    auto b = o.bak();
    Query q(*b, QStringLiteral("SELECT sifre FROM tb_plasiyer WHERE plasiyer_giris_kodu=:K"));
    q.setParam(QStringLiteral("K"), kod);
    q.open();
    return q.str(QStringLiteral("sifre"));
}
// Fills the user record as a customer by hand instead of signing in. This lets a test set a
// terminal number such as 0 or 13 and still reach the password change.
void musteri(Ortam &o, int terminal)
{
    o.user.KullaniciTipi = 0;
    o.user.Plasiyermi = QStringLiteral("H");
    o.user.CariKodu = o.user.KullaniciKodu = QStringLiteral("120.01.0001");
    o.user.TerninalNo = terminal;
    QVERIFY(o.data->BaglantiKontrol());
}
} // namespace

// Each test builds its own Ortam and drives SifreDegistir::tamam. The outcome is judged from three
// sides: the returned result, the messages and errors that Ortam recorded, and the digests read
// back from the table.
class TestSifreDegistir : public QObject {
    Q_OBJECT
private slots:
    // Every row is a refusal. The values are chosen so that the checks before the wanted one pass,
    // which makes the message and the focused field point to a single check.
    void denetimler_data()
    {
        QTest::addColumn<QString>("eski");
        QTest::addColumn<QString>("yeni");
        QTest::addColumn<QString>("tekrar");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<int>("odak");
        // clang-format off
        QTest::newRow("eski boş") << "" << "a" << "a" << "Şifre Boş Bırakılamaz" << int(SifreDegistir::EskiSifre);
        QTest::newRow("yeni boş") << "1234" << "" << "a" << "Şifre Boş Bırakılamaz" << int(SifreDegistir::YeniSifre);
        QTest::newRow("tekrar boş") << "1234" << "a" << "" << "Şifre Boş Bırakılamaz" << int(SifreDegistir::SifreTekrari);
        QTest::newRow("uyuşmuyor") << "1234" << "abc" << "abd" << "Şifreler Uyuşmuyor...." << int(SifreDegistir::SifreTekrari);
        // All three fields equal the current password, so the empty and mismatch checks let it
        // through and the sameness check has to stop it.
        QTest::newRow("aynı") << "1234" << "1234" << "1234" << "Aynı Şifreyi koyamazsınız. Farklı şifre yazınız..."
                              << int(SifreDegistir::YeniSifre);
        QTest::newRow("eski yanlış") << "4321" << "yeni1" << "yeni1" << "Eski şifreniz doğru değil. Tekrar deneyiniz..."
                                     << int(SifreDegistir::EskiSifre);
        // The trailing space is the point: "1234 " must not match the stored "1234", so this row
        // fails if the old password is trimmed before it is compared.
        QTest::newRow("eski başka harf") << "1234 " << "yeni1" << "yeni1" << "Eski şifreniz doğru değil. Tekrar deneyiniz..."
                                         << int(SifreDegistir::EskiSifre);
        // The digest knows only the letters of the Windows code page: "þÞýÝ" would digest as "????".
        QTest::newRow("kod sayfası dışı") << "1234" << "þÞýÝ1" << "þÞýÝ1"
                                          << "Yeni şifrede kullanılamayan karakter var: þ Þ ý Ý. Şifrede Türkçe klavyedeki harfler, rakamlar ve işaretler kullanılabilir."
                                          << int(SifreDegistir::YeniSifre);
        // The emoji takes two QChar units, a surrogate pair. The message must name it as one
        // character, not as two broken halves, and must leave out the accepted letters before it.
        QTest::newRow("emoji") << "1234" << "sifre😀" << "sifre😀"
                               << "Yeni şifrede kullanılamayan karakter var: 😀. Şifrede Türkçe klavyedeki harfler, rakamlar ve işaretler kullanılabilir."
                               << int(SifreDegistir::YeniSifre);
        // clang-format on
    }
    void denetimler()
    {
        QFETCH(QString, eski);
        QFETCH(QString, yeni);
        QFETCH(QString, tekrar);
        QFETCH(QString, mesaj);
        QFETCH(int, odak);
        Ortam o;
        musteri(o, 1);
        // Taken before the attempt, so the comparison at the end proves that a refusal wrote to
        // none of the twelve columns.
        const QStringList once = sifreler(o, QStringLiteral("120.01.0001"));
        SifreDegistir s(o.ctx, false);
        const SifreDegistir::Sonuc r = s.tamam(eski, yeni, tekrar);
        QVERIFY(!r.degisti);
        QCOMPARE(int(r.odak), odak);
        // The exact list comparison also proves that the checks stop at the first failure: a
        // second message would make the list longer.
        QCOMPARE(o.dialogs.texts(), QStringList{mesaj});
        QCOMPARE(o.dialogs.lastUyariKind(), 1);
        QCOMPARE(sifreler(o, QStringLiteral("120.01.0001")), once);
    }

    // Terminal 3 changes its own column and no other.
    void terminalSutunu()
    {
        Ortam o;
        musteri(o, 3);
        // Read before sifre3 is prepared below. Index 2 is overwritten later with the new digest,
        // so the other eleven entries are what this snapshot contributes.
        QStringList beklenen = sifreler(o, QStringLiteral("120.01.0001"));
        {
            auto b = o.bak();
            Query(*b, QStringLiteral("UPDATE TB_CARISABIT SET sifre3=:S WHERE CARI_KOD='120.01.0001'"))
                .setParam(QStringLiteral("S"), TDataListeModul::sifreOzeti(QStringLiteral("Eski3")))
                .exec();
        }
        SifreDegistir s(o.ctx, false);
        // The digest tells letters apart by case.
        QVERIFY(!s.tamam(QStringLiteral("eski3"), QStringLiteral("Yeni3ş"), QStringLiteral("Yeni3ş")).degisti);
        // The refused try above left a message behind, and the exact comparison below would count
        // it.
        o.dialogs.clear();
        const SifreDegistir::Sonuc r = s.tamam(QStringLiteral("Eski3"), QStringLiteral("Yeni3ş"), QStringLiteral("Yeni3ş"));
        QVERIFY(r.degisti);
        QCOMPARE(o.dialogs.texts(), QStringList{QStringLiteral("Şifreniz başarıyla değiştirildi....")});
        QCOMPARE(o.dialogs.lastUyariKind(), 0);
        // Terminal 3 maps to column sifre3, which is index 2 in the zero-based list.
        beklenen[2] = TDataListeModul::sifreOzeti(QStringLiteral("Yeni3ş"));
        QCOMPARE(sifreler(o, QStringLiteral("120.01.0001")), beklenen);
        QVERIFY(o.hatalar.isEmpty());
    }

    // The two values lie directly outside the columns 1 to 12, one on either side.
    void terminalAralikDisi_data()
    {
        QTest::addColumn<int>("terminal");
        QTest::newRow("0") << 0;
        QTest::newRow("13") << 13;
    }
    void terminalAralikDisi()
    {
        QFETCH(int, terminal);
        Ortam o;
        musteri(o, terminal);
        const QStringList once = sifreler(o, QStringLiteral("120.01.0001"));
        SifreDegistir s(o.ctx, false);
        QVERIFY(!s.tamam(QStringLiteral("1234"), QStringLiteral("yeni"), QStringLiteral("yeni")).degisti);
        // A terminal without a column is treated as a program error, not as a typing mistake: it
        // lands in the error capture, shows no message and leaves the columns as they were.
        QCOMPARE(o.hatalar.size(), 1);
        QVERIFY(o.dialogs.texts().isEmpty());
        QCOMPARE(sifreler(o, QStringLiteral("120.01.0001")), once);
    }

    void plasiyer()
    {
        Ortam o(1, TDataListeModul::GirisPlasiyer);
        // A real sign-in fills the user record here, so the change must find the representative's
        // row from what KullaniciGirisTest stored.
        QCOMPARE(o.data->KullaniciGirisTest(QStringLiteral("P01"), QStringLiteral("1234"), 0, false), 0);
        const QString digerOnce = plsSifre(o, QStringLiteral("D01"));
        SifreDegistir s(o.ctx, false);
        QVERIFY(s.tamam(QStringLiteral("1234"), QStringLiteral("p01yeni"), QStringLiteral("p01yeni")).degisti);
        QCOMPARE(plsSifre(o, QStringLiteral("P01")), TDataListeModul::sifreOzeti(QStringLiteral("p01yeni")));
        // The digest of D01 is compared to prove that the update is limited to the row of the
        // signed-in representative.
        QCOMPARE(plsSifre(o, QStringLiteral("D01")), digerOnce);
        // Signing in with the new password ties both ends together: the digest written by the
        // change must be the one that the sign-in check accepts.
        QCOMPARE(o.data->KullaniciGirisTest(QStringLiteral("P01"), QStringLiteral("p01yeni"), 0, false), 0);
    }

    // The forced form stays until the change succeeds.
    void zorunlu()
    {
        Ortam o;
        musteri(o, 1);
        SifreDegistir s(o.ctx, true);
        QVERIFY(!s.kapatilabilir());
        QCOMPARE(o.dialogs.texts(), QStringList{QStringLiteral("İlk şifreyi kesinlikle değiştirmeniz gerekiyor...")});
        QCOMPARE(o.dialogs.lastUyariKind(), 1);
        // "x" and "y" do not match. The failed attempt must leave the form forced, which the next
        // line checks.
        QVERIFY(!s.tamam(QStringLiteral("1234"), QStringLiteral("x"), QStringLiteral("y")).degisti);
        QVERIFY(!s.kapatilabilir());
        QVERIFY(s.tamam(QStringLiteral("1234"), QStringLiteral("x1"), QStringLiteral("x1")).degisti);
        // Success clears Zorunlu on the same object, and from then on the form may close without
        // the warning.
        QVERIFY(!s.Zorunlu);
        o.dialogs.clear();
        QVERIFY(s.kapatilabilir());
        QVERIFY(o.dialogs.texts().isEmpty());
        SifreDegistir gonullu(o.ctx, false);
        QVERIFY(gonullu.kapatilabilir());
    }
};

// The guiless main creates a QCoreApplication, so no display is needed. The moc include below it
// is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestSifreDegistir)
#include "tst_sifredegistir.moc"
