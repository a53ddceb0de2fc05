#pragma once
// Requests and complaints ("İstek Öneri Bildirimi"): a free text stored as one
// row for the distributor.
#include <QString>

namespace bx::db {
class Connection;
}
namespace bx::dialogs {
class Dialogs;
}
namespace bx::signin {
class TProgramUser;
}

namespace bx::messaging {

class IstekSikayet {
public:
    IstekSikayet(db::Connection &db, const signin::TProgramUser &user, dialogs::Dialogs &dialogs);

    static const QString kBaslik;   // window caption
    static const QString kAciklama; // the line above the text box
    static const QString kBosMesaj; // refusal of an empty text
    static const QString kInsert;

    // "Gönder": true when the text was stored and the window closes. A fully
    // empty text is refused and the window stays; database errors are thrown
    // (the window stays open).
    bool btnGonderClick(const QString &metin);

private:
    db::Connection &m_db;
    const signin::TProgramUser &m_user;
    dialogs::Dialogs &m_dialogs;
};

} // namespace bx::messaging
