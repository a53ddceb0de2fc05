#pragma once
// Small features of the main window that hand the user over to a web page or
// show a small window: the chat link to the representative, the returns
// page, the external catalogue page, the customer information and the about window.
#include <QList>
#include <QPair>
#include <QString>

class TAyar;
class TProgramUser;
class TProperties;
namespace bx { class Dialogs; }
namespace bx::db { class Connection; }

namespace bx::messaging {

// The chat service's click-to-chat address ("[Web] Sohbet" in Ayarlar.ini).
QString sohbetServisi(const TProperties &p);
inline const QString kVarsayilanSohbetServisi = QStringLiteral("https://api.whatsapp.com/");

// The chat address for a mobile number as the contact panel shows it: the
// service, "send?phone=9" and the number without its spaces (so "0 532 ..."
// becomes the international 90532...). At most 299 characters.
QString sohbetAdresi(const QString &servis, const QString &cepTel);

// cxImage2Click: opens the chat with the representative; nothing without a number.
void sohbetAc(Dialogs &dialogs, const QString &servis, const QString &cepTel);

// The returns page: each showing registers a return request and opens the
// returns web page with its number.
class TIadeSayfasi {
public:
    TIadeSayfasi(db::Connection &db, const TProgramUser &user, const TProperties &ayarlar, Dialogs &dialogs);

    static const QString kMetin;     // what the page reads while the browser opens

    // TabIadeShow: calls ap_IadeIstekKaydet; when the server gave a number,
    // opens the returns page for it. Returns the number (0: nothing opened).
    // Errors (a number that is not one included) are thrown; nothing opens then.
    int TabIadeShow();

    static QString iadeAdresi(const QString &iadeUrl, int iadeNo);

private:
    db::Connection &m_db;
    const TProgramUser &m_user;
    const TProperties &m_ayarlar;
    Dialogs &m_dialogs;
};

// The external catalogue page ("Repxpert"): loaded on its first showing only.
class TKatalogSayfasi {
public:
    explicit TKatalogSayfasi(const TAyar &ayar) : m_ayar(ayar) {}
    // tabTeccatShow: true when the browser must go to adres() now.
    bool tabTeccatShow();
    bool yuklendi() const { return m_yuklendi; }
    QString adres() const;

private:
    const TAyar &m_ayar;
    bool m_yuklendi = false;
};

// "Müşteri Bilgileri": captions and values, in order.
QList<QPair<QString, QString>> musteriBilgileri(const TProgramUser &u);

// The about window.
inline const QString kHakkindaBaslik = QStringLiteral("Zelmar Yazılım");
QString hakkindaSurum();

} // namespace bx::messaging
