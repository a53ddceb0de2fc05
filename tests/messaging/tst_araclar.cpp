// Requests and complaints, the chat link, the returns page, the catalogue
// page, the key list, the calculator and the toolkit's language file.
#include "messaging/dildosyasi.h"
#include "messaging/dislinkler.h"
#include "messaging/iadesayfasi.h"
#include "messaging/katalogsayfasi.h"
#include "messaging/hesapmakinasi.h"
#include "messaging/isteksikayet.h"
#include "messaging/kisayollar.h"
#include "tests/support/mesajortami.h"
#include "util/inifile.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace bx::messaging;
using bx::test::MesajOrtami;

// Runs the messaging pages without windows. Most tests that need a database, a signed-in user or
// settings build their own MesajOrtami, so rows and dialogs from one don't reach the next. Results
// are read back from the tables or from the scripted dialogs, which record messages and opened
// addresses instead of showing them.
class TestAraclar : public QObject {
    Q_OBJECT

private slots:
    // For a customer both codes are the same. For a representative CARI_KOD is the customer being
    // served and KAYITID is the representative, here 120.01.0002 and P01. Text of spaces alone
    // isn't empty: it is stored untrimmed, and only the zero-length text is refused.
    void istekSikayet_data()
    {
        QTest::addColumn<bool>("plasiyer");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("kaydedildi");
        QTest::addColumn<QString>("cariKod");
        QTest::addColumn<QString>("kayitId");
        QTest::newRow("müşteri") << false << "Kargo gecikiyor." << true << "120.01.0001" << "120.01.0001";
        QTest::newRow("plasiyer") << true << "Müşteri katalog istiyor." << true << "120.01.0002" << "P01";
        QTest::newRow("yalnız boşluk") << false << "   " << true << "120.01.0001" << "120.01.0001";
        QTest::newRow("boş") << false << "" << false << "" << "";
    }
    void istekSikayet()
    {
        QFETCH(bool, plasiyer);
        QFETCH(QString, metin);
        QFETCH(bool, kaydedildi);
        QFETCH(QString, cariKod);
        QFETCH(QString, kayitId);
        MesajOrtami o(false);
        if (plasiyer)
            o.plasiyer();
        // Counting before and after makes the check independent of rows that may already be in the
        // table.
        const int once = o.deger(QStringLiteral("SELECT COUNT(*) FROM TB_ISTEKSIKAYET")).toInt();
        IstekSikayet i(*o.c, o.user, o.dlg);
        QCOMPARE(i.btnGonderClick(metin), kaydedildi);
        QCOMPARE(o.deger(QStringLiteral("SELECT COUNT(*) FROM TB_ISTEKSIKAYET")).toInt(), once + (kaydedildi ? 1 : 0));
        if (kaydedildi) {
            // The newest row comes first, so the fields read below belong to the request just
            // sent.
            bx::db::Query q(*o.c, QStringLiteral("SELECT CARI_KOD, KAYITID, MESSAGE FROM TB_ISTEKSIKAYET ORDER BY INCKEYNO DESC"));
            q.open();
            QCOMPARE(q.str(QStringLiteral("CARI_KOD")), cariKod);
            QCOMPARE(q.str(QStringLiteral("KAYITID")), kayitId);
            QCOMPARE(q.str(QStringLiteral("MESSAGE")), metin);
            QVERIFY(o.dlg.shown.isEmpty());
        } else {
            QCOMPARE(o.dlg.texts(), QStringList{"Mesaj Boş geçilemez"});
            QCOMPARE(o.dlg.lastUyariKind(), 1);
        }
    }

    // A database error reaches the caller (the error capture); nothing is stored.
    void istekSikayetHata()
    {
        MesajOrtami o(false);
        // Without the table the insert has to fail, and the exception must pass through
        // btnGonderClick instead of ending in a message there.
        o.calistir(QStringLiteral("DROP TABLE TB_ISTEKSIKAYET"));
        IstekSikayet i(*o.c, o.user, o.dlg);
        QVERIFY_THROWS_EXCEPTION(std::exception, i.btnGonderClick(QStringLiteral("merhaba")));
    }

