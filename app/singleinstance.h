#pragma once
// One running copy per executable and user session. The first copy holds a
// lock file (atomic between processes, freed by the system when the copy dies)
// and listens on a local socket; a later copy finds the lock taken, asks the
// first one to come to the front through the socket and ends.
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

namespace bx::app {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // key: what names the instance; the program passes its executable's path.
    explicit SingleInstance(const QString &key, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True for the first copy. A later copy has already asked the first one to
    // come to the front when this returns false.
    bool birincil() const { return m_birincil; }

    // The lock-file and socket name for a key (the path with its separators
    // dropped, made short and safe for a socket name).
    static QString adi(const QString &key);
    QString kilitDosyasi() const { return m_lock.fileName(); }

signals:
    // A later copy started: bring the window to the front.
    void oneGetir();

private:
    QString m_ad;
    QLockFile m_lock;
    std::unique_ptr<QLocalServer> m_server;
    bool m_birincil = false;

    bool ilkKopyayiUyar() const;
};

} // namespace bx::app
