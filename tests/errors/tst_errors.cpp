// Error capture: connection-loss recognition, the log, the HTML report, the
// dialog's choices and mail to a real SMTP server on loopback.
#include "errors/hata.h"
#include "errors/mailsend.h"
#include "db/dberror.h"
#include "settings/properties.h"
#include "util/inifile.h"
#include "util/turkish.h"
#include "tests/support/scripteddialogs.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

using namespace bx::db;
using namespace bx::errors;
using namespace bx::settings;
using namespace bx::util;

using namespace bx;

namespace {

// These letters all have a byte in ISO-8859-9, while Ş, Ğ, İ, ş, ğ and ı have none in ISO-8859-1.
// A text that carries them to the far end unchanged therefore shows that the Turkish charset was
// used and no byte was lost on the way.
const QString kTurkish = QStringLiteral("ŞĞÜİÖÇşğüıöç");

// Presses the scripted buttons in order until one closes the dialog.
class ScriptedView : public IHataDialogView {
public:
    // The lists are taken from the front, one for each exec call. When none is left, exec presses
    // "Devam", so a test that doesn't care about the buttons can leave this empty.
    QList<QStringList> scripts; // one list of buttons per dialog shown
    // Filled before a button is pressed, so the order is the order in which the dialogs opened,
    // and a dialog counts even if its script never closes it.
    QList<ErrorRecord> records;
    std::function<void()> whileOpen; // runs once while the first dialog is open

    HataSonuc exec(HataDialog &d) override
    {
        records << d.record();
        if (whileOpen) {
            // The callback is moved out and the member cleared before the call. The callback may
            // lead back into exec, which would otherwise run it again, and clearing the member
            // during the call would destroy the function that is still running.
            auto f = std::move(whileOpen);
            whileOpen = nullptr;
            f();
        }
        const QStringList buttons = scripts.isEmpty() ? QStringList{"Devam"} : scripts.takeFirst();
        for (const QString &b : buttons) {
            // A label that matches no button leaves this at Acik and is passed over without a
            // message, so a misspelt script shows up as a dialog that didn't close.
            HataSonuc r = HataSonuc::Acik;
            if (b == "Hata Gönder") r = d.btnHataGonderClick();
            else if (b == "Kaydet") r = d.btnKaydetClick();
            else if (b == "Devam") r = d.btnDevamClick();
            else if (b == "Çıkış") r = d.btnCikisClick();
            if (r != HataSonuc::Acik) return r;
        }
        // Reached when each scripted press left the dialog open, such as a save that was
        // cancelled.
        return HataSonuc::Acik;
    }
};

// Splits a CRLF text file into lines. The last line end is chopped first, since split would
// otherwise add an empty entry and two log lines would count as three. A file that can't be opened
// gives an empty list, while an empty file gives one empty string. A bare LF stays inside its
// line, so a wrong line end makes the comparison fail.
QStringList readLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(f.readAll());
    if (text.endsWith("\r\n")) text.chop(2);
    return text.split("\r\n");
}

} // namespace

// Tests the error classes against mail servers that run as separate Python processes. The plain
// server is started once in initTestCase and shared; the TLS one starts when a test first asks for
// it. Both store received messages as numbered files, so a test counts the files before it sends
// and then looks for count plus one. This lets the tests share a server in any order, but not at
// the same time.
class TestErrors : public QObject {
    Q_OBJECT

    QProcess m_smtp;
    int m_smtpPort = 0;
    QTemporaryDir m_mailDir;

    QProcess m_tlsServer;
    QTemporaryDir m_tlsDir;
    // Zero until the TLS server has reported its port, which makes it the "already running" flag
    // for startTlsServer too.
    int m_tlsPort = 0;