    // Spaces are dropped and a single 9 is put in front, so the number's own leading 0 completes
    // the 90: "0 532 123 45 67" becomes 05321234567 and then 905321234567. A number of blanks
    // opens nothing, which leaves the joined list of addresses empty.
    void sohbet_data()
    {
        QTest::addColumn<QString>("servis");
        QTest::addColumn<QString>("tel");
        QTest::addColumn<QString>("adres");
        QTest::newRow("boşluklu, baştaki 0 ile") << "" << "0 532 123 45 67" << "https://api.whatsapp.com/send?phone=905321234567";
        QTest::newRow("bitişik") << "" << "05321234567" << "https://api.whatsapp.com/send?phone=905321234567";
        QTest::newRow("başka servis") << "https://wa.ornek.com.tr/" << "0 555 000 00 00"
                                      << "https://wa.ornek.com.tr/send?phone=905550000000";
        QTest::newRow("numarasız") << "" << "  " << "";
    }
    void sohbet()
    {
        QFETCH(QString, servis);
        QFETCH(QString, tel);
        QFETCH(QString, adres);
        MesajOrtami o(false);
        // Written only when the row names a service; otherwise sohbetServisi has to supply its
        // default.
        if (!servis.isEmpty())
            QVERIFY(bx::util::iniWrite(o.props.settingsFile(), QStringLiteral("Web"), QStringLiteral("Sohbet"), servis));
        sohbetAc(o.dlg, sohbetServisi(o.props), tel);
        QCOMPARE(o.dlg.openedUrls.join(u';'), adres);
    }

    void sohbetUzun()
    {
        const QString a = sohbetAdresi(kVarsayilanSohbetServisi, QString(400, u'5'));
        // The whole address is cut to 299 characters, not the number alone. The part before the
        // number takes 36, so the 9 and 262 of the 400 fives remain.
        QCOMPARE(a.size(), 299);
        QVERIFY(a.startsWith(QStringLiteral("https://api.whatsapp.com/send?phone=9555")));
    }

    // Each showing of the returns page registers a request and opens the
    // returns site with its number; without a returns role nothing opens.
    void iade_data()
    {
        // Two records are expected because the test shows the page twice. A "*" in the last column
        // stands for the user's own Cariisim, which is known only once the environment has been
        // built.
        QTest::addColumn<bool>("plasiyer");
        QTest::addColumn<QString>("rol");
        QTest::addColumn<int>("kayit");
        QTest::addColumn<QString>("kullId");
        QTest::addColumn<QString>("kullIsim");
        QTest::newRow("müşteri") << false << "BAYI" << 2 << "1" << "*";
        QTest::newRow("plasiyer") << true << "PLASIYER" << 2 << "P01" << "";
        QTest::newRow("yetkisiz") << false << "" << 0 << "" << "";
    }
    void iade()
    {
        QFETCH(bool, plasiyer);
        QFETCH(QString, rol);
        QFETCH(int, kayit);
        QFETCH(QString, kullId);
        QFETCH(QString, kullIsim);
        MesajOrtami o(false);
        if (plasiyer)
            o.plasiyer();
        o.user.IadeYetki = rol;
        o.props.IadeUrl = QStringLiteral("https://iade.ornek.com.tr/");
        IadeSayfasi s(*o.c, o.user, o.props, o.dlg);
        const int n1 = s.TabIadeShow();
        const int n2 = s.TabIadeShow();
        QCOMPARE(o.deger(QStringLiteral("SELECT COUNT(*) FROM TB_IADEISTEK")).toInt(), kayit);
        if (kayit == 0) {
            // Zero means that no request was registered, so a caller can tell it from a real
            // number, which is above zero.
            QCOMPARE(n1, 0);
            QCOMPARE(n2, 0);
            QVERIFY(o.dlg.shown.isEmpty());
            return;
        }
        QVERIFY(n1 > 0);
        // Showing the page again doesn't reuse the first request: it takes the next number, and
        // the address opened carries that number.
        QCOMPARE(n2, n1 + 1);
        QCOMPARE(o.dlg.openedUrls, (QStringList{QStringLiteral("https://iade.ornek.com.tr/?iadegirisid=%1").arg(n1),
                                                QStringLiteral("https://iade.ornek.com.tr/?iadegirisid=%1").arg(n2)}));
        bx::db::Query q(*o.c, QStringLiteral("SELECT CARI_KOD, ROLE, KULLID, KULLISIM, PLASIYERMI FROM TB_IADEISTEK WHERE IADENO = :N"));
        q.setParam(QStringLiteral("N"), n2);
        q.open();
        QCOMPARE(q.str(QStringLiteral("CARI_KOD")), o.user.CariKodu);
        QCOMPARE(q.str(QStringLiteral("ROLE")), rol);
        QCOMPARE(q.str(QStringLiteral("KULLID")), kullId);
        QCOMPARE(q.str(QStringLiteral("KULLISIM")), kullIsim == QLatin1String("*") ? o.user.Cariisim : kullIsim);
        // The comparison above would also pass with both names empty, so the expected one is
        // checked to hold text.
        QVERIFY(!o.user.Cariisim.isEmpty());
        QCOMPARE(q.toBool(QStringLiteral("PLASIYERMI")), plasiyer);
        QCOMPARE(IadeSayfasi::kMetin, QStringLiteral("İade işlemine  tarayıcıdan devam edilecektir, Lütfen bekleyiniz.."));
    }

