#pragma once
// Small features of the main window that hand the user over to a web page or
// show a small window: the chat link to the representative, the returns
// page, the external catalogue page, the customer information and the about window.
#include <QList>
#include <QPair>
#include <QString>

namespace bx::dialogs {
class Dialogs;
}
namespace bx::settings {
class TProperties;
}
namespace bx::signin {
class TProgramUser;
}

namespace bx::messaging {

// The chat service's click-to-chat address ("[Web] Sohbet" in Ayarlar.ini).
QString sohbetServisi(const settings::TProperties &p);
inline const QString kVarsayilanSohbetServisi = QStringLiteral("https://api.whatsapp.com/");

// The chat address for a mobile number as the contact panel shows it: the
// service, "send?phone=9" and the number without its spaces (so "0 532 ..."
// becomes the international 90532...). At most 299 characters.
QString sohbetAdresi(const QString &servis, const QString &cepTel);

// cxImage2Click: opens the chat with the representative; nothing without a number.
void sohbetAc(dialogs::Dialogs &dialogs, const QString &servis, const QString &cepTel);

// "Müşteri Bilgileri": captions and values, in order.
QList<QPair<QString, QString>> musteriBilgileri(const signin::TProgramUser &u);

// The about window.
inline const QString kHakkindaBaslik = QStringLiteral("Zelmar Yazılım");
QString hakkindaSurum();

} // namespace bx::messaging
