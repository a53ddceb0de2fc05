// The basket page and the line editor on the embedded database: loading and
// totals of the marked lines, approvals, the add-to-basket entry, the
// editor's checks, rounding and writing the line once.
#include "basket/sepet.h"
#include "basket/siparisekle.h"
#include "catalogue/sonucgrid.h"
#include "tests/support/sepetortami.h"

#include <QtTest>

using namespace bx::catalogue;
using namespace bx::dialogs;
using namespace bx::test;

using namespace bx;
using namespace bx::basket;
using bx::test::SepetOrtami;

namespace {

// Stands in for the screens: records what was opened and lets a test drive
// the editor like the user would.
struct KayitView : ISepetView, ISiparisEkleView {
    int yuklemeler = 0;
    int editorler = 0;
    int kapanislar = 0;
    QString editorBaslik;
    // Starts below zero so that a test can tell an editor that never opened from one that offered
    // a quantity of 0.
    double editorMiktar = -1;
    // Runs inside siparisEkleGoster, so a test's edits and its sepeteEkle call finish before the
    // basket method that opened the editor returns. Left empty, the editor is only recorded and
    // nothing is written.
    std::function<void(SiparisEkle &)> editorde;

    void sepetYuklendi() override { ++yuklemeler; }
    // Title and quantity are copied before the callback runs, so they hold what the editor offered
    // and not what the test typed. The view is attached first as well, because the callback may
    // press the button and the editor then reports back to this object.
    void siparisEkleGoster(SiparisEkle &e) override
    {
        ++editorler;
        editorBaslik = e.baslik;
        editorMiktar = e.miktar;
        e.setView(this);
        if (editorde) editorde(e);
    }
    QStringList acilanlar;
    // Equivalents and pictures go into one list under different prefixes, so a single comparison
    // checks which screen was opened, with which argument and in which order.
    void muadilGoster(const QString &kod) override { acilanlar << QStringLiteral("muadil:") + kod; }
    void resimGoster(const QString &kod, const QString &ad) override { acilanlar << QStringLiteral("resim:") + kod + u':' + ad; }
    void miktarOdakla() override {}
    void yenile() override {}
    void kapat() override { ++kapanislar; }
    bool acik = true;
    bool sayfaAcik() const override { return acik; }
};

} // namespace

// Slots that touch the basket build their own SepetOrtami, and the expected line counts rely on
// that basket starting empty. Qt Test runs a slot once for each row of the function of the same
// name ending in _data. Q_OBJECT in a .cpp file needs the generated .moc included at the end.
class TestSepet : public QObject {
    Q_OBJECT

private slots:
    // Follows one Sepet through load, scope change, approval and reload. The later figures build
    // on the earlier ones, so a line added or changed near the top shifts the sums below it.
    void yuklemeVeToplamlar()
    {
        SepetOrtami o;
        SepetAyarlari ayar;
        Sepet sepet(*o.c, o.dlg, o.user, ayar, *o.stok);

        // Opening an empty basket must give real zeros in the totals.
        sepet.actSepetOpen();
        QCOMPARE(sepet.satirSayisi(), 0);
        QCOMPARE(sepet.toplamlar().GenelToplam, 0.0);
        QCOMPARE(sepet.toplamlar().BrutTutar, 0.0);

        // A: 2 x 100, G 0.9, L 0.95 -> net 171, tax 34.2
        // B: 4 x 50 with 10 % extra, L 0.95 * 0.9 -> net 153.9, tax 30.78
        // C: not marked; D: another terminal's line, marked
        o.satir(QStringLiteral("TST-A"), 2);
        // The key is kept because the row number of this line may change once other terminals'
        // lines are loaded.
        const int b = o.satir(QStringLiteral("TST-B"), 4, true, 10);
        o.satir(QStringLiteral("TST-C"), 1, false);
        o.satir(QStringLiteral("TST-C"), 3, true, 0, 7);

        sepet.setTumSepet(false); // own lines only (terminal 1)
        // The unmarked TST-C is listed and counted as a row here, but it adds nothing to the
        // totals checked next.
        QCOMPARE(sepet.satirSayisi(), 3);
        const SepetToplamlari &t = sepet.toplamlar();
        // Gross is 2 x 100 + 4 x 50 = 400 and net is 171 + 153.9 = 324.9, which leaves 75.1 as
        // discount. Tax at 20 % is 64.98, so the grand total is 389.88. The products are not exact
        // in binary, hence the small tolerance on the others.
        QCOMPARE(t.BrutTutar, 400.0);
        QVERIFY(qAbs(t.Iskonto - 75.1) < 1e-9);
        QVERIFY(qAbs(t.AraToplam - 324.9) < 1e-9);
        QVERIFY(qAbs(t.KDV - 64.98) < 1e-9);
        QVERIFY(qAbs(t.GenelToplam - 389.88) < 1e-9);
        // The line discount is measured on the gross amount with the L factors alone: 200 x (1 -
        // 0.95) = 10 for A and 200 x (1 - 0.95 x 0.9) = 29 for B. The G discount has no part in
        // it.
        QVERIFY(qAbs(t.SatirIsk - 39.0) < 1e-9);
        // NETMALIYET is per unit: 153.9 for the line divided by 4 pieces.
        QVERIFY(qAbs(db::asFloat(sepet.deger(1, QStringLiteral("NETMALIYET"))) - 38.475) < 1e-9);

        // The whole basket adds the other terminal's marked line: 3 x 80 x 0.9 x 0.95.
        sepet.setOdakSatir(1);
        // Changing the scope reloads the rows by itself; no separate actSepetOpen is needed. Gross
        // grows by 3 x 80 = 240 to 640, and the total by the net 205.2 plus its 20 % tax.
        sepet.setTumSepet(true);
        QCOMPARE(sepet.satirSayisi(), 4);
        QCOMPARE(sepet.toplamlar().BrutTutar, 640.0);
        QVERIFY(qAbs(sepet.toplamlar().GenelToplam - (389.88 + 205.2 * 1.2)) < 1e-9);
        // The focused line is found again by its key.
        QCOMPARE(db::asInt(sepet.deger(sepet.odakSatir(), QStringLiteral("INCKEYNO"))), qint64(b));

        // Unticking a line and leaving the cell lowers the totals at once.
        sepet.setOdakSatir(0);
        // Ticking only starts an edit, which duzenleniyor reports. onayPost stands for leaving the
        // cell: it writes sp_onay and recalculates, here 640 - 200 = 440.
        sepet.onayDegistir(0, false);
        QVERIFY(sepet.duzenleniyor());
        sepet.onayPost();
        QVERIFY(!sepet.duzenleniyor());
        QCOMPARE(sepet.toplamlar().BrutTutar, 440.0);
        QCOMPARE(o.sayi("SELECT sp_onay FROM tb_sepet WHERE stok_kodu = 'TST-A'"), 0.0);

        // A reload before the cell was left keeps the change.
        sepet.onayDegistir(0, true);
        // The scope is already the whole basket, so this call changes no setting, yet it still has
        // to post the pending tick before it reloads. Otherwise the reload would bring back the
        // stored 0 and the user's change would be lost.
        sepet.setTumSepet(true);
        QCOMPARE(o.sayi("SELECT sp_onay FROM tb_sepet WHERE stok_kodu = 'TST-A'"), 1.0);
        QCOMPARE(sepet.toplamlar().BrutTutar, 640.0);
    }

