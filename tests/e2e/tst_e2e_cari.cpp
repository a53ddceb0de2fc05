// The working customer changes while the basket page is shown, through the
// program's own window: the page stays, nothing is searched, the lines and the
// totals are the new customer's, and sending (or the payment hand-over) works
// on them. Sending leaves the page and the search log as they were.
#include "db/query.h"
#include "db/values.h"
#include "tests/support/testdb.h"
#include "tests/support/ui/ekransurucu.h"
#include "tests/support/ui/terminal.h"
#include "tests/support/ui/uygulamatesti.h"
#include "tests/support/yalitim.h"
#include "ui/app/frmlistemain.h"
#include "ui/basket/frmsevkbilgi.h"
#include "ui/basket/sepetmodulu.h"
#include "ui/basket/sepetsayfasi.h"
#include "ui/common/baserehberform.h"
#include "ui/common/grid.h"
#include "util/formats.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace bx::ui;
using bx::test::ilkMetin;
using bx::test::sayi;

namespace {

// The demo data must give this customer a representative and at least one stock with a list price;
// the test builds on both.
const QString kIlk = QStringLiteral("120.01.0001");

// Picks `kod` in the customer lookup by its code field.
void cariSec(bx::test::EkranSurucu &s, const QString &kod)
{
    // Queues a step for the lookup form, so it has to be called before the action that opens the
    // form. The lambda runs later and therefore keeps its own copy of kod. Inside, the search must
    // come before choose, or there would be no matching row to pick.
    s.ekle<TBaseRehberForm>([kod](TBaseRehberForm *f) {
        f->searchField(QStringLiteral("cari_kod"))->setText(kod);
        f->btnBulClick();
        f->choose();
    });
}

// The total the basket procedure gives for the representative's view of a customer's whole basket.
double beklenenToplam(bx::db::Connection &c, const QString &cari, const QString &pls)
{
    bx::db::ProcCall p(c, QStringLiteral("ap_Sepet"));
    p.in(QStringLiteral("@CARIKOD"), cari)
        .in(QStringLiteral("@PLASIYERMI"), QStringLiteral("E"))
        .in(QStringLiteral("@PLASIYERKODU"), pls)
        .in(QStringLiteral("@TERMINALNO"), 1)
        .in(QStringLiteral("@TUMU"), true)
        .out(QStringLiteral("@BRUTTUTAR"), 0.0)
        .out(QStringLiteral("@SATIRISK"), 0.0)
        .out(QStringLiteral("@TOPLAMISK"), 0.0)
        .out(QStringLiteral("@KDV"), 0.0);
    // The procedure runs here; the output values can be read afterwards.
    p.open();
    // With outputs of 100 for @BRUTTUTAR, 10 for @TOPLAMISK and 18 for @KDV the result is 108.
    // @SATIRISK is requested but not subtracted separately.
    return bx::db::asFloat(p.output(QStringLiteral("@BRUTTUTAR"))) - bx::db::asFloat(p.output(QStringLiteral("@TOPLAMISK")))
           + bx::db::asFloat(p.output(QStringLiteral("@KDV")));
}

// A basket of `adet` priced stocks for the customer, all marked; their codes.
QStringList sepetKur(bx::db::Connection &c, const QString &cari, int adet, int atla)
{
    // Old lines go first, so the basket holds exactly what is inserted below.
    bx::db::Query sil(c, QStringLiteral("DELETE FROM tb_sepet WHERE cari_kodu=:C"));
    sil.setParam(QStringLiteral("C"), cari);
    sil.exec();
    // The fixed order makes the skip count pick the same stocks on each run, and the price
    // condition keeps out lines that would add nothing to the total.
    bx::db::Query stok(c, QStringLiteral("SELECT STOK_KODU FROM VW_SATIS WHERE CARI_KOD=:C AND LISTE_FIAT > 0 ORDER BY STOK_KODU"));
    stok.setParam(QStringLiteral("C"), cari);
    stok.open();
    QStringList kodlar;
    for (int i = 0; i < atla && !stok.eof(); ++i) stok.next();
    // Ends early when the stocks run out and returns a shorter list without an error, so a caller
    // that needs an exact number has to check the size.
    for (; !stok.eof() && kodlar.size() < adet; stok.next()) {
        const QString kod = stok.str(QStringLiteral("STOK_KODU"));
        bx::db::Query ek(c, QStringLiteral("INSERT INTO tb_sepet(cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no,"
                                           " cep_isk, kayit_id, sp_not, OZELFIYAT, sp_onay)"
                                           " VALUES(:C, :S, :M, 'H', '', 1, 0, :C, '', 0, 1)"));
        ek.setParam(QStringLiteral("C"), cari);
        ek.setParam(QStringLiteral("S"), kod);
        // The size is taken before the code is appended, giving quantities 2, 5, 8 and so on, so
        // the lines differ in amount as well as in stock.
        ek.setParam(QStringLiteral("M"), 2 + kodlar.size() * 3);
        ek.exec();
        kodlar << kod;
    }
    return kodlar;
}

QStringList sayfadakiStoklar(SepetSayfasi *sayfa)
{
    QStringList l;
    for (int r = 0; r < sayfa->logic().satirSayisi(); ++r)
        l << bx::db::asText(sayfa->logic().deger(r, QStringLiteral("stok_kodu")));
    // Sorted so that a comparison tests which stocks are shown, not their order on the page.
    // Expected lists need the same sorting.
    l.sort();
    return l;
}

} // namespace

