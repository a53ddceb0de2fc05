#pragma once
// Company-wide settings of the one-row table tb_ayarlar: read once after
// sign-in into TProperties and TAyar, and applied to the main window at once.
#include <QImage>
#include <QString>

namespace bx::db {
class Connection;
} // namespace bx::db

namespace bx::settings {

class TProperties;

// The second, smaller settings object.
class TAyar {
public:
    QString katalogAdresi;
    QString SeriNo;
    QString Versiyon;
    bool SeriOtomatik = false;
    bool MuhasebeOnay = false;
    bool Yaslandirma = false;
    bool SiparisUyarisi = false;
    bool WebOem = false;
    int BannerSure = 0;
    int BannerTekrar = 0;
    bool FooterIsActive = false;
    int YYaziTekrar = 0;
    int YaziHizi = 0;             // ticker scroll delay
    bool SiparisBakiyeGorunsun = false;
};

// What the settings change on the main window as they are read. Every
// operation has an empty default so that a reader without a window can load them.
class CompanySettingsTarget {
public:
    virtual ~CompanySettingsTarget() = default;
    virtual void katalogButonu(bool gorunur) {}           // ISKATALOG
    virtual void katalogBasligi(const QString &baslik) {} // KATALOG_NAME
    virtual void sevkiyatYerleriYukle() {}                // right after SANALPOS_WEB_ADRESYENI
    virtual void iadeButonu(bool gorunur) {}              // IADE_AKTIF
    virtual void programBilgisi(const QString &metin) {}  // PRG_BILGI, status panel 5
    virtual void musteriIsimCubugu(bool gorunur) {}       // MUSTERIISIM
    virtual void yuruyenYazi(bool acik) {}                // YURUYENYAZI
    virtual void posResmi(const QImage &resim) {}         // POS_IMAGE (null: empty)
    virtual void altBanner(bool acik) {}                  // ALTBANNER
    virtual void fiyatSekmesi(bool gorunur) {}            // FIYATSEKMESI
    virtual void ustBanner() {}                           // USTBANNER "E"
};

// "E" switches on; anything else, NULL and "e" included, is off.
bool ayarAcik(const QString &deger);

// Reads the first row of tb_ayarlar in the order the settings depend on one
// another and applies each at once. Returns false when the table has no row
// (nothing changes then). Errors are thrown; what was read before stays.
bool loadCompanySettings(bx::db::Connection &db, TProperties &props, TAyar &ayar, CompanySettingsTarget &hedef);

} // namespace bx::settings
