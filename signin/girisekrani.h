#pragma once
// The sign-in screen (TfrmGirisEkrani) without its widgets: the remembered
// values, the sign-in try and what is written back on close.
#include "signin/girissifrekasasi.h"

#include <QImage>
#include <QString>

namespace bx::signin {

struct AppContext;
class CalisanCari;
class GuncellemeKontrol;

class GirisEkrani {
public:
    GirisEkrani(AppContext &ctx, CalisanCari &cari, GuncellemeKontrol &guncelleme);

    // The screen's fields.
    QString kod;
    QString sifre;
    bool local = false;
    bool sifremiHatirla = false;

    // Provisioned sign-in kind (TDataListeModul::GirisTuru) and terminal number.
    int girisTuru() const { return m_girisTuru; }
    bool localGorunur() const;
    QString terminalMetni() const; // "Terminal : " + number
    QString versiyonMetni() const; // "Versiyon: " + file version

    // On show: the remembered code, switches and password (deciphered by the
    // password store of this user; the file holds it enciphered, never in a
    // reversible encoding).
    void goster();

    // The picture of the screen: fetched from the company's web site into
    // "Media/Giris.jpg" under `klasor` (the program's folder when empty). When
    // the site does not answer, or fetching is off, the built-in picture is
    // shown; a failed download or a picture that does not load leaves the area empty.
    struct Resim {
        bool yerlesik = false; // show the program's own picture
        QImage resim;          // null: the area stays empty
    };
    Resim girisResmi(const QString &klasor = QString());
    // The same from the two settings it reads, for a worker of the screen.
    static Resim girisResmi(bool girisResmiAcik, const QString &companyWeb, const QString &klasor);
    // "Giriş": true when the screen closes (signed in, or the program ends).
    bool kabul();
    // True while a close request may start a check; false while one runs.
    bool kontrolSerbest() const { return m_serbest; }
    // On close, whatever the outcome: the switches, and the password
    // enciphered when "Şifremi Hatırla" is on (empty otherwise).
    void kapanis();

    // "Port Kontrol": is the service port ("Zelmar Port") and the database
    // port ("SQL Port") of the server reachable.
    struct PortDurumu {
        bool servis = false;
        bool veritabani = false;
    };
    PortDurumu portKontrol();

    // Outcome for the main window.
    bool girisYapildi = false;
    bool sifreDegismeli = false;
    int sonSonuc = -1;

private:
    AppContext &m_ctx;
    CalisanCari &m_cari;
    GuncellemeKontrol &m_guncelleme;
    GirisSifreKasasi m_kasa;
    int m_girisTuru = 1;
    bool m_serbest = true;
};

} // namespace bx::signin
