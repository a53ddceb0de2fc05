#pragma once
// The sign-in screen (TfrmGirisEkrani) without its widgets: the remembered
// values, the sign-in try and what is written back on close.
#include <QString>

struct AppContext;
class TCalisanCari;
class GuncellemeKontrol;

class TGirisEkrani {
public:
    TGirisEkrani(AppContext &ctx, TCalisanCari &cari, GuncellemeKontrol &guncelleme);

    // The screen's fields.
    QString kod;
    QString sifre;
    bool local = false;
    bool sifremiHatirla = false;

    // Provisioned sign-in kind (TDataListeModul::GirisTuru) and terminal number.
    int girisTuru() const { return m_girisTuru; }
    bool localGorunur() const;
    QString terminalMetni() const;      // "Terminal : " + number
    QString versiyonMetni() const;      // "Versiyon: " + file version

    // On show: the remembered code, switches and password.
    void goster();
    // "Giriş": true when the screen closes (signed in, or the program ends).
    bool kabul();
    // True while a close request may start a check; false while one runs.
    bool kontrolSerbest() const { return m_serbest; }
    // On close, whatever the outcome.
    void kapanis();

    // Outcome for the main window.
    bool girisYapildi = false;
    bool sifreDegismeli = false;
    int sonSonuc = -1;

private:
    AppContext &m_ctx;
    TCalisanCari &m_cari;
    GuncellemeKontrol &m_guncelleme;
    int m_girisTuru = 1;
    bool m_serbest = true;
};
