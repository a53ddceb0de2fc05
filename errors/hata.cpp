/*
 * Turns an exception into a log line, a dialog and, if the user asks, an HTML report that is
 * mailed or saved. ErrorCapture queues what it receives and works through one error at a time.
 * Lost connections go to a check hook instead and get neither log line nor dialog. The dialog's
 * result decides whether the program goes on or exits. The surroundings, such as clock, active
 * window and exit, are reached through hooks that may be left empty.
 */
#include "errors/hata.h"

#include "db/dberror.h"
#include "dialogs/dialogs.h"
#include "util/sysinfo.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringConverter>

namespace bx::errors {

// Recognises a lost connection by its wording alone: one of these fragments anywhere in the
// message is enough, and case must match. A driver that words it differently needs its own entry,
// or the error goes through the normal dialog.
bool isConnectionLoss(const QString &message)
{
    static const char16_t *const signs[] = {
        u"Parametre nesnesi hatalı tanımlanmış.",
        u"cannot perform this operation on a closed dataset",
        u"[DBNETLIB][Connection",
        u"Bağlantı başarısız oldu",
        u"Socket Error # 10053",
        u"Socket Error # 10054",
    };
    for (const char16_t *s : signs)
        if (message.contains(QString::fromUtf16(s), Qt::CaseSensitive)) return true;
    return false;
}

QString shortDateTime(const QDateTime &when)
{
    return when.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

// Joins five fields with " : ". The third is always empty, so two separators follow each other
// after the window name; the field count stays constant for whoever reads the log.
QString logLine(const QDateTime &when, const QString &windowName, const QString &className, const QString &message)
{
    // A line break inside the message would split one error over several lines.
    QString text = message;
    // The pair goes first so that a Windows line break becomes one space, not two.
    text.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(u'\n', u' ').replace(u'\r', u' ');
    return QStringList{shortDateTime(when), windowName, QString(), className, text}.join(QLatin1String(" : "));
}

QString defaultLogPath()
{
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    return exe.path() + u'/' + exe.completeBaseName() + QLatin1String(".log");
}

// The line end is written by hand because the file is not opened in text mode. The flush makes a
// full disk show up in the result instead of later, when the file closes.
bool appendLogLine(const QString &path, const QString &line)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray bytes = line.toUtf8() + "\r\n";
    return f.write(bytes) == bytes.size() && f.flush();
}

QString ErrorRecord::description() const
{
    return QStringLiteral("DİKKAT! Hata Algılandı!") + u'\n' + QStringLiteral("Tespit Edilen hata türü : ") + u'\n'
           + message;
}

// Returns the page as separate lines, which the mail sender takes as they are and the save button
// joins. Each text value passes through h; the time does not need it, since its format yields only
// digits and punctuation.
QStringList htmlReport(const ErrorRecord &record, const ReportContext &context)
{
    // Values come from error texts and the database; escaped so they cannot change the page.
    auto h = [](const QString &s) { return s.toHtmlEscaped(); };
    const QString navy = QStringLiteral("<TD Style=\"Color: Navy;\"><b>");
    QStringList l;
    l << QStringLiteral("<html>")
      << QStringLiteral("<Title>Hata Bildirim Raporu</Title>")
      << QStringLiteral("<Body style=\"font-family: verdana;\">")
      << QStringLiteral("<Center>")
      << QStringLiteral("<H4>Zelmar Yazılım")
      << QStringLiteral("<br>Hata Bildirim Raporu<br><H4>")
      << QStringLiteral("<HR Style=\"Color: Red;\">")
      << QStringLiteral("<Table Width=\"100%\">") << QStringLiteral("<TR>")
      << QStringLiteral("<TD Width='17%'><b>Program Türü")
      << navy + h(context.company) + QStringLiteral(" Bexora<b>") << QStringLiteral("<TR>") << QStringLiteral("<TR>")
      << QStringLiteral("<TD Width='17%'><b>Hata Alan Müşteri<b>")
      << navy + h(context.cariKodu) + QStringLiteral(" - ") + h(context.cariIsim) + QStringLiteral("<b>")
      << QStringLiteral("<TR>") << QStringLiteral("<TR>")
      << QStringLiteral("<TD Width='17%'><b>Program Versiyonu")
      << navy + h(record.version) + QStringLiteral("<b>") << QStringLiteral("<TR>")
      << QStringLiteral("<TD><b>Tarih")
      << QStringLiteral("<TD Style=\"Color: Navy;\"><B>") + shortDateTime(record.time) << QStringLiteral("<TR>")
      << QStringLiteral("<TD><b>Başlık<TD>") << h(record.caption) << QStringLiteral("<TR>")
      << QStringLiteral("<TD><b>Sınf Adı<TD>") << h(record.className) << QStringLiteral("<TR>")
      << QStringLiteral("<TD><b>Hatayı oluşturan<TD>") << h(record.senderClass) << QStringLiteral("<TR>")
      << QStringLiteral("<TD><b>Hata açıklaması<TD>") << h(record.description())
      << QStringLiteral("</Table>")
      << QStringLiteral("<BR><HR Style=\"Color: navy;\"> ")
      << QStringLiteral("</Center>") << QStringLiteral("</Body>") << QStringLiteral("</html>");
    return l;
}

// Builds a new mail object for each send from the settings passed in. Being a plain function
// value, it can be swapped for another sender in HataDialog.
MailSender smtpMailSender()
{
    return [](const MailSettings &m, const QString &to, const QString &subject, const QStringList &body) {
        TMailSend mail(m.host, m.displayName, m.password, m.userName);
        mail.setPort(m.port);
        mail.setTimeoutSeconds(m.timeoutSeconds);
        mail.setCaFile(m.caFile);
        return mail.SendMesaj(to, subject, body);
    };
}

HataDialog::HataDialog(ErrorRecord record, ReportContext context, MailSettings mail, dialogs::Dialogs &dialogs, MailSender sender)
    : m_record(std::move(record)), m_context(std::move(context)), m_mail(std::move(mail)), m_dialogs(dialogs),
      m_sender(std::move(sender))
{
    // Replaces whatever sender name the settings carried, so the mail shows which company it came
    // from. It reads the member because the parameter has already been moved from.
    m_mail.displayName = m_context.company + QStringLiteral(" - Bexora");
}

HataSonuc HataDialog::btnHataGonderClick()
{
    const QStringList report = htmlReport(m_record, m_context);
    bool sent = false;
    {
        // The inner block ends the wait display before the result message appears.
        dialogs::WaitScope wait(m_dialogs);
        // An empty sender counts as a failed send. The dialog then stays open, so the user can
        // still save the report.
        sent = m_sender && m_sender(m_mail, m_mail.supportAddress, QStringLiteral("Hata Kaydı"), report);
    }
    if (sent) {
        m_dialogs.uyari(QStringLiteral("Hata başarıyla gönderildi"), int(dialogs::UyariTip::Olumlu));
        return HataSonuc::Devam;
    }
    m_dialogs.uyari(QStringLiteral("Hata gönderilemedi"), int(dialogs::UyariTip::Dikkat));
    return HataSonuc::Acik;
}

HataSonuc HataDialog::btnKaydetClick()
{
    const QStringList report = htmlReport(m_record, m_context);
    QString name = m_dialogs.saveFileName(QStringLiteral("Kaydet"), QStringLiteral("*.html (*.html)"));
    if (name.isEmpty())
        return HataSonuc::Acik;
    // "report" becomes "report.html", while a name with a suffix, such as "report.htm", is kept.
    if (QFileInfo(name).suffix().isEmpty()) {
        name += QLatin1String(".html");
        // The file dialog asked about the name typed, not about this one.
        if (QFileInfo::exists(name)
            && !m_dialogs.sorgu(QStringLiteral("%1 dosyası zaten var. Üzerine yazılsın mı?").arg(QFileInfo(name).fileName())))
            return HataSonuc::Acik;
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves an existing report as it was.
    QSaveFile f(name);
    // The byte order mark lets a browser read the Turkish letters without a charset tag.
    const QByteArray bytes = "\xEF\xBB\xBF" + report.join(QLatin1String("\r\n")).toUtf8() + "\r\n";
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        m_dialogs.uyari(QStringLiteral("Rapor kaydedilemedi : ") + name, int(dialogs::UyariTip::Dikkat));
        return HataSonuc::Acik;
    }
    return HataSonuc::Devam;
}

ErrorCapture::ErrorCapture(dialogs::Dialogs &dialogs, IHataDialogView &view, MailSettings mail, Hooks hooks, QString logPath,
                           QString version)
    : m_dialogs(dialogs), m_view(view), m_mail(std::move(mail)), m_hooks(std::move(hooks)),
      m_logPath(std::move(logPath)), m_version(version.isEmpty() ? util::programVersionText() : version),
      m_sender(smtpMailSender())
{
}

// Errors of the program's own type bring a class name and message. Others offer only what(), read
// as UTF-8, and are filed under "Exception".
void ErrorCapture::handle(const std::exception &error, const QString &senderClass)
{
    if (auto *e = dynamic_cast<const util::Error *>(&error))
        handle(e->className(), e->message(), senderClass);
    else
        handle(QStringLiteral("Exception"), QString::fromUtf8(error.what()), senderClass);
}

void ErrorCapture::handle(const QString &className, const QString &message, const QString &senderClass)
{
    // Who raised it is asked now, while its event is still being handled.
    const QString sender = senderClass.isEmpty() && m_hooks.sender ? m_hooks.sender() : senderClass;
    // While a dialog is open, another error can arrive through the event loop. It is only queued
    // here, and the outer call takes it up once the current one is done, so dialogs do not stack
    // and errors keep their order.
    m_pending.append({className, message, sender});
    if (m_busy)
        return;
    m_busy = true;
    while (!m_pending.isEmpty())
        handleOne(m_pending.takeFirst());
    m_busy = false;
}

void ErrorCapture::handleOne(const Pending &p)
{
    // Done before the connection test, so the popup is gone on both paths.
    if (m_hooks.closeWaitPopup) m_hooks.closeWaitPopup();
    if (isConnectionLoss(p.message)) {
        if (m_hooks.connectionCheck) m_hooks.connectionCheck();
        return;
    }
    // Taken once, so the log line and the report carry the same time.
    const QDateTime now = m_hooks.now ? m_hooks.now() : QDateTime::currentDateTime();
    const QString window = m_hooks.activeWindow ? m_hooks.activeWindow() : QString();
    // A log that cannot be written (read-only program folder) must not hide the error itself.
    appendLogLine(m_logPath, logLine(now, window, p.className, p.message));

    // Asked for only after the log line is written, so trouble while collecting customer data
    // cannot cost the log entry.
    const ReportContext context = m_hooks.context ? m_hooks.context() : ReportContext{};
    ErrorRecord record{now, context.company, p.className, p.senderClass, m_version, p.message};
    m_dialogs.beep();
    HataDialog dialog(record, context, m_mail, m_dialogs, m_sender);
    // Without an exit hook, Cikis ends only this dialog. With one, waiting errors are dropped
    // first, so the loop in handle finds nothing more to show if exitProgram returns.
    if (m_view.exec(dialog) == HataSonuc::Cikis && m_hooks.exitProgram) {
        m_pending.clear();
        m_hooks.exitProgram();
    }
}

} // namespace bx::errors
