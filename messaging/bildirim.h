#pragma once
// The message window (TfrmBildirim) without its widgets: what it shows, its
// size, and the acknowledgement that tells the server who saw the message.
#include "messaging/izleyici.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace bx::db {
class Connection;
}

namespace bx::messaging {

// What the message window shows and how it acknowledges.
struct MesajBilgisi {
    QString tip;      // TIP: "M" text, "R" picture, anything else shows an empty window
    QString metin;    // ACIKLAMA
    QByteArray resim; // RESIM, PNG
    QString yer;      // "A" at start-up, "P" periodic
    QString islem;    // "INSERT" or "UPDATE"
    int id = 0;       // INCKEYNO
};

// The message window's logic: what it shows, its size, and the acknowledgement
// written when it closes.
class Bildirim {
public:
    Bildirim(db::Connection &db, const Izleyici &izleyici, const MesajBilgisi &mesaj, const QString &firma,
             const QString &mesajBaslik);

    const MesajBilgisi &mesaj() const { return m_mesaj; }
    QString baslik() const { return m_firma; }             // window caption: the company name
    QString mesajBasligi() const { return m_mesajBaslik; } // the red title line of a text message
    bool metinGoster() const { return m_mesaj.tip == QLatin1String("M"); }
    bool resimGoster() const { return m_mesaj.tip == QLatin1String("R"); }
    // The picture of a picture message; null when it does not decode.
    QImage resim() const { return m_resim; }
    // 400 x 250; a picture message takes its picture's size, or 408 x 371
    // when the picture cannot be sized.
    QSize boyut() const;

    // The window has closed (a click anywhere closes it). A periodic message is
    // acknowledged: "INSERT" adds a row, anything else updates the time of the
    // last showing. A start-up message writes nothing. Database errors are
    // thrown. Runs once.
    void kapat();
    bool kapandi() const { return m_kapandi; }

    static constexpr QSize kVarsayilanBoyut{400, 250};
    static constexpr QSize kResimsizBoyut{408, 371};

private:
    db::Connection &m_db;
    Izleyici m_izleyici;
    MesajBilgisi m_mesaj;
    QString m_firma;
    QString m_mesajBaslik;
    QImage m_resim;
    bool m_kapandi = false;
};

// Shows a message window modally; returns when it has closed. The caller
// writes the acknowledgement.
class IBildirimView {
public:
    virtual ~IBildirimView() = default;
    virtual void bildirimGoster(Bildirim &bildirim) = 0;
};

} // namespace bx::messaging