    // Repeats loading, totals and adding a line over the second connection type, and expects the
    // same figures as on the embedded one.
    void odbcYoluAyniSonuc()
    {
        SepetOrtami o;
        o.satir(QStringLiteral("TST-A"), 2);
        o.satir(QStringLiteral("TST-B"), 4, true, 10);
        // The embedded connection is closed before the other one opens the same database. From
        // here on nothing may use o.c, which is why a new TStokBilgi is built on the new
        // connection.
        o.c->close();
        auto odbc = o.db.connect(QStringLiteral("dbSirket"), true);
        SepetAyarlari ayar;
        TStokBilgi stok(*odbc, o.user);
        Sepet sepet(*odbc, o.dlg, o.user, ayar, stok);
        sepet.actSepetOpen();
        QCOMPARE(sepet.satirSayisi(), 2);
        // The name contains a letter outside ASCII, so the comparison also shows that text arrives
        // undamaged over this path.
        QCOMPARE(db::asText(sepet.deger(1, QStringLiteral("STOK_ADI"))), QStringLiteral("Yağ Filtresi"));
        QVERIFY(qAbs(sepet.toplamlar().GenelToplam - 389.88) < 1e-9);
        // BilgiGetir looks up the stock by StokKodu, so the code has to be set first.
        stok.StokKodu = QStringLiteral("TST-C");
        QVERIFY(stok.BilgiGetir());
        SiparisEkle e(*odbc, o.dlg, o.user, ayar, stok);
        // ac comes before the quantity is set, because opening fills the editor's fields and would
        // replace a value typed earlier.
        e.ac();
        e.miktar = 2;
        QVERIFY(e.sepeteEkle());
        sepet.actSepetOpen();
        QCOMPARE(sepet.satirSayisi(), 3);
    }

    void listeTanimi()
    {
        SepetOrtami o;
        // A and B form one group of equivalents, C and TST-0 another. TST-0 is then given a
        // balance of zero, so A has an equivalent in stock while C has one that is not.
        o.calistir("UPDATE TB_STOKSABIT SET MUADILID = 77 WHERE STOK_KODU IN ('TST-A', 'TST-B')");
        o.calistir("UPDATE TB_STOKSABIT SET MUADILID = 78 WHERE STOK_KODU IN ('TST-C', 'TST-0')");
        o.calistir("UPDATE TB_STOKBAKIYE SET STOK_BAKIYE = 0 WHERE STOK_KODU = 'TST-0'");
        o.satir(QStringLiteral("TST-A"), 1);
        o.satir(QStringLiteral("TST-C"), 1);
        // TST-D gets no MUADILID, so it belongs to no group. It covers the empty hint here and the
        // double click without equivalents further down.
        o.calistir("INSERT INTO TB_STOKSABIT(STOK_KODU, STOK_ADI, MARKA, SATIS1) VALUES('TST-D', 'Tekil', 'TSTMARKA', 10)");
        o.satir(QStringLiteral("TST-D"), 1);
        SepetAyarlari ayar;
        Sepet sepet(*o.c, o.dlg, o.user, ayar, *o.stok);
        sepet.actSepetOpen();
        KatalogAyar katalog;
        // The array counts from 0 and the columns from 1, so index 3 renames ORAN4. ORAN5 is left
        // alone and must keep its own caption.
        katalog.IskKolon[3] = QStringLiteral("Bayi %");
        // Taken after the load because the hints read the rows through d.rows. The rows come in
        // the order of insertion: A, C, D.
        const ListDef d = sepet.listDef(katalog);
        const ListColumn &m = d.columns[d.indexOf(QStringLiteral("muadil"))];
        QCOMPARE(m.hint(*d.rows, 0), QStringLiteral("Muadili var, stokta mevcut"));
        QCOMPARE(m.hint(*d.rows, 1), QStringLiteral("Muadili var, stokta mevcut değil"));
        QCOMPARE(m.hint(*d.rows, 2), QString());
        QCOMPARE(d.columns[d.indexOf(QStringLiteral("stok_durum"))].hint(*d.rows, 0), QStringLiteral("Stok Var"));
        QCOMPARE(d.columns[d.indexOf(QStringLiteral("ORAN4"))].caption, QStringLiteral("Bayi %"));
        QCOMPARE(d.columns[d.indexOf(QStringLiteral("ORAN5"))].caption, QStringLiteral("Kmp %"));
        QVERIFY(!d.columns[d.indexOf(QStringLiteral("cep_isk"))].visible);
        QCOMPARE(d.columns[d.indexOf(QStringLiteral("miktar"))].footer, FooterKind::Sum);
        QVERIFY(!sepet.excelAktarGorunur());

        // Double clicks by column, and changing the quantity from the page.
        o.calistir("INSERT INTO TBLEVRAK(KOD, DOSYAADI) VALUES('TST-C', 'c.png')");
        // The picture row was inserted after the first load, so the rows have to be read again
        // before the IMG column can know about it.
        sepet.actSepetOpen();
        KayitView v;
        sepet.setView(&v);
        sepet.setOdakSatir(0);
        sepet.ciftTiklama(QStringLiteral("muadil"));
        sepet.ciftTiklama(QStringLiteral("IMG")); // TST-A has no picture
        sepet.setOdakSatir(1);
        sepet.ciftTiklama(QStringLiteral("IMG"));
        // The equivalents screen receives the group number 77, not the stock code, while the
        // picture screen receives code and name. The double click on A's empty picture cell leaves
        // no entry.
        QCOMPARE(v.acilanlar, (QStringList{QStringLiteral("muadil:77"), QStringLiteral("resim:TST-C:Silecek")}));
        sepet.setOdakSatir(2);
        sepet.ciftTiklama(QStringLiteral("muadil")); // no equivalents: the editor instead
        QCOMPARE(v.editorler, 1);
        // Set only now, so that the editor opened by the double click above wrote nothing and the
        // quantity change below is the only write.
        v.editorde = [](SiparisEkle &e) {
            e.miktar = 9;
            e.sepeteEkle();
        };
        sepet.setOdakSatir(1);
        // Counts from here, so that exactly one reload is expected from MiktarDegistir, after the
        // editor has written its line.
        const int yuklemeler = v.yuklemeler;
        // Works on the focused row, here TST-C. The editor opens, the callback writes 9 and the
        // page reloads before the call returns, so the new quantity can be read straight from the
        // row.
        sepet.MiktarDegistir();
        QCOMPARE(v.editorBaslik, QStringLiteral("Siparişi Güncelle"));
        QCOMPARE(v.yuklemeler, yuklemeler + 1);
        QCOMPARE(db::asFloat(sepet.deger(1, QStringLiteral("miktar"))), 9.0);
        QVERIFY(o.dlg.texts().isEmpty());
        sepet.hucreKopyala(QStringLiteral("STOK_ADI"));
        QCOMPARE(o.dlg.clipboardText, QStringLiteral("Silecek"));
    }