    // A second server that offers STARTTLS with its own certificate and wants a login.
    bool startTlsServer()
    {
        // The data rows of one test each call this function. They must meet the same server and
        // certificate, so a known port ends the call at once.
        if (m_tlsPort > 0) return true;
        const QString cert = m_tlsDir.filePath("cert.pem"), key = m_tlsDir.filePath("key.pem");
        QProcess openssl;
        openssl.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                                  "-days", "1", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                                  "-keyout", key, "-out", cert});
        if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0) return false;
        QDir(m_tlsDir.path()).mkdir("mail");
        // BEXORA_SOURCE_DIR must be set in the environment, or the script path is wrong and no
        // port arrives. The last two arguments are the user and password that loginOverStartTls
        // has to present.
        m_tlsServer.start("/usr/bin/python3", {QString::fromLocal8Bit(qgetenv("BEXORA_SOURCE_DIR")) + "/tests/errors/smtpsink.py",
                                               m_tlsDir.filePath("mail"), cert, key, "hata@example.com", "gizli-parola"});
        if (!m_tlsServer.waitForReadyRead(20000)) return false;
        // The server's first output line is its port number. Text that isn't a number becomes 0
        // here and counts as a failed start.
        m_tlsPort = m_tlsServer.readLine().trimmed().toInt();
        return m_tlsPort > 0;
    }

    // Numbering starts at 1: with two messages stored, the next one is expected in "3.eml", which
    // is why callers pass the earlier count plus one.
    QString mailFile(int n) const { return m_mailDir.filePath(QString::number(n) + ".eml"); }
    int mailCount() const { return int(QDir(m_mailDir.path()).entryList({"*.eml"}).size()); }

    // Reads a received message with Python's own mail parser.
    QJsonObject readMail(const QString &path)
    {
        // The default policy returns headers with their encoded words decoded, and get_content
        // undoes both transfer encoding and charset. The tests thus compare what a recipient would
        // read, not how it was packed. The date is reduced to present or absent because its value
        // changes with each run.
        const char *script = R"(
import email, email.policy, json, sys
m = email.message_from_bytes(open(sys.argv[1], 'rb').read(), policy=email.policy.default)
frm = m['from'].addresses[0]
print(json.dumps({'subject': str(m['subject']), 'charset': m.get_content_charset(),
    'type': m.get_content_type(), 'fromName': frm.display_name, 'fromAddr': frm.addr_spec,
    'to': str(m['to']), 'body': m.get_content(), 'date': bool(m['date'])}))
)";
        QProcess p;
        p.start("/usr/bin/python3", {"-c", script, path});
        if (!p.waitForFinished(20000) || p.exitCode() != 0) {
            qWarning() << p.readAllStandardError();
            // An empty object makes the caller's field comparisons fail, with the parser's error
            // already in the test output.
            return {};
        }
        return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    }

    // Valid only after initTestCase has read the port. It sets neither user name nor password,
    // because the plain server offers no STARTTLS and a login there is expected to fail.
    MailSettings loopbackMail() const
    {
        MailSettings m;
        m.host = "127.0.0.1";
        m.port = m_smtpPort;
        m.supportAddress = "destek@example.com";
        m.timeoutSeconds = 10;
        return m;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_mailDir.isValid());
        const QString script = QString::fromLocal8Bit(qgetenv("BEXORA_SOURCE_DIR")) + "/tests/errors/smtpsink.py";
        m_smtp.start("/usr/bin/python3", {script, m_mailDir.path()});
        QVERIFY(m_smtp.waitForStarted());
        // The server picks its own port and prints it, so the test waits for output instead of
        // sleeping for a guessed time. If nothing comes, its error stream becomes the failure
        // message.
        QVERIFY2(m_smtp.waitForReadyRead(20000), m_smtp.readAllStandardError().constData());
        m_smtpPort = m_smtp.readLine().trimmed().toInt();
        QVERIFY(m_smtpPort > 0);
    }

    void cleanupTestCase()
    {
        m_smtp.kill();
        // The temporary folders are deleted together with this object, so each server must really
        // have ended by then and not still be writing into them.
        m_smtp.waitForFinished();
        // A run limited to some of the tests may never have started this server.
        if (m_tlsServer.state() != QProcess::NotRunning) {
            m_tlsServer.kill();
            m_tlsServer.waitForFinished();
        }
    }

    // The expected losses are found by exact wording inside a longer text: "Cannot: " may stand in
    // front, but a capital C in "Cannot perform" or Turkish letters folded to ASCII no longer
    // match. The row with 10060 shows that the words "Socket Error" alone are not enough.
    void connectionLoss_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("lost");
        QTest::newRow("parametre") << "Hata: Parametre nesnesi hatalı tanımlanmış. Tutarsız bilgi." << true;
        QTest::newRow("closed dataset") << "Cannot: cannot perform this operation on a closed dataset" << true;
        QTest::newRow("dbnetlib") << "[DBNETLIB][ConnectionWrite (send()).]General network error." << true;
        QTest::newRow("bağlantı") << "Bağlantı başarısız oldu" << true;
        QTest::newRow("10053") << "Socket Error # 10053 Software caused connection abort." << true;
        QTest::newRow("10054") << "Socket Error # 10054" << true;
        QTest::newRow("case differs") << "Cannot perform this operation on a closed dataset" << false;
        QTest::newRow("folded letters") << "Baglanti basarisiz oldu" << false;
        QTest::newRow("other socket error") << "Socket Error # 10060" << false;
        QTest::newRow("parametre without dot") << "Parametre nesnesi hatalı tanımlanmış" << false;
        QTest::newRow("empty") << "" << false;
    }
    void connectionLoss()
    {
        QFETCH(QString, message);
        QFETCH(bool, lost);
        QCOMPARE(isConnectionLoss(message), lost);
    }

    // The fields are joined with " : " and the one after the window stays empty, so an empty
    // window gives "09:07:04 :  :  : EConvertError". Fields keep their position whether filled or
    // not, which matters to anyone splitting the log by column.
    void logLineFormat_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("plain") << "frmListeMain" << "EDatabaseError" << "Tablo bulunamadı"
                               << "05.03.2026 09:07:04 : frmListeMain :  : EDatabaseError : Tablo bulunamadı";
        QTest::newRow("no window") << "" << "EConvertError" << "'x' geçerli bir tamsayı değil"
                                   << "05.03.2026 09:07:04 :  :  : EConvertError : 'x' geçerli bir tamsayı değil";
        QTest::newRow("empty message") << "frmSepet" << "Exception" << ""
                                       << "05.03.2026 09:07:04 : frmSepet :  : Exception : ";
        // A CRLF pair counts as one break and becomes one space, not two. Keeping an entry on one
        // line is also what lets captureFlow count errors by counting lines.
        QTest::newRow("message over lines stays one line") << "frmSepet" << "Exception" << "bir\r\niki\nüç"
                                       << "05.03.2026 09:07:04 : frmSepet :  : Exception : bir iki üç";
        // clang-format on
    }
    void logLineFormat()
    {
        QFETCH(QString, window);
        QFETCH(QString, className);
        QFETCH(QString, message);
        QFETCH(QString, expected);
        // Day, month and hour are single digits here, so the expected text also proves the zero
        // padding: 5 March 9:07:04 becomes "05.03.2026 09:07:04".
        QCOMPARE(logLine(QDateTime(QDate(2026, 3, 5), QTime(9, 7, 4)), window, className, message), expected);
    }

    void defaultLogBesideProgram()
    {
        // The log takes the name of the running program, here the test binary, so renaming the
        // test target changes the expected file name.
        QCOMPARE(defaultLogPath(), QCoreApplication::applicationDirPath() + "/tst_errors.log");
    }

    void htmlReportLines()
    {
        // The message holds a less-than sign, an ampersand and quotes, so that the report has to
        // escape it. Written raw, it would be read as markup and part of the error text would
        // vanish in the browser.
        ErrorRecord r{QDateTime(QDate(2026, 12, 31), QTime(23, 59, 1)), "Dravik Otomotiv", "EDatabaseError",
                      "TfrmSepet", "1.0.0.1", "a < b & \"c\""};
        ReportContext c{"Dravik Otomotiv", "120.01.001", "Şahin Oto Yedek Parça"};
        // One entry per report line, compared exactly, including the space at the end of the navy
        // rule line. The description is a single entry that carries its own line feeds, so the
        // list is shorter than the number of lines in the saved file.
        const QStringList expected{
            "<html>",
            "<Title>Hata Bildirim Raporu</Title>",
            "<Body style=\"font-family: verdana;\">",
            "<Center>",
            "<H4>Zelmar Yazılım",
            "<br>Hata Bildirim Raporu<br><H4>",
            "<HR Style=\"Color: Red;\">",
            "<Table Width=\"100%\">",
            "<TR>",
            "<TD Width='17%'><b>Program Türü",
            "<TD Style=\"Color: Navy;\"><b>Dravik Otomotiv Bexora<b>",
            "<TR>",
            "<TR>",
            "<TD Width='17%'><b>Hata Alan Müşteri<b>",
            "<TD Style=\"Color: Navy;\"><b>120.01.001 - Şahin Oto Yedek Parça<b>",
            "<TR>",
            "<TR>",
            "<TD Width='17%'><b>Program Versiyonu",
            "<TD Style=\"Color: Navy;\"><b>1.0.0.1<b>",
            "<TR>",
            "<TD><b>Tarih",
            "<TD Style=\"Color: Navy;\"><B>31.12.2026 23:59:01",
            "<TR>",
            "<TD><b>Başlık<TD>",
            "Dravik Otomotiv",
            "<TR>",
            "<TD><b>Sınf Adı<TD>",
            "EDatabaseError",
            "<TR>",
            "<TD><b>Hatayı oluşturan<TD>",
            "TfrmSepet",
            "<TR>",
            "<TD><b>Hata açıklaması<TD>",
            "DİKKAT! Hata Algılandı!\nTespit Edilen hata türü : \na &lt; b &amp; &quot;c&quot;",
            "</Table>",
            "<BR><HR Style=\"Color: navy;\"> ",
            "</Center>",
            "</Body>",
            "</html>",
        };
        QCOMPARE(htmlReport(r, c), expected);
    }

    // The handler: connection losses go to the check only; other errors are logged and shown.
    void captureFlow()
    {
        QTemporaryDir dir;
        const QString log = dir.filePath("bexora.log");
        test::ScriptedDialogs dialogs;
        ScriptedView view;
        int checks = 0, popupsClosed = 0, exits = 0;
        // The hooks stand in for the main program: counters show which of them ran, and fixed
        // answers for window, customer and clock make the log lines predictable.
        ErrorCapture::Hooks hooks;
        hooks.closeWaitPopup = [&] { ++popupsClosed; };
        hooks.connectionCheck = [&] { ++checks; };
        hooks.exitProgram = [&] { ++exits; };
        hooks.activeWindow = [] { return QStringLiteral("frmListeMain"); };
        hooks.context = [] { return ReportContext{"Dravik", "120.01.001", "Şahin Oto"}; };
        hooks.now = [] { return QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)); };
        ErrorCapture capture(dialogs, view, loopbackMail(), hooks, log, "2.3.4.5");

        // This message contains "[DBNETLIB]" and takes the connection path. The waiting popup is
        // closed there too, but no file is created, no dialog opens and nothing beeps.
        capture.handle(DbError("[DBNETLIB][ConnectionRead (recv()).]General network error."), "TADOQuery");
        QCOMPARE(checks, 1);
        QCOMPARE(popupsClosed, 1);
        QVERIFY(!QFile::exists(log));
        QVERIFY(view.records.isEmpty());
        QCOMPARE(dialogs.beeps, 0);

        // A second error raised while the first dialog is open is shown after it closes.
        view.whileOpen = [&] { capture.handle(bx::util::ConvertError("'abc' geçerli bir tamsayı değil"), "TfrmAyar"); };
        // The view records this error, then runs whileOpen, which calls handle again before the
        // first dialog has a result. Both dialogs are done when this outer call returns, so the
        // two records and two beeps can be checked right after it.
        capture.handle(DbError("Geçersiz sütun adı 'X'."), "TADOQuery");
        QCOMPARE(view.records.size(), 2);
        const ErrorRecord &first = view.records[0];
        QCOMPARE(first.caption, QString("Dravik"));
        // The class name comes from the exception type: DbError is reported as EDatabaseError,
        // ConvertError as EConvertError, and the plain std::runtime_error further down as
        // Exception.
        QCOMPARE(first.className, QString("EDatabaseError"));
        QCOMPARE(first.senderClass, QString("TADOQuery"));
        QCOMPARE(first.version, QString("2.3.4.5"));
        QCOMPARE(first.description(),
                 QString("DİKKAT! Hata Algılandı!\nTespit Edilen hata türü : \nGeçersiz sütun adı 'X'."));
        QCOMPARE(view.records[1].className, QString("EConvertError"));
        QCOMPARE(dialogs.beeps, 2);
        QCOMPARE(readLines(log),
                 QStringList({"02.01.2026 03:04:05 : frmListeMain :  : EDatabaseError : Geçersiz sütun adı 'X'.",
                              "02.01.2026 03:04:05 : frmListeMain :  : EConvertError : 'abc' geçerli bir tamsayı değil"}));
        QCOMPARE(exits, 0);

        // Until now the view had no scripts and answered "Devam", which must not call exitProgram.
        // "Çıkış" has to call it exactly once.
        view.scripts = {{"Çıkış"}};
        capture.handle(std::runtime_error("beklenmeyen"));
        QCOMPARE(exits, 1);
        QCOMPARE(view.records.last().className, QString("Exception"));
        // Four errors were handled but three lines exist, because the lost connection isn't
        // logged.
        QCOMPARE(readLines(log).size(), 3);
        QVERIFY(dialogs.texts().isEmpty());
    }

    // A log that cannot be written does not keep the error from being shown.
    void unwritableLogStillShows()
    {
        QTemporaryDir dir;
        test::ScriptedDialogs dialogs;
        ScriptedView view;
        // The hooks are left unset as well. Calling an empty std::function throws, so this also
        // shows that handle gets by without them.
        ErrorCapture capture(dialogs, view, {}, {}, dir.filePath("yok/olmayan/bexora.log"));
        capture.handle("Exception", "Erişim ihlali");
        QCOMPARE(view.records.size(), 1);
        QVERIFY(!appendLogLine(dir.filePath("yok/olmayan/bexora.log"), "x"));
    }

    void saveReport_data()
    {
        // An extension is added only when none was typed: "rapor" becomes "rapor.html", while
        // "rapor.htm" is left as it is.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        // clang-format off
        QTest::newRow("no extension") << "rapor" << "rapor.html";
        QTest::newRow("with extension") << "rapor.html" << "rapor.html";
        QTest::newRow("other extension kept") << "rapor.htm" << "rapor.htm";
        // clang-format on
    }
    void saveReport()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QTemporaryDir dir;
        test::ScriptedDialogs dialogs;
        dialogs.fileNames << dir.filePath(typed);
        ErrorRecord r{QDateTime(QDate(2026, 5, 6), QTime(7, 8, 9)), "Dravik", "Exception", "TButton", "1.0.0.1", kTurkish};
        ReportContext c{"Dravik", "120", kTurkish};
        HataDialog d(r, c, {}, dialogs);
        QCOMPARE(d.btnKaydetClick(), HataSonuc::Devam);
        QCOMPARE(dialogs.texts("save"), QStringList{"Kaydet|*.html (*.html)"});
        QFile f(dir.filePath(written));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The file is a UTF-8 byte order mark, the report lines joined with CRLF and a final CRLF.
        // The report names no charset in its markup, so the mark is what tells a browser to read
        // the Turkish letters as UTF-8.
        QCOMPARE(f.readAll(),
                 "\xEF\xBB\xBF" + htmlReport(r, c).join("\r\n").toUtf8() + "\r\n");
        // Exactly one file may remain; a second one under the typed name without extension would
        // fail here.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
    }

    // The file dialog asked about "rapor"; the report goes to "rapor.html", so
    // replacing an existing one is asked here. "Hayır" keeps the file and the dialog.
    void saveReportAsksBeforeReplacing_data()
    {
        QTest::addColumn<bool>("evet");
        QTest::newRow("Evet replaces") << true;
        QTest::newRow("Hayır keeps") << false;
    }
    void saveReportAsksBeforeReplacing()
    {
        QFETCH(bool, evet);
        QTemporaryDir dir;
        QFile eski(dir.filePath("rapor.html"));
        QVERIFY(eski.open(QIODevice::WriteOnly));
        eski.write("eski");
        eski.close();
        test::ScriptedDialogs dialogs;
        dialogs.fileNames << dir.filePath("rapor");
        dialogs.answers << evet;
        HataDialog d({}, {}, {}, dialogs);
        // After "Hayır" the dialog stays open, so the user can save under another name or send the
        // report instead.
        QCOMPARE(d.btnKaydetClick(), evet ? HataSonuc::Devam : HataSonuc::Acik);
        QCOMPARE(dialogs.texts("sorgu"), QStringList{"rapor.html dosyası zaten var. Üzerine yazılsın mı?"});
        QFile f(dir.filePath("rapor.html"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The two sides must differ in step: with "Evet" the old content is gone, with "Hayır" it
        // is still there.
        QCOMPARE(f.readAll() == "eski", !evet);
    }

    void saveReportCancelledOrFailing()
    {
        QTemporaryDir dir;
        test::ScriptedDialogs dialogs;
        // No file name is queued, which the scripted file dialog treats as a cancel.
        HataDialog d({}, {}, {}, dialogs);
        QCOMPARE(d.btnKaydetClick(), HataSonuc::Acik); // cancelled: the dialog stays
        QVERIFY(QDir(dir.path()).isEmpty());
        // The folder "yok" doesn't exist and isn't created, so opening the file fails. The user
        // gets a message with the full path, and the dialog stays open for another try.
        dialogs.fileNames << dir.filePath("yok/rapor.html");
        QCOMPARE(d.btnKaydetClick(), HataSonuc::Acik);
        QCOMPARE(dialogs.lastUyari(), "Rapor kaydedilemedi : " + dir.filePath("yok/rapor.html"));
        // Kind 1 goes with the failure messages in these tests; the successful send below uses
        // kind 0.
        QCOMPARE(dialogs.lastUyariKind(), 1);
    }

    // "Hata Gönder" through the real sender to the loopback server.
    void sendReport()
    {
        const int before = mailCount();
        test::ScriptedDialogs dialogs;
        ErrorRecord r{QDateTime::currentDateTime(), "Dravik", "EDatabaseError", "TADOQuery", "1.0.0.1",
                      "Stok kartı bulunamadı: " + kTurkish};
        HataDialog d(r, {"Dravik", "120.01.001", "Şahin Oto"}, loopbackMail(), dialogs);
        QCOMPARE(d.btnHataGonderClick(), HataSonuc::Devam);
        QCOMPARE(dialogs.lastUyari(), QString("Hata başarıyla gönderildi"));
        QCOMPARE(dialogs.lastUyariKind(), 0);
        // A depth of zero means that each waiting popup opened during the send was closed again.
        QCOMPARE(dialogs.waitDepth, 0);
        QCOMPARE(mailCount(), before + 1);

        const QJsonObject m = readMail(mailFile(before + 1));
        QCOMPARE(m["subject"].toString(), QString("Hata Kaydı"));
        QCOMPARE(m["charset"].toString(), QString("iso-8859-9"));
        QCOMPARE(m["type"].toString(), QString("text/html"));
        QCOMPARE(m["fromName"].toString(), QString("Dravik - Bexora"));
        QCOMPARE(m["to"].toString(), QString("destek@example.com"));
        QVERIFY(m["date"].toBool());
        const QString body = m["body"].toString();
        // This text has no character that the report escapes, so it must appear in the decoded
        // body exactly as given.
        QVERIFY2(body.contains("Stok kartı bulunamadı: " + kTurkish), qPrintable(body));
        QVERIFY(body.contains("<TD Style=\"Color: Navy;\"><b>120.01.001 - Şahin Oto<b>"));
        QVERIFY(body.contains("<H4>Zelmar Yazılım"));
    }

    void sendMesajDirect()
    {
        const int before = mailCount();
        TMailSend mail("127.0.0.1", "Şube Ünye", QString(), QString());
        mail.setPort(m_smtpPort);
        // A long line and a line starting with a dot survive the transfer encoding.
        const QString longLine = QString(120, u'ç') + " son";
        // Recipients may be separated by semicolons, but the header must list them with commas, as
        // mail syntax requires. The leading dot matters because SMTP strips one from such a line,
        // so it arrives intact only if the sender protects it.
        QVERIFY2(mail.SendMesaj("a@example.com; b@example.com", "İade " + kTurkish, {"<p>", ".nokta", longLine}),
                 qPrintable(mail.lastError()));
        const QJsonObject m = readMail(mailFile(before + 1));
        QCOMPARE(m["subject"].toString(), QString("İade " + kTurkish));
        QCOMPARE(m["fromName"].toString(), QString("Şube Ünye"));
        QCOMPARE(m["to"].toString(), QString("a@example.com, b@example.com"));
        // The split accepts both kinds of line end and skips empty parts, so a line end after the
        // last line doesn't count as content.
        QCOMPARE(m["body"].toString().split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts),
                 QStringList({"<p>", ".nokta", longLine}));
    }

    // Each row must fail with an error text and store no message. With one of two recipients
    // rejected, the other doesn't get the mail either. A line break inside an address would begin
    // a new header line in the message, so such an address is refused too.
    void refused_data()
    {
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("closedPort");
        // clang-format off
        QTest::newRow("nobody listening") << "destek@example.com" << "" << true;
        QTest::newRow("recipient rejected") << "reddet@example.com" << "" << false;
        QTest::newRow("one of two rejected") << "destek@example.com, reddet@example.com" << "" << false;
        // clang-format on
        // A server without STARTTLS never sees the password.
        // clang-format off
        QTest::newRow("login without tls") << "destek@example.com" << "hata@example.com" << false;
        QTest::newRow("header injection") << "destek@example.com\r\nBcc: x@example.com" << "" << false;
        QTest::newRow("no recipient") << "" << "" << false;
        // clang-format on
    }
    void refused()
    {
        QFETCH(QString, to);
        QFETCH(QString, user);
        QFETCH(bool, closedPort);
        int port = m_smtpPort;
        if (closedPort) {
            // Listening without a port number lets the system pick a free one. The probe closes at
            // the end of this block, which leaves a port number where nobody answers.
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            port = probe.serverPort();
        }
        const int before = mailCount();
        TMailSend mail("127.0.0.1", "Dravik - Bexora", "gizli-parola", user);
        mail.setPort(port);
        mail.setTimeoutSeconds(5);
        QElapsedTimer t;
        t.start();
        QVERIFY(!mail.SendMesaj(to, "Hata Kaydı", {"<html>"}));
        // The timeout is five seconds and the call must end within six, so the limit holds for the
        // whole send and not for each step of it.
        QVERIFY(t.elapsed() < 6000);
        QVERIFY(!mail.lastError().isEmpty());
        // The error text can end up in front of the user, so it must not contain the password
        // passed to the constructor.
        QVERIFY(!mail.lastError().contains("gizli-parola"));
        QCOMPARE(mailCount(), before);
    }

    // On 587 the login goes over STARTTLS, and only there.
    void loginOverStartTls_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("trustCert");
        QTest::addColumn<bool>("sent");
        QTest::newRow("right password") << "gizli-parola" << true << true;
        QTest::newRow("wrong password") << "yanlis" << true << false;
        QTest::newRow("untrusted certificate") << "gizli-parola" << false << false;
    }
    void loginOverStartTls()
    {
        QFETCH(QString, password);
        QFETCH(bool, trustCert);
        QFETCH(bool, sent);
        QVERIFY(startTlsServer());
        const int before = int(QDir(m_tlsDir.filePath("mail")).entryList({"*.eml"}).size());
        MailSettings m;
        m.host = "127.0.0.1";
        m.port = m_tlsPort;
        m.userName = "hata@example.com";
        m.password = password;
        m.supportAddress = "destek@example.com";
        m.timeoutSeconds = 3; // this server holds a refused login open; the bound ends it
        // With an empty path nothing vouches for the self-signed certificate, and the send must
        // fail although the password is right.
        m.caFile = trustCert ? m_tlsDir.filePath("cert.pem") : QString();
        m.displayName = "Dravik - Bexora";
        QCOMPARE(smtpMailSender()(m, m.supportAddress, "Hata Kaydı", {"<html>", kTurkish}), sent);
        const QString received = m_tlsDir.filePath(QString("mail/%1.eml").arg(before + 1));
        // The result and the stored file must agree: a refused login leaves no message behind, and
        // success is reported only for a message that arrived.
        QCOMPARE(QFile::exists(received), sent);
        if (sent) {
            const QJsonObject got = readMail(received);
            QCOMPARE(got["subject"].toString(), QString("Hata Kaydı"));
            QCOMPARE(got["fromAddr"].toString(), QString("hata@example.com"));
            QVERIFY(got["body"].toString().contains(kTurkish));
        }
    }

    void sendFailureKeepsDialog()
    {
        test::ScriptedDialogs dialogs;
        MailSettings m = loopbackMail();
        // The plain server rejects this recipient, as in the refused rows, so the failure comes
        // from a real SMTP answer.
        m.supportAddress = "reddet@example.com";
        HataDialog d({}, {"Dravik", "", ""}, m, dialogs);
        QCOMPARE(d.btnHataGonderClick(), HataSonuc::Acik);
        QCOMPARE(dialogs.lastUyari(), QString("Hata gönderilemedi"));
        QCOMPARE(dialogs.lastUyariKind(), 1);
    }

    void mailSettingsFromProperties()
    {
        QTemporaryDir dir;
        TProperties p(dir.path());
        p.Company = "Dravik";
        // The folder is new and holds no settings, so this first call shows the defaults. The
        // display name is built from the company: "Dravik" gives "Dravik - Bexora".
        MailSettings m = mailSettings(p);
        QCOMPARE(m.host, QString(kDefaultMailHost));
        QCOMPARE(m.port, 587);
        QCOMPARE(m.userName, QString(kDefaultMailUser));
        QCOMPARE(m.supportAddress, QString(kDefaultSupportAddress));
        QCOMPARE(m.password, p.emailPassword());
        QVERIFY(!m.password.isEmpty());
        QCOMPARE(m.displayName, QString("Dravik - Bexora"));

        QVERIFY(p.writeEmailPassword("yeni-parola"));
        QVERIFY(iniWrite(p.settingsFile(), "Mail", "Host", "posta.example.com"));
        QVERIFY(iniWrite(p.settingsFile(), "Mail", "Port", "2525"));
        QVERIFY(iniWrite(p.settingsFile(), "Mail", "User", "rapor@example.com"));
        QVERIFY(iniWrite(p.settingsFile(), "Mail", "Destek", "yardim@example.com"));
        // The settings are a copy taken at the time of the call, so they must be read again to see
        // the new values.
        m = mailSettings(p);
        QCOMPARE(m.host, QString("posta.example.com"));
        QCOMPARE(m.port, 2525);
        QCOMPARE(m.userName, QString("rapor@example.com"));
        QCOMPARE(m.supportAddress, QString("yardim@example.com"));
        QCOMPARE(m.password, QString("yeni-parola"));
        // A port that isn't a number falls back to 587, not to 0 and not to the 2525 read before.
        QVERIFY(iniWrite(p.settingsFile(), "Mail", "Port", "beş"));
        QCOMPARE(mailSettings(p).port, 587);
    }

    void latin5_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("turkish") << kTurkish << QByteArray("\xDE\xD0\xDC\xDD\xD6\xC7\xFE\xF0\xFC\xFD\xF6\xE7");
        QTest::newRow("ascii") << "Hata Kaydi" << QByteArray("Hata Kaydi");
        // These two letters have the code points 0xD0 and 0xFE, but the first row shows those
        // bytes standing for Ğ and ş in the target charset. Passing them through would turn them
        // into other letters, so each becomes a question mark.
        QTest::newRow("latin-1 letters given up") << QString::fromUtf16(u"\u00D0\u00FE") << QByteArray("??");
        QTest::newRow("outside") << QString::fromUtf16(u"\u20AC") << QByteArray("?");
    }
    void latin5()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(toLatin5(text), bytes);
    }
};

// No display is needed, because the dialogs are replaced by ScriptedView and ScriptedDialogs.
QTEST_GUILESS_MAIN(TestErrors)
#include "tst_errors.moc"
