#pragma once
// Requests and complaints ("İstek Öneri Bildirimi"): a free text stored as one
// row for the distributor.
#include <QString>

class TProgramUser;
namespace bx { class Dialogs; }
namespace bx::db { class Connection; }

namespace bx::messaging {

class TIstekSikayet {
public:
    TIstekSikayet(db::Connection &db, const TProgramUser &user, Dialogs &dialogs);

    static const QString kBaslik;      // window caption
    static const QString kAciklama;    // the line above the text box
    static const QString kBosMesaj;    // refusal of an empty text
    static const QString kInsert;

    // "Gönder": true when the text was stored and the window closes. A fully
    // empty text is refused and the window stays; database errors are thrown
    // (the window stays open).
    bool btnGonderClick(const QString &metin);

private:
    db::Connection &m_db;
    const TProgramUser &m_user;
    Dialogs &m_dialogs;
};

} // namespace bx::messaging
