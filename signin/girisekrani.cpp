#include "signin/girisekrani.h"

#include "app/appcontext.h"
#include "app/guncelleme.h"
#include "dialogs/dialogs.h"
#include "settings/properties.h"
#include "signin/calisancari.h"
#include "signin/datalistemodul.h"
#include "signin/programuser.h"
#include "util/netcheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <curl/curl.h>

namespace {
size_t biriktir(char *data, size_t size, size_t n, void *hedef)
{
    static_cast<QByteArray *>(hedef)->append(data, qsizetype(size * n));
    return size * n;
}

// The body of an http or https address answering 200; empty otherwise.
QByteArray indir(const QString &adres, int sureMs)
{
    QByteArray govde;
    CURL *curl = curl_easy_init();
    if (!curl)
        return govde;
    const QByteArray hedef = adres.toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, hedef.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(sureMs));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, biriktir);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &govde);
    long durum = 0;
    if (curl_easy_perform(curl) == CURLE_OK)
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &durum);
    curl_easy_cleanup(curl);
    if (durum != 200)
        govde.clear();
    return govde;
}
} // namespace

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

TGirisEkrani::PortDurumu TGirisEkrani::portKontrol()
{
    const TDataListeModul &d = *m_ctx.data;
    PortDurumu p;
    p.servis = bx::tcpReachable(d.servisHost(), d.servisPort());
    p.veritabani = bx::tcpReachable(d.erisimHost(), d.erisimPort());
    return p;
}

TGirisEkrani::Resim TGirisEkrani::girisResmi(const QString &klasor)
{
    const TProperties &p = *m_ctx.properties;
    QString adres = p.CompanyWeb() + QStringLiteral("/zelmar/giris.jpg");
    if (!adres.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) && !adres.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        adres.prepend(QStringLiteral("http://"));
    Resim r;
    if (!p.GirisResmi() || !bx::webAddressOk(adres)) {
        r.yerlesik = true;
        return r;
    }
    const QDir dir(klasor.isEmpty() ? QCoreApplication::applicationDirPath() : klasor);
    if (!dir.mkpath(QStringLiteral("Media")))
        return r;
    const QString dosya = dir.filePath(QStringLiteral("Media/Giris.jpg"));
    const QByteArray govde = indir(adres, 10000);
    if (govde.isEmpty())
        return r;
    QFile f(dosya);
    if (!f.open(QIODevice::WriteOnly) || f.write(govde) != govde.size())
        return r;
    f.close();
    r.resim.load(dosya);
    return r;
}
