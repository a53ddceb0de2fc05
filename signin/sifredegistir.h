#pragma once
// Changing the password of the signed-in account (screen TfrmSifreDegistir).
// The server keeps digests only; the digest is the one the sign-in sends.
#include <QString>

namespace bx::signin {

struct AppContext;

class SifreDegistir {
public:
    enum Alan {
        EskiSifre,
        YeniSifre,
        SifreTekrari
    };

    struct Sonuc {
        bool degisti = false;  // the screen closes
        Alan odak = EskiSifre; // field that gets the focus when it stays open
    };

    // zorunlu: the forced form after a sign-in with the initial password.
    SifreDegistir(AppContext &ctx, bool zorunlu);

    bool Zorunlu;

    // "Tamam". Database errors go to the error capture and leave the stored
    // password unchanged.
    Sonuc tamam(const QString &eski, const QString &yeni, const QString &tekrar);
    // "İptal" or the close box: false (after telling why) while the change is forced.
    bool kapatilabilir();

    // Customer accounts keep one password per terminal, columns sifre1..sifre12.
    static bool musteriYolu(int kullaniciTipi) { return kullaniciTipi == 0 || kullaniciTipi == 3 || kullaniciTipi == 4; }

private:
    AppContext &m_ctx;
    Sonuc degistir(const QString &eski, const QString &yeni);
};

} // namespace bx::signin