    // Two of the three lines belong to the own terminal and one to terminal 5, so clearing the
    // marks touches 2 lines in the own scope and 3 in the whole basket.
    void tumunuSec_data()
    {
        QTest::addColumn<bool>("tumSepet");
        QTest::addColumn<int>("bosaltilan");
        QTest::newRow("kullanıcı sepeti") << false << 2;
        QTest::newRow("tüm sepet") << true << 3;
    }
    void tumunuSec()
    {
        QFETCH(bool, tumSepet);
        QFETCH(int, bosaltilan);
        SepetOrtami o;
        SepetAyarlari ayar;
        Sepet sepet(*o.c, o.dlg, o.user, ayar, *o.stok);
        o.satir(QStringLiteral("TST-A"), 1);
        o.satir(QStringLiteral("TST-B"), 1);
        o.satir(QStringLiteral("TST-C"), 1, true, 0, 5);
        // The lines are already stored at this point; the load done by this call is what brings
        // them into the basket.
        sepet.setTumSepet(tumSepet);
        // False removes the marks in the chosen scope and true sets them again. The caption
        // follows the new state, so it is checked after both calls.
        sepet.tumunuSecDegisti(false);
        QCOMPARE(sepet.tumunuSecBaslik(), QStringLiteral("Tümünü Boşalt"));
        QCOMPARE(o.sayi("SELECT COUNT(*) FROM tb_sepet WHERE sp_onay = 0"), double(bosaltilan));
        sepet.tumunuSecDegisti(true);
        QCOMPARE(sepet.tumunuSecBaslik(), QStringLiteral("Tümünü Seç"));
        QCOMPARE(o.sayi("SELECT COUNT(*) FROM tb_sepet WHERE sp_onay = 0"), 0.0);
    }

    // Covers deleting a single line and emptying the basket, including the refused question and
    // what remains for other terminals.
    void silmeler()
    {
        SepetOrtami o;
        SepetAyarlari ayar;
        Sepet sepet(*o.c, o.dlg, o.user, ayar, *o.stok);
        // An empty basket asks nothing.
        sepet.actSepetOpen();
        // With no rows there is neither a focused line nor anything to empty, so both calls have
        // to return before they ask.
        sepet.SatirSil();
        sepet.TumSepetiSil();
        QVERIFY(o.dlg.shown.isEmpty());

        o.satir(QStringLiteral("TST-A"), 1);
        const int b = o.satir(QStringLiteral("TST-B"), 1);
        o.satir(QStringLiteral("TST-C"), 1, true, 0, 4);
        sepet.setTumSepet(false);
        sepet.setOdakSatir(1);
        // Answers are used up in order: the first SatirSil is refused and must leave all three
        // lines, the second is accepted and removes the still focused row 1, TST-B.
        o.dlg.answers << false << true;
        sepet.SatirSil();
        QCOMPARE(o.sepetAdedi(), 3);
        sepet.SatirSil();
        QCOMPARE(o.dlg.texts(QStringLiteral("sorgu")).last(), QStringLiteral("Satır silinecek eminmisiniz..."));
        QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM tb_sepet WHERE inckeyno = %1").arg(b)), 0.0);

        // Emptying "Kullanıcı Sepeti" leaves the other terminal's line.
        o.dlg.answers << true;
        sepet.TumSepetiSil();
        QCOMPARE(o.dlg.texts(QStringLiteral("sorgu")).last(), QStringLiteral("Sepet silinecektir,Eminmisiniz?"));
        QCOMPARE(o.sepetAdedi(), 1);
        // The scope was set to the own lines above, and emptying them switches it back to the
        // whole basket. The line of terminal 4 is then in view, so the page still reports goods.
        QVERIFY(sepet.sepetteUrunVar());
        QVERIFY(sepet.tumSepet());
    }

    // The three shortcuts open different lookups, and which ones are offered depends on the user.
    // A chosen customer is passed on to the callback set by setMusteriYukle.
    void acikSepetKisayollari()
    {
        SepetOrtami o;
        SepetAyarlari ayar;
        Sepet sepet(*o.c, o.dlg, o.user, ayar, *o.stok);
        QStringList yuklenen;
        // Customer code and terminal are joined without a separator, so the C1001 expected below
        // means customer C100 on terminal 1.
        sepet.setMusteriYukle([&](const QString &kod, int terminal) { yuklenen << kod + QString::number(terminal); });

        // A customer user's shortcuts do nothing.
        for (QChar k : {u'M', u'B', u'N'})
            sepet.acikSepetKisayol(k);
        QVERIFY(o.dlg.lookupRequests.isEmpty());

        o.plasiyer(1);
        // The quote in the user code has to come out doubled in the SQL condition for the M
        // lookup; left single it would end the string literal early.
        o.user.KullaniciKodu = QStringLiteral("O'NEIL");
        o.user.PlasiyerCariKisit = {QStringLiteral(" AND PLASIYER_KODU = 'P9'")};
        // The first lookup returns a customer, the second an empty string as if it had been
        // cancelled. Only the first may reach the callback, so one entry is expected for two
        // lookups.
        o.dlg.lookups << QStringLiteral("C100") << QString();
        sepet.acikSepetKisayol(u'M');
        sepet.acikSepetKisayol(u'B');
        sepet.acikSepetKisayol(u'N'); // kind 1: not offered
        QCOMPARE(o.dlg.lookupRequests.size(), 2);
        QCOMPARE(o.dlg.lookupRequests[0].kind, QStringLiteral("rbPlsAcikSepet"));
        QCOMPARE(o.dlg.lookupRequests[0].context.toStringList(), QStringList{QStringLiteral("and plasiyer_kodu='O''NEIL'")});
        QCOMPARE(o.dlg.lookupRequests[1].kind, QStringLiteral("rbMusteriAcikSepet"));
        QCOMPARE(o.dlg.lookupRequests[1].context.toStringList(), o.user.PlasiyerCariKisit);
        QCOMPARE(yuklenen, QStringList{QStringLiteral("C1001")});

        // With this kind of user, N is offered as well, and its lookup carries no restriction at
        // all.
        o.user.KullaniciTipi = 2;
        o.user.Plasiyermi = QStringLiteral("H");
        sepet.acikSepetKisayol(u'N');
        QCOMPARE(o.dlg.lookupRequests.last().kind, QStringLiteral("rbTumAcikSepet"));
        QVERIFY(o.dlg.lookupRequests.last().context.toStringList().isEmpty());
    }

