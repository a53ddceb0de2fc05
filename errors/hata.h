#pragma once
// Error capture: tells a lost connection from a program error, keeps the log
// beside the program, and drives the error dialog (report saved or mailed).
#include "errors/mailsend.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <memory>

namespace bx::dialogs {
class Dialogs;
} // namespace bx::dialogs

namespace bx::errors {

// True when the error text says the database connection is gone.
bool isConnectionLoss(const QString &message);

// Date and time as the Turkish short format shows them: 31.12.2026 14:05:09.
QString shortDateTime(const QDateTime &when);

// One log line: time, active window, an empty field, error class, message.
QString logLine(const QDateTime &when, const QString &windowName, const QString &className,
                const QString &message);
// The executable's path with the extension ".log".
QString defaultLogPath();
// Appends one line (the file is created when missing); false when it cannot be written.
bool appendLogLine(const QString &path, const QString &line);

// What the error dialog shows.
struct ErrorRecord {
    QDateTime time;      // when the dialog was shown
    QString caption;     // the main window's caption (company name)
    QString className;   // the error's class
    QString senderClass; // class of the object that raised it
    QString version;     // program version
    QString message;     // the error text itself

    // The dialog's description field.
    QString description() const;
};

// Who was working when the error came, for the report's header.
struct ReportContext {
    QString company;  // company setting `Company`
    QString cariKodu; // working customer
    QString cariIsim;
};

// The HTML error report, one entry per line.
QStringList htmlReport(const ErrorRecord &record, const ReportContext &context);

// What the dialog asks of its caller after a button.
enum class HataSonuc {
    Acik,
    Devam,
    Cikis
};

// Sends one report; replaceable so that the dialog can be driven without a network.
using MailSender = std::function<bool(const MailSettings &, const QString &to, const QString &subject,
                                      const QStringList &body)>;
MailSender smtpMailSender();

// The error dialog's choices, without the widget.
class HataDialog {
public:
    HataDialog(ErrorRecord record, ReportContext context, MailSettings mail, dialogs::Dialogs &dialogs,
               MailSender sender = smtpMailSender());

    const ErrorRecord &record() const { return m_record; }

    HataSonuc btnHataGonderClick();
    HataSonuc btnKaydetClick();
    HataSonuc btnDevamClick() { return HataSonuc::Devam; }
    HataSonuc btnCikisClick() { return HataSonuc::Cikis; }

private:
    ErrorRecord m_record;
    ReportContext m_context;
    MailSettings m_mail;
    dialogs::Dialogs &m_dialogs;
    MailSender m_sender;
};

// Shows the error dialog modally; returns what closed it (never Acik).
class IHataDialogView {
public:
    virtual ~IHataDialogView() = default;
    virtual HataSonuc exec(HataDialog &dialog) = 0;
};

// The program-wide handler for errors that no operation caught.
class ErrorCapture {
public:
    struct Hooks {
        std::function<void()> closeWaitPopup;   // the waiting popup, when shown
        std::function<void()> connectionCheck;  // a lost connection goes here and nowhere else
        std::function<void()> exitProgram;      // "Çıkış": sign out and close, no questions
        std::function<QString()> activeWindow;  // caption of the window in front
        std::function<QString()> sender;        // class of the object whose event raised it, when not given
        std::function<ReportContext()> context; // company and working customer, read when needed
        std::function<QDateTime()> now;         // the clock, replaceable in tests
    };

    ErrorCapture(dialogs::Dialogs &dialogs, IHataDialogView &view, MailSettings mail, Hooks hooks,
                 QString logPath = defaultLogPath(), QString version = {});

    void setMailSender(MailSender sender) { m_sender = std::move(sender); }
    const QString &logPath() const { return m_logPath; }

    // Handles one error. An error raised while the dialog is open waits until it closes.
    void handle(const QString &className, const QString &message, const QString &senderClass = {});
    void handle(const std::exception &error, const QString &senderClass = {});

private:
    struct Pending {
        QString className, message, senderClass;
    };
    void handleOne(const Pending &p);

    dialogs::Dialogs &m_dialogs;
    IHataDialogView &m_view;
    MailSettings m_mail;
    Hooks m_hooks;
    QString m_logPath;
    QString m_version;
    MailSender m_sender;
    QList<Pending> m_pending;
    bool m_busy = false;
};

} // namespace bx::errors
