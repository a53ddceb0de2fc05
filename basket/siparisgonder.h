#pragma once
// Sending the marked basket lines as an order ("Sipariş Gönder") and the
// shipping dialog "Sipariş Bilgi" it asks.
#include "basket/sepetortak.h"
#include "db/rowset.h"

#include <QString>
#include <functional>

namespace bx::db {
class Connection;
} // namespace bx::db

namespace bx::dialogs {
class Dialogs;
} // namespace bx::dialogs

namespace bx::signin {
class TProgramUser;
} // namespace bx::signin

namespace bx::basket {

class Sepet;
class SanalPos;
class SevkBilgi;

// The dialog binds to SevkBilgi; goster() shows it modally and returns true
// only when it was closed through an accepted "Tamam".
class ISevkBilgiView {
public:
    virtual ~ISevkBilgiView() = default;
    virtual bool goster(SevkBilgi &dialog) = 0;
};

class SevkBilgi {
public:
    SevkBilgi(db::Connection &c, dialogs::Dialogs &dialogs, const signin::TProgramUser &user, const SepetAyarlari &ayar);

    // Runs the shipping-type list and selects the starting row.
    void ac();
    // No rows: the box is a free text field.
    bool serbestMetin() const { return satirSayisi() == 0; }
    int satirSayisi() const { return m_tipler ? m_tipler->rowCount() : 0; }
    db::RowSetPtr tipler() const { return m_tipler; }

    int secili() const { return m_secili; }
    void setSecili(int row);
    // Free text typed by the user (no rows).
    QString yazilanTip;
    // Read-only fields following the choice.
    QString sonSiparis() const { return m_sonSiparis; }
    QString aciklama() const { return m_aciklama; }

    // "Bakiye Takibi": shown only with the setting; 0 "BVAR" (default), 1 "BYOK".
    bool bakiyeTakibiGorunur() const;
    int bakiyeSecim = 0;
    static QString bakiyeDeger(int i) { return i == 1 ? QStringLiteral("BYOK") : QStringLiteral("BVAR"); }
    static QString bakiyeMetin(int i)
    {
        return i == 1 ? QStringLiteral("BAKİYE TAKİBİ YAPILMASIN") : QStringLiteral("BAKİYE TAKİBİ VAR");
    }

    // "Tamam": false (with the message) while nothing usable is chosen.
    bool tamam();
    bool onaylandi() const { return m_onay; }

    // Results.
    QString sevkTipi() const;
    QString bakiyeTakibi() const;

private:
    db::Connection &m_c;
    dialogs::Dialogs &m_dialogs;
    const signin::TProgramUser &m_user;
    const SepetAyarlari &m_ayar;
    db::RowSetPtr m_tipler;
    int m_secili = -1;
    QString m_sonSiparis;
    QString m_aciklama;
    bool m_onay = false;
    QString deger(int row, const QString &field) const;
};

class SiparisGonder {
public:
    enum class Sonuc {
        Durdu,
        OdemeyeYonlendirildi,
        Kaydedildi,
        Kaydedilemedi,
        Mesgul
    };

    SiparisGonder(Sepet &sepet, SanalPos &pos);
    void setSevkBilgiView(ISevkBilgiView *view) { m_sevkView = view; }
    // The user record's customer loading (code, terminal number).
    void setMusteriYukle(std::function<void(const QString &, int)> fn) { m_musteriYukle = std::move(fn); }
    // The overdue-debt warning.
    void setVadeKontrol(std::function<void()> fn) { m_vadeKontrol = std::move(fn); }

    // actHemenSiparis ("Sipariş Gönder"). A press while a sending is running
    // is refused with Mesgul.
    Sonuc actHemenSiparis();

private:
    Sepet &m_sepet;
    SanalPos &m_pos;
    ISevkBilgiView *m_sevkView = nullptr;
    std::function<void(const QString &, int)> m_musteriYukle;
    std::function<void()> m_vadeKontrol;
    bool m_calisiyor = false;

    Sonuc gonder();
};

} // namespace bx::basket