    void sepeteEkle_sifirFiyat()
    {
        SepetOrtami o;
        SepetAyarlari ayar;
        Sepet sepet(*o.c, o.dlg, o.user, ayar, *o.stok);
        KayitView v;
        sepet.setView(&v);
        // The price is checked before the editor is created, so the view must not see any opening,
        // only the warning.
        sepet.SepeteEkle(QStringLiteral("TST-0"), QStringLiteral("liste"));
        QCOMPARE(v.editorler, 0);
        QCOMPARE(o.dlg.lastUyari(), QStringLiteral("Fiyatı Sıfır olan ürün sipariş geçilemez. Bilgi almak için Telefonla arayınız."));
        QCOMPARE(o.dlg.lastUyariKind(), 1);
        // A stock without a price row is refused the same way.
        sepet.SepeteEkle(QStringLiteral("YOK-BOYLE"), QStringLiteral("liste"));
        QCOMPARE(v.editorler, 0);
        // One warning for each of the two refused stocks.
        QCOMPARE(o.dlg.texts().size(), 2);
    }

    void sepeteEkle_acikSiparis_data()
    {
        QTest::addColumn<bool>("uyari");
        QTest::addColumn<bool>("cevap");
        QTest::addColumn<int>("editor");
        QTest::newRow("hayır") << true << false << 0;
        QTest::newRow("evet") << true << true << 1;
        // The queued answer is no, yet the editor opens: with the warning switched off the
        // question is never put, so the answer is not used.
        QTest::newRow("uyarı kapalı") << false << false << 1;
    }
    void sepeteEkle_acikSiparis()
    {
        QFETCH(bool, uyari);
        QFETCH(bool, cevap);
        QFETCH(int, editor);
        SepetOrtami o;
        o.calistir("INSERT INTO tb_siparis(siparis_no, cari_kodu, kayit_carikodu, onaylanmis) VALUES(900001, 'TST001', 'TST001', 'H')");
        // An unapproved order of 2.5 pieces for the same customer and stock is what triggers the
        // question.
        o.calistir("INSERT INTO tb_siparisdetay(siparis_no, cari_kodu, stok_kodu, miktar) VALUES(900001, 'TST001', 'TST-A', 2.5)");
        SepetAyarlari ayar;
        ayar.SiparisUyarisi = uyari;
        Sepet sepet(*o.c, o.dlg, o.user, ayar, *o.stok);
        KayitView v;
        sepet.setView(&v);
        // Queued before the call because SepeteEkle asks its question and acts on the answer
        // before it returns.
        o.dlg.answers << cevap;
        sepet.SepeteEkle(QStringLiteral("TST-A"), QStringLiteral("liste"));
        QCOMPARE(v.editorler, editor);
        // The quantity appears as 2,5 with a decimal comma, so the text must not be built with a
        // plain number conversion that writes a point.
        if (uyari)
            QCOMPARE(o.dlg.texts(QStringLiteral("sorgu")),
                     QStringList{QStringLiteral("Bu stok daha önce sipariş geçilmiş ve bakiyede 2,5 adet bulunmakta. "
                                                "Tekrar sipariş geçmek istiyormusunuz...")});
        else
            QVERIFY(o.dlg.texts(QStringLiteral("sorgu")).isEmpty());
    }

    // Coming from the list, the user may not know that the line exists and is told whose it is.
    // Coming from the basket page the line was in view, so no note is expected.
    void baskaKullanicininSatiri_data()
    {
        QTest::addColumn<QString>("kaynak");
        QTest::addColumn<QStringList>("notlar");
        QTest::newRow("liste") << QStringLiteral("liste")
                               << QStringList{QStringLiteral("Bu ürün P9 kullanıcı tarafından 6 adet eklenmiş değiştirmek üzeresiniz..")};
        QTest::newRow("sepet") << QStringLiteral("sepet") << QStringList();
    }
    void baskaKullanicininSatiri()
    {
        QFETCH(QString, kaynak);
        QFETCH(QStringList, notlar);
        SepetOrtami o;
        // The line is stored under P9 with plasiyermi E, so that the change of both fields can be
        // seen after the customer has saved it.
        const int key = o.satir(QStringLiteral("TST-B"), 6, true, 0, 1, QStringLiteral("E"), QStringLiteral("P9"));
        SepetAyarlari ayar;
        Sepet sepet(*o.c, o.dlg, o.user, ayar, *o.stok);
        KayitView v;
        v.editorde = [](SiparisEkle &e) {
            e.miktar = 8;
            // A failing QVERIFY returns only from this lambda. The failure is recorded, but the
            // rest of the test still runs.
            QVERIFY(e.sepeteEkle());
        };
        sepet.setView(&v);
        sepet.SepeteEkle(QStringLiteral("TST-B"), kaynak);
        QCOMPARE(o.dlg.texts(), notlar);
        QCOMPARE(v.editorBaslik, QStringLiteral("Siparişi Güncelle"));
        // The editor starts from the 6 pieces already in the basket.
        QCOMPARE(v.editorMiktar, 6.0);
        // The change takes the line over in the customer's name, on the same key.
        QCOMPARE(o.sepetAdedi(), 1);
        db::Query q(*o.c, QStringLiteral("SELECT inckeyno, miktar, plasiyermi, kayit_id FROM tb_sepet WHERE cari_kodu = 'TST001'"));
        q.open();
        QCOMPARE(int(q.toInt(QStringLiteral("inckeyno"))), key);
        QCOMPARE(q.toFloat(QStringLiteral("miktar")), 8.0);
        QCOMPARE(q.str(QStringLiteral("plasiyermi")), QStringLiteral("H"));
        QCOMPARE(q.str(QStringLiteral("kayit_id")), QStringLiteral("TST001"));
    }