    void katalogSayfasi()
    {
        bx::settings::TAyar a;
        a.katalogAdresi = QStringLiteral("https://katalog.ornek.com.tr/");
        KatalogSayfasi k(a);
        QVERIFY(!k.yuklendi());
        // True is returned for the first showing alone, which tells the caller to load the
        // address. Later showings return false, so the loaded page is kept and the user doesn't
        // lose the place in it.
        QVERIFY(k.tabTeccatShow());
        QCOMPARE(k.adres(), QStringLiteral("https://katalog.ornek.com.tr/"));
        QVERIFY(!k.tabTeccatShow());
        QVERIFY(!k.tabTeccatShow());
        QVERIFY(k.yuklendi());
    }

    void musteriBilgisi()
    {
        bx::signin::TProgramUser u;
        u.Cariisim = QStringLiteral("ÖZTÜRK OTO LTD.");
        u.CariAdres = QStringLiteral("Sanayi Cd. No:5");
        u.CariIl = QStringLiteral("İZMİR");
        u.CariIlce = QStringLiteral("BORNOVA");
        u.CariTel = QStringLiteral("0 (232) 000 00 00");
        const auto b = musteriBilgileri(u);
        QCOMPARE(b.size(), 4);
        QCOMPARE(b[0], qMakePair(QStringLiteral("Müşteri Ünvanı"), u.Cariisim));
        QCOMPARE(b[1], qMakePair(QStringLiteral("Müşteri Adresi"), u.CariAdres));
        // Province and district share one line, joined by " / ", which is why six address and
        // contact details aren't needed as separate rows.
        QCOMPARE(b[2], qMakePair(QStringLiteral("İl / İlçe"), QStringLiteral("İZMİR / BORNOVA")));
        QCOMPARE(b[3], qMakePair(QStringLiteral("Telefon"), u.CariTel));
    }

