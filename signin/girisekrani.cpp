/*
 * Drives a sign-in from filling the screen to saving its values on close. goster fills the public
 * fields from the settings, kabul reads them back, and kapanis stores the switches and the
 * password. kabul leaves its outcome in girisYapildi, sifreDegismeli and sonSonuc, while its
 * return value says only whether the screen closes. The port test and the picture download stand
 * apart from that path and change none of these fields.
 */
#include "signin/girisekrani.h"

#include "signin/appcontext.h"
#include "signin/guncellemekontrol.h"
#include "dialogs/dialogs.h"
#include "settings/properties.h"
#include "signin/calisancari.h"
#include "signin/datalistemodul.h"
#include "signin/programuser.h"
#include "util/netcheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace bx::signin {

// The two numberings run crosswise: provisioned kind 1 becomes GirisPlasiyer, which is 0, and any
// other kind becomes GirisMusteri, which is 1. The terminal number goes into the shared user
// object, where kabul and the password change read it later.
GirisEkrani::GirisEkrani(AppContext &ctx, CalisanCari &cari, GuncellemeKontrol &guncelleme)
    : m_ctx(ctx), m_cari(cari), m_guncelleme(guncelleme)
{
    // The installation's provisioned values.
    // The provisioning keeps 0 for a customer installation, 1 for a representative one.
    m_girisTuru = ctx.properties->terminalKind() == 1 ? TDataListeModul::GirisPlasiyer : TDataListeModul::GirisMusteri;
    ctx.user->TerninalNo = ctx.properties->terminalNo();
}

bool GirisEkrani::localGorunur() const
{
    return m_girisTuru == TDataListeModul::GirisPlasiyer;
}

QString GirisEkrani::terminalMetni() const
{
    return QStringLiteral("Terminal : ") + QString::number(m_ctx.user->TerninalNo);
}

QString GirisEkrani::versiyonMetni() const
{
    return QStringLiteral("Versiyon: ") + TDataListeModul::programVersiyonu();
}

void GirisEkrani::goster()
{
    const settings::TProperties &p = *m_ctx.properties;
    kod = p.lastSignInCode();
    local = p.localSwitch();
    sifremiHatirla = p.rememberPassword();
    // With the switch off the stored text is not deciphered at all. With it on, the field can
    // still come out empty, because coz returns empty text when the key file is gone.
    sifre = sifremiHatirla ? m_kasa.coz(p.rememberedPasswordText()) : QString();
}

