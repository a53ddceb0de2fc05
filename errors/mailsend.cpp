/*
 * Turns a report into an HTML mail and hands it to an SMTP server through libcurl. SendMesaj
 * checks the recipients, server and sender first, then has composeMessage build the whole message
 * in memory, which libcurl pulls piece by piece through readBody. Header text and body are
 * converted to ISO-8859-9 and encoded so that only ASCII is left of them. mailSettings gathers the
 * values a caller needs to construct and set up the sender; port, timeout and certificate file go
 * in through setters before sending.
 */
#include "errors/mailsend.h"

#include "settings/properties.h"
#include "util/inifile.h"
#include "util/turkish.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>

#include <curl/curl.h>
#include <cstring>
#include <mutex>

namespace bx::errors {

namespace {

void initCurl()
{
    // The flag makes concurrent first sends wait for one global initialisation, which not every
    // libcurl build can run from several threads at once.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Printable ASCII only: a tab or other control character also gives false, so such header text is
// encoded. Empty text gives true.
bool isAscii(const QString &s)
{
    for (const QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E) return false;
    return true;
}

// Header text that stays on its line: no CR or LF may reach the header block.
QString oneLine(QString s)
{
    s.replace(QRegularExpression(QStringLiteral("[\\r\\n]+")), QStringLiteral(" "));
    return s;
}

// RFC 2047 encoded words in ISO-8859-9, each short enough for one header line.
QByteArray encodedWords(const QString &text)
{
    const QByteArray bytes = util::toLatin5(text);
    QByteArray out;
    // 42 bytes become 56 Base64 characters, and with the 15 before and 2 after make 73, under the
    // limit of 75 for an encoded word. ISO-8859-9 has one byte per character, so a cut never
    // splits a letter.
    for (qsizetype i = 0; i < bytes.size(); i += 42) {
        if (!out.isEmpty()) out += "\r\n ";
        out += "=?iso-8859-9?B?" + bytes.mid(i, 42).toBase64() + "?=";
    }
    return out;
}

// Expects one line without its line break; a CR or LF inside would come out as =0D or =0A instead
// of ending the line.
QByteArray quotedPrintable(const QByteArray &line)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    int col = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const uchar c = uchar(line[i]);
        // A space or tab at the end of the line is escaped, because mail servers may strip
        // trailing blanks.
        const bool last = i == line.size() - 1;
        QByteArray piece;
        if ((c >= 33 && c <= 126 && c != '=') || ((c == ' ' || c == '\t') && !last))
            piece = QByteArray(1, char(c));
        else
            piece = QByteArray{"="} + hex[c >> 4] + hex[c & 15];
        // Column 76 is kept for the "=" of a soft break. Testing the whole piece keeps an escape
        // such as =3D from being split over two lines.
        if (col + piece.size() > 75) {
            out += "=\r\n";
            col = 0;
        }
        out += piece;
        col += int(piece.size());
    }
    return out;
}

struct Upload {
    QByteArray data;
    qsizetype pos = 0;
};

size_t readBody(char *buffer, size_t size, size_t items, void *user)
{
    auto *up = static_cast<Upload *>(user);
    // Never copies more than the remainder; once all is read this is 0, which tells libcurl that
    // the upload has ended.
    const size_t n = qMin(size * items, size_t(up->data.size() - up->pos));
    std::memcpy(buffer, up->data.constData() + up->pos, n);
    up->pos += qsizetype(n);
    return n;
}

} // namespace

// All four arguments are strings, so a swapped order still compiles: the password comes before the
// user name.
TMailSend::TMailSend(QString host, QString senderName, QString password, QString userName)
    : m_host(std::move(host)), m_senderName(std::move(senderName)), m_password(std::move(password)),
      m_userName(std::move(userName))
{
}

QStringList TMailSend::parseRecipients(const QString &to)
{
    static const QRegularExpression address(QStringLiteral("^[^\\s<>@,;\"]+@[^\\s<>@,;\"]+$"));
    QStringList out;
    for (QString part : to.split(QRegularExpression(QStringLiteral("[,;]")), Qt::SkipEmptyParts)) {
        part = part.trimmed();
        if (part.isEmpty()) continue;
        // "Name <a@b>" keeps only the address.
        const int lt = int(part.lastIndexOf(u'<'));
        if (lt >= 0 && part.endsWith(u'>')) part = part.mid(lt + 1, part.size() - lt - 2).trimmed();
        // One bad address rejects the whole list, so a report is never sent to only some
        // recipients. Blank parts are skipped: "Ali <a@b>;; c@d" gives a@b and c@d. A comma inside
        // a display name also splits, and usually makes the list invalid.
        if (!address.match(part).hasMatch()) return {};
        out << part;
    }
    return out;
}