    // The key list: a narrow window with the customer's keys, a wide one with
    // both lists for a representative; each line a key, a tab and what it does.
    void tusBilgisi()
    {
        // The namespace is written out because this test has the same name as the function and
        // would hide it inside the class.
        const TusBilgisi m = bx::messaging::tusBilgisi(false);
        QCOMPARE(m.genislik, 235);
        QVERIFY(m.plasiyer.isEmpty());
        const QStringList satir = m.musteri.split(u'\n');
        QCOMPARE(satir.first(), QStringLiteral("Enter\tBul"));
        QCOMPARE(satir[1], QString());
        QCOMPARE(satir[2], QStringLiteral("F3\tTemizle"));
        QCOMPARE(satir.last(), QStringLiteral("F11\tBanner Ekranı"));
        // Nine keys with an empty line between neighbours give 9 + 8 = 17 lines.
        QCOMPARE(satir.size(), 9 * 2 - 1);
        const TusBilgisi p = bx::messaging::tusBilgisi(true);
        QCOMPARE(p.genislik, 541);
        QCOMPARE(p.musteri, m.musteri);
        // A long description continues on a new line that starts with a tab, which puts the rest
        // under the description column and not under the keys.
        QVERIFY(p.plasiyer.contains(QStringLiteral("Ctrl + N\tTüm Plasiyer Açık Sepet \n\tRehberi")));
        QVERIFY(p.plasiyer.endsWith(QStringLiteral("Ctrl + X\tMüşteri Bilgileri")));
        // One key, one action.
        QSet<QString> tuslar;
        for (const Kisayol &k : kisayollar()) {
            QVERIFY2(!tuslar.contains(k.tus.toString()), qPrintable(k.tusMetni));
            tuslar.insert(k.tus.toString());
            // Addresses are compared, not contents, so the lookup must return the very entry of
            // the table. Two entries with the same id would fail here, as the lookup could return
            // only one of them.
            QCOMPARE(&kisayol(k.id), &k);
        }
    }

    // Operations run from left to right without precedence: 2 + 3 * 4 is (2 + 3) * 4 = 20, not 14.
    // A second operator replaces the first, so 9 + - 4 gives 5. The display groups thousands while
    // digits are still being typed and keeps a typed final zero, as in "1.234,50".
    void hesapMakinasi_data()
    {
        QTest::addColumn<QStringList>("tuslar");
        QTest::addColumn<QString>("ekran");
        QTest::newRow("toplama") << QStringList{"1", "2", "+", "3", "="} << "15";
        QTest::newRow("ondalık") << QStringList{"1", ",", "5", "*", "2", "="} << "3";
        QTest::newRow("yazarken") << QStringList{"1", "2", "3", "4", ",", "5", "0"} << "1.234,50";
        QTest::newRow("sıfıra bölme") << QStringList{"1", "0", "/", "0", "="} << "Sıfıra bölünemez";
        // The 5 pressed after the error is still accepted as a key, C clears the error, and the 7
        // then starts a new number.
        QTest::newRow("hatadan sonra") << QStringList{"1", "/", "0", "=", "5", "C", "7"} << "7";
        // With a sum pending, the percentage is taken of the left operand: 10 % of 200 is 20, so
        // the result is 220 and not 200,1.
        QTest::newRow("yüzde") << QStringList{"2", "0", "0", "+", "1", "0", "%", "="} << "220";
        QTest::newRow("zincir") << QStringList{"2", "+", "3", "*", "4", "="} << "20";
        // A repeated "=" applies the last operation and operand again: 2 * 3 = 6, then 6 * 3 = 18.
        QTest::newRow("eşittir tekrar") << QStringList{"2", "*", "3", "=", "="} << "18";
        QTest::newRow("işlem değişti") << QStringList{"9", "+", "-", "4", "="} << "5";
        QTest::newRow("işaret") << QStringList{"5", "±", "-", "2", "="} << "-7";
        QTest::newRow("karekök") << QStringList{"8", "1", "√"} << "9";
        QTest::newRow("eksi karekök") << QStringList{"4", "±", "√"} << "Geçersiz giriş";
        QTest::newRow("1/x") << QStringList{"4", "1/x"} << "0,25";
        QTest::newRow("geri sil") << QStringList{"1", "2", "3", "←", "←"} << "1";
        // CE drops the 8 but keeps the pending 7 +, so the 2 takes its place and the result is 9.
        QTest::newRow("CE") << QStringList{"7", "+", "8", "CE", "2", "="} << "9";
        // The memory survives C: 5 is stored, 3 is added to make 8, and the recalled 8 times 2
        // gives 16.
        QTest::newRow("hafıza") << QStringList{"5", "MS", "C", "3", "M+", "C", "MR", "*", "2", "="} << "16";
        QTest::newRow("büyük") << QStringList{"9", "9", "9", "9", "9", "9", "*", "1", "0", "0", "0", "="} << "999.999.000";
    }
    void hesapMakinasi()
    {
        QFETCH(QStringList, tuslar);
        QFETCH(QString, ekran);
        HesapMakinasi h;
        QCOMPARE(h.ekran(), QStringLiteral("0"));
        for (const QString &t : tuslar)
            QVERIFY2(h.tus(t), qPrintable(t));
        QCOMPARE(h.ekran(), ekran);
        // An unknown key is reported by false, which is also what makes the loop above stop at a
        // misspelt key in a row.
        QVERIFY(!h.tus(QStringLiteral("x")));
    }

