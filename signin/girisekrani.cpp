#include "signin/girisekrani.h"

#include "app/appcontext.h"
#include "app/guncelleme.h"
#include "dialogs/dialogs.h"
#include "settings/properties.h"
#include "signin/calisancari.h"
#include "signin/datalistemodul.h"
#include "signin/programuser.h"
#include "util/cipher.h"

namespace {
QString anahtarMetni(bool acik) { return acik ? QStringLiteral("-1") : QStringLiteral("0"); }
bool anahtar(const QString &v)
{
    const QString t = v.trimmed();
    return t == QLatin1String("-1") || t == QLatin1String("1") || t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}
} // namespace

TGirisEkrani::TGirisEkrani(AppContext &ctx, TCalisanCari &cari, GuncellemeKontrol &guncelleme)
    : m_ctx(ctx), m_cari(cari), m_guncelleme(guncelleme)
{
    // The installation's provisioned values.
    m_girisTuru = ctx.properties->GirisTuru;
    ctx.user->TerninalNo = ctx.properties->TerminalNo;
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
    TProperties &p = *m_ctx.properties;
    kod = p.iniRead(QStringLiteral("Giris"), QStringLiteral("bayi_kodu"), QString());
    local = anahtar(p.iniRead(QStringLiteral("Giris"), QStringLiteral("local"), QStringLiteral("False")));
    sifremiHatirla = anahtar(p.iniRead(QStringLiteral("Giris"), QStringLiteral("PassChk"), QStringLiteral("False")));
    sifre.clear();
    if (sifremiHatirla)
        sifre = bx::settingsDecipher(p.iniRead(QStringLiteral("Giris"), QStringLiteral("Pass"), QString()), p.ProgramKey, true);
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
                    p.iniWrite(QStringLiteral("Giris"), QStringLiteral("bayi_kodu"), kod);
                    p.iniWrite(QStringLiteral("Giris"), QStringLiteral("Terminal"), QString::number(u.TerninalNo));
                    girisYapildi = true;
                    if (m_girisTuru == TDataListeModul::GirisMusteri)
                        m_cari.MusteriYukle(kod, u.TerninalNo);
                    sifreDegismeli = sifre == p.IlkSifre;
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
    TProperties &p = *m_ctx.properties;
    p.iniWrite(QStringLiteral("Giris"), QStringLiteral("local"), anahtarMetni(local));
    p.iniWrite(QStringLiteral("Giris"), QStringLiteral("PassChk"), anahtarMetni(sifremiHatirla));
    // The remembered password is kept enciphered, never as readable text.
    p.iniWrite(QStringLiteral("Giris"), QStringLiteral("Pass"),
               sifremiHatirla ? bx::settingsEncipher(sifre, p.ProgramKey, true) : QString());
}
