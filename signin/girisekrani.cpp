#include "signin/girisekrani.h"

#include "app/appcontext.h"
#include "app/guncelleme.h"
#include "dialogs/dialogs.h"
#include "settings/properties.h"
#include "signin/calisancari.h"
#include "signin/datalistemodul.h"
#include "signin/programuser.h"

TGirisEkrani::TGirisEkrani(AppContext &ctx, TCalisanCari &cari, GuncellemeKontrol &guncelleme)
    : m_ctx(ctx), m_cari(cari), m_guncelleme(guncelleme)
{
    // The installation's provisioned values.
    // The provisioning keeps 0 for a customer installation, 1 for a representative one.
    m_girisTuru = ctx.properties->terminalKind() == 1 ? TDataListeModul::GirisPlasiyer : TDataListeModul::GirisMusteri;
    ctx.user->TerninalNo = ctx.properties->terminalNo();
}

bool TGirisEkrani::localGorunur() const
{
    return m_girisTuru == TDataListeModul::GirisPlasiyer;
}

QString TGirisEkrani::terminalMetni() const
{
    return QStringLiteral("Terminal : ") + QString::number(m_ctx.user->TerninalNo);
}

QString TGirisEkrani::versiyonMetni() const
{
    return QStringLiteral("Versiyon: ") + TDataListeModul::programVersiyonu();
}

void TGirisEkrani::goster()
{
    const TProperties &p = *m_ctx.properties;
    kod = p.lastSignInCode();
    local = p.localSwitch();
    sifremiHatirla = p.rememberPassword();
    sifre = sifremiHatirla ? p.rememberedPassword() : QString();
}

bool TGirisEkrani::kabul()
{
    m_serbest = false;
    girisYapildi = false;
    sifreDegismeli = false;
    TProperties &p = *m_ctx.properties;
    TProgramUser &u = *m_ctx.user;
    bx::Dialogs &d = *m_ctx.dialogs;
    bool kapanir = true;
    {
        bx::WaitScope bekle(d, QStringLiteral("Lütfen Bekleyin..."));
        p.SetLocalConnection(local);
        if (m_guncelleme.yeniSurumVar()) {
            m_guncelleme.sihirbaziCalistir();
        } else {
            try {
                sonSonuc = m_ctx.data->KullaniciGirisTest(kod, sifre, m_girisTuru, false);
                const QString mesaj = TDataListeModul::girisMesaji(sonSonuc);
                if (!mesaj.isEmpty())
                    d.uyari(mesaj, int(bx::UyariTip::Dikkat));
                if (sonSonuc == TDataListeModul::GirisGecerli) {
                    p.writeLastSignIn(kod, u.TerninalNo);
                    girisYapildi = true;
                    if (m_girisTuru == TDataListeModul::GirisMusteri)
                        m_cari.MusteriYukle(kod, u.TerninalNo);
                    sifreDegismeli = sifre == p.initialPassword();
                }
                kapanir = !TDataListeModul::girisEkraniKalir(sonSonuc);
            } catch (const std::exception &e) {
                // The check failed past the connection: the screen stays for another try.
                girisYapildi = false;
                kapanir = false;
                m_ctx.hata(e);
            }
        }
    }
    m_serbest = true;
    return kapanir;
}

void TGirisEkrani::kapanis()
{
    m_ctx.properties->writeSignInScreen(local, sifremiHatirla, sifre);
}