QByteArray TMailSend::composeMessage(const QStringList &to, const QString &subject, const QStringList &body) const
{
    QByteArray from;
    const QString name = oneLine(m_senderName);
    // Backslashes are doubled before quotes are escaped; the other way round, the backslashes
    // added for the quotes would be doubled too.
    if (name.isEmpty())
        from = m_userName.toUtf8();
    else if (isAscii(name))
        from = "\"" + QString(name).replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\"")).toUtf8()
               + "\" <" + m_userName.toUtf8() + ">";
    else
        from = encodedWords(name) + " <" + m_userName.toUtf8() + ">";

    const QString subj = oneLine(subject);
    QByteArray msg;
    msg += "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toUtf8() + "\r\n";
    msg += "From: " + from + "\r\n";
    msg += "To: " + to.join(QStringLiteral(", ")).toUtf8() + "\r\n";
    msg += "Subject: " + (isAscii(subj) ? subj.toUtf8() : encodedWords(subj)) + "\r\n";
    const int at = int(m_userName.indexOf(u'@'));
    const QString domain = at >= 0 ? m_userName.mid(at + 1) : QStringLiteral("localhost");
    msg += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toUtf8() + "@" + domain.toUtf8() + ">\r\n";
    msg += "MIME-Version: 1.0\r\n";
    msg += "Content-Type: text/html; charset=iso-8859-9\r\n";
    msg += "Content-Transfer-Encoding: quoted-printable\r\n\r\n";

    // An entry may itself hold several lines, so all are joined and split again at any kind of
    // line break; each then ends in CRLF.
    const QStringList lines = body.join(u'\n').split(QRegularExpression(QStringLiteral("\\r\\n|\\r|\\n")));
    for (const QString &line : lines)
        msg += quotedPrintable(util::toLatin5(line)) + "\r\n";
    return msg;
}

bool TMailSend::SendMesaj(const QString &to, const QString &subject, const QStringList &body)
{
    m_lastError.clear();
    const QStringList recipients = parseRecipients(to);
    if (recipients.isEmpty()) {
        m_lastError = QStringLiteral("Alıcı adresi geçersiz");
        return false;
    }
    QUrl url;
    url.setScheme(QStringLiteral("smtp"));
    url.setHost(m_host, QUrl::StrictMode);
    url.setPort(m_port);
    // Strict parsing leaves the URL invalid when the host holds characters a host name cannot
    // have.
    if (m_host.trimmed().isEmpty() || !url.isValid() || url.host().isEmpty()) {
        m_lastError = QStringLiteral("Posta sunucusu geçersiz");
        return false;
    }
    // An empty user name is allowed: it means no login and the empty envelope sender "<>".
    if (!m_userName.isEmpty() && !parseRecipients(m_userName).size()) {
        m_lastError = QStringLiteral("Gönderen adresi geçersiz");
        return false;
    }

    initCurl();
    CURL *curl = curl_easy_init();
    if (!curl) {
        m_lastError = QStringLiteral("Posta bağlantısı kurulamadı");
        return false;
    }
    // libcurl keeps only pointers to this upload, the recipient list and the error buffer, so all
    // three must live until the transfer ends.
    Upload upload{composeMessage(recipients, subject, body)};
    const QByteArray urlText = url.toString(QUrl::FullyEncoded).toUtf8();
    const QByteArray mailFrom = "<" + m_userName.toUtf8() + ">";
    const QByteArray user = m_userName.toUtf8();
    const QByteArray pass = m_password.toUtf8();
    const QByteArray caFile = QFile::encodeName(m_caFile);
    curl_slist *rcpt = nullptr;
    for (const QString &r : recipients)
        rcpt = curl_slist_append(rcpt, QByteArray("<" + r.toUtf8() + ">").constData());
    char errbuf[CURL_ERROR_SIZE] = {0};

    curl_easy_setopt(curl, CURLOPT_URL, urlText.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, mailFrom.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, rcpt);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, readBody);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(upload.data.size()));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Connecting gets at most 15 seconds of the total: a timeout of 30 gives 15, one of 8 gives 8.
    // The lower bound of 1 matters because libcurl reads 0 as its default here and as no limit for
    // the whole transfer.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(qMax(1, qMin(m_timeout, 15))));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, long(qMax(1, m_timeout)));
    if (!caFile.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.constData());
    if (!m_userName.isEmpty()) {
        // A password never crosses the wire in the clear: with a login, TLS is a must.
        curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, pass.constData());
    } else {
        curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
    }

    const CURLcode rc = curl_easy_perform(curl);
    // libcurl may fail without filling the buffer; its zeroed first byte then selects the general
    // text for the code.
    if (rc != CURLE_OK)
        m_lastError = QString::fromUtf8(errbuf[0] ? errbuf : curl_easy_strerror(rc));
    curl_slist_free_all(rcpt);
    curl_easy_cleanup(curl);
    return rc == CURLE_OK;
}

MailSettings mailSettings(const settings::TProperties &properties)
{
    MailSettings m;
    const QString file = properties.settingsFile();
    const QString section = QStringLiteral("Mail");
    m.host = util::iniRead(file, section, QStringLiteral("Host"), QString::fromLatin1(kDefaultMailHost));
    bool ok = false;
    const int port = util::iniRead(file, section, QStringLiteral("Port")).toInt(&ok);
    // A missing, non-numeric or out-of-range port, such as 70000, leaves the default of 587.
    if (ok && port > 0 && port < 65536) m.port = port;
    m.userName = util::iniRead(file, section, QStringLiteral("User"), QString::fromLatin1(kDefaultMailUser));
    m.supportAddress = util::iniRead(file, section, QStringLiteral("Destek"), QString::fromLatin1(kDefaultSupportAddress));
    m.caFile = util::iniRead(file, section, QStringLiteral("CaFile"));
    m.password = properties.emailPassword();
    m.displayName = properties.Company + QStringLiteral(" - Bexora");
    return m;
}

} // namespace bx::errors
