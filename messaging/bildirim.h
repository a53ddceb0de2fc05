#pragma once
// Server messages: the message window (TfrmBildirim) without its widgets, and
// the start-up message and the two message timers of the main window that
// fetch what the server wants shown.
#include "messaging/izleyici.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

class QTimer;
class TProgramUser;
class TProperties;
namespace bx { class Dialogs; }
namespace bx::db { class Connection; }

namespace bx::messaging {

// What the message window shows and how it acknowledges.
struct MesajBilgisi {
    QString tip;          // TIP: "M" text, "R" picture, anything else shows an empty window
    QString metin;        // ACIKLAMA
    QByteArray resim;     // RESIM, PNG
    QString yer;          // "A" at start-up, "P" periodic
    QString islem;        // "INSERT" or "UPDATE"
    int id = 0;           // INCKEYNO
};

// The message window's logic: what it shows, its size, and the acknowledgement
// written when it closes.
class TBildirim {
public:
    TBildirim(db::Connection &db, const Izleyici &izleyici, const MesajBilgisi &mesaj, const QString &firma,
              const QString &mesajBaslik);

    const MesajBilgisi &mesaj() const { return m_mesaj; }
    QString baslik() const { return m_firma; }              // window caption: the company name
    QString mesajBasligi() const { return m_mesajBaslik; }  // the red title line of a text message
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
    virtual void bildirimGoster(TBildirim &bildirim) = 0;
};

// The start-up message and the two message timers.
class TSunucuMesajlari {
public:
    // The caption and title come from the settings as they are when a message shows.
    TSunucuMesajlari(db::Connection &db, const TProgramUser &user, const TProperties &ayarlar, Dialogs &dialogs,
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
    const TProgramUser &m_user;
    const TProperties &m_ayarlar;
    Dialogs &m_dialogs;
    IBildirimView &m_view;
    bool m_acik = false;

    // Runs the query and shows the first row's message; false when none came.
    bool getir(bool ikinci, const QString &yer, const QString &islem);
};

} // namespace bx::messaging
