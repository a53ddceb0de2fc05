/*
 * Copies the columns of the first tb_ayarlar row into two settings objects and, in the same pass,
 * pushes the visible ones to the main window through a callback interface. Small reader lambdas
 * bound to one open query turn a column name into a typed value, so each setting is a single
 * statement. On/off columns come in two kinds, those read with toBool and those holding the letter
 * "E". The statements run from top to bottom and the callbacks are mixed in between them, so their
 * order is part of the behaviour.
 */
#include "settings/companysettings.h"

#include "db/query.h"
#include "settings/properties.h"
#include "util/textutil.h"

namespace bx::settings {

using bx::db::Query;

bool ayarAcik(const QString &deger)
{
    return deger == QLatin1String("E");
}

// A callback on h runs while the statements below it are still pending. Its implementation can
// rely on fields of p and a assigned above the call, but later ones still hold their former
// values.
bool loadCompanySettings(bx::db::Connection &db, TProperties &p, TAyar &a, CompanySettingsTarget &h)
{
    db::Query q(db, QStringLiteral("select * from tb_ayarlar"));
    q.open();
    // Every reader below works on the current row, so an empty table has to leave before the first
    // of them runs. The query is never advanced, so a second row would be ignored.
    if (q.isEmpty())
        return false;

    // The lambdas capture q by reference and are therefore usable only inside this function, while
    // the query is alive.
    auto s = [&q](const char *c) { return q.str(QLatin1String(c)); };
    auto b = [&q](const char *c) { return q.toBool(QLatin1String(c)); };
    auto i = [&q](const char *c) { return int(q.toInt(QLatin1String(c))); };
    auto f = [&q](const char *c) { return q.toFloat(QLatin1String(c)); };
    // For columns that hold the letter "E" rather than a boolean. Choose between b and e by how
    // the column is stored, as the two convert differently.
    auto e = [&q](const char *c) { return ayarAcik(q.str(QLatin1String(c))); };

    a.katalogAdresi = s("teccat_adres");
    h.katalogButonu(b("ISKATALOG"));
    h.katalogBasligi(s("KATALOG_NAME"));
    p.vtHostName = s("VTSUNUCU_ADRES");
    p.vtUserName = s("VTSUNUCU_USER");
    // The column holds the password in encoded form; p.vtPassword receives the decoded text.
    p.vtPassword = util::decode6(s("VTSUNUCU_PASSWORD"));
    p.AktarimSirketi = s("vtsunucu_dbase");
    a.SeriNo = s("SERINO");
    a.Versiyon = s("VERSIYON");
    p.IskKolon1 = s("ISK1NAME");
    p.IskKolon2 = s("ISK2NAME");
    p.IskKolon3 = s("ISK3NAME");
    p.IskKolon4 = s("ISK4NAME");
    p.IskKolon5 = s("ISK5NAME");
    p.IskKolon6 = s("ISK6NAME");
    p.IskKolon7 = s("ISK7NAME");
    p.CepIsk = s("CEPISKNAME");
    p.DovizVisible = b("DOVIZ_ISVISIBLE");
    p.IsHesapPassword = b("HDOKUM_ISPASSWORD");
    p.IsIrsaliye = b("ISIRSALIYE");
    p.FaturaKilit = b("FATURA_KILIT");
    p.IsSepetSorgu = b("ISSEPETSORGU");
    p.IsPrintCheck = b("ISPRINTCHECK");
    p.FaturaMesaj = s("FATURA_MESAJ");
    p.TumKilit = b("TUM_KILIT");
    p.TumMesaj = s("TUM_MESAJ");
    p.Company = s("PRG_BASLIK");
    p.MinSiparisGelsin = b("ISMINSIPARIS");
    p.IsPlasiyerChange = b("ISPLSCHANGE");
    p.SiparisLimitAktif = b("IS_SIPARISLIMIT");
    p.KargoLimitAktif = b("IS_KARGOLIMIT");
    p.SiparisLimitMesaj = s("SIPARIS_LIMITMESAJ");
    p.KargoLimitMesaj = s("KARGO_LIMITMESAJ");
    p.SiparisLimitTutar = f("SIPARIS_LIMITTUTAR");
    p.KargoLimitTutar = f("KARGO_LIMITTUTAR");
    p.IrsaliyeOzelBasim = b("IRSALIYE_OZELDIZAYN");
    a.SiparisBakiyeGorunsun = b("ISSIPARISBAKIYE");
    a.WebOem = b("WEBOEM");
    a.BannerSure = i("BANNER_SURE");
    a.BannerTekrar = i("BANNER_TEKRAR");
    a.YYaziTekrar = i("YAZI_TEKRAR");
    a.YaziHizi = i("YAZIHIZI");
    p.MesajBaslik = s("MESAJBASLIK");
    p.Vade_UyariSistemi = b("VADE_UYARI");
    p.Vade_AltLimit = f("VADE_ALTLIMIT");
    p.Vade_GecmisGun = i("VADE_GECMISGUN");
    p.Vade_Mesaj = s("VADE_MESAJ");
    p.BakiyeTakibi = b("ISBAKIYETAKIBI");
    p.KalemNot = b("ISKALEMNOT");
    p.CokluCari = b("COKLUCARI");
    p.ProjeKodu = s("PROJE_KODU");
    p.ProjeAktif = b("IS_PROJE");
    p.MuadilVarYok = b("MUADILVARYOK");
    p.EkrarKarartma = b("EKRAN_KARARTMA");
    p.MuadilUygulama = b("MUADIL_AYRIEKRAN");
    h.programBilgisi(s("PRG_BILGI"));
    p.IsCokluSube = b("IS_COKLUSUBE");
    p.PuanUygulamasi = b("PUAN_AKTIF");
    p.PuanDeger = b("PUAN_URUN");
    p.SiparisDegisim = b("SIPARIS_DEGISIM");
    p.SiparisIskontoDegistiremesin = b("SIPARIS_ISKONTODEGISTIREMESIN");
    p.PosExternal = b("SANALPOS_EXTERNAL");
    h.iadeButonu(b("IADE_AKTIF"));
    p.IadeUrl = s("IADEURL");
    p.SanalPos = b("SANALPOS_ISACTIVE");
    p.SanalPosUrl = s("SANALPOS_WEB_ADRESYENI");
    h.sevkiyatYerleriYukle();
    a.SeriOtomatik = e("SERIOTOGELSIN");
    a.MuhasebeOnay = e("MUHASEBEONAY");
    a.Yaslandirma = e("YASLANDIRMACIKSIN");
    h.musteriIsimCubugu(e("MUSTERIISIM"));
    h.yuruyenYazi(e("YURUYENYAZI"));
    // A NULL column makes no call at all, so the window keeps the picture it has, while data that
    // fails to decode does call posResmi, with a null image.
    if (!q.isNull(QStringLiteral("POS_IMAGE"))) {
        QImage resim;
        // A picture that does not decode leaves the payment picture empty.
        if (!resim.loadFromData(q.bytes(QStringLiteral("POS_IMAGE")), "PNG"))
            resim = QImage();
        h.posResmi(resim);
    }
    a.FooterIsActive = e("ALTBANNER");
    // Passes on the stored field instead of reading the column again, so the window and
    // a.FooterIsActive agree.
    h.altBanner(a.FooterIsActive);
    h.fiyatSekmesi(e("FIYATSEKMESI"));
    a.SiparisUyarisi = e("SIPARIS_UYARISI");
    // ustBanner takes no on/off argument, so "off" means no call; loading again after a change to
    // off does not take the banner back.
    if (e("USTBANNER"))
        h.ustBanner();
    return true;
}

} // namespace bx::settings
