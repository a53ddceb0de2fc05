#pragma once
// The data module: the two database connections, the sign-in check, the
// permissions of a customer at a terminal, the connection check and the
// service channel (announcement and keep-alive on TCP port 10255).
#include "db/connection.h"

#include <QObject>
#include <QTcpSocket>
#include <QTimer>
#include <functional>

namespace bx::dialogs {
class Dialogs;
} // namespace bx::dialogs

namespace bx::settings {
class TProperties;
} // namespace bx::settings

namespace bx::signin {

class TProgramUser;

// Permissions of one customer at one terminal (ap_CariYetkiGetir).
struct CariYetki {
    bool satirVar = false; // false: no row, tabs and columns keep their defaults
    bool SIPARIS_GECME = true;
    bool ARAMA_YAPSIN = true;
    bool HAREKET_GORME = true;
    bool YASLANDIRMA_GORME = true;
    bool POS_KULLANIM = true;
    bool BEKLEMEVRAK_GORME = true;
    bool ENCOKSATAN_GORME = true;
    bool REPXPERT_GORME = true;
    bool RESIM_GOSTER = true;
    bool MUADIL_GOSTER = true;
    bool MIKTAR_GOSTERME = false; // true hides the stock-quantity columns
};

class TDataListeModul : public QObject {
    Q_OBJECT
public:
    // Sign-in kind passed to the check.
    enum GirisTuru {
        GirisPlasiyer = 0,
        GirisMusteri = 1
    };
    // Result codes of the sign-in check.
    enum GirisSonucu {
        GirisGecerli = 0,
        GirisVeritabaniYok = 1,
        GirisTanimHatasi = 2,
        GirisSunucuYok = 3,
        GirisSifreYanlis = 7,
        GirisTerminalYok = 8,
    };
    static constexpr int ServisPortu = 10255;
    static constexpr int KontrolAraligi = 60000;

    TDataListeModul(settings::TProperties &properties, TProgramUser &user, dialogs::Dialogs &dialogs, QObject *parent = nullptr);
    ~TDataListeModul() override;

    bx::db::Connection dbSirket{QStringLiteral("dbSirket")};
    bx::db::Connection dbNetsis{QStringLiteral("dbNetsis")};
    QTimer tmrKontrol; // connection watchdog: keep-alive on the service channel

    // Returns one of GirisSonucu (or the server's own code). Errors of the
    // statement after the connection opened are thrown to the caller.
    int KullaniciGirisTest(const QString &kod, const QString &sifre, int tur, bool sadeceKontrol);
    // Message of the sign-in screen for a result code; empty for none.
    static QString girisMesaji(int sonuc);
    // Why the embedded database file did not open at the last check (the file
    // and the reason), or empty text.
    QString acilisHatasi() const { return m_acilisHatasi; }
    // True when the sign-in screen stays open for another try.
    static bool girisEkraniKalir(int sonuc) { return sonuc == GirisVeritabaniYok || sonuc == GirisSifreYanlis; }

    // Loads the permissions and sets SiparisGecebilme and Aramayapsin of the user.
    const CariYetki &YetkiYukle(const QString &cariKod, int terminalNo);
    const CariYetki &yetki() const { return m_yetki; }

    // Reopens the ordering database. On failure the user is told, the lost
    // connection handler runs (the program ends) and false is returned.
    bool BaglantiKontrol();
    // Called when the connection is found lost: clears the signed-in state and
    // closes the main window.
    std::function<void()> baglantiKoptu;

    // Opens the ERP company database with the company settings; false after
    // telling the user why.
    bool NetsisBaglan();

    // The application name the ordering connection was last opened with.
    QString baglantiEtiketi() const { return m_etiket; }
    // The program's file version, "%d.%d.%d.%d".
    static QString programVersiyonu();
    // MD5 of the password in the Turkish ANSI code page, 32 upper-case hex digits.
    static QString sifreOzeti(const QString &sifre);

    // Service channel (only when ZelmarHost is false).
    void AppUserKontrol();
    bool servisBagli() const;
    void servisKapat();
    void kontrolBaslat(); // after sign-in, only when ZelmarHost is false
    void kontrolDurdur();
    // For installations and tests that reach the service elsewhere: empty host
    // or port 0 keep the settings' values.
    void setServisAdresi(const QString &host, int port);
    QString servisHost() const;
    int servisPort() const { return m_servisPort > 0 ? m_servisPort : ServisPortu; }
    // Host and port tested before the sign-in (the database port of the service host).
    QString erisimHost() const;
    int erisimPort() const;
    void setErisimPort(int port) { m_erisimPort = port; }

private slots:
    void tmrKontrolTimer();

private:
    settings::TProperties &m_props;
    TProgramUser &m_user;
    dialogs::Dialogs &m_dialogs;
    CariYetki m_yetki;
    QString m_etiket;
    QString m_acilisHatasi;
    QTcpSocket m_servis;
    QString m_servisHost;
    int m_servisPort = 0;
    int m_erisimPort = 0;

    void sirketAc(const QString &uygulamaAdi);
    void servisSatiri(const QString &satir);
};

} // namespace bx::signin
