#include "app/singleinstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace bx::app {

namespace {
// A later copy may start while the first one is still setting up its socket.
constexpr int kBaglantiSuresiMs = 3000;

QString kilitKlasoru()
{
    QString d = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (d.isEmpty())
        d = QDir::tempPath();
    return d;
}
} // namespace

QString SingleInstance::adi(const QString &key)
{
    QString yol = key;
    yol.remove(QLatin1Char('\\')).remove(QLatin1Char('/'));
    // The user name keeps two users of one machine apart on a shared temp folder.
    const QByteArray ozet = QCryptographicHash::hash((yol + QLatin1Char('|') + qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME"))).toUtf8(),
                                                     QCryptographicHash::Sha256)
                                .toHex()
                                .left(24);
    return QStringLiteral("bexora-") + QString::fromLatin1(ozet);
}

SingleInstance::SingleInstance(const QString &key, QObject *parent)
    : QObject(parent), m_ad(adi(key)), m_lock(kilitKlasoru() + QLatin1Char('/') + m_ad + QStringLiteral(".lock"))
{
    // Only a lock whose owner process is gone counts as stale.
    m_lock.setStaleLockTime(0);
    if (!m_lock.tryLock(0)) {
        ilkKopyayiUyar();
        return;
    }
    m_birincil = true;
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket file left behind by a copy that crashed would block listen().
    QLocalServer::removeServer(m_ad);
    m_server->listen(m_ad);
    connect(m_server.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *s = m_server->nextPendingConnection()) {
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            connect(s, &QLocalSocket::readyRead, this, [this, s] {
                if (s->readAll().contains("one"))
                    emit oneGetir();
                s->disconnectFromServer();
            });
        }
    });
}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close();
    if (m_birincil)
        m_lock.unlock();
}

bool SingleInstance::ilkKopyayiUyar() const
{
    const QDeadlineTimer son(kBaglantiSuresiMs);
    while (!son.hasExpired()) {
        QLocalSocket s;
        s.connectToServer(m_ad);
        if (s.waitForConnected(200)) {
            s.write("one\n");
            s.waitForBytesWritten(500);
            s.waitForDisconnected(500);
            return true;
        }
        QThread::msleep(100);
    }
    return false;
}

} // namespace bx::app
