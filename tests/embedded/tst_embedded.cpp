// The embedded ordering database: every table and view the program names, the
// demo data set (accounts, determinism, size) and the sign-in procedures.
#include "embedded/engine.h"
#include "db/query.h"
#include "embedded/demodata.h"
#include "tests/support/testdb.h"

#include "bexora_version.h"

#include <QCryptographicHash>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using namespace bx;
using namespace bx::db;

namespace {

// Every table and view the program's statements name, with the columns they read or write.
const QList<QPair<const char *, const char *>> kObjects = {
    {"TB_ARAMA", "KULLID,TERMINALNO,KISIT1,SONUC,AKTIFSURE,ZAMANI"},
    {"tb_ayarlar", "teccat_adres,ISKATALOG,KATALOG_NAME,VTSUNUCU_ADRES,VTSUNUCU_USER,VTSUNUCU_PASSWORD,vtsunucu_dbase,SERINO,VERSIYON,"
                   "ISK1NAME,ISK2NAME,ISK3NAME,ISK4NAME,ISK5NAME,ISK6NAME,ISK7NAME,CEPISKNAME,DOVIZ_ISVISIBLE,HDOKUM_ISPASSWORD,ISIRSALIYE,"
                   "FATURA_KILIT,ISSEPETSORGU,ISPRINTCHECK,FATURA_MESAJ,TUM_KILIT,TUM_MESAJ,PRG_BASLIK,ISMINSIPARIS,ISPLSCHANGE,"
                   "IS_SIPARISLIMIT,IS_KARGOLIMIT,SIPARIS_LIMITMESAJ,KARGO_LIMITMESAJ,SIPARIS_LIMITTUTAR,KARGO_LIMITTUTAR,IRSALIYE_OZELDIZAYN,"
                   "ISSIPARISBAKIYE,WEBOEM,BANNER_SURE,BANNER_TEKRAR,YAZI_TEKRAR,VADE_UYARI,VADE_ALTLIMIT,VADE_GECMISGUN,VADE_MESAJ,"
                   "ISBAKIYETAKIBI,ISKALEMNOT,COKLUCARI,PROJE_KODU,IS_PROJE,MUADILVARYOK,EKRAN_KARARTMA,MUADIL_AYRIEKRAN,PRG_BILGI,"
                   "IS_COKLUSUBE,PUAN_AKTIF,PUAN_URUN,SIPARIS_DEGISIM,SIPARIS_ISKONTODEGISTIREMESIN,SANALPOS_EXTERNAL,IADE_AKTIF,IADEURL,"
                   "SANALPOS_ISACTIVE,SANALPOS_WEB_ADRESYENI,SERIOTOGELSIN,MUHASEBEONAY,YASLANDIRMACIKSIN,MUSTERIISIM,YURUYENYAZI,POS_IMAGE,"
                   "ALTBANNER,FIYATSEKMESI,SIPARIS_UYARISI,USTBANNER,SUBE_KODU,DEPO_KODU,SUBE_ADI"},
    {"TB_CARISABIT", "CARI_KOD,CARI_ISIM,ADRES1,IL,ILCE,KOSUL_KODU,PLASIYER_KODU,sifre1,sifre2,sifre3,sifre4,sifre5,sifre6,sifre7,"
                     "sifre8,sifre9,sifre10,sifre11,sifre12,kl_baslik,kl_carpan,kl_resim,kl_stok_kodu,kl_stok_adi,kl_marka,kl_arac,"
                     "kl_TedarikciDurum,kl_birim,kl_min_siparisadet,KL_KOLIADEDI,kl_stok_durumu,kl_bakiye,kl_liste_fiyati,"
                     "kl_kampanya_fiyati,kl_isk1,kl_isk2,kl_isk3,kl_isk4,kl_isk5,kl_isk6,kl_isk7,kl_net_maliyet,kl_kdv_dahil_net_maliyet,"
                     "kl_sizin_fiyatiniz,kl_muadil,kl_tamamlayici,kl_ureticikodu,kl_rafkodu,kl_kampanya,kl_stoknot,kl_dovizfiat,kl_doviztipi"},
    {"TB_DOVIZ", "DOVIZ_ID,DOVIZ_DEGER"},
    {"TB_ISTEKSIKAYET", "CARI_KOD,KAYITID,MESSAGE"},
    {"tb_plasiyer", "plasiyer_giris_kodu,sifre,kl_baslik,kl_carpan,kl_resim,kl_stok_kodu,kl_stok_adi,kl_marka,kl_arac,kl_TedarikciDurum,"
                    "kl_birim,kl_min_siparisadet,KL_KOLIADEDI,kl_stok_durumu,kl_bakiye,kl_liste_fiyati,kl_kampanya_fiyati,kl_isk1,kl_isk2,"
                    "kl_isk3,kl_isk4,kl_isk5,kl_isk6,kl_isk7,kl_net_maliyet,kl_kdv_dahil_net_maliyet,kl_sizin_fiyatiniz,kl_muadil,"
                    "kl_tamamlayici,kl_ureticikodu,kl_rafkodu,kl_kampanya,kl_stoknot,kl_dovizfiat,kl_doviztipi"},
    {"TB_PLSKAYIT", "KOD,ACIKLAMA,CEPTEL,EMAIL"},
    {"tb_reklamdetay", "reklam_id,terminal_no,musteri_id,GOSTERIM_ZAMANI"},
    {"tb_robot", "inckeyno,d_kelime,y_kelime"},
    {"tb_sepet", "inckeyno,cari_kodu,stok_kodu,miktar,plasiyermi,plasiyer_kodu,terminal_no,cep_isk,kayit_id,sp_not,OZELFIYAT,sp_onay,kayit_zamani"},
    {"tb_siparis", "siparis_no,cari_kodu,tarih,plasiyermi,plasiyer_kodu,muhasebe_onay,onaylanmis,onaylayan,onay_tarih,kilitli,kilit_sifre,"
                   "kilit_aciklama,kilit_kullanici,HATAACK,entegre,entegre_no,aktaran,siparis_yanit,ISNAKLIYE,siparis_not,brut_toplam,"
                   "iskonto,kdv,genel_toplam,CARICARPAN,SUBE_KODU,DEPO_KODU,NAKLIYE_TUTAR,vade,genel_isk1t,genel_isk2t,genel_isk3t,"
                   "genel_isk1o,genel_isk2o,genel_isk3o,kayit_carikodu,SEVKTIPI,SEVKFIRMA"},
    {"tb_siparis_temp", "siparis_no,stok_kodu"},
    {"TB_SIPARISBAKIYEISLEM", "inc_key_no,cari_kod,islem_tarih,stok_kodu,siparis_no,kalan_miktar,islem,durum,ACIKLAMA,KAYITID,TERMINALNO,"
                              "kapatan_kullanici,kapatma_tarihi"},
    {"tb_siparisdetay", "inckeyno,siparis_no,cari_kodu,SIRA,stok_kodu,sp_not,miktar,brutfiyat,genel_isk1,genel_isk2,genel_isk3,isk1,isk2,"
                        "isk3,isk4,isk5,isk6,netfiyat,nettoplam,kdv_orani,DEPO_KODU"},
    {"tb_snlps_DigerOdemeSistemleri", "ISAKTIF,SISTEM_ADI,URL"},
    {"TB_STOKSABIT", "STOK_KODU,STOK_ADI,MUADILID,URETICI_KODU,SATIS1,MARKA,GRUP_KODU,KOD_1,KOD_2,KOD_3,KOD_4,KOD_5,KULL1S,KULL2S,KULL3S,"
                     "KULL4S,KULL5S,KULL6S,KULL7S,KULL8S,ONCEKI_KOD,alis_fiat1"},
    {"TB_STOKTABLO", "SIRKET,YIL"},
    {"tb_stoktakiplistesi", "INCKEYNO,CARI_KODU,STOK_KODU,MIKTAR,onay"},
    {"TB_SUBELER", "SUBE_KODU,DEPO_KODU,SUBE_ADI"},
    {"TB_TAHSILATLISTESI", "TL_INCKEYNO,TL_CARIKOD,TL_TARIH,TL_TAHSILATSEKLI,TL_VADE,TL_MIKTAR,TL_NOT,TL_KAYDEDEN"},
    {"TB_TAMAMLAYICI_URUN", "TAMAMLAYICI_ID,ACIKLAMA"},
    {"tb_tamamlayici_urundetay", "tamamlayici_id,stok_kodu"},
    {"TB_ZIYARET", "cari_kod,tarih,giristarih,cikistarih,notlar"},
    {"VW_CARI", "cari_kod,cari_isim,adres1,il,ilce,tel1,cari_durumu,AYNICARI,IS_KARGOLIMIT,kosul_kodu,KOSUL_KODU"},
    {"VW_CARIBAKIYE", "cari_kod,cari_isim,tel1,il,ilce,BAKIYE_R,PLASIYER_KODU,Kosul_Kodu"},
    {"vw_liste", "stok_kodu,stok_adi,grup_kodu,kod_1,kod_2,MUADIL_GRUP,MARKA,URETICI_KODU,stok_durum,STOK_BAKIYE"},
    {"VW_MARKA", "MARKA"},
    {"vw_musteri_aciksepet", "cari_kodu,cari_isim,ilce,il,PLASIYER_KODU,KAYITTARIH,KALEMADET,TUTAR"},
    {"VW_MUSTERI_SIPARIS", "FATIRS_NO,CARI_KOD,CARI_ISIM,TARIH"},
    {"vw_pls_aciksepet", "cari_kodu,cari_isim,ilce,il,PLASIYER_KODU,KALEMADET,TUTAR"},
    {"VW_SATIS", "CARI_KOD,STOK_KODU,LISTE_FIAT,STOK_DURUM,STOK_DURUM1,STOK_DURUM2,TSTOKDURUM,STOK_ADI,BR1_PAYDA,OLCU_BR1,BR2_PAYDA,IMG,"
                 "ORAN1,ORAN2,ORAN3,ORAN4,ORAN5,ORAN6,ORAN7,KDV_ORANI"},
    {"VW_SIPARIS_TESLIM", "sipno,cari_kod,cari_isim,Tarih"},
    {"vw_tamamlayici_grupstok", "stok_kodu,tamamlayici_id,aciklama"},
    {"Zelmar_VW_STOKBAKIYE", "STOK_KODU,DEPO1"},
    {"Zelmar_VW_STOKSABIT", "STOK_KODU,STOK_ADI,STOK_BAKIYE,URETICI_KODU,GRUP_KODU,KULL1S"},
    {"SIPATRA", "FISNO,STOK_KODU,STRA_SIPKONT,STHAR_ACIKLAMA,STHAR_GCKOD,STHAR_HTUR,YEDEK17"},
    {"STHAR", "STHAR_SIPNUM,STOK_KODU,STRA_SIPKONT,STHAR_GCKOD,STHAR_SIP_TURU"},
    {"tblcahar", "cari_kod,borc,alacak"},
    {"TBLCASABIT", "CARI_KOD,CARI_ISIM,CARI_ILCE,CARI_IL,PLASIYER_KODU"},
    {"TBLEVRAK", "KOD,DOSYAADI,BILGI"},
    {"TBLFATUEK", "SUBE_KODU,FKOD,FATIRSNO,CKOD,ACIK1,ACIK2,ACIK3,ACIK4,ACIK5,ACIK6,ACIK7,ACIK8,ACIK9,ACIK10,ACIK11,ACIK12,ACIK13,ACIK14"},
    {"TBLFATUIRS", "FATIRS_NO,TARIH,CARI_KODU,TIPI,KDV_DAHILMI,KOD1,KOD2,ACIKLAMA,KAYITTARIHI,KOSULKODU,FTIRSIP,SUBE_KODU,FATKALEM_ADEDI,"
                   "BRUTTUTAR,SAT_ISKT,GEN_ISK1T,GEN_ISK2T,GEN_ISK3T,GEN_ISK1O,GEN_ISK2O,GEN_ISK3O,FAT_ALTM1,FAT_ALTM2,ODEMEGUNU,ODEMETARIHI,"
                   "KDV,GENELTOPLAM"},
    {"TBLSFATUPRM", "SUBE_KODU,C_YEDEK16"},
    {"TBLSIPAMAS", "SUBE_KODU,FTIRSIP,FATIRS_NO,CARI_KODU,TARIH,TIPI,KOD2,ACIKLAMA,UPDATE_KODU"},
    {"TBLSIPATRA", "INCKEYNO,SUBE_KODU,STOK_KODU,FISNO,STHAR_TARIH,STRA_SIPKONT,STHAR_TESTAR,STHAR_HTUR,STHAR_GCKOD,STHAR_GCMIK,STHAR_GCMIK2,"
                   "FIRMA_DOVTUT,STHAR_MALFISK,FIRMA_DOVMAL,KKMALF,L_YEDEK9,C_YEDEK6,STHAR_BF,STHAR_NF,STHAR_CARIKOD,KOSULKODU,STHAR_SATISK,"
                   "STHAR_SATISK2,STRA_SATISK3,STRA_SATISK4,STRA_SATISK5,STRA_SATISK6,DEPO_KODU,EKALAN1,VADE_TARIHI,STHAR_ODEGUN,"
                   "STHAR_FTIRSIP,STHAR_ACIKLAMA,YEDEK17"},
    {"TBLSTHAR", "INCKEYNO,STOK_KODU,FISNO,SIRA,STHAR_GCMIK,STHAR_GCKOD,STHAR_TARIH,IRSALIYE_NO,IRSALIYE_TARIH,SUBE_KODU,STHAR_NF,STHAR_BF,"
                 "STHAR_ACIKLAMA,STHAR_SATISK,STHAR_MALFISK,STHAR_KDV,STRA_SATISK5,STHAR_FTIRSIP,STHAR_DOVFIAT,STHAR_DOVTIP,STHAR_SATISK2,"
                 "LISTE_FIAT,STHAR_HTUR,STHAR_ODEGUN,STRA_SATISK3,STRA_SATISK4,STHAR_BGTIP,STHAR_SIPNUM,STHAR_CARIKOD,STHAR_SIP_TURU,"
                 "STRA_SATISK6,PLASIYER_KODU,EKALAN"},
    {"TBLSTOKBIL", "STOK_KODU,BILGI"},
};

// Folds the results of the statements into one SHA-256, so two databases can be compared by a
// single hex string. Values are hashed in the order the rows arrive, so a statement without a
// fixed ORDER BY could give different digests for equal data.
QByteArray digestOf(Connection &c, const QStringList &statements)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const QString &sql : statements) {
        Query q(c, sql);
        q.open();
        for (; !q.eof(); q.next())
            for (int i = 0; i < q.columns().size(); ++i) {
                // Values are hashed in their text form, so a null QVariant and an empty text add
                // the same bytes.
                h.addData(q.value(i).toString().toUtf8());
                // The separator keeps neighbouring values apart: "ab","c" is hashed as ab 1F c 1F
                // and "a","bc" as a 1F bc 1F. Without it both would be hashed as abc.
                h.addData(QByteArrayView("\x1f"));
            }
    }
    return h.result().toHex();
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot it is named after. Tests that change data create their own TestDatabase; the data-driven
// ones that only read keep a static one for all their rows. A write added to one of those would be
// seen by the rows that run after it.
class TestEmbedded : public QObject {
    Q_OBJECT

private slots:
    void everyNamedObjectWithItsColumns_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("columns");
        // The object name also serves as the row tag, so a failure names the table or view
        // concerned.
        for (const auto &o : kObjects) QTest::newRow(o.first) << QString::fromLatin1(o.first) << QString::fromLatin1(o.second);
    }
    // Checks one entry of kObjects in three steps: the object exists, its listed columns can be
    // selected, and it holds at least one row. An entry added to the list therefore needs demo
    // rows as well as a definition.
    void everyNamedObjectWithItsColumns()
    {
        QFETCH(QString, name);
        QFETCH(QString, columns);
        // Static, so one database serves every row of this test. The connection is declared after
        // the database and is therefore destroyed before it.
        static test::TestDatabase tdb;
        static auto c = tdb.connect();
        // Both sides are lowered because the list mixes spellings such as TB_ARAMA and tb_ayarlar.
        // Looking the name up first gives a clear "missing" message before the SELECT below could
        // fail for the same reason.
        Query m(*c, QStringLiteral("SELECT type FROM sqlite_master WHERE lower(name) = lower(:N) AND type IN ('table', 'view')"));
        m.setParam(QStringLiteral("N"), name);
        m.open();
        QVERIFY2(!m.isEmpty(), qPrintable(name + QStringLiteral(" missing")));
        // Read through the same road as the program's statements (dbo. and NOLOCK dropped).
        Query q(*c, QStringLiteral("SELECT %1 FROM dbo.%2 WITH (NOLOCK)").arg(columns, name));
        q.open();
        // The expected count comes from splitting the list at commas: "STOK_KODU,BILGI" must give
        // 2 columns. Entries in kObjects must therefore be plain column names, with no trailing
        // comma and no expression that contains one.
        QCOMPARE(q.columns().size(), int(columns.split(u',').size()));
        QVERIFY2(q.rowCount() > 0, qPrintable(name + QStringLiteral(" has no demo rows")));
    }

    // Each row gives the sign-in input and the expected SONUC. In these rows 0 is an accepted
    // sign-in, 7 a wrong password or an unknown code, 4 a sign-in that is switched off and 2 a
    // terminal without a password. An empty column name means that nothing more than the result is
    // compared.
    void signIn_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("terminal");
        QTest::addColumn<bool>("representative");
        QTest::addColumn<int>("result");     // -1: no row
        QTest::addColumn<QString>("column"); // a column to check as well
        QTest::addColumn<QString>("value");
        // Read from the default options, so these rows follow the generator if its default
        // changes.
        const QString initial = embedded::DemoOptions().initialPassword;
        // clang-format off
        QTest::newRow("customer") << "120.01.0001" << "1234" << 1 << false << 0 << "PLSKODU" << "P01";
        // The same customer has a different password on terminal 2. Together with the next row
        // this pins down that a password belongs to one terminal and does not open another.
        QTest::newRow("customer second terminal") << "120.01.0001" << "5678" << 2 << false << 0 << "CARIDURUM" << "";
        QTest::newRow("password of another terminal") << "120.01.0001" << "1234" << 2 << false << 7 << "PLSKODU" << "";
        QTest::newRow("wrong password") << "120.01.0001" << "12345" << 1 << false << 7 << "PLSKODU" << "";
        // This row needs an initial password with at least one lower-case letter. Otherwise
        // toUpper would return the same text, and the row would expect 7 for the correct password.
        QTest::newRow("password case matters") << "120.01.0002" << initial.toUpper() << 1 << false << 7 << "" << "";
        QTest::newRow("unknown customer") << "120.99.9999" << "1234" << 1 << false << 7 << "" << "";
        // A terminal that is not set up gives no row at all instead of a result code, and so does
        // number 13, which lies beyond the twelve columns sifre1 to sifre12. Callers have to
        // handle an empty result as well as the codes.
        QTest::newRow("terminal not set up") << "120.01.0001" << "1234" << 9 << false << -1 << "" << "";
        QTest::newRow("terminal out of range") << "120.01.0001" << "1234" << 13 << false << -1 << "" << "";
        // The password given here is the one that opens terminal 1, yet the answer is 4 and not 7:
        // being switched off is reported as a state of its own.
        QTest::newRow("terminal switched off") << "120.01.0001" << "1234" << 3 << false << 4 << "" << "";
        QTest::newRow("terminal without password") << "120.01.0001" << "1234" << 4 << false << 2 << "" << "";
        QTest::newRow("initial password") << "120.01.0002" << initial << 1 << false << 0 << "" << "";
        // The lock does not refuse the sign-in. The result stays 0 and the B in CARIDURUM carries
        // the lock, so a caller that looks at SONUC alone would miss it.
        QTest::newRow("invoice lock") << "120.01.0003" << "1234" << 1 << false << 0 << "CARIDURUM" << "B";
        // PLSKISIT is a ready piece of SQL with its leading AND, which fits behind a condition
        // such as "where 1=1". The leading blank is part of the expected value.
        QTest::newRow("representative") << "P01" << "1234" << 7 << true << 0 << "PLSKISIT" << " AND PLASIYER_KODU='P01'";
        QTest::newRow("sales support") << "D01" << "1234" << 1 << true << 0 << "KULLANICITIPI" << "2";
        QTest::newRow("representative wrong password") << "P01" << "4321" << 1 << true << 7 << "PLSKISIT" << "";
        QTest::newRow("representative switched off") << "P99" << "1234" << 1 << true << 4 << "NETSISADI" << "";
        // The representative flag decides where the code is looked up: a customer code that is
        // valid with its password still gives 7 when the flag is set.
        QTest::newRow("customer code as representative") << "120.01.0001" << "1234" << 1 << true << 7 << "" << "";
        // The quotes have to be compared as part of the code. If the text were pasted into the
        // statement, the OR condition could match a customer and the result would no longer be 7.
        QTest::newRow("quote in code") << "120.01.0001' OR '1'='1" << "1234" << 1 << false << 7 << "" << "";
        QTest::newRow("quote in password") << "P01" << "' OR ''='" << 1 << true << 7 << "" << "";
        // clang-format on
    }
    // Runs the procedure once per data row, each time on its own database, because a call with
    // ISKONTROL false records the sign-in, as signInCheckOnlyWritesNothing shows.
    void signIn()
    {
        QFETCH(QString, code);
        QFETCH(QString, password);
        QFETCH(int, terminal);
        QFETCH(bool, representative);
        QFETCH(int, result);
        QFETCH(QString, column);
        QFETCH(QString, value);
        test::TestDatabase tdb;
        auto c = tdb.connect();
        Query q(*c, QStringLiteral("EXEC ap_LoginKontrol :GIRISKODU,:PASS,:TERMINALNO,:ISPLASIYER,:ISKONTROL"));
        // The procedure is given the digest, not the typed password, so upper and lower case
        // already differ by the time it compares.
        q.setParam(QStringLiteral("GIRISKODU"), code).setParam(QStringLiteral("PASS"), embedded::passwordDigest(password));
        q.setParam(QStringLiteral("TERMINALNO"), terminal).setParam(QStringLiteral("ISPLASIYER"), representative);
        q.setParam(QStringLiteral("ISKONTROL"), false);
        q.open();
        // Without a row there are no fields to read, so the checks below would have nothing to
        // work on.
        if (result < 0) {
            QVERIFY(q.isEmpty());
            return;
        }
        QCOMPARE(q.rowCount(), 1);
        QCOMPARE(q.toInt(QStringLiteral("SONUC")), result);
        // Every column the sign-in reads is there, whatever the kind.
        for (const char *col : {"CARIDURUM", "PLSKODU", "IS_KARGOLIMIT", "BYEDEK", "IADEYETKI", "NETSISADI", "NETSISFIFRE",
                                "KULLANICITIPI", "PLSKISIT", "ISK_ISACTIVE", "ISKKISIT_ISACTIVE", "SIPARIS_MESSAGE", "POS_MESSAGE",
                                "ISOZELFIYAT"})
            QVERIFY2(q.hasField(QLatin1String(col)), col);
        // An empty expected value is still compared: the wrong-password rows require PLSKODU to be
        // empty, so a refused sign-in does not give away the representative's code.
        if (!column.isEmpty()) QCOMPARE(q.str(column), value);
    }

    // Signs in twice with the same valid password, first with ISKONTROL true and then with false.
    // The first call must report success and leave the counters alone; the second must raise them.
    // Without the second half, a procedure that never recorded anything would pass.
    void signInCheckOnlyWritesNothing()
    {
        test::TestDatabase tdb;
        auto c = tdb.connect();
        // Reads the two traces a sign-in leaves: the number of TB_ONLINE rows for the customer and
        // the GIRIS_SAYISI counter of terminal 1. It runs a new query on each call, so it sees the
        // state at that moment.
        auto logins = [&] {
            Query q(*c, QStringLiteral("SELECT (SELECT COUNT(*) FROM TB_ONLINE WHERE KULLID = '120.01.0002') AS N,"
                                       " (SELECT GIRIS_SAYISI FROM TB_TERMINAL WHERE CARI_KOD = '120.01.0002' AND TERMINAL_NO = 1) AS G"));
            q.open();
            return qMakePair(q.toInt(QStringLiteral("N")), q.toInt(QStringLiteral("G")));
        };
        const auto before = logins();
        // Uses a call by procedure name with named arguments, where signIn sends an EXEC text with
        // bound parameters, so both ways of calling are covered.
        ProcCall p(*c, QStringLiteral("ap_LoginKontrol"));
        p.in(QStringLiteral("@GIRISKODU"), QStringLiteral("120.01.0002"))
            .in(QStringLiteral("@PASS"), embedded::passwordDigest(embedded::DemoOptions().initialPassword))
            .in(QStringLiteral("@TERMINALNO"), 1)
            .in(QStringLiteral("@ISPLASIYER"), false)
            .in(QStringLiteral("@ISKONTROL"), true);
        p.open();
        QCOMPARE(p.toInt(QStringLiteral("SONUC")), 0);
        QCOMPARE(logins(), before);
        // The same call object is used again, so its arguments are emptied before the five new
        // ones are added.
        p.clearArgs();
        p.in(QStringLiteral("@GIRISKODU"), QStringLiteral("120.01.0002"))
            .in(QStringLiteral("@PASS"), embedded::passwordDigest(embedded::DemoOptions().initialPassword))
            .in(QStringLiteral("@TERMINALNO"), 1)
            .in(QStringLiteral("@ISPLASIYER"), false)
            .in(QStringLiteral("@ISKONTROL"), false);
        p.open();
        // Each trace must grow by exactly one: if the pair was (0, 4) before, it has to be (1, 5)
        // now. A sign-in that was recorded twice would fail here.
        QCOMPARE(logins(), qMakePair(before.first + 1, before.second + 1));
    }

    // The expected digests are MD5 in upper-case hex. The comparison is by exact text, so
    // lower-case hex would fail although it stands for the same bytes.
    void passwordDigest_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("digest");
        // clang-format off
        QTest::newRow("ascii") << "1234" << "81DC9BDB52D04DC20036DBD8313ED055";
        QTest::newRow("empty") << "" << "D41D8CD98F00B204E9800998ECF8427E";
        // clang-format on
        // MD5 of the Windows-1254 bytes 0xDE 0xFD (Ş ı), not of their UTF-8 form.
        QTest::newRow("turkish") << QString::fromUtf8("Şı")
                                 << QString::fromLatin1(QCryptographicHash::hash(QByteArray("\xDE\xFD"), QCryptographicHash::Md5).toHex().toUpper());
    }
    void passwordDigest()
    {
        QFETCH(QString, text);
        QFETCH(QString, digest);
        QCOMPARE(embedded::passwordDigest(text), digest);
    }

    // The order column has three meanings: -1 expects no row, 0 and 1 give the expected
    // SIPARIS_GECME. In the rows with -1 the hideQuantity value is not looked at.
    void permissions_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("terminal");
        QTest::addColumn<int>("order"); // -1: no row
        QTest::addColumn<int>("hideQuantity");
        QTest::newRow("demo customer") << "120.01.0001" << 1 << 1 << 0;
        // Same customer as above on terminal 2 with both flags reversed, so a lookup that ignored
        // the terminal number would fail one of the two rows.
        QTest::newRow("restricted terminal") << "120.01.0001" << 2 << 0 << 1;
        // A known customer without permissions gets an empty result and no row of defaults, the
        // same as an unknown code.
        QTest::newRow("customer without a row") << "120.01.0002" << 1 << -1 << 0;
        QTest::newRow("unknown code") << "999'; DROP TABLE TB_CARIYETKI; --" << 1 << -1 << 0;
    }
    // Fetches the permissions of one code and terminal, then checks either that nothing came back
    // or that one row has the expected flags and the remaining columns.
    void permissions()
    {
        QFETCH(QString, code);
        QFETCH(int, terminal);
        QFETCH(int, order);
        QFETCH(int, hideQuantity);
        test::TestDatabase tdb;
        auto c = tdb.connect();
        Query q(*c, QStringLiteral("EXEC ap_CariYetkiGetir :CARIKOD,:TERMINALNO"));
        q.setParam(QStringLiteral("CARIKOD"), code).setParam(QStringLiteral("TERMINALNO"), terminal);
        q.open();
        if (order < 0) {
            QVERIFY(q.isEmpty());
        } else {
            QCOMPARE(q.rowCount(), 1);
            // The flag is compared as a truth value, so the test does not depend on how the column
            // stores it.
            QCOMPARE(q.toBool(QStringLiteral("SIPARIS_GECME")), order == 1);
            QCOMPARE(q.toBool(QStringLiteral("MIKTAR_GOSTERME")), hideQuantity == 1);
            for (const char *col : {"ARAMA_YAPSIN", "HAREKET_GORME", "YASLANDIRMA_GORME", "POS_KULLANIM", "BEKLEMEVRAK_GORME",
                                    "ENCOKSATAN_GORME", "REPXPERT_GORME", "RESIM_GOSTER", "MUADIL_GOSTER"})
                QVERIFY2(q.hasField(QLatin1String(col)), col);
        }
        // Runs after both branches. For the code that contains a DROP TABLE it proves that the
        // table is still there and still has rows.
        Query t(*c, QStringLiteral("SELECT COUNT(*) AS N FROM TB_CARIYETKI"));
        t.open();
        QVERIFY(t.toInt(QStringLiteral("N")) > 0);
    }

    // Lists a customer's open order lines, closes one and lists them again. The order of the steps
    // matters: the row count and the line to close are taken from the first listing, and the last
    // one is measured against them.
    void orderBalances()
    {
        test::TestDatabase tdb;
        auto c = tdb.connect();
        Query q(*c, QStringLiteral("EXEC ap_MSiparisBak :CARKODS,:ILKTARIH,:SONTARIH"));
        q.setParam(QStringLiteral("CARKODS"), QStringLiteral("120.01.0001"));
        // The range from 1900 to 2050 is wide enough to leave out no demo order, so the dates play
        // no part until the last check.
        q.setParam(QStringLiteral("ILKTARIH"), QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
        q.setParam(QStringLiteral("SONTARIH"), QDateTime(QDate(2050, 12, 31), QTime(0, 0)));
        q.open();
        QVERIFY(q.rowCount() > 0);
        const int all = q.rowCount();
        for (; !q.eof(); q.next()) {
            // What is left must be above zero, so a fully delivered line has no place in the list.
            // With 10 ordered and 4 delivered, the line shows 6.
            QVERIFY(q.toFloat(QStringLiteral("KALANMIK")) > 0);
            QCOMPARE(q.toFloat(QStringLiteral("KALANMIK")), q.toFloat(QStringLiteral("STHAR_GCMIK")) - q.toFloat(QStringLiteral("TESLIMMIK")));
            QVERIFY(!q.str(QStringLiteral("stok_Adi")).isEmpty());
            for (const char *col : {"FISNO", "sthar_tarih", "stok_kodu", "URETICI_KODU", "MARKA", "STOK_DURUM", "STOK_BAKIYE", "NETTUTAR"})
                QVERIFY2(q.hasField(QLatin1String(col)), col);
        }
        // The loop above has run to the end of the rows, so the query has to go back before a line
        // can be picked.
        q.first();
        const QString fis = q.str(QStringLiteral("FISNO")), stok = q.str(QStringLiteral("stok_kodu"));

        // Closing a line under the ERP's own table name takes it off the balances.
        Query close(*c, QStringLiteral("UPDATE SIPATRA SET STHAR_HTUR = 'K',YEDEK17 = GETDATE() WHERE FISNO = :F AND STOK_KODU = :S"
                                       " AND STHAR_ACIKLAMA = :C AND STHAR_GCKOD = 'C'"));
        close.setParam(QStringLiteral("F"), fis).setParam(QStringLiteral("S"), stok).setParam(QStringLiteral("C"), QStringLiteral("120.01.0001"));
        close.exec();
        // The update went through SIPATRA and is counted in TBLSIPATRA, which proves that both
        // names reach the same rows. An order can hold the same item on more than one line, so the
        // number is counted and not assumed to be 1.
        Query closed(*c, QStringLiteral("SELECT COUNT(*) AS N FROM TBLSIPATRA WHERE FISNO = :F AND STOK_KODU = :S AND STHAR_HTUR = 'K'"
                                        " AND YEDEK17 IS NOT NULL"));
        closed.setParam(QStringLiteral("F"), fis).setParam(QStringLiteral("S"), stok);
        closed.open();
        QVERIFY(closed.toInt(QStringLiteral("N")) >= 1);
        // Opening again runs the statement anew with the parameters it still holds.
        q.open();
        // With 12 lines listed and 1 closed, 11 must remain. This holds as long as the lines
        // counted in N were all in the first listing, so demo data with an already closed or fully
        // delivered line of the same order and item would upset it.
        QCOMPARE(q.rowCount(), all - int(closed.toInt(QStringLiteral("N"))));

        // A range before every order lists nothing.
        q.setParam(QStringLiteral("ILKTARIH"), QDate(1990, 1, 1)).setParam(QStringLiteral("SONTARIH"), QDate(1990, 12, 31));
        q.open();
        QVERIFY(q.isEmpty());
    }

    // Order lines show their item's name and state as the list view has them;
    // a missing balance reads as "5YOK", a missing item leaves the line listed
    // without item fields.
    void orderLineItemFields_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("nameColumn");
        // The two procedures spell the name column differently, so the spelling travels with the
        // call.
        QTest::newRow("open order balances") << "EXEC ap_MSiparisBak :A,:B,:C" << "stok_Adi";
        QTest::newRow("order analysis lines") << "EXEC ap_SiparisAnalizDetay :A,:B,:C" << "stok_adi";
    }
    // Compares the item fields of the order lines with vw_liste, then removes the item's balance
    // and after that the item itself. After each removal the lines must stay where they were, with
    // only their item fields changing.
    void orderLineItemFields()
    {
        QFETCH(QString, call);
        QFETCH(QString, nameColumn);
        test::TestDatabase tdb;
        auto c = tdb.connect();
        Query q(*c, call);
        // The balances are asked for one customer. The analysis gets a null as its first argument
        // and must still return lines.
        q.setParam(QStringLiteral("A"), call.contains(QLatin1String("MSiparisBak")) ? QVariant(QStringLiteral("120.01.0001")) : QVariant());
        q.setParam(QStringLiteral("B"), QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
        q.setParam(QStringLiteral("C"), QDateTime(QDate(2050, 12, 31), QTime(0, 0)));
        q.open();
        QVERIFY(q.rowCount() > 0);
        // One query object is used for all lines; only its parameter changes before it is opened
        // again.
        Query view(*c, QStringLiteral("SELECT stok_adi, stok_durum FROM vw_liste WHERE stok_kodu = :K"));
        for (; !q.eof(); q.next()) {
            view.setParam(QStringLiteral("K"), q.str(QStringLiteral("stok_kodu")));
            view.open();
            QCOMPARE(q.str(nameColumn), view.str(QStringLiteral("stok_adi")));
            QCOMPARE(q.str(QStringLiteral("STOK_DURUM")), view.str(QStringLiteral("stok_durum")));
        }
        q.first();
        const QString item = q.str(QStringLiteral("stok_kodu"));
        // Runs the procedure again and returns the positions of the item's lines, for example {0,
        // 3}. Comparing positions notices a line that is lost, doubled or moved, which a row count
        // alone could miss. It leaves the query at its end, so callers start with first().
        auto linesOfItem = [&] {
            q.open();
            QList<int> rows;
            for (int i = 0; !q.eof(); q.next(), ++i)
                if (q.str(QStringLiteral("stok_kodu")) == item) rows << i;
            return rows;
        };
        const QList<int> before = linesOfItem();
        // Without a line to follow, the loops below would check nothing and still pass.
        QVERIFY(!before.isEmpty());

        // Removes the balance but leaves the item, so the state has to fall back to its default
        // while the name is still found.
        Query del(*c, QStringLiteral("DELETE FROM TB_STOKBAKIYE WHERE STOK_KODU = :K"));
        del.setParam(QStringLiteral("K"), item).exec();
        // This call also reloads the query, so the loop that follows reads the rows as they are
        // after the deletion.
        QCOMPARE(linesOfItem(), before);
        for (q.first(); !q.eof(); q.next())
            if (q.str(QStringLiteral("stok_kodu")) == item) {
                QCOMPARE(q.str(QStringLiteral("STOK_DURUM")), QStringLiteral("5YOK"));
                QVERIFY(!q.str(nameColumn).isEmpty());
            }

        // The balance is already gone, and now the item goes too. The "5YOK" default must not
        // appear for it: a default that looked only at the missing balance would still give that
        // text here.
        Query gone(*c, QStringLiteral("DELETE FROM TB_STOKSABIT WHERE STOK_KODU = :K"));
        gone.setParam(QStringLiteral("K"), item).exec();
        QCOMPARE(linesOfItem(), before);
        for (q.first(); !q.eof(); q.next())
            if (q.str(QStringLiteral("stok_kodu")) == item) {
                // Tests for null and not for empty text, so an item that does not exist can be
                // told apart from one with an empty name.
                QVERIFY(q.isNull(nameColumn));
                QVERIFY(q.isNull(QStringLiteral("STOK_DURUM")));
            }
    }

    // The second column is a lower limit and not an exact count, so the demo data may grow without
    // touching these rows.
    void lookupViewsForDemoAccounts_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("minRows");
        QTest::newRow("customer") << "select * from VW_CARI where cari_kod='120.01.0001' and AYNICARI='G001' and cari_durumu=''" << 1;
        QTest::newRow("linked accounts") << "select cari_kod from VW_CARI where 1=1 AND AYNICARI <> '' AND AYNICARI ='G001'" << 2;
        QTest::newRow("invoice lock") << "select * from VW_CARI where cari_kod='120.01.0003' and cari_durumu='B'" << 1;
        // Naming the three customers pins down who belongs to P01. A plain limit of three would
        // also be met by other customers.
        QTest::newRow("representative's customers") << "select cari_kod from VW_CARIBAKIYE where 1=1 AND PLASIYER_KODU='P01'"
                                                       " and cari_kod in ('120.01.0001','120.01.0002','120.01.0003')"
                                                    << 3;
        QTest::newRow("representative contact") << "SELECT * FROM TB_PLSKAYIT WHERE KOD='P01'" << 1;
        QTest::newRow("open orders") << "select * from VW_SIPARIS_TESLIM where cari_kod='120.01.0001'" << 1;
        QTest::newRow("customer orders") << "select * from VW_MUSTERI_SIPARIS where CARI_KOD='120.01.0001'" << 1;
        QTest::newRow("prices") << "select * from VW_SATIS where CARI_KOD='120.01.0001' and LISTE_FIAT > 0" << 10;
        QTest::newRow("settings") << "select * from tb_ayarlar" << 1;
        // Asks for both currency numbers with a rate above zero; if either rate were missing or 0,
        // one row would come back in place of two.
        QTest::newRow("currencies") << "SELECT DOVIZ_DEGER FROM TB_DOVIZ WHERE DOVIZ_ID IN (1, 2) AND DOVIZ_DEGER > 0" << 2;
        QTest::newRow("pictures") << "SELECT UPPER(RIGHT(DOSYAADI,3)) AS UZANTI,BILGI FROM TBLEVRAK WHERE UPPER(RIGHT(DOSYAADI,3)) IN ('JPG','PNG')" << 1;
        QTest::newRow("complementary") << "select * from vw_tamamlayici_grupstok" << 2;
        // Each row is a group of at least two items that share a MUADILID. The condition above 0
        // keeps items with the number 0 from counting as one large group.
        QTest::newRow("equivalents") << "SELECT MUADILID FROM TB_STOKSABIT WHERE MUADILID > 0 GROUP BY MUADILID HAVING COUNT(*) > 1" << 1;
        // A SUM without GROUP BY returns one row even when nothing matches. The HAVING drops that
        // row, so the limit of 1 is met only by a balance above zero.
        QTest::newRow("balance") << "SELECT SUM(BORC) FROM tblcahar WHERE cari_kod='120.01.0001' HAVING SUM(BORC) > 0" << 1;
    }
    void lookupViewsForDemoAccounts()
    {
        QFETCH(QString, sql);
        QFETCH(int, minRows);
        static test::TestDatabase tdb;
        static auto c = tdb.connect();
        Query q(*c, sql);
        q.open();
        // The message carries the number of rows found, so a failure shows how far it was from the
        // limit.
        QVERIFY2(q.rowCount() >= minRows, qPrintable(QString::number(q.rowCount())));
    }

    // The settings must be exactly one row, and its version must equal the text of the current
    // build, so the demo data cannot carry a fixed version of its own.
    void settingsRow()
    {
        test::TestDatabase tdb;
        auto c = tdb.connect();
        Query q(*c, QStringLiteral("select * from tb_ayarlar"));
        q.open();
        QCOMPARE(q.rowCount(), 1);
        QCOMPARE(q.str(QStringLiteral("VERSIYON")), QStringLiteral(BEXORA_VERSION_TEXT));
        QCOMPARE(q.str(QStringLiteral("SUBE_ADI")), QStringLiteral("MERKEZ DEPO"));
        // Decoding the picture checks more than its presence: bytes that were cut or changed on
        // the way through the column would not load as a PNG.
        QVERIFY(!QImage::fromData(q.bytes(QStringLiteral("POS_IMAGE")), "PNG").isNull());
    }

    // The net price the stock-information loader computes, with the real-number rates of the view.
    void netPriceChain()
    {
        test::TestDatabase tdb;
        auto c = tdb.connect();
        // Both of the first two rates must be above zero. Otherwise the net price could equal the
        // list price, and the comparison with the list price further down would fail or say
        // little.
        Query pick(*c, QStringLiteral("SELECT STOK_KODU, LISTE_FIAT, ORAN1, ORAN2, ORAN3, ORAN4, ORAN5, ORAN6, ORAN7, KDV_ORANI FROM VW_SATIS"
                                      " WHERE CARI_KOD = '120.01.0001' AND LISTE_FIAT > 0 AND ORAN1 > 0 AND ORAN2 > 0 LIMIT 1"));
        pick.open();
        QVERIFY(!pick.isEmpty());
        double expected = pick.toFloat(QStringLiteral("LISTE_FIAT"));
        // The rates apply one after the other and are not added up. A list price of 100 with rates
        // of 10 and 5 gives 100 * 0.9 * 0.95 = 85.5, where a single rate of 15 would give 85.
        for (int i = 1; i <= 7; ++i) expected *= 1 - pick.toFloat(QStringLiteral("ORAN%1").arg(i)) / 100;
        Query q(*c);
        q.addLine(QStringLiteral("SELECT LISTE_FIAT,STOK_DURUM,STOK_DURUM1,STOK_DURUM2,TSTOKDURUM,STOK_ADI,BR1_PAYDA,OLCU_BR1,BR2_PAYDA,IMG,dbo.af_IskontoKisiti(STOK_KODU) as KISIT,"));
        // The rates have to be real numbers. With whole numbers SQLite would divide them as
        // integers, 10 / 100 would be 0 and the discount would vanish without an error.
        q.addLine(QStringLiteral("((1 - ORAN1 / 100) * (1 - ORAN2 / 100) * (1 - ORAN3 / 100) * (1 - ORAN4 / 100) * (1 - ORAN5 / 100) * (1 - ORAN6 / 100)* (1 - ORAN7 / 100)) * LISTE_FIAT AS NETMALIYET,"));
        q.addLine(QStringLiteral("((1 - ORAN1 / 100) * (1 - ORAN2 / 100) * (1 - ORAN3 / 100) * (1 - ORAN4 / 100) * (1 - ORAN5 / 100) * (1 - ORAN6 / 100)* (1 - ORAN7 / 100)) * LISTE_FIAT * (1  +KDV_ORANI/100) AS KDVNETMALIYET"));
        // The view has a row per customer and item, so both keys are needed to arrive at the
        // single row expected below.
        q.addLine(QStringLiteral("FROM VW_SATIS WHERE STOK_KODU=:STOK_KODU AND CARI_KOD=:CARIKOD"));
        q.setParam(QStringLiteral("STOK_KODU"), pick.str(QStringLiteral("STOK_KODU"))).setParam(QStringLiteral("CARIKOD"), QStringLiteral("120.01.0001"));
        q.open();
        QCOMPARE(q.rowCount(), 1);
        // The statement multiplies the factors first and the price last, while the loop starts
        // from the price. The results may differ in the last digits, hence a tolerance and not an
        // exact comparison.
        QVERIFY(qAbs(q.toFloat(QStringLiteral("NETMALIYET")) - expected) < 1e-9);
        QVERIFY(q.toFloat(QStringLiteral("NETMALIYET")) < pick.toFloat(QStringLiteral("LISTE_FIAT")));
        // KDV_ORANI is added on top of the discounted price: 85.5 with a rate of 20 becomes 102.6.
        QVERIFY(qAbs(q.toFloat(QStringLiteral("KDVNETMALIYET")) - expected * (1 + pick.toFloat(QStringLiteral("KDV_ORANI")) / 100)) < 1e-9);
    }

    // The statements are written so that 0 is the right answer in each of them; most count the
    // rows that break a rule. One shared check in serverFunctions is then enough.
    void serverFunctions_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::newRow("discount limit") << "SELECT COUNT(*) FROM TB_STOKSABIT WHERE dbo.af_IskontoKisiti(STOK_KODU) <> ISKONTO_KISIT";
        // The code contains a quote, written doubled in the SQL text, and belongs to no item. The
        // function has to answer 0 for it and not fail.
        QTest::newRow("discount limit unknown stock") << "SELECT dbo.af_IskontoKisiti('YOK''KOD')";
        // Counts the documents for which the function claims more than TB_EBELGE holds. With no
        // matching entry the subquery gives 0, so an answer of 1 would be counted as a violation.
        QTest::newRow("e-document of a document without one") << "SELECT COUNT(*) FROM TBLFATUIRS f WHERE FTIRSIP='1' AND dbo.af_EBelge(FATIRS_NO, CARI_KODU) >"
                                                                 " (SELECT COUNT(*) FROM TB_EBELGE e WHERE e.BELGE_NO=f.FATIRS_NO AND e.CARI_KOD=f.CARI_KODU)";
        // Adding an x to the customer code leaves the document number right and the customer
        // wrong, so a function that matched on the number alone would be caught.
        QTest::newRow("e-document needs the right customer") << "SELECT COUNT(*) FROM TB_EBELGE WHERE dbo.af_EBelge(BELGE_NO, CARI_KOD || 'x') <> 0";
    }
    void serverFunctions()
    {
        QFETCH(QString, sql);
        static test::TestDatabase tdb;
        static auto c = tdb.connect();
        Query q(*c, sql);
        q.open();
        QCOMPARE(q.value(0).toInt(), 0);
        // The checks on af_EBelge above would also pass if it always returned 0. This one requires
        // it to return 1 for at least one real pair.
        Query some(*c, QStringLiteral("SELECT COUNT(*) FROM TB_EBELGE WHERE dbo.af_EBelge(BELGE_NO, CARI_KOD) = 1"));
        some.open();
        QVERIFY(some.value(0).toInt() > 0);
    }

    // A basket line shows in the open-basket lists with the customer's net amount.
    void openBasketViews()
    {
        test::TestDatabase tdb;
        auto c = tdb.connect();
        // Takes the first item in code order that has a price for the customer, so the line is the
        // same on each run. The parameter :c appears twice in the statement and is bound once.
        Query ins(*c, QStringLiteral("insert into tb_sepet (cari_kodu,stok_kodu,miktar,plasiyermi,plasiyer_kodu,terminal_no,cep_isk,kayit_id,sp_not,OZELFIYAT)"
                                     " values (:c,(SELECT STOK_KODU FROM VW_SATIS WHERE CARI_KOD=:c AND LISTE_FIAT>0 ORDER BY STOK_KODU LIMIT 1),3,'E','P01',1,10,'P01','not''lu',0)"));
        ins.setParam(QStringLiteral("c"), QStringLiteral("120.01.0001"));
        ins.exec();
        // Works out the expected amount from the line just inserted: 0.9 stands for its cep_isk of
        // 10 and 3 for its miktar. With a price of 100 and no other discount that is 270. Both
        // factors have to change together with the insert.
        Query net(*c, QStringLiteral("SELECT v.LISTE_FIAT*(1-ORAN1/100)*(1-ORAN2/100)*(1-ORAN3/100)*(1-ORAN4/100)*(1-ORAN5/100)*(1-ORAN6/100)*(1-ORAN7/100)*0.9*3 AS T"
                                     " FROM tb_sepet s JOIN VW_SATIS v ON v.CARI_KOD=s.cari_kodu AND v.STOK_KODU=s.stok_kodu WHERE s.cari_kodu='120.01.0001'"));
        net.open();
        for (const char *view : {"vw_pls_aciksepet", "vw_musteri_aciksepet"}) {
            // A view name cannot be bound as a parameter, so it is put into the text; it comes
            // from the fixed list in the loop.
            Query q(*c, QStringLiteral("select * from %1 where 1=1 and plasiyer_kodu='P01' and cari_kodu='120.01.0001'").arg(QLatin1String(view)));
            q.open();
            QCOMPARE(q.rowCount(), 1);
            // Expects the inserted line to be the customer's only one under P01. A demo basket
            // line for the same pair would raise this count and the amount.
            QCOMPARE(q.toInt(QStringLiteral("KALEMADET")), 1);
            // The tolerance is slightly more than half a hundredth, so a view that rounds to two
            // decimals still passes: 12.345 shown as 12.35 differs by 0.005.
            QVERIFY(qAbs(q.toFloat(QStringLiteral("TUTAR")) - net.toFloat(QStringLiteral("T"))) < 0.006);
        }
        // The insert wrote the quote doubled inside a literal. Reading back a single one shows
        // that the engine left the literal intact when it handled the statement.
        Query note(*c, QStringLiteral("SELECT sp_not FROM tb_sepet WHERE cari_kodu='120.01.0001'"));
        note.open();
        QCOMPARE(note.str(QStringLiteral("sp_not")), QStringLiteral("not'lu"));
    }

    // One item is the smallest data set tried, where the generator has hardly anything to choose
    // from; 450 is a more ordinary size.
    void generatorIsDeterministicAndSized_data()
    {
        QTest::addColumn<int>("items");
        QTest::newRow("one item") << 1;
        QTest::newRow("a few hundred") << 450;
    }
    void generatorIsDeterministicAndSized()
    {
        QFETCH(int, items);
        // Holds the database files and deletes them when the test ends. Each connection lives
        // inside make and is gone by then.
        QTemporaryDir dir;
        // A fixed day, passed to the generator with the seed, so the digests do not depend on the
        // date the test runs.
        const QDate day(2026, 3, 15);
        // Each statement has its own ORDER BY because digestOf depends on the order of the rows.
        // Where all columns are selected, a column added later joins the comparison by itself.
        const QStringList statements = {
            QStringLiteral("SELECT * FROM TB_STOKSABIT ORDER BY STOK_KODU"), QStringLiteral("SELECT * FROM TB_STOKBAKIYE ORDER BY STOK_KODU"),
            QStringLiteral("SELECT * FROM TB_CARISABIT ORDER BY CARI_KOD"), QStringLiteral("SELECT * FROM TBLSIPATRA ORDER BY INCKEYNO"),
            QStringLiteral("SELECT * FROM tblcahar ORDER BY INCKEYNO"), QStringLiteral("SELECT KOD, DOSYAADI, BILGI FROM TBLEVRAK ORDER BY INCKEYNO"),
            QStringLiteral("SELECT * FROM tb_siparisdetay ORDER BY inckeyno")};
        // Creates a database file from the seed, opens it, checks its size and returns the digest
        // of its contents. The name serves both the file and the connection, so each call uses a
        // new one.
        auto make = [&](const QString &name, quint32 seed) {
            const QString path = dir.filePath(name);
            embedded::createDemoDatabase(path, embedded::DemoOptions{items, seed, day});
            Connection c(name);
            c.openEmbedded(path, bx::embedded::engine());
            Query n(c, QStringLiteral("SELECT COUNT(*) AS N, (SELECT COUNT(*) FROM TB_STOKBAKIYE) AS B FROM TB_STOKSABIT"));
            n.open();
            // QCOMPARE leaves the enclosing function with a plain return, which would not compile
            // in a lambda that returns a QByteArray, so the checks sit in a lambda of their own
            // that returns nothing. After a failure there, make still goes on to the digest, but
            // the test is already marked as failed.
            [&] {
                QCOMPARE(n.toInt(QStringLiteral("N")), items);
                QCOMPARE(n.toInt(QStringLiteral("B")), items);
            }();
            return digestOf(c, statements);
        };
        const QByteArray a = make(QStringLiteral("a.db"), 5);
        // The same seed in a second file must give the same contents.
        QCOMPARE(make(QStringLiteral("b.db"), 5), a);
        // A different seed must change something, even with a single item. Without this, a
        // generator that ignored its seed would pass the comparison above.
        QVERIFY(make(QStringLiteral("c.db"), 6) != a);
    }
};

// Starts the tests with a QCoreApplication, so no display is needed; QImage can decode its data
// without a GUI application. The moc file is included below because the class with Q_OBJECT is
// defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestEmbedded)
#include "tst_embedded.moc"
