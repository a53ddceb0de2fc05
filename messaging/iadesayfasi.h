#pragma once
// The returns page (tab "İade"): each showing registers a return request with
// the server and opens the returns web site for it.
#include <QString>

namespace bx::db {
class Connection;
}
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

// The returns page: each showing registers a return request and opens the
// returns web page with its number.
class IadeSayfasi {
public:
    IadeSayfasi(db::Connection &db, const signin::TProgramUser &user, const settings::TProperties &ayarlar, dialogs::Dialogs &dialogs);

    static const QString kMetin; // what the page reads while the browser opens

    // TabIadeShow: calls ap_IadeIstekKaydet; when the server gave a number,
    // opens the returns page for it. Returns the number (0: nothing opened).
    // Errors (a number that is not one included) are thrown; nothing opens then.
    int TabIadeShow();

    static QString iadeAdresi(const QString &iadeUrl, int iadeNo);

private:
    db::Connection &m_db;
    const signin::TProgramUser &m_user;
    const settings::TProperties &m_ayarlar;
    dialogs::Dialogs &m_dialogs;
};

} // namespace bx::messaging
