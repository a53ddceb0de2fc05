// Demo data: company settings, currencies, shipping places.
#include "embedded/demo/generator.h"

#include "bexora_version.h"

namespace bx::embedded::demo {

// Fills the tables that hold one row or a short fixed list. Apart from the picture and the
// exchange rates, the values are constants, so the seed does not change them.
void Generator::companySettings()
{
    // Column names, placeholders and the values below are matched by position alone. A new setting
    // has to be added at the same place in the names and the values, with one more placeholder; a
    // shift by one would put values under the wrong names.
    Ins ay(db, "INSERT INTO tb_ayarlar(teccat_adres, ISKATALOG, KATALOG_NAME, VTSUNUCU_ADRES, VTSUNUCU_USER, VTSUNUCU_PASSWORD,"
               " vtsunucu_dbase, SERINO, VERSIYON, ISK1NAME, ISK2NAME, ISK3NAME, ISK4NAME, ISK5NAME, ISK6NAME, ISK7NAME, CEPISKNAME,"
               " DOVIZ_ISVISIBLE, HDOKUM_ISPASSWORD, ISIRSALIYE, FATURA_KILIT, ISSEPETSORGU, ISPRINTCHECK, FATURA_MESAJ, TUM_KILIT,"
               " TUM_MESAJ, PRG_BASLIK, ISMINSIPARIS, ISPLSCHANGE, IS_SIPARISLIMIT, IS_KARGOLIMIT, SIPARIS_LIMITMESAJ, KARGO_LIMITMESAJ,"
               " SIPARIS_LIMITTUTAR, KARGO_LIMITTUTAR, IRSALIYE_OZELDIZAYN, ISSIPARISBAKIYE, WEBOEM, BANNER_SURE, BANNER_TEKRAR,"
               " YAZI_TEKRAR, VADE_UYARI, VADE_ALTLIMIT, VADE_GECMISGUN, VADE_MESAJ, ISBAKIYETAKIBI, ISKALEMNOT, COKLUCARI, PROJE_KODU,"
               " IS_PROJE, MUADILVARYOK, EKRAN_KARARTMA, MUADIL_AYRIEKRAN, PRG_BILGI, IS_COKLUSUBE, PUAN_AKTIF, PUAN_URUN,"
               " SIPARIS_DEGISIM, SIPARIS_ISKONTODEGISTIREMESIN, SANALPOS_EXTERNAL, IADE_AKTIF, IADEURL, SANALPOS_ISACTIVE,"
               " SANALPOS_WEB_ADRESYENI, SERIOTOGELSIN, MUHASEBEONAY, YASLANDIRMACIKSIN, MUSTERIISIM, YURUYENYAZI, POS_IMAGE,"
               " ALTBANNER, FIYATSEKMESI, SIPARIS_UYARISI, USTBANNER, SUBE_KODU, DEPO_KODU, SUBE_ADI, MESAJBASLIK, YAZIHIZI)"
               " VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,"
               "?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    // Made before the exchange rates are drawn from the same rng, so moving this line may change
    // the rates a seed gives.
    const QByteArray posImage = encodeImage(drawPicture(rng, 320, 120), "PNG");
    // Several values depend on each other. The two limit messages name 500,00 and 1.000,00 TL as
    // plain text, so they must change together with the amounts 500.0 and 1000.0 that follow them.
    // The branch 0, depot 1 and name "MERKEZ DEPO" near the end repeat the first row of
    // TB_SUBELER. The version comes from the build's own constant and needs no care here.
    ay.row({QStringLiteral("https://katalog.ornek.com.tr/"), 1, QStringLiteral("Repxpert"),
            QStringLiteral("127.0.0.1"), QStringLiteral("netsis"), QString(), QStringLiteral("DEMO2026"),
            QStringLiteral("A"), QStringLiteral(BEXORA_VERSION_TEXT),
            QStringLiteral("İsk 1"), QStringLiteral("İsk 2"), QStringLiteral("İsk 3"), QStringLiteral("Bayi İsk"),
            QStringLiteral("Kmp %"), QStringLiteral("Ek İsk"), QStringLiteral("Ödeme İsk"), QStringLiteral("Cep İskonto"),
            1, 0, 1, 1, 1, 1,
            QStringLiteral("Fatura işlemleriniz kilitlidir. Lütfen muhasebe ile görüşünüz."), 1,
            QStringLiteral("Tüm işlemleriniz kilitlidir. Lütfen satıcınızı arayınız."),
            QStringLiteral("Bexora Sipariş Sistemi"), 1, 1, 1, 1,
            QStringLiteral("Minimum sipariş tutarı 500,00 TL'dir."),
            QStringLiteral("1.000,00 TL altındaki siparişlerde kargo ücreti alıcıya aittir. Devam etmek istiyor musunuz?"),
            500.0, 1000.0, 0, 1, 0, 8, 5,
            3, 1, 1000.0, 30, QStringLiteral(" Lütfen ödemenizi en kısa sürede yapınız."),
            1, 0, 1, QStringLiteral("B2B"),
            0, 1, 0, 0, QStringLiteral("Destek: 0 (850) 000 00 00"), 0, 1, 1,
            1, 0, 0, 1, QStringLiteral("https://iade.ornek.com.tr/"), 1,
            QStringLiteral("https://odeme.ornek.com.tr/"), QStringLiteral("E"), QStringLiteral("E"), QStringLiteral("H"),
            QStringLiteral("E"), QStringLiteral("E"), posImage,
            QStringLiteral("E"), QStringLiteral("E"), QStringLiteral("E"), QStringLiteral("E"), 0, 1,
            QStringLiteral("MERKEZ DEPO"), QStringLiteral("Duyuru"), 10});

    // TL is the base with a value of 1. The other rates are drawn from narrow ranges, such as 34
    // to 36 for USD, and all rows carry the demo's date. The ids are fixed because settings refer
    // to them.
    Ins dv(db, "INSERT INTO TB_DOVIZ(DOVIZ_ID, DOVIZ_ADI, DOVIZ_DEGER, TARIH) VALUES(?,?,?,?)");
    dv.row({0, "TL", 1.0, dateText(today)});
    dv.row({1, "USD", money(rng.real(34, 36)), dateText(today)}); // the settings' DolarID
    dv.row({2, "EUR", money(rng.real(37, 39)), dateText(today)}); // the settings' EuroID
    dv.row({3, "GBP", money(rng.real(43, 45)), dateText(today)});

    // All three places share branch code 0, so only DEPO_KODU tells them apart.
    Ins sb(db, "INSERT INTO TB_SUBELER(SUBE_KODU, DEPO_KODU, SUBE_ADI, SIRA) VALUES(?,?,?,?)");
    sb.row({0, 1, "MERKEZ DEPO", 1});
    sb.row({0, 2, "ANKARA ŞUBE", 2});
    sb.row({0, 3, "İZMİR ŞUBE", 3});

    Ins prm(db, "INSERT INTO TBLSFATUPRM(SUBE_KODU, C_YEDEK16) VALUES(?,?)");
    prm.row({0, "H"});

    // Only the current year is entered here, pointing to the live movement table. The account data
    // later adds the year before with its archive table.
    Ins st(db, "INSERT INTO TB_STOKTABLO(YIL, SIRKET) VALUES(?,?)");
    st.row({today.year(), "TBLSTHAR"});

    // The first row is the prompt shown before a choice and not a way of shipping; SIRA 0 puts it
    // ahead of the others. The last row alone has PLASIYER set to 1.
    Ins sv(db, "INSERT INTO TB_SEVKTIPI(SEVK_TIPI, SEVK_ACIKLAMA, SIRA, PLASIYER) VALUES(?,?,?,?)");
    sv.row({"SEÇİNİZ", "Sevk şeklini seçiniz", 0, 0});
    sv.row({"ANLAŞMALI KARGO", "Ücreti firmamızca ödenir", 1, 0});
    sv.row({"KENDİ ARACIMIZLA", "Dağıtım aracıyla teslim", 2, 0});
    sv.row({"MÜŞTERİ TESLİM ALACAK", "Depodan teslim", 3, 0});
    sv.row({"AMBAR", "Ambar ile gönderim", 4, 0});
    sv.row({"PLASİYER TESLİM", "Plasiyer teslim edecek", 5, 1});
}

} // namespace bx::embedded::demo
