/*
 * Checks the blocking reachability helpers of util/netcheck.h against sockets on the loopback
 * address, so no outside network is needed. FixedHttpServer answers from a thread of its own while
 * the test thread waits inside webAddressOk. The failure cases use a port that was just closed, a
 * listener that stays silent, and addresses or ports that cannot be used.
 */
#include "util/netcheck.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QtTest>

using namespace bx::util;

// A loopback HTTP peer answering every request with one fixed response. It
// runs in its own thread because the checks block the calling thread.
class FixedHttpServer : public QThread {
public:
    explicit FixedHttpServer(QByteArray response) : m_response(std::move(response)) {}
    quint16 port() const { return m_port; }
    // The lock is needed because the server thread appends to m_request. Bytes from successive
    // connections add up there, so a startsWith check looks at the first request received.
    QByteArray lastRequest() const
    {
        QMutexLocker lock(&m_mutex);
        return m_request;
    }
    bool startListening()
    {
        start();
        // run() writes m_port before the release store on m_ready, so once this acquire load sees
        // 1 the port is visible here too. A port still 0 then means that listen failed.
        while (!m_ready.loadAcquire())
            QThread::msleep(5);
        return m_port != 0;
    }
    ~FixedHttpServer() override
    {
        // Ends the event loop and waits for run() to return, since a QThread must not be destroyed
        // while it is still running.
        quit();
        wait();
    }

protected:
    void run() override
    {
        // Created inside run() so that the server and its sockets belong to this thread and their
        // signals are handled by exec() below. It lives until exec() returns, which keeps the
        // reference captured by the lambda valid.
        QTcpServer server;
        if (server.listen(QHostAddress::LocalHost))
            m_port = server.serverPort();
        QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
            while (QTcpSocket *s = server.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    QMutexLocker lock(&m_mutex);
                    m_request += s->readAll();
                    // A request may arrive in several pieces; the blank line marks the end of its
                    // headers.
                    if (m_request.contains("\r\n\r\n")) {
                        s->write(m_response);
                        // Closes only after the pending response bytes have been written.
                        s->disconnectFromHost();
                    }
                });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
        m_ready.storeRelease(1);
        exec();
    }

private:
    QByteArray m_response;
    QByteArray m_request;
    mutable QMutex m_mutex;
    quint16 m_port = 0;
    QAtomicInt m_ready;
};

// Lets the system pick a free port and then gives it up, so that a connection to it finds no
// listener.
static quint16 closedPort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost);
    return s.serverPort(); // closed again when s goes
}

class TstNet : public QObject {
    Q_OBJECT
private slots:
    void webCheck_data();
    void webCheck();
    void webCheckClosedPort();
    void webCheckOtherSchemes();
    void webCheckTimesOut();
    void tcp();
};

void TstNet::webCheck_data()
{
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<bool>("ok");
    QTest::newRow("200") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello") << true;
    // A 302 counts as reachable without its target being reached: Location points to port 1, not
    // to this server. The 301 in the next row counts as a failure.
    QTest::newRow("302") << QByteArray("HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:1/x\r\n"
                                       "Content-Length: 0\r\n\r\n")
                         << true;
    QTest::newRow("301") << QByteArray("HTTP/1.1 301 Moved Permanently\r\nLocation: /\r\n"
                                       "Content-Length: 0\r\n\r\n")
                         << false;
    QTest::newRow("404") << QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n") << false;
    QTest::newRow("500") << QByteArray("HTTP/1.1 500 Error\r\nContent-Length: 0\r\n\r\n") << false;
    QTest::newRow("not http") << QByteArray("SSH-2.0-OpenSSH\r\n") << false;
}

void TstNet::webCheck()
{
    QFETCH(QByteArray, response);
    QFETCH(bool, ok);
    FixedHttpServer server(response);
    QVERIFY(server.startListening());
    const QString base = QStringLiteral("127.0.0.1:%1/zelmar/giris.jpg").arg(server.port());
    QCOMPARE(bx::util::webAddressOk(QStringLiteral("http://") + base, 3000), ok);
    // Without a scheme, http:// is put in front.
    QCOMPARE(bx::util::webAddressOk(base, 3000), ok);
    QVERIFY(server.lastRequest().startsWith("GET /zelmar/giris.jpg HTTP/1.1\r\n"));
    QVERIFY(server.lastRequest().contains("User-Agent: InetURL:/1.0\r\n"));
    QVERIFY(server.lastRequest().contains("Cache-Control: no-cache\r\n"));
}

void TstNet::webCheckClosedPort()
{
    QVERIFY(!bx::util::webAddressOk(QStringLiteral("http://127.0.0.1:%1/").arg(closedPort()), 3000));
    QVERIFY(!bx::util::webAddressOk(QString(), 3000));
}

void TstNet::webCheckOtherSchemes()
{
    FixedHttpServer server("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    QVERIFY(server.startListening());
    // Contains "http://" so nothing is put in front, and ftp is not tried.
    QVERIFY(!bx::util::webAddressOk(QStringLiteral("ftp://127.0.0.1:%1/?r=http://x").arg(server.port()), 3000));
    QVERIFY(!bx::util::webAddressOk(QStringLiteral("file:///etc/passwd?http://"), 3000));
}

void TstNet::webCheckTimesOut()
{
    // A peer that accepts and never answers.
    QTcpServer silent;
    // The system completes the TCP handshake for a listening socket, so the connection succeeds
    // and it is the wait for a response that has to run out.
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    QElapsedTimer t;
    t.start();
    QVERIFY(!bx::util::webAddressOk(QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort()), 500));
    // Well above the 500 ms limit, to allow for a slow machine, yet low enough to notice a limit
    // that is ignored.
    QVERIFY2(t.elapsed() < 3000, qPrintable(QString::number(t.elapsed())));
}

void TstNet::tcp()
{
    QTcpServer open;
    QVERIFY(open.listen(QHostAddress::LocalHost));
    QVERIFY(bx::util::tcpReachable(QStringLiteral("127.0.0.1"), open.serverPort(), 2000));
    QVERIFY(!bx::util::tcpReachable(QStringLiteral("127.0.0.1"), closedPort(), 2000));
    QVERIFY(!bx::util::tcpReachable(QStringLiteral("127.0.0.1"), 0, 2000));
    // Does not fit in 16 bits. Cut down to that size it would become 4464, a different port, so it
    // has to be refused as it is.
    QVERIFY(!bx::util::tcpReachable(QStringLiteral("127.0.0.1"), 70000, 2000));
    // The port is open, so only the empty host can cause the failure.
    QVERIFY(!bx::util::tcpReachable(QString(), open.serverPort(), 2000));
}

QTEST_GUILESS_MAIN(TstNet)
#include "tst_net.moc"
