#pragma once
// The settings object: values built into the program, the connection values
// of the local settings file "Ayarlar.ini" (read on demand and deciphered),
// and the company settings filled after sign-in.
#include "util/error.h"
#include "util/inifile.h"

#include <QString>
#include <QStringList>

namespace bx::settings {

// A value that the settings file holds but that cannot be deciphered. It is
// reported as what it is: read as empty it would send the program to the
// embedded database, or elsewhere, as if nothing were wrong.
class AyarBozuk : public util::Error {
public:
    AyarBozuk(const QString &anahtar, const QString &dosya);
    const QString &anahtar() const { return m_anahtar; } // "[Connect] Host"
    const QString &dosya() const { return m_dosya; }

private:
    QString m_anahtar;
    QString m_dosya;
};

class TProperties {
public:
    // settingsFolder: where "Ayarlar.ini" lies; empty = the program's folder,
    // or the user's configuration folder when the program's folder is not
    // writable. onReadError receives (title, text) when the file cannot be
    // read.
    explicit TProperties(const QString &settingsFolder = QString(), util::IniErrorSink onReadError = {});

    // The same folder for the program and the installation tool, whatever
    // the running executable is called.
    static QString defaultSettingsFolder();
    static QString userSettingsFolder();
    QString settingsFolder() const { return m_folder; }
    QString settingsFile() const;
    // Optional file holding this installation's settings key (owner-only).
    QString programKeyFile() const;
    // Why the key file could not be used (it is there but cannot be read, or
    // holds no usable key), or empty text. While it is set nothing is
    // deciphered or enciphered: values read as damaged and writes fail; the
    // built-in key is never taken instead.
    QString keyError() const { return m_keyError; }
    void setReadErrorSink(util::IniErrorSink sink) { m_onReadError = std::move(sink); }

    // Connection values. Only an absent or empty Host means the embedded
    // database; one that cannot be deciphered throws AyarBozuk.
    QString GetHostName();
    QString GetServisHost();
    // Throws util::ConvertError when the stored port is not a number, and
    // AyarBozuk when it cannot be deciphered.
    int GetPort();
    void SetLocalConnection(bool on);
    bool LocalConnection() const { return FLocalConnection; }

    // The enciphered values that are present but cannot be deciphered, as
    // "[Section] Key", in the order of the file's sections.
    QStringList bozukDegerler() const;

    // Stored credentials, deciphered (AyarBozuk when they cannot be). Never log or show them.
    QString databaseUser() const;
    QString databasePassword() const;
    QString databaseName() const;
    QString erpDatabaseUser() const;
    QString emailPassword() const;

    // The remembered state of the sign-in screen.
    QString lastSignInCode() const;
    bool localSwitch() const;
    bool rememberPassword() const;
    // The remembered password as the file keeps it: enciphered by the
    // sign-in's password store; empty unless remembered.
    QString rememberedPasswordText() const;
    bool writeLastSignIn(const QString &code, int terminalNo);
    // The switches, and the password text as the store enciphered it; an
    // empty password is stored when remember is off.
    bool writeSignInScreen(bool local, bool remember, const QString &encipheredPassword);

    // The password given to new accounts; signing in with it forces a change.
    QString initialPassword() const;

    // Terminal provisioning: number and sign-in kind (0 customer, 1 representative).
    int terminalNo() const;
    int terminalKind() const;

    // The embedded database file, absolute; a relative stored value lies
    // beside the settings file.
    QString embeddedDbPath() const;

    // The distributor's OEM price page (`[Web] OemFiyat`).
    QString oemFiyatAdresi() const;

    // Written by the installation tool; values are enciphered here. A value
    // that could not be read back exactly (a control character such as a tab)
    // is refused: false, nothing written.
    bool writeConnection(const QString &host, const QString &hostLocal, const QString &port);
    bool writeTerminal(int no, int kind);
    bool writeEmbeddedPath(const QString &path);
    bool writeCredentials(const QString &user, const QString &password, const QString &database);
    bool writeErpDatabaseUser(const QString &user);
    bool writeEmailPassword(const QString &password);

    // Windows: SQL Server client alias for the default server; elsewhere
    // nothing is written and the result is false.
    bool writeClientAlias() const;

    // The settings ciphers under this installation's key.
    QString encipher(const QString &plain) const;
    QString decipher(const QString &enciphered, bool *ok = nullptr) const;

    // Switch text: -1/0 as written, "True"/"False" also read. Anything else
    // gives def.
    static bool parseSwitch(const QString &text, bool def);
    static QString switchText(bool on) { return on ? QStringLiteral("-1") : QStringLiteral("0"); }

    // Keys of the settings file.
    static inline const QString kFileName = QStringLiteral("Ayarlar.ini");
    static inline const QString kConnect = QStringLiteral("Connect");
    static inline const QString kGiris = QStringLiteral("Giris");
    static inline const QString kTerminal = QStringLiteral("Terminal");

    // Fixed values of the installation.
    static const QString kDefaultServer; // the current server address
    static const QString kRetiredServer; // replaced by kDefaultServer on start
    static constexpr int kAliasPort = 2500;

