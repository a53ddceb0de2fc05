#pragma once
// The server's messages: the start-up message and the two message timers of
// the main window, which fetch what the server wants shown and open the
// message window for it.
#include "messaging/bildirim.h"

class QTimer;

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

// The start-up message and the two message timers.
class SunucuMesajlari {
public:
    // The caption and title come from the settings as they are when a message shows.
    SunucuMesajlari(db::Connection &db, const signin::TProgramUser &user, const settings::TProperties &ayarlar, dialogs::Dialogs &dialogs,
                    IBildirimView &view);

    // Right after sign-in: "EXEC ap_GetMessage ..." with place "A"; never
    // acknowledged. Errors are shown as "Hata : " and the text.
    void acilisMesaji();
    // tmrReklamTimer: ap_GetMessage, place "P", acknowledged by "INSERT".
    void tmrReklamTimer(QTimer *t = nullptr);
    // tmrReklam2Timer: ap_GetMessage2, place "P", acknowledged by "UPDATE".
    void tmrReklam2Timer(QTimer *t = nullptr);

    // A message window is open (no second one opens over it).
    bool mesajAcik() const { return m_acik; }

    static const QString kGetMessage;
    static const QString kGetMessage2;

private:
    db::Connection &m_db;
    const signin::TProgramUser &m_user;
    const settings::TProperties &m_ayarlar;
    dialogs::Dialogs &m_dialogs;
    IBildirimView &m_view;
    bool m_acik = false;

    // Runs the query and shows the first row's message; false when none came.
    bool getir(bool ikinci, const QString &yer, const QString &islem);
};

} // namespace bx::messaging