    // The rows fix the order of the checks: a positive quantity, then the multiple of the minimum,
    // then the discount limit, then the offer to fill the box. A refused quantity of zero or less
    // gives no message.
    void kapanisKontrolleri_data()
    {
        QTest::addColumn<double>("miktar");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("koli");
        QTest::addColumn<bool>("kisitli");
        QTest::addColumn<double>("cepIsk");
        QTest::addColumn<QList<bool>>("cevaplar");
        QTest::addColumn<QStringList>("mesajlar");
        QTest::addColumn<QStringList>("sorular");
        QTest::addColumn<double>("yazilan"); // -1: nothing written

        const QString katlar = QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda");
        const QString limit = QStringLiteral("En Fazla Yapabileceğiniz iskonto 10 dır.");
        const QString koli = QStringLiteral("Ürünün Kolisi 10 ADET Koliye tamamlamak istermisiniz..");
        QTest::newRow("sıfır") << 0.0 << 1 << 1 << true << 0.0 << QList<bool>() << QStringList() << QStringList() << -1.0;
        QTest::newRow("negatif") << -3.0 << 1 << 1 << true << 0.0 << QList<bool>() << QStringList() << QStringList() << -1.0;
        // 12 is not a multiple of 5 and is refused; 15 in the next row is three times 5 and is
        // written.
        QTest::newRow("katı değil") << 12.0 << 5 << 1 << true << 0.0 << QList<bool>() << QStringList{katlar} << QStringList() << -1.0;
        QTest::newRow("katı") << 15.0 << 5 << 1 << true << 0.0 << QList<bool>() << QStringList() << QStringList() << 15.0;
        // A minimum of 0 counts as 1, so the test for multiples never divides by zero.
        QTest::newRow("minimum 0 -> 1") << 7.0 << 0 << 1 << true << 0.0 << QList<bool>() << QStringList() << QStringList() << 7.0;
        // Breaks both rules at once, with 12 against 5 and 20 % against 10 %. Only the message
        // about the multiple appears, so the first failed check ends the attempt.
        QTest::newRow("önce minimum") << 12.0 << 5 << 1 << true << 20.0 << QList<bool>() << QStringList{katlar} << QStringList() << -1.0;
        // The limit itself is still allowed: 10 passes here and 10.01 in the next row does not.
        QTest::newRow("limitte") << 1.0 << 1 << 1 << true << 10.0 << QList<bool>() << QStringList() << QStringList() << 1.0;
        QTest::newRow("limit aşımı") << 1.0 << 1 << 1 << true << 10.01 << QList<bool>() << QStringList{limit} << QStringList() << -1.0;
        QTest::newRow("kısıt kapalı") << 1.0 << 1 << 1 << false << 50.0 << QList<bool>() << QStringList() << QStringList() << 1.0;
        // Yes fills up to the next full box: 14 becomes 20, and 6 in the next row becomes 10. A no
        // keeps the quantity as typed and still writes the line.
        QTest::newRow("koli evet 14") << 14.0 << 1 << 10 << true << 0.0 << QList<bool>{true} << QStringList() << QStringList{koli} << 20.0;
        QTest::newRow("koli evet 6") << 6.0 << 1 << 10 << true << 0.0 << QList<bool>{true} << QStringList() << QStringList{koli} << 10.0;
        QTest::newRow("koli hayır") << 6.0 << 1 << 10 << true << 0.0 << QList<bool>{false} << QStringList() << QStringList{koli} << 6.0;
        QTest::newRow("koli sormaz 4") << 4.0 << 1 << 10 << true << 0.0 << QList<bool>() << QStringList() << QStringList() << 4.0;
        QTest::newRow("koli sormaz 20") << 20.0 << 1 << 10 << true << 0.0 << QList<bool>() << QStringList() << QStringList() << 20.0;
    }
    void kapanisKontrolleri()
    {
        QFETCH(double, miktar);
        QFETCH(int, minimum);
        QFETCH(int, koli);
        QFETCH(bool, kisitli);
        QFETCH(double, cepIsk);
        QFETCH(QList<bool>, cevaplar);
        QFETCH(QStringList, mesajlar);
        QFETCH(QStringList, sorular);
        QFETCH(double, yazilan);

        SepetOrtami o;
        // Only a salesperson sees the extra discount field, and the rows with a discount depend on
        // it.
        o.plasiyer();
        o.user.CepIskKisit = kisitli;
        SepetAyarlari ayar;
        o.stok->StokKodu = QStringLiteral("TST-A");
        QVERIFY(o.stok->BilgiGetir());
        // Minimum and box size are replaced after BilgiGetir, which would otherwise overwrite them
        // with the values of the stock card.
        o.stok->MinSiparis = minimum;
        o.stok->KoliAdedi = koli;
        // The limit rows are built around this value, so a change in the stock data shows up here
        // first and not as a puzzling failure below.
        QCOMPARE(o.stok->IskontoKisit, 10);
        SiparisEkle e(*o.c, o.dlg, o.user, ayar, *o.stok);
        e.ac();
        QVERIFY(e.cepIskGorunur);
        QCOMPARE(e.stokKoduEtiket, QStringLiteral("Stok Kodu  : (10)"));
        e.miktar = miktar;
        e.cepIsk = cepIsk;
        for (bool c : cevaplar) o.dlg.answers << c;
        const bool yazildi = e.sepeteEkle();
        // -1 in the last column means a refusal. Only a written line may close the editor; after a
        // refusal it stays open for correction.
        QCOMPARE(yazildi, yazilan >= 0);
        QCOMPARE(e.kapandi(), yazildi);
        // The button has to be usable again whether the attempt was written or refused.
        QVERIFY(e.butonEtkin);
        QCOMPARE(o.dlg.texts(), mesajlar);
        for (const auto &s : o.dlg.shown)
            if (s.kind == QLatin1String("uyari")) QCOMPARE(s.code, 1);
        QCOMPARE(o.dlg.texts(QStringLiteral("sorgu")), sorular);
        QCOMPARE(o.sepetAdedi(), yazildi ? 1 : 0);
        if (yazildi) {
            QCOMPARE(o.sayi("SELECT miktar FROM tb_sepet WHERE cari_kodu = 'TST001'"), yazilan);
            QCOMPARE(o.sayi("SELECT cep_isk FROM tb_sepet WHERE cari_kodu = 'TST001'"), cepIsk);
        }
    }

