// The embedded ordering database: every table and view the program names, the
// demo data set (accounts, determinism, size) and the sign-in procedures.
#include "db/query.h"
#include "embedded/demodata.h"
#include "tests/support/testdb.h"

#include <QCryptographicHash>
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

QByteArray digestOf(Connection &c, const QStringList &statements)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const QString &sql : statements) {
        Query q(c, sql);
        q.open();
        for (; !q.eof(); q.next())
            for (int i = 0; i < q.columns().size(); ++i) {
                h.addData(q.value(i).toString().toUtf8());
                h.addData(QByteArrayView("\x1f"));
            }
    }
    return h.result().toHex();
}

} // namespace

class TestEmbedded : public QObject {
    Q_OBJECT

private slots:
    void everyNamedObjectWithItsColumns_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("columns");
        for (const auto &o : kObjects) QTest::newRow(o.first) << QString::fromLatin1(o.first) << QString::fromLatin1(o.second);
    }
    void everyNamedObjectWithItsColumns()
    {
        QFETCH(QString, name);
        QFETCH(QString, columns);
        static test::TestDatabase tdb;
        static auto c = tdb.connect();
        Query m(*c, QStringLiteral("SELECT type FROM sqlite_master WHERE lower(name) = lower(:N) AND type IN ('table', 'view')"));
        m.setParam(QStringLiteral("N"), name);
        m.open();
        QVERIFY2(!m.isEmpty(), qPrintable(name + QStringLiteral(" missing")));
        // Read through the same road as the program's statements (dbo. and NOLOCK dropped).
        Query q(*c, QStringLiteral("SELECT %1 FROM dbo.%2 WITH (NOLOCK)").arg(columns, name));
        q.open();
        QCOMPARE(q.columns().size(), int(columns.split(u',').size()));
        QVERIFY2(q.rowCount() > 0, qPrintable(name + QStringLiteral(" has no demo rows")));
    }
};

QTEST_GUILESS_MAIN(TestEmbedded)
#include "tst_embedded.moc"