// A true result does not mean signed in: after the update wizard, or for a code such as
// GirisTerminalYok, the screen closes with girisYapildi still false. Callers must read that field
// as well.
bool GirisEkrani::kabul()
{
    // Cleared for the whole try so that kontrolSerbest blocks a second check. The outcome flags
    // are reset too, or an earlier try would show through when this one ends early.
    m_serbest = false;
    girisYapildi = false;
    sifreDegismeli = false;
    settings::TProperties &p = *m_ctx.properties;
    TProgramUser &u = *m_ctx.user;
    dialogs::Dialogs &d = *m_ctx.dialogs;
    bool kapanir = true;
    {
        dialogs::WaitScope bekle(d, QStringLiteral("Lütfen Bekleyin..."));
        bool ayarOkundu = true;
        try {
            // Must come before the check, since it selects the host that the connection will use.
            p.SetLocalConnection(local);
        } catch (const settings::AyarBozuk &e) {
            // Choosing the host reads it: a damaged one is named, nothing is opened, the screen stays.
            ayarOkundu = false;
            kapanir = false;
            d.uyari(e.message(), int(dialogs::UyariTip::Dikkat));
        }
        if (ayarOkundu && m_guncelleme.yeniSurumVar()) {
            // The wizard replaces the sign-in: no password is checked, sonSonuc keeps its previous
            // value, and the screen closes whatever the wizard returns.
            m_guncelleme.sihirbaziCalistir();
        } else if (ayarOkundu) {
            try {
                sonSonuc = m_ctx.data->KullaniciGirisTest(kod, sifre, m_girisTuru, false);
                QString mesaj = TDataListeModul::girisMesaji(sonSonuc);
                // Only the missing-database code gets the reason appended, on a second line, so
                // the user sees which file failed to open and why.
                if (sonSonuc == TDataListeModul::GirisVeritabaniYok && !m_ctx.data->acilisHatasi().isEmpty())
                    mesaj += u'\n' + m_ctx.data->acilisHatasi();
                if (!mesaj.isEmpty())
                    d.uyari(mesaj, int(dialogs::UyariTip::Dikkat));
                if (sonSonuc == TDataListeModul::GirisGecerli) {
                    p.writeLastSignIn(kod, u.TerninalNo);
                    // Set before the customer is loaded. If MusteriYukle throws, the handlers
                    // below set it back to false, so a half-loaded customer never counts as signed
                    // in.
                    girisYapildi = true;
                    if (m_girisTuru == TDataListeModul::GirisMusteri)
                        m_cari.MusteriYukle(kod, u.TerninalNo);
                    // Compares the typed text, not a digest, with the provisioned first password;
                    // a match asks for a password change after sign-in.
                    sifreDegismeli = sifre == p.initialPassword();
                }
                kapanir = !TDataListeModul::girisEkraniKalir(sonSonuc);
            } catch (const settings::AyarBozuk &e) {
                // Nothing was opened: the damaged value is named, the screen stays.
                girisYapildi = false;
                kapanir = false;
                d.uyari(e.message(), int(dialogs::UyariTip::Dikkat));
            } catch (const std::exception &e) {
                // The check failed past the connection: the screen stays for another try.
                girisYapildi = false;
                kapanir = false;
                m_ctx.hata(e);
            }
        }
    }
    // Reached only after the block above has ended, so the wait scope is already gone when new
    // checks are allowed again.
    m_serbest = true;
    return kapanir;
}

void GirisEkrani::kapanis()
{
    // With remembering off an empty text is written, which also wipes a password stored earlier.
    m_ctx.properties->writeSignInScreen(local, sifremiHatirla, sifremiHatirla ? m_kasa.sifrele(sifre) : QString());
}

GirisEkrani::PortDurumu GirisEkrani::portKontrol()
{
    const TDataListeModul &d = *m_ctx.data;
    PortDurumu p;
    p.servis = util::tcpReachable(d.servisHost(), d.servisPort());
    p.veritabani = util::tcpReachable(d.erisimHost(), d.erisimPort());
    return p;
}

GirisEkrani::Resim GirisEkrani::girisResmi(const QString &klasor)
{
    const settings::TProperties &p = *m_ctx.properties;
    return girisResmi(p.GirisResmi(), p.CompanyWeb(), klasor);
}

// Works only from its arguments and touches no member, so a worker can call it without sharing the
// screen object. yerlesik is true only when fetching is off or the address is unusable; each later
// failure returns a null image.
GirisEkrani::Resim GirisEkrani::girisResmi(bool girisResmiAcik, const QString &companyWeb, const QString &klasor)
{
    QString adres = companyWeb + QStringLiteral("/zelmar/giris.jpg");
    if (!adres.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) && !adres.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        adres.prepend(QStringLiteral("http://"));
    Resim r;
    if (!girisResmiAcik || companyWeb.isEmpty() || !util::webAddressOk(adres)) {
        r.yerlesik = true;
        return r;
    }
    const QDir dir(klasor.isEmpty() ? QCoreApplication::applicationDirPath() : klasor);
    if (!dir.mkpath(QStringLiteral("Media")))
        return r;
    const QString dosya = dir.filePath(QStringLiteral("Media/Giris.jpg"));
    const QByteArray govde = bx::util::download(adres, 10000);
    if (govde.isEmpty())
        return r;
    QFile f(dosya);
    if (!f.open(QIODevice::WriteOnly) || f.write(govde) != govde.size())
        return r;
    // Closing flushes the buffered bytes to disk; load opens the file by name and could otherwise
    // read an incomplete picture.
    f.close();
    r.resim.load(dosya);
    return r;
}

} // namespace bx::signin