    // The rows fit this rule: offer when the quantity is at least half a box and, rounded up to
    // whole pieces, does not fill its boxes exactly. 5 of 10 is offered and 4 is not. The half is
    // measured on the whole quantity and not on the remainder, which is why 14 is asked about in
    // the rows above.
    void koliOnerisi_data()
    {
        QTest::addColumn<double>("q");
        QTest::addColumn<int>("k");
        QTest::addColumn<bool>("oneri");
        QTest::newRow("6/10") << 6.0 << 10 << true;
        QTest::newRow("4/10") << 4.0 << 10 << false;
        QTest::newRow("5/10 yarı") << 5.0 << 10 << true;
        QTest::newRow("10/10") << 10.0 << 10 << false;
        QTest::newRow("20/10") << 20.0 << 10 << false;
        QTest::newRow("15/10") << 15.0 << 10 << true;
        // 9.5 rounds up to 10 pieces, which is already a full box, so nothing is offered.
        QTest::newRow("9.5/10 tavanı 10") << 9.5 << 10 << false;
        QTest::newRow("koli 1") << 3.0 << 1 << false;
    }
    void koliOnerisi()
    {
        QFETCH(double, q);
        QFETCH(int, k);
        QFETCH(bool, oneri);
        QCOMPARE(SiparisEkle::koliOnerisi(q, k), oneri);
    }

    // The results fit scaling by 100 and rounding half to even. 0.125 gives 12.5 and goes to 12,
    // while 2.675 gives 267.5 and goes to 268. 1.005 is stored slightly too small, gives just
    // under 100.5 and therefore stays at 1.00. Replacing this with the usual half-up rounding
    // breaks the first row.
    void yuvarlama_data()
    {
        QTest::addColumn<double>("deger");
        QTest::addColumn<double>("sonuc");
        QTest::newRow("0.125 -> 0.12") << 0.125 << 0.12;
        QTest::newRow("0.135 -> 0.14") << 0.135 << 0.14;
        QTest::newRow("0.115 -> 0.12") << 0.115 << 0.12;
        QTest::newRow("1.005 -> 1.00") << 1.005 << 1.00;
        QTest::newRow("2.675 -> 2.68") << 2.675 << 2.68;
        QTest::newRow("10.006 -> 10.01") << 10.006 << 10.01;
        QTest::newRow("10.004 -> 10.00") << 10.004 << 10.00;
        QTest::newRow("-0.125 -> -0.12") << -0.125 << -0.12;
    }
    void yuvarlama()
    {
        QFETCH(double, deger);
        QFETCH(double, sonuc);
        // QCOMPARE allows doubles a tiny relative difference, far less than a cent, so a wrong
        // rounding step is still caught.
        QCOMPARE(round2(deger), sonuc);
    }

    // Price and extra discount are derived from each other through the net price. Entering 90 on a
    // net of 100 gives 10 %, and entering 12.5 % on 9.99 gives 8.74125, rounded to 8.74.
    void fiyatIskonto_data()
    {
        QTest::addColumn<double>("net");
        QTest::addColumn<bool>("fiyatGirildi");
        QTest::addColumn<double>("girilen");
        QTest::addColumn<double>("fiyat");
        QTest::addColumn<double>("iskonto");
        QTest::newRow("fiyat 90 / net 100") << 100.0 << true << 90.0 << 90.0 << 10.0;
        // Half of 0.25 is exactly 0.125, so this row shows that the price goes through the same
        // half-to-even rounding and becomes 0.12.
        QTest::newRow("iskonto 50 / net 0.25") << 0.25 << false << 50.0 << 0.12 << 50.0;
        QTest::newRow("iskonto 12.5 / net 9.99") << 9.99 << false << 12.5 << 8.74 << 12.5;
        // 1 - 33.33 / 45 is 0.25933, so the discount is rounded to two places as well.
        QTest::newRow("fiyat 33.33 / net 45") << 45.0 << true << 33.33 << 33.33 << 25.93;
        // A discount cannot be worked out against a net price of zero, so the 7 set before the
        // entry has to remain.
        QTest::newRow("net sıfır: iskonto kalır") << 0.0 << true << 5.0 << 5.0 << 7.0;
    }
    void fiyatIskonto()
    {
        QFETCH(double, net);
        QFETCH(bool, fiyatGirildi);
        QFETCH(double, girilen);
        QFETCH(double, fiyat);
        QFETCH(double, iskonto);
        SepetOrtami o;
        SepetAyarlari ayar;
        TStokBilgi stok(*o.c, o.user);
        stok.StokKodu = QStringLiteral("TST-A");
        // The net price is set directly, without BilgiGetir, so each row can choose its own.
        stok.NetFiat = net;
        SiparisEkle e(*o.c, o.dlg, o.user, ayar, stok);
        e.ac();
        // Set after ac, so that a discount left untouched can be told from one that was
        // calculated.
        e.cepIsk = 7;
        if (fiyatGirildi) {
            e.fiyat = girilen;
            e.fiyatCikis();
        } else {
            e.cepIsk = girilen;
            e.cepIskCikis();
        }
        QCOMPARE(e.fiyat, fiyat);
        QCOMPARE(e.cepIsk, iskonto);
    }

    // Opens the editor for a customer and checks what ac prepares: captions, proposed quantity,
    // visible fields, status texts and price.
    void acilis()
    {
        SepetOrtami o;
        // The first value becomes the minimum order of 4 that is proposed below; the second gives
        // the stock a box size, so the box field is shown.
        o.calistir("UPDATE TB_STOKSABIT SET BR1_PAYDA = 4, BR2_PAYDA = 12 WHERE STOK_KODU = 'TST-C'");
        o.calistir("UPDATE TB_STOKBAKIYE SET STOK_DURUM = '5YOK', STOK_DURUM1 = '3YOL', TSTOKDURUM = '1' WHERE STOK_KODU = 'TST-C'");
        SepetAyarlari ayar;
        // Lets the editor start with the minimum order as its quantity.
        ayar.MinSiparisGelsin = true;
        ayar.PuanUygulamasi = true;
        o.stok->StokKodu = QStringLiteral("TST-C");
        o.stok->GonderimYeri = QStringLiteral("liste");
        QVERIFY(o.stok->BilgiGetir());
        // Stands for the state of the search grid. Fields not set here keep their defaults, which
        // show the list price and hide depot 2.
        AramaGridBilgisi arama;
        arama.netFiyatGorunur = false;
        arama.depo1BakiyeGorunur = true;
        arama.fabrikaBaslik = QStringLiteral("Fabrika");
        SiparisEkle e(*o.c, o.dlg, o.user, ayar, *o.stok, arama);
        e.ac();
        QCOMPARE(e.baslik, QStringLiteral("Sepete Ürün Ekleme"));
        QCOMPARE(e.butonMetni, QStringLiteral("Sepete Ekle"));
        QCOMPARE(e.miktar, 4.0); // the minimum is proposed
        QVERIFY(e.listeFiyatGorunur && !e.netFiyatGorunur && e.depo1Gorunur && !e.depo2Gorunur);
        QVERIFY(e.fabrikaGorunur);
        QCOMPARE(e.fabrikaBaslik, QStringLiteral("Fabrika"));
        QVERIFY(e.koliGorunur);
        QVERIFY(e.durumKirmizi);
        QCOMPARE(e.durum, QStringLiteral("Yok"));
        QCOMPARE(e.durum1, QStringLiteral("Tedarik Sürecinde"));
        QVERIFY(e.puanGorunur && !e.puanDegerGorunur);
        QVERIFY(!e.notGorunur);    // a customer without KalemNot
        QVERIFY(!e.cepIskGorunur); // a customer never gives the extra discount
        QCOMPARE(e.fiyat, 68.4);   // 80 x 0.9 x 0.95
        QVERIFY(o.dlg.shown.isEmpty());
    }