    // "DElsttrk.ini": the second language is put in force; a missing or broken
    // file shows one "Hata : " message and leaves the built-in texts.
    void dilDosyasi_data()
    {
        QTest::addColumn<QString>("icerik");     // empty: no file
        QTest::addColumn<bool>("yuklendi");
        QTest::addColumn<QString>("hata");
        QTest::newRow("program dosyası") << "*" << true << "";
        QTest::newRow("dosya yok") << "" << false << "Hata : Dil dosyası bulunamadı: ";
        QTest::newRow("ikinci dil yok") << "[Diller]\n0=English\n[English]\nQPlatformTheme|Cancel=Cancel\n" << false
                                         << "Hata : Dil dosyasında 1 numaralı dil yok: ";
        QTest::newRow("bölüm yok") << "[Diller]\n0=English\n1=Türkçe\n" << false << "Hata : Dil dosyasında \"Türkçe\" bölümü yok: ";
    }
    void dilDosyasi()
    {
        QFETCH(QString, icerik);
        QFETCH(bool, yuklendi);
        QFETCH(QString, hata);
        QTemporaryDir d;
        // "*": the file the build puts beside the program.
        const QString klasor = icerik == QLatin1String("*") ? QCoreApplication::applicationDirPath() : d.path();
        if (!icerik.isEmpty() && icerik != QLatin1String("*")) {
            // The file object ends with this block, which closes it and puts the text on disk
            // before the loader reads it.
            QFile f(d.filePath(DilDosyasi::kDosyaAdi));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(icerik.toUtf8());
        }
        bx::test::ScriptedDialogs dlg;
        DilDosyasi dil;
        QCOMPARE(dilDosyasiYukle(dil, klasor, dlg), yuklendi);
        // Asked through the application and not through dil, so the answer also shows whether the
        // translator was really installed.
        const QString iptal = QCoreApplication::translate("QPlatformTheme", "Cancel");
        if (yuklendi) {
            QVERIFY(dlg.shown.isEmpty());
            QCOMPARE(dil.dil(), QStringLiteral("Türkçe"));
            QCOMPARE(iptal, QStringLiteral("İptal"));
            QCOMPARE(QCoreApplication::translate("QLineEdit", "Select All"), QStringLiteral("Tümünü Seç"));
            // A text missing from the language file comes back in its source form and not as an
            // empty string.
            QCOMPARE(QCoreApplication::translate("QLineEdit", "Bilinmeyen"), QStringLiteral("Bilinmeyen"));
            // The translator is a local object and the application is shared by the rows. Without
            // this step a later row could still see "İptal" where it expects the built-in
            // "Cancel".
            QCoreApplication::removeTranslator(&dil);
        } else {
            QCOMPARE(dlg.texts().size(), 1);
            QVERIFY2(dlg.lastUyari().startsWith(hata), qPrintable(dlg.lastUyari()));
            QCOMPARE(dlg.lastUyariKind(), 1);
            QCOMPARE(iptal, QStringLiteral("Cancel"));
            // After a failure the translator must hold nothing, so a half-read file can't supply
            // some of the texts.
            QVERIFY(dil.isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(TestAraclar)
#include "tst_araclar.moc"