class TestE2eCari : public QObject {
    Q_OBJECT
    bx::test::Yalitim m_ayarlar;

private slots:
    void sepetSayfasindaCariDegisir()
    {
        bx::test::Terminal t(1);
        // A separate connection to the same database: it prepares the data and later counts what
        // the window has written.
        auto c = t.tdb.connect(QStringLiteral("hazirlik"));
        // A representative of 120.01.0001, and another customer of the same representative.
        const QString pls = ilkMetin(*c, QStringLiteral("SELECT PLASIYER_KODU FROM TB_CARISABIT WHERE CARI_KOD=:C"), kIlk);
        QVERIFY(!pls.isEmpty());
        // IFNULL matters: for a NULL status NOT IN yields NULL and the customer would be dropped.
        // The sort makes the choice repeatable.
        const QString diger = ilkMetin(*c, QStringLiteral("SELECT CARI_KOD FROM TB_CARISABIT WHERE PLASIYER_KODU='%1' AND CARI_KOD<>:C"
                                                          " AND IFNULL(CARI_DURUMU,'') NOT IN ('B','C') ORDER BY CARI_KOD")
                                                .arg(pls),
                                       kIlk);
        QVERIFY(!diger.isEmpty());
        // One line from the start of the list here, two lines after skipping three below. The
        // differing counts make a page still showing the old customer noticeable.
        QStringList ilkStoklar = sepetKur(*c, kIlk, 1, 0);
        QStringList digerStoklar = sepetKur(*c, diger, 2, 3);
        QCOMPARE(digerStoklar.size(), 2);
        digerStoklar.sort();
        const double digerToplam = beklenenToplam(*c, diger, pls);
        // Guards the later checks: with equal totals, a total left over from the first customer
        // would pass unnoticed.
        QVERIFY(qAbs(digerToplam - beklenenToplam(*c, kIlk, pls)) > 0.005);

        bx::test::EkranSurucu s;
        // Login and customer choice are queued before the window starts, because baslat runs into
        // both forms.
        s.giris(pls, QStringLiteral("1234"));
        cariSec(s, kIlk);
        TfrmListeMain &ana = t.pencereAc();
        QVERIFY(ana.baslat());
        QCOMPARE(t.user.CariKodu, kIlk);
        // The pointer is kept to the end, so the later checks look at this same page object after
        // the customer has changed.
        SepetSayfasi *sayfa = t.pencere().sepetModulu().sepetSayfasi();
        ana.sayfaGoster(AnaSayfa::Sepet);
        QCOMPARE(sayfadakiStoklar(sayfa), ilkStoklar);
        // Baseline of the search log, taken after the page is shown; the counts below must still
        // equal it.
        const double aramaOnce = sayi(*c, QStringLiteral("SELECT COUNT(*) FROM TB_ARAMA"));

        // "Cari Seç": the other customer, picked in the lookup.
        cariSec(s, diger);
        ana.eylem(QStringLiteral("Cari Seç"))->trigger();
        // Keeps the event loop running until the queued step is used up, which also proves that
        // the lookup was opened.
        QTRY_VERIFY(s.adimlar.isEmpty());
        QCOMPARE(t.user.CariKodu, diger);
        QCOMPARE(ana.aktifSayfa(), AnaSayfa::Sepet);
        QCOMPARE(sayi(*c, QStringLiteral("SELECT COUNT(*) FROM TB_ARAMA")), aramaOnce);
        QCOMPARE(sayfadakiStoklar(sayfa), digerStoklar);
        // The grid's model is checked besides the page logic, since the logic could hold the new
        // lines while the view still shows old ones.
        QCOMPARE(sayfa->grid->model()->rowCount(), 2);
        // Half of the last displayed digit is allowed as rounding difference; the text check below
        // then compares the exact formatted form.
        QVERIFY(qAbs(sayfa->logic().toplamlar().GenelToplam - digerToplam) < 0.005);
        QCOMPARE(sayfa->edtGenelToplam->text(), bx::util::formatFloat(QStringLiteral(",0.00;-,0.00"), digerToplam));

        // Paid first: the request carries the new customer's total.
        bx::db::Query pos(*c, QStringLiteral("INSERT INTO tb_odemeyonlendirme(CARI_KOD, ONCE_ODEME, NAKLIYE_TUTAR) VALUES(:C, 1, 0)"));
        pos.setParam(QStringLiteral("C"), diger);
        pos.exec();
        const double istekOnce = sayi(*c, QStringLiteral("SELECT COUNT(*) FROM TB_ODEMEISTEK WHERE CARI_KOD=:C"), diger);
        const double siparisOnce = sayi(*c, QStringLiteral("SELECT COUNT(*) FROM tb_siparis"));
        // The row just inserted with ONCE_ODEME 1 turns this click into a payment request. For the
        // first customer the test adds no such row, so the same button saves an order further
        // down.
        sayfa->btnSiparisGonder->click();
        QCOMPARE(sayi(*c, QStringLiteral("SELECT COUNT(*) FROM TB_ODEMEISTEK WHERE CARI_KOD=:C"), diger), istekOnce + 1);
        // The highest rowid comes first, so the amount read is that of the request just added.
        const double tutar = sayi(*c, QStringLiteral("SELECT TUTAR FROM TB_ODEMEISTEK WHERE CARI_KOD=:C ORDER BY rowid DESC"), diger);
        QVERIFY2(qAbs(tutar - digerToplam) < 0.005, qPrintable(QStringLiteral("%1 <> %2").arg(tutar).arg(digerToplam)));
        // Handing over to payment must not save an order yet. This also keeps siparisOnce valid as
        // the baseline for the order sent below.
        QCOMPARE(sayi(*c, QStringLiteral("SELECT COUNT(*) FROM tb_siparis")), siparisOnce);
        QCOMPARE(sayi(*c, QStringLiteral("SELECT COUNT(*) FROM TB_ARAMA")), aramaOnce);

        // Back to the first customer on the basket page, and an order sent: page and search log stay.
        ana.sayfaGoster(AnaSayfa::Sepet);
        cariSec(s, kIlk);
        ana.eylem(QStringLiteral("Cari Seç"))->trigger();
        QTRY_VERIFY(s.adimlar.isEmpty());
        QCOMPARE(sayfadakiStoklar(sayfa), ilkStoklar);
        // Queued before the click that opens the form. With more than one shipping type the second
        // entry is chosen; otherwise a text is typed, so the field is filled in either case.
        s.ekle<TfrmSevkBilgi>([](TfrmSevkBilgi *f) {
            if (f->cmbSevkTipi->count() > 1)
                f->cmbSevkTipi->setCurrentIndex(1);
            else
                f->cmbSevkTipi->setEditText(QStringLiteral("KARGO"));
            f->btnTamam->click();
        });
        sayfa->btnSiparisGonder->click();
        QTRY_VERIFY(s.adimlar.isEmpty());
        // The success message is looked for among the recorded ones, and a failure prints them
        // all.
        QVERIFY2(s.uyarilar.contains(QStringLiteral("Sipariş Başarıyla Kaydedildi")), qPrintable(s.uyarilar.join(u'|')));
        QCOMPARE(sayi(*c, QStringLiteral("SELECT COUNT(*) FROM tb_siparis")), siparisOnce + 1);
        QCOMPARE(ana.aktifSayfa(), AnaSayfa::Sepet);
        QCOMPARE(sayi(*c, QStringLiteral("SELECT COUNT(*) FROM TB_ARAMA")), aramaOnce);
        // Sending has emptied the basket, and the page still on show has to reflect that without
        // being reopened.
        QCOMPARE(sayfa->grid->model()->rowCount(), 0);
        // Checked last, so errors collected anywhere in the run make the test fail.
        QVERIFY2(t.hatalar.isEmpty(), qPrintable(t.hatalar.join(u'|')));
        ana.sorusuzKapat();
    }
};

BX_UYGULAMA_TEST_MAIN(TestE2eCari)
#include "tst_e2e_cari.moc"