    // The editor opened from a search row shows what the search grid shows.
    void aramaGridGorunurlugu_data()
    {
        QTest::addColumn<QString>("alan"); // search grid column
        QTest::addColumn<bool>("gorunur");
        QTest::addColumn<QString>("editorAlani");
        QTest::addColumn<bool>("beklenen");
        QTest::newRow("liste fiyatı gizli") << "LISTE_FIAT" << false << "liste" << false;
        QTest::newRow("liste fiyatı açık") << "LISTE_FIAT" << true << "liste" << true;
        QTest::newRow("net fiyat gizli") << "netmaliyet" << false << "net" << false;
        QTest::newRow("kdvli net gizli") << "KDVNETMALIYET" << false << "kdvli" << false;
        QTest::newRow("depo 1 durumu açık") << "stok_durum1" << true << "depo1" << true;
        // The status column or the balance column alone is enough to show depot 1 in the editor.
        QTest::newRow("depo 1 bakiyesi açık") << "stok_bakiye1" << true << "depo1" << true;
        QTest::newRow("depo 2 durumu açık") << "stok_durum2" << true << "depo2" << true;
        QTest::newRow("fabrika gizli") << "TSTOKDURUM" << false << "fabrika" << false;
        QTest::newRow("fabrika açık") << "TSTOKDURUM" << true << "fabrika" << true;
    }

    void aramaGridGorunurlugu()
    {
        QFETCH(QString, alan);
        QFETCH(bool, gorunur);
        QFETCH(QString, editorAlani);
        QFETCH(bool, beklenen);
        SepetOrtami o;
        // The factory field is expected in one of the rows, so the stock needs a factory status to
        // show.
        o.calistir("UPDATE TB_STOKBAKIYE SET TSTOKDURUM = '1' WHERE STOK_KODU = 'TST-C'");
        KatalogAyar katalog;
        katalog.StokDurumCaption = QStringLiteral("Merkez");
        SonucGrid grid(*o.c, o.user, katalog);
        // A reference into the grid, not a copy. The changes below and the function given to the
        // basket therefore work on the same list, and the grid must outlive the basket calls.
        ListDef &l = grid.liste();
        // Every depot column hidden first, so that only the row's column decides.
        for (const char *a : {"stok_durum1", "stok_durum2", "stok_bakiye1", "stok_bakiye2"})
            l.column(QLatin1String(a))->visible = false;
        l.column(alan)->visible = gorunur;
        SepetAyarlari ayar;
        Sepet sepet(*o.c, o.dlg, o.user, ayar, *o.stok);
        sepet.setAramaGridBilgisi([&l] { return aramaGridBilgisi(l); });
        KayitView v;
        sepet.setView(&v);
        QHash<QString, bool> editor;
        QString durumBaslik;
        v.editorde = [&](SiparisEkle &e) {
            editor = {{"liste", e.listeFiyatGorunur}, {"net", e.netFiyatGorunur}, {"kdvli", e.kdvliNetFiyatGorunur}, {"depo1", e.depo1Gorunur}, {"depo2", e.depo2Gorunur}, {"fabrika", e.fabrikaGorunur}};
            durumBaslik = e.durumBaslik;
        };
        sepet.SepeteEkle(QStringLiteral("TST-C"), QStringLiteral("liste"));
        QCOMPARE(v.editorler, 1);
        // QHash::value returns false for an unknown key, so without this check a mistyped field
        // name would pass in the rows that expect false.
        QVERIFY(editor.contains(editorAlani));
        QCOMPARE(editor.value(editorAlani), beklenen);
        // The editor takes the caption from the grid's status column, so a caption set in the
        // catalogue settings appears in both places.
        QCOMPARE(durumBaslik, l.column(QStringLiteral("stok_durum"))->caption);
    }

    // Rights and the "Özel Fiyat" switch on the basket grid.
    void kolonYetkileri_data()
    {
        QTest::addColumn<bool>("resim");
        QTest::addColumn<bool>("muadil");
        QTest::addColumn<bool>("miktar");
        QTest::addColumn<bool>("ozelFiyat");
        QTest::addColumn<QStringList>("gorunen"); // of IMG, muadil, STOK_BAKIYE, OZELFIYAT
        QTest::newRow("tam yetki") << true << true << true << false << QStringList{"IMG", "muadil", "STOK_BAKIYE"};
        QTest::newRow("özel fiyat açık") << true << true << true << true
                                         << QStringList{"IMG", "muadil", "STOK_BAKIYE", "OZELFIYAT"};
        QTest::newRow("resim yok") << false << true << true << false << QStringList{"muadil", "STOK_BAKIYE"};
        QTest::newRow("muadil yok") << true << false << true << false << QStringList{"IMG", "STOK_BAKIYE"};
        // Hiding quantities removes the balance column but leaves the special price alone, which
        // has its own switch.
        QTest::newRow("miktar gizli") << true << true << false << true << QStringList{"IMG", "muadil", "OZELFIYAT"};
        QTest::newRow("hiçbiri") << false << false << false << false << QStringList();
    }

