#pragma once
// Error reports by mail over SMTP (libcurl).
#include <QString>
#include <QStringList>

namespace bx::settings {
class TProperties;
} // namespace bx::settings

namespace bx::errors {

// Where error reports go. The password is held decoded, only in memory.
struct MailSettings {
    QString host;
    int port = 587;
    QString userName; // sender account, also the sender address
    QString password;
    QString supportAddress;  // recipient of error reports
    QString displayName;     // sender name shown to the recipient
    int timeoutSeconds = 30; // whole conversation
    QString caFile;          // certificates to trust besides the system's; empty: the system's
};

class TMailSend {
public:
    TMailSend(QString host, QString senderName, QString password, QString userName);

    void setPort(int port) { m_port = port; }
    void setTimeoutSeconds(int seconds) { m_timeout = seconds; }
    void setCaFile(const QString &path) { m_caFile = path; }

    // Sends an HTML message in ISO-8859-9. Recipients are separated by "," or ";".
    // False when the server cannot be reached or refuses.
    bool SendMesaj(const QString &to, const QString &subject, const QStringList &body);

    // The reason of the last failure (never contains the password).
    const QString &lastError() const { return m_lastError; }

    // The message as it goes on the wire (headers and quoted-printable body).
    QByteArray composeMessage(const QStringList &to, const QString &subject, const QStringList &body) const;
    // Splits and checks an address text; empty when any address is unusable.
    static QStringList parseRecipients(const QString &to);

private:
    QString m_host;
    QString m_senderName;
    QString m_password;
    QString m_userName;
    int m_port = 587;
    int m_timeout = 30;
    QString m_caFile;
    QString m_lastError;
};

// The error-report service as installed; Ayarlar.ini may override each in its
// section "Mail" (Host, Port, User, Destek, CaFile). The password is `EmailPass`.
inline constexpr const char *kDefaultMailHost = "smtp.zelmaryazilim.com.tr";
inline constexpr const char *kDefaultMailUser = "hata@zelmaryazilim.com.tr";
inline constexpr const char *kDefaultSupportAddress = "destek@zelmaryazilim.com.tr";

MailSettings mailSettings(const settings::TProperties &properties);

} // namespace bx::errors