    // ---- built-in values ---------------------------------------------
    QString FUserName; // enciphered
    QString FPassword; // enciphered
    QString FProgramKey;
    QString FDatabase;  // enciphered
    QString FErpUser;   // enciphered; database user of the ERP company
    QString FEmailPass; // 6-bit encoded
    QString FCompanyWeb;
    QString FCompanyBr;
    bool FAracMarka = false;
    bool FGirisResmi = true;
    bool FLocalConnection = false;
    QString FHostName;
    QString FServisHost;

    const QString &UserName() const { return FUserName; }
    const QString &Password() const { return FPassword; }
    const QString &ProgramKey() const { return FProgramKey; }
    const QString &DataBase() const { return FDatabase; }
    const QString &EmailPass() const { return FEmailPass; }
    const QString &CompanyWeb() const { return FCompanyWeb; }
    const QString &CompanyBr() const { return FCompanyBr; }
    bool AracMarka() const { return FAracMarka; }
    bool GirisResmi() const { return FGirisResmi; }

    bool ZelmarHost = true;
    int EuroID = 2;
    int DolarID = 1;
    int StokDurum = 1;
    QString StokDurumCaption = QStringLiteral("Stok Durum");
    QString StokDurumCaption1 = QStringLiteral("?");
    QString StokDurumCaption2 = QStringLiteral("?");
    int BannerHeight = 150;
    int BannerWidth = 345;
    int FooterHeight = 60;
    int FooterWidth = 900;
    int WebBannerHeight = 300;
    int WebBannerWidth = 1200;
    QString FirmaUnvan;
    QString MusteriID = QStringLiteral("8");
    bool OzelYaslandirma = false;

    // ---- look of the screens (Windows colour values, 0x00BBGGRR) -----
    QString FP_Skin = QStringLiteral("Stardust");
    int FP_FormColor = 15397364;
    int FP_FormTextColor = 0;
    int FP_TopBarColorStart = 159;
    int FP_TopBarColorStop = 0xFFFFFF;
    int FP_TopBarTextColor = 0;
    int FP_TopBarButtonColorStart = 12578303;
    int FP_TopBarButtonColorStop = 5421823;
    int FP_NameBarColorStar = 0xFFFFFF;
    int FP_NameBarColorStop = 13158600;
    int FP_NameBarTextColor = 1912888;
    int FP_HeaderTextColor = 0;
    int FP_GridFirstColor = 0xFFFFFF;
    int FP_GridNextColor = 15522515;
    int FP_GridCostCoulmn = 14069663;
    int FP_GridKmpColor = 13041606;
    int FP_GridActiveColor = 191;
    int FP_GridActiveTextColor = 0xFFFFFF;
    int FP_ComponentsFocusColor = 0xFFFFFF;
    int FP_GroupColor = 14069663;

    // ---- company settings (filled after sign-in) ---------------------
    QString IskKolon1, IskKolon2, IskKolon3, IskKolon4, IskKolon5, IskKolon6, IskKolon7;
    QString CepIsk;
    bool SanalPos = false;
    QString SanalPosUrl;
    QString SanalPOsUrl2;
    bool DovizVisible = false;
    bool MinSiparisGelsin = false;
    bool IsPlasiyerChange = false;
    bool SiparisLimitAktif = false;
    double SiparisLimitTutar = 0;
    QString SiparisLimitMesaj;
    bool KargoLimitAktif = false;
    double KargoLimitTutar = 0;
    QString KargoLimitMesaj;
    bool FaturaKilit = false;
    bool TumKilit = false;
    QString FaturaMesaj;
    QString TumMesaj;
    bool Vade_UyariSistemi = false;
    double Vade_AltLimit = 0;
    int Vade_GecmisGun = 0;
    QString Vade_Mesaj;
    bool IsIrsaliye = false;
    bool IsSepetSorgu = false;
    bool IsPrintCheck = false;
    bool IsHesapPassword = false;
    QString Company;
    QString MesajBaslik;     // title line of the server's messages
    bool KalemNot = false;
    bool BakiyeTakibi = false;
    QString ProjeKodu;
    bool ProjeAktif = false;
    bool CokluCari = false;
    QString AktarimSirketi;
    bool MuadilVarYok = false;
    bool EkrarKarartma = false;
    bool IsCokluSube = false;
    bool IrsaliyeOzelBasim = false;
    QString vtHostName;
    QString vtUserName;
    QString vtPassword;
    bool MuadilUygulama = false;
    bool PuanUygulamasi = false;
    bool PuanDeger = false;
    bool SiparisDegisim = false;
    bool SiparisIskontoDegistiremesin = false;
    bool PosExternal = false;
    QString IadeUrl;

private:
    QString read(const QString &section, const QString &key, const QString &def = QString()) const;
    bool write(const QString &section, const QString &key, const QString &value) const;
    bool writeEnciphered(const QString &section, const QString &key, const QString &plain) const;
    void readKeyFile();
    QString readHost() const;
    // A stored enciphered value, deciphered; empty when absent or stored empty.
    QString readEnciphered(const QString &section, const QString &key, const QString &def = QString()) const;
    QString decipherStored(const QString &value, const QString &key) const;
    void migrateAddress();

    QString m_folder;
    util::IniErrorSink m_onReadError;
    QString m_keyError;
    mutable util::IniCache m_ini;
};

} // namespace bx::settings