    void kolonYetkileri()
    {
        QFETCH(bool, resim);
        QFETCH(bool, muadil);
        QFETCH(bool, miktar);
        QFETCH(bool, ozelFiyat);
        QFETCH(QStringList, gorunen);
        SepetOrtami o;
        SepetAyarlari ayar;
        Sepet sepet(*o.c, o.dlg, o.user, ayar, *o.stok);
        ListDef d = sepet.listDef(KatalogAyar{});
        // A balance column someone showed stays only while quantities may be seen.
        d.column(QStringLiteral("STOK_BAKIYE"))->visible = true;
        const QStringList izlenen{"IMG", "muadil", "STOK_BAKIYE", "OZELFIYAT"};
        auto gorunenler = [&] {
            QStringList g;
            // Walks the names in a fixed order, so the result can be compared directly with the
            // lists in the data rows.
            for (const QString &a : izlenen)
                if (d.column(a)->visible) g << a;
            return g;
        };
        // The three rights are given by position and are all bool, so swapping two of them would
        // compile without a warning.
        sepetKolonYetkileri(d, {resim, muadil, miktar}, ozelFiyat);
        QCOMPARE(gorunenler(), gorunen);
        // Rights granted again bring the picture and equivalents back.
        sepetKolonYetkileri(d, {}, false);
        QVERIFY(d.column(QStringLiteral("IMG"))->visible && d.column(QStringLiteral("muadil"))->visible);
        QVERIFY(!d.column(QStringLiteral("OZELFIYAT"))->visible);
    }

    // Saves a new line, then opens it again and updates it; there must be one line under one key
    // throughout.
    void yeniVeGuncelle_tekYazim()
    {
        SepetOrtami o;
        o.plasiyer();
        // Makes the special price field available, which the test needs to enter 44.5.
        o.user.IsOzelFiyat = true;
        SepetAyarlari ayar;
        o.stok->StokKodu = QStringLiteral("TST-B");
        o.stok->GonderimYeri = QStringLiteral("liste");
        QVERIFY(o.stok->BilgiGetir());
        {
            // The inner block ends this editor before the line is opened again, so the second one
            // has to get its values from the stored data.
            SiparisEkle e(*o.c, o.dlg, o.user, ayar, *o.stok);
            e.ac();
            QVERIFY(e.notGorunur && e.ozelFiyatGorunur);
            e.miktar = 3;
            // Longer than the 35 characters kept on saving. The text is cut without a message, as
            // the check for an empty dialog list at the end confirms.
            e.satirNot = QString(40, u'n');
            e.ozelFiyat = 44.5;
            QVERIFY(e.sepeteEkle());
            // A second press after the write writes nothing.
            QVERIFY(!e.sepeteEkle());
        }
        QCOMPARE(o.sepetAdedi(), 1);
        db::Query q(*o.c, QStringLiteral("SELECT inckeyno, sp_not, OZELFIYAT, plasiyermi, plasiyer_kodu, kayit_id FROM tb_sepet WHERE cari_kodu = 'TST001'"));
        q.open();
        const int key = int(q.toInt(QStringLiteral("inckeyno")));
        QCOMPARE(q.str(QStringLiteral("sp_not")).size(), 35);
        QCOMPARE(q.toFloat(QStringLiteral("OZELFIYAT")), 44.5);
        // The salesperson is recorded as the writer, while the line itself belongs to the customer
        // used in the query.
        QCOMPARE(q.str(QStringLiteral("kayit_id")), QStringLiteral("P9"));

        // Opened again from the basket page: the existing line, updated by its key.
        o.stok->GonderimYeri = QStringLiteral("sepet");
        SiparisEkle e(*o.c, o.dlg, o.user, ayar, *o.stok);
        e.ac();
        QCOMPARE(e.baslik, QStringLiteral("Siparişi Güncelle"));
        QCOMPARE(e.butonMetni, QStringLiteral("Sepeti Güncelle"));
        QVERIFY(e.miktarKirmizi);
        // The stock was not read again since the first editor, so the 3 pieces and the special
        // price must come from the basket line that ac finds.
        QCOMPARE(e.miktar, 3.0);
        QCOMPARE(e.ozelFiyat, 44.5);
        e.miktar = 5;
        QVERIFY(e.sepeteEkle());
        QCOMPARE(o.sepetAdedi(), 1);
        QCOMPARE(o.sayi(QStringLiteral("SELECT miktar FROM tb_sepet WHERE inckeyno = %1").arg(key)), 5.0);
        QVERIFY(o.dlg.shown.isEmpty());
    }

    // Both hints show what is still open, ordered minus delivered. The purchase hint reads the G
    // lines and the customer hint the C lines.
    void acikSiparisIpuclari()
    {
        SepetOrtami o;
        // Purchase order: 10 ordered, 4 delivered; customer order: 7 ordered, 2 delivered; a closed "P" line ignored.
        o.calistir("INSERT INTO TBLSIPATRA(SUBE_KODU, STOK_KODU, FISNO, STHAR_GCKOD, STHAR_HTUR, STHAR_TARIH, STHAR_GCMIK, FIRMA_DOVTUT) "
                   "VALUES(0, 'TST-A', 'S1', 'G', 'H', '2026-11-20 00:00:00', 10, 4)");
        o.calistir("INSERT INTO TBLSIPATRA(SUBE_KODU, STOK_KODU, FISNO, STHAR_GCKOD, STHAR_HTUR, STHAR_TARIH, STHAR_GCMIK, FIRMA_DOVTUT) "
                   "VALUES(0, 'TST-A', 'M1', 'C', 'H', '2026-11-21 00:00:00', 7, 2)");
        // If this line were counted, the customer hint would show 5 + 9 = 14 pieces.
        o.calistir("INSERT INTO TBLSIPATRA(SUBE_KODU, STOK_KODU, FISNO, STHAR_GCKOD, STHAR_HTUR, STHAR_TARIH, STHAR_GCMIK, FIRMA_DOVTUT, C_YEDEK6) "
                   "VALUES(0, 'TST-A', 'M2', 'C', 'H', '2026-11-22 00:00:00', 9, 0, 'P')");
        QCOMPARE(SatinalmaSiparisBilgisi(*o.c, QStringLiteral("TST-A")), QStringLiteral("Siparis Tarihi:20.11.2026 6 Adet"));
        // Without an open order the text is empty, not a hint with 0 pieces.
        QCOMPARE(SatinalmaSiparisBilgisi(*o.c, QStringLiteral("TST-B")), QString());
        // A customer gets no hint about customer orders although one is open; the same call for a
        // salesperson two lines down returns it.
        QCOMPARE(MusteriSiparisBilgisi(*o.c, o.user, QStringLiteral("TST-A")), QString());
        o.plasiyer();
        QCOMPARE(MusteriSiparisBilgisi(*o.c, o.user, QStringLiteral("TST-A")), QStringLiteral("Müşteri Siparişi :5 Adet"));
    }
};

// Creates a QCoreApplication without a GUI, which is enough because the views here are plain
// recording objects and no window is opened.
QTEST_GUILESS_MAIN(TestSepet)
#include "tst_sepet.moc"
